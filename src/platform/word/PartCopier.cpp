/*
 * Carries over whatever a piece of Word XML names in its source package (linked parts, styles,
 * lists, notes) into a target package, and rewrites the ids in that XML to match. relink walks the
 * content and hands each kind of reference to its own copy method; these call back into relinkIn,
 * because notes, lists and styles can name further things. Maps from source to target ids make
 * repeated references share one copy and end cycles. Changed target XML stays as parsed trees in
 * m_targetXml until finish writes it out, so finish must follow the last relink. A failure travels
 * up as an empty id or false, with the first error text kept.
 */
#include "platform/word/PartCopier.h"

#include <QDir>
#include <QUrl>

#include <algorithm>
#include <functional>

namespace platform::word {

namespace {

// Both packages are expected to keep their main document under this name: relink and relatedPart
// look nowhere else for its relationships.
const QString kMainPart = QStringLiteral("word/document.xml");
const QString kContentTypesPart = QStringLiteral("[Content_Types].xml");
const char kWordNamespace[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char kRelationshipsNamespace[] = "http://schemas.openxmlformats.org/package/2006/relationships";
const char kContentTypesNamespace[] = "http://schemas.openxmlformats.org/package/2006/content-types";
// Not the namespace of the relationship files above: this one marks the r: attributes inside
// content and begins the relationship types. It must stand before the constants built from it,
// which are initialised in order of declaration.
const QString kDocumentRelationshipNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kVmlOfficeNamespace = QStringLiteral("urn:schemas-microsoft-com:office:office");
const QString kStylesType = kDocumentRelationshipNamespace + QStringLiteral("/styles");
const QString kNumberingType = kDocumentRelationshipNamespace + QStringLiteral("/numbering");
const QString kContentTypePrefix = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.");

// the parts of the notes a content names, by the names of the elements that name them
struct NoteKind
{
    const char* element;          // the note's element in its part
    const char* part;             // its part's name and root element, when the target makes one
    const char* root;
    QStringList references;       // the content's elements that name a note by w:id
};
// The three comment elements carry the same w:id for one comment. They go through the same id map
// in copyNote, so the range and its reference still agree after renumbering.
const NoteKind kNoteKinds[] = {
    {"footnote", "word/footnotes.xml", "footnotes", {QStringLiteral("footnoteReference")}},
    {"endnote", "word/endnotes.xml", "endnotes", {QStringLiteral("endnoteReference")}},
    {"comment", "word/comments.xml", "comments",
     {QStringLiteral("commentRangeStart"), QStringLiteral("commentRangeEnd"), QStringLiteral("commentReference")}},
};

// Gives null for a name not in the table. copyNote uses the result unchecked, so it must be given
// an element name from kNoteKinds.
const NoteKind* noteKind(const QString& name)
{
    for (const NoteKind& kind : kNoteKinds) {
        if (name == QLatin1String(kind.element))
            return &kind;
    }
    return nullptr;
}

QString relationshipType(const NoteKind& kind)
{
    // The root element's name is also the last piece of the relationship type, as in
    // .../relationships/footnotes, and copyNote builds the content type from it too.
    return kDocumentRelationshipNamespace + u'/' + QLatin1String(kind.root);
}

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
    // Targets are percent-encoded URIs, while part names in the maps are plain. From
    // word/document.xml, media/image1.png gives word/media/image1.png, and ../customXml/item1.xml
    // gives customXml/item1.xml; a target starting with a slash counts from the package root.
    const QString path = QUrl::fromPercentEncoding(target.toUtf8());
    const QString resolved = QDir::cleanPath(path.startsWith(u'/') ? path : u'/' + folderOf(part) + path);
    return resolved.startsWith(u'/') && !resolved.startsWith(QLatin1String("/..")) ? resolved.mid(1) : QString();
}

QString relativeTarget(const QString& fromPart, const QString& toPart)
{
    // The reverse of resolve: from word/document.xml to customXml/item1.xml gives
    // ../customXml/item1.xml. Slashes are left out of the encoding, as they separate folders.
    const QString path = QDir(u'/' + folderOf(fromPart)).relativeFilePath(u'/' + toPart);
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

// The result is a list made beforehand, so callers may add siblings while they go through it.
// Matching by local name ignores the prefix, but needs documents parsed with namespaces and
// elements made with createElementNS. A null parent gives an empty list.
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
    // A relationship without TargetMode is internal, since the missing attribute reads as empty.
    return relationship.attribute(QStringLiteral("TargetMode")).compare(u"External", Qt::CaseInsensitive) == 0;
}

QString extensionOf(const QString& part)
{
    const qsizetype dot = part.lastIndexOf(u'.');
    // A dot in a folder name does not count: a.b/c has no extension, word/media/image1.png has
    // png.
    return dot > part.lastIndexOf(u'/') ? part.mid(dot + 1) : QString();
}

// The content type the package's types give a part.
QString contentTypeOf(const QDomDocument& types, const QString& part)
{
    const QDomElement root = types.documentElement();
    // An Override for the very part wins over the Default of its extension, so it is searched
    // first. Part names and extensions are compared without regard to case.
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

// Visits an element before its children, in document order. Once visit returns false, ok stays
// false and the remaining elements are passed over.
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

// Parses a part on first use and hands out the cached tree afterwards, so changes to a target part
// build up in one tree. A missing target part starts as a new document with just the given root; a
// missing or unreadable source part gives an empty document, in which lookups find nothing. The
// source flag and the cache passed in must belong to the same package.
QDomDocument& PartCopier::xmlPart(const QString& part, QMap<QString, QDomDocument>& loaded, bool source,
                                  const char* rootName, const char* rootNamespace)
{
    auto found = loaded.find(part);
    if (found != loaded.end())
        return *found;
    QDomDocument document;
    const QMap<QString, QByteArray>& parts = source ? m_source : m_target;
    // The second argument of setContent turns on namespace processing, without which localName and
    // attributeNS would find nothing.
    if ((!parts.contains(part) || !document.setContent(parts.value(part), true)) && !source) {
        document = QDomDocument();
        document.appendChild(document.createProcessingInstruction(
            QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"")));
        document.appendChild(document.createElementNS(QString::fromLatin1(rootNamespace), QString::fromLatin1(rootName)));
    }
    return *loaded.insert(part, document);
}

// Rewrites the content in place; when it returns false, elements before the failing one have
// already been changed.
bool PartCopier::relink(QDomElement content)
{
    return relinkIn(content, kMainPart, kMainPart);
}

// Relationship ids hold only within one part, so the two part names say whose relationships the
// ids in content refer to before and after the copy.
bool PartCopier::relinkIn(QDomElement content, const QString& sourcePart, const QString& targetPart)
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
                // Looking at the attribute's namespace instead of its name covers r:id, r:embed,
                // r:link and the like on whatever element they stand; o:relid is the VML
                // counterpart.
                const bool names = attribute.namespaceURI() == kDocumentRelationshipNamespace
                    || (attribute.namespaceURI() == kVmlOfficeNamespace && attribute.localName() == u"relid");
                if (!names)
                    continue;
                const QString id = partRelationship(sourcePart, targetPart, attribute.value());
                if (id.isEmpty())
                    return false;
                attribute.setValue(id);
            }
            if (element.namespaceURI() != word)
                return true;
            const QString name = element.localName();
            // A copied style keeps its id, so the reference itself is not changed, and a style
            // that cannot be found does not stop the walk.
            if (styleReferences.contains(name))
                copyStyle(element.attributeNS(word, QStringLiteral("val")));
            // list 0 is no list
            if (name == u"numId" && element.parentNode().localName() == u"numPr"
                && element.attributeNS(word, QStringLiteral("val")) != u"0") {
                const QString list = copyList(element.attributeNS(word, QStringLiteral("val")));
                if (list.isEmpty())
                    return false;
                element.setAttributeNS(word, QStringLiteral("w:val"), list);
            }
            for (const NoteKind& kind : kNoteKinds) {
                if (!kind.references.contains(name))
                    continue;
                const QString note = copyNote(QLatin1String(kind.element), element.attributeNS(word, QStringLiteral("id")));
                if (note.isEmpty())
                    return false;
                element.setAttributeNS(word, QStringLiteral("w:id"), note);
            }
            return true;
        },
        ok);
    return ok;
}

