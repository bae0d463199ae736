/*
 * Feeds RTF strings to RtfReader::Read and checks the QTextDocument it fills. The helpers in
 * rtftest break that document down into paragraphs, character runs, paragraph formats and
 * pictures, which the tests compare with expected values. The first tests are tables of small
 * inputs for text and character formats, followed by paragraph formats and pictures. The last ones
 * give damaged or extreme input: text cut off at each position, very deep nesting and numbers far
 * out of range. Each input is read into a fresh document, so no case depends on another.
 */
#include "platform/rtf/RtfReader.h"

#include "support/RtfDocumentRuns.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QTextDocument>

using platform::rtf::RtfReader;
using rtftest::Paragraph;
using rtftest::TextRun;

namespace {

// The caller owns the document and can inspect it further after the text is returned. toPlainText
// turns both paragraph ends and line breaks inside a paragraph into \n, so use paragraphsOf where
// the two must be told apart.
QString read(const QString& rtf, QTextDocument& document)
{
    RtfReader::Read(rtf, document);
    return document.toPlainText();
}

QStringList paragraphsOf(const QString& rtf)
{
    QTextDocument document;
    RtfReader::Read(rtf, document);
    return rtftest::paragraphs(document);
}

// Encodes the image in memory and returns the file's bytes as hex digits, the form in which \pict
// carries them. If Qt cannot write the format, nothing reaches the buffer and the result is empty,
// so a caller relying on an optional format should check for that.
QString hexImage(const QImage& image, const char* format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return QString::fromLatin1(bytes.toHex());
}

struct TextCase
{
    // Printed when the case fails, so it states the rule being tested.
    const char* what;
    QString rtf;
    QStringList paragraphs;
};

TEST(RtfReaderTest, ReadsTheTextOfTheSubset)
{
    // U+2028 is Qt's line separator inside a text block. \line must give this character, while
    // \par must start a new list entry.
    const QString lineBreak(QChar(0x2028));
    const std::vector<TextCase> cases{
        {"plain text without {\\rtf stays as it is, lines as paragraphs",
         QStringLiteral("Fan {\\b 3}\\par\r\nnext"), {QStringLiteral("Fan {\\b 3}\\par"), QStringLiteral("next")}},
        {"\\'e0 and \\'e4 in code page 1252", QStringLiteral("{\\rtf1\\ansi\\ansicpg1252 \\'e0 \\'e4}"),
         {QStringLiteral("\u00e0 \u00e4")}},
        {"the code page decides what a byte is", QStringLiteral("{\\rtf1\\ansi\\ansicpg1251 \\'e0}"),
         {QStringLiteral("\u0430")}},
        {"\\u8364? is the euro, the ? skipped", QStringLiteral("{\\rtf1 \\u8364? 5}"), {QStringLiteral("\u20ac 5")}},
        {"\\uc2 skips two fallback characters", QStringLiteral("{\\rtf1\\uc2 \\u8364\\'80?x}"),
         {QStringLiteral("\u20acx")}},
        {"\\uc0 skips none", QStringLiteral("{\\rtf1\\uc0 \\u8364 x}"), {QStringLiteral("\u20acx")}},
        {"negative \\u numbers, a surrogate pair", QStringLiteral("{\\rtf1 \\u-10179?\\u-8704?!}"),
         {QStringLiteral("\U0001F600!")}},
        {"named quotes, dashes and the bullet",
         QStringLiteral("{\\rtf1 \\lquote a\\rquote \\ldblquote b\\rdblquote  c\\endash d\\emdash e\\bullet}"),
         {QStringLiteral("\u2018a\u2019\u201cb\u201d c\u2013d\u2014e\u2022")}},
        {"escaped characters, special spaces and hyphens", QStringLiteral("{\\rtf1 a\\\\b\\{c\\}d\\~e\\-f\\_g}"),
         {QStringLiteral("a\\b{c}d\u00a0e\u00adf\u2011g")}},
        {"an ignorable destination and an unknown control word leave no text",
         QStringLiteral("{\\rtf1 a{\\*\\unknowndestination hidden {nested} text}b\\unknownword12 c}"),
         {QStringLiteral("abc")}},
        {"style sheet, information, header and footer are not shown",
         QStringLiteral("{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}{\\header H}{\\footer F}body}"),
         {QStringLiteral("body")}},
        {"a field shows its result, not its instruction",
         QStringLiteral("{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt site}} and "
                        "{\\field{\\fldinst PAGE}{\\fldrslt 3}}}"),
         {QStringLiteral("see site and 3")}},
        {"the font and colour tables are not shown",
         QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times;}}{\\colortbl;\\red255\\green0\\blue0;}x}"),
         {QStringLiteral("x")}},
        {"\\line breaks inside a paragraph, \\par ends it, \\tab",
         QStringLiteral("{\\rtf1 a\\line b\\par c\\tab d}"), {QStringLiteral("a") + lineBreak + QStringLiteral("b"),
                                                              QStringLiteral("c\td")}},
        {"the last paragraph mark opens no paragraph", QStringLiteral("{\\rtf1 a\\par}"), {QStringLiteral("a")}},
        {"an empty paragraph before the last mark stays", QStringLiteral("{\\rtf1 a\\par\\par}"),
         {QStringLiteral("a"), QString()}},
        {"a table is its cells, one paragraph each",
         QStringLiteral("{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row"
                        "\\trowd\\cellx1000\\pard\\intbl c\\cell\\row\\pard after\\par}"),
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("after")}},
        {"a page break ends a paragraph", QStringLiteral("{\\rtf1 a\\page b}"), {QStringLiteral("a"), QStringLiteral("b")}},
        {"line ends in the text are no text", QStringLiteral("{\\rtf1 ab\r\ncd}"), {QStringLiteral("abcd")}},
        {"a backslash before a line end is a paragraph mark", QStringLiteral("{\\rtf1 a\\\nb}"),
         {QStringLiteral("a"), QStringLiteral("b")}},
        {"a \"}\" without its \"{\" ends the text", QStringLiteral("{\\rtf1 a}b}"), {QStringLiteral("a")}},
        {"text after the document's group is not read", QStringLiteral("{\\rtf1 {\\b a}}}}x"), {QStringLiteral("a")}},
        {"unclosed groups end with the text", QStringLiteral("{\\rtf1 a{{{b"), {QStringLiteral("ab")}},
        {"groups nested a few hundred deep are read",
         QStringLiteral("{\\rtf1 a") + QString(200, QLatin1Char('{')) + QStringLiteral("b") + QString(200, QLatin1Char('}'))
             + QStringLiteral("c}"),
         {QStringLiteral("abc")}},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(paragraphsOf(c.rtf), c.paragraphs) << c.what;
}

