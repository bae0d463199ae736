#include "support/ParagraphDocuments.h"

#include <QFile>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

using platform::word::WordDocument;

QList<ParagraphDocument> ReadParagraphSources(const QString& sourceFile, QString* error)
{
    QFile file(sourceFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = sourceFile + QStringLiteral(": ") + file.errorString();
        return {};
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    QList<ParagraphDocument> documents;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u"//"))
            continue;
        if (line.startsWith(u"== ")) {
            documents.append({line.mid(3).trimmed(), WordDocument::createBlank()});
            continue;
        }
        if (documents.isEmpty()) {
            *error = QStringLiteral("%1:%2: text before the first document").arg(sourceFile).arg(i + 1);
            return {};
        }
        WordDocument& document = documents.last().document;
        if (line.startsWith(u"## "))
            document.appendParagraph(line.mid(3), QStringLiteral("Heading2"));
        else if (line.startsWith(u"# "))
            document.appendParagraph(line.mid(2), QStringLiteral("Heading1"));
        else
            document.appendParagraph(line);
    }
    return documents;
}

QByteArray ReadDocumentXml(const QString& docxPath)
{
    QuaZip zip(docxPath);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(QStringLiteral("word/document.xml")))
        return {};
    QuaZipFile part(&zip);
    return part.open(QIODevice::ReadOnly) ? part.readAll() : QByteArray();
}