// Gives the id under which the target part can name what sourceId names in the source part,
// copying the part behind it first if it is internal. Returns an empty id on failure.
QString PartCopier::partRelationship(const QString& sourcePart, const QString& targetPart, const QString& sourceId)
{
    // The same id, say rId5, can mean different things in the document and in the footnotes, hence
    // the part name in the key. The target part is not in the key, so one source part must always
    // be relinked into the same target part.
    const QString key = sourcePart + u'\n' + sourceId;
    const auto known = m_relationshipIds.constFind(key);
    if (known != m_relationshipIds.constEnd())
        return *known;
    const QDomElement source = relationship(
        xmlPart(relationshipsOf(sourcePart), m_sourceXml, true, "Relationships", kRelationshipsNamespace), sourceId);
    if (source.isNull()) {
        fail(sourceId);
        return {};
    }
    QString target = source.attribute(QStringLiteral("Target"));
    if (!isExternal(source)) {
        const QString copy = copyPart(resolve(sourcePart, target));
        if (copy.isEmpty())
            return {};
        // The copy may have a new name, and the link is read relative to the target part's folder,
        // so the old target text cannot be kept.
        target = relativeTarget(targetPart, copy);
    }
    QDomDocument& relationships =
        xmlPart(relationshipsOf(targetPart), m_targetXml, false, "Relationships", kRelationshipsNamespace);
    // a link the target has already is named again, not added twice
    for (const QDomElement& own : children(relationships.documentElement(), QStringLiteral("Relationship"))) {
        if (isExternal(source) && isExternal(own) && own.attribute(QStringLiteral("Type")) == source.attribute(QStringLiteral("Type"))
            && own.attribute(QStringLiteral("Target")) == target) {
            m_relationshipIds.insert(key, own.attribute(QStringLiteral("Id")));
            return own.attribute(QStringLiteral("Id"));
        }
    }
    QString id;
    // Takes the first free number: with rId1 and rId2 in use, the new one is rId3.
    for (int n = 1; id.isEmpty() || !relationship(relationships, id).isNull(); ++n)
        id = QStringLiteral("rId%1").arg(n);
    // Made with the namespace so that it has a local name; otherwise children would miss it and
    // the next search for a free id would hand out the same one.
    QDomElement added = relationships.createElementNS(QString::fromLatin1(kRelationshipsNamespace),
                                                      QStringLiteral("Relationship"));
    added.setAttribute(QStringLiteral("Id"), id);
    added.setAttribute(QStringLiteral("Type"), source.attribute(QStringLiteral("Type")));
    added.setAttribute(QStringLiteral("Target"), target);
    if (isExternal(source))
        added.setAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
    relationships.documentElement().appendChild(added);
    m_relationshipIds.insert(key, id);
    return id;
}

