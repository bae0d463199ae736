/*
 * Creates, edits, measures and copies one graphic of a drawing. The kind decides which properties
 * a new graphic starts with and how its box is found. Move and Scale both end in Transform, which
 * goes down through the children; AddExtents goes the same way and multiplies its matrix by the
 * placement at block references. Changing vertices or stored properties calls Changed(), so that
 * the cached dimension picture is made again on its next use. Layers, blocks and the selection are
 * reached through the drawing.
 */
#include "platform/cad/CadGraphic.h"

#include "platform/cad/CadBlock.h"
#include "platform/cad/CadDimensionPicture.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadLayer.h"
#include "platform/cad/CadShapes.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

struct KindInfo
{
    CadGraphicKind kind;
    const char* fileName;
    const char* objectType;
    int typeCode;
};

// A new kind needs a row here, or info() gives it the names and number of the first row. The group
// has to stay first, being that fallback.
const KindInfo kKinds[] = {
    {CadGraphicKind::Group, "group", "Group", 0},
    {CadGraphicKind::Line, "line", "Line", 1},
    {CadGraphicKind::Circle, "circle", "Circle", 2},
    {CadGraphicKind::Arc, "arc", "Arc", 3},
    {CadGraphicKind::Box, "box", "Rectangle", 4},
    {CadGraphicKind::TwoPointLine, "two-point-line", "Two-point line", 5},
    {CadGraphicKind::Text, "text", "Text", 6},
    {CadGraphicKind::Hatch, "hatch", "Hatch", 7},
    {CadGraphicKind::DoubleLine, "double-line", "Double line", 8},
    {CadGraphicKind::BlockReference, "block-reference", "Block insertion", 9},
    {CadGraphicKind::Leader, "leader", "Leader", 10},
    {CadGraphicKind::HorizontalDimension, "horizontal-dimension", "Horizontal dimension", 11},
    {CadGraphicKind::VerticalDimension, "vertical-dimension", "Vertical dimension", 11},
    {CadGraphicKind::LinearDimension, "linear-dimension", "Linear dimension", 11},
};

const KindInfo& info(CadGraphicKind kind)
{
    for (const KindInfo& k : kKinds) {
        if (k.kind == kind)
            return k;
    }
    return kKinds[0];
}

// The drawing variables a dimension knows from the start, with their types; the drawing routines
// overwrite them with the dimension style.
const std::pair<const char*, CadValue> kDimensionVariables[] = {
    {"$DIMTXT", 2.5}, {"$DIMTIH", qint32(0)}, {"$DIMBLK1", qint32(0)}, {"$DIMBLK2", qint32(0)},
    {"$DIMASO", qint16(1)}, {"$DIMTOH", qint32(0)}, {"$DIMASZ", 2.5}, {"$DIMGAP", 0.625},
    {"$DIMTAD", qint16(0)}, {"$DIMZIN", qint16(0)}, {"$DIMAUN", qint16(0)}, {"$DIMPOST", QString()},
    {"$DIMTIX", qint16(0)}, {"$DIMCLRT", qint32(0)}, {"$DIMCLRE", qint32(0)}, {"$DIMCLRD", qint32(0)},
    {"$DIMUNIT", qint16(2)}, {"$DIMFIT", qint16(3)}, {"$DIMSHO", qint16(1)}, {"$DIMAZIN", qint16(0)},
    {"$DIMADEC", qint16(0)}, {"$DIMATFIT", qint16(3)}, {"$DIMLWD", -2.0}, {"$DIMLWE", -2.0},
    {"$DIMCEN", 2.5}, {"$DIMJOGANG", std::numbers::pi / 4}, {"$DIMLDRBLK", qint16(0)},
    {"$DIMUPT", qint16(0)}, {"$DIMUNITS", qint32(2)}, {"$DIMALTUNITS", qint32(2)},
    {"$DIMARCSYM", qint16(0)}, {"$DIMFXL", 1.0}, {"$DIMFXLON", qint16(0)}, {"$DIMLIM", qint16(0)},
    {"$DIMLTEX1", qint32(0)}, {"$DIMLTEX2", qint32(0)}, {"$DIMLTYPE", qint32(0)},
    {"$DIMTXSTY", qint32(0)}, {"$DIMTBST", qint16(1)}, {"$DIMTBSZ", qint16(0)}, {"$DIMALTZ", 0.0},
    {"$DIMPREFIX", QString()}, {"$DIMVALUE", QString()},
};

