/*
 * Turns the CAD objects of a unit's sections into graphics of the current drawing. TakeDrawing has
 * to supply a drawing first; until then Drawing() throws DrawingEngineError, and so do the methods
 * that go through it. DrawCadObject finds the layer, shifts the coordinates and draws by kind;
 * kinds it does not draw itself go to DrawDimensionObject, and both tag their graphics with
 * IDSECTION. StoreSectionExtent works the other way, writing a graphic's extents back to its
 * section.
 */
#include "drawings/ProductionDrawing.h"
#include "drawings/ModuleDrawingValues.h"

#include "app/InterfaceText.h"
#include "drawings/DrawingEngineError.h"
#include "offer/COffer.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "reports/ReportValueTags.h"
#include "production/infoOggettiCad.h"
#include "sections/base/CBaseSect.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

// the kinds of a section's CAD object
enum ObjectKind {
    kLine = 1,
    kBox = 2,
    kCircle = 3,
    kDimension = 4,         // vertical when its x are equal, else horizontal
    kVerticalChain = 5,     // two or three vertical dimensions at one x
    kVerticalDimension = 6,
    kHorizontalDimension = 7,
    kArc = 8,
    kHatchedBox = 9,
    kDoubleLine = 10,
    kLeader = 11,
    kLinearDimension = 12,
    kTwoPointLine = 13,
};

constexpr double kDashedPen = 2.0;
constexpr double kLineDashScale = 0.5;   // a dashed line's pen scale when the object gives none
constexpr double kBoxDashScale = 0.2;
constexpr double kHoneyPattern = 9000.0;
constexpr double kHoneycombPattern = 9001.0;
// a hatch's pattern grows with the unit: its net width (of the whole unit, part code 99) / 7
using ModuleDrawingValues::kWholeUnit;
constexpr double kHatchScaleDivisor = 7.0;
// the engine's code for "the pen of the layer", as colour and as width
constexpr qint32 kByLayer = -3;

const QString kInteriorLayer = QStringLiteral("int");

void ShowMissingLayer(const QString& name)
{
    platform::showMessage(QStringLiteral("Layer %1 non trovato").arg(name));
}

// A rectangle of whole drawing units is empty when it has no width or no height, as a window
// rectangle; uniting with an empty one gives the other.
bool IsEmptyRect(const QRect& rect)
{
    // QRect counts its corner points as inside, so equal left and right would give it a width of
    // 1; the corners are compared directly instead.
    return rect.right() <= rect.left() || rect.bottom() <= rect.top();
}

QRect UniteRects(const QRect& a, const QRect& b)
{
    // A default QRect is empty by this test, so the first rectangle united with it is taken
    // unchanged.
    if (IsEmptyRect(a))
        return b;
    if (IsEmptyRect(b))
        return a;
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                 QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

} // namespace

ProductionDrawing::ProductionDrawing(COffer& offer, double& documentTextHeight)
    : m_offer(offer), m_documentTextHeight(documentTextHeight)
{
}

void ProductionDrawing::TakeDrawing(CadDrawing* drawing, qint32 unitId)
{
    m_pDrawing = drawing;
    m_nTemplateUnitId = unitId;
    // Both layers are looked up once per drawing and may be null; they must be renewed together
    // with m_pDrawing, because they belong to it.
    m_pQuoteLayer = drawing ? drawing->Layer(QStringLiteral("quote")) : nullptr;
    m_pProfileLayer = drawing ? drawing->Layer(QStringLiteral("profili")) : nullptr;
}

CadDrawing& ProductionDrawing::Drawing() const
{
    if (!m_pDrawing)
        throw DrawingEngineError(InterfaceText(995002));
    return *m_pDrawing;
}

CadLayer& ProductionDrawing::RequiredLayer(const QString& name) const
{
    CadLayer* layer = Drawing().Layer(name);
    if (!layer)
        throw DrawingEngineError(InterfaceText(995000).arg(name));
    return *layer;
}