namespace {

// the child elements named so whose w:<attribute> is value
QDomElement childWith(const QDomElement& parent, const QString& localName, const QString& attribute, const QString& value)
{
    // The first match is taken. A null parent gives a null element, which lets callers look up
    // things in a missing part without a check of their own.
    for (const QDomElement& candidate : children(parent, localName)) {
        if (candidate.attributeNS(QString::fromLatin1(kWordNamespace), attribute) == value)
            return candidate;
    }
    return {};
}

// one above the largest whole w:<attribute> of the elements named so, at least first
int nextNumber(const QDomElement& parent, const QString& localName, const QString& attribute, int first)
{
    // With ids -1 and 0 and first 1 the result is 1; with -1, 0, 1 and 4 it is 5. Gaps are not
    // filled, and ids that are not whole numbers are passed over.
    int next = first;
    for (const QDomElement& element : children(parent, localName)) {
        bool whole = false;
        const int number = element.attributeNS(QString::fromLatin1(kWordNamespace), attribute).toInt(&whole);
        if (whole)
            next = std::max(next, number + 1);
    }
    return next;
}

} // namespace

// Each list instance the content names becomes one of the target's own, on a copy of its
// abstract list, so that a paragraph document's list counts on its own in every copy.
QString PartCopier::copyList(const QString& sourceNumId)
{
    const auto known = m_listIds.constFind(sourceNumId);
    if (known != m_listIds.constEnd())
        return *known;
    const QString word = QString::fromLatin1(kWordNamespace);
    // The source part name may be empty when the package has no numbering; the root is then null,
    // and so is whatever is looked up under it.
    const QString sourcePart = relatedPart(kNumberingType, true);
    const QDomElement sourceRoot = sourcePart.isEmpty()
        ? QDomElement()
        : xmlPart(sourcePart, m_sourceXml, true, "numbering", kWordNamespace).documentElement();
    const QDomElement list = childWith(sourceRoot, QStringLiteral("num"), QStringLiteral("numId"), sourceNumId);
    // value(0) gives a null element for an empty list, so a missing link to the abstract list ends
    // in the same check below as a missing list.
    const QString sourceAbstract =
        children(list, QStringLiteral("abstractNumId")).value(0).attributeNS(word, QStringLiteral("val"));
    const QDomElement abstract = childWith(sourceRoot, QStringLiteral("abstractNum"), QStringLiteral("abstractNumId"), sourceAbstract);
    if (list.isNull() || abstract.isNull()) {
        fail(QStringLiteral("%1: list %2").arg(sourcePart.isEmpty() ? QStringLiteral("word/numbering.xml") : sourcePart, sourceNumId));
        return {};
    }
    const QString targetPart = targetRelatedPart(kNumberingType, QStringLiteral("word/numbering.xml"), "numbering",
                                                 kContentTypePrefix + QStringLiteral("numbering+xml"));
    QDomDocument& numbering = xmlPart(targetPart, m_targetXml, false, "numbering", kWordNamespace);
    QDomElement root = numbering.documentElement();
    QString abstractId = m_abstractListIds.value(sourceAbstract);
    if (abstractId.isEmpty()) {
        abstractId = QString::number(nextNumber(root, QStringLiteral("abstractNum"), QStringLiteral("abstractNumId"), 0));
        // A node belongs to its document, so a deep copy is made for the target's tree; the source
        // tree stays as it was for further lookups.
        QDomElement copy = numbering.importNode(abstract, true).toElement();
        copy.setAttributeNS(word, QStringLiteral("w:abstractNumId"), abstractId);
        if (!relinkIn(copy, sourcePart, targetPart))
            return {};
        // the abstract lists stand before the list instances
        const QDomElement firstList = children(root, QStringLiteral("num")).value(0);
        if (firstList.isNull())
            root.appendChild(copy);
        else
            root.insertBefore(copy, firstList);
        m_abstractListIds.insert(sourceAbstract, abstractId);
    }
    // Numbering starts at 1 because 0 in a paragraph means no list. With instances 1 to 3 in the
    // target, the copy becomes 4.
    const QString numId = QString::number(nextNumber(root, QStringLiteral("num"), QStringLiteral("numId"), 1));
    QDomElement copy = numbering.importNode(list, true).toElement();
    copy.setAttributeNS(word, QStringLiteral("w:numId"), numId);
    // The imported instance still points to the source's abstract list; this turns it to the one
    // in the target. Other children, such as level overrides, come along unchanged.
    children(copy, QStringLiteral("abstractNumId")).value(0).setAttributeNS(word, QStringLiteral("w:val"), abstractId);
    root.appendChild(copy);
    // Later paragraphs of the same source list get this number too and so go on counting in the
    // same list.
    m_listIds.insert(sourceNumId, numId);
    return numId;
}