bool isDimension(CadGraphicKind kind)
{
    return kind == CadGraphicKind::Leader || kind == CadGraphicKind::HorizontalDimension
           || kind == CadGraphicKind::VerticalDimension || kind == CadGraphicKind::LinearDimension;
}

// angle t lies on the sweep that starts at start and turns through sweep (negative: clockwise)
bool onSweep(double t, double start, double sweep)
{
    constexpr double kTurn = 2 * std::numbers::pi;
    // fmod keeps the sign of its first operand, so a negative remainder gets a turn added. In
    // degrees, t = 350, start = 0 and sweep = -20 give -350, then 10, which lies within 20.
    double along = std::fmod(sweep >= 0 ? t - start : start - t, kTurn);
    if (along < 0)
        along += kTurn;
    // The tolerance saves a point that rounding put just past the end. One just before the start
    // fails, which does no harm as addArc adds both ends itself.
    return along <= std::abs(sweep) + 1e-12;
}

// The box round a circular arc mapped by m: its end points and the points where the mapped x or
// y turns (d/dt of m (c + r (cos t, sin t)) = 0 gives tan t = m01 / m00 for x, m11 / m10 for y).
void addArc(CadExtents& extents, const CadMatrix& m, const CadPoint& centre, double radius,
            double start, double sweep)
{
    const auto at = [&](double t) {
        return m.Map({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t), centre.z});
    };
    extents.Add(at(start));
    extents.Add(at(start + sweep));
    // atan2 also works where m00 or m10 is zero and the quotient would not exist. The identity
    // gives 0 for x and pi / 2 for y; with the opposites half a turn on, a full circle adds its
    // right, left, top and bottom points.
    const double turns[] = {std::atan2(m.At(0, 1), m.At(0, 0)), std::atan2(m.At(1, 1), m.At(1, 0))};
    for (const double t : turns) {
        for (const double candidate : {t, t + std::numbers::pi}) {
            if (onSweep(candidate, start, sweep))
                extents.Add(at(candidate));
        }
    }
}

} // namespace

namespace cadkind {

QString name(CadGraphicKind kind)
{
    return QLatin1String(info(kind).fileName);
}

// An exact, case-sensitive match on the file spelling: "box" is found, "Rectangle" is not. Without
// a match *kind keeps its value.
bool fromName(const QString& name, CadGraphicKind* kind)
{
    for (const KindInfo& k : kKinds) {
        if (name == QLatin1String(k.fileName)) {
            *kind = k.kind;
            return true;
        }
    }
    return false;
}

} // namespace cadkind

// The graphic starts without an owner; CadGraphicList::Insert sets m_owner. Its child list gets
// this as parent, which Append follows upwards.
CadGraphic::CadGraphic(CadDrawing& drawing, CadGraphicKind kind)
    : m_drawing(&drawing), m_kind(kind), m_layer(drawing.DefaultLayer()),
      m_children(drawing, CadGraphicList::Holder::Graphic, this)
{
    AddKnownProperties();
}

