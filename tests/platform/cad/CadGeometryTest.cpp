/*
 * Checks the geometry of the drawing model: the extents of groups, arcs and placed blocks, what
 * transforms do to vertices and bulges, and the outline of a double line. Expected values are
 * worked out by hand and compared within a small tolerance. A graphic meant for a group or block
 * is first created on a layer, which puts it in the drawing's list, and then taken out by its
 * index and appended to the group. AddBlock turns such a group's children into a definition that
 * references place.
 */
#include "platform/cad/CadBlock.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"
#include "platform/cad/CadShapes.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

// Room for rounding, mostly from the sines and cosines of turned blocks and arcs.
constexpr double kTolerance = 1e-9;

void expectExtents(const CadExtents& extents, double minX, double minY, double maxX, double maxY)
{
    // Empty extents have no corners worth comparing. ASSERT leaves this helper only, so the
    // calling test carries on with its next statement.
    ASSERT_FALSE(extents.IsEmpty());
    EXPECT_NEAR(extents.Min().x, minX, kTolerance);
    EXPECT_NEAR(extents.Min().y, minY, kTolerance);
    EXPECT_NEAR(extents.Max().x, maxX, kTolerance);
    EXPECT_NEAR(extents.Max().y, maxY, kTolerance);
}

void expectVertex(const CadGraphic& graphic, int index, double x, double y)
{
    EXPECT_NEAR(graphic.Vertex(index).x, x, kTolerance) << "vertex " << index;
    EXPECT_NEAR(graphic.Vertex(index).y, y, kTolerance) << "vertex " << index;
}

} // namespace

TEST(CadExtents, GroupSpansItsChildren)
{
    CadDrawing drawing;
    CadLayer* layer = drawing.DefaultLayer();
    CadGraphic* group = drawing.Graphics().Add();
    EXPECT_TRUE(group->Extents().IsEmpty()) << "an empty group has no extents";

    // AddLine puts the line in the drawing's list, so it must be taken out before the group can
    // own it. Afterwards the group is the one graphic left there.
    group->Children().Append(drawing.Graphics().TakeOut(layer->AddLine({0, 0}, {100, 50})->Index()));
    group->Children().Append(drawing.Graphics().TakeOut(layer->AddCircle({200, 0}, {200, 10})->Index()));

    ASSERT_EQ(drawing.Graphics().Count(), 1);
    // the circle of radius 10 reaches 10 below and 10 beyond its centre
    expectExtents(group->Extents(), 0, -10, 210, 50);
}

TEST(CadExtents, ArcsFollowTheirBulge)
{
    struct Case
    {
        const char* what;
        CadPoint from, to;
        double bulge;
        double minX, minY, maxX, maxY;
    };
    // The bulge is the tangent of a quarter of the arc's angle: 1 for a half circle, since tan(45
    // degrees) = 1, and 0 for a straight line. A positive sign runs counter-clockwise from the
    // first point to the second.
    const Case cases[] = {
        {"half circle counter-clockwise from right to left passes above", {10, 0}, {-10, 0}, 1, -10, 0, 10, 10},
        {"half circle clockwise passes below", {10, 0}, {-10, 0}, -1, -10, -10, 10, 0},
        // quarter arc of the unit circle about (0, 0): b = tan(90 / 4 degrees)
        {"quarter arc stays between its ends", {10, 0}, {0, 10}, std::tan(std::numbers::pi / 8), 0, 0, 10, 10},
        // three quarters from (10, 0) round through (0, 10), (-10, 0), (0, -10)
        {"three-quarter arc reaches three sides", {10, 0}, {0, -10}, std::tan(3 * std::numbers::pi / 8), -10, -10, 10, 10},
        {"no bulge is a straight line", {0, 0}, {30, 40}, 0, 0, 0, 30, 40},
    };
    for (const Case& c : cases) {
        // The helper reports its own lines on a failure, so the trace is what names the case.
        SCOPED_TRACE(c.what);
        CadDrawing drawing;
        const CadGraphic* arc = drawing.DefaultLayer()->AddArc(c.from, c.to, c.bulge);
        expectExtents(arc->Extents(), c.minX, c.minY, c.maxX, c.maxY);
    }
}