// Copies one footnote, endnote or comment into the target's part of that kind, making the part if
// needed, and returns its new id. An empty id means failure.
QString PartCopier::copyNote(const QString& kind, const QString& sourceId)
{
    // The kinds number their notes separately, so footnote 2 and comment 2 need different keys.
    const QString key = kind + u'\n' + sourceId;
    const auto known = m_noteIds.constFind(key);
    if (known != m_noteIds.constEnd())
        return *known;
    const NoteKind& note = *noteKind(kind);
    const QString type = relationshipType(note);
    const QString sourcePart = relatedPart(type, true);
    const QDomElement source = sourcePart.isEmpty()
        ? QDomElement()
        : childWith(xmlPart(sourcePart, m_sourceXml, true, note.root, kWordNamespace).documentElement(), kind,
                    QStringLiteral("id"), sourceId);
    if (source.isNull()) {
        fail(QStringLiteral("%1: %2 %3").arg(sourcePart.isEmpty() ? QLatin1String(note.part) : sourcePart, kind, sourceId));
        return {};
    }
    const QString targetPart = targetRelatedPart(type, QLatin1String(note.part), note.root,
                                                 kContentTypePrefix + QLatin1String(note.root) + QStringLiteral("+xml"));
    QDomDocument& notes = xmlPart(targetPart, m_targetXml, false, note.root, kWordNamespace);
    // the separators of footnotes and endnotes take the ids up to 0
    const QString id = QString::number(nextNumber(notes.documentElement(), kind, QStringLiteral("id"), 1));
    // Recorded before the note's own content is relinked, so that a reference back to this note
    // finds its id instead of copying it without end.
    m_noteIds.insert(key, id);
    QDomElement copy = notes.importNode(source, true).toElement();
    copy.setAttributeNS(QString::fromLatin1(kWordNamespace), QStringLiteral("w:id"), id);
    // The source part here is the notes part, since links inside a note refer to that part's
    // relationships and not to the document's.
    if (!relinkIn(copy, sourcePart, targetPart))
        return {};
    notes.documentElement().appendChild(copy);
    return id;
}

