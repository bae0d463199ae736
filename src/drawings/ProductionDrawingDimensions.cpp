/*
 * Builds the dimensions and leaders of a production drawing as CAD graphics. The horizontal,
 * vertical and linear methods get a styled graphic from NewDimension, append six vertices in a
 * fixed order, then let ApplyValue write a fixed figure if one is given. The leader skips
 * NewDimension and sets its own layer, arrows and text. All of them add m_nViewYOffset to the y
 * they are given, so callers pass coordinates relative to the view. They also share
 * m_documentTextHeight, which the first styled graphic fixes and DimensionRowSpacing reads to
 * space the rows.
 */
#include "drawings/ProductionDrawing.h"
#include "drawings/ModuleDrawingValues.h"

#include "app/InterfaceText.h"
#include "drawings/DrawingEngineError.h"
#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The horizontal dimension and the leader stand 100 above the points they are given; so does the
// line of the linear dimension above its first point.
constexpr double kRaise = 100.0;
// a horizontal dimension of any side but the one below has its line this far above its second point
constexpr double kLineAboveSecondPoint = 200.0;
using ModuleDrawingValues::kBelowSide;
using ModuleDrawingValues::kRightSide;
// a vertical dimension's points stand 50 right of the given x; its line 150 right of the second
// point on side 2, else 50 left of it
constexpr double kVerticalShift = 50.0;
constexpr double kRightLine = 150.0;
constexpr double kLeftLine = -50.0;
// a text fits a dimension when 1.2 times its height does; else it is 0.9 of the length high
constexpr double kTextFitFactor = 1.2;
// the gap between a text and its line, of the view's text height
constexpr double kTextGapFactor = 0.25;
// a row of dimensions keeps half a text clear above its texts, below the next row's line
constexpr double kClearAboveText = 0.5;
constexpr double kFittedTextFactor = 0.9;
constexpr qint16 kBlockArrow = 1;
// Makes the leader write 0 to $DIMTBST; any other kind, the block arrow included, writes 1.
constexpr qint16 kNoTextBox = 2;
constexpr qint32 kByLayer = -3;

// A definition vertex with its six flags, each 'T' or 'F'.
CadVertex Vertex(double x, double y, double z, const char (&flags)[7])
{
    // The array reference of seven chars holds six letters and the terminator, so a literal with
    // too many flags does not compile. Any letter other than 'T' counts as false.
    CadVertex vertex{x, y, z, {}};
    for (std::size_t i = 0; i < vertex.flags.size(); ++i)
        vertex.flags[i] = flags[i] == 'T';
    return vertex;
}

// The list order is the order in the graphic, and each vertex has its role by position, so callers
// must not reorder their six entries.
void AppendVertices(CadGraphic& graphic, std::initializer_list<CadVertex> vertices)
{
    for (const CadVertex& vertex : vertices)
        graphic.AppendVertex(vertex);
}

} // namespace

// Gives the pitch between stacked dimension rows: the configured spacing, or more when the text
// needs it. With both text heights at 100, the text is 120, half of it stays clear (60) and the
// gap is 25, so a row takes at least 205.
double ProductionDrawing::DimensionRowSpacing() const
{
    // Until a first dimension has been styled the document height is 0, so the current height
    // stands in, the same one ApplyDimensionStyle would then adopt. The factor has to match the
    // 1.2 written to $DIMTXT there.
    const double text = kTextFitFactor * (m_documentTextHeight != 0 ? m_documentTextHeight : m_dDimensionTextHeight);
    const double row = std::ceil(text * (1 + kClearAboveText) + kTextGapFactor * m_dDimensionTextHeight);
    return std::max(m_offer.UnitCasing().m_productionView.dimensionRowSpacingMm, row);
}

QString ProductionDrawing::DefaultDimensionLayer() const
{
    return m_pQuoteLayer ? m_pQuoteLayer->Name() : QStringLiteral("quote");
}

