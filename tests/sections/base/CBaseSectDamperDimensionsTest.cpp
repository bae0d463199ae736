#include "production/CasingModel.h"
#include "support/CadShapes.h"
#include "support/FakeUnit.h"
#include "support/SampleUnit.h"
#include "support/SectionRow.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <utility>

// Damper dimensions worked by hand on the sample unit: 1400 x 1200 mm, net 1300 x 1100, 50 mm
// panels (t) and 50 mm frame profiles (p) unless a case says otherwise, so the width plus panel
// Wp is 1450; damper depth d 160 mm. The second part's plan stands Wn99 + 2p + 750 = 2150 mm
// beside the first. Each section's damper is 800 (sizeA) x 500 (sizeB), offsets 100 along the
// first axis and 300 along the second, last drawn at x 1000 from y 300 to 800.
namespace {

constexpr double kShift = 1300 + 2 * 50 + 750;

struct Chamber
{
    explicit Chamber(int sections = 3, int type = 6)
    {
        unit.EditUnit().m_nPanelThicknessCode = 1;
        for (int i = 0; i < sections; ++i) {
            infoSerranda& record = unit.Add(type).m_casing.dampers[0];
            record.sizeA = 800;
            record.sizeB = 500;
            record.offsetsA = {100};
            record.offsetsB = {300};
            record.drawX = 1000;
            record.drawWidth = 1500;
            record.drawY1 = 300;
            record.drawY2 = 800;
        }
    }

    FakeSection& At(int position) { return unit.At(position); }
    infoSerranda& Damper(int position) { return At(position).m_casing.dampers[0]; }
    // the section's height, as the production drawing fixes it
    void FixHeight(int position, double height)
    {
        unit.EditSession().m_bProductionMode = true;
        At(position).m_casing.fixedHeightMm = height;
    }
    // the holder's accessories take 200 mm at the unit's end (a 200 mm hood)
    void WithHood(int position) { At(position).SetAccessoryValue(22, 53); }

    SampleUnit unit;
    infoPannelliSezione module;
};

// One expected CAD object; y3 is compared for chains only.
struct Cad
{
    int kind;
    double x1;
    double x2;
    double y1;
    double y2;
    double y3 = 0;
};

void ExpectObjects(const CArrayCad& objects, const QList<Cad>& expected, const char* label)
{
    ASSERT_EQ(objects.size(), expected.size()) << label;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const infoOggettiCad& o = objects[i];
        const Cad& e = expected[i];
        EXPECT_EQ(o.kind, e.kind) << label << " #" << i;
        EXPECT_DOUBLE_EQ(o.x1, e.x1) << label << " #" << i << " x1";
        EXPECT_DOUBLE_EQ(o.x2, e.x2) << label << " #" << i << " x2";
        EXPECT_DOUBLE_EQ(o.y1, e.y1) << label << " #" << i << " y1";
        EXPECT_DOUBLE_EQ(o.y2, e.y2) << label << " #" << i << " y2";
        if (e.kind == 5) {
            EXPECT_DOUBLE_EQ(o.y3, e.y3) << label << " #" << i << " y3";
        }
    }
}

void NoSetup(infoSerranda&) {}

} // namespace