// an expected run, its format given word by word
struct Expect
{
    // Only the text is set here; size and family stay at the defaults of TextRun until a setter
    // changes them, and the test later fills those gaps from the document's font.
    explicit Expect(const char* text) { run.text = QString::fromUtf8(text); }
    // The setters return the object itself so that calls can be chained, as in
    // Expect("x").bold().italic(). The reference may point to a temporary, so the result has to be
    // copied within the same expression, as the braced lists of runs do.
    Expect& bold() { return set(run.bold); }
    Expect& italic() { return set(run.italic); }
    Expect& underline() { return set(run.underline); }
    Expect& strike() { return set(run.strike); }
    Expect& points(double size)
    {
        // Points, not the half points of \fs: \fs37 is expected as 18.5.
        run.points = size;
        return *this;
    }
    Expect& family(const QString& name)
    {
        run.family = name;
        return *this;
    }
    Expect& on(const QColor& color)
    {
        run.foreground = color;
        return *this;
    }
    Expect& over(const QColor& color)
    {
        run.background = color;
        return *this;
    }

    TextRun run;

private:
    // The flag must be a member of this object's own run, since the returned object is what
    // carries the change on.
    Expect& set(bool& flag)
    {
        flag = true;
        return *this;
    }
};

struct RunCase
{
    const char* what;
    QString rtf;
    std::vector<Expect> runs;
};

