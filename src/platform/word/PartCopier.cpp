#include "platform/word/PartCopier.h"

#include <QDir>
#include <QUrl>
#include <functional>

namespace platform::word {

namespace {

const QString kMainPart = QStringLiteral("word/document.xml");
const QString kContentTypesPart = QStringLiteral("[Content_Types].xml");
const char kWordNamespace[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char kRelationshipsNamespace[] = "http://schemas.openxmlformats.org/package/2006/relationships";
const char kContentTypesNamespace[] = "http://schemas.openxmlformats.org/package/2006/content-types";
const QString kDocumentRelationshipNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kVmlOfficeNamespace = QStringLiteral("urn:schemas-microsoft-com:office:office");
const QString kStylesType = kDocumentRelationshipNamespace + QStringLiteral("/styles");

QString folderOf(const QString& part)
{
    return part.left(part.lastIndexOf(u'/') + 1);
}

// "word/document.xml" -> "word/_rels/document.xml.rels"
QString relationshipsOf(const QString& part)
{
    return folderOf(part) + QStringLiteral("_rels/") + part.mid(part.lastIndexOf(u'/') + 1) + QStringLiteral(".rels");
}

// The part a relationship of part leads to; empty when it leads out of the package.
QString resolve(const QString& part, const QString& target)
{
    const QString path = QUrl::fromPercentEncoding(target.toUtf8());
    const QString resolved = QDir::cleanPath(path.startsWith(u'/') ? path : u'/' + folderOf(part) + path);
    return resolved.startsWith(u'/') && !resolved.startsWith(QLatin1String("/..")) ? resolved.mid(1) : QString();
}

QString relativeTarget(const QString& fromPart, const QString& toPart)
{
    const QString path = QDir(u'/' + folderOf(fromPart)).relativeFilePath(u'/' + toPart);
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

QList<QDomElement> children(const QDomElement& parent, const QString& localName)
{
    QList<QDomElement> result;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.localName() == localName)
            result.append(child);
    }
    return result;
}

QDomElement relationship(const QDomDocument& relationships, const QString& id)
{
    for (const QDomElement& candidate : children(relationships.documentElement(), QStringLiteral("Relationship"))) {
        if (candidate.attribute(QStringLiteral("Id")) == id)
            return candidate;
    }
    return {};
}

bool isExternal(const QDomElement& relationship)
{
    return relationship.attribute(QStringLiteral("TargetMode")).compare(u"External", Qt::CaseInsensitive) == 0;
}

QString extensionOf(const QString& part)
{
    const qsizetype dot = part.lastIndexOf(u'.');
    return dot > part.lastIndexOf(u'/') ? part.mid(dot + 1) : QString();
}

// The content type the package's types give a part.
QString contentTypeOf(const QDomDocument& types, const QString& part)
{
    const QDomElement root = types.documentElement();
    for (const QDomElement& override : children(root, QStringLiteral("Override"))) {
        if (override.attribute(QStringLiteral("PartName")).compare(u'/' + part, Qt::CaseInsensitive) == 0)
            return override.attribute(QStringLiteral("ContentType"));
    }
    const QString extension = extensionOf(part);
    for (const QDomElement& byExtension : children(root, QStringLiteral("Default"))) {
        if (!extension.isEmpty()
            && byExtension.attribute(QStringLiteral("Extension")).compare(extension, Qt::CaseInsensitive) == 0)
            return byExtension.attribute(QStringLiteral("ContentType"));
    }
    return {};
}

QDomElement style(const QDomDocument& styles, const QString& id)
{
    for (const QDomElement& candidate : children(styles.documentElement(), QStringLiteral("style"))) {
        if (candidate.attributeNS(QString::fromLatin1(kWordNamespace), QStringLiteral("styleId")) == id)
            return candidate;
    }
    return {};
}

void forEachElement(QDomElement element, const std::function<bool(QDomElement&)>& visit, bool& ok)
{
    if (!ok || !(ok = visit(element)))
        return;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        forEachElement(child, visit, ok);
}

} // namespace

PartCopier::PartCopier(QMap<QString, QByteArray>& targetParts, const QMap<QString, QByteArray>& sourceParts)
    : m_target(targetParts)
    , m_source(sourceParts)
{
}

QDomDocument& PartCopier::xmlPart(const QString& part, QMap<QString, QDomDocument>& loaded, bool source,
                                  const char* rootName, const char* rootNamespace)
{
    auto found = loaded.find(part);
    if (found != loaded.end())
        return *found;
    QDomDocument document;
    const QMap<QString, QByteArray>& parts = source ? m_source : m_target;
    if ((!parts.contains(part) || !document.setContent(parts.value(part), true)) && !source) {
        document = QDomDocument();
        document.appendChild(document.createProcessingInstruction(
            QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"")));
        document.appendChild(document.createElementNS(QString::fromLatin1(rootNamespace), QString::fromLatin1(rootName)));
    }
    return *loaded.insert(part, document);
}