// Where a damper stands in its wall. Side elevation by alignB: centred p + (H - h) / 2, far end
// H - h, near end p; by hand its offset + p while it fits (a front damper must also leave its
// own height free), else against the far end. Plan by alignA: centred in Wp, far end 0, given
// offset Wn - w; by hand its offset + p while it fits. Two centred front dampers share Wp with a
// profile between them, or stand centred each in its span.
TEST(CBaseSectDamperDimensions, ProductionGeometry)
{
    struct Case
    {
        const char* label;
        int group;
        int view;
        int alignA;
        int alignB;
        int index;
        void (*setup)(infoSerranda&);
        double y1;
        double y2;
    };
    const Case cases[] = {
        {"top, centred", 1, 1, 4, 1, 0, NoSetup, 350, 850},
        {"top, far end: its top meets the net height", 1, 1, 4, 2, 0, NoSetup, 600, 1100},
        {"top, near end", 1, 1, 4, 3, 0, NoSetup, 50, 550},
        {"top, near end whatever its size", 1, 1, 4, 3, 0,
         [](infoSerranda& r) { r.sizeB = 1000; }, 50, 1050},
        {"top, by hand", 1, 1, 4, 8, 0, [](infoSerranda& r) { r.offsetsB = {200}; }, 250, 750},
        {"top, by hand past the net height", 1, 1, 4, 8, 0,
         [](infoSerranda& r) { r.offsetsB = {700}; }, 600, 1100},
        {"side, as high as sizeA", 3, 1, 4, 3, 0, NoSetup, 50, 850},
        {"side, by hand from offsetsA", 3, 1, 4, 8, 0, NoSetup, 150, 950},
        {"side, turned: as high as sizeB", 3, 1, 4, 3, 0,
         [](infoSerranda& r) { r.bladesFlag = 1; }, 50, 550},
        {"top plan, centred in Wp", 1, 4, 4, 1, 0, NoSetup, 325, 1125},
        {"top plan, far end", 1, 4, 5, 1, 0, NoSetup, 0, 800},
        {"top plan, given offset", 1, 4, 6, 1, 0, NoSetup, 500, 1300},
        {"top plan, by hand", 1, 4, 7, 1, 0, NoSetup, 150, 950},
        {"top plan, by hand past the net width", 1, 4, 7, 1, 0,
         [](infoSerranda& r) { r.offsetsA = {600}; }, 500, 1300},
        {"side plan, as wide as sizeB", 3, 4, 4, 1, 0, NoSetup, 475, 975},
        {"front plan, two of 400 centred without spans", 2, 4, 4, 1, 0,
         [](infoSerranda& r) { r.count = 2; r.sizeA = 400; r.spansA = {}; },
         (1450 - (50 + 800)) / 2.0, (1450 - (50 + 800)) / 2.0 + 400},
        {"front plan, the second of two in its span", 5, 4, 4, 1, 1,
         [](infoSerranda& r) { r.count = 2; r.sizeA = 400; r.spansA = {600, 600}; },
         100 + 650, 100 + 650 + 400},
        {"front plan, centred in its span", 2, 4, 4, 1, 0,
         [](infoSerranda& r) { r.spansA = {1300}; }, 250, 1050},
        {"front plan, far end", 2, 4, 5, 1, 0, NoSetup, 0, 800},
        {"front plan, given offset", 2, 4, 6, 1, 0, NoSetup, 500, 1300},
        {"front plan, by hand", 2, 4, 7, 1, 0, NoSetup, 150, 950},
        {"front plan, by hand past the net width", 2, 4, 7, 1, 0,
         [](infoSerranda& r) { r.offsetsA = {600}; }, 500, 1300},
        {"front, centred", 2, 1, 4, 1, 0, NoSetup, 350, 850},
        {"front, far end", 5, 1, 4, 2, 0, NoSetup, 600, 1100},
        {"front, near end", 2, 1, 4, 3, 0, NoSetup, 50, 550},
        {"front, by hand", 2, 1, 4, 8, 0, [](infoSerranda& r) { r.offsetsB = {100}; }, 150, 650},
        {"front, by hand into its own height below the top", 2, 1, 4, 8, 0,
         [](infoSerranda& r) { r.offsetsB = {200}; }, 600, 1100},
    };
    for (const Case& c : cases) {
        Chamber chamber;
        infoSerranda& record = chamber.Damper(2);
        record.drawX = record.drawWidth = record.drawY1 = record.drawY2 = -1;
        record.alignA = c.alignA;
        record.alignB = c.alignB;
        c.setup(record);
        std::array<double, 4> rect{1000, 1500, -1, -1};
        chamber.At(2).BuildProductionGeometry(chamber.At(2), c.view, rect, c.group, c.index);
        EXPECT_DOUBLE_EQ(rect[2], c.y1) << c.label;
        EXPECT_DOUBLE_EQ(rect[3], c.y2) << c.label;
        const std::array<double, 4> drawn{record.drawX, record.drawWidth, record.drawY1, record.drawY2};
        const std::array<double, 4> expected =
            c.view == 1 ? rect : std::array<double, 4>{-1, -1, -1, -1};
        EXPECT_EQ(drawn, expected) << c.label << (c.view == 1 ? ": kept as drawn" : ": not kept");
    }
}

// A centred damper in the upper row of a unit that the offer divides itself sits half a panel
// lower; other groups and views leave the rectangle as it is; a missing offset throws.
TEST(CBaseSectDamperDimensions, ProductionGeometryEdges)
{
    for (const bool onTop : {false, true}) {
        for (const int unitKind : {0, 1}) {
            Chamber chamber;
            chamber.unit.EditRow().m_nUnitKind = unitKind;
            chamber.At(2).m_place.onTop = onTop;
            std::array<double, 4> rect{1000, 1500, -1, -1};
            chamber.At(2).BuildProductionGeometry(chamber.At(2), 1, rect, 1, 0);
            EXPECT_DOUBLE_EQ(rect[2], onTop && unitKind == 1 ? 325 : 350) << onTop << unitKind;
        }
    }
    for (const auto& [group, view] :
         std::initializer_list<std::pair<int, int>>{{4, 1}, {1, 0}, {2, 3}, {0, 4}}) {
        Chamber chamber;
        std::array<double, 4> rect{1000, 1500, -1, -1};
        chamber.At(2).BuildProductionGeometry(chamber.At(2), view, rect, group, 0);
        EXPECT_EQ(rect, (std::array<double, 4>{1000, 1500, -1, -1})) << group << " " << view;
        EXPECT_EQ(chamber.Damper(2).drawX, 1000);
    }
    Chamber chamber;
    std::array<double, 4> rect{};
    chamber.Damper(2).alignA = 7;
    chamber.Damper(2).offsetsA = {};
    EXPECT_THROW(chamber.At(2).BuildProductionGeometry(chamber.At(2), 4, rect, 2, 0),
                 std::out_of_range);
    chamber.Damper(2).alignB = 8;
    chamber.Damper(2).offsetsB = {};
    EXPECT_THROW(chamber.At(2).BuildProductionGeometry(chamber.At(2), 1, rect, 1, 0),
                 std::out_of_range);
}

