/*
 * Checks the drawing records that a section appends to a module for its dampers: louvre strips
 * along x or y, hatched strips in elevation and plan, and the projecting hood. Each test calls one
 * drawing method, picks out one view's shapes with Shapes and compares them in order with lines
 * (L) and rectangles (R) worked out by hand. Order matters because parts of a drawing are picked
 * by their place in the list. The methods share the unit's object counter, which gives each call
 * its own group number. Some tests also write a picture of the result.
 */
#include "production/CasingModel.h"
#include "support/CadShapes.h"
#include "support/FakeUnit.h"

#include <gtest/gtest.h>

#include <QList>
#include <QSet>

#include <algorithm>

// End x 200 with a 160 mm louvre: the strip runs from 70 to 200, six teeth and one of 2.74 mm.
TEST(CBaseSectDamperStrips, LouvreStripAlongX)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(7);
    infoPannelliSezione module;
    // The strip starts at 200 - 160 + 30 = 70 and lies between y 400 and 500, which is the given y
    // less the height of 100.
    section.AddDamperStripRecords(1, 500.0, 100, module, 200.0, 0);

    const QList<CadShape> shapes = Shapes(module, 1);
    // Three lines for each of the six whole teeth, two for the short one, two frame lines and two
    // end bars.
    ASSERT_EQ(shapes.size(), 6 * 3 + 2 + 2 + 2);
    // Teeth are 21.21 mm wide and alternate: the first runs inwards from both edges, to 421.21 and
    // 478.79, and the second runs back out to 400 and 500. Each adds an upright line between the
    // inner points.
    ExpectShapes(shapes.mid(0, 6),
                 {L(70, 500, 91.21, 478.79), L(70, 400, 91.21, 421.21), L(91.21, 421.21, 91.21, 478.79),
                  L(91.21, 478.79, 112.42, 500), L(91.21, 421.21, 112.42, 400),
                  L(112.42, 421.21, 112.42, 478.79)},
                 "first two teeth");
    // the seventh tooth falls again and is cut at the strip's end
    const double x = 70 + 6 * 21.21;
    // Six teeth reach 70 + 127.26 = 197.26, which leaves 2.74 up to 200. The cut tooth has two
    // slanted lines and no upright. The end bars stand 30 mm beyond the strip, from 370 to 530.
    ExpectShapes(shapes.mid(18),
                 {L(x, 400, 200, 400 + (200 - x)), L(x, 500, 200, 500 - (200 - x)),
                  L(45, 500, 70, 500), L(45, 400, 70, 400),
                  R(40, 5, 370, 530), R(195, 5, 370, 530)},
                 "short tooth, frame and end bars");
    for (const infoOggettiCad& o : module.cadObjects) {
        EXPECT_EQ(o.layer, QStringLiteral("SERRANDE"));
        EXPECT_EQ(o.sectionPos, 1);
        EXPECT_EQ(o.groupId, 0);
    }
    WritePicture(module, 1, QStringLiteral("damper-louvre-along-x.svg"));
}

// A louvre of 56.21 mm: one whole tooth and a rising one of 5 mm; the end x is truncated.
TEST(CBaseSectDamperStrips, LouvreStripEndsWithAShortRisingTooth)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(7);
    section.louvreDepth = 56.21;
    infoPannelliSezione module;
    // The fraction of 100.9 still counts in the start, 74.69, but the last tooth and the end bars
    // use 100.
    section.AddDamperStripRecords(4, 300.0, 100, module, 100.9, 0);
    // x0 = 100.9 - 56.21 + 30 = 74.69, end 100, rest 100 - 95.9 = 4.1
    const double x0 = 100.9 - 56.21 + 30;
    const double x1 = x0 + 21.21;
    const double d = 100 - x1;
    // The three lines of the whole tooth are skipped; the short one starts from its inner points,
    // 221.21 and 300 - 21.21 = 278.79, and moves outwards by the 4.1 left.
    ExpectShapes(Shapes(module, 4).mid(3, 2),
                 {L(x1, 221.21, 100, 221.21 - d), L(x1, 278.79, 100, 278.79 + d)}, "rising short tooth");
    // Three tooth lines, two short ones and two frame lines come before the bars, hence index 7.
    ExpectShapes(Shapes(module, 4).mid(7), {R(100 - 56.21, 5, 170, 330), R(95, 5, 170, 330)}, "bars");
}

