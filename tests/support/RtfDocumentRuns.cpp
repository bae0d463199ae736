/*
 * Turns a QTextDocument into plain values that tests can compare, walking its blocks in document
 * order and, for runs and pictures, the fragments inside each block. Those two split the fragments
 * between them: runs skips the image fragments and pictures takes nothing else. The PrintTo
 * overloads are found by GoogleTest through the namespace and put readable values into its failure
 * messages.
 */
#include "support/RtfDocumentRuns.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

namespace rtftest {

QStringList paragraphs(const QTextDocument& document)
{
    QStringList texts;
    // An empty document still has one block, so it gives one empty text and not an empty list.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts.append(block.text());
    return texts;
}

std::vector<TextRun> runs(const QTextDocument& document)
{
    std::vector<TextRun> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                continue;
            TextRun run;
            run.text = it.fragment().text();
            // Weights from DemiBold (600) up count as bold; Medium (500) does not.
            run.bold = format.fontWeight() >= QFont::DemiBold;
            run.italic = format.fontItalic();
            run.underline = format.fontUnderline();
            run.strike = format.fontStrikeOut();
            // A default font set in pixels has a point size of -1, which PrintTo leaves out.
            run.points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                         : document.defaultFont().pointSizeF();
            const QStringList families = format.fontFamilies().toStringList();
            run.family = families.isEmpty() ? document.defaultFont().family() : families.first();
            // Without a brush of its own the colour stays invalid, which keeps unset text apart
            // from text explicitly made black.
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                run.foreground = format.foreground().color();
            if (format.hasProperty(QTextFormat::BackgroundBrush))
                run.background = format.background().color();
            // The copy borrows the previous run's text, so comparing whole structs compares the
            // formats alone. Bold "ab" followed by bold "cd" becomes one run "abcd". The list
            // carries on from block to block, so runs of one format also join across a paragraph
            // end or a skipped picture.
            TextRun formatOnly = run;
            formatOnly.text = found.empty() ? QString() : found.back().text;
            if (!found.empty() && found.back() == formatOnly)
                found.back().text += run.text;
            else
                found.push_back(run);
        }
    }
    return found;
}

std::vector<Paragraph> paragraphFormats(const QTextDocument& document)
{
    std::vector<Paragraph> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        // The mask drops the vertical bits, so alignments compare by their horizontal part only.
        // The values follow the member order of Paragraph.
        found.push_back({format.alignment() & Qt::AlignHorizontal_Mask, format.leftMargin(), format.rightMargin(),
                         format.textIndent(), format.topMargin(), format.bottomMargin()});
    }
    return found;
}

std::vector<Picture> pictures(const QTextDocument& document)
{
    std::vector<Picture> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QTextImageFormat image = format.toImageFormat();
            // The image's name is the key of its resource. When the document yields no image for
            // it, the entry is still added, with a null QImage, so the count matches the image
            // fragments.
            found.push_back({QSizeF(image.width(), image.height()),
                             document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>()});
        }
    }
    return found;
}

// Prints only what is set: a bold 12 point run "Hi" in Arial without colours reads "Hi" bold 12pt
// Arial.
void PrintTo(const TextRun& run, std::ostream* os)
{
    *os << '"' << run.text.toStdString() << '"' << (run.bold ? " bold" : "") << (run.italic ? " italic" : "")
        << (run.underline ? " underline" : "") << (run.strike ? " strike" : "");
    if (run.points > 0)
        *os << ' ' << run.points << "pt";
    if (!run.family.isEmpty())
        *os << ' ' << run.family.toStdString();
    if (run.foreground.isValid())
        *os << " on " << run.foreground.name().toStdString();
    if (run.background.isValid())
        *os << " over " << run.background.name().toStdString();
}

// The alignment appears as Qt's flag value: 1 left, 2 right, 4 centred, 8 justified.
void PrintTo(const Paragraph& paragraph, std::ostream* os)
{
    *os << "align " << int(paragraph.alignment) << " left " << paragraph.left << " right " << paragraph.right
        << " first " << paragraph.firstLine << " before " << paragraph.before << " after " << paragraph.after;
}

} // namespace rtftest
