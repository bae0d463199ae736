#include "production/CasingModel.h"
#include "sections/fans/CVentMandata.h"
#include "support/CadShapes.h"
#include "support/FakeUnit.h"

#include <gtest/gtest.h>

#include <QList>
#include <QSet>

#include <functional>

namespace {

// flange 20 mm, lip 15 mm, actuator 15 x 150 mm, damper depth 160 mm: the defaults
constexpr double kFlange = 20;
constexpr double kDepth = 160;

QSet<int> BladeViews(const infoPannelliSezione& module)
{
    QSet<int> views;
    for (const infoDwg& blade : module.drawings) {
        EXPECT_EQ(blade.blockName, QStringLiteral("Aletta"));
        views.insert(blade.view);
    }
    return views;
}

// The front marks of a damper from x over w between y1 and y2, worked from the flange and lip.
QList<CadShape> FrontMarks(double x, double w, double y1, double y2)
{
    const double x2 = x + w;
    return {L(x, y2, x, y2 + 20), L(x, y2 + 20, x + 15, y2 + 20), L(x2 - 15, y2 + 20, x2, y2 + 20),
            L(x2 - 15, y1 - 20, x2, y1 - 20), L(x, y1 - 20, x + 15, y1 - 20), L(x, y1 - 20, x, y1),
            L(x2, y1 - 20, x2, y1), L(x2, y2, x2, y2 + 20)};
}

// the plan marks: the right lips as long as the flange, the lower sides through the bottom edge
QList<CadShape> FrontPlanMarks(double x, double w, double y1, double y2)
{
    const double x2 = x + w;
    return {L(x, y2, x, y2 + 20), L(x, y2 + 20, x + 15, y2 + 20), L(x2 - 20, y2 + 20, x2, y2 + 20),
            L(x2 - 20, y1 - 20, x2, y1 - 20), L(x, y1 - 20, x + 15, y1 - 20), L(x, y1 - 20, x, y1 + 20),
            L(x2, y1 - 20, x2, y1 + 20), L(x2, y2, x2, y2 + 20)};
}

} // namespace

// Mode 1 draws blades unless the blades flag is set; the plan draws them only when it is set, in
// both plans on the base layer. The plan body is as deep as the damper frame whatever the width.
TEST(CBaseSectDamperOutlines, FrontDamperBodyMarksAndBlades)
{
    struct Case { const char* label; int mode; bool bladesFlag; QSet<int> bladeViews; int bladesPerView; };
    const Case cases[] = {
        {"side elevations, blades", 1, false, {1, 3}, 7},    // (800 - 50) / 106.9 = 7.02
        {"side elevations, blades flag", 1, true, {}, 0},
        {"plan, no blades", 0, false, {}, 0},
        {"plan, blades flag", 0, true, {4, 5}, 5},           // (600 - 50) / 106.9 = 5.14
    };
    for (const Case& c : cases) {
        FakeUnit unit;
        FakeSection& section = unit.Add(7);
        infoPannelliSezione module;
        // w 500 in the plan: the body stays 160 mm deep, the marks follow w
        const double w = c.mode == 1 ? kDepth : 500.0;
        section.AddFrontDamperRecord(module, 100, w, 200, 1000, c.mode, 600, false, c.bladesFlag, -1,
                                     nullptr);
        EXPECT_EQ(BladeViews(module), c.bladeViews) << c.label;
        EXPECT_EQ(module.drawings.size(), c.bladeViews.size() * c.bladesPerView) << c.label;
        if (c.mode == 1) {
            const QList<CadShape> expected = QList<CadShape>{R(100, 160, 200, 1000)} + FrontMarks(100, 160, 200, 1000);
            ExpectShapes(Shapes(module, 1), expected, c.label);
            ExpectShapes(Shapes(module, 3), expected, c.label);
            EXPECT_EQ(Views(module), (QSet<int>{1, 3})) << c.label;
        } else {
            ExpectShapes(Shapes(module, 4),
                         QList<CadShape>{R(100, 160, 200, 800)} + FrontPlanMarks(100, 500, 200, 800), c.label);
            EXPECT_EQ(Views(module), QSet<int>{4}) << c.label;
        }
        for (const infoDwg& blade : module.drawings) {
            EXPECT_EQ(blade.layer, c.mode == 1 ? QStringLiteral("SERRANDE") : QStringLiteral("0")) << c.label;
            EXPECT_EQ(blade.groupId, 0) << c.label;
            EXPECT_EQ(blade.sectionPos, 1) << c.label;
        }
    }

    // the fan section builds its dampers with a 235 mm frame
    FakeUnit unit;
    FakeSection& section = unit.Add(21);
    unit.UnitCasing().m_nDamperFrameDepth = 235;
    infoPannelliSezione module;
    section.AddFrontDamperRecord(module, 100, 160, 200, 0, 0, 600, false, false, -1, nullptr);
    ExpectShapes(Shapes(module, 4).mid(0, 1), {R(100, 235, 200, 800)}, "235 mm frame");
}