// Where the chain stands along the unit, with a 200 mm hood (Acc) on the holder: at the outlet
// end 100 mm beyond the drawn damper x (1000), its depth more when downstream, plus Acc; else
// d + 100 before the damper (rect x1 1200), back by d for a standard damper, and less Acc at the
// unit's or the second part's start without the standard flag or for a plate recuperator, Acc
// then lengthening the inlet in the side elevation only.
TEST(CBaseSectDamperDimensions, ChainAlongTheUnit)
{
    struct Case
    {
        const char* label;
        int sections;
        int position;
        int type;
        bool vertical;
        int split;
        bool downstream;
        bool standard;
        int view;
        double style;
        double x;
        double inletExtension;
        const char* layer;
    };
    const Case cases[] = {
        {"outlet end", 3, 3, 6, false, -1, false, false, 1, 2, 1300, 0, "QUOTE"},
        {"outlet end, downstream", 3, 3, 6, false, -1, true, false, 1, 2, 1460, 0, "QUOTE"},
        {"downstream inside the unit", 3, 2, 6, false, -1, true, false, 1, 2, 1460, 0, "QUOTE"},
        {"first section", 3, 1, 6, false, -1, false, false, 1, 1, 740, 200, "QUOTE"},
        {"first section, plan", 3, 1, 6, false, -1, false, false, 4, 1, 740, 0, "QUOTE"},
        {"first section, standard", 3, 1, 6, false, -1, false, true, 1, 1, 1100, 0, "QUOTE"},
        {"inside the unit", 3, 2, 6, false, -1, false, false, 1, 1, 940, 0, "QUOTE"},
        {"plate recuperator, standard", 3, 2, 22, false, -1, false, true, 1, 1, 900, 200, "QUOTE"},
        {"second part's start", 3, 2, 6, true, 1, false, false, 1, 1, 740, 200, "QUOTE"},
        {"after the split, not vertical", 3, 2, 6, false, 1, false, false, 1, 1, 940, 0, "QUOTE"},
        {"first of a vertical unit", 3, 1, 6, true, 1, false, false, 1, 1, 740, 200, "int"},
        {"the only section", 1, 1, 6, false, -1, false, false, 1, 1, 740, 200, "QUOTE"},
    };
    for (const Case& c : cases) {
        Chamber chamber(c.sections, c.type);
        chamber.unit.EditUnit().m_bVertical = c.vertical;
        chamber.unit.EditUnit().m_nSplitIndex = c.split;
        FakeSection& section = chamber.At(c.position);
        section.m_casing.damper.downstream = c.downstream;
        chamber.Damper(c.position).standardFlag = c.standard;
        chamber.WithHood(c.position);
        section.AddDimensionLines({1200, 1360, 300, 800}, c.view, section, false, chamber.module);
        ASSERT_FALSE(chamber.module.cadObjects.isEmpty()) << c.label;
        const infoOggettiCad& chain = chamber.module.cadObjects.last();
        EXPECT_EQ(chain.kind, 5) << c.label;
        EXPECT_EQ(chain.view, c.view) << c.label;
        EXPECT_EQ(chain.pen, c.style) << c.label;
        EXPECT_DOUBLE_EQ(chain.x1, c.x) << c.label;
        EXPECT_EQ(chain.layer, QString::fromLatin1(c.layer)) << c.label;
        EXPECT_EQ(chain.sectionPos, c.position) << c.label;
        EXPECT_EQ(chain.penScale, -1.0) << c.label;
        EXPECT_EQ(section.m_casing.damper.inletExtensionMm, c.inletExtension) << c.label;
    }
}

// The side elevation's chain from the damper's y1 over sizeB, its second span from 0, and its
// top: the module's top (plus y1 when the damper stands above a positive top), else the
// holder's height plus panel (1250); the section's own height (here 3000) for a recuperator
// reaching it or a vertical unit's own chamber in the first row; the damper's top for a vertical
// unit's chamber measuring another holder.
TEST(CBaseSectDamperDimensions, SideElevationTop)
{
    struct Case
    {
        const char* label;
        int type;
        bool vertical;
        bool otherHolder;
        double top;
        int rowCode;
        double y1;
        double y3;
    };
    const Case cases[] = {
        {"the holder's height plus panel", 6, false, false, 0, 0, 300, 1250},
        {"the module's top", 6, false, false, 1500, 0, 300, 1500},
        {"a damper above the module's top", 6, false, false, 200, 0, 300, 500},
        {"a negative top", 6, false, false, -100, 0, 300, -100},
        {"a recuperator reaching the top", 22, false, false, 0, 0, 1300, 3000},
        {"a rotary recuperator reaching the top", 23, false, false, 0, 0, 1250, 3000},
        {"a recuperator reaching the top, second row", 22, false, false, 0, 1, 1300, 1250},
        {"a recuperator below the top", 22, false, false, 0, 0, 300, 1250},
        {"a vertical unit's own chamber", 8, true, false, 0, 0, 300, 3000},
        {"a chamber of a unit that is not vertical", 8, false, false, 0, 0, 300, 1250},
        {"a vertical unit's chamber, another holder", 8, true, true, 1500, 0, 300, 800},
    };
    for (const Case& c : cases) {
        Chamber chamber(3, c.type);
        chamber.unit.EditUnit().m_bVertical = c.vertical;
        chamber.FixHeight(2, 3000);
        chamber.module.topValue = c.top;
        chamber.module.rowCode = c.rowCode;
        FakeSection& section = chamber.At(2);
        FakeSection other(27);
        other.m_pUnit = &chamber.unit;
        other.SetPosition(2);
        other.m_casing.dampers[0] = chamber.Damper(2);
        CBaseSect& holder = c.otherHolder ? static_cast<CBaseSect&>(other) : section;
        section.AddDimensionLines({1200, 1360, c.y1, c.y1 + 500}, 1, holder, false, chamber.module);
        ExpectObjects(chamber.module.cadObjects, {{5, 940, 0, c.y1, c.y1 + 500, c.y3}}, c.label);
    }
}