// From y 100 to 130 at x 500, depth 160: a whole tooth, then a rising one of 8.79 mm.
TEST(CBaseSectDamperStrips, LouvreStripAlongYInBothViews)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(7);
    infoPannelliSezione module;
    section.AddDamperStripRecordPairs(500.0, 100.0, module, 160.0, 130.0, false, false);

    // The louvre spans x 340 to 500, the given x less the depth. After the first tooth 130 -
    // 121.21 = 8.79 is left, so the inner points move out to 352.42 and 487.58. The bars are 225
    // wide, 32.5 beyond the louvre on both sides, and each ends 3 mm above its lower edge.
    const QList<CadShape> expected{
        L(500, 100, 478.79, 121.21), L(340, 100, 361.21, 121.21), L(361.21, 121.21, 478.79, 121.21),
        L(361.21, 121.21, 352.42, 130), L(478.79, 121.21, 487.58, 130),
        L(502.5, 100, 502.5, 105), L(337.5, 100, 337.5, 105),
        R(307.5, 225, 97, 100), R(307.5, 225, 127, 130)};
    ExpectShapes(Shapes(module, 1), expected, "view 1");
    ExpectShapes(Shapes(module, 3), expected, "view 3");
    EXPECT_EQ(module.cadObjects[0].view, 1);
    EXPECT_EQ(module.cadObjects[1].view, 3);  // each object in both views in turn
    EXPECT_EQ(Views(module), (QSet<int>{1, 3}));
    WritePicture(module, 1, QStringLiteral("damper-louvre-along-y.svg"));
}

TEST(CBaseSectDamperStrips, LouvreStripAlongYViewsAndEnd)
{
    // net height 6001 + profile 50 for the section at position 1 of the fake unit
    struct Case { const char* label; double length; bool plan; bool side; QSet<int> views; double end; };
    // The two flags choose the views: plan gives 4 and 5 whatever the side flag says, otherwise
    // the side flag chooses between 1 and 3 or 0 and 2. A length of 0 stands for the unit height
    // in the elevations, 6001 + 50 = 6051, but in plan it is taken as it is.
    const Case cases[] = {
        {"side elevations, unit height", 0, false, false, {1, 3}, 6051},
        {"end elevations", 0, false, true, {0, 2}, 6051},
        {"plan, given length", 400, true, false, {4, 5}, 400},
        {"plan without length ends at 0", 0, true, true, {4, 5}, 0},
        {"given length", 400, false, true, {0, 2}, 400},
    };
    for (const Case& c : cases) {
        FakeUnit unit;
        FakeSection& section = unit.Add(7);
        infoPannelliSezione module;
        section.AddDamperStripRecordPairs(500.0, 100.0, module, 160.0, c.length, c.plan, c.side);
        EXPECT_EQ(Views(module), c.views) << c.label;
        // The end bar is added last and closes the strip, so its upper edge shows where the strip
        // ended.
        const infoOggettiCad& lastBar = module.cadObjects.last();
        EXPECT_EQ(lastBar.kind, 2) << c.label;
        EXPECT_EQ(lastBar.y2, c.end) << c.label;
    }
}

// A fan draws the first view only, ends its louvre at its depth (160 mm from the start) and
// closes the rest of the length with a rectangle.
TEST(CBaseSectDamperStrips, FanLouvreStripDrawnOnceAndNoLongerThanItsLouvre)
{
    FakeUnit unit;
    FakeSection& fan = unit.Add(21);
    infoPannelliSezione module;
    fan.AddDamperStripRecordPairs(500.0, 100.0, module, 160.0, 500.0, false, false);
    EXPECT_EQ(Views(module), QSet<int>{1});
    double top = 0;
    // The last two objects, the end bar and the closing rectangle, are left out so that the
    // highest point found belongs to the louvre itself. Kind 2 is a rectangle, whose upper edge is
    // y2; a line may run either way, so the larger of its two ends counts.
    for (const infoOggettiCad& o : module.cadObjects.mid(0, module.cadObjects.size() - 2))
        top = std::max({top, o.kind == 2 ? o.y2 : std::max(o.y1, o.y2)});
    EXPECT_NEAR(top, 260.0, 1e-9);
    // The louvre stops at 100 + 160 = 260, and the rectangle fills the rest up to 500.
    ExpectShapes(Shapes(module, 1).mid(Shapes(module, 1).size() - 2),
                 {R(307.5, 225, 257, 260), R(340, 160, 260, 500)}, "end bar and closing rectangle");
}