// Returns null when no dimension is to be made, so callers must test the result before appending
// vertices. The distance is compared exactly, without a tolerance, and the test comes before Add
// so that a refused dimension leaves no graphic behind.
CadGraphic* ProductionDrawing::NewDimension(CadGraphicKind kind, double distance, const QString& layer,
                                            const QString& text)
{
    // a linear dimension of two points with one x is still made
    if (distance == m_offer.GetFixedReal50() || (distance == 0 && kind != CadGraphicKind::LinearDimension))
        return nullptr;
    const QString layerName = layer.isEmpty() ? DefaultDimensionLayer() : layer;
    RequiredLayer(layerName);
    CadDrawing& drawing = Drawing();
    CadGraphic* dimension = drawing.Graphics().Add(kind);
    ApplyDimensionStyle(*dimension);
    // Must follow ApplyDimensionStyle, which writes $DIMTXT itself. With a text height of 100, a
    // distance of 110 is less than the 120 needed, so the text becomes 99 high; at 200 the style's
    // height stays.
    if (kTextFitFactor * m_dDimensionTextHeight > distance)
        dimension->SetProperty(QStringLiteral("$DIMTXT"), kFittedTextFactor * distance);
    if (!text.isEmpty())
        dimension->SetProperty(QStringLiteral("$DIMPREFIX"), text);
    dimension->SetLayer(layerName);
    return dimension;
}

// Zero or a negative value means no fixed figure: neither property is written. The panel chains
// pass -1 for this. Otherwise both properties come from the same rounded number, so 1249.6 gives
// 1250 in each.
void ProductionDrawing::ApplyValue(CadGraphic& dimension, double value) const
{
    if (value <= 0)
        return;
    const double rounded = RoundToDecimals(value, 0);
    dimension.SetProperty(QStringLiteral("$DIMVALUE"), rounded);
    dimension.SetProperty(QStringLiteral("Info"), FormatNumber(rounded, 0));
}

CadGraphic* ProductionDrawing::AddHorizontalDimension(double x1, double y1, double x2, double y2, int side,
                                                      double value, const QString& layer, const QString& text)
{
    CadGraphic* dimension = NewDimension(CadGraphicKind::HorizontalDimension, std::abs(x1 - x2), layer, text);
    if (!dimension)
        return nullptr;
    const double yv = m_nViewYOffset;
    // With y2 at 1000 and no view offset, the measured point stands at 1100 and the line at 1000
    // for the side below, or at 1200 for any other side.
    const double lineY = side == kBelowSide ? y2 + yv : y2 + yv + kLineAboveSecondPoint;
    const double middleX = (x1 + x2) / 2;
    AppendVertices(*dimension, {Vertex(x1 + (x2 - x1) / 3, y1 + yv + kRaise, 0, "FFFFFF"),
                                Vertex(x1, y1 + yv + kRaise, 0, "FFFTTF"),
                                Vertex(x2, y2 + yv + kRaise, 0, "FFFTTF"),
                                Vertex(x2, lineY, 0, "FFFTFF"),
                                Vertex(middleX, lineY, 0, "FTFTFT"),
                                Vertex(middleX, lineY, 0, "FFFFFF")});
    ApplyValue(*dimension, value);
    return dimension;
}

