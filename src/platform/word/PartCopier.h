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
// the styles it names that the target lacks. The copied content is relinked in place. Works on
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
    QString mainRelationship(const QString& sourceId);
    QString copyPart(const QString& sourcePart);
    bool addContentType(const QString& sourcePart, const QString& targetPart);
    void copyStyle(const QString& styleId);
    QString stylesPart(bool source);
    bool fail(const QString& error);

    QMap<QString, QByteArray>& m_target;
    const QMap<QString, QByteArray>& m_source;
    QMap<QString, QDomDocument> m_targetXml;  // parsed target parts that are changed
    QMap<QString, QDomDocument> m_sourceXml;  // parsed source parts that are read
    QHash<QString, QString> m_copiedParts;    // source part -> its copy in the target
    QHash<QString, QString> m_mainIds;        // source main relationship -> the target's
    QSet<QString> m_copiedStyles;
    QString m_error;
};

} // namespace platform::word
