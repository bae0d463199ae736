/*
 * Makes graphics from a few defining points and puts them in the drawing's list, tied to this
 * layer. The public methods choose a kind and its points and leave the rest to AddShape; the layer
 * keeps no list of its own.
 */
#include "platform/cad/CadLayer.h"

#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"

CadLayer::CadLayer(CadDrawing& drawing, QString name) : m_drawing(drawing), m_name(std::move(name)) {}

CadGraphic* CadLayer::AddLine(const CadPoint& from, const CadPoint& to)
{
    return AddShape(CadGraphicKind::Line, {from, to});
}

CadGraphic* CadLayer::AddCircle(const CadPoint& centre, const CadPoint& onCircle)
{
    return AddShape(CadGraphicKind::Circle, {centre, onCircle});
}

CadGraphic* CadLayer::AddBox(const CadPoint& corner, const CadPoint& oppositeCorner)
{
    // The corners go round the rectangle, not across it: (0,0) and (4,3) give (0,0), (4,0), (4,3),
    // (0,3).
    return AddShape(CadGraphicKind::Box, {corner,
                                          {oppositeCorner.x, corner.y, corner.z},
                                          oppositeCorner,
                                          {corner.x, oppositeCorner.y, oppositeCorner.z}});
}

CadGraphic* CadLayer::AddArc(const CadPoint& from, const CadPoint& to, double bulge)
{
    CadGraphic* arc = AddShape(CadGraphicKind::Arc, {from, to});
    arc->m_bulge = bulge;
    return arc;
}

CadGraphic* CadLayer::AddTwoPointLine(const CadPoint& from, const CadPoint& to)
{
    return AddShape(CadGraphicKind::TwoPointLine, {from, to});
}

CadGraphic* CadLayer::AddShape(CadGraphicKind kind, const QList<CadPoint>& points)
{
    CadGraphic* graphic = m_drawing.Graphics().Add(kind);
    // The graphic keeps this layer's address, so the layer must neither move nor go away while its
    // graphics are in use.
    graphic->m_layer = this;
    for (const CadPoint& p : points)
        graphic->AppendVertex({p.x, p.y, p.z, {}});
    return graphic;
}
