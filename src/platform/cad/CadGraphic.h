#pragma once

#include "platform/cad/CadExtents.h"
#include "platform/cad/CadGraphicList.h"
#include "platform/cad/CadMatrix.h"
#include "platform/cad/CadProperties.h"

#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class CadDimensionPicture;
class CadDrawing;
class CadLayer;

// The kinds of graphic a drawing holds.
enum class CadGraphicKind {
    Group,                // no geometry of its own: its children
    Line,                 // a polyline through its vertices
    Circle,               // vertex 0 the centre, vertex 1 a point on the circle
    Arc,                  // the arc from vertex 0 to vertex 1 with the graphic's bulge
    Box,                  // a closed rectangle: four vertices from two corners
    TwoPointLine,         // a line of its own kind between two vertices
    Text,                 // vertex 0 the insertion point, the text in "Info"
    Hatch,                // a filled area bounded by its vertices ("BrushStyle", "BrushScale")
    DoubleLine,           // two parallel lines "$DLINEWID" apart, centred on its two vertices
    BlockReference,       // a placed copy of a block of the drawing
    Leader,               // an arrow from vertex 2 to a text at vertex 0
    HorizontalDimension,  // dimensions: vertices 1 and 2 the measured points,
    VerticalDimension,    // the dimension line through vertex 3, the text at vertex 4
    LinearDimension,
};

// A point of a graphic with the six flags the drawing routines give it.
struct CadVertex
{
    double x = 0;
    double y = 0;
    double z = 0;
    std::array<bool, 6> flags{};

    CadPoint Point() const { return {x, y, z}; }
    bool operator==(const CadVertex&) const = default;
};

// One graphic of a drawing. It belongs to one list (the drawing's graphics, a block's graphics or
// another graphic's children) or to whoever took it out of one.
class CadGraphic
{
public:
    CadGraphic(const CadGraphic&) = delete;
    CadGraphic& operator=(const CadGraphic&) = delete;

    CadGraphicKind Kind() const { return m_kind; }
    // the type number of the kind: 6 for a text, 11 for the three dimensions (see README.md)
    int TypeCode() const;
    CadDrawing& Drawing() const { return *m_drawing; }

    CadLayer* Layer() const { return m_layer; }
    // false, and the layer unchanged, when the drawing has no layer of that name
    bool SetLayer(const QString& name);

    // the position among the drawing's graphics; -1 when the graphic does not stand there
    int Index() const;
    bool StandsInDrawing() const;
    // the list the graphic belongs to; null once taken out
    CadGraphicList* Owner() const { return m_owner; }

    qint32 FlagValue() const { return m_flagValue; }
    void SetFlagValue(qint32 value) { m_flagValue = value; }

    // Properties by name. Besides the stored ones: "Layer" reads and sets the layer by name,
    // "M_ObjectType" reads the kind's name ("Block insertion" for a block reference) and a block
    // reference's "Info" reads its block's name.
    std::optional<CadValue> Property(const QString& name) const;
    // writes a property the graphic has (each kind knows its own, see README.md); false otherwise
    bool SetProperty(const QString& name, const CadValue& value);
    // adds or replaces a stored property
    void AddProperty(const QString& name, const CadValue& value);
    const CadProperties& StoredProperties() const { return m_properties; }

    int VertexCount() const { return int(m_vertices.size()); }
    // throws std::out_of_range outside 0 .. count - 1
    const CadVertex& Vertex(int index) const;
    void AppendVertex(const CadVertex& vertex);
    // throws std::out_of_range outside 0 .. count - 1
    void SetVertex(int index, const CadVertex& vertex);

    CadGraphicList& Children() { return m_children; }
    const CadGraphicList& Children() const { return m_children; }

    // A dimension's or leader's picture (CadDimensionPicture::Of), made on its first use after the
    // graphic last changed, so that painting a drawing again does not rebuild it; null for a
    // graphic that is neither.
    const CadDimensionPicture* DimensionPicture() const;

    // arcs: tan(a / 4) of the angle a the arc turns through, counter-clockwise when positive
    double Bulge() const { return m_bulge; }
    // block references: the block's name and the map from block to drawing coordinates
    QString BlockName() const { return m_blockName; }
    const CadMatrix& Placement() const { return m_placement; }

    void Move(double dx, double dy, double dz);
    // scales about centre, or about the centre of the graphic's extents when it is omitted
    void Scale(double sx, double sy, double sz, const std::optional<CadPoint>& centre = {});
    // maps every point of the graphic and its children; a mirror turns arcs round
    void Transform(const CadMatrix& matrix);

    // only a graphic that stands in the drawing can be selected
    bool Select();
    void Deselect();
    bool IsSelected() const;
    // removes the graphic from its list and destroys it: the pointer is gone afterwards
    void Delete();

    // the box round the graphic in drawing coordinates (a block reference: its block's graphics
    // placed); empty for an empty group
    CadExtents Extents() const;
    // the box round the graphic mapped by toDrawing
    void AddExtents(CadExtents& extents, const CadMatrix& toDrawing) const;

    // A copy of the graphic and everything in it that belongs to target and stands nowhere yet:
    // layers are taken by name (layer "0" when target has none of the name), blocks that its
    // references use are copied into target when it has none of that name.
    std::unique_ptr<CadGraphic> CopyInto(CadDrawing& target) const;

private:
    friend class CadGraphicList;
    friend class CadDrawingFile;
    friend class CadLayer;
    CadGraphic(CadDrawing& drawing, CadGraphicKind kind);
    void AddKnownProperties();
    void AddVertexExtents(CadExtents& extents, const CadMatrix& toDrawing) const;
    void AddBulgeArcExtents(CadExtents& extents, const CadMatrix& toDrawing) const;
    void AddDoubleLineExtents(CadExtents& extents, const CadMatrix& toDrawing) const;
    // forgets what was made of the graphic's properties and vertices
    void Changed();

    CadDrawing* m_drawing;
    CadGraphicKind m_kind;
    CadLayer* m_layer = nullptr;
    CadGraphicList* m_owner = nullptr;
    qint32 m_flagValue = 0;
    CadProperties m_properties;
    QList<CadVertex> m_vertices;
    CadGraphicList m_children;
    double m_bulge = 0;
    QString m_blockName;
    CadMatrix m_placement;
    // what DimensionPicture() made; m_pictureMade also when it was none
    mutable std::shared_ptr<const CadDimensionPicture> m_dimensionPicture;
    mutable bool m_pictureMade = false;
};

namespace cadkind {

// the kind's name as the drawing file and "M_ObjectType" spell it
QString name(CadGraphicKind kind);
// the kind of a name; false when the name is none
bool fromName(const QString& name, CadGraphicKind* kind);

} // namespace cadkind
