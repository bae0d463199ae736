#include "production/CasingModel.h"
#include "support/CadShapes.h"
#include "support/FakeUnit.h"
#include "support/SampleUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>

// Side dampers built by hand: damper depth d 160 mm, 50 mm frame profiles p, 50 mm panels (half
// 25), a 20 mm hatched strip. The damper of section 2 is 800 (sizeA, its height) x 500 (sizeB,
// its width) at 100 mm from the caller's x0 1000, its lower edge at y 150. The fake unit's net
// width at position 2 is 5002, so the far wall of the plan lies at W + 2p = 5102.
namespace {

constexpr double d = 160;
constexpr double kFarWall = 5002 + 2 * 50;

template <typename UnitType>
struct UnitOf
{
    explicit UnitOf(int handing = 1)
    {
        unit.EditUnit().m_nPanelThicknessCode = 1;
        unit.UnitCasing().m_nHanding = handing;
        for (int i = 0; i < 3; ++i)
            unit.Add(8);
        infoSerranda& record = Damper();
        record.sizeA = 800;
        record.sizeB = 500;
        record.offsetsA = {100};
        record.offsetsB = {300};
        record.drawY1 = 150;
    }

    FakeSection& Section() { return unit.At(2); }
    infoSerranda& Damper() { return Section().m_casing.dampers[0]; }
    void Build(bool farSide, bool inward = false)
    {
        Section().BuildSideDamperParts(module, Section(), 1000, inward, farSide);
    }

    UnitType unit;
    infoPannelliSezione module;
};

using DamperUnit = UnitOf<FakeUnit>;

int CountRectangles(const infoPannelliSezione& module, int view, double width)
{
    int count = 0;
    for (const CadShape& shape : Shapes(module, view))
        count += shape.kind == 2 && shape.v[1] == width;
    return count;
}

} // namespace

// The strip across the wall in the plan: handing 1 puts the near side at 0 and the far side at
// W + 2p, another handing the reverse; outside mounting stands a damper depth beyond the wall,
// inner mounting half a panel (handing 1) or a profile (otherwise) inside it, and for another
// handing than 1 the side-elevation y1 adds to its y1.
TEST(CBaseSectSideDampers, PlanStrip)
{
    struct Case { const char* label; int handing; bool farSide; bool inner; double y1; double y2; };
    const Case cases[] = {
        {"1, near, outside", 1, false, false, -d, 0},
        {"1, far, outside", 1, true, false, kFarWall + d, kFarWall},
        {"1, near, inner", 1, false, true, 25 + d, 25},
        {"1, far, inner", 1, true, true, kFarWall - 25 - d, kFarWall - 25},
        {"0, near, outside", 0, false, false, kFarWall + d, kFarWall},
        {"0, far, outside", 0, true, false, -d, 0},
        {"0, near, inner", 0, false, true, kFarWall - 50 - d + 150, kFarWall - 50},
        {"0, far, inner", 0, true, true, 50 + d + 150, 50},
    };
    for (const Case& c : cases) {
        DamperUnit unit(c.handing);
        unit.Damper().standardFlag = c.inner;
        unit.Build(c.farSide);
        const std::optional<CadShape> plan = FirstRectangle(unit.module, 4);
        ASSERT_TRUE(plan.has_value()) << c.label;
        ExpectShapes({*plan}, {R(1100, 500, c.y1, c.y2)}, c.label);
    }
}

// The end views: view 0 sees the unit's handing, view 2 the other; with handing 1 the near side
// stands at W + 2p and the far side at 0, the damper a depth outward, or a profile inside and a
// depth inward for inner mounting. 50 mm above the entry y, or at it for alignB 3.
TEST(CBaseSectSideDampers, EndViews)
{
    struct Case { const char* label; int view; bool farSide; bool inner; int alignB; CadShape first; };
    const Case cases[] = {
        {"view 0, near", 0, false, false, 1, R(kFarWall, d, 200, 1000)},
        {"view 0, far", 0, true, false, 1, R(0, -d, 200, 1000)},
        {"view 2, near", 2, false, false, 1, R(0, -d, 200, 1000)},
        {"view 2, far", 2, true, false, 1, R(kFarWall, d, 200, 1000)},
        {"view 0, near, inner", 0, false, true, 1, R(kFarWall - 50, -d, 200, 1000)},
        {"view 0, far, inner", 0, true, true, 1, R(50, d, 200, 1000)},
        {"view 0, near, alignB 3", 0, false, false, 3, R(kFarWall, d, 150, 950)},
    };
    for (const Case& c : cases) {
        DamperUnit unit;
        unit.Damper().standardFlag = c.inner;
        unit.Damper().alignB = c.alignB;
        unit.Build(c.farSide);
        const std::optional<CadShape> face = FirstRectangle(unit.module, c.view);
        ASSERT_TRUE(face.has_value()) << c.label;
        ExpectShapes({*face}, {c.first}, c.label);
    }
}