// Settles which names SetProperty accepts at first, since that writes only properties already
// there. Other names have to come in through AddProperty.
void CadGraphic::AddKnownProperties()
{
    m_properties.Add(QStringLiteral("PenColor"), qint32(-1));
    m_properties.Add(QStringLiteral("PenWidth"), qint32(-1));
    m_properties.Add(QStringLiteral("PENSTYLE"), QStringLiteral("CONTINUOUS"));
    m_properties.Add(QStringLiteral("PENSCALE"), 1.0);
    m_properties.Add(QStringLiteral("Info"), QString());
    switch (m_kind) {
    case CadGraphicKind::Box:
    case CadGraphicKind::Circle:
    case CadGraphicKind::Hatch:
        m_properties.Add(QStringLiteral("BrushStyle"), QString());
        m_properties.Add(QStringLiteral("BrushScale"), 1.0);
        break;
    case CadGraphicKind::Text:
        m_properties.Add(QStringLiteral("TextFont"), QStringLiteral("Arial"));
        m_properties.Add(QStringLiteral("TextSize"), 2.5);
        break;
    case CadGraphicKind::DoubleLine:
        m_properties.Add(QStringLiteral("$DLINEWID"), 0.0);
        m_properties.Add(QStringLiteral("$DLINEALG"), qint16(0));
        m_properties.Add(QStringLiteral("$DLINECS"), qint16(0));
        m_properties.Add(QStringLiteral("$DLINECE"), qint16(0));
        break;
    default:
        break;
    }
    if (isDimension(m_kind)) {
        m_properties.Add(QStringLiteral("TextFont"), QStringLiteral("Arial"));
        for (const auto& [name, value] : kDimensionVariables)
            m_properties.Add(QLatin1String(name), value);
    }
}

int CadGraphic::TypeCode() const
{
    return info(m_kind).typeCode;
}

bool CadGraphic::SetLayer(const QString& name)
{
    CadLayer* layer = m_drawing->Layer(name);
    if (!layer)
        return false;
    m_layer = layer;
    return true;
}

int CadGraphic::Index() const
{
    return StandsInDrawing() ? m_owner->IndexOf(this) : -1;
}

// A group's child or a block's graphic has an owner too, but one with another Holder, so it has no
// Index() and cannot be selected by itself.
bool CadGraphic::StandsInDrawing() const
{
    return m_owner && m_owner->GetHolder() == CadGraphicList::Holder::Drawing;
}

std::optional<CadValue> CadGraphic::Property(const QString& name) const
{
    if (name == QLatin1String("Layer"))
        return CadValue(m_layer->Name());
    if (name == QLatin1String("M_ObjectType"))
        return CadValue(QString::fromLatin1(info(m_kind).objectType));
    if (name == QLatin1String("Info") && m_kind == CadGraphicKind::BlockReference)
        return CadValue(m_blockName);
    if (const CadValue* value = m_properties.Find(name))
        return *value;
    return std::nullopt;
}

bool CadGraphic::SetProperty(const QString& name, const CadValue& value)
{
    if (name == QLatin1String("Layer")) {
        const QString* layerName = std::get_if<QString>(&value);
        return layerName && SetLayer(*layerName);
    }
    if (name == QLatin1String("M_ObjectType"))
        return false;
    // Runs before it is known whether the name exists; a refused write costs no more than making
    // the picture again.
    Changed();
    return m_properties.Set(name, value);
}

void CadGraphic::AddProperty(const QString& name, const CadValue& value)
{
    // These two are computed, so they must not reach the store, where Property() would never read
    // them.
    if (name == QLatin1String("Layer") || name == QLatin1String("M_ObjectType")) {
        SetProperty(name, value);
    } else {
        Changed();
        m_properties.Add(name, value);
    }
}

const CadVertex& CadGraphic::Vertex(int index) const
{
    if (index < 0 || index >= m_vertices.size())
        throw std::out_of_range("CadGraphic::Vertex: index outside the vertices");
    return m_vertices[index];
}

void CadGraphic::AppendVertex(const CadVertex& vertex)
{
    Changed();
    m_vertices.append(vertex);
}

