#include "platform/word/WordDocument.h"

#include "platform/word/PartCopier.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <algorithm>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace platform::word {

namespace {

const QString kMainPart = QStringLiteral("word/document.xml");
const QString kWordNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kXmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");

const char kContentTypes[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>
</Types>
)";

const char kPackageRelationships[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>
</Relationships>
)";

const char kDocumentRelationships[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
</Relationships>
)";

// The styles every paragraph document may use.
const char kStyles[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:cs="Arial"/><w:sz w:val="20"/></w:rPr></w:rPrDefault>
<w:pPrDefault><w:pPr><w:spacing w:after="80"/></w:pPr></w:pPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>
<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:pPr><w:keepNext/><w:spacing w:before="240" w:after="120"/><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:b/><w:sz w:val="28"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading2"><w:name w:val="heading 2"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:pPr><w:keepNext/><w:spacing w:before="180" w:after="60"/><w:outlineLvl w:val="1"/></w:pPr><w:rPr><w:b/><w:sz w:val="24"/></w:rPr></w:style>
<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/><w:tblPr><w:tblCellMar><w:left w:w="108" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>
<w:style w:type="table" w:styleId="TableGrid"><w:name w:val="Table Grid"/><w:basedOn w:val="TableNormal"/><w:tblPr><w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:left w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:bottom w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:right w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideH w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideV w:val="single" w:sz="4" w:space="0" w:color="auto"/></w:tblBorders></w:tblPr></w:style>
</w:styles>
)";

const char kBlankDocument[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><w:body><w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1134" w:right="1134" w:bottom="1134" w:left="1134" w:header="709" w:footer="709" w:gutter="0"/></w:sectPr></w:body></w:document>
)";

bool isWordElement(const QDomNode& node, const char* localName)
{
    return node.isElement() && node.namespaceURI() == kWordNamespace
        && node.localName() == QLatin1String(localName);
}

QList<QDomElement> descendants(const QDomElement& root, const char* localName)
{
    QList<QDomElement> result;
    const QDomNodeList nodes = root.elementsByTagNameNS(kWordNamespace, QString::fromLatin1(localName));
    for (int i = 0; i < nodes.size(); ++i)
        result.append(nodes.at(i).toElement());
    return result;
}

// Leading and trailing blanks of a text element are text, not layout. Set in the XML namespace,
// so that an attribute read from the file is replaced, not written twice.
void keepSpaces(QDomElement& t)
{
    t.setAttributeNS(kXmlNamespace, QStringLiteral("xml:space"), QStringLiteral("preserve"));
}

void setText(QDomElement& t, const QString& text)
{
    while (t.hasChildNodes())
        t.removeChild(t.firstChild());
    t.appendChild(t.ownerDocument().createTextNode(text));
    keepSpaces(t);
}

// Text and breaks of a paragraph in document order.
QString paragraphText(const QDomNode& node)
{
    QString text;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (isWordElement(child, "t"))
            text += child.toElement().text();
        else if (isWordElement(child, "br"))
            text += u'\n';
        else if (child.isElement())
            text += paragraphText(child);
    }
    return text;
}

// Filled text is marked while the document is in memory (save drops the mark): a later
// replacement never looks into it, also after it has been appended to another document.
const QString kFilledNamespace = QStringLiteral("urn:x-zef:word-filled");
const QString kFilledAttribute = QStringLiteral("filled");

bool isFilled(const QDomElement& t)
{
    return t.hasAttributeNS(kFilledNamespace, kFilledAttribute);
}