// A side damper's elevation goes to view 1 on the near side of the unit, else to view 3, once;
// its frame is the body grown by the flange.
TEST(CBaseSectDamperOutlines, SideDamperElevationSide)
{
    struct Case { int handing; bool farSide; int view; };
    const Case cases[] = {{1, false, 1}, {1, true, 3}, {0, false, 3}, {0, true, 1}, {2, true, 1}};
    for (const Case& c : cases) {
        FakeUnit unit;
        unit.UnitCasing().m_nHanding = c.handing;
        FakeSection& section = unit.Add(7);
        infoPannelliSezione module;
        section.AddSideDamperRecord(module, 100, 500, 200, 400, 1, false, c.farSide, 200, false);
        EXPECT_EQ(Views(module), QSet<int>{c.view}) << c.handing << c.farSide;
        ExpectShapes(Shapes(module, c.view), {R(100, 500, 200, 400), R(80, 540, 180, 420)}, "body and frame");
        EXPECT_TRUE(module.drawings.isEmpty());
    }
}

// The plan strip of a side damper: blades along x from the wall (y2 - d on the near side, y2
// otherwise), none when dashed or turned; lips turned out when near and dashed agree.
TEST(CBaseSectDamperOutlines, SideDamperPlan)
{
    struct Case { const char* label; int handing; bool farSide; bool dashed; bool vertical; double bladesY; bool lipsOut; };
    const Case cases[] = {
        {"near", 1, false, false, false, 0 - 160 + (160 - 106.9) / 2, false},
        {"far", 1, true, false, false, 0 + (160 - 106.9) / 2, true},
        {"near, dashed", 1, false, true, false, -1, true},
        {"far, turned", 0, false, false, true, -1, true},
    };
    for (const Case& c : cases) {
        FakeUnit unit;
        unit.UnitCasing().m_nHanding = c.handing;
        FakeSection& section = unit.Add(7);
        infoPannelliSezione module;
        section.AddSideDamperRecord(module, 100, 500, -160, 0, 4, c.dashed, c.farSide, 500, c.vertical);
        const double lip = c.lipsOut ? -15 : 15;
        ExpectShapes(Shapes(module, 4),
                     {R(100, 500, -160, 0),
                      L(600, -160, 620, -160), L(620, -160, 620, -160 + lip), L(620, 0 - lip, 620, 0),
                      L(80, 0 - lip, 80, 0), L(80, -160, 80, -160 + lip), L(80, -160, 100, -160),
                      L(80, 0, 100, 0), L(600, 0, 620, 0)},
                     c.label);
        if (c.bladesY == -1) {
            EXPECT_TRUE(module.drawings.isEmpty()) << c.label;
            continue;
        }
        ASSERT_EQ(module.drawings.size(), 4) << c.label;  // (500 - 50) / 106.9 = 4.2
        EXPECT_NEAR(module.drawings[0].insertY, c.bladesY, 1e-9) << c.label;
        EXPECT_EQ(module.drawings[0].layer, QStringLiteral("SERRANDE"));
        EXPECT_EQ(module.drawings[0].groupId, 0);
    }
}