TEST(RtfReaderTest, ReadsCharacterFormats)
{
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const QString arial = QStringLiteral("Arial");
    const QString times = QStringLiteral("Times New Roman");
    // The first entry of the colour table is empty and has index 0, the document's own colour, so
    // \cf1 is red and \cf2 blue. Both \highlight and \cb set the background, and \cb0 also ends
    // what \highlight1 began: d has no background, while e gets blue from \cb2 inside its group.
    const std::vector<RunCase> cases{
        {"bold, italic, underline and strike-out runs end with their group",
         QStringLiteral("{\\rtf1 a{\\b b}{\\i c}{\\ul d}{\\strike e}f}"),
         {Expect("a"), Expect("b").bold(), Expect("c").italic(), Expect("d").underline(), Expect("e").strike(),
          Expect("f")}},
        {"the off forms end a run", QStringLiteral("{\\rtf1 \\b x\\b0 y\\i z\\i0 w\\ul u\\ulnone v\\strike s\\strike0 t}"),
         {Expect("x").bold(), Expect("y"), Expect("z").italic(), Expect("w"), Expect("u").underline(), Expect("v"),
          Expect("s").strike(), Expect("t")}},
        {"sizes in half points", QStringLiteral("{\\rtf1 \\fs20 s\\fs37 t}"),
         {Expect("s").points(10), Expect("t").points(18.5)}},
        {"two fonts and two colours, text and background",
         QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New Roman;}}"
                        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                        "\\f0 a\\f1\\cf1 b\\cf2\\highlight1 c\\cf0\\cb0 d{\\cb2 e}}"),
         {Expect("a").family(arial), Expect("b").family(times).on(red), Expect("c").family(times).on(blue).over(red),
          Expect("d").family(times), Expect("e").family(times).over(blue)}},
        {"the default font of \\deff", QStringLiteral("{\\rtf1\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}x}"),
         {Expect("x").family(times)}},
        {"\\plain ends every character format", QStringLiteral("{\\rtf1\\b\\i\\ul\\fs40 x\\plain y}"),
         {Expect("x").bold().italic().underline().points(20), Expect("y")}},
        {"a colour the table lacks is the document's own",
         QStringLiteral("{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}\\cf7 x}"), {Expect("x")}},
    };
    for (const RunCase& c : cases) {
        QTextDocument document;
        RtfReader::Read(c.rtf, document);
        // the reader's runs carry no size or family of their own unless the text gives one
        const QFont own = document.defaultFont();
        // Built anew for each case because the gaps are filled from that document's default font,
        // which is known only at run time. Comparing the vectors also checks the number and order
        // of runs.
        std::vector<TextRun> expected;
        for (const Expect& e : c.runs) {
            TextRun run = e.run;
            // Zero or less means the case gave no size. In "sizes in half points" 10 and 18.5 are
            // kept, while a plain Expect("a") takes the document's size.
            run.points = run.points > 0 ? run.points : own.pointSizeF();
            run.family = run.family.isEmpty() ? own.family() : run.family;
            expected.push_back(run);
        }
        EXPECT_EQ(rtftest::runs(document), expected) << c.what;
    }
}