// Replaces one match within consecutive text elements (starts: where each begins in their
// joined text): the first element keeps the text before the match, and the replacement and the
// text after it follow in elements of their own in the same run, the replacement marked filled.
// Later elements lose what the match covers of them. Matches are replaced from the last one, so
// that the earlier ones still stand where they were found.
void replaceMatch(const QList<QDomElement>& texts, const QList<qsizetype>& starts, qsizetype wholeSize,
                  qsizetype at, qsizetype length, const QString& replacement)
{
    const qsizetype end = at + length;
    for (qsizetype i = texts.size() - 1; i >= 0; --i) {
        const qsizetype nodeStart = starts[i];
        const qsizetype nodeEnd = i + 1 < texts.size() ? starts[i + 1] : wholeSize;
        if (nodeEnd <= at || nodeStart >= end)
            continue;
        QDomElement t = texts[i];
        const QString nodeText = t.text();
        const qsizetype cutFrom = std::max(at, nodeStart) - nodeStart;
        const qsizetype cutTo = std::min(end, nodeEnd) - nodeStart;
        if (nodeStart > at) {
            setText(t, nodeText.mid(cutTo));
            continue;
        }
        setText(t, nodeText.left(cutFrom));
        QDomElement filled = t.cloneNode(false).toElement();
        setText(filled, replacement);
        filled.setAttributeNS(kFilledNamespace, QStringLiteral("zef:") + kFilledAttribute, QStringLiteral("1"));
        t.parentNode().insertAfter(filled, t);
        if (cutTo < nodeText.size()) {
            QDomElement after = t.cloneNode(false).toElement();
            setText(after, nodeText.mid(cutTo));
            t.parentNode().insertAfter(after, filled);
        }
    }
}

// An empty fill takes along the separator it would leave standing: the blank before it when a
// blank or a closing mark follows ("[2] [3] [4]." with [3] and [4] empty reads "[2]."), the
// comma or semicolon before too when another mark follows ("[11], [12]; [9]" with [12] empty
// reads "[11]; [9]"). next: the character after the placeholder, null at the paragraph's end.
// Gives the start of the stretch to remove.
qsizetype emptyFillStart(const QString& whole, qsizetype at, QChar next)
{
    static const QString closingMarks = QStringLiteral(".,;:)");
    if (at == 0 || whole[at - 1] != u' ' || (next != u' ' && !closingMarks.contains(next)) || next.isNull())
        return at;
    const bool separatorBefore = at >= 2 && (whole[at - 2] == u',' || whole[at - 2] == u';');
    return separatorBefore && next != u' ' && next != u')' ? at - 2 : at - 1;
}

// Replaces in consecutive text elements of a paragraph, treating them as one text; following:
// the first character of the paragraph's text after them.
int replaceInTexts(const QList<QDomElement>& texts, const QString& text, const QString& replacement,
                   QChar following)
{
    QString whole;
    QList<qsizetype> starts;
    for (const QDomElement& t : texts) {
        starts.append(whole.size());
        whole += t.text();
    }
    QList<qsizetype> matches;
    for (qsizetype at = whole.indexOf(text); at >= 0; at = whole.indexOf(text, at + text.size()))
        matches.append(at);
    for (auto match = matches.crbegin(); match != matches.crend(); ++match) {
        const qsizetype end = *match + text.size();
        const QChar next = end < whole.size() ? whole[end] : following;
        const qsizetype at = replacement.isEmpty() ? emptyFillStart(whole, *match, next) : *match;
        replaceMatch(texts, starts, whole.size(), at, end - at, replacement);
    }
    return int(matches.size());
}

// A paragraph that an empty fill left as a label with nothing after it ("Drain pans: ",
// "Fixing:.") says nothing and is left out.
bool isBareLabel(QString text)
{
    text = text.trimmed();
    while (text.endsWith(u'.'))
        text.chop(1);
    text = text.trimmed();
    // a sentence whose every part was empty leaves its full stop alone
    return text.isEmpty() || text.endsWith(u':');
}

// Removes a paragraph; the last paragraph of a table cell, which the cell cannot lack, only
// loses its runs.
void leaveOut(QDomElement& paragraph)
{
    QDomNode parent = paragraph.parentNode();
    int paragraphs = 0;
    for (QDomNode child = parent.firstChild(); !child.isNull(); child = child.nextSibling())
        paragraphs += isWordElement(child, "p") ? 1 : 0;
    if (!isWordElement(parent, "tc") || paragraphs > 1) {
        parent.removeChild(paragraph);
        return;
    }
    for (QDomNode child = paragraph.firstChild(); !child.isNull();) {
        const QDomNode next = child.nextSibling();
        if (!isWordElement(child, "pPr"))
            paragraph.removeChild(child);
        child = next;
    }
}