void CadGraphic::SetVertex(int index, const CadVertex& vertex)
{
    if (index < 0 || index >= m_vertices.size())
        throw std::out_of_range("CadGraphic::SetVertex: index outside the vertices");
    // Only after the index has passed, so that a throw leaves the graphic as it was.
    Changed();
    m_vertices[index] = vertex;
}

// Fills the cache although const. The pointer is good only until Changed() runs or the graphic is
// destroyed, so it must not be kept across an edit.
const CadDimensionPicture* CadGraphic::DimensionPicture() const
{
    if (!m_pictureMade) {
        auto picture = std::make_shared<CadDimensionPicture>();
        if (CadDimensionPicture::Of(*this, picture.get()))
            m_dimensionPicture = std::move(picture);
        // Set also when Of() returned false, so that other kinds are not tried again at each call.
        m_pictureMade = true;
    }
    return m_dimensionPicture.get();
}

void CadGraphic::Changed()
{
    m_dimensionPicture.reset();
    m_pictureMade = false;
}

void CadGraphic::Move(double dx, double dy, double dz)
{
    Transform(CadMatrix::Translation(dx, dy, dz));
}

void CadGraphic::Scale(double sx, double sy, double sz, const std::optional<CadPoint>& centre)
{
    // The default centre is measured before anything moves. A box from (0, 0) to (10, 4) scaled by
    // 2 about its centre (5, 2) then runs from (-5, -2) to (15, 6).
    Transform(CadMatrix::Scaling(sx, sy, sz, centre ? *centre : Extents().Centre()));
}

void CadGraphic::Transform(const CadMatrix& matrix)
{
    Changed();
    for (CadVertex& vertex : m_vertices) {
        const CadPoint p = matrix.Map(vertex.Point());
        vertex.x = p.x;
        vertex.y = p.y;
        vertex.z = p.z;
    }
    for (int i = 0; i < m_children.Count(); ++i)
        m_children.Item(i)->Transform(matrix);
    // References share the block's graphics, so these must stay as they are. The matrix goes on
    // the left instead: a block point is placed first and then mapped.
    if (m_kind == CadGraphicKind::BlockReference)
        m_placement = matrix * m_placement;
    // The sign of the bulge is the turning sense, which a mirror reverses. Bulge 1 from (0, 0) to
    // (2, 0) hangs below the x axis; mirrored in that axis the arc must stand above it, which is
    // bulge -1.
    if (m_kind == CadGraphicKind::Arc && matrix.FlipsPlane())
        m_bulge = -m_bulge;
}

bool CadGraphic::Select()
{
    if (!StandsInDrawing())
        return false;
    m_drawing->Selection().Add(this);
    return true;
}

void CadGraphic::Deselect()
{
    m_drawing->Selection().Remove(this);
}

bool CadGraphic::IsSelected() const
{
    return m_drawing->Selection().Contains(this);
}

void CadGraphic::Delete()
{
    // Nobody keeps the pointer TakeOut returns, so the graphic is destroyed at the end of this
    // statement and no member may be used after it. Without an owner nothing happens: whoever took
    // the graphic out owns it.
    if (m_owner)
        m_owner->TakeOut(m_owner->IndexOf(this));
}

CadExtents CadGraphic::Extents() const
{
    CadExtents extents;
    AddExtents(extents, CadMatrix());
    return extents;
}

