#include "support/CadShapes.h"
#include "support/FakeUnit.h"
#include "support/SampleUnit.h"

#include <gtest/gtest.h>

#include <optional>

// Top dampers built by hand: damper depth d 160 mm, 50 mm frame profiles p, 50 mm panels (half
// 25). The damper of section 2 is 800 (sizeA, across the section) x 500 (sizeB, along it), 100 mm
// into the width, at the caller's x0 1000 under a top at y 1800.
namespace {

constexpr double d = 160;
constexpr double p = 50;

template <typename UnitType>
struct UnitOf
{
    explicit UnitOf(int type = 6)
    {
        unit.EditUnit().m_nPanelThicknessCode = 1;
        for (int i = 0; i < 3; ++i)
            unit.Add(type);
        infoSerranda& record = Damper();
        record.sizeA = 800;
        record.sizeB = 500;
        record.offsetsA = {100};
        record.offsetsB = {0};
    }

    FakeSection& Section() { return unit.At(2); }
    infoSerranda& Damper() { return Section().m_casing.dampers[0]; }
    void Build(bool inward = false, double topY = 1800)
    {
        Section().BuildTopDamperParts(module, Section(), 1000, inward, topY, 4, -1);
    }

    UnitType unit;
    infoPannelliSezione module;
};

using DamperUnit = UnitOf<FakeUnit>;

// line elements: rectangles without height, as long as the damper
int LineElements(const infoPannelliSezione& module, int view)
{
    int count = 0;
    for (const CadShape& shape : Shapes(module, view))
        count += shape.kind == 2 && shape.v[2] == shape.v[3] && shape.v[1] == 500;
    return count;
}

} // namespace

// The plan across the section by alignA: 5 from the far end (y2 = p + sizeA + offset), any other
// code from the near end (y1 = offset + p); the standard flag moves both by half the inset.
TEST(CBaseSectTopDampers, PlanByAlignment)
{
    struct Case { const char* label; int alignA; bool standard; double y1; };
    const Case cases[] = {
        {"4", 4, false, 100 + p},
        {"4, standard", 4, true, 100 + p - 20},
        {"5", 5, false, 100 + p},
        {"5, standard", 5, true, 100 + p + 20},
        {"6", 6, false, 100 + p},
    };
    for (const Case& c : cases) {
        DamperUnit unit;
        unit.Section().m_casing.damper.insetMm = 40;
        unit.Damper().alignA = c.alignA;
        unit.Damper().standardFlag = c.standard;
        unit.Build();
        const std::optional<CadShape> plan = FirstRectangle(unit.module, 4);
        ASSERT_TRUE(plan.has_value()) << c.label;
        ExpectShapes({*plan}, {R(1000, 500, c.y1, c.y1 + 800)}, c.label);
    }
}

// The side-elevation strip under the top, stored back; inward it stands half a panel and a depth
// lower and the top extension stays 0. A top y of -1 takes the module's top value, or the
// section's height (2002 + 50) when the module has none.
TEST(CBaseSectTopDampers, SideElevationStrip)
{
    struct Case { const char* label; bool inward; double topY; double moduleTop; double y1; double extension; };
    const Case cases[] = {
        {"given top", false, 1800, 0, 1800, d},
        {"inward", true, 1800, 0, 1800 - d - 25, 0},
        {"module's top", false, -1, 1700, 1700, d},
        {"section height", false, -1, 0, 2052, d},
    };
    for (const Case& c : cases) {
        DamperUnit unit;
        unit.Section().m_state.loaded = true;
        unit.module.topValue = c.moduleTop;
        unit.Build(c.inward, c.topY);
        ExpectShapes({*FirstRectangle(unit.module, 1)}, {R(1000, 500, c.y1, c.y1 + d)}, c.label);
        const infoSerranda& record = unit.Damper();
        EXPECT_EQ((std::array<double, 4>{record.drawX, record.drawWidth, record.drawY1, record.drawY2}),
                  (std::array<double, 4>{1000, 1500, c.y1, c.y1 + d}))
            << c.label;
        EXPECT_EQ(unit.Section().m_casing.damper.topExtensionMm, c.extension) << c.label;
    }
}

// The end-view face at offset + p: as wide as the damper, or for alignA 5 up to its far edge.
TEST(CBaseSectTopDampers, EndViewFace)
{
    for (const int alignA : {4, 5}) {
        DamperUnit unit;
        unit.Damper().alignA = alignA;
        unit.Build();
        const double width = alignA == 5 ? 100 + p + 800 : 800;
        ExpectShapes({*FirstRectangle(unit.module, 0)}, {R(100 + p, width, 1800, 1800 + d)},
                     alignA == 5 ? "far end" : "near end");
    }
}

// A top damper's line element stands only in the side elevations, and never for an inward damper.
TEST(CBaseSectTopDampers, LineElement)
{
    for (const bool inward : {false, true}) {
        DamperUnit unit;
        unit.Damper().tailMark = 1;
        unit.Build(inward);
        EXPECT_EQ(LineElements(unit.module, 1), inward ? 0 : 1) << inward;
        EXPECT_EQ(LineElements(unit.module, 3), inward ? 0 : 1) << inward;
        EXPECT_EQ(LineElements(unit.module, 0), 0) << inward;
        EXPECT_EQ(LineElements(unit.module, 4), 0) << inward;
    }
}

// A plain top (a mixing chamber's opening accessory) draws no damper in the side elevation or
// the end view and leaves no top extension; the plan shows the opening with its frame, and the
// add-ons still run. A damper that is no opening shows no frame in the plan.
TEST(CBaseSectTopDampers, PlainOpening)
{
    for (const bool opening : {false, true}) {
        DamperUnit unit;
        if (opening)
            unit.Section().SetAccessoryValue(21, 52);
        unit.Damper().addOn4 = 1;
        unit.Build();
        EXPECT_EQ(FirstRectangle(unit.module, 1).has_value(), true) << "the louvre or the damper";
        int bodies = 0;
        for (const CadShape& shape : Shapes(unit.module, 1))
            bodies += shape.kind == 2 && shape.v[0] == 1000 && shape.v[1] == 500 && shape.v[2] == 1800;
        EXPECT_EQ(bodies, opening ? 0 : 1) << opening;
        EXPECT_EQ(unit.Section().m_casing.damper.topExtensionMm, opening ? 0 : d) << opening;
        int planRectangles = 0;
        for (const CadShape& shape : Shapes(unit.module, 4))
            planRectangles += shape.kind == 2;
        EXPECT_EQ(planRectangles, opening ? 2 : 1) << opening;
    }
}

// A picture of a mixing chamber with a top damper and its add-ons.
TEST(CBaseSectTopDampers, Pictures)
{
    UnitOf<SampleUnit> unit(8);
    infoSerranda& record = unit.Damper();
    record.addOn1 = record.addOn4 = record.tailMark = 1;
    unit.Build(false, 1250);
    for (const int view : {0, 1, 4})
        WriteDrawnPicture(unit.module, view, QStringLiteral("damper-top-chamber-view%1.svg").arg(view));
}
