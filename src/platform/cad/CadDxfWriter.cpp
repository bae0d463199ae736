#include "platform/cad/CadDxfWriter.h"

#include "platform/cad/CadBlock.h"
#include "platform/cad/CadDimensionPicture.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadHatchPattern.h"
#include "platform/cad/CadLayer.h"
#include "platform/cad/CadShapes.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <locale.h>
#include <memory>
#include <numbers>

const char* const CadDxfWriter::kApplicationId = "ZEF";

namespace {

constexpr int kByLayer = 256;
constexpr int kForeground = 7;  // black on white paper, white on black
constexpr int kDefaultLineWeight = -3;
constexpr int kByLayerLineWeight = -1;
const char* const kStandard = "Standard";
// a TEXT's generation flags and vertical alignment
constexpr int kBackward = 2;
constexpr int kUpsideDown = 4;
constexpr int kTop = 3;

// the properties of ours that go into extended data, when a graphic has them
const char* const kTaggedProperties[] = {"IDSECTION", "Info", "Mirror"};

// R2000 texts are 8-bit in the code page the header names (ANSI_1252): Latin-1 letters as their
// byte, everything else outside ASCII as \U+XXXX, control characters as blanks
std::string dxfText(const QString& text)
{
    std::string out;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x20)
            out += ' ';
        else if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
            out += char(code);
        else if (c.isSurrogate())
            out += '?';
        else
            out += "\\U+" + QStringLiteral("%1").arg(int(code), 4, 16, QLatin1Char('0')).toUpper().toStdString();
    }
    return out;
}

// The colour index nearest to a colour: the nine named ones, the greys and the hue wheel of
// 10 to 249 (24 hues; values 255, 165, 127, 76, 38, each full and half saturated).
int colourIndex(const QColor& colour)
{
    if (colour.rgb() == QColor(Qt::black).rgb())
        return kForeground;
    struct Entry
    {
        int index;
        QColor colour;
    };
    static const QList<Entry> palette = [] {
        QList<Entry> entries{{1, QColor(255, 0, 0)},     {2, QColor(255, 255, 0)}, {3, QColor(0, 255, 0)},
                             {4, QColor(0, 255, 255)},   {5, QColor(0, 0, 255)},   {6, QColor(255, 0, 255)},
                             {8, QColor(128, 128, 128)}, {9, QColor(192, 192, 192)}};
        const int values[] = {255, 165, 127, 76, 38};
        for (int index = 10; index < 250; ++index) {
            const int hue = (index / 10 - 1) * 15;
            const int step = index % 10;
            entries.append({index, QColor::fromHsv(hue, step % 2 ? 127 : 255, values[step / 2])});
        }
        const int greys[] = {51, 80, 105, 130, 190, 255};
        for (int i = 0; i < 6; ++i)
            entries.append({250 + i, QColor(greys[i], greys[i], greys[i])});
        return entries;
    }();
    int best = kForeground;
    double bestDistance = HUGE_VAL;
    for (const Entry& e : palette) {
        const double d = std::pow(e.colour.red() - colour.red(), 2) + std::pow(e.colour.green() - colour.green(), 2)
                         + std::pow(e.colour.blue() - colour.blue(), 2);
        if (d < bestDistance) {
            bestDistance = d;
            best = e.index;
        }
    }
    return best;
}

bool isDimension(CadGraphicKind kind)
{
    return kind == CadGraphicKind::HorizontalDimension || kind == CadGraphicKind::VerticalDimension
           || kind == CadGraphicKind::LinearDimension;
}

// Numbers in the C locale for this thread while the file is written, whatever the process has.
class CNumericLocale
{
public:
    CNumericLocale() : m_c(newlocale(LC_NUMERIC_MASK, "C", locale_t(0))), m_previous(m_c ? uselocale(m_c) : locale_t(0)) {}
    ~CNumericLocale()
    {
        if (m_c) {
            uselocale(m_previous);
            freelocale(m_c);
        }
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t m_c;
    locale_t m_previous;
};

// dxflib writes its objects (dictionaries, layouts, styles) without the owner handle (group 330)
// that readers check: each object gets the dictionary that lists it as its owner, the root
// dictionary none ("0"). lines: the file's lines, group code and value alternating.
void AddObjectOwners(QList<QByteArray>& lines)
{
    qsizetype start = -1;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i].trimmed() == "2" && lines[i + 1].trimmed() == "OBJECTS") {
            start = i + 2;
            break;
        }
    }
    if (start < 0)
        return;
    // the owner of each handle a dictionary lists (3: entry name, 350/360: its object)
    QHash<QByteArray, QByteArray> owners;
    QByteArray handle;
    qsizetype end = lines.size();
    for (qsizetype i = start; i + 1 < lines.size(); i += 2) {
        const QByteArray code = lines[i].trimmed();
        const QByteArray value = lines[i + 1].trimmed();
        if (code == "0" && value == "ENDSEC") {
            end = i;
            break;
        }
        if (code == "0")
            handle.clear();
        else if (code == "5")
            handle = value;
        else if ((code == "350" || code == "360") && !handle.isEmpty())
            owners.insert(value, handle);
    }
    // the owner follows the handle, before the reactors' group (102) when there is one
    for (qsizetype i = end - 2; i >= start; i -= 2) {
        if (lines[i].trimmed() != "5" || lines[i - 2].trimmed() != "0")
            continue;
        const QByteArray next = i + 2 < lines.size() ? lines[i + 2].trimmed() : QByteArray();
        if (next == "330" || next == "102")
            continue;
        lines.insert(i + 2, owners.value(lines[i + 1].trimmed(), "0"));
        lines.insert(i + 2, "330");
    }
}