TEST(CadExtents, BlockReferenceIsItsBlockPlaced)
{
    CadDrawing drawing;
    CadGraphic* content = drawing.Graphics().Add();
    // 20 wide and 10 high beside the base point (10, 0)
    content->Children().Append(drawing.Graphics().TakeOut(drawing.DefaultLayer()->AddBox({10, 0}, {30, 10})->Index()));
    // The base point is the spot in the block that lands on a reference's insertion point; it is
    // subtracted before scaling and turning.
    ASSERT_NE(drawing.AddBlock(QStringLiteral("B"), content, {10, 0, 0}), nullptr);

    // scaled 2 x 3: 40 x 30; turned a quarter counter-clockwise: x from -30 to 0, y from 0 to 40;
    // then placed at (100, 100)
    const CadGraphic* reference = drawing.Graphics().AddBlockReference(QStringLiteral("B"), {100, 100, 0}, 2, 3, 1,
                                                                       std::numbers::pi / 2);
    ASSERT_NE(reference, nullptr);
    // The far corner (30, 10) shows the order: less the base (20, 10), scaled (40, 30), turned
    // (-30, 40), placed (70, 140). Turning before scaling would give another box.
    expectExtents(reference->Extents(), 70, 100, 100, 140);
}

TEST(CadExtents, CircleInAStretchedTurnedBlockIsAnEllipse)
{
    CadDrawing drawing;
    CadGraphic* content = drawing.Graphics().Add();
    // The second point lies on the circle, so the radius is 10.
    content->Children().Append(drawing.Graphics().TakeOut(drawing.DefaultLayer()->AddCircle({0, 0}, {10, 0})->Index()));
    drawing.AddBlock(QStringLiteral("C"), content, {});

    // stretched to half-axes 20 along x and 10 along y, then turned a quarter: 10 and 20
    const CadGraphic* reference = drawing.Graphics().AddBlockReference(QStringLiteral("C"), {}, 2, 1, 1,
                                                                       std::numbers::pi / 2);
    expectExtents(reference->Extents(), -10, -20, 10, 20);

    // turned by 45 degrees the ellipse spans sqrt((20^2 + 10^2) / 2) to either side
    const CadGraphic* turned = drawing.Graphics().AddBlockReference(QStringLiteral("C"), {}, 2, 1, 1,
                                                                    std::numbers::pi / 4);
    const double half = std::sqrt((400.0 + 100.0) / 2);
    // Half is about 15.81, less than the 20 of the long axis. Turning the corners of the circle's
    // box instead of the curve would give a box that is too large.
    expectExtents(turned->Extents(), -half, -half, half, half);
}

