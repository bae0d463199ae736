/*
 * Checks filling, joining and saving of word-processor documents, from small packages written on
 * the spot to a full specification with pictures, lists and notes. A typical test opens or creates
 * a document, fills placeholders or appends another document, saves it, and then looks at the
 * result twice: through plainText after reopening, and in the raw parts of the package. The second
 * look is needed because the plain text shows nothing of relationships, content types or ids.
 * Reopening also proves that what was written is still readable.
 */
#include "platform/word/WordDocument.h"

#include "support/ParagraphDocuments.h"
#include "support/PythonDocx.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <functional>

using platform::word::WordDocument;

namespace {

// A paragraph document as a word processor writes it: placeholders split over runs.
const char kSplitRuns[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:r><w:t>Unit [</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>1</w:t></w:r><w:r><w:t>] and [1] again, [10] stays</w:t></w:r></w:p>
<w:tbl><w:tr><w:tc><w:p><w:r><w:t>cell [2]</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:p><w:r><w:t>no placeholder</w:t></w:r></w:p>
<w:sectPr/></w:body></w:document>)";

QString writeDocx(const QString& path, const QByteArray& documentXml)
{
    // The package holds nothing but the main part, so opening must manage without styles,
    // relationships or content types.
    QuaZip zip(path);
    // EXPECT is used because the fatal ASSERT macros cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    QuaZipFile entry(&zip);
    EXPECT_TRUE(entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("word/document.xml"))));
    entry.write(documentXml);
    // The entry is closed before the archive, since an archive with an open entry cannot be
    // finished.
    entry.close();
    zip.close();
    // The path is returned so that the call can stand directly inside WordDocument::open.
    return path;
}

// GoogleTest builds a new fixture for each test, so each has an empty folder of its own, and names
// such as "out.docx" can be reused. The folder goes away with the fixture.
class WordDocumentTest : public testing::Test
{
protected:
    QTemporaryDir folder;
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
};

TEST_F(WordDocumentTest, ReplacesPlaceholdersSplitOverRuns)
{
    auto document = WordDocument::open(writeDocx(path("p.docx"), kSplitRuns));
    ASSERT_TRUE(document);
    // The result counts the places filled: one mark is spread over three runs, the other lies
    // within one. "[10]" is not touched, because the closing bracket is part of the search text.
    EXPECT_EQ(document->replaceAll(QStringLiteral("[1]"), QStringLiteral("AHU-01")), 2);
    EXPECT_EQ(document->replaceAll(QStringLiteral("[2]"), QString()), 1);
    EXPECT_EQ(document->replaceAll(QStringLiteral("[3]"), QStringLiteral("x")), 0);
    // The plain text joins paragraphs with line breaks and includes those in table cells. The
    // blank after "cell" stays, since no text follows it.
    EXPECT_EQ(document->plainText(),
              u"Unit AHU-01 and AHU-01 again, [10] stays\ncell \nno placeholder");
}