CadGraphic* ProductionDrawing::AddVerticalDimension(double x1, double y1, double x2, double y2, int side,
                                                    double value, const QString& layer, const QString& text)
{
    CadGraphic* dimension = NewDimension(CadGraphicKind::VerticalDimension, std::abs(y1 - y2), layer, text);
    if (!dimension)
        return nullptr;
    const double yv = m_nViewYOffset;
    // The line counts from the given x2, not from the shifted point. With x2 at 1000 the point
    // stands at 1050 and the line at 1150 on the right side, or at 950 otherwise.
    const double lineX = x2 + (side == kRightSide ? kRightLine : kLeftLine);
    const double middleY = ((y1 + yv) + (y2 + yv)) / 2;
    // the first vertex at a third of the sum of the two raised y, not a third of the way
    AppendVertices(*dimension, {Vertex(x1 + kVerticalShift, (y1 + y2 + 2 * yv) / 3, 0, "FFFFFF"),
                                Vertex(x1 + kVerticalShift, y1 + yv, 0, "FTFTTF"),
                                Vertex(x2 + kVerticalShift, y2 + yv, 0, "FTFTTF"),
                                Vertex(lineX, y2 + yv, 0, "FTFTFF"),
                                Vertex(lineX, middleY, 0, "FTFTFF"),
                                Vertex(lineX, middleY, 0, "FFFFFF")});
    ApplyValue(*dimension, value);
    return dimension;
}

// The unnamed side argument keeps the parameter list equal to that of the other two; the line's
// place does not depend on it.
CadGraphic* ProductionDrawing::AddLinearDimension(double x1, double y1, double x2, double y2, int,
                                                  double value, const QString& layer, const QString& text)
{
    CadGraphic* dimension = NewDimension(CadGraphicKind::LinearDimension, std::abs(x1 - x2), layer, text);
    if (!dimension)
        return nullptr;
    const double yv = m_nViewYOffset;
    const double middleX = (x1 + x2) / 2;
    const double middleY = ((y1 + yv) + (y2 + yv)) / 2;
    AppendVertices(*dimension, {Vertex(middleX, middleY, 0, "FFFFFF"),
                                Vertex(x1, y1 + yv, 0, "FTFTTF"),
                                Vertex(x2, y2 + yv, 0, "FTFTTF"),
                                Vertex(x1, y1 + yv + kRaise, 1, "FTFTFF"),
                                Vertex(middleX, middleY, 0, "FTFTFT"),
                                Vertex(middleX, middleY, 0, "FFFFFF")});
    ApplyValue(*dimension, value);
    return dimension;
}

// Unlike the dimensions, a leader is made whatever the distance between its points, and its text
// is never shrunk to fit. The result is therefore not null on account of a short length.
CadGraphic* ProductionDrawing::AddLeaderDimension(double x1, double y1, double x2, double y2, const QString& text,
                                                  double arrowSize, qint16 arrowKind, const QString& layer)
{
    CadGraphic* leader = Drawing().Graphics().Add(CadGraphicKind::Leader);
    ApplyDimensionStyle(*leader);
    const QString layerName = layer.isEmpty() ? DefaultDimensionLayer() : layer;
    // A refused layer is only reported to the user; the leader stays in the drawing and is still
    // completed and returned.
    if (!leader->SetLayer(layerName))
        platform::showMessage(QStringLiteral("Problema con layer %1").arg(layerName));
    SetGraphicPenColor(*leader, kByLayer);
    const double yv = m_nViewYOffset;
    const double textY = y2 + yv + kRaise;
    // The path runs level at the text's height from x2 to x1, then meets the first point
    // vertically. For points (0, 0) and (500, 300) without offset, the text stands at (500, 400),
    // the corner at (0, 400) and the end at (0, 100).
    AppendVertices(*leader, {Vertex(x2, textY, 0, "FFFFFF"),
                             Vertex(x2, textY, 0, "FTFTTF"),
                             Vertex(x1, y1 + yv + kRaise, 0, "FTFTTF"),
                             Vertex(x1, textY, 0, "FTFTFF"),
                             Vertex(x2, textY, 0, "FTFTFT"),
                             Vertex(x2, textY, 0, "FFFFFF")});
    // These writes come after ApplyDimensionStyle because several replace its values, such as
    // $DIMASZ, which the style sets to 10.
    const auto set = [leader](const char* name, const CadValue& value) {
        leader->SetProperty(QLatin1String(name), value);
    };
    set("$DIMASZ", arrowSize);
    set("$DIMTBST", qint16(arrowKind == kNoTextBox ? 0 : 1));
    set("$DIMFIT", qint16(3));
    set("$DIMSHO", qint16(1));
    set("$DIMUNIT", qint16(0));
    // Replaces the style's arrow blocks and reverses its $DIMTIH and $DIMTIX, so it too depends on
    // the style having been applied first.
    if (arrowKind == kBlockArrow) {
        set("$DIMBLK1", 11.0);
        set("$DIMBLK2", 11.0);
        set("$DIMALTZ", 8.0);
        set("$DIMTIH", qint32(1));
        set("$DIMTIX", qint16(0));
        set("$DIMTBSZ", qint16(0));
    }
    set("$DIMCLRD", -3.0);
    set("$DIMCLRE", -3.0);
    set("$DIMVALUE", text);
    set("Info", text);
    return leader;
}