// Maps the points themselves, not a finished box, which would come out too large once turned. Adds
// to what extents already holds.
void CadGraphic::AddExtents(CadExtents& extents, const CadMatrix& toDrawing) const
{
    switch (m_kind) {
    case CadGraphicKind::BlockReference:
        // A name without a block adds nothing. In nested references the innermost placement is
        // applied first, and the descent ends because a block uses only blocks defined before it.
        if (const CadBlock* block = m_drawing->Block(m_blockName)) {
            const CadMatrix placed = toDrawing * m_placement;
            const CadGraphicList& graphics = block->Graphics();
            for (int i = 0; i < graphics.Count(); ++i)
                graphics.Item(i)->AddExtents(extents, placed);
        }
        break;
    case CadGraphicKind::Circle: {
        CadPoint centre;
        double radius = 0;
        if (cadshapes::circle(*this, &centre, &radius))
            addArc(extents, toDrawing, centre, radius, 0, 2 * std::numbers::pi);
        else
            AddVertexExtents(extents, toDrawing);
        break;
    }
    case CadGraphicKind::Arc:
        AddBulgeArcExtents(extents, toDrawing);
        break;
    case CadGraphicKind::DoubleLine:
        AddDoubleLineExtents(extents, toDrawing);
        break;
    default:
        AddVertexExtents(extents, toDrawing);
        break;
    }
    // Transform maps children together with the vertices, so they share the same coordinates and
    // take toDrawing, not a block reference's placement.
    for (int i = 0; i < m_children.Count(); ++i)
        m_children.Item(i)->AddExtents(extents, toDrawing);
}

void CadGraphic::AddVertexExtents(CadExtents& extents, const CadMatrix& toDrawing) const
{
    for (const CadVertex& vertex : m_vertices)
        extents.Add(toDrawing.Map(vertex.Point()));
}

// The arc can reach beyond its two vertices: bulge 1 from (0, 0) to (2, 0) is a half circle
// through (1, -1), so the box is 1 high and not flat. Where arcFromBulge finds no arc, the
// vertices have to do.
void CadGraphic::AddBulgeArcExtents(CadExtents& extents, const CadMatrix& toDrawing) const
{
    cadshapes::Arc arc;
    if (m_vertices.size() < 2 || !cadshapes::arcFromBulge(m_vertices[0].Point(), m_vertices[1].Point(), m_bulge, &arc)) {
        AddVertexExtents(extents, toDrawing);
        return;
    }
    addArc(extents, toDrawing, arc.centre, arc.radius, arc.startRad, arc.sweepRad);
}

// the two lines half the width to either side of the centre line
void CadGraphic::AddDoubleLineExtents(CadExtents& extents, const CadMatrix& toDrawing) const
{
    if (m_vertices.size() < 2) {
        AddVertexExtents(extents, toDrawing);
        return;
    }
    // QLineF has no z, so both lines take that of the first vertex.
    const double z = m_vertices[0].z;
    for (const QLineF& line : cadshapes::doubleLines(*this)) {
        extents.Add(toDrawing.Map({line.x1(), line.y1(), z}));
        extents.Add(toDrawing.Map({line.x2(), line.y2(), z}));
    }
}

std::unique_ptr<CadGraphic> CadGraphic::CopyInto(CadDrawing& target) const
{
    std::unique_ptr<CadGraphic> copy(new CadGraphic(target, m_kind));
    copy->m_properties = m_properties;
    if (CadLayer* layer = target.Layer(m_layer->Name()))
        copy->m_layer = layer;
    copy->m_flagValue = m_flagValue;
    copy->m_vertices = m_vertices;
    copy->m_bulge = m_bulge;
    copy->m_blockName = m_blockName;
    copy->m_placement = m_placement;
    for (int i = 0; i < m_children.Count(); ++i)
        copy->m_children.Insert(i, m_children.Item(i)->CopyInto(target));
    if (m_kind == CadGraphicKind::BlockReference && !target.Block(m_blockName)) {
        if (const CadBlock* source = m_drawing->Block(m_blockName)) {
            // The block is appended only once its graphics are copied. Copying a nested reference
            // appends the block that one needs first, so target gets each block after those it
            // uses. Insert serves here because Append refuses a block's list.
            auto block = std::make_unique<CadBlock>(target, m_blockName, source->BasePoint());
            for (int i = 0; i < source->Graphics().Count(); ++i)
                block->Graphics().Insert(i, source->Graphics().Item(i)->CopyInto(target));
            target.AppendBlock(std::move(block));
        }
    }
    return copy;
}