// An emptied placeholder leaves no doubled blank and no separator before a punctuation mark.
TEST(WordDocumentEmptyFill, TakesAlongTheSeparatorLeftStanding)
{
    struct Case
    {
        const char* what;
        const char* paragraph;
        // The fills run in this order, and each works on what the earlier ones left, so the order
        // is part of the case.
        QList<std::pair<const char*, const char*>> fills;
        const char16_t* expected;
    };
    // In the first case the steps give "Casing indoor [3] [4].", "Casing indoor [4]." and "Casing
    // indoor.". In the list, emptying "[9]" takes one semicolon along and leaves "[12]; [10].", so
    // the other entries keep theirs. A blank at the very end of the paragraph stays, as in "Air
    // flow ".
    const Case cases[] = {
        {"two empty marks before a full stop", "Casing [2] [3] [4].", {{"[2]", "indoor"}, {"[3]", ""}, {"[4]", ""}},
         u"Casing indoor."},
        {"an empty mark between two filled ones", "Casing [2] [3] [4].", {{"[2]", "indoor"}, {"[3]", ""}, {"[4]", "x"}},
         u"Casing indoor x."},
        {"empty marks of a list", "Panels: [11], [12]; [9]; [10].",
         {{"[9]", ""}, {"[10]", "steel"}, {"[11]", "23 mm"}, {"[12]", ""}}, u"Panels: 23 mm; steel."},
        {"only the first of a list", "Panels: [11], [12]; [9]; [10].",
         {{"[9]", ""}, {"[10]", ""}, {"[11]", "23 mm"}, {"[12]", ""}}, u"Panels: 23 mm."},
        {"an empty mark between words", "Air flow [300] m3/h", {{"[300]", ""}}, u"Air flow m3/h"},
        {"a filled mark keeps its blanks", "Air flow [300] m3/h", {{"[300]", "1,200"}}, u"Air flow 1,200 m3/h"},
        {"an empty mark in brackets", "Frame ([7]).", {{"[7]", ""}}, u"Frame ()."},
        {"an empty mark after words at the end", "Air flow [300]", {{"[300]", ""}}, u"Air flow "},
        {"a filled label", "Drain pans: [15]", {{"[15]", "aluminium"}}, u"Drain pans: aluminium"},
    };
    for (const Case& c : cases) {
        WordDocument document = WordDocument::createBlank();
        document.appendParagraph(QString::fromUtf8(c.paragraph));
        // A count of one also proves that removing a separator has not damaged a mark that is
        // still to be filled.
        for (const auto& [mark, text] : c.fills)
            EXPECT_EQ(document.replaceAll(QString::fromUtf8(mark), QString::fromUtf8(text)), 1) << c.what;
        EXPECT_EQ(document.plainText(), QString::fromUtf16(c.expected)) << c.what;
    }
}

// A line that an empty fill leaves as a bare label is left out; its neighbours stay, and a table
// cell keeps the paragraph it cannot lack, emptied.
TEST_F(WordDocumentTest, AnEmptyFillLeavesOutTheBareLabelItLeaves)
{
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:r><w:t>Frame: [6].</w:t></w:r></w:p>
<w:p><w:r><w:t xml:space="preserve">Drain pans of the wet sections: </w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>[15]</w:t></w:r></w:p>
<w:p><w:r><w:t>Fixing: [14].</w:t></w:r></w:p>
<w:p><w:r><w:t>Service side [5]</w:t></w:r></w:p>
<w:tbl><w:tr><w:tc><w:p><w:r><w:t>Pans: [15]</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>x</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:sectPr/></w:body></w:document>)";
    auto document = WordDocument::open(writeDocx(path("labels.docx"), xml));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->replaceAll(QStringLiteral("[6]"), QStringLiteral("aluminium")), 1);
    // One "[15]" stands in a bold run of its own after the label, the other in a table cell. Both
    // count as replaced, though the first paragraph disappears.
    EXPECT_EQ(document->replaceAll(QStringLiteral("[15]"), QString()), 2);
    // What would be left is "Fixing:" and its full stop, which still says nothing, so the
    // paragraph goes too.
    EXPECT_EQ(document->replaceAll(QStringLiteral("[14]"), QString()), 1);
    // "Service side" has no colon and counts as text of its own, so this line remains.
    EXPECT_EQ(document->replaceAll(QStringLiteral("[5]"), QString()), 1);
    ASSERT_TRUE(document->save(path("saved.docx")));
    const auto saved = WordDocument::open(path("saved.docx"));
    ASSERT_TRUE(saved);
    // The empty line is the emptied paragraph of the first cell; the x comes from the second.
    EXPECT_EQ(saved->plainText(), u"Frame: aluminium.\nService side \n\nx");
    const QString written = QString::fromUtf8(ReadDocumentXml(path("saved.docx")));
    EXPECT_EQ(written.count(QRegularExpression(QStringLiteral("<w:tc[\\s>]"))), 2) << "each cell keeps its paragraph";
    // Of the six paragraphs two are left out, which leaves two in the body and two in the cells.
    // The character after the name in the pattern keeps elements such as w:pPr from being counted.
    EXPECT_EQ(written.count(QRegularExpression(QStringLiteral("<w:p[\\s>]"))), 4) << qPrintable(written);
}

TEST_F(WordDocumentTest, AnEmptyFillTakesItsBlankFromTheRunBefore)
{
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:r><w:t xml:space="preserve">Casing </w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>[3]</w:t></w:r><w:r><w:t>.</w:t></w:r></w:p>
</w:body></w:document>)";
    auto document = WordDocument::open(writeDocx(path("split.docx"), xml));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->replaceAll(QStringLiteral("[3]"), QString()), 1);
    ASSERT_TRUE(document->save(path("saved.docx")));
    const auto saved = WordDocument::open(path("saved.docx"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->plainText(), u"Casing.");
}