CadGraphic* ProductionDrawing::DrawCadObject(const infoOggettiCad& object, double xOrigin, double yOrigin)
{
    const QString layerName = object.layer.isEmpty() ? kInteriorLayer : object.layer;
    CadLayer* layer = Drawing().Layer(layerName);
    // Unlike RequiredLayer, which throws, a missing layer here costs only this object: the user
    // gets a message and the caller a null.
    if (!layer) {
        ShowMissingLayer(layerName);
        return nullptr;
    }
    const double x1 = object.x1 + xOrigin;
    const double x2 = object.x2 + xOrigin;
    const double y1 = object.y1 + yOrigin + m_nViewYOffset;
    const double y2 = object.y2 + yOrigin + m_nViewYOffset;
    // The two pen fields change meaning with the kind: pen is the width of a double line, the
    // pattern number of a hatched box and the dash mark of a line or box.
    const double q1 = object.pen;
    const double q2 = object.penScale;

    CadGraphic* graphic = nullptr;
    switch (object.kind) {
    case kLine:
        graphic = layer->AddLine({x1, y1}, {x2, y2});
        break;
    case kBox:
    case kHatchedBox:
        // For boxes the object's x2 is a width, not a position, so the origin is added once: x1 at
        // 100 after the shift and an x2 of 50 put the right edge at 150. y2 stays a position.
        graphic = layer->AddBox({x1, y1}, {x1 + object.x2, y2});
        break;
    case kCircle:
        graphic = layer->AddCircle({x1, y1}, {x2, y2});
        break;
    case kArc: {
        // the sections give the arc's rise from its chord in millimetres (a plate's bypass: its
        // damper's depth), the engine a bulge: twice the rise over the chord
        const double chord = std::hypot(x2 - x1, y1 - y2);
        // A rise of 20 over a chord of 100 gives a bulge of 2 * 20 / 100 = 0.4. Coinciding ends
        // would divide by zero and get 0 instead.
        graphic = layer->AddArc({x1, y2}, {x2, y1}, chord > 0 ? 2 * object.y3 / chord : 0.0);
        break;
    }
    case kTwoPointLine:
        graphic = layer->AddTwoPointLine({x1, y1}, {x2, y2});
        break;
    case kDoubleLine:
        // Both ends move up by half the width: a width of 40 raises the line by 20.
        graphic = AddDoubleLine(x1, y1 + q1 / 2, x2, y2 + q1 / 2, q1, kInteriorLayer);
        graphic->SetProperty(QStringLiteral("$DLINECS"), qint16(1));
        graphic->SetProperty(QStringLiteral("$DLINECE"), qint16(1));
        break;
    default:
        // Takes the origins without m_nViewYOffset, which would otherwise be added twice. The null
        // returned here does not mean that nothing was drawn; the dimensions are already tagged.
        DrawDimensionObject(object, xOrigin, yOrigin);
        return nullptr;
    }

    if (object.kind == kHatchedBox) {
        // Two reserved numbers select the honeycomb patterns; any other is cut to a whole number,
        // so 31.0 gives ANSI31.
        const QString pattern = q1 == kHoneyPattern        ? QStringLiteral("HONEY")
                                : q1 == kHoneycombPattern ? QStringLiteral("HONEYCOMB")
                                                          : QStringLiteral("ANSI%1").arg(TruncateToInt32(q1));
        graphic->SetProperty(QStringLiteral("BrushStyle"), pattern);
        // A net width of 1400 gives a scale of 1400 / 7 = 200.
        graphic->SetProperty(QStringLiteral("BrushScale"), m_offer.GetNetWidth(kWholeUnit) / kHatchScaleDivisor);
    }
    const bool dashed = q1 == kDashedPen && (object.kind == kLine || object.kind == kBox || object.kind == kHatchedBox);
    if (dashed) {
        const double defaultScale = object.kind == kLine ? kLineDashScale : kBoxDashScale;
        graphic->SetProperty(QStringLiteral("PENSTYLE"), QStringLiteral("DASHED"));
        // A scale of zero or less counts as not given: a line then takes 0.5 and a box 0.2.
        graphic->SetProperty(QStringLiteral("PENSCALE"), q2 > 0 ? q2 : defaultScale);
    }
    SetGraphicPenColor(*graphic, kByLayer);
    // a dashed line keeps the width of its layer's pen as it is
    if (!(dashed && object.kind == kLine))
        graphic->SetProperty(QStringLiteral("PenWidth"), kByLayer);
    graphic->AddProperty(QStringLiteral("IDSECTION"), qint32(object.sectionPos));
    return graphic;
}