bool AddObjectOwners(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    AddObjectOwners(lines);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(lines.join('\n')) >= 0;
}

} // namespace

class CadDxfWriter::Writer
{
    // A block written again for the references that turn its texts alike.
    struct BlockCopy
    {
        const CadBlock* block;
        QString turns;
        QString name;
        CadMatrix placement;  // of one reference that uses the copy, in the model space
    };

public:
    Writer(const CadDrawing& drawing, DL_Dxf& dxf, DL_WriterA& out) : m_drawing(drawing), m_dxf(dxf), m_out(out)
    {
        Collect(drawing.Graphics());
        for (int i = 0; i < drawing.BlockCount(); ++i)
            Collect(drawing.BlockAt(i)->Graphics());
    }

    void Write()
    {
        WriteHeader();
        WriteTables();
        WriteBlocks();
        m_out.sectionEntities();
        WriteList(m_drawing.Graphics());
        m_out.sectionEnd();
        m_dxf.writeObjects(m_out);
        m_dxf.writeObjectsEnd(m_out);
        m_out.dxfEOF();
    }

private:
    // names the dimensions' picture blocks, finds the fonts the texts use and the block copies
    // the references need, graphics placed as they stand (the model space, a block of its own)
    void Collect(const CadGraphicList& graphics)
    {
        for (int i = 0; i < graphics.Count(); ++i) {
            const CadGraphic& graphic = *graphics.Item(i);
            if (isDimension(graphic.Kind())) {
                m_dimensions.append({&graphic, QStringLiteral("*D%1").arg(m_dimensions.size() + 1)});
                m_dimensionBlocks.insert(&graphic, m_dimensions.back().second);
            }
            if (const std::optional<CadValue> font = graphic.Property(QStringLiteral("TextFont")))
                AddFont(cadvalue::toText(*font));
            if (graphic.Kind() == CadGraphicKind::BlockReference)
                CollectCopy(graphic, CadMatrix());
            Collect(graphic.Children());
        }
    }

    // A block placed mirrored would show its texts mirrored, and so would a block placed inside
    // it: where a reference turns the texts of its block (or of the blocks the block places) as
    // they do not stand in the block itself, it takes a copy of the block whose texts are written
    // turned themselves, so that they read forwards where the reference puts them, as on screen.
    // One copy serves all references that turn its texts alike. context: where the graphics that
    // hold the reference are placed.
    void CollectCopy(const CadGraphic& reference, const CadMatrix& context)
    {
        const CadBlock* block = m_drawing.Block(reference.BlockName());
        if (!block)
            return;
        const CadMatrix placed = context * reference.Placement();
        const QString turns = TextTurns(block->Graphics(), placed);
        if (turns == TextTurns(block->Graphics(), CadMatrix()) || CopyOf(block, turns))
            return;
        QString name = block->Name() + QStringLiteral("_MIRRORED");
        for (int n = 2; m_drawing.Block(name) || std::any_of(m_blockCopies.cbegin(), m_blockCopies.cend(),
                                                             [&](const BlockCopy& b) { return b.name == name; });
             ++n)
            name = block->Name() + QStringLiteral("_MIRRORED%1").arg(n);
        m_blockCopies.append({block, turns, name, placed});
        CollectNestedCopies(block->Graphics(), placed);
    }

    void CollectNestedCopies(const CadGraphicList& graphics, const CadMatrix& context)
    {
        for (int i = 0; i < graphics.Count(); ++i) {
            const CadGraphic& graphic = *graphics.Item(i);
            if (graphic.Kind() == CadGraphicKind::BlockReference)
                CollectCopy(graphic, context);
            CollectNestedCopies(graphic.Children(), context);
        }
    }