// Copies a part byte for byte, together with the parts it links to, and returns its name in the
// target; empty on failure. An empty sourcePart is what resolve gives for a link out of the
// package, and is reported as "/".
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
        // Parts made during this run may exist only as trees in m_targetXml until finish, so both
        // maps are asked. The main document's name counts as taken even when neither map holds it.
        return name == kMainPart || m_target.contains(name) || m_targetXml.contains(name);
    };
    QString name = sourcePart;
    const QString extension = extensionOf(sourcePart);
    const QString stem = extension.isEmpty() ? sourcePart : sourcePart.chopped(extension.size() + 1);
    // If word/media/image1.png is taken, word/media/image1-2.png is tried, then image1-3.png.
    for (int n = 2; taken(name); ++n)
        name = extension.isEmpty() ? QStringLiteral("%1-%2").arg(stem).arg(n)
                                   : QStringLiteral("%1-%2.%3").arg(stem).arg(n).arg(extension);
    // Recorded before the links are followed: when two parts link to each other, the second visit
    // finds the name here and the recursion ends.
    m_copiedParts.insert(sourcePart, name);
    m_target.insert(name, m_source.value(sourcePart));
    if (!addContentType(sourcePart, name))
        return {};

    // the copy's own relationships keep their ids, which the copied part names
    const QString relationshipsPart = relationshipsOf(sourcePart);
    if (m_source.contains(relationshipsPart)) {
        // Parsed afresh rather than taken from xmlPart, because the targets are changed below and
        // a cached source tree would change with them.
        QDomDocument relationships;
        if (!relationships.setContent(m_source.value(relationshipsPart), true)) {
            fail(relationshipsPart);
            return {};
        }
        for (QDomElement link : children(relationships.documentElement(), QStringLiteral("Relationship"))) {
            // An external target does not depend on where the part lies, so it stays as it is.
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

// Makes the target's type list give the copy the same content type as the source gave the
// original. A part without a type in the source is an error.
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
    // Asking for the type of a made-up part x.png shows whether the extension png has a Default
    // yet. If not, one Default is added, which also serves later files of that extension. If it
    // has one with a different type, the copy gets an Override of its own.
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

// Finds the part that the main document links to by a relationship type, such as its styles or
// numbering. This goes by type because the part's file name is not fixed; empty when there is no
// internal link of that type.
QString PartCopier::relatedPart(const QString& type, bool source)
{
    const QDomDocument& relationships = xmlPart(relationshipsOf(kMainPart), source ? m_sourceXml : m_targetXml, source,
                                                "Relationships", kRelationshipsNamespace);
    for (const QDomElement& link : children(relationships.documentElement(), QStringLiteral("Relationship"))) {
        if (link.attribute(QStringLiteral("Type")) == type && !isExternal(link))
            return resolve(kMainPart, link.attribute(QStringLiteral("Target")));
    }
    return {};
}

// Gives the target's part of a type, or makes an empty one. A new part needs three things: its
// tree, a relationship from the main document and a content type. With the relationship in place,
// the next call finds the part through relatedPart.
QString PartCopier::targetRelatedPart(const QString& type, const QString& name, const char* rootName,
                                      const QString& contentType)
{
    const QString existing = relatedPart(type, false);
    if (!existing.isEmpty())
        return existing;
    QString part = name;
    // Cuts off the four characters of ".xml", so name must end in it: word/comments.xml becomes
    // word/comments-2.xml when the first name is in use.
    for (int n = 2; m_target.contains(part) || m_targetXml.contains(part); ++n)
        part = name.chopped(4) + QStringLiteral("-%1.xml").arg(n);
    // Called for its effect: as the target has no such part, this puts a new tree with an empty
    // root into m_targetXml.
    xmlPart(part, m_targetXml, false, rootName, kWordNamespace);
    QDomDocument& relationships = xmlPart(relationshipsOf(kMainPart), m_targetXml, false, "Relationships", kRelationshipsNamespace);
    QString id;
    for (int n = 1; id.isEmpty() || !relationship(relationships, id).isNull(); ++n)
        id = QStringLiteral("rId%1").arg(n);
    QDomElement link = relationships.createElementNS(QString::fromLatin1(kRelationshipsNamespace), QStringLiteral("Relationship"));
    link.setAttribute(QStringLiteral("Id"), id);
    link.setAttribute(QStringLiteral("Type"), type);
    link.setAttribute(QStringLiteral("Target"), relativeTarget(kMainPart, part));
    relationships.documentElement().appendChild(link);
    QDomDocument& types = xmlPart(kContentTypesPart, m_targetXml, false, "Types", kContentTypesNamespace);
    QDomElement entry = types.createElementNS(QString::fromLatin1(kContentTypesNamespace), QStringLiteral("Override"));
    entry.setAttribute(QStringLiteral("PartName"), u'/' + part);
    entry.setAttribute(QStringLiteral("ContentType"), contentType);
    types.documentElement().appendChild(entry);
    return part;
}

// A style the target lacks comes with the styles it is based on or links to; a style of the
// target's own stays as the target has it.
void PartCopier::copyStyle(const QString& styleId)
{
    if (styleId.isEmpty() || m_copiedStyles.contains(styleId))
        return;
    // Marked before anything is followed, as styles often form circles: a style can name itself as
    // next, and a paragraph and a character style link to each other.
    m_copiedStyles.insert(styleId);
    const QString targetPart = relatedPart(kStylesType, false);
    const QString sourcePart = relatedPart(kStylesType, true);
    // Without styles on either side the content keeps its style names and nothing fails. Asking
    // for the part itself keeps xmlPart from making up an empty styles part behind a dangling
    // link.
    if (targetPart.isEmpty() || sourcePart.isEmpty() || !m_target.contains(targetPart))
        return;
    QDomDocument& styles = xmlPart(targetPart, m_targetXml, false, "styles", kWordNamespace);
    const QDomElement definition = style(xmlPart(sourcePart, m_sourceXml, true, "styles", kWordNamespace), styleId);
    if (!style(styles, styleId).isNull() || definition.isNull())
        return;
    QDomElement copy = styles.importNode(definition, true).toElement();
    styles.documentElement().appendChild(copy);
    // a list style names its list, which comes along as the content's lists do
    relinkIn(copy, sourcePart, targetPart);
    const QString word = QString::fromLatin1(kWordNamespace);
    // These references name styles by id, and copies keep their ids, so they need no rewriting;
    // the styles they name just have to come along.
    for (const char* related : {"basedOn", "next", "link"}) {
        for (const QDomElement& reference : children(definition, QString::fromLatin1(related)))
            copyStyle(reference.attributeNS(word, QStringLiteral("val")));
    }
}

// Writes back every target tree that was loaded, changed or not, over the bytes in m_target. Until
// then m_target lacks the new relationships, types, lists, notes and styles.
void PartCopier::finish()
{
    // An indent of -1 adds no whitespace; line breaks and blanks put in for looks could end up as
    // part of the document's text.
    for (auto it = m_targetXml.cbegin(); it != m_targetXml.cend(); ++it)
        m_target.insert(it.key(), it.value().toByteArray(-1));
}

// Keeps the first error, the one nearest the cause, and returns false so that a bool method can
// end with return fail(...).
bool PartCopier::fail(const QString& error)
{
    if (m_error.isEmpty())
        m_error = error;
    return false;
}

} // namespace platform::word