TEST_F(WordDocumentTest, APlaceholderIsFilledOnceAndNeverInsideFilledText)
{
    WordDocument paragraph = WordDocument::createBlank();
    paragraph.appendParagraph(QStringLiteral("Unit [1], code [500], [3]; customer [999]"));
    paragraph.appendParagraph(QStringLiteral("[7[8]]"));
    // The fill text contains two strings that look like later placeholders. The next two calls
    // must therefore report one replacement each, the original mark, and leave the filled text
    // alone.
    EXPECT_EQ(paragraph.replaceAll(QStringLiteral("[1]"), QStringLiteral("AHU [500] / [3]")), 1);
    EXPECT_EQ(paragraph.replaceAll(QStringLiteral("[500]"), QStringLiteral("KS-05")), 1);
    EXPECT_EQ(paragraph.replaceAll(QStringLiteral("[3]"), QStringLiteral("roof")), 1);
    EXPECT_EQ(paragraph.replaceAll(QStringLiteral("[8]"), QString()), 1);
    // Removing "[8]" from "[7[8]]" brings "[7" and "]" together. The text then reads "[7]", but it
    // was never written as one placeholder and must not be filled.
    EXPECT_EQ(paragraph.replaceAll(QStringLiteral("[7]"), QStringLiteral("x")), 0) << "an emptied placeholder joins nothing";

    // filled text stays filled in the document it is appended to
    WordDocument target = WordDocument::createBlank();
    ASSERT_TRUE(target.append(paragraph));
    // "[999]" was still open when the paragraph was appended, so it can be filled in the target,
    // and the text it brings is protected in turn.
    EXPECT_EQ(target.replaceAll(QStringLiteral("[999]"), QStringLiteral("Order [1]")), 1);
    EXPECT_EQ(target.replaceAll(QStringLiteral("[1]"), QStringLiteral("again")), 0);
    const QString filled = QStringLiteral("Unit AHU [500] / [3], code KS-05, roof; customer Order [1]\n[7]");
    EXPECT_EQ(target.plainText(), filled);

    // split over runs too
    auto split = WordDocument::open(writeDocx(path("p.docx"), kSplitRuns));
    ASSERT_TRUE(split);
    // Filling a mark with its own text leaves the wording unchanged, so only the count of the
    // second call tells that the places are taken.
    EXPECT_EQ(split->replaceAll(QStringLiteral("[1]"), QStringLiteral("[1]")), 2);
    EXPECT_EQ(split->replaceAll(QStringLiteral("[1]"), QStringLiteral("x")), 0);
    EXPECT_TRUE(split->plainText().startsWith(u"Unit [1] and [1] again, [10] stays"));

    // the mark is not written
    ASSERT_TRUE(target.save(path("out.docx")));
    // The mark that tells filled text from open text lives in memory only; in the file it would be
    // an unknown name to a word processor.
    EXPECT_FALSE(ReadDocumentXml(path("out.docx")).contains("x-zef"));
    EXPECT_EQ(WordDocument::open(path("out.docx"))->plainText(), filled);
}

TEST_F(WordDocumentTest, AppendsBodiesBeforeTheSectionPropertiesAndSaves)
{
    auto paragraph = WordDocument::open(writeDocx(path("p.docx"), kSplitRuns));
    ASSERT_TRUE(paragraph);
    WordDocument target = WordDocument::createBlank();
    target.appendParagraph(QStringLiteral("Specification"), QStringLiteral("Heading1"));
    // The same source is appended twice, which has to work because append copies and does not move
    // its content.
    target.append(*paragraph);
    target.append(*paragraph);
    ASSERT_TRUE(target.save(path("out.docx")));

    // the source stays as it was: appending copies
    EXPECT_TRUE(paragraph->plainText().startsWith(u"Unit [1]"));

    auto reread = WordDocument::open(path("out.docx"));
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->plainText().count(u"no placeholder"), 2);
    EXPECT_TRUE(reread->plainText().startsWith(u"Specification\nUnit [1]"));
    QuaZip zip(path("out.docx"));
    ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
    // The source package has no styles part, so this one comes from the blank document.
    EXPECT_TRUE(zip.getFileNameList().contains(u"word/styles.xml"));
    // QuaZipFile reads the entry that is current in the archive, so the entry has to be chosen
    // before the file is opened.
    ASSERT_TRUE(zip.setCurrentFile(QStringLiteral("word/document.xml")));
    QuaZipFile main(&zip);
    ASSERT_TRUE(main.open(QIODevice::ReadOnly));
    const QByteArray xml = main.readAll();
    // The format wants the section properties as the last child of the body, so the last of them
    // must come after the last appended text.
    EXPECT_GT(xml.lastIndexOf("sectPr"), xml.lastIndexOf("no placeholder"));
}