// Blades of a turned side damper in the end views: base layer, no group, from x when the
// effective handing and the far flag agree, else from x - d; the far end view inverts the handing.
TEST(CBaseSectDamperOutlines, SideDamperEndViews)
{
    struct Case { int handing; bool farSide; int view; double bladesFrom; };
    const Case cases[] = {
        {1, false, 0, 100}, {1, true, 0, 100 - kDepth}, {0, false, 0, 100 - kDepth}, {0, true, 0, 100},
        {1, false, 2, 100 - kDepth}, {0, false, 2, 100}, {2, false, 0, 100 - kDepth}, {2, true, 0, 100 - kDepth},
        {2, false, 2, 100},
    };
    for (const Case& c : cases) {
        FakeUnit unit;
        unit.UnitCasing().m_nHanding = c.handing;
        FakeSection& section = unit.Add(7);
        infoPannelliSezione module;
        section.AddSideDamperRecord(module, 100, 160, 200, 700, c.view, false, c.farSide, 500, true);
        ExpectShapes(Shapes(module, c.view),
                     {R(100, 160, 200, 700), L(260, 700, 260, 720), L(100, 700, 100, 720),
                      L(100, 180, 100, 200), L(260, 180, 260, 200)},
                     "end view");
        EXPECT_EQ(Views(module), QSet<int>{c.view});
        ASSERT_EQ(module.drawings.size(), 4);
        // along y the blades stand at x + d - (d - pitch) / 2
        EXPECT_NEAR(module.drawings[0].insertX, c.bladesFrom + kDepth - (kDepth - 106.9) / 2, 1e-9)
            << c.handing << c.farSide << c.view;
        for (const infoDwg& blade : module.drawings) {
            EXPECT_EQ(blade.groupId, -1);
            EXPECT_EQ(blade.layer, QStringLiteral("0"));
            EXPECT_EQ(blade.view, c.view);
        }
        EXPECT_EQ(module.cadObjects.first().groupId, 0);
    }

    FakeUnit unit;
    FakeSection& section = unit.Add(7);
    infoPannelliSezione module;
    section.AddSideDamperRecord(module, 100, 160, 200, 700, 0, true, false, 500, true);
    EXPECT_TRUE(module.drawings.isEmpty()) << "no blades when dashed";
}

// A top damper: in the side elevations with the flange marks at y2 and y2 - d and blades along x;
// in both end views marked for the second pass; in the plan with its frame unless told not to.
TEST(CBaseSectDamperOutlines, TopDamperViews)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(7);

    infoPannelliSezione side;
    section.AddTopDamperRecord(side, 100, 600, 1000, 1160, 1, false, false, 600, 3, nullptr);
    const QList<CadShape> sideShapes{
        R(100, 600, 1000, 1160),
        L(80, 1160, 100, 1160), L(700, 1160, 720, 1160), L(80, 1000, 100, 1000), L(700, 1000, 720, 1000),
        L(80, 1145, 80, 1160), L(80, 1000, 80, 1015), L(720, 1145, 720, 1160), L(720, 1000, 720, 1015)};
    ExpectShapes(Shapes(side, 1), sideShapes, "view 1");
    ExpectShapes(Shapes(side, 3), sideShapes, "view 3");
    EXPECT_EQ(BladeViews(side), (QSet<int>{1, 3}));
    EXPECT_EQ(side.drawings.size(), 2 * 5);  // (600 - 50) / 106.9 = 5.1
    EXPECT_NEAR(side.drawings[0].insertY, 1000 + (160 - 106.9) / 2, 1e-9);
    for (const infoOggettiCad& o : side.cadObjects)
        EXPECT_EQ(o.sectionPos, 3) << "the position passed";

    infoPannelliSezione end;
    section.AddTopDamperRecord(end, 100, 600, 1000, 1160, 2, false, false, 600, -1, nullptr);
    const QList<CadShape> endShapes{
        R(100, 600, 1000, 1160),
        L(100, 1160, 100, 1180), L(100, 1180, 120, 1180), L(680, 1180, 700, 1180), L(680, 980, 700, 980),
        L(100, 980, 120, 980), L(100, 980, 100, 1020), L(700, 980, 700, 1020), L(700, 1160, 700, 1180)};
    ExpectShapes(Shapes(end, 0), endShapes, "view 0");
    ExpectShapes(Shapes(end, 2), endShapes, "view 2");
    for (const infoOggettiCad& o : end.cadObjects) {
        EXPECT_EQ(o.passFlag, 1);
        EXPECT_EQ(o.sectionPos, 1) << "-1 is the section's own position";
    }
    EXPECT_TRUE(end.drawings.isEmpty());

    infoPannelliSezione plan;
    section.AddTopDamperRecord(plan, 100, 600, 200, 360, 4, false, false, 600, -1, nullptr);
    ExpectShapes(Shapes(plan, 4), {R(100, 600, 200, 360), R(80, 640, 180, 380)}, "plan with frame");
    infoPannelliSezione bare;
    section.AddTopDamperRecord(bare, 100, 600, 200, 360, 4, true, false, 600, -1, nullptr);
    ExpectShapes(Shapes(bare, 4), {R(100, 600, 200, 360)}, "plan without frame");
    EXPECT_EQ(Views(plan), QSet<int>{4});
}

