/*
 * Checks that what RtfWriter writes can be read back by RtfReader as the same document, and that
 * the RTF text itself has the expected form. A sample document is built through a cursor, written
 * to a string, read into a second document, and the two are compared through the helpers of
 * rtftest: paragraph texts, runs, paragraph formats and pictures. Other tests look into the RTF
 * string directly, for its header, its tables, its escapes and its numbers. The last one hands the
 * text to a separate program and is skipped where that program is not installed.
 */
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include "support/RtfDocumentRuns.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

using platform::rtf::RtfReader;
using platform::rtf::RtfWriter;

namespace {

// Sizes may be fractions of a point: RTF counts in half points, so 11.5 is still exact, as \fs23.
QTextCharFormat runFormat(const QString& family, double points)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(points);
    return format;
}

// Lengths are in the document's pixels. A negative firstLine pulls the first line out to the left
// of the margin: 48 with -12 starts that line at 36.
QTextBlockFormat paragraphFormat(Qt::Alignment alignment, double left = 0, double right = 0, double firstLine = 0,
                                 double before = 0, double after = 0)
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    format.setLeftMargin(left);
    format.setRightMargin(right);
    format.setTextIndent(firstLine);
    format.setTopMargin(before);
    format.setBottomMargin(after);
    return format;
}

// A document of every format the writer writes, its picture named "chart".
void fillSample(QTextDocument& document)
{
    // The picture is 5 by 4 pixels but is shown at 10 by 8 further down, so a writer or reader
    // that mixes up the two sizes is noticed.
    QImage chart(5, 4, QImage::Format_RGB32);
    chart.fill(QColor(10, 120, 240));
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart")), chart);

    QTextCursor cursor(&document);
    // A new document already holds one empty block. Its format is set in place, as insertBlock
    // would leave an empty paragraph before the title.
    cursor.setBlockFormat(paragraphFormat(Qt::AlignHCenter));
    QTextCharFormat title = runFormat(QStringLiteral("Arial"), 16);
    title.setFontWeight(QFont::Bold);
    title.setForeground(QColor(200, 0, 0));
    cursor.insertText(QStringLiteral("Title"), title);

    cursor.insertBlock(paragraphFormat(Qt::AlignLeft, 48, 24, -12, 4, 8));
    const QTextCharFormat plain = runFormat(QStringLiteral("Arial"), 10);
    cursor.insertText(QStringLiteral("plain "), plain);
    QTextCharFormat styled = runFormat(QStringLiteral("Times New Roman"), 11.5);
    styled.setFontItalic(true);
    cursor.insertText(QStringLiteral("italic "), styled);
    // The same format object goes on from run to run, so each attribute is switched off before the
    // next is set: the three runs differ by one style each, and the yellow background belongs to
    // the last alone.
    styled.setFontItalic(false);
    styled.setFontUnderline(true);
    cursor.insertText(QStringLiteral("underlined "), styled);
    styled.setFontUnderline(false);
    styled.setFontStrikeOut(true);
    styled.setBackground(QColor(255, 255, 0));
    cursor.insertText(QStringLiteral("struck"), styled);
    // One run with the difficult characters: a tab, a line break inside the paragraph (U+2028),
    // accented letters, the euro sign, the braces and backslash that RTF uses for itself, and a
    // character past U+FFFF, which QString holds as two code units.
    cursor.insertText(QStringLiteral("\tCaff\u00e8\u2028Gr\u00f6\u00dfe 5 \u20ac {x} a\\b \U0001F600"), plain);

    // This paragraph gets no text before the next block is inserted, so an empty paragraph with an
    // alignment of its own has to survive too.
    cursor.insertBlock(paragraphFormat(Qt::AlignRight));
    cursor.insertBlock(paragraphFormat(Qt::AlignJustify));
    cursor.insertText(QStringLiteral("chart "), plain);
    QTextImageFormat picture;
    // The name is the URL the image was added under as a resource; through it the document finds
    // the pixels.
    picture.setName(QStringLiteral("chart"));
    picture.setWidth(10);
    picture.setHeight(8);
    cursor.insertImage(picture);
}