TEST(CBaseSectDamperStrips, HatchedStripDepthFollowsTheAirFlow)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(7);
    // One below the limit: 9999 still gives a strip of 20 mm, and 10000 below gives 40.
    unit.EditUnit().m_nAirFlow = 9999;
    infoPannelliSezione module;
    section.AddHatchedStrip(1, 500.0, 100, module, 300.0);
    // The rectangle runs from 300 - 20 = 280 to 300, with corner pieces reaching 20 mm past both
    // ends, to 380 and 520. The hatch lines step down by the strip depth from the top, and none is
    // drawn from the lower edge at 400.
    const QList<CadShape> expected{
        R(280, 20, 400, 500),
        L(280, 500, 280, 520), L(280, 520, 295, 520), L(285, 520, 300, 520), L(285, 380, 300, 380),
        L(280, 380, 295, 380), L(280, 380, 280, 400), L(300, 380, 300, 400), L(300, 500, 300, 520),
        L(280, 480, 300, 500), L(280, 460, 300, 480), L(280, 440, 300, 460), L(280, 420, 300, 440)};
    ExpectShapes(Shapes(module, 1), expected, "20 mm in view 1");
    // Asking for view 1 also draws view 3, whereas the call for view 4 below fills that view
    // alone.
    ExpectShapes(Shapes(module, 3), expected, "and again in view 3");
    WritePicture(module, 1, QStringLiteral("damper-hatched-strip.svg"));

    unit.EditUnit().m_nAirFlow = 10000;
    infoPannelliSezione wide;
    section.AddHatchedStrip(4, 500.0, 100, wide, 300.0);
    EXPECT_EQ(Views(wide), QSet<int>{4});
    const QList<CadShape> shapes = Shapes(wide, 4);
    ExpectShapes(shapes.mid(0, 1), {R(260, 40, 400, 500)}, "40 mm");
    // One rectangle and eight corner lines come first, so the hatch starts at index 9. With a step
    // of 40 only two lines fit, since a third would start at 380, below the strip.
    ExpectShapes(shapes.mid(9), {L(260, 460, 300, 500), L(260, 420, 300, 460)}, "40 mm hatch");
}

TEST(CBaseSectDamperStrips, HatchedStripInThePlan)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(7);
    unit.EditUnit().m_nAirFlow = 5000;
    infoPannelliSezione module;
    section.AddHatchedStripPlan(4, 500.0, 100, module, 300.0);
    // In plan the strip lies along x: the 100 mm runs from 200 to 300 and the 20 mm depth from 480
    // to 500. Corner pieces and hatch follow the same turn, with the hatch stepping left from 300.
    ExpectShapes(Shapes(module, 4),
                 {R(200, 100, 480, 500),
                  L(300, 480, 320, 480), L(320, 480, 320, 495), L(320, 485, 320, 500), L(180, 485, 180, 500),
                  L(180, 480, 180, 495), L(180, 480, 200, 480), L(180, 500, 200, 500), L(300, 500, 320, 500),
                  L(280, 480, 300, 500), L(260, 480, 280, 500), L(240, 480, 260, 500), L(220, 480, 240, 500)},
                 "plan");
    EXPECT_EQ(Views(module), QSet<int>{4});
    WritePicture(module, 4, QStringLiteral("damper-hatched-strip-plan.svg"));
}