// The plan across the unit, at x 940 (d + 100 before the damper at 1200, 1100 for a standard
// damper): the chain from the
// damper's y1 to y2, its second span from 0 and its top at Wp. By alignA: 6 ends 50 before the
// top, 5 starts at 50, 7 ends its offset before the net width's edge, any other starts its
// offset past 50. A standard damper at 5 or 6 grows by the inset, and by the flange less half
// the inset where the profile leaves less than the flange (40 mm profiles, 100 mm panels: 40 +
// 20 - 50 < 20), and is measured by two dimension lines: the gap beside it, then the damper.
TEST(CBaseSectDamperDimensions, PlanByAlignment)
{
    struct Case
    {
        const char* label;
        int alignA;
        int alignB;
        bool standard;
        int series;
        int panelCode;
        int inset;
        QList<Cad> objects;
    };
    const Case cases[] = {
        {"given offset", 6, 1, false, 2, 1, 0, {{5, 940, 0, 600, 1400, 1450}}},
        {"given offset, standard", 6, 1, true, 2, 1, 0,
         {{6, 1100, 1100, 50, 550}, {6, 1100, 1100, 600, 1400}}},
        {"given offset, standard, inset", 6, 1, true, 2, 1, 10,
         {{6, 1100, 1100, 50, 540}, {6, 1100, 1100, 590, 1400}}},
        {"given offset, standard, inset and flange", 6, 1, true, 1, 2, 10,
         {{6, 1100, 1100, 50, 575}, {6, 1100, 1100, 625, 1450}}},
        {"far end", 5, 1, false, 2, 1, 0, {{5, 940, 0, 50, 850, 1450}}},
        {"far end, standard", 5, 1, true, 2, 1, 0,
         {{6, 1100, 1100, 900, 1400}, {6, 1100, 1100, 50, 850}}},
        {"far end, standard, inset and flange", 5, 1, true, 1, 2, 10,
         {{6, 1100, 1100, 925, 1450}, {6, 1100, 1100, 50, 875}}},
        {"by hand", 7, 1, false, 2, 1, 0, {{5, 940, 0, 450, 1250, 1450}}},
        {"by hand, standard, centred", 7, 1, true, 2, 1, 10, {{5, 1100, 0, 445, 1255, 1450}}},
        {"centred", 4, 1, false, 2, 1, 0, {{5, 940, 0, 150, 950, 1450}}},
        {"centred, standard, centred", 4, 1, true, 2, 1, 10, {{5, 1100, 0, 145, 955, 1450}}},
        {"centred, standard, near end", 4, 3, true, 2, 1, 10, {{5, 1100, 0, 150, 950, 1450}}},
    };
    for (const Case& c : cases) {
        Chamber chamber;
        chamber.unit.EditUnit().m_nProfileSeries = qint16(c.series);
        chamber.unit.EditUnit().m_nPanelThicknessCode = qint16(c.panelCode);
        FakeSection& section = chamber.At(2);
        section.m_casing.damper.insetMm = c.inset;
        infoSerranda& record = chamber.Damper(2);
        record.alignA = c.alignA;
        record.alignB = c.alignB;
        record.standardFlag = c.standard;
        section.AddDimensionLines({1200, 1360, 300, 800}, 4, section, false, chamber.module);
        ExpectObjects(chamber.module.cadObjects, c.objects, c.label);
        for (const infoOggettiCad& o : chamber.module.cadObjects) {
            EXPECT_EQ(o.view, 4) << c.label;
            EXPECT_EQ(o.pen, 1.0) << c.label;
            EXPECT_EQ(o.layer, QStringLiteral("QUOTE")) << c.label;
        }
    }
}

// Two dampers across a wall at least half the net height tall (550): the wall from Wp down to
// the damper and the damper come first as plain dimensions; the chain then measures the second
// damper, Wp - 50 - its offset down over sizeA, up to the first damper's y1, and as it ends above
// that top, its top and second span move by the second-row shift.
TEST(CBaseSectDamperDimensions, TwoDampersAcrossATallWall)
{
    const auto build = [](double sizeB, QList<double> offsets, CArrayCad& objects) {
        Chamber chamber;
        infoSerranda& record = chamber.Damper(2);
        record.count = 2;
        record.sizeA = 400;
        record.sizeB = sizeB;
        record.offsetsA = offsets;
        chamber.At(2).AddDimensionLines({1200, 1360, 200, 1000}, 4, chamber.At(2), false,
                                        chamber.module);
        objects = chamber.module.cadObjects;
    };
    CArrayCad objects;
    build(550, {100, 700}, objects);
    ExpectObjects(objects,
                  {{6, 940, 940, 1450, 1000}, {6, 940, 940, 1000, 200},
                   {5, 940, kShift, 300, 700, 200 + kShift}},
                  "tall");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(objects[i].view, 4);
        EXPECT_EQ(objects[i].sectionPos, 2);
        EXPECT_EQ(objects[i].pen, 1.0);
        EXPECT_EQ(objects[i].penScale, 0.0);
        EXPECT_EQ(objects[i].layer, QString());
        EXPECT_EQ(objects[i].groupId, -1);
    }
    build(549, {100, 700}, objects);
    ExpectObjects(objects, {{5, 940, 0, 150, 550, 1450}}, "lower");
    EXPECT_THROW(build(550, {100}, objects), std::out_of_range);
}

// The plan of a vertical unit's own chamber at the second part's start, within the recuperator
// height limit, stands beside the first part: its top moves by the shift (with the stack extra
// of 300 when the switch is on and "latoattacchi" is 0), and the gap beside a standard damper
// starts there. The chain stands d + 100 before the damper, less d for a standard one.
TEST(CBaseSectDamperDimensions, StackedShift)
{
    struct Case
    {
        const char* label;
        qint16 stackSwitch;
        int connectionSide;
        int heightLimit;
        double shift;
    };
    const Case cases[] = {
        {"stacked", 0, 0, 2600, kShift},
        {"stacked with the stack extra", 1, 0, 2600, kShift + 300},
        {"switch on, connections on side 1", 1, 1, 2600, kShift},
        {"taller than the recuperator limit", 0, 0, 1000, 0},
    };
    for (const Case& c : cases) {
        Chamber chamber(3, 8);
        SampleUnit& unit = chamber.unit;
        unit.EditUnit().m_bVertical = true;
        unit.EditUnit().m_nSplitIndex = 1;
        unit.UnitCasing().m_dModuleSizeLimit = 5000;
        unit.EditFigures().m_nMaxModuleLength = 5000;
        unit.UnitCasing().m_nModuleSizeLimit = c.heightLimit;
        unit.UnitCasing().m_nStackOffsetSwitch = c.stackSwitch;
        unit.EditUnit().m_nConnectionSide = c.connectionSide;
        unit.UnitCasing().m_dExtraStackOffset = 300;
        FakeSection& section = chamber.At(2);
        section.m_state.loaded = true;  // 1250 high
        infoSerranda& record = chamber.Damper(2);
        record.alignA = 6;
        record.standardFlag = 1;
        section.AddDimensionLines({1200, 1360, 300, 800}, 4, section, false, chamber.module);
        const double top = 1450 + c.shift;
        ExpectObjects(chamber.module.cadObjects,
                      {{6, 1100, 1100, c.shift + 50, top - 50 - 800 - 50},
                       {6, 1100, 1100, top - 50 - 800, top - 50}},
                      c.label);
    }
}