// Each damper in the side elevation at x0 + its offset, and the record keeps the last one; a
// turned damper is as wide as sizeA, as high as sizeB and placed by offsetsB.
TEST(CBaseSectSideDampers, SideElevation)
{
    {
        DamperUnit unit;
        unit.Damper().count = 2;
        unit.Damper().offsetsA = {100, 1000};
        unit.Build(false);
        ExpectShapes({Shapes(unit.module, 1)[0], Shapes(unit.module, 1)[2]},
                     {R(1100, 500, 150, 950), R(2000, 500, 150, 950)}, "two dampers");
        const infoSerranda& record = unit.Damper();
        EXPECT_EQ((std::array<double, 4>{record.drawX, record.drawWidth, record.drawY1, record.drawY2}),
                  (std::array<double, 4>{2000, 2500, 150, 950}));
    }
    {
        DamperUnit unit;
        unit.Damper().bladesFlag = 1;
        unit.Build(false);
        ExpectShapes({*FirstRectangle(unit.module, 1)}, {R(1300, 800, 150, 650)}, "turned");
    }
    DamperUnit unit;
    unit.Damper().count = 2;
    EXPECT_THROW(unit.Build(false), std::out_of_range);
}

// Side add-ons are drawn once per view; the holder's outlet extension grows only in the end view
// in which the damper faces the near side. The line element stands only in the plan, and never
// for an inward damper; a plain side wall draws no damper, but its add-ons.
TEST(CBaseSectSideDampers, AddOns)
{
    {
        DamperUnit unit;
        unit.Damper().addOn2 = 1;
        unit.Build(false);
        // 20 mm across the wall: wide in the end views, high in the plan
        for (const int view : {0, 2})
            EXPECT_EQ(CountRectangles(unit.module, view, 20), 1) << view;
        int planStrips = 0;
        for (const CadShape& shape : Shapes(unit.module, 4))
            planStrips += shape.kind == 2 && std::abs(shape.v[3] - shape.v[2]) == 20;
        EXPECT_EQ(planStrips, 1);
        EXPECT_EQ(unit.Section().m_casing.damper.outletExtensionMm, 20);
    }
    {
        DamperUnit unit;
        unit.Damper().addOn2 = 1;
        unit.Build(true);
        EXPECT_EQ(unit.Section().m_casing.damper.outletExtensionMm, 20) << "far side: view 2";
    }
    for (const bool inward : {false, true}) {
        DamperUnit unit;
        unit.Damper().tailMark = 1;
        unit.Build(false, inward);
        // a line element: a rectangle without height along the wall, 500 long
        int lines = 0;
        for (const infoOggettiCad& o : unit.module.cadObjects)
            lines += o.kind == 2 && o.y1 == o.y2 && o.x2 == 500;
        EXPECT_EQ(lines, inward ? 0 : 2) << "views 4 and 5, inward " << inward;
    }
    DamperUnit unit;
    unit.Damper().openingOnly = 1;
    unit.Damper().addOn4 = 1;
    unit.Build(false);
    EXPECT_EQ(unit.Damper().drawX, -1);
    EXPECT_EQ(CountRectangles(unit.module, 1, 500), 0);
    EXPECT_EQ(CountRectangles(unit.module, 0, d), 0);
    EXPECT_FALSE(Shapes(unit.module, 4).isEmpty()) << "the louvre in the plan";
    EXPECT_EQ(unit.Section().m_casing.damper.outletExtensionMm, 160) << "the louvre in view 0";
}

// A picture of a mixing chamber with a near and a far side damper and every add-on.
TEST(CBaseSectSideDampers, Pictures)
{
    UnitOf<SampleUnit> unit;
    infoSerranda& record = unit.Damper();
    record.addOn1 = record.addOn2 = record.addOn3 = record.addOn4 = record.tailMark = 1;
    unit.Build(false);
    unit.Build(true);
    for (const int view : {0, 1, 2, 4})
        WriteDrawnPicture(unit.module, view, QStringLiteral("damper-side-chamber-view%1.svg").arg(view));
}