// Dashed outlines: pen 2 at scale 0.2; a dashed top damper loses its position, the others keep it.
TEST(CBaseSectDamperOutlines, DashedOutlines)
{
    FakeUnit unit;
    unit.Add(7);
    FakeSection& section = unit.Add(8);
    section.m_casing.damper.layer = QStringLiteral("DAMPERS");
    const std::function<void(infoPannelliSezione&)> calls[] = {
        [&](infoPannelliSezione& m) { section.AddFrontDamperRecord(m, 0, 160, 0, 500, 1, 500, true, false, 5, nullptr); },
        [&](infoPannelliSezione& m) { section.AddFrontDamperRecord(m, 0, 160, 0, 500, 0, 500, true, false, -1, nullptr); },
        [&](infoPannelliSezione& m) { section.AddSideDamperRecord(m, 0, 500, 0, 500, 1, true, false, 500, false); },
        [&](infoPannelliSezione& m) { section.AddTopDamperRecord(m, 0, 500, 0, 160, 1, false, true, 500, 5, nullptr); },
        [&](infoPannelliSezione& m) { section.AddTopDamperRecord(m, 0, 500, 0, 160, 0, false, true, 500, 5, nullptr); },
    };
    const qint16 positions[] = {5, 2, 2, -1, -1};
    for (int i = 0; i < 5; ++i) {
        infoPannelliSezione module;
        calls[i](module);
        ASSERT_FALSE(module.cadObjects.isEmpty());
        for (const infoOggettiCad& o : module.cadObjects) {
            EXPECT_EQ(o.pen, 2.0) << i;
            EXPECT_EQ(o.penScale, 0.2) << i;
            EXPECT_EQ(o.layer, QStringLiteral("DAMPERS")) << i;
            EXPECT_EQ(o.sectionPos, positions[i]) << i;
        }
        for (const infoDwg& blade : module.drawings)
            EXPECT_EQ(blade.sectionPos, positions[i]) << i;
    }

    // solid again for the next producer
    infoPannelliSezione module;
    section.AddFrontDamperRecord(module, 0, 160, 0, 500, 1, 500, true, true, -1, nullptr);
    section.AddFrontDamperRecord(module, 0, 160, 0, 500, 1, 500, false, true, -1, nullptr);
    EXPECT_EQ(module.cadObjects.last().pen, 0.0);
}

