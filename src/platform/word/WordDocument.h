#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <utility>

namespace platform::word {

// A word-processor document (.docx, WordprocessingML in a zip) as the offer documents use it:
// paragraph documents are opened, their "[n]" placeholders replaced, and their content appended
// to a target document, which is then saved. Appending copies paragraphs and tables with what
// they need of their document: the parts their relationships lead to (pictures, links) and the
// styles the target lacks. Numbering definitions are not merged.
class WordDocument
{
public:
    // An empty document with the shared paragraph and table styles.
    static WordDocument createBlank();
    // nullopt when the file is missing or not a readable .docx; error says why
    static std::optional<WordDocument> open(const QString& path, QString* error = nullptr);

    // Replaces every occurrence of text, also where the word processor split it over several
    // formatting runs of a paragraph (the replacement takes the first run's format). Text put
    // in by a replacement is never searched again, by this call or a later one, also after it
    // has been appended to another document: a placeholder is filled once, and a value that
    // looks like a placeholder stays as it is. An empty replacement takes along the blank or the
    // ", " before it that would stand alone before a blank or a punctuation mark ("[2] [3]." with
    // [3] empty reads "[2]."); a paragraph it leaves as a bare label ("Drain pans: ") is left
    // out. Returns the number of replacements.
    int replaceAll(const QString& text, const QString& replacement);

    // Appends a paragraph of plain text in a style of the blank document ("Normal", "Heading1",
    // "Heading2"); line breaks in text become breaks within the paragraph.
    void appendParagraph(const QString& text, const QString& styleId = QString());

    // the file the document was opened from; empty for a blank one
    const QString& path() const { return m_path; }

    // Appends the body content (paragraphs and tables) of other at the end of this document,
    // with the parts, relationships and styles it needs. False, with error naming what is
    // missing and this document unchanged, when other names a part it does not hold.
    bool append(const WordDocument& other, QString* error = nullptr);

    // Writes the document; the file is replaced whole or left as it was.
    bool save(const QString& path, QString* error = nullptr) const;

    // The text of every paragraph, one line each (breaks inside a paragraph as line breaks too),
    // for checks and previews.
    QString plainText() const;

private:
    WordDocument() = default;
    bool setMainPart(const QByteArray& xml);
    QByteArray mainPart() const;
    void declareNamespacesOf(const WordDocument& other);
    QDomElement body() const;

    QString m_path;
    QMap<QString, QByteArray> m_parts;  // every zip entry but the main document part
    QDomDocument m_document;            // word/document.xml
    QList<std::pair<QString, QString>> m_rootNamespaces;  // its root's declarations: prefix, name
};

} // namespace platform::word
