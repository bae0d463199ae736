#include "platform/word/WordDocument.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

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
    QuaZip zip(path);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    QuaZipFile entry(&zip);
    EXPECT_TRUE(entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("word/document.xml"))));
    entry.write(documentXml);
    entry.close();
    zip.close();
    return path;
}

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
    EXPECT_EQ(document->replaceAll(QStringLiteral("[1]"), QStringLiteral("AHU-01")), 2);
    EXPECT_EQ(document->replaceAll(QStringLiteral("[2]"), QString()), 1);
    EXPECT_EQ(document->replaceAll(QStringLiteral("[3]"), QStringLiteral("x")), 0);
    EXPECT_EQ(document->plainText(),
              u"Unit AHU-01 and AHU-01 again, [10] stays\ncell \nno placeholder");
}

TEST_F(WordDocumentTest, AppendsBodiesBeforeTheSectionPropertiesAndSaves)
{
    auto paragraph = WordDocument::open(writeDocx(path("p.docx"), kSplitRuns));
    ASSERT_TRUE(paragraph);
    WordDocument target = WordDocument::createBlank();
    target.appendParagraph(QStringLiteral("Specification"), QStringLiteral("Heading1"));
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
    EXPECT_TRUE(zip.getFileNameList().contains(u"word/styles.xml"));
    ASSERT_TRUE(zip.setCurrentFile(QStringLiteral("word/document.xml")));
    QuaZipFile main(&zip);
    ASSERT_TRUE(main.open(QIODevice::ReadOnly));
    const QByteArray xml = main.readAll();
    EXPECT_GT(xml.lastIndexOf("sectPr"), xml.lastIndexOf("no placeholder"));
}

TEST_F(WordDocumentTest, AReplacementInASavedDocumentKeepsItReadable)
{
    // the text elements of a saved document already mark their blanks as kept
    WordDocument written = WordDocument::createBlank();
    written.appendParagraph(QStringLiteral("Unit [1] "));
    ASSERT_TRUE(written.save(path("paragraph.docx")));
    auto paragraph = WordDocument::open(path("paragraph.docx"));
    ASSERT_TRUE(paragraph);
    ASSERT_EQ(paragraph->replaceAll(QStringLiteral("[1]"), QStringLiteral(" AHU 1")), 1);
    ASSERT_TRUE(paragraph->save(path("filled.docx")));

    QString error;
    auto reread = WordDocument::open(path("filled.docx"), &error);
    ASSERT_TRUE(reread) << qPrintable(error);
    EXPECT_EQ(reread->plainText(), u"Unit  AHU 1 ");
}

TEST_F(WordDocumentTest, RefusesWhatIsNotADocument)
{
    QString error;
    EXPECT_FALSE(WordDocument::open(path("missing.docx"), &error));
    EXPECT_FALSE(error.isEmpty());

    QFile text(path("plain.docx"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a zip");
    text.close();
    EXPECT_FALSE(WordDocument::open(text.fileName(), &error));
    EXPECT_FALSE(WordDocument::open(writeDocx(path("nobody.docx"), "<x/>"), &error));
}

TEST_F(WordDocumentTest, FailedSaveLeavesTheOldFile)
{
    WordDocument document = WordDocument::createBlank();
    EXPECT_FALSE(document.save(path("no/such/folder/out.docx")));
    ASSERT_TRUE(document.save(path("out.docx")));
    document.appendParagraph(QStringLiteral("line one\nline two"));
    ASSERT_TRUE(document.save(path("out.docx")));
    EXPECT_EQ(WordDocument::open(path("out.docx"))->plainText(), u"line one\nline two");
}

} // namespace