void ProductionDrawing::ApplyDimensionStyle(CadGraphic& dimension)
{
    // The first graphic styled fixes the height used for $DIMTXT from then on. A later change of
    // m_dDimensionTextHeight still alters $DIMGAP and the fit test in NewDimension, but not this
    // base height.
    if (m_documentTextHeight == 0)
        m_documentTextHeight = m_dDimensionTextHeight;
    // Applied from top to bottom, so for a name listed twice the later entry wins; keep the order
    // when editing.
    const std::pair<const char*, CadValue> style[] = {
        {"$DIMTXT", 1.2 * m_documentTextHeight},
        {"$DIMTIH", qint32(0)},
        {"$DIMBLK1", qint32(12)},
        {"$DIMBLK2", qint32(12)},
        {"$DIMASO", qint16(0)},
        {"$DIMTOH", qint32(0)},
        {"TextFont", QStringLiteral("Arial")},
        {"$DIMASZ", 10.0},
        {"$DIMGAP", kTextGapFactor * m_dDimensionTextHeight},
        {"$DIMTAD", qint16(1)},
        {"$DIMZIN", qint16(12)},
        {"$DIMAUN", qint16(0)},
        {"$DIMPOST", QStringLiteral(" ")},
        {"$DIMTIX", qint16(1)},
        {"PenColor", qint32(-3)},
        {"$DIMCLRT", qint32(-3)},
        {"$DIMCLRE", qint32(-3)},
        {"$DIMCLRD", qint32(-3)},
        {"$DIMUNIT", qint16(0)},
        {"$DIMFIT", qint16(3)},
        {"$DIMSHO", qint16(1)},
        {"$DIMAZIN", qint16(0)},
        {"$DIMADEC", qint16(0)},
        {"$DIMATFIT", qint16(0)},
        {"$DIMLWD", -4.0},
        {"$DIMLWE", -4.0},
        {"$DIMCEN", 0.25},
        {"$DIMJOGANG", 0.785398},
        {"$DIMLDRBLK", qint16(1)},
        {"$DIMUPT", qint16(0)},
        {"$DIMUNITS", qint32(0)},
        {"$DIMALTUNITS", qint32(0)},
        {"$DIMARCSYM", qint16(0)},
        {"$DIMFXL", 1.0},
        {"$DIMFXLON", qint16(0)},
        {"$DIMLIM", qint16(0)},
        {"$DIMLTEX1", qint32(-3)},
        {"$DIMLTEX2", qint32(-3)},
        {"$DIMLTYPE", qint32(-3)},
        {"$DIMLTYPE", qint32(0xFFFFFF)},  // the second write stands
        {"$DIMTXSTY", qint32(65537)},
    };
    // The one variable the graphic may refuse; a refusal of any other stops the styling with an
    // error that names it.
    const QString optional = QStringLiteral("$DIMTXSTY");
    for (const auto& [name, value] : style) {
        const QString variable = QLatin1String(name);
        if (!dimension.SetProperty(variable, value) && variable != optional)
            throw DrawingEngineError(InterfaceText(995001).arg(variable));
    }
}