// The row flag moves what it measures beside the first part, by the shift with the stack extra
// when the switch is on and "latoattacchi" is 0; the dimensions appended before stay, and a
// dimension line keeps its x.
TEST(CBaseSectDamperDimensions, SecondRow)
{
    struct Case
    {
        const char* label;
        qint16 stackSwitch;
        int connectionSide;
        double shift;
    };
    const Case cases[] = {
        {"second row", 0, 0, kShift},
        {"second row with the stack extra", 1, 0, kShift + 300},
        {"switch on, connections on side 1", 1, 1, kShift},
    };
    for (const Case& c : cases) {
        Chamber chamber;
        chamber.unit.UnitCasing().m_nStackOffsetSwitch = c.stackSwitch;
        chamber.unit.EditUnit().m_nConnectionSide = c.connectionSide;
        chamber.unit.UnitCasing().m_dExtraStackOffset = 300;
        chamber.At(2).AddDimensionLines({1200, 1360, 300, 800}, 4, chamber.At(2), true,
                                        chamber.module);
        ExpectObjects(chamber.module.cadObjects,
                      {{5, 940, c.shift, 150 + c.shift, 950 + c.shift, 1450 + c.shift}}, c.label);
    }
    {
        Chamber chamber;
        infoSerranda& record = chamber.Damper(2);
        record.count = 2;
        record.sizeA = 400;
        record.sizeB = 550;
        record.offsetsA = {100, 700};
        chamber.At(2).AddDimensionLines({1200, 1360, 200, 1000}, 4, chamber.At(2), true,
                                        chamber.module);
        ExpectObjects(chamber.module.cadObjects,
                      {{6, 940, 940, 1450, 1000}, {6, 940, 940, 1000, 200},
                       {5, 940, 2 * kShift, 300 + kShift, 700 + kShift, 200 + 2 * kShift}},
                      "two dampers across a tall wall");
    }
    Chamber chamber;
    chamber.Damper(2).alignA = 5;
    chamber.Damper(2).standardFlag = 1;
    chamber.At(2).AddDimensionLines({1200, 1360, 300, 800}, 4, chamber.At(2), true, chamber.module);
    ExpectObjects(chamber.module.cadObjects,
                  {{6, 1100, 1100, 900, 1400}, {6, 1100, 1100, 50 + kShift, 850 + kShift}},
                  "a standard damper at the far end");
    // the side elevation has no second row of its own
    Chamber side;
    side.At(2).AddDimensionLines({1200, 1360, 300, 800}, 1, side.At(2), true, side.module);
    ExpectObjects(side.module.cadObjects, {{5, 940, 0, 300, 800, 1250}}, "side elevation");
}

// A top damper in the side elevation: its length at the holder's top plus Acc (1250 + 200),
// which lengthens the section's top extension, then the gap beside it at the same y: to the unit's
// end (4000) after the last section (a chamber only with its extra flag) or from a vertical
// unit's first section when the first part holds more than one; from the section's start with
// the second offset as distance at the second part's start; else from the module range's start:
// counted to the section before (300 into section 1) while the damper lies in the first half of
// the section (800 to 1800), to the section itself (700 into section 2) from the middle on.
TEST(CBaseSectDamperDimensions, TopDamperSideElevation)
{
    struct Case
    {
        const char* label;
        int position;
        int type;
        bool vertical;
        int split;
        bool extraFlag;
        double rectX1;
        double gapX1;
        double gapX2;
        double distance;
        int sectionPos;
    };
    const Case cases[] = {
        {"last section", 3, 6, false, -1, false, 1000, 1500, 4000, -1, -1},
        {"last chamber", 3, 8, false, -1, false, 1000, 700, 1000, -1, -1},
        {"last chamber with its extra flag", 3, 8, false, -1, true, 1000, 1500, 4000, -1, -1},
        {"first of a vertical unit", 1, 6, true, 2, false, 1000, 1500, 4000, -1, 1},
        {"first of a vertical unit with one section below", 1, 6, true, 1, false, 1000, 0, 1000,
         -1, 1},
        {"second part's start", 2, 6, true, 1, false, 1000, 800, 1000, 300, -1},
        {"first half of the section", 2, 6, false, -1, false, 1000, 300, 1000, -1, -1},
        {"the section's middle", 2, 6, false, -1, false, 1300, 700, 1300, -1, -1},
        {"second half of the section", 2, 6, false, -1, false, 1500, 700, 1500, -1, -1},
    };
    for (const Case& c : cases) {
        // the module range walks the offer's own row
        OfferBackedUnit unit;
        BuildSectionRow<FakeSection>(unit, {{c.type}, {c.type}, {c.type}});
        unit.EditUnit().m_bVertical = c.vertical;
        unit.EditUnit().m_nSplitIndex = c.split;
        unit.EditFigures().m_dUnitLength = 4000;
        const auto at = [&unit](int position) -> FakeSection& {
            return static_cast<FakeSection&>(*unit.GetSection(position - 1));
        };
        at(1).damperRect = {300, 0};
        at(2).damperRect = {700, 0};
        at(3).damperRect = {900, 0};
        FakeSection& section = at(c.position);
        section.m_casing.sideBoundsMm = {800, 1800, 0, 1250};
        section.SetAccessoryValue(22, 53);
        infoSerranda& record = section.m_casing.dampers[0];
        record.sizeB = 500;
        record.offsetsB = {300};
        record.drawY2 = 1250;
        record.extraFlag = c.extraFlag;
        infoPannelliSezione module;
        section.AddDimensionLines2({c.rectX1, c.rectX1 + 500, 1250, 1410}, 1, section, module);
        const CArrayCad& objects = module.cadObjects;
        ExpectObjects(objects, {{7, c.rectX1, c.rectX1 + 500, 1450, 1450}, {7, c.gapX1, c.gapX2, 1450, 1450}},
                      c.label);
        if (objects.size() != 2)
            continue;
        EXPECT_EQ(objects[0].pen, 4.0) << c.label;
        EXPECT_EQ(objects[0].penScale, -1.0) << c.label;
        EXPECT_EQ(objects[1].pen, 4.0) << c.label;
        EXPECT_EQ(objects[1].penScale, c.distance) << c.label;
        EXPECT_EQ(objects[1].sectionPos, c.sectionPos) << c.label;
        EXPECT_EQ(objects[1].layer, c.sectionPos == -1 ? QStringLiteral("QUOTE") : QStringLiteral("int"))
            << c.label;
        EXPECT_EQ(section.m_casing.damper.topExtensionMm, 200) << c.label;
    }
}