// Where the actuator box stands, for each adder and view: the box is what a section with the hook
// adds over the same call without it, so the table also shows that no box is drawn without it.
TEST(CBaseSectDamperOutlines, ActuatorPositions)
{
    enum Adder { Front, Side, Top };
    struct Case
    {
        const char* label;
        Adder adder;
        int view;
        int noIndex;
        int layout;       // the unit's second layout code
        bool dashed;
        int alignA;       // of the holder's damper
        bool vertical;    // a side damper's blades
        QList<std::pair<int, CadShape>> boxes;
    };
    // front plan: x 100, w 160, y1 200, h 600; box 15 wide centred on x 180
    const CadShape below = R(172.5, 15, 50, 200);
    const CadShape above = R(172.5, 15, 800, 950);
    // top plan: x 100, w 600, y1 200, y2 360
    const CadShape topBelow = R(392.5, 15, 50, 200);
    const CadShape topAbove = R(392.5, 15, 360, 510);
    // top end views: x 100, w 600, y1 1000, y2 1160, middle 1080
    const auto end = [](double left, double bottom) { return R(left, 150, bottom, bottom + 15); };
    const Case cases[] = {
        {"front, by layout 0", Front, 4, -1, 0, false, 4, false, {{4, below}}},
        {"front, by layout 1", Front, 4, -1, 1, false, 4, false, {{4, above}}},
        {"front, dashed, far end", Front, 4, -1, 0, true, 5, false, {{4, above}}},
        {"front, dashed", Front, 4, -1, 1, true, 4, false, {{4, below}}},
        {"front, low", Front, 4, 1, 1, true, 5, false, {{4, below}}},
        {"front, other", Front, 4, 7, 0, false, 4, false, {{4, above}}},
        {"front, side elevations", Front, 1, -1, 0, false, 4, false, {}},

        {"top plan, by layout", Top, 4, -1, 0, true, 5, false, {{4, topAbove}}},
        {"top plan, layout 1", Top, 4, -1, 1, true, 5, false, {{4, topBelow}}},
        {"top plan, solid", Top, 4, -1, 0, false, 5, false, {{4, topBelow}}},
        {"top plan, not far end", Top, 4, -1, 0, true, 4, false, {{4, topBelow}}},
        {"top plan, low", Top, 4, 1, 0, true, 5, false, {{4, topBelow}}},
        {"top plan, other", Top, 4, 7, 1, false, 4, false, {{4, topAbove}}},
        {"top side elevation", Top, 1, -1, 0, false, 4, false, {}},
        {"top end, layout 0", Top, 0, -1, 0, false, 4, false, {{0, end(700, 1080)}, {2, end(100, 1080)}}},
        {"top end, layout 1", Top, 2, -1, 1, false, 4, false, {{0, end(700, 1080)}, {2, end(-50, 1080)}}},
        {"top end, dashed, far end", Top, 0, -1, 0, true, 5, false, {{0, end(700, 1075)}, {2, end(700, 1070)}}},
        {"top end, dashed", Top, 0, -1, 1, true, 4, false, {{0, end(700, 985)}, {2, end(700, 985)}}},
        {"top end, low", Top, 0, 1, 0, false, 5, false, {{0, end(700, 1080)}, {2, end(-50, 1080)}}},
        {"top end, other", Top, 0, 7, 0, true, 5, false, {{0, end(-50, 1080)}, {2, end(700, 1080)}}},

        // side elevation: x 100, w 500, y1 200, y2 400 (frame 80 .. 620, 180 .. 420)
        {"side, blades along x", Side, 1, -1, 0, false, 4, false, {{1, R(342.5, 15, 400, 550)}}},
        {"side, turned", Side, 1, -1, 0, false, 4, true, {{1, R(-50, 150, 292.5, 307.5)}}},
        {"side, turned, dashed", Side, 1, 7, 1, true, 5, true, {{1, R(600, 150, 292.5, 307.5)}}},
        // side plan, near side (handing 1): x 100, w 500, y1 -160, y2 0
        {"side plan, blades along x", Side, 4, -1, 0, false, 4, false, {}},
        {"side plan, near", Side, 4, -1, 0, false, 4, true, {{4, R(-50, 150, -87.5, -72.5)}}},
        {"side plan, near, dashed", Side, 4, -1, 0, true, 4, true, {{4, R(600, 150, -262.5, -247.5)}}},
        {"side end view", Side, 0, -1, 0, false, 4, true, {}},
    };
    for (const Case& c : cases) {
        infoPannelliSezione with;
        infoPannelliSezione without;
        for (const bool actuator : {true, false}) {
            FakeUnit unit;
            unit.UnitCasing().m_nHanding = 1;
            unit.UnitCasing().m_nSecondLayoutCode = c.layout;
            FakeSection& section = unit.Add(21);
            FakeSection& holder = unit.Add(7);
            holder.m_casing.dampers[0].alignA = c.alignA;
            section.m_casing.dampers[0].alignA = 4;
            section.actuator = actuator;
            section.noIndex = c.noIndex;
            infoPannelliSezione& module = actuator ? with : without;
            switch (c.adder) {
            case Front:
                section.AddFrontDamperRecord(module, 100, 160, 200, 1000, c.view == 4 ? 0 : 1, 600,
                                             c.dashed, false, -1, &holder);
                break;
            case Top:
                if (c.view == 4)
                    section.AddTopDamperRecord(module, 100, 600, 200, 360, 4, false, c.dashed, 600, -1, &holder);
                else
                    section.AddTopDamperRecord(module, 100, 600, 1000, 1160, c.view, false, c.dashed, 600, -1, &holder);
                break;
            case Side:
                if (c.view == 4)
                    section.AddSideDamperRecord(module, 100, 500, -160, 0, 4, c.dashed, false, 500, c.vertical);
                else
                    section.AddSideDamperRecord(module, 100, 500, 200, 400, c.view, c.dashed, false, 500, c.vertical);
                break;
            }
        }
        ASSERT_EQ(with.cadObjects.size(), without.cadObjects.size() + c.boxes.size()) << c.label;
        for (qsizetype i = 0; i < c.boxes.size(); ++i) {
            const infoOggettiCad& box = with.cadObjects[without.cadObjects.size() + i];
            EXPECT_EQ(box.view, c.boxes[i].first) << c.label;
            ExpectShapes({ShapeOf(box)}, {c.boxes[i].second}, c.label);
            EXPECT_EQ(box.groupId, with.cadObjects.first().groupId) << c.label;
        }
    }
}