// Replaces in one paragraph; filled text separates the stretches searched.
int replaceInParagraph(const QDomElement& paragraph, const QString& text, const QString& replacement)
{
    const QList<QDomElement> texts = descendants(paragraph, "t");
    const auto firstCharacterFrom = [&texts](qsizetype i) {
        for (; i < texts.size(); ++i) {
            const QString content = texts[i].text();
            if (!content.isEmpty())
                return content.front();
        }
        return QChar();
    };
    int replaced = 0;
    QList<QDomElement> stretch;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (!isFilled(texts[i])) {
            stretch.append(texts[i]);
            continue;
        }
        replaced += replaceInTexts(stretch, text, replacement, firstCharacterFrom(i));
        stretch.clear();
    }
    return replaced + replaceInTexts(stretch, text, replacement, QChar());
}

// The namespaces the root element of a main part declares, as prefix and name: content copied
// into another document may name them in attribute values (mc:Choice Requires="wps").
QList<std::pair<QString, QString>> rootNamespaces(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    QList<std::pair<QString, QString>> namespaces;
    if (reader.readNextStartElement()) {
        for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations())
            namespaces.append({declaration.prefix().toString(), declaration.namespaceUri().toString()});
    }
    return namespaces;
}

bool readZip(QIODevice* device, QMap<QString, QByteArray>& parts, QString* error)
{
    QuaZip zip(device);
    if (!zip.open(QuaZip::mdUnzip)) {
        if (error)
            *error = QStringLiteral("not a .docx file");
        return false;
    }
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("unreadable entry %1").arg(zip.getCurrentFileName());
            return false;
        }
        parts.insert(zip.getCurrentFileName(), entry.readAll());
    }
    return true;
}

} // namespace

WordDocument WordDocument::createBlank()
{
    WordDocument document;
    document.m_parts.insert(QStringLiteral("[Content_Types].xml"), kContentTypes);
    document.m_parts.insert(QStringLiteral("_rels/.rels"), kPackageRelationships);
    document.m_parts.insert(QStringLiteral("word/_rels/document.xml.rels"), kDocumentRelationships);
    document.m_parts.insert(QStringLiteral("word/styles.xml"), kStyles);
    document.setMainPart(kBlankDocument);
    return document;
}

std::optional<WordDocument> WordDocument::open(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    WordDocument document;
    document.m_path = path;
    if (!readZip(&file, document.m_parts, error))
        return std::nullopt;
    const QByteArray main = document.m_parts.take(kMainPart);
    if (!document.setMainPart(main) || document.body().isNull()) {
        if (error)
            *error = QStringLiteral("no document body");
        return std::nullopt;
    }
    return document;
}

// QDom drops a text of white space only, which a word processor writes where a blank stands
// between two runs of different formats: such a text is read with a mark in front (a
// noncharacter, never part of a document's text) that is taken off after parsing.
bool WordDocument::setMainPart(const QByteArray& xml)
{
    static const QRegularExpression blankText(QStringLiteral("(<w:t(?:\\s[^>]*[^/>])?>)(\\s+</w:t>)"));
    constexpr QChar kBlankMark(0xFDD0);
    m_rootNamespaces = rootNamespaces(xml);
    const bool utf16 = xml.startsWith("\xFF\xFE") || xml.startsWith("\xFE\xFF");
    QString text = utf16 ? QStringDecoder(QStringDecoder::Utf16).decode(xml) : QString::fromUtf8(xml);
    text.replace(blankText, QStringLiteral("\\1") + kBlankMark + QStringLiteral("\\2"));
    if (!m_document.setContent(text, true))
        return false;
    for (const QDomElement& t : descendants(m_document.documentElement(), "t")) {
        QDomText content = t.firstChild().toText();
        if (!content.isNull() && content.data().startsWith(kBlankMark))
            content.setData(content.data().mid(1));
    }
    return true;
}

// Written without the filled marks, the texts that filling split within a run joined again.
QByteArray WordDocument::mainPart() const
{
    QDomDocument written = m_document.cloneNode(true).toDocument();
    for (QDomElement t : descendants(written.documentElement(), "t")) {
        t.removeAttributeNS(kFilledNamespace, kFilledAttribute);
        if (t.parentNode().isNull())
            continue;
        QString text = t.text();
        bool joined = false;
        for (QDomNode next = t.nextSibling(); isWordElement(next, "t"); next = t.nextSibling()) {
            text += next.toElement().text();
            t.parentNode().removeChild(next);
            joined = true;
        }
        if (joined)
            setText(t, text);
    }
    return written.toByteArray(-1);
}