// A top damper in the plan: a chain a third into the damper (1000 to 1600), or a third of sizeB
// (600) past the drawn x (900) at the last section, from 50 + its offset over sizeA up to Wp - 50
// with its second span from 50; half the inset moves a standard damper at 6 down, at 5 its near
// side up. Two dampers end the chain at the second one, measured first by two dimensions.
TEST(CBaseSectDamperDimensions, TopDamperPlan)
{
    struct Case
    {
        const char* label;
        int position;
        int alignA;
        bool standard;
        QList<Cad> objects;
        double style;
    };
    const Case cases[] = {
        {"inside the unit", 2, 4, false, {{5, 1200, 50, 150, 950, 1400}}, 1},
        {"last section", 3, 4, false, {{5, 1100, 50, 150, 950, 1400}}, 2},
        {"standard, given offset", 2, 6, true, {{5, 1200, 50, 145, 945, 1400}}, 1},
        {"standard, far end", 2, 5, true, {{5, 1200, 50, 155, 950, 1400}}, 1},
        {"standard, centred", 2, 4, true, {{5, 1200, 50, 150, 950, 1400}}, 1},
    };
    for (const Case& c : cases) {
        Chamber chamber;
        FakeSection& section = chamber.At(c.position);
        section.m_casing.damper.insetMm = 10;
        infoSerranda& record = chamber.Damper(c.position);
        record.drawX = 900;
        record.sizeB = 600;
        record.alignA = c.alignA;
        record.standardFlag = c.standard;
        section.AddDimensionLines2({1000, 1600, 1250, 1410}, 4, section, chamber.module);
        ExpectObjects(chamber.module.cadObjects, c.objects, c.label);
        EXPECT_EQ(chamber.module.cadObjects.last().pen, c.style) << c.label;
        EXPECT_EQ(chamber.module.cadObjects.last().view, 4) << c.label;
    }
    Chamber chamber;
    infoSerranda& record = chamber.Damper(2);
    record.count = 2;
    record.sizeA = 400;
    record.offsetsA = {100, 700};
    chamber.At(2).AddDimensionLines2({1000, 1600, 1250, 1410}, 4, chamber.At(2), chamber.module);
    ExpectObjects(chamber.module.cadObjects,
                  {{6, 1200, 1200, 1400, 1150}, {6, 1200, 1200, 750, 1150},
                   {5, 1200, 50, 150, 550, 750}},
                  "two dampers");
    EXPECT_EQ(chamber.module.cadObjects[0].sectionPos, 2);
    EXPECT_EQ(chamber.module.cadObjects[2].sectionPos, -1);
    record.offsetsA = {100};
    EXPECT_THROW(chamber.At(2).AddDimensionLines2({1000, 1600, 1250, 1410}, 4, chamber.At(2),
                                                  chamber.module),
                 std::out_of_range);
}