TEST(RtfReaderTest, ReadsParagraphFormatsInTwips)
{
    QTextDocument document;
    // B carries all the measures: at 15 twips a pixel, 360 becomes 24, -360 becomes -24, 120
    // becomes 8 and 240 becomes 16. D starts with \qj but meets \qc before its mark, and E has no
    // \pard, so it inherits the centring.
    RtfReader::Read(QStringLiteral("{\\rtf1\\pard\\qc A\\par\\pard\\li720\\ri360\\fi-360\\sb120\\sa240 B\\par"
                                   "\\pard\\qr C\\par\\pard\\qj D\\qc\\par E}"),
                    document);
    // Stops here if the paragraphs differ, because the formats below are matched to them by
    // position.
    ASSERT_EQ(rtftest::paragraphs(document), QStringList({"A", "B", "C", "D", "E"}));
    // 15 twips to the pixel of 1/96 inch: 720 twips are half an inch, 48 pixels
    // (alignment, left, right, first line, before, after)
    const std::vector<Paragraph> expected{
        {Qt::AlignHCenter, 0, 0, 0, 0, 0},
        {Qt::AlignLeft, 48, 24, -24, 8, 16},
        {Qt::AlignRight, 0, 0, 0, 0, 0},
        // a format given before the paragraph mark is the paragraph's
        {Qt::AlignHCenter, 0, 0, 0, 0, 0},
        // and lasts until \pard
        {Qt::AlignHCenter, 0, 0, 0, 0, 0},
    };
    EXPECT_EQ(rtftest::paragraphFormats(document), expected);
}

TEST(RtfReaderTest, InsertsPngAndJpegPicturesAndSkipsOthers)
{
    // Width and height differ so that swapping them would show in the sizes checked below.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(200, 10, 20));
    const QString png = hexImage(image);
    const QString jpeg = hexImage(image, "JPEG");
    // Without a JPEG encoder the third picture would have no data and the later checks would fail
    // for the wrong reason.
    ASSERT_FALSE(jpeg.isEmpty());
    QTextDocument document;
    // Five pictures go in and three should come out: a PNG with a goal size, a PNG inside \shppict
    // with a horizontal scale, and a JPEG. The two metafiles must leave neither a placeholder nor
    // their hex digits in the text, so b and c end up side by side.
    read(QStringLiteral("{\\rtf1 a{\\pict\\pngblip\\picw4\\pich3\\picwgoal120\\pichgoal90\n") + png
             + QStringLiteral("}b{\\pict\\wmetafile8\\picw4\\pich3 0102abcd}c"
                              "{\\*\\shppict{\\pict{\\*\\blipuid 00ff00ff}\\pngblip\\picscalex200 ")
             + png + QStringLiteral("}}{\\nonshppict{\\pict\\wmetafile8 00ff}}d{\\pict\\jpegblip ") + jpeg
             + QStringLiteral("}}"),
         document);
    // Qt stands this character in the text for each inline picture, so it shows where the pictures
    // landed.
    const QString shown(QChar::ObjectReplacementCharacter);
    EXPECT_EQ(rtftest::paragraphs(document),
              QStringList(QStringLiteral("a") + shown + QStringLiteral("bc") + shown + QStringLiteral("d") + shown));
    const std::vector<rtftest::Picture> found = rtftest::pictures(document);
    // The indexing below needs all three to be there.
    ASSERT_EQ(found.size(), 3U);
    // the goal size in twips, else the picture's own, scaled
    EXPECT_EQ(found[0].shown, QSizeF(8, 6));
    // No goal size is given, so the picture's 4 × 3 is used and \picscalex200 doubles the width
    // alone. The first picture's goal of 120 × 90 twips, divided by 15, gave 8 × 6.
    EXPECT_EQ(found[1].shown, QSizeF(8, 3));
    EXPECT_EQ(found[2].shown, QSizeF(4, 3));
    for (const rtftest::Picture& picture : found) {
        // The stored image keeps its own pixels whatever size it is shown at. The check comes
        // first because pixel (3, 2) is the last one of a 4 × 3 image.
        ASSERT_EQ(picture.image.size(), QSize(4, 3));
        // JPEG keeps the colour near enough
        const QColor pixel = picture.image.pixelColor(3, 2);
        EXPECT_NEAR(pixel.red(), 200, 8);
        EXPECT_NEAR(pixel.green(), 10, 8);
        EXPECT_NEAR(pixel.blue(), 20, 8);
    }

    // a picture whose bytes are no image is left out
    EXPECT_EQ(paragraphsOf(QStringLiteral("{\\rtf1 a{\\pict\\pngblip 0102030405}b}")), QStringList("ab"));
}

