#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>

namespace platform::word {

// Copies into one .docx package what content taken from another package's main document needs
// there: the parts its relationships lead to (pictures, embedded objects, headers, with their own
// relationships), the relationships themselves and the content types of the copied parts, and
// the styles it names that the target lacks, and the list numbering, footnotes, endnotes and
// comments it names, each as one of the target's own. The copied content is relinked in place. Works on
// the caller's copy of the target's parts, so that a failure leaves the target as it was.
class PartCopier
{
public:
    // parts: every zip entry but the main document part, as the target has them
    PartCopier(QMap<QString, QByteArray>& targetParts, const QMap<QString, QByteArray>& sourceParts);

    // Gives every relationship named by content (a copy, in the target document, of nodes of the
    // source's main document) a relationship of the target and copies the styles it names.
    // False when the source names what it does not hold: error() names that relationship or part
    // (or a part it holds without a content type).
    bool relink(QDomElement content);

    // Writes the changed relationships, content types and styles into the target's parts.
    void finish();

    const QString& error() const { return m_error; }

private:
    QDomDocument& xmlPart(const QString& part, QMap<QString, QDomDocument>& loaded, bool source, const char* rootName,
                          const char* rootNamespace);
    // content of sourcePart copied into targetPart: its relationships, styles, lists and notes
    bool relinkIn(QDomElement content, const QString& sourcePart, const QString& targetPart);
    QString partRelationship(const QString& sourcePart, const QString& targetPart, const QString& sourceId);
    // the target's list instance for the source's, with a copy of its abstract list
    QString copyList(const QString& sourceNumId);
    // the target's footnote, endnote or comment for the source's (kind: the element's name)
    QString copyNote(const QString& kind, const QString& sourceId);
    // the part of the main document's relationship of this type; the target's made when missing
    QString relatedPart(const QString& type, bool source);
    QString targetRelatedPart(const QString& type, const QString& name, const char* rootName, const QString& contentType);
    QString copyPart(const QString& sourcePart);
    bool addContentType(const QString& sourcePart, const QString& targetPart);
    void copyStyle(const QString& styleId);
    bool fail(const QString& error);

    QMap<QString, QByteArray>& m_target;
    const QMap<QString, QByteArray>& m_source;
    QMap<QString, QDomDocument> m_targetXml;  // parsed target parts that are changed
    QMap<QString, QDomDocument> m_sourceXml;  // parsed source parts that are read
    QHash<QString, QString> m_copiedParts;    // source part -> its copy in the target
    QHash<QString, QString> m_relationshipIds;  // source part and relationship -> the target's
    QHash<QString, QString> m_listIds;          // source list instance -> the target's
    QHash<QString, QString> m_abstractListIds;  // source abstract list -> the target's
    QHash<QString, QString> m_noteIds;          // kind and source id -> the target's
    QSet<QString> m_copiedStyles;
    QString m_error;
};

} // namespace platform::word