// Every relationship the main part names leads to a part of the package that has a content
// type, or outside; the targets of the pictures in document order.
QStringList CheckedPictureTargets(const QString& docx)
{
    const QString main = QString::fromUtf8(ReadDocumentXml(docx));
    QDomDocument relationships;
    EXPECT_TRUE(relationships.setContent(ReadDocxPart(docx, QStringLiteral("word/_rels/document.xml.rels"))));
    const QString types = QString::fromUtf8(ReadDocxPart(docx, QStringLiteral("[Content_Types].xml")));
    QStringList pictures;
    // The first group tells an embedded picture from other references, the second holds the
    // relationship id to look up.
    const QRegularExpression named(QStringLiteral("r:(embed|id)=\"([^\"]*)\""));
    for (const QRegularExpressionMatch& match : named.globalMatch(main)) {
        // The search ends with a null element when no relationship has the id, which is the
        // failure reported below.
        QDomElement link = relationships.documentElement().firstChildElement();
        while (!link.isNull() && link.attribute(QStringLiteral("Id")) != match.captured(2))
            link = link.nextSiblingElement();
        if (link.isNull()) {
            ADD_FAILURE() << "no relationship " << qPrintable(match.captured(2));
            continue;
        }
        // The target of an outside link is an address and not a part, so there is nothing in the
        // package to look up.
        if (link.attribute(QStringLiteral("TargetMode")) == u"External")
            continue;
        // Targets in this relationships part are relative to the folder of the main part.
        const QString part = QStringLiteral("word/") + link.attribute(QStringLiteral("Target"));
        EXPECT_FALSE(ReadDocxPart(docx, part).isEmpty()) << qPrintable(part);
        // A content type may be given for one part by its name or for a file extension as a whole.
        // For "word/media/image1.png" either the full name or the extension "png" will do.
        EXPECT_TRUE(types.contains(QStringLiteral("PartName=\"/%1\"").arg(part))
                    || types.contains(QStringLiteral("Extension=\"%1\"").arg(part.section(u'.', -1))))
            << "no content type for " << qPrintable(part);
        // Only embedded pictures are returned; other relationships are checked but leave no entry.
        if (match.captured(1) == u"embed")
            pictures.append(part);
    }
    return pictures;
}

