/*
 * Checks that the shipped Word documents still match the text sources they are built from. Each
 * source file stands for one language: its paragraphs are saved as documents into a temporary
 * folder, read back as XML and compared with the shipped documents of that language in a canonical
 * form. A difference fails the test or, in write mode, replaces the shipped document. The list of
 * shipped names is compared last, after any writing.
 */
#include "support/ParagraphDocuments.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

// The document's elements, attributes and texts in a form that two writers of the same content
// share (the order of attributes varies from run to run).
QString CanonicalXml(const QByteArray& xml)
{
    QString canonical;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            QStringList attributes;
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                attributes.append(attribute.qualifiedName().toString() + u'=' + attribute.value().toString());
            attributes.sort();
            // An empty element arrives as a start and an end, so <a y="2" x="1"/> and <a x="1"
            // y="2"></a> both become "<a x=1 y=2></>".
            canonical += u'<' + reader.qualifiedName().toString() + u' ' + attributes.join(u' ') + u'>';
        } else if (reader.isEndElement()) {
            canonical += QStringLiteral("</>");
        } else if (reader.isCharacters()) {
            canonical += reader.text();
        }
    }
    // A parse error discards the text gathered so far, so a truncated document does not pass for
    // its readable beginning.
    return reader.hasError() ? QString() : canonical;
}

// The shipped paragraph documents are those their sources describe, and no others. With
// ZEF_WRITE_PARAGRAPH_DOCUMENTS set the test writes the documents whose sources changed instead
// (scripts/make-paragraph-documents.sh).
TEST(ParagraphDocuments, TheShippedDocumentsAreThoseOfTheirSources)
{
    const bool write = qEnvironmentVariableIsSet("ZEF_WRITE_PARAGRAPH_DOCUMENTS");
    const QDir sources(DataPath(QStringLiteral("/paragraph-sources")));
    const QStringList sourceFiles = sources.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    EXPECT_EQ(sourceFiles, (QStringList{QStringLiteral("English.txt"), QStringLiteral("Finnish.txt"), QStringLiteral("Italiano.txt")}));
    for (const QString& sourceFile : sourceFiles) {
        const QString language = QFileInfo(sourceFile).completeBaseName();
        SCOPED_TRACE(language.toStdString());
        QString error;
        const QList<ParagraphDocument> documents = ReadParagraphSources(sources.filePath(sourceFile), &error);
        ASSERT_FALSE(documents.isEmpty()) << qPrintable(error);

        const QDir shipped(DataPath(QStringLiteral("/WordDoc/")) + language);
        QTemporaryDir generated;
        QStringList names;
        for (const ParagraphDocument& paragraph : documents) {
            const QString& name = paragraph.fileName;
            names.append(name);
            ASSERT_TRUE(paragraph.document.save(generated.filePath(name), &error)) << qPrintable(error);
            // The generated document is saved and read back so that both sides of the comparison
            // go through the same reader.
            const QString expected = CanonicalXml(ReadDocumentXml(generated.filePath(name)));
            if (CanonicalXml(ReadDocumentXml(shipped.filePath(name))) == expected)
                continue;
            if (write) {
                // Creates the language's folder itself when it does not exist yet, since the save
                // below needs it.
                ASSERT_TRUE(shipped.mkpath(QStringLiteral(".")));
                ASSERT_TRUE(paragraph.document.save(shipped.filePath(name), &error)) << qPrintable(error);
            } else {
                ADD_FAILURE() << qPrintable(name) << " differs from its source: run scripts/make-paragraph-documents.sh";
            }
        }
        names.sort();
        // Writing deletes nothing, so a shipped document whose source is gone fails here in both
        // modes.
        EXPECT_EQ(shipped.entryList({QStringLiteral("*.docx")}, QDir::Files, QDir::Name), names);
    }
}

} // namespace