// The holder's alignment decides; without a holder the section's own.
TEST(CBaseSectDamperOutlines, ActuatorFollowsTheHoldersAlignment)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(21);
    FakeSection& holder = unit.Add(7);
    section.actuator = true;
    section.m_casing.dampers[0].alignA = 5;
    holder.m_casing.dampers[0].alignA = 4;
    infoPannelliSezione own;
    section.AddFrontDamperRecord(own, 100, 160, 200, 0, 0, 600, true, false, -1, nullptr);
    ExpectShapes({Shapes(own, 4).last()}, {R(172.5, 15, 800, 950)}, "own alignment 5: above");
    infoPannelliSezione held;
    section.AddFrontDamperRecord(held, 100, 160, 200, 0, 0, 600, true, false, -1, &holder);
    ExpectShapes({Shapes(held, 4).last()}, {R(172.5, 15, 50, 200)}, "holder's alignment 4: below");
}

// Only a fan section's dampers carry an actuator.
TEST(CBaseSectDamperOutlines, FanSectionHasAnActuator)
{
    CVentMandata fan;
    EXPECT_TRUE(fan.HasDamperActuator());
    FakeSection other(7);
    EXPECT_FALSE(other.CBaseSectGrid::HasDamperActuator());
    EXPECT_EQ(other.CBaseSectGrid::GetNoIndex(), -1);
}

TEST(CBaseSectDamperOutlines, EdgeLineAndStripRectangle)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(7);
    infoPannelliSezione line;
    section.AddEdgeLineRecord(2, 900, 400, line, 300);
    ExpectShapes(Shapes(line, 2),
                 {R(300, 0, 500, 900), L(300, 500, 300, 500), L(300, 500, 300, 500), L(300, 900, 300, 900),
                  L(300, 900, 300, 900)},
                 "edge line");
    EXPECT_EQ(Views(line), QSet<int>{2});

    for (const bool plan : {false, true}) {
        infoPannelliSezione strip;
        section.AddStripRectangle(1000, 200, strip, 600, 240, plan);
        const QList<CadShape> expected{R(400, 600, 200, 240), L(400, 200, 400, 200), L(400, 240, 400, 240),
                                       L(1000, 200, 1000, 200), L(1000, 240, 1000, 240)};
        const int first = plan ? 4 : 1;
        const int second = plan ? 5 : 3;
        ExpectShapes(Shapes(strip, first), expected, "strip");
        ExpectShapes(Shapes(strip, second), expected, "strip, second view");
        EXPECT_EQ(Views(strip), (QSet<int>{first, second}));
    }
}