TEST_F(WordDocumentTest, AppendsPicturesLinksAndTheStylesTheBlankDocumentLacks)
{
    ASSERT_TRUE(WritePictureParagraphDocument(path("red.docx"), QStringLiteral("Red"), Qt::red));
    ASSERT_TRUE(WritePictureParagraphDocument(path("blue.docx"), QStringLiteral("Blue"), Qt::blue));
    const auto red = WordDocument::open(path("red.docx"));
    const auto blue = WordDocument::open(path("blue.docx"));
    ASSERT_TRUE(red && blue);
    WordDocument target = WordDocument::createBlank();
    // The red document comes a second time after the blue one, so a clash of names between
    // documents and one between copies are both tried.
    for (const WordDocument* paragraph : {&*red, &*blue, &*red}) {
        QString error;
        ASSERT_TRUE(target.append(*paragraph, &error)) << qPrintable(error);
    }
    ASSERT_TRUE(target.save(path("out.docx")));
    const QString out = path("out.docx");

    // each picture is a part of its own, also where the documents named theirs alike
    const QStringList pictures = CheckedPictureTargets(out);
    ASSERT_EQ(pictures.size(), 3);
    // A set drops repeated names, so three entries mean three different parts, also for the two
    // copies of the red picture.
    EXPECT_EQ(QSet<QString>(pictures.cbegin(), pictures.cend()).size(), 3);
    const QList<QColor> colours{Qt::red, Qt::blue, Qt::red};
    // Different names alone would not show a mix-up, so one pixel of each picture is compared in
    // document order.
    for (qsizetype i = 0; i < pictures.size(); ++i)
        EXPECT_EQ(QImage::fromData(ReadDocxPart(out, pictures[i])).pixelColor(0, 0), colours[i]) << i;

    const QString relationships = QString::fromUtf8(ReadDocxPart(out, QStringLiteral("word/_rels/document.xml.rels")));
    EXPECT_EQ(relationships.count(u"TargetMode=\"External\""), 1) << "one link, however often it is named";
    // The raw XML is searched, so the ampersand of the address must appear escaped, and escaped
    // once only.
    EXPECT_TRUE(relationships.contains(u"https://example.com/sheet?a=1&amp;b=2"));

    // the styles the blank document lacks come along once; its own stay as they are
    const QString styles = QString::fromUtf8(ReadDocxPart(out, QStringLiteral("word/styles.xml")));
    EXPECT_EQ(styles.count(u"w:styleId=\"Remark\""), 1);
    EXPECT_EQ(styles.count(u"w:styleId=\"RemarkBase\""), 1);
    EXPECT_EQ(styles.count(u"w:styleId=\"Normal\""), 1);
    EXPECT_FALSE(styles.contains(u"w:val=\"40\""));

    // a prefix named only in an attribute value is declared
    QXmlStreamReader main(ReadDocumentXml(out));
    // Going to the root element makes its namespace declarations available, which is where the
    // prefix has to be declared.
    ASSERT_TRUE(main.readNextStartElement());
    QStringList prefixes;
    for (const QXmlStreamNamespaceDeclaration& declaration : main.namespaceDeclarations())
        prefixes.append(declaration.prefix().toString());
    EXPECT_TRUE(prefixes.contains(u"wps")) << qPrintable(prefixes.join(u' '));
    EXPECT_EQ(WordDocument::open(out)->plainText(), u"Red\n\nProduct sheet (shape) (picture)\nBlue\n\nProduct sheet (shape) (picture)\nRed\n\nProduct sheet (shape) (picture)");
}

// A document that names a part, a footnote or a list it lacks is refused, naming what it lacks,
// and leaves the target as it was.
TEST_F(WordDocumentTest, RefusesAParagraphDocumentThatNamesWhatItLacks)
{
    const struct
    {
        const char* what;
        // The writers take different arguments, so each case wraps its own behind one signature
        // that needs only the path.
        std::function<bool(const QString&)> write;
        const char* error;
        const char* relationship;  // the kind of part nothing may link to afterwards
    } cases[] = {
        {"a picture", [](const QString& p) { return WritePictureParagraphDocument(p, QStringLiteral("Damaged"), Qt::red, false); },
         "word/media/image1.png", "image"},
        {"a footnote", [](const QString& p) { return WriteNotesParagraphDocument(p, 7); }, "word/footnotes.xml: footnote 7",
         "footnotes"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.write(path("damaged.docx"))) << c.what;
        const auto damaged = WordDocument::open(path("damaged.docx"));
        // Opening succeeds, because the lack is found only when the content is to be carried over.
        ASSERT_TRUE(damaged) << c.what;
        WordDocument target = WordDocument::createBlank();
        target.appendParagraph(QStringLiteral("Before"));
        QString error;
        EXPECT_FALSE(target.append(*damaged, &error)) << c.what;
        EXPECT_EQ(error, QString::fromLatin1(c.error)) << c.what;
        // The check has to come before anything is copied, or what was copied must be undone: the
        // target may not keep half of an append.
        EXPECT_EQ(target.plainText(), u"Before") << c.what;
        ASSERT_TRUE(target.save(path("out.docx")));
        // The plain text would not show a relationship left behind, so the saved part is searched
        // for its kind.
        EXPECT_FALSE(ReadDocxPart(path("out.docx"), QStringLiteral("word/_rels/document.xml.rels")).contains(c.relationship))
            << c.what;
    }
}