TEST(CadTransform, SelectionMovesScalesAndMirrors)
{
    CadDrawing drawing;
    CadLayer* layer = drawing.DefaultLayer();
    CadGraphic* line = layer->AddLine({100, 0}, {120, 10});
    CadGraphic* arc = layer->AddArc({300, 0}, {280, 0}, 1);  // half circle above, from 280 to 300
    CadGraphic* outside = layer->AddLine({1000, 0}, {1100, 0});
    line->Select();
    arc->Select();
    expectExtents(drawing.Selection().Extents(), 100, 0, 300, 10);

    // left-right mirror about the selection's centre: x' = -x + (minX + maxX)
    const CadExtents box = drawing.Selection().Extents();
    // The values go row by row, with the shift at the end of each row. The first row gives x' = -x
    // + 400, so the line's end at 120 goes to 280.
    const CadMatrix mirror({-1, 0, 0, box.Min().x + box.Max().x, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    for (int i = 0; i < drawing.Selection().Count(); ++i)
        drawing.Selection().Item(i)->Transform(mirror);
    expectVertex(*line, 0, 300, 0);
    expectVertex(*line, 1, 280, 10);
    expectVertex(*arc, 0, 100, 0);
    expectVertex(*arc, 1, 120, 0);
    EXPECT_EQ(arc->Bulge(), -1) << "a mirrored arc turns the other way, still above its chord";
    expectExtents(arc->Extents(), 100, 0, 120, 10);
    // Not selected, so the mirror passes it by.
    expectVertex(*outside, 0, 1000, 0);

    line->Move(5, -5, 0);
    expectVertex(*line, 0, 305, -5);

    // scaled about (305, -5) by 2 and 3
    line->Scale(2, 3, 1, CadPoint{305, -5, 0});
    expectVertex(*line, 0, 305, -5);
    // After the move the second vertex is (285, 5). Its distance from the centre, (-20, 10),
    // becomes (-40, 30), which puts it at (265, 25).
    expectVertex(*line, 1, 305 + 2 * (285 - 305), -5 + 3 * (5 - -5));
}

TEST(CadTransform, ScaleWithoutCentreKeepsTheCentreOfTheExtents)
{
    CadDrawing drawing;
    CadGraphic* box = drawing.DefaultLayer()->AddBox({0, 0}, {40, 20});
    box->Scale(3, 3, 0);
    // The centre (20, 10) stays put while the half sizes grow from 20 and 10 to 60 and 30, giving
    // x -40 to 80 and y -20 to 40.
    expectExtents(box->Extents(), 20 - 60, 10 - 30, 20 + 60, 10 + 30);
}

TEST(CadTransform, MovedReferenceCarriesItsBlock)
{
    CadDrawing drawing;
    CadGraphic* content = drawing.Graphics().Add();
    content->Children().Append(drawing.Graphics().TakeOut(drawing.DefaultLayer()->AddLine({0, 0}, {10, 10})->Index()));
    drawing.AddBlock(QStringLiteral("L"), content, {});
    CadGraphic* reference = drawing.Graphics().AddBlockReference(QStringLiteral("L"), {0, 0, 0}, 1, 1, 1, 0);

    // Moving changes where the reference places the block, not the graphics in the definition,
    // which other references may share.
    reference->Move(50, 60, 0);
    expectExtents(reference->Extents(), 50, 60, 60, 70);
    // the block itself stays where it was defined
    expectExtents(drawing.Block(QStringLiteral("L"))->Graphics().Extents(), 0, 0, 10, 10);
}

// A double line 40 wide along y = 700 from x = 100 to 600: its two sides, and the caps its
// properties ask for across either end.
TEST(CadShapes, ADoubleLineClosesTheEndsItsCapsAskFor)
{
    // The width of 40 is shared evenly, 20 to either side of y = 700.
    const QLineF upper(100, 720, 600, 720);
    const QLineF lower(100, 680, 600, 680);
    const QLineF startCap(100, 720, 100, 680);
    const QLineF endCap(600, 720, 600, 680);
    const struct
    {
        // Held as qint16 because that is the type in which the cap properties are set below.
        qint16 start, end;
        QList<QLineF> lines;
    } cases[] = {
        {0, 0, {upper, lower}},
        {1, 0, {upper, lower, startCap}},
        {0, 1, {upper, lower, endCap}},
        {1, 1, {upper, lower, startCap, endCap}},
    };
    for (const auto& c : cases) {
        CadDrawing drawing;
        CadGraphic* line = drawing.Graphics().Add(CadGraphicKind::DoubleLine);
        line->AppendVertex({100, 700, 0, {}});
        line->AppendVertex({600, 700, 0, {}});
        line->SetProperty(QStringLiteral("$DLINEWID"), 40.0);
        line->SetProperty(QStringLiteral("$DLINECS"), c.start);
        line->SetProperty(QStringLiteral("$DLINECE"), c.end);
        // Both the order of the lines and the direction of each one count, since QLineF compares
        // start with start and end with end: the sides come first, then the start cap, then the
        // end cap, each cap drawn from the upper side to the lower.
        EXPECT_EQ(cadshapes::doubleLines(*line), c.lines) << "caps " << c.start << " " << c.end;
    }
}