TEST(RtfReaderTest, TruncatedTextKeepsWhatCameBeforeTheCut)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString sample =
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times;}}"
                       "{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}\n"
                       "\\pard\\qc\\li720 {\\b\\fs28 Caff\\'e8} {\\i\\cf1 latte}\\line\\tab \\'e4\\par\n"
                       "\\pard {\\f1 with {\\*\\unknown x}\\ldblquote quotes\\rdblquote} {\\pict\\pngblip ")
        + hexImage(image) + QStringLiteral("} end\\par}");
    QTextDocument whole;
    const QString full = read(sample, whole);
    // Each shortened text is judged against this one, so it has to be right first. The first \n
    // comes from \line and the second from \par; the closing \par adds none.
    ASSERT_EQ(full, QStringLiteral("Caff\u00e8 latte\n\t\u00e4\nwith \u201cquotes\u201d \uFFFC end"));
    // shorter than "{\\rtf" the text is plain text
    for (qsizetype cut = 5; cut < sample.size(); ++cut) {
        QTextDocument document;
        const QString text = read(sample.left(cut), document);
        // A prefix may be empty, but a half-read control word, table entry or picture digit shown
        // as text would break the match. A cut inside the picture passes with or without its
        // placeholder, as both are prefixes of the whole.
        EXPECT_TRUE(full.startsWith(text)) << "cut at " << cut << ": " << text.toStdString();
    }
}

TEST(RtfReaderTest, DeepNestingIsSkippedWholeAndTheTextAroundItKept)
{
    // Far beyond the 200 levels that must still be read. A reader that called itself once per
    // brace could run out of stack at this depth.
    constexpr int kDepth = 100000;
    const QString rtf = QStringLiteral("{\\rtf1 before ") + QString(kDepth, QLatin1Char('{')) + QStringLiteral("deep")
                      + QString(kDepth, QLatin1Char('}')) + QStringLiteral("after}");
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(paragraphsOf(rtf), QStringList("before after"));
    // A generous wall-clock limit, meant to catch work that grows much faster than the input
    // rather than to measure speed.
    EXPECT_LT(timer.elapsed(), 5000);

    // and never closed: the text before them stays
    EXPECT_EQ(paragraphsOf(QStringLiteral("{\\rtf1 before ") + QString(kDepth, QLatin1Char('{')) + "deep"),
              QStringList("before "));
}

TEST(RtfReaderTest, HugeNumbersAreBounded)
{
    QTextDocument document;
    // The spaces after control words are delimiters, not text, so a, b, c and d come out adjacent.
    read(QStringLiteral("{\\rtf1 \\u99999999999999999999?a\\fs999999999999 b\\fs-5 c\\li99999999\\fi-99999999 d"
                        "\\uc2147483647 \\u65? e\\uc1\\sb4294967296 f\\bin99999999999}"),
         document);
    const std::vector<TextRun> found = rtftest::runs(document);
    // back() on an empty vector is undefined, so the test stops here if there are no runs.
    ASSERT_FALSE(found.empty());
    // 1638 points is the largest size a word processor takes, 1 point the smallest
    EXPECT_LE(found.back().points, 1638);
    // The last run follows \fs-5, which would be -2.5 points, so this is the bound that matters
    // for it.
    EXPECT_GE(found.back().points, 1);
    const Paragraph format = rtftest::paragraphFormats(document).front();
    // 22 inches, Word's largest indent
    EXPECT_EQ(format.left, 31680 / 15);
    // 31680 / 15 is 2112 pixels, the same as 22 inches at 96 to the inch; the negative first-line
    // indent is held to the same size.
    EXPECT_EQ(format.firstLine, -31680 / 15);
    // the huge fallback count swallows the rest, the text before it stays
    EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("abcd"))) << document.toPlainText().toStdString();
}

} // namespace
