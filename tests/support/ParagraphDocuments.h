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
// One part of a .docx file; empty when there is none.
QByteArray ReadDocxPart(const QString& docxPath, const QString& part);

// A paragraph document as a word processor writes one with things of its own: a paragraph of
// text in its style "Remark" (based on its "RemarkBase", neither in the blank document), a
// picture (word/media/image1.png, a small PNG of the given colour), an outside link and a choice
// that names a namespace only in an attribute value. Without the picture part when
// holdsPicture is false, as a damaged document would be. False when it cannot be written.
bool WritePictureParagraphDocument(const QString& path, const QString& text, Qt::GlobalColor colour,
                                   bool holdsPicture = true);

// A paragraph document with a numbered list of two items (list 3 on abstract list 5), a footnote
// reference (to footnoteId; the document holds footnote 1 besides its separators), an endnote
// and a commented range (comment 4). False when it cannot be written.
bool WriteNotesParagraphDocument(const QString& path, int footnoteId = 1);