void ProductionDrawing::DrawDimensionObject(const infoOggettiCad& object, double xOrigin, double yOrigin)
{
    // the dimensions add the view y offset themselves
    const double x1 = object.x1 + xOrigin;
    const double x2 = object.x2 + xOrigin;
    const double y1 = object.y1 + yOrigin;
    const double y2 = object.y2 + yOrigin;
    // In dimension objects pen carries the side and penScale the value; a leader reads the same
    // two fields in its own way below.
    const int side = TruncateToInt32(object.pen);
    const double value = object.penScale;

    QList<CadGraphic*> dimensions;
    switch (object.kind) {
    case kDimension:
    case kVerticalDimension:
    case kHorizontalDimension: {
        // A kDimension is judged by the object's own x values, before the origin is added, so
        // rounding in the sum cannot make equal ones differ.
        const bool vertical =
            object.kind == kVerticalDimension || (object.kind == kDimension && object.x1 == object.x2);
        dimensions << (vertical ? AddVerticalDimension(x1, y2, x2, y1, side, value, object.layer, object.text2)
                                : AddHorizontalDimension(x1, y2, x2, y1, side, value, object.layer, object.text2));
        break;
    }
    case kLinearDimension:
        dimensions << AddLinearDimension(x1, y2, x2, y1, side, value, object.layer, object.text2);
        break;
    case kLeader:
        dimensions << AddLeaderDimension(x1, y2, x2, y1, object.text1, object.pen,
                                         qint16(TruncateToInt32(object.penScale)), object.layer);
        break;
    case kVerticalChain: {
        // x2 holds the y where the second span starts
        const double secondStart = object.x2 + yOrigin;
        // With y1 = 0, y2 = 1000, x2 = 400 and y3 = 800 the chain measures 1000 to 0, 400 to 0 and
        // 1000 to 800, each moved by yOrigin. When y3 equals y2 the third span would have no
        // length and is left out.
        dimensions << AddVerticalDimension(x1, y2, x1, y1, side, value, object.layer, object.text2);
        dimensions << AddVerticalDimension(x1, secondStart, x1, y1, side, object.offset2, object.layer, object.text2);
        if (object.y2 != object.y3)
            dimensions << AddVerticalDimension(x1, y2, x1, object.y3 + yOrigin, side, object.offset3, object.layer,
                                               object.text2);
        break;
    }
    default:
        break;
    }
    for (CadGraphic* dimension : std::as_const(dimensions)) {
        if (dimension)
            dimension->AddProperty(QStringLiteral("IDSECTION"), qint32(object.sectionPos));
    }
}

void ProductionDrawing::MirrorSelection(bool leftRight)
{
    CadSelection& selection = Drawing().Selection();
    const CadExtents extents = selection.Extents();
    // Mirroring maps x to sumX - x, so the selection keeps its place: with extents from 100 to 300
    // the sum is 400, and a point at 100 goes to 300. The sums are taken before the loop so that
    // all items turn about one axis.
    const double sumX = extents.Min().x + extents.Max().x;
    const double sumY = extents.Min().y + extents.Max().y;
    const CadMatrix mirror = leftRight ? CadMatrix({-1, 0, 0, sumX, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})
                                       : CadMatrix({1, 0, 0, 0, 0, -1, 0, sumY, 0, 0, 1, 0, 0, 0, 0, 1});
    for (int i = 0; i < selection.Count(); ++i)
        selection.Item(i)->Transform(mirror);
}

void ProductionDrawing::StoreSectionExtent(const CadGraphic* graphic, int sectionPos)
{
    // Positions count from 1, the offer's sections from 0; a position of 0 or less belongs to no
    // section.
    if (sectionPos <= 0 || !graphic)
        return;
    CBaseSect* section = m_offer.GetSection(sectionPos - 1);
    if (!section)
        return;
    const CadExtents extents = graphic->Extents();
    const double left = extents.Min().x;
    // A graphic without width is widened by 1, and one without height likewise below, since
    // UniteRects would drop it as empty: a vertical line at 250 becomes 250 to 251.
    const double right = extents.Max().x == left ? left + 1 : extents.Max().x;
    const double bottom = extents.Min().y;
    const double top = extents.Max().y == bottom ? bottom + 1 : extents.Max().y;
    // The rectangle's top holds the smaller y, because y grows upwards in the drawing but
    // downwards in a QRect.
    QRect rect(QPoint(TruncateToInt32(left), TruncateToInt32(bottom)),
               QPoint(TruncateToInt32(right), TruncateToInt32(top)));
    section->AddDamperCutouts(rect, m_nCurrentViewType);
    // The frame grows with each graphic stored for the section; nothing here resets it.
    section->m_casing.drawingFrame = UniteRects(section->m_casing.drawingFrame, rect);
    section->Reserved94(rect, m_nCurrentViewType);
}

void ProductionDrawing::SetGraphicPenColor(CadGraphic& graphic, const CadValue& colour)
{
    graphic.SetProperty(QStringLiteral("PenColor"), colour);
}

CadGraphic* ProductionDrawing::AddDoubleLine(double x1, double y1, double x2, double y2, double width,
                                             const QString& layerName)
{
    CadGraphic* line = Drawing().Graphics().Add(CadGraphicKind::DoubleLine);
    line->SetProperty(QStringLiteral("$DLINEWID"), width);
    line->SetProperty(QStringLiteral("$DLINEALG"), qint16(0));
    line->AppendVertex({x1, y1, 0, {}});
    line->AppendVertex({x2, y2, 0, {}});
    SetGraphicPenColor(*line, kByLayer);
    // If the layer is refused the user is told, but the line stays in the drawing and is still
    // returned, so callers can go on setting its properties. An empty name skips the assignment.
    if (!layerName.isEmpty() && !line->SetLayer(layerName))
        ShowMissingLayer(layerName);
    return line;
}

bool ProductionDrawing::IsComponentOnlyUnit() const
{
    return m_offer.HasComponentOnlySection();
}
