/*
 * Turns a drawing into line-based text and back. On the way in, the text is split into lines and a
 * single-use reader dispatches each one by its record name, keeping the open block and graphics on
 * a stack that "end" pops. Blocks and graphics are measured as they close, so a file that unfolds
 * too far is refused before a drawing is handed out. Errors inside the reader are exceptions,
 * which end as a null result and a message naming the line. On the way out, properties, layers,
 * blocks and graphics follow in that order, because the reader looks up layer and block names the
 * moment it meets them.
 */
#include "platform/cad/CadDrawingFile.h"

#include "platform/cad/CadBlock.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"
#include "platform/values/CNumbers.h"
#include "platform/values/TextRecordLine.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Compared whole, apart from blanks around it, with the first line of a file: changing this text
// makes every file written with the old one unreadable.
const QString kHeader = QStringLiteral("ZEF drawing 1");
const QString kEnd = QStringLiteral("end");
// Its absence shows that a file was cut off, even when the cut falls neatly between two records.
const QString kEndOfDrawing = QStringLiteral("end-drawing");

// Graphics nest at most this deep, counting the graphics inside the blocks their references use;
// blocks unfold to at most so many graphics, a whole drawing to ten times as many. Deeper or
// larger files are refused, so that nothing that walks a drawing runs out of stack or time.
constexpr int kMaxNesting = 64;
constexpr qint64 kMaxBlockGraphics = 1000000;
constexpr qint64 kMaxDrawingGraphics = 10 * kMaxBlockGraphics;

// Indexed by the alternative a CadValue holds, so the order must follow that of the variant.
// ReadProperty maps the same four entries back, which keeps a 16-bit 1 from coming back as a
// 32-bit one.
const char* const kTypeNames[] = {"int16", "int32", "double", "text"};

QString number(double value)
{
    return cnumbers::formatExact(value);
}

// Text alone is quoted, since it may contain blanks and ReadProperty expects the value to be one
// field.
QString valueText(const CadValue& value)
{
    if (const QString* text = std::get_if<QString>(&value))
        return textrecord::quoted(*text);
    return cadvalue::toText(value);
}

QString propertyLine(const QString& name, const CadValue& value)
{
    // One arg call fills all three places, so a "%1" inside a name or text stays as it is and is
    // not taken for a placeholder.
    return QStringLiteral("property %1 %2 %3")
        .arg(textrecord::quoted(name), QLatin1String(kTypeNames[value.index()]), valueText(value));
}

// Callers may pass null when they don't want the reason.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

// ---- reading ------------------------------------------------------------------------------

class CadDrawingFile::Reader
{
public:
    std::unique_ptr<CadDrawing> Read(const QStringList& lines);

private:
    // the graphics a graphic or block unfolds to, and how deep they nest
    struct Measure
    {
        qint64 graphics = 0;
        int nesting = 0;
    };
    // A record still waiting for its "end". Either block or graphic is set, not both; line is
    // where the record began, for messages about a missing or misplaced end.
    struct Scope
    {
        int line;
        std::unique_ptr<CadBlock> block;  // a block being defined, or
        CadGraphic* graphic = nullptr;    // a graphic being read
    };

    void ReadLine(const QList<TextRecordField>& fields);
    void ReadProperty(const QList<TextRecordField>& fields);
    void ReadLayer(const QList<TextRecordField>& fields);
    void ReadBlock(const QList<TextRecordField>& fields);
    void ReadGraphic(const QList<TextRecordField>& fields);
    void ReadVertex(const QList<TextRecordField>& fields);
    void ReadEnd(const QList<TextRecordField>& fields);
    Measure MeasureOf(const CadGraphic& graphic) const;
    Measure MeasureOf(const CadGraphicList& graphics) const;
    static void Expect(const QList<TextRecordField>& fields, qsizetype count, const char* what);
    static double ToNumber(const QString& text);
    static qint64 ToInteger(const QString& text, qint64 min, qint64 max);
    static qint32 ToInt32(const QString& text);

    // Under construction until Read hands it over; blocks and graphics are created against it, so
    // it has to exist before the first record is read.
    std::unique_ptr<CadDrawing> m_drawing;
    // Innermost last. Only the bottom entry can be a block, as ReadBlock insists on an empty
    // stack.
    std::vector<Scope> m_scopes;
    QSet<QString> m_layersRead;
    // By block name, filled when a block closes, so that measuring a reference needs no walk
    // through the block again.
    QHash<QString, Measure> m_blockMeasures;
    // Running total over the closed outermost graphics, with their blocks unfolded; the blocks'
    // own definitions are not added.
    qint64 m_drawingGraphics = 0;
    int m_line = 0;
    bool m_ended = false;
};

