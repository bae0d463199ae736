/*
 * Turns a range of a text document into RTF. BodyWriter goes through the paragraphs and their
 * fragments and asks the font and colour tables for a number whenever a run needs one, which fills
 * the tables on the way. RTF wants these tables ahead of the text that refers to them, so the body
 * is gathered in a string first and the header is built after it.
 */
#include "platform/rtf/RtfWriter.h"

#include "platform/rtf/RtfColorTable.h"
#include "platform/rtf/RtfFontTable.h"
#include "platform/rtf/RtfPicture.h"
#include "platform/rtf/RtfText.h"

#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace platform::rtf {

namespace {

// Zero gives no word, because the "\pard" before it has already reset the value. 48 pixels with
// "li" give "\li720".
QString twips(const char* word, qreal pixels)
{
    const long value = std::lround(pixels * kTwipsPerPixel);
    return value == 0 ? QString() : QStringLiteral("\\%1%2").arg(QLatin1String(word)).arg(value);
}

class BodyWriter
{
public:
    explicit BodyWriter(const QTextDocument& document)
        : m_document(document)
    {
    }

    void AddBlock(const QTextBlock& block, int from, int to)
    {
        AddParagraphFormat(block.blockFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Cuts the fragment to the range, in document positions. A fragment at 10 of length 5
            // and a range from 12 to 20 leave 12 to 15, the fragment's characters 2 to 4.
            const int start = std::max(from, fragment.position());
            const int end = std::min(to, fragment.position() + fragment.length());
            if (start >= end)
                continue;
            const QString text = fragment.text().mid(start - fragment.position(), end - start);
            const QTextCharFormat format = fragment.charFormat();
            // Neighbouring pictures of the same format can share a fragment, with one replacement
            // character for each; hence the count.
            if (format.isImageFormat())
                AddPictures(format.toImageFormat(), text.count(QChar::ObjectReplacementCharacter));
            else
                AddRun(format, text);
        }
        m_body += QLatin1String("\\par\n");
    }

    // To be called after the last AddBlock(), since the tables hold only what has been asked for
    // so far. The document's group stays open for Write() to close.
    QString Header()
    {
        return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1") + m_fonts.block() + m_colors.block()
             + QLatin1Char('\n');
    }

    const QString& Body() const { return m_body; }

private:
    void AddParagraphFormat(const QTextBlockFormat& format)
    {
        m_body += QLatin1String("\\pard");
        // The alignment may carry a vertical part as well. Left needs no word, as "\pard" restores
        // it.
        const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
        if (horizontal & Qt::AlignHCenter)
            m_body += QLatin1String("\\qc");
        else if (horizontal & Qt::AlignJustify)
            m_body += QLatin1String("\\qj");
        else if (horizontal & (Qt::AlignRight | Qt::AlignTrailing))
            m_body += QLatin1String("\\qr");
        m_body += twips("li", format.leftMargin()) + twips("ri", format.rightMargin())
                + twips("fi", format.textIndent()) + twips("sb", format.topMargin())
                + twips("sa", format.bottomMargin());
        m_body += QLatin1Char(' ');
    }

    void AddRun(const QTextCharFormat& format, const QString& text)
    {
        const QFont defaultFont = m_document.defaultFont();
        const QStringList families = format.fontFamilies().toStringList();
        const QString family = families.isEmpty() ? defaultFont.family() : families.first();
        const qreal points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                             : defaultFont.pointSizeF();
        // The group around each run ends its formatting at the "}", so nothing has to be switched
        // off again.
        m_body += QStringLiteral("{\\f%1").arg(m_fonts.indexOf(family));
        // A default font sized in pixels has a point size of -1; the size is then left out. 12.5
        // points are written as 25.
        if (points > 0)
            m_body += QStringLiteral("\\fs%1").arg(std::lround(points * 2));
        // RTF's bold is only on or off, so weights from DemiBold up count as bold.
        if (format.fontWeight() >= QFont::DemiBold)
            m_body += QLatin1String("\\b");
        if (format.fontItalic())
            m_body += QLatin1String("\\i");
        if (format.fontUnderline())
            m_body += QLatin1String("\\ul");
        if (format.fontStrikeOut())
            m_body += QLatin1String("\\strike");
        if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
            m_body += QStringLiteral("\\cf%1").arg(m_colors.indexOf(format.foreground().color()));
        if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush)
            m_body += QStringLiteral("\\highlight%1").arg(m_colors.indexOf(format.background().color()));
        m_body += QLatin1Char(' ') + escapeText(text) + QLatin1Char('}');
    }

    void AddPictures(const QTextImageFormat& format, qsizetype count)
    {
        const QVariant resource = m_document.resource(QTextDocument::ImageResource, QUrl(format.name()));
        QImage image = resource.value<QImage>();
        // The resource may be stored as a pixmap instead of an image.
        if (image.isNull())
            image = resource.value<QPixmap>().toImage();
        if (image.isNull())
            return;
        // Each side falls back to the image's own on its own.
        const QSizeF shown(format.width() > 0 ? format.width() : image.width(),
                           format.height() > 0 ? format.height() : image.height());
        const QString picture = pictureBlock(image, shown);
        for (qsizetype i = 0; i < count; ++i)
            m_body += picture;
    }

    const QTextDocument& m_document;
    RtfFontTable m_fonts;
    RtfColorTable m_colors;
    QString m_body;
};

} // namespace

QString RtfWriter::Write(const QTextDocument& document)
{
    return Write(document, 0, document.characterCount());
}

QString RtfWriter::Write(const QTextDocument& document, int from, int to)
{
    BodyWriter writer(document);
    // the document ends with a paragraph separator of its own, which is no character of it
    from = std::max(from, 0);
    to = std::min(to, document.characterCount() - 1);
    const QTextBlock first = document.findBlock(from);
    // The first block is written even when the range is empty, so the result has a paragraph
    // unless "from" lies past the end.
    for (QTextBlock block = first; block.isValid() && (block == first || block.position() < to); block = block.next())
        writer.AddBlock(block, from, to);
    return writer.Header() + writer.Body() + QLatin1Char('}');
}

} // namespace platform::rtf