// The end view: beside the inspection side at Wn + 2p + d / 2 (1480, style 2), else at -d / 2
// (-80, style 1). A damper against the near end gets its own height, in style 0 (half the
// inset up for a standard one); any other gets the gap from 50 and its height. A vertical unit's
// chamber whose damper lies in the upper part (offset at least the unit height 1200, strictly
// above for the gap) is raised by that height less p, or by the full height when the section is
// taller than its dimension limit of 2500.
TEST(CBaseSectDamperDimensions, EndView)
{
    struct Dimension
    {
        double x;
        double from;
        double to;
        double distance;
        double style;
    };
    struct Case
    {
        const char* label;
        int inspectionSide;
        int alignB;
        bool standard;
        int type;
        bool vertical;
        double offset;
        double height;
        QList<Dimension> dimensions;
    };
    const Case cases[] = {
        {"far from the inspection side", 0, 1, false, 6, false, 100, 1250,
         {{-80, 50, 300, 250, 1}, {-80, 300, 800, 500, 1}}},
        {"on the inspection side", 1, 1, false, 6, false, 100, 1250,
         {{1480, 50, 300, 250, 2}, {1480, 300, 800, 500, 2}}},
        {"near end", 0, 3, false, 6, false, 100, 1250, {{-80, 300, 800, 500, 0}}},
        {"near end, standard", 0, 3, true, 6, false, 100, 1250, {{-80, 305, 805, 500, 0}}},
        {"near end, upper chamber", 0, 3, false, 8, true, 1200, 1250, {{-80, 1450, 1950, 500, 0}}},
        {"near end, upper chamber over the limit", 0, 3, false, 8, true, 1200, 3000,
         {{-80, 1500, 2000, 500, 0}}},
        {"near end, chamber below the unit height", 0, 3, false, 8, true, 1199, 1250,
         {{-80, 300, 800, 500, 0}}},
        {"near end, chamber of a unit that is not vertical", 0, 3, false, 8, false, 1200, 1250,
         {{-80, 300, 800, 500, 0}}},
        {"centred, chamber at the unit height", 0, 1, false, 8, true, 1200, 1250,
         {{-80, 50, 300, 250, 1}, {-80, 300, 800, 500, 1}}},
        {"centred, upper chamber", 0, 1, false, 8, true, 1201, 1250,
         {{-80, 1200, 300, -900, 1}, {-80, 300, 800, 500, 1}}},
    };
    for (const Case& c : cases) {
        Chamber chamber(3, c.type);
        chamber.unit.EditUnit().m_nInspectionSide = c.inspectionSide;
        chamber.unit.EditUnit().m_bVertical = c.vertical;
        chamber.FixHeight(2, c.height);
        FakeSection& section = chamber.At(2);
        section.m_casing.damper.insetMm = 10;
        infoSerranda& record = chamber.Damper(2);
        record.alignB = c.alignB;
        record.standardFlag = c.standard;
        record.offsetsA = {c.offset};
        section.AddDimensionLines3({1000, 1500, 300, 800}, section, chamber.module);
        const CArrayCad& objects = chamber.module.cadObjects;
        ASSERT_EQ(objects.size(), c.dimensions.size()) << c.label;
        for (qsizetype i = 0; i < objects.size(); ++i) {
            const Dimension& e = c.dimensions[i];
            EXPECT_EQ(objects[i].kind, 6) << c.label;
            EXPECT_EQ(objects[i].view, 0) << c.label;
            EXPECT_EQ(objects[i].sectionPos, -1) << c.label;
            EXPECT_EQ(objects[i].layer, QString()) << c.label;
            EXPECT_DOUBLE_EQ(objects[i].x1, e.x) << c.label;
            EXPECT_DOUBLE_EQ(objects[i].y1, e.from) << c.label;
            EXPECT_DOUBLE_EQ(objects[i].y2, e.to) << c.label;
            EXPECT_DOUBLE_EQ(objects[i].penScale, e.distance) << c.label;
            EXPECT_EQ(objects[i].pen, e.style) << c.label;
        }
    }
    Chamber chamber(3, 8);
    chamber.unit.EditUnit().m_bVertical = true;
    chamber.Damper(2).offsetsA = {};
    EXPECT_THROW(chamber.At(2).AddDimensionLines3({1000, 1500, 300, 800}, chamber.At(2),
                                                  chamber.module),
                 std::out_of_range);
}

// The chain of a damper measured from another section, at x - 100 - d (740): from the damper's
// drawn y1 to y2, its second span from the section's bounds; in the side elevation up to the
// damper's y1 again, with the damper's height and the rest to the section's height (1250) on
// the layer given; in the plan up to the plan's upper bound.
TEST(CBaseSectDamperDimensions, CadObject)
{
    Chamber chamber;
    FakeSection& section = chamber.At(2);
    section.m_state.loaded = true;
    section.m_casing.sideBoundsMm = {800, 1800, 0, 1250};
    section.m_casing.planBoundsMm = {800, 1800, 0, 1350};
    section.AddCadObject(1000, 1, section, QStringLiteral("QUOTE"), chamber.module);
    const CArrayCad& objects = chamber.module.cadObjects;
    ExpectObjects(objects, {{5, 740, 0, 300, 800, 300}, {6, 740, 740, 300, 800}, {6, 740, 740, 800, 1250}},
                  "side elevation");
    ASSERT_EQ(objects.size(), 3);
    EXPECT_EQ(objects[0].pen, 1.0);
    EXPECT_EQ(objects[0].layer, QStringLiteral("int"));
    for (const infoOggettiCad& o : objects) {
        EXPECT_EQ(o.view, 1);
        EXPECT_EQ(o.sectionPos, -1);
        EXPECT_EQ(o.groupId, -1);
        EXPECT_EQ(o.penScale, -1.0);
    }
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(objects[i].pen, 0.0);
        EXPECT_EQ(objects[i].layer, QStringLiteral("QUOTE"));
    }

    Chamber plan;
    plan.At(2).m_casing.planBoundsMm = {800, 1800, 0, 1350};
    plan.At(2).AddCadObject(1000, 4, plan.At(2), QStringLiteral("QUOTE"), plan.module);
    ExpectObjects(plan.module.cadObjects, {{5, 740, 0, 300, 800, 1350}}, "plan");
    EXPECT_EQ(plan.module.cadObjects[0].view, 4);
}