// Good for one call: the drawing is moved out at the end and m_ended stays set. Record errors
// thrown further down carry only the reason, and the loop here puts the line number in front.
std::unique_ptr<CadDrawing> CadDrawingFile::Reader::Read(const QStringList& lines)
{
    if (lines.isEmpty() || lines[0].trimmed() != kHeader)
        throw TextRecordError(QStringLiteral("line 1: not a drawing (first line is not \"%1\")").arg(kHeader));
    m_drawing = std::make_unique<CadDrawing>();
    for (m_line = 2; m_line <= lines.size(); ++m_line) {
        // Trimming drops the writer's indentation and also the carriage return left over from
        // files with CR LF line ends.
        const QStringView line = QStringView(lines[m_line - 1]).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        try {
            ReadLine(textrecord::split(line));
        } catch (const TextRecordError& e) {
            throw TextRecordError(QStringLiteral("line %1: %2").arg(m_line).arg(e.text));
        }
    }
    // Checked before the missing end mark, as it is the more precise message: it names the line
    // where the innermost open record began.
    if (!m_scopes.empty())
        throw TextRecordError(QStringLiteral("line %1: %2 without \"end\"")
                                  .arg(m_scopes.back().line)
                                  .arg(m_scopes.back().block ? QStringLiteral("block") : QStringLiteral("graphic")));
    if (!m_ended) {
        // Text ending in a newline splits into one extra empty line. For "a\nb\n" there are three
        // entries, and the loop steps back to 2, the last line with content.
        qsizetype last = lines.size();
        while (last > 1 && lines[last - 1].trimmed().isEmpty())
            --last;
        throw TextRecordError(QStringLiteral("line %1: the file ends without \"%2\"").arg(last).arg(kEndOfDrawing));
    }
    // A member is not moved implicitly on return, and a unique_ptr cannot be copied.
    return std::move(m_drawing);
}

// Needs at least one field, which holds because Read passes over blank lines.
void CadDrawingFile::Reader::ReadLine(const QList<TextRecordField>& fields)
{
    const QString& record = fields[0].value;
    if (!fields[0].name.isEmpty())
        throw TextRecordError(QStringLiteral("a line starts with its record name"));
    // Comments and blank lines may still follow the end mark, since Read skips them before they
    // get here.
    if (m_ended)
        throw TextRecordError(QStringLiteral("nothing may follow \"%1\"").arg(kEndOfDrawing));
    if (record == QLatin1String("property"))
        ReadProperty(fields);
    else if (record == QLatin1String("layer"))
        ReadLayer(fields);
    else if (record == QLatin1String("block"))
        ReadBlock(fields);
    else if (record == QLatin1String("graphic"))
        ReadGraphic(fields);
    else if (record == QLatin1String("vertex"))
        ReadVertex(fields);
    else if (record == kEnd || record == kEndOfDrawing)
        ReadEnd(fields);
    else
        throw TextRecordError(QStringLiteral("unknown record \"%1\"").arg(record));
}

// Checks a record made only of plain values. The count includes the record name, so a vertex with
// x, y, z and flags has 5, and a name=value field after the record name is refused.
void CadDrawingFile::Reader::Expect(const QList<TextRecordField>& fields, qsizetype count, const char* what)
{
    bool ok = fields.size() == count;
    for (qsizetype i = 1; ok && i < fields.size(); ++i)
        ok = fields[i].name.isEmpty();
    if (!ok)
        throw TextRecordError(QStringLiteral("%1 needs %2").arg(fields[0].value, QLatin1String(what)));
}

double CadDrawingFile::Reader::ToNumber(const QString& text)
{
    bool ok = false;
    const double value = cnumbers::parseDouble(text, &ok);
    if (!ok)
        throw TextRecordError(QStringLiteral("bad number \"%1\"").arg(text));
    return value;
}

// Both bounds are allowed values. A number too large even for 64 bits fails in toLongLong, and the
// range is checked before a caller narrows the result, so nothing wraps round: 40000 read as int16
// is refused.
qint64 CadDrawingFile::Reader::ToInteger(const QString& text, qint64 min, qint64 max)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < min || value > max)
        throw TextRecordError(QStringLiteral("bad whole number \"%1\"").arg(text));
    return value;
}