// One group number per call, for every object and blade it adds (end-view blades excepted);
// the section's position and damper layer.
TEST(CBaseSectDamperOutlines, EachCallTakesOneGroupNumber)
{
    FakeUnit unit;
    unit.UnitCasing().m_nHanding = 1;
    FakeSection& section = unit.Add(21);
    section.actuator = true;
    infoPannelliSezione module;
    section.AddFrontDamperRecord(module, 0, 160, 0, 800, 1, 800, false, false, -1, nullptr);
    section.AddFrontDamperRecord(module, 0, 160, 0, 0, 0, 800, false, true, -1, nullptr);
    section.AddSideDamperRecord(module, 0, 500, 0, 500, 1, false, false, 500, false);
    section.AddSideDamperRecord(module, 0, 500, -160, 0, 4, false, false, 500, false);
    section.AddSideDamperRecord(module, 0, 160, 0, 500, 0, false, false, 500, true);
    section.AddTopDamperRecord(module, 0, 500, 0, 160, 1, false, false, 500, -1, nullptr);
    section.AddTopDamperRecord(module, 0, 500, 0, 160, 0, false, false, 500, -1, nullptr);
    section.AddTopDamperRecord(module, 0, 500, 0, 160, 4, false, false, 500, -1, nullptr);
    section.AddEdgeLineRecord(1, 500, 500, module, 0);
    section.AddStripRectangle(500, 0, module, 500, 0, false);
    EXPECT_EQ(unit.UnitCasing().m_nObjectCounter, 9);

    // objects per call: front 1 + 8 marks in two views; plan 1 + 8 + box; side 2 + box; plan 9;
    // end 5; top 9 in two views; end 9 in two views + 2 boxes; plan 2 + box; 5; 5 in two views
    const QList<int> counts{18, 10, 3, 9, 5, 18, 20, 3, 5, 10};
    QList<int> found(10, 0);
    for (const infoOggettiCad& o : module.cadObjects) {
        ASSERT_GE(o.groupId, 0);
        ASSERT_LT(o.groupId, 10);
        ++found[o.groupId];
        EXPECT_EQ(o.layer, QStringLiteral("SERRANDE"));
        EXPECT_EQ(o.sectionPos, 1);
    }
    EXPECT_EQ(found, counts);
    QSet<int> bladeGroups;
    for (const infoDwg& blade : module.drawings)
        bladeGroups.insert(blade.groupId);
    EXPECT_EQ(bladeGroups, (QSet<int>{0, 1, 3, -1, 5}));
}

// Pictures of the three outlines in every view, without and with an actuator: each view shows them.
TEST(CBaseSectDamperOutlines, Pictures)
{
    for (const bool actuator : {false, true}) {
        FakeUnit unit;
        unit.UnitCasing().m_nHanding = 1;
        FakeSection& section = unit.Add(21);
        section.actuator = actuator;
        const QString suffix = actuator ? QStringLiteral("-actuator") : QString();

        infoPannelliSezione front;
        section.AddFrontDamperRecord(front, 100, kDepth, 100, 900, 1, 800, false, false, -1, nullptr);
        section.AddFrontDamperRecord(front, 100, kDepth, 100, 0, 0, 1200, false, true, -1, nullptr);
        infoPannelliSezione side;
        section.AddSideDamperRecord(side, 300, 800, 300, 700, 1, false, false, 400, false);
        section.AddSideDamperRecord(side, 300, 800, -kDepth, 0, 4, false, false, 800, false);
        section.AddSideDamperRecord(side, 300, kDepth, 300, 700, 0, false, false, 400, true);
        infoPannelliSezione top;
        section.AddTopDamperRecord(top, 300, 800, 1000, 1000 + kDepth, 1, false, false, 800, -1, nullptr);
        section.AddTopDamperRecord(top, 300, 800, 1000, 1000 + kDepth, 0, false, false, 800, -1, nullptr);
        section.AddTopDamperRecord(top, 300, 800, 300, 700, 4, false, false, 800, -1, nullptr);

        for (const int view : {1, 4})
            WriteDrawnPicture(front, view, QStringLiteral("damper-front-view%1%2.svg").arg(view).arg(suffix));
        for (const int view : {1, 4, 0})
            WriteDrawnPicture(side, view, QStringLiteral("damper-side-view%1%2.svg").arg(view).arg(suffix));
        for (const int view : {1, 0, 2, 4})
            WriteDrawnPicture(top, view, QStringLiteral("damper-top-view%1%2.svg").arg(view).arg(suffix));
    }
}