void expectSameDocument(const QTextDocument& read, const QTextDocument& original)
{
    EXPECT_EQ(rtftest::paragraphs(read), rtftest::paragraphs(original));
    EXPECT_EQ(rtftest::runs(read), rtftest::runs(original));
    EXPECT_EQ(rtftest::paragraphFormats(read), rtftest::paragraphFormats(original));
    const std::vector<rtftest::Picture> readPictures = rtftest::pictures(read);
    const std::vector<rtftest::Picture> originalPictures = rtftest::pictures(original);
    // The loop below indexes both lists by the same i, so their sizes must agree first. A failing
    // ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(readPictures.size(), originalPictures.size());
    for (size_t i = 0; i < readPictures.size(); ++i) {
        EXPECT_EQ(readPictures[i].shown, originalPictures[i].shown);
        // Images of different pixel formats do not compare equal, so both are brought to one
        // format and just the colours decide.
        EXPECT_EQ(readPictures[i].image.convertToFormat(QImage::Format_RGB32),
                  originalPictures[i].image.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(RtfWriterTest, WritesTheHeaderTablesAndEscapedText)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat red = runFormat(QStringLiteral("Arial"), 10);
    red.setForeground(QColor(255, 0, 0));
    cursor.insertText(QStringLiteral("\u00e0\u20ac{}\\ x"), red);
    const QString rtf = RtfWriter::Write(document);

    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0"))) << rtf.toStdString();
    EXPECT_TRUE(rtf.endsWith(QLatin1Char('}')));
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\fonttbl{\\f0\\fnil Arial;}}"))) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\colortbl;\\red255\\green0\\blue0;}"))) << rtf.toStdString();
    // 10 points give \fs20. The colour table starts with an empty entry, number 0, so red is \cf1.
    // U+00E0 is 224 and U+20AC is 8364; the "?" after each number is what a reader without Unicode
    // shows instead.
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\f0\\fs20\\cf1 {\\u224?\\u8364?}\\{\\}\\\\ x}"))) << rtf.toStdString();
    // the text is ASCII through and through
    for (const QChar c : rtf)
        ASSERT_LT(c.unicode(), 0x80) << rtf.toStdString();
}

TEST(RtfWriterTest, ADocumentWrittenAndReadBackIsTheSame)
{
    QTextDocument original;
    fillSample(original);
    QTextDocument read;
    RtfReader::Read(RtfWriter::Write(original), read);
    expectSameDocument(read, original);
}

// The start is RTF from elsewhere, with a stylesheet, nested groups, named quotes and a table row.
// The two documents are compared, not the two RTF texts, as the writer is free to put the same
// content in other words.
TEST(RtfWriterTest, AnRtfTextReadAndWrittenAgainReadsBackEqual)
{
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
        "{\\colortbl;\\red0\\green128\\blue0;\\red255\\green255\\blue0;}{\\stylesheet{\\s0 Normal;}}\n"
        "\\pard\\qc\\sa120\\fs32\\b Heading\\b0\\par\n"
        "\\pard\\li360\\fi-180\\fs20 Caff\\'e8 {\\i latte} {\\cf1\\ul green} {\\highlight2\\strike marked}\\line "
        "second \\ldblquote line\\rdblquote\\tab \\u8364?10\\par\n"
        "\\pard\\qr{\\f1 right}\\par\n"
        "\\pard\\trowd\\cellx1000\\intbl cell\\cell\\row}");
    QTextDocument first;
    RtfReader::Read(rtf, first);
    // Three paragraphs end with \par, and the text of the table cell is the fourth. Without this
    // check, a reader that lost text could still pass, since both documents would lack it.
    ASSERT_EQ(first.blockCount(), 4);
    QTextDocument second;
    RtfReader::Read(RtfWriter::Write(first), second);
    expectSameDocument(second, first);
}