    const BlockCopy* CopyOf(const CadBlock* block, const QString& turns) const
    {
        for (const BlockCopy& copy : m_blockCopies) {
            if (copy.block == block && copy.turns == turns)
                return &copy;
        }
        return nullptr;
    }

    // The name a reference places: its block, or the copy that turns the block's texts as the
    // reference does inside the graphics being written.
    QString PlacedBlockName(const CadGraphic& reference, const CadBlock& block) const
    {
        const CadMatrix placed = m_context ? *m_context * reference.Placement() : reference.Placement();
        const BlockCopy* copy = CopyOf(&block, TextTurns(block.Graphics(), placed));
        return copy ? copy->name : block.Name();
    }

    // each text's turn under the placement, in writing order, the texts of the blocks placed
    // inside in brackets: 'N' as written, 'B' written backwards, 'U' upside down
    QString TextTurns(const CadGraphicList& graphics, const CadMatrix& placement) const
    {
        QString turns;
        for (int i = 0; i < graphics.Count(); ++i) {
            const CadGraphic& graphic = *graphics.Item(i);
            if (graphic.Kind() == CadGraphicKind::Text) {
                if (const std::optional<CadDimensionPicture::Label> label = CadDimensionPicture::TextLabel(graphic)) {
                    const int turn = TextTurn(*label, placement);
                    turns += turn == kBackward ? QLatin1Char('B') : turn == kUpsideDown ? QLatin1Char('U') : QLatin1Char('N');
                }
            } else if (graphic.Kind() == CadGraphicKind::BlockReference) {
                if (const CadBlock* block = m_drawing.Block(graphic.BlockName()))
                    turns += u'[' + TextTurns(block->Graphics(), placement * graphic.Placement()) + u']';
            }
            turns += TextTurns(graphic.Children(), placement);
        }
        return turns;
    }

    // The text generation flag that makes a text read forwards once a mirroring placement maps
    // it, as the screen draws it: turned back along its line when that line runs leftwards,
    // otherwise stood upside down; 0 under a placement that mirrors nothing.
    static int TextTurn(const CadDimensionPicture::Label& label, const CadMatrix& placement)
    {
        if (!placement.FlipsPlane())
            return 0;
        const double rad = label.angleDeg * std::numbers::pi / 180;
        const double alongX = placement.At(0, 0) * std::cos(rad) + placement.At(0, 1) * std::sin(rad);
        return alongX < 0 ? kBackward : kUpsideDown;
    }

    void AddFont(const QString& font)
    {
        if (!font.isEmpty() && !m_fonts.contains(font))
            m_fonts.append(font);
    }

    void WriteHeader()
    {
        m_dxf.writeHeader(m_out);
        m_out.dxfString(9, "$DWGCODEPAGE");
        m_out.dxfString(3, "ANSI_1252");
        m_out.dxfString(9, "$INSUNITS");
        m_out.dxfInt(70, 4);  // millimetres
        m_out.dxfString(9, "$MEASUREMENT");
        m_out.dxfInt(70, 1);  // metric
        if (const CadValue* tileMode = m_drawing.Properties().Find(QStringLiteral("TileMode"))) {
            m_out.dxfString(9, "$TILEMODE");
            m_out.dxfInt(70, cadvalue::toInt32(*tileMode));
        }
        CadExtents extents = m_drawing.Graphics().Extents();
        AddDimensionPictures(m_drawing.Graphics(), extents);
        m_out.dxfString(9, "$EXTMIN");
        m_out.coord(10, extents.Min().x, extents.Min().y, extents.Min().z);
        m_out.dxfString(9, "$EXTMAX");
        m_out.coord(10, extents.Max().x, extents.Max().y, extents.Max().z);
        m_out.dxfString(9, "$DIMSTYLE");
        m_out.dxfString(2, kStandard);
        m_out.sectionEnd();
    }

    // The dimensions' and leaders' lines and texts, which stand off the points a graphic's own
    // extents hold, so that a reader's view of the extents shows them whole.
    static void AddDimensionPictures(const CadGraphicList& graphics, CadExtents& extents)
    {
        for (int i = 0; i < graphics.Count(); ++i) {
            const CadGraphic& graphic = *graphics.Item(i);
            CadDimensionPicture picture;
            if ((isDimension(graphic.Kind()) || graphic.Kind() == CadGraphicKind::Leader)
                && CadDimensionPicture::Of(graphic, &picture)) {
                for (const QLineF& line : std::as_const(picture.lines)) {
                    extents.Add(CadPoint{line.x1(), line.y1(), 0});
                    extents.Add(CadPoint{line.x2(), line.y2(), 0});
                }
                const double width = picture.label.EstimatedWidth();
                const QPolygonF text = picture.framedText ? picture.TextFrame(width) : picture.label.Outline(width);
                for (const QPointF& corner : text)
                    extents.Add(CadPoint{corner.x(), corner.y(), 0});
            }
            AddDimensionPictures(graphic.Children(), extents);
        }
    }

