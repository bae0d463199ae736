#include "support/CadShapes.h"
#include "support/FakeUnit.h"

#include <gtest/gtest.h>

#include <optional>

// A unit of three sections with the defaults: damper depth d 160 mm, 50 mm frame profiles p,
// 100 mm panels (half t 50 mm), a 20 mm hatched strip (no air flow) and a 160 mm louvre. The wall
// stands at X 1000, the damper from y 0 to 500.
namespace {

constexpr double X = 1000;

enum class AddOn { Second, Hatched, Projection, Louvre, Line };

struct AddOnCall
{
    int position = 1;        // of the section (and its own damper) in a unit of `sections`
    int sections = 3;
    QList<AddOn> addOns;
    bool opening = false;
    bool inward = false;
    qint16 view = 1;
};

struct Drawn
{
    infoPannelliSezione module;
    double outletExtension = 0;
};

Drawn Draw(const AddOnCall& setup)
{
    FakeUnit unit;
    for (int i = 0; i < setup.sections; ++i)
        unit.Add(7);
    FakeSection& section = unit.At(setup.position);
    infoSerranda& record = section.m_casing.dampers[0];
    record.sizeA = 800;
    record.sizeB = 500;
    record.openingOnly = setup.opening;
    for (const AddOn addOn : setup.addOns) {
        switch (addOn) {
        case AddOn::Second: record.addOn1 = 1; break;
        case AddOn::Hatched: record.addOn2 = 1; break;
        case AddOn::Projection: record.addOn3 = 1; break;
        case AddOn::Louvre: record.addOn4 = 1; break;
        case AddOn::Line: record.tailMark = 1; break;
        }
    }
    Drawn drawn;
    section.AddFrontDamperAddOns(drawn.module, section, X, 0, 500, setup.view, setup.inward, -1);
    drawn.outletExtension = section.m_casing.damper.outletExtensionMm;
    return drawn;
}

} // namespace

// Where the first add-on's rectangle stands: the hatched strip's right edge at the inlet is X - d,
// X - 2d behind a second damper, X for a plain opening, X - d - t/2 for an inward damper; a second
// damper at the inlet at X - 2d and at the outlet past the profile; a line element at X - d.
TEST(CBaseSectDamperAddOns, InletAndOutletPlaces)
{
    struct Case { const char* label; AddOnCall setup; CadShape first; double extension; };
    const Case cases[] = {
        {"hatched strip", {1, 3, {AddOn::Hatched}}, R(820, 20, 0, 500), 0},
        {"hatched strip behind a second damper", {1, 3, {AddOn::Second, AddOn::Hatched}}, R(680, 160, 0, 500), 0},
        {"hatched strip of a plain opening", {1, 3, {AddOn::Hatched}, true}, R(980, 20, 0, 500), 0},
        {"hatched strip, inward", {1, 3, {AddOn::Hatched}, false, true}, R(770, 20, 0, 500), 0},
        // outlet, inward: from X + t/2, + th + d
        {"hatched strip at the outlet, inward", {3, 3, {AddOn::Hatched}, false, true}, R(1210, 20, 0, 500), 20},
        {"second damper at the outlet", {3, 3, {AddOn::Second}}, R(1210, 160, 0, 500), 160},
        {"line element", {1, 3, {AddOn::Line}}, R(840, 0, 0, 500), 0},
        // the hood's plan outline: 200 mm deep from s - d - 200
        {"hood in the plan", {1, 3, {AddOn::Projection}, false, false, 4}, R(640, 200, 0, 500), 0},
    };
    for (const Case& c : cases) {
        const Drawn drawn = Draw(c.setup);
        const std::optional<CadShape> first = FirstRectangle(drawn.module, c.setup.view);
        ASSERT_TRUE(first.has_value()) << c.label;
        ExpectShapes({*first}, {c.first}, c.label);
        EXPECT_EQ(drawn.outletExtension, c.extension) << c.label;
    }

    // behind the second damper the strip stands at X - 2d
    const Drawn both = Draw({1, 3, {AddOn::Second, AddOn::Hatched}});
    bool strip = false;
    for (const CadShape& shape : Shapes(both.module, 1))
        strip = strip || (shape.kind == 2 && shape.v == std::array<double, 4>{660, 20, 0, 500});
    EXPECT_TRUE(strip);
}

