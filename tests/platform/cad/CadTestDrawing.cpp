/*
 * Builds the drawings that the renderer tests paint and measure. The constructor makes the layers
 * first, then adds graphics straight to a layer or to the drawing's own list, and keeps pointers
 * to the few that tests look up. Blocks are built as loose graphics, registered under a name and
 * placed by reference, so a block comes before the references to it. The coordinates are part of
 * the tests: some sample pixels at fixed points, so moving a graphic can break a test far from
 * here.
 */
#include "platform/cad/CadTestDrawing.h"

#include "platform/cad/CadBlock.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"

#include <numbers>

namespace {

// The points become vertices in the order given, which matters because each kind reads its
// vertices by position: a circle takes its centre first, then a point on its rim.
CadGraphic* addChild(CadGraphic* parent, CadGraphicKind kind, std::initializer_list<CadPoint> points)
{
    CadGraphic* child = parent->Children().Add(kind);
    for (const CadPoint& p : points)
        child->AppendVertex({p.x, p.y, p.z, {}});
    return child;
}

// Marks the pen as taking its colour from the layer: the renderer test expects redLine, so marked,
// to come out red.
void byLayer(CadGraphic* graphic)
{
    graphic->SetProperty(QStringLiteral("PenColor"), qint32(-3));
}

} // namespace

// The order sets the place of each pattern in the drawing, since the constructor lays them out by
// index, five to a row.
QStringList CadTestDrawing::Patterns()
{
    return {QStringLiteral("ANSI31"), QStringLiteral("ANSI32"), QStringLiteral("ANSI33"), QStringLiteral("ANSI34"),
            QStringLiteral("ANSI35"), QStringLiteral("ANSI36"), QStringLiteral("ANSI37"), QStringLiteral("ANSI38"),
            QStringLiteral("HONEY"),  QStringLiteral("HONEYCOMB")};
}

// The dimension joins the drawing's own list and gets its layer by name. The sizes set here are
// only defaults: the graphic is returned so that a caller can set its own, as the tests do with
// $DIMTXT. kindValue is cast without a check, so it must be a CadGraphicKind value.
CadGraphic* AddTestDimension(CadDrawing& drawing, int kindValue, const CadPoint& first, const CadPoint& second,
                             const CadPoint& onLine, const CadPoint& text, const QString& layer)
{
    CadGraphic* dimension = drawing.Graphics().Add(static_cast<CadGraphicKind>(kindValue));
    // Six vertices, in another order than the parameters: the text point comes first and again in
    // the last two places, with the two measured points and the point on the dimension line
    // between.
    for (const CadPoint& p : {text, first, second, onLine, text, text})
        dimension->AppendVertex({p.x, p.y, p.z, {}});
    dimension->SetLayer(layer);
    dimension->SetProperty(QStringLiteral("$DIMTXT"), 30.0);
    dimension->SetProperty(QStringLiteral("$DIMASZ"), 15.0);
    dimension->SetProperty(QStringLiteral("$DIMGAP"), 6.0);
    dimension->SetProperty(QStringLiteral("$DIMTAD"), qint16(1));
    dimension->SetProperty(QStringLiteral("$DIMBLK1"), qint32(12));
    dimension->SetProperty(QStringLiteral("$DIMPOST"), QStringLiteral(" "));
    byLayer(dimension);
    return dimension;
}