TEST(CBaseSectDamperStrips, ProjectionHood)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(7);

    infoPannelliSezione noSlat;
    // The hood stands 200 mm out from x 300, and its top slopes from 800 at the outer edge to 1000
    // at the wall. The 400 mm height puts its bottom at 1000 - 400 = 600.
    section.AddProjection200(1, 1000.0, 400, noSlat, 300.0, false);
    ExpectShapes(Shapes(noSlat, 1), {L(100, 800, 300, 1000), L(100, 600, 100, 800), L(100, 600, 300, 600)},
                 "400 mm: no slat");

    infoPannelliSezione hood;
    section.AddProjection200(1, 1000.0, 500, hood, 300.0, false);
    // The slat starts 100 mm above the bottom, at 600, and stops at x 290, 10 mm short of the
    // wall.
    const QList<CadShape> expected{L(100, 800, 300, 1000), L(100, 500, 100, 800), L(100, 500, 300, 500),
                                L(100, 600, 290, 800)};
    ExpectShapes(Shapes(hood, 1), expected, "500 mm: one slat");
    ExpectShapes(Shapes(hood, 3), expected, "view 3");
    WritePicture(hood, 1, QStringLiteral("damper-projection-200.svg"));

    infoPannelliSezione otherSide;
    section.AddProjection200(1, 1000.0, 500, otherSide, 300.0, true);
    // The same hood mirrored about x 200: the outer edge moves to 300, and the slat's inner end
    // from 290 to 110.
    ExpectShapes(Shapes(otherSide, 1),
                 {L(100, 1000, 300, 800), L(300, 500, 300, 800), L(100, 500, 300, 500), L(300, 600, 110, 800)},
                 "wall at x - 200");

    // Seen from above the hood is one plain rectangle, the same for both sides. Its section
    // position is -1, so code that looks up plan objects by section will not find it.
    for (const bool side : {false, true}) {
        infoPannelliSezione plan;
        section.AddProjection200(4, 1000.0, 500, plan, 300.0, side);
        ExpectShapes(Shapes(plan, 4), {R(100, 200, 500, 1000)}, "plan");
        EXPECT_EQ(plan.cadObjects.first().sectionPos, -1);
    }
    // The two end views draw nothing, and the module stays empty.
    for (const int endView : {0, 2}) {
        infoPannelliSezione end;
        section.AddProjection200(qint16(endView), 1000.0, 500, end, 300.0, false);
        EXPECT_TRUE(end.cadObjects.isEmpty()) << endView;
    }
}

// Each call takes the next group number for all its objects, on the section's damper layer.
TEST(CBaseSectDamperStrips, EachCallTakesOneGroupNumber)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(7);
    unit.Add(4);
    // The first section added stands at position 1, so At(2) is the one of type 4. Its own layer
    // name shows that the layer comes from the section drawing, not from the unit.
    FakeSection& second = unit.At(2);
    second.m_casing.damper.layer = QStringLiteral("DAMPERS-2");
    infoPannelliSezione module;
    section.AddDamperStripRecords(1, 500.0, 100, module, 200.0, 0);
    section.AddDamperStripRecordPairs(500.0, 100.0, module, 160.0, 130.0, false, false);
    section.AddHatchedStrip(1, 500.0, 100, module, 300.0);
    section.AddHatchedStripPlan(4, 500.0, 100, module, 300.0);
    second.AddProjection200(1, 1000.0, 500, module, 300.0, false);
    // Five calls took the numbers 0 to 4, so the counter holds the last number used, not the next
    // free one.
    EXPECT_EQ(unit.UnitCasing().m_nObjectCounter, 4);

    QList<int> groups;
    for (const infoOggettiCad& o : module.cadObjects) {
        // Only a change of number is recorded, so a group split by another call's objects would
        // appear twice and fail the comparison below.
        if (groups.isEmpty() || groups.last() != o.groupId)
            groups.append(o.groupId);
        EXPECT_EQ(o.layer, o.groupId == 4 ? QStringLiteral("DAMPERS-2") : QStringLiteral("SERRANDE"));
        EXPECT_EQ(o.sectionPos, o.groupId == 4 ? 2 : 1);
    }
    EXPECT_EQ(groups, (QList<int>{0, 1, 2, 3, 4}));
}