bool PartCopier::relink(QDomElement content)
{
    const QString word = QString::fromLatin1(kWordNamespace);
    const QStringList styleReferences{QStringLiteral("pStyle"), QStringLiteral("rStyle"), QStringLiteral("tblStyle")};
    bool ok = true;
    forEachElement(
        content,
        [&](QDomElement& element) {
            const QDomNamedNodeMap attributes = element.attributes();
            for (int i = 0; i < attributes.size(); ++i) {
                QDomAttr attribute = attributes.item(i).toAttr();
                const bool names = attribute.namespaceURI() == kDocumentRelationshipNamespace
                    || (attribute.namespaceURI() == kVmlOfficeNamespace && attribute.localName() == u"relid");
                if (!names)
                    continue;
                const QString id = mainRelationship(attribute.value());
                if (id.isEmpty())
                    return false;
                attribute.setValue(id);
            }
            if (element.namespaceURI() == word && styleReferences.contains(element.localName()))
                copyStyle(element.attributeNS(word, QStringLiteral("val")));
            return true;
        },
        ok);
    return ok;
}

QString PartCopier::mainRelationship(const QString& sourceId)
{
    const auto known = m_mainIds.constFind(sourceId);
    if (known != m_mainIds.constEnd())
        return *known;
    const QString relationshipsPart = relationshipsOf(kMainPart);
    const QDomElement source = relationship(
        xmlPart(relationshipsPart, m_sourceXml, true, "Relationships", kRelationshipsNamespace), sourceId);
    if (source.isNull()) {
        fail(sourceId);
        return {};
    }
    QString target = source.attribute(QStringLiteral("Target"));
    if (!isExternal(source)) {
        const QString copy = copyPart(resolve(kMainPart, target));
        if (copy.isEmpty())
            return {};
        target = relativeTarget(kMainPart, copy);
    }
    QDomDocument& relationships = xmlPart(relationshipsPart, m_targetXml, false, "Relationships", kRelationshipsNamespace);
    // a link the target has already is named again, not added twice
    for (const QDomElement& own : children(relationships.documentElement(), QStringLiteral("Relationship"))) {
        if (isExternal(source) && isExternal(own) && own.attribute(QStringLiteral("Type")) == source.attribute(QStringLiteral("Type"))
            && own.attribute(QStringLiteral("Target")) == target) {
            m_mainIds.insert(sourceId, own.attribute(QStringLiteral("Id")));
            return own.attribute(QStringLiteral("Id"));
        }
    }
    QString id;
    for (int n = 1; id.isEmpty() || !relationship(relationships, id).isNull(); ++n)
        id = QStringLiteral("rId%1").arg(n);
    QDomElement added = relationships.createElementNS(QString::fromLatin1(kRelationshipsNamespace),
                                                      QStringLiteral("Relationship"));
    added.setAttribute(QStringLiteral("Id"), id);
    added.setAttribute(QStringLiteral("Type"), source.attribute(QStringLiteral("Type")));
    added.setAttribute(QStringLiteral("Target"), target);
    if (isExternal(source))
        added.setAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
    relationships.documentElement().appendChild(added);
    m_mainIds.insert(sourceId, id);
    return id;
}