CadTestDrawing::CadTestDrawing()
{
    CadLayer* black = drawing.DefaultLayer();
    CadLayer* red = drawing.AddLayer(QStringLiteral("red"));
    red->SetColor(QColor(255, 0, 0));
    CadLayer* dims = drawing.AddLayer(QStringLiteral("quote"));
    dims->SetColor(QColor(0, 0, 255));
    CadLayer* hidden = drawing.AddLayer(QStringLiteral("hidden"));
    hidden->SetColor(QColor(0, 160, 0));
    hidden->SetVisible(false);

    // This frame encloses the other graphics, so it sets the extents that the page is fitted to.
    byLayer(black->AddBox({0, 0}, {2000, 1200}));
    redLine = red->AddLine({100, 100}, {600, 100});
    byLayer(redLine);
    blackLine = black->AddLine({100, 150}, {600, 150});
    byLayer(blackLine);
    CadGraphic* dashed = black->AddLine({100, 200}, {600, 200});
    dashed->SetProperty(QStringLiteral("PENSTYLE"), QStringLiteral("DASHED"));
    dashed->SetProperty(QStringLiteral("PENSCALE"), 0.5);
    byLayer(black->AddTwoPointLine({100, 250}, {600, 250}));
    taggedLine = black->AddLine({100, 300}, {600, 300});
    taggedLine->AddProperty(QStringLiteral("IDSECTION"), qint32(3));
    taggedLine->SetProperty(QStringLiteral("Info"), QStringLiteral("tagged"));
    taggedLine->AddProperty(QStringLiteral("Mirror"), qint16(1));
    byLayer(black->AddCircle({250, 500}, {350, 500}));
    byLayer(red->AddArc({450, 450}, {650, 450}, 1.0));

    CadGraphic* text = drawing.Graphics().Add(CadGraphicKind::Text);
    text->AppendVertex({100, 1000, 0, {}});
    text->SetProperty(QStringLiteral("Info"), QStringLiteral("ZEF drawing"));
    text->SetProperty(QStringLiteral("TextSize"), 40.0);

    const QStringList patterns = Patterns();
    for (int i = 0; i < patterns.size(); ++i) {
        // Boxes of 150 in steps of 180 leave gaps of 30. Pattern 7 has column 2 and row 1, so it
        // starts at x = 750 + 360 = 1110 and y = 80 + 180 = 260.
        const double x = 750 + (i % 5) * 180;
        const double y = 80 + (i / 5) * 180;
        CadGraphic* box = red->AddBox({x, y}, {x + 150, y + 150});
        box->SetProperty(QStringLiteral("BrushStyle"), patterns[i]);
        box->SetProperty(QStringLiteral("BrushScale"), 120.0);
        byLayer(box);
    }
    CadGraphic* solid = drawing.Graphics().Add(CadGraphicKind::Hatch);
    for (const CadPoint& p : {CadPoint{750, 450}, CadPoint{900, 450}, CadPoint{825, 560}})
        solid->AppendVertex({p.x, p.y, p.z, {}});
    byLayer(solid);

    CadGraphic* doubleLine = drawing.Graphics().Add(CadGraphicKind::DoubleLine);
    doubleLine->AppendVertex({100, 700, 0, {}});
    doubleLine->AppendVertex({600, 700, 0, {}});
    doubleLine->SetProperty(QStringLiteral("$DLINEWID"), 40.0);
    byLayer(doubleLine);

    CadGraphic* group = drawing.Graphics().Add();
    byLayer(addChild(group, CadGraphicKind::Line, {{100, 800}, {300, 850}}));
    byLayer(addChild(group, CadGraphicKind::Line, {{300, 850}, {600, 800}}));

    // MARK: a 100 x 50 box with a diagonal; PAIR: two MARKs and a circle
    CadGraphic* mark = drawing.Graphics().Add();
    byLayer(addChild(mark, CadGraphicKind::Box, {{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
    byLayer(addChild(mark, CadGraphicKind::Line, {{0, 0}, {100, 50}}));
    // The block is made before its source graphic is deleted; without the deletion the source
    // would stay in the drawing beside the references. The pointer must not be used afterwards.
    drawing.AddBlock(QStringLiteral("MARK"), mark, {0, 0, 0});
    mark->Delete();
    CadGraphic* pair = drawing.Graphics().Add();
    // The MARKs fill y 0 to 50 and 60 to 110, and the circle of radius 25 reaches x = 175, so PAIR
    // measures 175 x 110. Fitted into 380 x 280 its width decides the scale, which is why the
    // block test expects ink from edge to edge across.
    pair->Children().AddBlockReference(QStringLiteral("MARK"), {0, 0, 0}, 1, 1, 1, 0);
    pair->Children().AddBlockReference(QStringLiteral("MARK"), {0, 60, 0}, 1, 1, 1, 0);
    byLayer(addChild(pair, CadGraphicKind::Circle, {{150, 55}, {175, 55}}));
    drawing.AddBlock(QStringLiteral("PAIR"), pair, {0, 0, 0});
    pair->Delete();
    pairReference = drawing.Graphics().AddBlockReference(QStringLiteral("PAIR"), {1300, 650, 0}, 2, 1.5, 1,
                                                         30 * std::numbers::pi / 180);
    drawing.Graphics().AddBlockReference(QStringLiteral("MARK"), {1750, 950, 0}, 1, 1, 1, 0);

    hiddenHatch = drawing.Graphics().Add(CadGraphicKind::Hatch);
    for (const CadPoint& p : {CadPoint{1500, 100}, CadPoint{1900, 100}, CadPoint{1900, 400}, CadPoint{1500, 400}})
        hiddenHatch->AppendVertex({p.x, p.y, p.z, {}});
    hiddenHatch->SetLayer(QStringLiteral("hidden"));
    // The middle of the hatch: (1500 + 1900) / 2 and (100 + 400) / 2. The renderer test expects
    // bare paper around it, so nothing visible may be drawn there; the last pattern column ends at
    // x = 1620.
    hiddenCentre = {1700, 250, 0};

    const QString quote = QStringLiteral("quote");
    horizontalDimension = AddTestDimension(drawing, int(CadGraphicKind::HorizontalDimension), {100, 1050}, {600, 1050},
                                           {600, 1120}, {350, 1120}, quote);
    AddTestDimension(drawing, int(CadGraphicKind::VerticalDimension), {650, 800}, {650, 1100}, {720, 1100},
                     {720, 950}, quote);
    AddTestDimension(drawing, int(CadGraphicKind::LinearDimension), {1000, 800}, {1300, 1000}, {1000, 900},
                     {1100, 960}, quote);
    // The points lie 484.6 apart and the text stands halfway, at 992.3. The value set below
    // differs from that distance, so a label showing the measured length can be told from one
    // showing $DIMVALUE.
    valueDimension = AddTestDimension(drawing, int(CadGraphicKind::HorizontalDimension), {750, 1130}, {1234.6, 1130},
                                      {1234.6, 1160}, {992.3, 1160}, quote);
    valueDimension->SetProperty(QStringLiteral("$DIMVALUE"), 1235.0);
    valueDimension->SetProperty(QStringLiteral("$DIMPREFIX"), QStringLiteral("L="));

    CadGraphic* leader = drawing.Graphics().Add(CadGraphicKind::Leader);
    for (const CadPoint& p : {CadPoint{1600, 1100}, CadPoint{1600, 1100}, CadPoint{1450, 900},
                              CadPoint{1450, 1100}, CadPoint{1600, 1100}, CadPoint{1600, 1100}})
        leader->AppendVertex({p.x, p.y, p.z, {}});
    leader->SetLayer(quote);
    leader->SetProperty(QStringLiteral("$DIMVALUE"), QStringLiteral("Door"));
    leader->SetProperty(QStringLiteral("$DIMTXT"), 30.0);
    leader->SetProperty(QStringLiteral("$DIMASZ"), 20.0);
    leader->SetProperty(QStringLiteral("$DIMGAP"), 6.0);
    byLayer(leader);
}

// Only defines the block; the caller places it. With outlined, the box fixes the extents at 800 x
// 400, so a mirrored reference shifted back by 800 or 400 covers the same area and is drawn at the
// same scale.
void AddFanBlock(CadDrawing& drawing, bool outlined)
{
    CadGraphic* fan = drawing.Graphics().Add();
    if (outlined) {
        CadGraphic* box = fan->Children().Add(CadGraphicKind::Box);
        for (const CadPoint& p : {CadPoint{0, 0}, CadPoint{800, 0}, CadPoint{800, 400}, CadPoint{0, 400}})
            box->AppendVertex({p.x, p.y, p.z, {}});
    }
    CadGraphic* text = fan->Children().Add(CadGraphicKind::Text);
    // The mirror test computes with this anchor: mirrored left to right, the text should end at
    // 800 - 40 = 760.
    text->AppendVertex({40, 180, 0, {}});
    text->SetProperty(QStringLiteral("Info"), QStringLiteral("PAEF 560 M1L"));
    text->SetProperty(QStringLiteral("TextSize"), 60.0);
    drawing.AddBlock(QStringLiteral("FAN"), fan, {0, 0, 0});
    fan->Delete();
}