TEST_F(WordDocumentTest, AReplacementInASavedDocumentKeepsItReadable)
{
    // the text elements of a saved document already mark their blanks as kept
    WordDocument written = WordDocument::createBlank();
    written.appendParagraph(QStringLiteral("Unit [1] "));
    ASSERT_TRUE(written.save(path("paragraph.docx")));
    auto paragraph = WordDocument::open(path("paragraph.docx"));
    ASSERT_TRUE(paragraph);
    // The fill brings a blank of its own, so the text needs its blanks kept: "Unit " and " AHU 1"
    // meet in two blanks. An element that got the same attribute a second time would not be
    // well-formed XML, and the reopening below would fail.
    ASSERT_EQ(paragraph->replaceAll(QStringLiteral("[1]"), QStringLiteral(" AHU 1")), 1);
    ASSERT_TRUE(paragraph->save(path("filled.docx")));

    QString error;
    auto reread = WordDocument::open(path("filled.docx"), &error);
    ASSERT_TRUE(reread) << qPrintable(error);
    EXPECT_EQ(reread->plainText(), u"Unit  AHU 1 ");
}

TEST_F(WordDocumentTest, KeepsTheBlankBetweenTwoRuns)
{
    // One run holds nothing but a blank, which an XML reader that skips white-space text would
    // drop, giving "Supplyfan". The text has no XML declaration, so it can be encoded in either
    // form without contradicting itself.
    const QString xml = QStringLiteral(R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>Supply</w:t></w:r><w:r><w:t xml:space="preserve"> </w:t></w:r><w:r><w:rPr><w:i/></w:rPr><w:t>fan</w:t></w:r><w:r><w:t xml:space="preserve">  </w:t></w:r></w:p>
</w:body></w:document>)");
    // a main part may also be written in UTF-16, with its byte order mark
    QByteArray utf16("\xFF\xFE");
    for (const char16_t unit : xml.toStdU16String())
        utf16.append(char(unit & 0xFF)).append(char(unit >> 8));
    for (const QByteArray& encoded : {xml.toUtf8(), utf16}) {
        auto document = WordDocument::open(writeDocx(path("p.docx"), encoded));
        ASSERT_TRUE(document);
        EXPECT_EQ(document->plainText(), u"Supply fan  ");
    }
}

