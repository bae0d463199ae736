#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QMap>
#include <QString>
#include <optional>

namespace platform::word {

// A word-processor document (.docx, WordprocessingML in a zip) as the offer documents use it:
// paragraph documents are opened, their "[n]" placeholders replaced, and their content appended
// to a target document, which is then saved. Appending copies paragraphs and tables only: the
// paragraph documents use the styles of the blank document (see data/README.md), so no
// styles, numbering or relationships are merged.
class WordDocument
{
public:
    // An empty document with the shared paragraph and table styles.
    static WordDocument createBlank();
    // nullopt when the file is missing or not a readable .docx; error says why
    static std::optional<WordDocument> open(const QString& path, QString* error = nullptr);

    // Replaces every occurrence of text, also where the word processor split it over several
    // formatting runs of a paragraph (the replacement takes the first run's format).
    // Returns the number of replacements.
    int replaceAll(const QString& text, const QString& replacement);

    // Appends a paragraph of plain text in a style of the blank document ("Normal", "Heading1",
    // "Heading2"); line breaks in text become breaks within the paragraph.
    void appendParagraph(const QString& text, const QString& styleId = QString());

    // Appends the body content (paragraphs and tables) of other at the end of this document.
    void append(const WordDocument& other);

    // Writes the document; the file is replaced whole or left as it was.
    bool save(const QString& path, QString* error = nullptr) const;

    // The text of every paragraph, one line each (breaks inside a paragraph as line breaks too),
    // for checks and previews.
    QString plainText() const;

private:
    WordDocument() = default;
    QDomElement body() const;

    QMap<QString, QByteArray> m_parts;  // every zip entry but the main document part
    QDomDocument m_document;            // word/document.xml
};

} // namespace platform::word