TEST(RtfWriterTest, ARangeWritesThePartsOfItsParagraphs)
{
    QTextDocument document;
    fillSample(document);
    // "Title" takes positions 0 to 4 and its paragraph end position 5, so the second paragraph
    // starts at 6. The range is then 2 to 11, its end not included: "tle", the paragraph end and
    // "plain".
    const QTextBlock second = document.begin().next();
    // from "tle" of the title to "plain" of the second paragraph
    const QString rtf = RtfWriter::Write(document, 2, second.position() + 5);
    QTextDocument read;
    RtfReader::Read(rtf, read);
    EXPECT_EQ(rtftest::paragraphs(read), QStringList({"tle", "plain"}));
    const std::vector<rtftest::TextRun> runs = rtftest::runs(read);
    // The runs are indexed next, so a wrong count has to end the test here.
    ASSERT_EQ(runs.size(), 2U);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[1].points, 10);
    // A paragraph cut by the range still brings its whole format: the first starts in the middle
    // of its text and stays centred, the second stops early and keeps its left margin.
    EXPECT_EQ(rtftest::paragraphFormats(read)[0].alignment, Qt::AlignHCenter);
    EXPECT_EQ(rtftest::paragraphFormats(read)[1].left, 48);
}

TEST(RtfWriterTest, NumbersDoNotFollowTheLocale)
{
    QTextDocument document;
    fillSample(document);
    const QString inC = RtfWriter::Write(document);
    // A QLocale made without arguments copies the current default, so it has to be taken before
    // setDefault. The default belongs to the whole process and is put back before the checks, so
    // that later tests do not run in German.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // German writes a decimal comma and groups thousands with a point; either would show up as a
    // difference between the two texts.
    const QString inGerman = RtfWriter::Write(document);
    QLocale::setDefault(before);
    EXPECT_EQ(inGerman, inC);
    // a size of 11.5 points is 23 half points, an indent of -12 pixels -180 twips
    EXPECT_TRUE(inC.contains(QStringLiteral("\\fs23"))) << inC.toStdString();
    EXPECT_TRUE(inC.contains(QStringLiteral("\\fi-180"))) << inC.toStdString();
}

// unrtf, a reader of Debian's, reads what we write: the text in order, the letters right.
TEST(RtfWriterTest, AnOutsideReaderReadsTheText)
{
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed (scripts/install-deps.sh unrtf)";
    QTextDocument document;
    fillSample(document);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sample.rtf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(RtfWriter::Write(document).toLatin1());
    // Closed before the program starts, so that no bytes are left waiting in the buffer. toLatin1
    // loses nothing, since the written text is plain ASCII.
    file.close();

    QProcess process;
    process.start(unrtf, {QStringLiteral("--html"), QStringLiteral("--nopict"), path});
    // False if the program could not be started or has not ended within 30 seconds.
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // The HTML is reduced to its text, and simplified() turns each stretch of blanks, tabs and
    // line ends into one space, so the layout the program chose has no influence.
    const QString text =
        QTextDocumentFragment::fromHtml(QString::fromUtf8(process.readAllStandardOutput())).toPlainText().simplified();
    // The texts are split where the sample has a tab, a line break or a new paragraph. The
    // character past U+FFFF is not among them.
    const QStringList expected{"Title", "plain italic underlined struck", "Caff\u00e8",
                               "Gr\u00f6\u00dfe 5 \u20ac {x} a\\b", "chart"};
    qsizetype at = 0;
    for (const QString& part : expected) {
        const qsizetype found = text.indexOf(part, at);
        EXPECT_GE(found, at) << part.toStdString() << " in order in: " << text.toStdString();
        // A text that is not found gives -1, and max keeps the old position: the failure is
        // reported for that text, and the next ones are still looked for from the same place.
        at = std::max(found, at);
    }
}

} // namespace
