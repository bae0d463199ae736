#pragma once

#include "platform/word/WordDocument.h"

#include <QList>
#include <QString>

// The paragraph documents of the Word specification as their plain-text sources describe them
// (data/paragraph-sources/<language>.txt, format in data/README.md).
struct ParagraphDocument
{
    QString fileName;
    platform::word::WordDocument document;
};

// The documents of one source file in their order; empty, with the reason in error, when the
// file cannot be read or a line stands outside a document.
QList<ParagraphDocument> ReadParagraphSources(const QString& sourceFile, QString* error);

// The main part (word/document.xml) of a .docx file; empty when there is none.
QByteArray ReadDocumentXml(const QString& docxPath);