    void WriteTables()
    {
        m_out.sectionTables();
        m_dxf.writeVPort(m_out);

        double dashes[] = {cadshapes::kDashedDash, -cadshapes::kDashedGap};
        m_out.tableLinetypes(4);
        m_dxf.writeLinetype(m_out, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        m_dxf.writeLinetype(m_out, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        m_dxf.writeLinetype(m_out, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        m_dxf.writeLinetype(m_out, DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2,
                                                   cadshapes::kDashedDash + cadshapes::kDashedGap, dashes));
        m_out.tableEnd();

        m_out.tableLayers(m_drawing.LayerCount());
        for (int i = 0; i < m_drawing.LayerCount(); ++i) {
            const CadLayer* layer = m_drawing.LayerAt(i);
            m_dxf.writeLayer(m_out, DL_LayerData(dxfText(layer->Name()), 0, !layer->IsVisible()),
                             DL_Attributes("", colourIndex(layer->Color()), -1, kDefaultLineWeight, "CONTINUOUS"));
        }
        m_out.tableEnd();

        m_out.tableStyle(m_fonts.size() + 1);
        m_dxf.writeStyle(m_out, DL_StyleData(kStandard, 0, 0.0, 1.0, 0.0, 0, 2.5, "arial.ttf", ""));
        for (const QString& font : std::as_const(m_fonts))
            m_dxf.writeStyle(m_out, DL_StyleData(dxfText(font), 0, 0.0, 1.0, 0.0, 0, 2.5,
                                                 dxfText(font.toLower()) + ".ttf", ""));
        m_out.tableEnd();

        m_dxf.writeView(m_out);
        m_dxf.writeUcs(m_out);

        m_out.tableAppid(2);
        m_dxf.writeAppid(m_out, "ACAD");
        m_dxf.writeAppid(m_out, CadDxfWriter::kApplicationId);
        m_out.tableEnd();

        // the readers' defaults; each dimension carries its own values
        m_dxf.writeDimStyle(m_out, 2.5, 1.25, 0.625, 0.625, 2.5);

        m_dxf.writeBlockRecord(m_out);
        for (int i = 0; i < m_drawing.BlockCount(); ++i)
            m_dxf.writeBlockRecord(m_out, dxfText(m_drawing.BlockAt(i)->Name()));
        for (const BlockCopy& copy : std::as_const(m_blockCopies))
            m_dxf.writeBlockRecord(m_out, dxfText(copy.name));
        for (const auto& [graphic, name] : std::as_const(m_dimensions))
            m_dxf.writeBlockRecord(m_out, name.toStdString());
        m_out.tableEnd();
        m_out.sectionEnd();
    }

    void WriteBlocks()
    {
        m_out.sectionBlocks();
        for (const char* space : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
            m_dxf.writeBlock(m_out, DL_BlockData(space, 0, 0.0, 0.0, 0.0));
            m_dxf.writeEndBlock(m_out, space);
        }
        for (int i = 0; i < m_drawing.BlockCount(); ++i) {
            const CadBlock* block = m_drawing.BlockAt(i);
            const std::string name = dxfText(block->Name());
            const CadPoint base = block->BasePoint();
            m_dxf.writeBlock(m_out, DL_BlockData(name, 0, base.x, base.y, base.z));
            WriteList(block->Graphics());
            m_dxf.writeEndBlock(m_out, name);
        }
        for (const BlockCopy& copy : std::as_const(m_blockCopies)) {
            const std::string name = dxfText(copy.name);
            const CadPoint base = copy.block->BasePoint();
            m_dxf.writeBlock(m_out, DL_BlockData(name, 0, base.x, base.y, base.z));
            m_context = &copy.placement;
            WriteList(copy.block->Graphics());
            m_context = nullptr;
            m_dxf.writeEndBlock(m_out, name);
        }
        for (const auto& [graphic, name] : std::as_const(m_dimensions))
            WriteDimensionBlock(*graphic, name.toStdString(), AttributesOf(*graphic));
        m_out.sectionEnd();
    }

    void WriteList(const CadGraphicList& graphics)
    {
        for (int i = 0; i < graphics.Count(); ++i)
            WriteGraphic(*graphics.Item(i));
    }

    // the graphic's entities, then its children's: a group is its members
    void WriteGraphic(const CadGraphic& graphic)
    {
        const DL_Attributes attributes = AttributesOf(graphic);
        switch (graphic.Kind()) {
        case CadGraphicKind::Group:
            break;
        case CadGraphicKind::Circle: {
            CadPoint centre;
            double radius = 0;
            if (!cadshapes::circle(graphic, &centre, &radius))
                break;
            m_dxf.writeCircle(m_out, DL_CircleData(centre.x, centre.y, centre.z, radius), attributes);
            Tag(graphic);
            WriteHatch(graphic, attributes, {}, &centre, radius);
            break;
        }
        case CadGraphicKind::Arc: {
            cadshapes::Arc arc;
            if (graphic.VertexCount() < 2
                || !cadshapes::arcFromBulge(graphic.Vertex(0).Point(), graphic.Vertex(1).Point(), graphic.Bulge(), &arc)) {
                WriteLines(graphic, cadshapes::polyline(graphic), attributes);
                break;
            }
            // an arc runs counter-clockwise: a clockwise one from its end
            double startDeg = arc.startRad * 180 / std::numbers::pi;
            double endDeg = (arc.startRad + arc.sweepRad) * 180 / std::numbers::pi;
            if (arc.sweepRad < 0)
                std::swap(startDeg, endDeg);
            m_dxf.writeArc(m_out, DL_ArcData(arc.centre.x, arc.centre.y, arc.centre.z, arc.radius, startDeg, endDeg), attributes);
            Tag(graphic);
            break;
        }
        case CadGraphicKind::Box: {
            const QPolygonF corners = cadshapes::outline(graphic);
            m_dxf.writePolyline(m_out, DL_PolylineData(int(corners.size()), 0, 0, 1), attributes);
            for (const QPointF& corner : std::as_const(corners))
                m_dxf.writeVertex(m_out, DL_VertexData(corner.x(), corner.y(), 0, 0));
            m_dxf.writePolylineEnd(m_out);
            Tag(graphic);
            WriteHatch(graphic, attributes, corners, nullptr, 0);
            break;
        }
        case CadGraphicKind::Hatch:
            WriteHatch(graphic, attributes, cadshapes::outline(graphic), nullptr, 0);
            break;
        case CadGraphicKind::Text:
            if (const std::optional<CadDimensionPicture::Label> label = CadDimensionPicture::TextLabel(graphic)) {
                WriteLabel(*label, attributes, m_context ? TextTurn(*label, *m_context) : 0);
                Tag(graphic);
            }
            break;
        case CadGraphicKind::DoubleLine:
            WriteLines(graphic, cadshapes::doubleLines(graphic), attributes);
            break;
        case CadGraphicKind::BlockReference:
            WriteInsert(graphic, attributes);
            break;
        case CadGraphicKind::Leader:
            WriteLeader(graphic, attributes);
            break;
        case CadGraphicKind::HorizontalDimension:
        case CadGraphicKind::VerticalDimension:
        case CadGraphicKind::LinearDimension:
            WriteDimension(graphic, attributes);
            break;
        case CadGraphicKind::Line:
        case CadGraphicKind::TwoPointLine:
        default:
            WriteLines(graphic, cadshapes::polyline(graphic), attributes);
            break;
        }
        WriteList(graphic.Children());
    }

    DL_Attributes AttributesOf(const CadGraphic& graphic) const
    {
        const std::optional<QColor> own = cadshapes::penColour(graphic);
        double dashScale = 1;
        const bool dashed = cadshapes::dashedPen(graphic, &dashScale);
        return DL_Attributes(dxfText(graphic.Layer()->Name()), own ? colourIndex(*own) : kByLayer, kByLayerLineWeight,
                             dashed ? "DASHED" : "BYLAYER", dashed ? dashScale : 1.0);
    }

    void WriteLines(const CadGraphic& graphic, const QList<QLineF>& lines, const DL_Attributes& attributes)
    {
        const double z = graphic.VertexCount() > 0 ? graphic.Vertex(0).z : 0;
        for (const QLineF& line : lines) {
            m_dxf.writeLine(m_out, DL_LineData(line.x1(), line.y1(), z, line.x2(), line.y2(), z), attributes);
            Tag(graphic);
        }
    }

    // A HATCH of the graphic's pattern (or solid) over a polygon, or a circle when centre is given.
    // dxflib writes the boundary; the pattern's lines, which it has no call for, follow here in
    // the order the format gives them.
    void WriteHatch(const CadGraphic& graphic, const DL_Attributes& attributes, const QPolygonF& corners,
                    const CadPoint* centre, double radius)
    {
        double scale = 1;
        const CadHatchPattern* pattern = cadshapes::hatchPattern(graphic, &scale);
        const bool solid = cadshapes::solidFill(graphic);
        if ((!pattern && !solid) || (!centre && corners.size() < 3))
            return;
        const std::string name = pattern ? dxfText(pattern->Name()) : std::string("SOLID");
        const DL_HatchData hatch(1, solid, scale, 0.0, name);
        m_dxf.writeHatch1(m_out, hatch, attributes);
        if (centre) {
            m_dxf.writeHatchLoop1(m_out, DL_HatchLoopData(1));
            m_dxf.writeHatchEdge(m_out, DL_HatchEdgeData(centre->x, centre->y, radius, 0.0, 2 * std::numbers::pi, true));
            m_dxf.writeHatchLoop2(m_out, DL_HatchLoopData(1));
        } else {
            m_dxf.writeHatchLoop1(m_out, DL_HatchLoopData(int(corners.size())));
            for (int i = 0; i < corners.size(); ++i) {
                const QPointF& a = corners[i];
                const QPointF& b = corners[(i + 1) % corners.size()];
                m_dxf.writeHatchEdge(m_out, DL_HatchEdgeData(a.x(), a.y(), b.x(), b.y()));
            }
            m_dxf.writeHatchLoop2(m_out, DL_HatchLoopData(int(corners.size())));
        }
        m_out.dxfInt(75, 0);             // hatch the odd areas
        m_out.dxfInt(76, 1);             // a predefined pattern
        if (pattern) {
            m_out.dxfReal(52, 0.0);
            m_out.dxfReal(41, scale);
            m_out.dxfInt(77, 0);
            m_out.dxfInt(78, int(pattern->Families().size()));
            for (const CadHatchPattern::Family& f : pattern->Families()) {
                // the offset turned with the lines, all in drawing units
                const double rad = f.angleDeg * std::numbers::pi / 180;
                const double along = f.offset.x() * scale;
                const double across = f.offset.y() * scale;
                m_out.dxfReal(53, f.angleDeg);
                m_out.dxfReal(43, f.origin.x() * scale);
                m_out.dxfReal(44, f.origin.y() * scale);
                m_out.dxfReal(45, along * std::cos(rad) - across * std::sin(rad));
                m_out.dxfReal(46, along * std::sin(rad) + across * std::cos(rad));
                m_out.dxfInt(79, int(f.dashes.size()));
                for (const double dash : f.dashes)
                    m_out.dxfReal(49, dash * scale);
            }
        }
        m_out.dxfInt(98, 0);
        Tag(graphic);
    }

    // The reference's placement as insertion point, scales and rotation: the block's base point
    // placed, the length of the mapped x axis, the signed area ratio over it (negative: mirrored).
    void WriteInsert(const CadGraphic& graphic, const DL_Attributes& attributes)
    {
        const CadBlock* block = m_drawing.Block(graphic.BlockName());
        if (!block)
            return;
        const CadMatrix& m = graphic.Placement();
        const CadPoint at = m.Map(block->BasePoint());
        const double a = m.At(0, 0), b = m.At(0, 1), c = m.At(1, 0), d = m.At(1, 1);
        const double scaleX = std::hypot(a, c);
        const double scaleY = scaleX > 0 ? (a * d - b * c) / scaleX : std::hypot(b, d);
        const double scaleZ = m.At(2, 2) != 0 ? m.At(2, 2) : 1.0;
        const double rotationDeg = std::atan2(c, a) * 180 / std::numbers::pi;
        const QString name = PlacedBlockName(graphic, *block);
        m_dxf.writeInsert(m_out, DL_InsertData(dxfText(name), at.x, at.y, at.z, scaleX, scaleY, scaleZ,
                                               rotationDeg, 1, 1, 0.0, 0.0),
                          attributes);
        Tag(graphic);
    }

    void WriteLeader(const CadGraphic& graphic, const DL_Attributes& attributes)
    {
        CadDimensionPicture picture;
        if (!CadDimensionPicture::Of(graphic, &picture))
            return;
        QList<QPointF> path{picture.lines.isEmpty() ? QPointF() : picture.lines.front().p1()};
        for (const QLineF& line : std::as_const(picture.lines))
            path.append(line.p2());
        if (path.size() < 2)
            return;
        // the annotation's box is that of the text written after it
        const DL_LeaderData leader(1, 0, 3, 0, 0, picture.label.height, picture.label.EstimatedWidth(),
                                   int(path.size()), 1.0);
        m_dxf.writeLeader(m_out, leader, attributes);
        for (const QPointF& p : std::as_const(path))
            m_dxf.writeLeaderVertex(m_out, DL_LeaderVertexData(p.x(), p.y(), 0.0));
        // in place of dxflib's end, which overrides the scale alone: the arrow as drawn
        const double arrowSize = cadvalue::toDouble(graphic.Property(QStringLiteral("$DIMASZ")).value_or(0.0));
        WriteStyleOverrides({{40, 1.0}, {41, arrowSize}, {140, picture.label.height}});
        Tag(graphic);
        if (!picture.label.text.isEmpty()) {
            WriteLabel(picture.label, attributes);
            Tag(graphic);
        }
        if (picture.framedText && !picture.label.text.trimmed().isEmpty()) {
            const QPolygonF frame = picture.TextFrame(picture.label.EstimatedWidth());
            m_dxf.writePolyline(m_out, DL_PolylineData(int(frame.size()), 0, 0, 1), attributes);
            for (const QPointF& corner : frame)
                m_dxf.writeVertex(m_out, DL_VertexData(corner.x(), corner.y(), 0, 0));
            m_dxf.writePolylineEnd(m_out);
            Tag(graphic);
        }
    }

    // A DIMENSION with its picture block. dxflib's dimension calls name no picture block, which
    // readers need, so the entity is written here, group by group, through its writer.
    void WriteDimension(const CadGraphic& graphic, const DL_Attributes& attributes)
    {
        CadDimensionPicture picture;
        if (!CadDimensionPicture::Of(graphic, &picture))
            return;
        const QString block = m_dimensionBlocks.value(&graphic);
        m_out.entity("DIMENSION");
        m_out.dxfString(100, "AcDbEntity");
        m_out.entityAttributes(attributes);
        m_out.dxfString(100, "AcDbDimension");
        m_out.dxfString(2, block.toStdString());
        m_out.coord(10, picture.lineAtSecond.x(), picture.lineAtSecond.y());
        m_out.coord(11, picture.textMiddle.x(), picture.textMiddle.y());
        // rotated: a linear dimension measures along the line through its points, which every
        // reader measures alike; the picture block is its own, the text stands where it is
        m_out.dxfInt(70, 0 | 32 | 128);
        m_out.dxfInt(71, 5);                // text attached at its middle
        m_out.dxfString(1, dxfText(picture.overrideText));
        m_out.dxfString(3, kStandard);
        m_out.dxfString(100, "AcDbAlignedDimension");
        m_out.coord(13, picture.firstPoint.x(), picture.firstPoint.y());
        m_out.coord(14, picture.secondPoint.x(), picture.secondPoint.y());
        m_out.dxfReal(50, picture.axisDeg);
        m_out.dxfString(100, "AcDbRotatedDimension");
        const auto number = [&](const char* name) {
            return cadvalue::toDouble(graphic.Property(QLatin1String(name)).value_or(0.0));
        };
        WriteStyleOverrides({{140, picture.label.height}, {41, number("$DIMASZ")}, {147, number("$DIMGAP")},
                             {77, number("$DIMTAD")}});
        Tag(graphic);
    }

    // The dimension's lines, arrows (filled: SOLID) and text, with the dimension's layer and pen,
    // which readers then show whether or not they take colours from the dimension.
    void WriteDimensionBlock(const CadGraphic& graphic, const std::string& name, const DL_Attributes& byBlock)
    {
        m_dxf.writeBlock(m_out, DL_BlockData(name, 1, 0.0, 0.0, 0.0));
        CadDimensionPicture picture;
        if (CadDimensionPicture::Of(graphic, &picture)) {
            for (const QLineF& line : std::as_const(picture.lines))
                m_dxf.writeLine(m_out, DL_LineData(line.x1(), line.y1(), 0, line.x2(), line.y2(), 0), byBlock);
            for (const QPolygonF& arrow : std::as_const(picture.arrows)) {
                if (picture.filledArrows) {
                    m_dxf.writeSolid(m_out, DL_SolidData(arrow[0].x(), arrow[0].y(), 0, arrow[1].x(), arrow[1].y(), 0,
                                                         arrow[2].x(), arrow[2].y(), 0, arrow[2].x(), arrow[2].y(), 0),
                                     byBlock);
                } else {
                    for (const int corner : {1, 2})
                        m_dxf.writeLine(m_out, DL_LineData(arrow[0].x(), arrow[0].y(), 0, arrow[corner].x(), arrow[corner].y(), 0), byBlock);
                }
            }
            WriteLabel(picture.label, byBlock);
        }
        m_dxf.writeEndBlock(m_out, name);
    }

    // turn: 0, or the generation flag of a text written mirrored (it turns about its anchor, so a
    // text written backwards swaps its ends' alignment and one upside down hangs from its top to
    // keep the box it covers)
    void WriteLabel(const CadDimensionPicture::Label& label, const DL_Attributes& attributes, int turn = 0)
    {
        int justify = 0;
        if (label.alignment & Qt::AlignHCenter)
            justify = 1;
        else if (label.alignment & Qt::AlignRight)
            justify = 2;
        if (turn == kBackward)
            justify = 2 - justify;
        const int vertical = turn == kUpsideDown ? kTop : 0;
        const QPointF& at = label.anchor;
        // dxflib takes the angle in radians
        m_dxf.writeText(m_out, DL_TextData(at.x(), at.y(), 0, at.x(), at.y(), 0, label.height, 1.0, turn, justify, vertical,
                                           dxfText(label.text), label.font.isEmpty() ? kStandard : dxfText(label.font),
                                           label.angleDeg * std::numbers::pi / 180),
                        attributes);
    }

    // dimension variables of the entity itself, by their group codes, as the readers' own
    // extended data carries them
    void WriteStyleOverrides(const QList<QPair<int, double>>& values)
    {
        m_out.dxfString(1001, "ACAD");
        m_out.dxfString(1000, "DSTYLE");
        m_out.dxfString(1002, "{");
        for (const auto& [code, value] : values) {
            m_out.dxfInt(1070, code);
            if (code == 77)
                m_out.dxfInt(1070, int(value));
            else
                m_out.dxfReal(1040, value);
        }
        m_out.dxfString(1002, "}");
    }

    // the drawing's own properties of the graphic as extended data: each name, then its value (a
    // text's "Info" is its text)
    void Tag(const CadGraphic& graphic)
    {
        bool started = false;
        for (const char* name : kTaggedProperties) {
            const CadValue* value = graphic.StoredProperties().Find(QLatin1String(name));
            if (!value || (std::holds_alternative<QString>(*value) && std::get<QString>(*value).isEmpty()))
                continue;
            if (graphic.Kind() == CadGraphicKind::Text && qstrcmp(name, "Info") == 0)
                continue;
            if (!started) {
                m_out.dxfString(1001, CadDxfWriter::kApplicationId);
                started = true;
            }
            m_out.dxfString(1000, name);
            if (const qint16* small = std::get_if<qint16>(value))
                m_out.dxfInt(1070, *small);
            else if (const qint32* large = std::get_if<qint32>(value))
                m_out.dxfInt(1071, *large);
            else if (const double* real = std::get_if<double>(value))
                m_out.dxfReal(1040, *real);
            else
                m_out.dxfString(1000, dxfText(std::get<QString>(*value)));
        }
    }

    const CadDrawing& m_drawing;
    DL_Dxf& m_dxf;
    DL_WriterA& m_out;
    // the dimensions in the order their picture blocks are written, and each one's block name
    QList<QPair<const CadGraphic*, QString>> m_dimensions;
    QHash<const CadGraphic*, QString> m_dimensionBlocks;
    // where a copy's graphics are placed while they are written; none for the model space and
    // the blocks themselves
    const CadMatrix* m_context = nullptr;
    QList<BlockCopy> m_blockCopies;
    QStringList m_fonts{QStringLiteral("Arial")};
};

bool CadDxfWriter::Write(const CadDrawing& drawing, const QString& path, QString* error)
{
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, reason);
        return false;
    };
    // written beside the target, then put in its place whole; under a short name of its own, as
    // the target's name may already take all a file system allows
    QTemporaryFile part(QFileInfo(path).absoluteDir().filePath(QStringLiteral(".dxf-XXXXXX")));
    if (!part.open())
        return fail(part.errorString());
    part.close();
    {
        const CNumericLocale numbers;
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> out(dxf.out(QFile::encodeName(part.fileName()).constData(), DL_Codes::AC1015));
        if (!out || out->openFailed())
            return fail(QStringLiteral("the file could not be opened"));
        Writer(drawing, dxf, *out).Write();
        out->close();
    }
    if (!AddObjectOwners(part.fileName()))
        return fail(QStringLiteral("the file could not be completed"));
    QFile written(part.fileName());
    if (!written.open(QIODevice::ReadOnly) || written.size() < 4 || !written.seek(written.size() - 4)
        || written.read(4) != "EOF\n")
        return fail(QStringLiteral("the file was not written whole"));
    written.close();
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(part.fileName()).toStdString(), QFile::encodeName(path).toStdString(), failure);
    if (failure)
        return fail(QString::fromStdString(failure.message()));
    part.setAutoRemove(false);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}