qint32 CadDrawingFile::Reader::ToInt32(const QString& text)
{
    return qint32(ToInteger(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

void CadDrawingFile::Reader::ReadProperty(const QList<TextRecordField>& fields)
{
    Expect(fields, 4, "a name, a type and a value");
    const QString& name = fields[1].value;
    const QString& type = fields[2].value;
    const QString& text = fields[3].value;
    CadValue value;
    if (type == QLatin1String(kTypeNames[0]))
        value = qint16(ToInteger(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
    else if (type == QLatin1String(kTypeNames[1]))
        value = ToInt32(text);
    else if (type == QLatin1String(kTypeNames[2]))
        value = ToNumber(text);
    else if (type == QLatin1String(kTypeNames[3]))
        value = text;
    else
        throw TextRecordError(QStringLiteral("unknown type \"%1\"").arg(type));
    // The property goes to the innermost open graphic, or to the drawing when nothing is open. A
    // property line after a child's "end" therefore belongs to the parent again.
    if (m_scopes.empty())
        m_drawing->Properties().Add(name, value);
    else if (m_scopes.back().graphic)
        m_scopes.back().graphic->AddProperty(name, value);
    else
        throw TextRecordError(QStringLiteral("a block has no properties"));
}

void CadDrawingFile::Reader::ReadLayer(const QList<TextRecordField>& fields)
{
    if (!m_scopes.empty())
        throw TextRecordError(QStringLiteral("layers are defined outside blocks and graphics"));
    if (fields.size() < 2 || !fields[1].name.isEmpty())
        throw TextRecordError(QStringLiteral("layer needs a name"));
    const QString& name = fields[1].value;
    // The drawing can't answer this itself: a new one already has layer "0", so finding that layer
    // there doesn't mean the file has defined it before. AddLayer then returns the existing "0",
    // and its line just sets the attributes.
    if (m_layersRead.contains(name))
        throw TextRecordError(QStringLiteral("layer \"%1\" is defined twice").arg(name));
    m_layersRead.insert(name);
    CadLayer* layer = m_drawing->AddLayer(name);
    for (qsizetype i = 2; i < fields.size(); ++i) {
        if (fields[i].name == QLatin1String("visible"))
            layer->SetVisible(ToInteger(fields[i].value, 0, 1) == 1);
        else if (fields[i].name == QLatin1String("color"))
            layer->SetColor(textrecord::toColor(fields[i].value));
        else
            throw TextRecordError(QStringLiteral("unknown layer attribute \"%1\"")
                                      .arg(fields[i].name.isEmpty() ? fields[i].value : fields[i].name));
    }
}

void CadDrawingFile::Reader::ReadBlock(const QList<TextRecordField>& fields)
{
    if (!m_scopes.empty())
        throw TextRecordError(QStringLiteral("blocks are defined outside blocks and graphics"));
    if (fields.size() != 3 || !fields[1].name.isEmpty() || fields[2].name != QLatin1String("base"))
        throw TextRecordError(QStringLiteral("block needs a name and base=x,y,z"));
    const QString& name = fields[1].value;
    // Looks at finished blocks only, which is enough because two blocks can't be open at once.
    if (m_drawing->Block(name))
        throw TextRecordError(QStringLiteral("block \"%1\" is defined twice").arg(name));
    const QStringList base = fields[2].value.split(QLatin1Char(','));
    if (base.size() != 3)
        throw TextRecordError(QStringLiteral("block needs a name and base=x,y,z"));
    const CadPoint point{ToNumber(base[0]), ToNumber(base[1]), ToNumber(base[2])};
    // The scope owns the block until its "end"; the drawing doesn't know it yet. A reference
    // inside the block to the block itself thus finds nothing and is refused, which rules out
    // endless recursion.
    m_scopes.push_back({m_line, std::make_unique<CadBlock>(*m_drawing, name, point), nullptr});
}

// Reads all attributes first and attaches the graphic afterwards, then leaves it open for the
// vertices, properties and children on the following lines.
void CadDrawingFile::Reader::ReadGraphic(const QList<TextRecordField>& fields)
{
    CadGraphicKind kind;
    if (fields.size() < 2 || !fields[1].name.isEmpty() || !cadkind::fromName(fields[1].value, &kind))
        throw TextRecordError(QStringLiteral("graphic needs a known kind"));
    // Refuses the graphic before it is built, which also bounds the recursion of MeasureOf and
    // WriteGraphic over children. Outside a block 64 graphics can be open at once; inside one the
    // block takes a place, leaving 63.
    if (int(m_scopes.size()) >= kMaxNesting)
        throw TextRecordError(QStringLiteral("graphics nest deeper than %1").arg(kMaxNesting));
    std::unique_ptr<CadGraphic> graphic(new CadGraphic(*m_drawing, kind));
    QSet<QString> seen;
    for (qsizetype i = 2; i < fields.size(); ++i) {
        const TextRecordField& field = fields[i];
        if (seen.contains(field.name))
            throw TextRecordError(QStringLiteral("%1= is given twice").arg(field.name));
        seen.insert(field.name);
        // Names a layer from an earlier line; unlike ReadLayer, this makes no new one.
        if (field.name == QLatin1String("layer")) {
            if (!graphic->SetLayer(field.value))
                throw TextRecordError(QStringLiteral("layer \"%1\" is not defined").arg(field.value));
        } else if (field.name == QLatin1String("flags")) {
            graphic->m_flagValue = ToInt32(field.value);
        } else if (field.name == QLatin1String("bulge") && kind == CadGraphicKind::Arc) {
            graphic->m_bulge = ToNumber(field.value);
        } else if (field.name == QLatin1String("block") && kind == CadGraphicKind::BlockReference) {
            // Only closed blocks are found, so each block can refer just to those before it and
            // references never form a cycle. MeasureOf relies on this, as the measure of the block
            // is known by then.
            if (!m_drawing->Block(field.value))
                throw TextRecordError(
                    QStringLiteral("block \"%1\" is not defined before it is used").arg(field.value));
            graphic->m_blockName = field.value;
        } else if (field.name == QLatin1String("placement") && kind == CadGraphicKind::BlockReference) {
            // The order is that of CadMatrix::Values(), which WriteGraphic writes out.
            const QStringList parts = field.value.split(QLatin1Char(','));
            if (parts.size() != 16)
                throw TextRecordError(QStringLiteral("placement needs 16 numbers"));
            std::array<double, 16> values{};
            for (size_t k = 0; k < values.size(); ++k)
                values[k] = ToNumber(parts[qsizetype(k)]);
            graphic->m_placement = CadMatrix(values);
        } else {
            // Also reached by an attribute of another kind, such as bulge= on a graphic that is no
            // arc, because the branches above test the kind too.
            throw TextRecordError(QStringLiteral("unknown attribute \"%1\" of a %2")
                                      .arg(field.name.isEmpty() ? field.value : field.name, fields[1].value));
        }
    }
    if (kind == CadGraphicKind::BlockReference && graphic->m_blockName.isEmpty())
        throw TextRecordError(QStringLiteral("a block reference needs block="));

    // The list takes ownership here, while the scope keeps a plain pointer through which later
    // lines fill the graphic.
    CadGraphicList* list = &m_drawing->Graphics();
    if (!m_scopes.empty())
        list = m_scopes.back().block ? &m_scopes.back().block->Graphics() : &m_scopes.back().graphic->Children();
    CadGraphic* added = list->Insert(list->Count(), std::move(graphic));
    m_scopes.push_back({m_line, nullptr, added});
}

void CadDrawingFile::Reader::ReadVertex(const QList<TextRecordField>& fields)
{
    if (m_scopes.empty() || !m_scopes.back().graphic)
        throw TextRecordError(QStringLiteral("a vertex belongs to a graphic"));
    Expect(fields, 5, "x, y, z and six flags");
    const QString& flags = fields[4].value;
    // Exactly six characters, each 0 or 1, the first for flags[0]: "100000" sets that one alone.
    // The length check also keeps the indexing below within the text, so it must change together
    // with the number of flags in CadVertex.
    if (flags.size() != 6 || !std::all_of(flags.begin(), flags.end(), [](QChar c) {
            return c == QLatin1Char('0') || c == QLatin1Char('1');
        }))
        throw TextRecordError(QStringLiteral("bad vertex flags \"%1\"").arg(flags));
    CadVertex vertex{ToNumber(fields[1].value), ToNumber(fields[2].value), ToNumber(fields[3].value), {}};
    for (size_t i = 0; i < vertex.flags.size(); ++i)
        vertex.flags[i] = flags[qsizetype(i)] == QLatin1Char('1');
    m_scopes.back().graphic->AppendVertex(vertex);
}

// Closes the innermost record, or the whole drawing, which is allowed only when nothing is open.
void CadDrawingFile::Reader::ReadEnd(const QList<TextRecordField>& fields)
{
    if (fields.size() != 1)
        throw TextRecordError(QStringLiteral("\"%1\" stands alone").arg(fields[0].value));
    if (fields[0].value == kEndOfDrawing) {
        if (!m_scopes.empty())
            throw TextRecordError(QStringLiteral("\"%1\" inside the record of line %2")
                                      .arg(kEndOfDrawing)
                                      .arg(m_scopes.back().line));
        m_ended = true;
        return;
    }
    if (m_scopes.empty())
        throw TextRecordError(QStringLiteral("\"end\" without a block or graphic"));
    // Moved out before the pop, which would otherwise destroy the block. With the scope gone, an
    // empty stack below means that the closed graphic was an outermost one.
    Scope scope = std::move(m_scopes.back());
    m_scopes.pop_back();
    if (scope.block) {
        const Measure measure = MeasureOf(scope.block->Graphics());
        // Few lines can unfold to very many graphics. With 10 lines in a first block and 10
        // references to the previous block in each later one, the blocks measure 10, 110, 1110,
        // 11110, 111110 and 1111110, so the sixth is refused.
        if (measure.graphics > kMaxBlockGraphics || measure.nesting > kMaxNesting)
            throw TextRecordError(QStringLiteral("block \"%1\" nests too deep or unfolds to too many graphics")
                                      .arg(scope.block->Name()));
        // Has to come before the block is handed to the drawing, since scope.block is null after
        // the move.
        m_blockMeasures.insert(scope.block->Name(), measure);
        m_drawing->AppendBlock(std::move(scope.block));
    } else if (m_scopes.empty()) {
        // Graphics inside another graphic or a block are not measured at their own "end"; they are
        // counted once, with the outermost record that holds them.
        const Measure measure = MeasureOf(*scope.graphic);
        m_drawingGraphics += measure.graphics;
        if (measure.nesting > kMaxNesting || m_drawingGraphics > kMaxDrawingGraphics)
            throw TextRecordError(
                QStringLiteral("the graphic nests too deep or the drawing unfolds to too many graphics"));
    }
}

// Counts the graphic itself, its children and the block it refers to. A reference without children
// to a block of 10 graphics nested 2 deep gives 0 + 10 + 1 = 11 graphics and max(0, 2) + 1 = 3
// levels.
CadDrawingFile::Reader::Measure CadDrawingFile::Reader::MeasureOf(const CadGraphic& graphic) const
{
    Measure measure = MeasureOf(graphic.Children());
    if (graphic.Kind() == CadGraphicKind::BlockReference) {
        const Measure block = m_blockMeasures.value(graphic.BlockName());
        measure.graphics += block.graphics;
        measure.nesting = std::max(measure.nesting, block.nesting);
    }
    return {measure.graphics + 1, measure.nesting + 1};
}

CadDrawingFile::Reader::Measure CadDrawingFile::Reader::MeasureOf(const CadGraphicList& graphics) const
{
    Measure measure;
    for (int i = 0; i < graphics.Count(); ++i) {
        const Measure one = MeasureOf(*graphics.Item(i));
        // Capped at one above the larger limit: still too many for either check, but the sum can't
        // grow towards overflow however long the list is.
        measure.graphics = std::min(measure.graphics + one.graphics, kMaxDrawingGraphics + 1);
        measure.nesting = std::max(measure.nesting, one.nesting);
    }
    return measure;
}

// ---- the file -----------------------------------------------------------------------------

std::unique_ptr<CadDrawing> CadDrawingFile::Read(const QString& path, QString* error)
{
    QString text;
    if (!textrecord::readFile(path, text, error))
        return nullptr;
    // Kept apart from error so that the path can be put in front; a failure of readFile is
    // reported by that function itself.
    QString why;
    std::unique_ptr<CadDrawing> drawing = FromText(text, &why);
    if (!drawing)
        setError(error, QStringLiteral("%1: %2").arg(path, why));
    return drawing;
}

// The text is complete in memory before the file is touched.
bool CadDrawingFile::Write(const CadDrawing& drawing, const QString& path, QString* error)
{
    return textrecord::writeFile(path, ToText(drawing), error);
}

std::unique_ptr<CadDrawing> CadDrawingFile::FromText(const QString& text, QString* error)
{
    try {
        // The reader is a temporary, so when a record is refused the half-built drawing goes with
        // it. Only TextRecordError is turned into a null result; other exceptions pass through.
        return Reader().Read(text.split(QLatin1Char('\n')));
    } catch (const TextRecordError& e) {
        setError(error, e.text);
        return nullptr;
    }
}

QString CadDrawingFile::ToText(const CadDrawing& drawing)
{
    QStringList lines{kHeader};
    for (const auto& [name, value] : drawing.Properties().Items())
        lines << propertyLine(name, value);
    // Ahead of blocks and graphics, whose layer= must name a layer already read.
    for (int i = 0; i < drawing.LayerCount(); ++i) {
        const CadLayer* layer = drawing.LayerAt(i);
        lines << QStringLiteral("layer %1 visible=%2 color=%3")
                     .arg(textrecord::quoted(layer->Name()))
                     .arg(layer->IsVisible() ? 1 : 0)
                     .arg(textrecord::colorText(layer->Color()));
    }
    // Written in the drawing's own order, so a block has to stand after the blocks it refers to
    // for the text to be read back. ReadEnd appends blocks as they close, which preserves that
    // order.
    for (int i = 0; i < drawing.BlockCount(); ++i) {
        const CadBlock* block = drawing.BlockAt(i);
        const CadPoint base = block->BasePoint();
        lines << QStringLiteral("block %1 base=%2,%3,%4")
                     .arg(textrecord::quoted(block->Name()), number(base.x), number(base.y), number(base.z));
        for (int k = 0; k < block->Graphics().Count(); ++k)
            WriteGraphic(*block->Graphics().Item(k), 1, lines);
        lines << kEnd;
    }
    for (int i = 0; i < drawing.Graphics().Count(); ++i)
        WriteGraphic(*drawing.Graphics().Item(i), 0, lines);
    lines << kEndOfDrawing;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Writes the graphic as one record from its head line to "end", calling itself for the children in
// between. depth sets the indentation only, two blanks a level; the reader tells nesting from the
// "end" lines.
void CadDrawingFile::WriteGraphic(const CadGraphic& graphic, int depth, QStringList& lines)
{
    const QString indent(2 * depth, QLatin1Char(' '));
    QString head = QStringLiteral("%1graphic %2 layer=%3 flags=%4")
                       .arg(indent, cadkind::name(graphic.Kind()), textrecord::quoted(graphic.Layer()->Name()))
                       .arg(graphic.FlagValue());
    // Written for arcs alone, because ReadGraphic refuses bulge= on other kinds; block= and
    // placement= are likewise kept to block references.
    if (graphic.Kind() == CadGraphicKind::Arc)
        head += QStringLiteral(" bulge=") + number(graphic.Bulge());
    if (graphic.Kind() == CadGraphicKind::BlockReference) {
        QStringList values;
        for (const double value : graphic.Placement().Values())
            values << number(value);
        head += QStringLiteral(" block=%1 placement=%2")
                    .arg(textrecord::quoted(graphic.BlockName()), values.join(QLatin1Char(',')));
    }
    lines << head;
    const QString inner = indent + QStringLiteral("  ");
    for (int i = 0; i < graphic.VertexCount(); ++i) {
        const CadVertex& vertex = graphic.Vertex(i);
        QString flags;
        // One character per flag in array order, matching what ReadVertex takes apart.
        for (const bool flag : vertex.flags)
            flags += flag ? QLatin1Char('1') : QLatin1Char('0');
        lines << QStringLiteral("%1vertex %2 %3 %4 %5")
                     .arg(inner, number(vertex.x), number(vertex.y), number(vertex.z), flags);
    }
    for (const auto& [name, value] : graphic.StoredProperties().Items())
        lines << inner + propertyLine(name, value);
    // Each child closes with its own "end" before the parent's is written, so the reader's stack
    // is back at this graphic when that line comes.
    for (int i = 0; i < graphic.Children().Count(); ++i)
        WriteGraphic(*graphic.Children().Item(i), depth + 1, lines);
    lines << indent + kEnd;
}