void WordDocument::declareNamespacesOf(const WordDocument& other)
{
    QDomElement root = m_document.documentElement();
    for (const auto& declaration : other.m_rootNamespaces) {
        const bool declared = std::any_of(m_rootNamespaces.cbegin(), m_rootNamespaces.cend(),
                                          [&](const auto& own) { return own.first == declaration.first; });
        if (declared || declaration.first.isEmpty())
            continue;
        root.setAttribute(QStringLiteral("xmlns:") + declaration.first, declaration.second);
        m_rootNamespaces.append(declaration);
    }
}

QDomElement WordDocument::body() const
{
    const QDomElement root = m_document.documentElement();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (isWordElement(node, "body"))
            return node.toElement();
    }
    return {};
}

int WordDocument::replaceAll(const QString& text, const QString& replacement)
{
    if (text.isEmpty())
        return 0;
    int replaced = 0;
    for (QDomElement paragraph : descendants(body(), "p")) {
        const int here = replaceInParagraph(paragraph, text, replacement);
        replaced += here;
        if (here > 0 && replacement.isEmpty() && isBareLabel(paragraphText(paragraph)))
            leaveOut(paragraph);
    }
    return replaced;
}

void WordDocument::appendParagraph(const QString& text, const QString& styleId)
{
    const auto element = [this](const char* name) {
        return m_document.createElementNS(kWordNamespace, QStringLiteral("w:") + QLatin1String(name));
    };
    QDomElement paragraph = element("p");
    if (!styleId.isEmpty()) {
        QDomElement properties = element("pPr");
        QDomElement style = element("pStyle");
        style.setAttributeNS(kWordNamespace, QStringLiteral("w:val"), styleId);
        properties.appendChild(style);
        paragraph.appendChild(properties);
    }
    QDomElement run = element("r");
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            run.appendChild(element("br"));
        QDomElement t = element("t");
        keepSpaces(t);
        t.appendChild(m_document.createTextNode(lines[i]));
        run.appendChild(t);
    }
    paragraph.appendChild(run);
    QDomElement target = body();
    const QDomNode last = target.lastChild();
    if (isWordElement(last, "sectPr"))
        target.insertBefore(paragraph, last);
    else
        target.appendChild(paragraph);
}

bool WordDocument::append(const WordDocument& other, QString* error)
{
    // the target's parts change only once everything the content needs has been found
    QMap<QString, QByteArray> parts = m_parts;
    PartCopier copier(parts, other.m_parts);
    QList<QDomNode> copies;
    const QDomElement source = other.body();
    for (QDomNode node = source.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!isWordElement(node, "p") && !isWordElement(node, "tbl"))
            continue;
        const QDomNode copy = m_document.importNode(node, true);
        if (!copier.relink(copy.toElement())) {
            if (error)
                *error = copier.error();
            return false;
        }
        copies.append(copy);
    }
    copier.finish();
    m_parts = parts;
    declareNamespacesOf(other);

    QDomElement target = body();
    QDomNode sectionProperties = target.lastChild();
    if (!isWordElement(sectionProperties, "sectPr"))
        sectionProperties = QDomNode();
    for (const QDomNode& copy : copies) {
        if (sectionProperties.isNull())
            target.appendChild(copy);
        else
            target.insertBefore(copy, sectionProperties);
    }
    return true;
}

bool WordDocument::save(const QString& path, QString* error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // the zip is built in memory: QuaZip seeks, which QSaveFile's device allows only on some
    // file systems
    QBuffer buffer;
    {
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate)) {
            if (error)
                *error = QStringLiteral("cannot create the document archive");
            return false;
        }
        QMap<QString, QByteArray> parts = m_parts;
        parts.insert(kMainPart, mainPart());
        for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
            QuaZipFile entry(&zip);
            if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(it.key())) || entry.write(it.value()) != it.value().size()) {
                if (error)
                    *error = QStringLiteral("cannot write %1").arg(it.key());
                return false;
            }
        }
        zip.close();
    }
    if (file.write(buffer.data()) != buffer.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QString WordDocument::plainText() const
{
    QStringList lines;
    for (const QDomElement& paragraph : descendants(body(), "p"))
        lines.append(paragraphText(paragraph));
    return lines.join(u'\n');
}

} // namespace platform::word
