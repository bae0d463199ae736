/*
 * Supplies Word documents for tests and reads parts of a .docx back. A marked-up text file becomes
 * a list of named documents, and a single part of a package can be fetched as raw bytes. The two
 * writers save a blank document at the target path, read its parts into a map, add content types,
 * relationships and XML of their own, and write the map back over the same path. The ids used in
 * the XML constants and the relationships have to agree.
 */
#include "support/ParagraphDocuments.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

using platform::word::WordDocument;

// A line "== Name" opens a document, "# " and "## " make headings, and other text becomes a plain
// paragraph. *error is written only on failure and must not be null then. An empty list with
// *error untouched means that the file opened no document.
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
        // Trimming comes before the prefix tests, so indented markers count, while a marker with
        // nothing after it loses its space: a bare "==" or "#" matches no prefix and is taken as
        // text.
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
        // Taken anew for each line, as an append to the list can move its elements and leave an
        // older reference dangling.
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
    return ReadDocxPart(docxPath, QStringLiteral("word/document.xml"));
}

// An empty array stands for failure as well as for an empty part: a package that does not open, a
// name it lacks and an entry that cannot be opened all look the same to the caller.
QByteArray ReadDocxPart(const QString& docxPath, const QString& part)
{
    QuaZip zip(docxPath);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(part))
        return {};
    QuaZipFile entry(&zip);
    return entry.open(QIODevice::ReadOnly) ? entry.readAll() : QByteArray();
}

namespace {

// rId7 and rId8 are defined by the relationships that WritePictureParagraphDocument() adds, and
// "Remark" by the styles below. The picture's extent is 2 to 1, like the 8 by 4 image.
const char kPictureDocument[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture" xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape" mc:Ignorable="wps"><w:body>
<w:p><w:pPr><w:pStyle w:val="Remark"/></w:pPr><w:r><w:t>%TEXT%</w:t></w:r></w:p>
<w:p><w:r><w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0"><wp:extent cx="457200" cy="228600"/><wp:docPr id="1" name="Picture 1"/><a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:pic><pic:nvPicPr><pic:cNvPr id="0" name="image1.png"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed="rId7"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="457200" cy="228600"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>
<w:p><w:hyperlink r:id="rId8"><w:r><w:t>Product sheet</w:t></w:r></w:hyperlink><w:r><mc:AlternateContent><mc:Choice Requires="wps"><w:t xml:space="preserve"> (shape)</w:t></mc:Choice><mc:Fallback><w:t xml:space="preserve"> (picture)</w:t></mc:Fallback></mc:AlternateContent></w:r></w:p>
<w:sectPr/></w:body></w:document>
)";

// "Normal" is the blank document's too: the blank document's stays.
const char kPictureStyles[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:rPr><w:sz w:val="40"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="RemarkBase"><w:name w:val="Remark Base"/><w:basedOn w:val="Normal"/><w:rPr><w:i/></w:rPr></w:style>
<w:style w:type="paragraph" w:customStyle="1" w:styleId="Remark"><w:name w:val="Remark"/><w:basedOn w:val="RemarkBase"/><w:rPr><w:color w:val="1F4E79"/></w:rPr></w:style>
</w:styles>
)";

} // namespace

namespace {

// the parts of a blank document's package, written at path on the way
bool BlankPackage(const QString& path, QMap<QString, QByteArray>* parts)
{
    // The parts are read back from a saved file, so a blank document is left at path and stays
    // there if a later step fails before WritePackage() opens it.
    if (!WordDocument::createBlank().save(path))
        return false;
    QuaZip blank(path);
    if (!blank.open(QuaZip::mdUnzip))
        return false;
    for (const QString& name : blank.getFileNameList())
        parts->insert(name, ReadDocxPart(path, name));
    return true;
}

// Replaces the file that BlankPackage() left at path. The map is walked in key order, which puts
// "[Content_Types].xml" ahead of the "word/" entries.
bool WritePackage(const QString& path, const QMap<QString, QByteArray>& parts)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (auto part = parts.cbegin(); part != parts.cend(); ++part) {
        // Lives for one turn of the loop, so its destructor closes the entry before the next one
        // is opened; a zip is written one entry at a time.
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(part.key())) || entry.write(*part) != part->size())
            return false;
    }
    // Closing writes the zip's central directory, so the error code is read only afterwards to
    // cover that step too.
    zip.close();
    return zip.getZipError() == 0;
}

// numId 3, endnote 1 and comment 4 have to match the ids in the constants below; %FOOTNOTE% takes
// the caller's id.
const char kNotesDocument[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:pPr><w:numPr><w:ilvl w:val="0"/><w:numId w:val="3"/></w:numPr></w:pPr><w:r><w:t>First item</w:t></w:r></w:p>
<w:p><w:pPr><w:numPr><w:ilvl w:val="0"/><w:numId w:val="3"/></w:numPr></w:pPr><w:r><w:t>Second item</w:t></w:r></w:p>
<w:p><w:r><w:t>Noted</w:t></w:r><w:r><w:footnoteReference w:id="%FOOTNOTE%"/></w:r><w:r><w:endnoteReference w:id="1"/></w:r></w:p>
<w:p><w:commentRangeStart w:id="4"/><w:r><w:t>Commented</w:t></w:r><w:commentRangeEnd w:id="4"/><w:r><w:commentReference w:id="4"/></w:r></w:p>
<w:sectPr/></w:body></w:document>
)";