TEST_F(WordDocumentTest, RefusesWhatIsNotADocument)
{
    QString error;
    EXPECT_FALSE(WordDocument::open(path("missing.docx"), &error));
    // A failed opening must also say why, so that the caller has something to show.
    EXPECT_FALSE(error.isEmpty());

    QFile text(path("plain.docx"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a zip");
    // The text must be on disk before the opening below, and closing flushes it.
    text.close();
    EXPECT_FALSE(WordDocument::open(text.fileName(), &error));
    // This is a sound archive with well-formed XML, refused only because the root is not a
    // document with a body.
    EXPECT_FALSE(WordDocument::open(writeDocx(path("nobody.docx"), "<x/>"), &error));
}

TEST_F(WordDocumentTest, FailedSaveLeavesTheOldFile)
{
    WordDocument document = WordDocument::createBlank();
    // Saving does not create missing folders; it reports failure, and the document in memory stays
    // usable for the saves that follow.
    EXPECT_FALSE(document.save(path("no/such/folder/out.docx")));
    ASSERT_TRUE(document.save(path("out.docx")));
    document.appendParagraph(QStringLiteral("line one\nline two"));
    // Saving over an existing file replaces its content, as the reopening shows.
    ASSERT_TRUE(document.save(path("out.docx")));
    // A line break inside one appended paragraph comes back as a line break in the plain text.
    EXPECT_EQ(WordDocument::open(path("out.docx"))->plainText(), u"line one\nline two");
}

} // namespace

namespace {

QDomDocument DocxXml(const QString& docx, const QString& part)
{
    QDomDocument xml;
    // The second argument turns on namespace processing. Without it the searches by namespace
    // below would find nothing.
    EXPECT_TRUE(xml.setContent(ReadDocxPart(docx, part), true)) << qPrintable(part);
    return xml;
}

// each element's w:<attribute> of the elements of the given name, in document order
QStringList WordValues(QDomDocument xml, const char* element, const char* attribute)
{
    // Elements are found by their namespace and not by a prefix, so the tests do not depend on the
    // prefix the writer chooses.
    const QString word = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
    QStringList values;
    const QDomNodeList found = xml.elementsByTagNameNS(word, QString::fromLatin1(element));
    // An element without the attribute adds an empty string, so the list has one entry per element
    // and its positions can be compared.
    for (int i = 0; i < found.size(); ++i)
        values.append(found.at(i).toElement().attributeNS(word, QString::fromLatin1(attribute)));
    return values;
}

// the text of the element of that name whose w:id is id
QString NoteText(QDomDocument xml, const char* element, const QString& id)
{
    const QString word = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
    const QDomNodeList found = xml.elementsByTagNameNS(word, QString::fromLatin1(element));
    for (int i = 0; i < found.size(); ++i) {
        if (found.at(i).toElement().attributeNS(word, QStringLiteral("id")) == id)
            return found.at(i).toElement().text();
    }
    // An id that no element carries gives an empty text, which then fails the comparison in the
    // caller and needs no check of its own.
    return {};
}

} // namespace

// A paragraph document of one's own keeps its numbered list, footnotes, endnotes and comments in
// the specification: appended twice to a document that has none of them, each copy's list counts
// on its own and each copy names notes of its own, which say what the document's said.
TEST_F(WordDocumentTest, AppendsListsFootnotesEndnotesAndComments)
{
    ASSERT_TRUE(WriteNotesParagraphDocument(path("notes.docx")));
    const auto notes = WordDocument::open(path("notes.docx"));
    ASSERT_TRUE(notes);
    WordDocument target = WordDocument::createBlank();
    // The first copy has to bring the missing parts into the blank target, while the second finds
    // them there and has to avoid the ids already taken.
    for (int copy = 0; copy < 2; ++copy) {
        QString error;
        ASSERT_TRUE(target.append(*notes, &error)) << qPrintable(error);
    }
    const QString out = path("out.docx");
    ASSERT_TRUE(target.save(out));
    // The helper is called for its checks of relationships and content types; the document has no
    // pictures, so its list must be empty.
    EXPECT_TRUE(CheckedPictureTargets(out).isEmpty());

    const QDomDocument main = DocxXml(out, QStringLiteral("word/document.xml"));
    // each part by a relationship of its type and a content type of its own; the attributes of
    // an element in any order
    const auto attributeOf = [](const QDomDocument& xml, const char* element, const char* key, const QString& value,
                                const char* wanted) {
        // These package parts use no prefix on their elements, so a search by plain tag name is
        // enough here.
        const QDomNodeList found = xml.documentElement().elementsByTagName(QString::fromLatin1(element));
        for (int i = 0; i < found.size(); ++i) {
            if (found.at(i).toElement().attribute(QString::fromLatin1(key)) == value)
                return found.at(i).toElement().attribute(QString::fromLatin1(wanted));
        }
        return QString();
    };
    const QDomDocument relationships = DocxXml(out, QStringLiteral("word/_rels/document.xml.rels"));
    const QDomDocument types = DocxXml(out, QStringLiteral("[Content_Types].xml"));
    for (const char* part : {"numbering", "footnotes", "endnotes", "comments"}) {
        // The relationship names the part relative to the main part, as "numbering.xml", while the
        // content type uses its absolute name "/word/numbering.xml".
        const QString name = QLatin1String(part);
        EXPECT_EQ(attributeOf(relationships, "Relationship", "Target", name + QStringLiteral(".xml"), "Type"),
                  QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/") + name);
        EXPECT_EQ(attributeOf(types, "Override", "PartName", QStringLiteral("/word/%1.xml").arg(name), "ContentType"),
                  QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.%1+xml").arg(name));
    }

    // the lists: two items on one list in each copy, the copies on lists of their own, both
    // counting in decimals
    const QStringList lists = WordValues(main, "numId", "val");
    // Two items in each of two copies make four references in document order. The size is asserted
    // because the lines below index into the list.
    ASSERT_EQ(lists.size(), 4);
    EXPECT_EQ(lists[0], lists[1]);
    EXPECT_EQ(lists[2], lists[3]);
    EXPECT_NE(lists[0], lists[2]);
    const QDomDocument numbering = DocxXml(out, QStringLiteral("word/numbering.xml"));
    const QStringList instances = WordValues(numbering, "num", "numId");
    // A list id in the text means nothing unless the numbering part defines it.
    EXPECT_TRUE(instances.contains(lists[0]) && instances.contains(lists[2])) << qPrintable(instances.join(u' '));
    const QStringList abstracts = WordValues(numbering, "abstractNum", "abstractNumId");
    // Each list instance points to an abstract list that holds its format, and that one must exist
    // too.
    for (const QString& used : WordValues(numbering, "abstractNumId", "val"))
        EXPECT_TRUE(abstracts.contains(used)) << qPrintable(used);
    // Comparing with one "decimal" per abstract list proves both that each has a format and that
    // no other format came in.
    EXPECT_EQ(WordValues(numbering, "numFmt", "val"), QStringList(abstracts.size(), QStringLiteral("decimal")));
    // the schema's order: the abstract lists before the instances
    EXPECT_LT(QString::fromUtf8(ReadDocxPart(out, QStringLiteral("word/numbering.xml"))).lastIndexOf(u"abstractNum "),
              QString::fromUtf8(ReadDocxPart(out, QStringLiteral("word/numbering.xml"))).indexOf(u"<w:num "));

    const struct
    {
        const char* part;
        const char* reference;
        const char* element;
        const char* text;
    } kinds[] = {
        {"word/footnotes.xml", "footnoteReference", "footnote", "The footnote"},
        {"word/endnotes.xml", "endnoteReference", "endnote", "The endnote"},
        {"word/comments.xml", "commentReference", "comment", "The comment"},
    };
    for (const auto& kind : kinds) {
        // One reference per copy is expected, and their ids must differ, or both copies would
        // share a single note.
        const QStringList named = WordValues(main, kind.reference, "id");
        ASSERT_EQ(named.size(), 2) << kind.element;
        EXPECT_NE(named[0], named[1]) << kind.element;
        const QDomDocument part = DocxXml(out, QString::fromLatin1(kind.part));
        // Different ids are not enough: each has to lead to an element in its part that holds the
        // original words, so that no reference dangles or points to a separator note.
        for (const QString& id : named)
            EXPECT_EQ(NoteText(part, kind.element, id), QString::fromLatin1(kind.text)) << kind.element << " " << qPrintable(id);
    }
    // a commented range starts and ends at its comment
    EXPECT_EQ(WordValues(main, "commentRangeStart", "id"), WordValues(main, "commentReference", "id"));
    // The start, the end and the reference of a comment carry the same id, so renumbering must
    // change the three together.
    EXPECT_EQ(WordValues(main, "commentRangeEnd", "id"), WordValues(main, "commentReference", "id"));
    EXPECT_EQ(WordDocument::open(out)->plainText(), u"First item\nSecond item\nNoted\nCommented\nFirst item\nSecond item\nNoted\nCommented");

    // an outside reader finds each list item's list and the parts of the notes
    const OutsideRead read = ReadWithPythonDocx(
        out, QStringLiteral("numbering = document.part.numbering_part.element\n"
                            "for p in document.paragraphs:\n"
                            "    if p._p.pPr is not None and p._p.pPr.numPr is not None:\n"
                            "        num = numbering.num_having_numId(p._p.pPr.numPr.numId.val)\n"
                            "        print(p.text, num.abstractNumId.val)\n"
                            "print(' '.join(sorted(str(part.partname) for part in document.part.package.iter_parts())))\n"));
    // The skip stands after the checks of the package itself, so those run on a machine without
    // the Python library as well.
    if (!read.available)
        GTEST_SKIP() << "python3-docx is not installed";
    ASSERT_TRUE(read.ok) << qPrintable(read.output);
    const QStringList lines = read.output.trimmed().split(u'\n');
    // The script prints only paragraphs that belong to a list, two for each copy, and then one
    // line with the names of the parts.
    ASSERT_EQ(lines.size(), 5) << qPrintable(read.output);
    // Even lines are the first item of a copy and odd lines the second. The blank after the item's
    // name is followed by the number of its abstract list, which is printed only if the library
    // found the list.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(lines[i].startsWith(i % 2 == 0 ? u"First item " : u"Second item ")) << qPrintable(lines[i]);
    for (const char* part : {"/word/numbering.xml", "/word/footnotes.xml", "/word/endnotes.xml", "/word/comments.xml"})
        EXPECT_TRUE(lines[4].contains(QLatin1String(part))) << part;
}