QString PartCopier::copyPart(const QString& sourcePart)
{
    const auto known = m_copiedParts.constFind(sourcePart);
    if (known != m_copiedParts.constEnd())
        return *known;
    if (sourcePart.isEmpty() || !m_source.contains(sourcePart)) {
        fail(sourcePart.isEmpty() ? QStringLiteral("/") : sourcePart);
        return {};
    }
    // a part of the same name in the target is another part: the copy takes a name of its own
    const auto taken = [this](const QString& name) {
        return name == kMainPart || m_target.contains(name) || m_targetXml.contains(name);
    };
    QString name = sourcePart;
    const QString extension = extensionOf(sourcePart);
    const QString stem = extension.isEmpty() ? sourcePart : sourcePart.chopped(extension.size() + 1);
    for (int n = 2; taken(name); ++n)
        name = extension.isEmpty() ? QStringLiteral("%1-%2").arg(stem).arg(n)
                                   : QStringLiteral("%1-%2.%3").arg(stem).arg(n).arg(extension);
    m_copiedParts.insert(sourcePart, name);
    m_target.insert(name, m_source.value(sourcePart));
    if (!addContentType(sourcePart, name))
        return {};

    // the copy's own relationships keep their ids, which the copied part names
    const QString relationshipsPart = relationshipsOf(sourcePart);
    if (m_source.contains(relationshipsPart)) {
        QDomDocument relationships;
        if (!relationships.setContent(m_source.value(relationshipsPart), true)) {
            fail(relationshipsPart);
            return {};
        }
        for (QDomElement link : children(relationships.documentElement(), QStringLiteral("Relationship"))) {
            if (isExternal(link))
                continue;
            const QString copy = copyPart(resolve(sourcePart, link.attribute(QStringLiteral("Target"))));
            if (copy.isEmpty())
                return {};
            link.setAttribute(QStringLiteral("Target"), relativeTarget(name, copy));
        }
        m_target.insert(relationshipsOf(name), relationships.toByteArray(-1));
    }
    return name;
}

bool PartCopier::addContentType(const QString& sourcePart, const QString& targetPart)
{
    const QString type = contentTypeOf(
        xmlPart(kContentTypesPart, m_sourceXml, true, "Types", kContentTypesNamespace), sourcePart);
    if (type.isEmpty())
        return fail(sourcePart);
    QDomDocument& types = xmlPart(kContentTypesPart, m_targetXml, false, "Types", kContentTypesNamespace);
    if (contentTypeOf(types, targetPart) == type)
        return true;
    const QString extension = extensionOf(targetPart);
    const bool byExtension = !extension.isEmpty() && contentTypeOf(types, QStringLiteral("x.") + extension).isEmpty();
    QDomElement entry = types.createElementNS(QString::fromLatin1(kContentTypesNamespace),
                                              byExtension ? QStringLiteral("Default") : QStringLiteral("Override"));
    if (byExtension)
        entry.setAttribute(QStringLiteral("Extension"), extension);
    else
        entry.setAttribute(QStringLiteral("PartName"), u'/' + targetPart);
    entry.setAttribute(QStringLiteral("ContentType"), type);
    types.documentElement().appendChild(entry);
    return true;
}

QString PartCopier::stylesPart(bool source)
{
    const QDomDocument& relationships = xmlPart(relationshipsOf(kMainPart), source ? m_sourceXml : m_targetXml, source,
                                                "Relationships", kRelationshipsNamespace);
    for (const QDomElement& link : children(relationships.documentElement(), QStringLiteral("Relationship"))) {
        if (link.attribute(QStringLiteral("Type")) == kStylesType && !isExternal(link))
            return resolve(kMainPart, link.attribute(QStringLiteral("Target")));
    }
    return {};
}

// A style the target lacks comes with the styles it is based on or links to; a style of the
// target's own stays as the target has it.
void PartCopier::copyStyle(const QString& styleId)
{
    if (styleId.isEmpty() || m_copiedStyles.contains(styleId))
        return;
    m_copiedStyles.insert(styleId);
    const QString targetPart = stylesPart(false);
    const QString sourcePart = stylesPart(true);
    if (targetPart.isEmpty() || sourcePart.isEmpty() || !m_target.contains(targetPart))
        return;
    QDomDocument& styles = xmlPart(targetPart, m_targetXml, false, "styles", kWordNamespace);
    const QDomElement definition = style(xmlPart(sourcePart, m_sourceXml, true, "styles", kWordNamespace), styleId);
    if (!style(styles, styleId).isNull() || definition.isNull())
        return;
    styles.documentElement().appendChild(styles.importNode(definition, true));
    const QString word = QString::fromLatin1(kWordNamespace);
    for (const char* related : {"basedOn", "next", "link"}) {
        for (const QDomElement& reference : children(definition, QString::fromLatin1(related)))
            copyStyle(reference.attributeNS(word, QStringLiteral("val")));
    }
}

void PartCopier::finish()
{
    for (auto it = m_targetXml.cbegin(); it != m_targetXml.cend(); ++it)
        m_target.insert(it.key(), it.value().toByteArray(-1));
}

bool PartCopier::fail(const QString& error)
{
    if (m_error.isEmpty())
        m_error = error;
    return false;
}

} // namespace platform::word