// numId 3 leads to abstractNum 5, whose level 0 counts in decimals from 1, so the two list items
// are numbered "1." and "2.".
const char kNotesNumbering[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:numbering xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:abstractNum w:abstractNumId="5"><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="decimal"/><w:lvlText w:val="%1."/></w:lvl></w:abstractNum>
<w:num w:numId="3"><w:abstractNumId w:val="5"/></w:num>
</w:numbering>
)";

// Ids -1 and 0 are separators, and 1 is the only footnote with text. A footnoteId of 1 finds it,
// while 7 would refer to no footnote at all.
const char kNotesFootnotes[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:footnotes xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>
<w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:footnote>
<w:footnote w:id="1"><w:p><w:r><w:footnoteRef/></w:r><w:r><w:t>The footnote</w:t></w:r></w:p></w:footnote>
</w:footnotes>
)";

const char kNotesEndnotes[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:endnotes xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:endnote w:id="1"><w:p><w:r><w:endnoteRef/></w:r><w:r><w:t>The endnote</w:t></w:r></w:p></w:endnote>
</w:endnotes>
)";

const char kNotesComments[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:comments xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:comment w:id="4" w:author="Reviewer"><w:p><w:r><w:t>The comment</w:t></w:r></w:p></w:comment>
</w:comments>
)";

} // namespace

bool WriteNotesParagraphDocument(const QString& path, int footnoteId)
{
    QMap<QString, QByteArray> parts;
    if (!BlankPackage(path, &parts))
        return false;
    const QByteArray type = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
    QByteArray types;
    QByteArray links;
    // Gives rId10 for numbering up to rId13 for comments. Ids must be unique within a
    // relationships part, so these have to differ from the blank document's own.
    int id = 10;
    for (const char* name : {"numbering", "footnotes", "endnotes", "comments"}) {
        types += "<Override PartName=\"/word/" + QByteArray(name) + ".xml\" ContentType=\"" + type + name + "+xml\"/>";
        links += "<Relationship Id=\"rId" + QByteArray::number(id++)
                 + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + name
                 + "\" Target=\"" + name + ".xml\"/>";
    }
    // The new entries go in just before the closing tag. replace() changes nothing and reports
    // nothing where the tag is not found, so the blank document's part has to contain it as spelt
    // here.
    parts[QStringLiteral("[Content_Types].xml")].replace("</Types>", types + "</Types>");
    parts[QStringLiteral("word/_rels/document.xml.rels")].replace("</Relationships>", links + "</Relationships>");
    parts.insert(QStringLiteral("word/document.xml"), QByteArray(kNotesDocument).replace("%FOOTNOTE%", QByteArray::number(footnoteId)));
    parts.insert(QStringLiteral("word/numbering.xml"), kNotesNumbering);
    parts.insert(QStringLiteral("word/footnotes.xml"), kNotesFootnotes);
    parts.insert(QStringLiteral("word/endnotes.xml"), kNotesEndnotes);
    parts.insert(QStringLiteral("word/comments.xml"), kNotesComments);
    return WritePackage(path, parts);
}

// With holdsPicture false, relationship rId7 is still written but its target is not, which gives a
// document whose picture reference leads nowhere.
bool WritePictureParagraphDocument(const QString& path, const QString& text, Qt::GlobalColor colour, bool holdsPicture)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer png;
    if (!png.open(QIODevice::WriteOnly) || !image.save(&png, "PNG"))
        return false;
    // the package of a blank document, with the parts of its own
    QMap<QString, QByteArray> parts;
    if (!BlankPackage(path, &parts))
        return false;
    parts[QStringLiteral("[Content_Types].xml")].replace(
        "</Types>", R"(<Default Extension="png" ContentType="image/png"/></Types>)");
    parts[QStringLiteral("word/_rels/document.xml.rels")].replace(
        "</Relationships>",
        R"(<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/image1.png"/>)"
        R"(<Relationship Id="rId8" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink" Target="https://example.com/sheet?a=1&amp;b=2" TargetMode="External"/>)"
        "</Relationships>");
    // Escaping keeps the text from being read as markup: "A & B" goes in as "A &amp; B".
    parts.insert(QStringLiteral("word/document.xml"),
                 QByteArray(kPictureDocument).replace("%TEXT%", text.toHtmlEscaped().toUtf8()));
    parts.insert(QStringLiteral("word/styles.xml"), kPictureStyles);
    if (holdsPicture)
        parts.insert(QStringLiteral("word/media/image1.png"), png.data());
    return WritePackage(path, parts);
}