// Pictures of a mixing chamber 1000 mm long at the unit's inlet, before a 600 mm section, with
// its three dampers dimensioned: 1000 x 600 in the inlet wall, 400 high and 500 long in the side
// wall 250 from its start, 800 x 500 in the top, each placed, drawn and then measured.
TEST(CBaseSectDamperDimensions, Pictures)
{
    // the module range walks the offer's own row: a unit of 1350 x 1150 mm, net 1300 x 1100
    OfferBackedUnit unit;
    unit.EditUnit().m_nPanelThicknessCode = 1;
    unit.EditUnit().m_dWidth = unit.EditUnit().m_dReturnWidth = 1350;
    unit.EditUnit().m_dHeight = unit.EditUnit().m_dReturnHeight = 1150;
    BuildSectionRow<FakeSection>(unit, {{8}, {9}});
    unit.EditUnit().m_nSplitIndex = -1;
    unit.EditFigures().m_dUnitLength = 1600 + 2 * 50;
    FakeSection& chamber = static_cast<FakeSection&>(*unit.GetSection(0));
    chamber.m_dLength = 1000;
    static_cast<FakeSection&>(*unit.GetSection(1)).m_dLength = 600;
    chamber.m_casing.sideBoundsMm = {0, 1000, 0, 1200};
    chamber.m_casing.planBoundsMm = {0, 1000, 0, 1350};
    FakeSection sideDamper(28);
    FakeSection topDamper(27);
    for (FakeSection* part : {&sideDamper, &topDamper}) {
        part->m_pUnit = &unit;
        part->SetPosition(1);
    }
    infoPannelliSezione module;

    infoSerranda& front = chamber.m_casing.dampers[0];
    front.sizeA = 1000;
    front.sizeB = 600;
    front.offsetsA = {150};
    front.offsetsB = {250};
    front.spansA = {1300};
    std::array<double, 4> frontRect{0, 0, -1, -1};
    chamber.BuildProductionGeometry(chamber, 1, frontRect, 2, 0);
    front.drawWidth = 1000 + 2 * 50;
    chamber.BuildFrontDamperParts(module, chamber, 0, false, -1);
    frontRect = {front.drawX, front.drawWidth, front.drawY1, front.drawY2};
    chamber.AddDimensionLines(frontRect, 1, chamber, false, module);
    std::array<double, 4> frontPlan = frontRect;
    chamber.BuildProductionGeometry(chamber, 4, frontPlan, 2, 0);
    chamber.AddDimensionLines(frontPlan, 4, chamber, false, module);
    chamber.AddDimensionLines3(frontRect, chamber, module);

    // turned, so that sizeB is its height in the side elevation, on the side drawn in view 1
    infoSerranda& side = sideDamper.m_casing.dampers[0];
    side.sizeA = 500;
    side.sizeB = 400;
    side.offsetsA = {0};
    side.offsetsB = {250};
    side.bladesFlag = 1;
    std::array<double, 4> sideRect{250, 750, -1, -1};
    chamber.BuildProductionGeometry(sideDamper, 1, sideRect, 3, 0);
    chamber.BuildSideDamperParts(module, sideDamper, 0, false, true);
    sideRect = {side.drawX, side.drawWidth, side.drawY1, side.drawY2};
    chamber.AddDimensionLines(sideRect, 1, sideDamper, false, module);

    infoSerranda& top = topDamper.m_casing.dampers[0];
    top.sizeA = 800;
    top.sizeB = 500;
    top.offsetsA = {250};
    top.offsetsB = {0};
    chamber.BuildTopDamperParts(module, topDamper, 300, false, 1250, 4, -1);
    std::array<double, 4> topRect{top.drawX, top.drawWidth, top.drawY1, top.drawY2};
    chamber.AddDimensionLines2(topRect, 1, topDamper, module);
    chamber.BuildProductionGeometry(topDamper, 4, topRect, 1, 0);
    chamber.AddDimensionLines2(topRect, 4, topDamper, module);

    for (const int view : {0, 1, 4})
        WritePicture(module, view, QStringLiteral("damper-dimensions-chamber-view%1.svg").arg(view));

    // the chains of the front and side dampers before the inlet, the top damper's length and
    // the gap to the chamber's start above it
    QList<Cad> sideElevation;
    QList<Cad> plan;
    for (const infoOggettiCad& o : module.cadObjects) {
        if (o.layer != QStringLiteral("QUOTE"))
            continue;
        (o.view == 1 ? sideElevation : plan).append({o.kind, o.x1, o.x2, o.y1, o.y2, o.y3});
    }
    const double frontChainX = front.drawX - 160 - 100;
    ASSERT_EQ(sideElevation.size(), 4);
    EXPECT_EQ(sideElevation[0].kind, 5);
    EXPECT_DOUBLE_EQ(sideElevation[0].x1, frontChainX);
    EXPECT_DOUBLE_EQ(sideElevation[0].y1, 300);
    EXPECT_DOUBLE_EQ(sideElevation[0].y2, 900);
    EXPECT_EQ(sideElevation[1].kind, 5);
    EXPECT_DOUBLE_EQ(sideElevation[1].x1, 250 - 160 - 100);
    EXPECT_DOUBLE_EQ(sideElevation[1].y1, 50 + 350);
    EXPECT_DOUBLE_EQ(sideElevation[1].y2, 50 + 350 + 400);
    EXPECT_DOUBLE_EQ(sideElevation[2].x1, 300);
    EXPECT_DOUBLE_EQ(sideElevation[2].x2, 800);
    EXPECT_DOUBLE_EQ(sideElevation[3].x1, 0);
    EXPECT_DOUBLE_EQ(sideElevation[3].x2, 300);
    ASSERT_EQ(plan.size(), 2);
    EXPECT_DOUBLE_EQ(plan[0].y1, 200);
    EXPECT_DOUBLE_EQ(plan[0].y2, 1200);
    EXPECT_DOUBLE_EQ(plan[1].y1, 300);
    EXPECT_DOUBLE_EQ(plan[1].y2, 1100);
}