// A louvre of the last section of a longer unit, not at the inlet, is drawn at the outlet only and
// ends at X + lv + d + p; the outlet extension grows by lv in view 1 only. A one-section unit
// draws no outlet copy.
TEST(CBaseSectDamperAddOns, LouvreAtTheOutlet)
{
    struct Case { const char* label; AddOnCall setup; double end; double extension; };
    const Case cases[] = {
        {"outlet, view 1", {3, 3, {AddOn::Louvre}, false, false, 1}, 1000 + 160 + 160 + 50, 160},
        {"outlet, view 3", {3, 3, {AddOn::Louvre}, false, false, 3}, 1000 + 160 + 160 + 50, 0},
        {"outlet, view 4", {3, 3, {AddOn::Louvre}, false, false, 4}, 1000 + 160 + 160 + 50, 0},
        {"one-section unit: the inlet only", {1, 1, {AddOn::Louvre}}, 1000 - 160, 0},
        {"inlet behind a second damper", {1, 3, {AddOn::Second, AddOn::Louvre}, false, false, 3}, 1000 - 2 * 160, 0},
    };
    for (const Case& c : cases) {
        const Drawn drawn = Draw(c.setup);
        // the louvre ends with a 5 mm bar at its end x
        const QList<CadShape> shapes = Shapes(drawn.module, c.setup.view);
        ASSERT_FALSE(shapes.isEmpty()) << c.label;
        int bars = 0;
        for (const CadShape& shape : shapes)
            bars += shape.kind == 2 && shape.v[1] == 5;
        EXPECT_EQ(bars, 2) << c.label << ": one louvre";
        ExpectShapes({shapes.last()}, {R(c.end - 5, 5, 0 - 30, 500 + 30)}, c.label);
        EXPECT_EQ(drawn.outletExtension, c.extension) << c.label;
    }
}

// The second damper, the strip and the hood are drawn in the side elevation and the plan only;
// the louvre and the line element in any view. An inward damper never gets a line element.
TEST(CBaseSectDamperAddOns, ViewsOfEachAddOn)
{
    struct Case { const char* label; AddOn addOn; qint16 view; bool inward; bool drawn; };
    const Case cases[] = {
        {"second damper, view 3", AddOn::Second, 3, false, false},
        {"second damper, plan", AddOn::Second, 4, false, true},
        {"hatched strip, end view", AddOn::Hatched, 0, false, false},
        {"hood, view 1", AddOn::Projection, 1, false, true},
        {"louvre, end view", AddOn::Louvre, 2, false, true},
        {"line element, view 3", AddOn::Line, 3, false, true},
        {"line element, inward", AddOn::Line, 1, true, false},
    };
    for (const Case& c : cases) {
        AddOnCall setup{1, 3, {c.addOn}};
        setup.view = c.view;
        setup.inward = c.inward;
        const Drawn drawn = Draw(setup);
        EXPECT_EQ(!drawn.module.cadObjects.isEmpty(), c.drawn) << c.label;
    }
}

// A picture of every add-on at the inlet of a three-section unit and at its outlet, in the views
// that show them.
TEST(CBaseSectDamperAddOns, Pictures)
{
    const QList<AddOn> all{AddOn::Second, AddOn::Hatched, AddOn::Projection, AddOn::Louvre, AddOn::Line};
    for (const qint16 view : {1, 4}) {
        infoPannelliSezione module;
        module.cadObjects = Draw({1, 3, all, false, false, view}).module.cadObjects;
        module.cadObjects.append(Draw({3, 3, all, false, false, view}).module.cadObjects);
        WriteDrawnPicture(module, view, QStringLiteral("damper-front-add-ons-view%1.svg").arg(view));
    }
}
