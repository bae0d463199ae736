#include "sections/base/FrontDamperWall.h"

#include "production/CasingModel.h"
#include "support/CadShapes.h"
#include "support/FakeUnit.h"
#include "support/SampleUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

// Front dampers built by hand: damper depth d 160 mm, 50 mm frame profiles p, module start x 300,
// the caller's x0 1000 and the section's far end e 4000. The fake unit's geometry answers from
// the position: net width 5000 + P, net height 6000 + P, height 2000 + P, width 1000 + P.
namespace {

constexpr double kModuleX = 300;
constexpr double kX0 = 1000;
constexpr double kFarEnd = 4000;
constexpr double d = 160;
constexpr double p = 50;

// A unit of sections of one type, each with an 800 x 500 front damper 100 mm into its wall whose
// lower edge the caller put at y 150.
struct DamperUnit
{
    explicit DamperUnit(int sections, int type = 6, int panelCode = 1)
    {
        unit.EditUnit().m_nPanelThicknessCode = qint16(panelCode);
        for (int i = 0; i < sections; ++i) {
            FakeSection& section = unit.Add(type);
            infoSerranda& record = section.m_casing.dampers[0];
            record.sizeA = 800;
            record.sizeB = 500;
            record.offsetsA = {100};
            record.offsetsB = {100};
            record.drawWidth = kFarEnd;
            record.drawY1 = 150;
        }
        module.length = kModuleX;
    }

    FakeSection& At(int position) { return unit.At(position); }
    infoSerranda& Damper(int position) { return At(position).m_casing.dampers[0]; }
    void Build(int position, bool inward = false)
    {
        At(position).BuildFrontDamperParts(module, At(position), kX0, inward, -1);
    }

    FakeUnit unit;
    infoPannelliSezione module;
};

// the rectangles of a view as deep as a damper: the dampers' bodies
QList<CadShape> DamperBodies(const infoPannelliSezione& module, int view)
{
    QList<CadShape> bodies;
    for (const CadShape& shape : Shapes(module, view))
        if (shape.kind == 2 && shape.v[1] == d)
            bodies.append(shape);
    return bodies;
}

QList<const infoOggettiCad*> Dimensions(const infoPannelliSezione& module, int view)
{
    QList<const infoOggettiCad*> found;
    for (const infoOggettiCad& o : module.cadObjects)
        if (o.kind == 6 && o.view == view)
            found.append(&o);
    return found;
}

QList<CadShape> Rectangles(const infoPannelliSezione& module, int view)
{
    QList<CadShape> found;
    for (const CadShape& shape : Shapes(module, view))
        if (shape.kind == 2)
            found.append(shape);
    return found;
}

} // namespace

// One case per branch of the wall rules: x from the module start, the caller's x0 or the far end,
// less the damper depth before a wall at the inlet, and whether the damper sits at the outlet end.
// Panels of 50 mm (half panel 25).
TEST(CBaseSectFrontDampers, WallPlaces)
{
    struct Case
    {
        const char* label;
        int sections;
        int position;
        int type;
        int split;
        bool vertical;
        bool downstream;
        bool inward;
        double x;
        bool far;
        qint16 markerPos = -1;
    };
    const Case cases[] = {
        // one row without split
        {"row, middle", 3, 2, 6, -1, false, false, false, kModuleX + p, false},
        {"row, inlet", 3, 1, 6, -1, false, false, false, kModuleX + p - d, false},
        {"row, inlet, inward", 3, 1, 6, -1, false, false, true, kModuleX + p, false},
        {"row, outlet", 3, 3, 6, -1, false, false, false, kFarEnd - p, true},
        {"row, outlet, inward", 3, 3, 6, -1, false, false, true, kFarEnd - p - d, true},
        {"one-section unit", 1, 1, 6, -1, false, false, false, kModuleX + p - d, false},
        {"row, downstream", 3, 2, 6, -1, false, true, false, kModuleX + kFarEnd - p, true},
        {"row, downstream damper chamber", 3, 2, 7, -1, false, true, false, kModuleX + kFarEnd, true},
        {"row, downstream, inward", 3, 2, 6, -1, false, true, true, kModuleX + kFarEnd - 2 * p - d, true},
        {"row, downstream, inward at the split position", 3, 3, 6, -1, false, true, true,
         kModuleX + kFarEnd - 2 * p - d + p - 25, true},
        {"row, downstream behind the second-row marker", 3, 3, 6, -1, false, true, false, kX0 - d, false, 2},
        {"row, downstream, marker not before", 3, 3, 6, -1, false, true, false, kModuleX + kFarEnd - p, true, 3},
        // after the split of a unit in one row
        {"after the split", 3, 2, 6, 1, false, false, false, kX0, false},
        {"after the split, recuperator", 3, 2, 22, 1, false, false, false, kX0 - d, false},
        {"after the split, inward", 3, 2, 6, 1, false, false, true, kModuleX + p, false},
        {"after the split, inward chamber", 3, 2, 8, 1, false, false, true, p, false},
        {"after the split, downstream", 3, 2, 6, 1, false, true, false, kX0, true},
        {"after the split, downstream, inward", 3, 2, 6, 1, false, true, true, p, true},
        {"after the split, downstream at the split position", 3, 3, 22, 1, false, true, false, kX0 + kModuleX, true},
        {"after the split, downstream chamber", 3, 3, 8, 1, false, true, false, 500 - d + p, true},
        {"after the split, last", 3, 3, 6, 1, false, false, false, kFarEnd, true},
        {"after the split, last, inward", 3, 3, 6, 1, false, false, true, kFarEnd - p - d, true},
        // up to the split
        {"before the split, inlet", 3, 1, 6, 2, false, false, false, kX0 - d, false},
        {"before the split, inlet, inward", 3, 1, 6, 2, false, false, true, kX0 + 25, false},
        {"before the split, chamber", 3, 2, 8, 2, false, false, false, p, false},
        {"before the split, chamber downstream", 3, 2, 8, 2, false, true, false, 500 - d + p, false},
        {"before the split", 3, 2, 6, 2, false, false, false, kModuleX + p, false},
        // vertical units
        {"vertical, lower part", 4, 2, 6, 2, true, false, false, kX0, false},
        {"vertical, inlet", 4, 1, 6, 2, true, false, false, kFarEnd, true},
        {"vertical, last", 4, 4, 6, 2, true, false, false, kFarEnd, true},
        {"vertical, last chamber", 4, 4, 8, 2, true, false, false, kX0 + p, true},
        {"vertical, right after the split", 4, 3, 6, 2, true, false, false, kX0 - d, false},
        {"vertical, right after the split, inward", 4, 3, 6, 2, true, false, true, kX0 + p, true},
        {"vertical, further after the split", 4, 3, 6, 1, true, false, false, kX0 + p, true},
    };
    for (const Case& c : cases) {
        DamperUnit unit(c.sections, c.type);
        unit.unit.EditUnit().m_nSplitIndex = c.split;
        unit.unit.EditUnit().m_bVertical = c.vertical;
        if (c.markerPos != -1) {
            unit.unit.UnitCasing().m_nSecondRowMarker = 1;
            unit.unit.UnitCasing().m_nSecondRowMarkerPos = c.markerPos;
        }
        FakeSection& section = unit.At(c.position);
        section.m_casing.damper.downstream = c.downstream;
        const FrontDamperWall wall =
            FrontDamperWallAt(section, unit.module, section, kX0, c.inward, c.position);
        EXPECT_DOUBLE_EQ(wall.x, c.x) << c.label;
        EXPECT_EQ(wall.far, c.far) << c.label;
    }

    DamperUnit unit(3);
    for (const int outside : {0, 4})
        EXPECT_THROW(FrontDamperWallAt(unit.At(1), unit.module, unit.At(1), kX0, false, outside),
                     std::out_of_range)
            << outside;
}

// The damper in the side elevations (views 1 and 3) and the plan, with the drawn rectangle stored
// back; the plan across the wall: y2 = 50 + W - offset, W the net width 5002 at position 2.
TEST(CBaseSectFrontDampers, SideElevationAndPlan)
{
    DamperUnit unit(3);
    unit.Build(2);
    const double x = kModuleX + p;
    ExpectShapes(DamperBodies(unit.module, 1), {R(x, d, 150, 650)}, "side elevation");
    ExpectShapes(DamperBodies(unit.module, 3), {R(x, d, 150, 650)}, "other side elevation");
    ExpectShapes(DamperBodies(unit.module, 4), {R(x, d, 4152, 4952)}, "plan");
    const infoSerranda& record = unit.Damper(2);
    EXPECT_EQ((std::array<double, 4>{record.drawX, record.drawWidth, record.drawY1, record.drawY2}),
              (std::array<double, 4>{x, d, 150, 650}));
    EXPECT_EQ(unit.At(2).m_casing.damper.inletExtensionMm, 0);

    // at the inlet the section reaches a damper depth further in, unless the damper is inward
    for (const bool inward : {false, true}) {
        DamperUnit inlet(3);
        inlet.Build(1, inward);
        EXPECT_EQ(inlet.At(1).m_casing.damper.inletExtensionMm, inward ? 0 : d) << inward;
    }
}

// A plain opening draws no damper, face or dimension, keeps the record's rectangle undrawn, and
// still gets its add-ons.
TEST(CBaseSectFrontDampers, PlainOpening)
{
    struct Case { const char* label; int kind; int value; bool flag; };
    const Case cases[] = {
        {"opening flag", 0, 0, true},
        {"opening accessory of a mixing chamber", 21, 52, false},
    };
    for (const Case& c : cases) {
        DamperUnit unit(3);
        infoSerranda& record = unit.Damper(1);
        record.openingOnly = c.flag;
        record.addOn4 = 1;
        if (c.kind)
            unit.At(1).SetAccessoryValue(c.kind, c.value);
        unit.Build(1);
        for (const int view : {0, 1, 2, 3, 4}) {
            EXPECT_TRUE(DamperBodies(unit.module, view).isEmpty()) << c.label << " view " << view;
            EXPECT_TRUE(Dimensions(unit.module, view).isEmpty()) << c.label << " view " << view;
        }
        EXPECT_TRUE(Rectangles(unit.module, 0).isEmpty()) << c.label;
        EXPECT_EQ(record.drawX, -1) << c.label;
        // the louvre at the inlet, in the side elevations and the plan
        EXPECT_EQ(Views(unit.module), (QSet<int>{1, 3, 4})) << c.label;
    }
}

// Two dampers: stacked one above the other in the side elevation (the upper at half the net
// height + 100 + its offset), or side by side in the plan (the second 50 + W - its offset high).
TEST(CBaseSectFrontDampers, TwoDampers)
{
    const double x = kModuleX + p;
    {
        DamperUnit unit(3);
        infoSerranda& record = unit.Damper(2);
        record.count = 2;
        record.stackCode = 1;
        record.offsetsB = {100, 40};
        unit.Build(2);
        const double upper = 6002 / 2.0 + 100 + 40;
        ExpectShapes(DamperBodies(unit.module, 1), {R(x, d, 150, 650), R(x, d, upper, upper + 500)},
                     "stacked, side elevation");
        ExpectShapes(DamperBodies(unit.module, 4), {R(x, d, 4152, 4952)}, "stacked, plan");
    }
    {
        DamperUnit unit(3);
        infoSerranda& record = unit.Damper(2);
        record.count = 2;
        record.stackCode = 0;
        record.offsetsA = {100, 1500};
        unit.Build(2);
        ExpectShapes(DamperBodies(unit.module, 1), {R(x, d, 150, 650)}, "side by side, side elevation");
        ExpectShapes(DamperBodies(unit.module, 4), {R(x, d, 4152, 4952), R(x, d, 2752, 3552)},
                     "side by side, plan");
    }
}

// An inward damper is dashed, and in the plan alignA 5 puts it against the near profile and 6
// against the far one, clear of the profile by the flange where the profile and the 20 mm flange
// allowance stay within half the panel (40 mm profiles, 100 mm panels: 40 + 20 - 50 < 20).
TEST(CBaseSectFrontDampers, InwardDamper)
{
    struct Case { const char* label; int alignA; bool inward; double y1; };
    const double width = 1002 + 100;  // the width plus panel at position 2
    const Case cases[] = {
        {"4, inward", 4, true, 50 + 5002 - 100 - 800},
        {"5", 5, false, 50 + 5002 - 100 - 800},
        {"5, inward", 5, true, 50 + 20},
        {"6", 6, false, 50 + 5002 - 100 - 800},
        {"6, inward", 6, true, width - 50 - 20 - 800},
        {"7, inward", 7, true, 50 + 5002 - 100 - 800},
    };
    for (const Case& c : cases) {
        DamperUnit unit(3, 6, 2);
        unit.unit.EditUnit().m_nProfileSeries = 1;
        unit.Damper(2).alignA = c.alignA;
        unit.Build(2, c.inward);
        ExpectShapes(DamperBodies(unit.module, 4), {R(kModuleX + 40, d, c.y1, c.y1 + 800)}, c.label);
        for (const infoOggettiCad& o : unit.module.cadObjects) {
            if (o.view == 1 && o.kind == 2) {
                EXPECT_EQ(o.pen, c.inward ? 2.0 : 0.0) << c.label;
            }
        }
    }
}

// The damper right after the split of a stacked vertical unit moves in the plan by the second
// part's net width (5099) + 2p + 750, unless the chamber stays within the height limit; the
// extra offset adds with its switch set and the second layout code 0.
TEST(CBaseSectFrontDampers, StackedUnitShift)
{
    struct Case
    {
        const char* label;
        int position;
        double heightLimit;
        qint16 offsetSwitch;
        qint32 layoutCode;
        double shift;
        qint16 moduleRuleOff = 0;
    };
    const double move = 5099 + 2 * p + 750;
    const Case cases[] = {
        {"above the height limit", 2, 0, 0, 0, move},
        {"within the height limit", 2, 3000, 0, 0, 0},
        {"within the limit, switch 1", 2, 3000, 1, 0, move + 300},
        {"switch 1, second layout", 2, 3000, 1, 1, move},
        {"not right after the split", 3, 0, 0, 0, 0},
        {"no module of its own", 2, 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        DamperUnit unit(3, 8);
        unit.unit.EditUnit().m_bVertical = true;
        unit.unit.EditUnit().m_nSplitIndex = 1;
        unit.unit.UnitCasing().m_dModuleSizeLimit = 5000;
        unit.unit.EditFigures().m_nMaxModuleLength = 3000;
        unit.unit.UnitCasing().m_nMixingModuleRuleOff = c.moduleRuleOff;
        unit.unit.UnitCasing().m_dStackHeightLimit = c.heightLimit;
        unit.unit.UnitCasing().m_nStackOffsetSwitch = c.offsetSwitch;
        unit.unit.UnitCasing().m_nSecondLayoutCode = c.layoutCode;
        unit.unit.UnitCasing().m_dExtraStackOffset = 300;
        unit.At(c.position).m_state.loaded = true;  // its height 2000 + P + 50
        unit.Build(c.position);
        const QList<CadShape> plan = DamperBodies(unit.module, 4);
        ASSERT_EQ(plan.size(), 1) << c.label;
        EXPECT_DOUBLE_EQ(plan[0].v[2], 50 + 5000 + c.position - 100 - 800 + c.shift) << c.label;
    }
}

// The face in an end view: view 0 where the section opens its module against the air, else view
// 2; drawn with its flange frame at the unit's inlet and at the split, while the height
// dimensions beside it are added in its view in any case.
TEST(CBaseSectFrontDampers, EndView)
{
    struct Case { const char* label; int position; bool downstream; int view; bool drawn; };
    const Case cases[] = {
        {"inlet", 1, false, 0, true},
        {"middle", 2, false, 2, false},
        {"outlet at the split position", 3, false, 2, true},
        {"inlet, downstream", 1, true, 2, false},
    };
    for (const Case& c : cases) {
        DamperUnit unit(3);
        unit.At(c.position).m_casing.damper.downstream = c.downstream;
        unit.Build(c.position);
        const int other = c.view == 0 ? 2 : 0;
        EXPECT_TRUE(Rectangles(unit.module, other).isEmpty()) << c.label;
        EXPECT_TRUE(Dimensions(unit.module, other).isEmpty()) << c.label;
        EXPECT_EQ(Dimensions(unit.module, c.view).size(), 2) << c.label;
        if (c.drawn) {
            ExpectShapes(Rectangles(unit.module, c.view), {R(150, 800, 150, 650), R(130, 840, 130, 670)},
                         c.label);
        } else {
            EXPECT_TRUE(Rectangles(unit.module, c.view).isEmpty()) << c.label;
        }
    }
}

// The dimensions by alignB, at a third of the face from its left: 1 below and above the damper;
// 2 below and 3 above only for a section as high as the unit plus its panel.
TEST(CBaseSectFrontDampers, EndViewDimensions)
{
    struct Dimension { double from; double to; };
    struct Case { const char* label; int alignB; bool fullHeight; QList<Dimension> expected; };
    const double top = 6001 + 50;
    const Case cases[] = {
        {"centred", 1, false, {{50, 150}, {650, top}}},
        {"far end, full height", 2, true, {{50, 150}}},
        {"far end", 2, false, {}},
        {"near end, full height", 3, true, {{650, top}}},
        {"near end", 3, false, {}},
    };
    for (const Case& c : cases) {
        DamperUnit unit(3);
        unit.Damper(1).alignB = c.alignB;
        unit.At(1).m_state.loaded = c.fullHeight;
        unit.Build(1);
        const QList<const infoOggettiCad*> found = Dimensions(unit.module, 0);
        ASSERT_EQ(found.size(), c.expected.size()) << c.label;
        for (qsizetype i = 0; i < found.size(); ++i) {
            EXPECT_DOUBLE_EQ(found[i]->x1, 150 + 800 / 3.0) << c.label;
            EXPECT_DOUBLE_EQ(found[i]->y1, c.expected[i].from) << c.label;
            EXPECT_DOUBLE_EQ(found[i]->y2, c.expected[i].to) << c.label;
            EXPECT_TRUE(found[i]->text2.isEmpty()) << c.label;
            EXPECT_EQ(found[i]->sectionPos, 1) << c.label;
        }
    }
}

// The face moves 20 mm off the profile for an inward damper nearly as wide as the wall, and by
// the second part's net width + 100 when the unit's second-unit switch is on and the sections'
// own switch off.
TEST(CBaseSectFrontDampers, FacePlaces)
{
    struct Case { const char* label; double sizeA; bool inward; bool shift; bool shiftOff; double x; };
    const Case cases[] = {
        {"inward, narrow", 800, true, false, false, 150},
        {"inward, nearly the wall", 4960, true, false, false, 170},
        {"not inward, nearly the wall", 4960, false, false, false, 150},
        {"second unit", 800, false, true, false, 150 + 5099 + 100},
        {"second unit, own switch off", 800, false, true, true, 150},
    };
    for (const Case& c : cases) {
        DamperUnit unit(3);
        unit.unit.UnitCasing().m_bSecondUnitFaceShift = c.shift;
        unit.unit.UnitCasing().m_bSecondUnitFaceShiftOff = c.shiftOff;
        unit.Damper(1).sizeA = c.sizeA;
        unit.Build(1, c.inward);
        const QList<CadShape> faces = Rectangles(unit.module, 0);
        ASSERT_EQ(faces.size(), 2) << c.label;
        EXPECT_DOUBLE_EQ(faces[0].v[0], c.x) << c.label;
    }
}

// A section that closes its dampers with a partition draws it behind the damper, 50 mm in from the
// casing, in the side elevations and the plan; a vertical unit draws none.
TEST(CBaseSectFrontDampers, Partition)
{
    for (const bool vertical : {false, true}) {
        DamperUnit unit(3);
        unit.unit.EditUnit().m_bVertical = vertical;
        unit.unit.EditUnit().m_nSplitIndex = vertical ? 1 : -1;
        unit.At(2).frontPartition = true;
        unit.Build(2);
        QList<CadShape> lines;
        for (const int view : {1, 3, 4})
            for (const CadShape& shape : Shapes(unit.module, view))
                if (shape.kind == 1 && shape.v[1] == 50)
                    lines.append(shape);
        if (vertical) {
            EXPECT_TRUE(lines.isEmpty());
            continue;
        }
        const double x = kModuleX + p + d;
        ExpectShapes(lines, {L(x, 50, x, 6052), L(x, 50, x, 6052), L(x, 50, x, 5052)}, "partition");
    }
}

// The add-ons stand against the wall: at the inlet the line element one damper depth before it;
// at the outlet the add-ons leave the frame profile (hatched strip's right edge at
// wall - p + th + d + p); a recuperator's inlet add-ons stand two depths further in.
TEST(CBaseSectFrontDampers, AddOnPlaces)
{
    struct Case { const char* label; int position; int type; bool line; double edge; };
    const double inletWall = kModuleX + p - d;
    const Case cases[] = {
        {"inlet line element", 1, 6, true, inletWall - d},
        {"inlet line element of a recuperator", 1, 22, true, inletWall + 2 * d - d},
        {"outlet hatched strip", 3, 6, false, kFarEnd - p - p + 20 + d + p},
    };
    for (const Case& c : cases) {
        DamperUnit unit(3, c.type);
        infoSerranda& record = unit.Damper(c.position);
        (c.line ? record.tailMark : record.addOn2) = 1;
        unit.Build(c.position);
        double edge = -1;
        for (const CadShape& shape : Shapes(unit.module, 1)) {
            // the line element: a rectangle without width
            if (c.line && shape.kind == 2 && shape.v[1] == 0)
                edge = shape.v[0];
            if (!c.line && shape.kind == 2 && shape.v[1] == 20)
                edge = shape.v[0] + shape.v[1];
        }
        EXPECT_DOUBLE_EQ(edge, c.edge) << c.label;
    }
}

// Offsets the record lacks: none at all, or a second one for two dampers.
TEST(CBaseSectFrontDampers, MissingOffsets)
{
    {
        DamperUnit unit(3);
        unit.Damper(2).offsetsA.clear();
        EXPECT_THROW(unit.Build(2), std::out_of_range);
    }
    for (const qint16 stackCode : {0, 1}) {
        DamperUnit unit(3);
        unit.Damper(2).count = 2;
        unit.Damper(2).stackCode = stackCode;
        EXPECT_THROW(unit.Build(2), std::out_of_range) << stackCode;
    }
}

// Pictures of a three-section unit with an inlet damper in its first section and an outlet damper
// in its last, each with every add-on; one module holds the three sections one after the other,
// 500 mm each.
TEST(CBaseSectFrontDampers, Pictures)
{
    SampleUnit unit;
    for (int i = 0; i < 3; ++i)
        unit.Add(6);
    infoPannelliSezione module;
    for (const int position : {1, 3}) {
        infoSerranda& record = unit.At(position).m_casing.dampers[0];
        record.sizeA = 1000;
        record.sizeB = 800;
        record.offsetsA = {150};
        record.offsetsB = {150};
        record.drawY1 = 50 + 150;
        record.drawWidth = 3 * 500 + 2 * p;
        record.addOn1 = record.addOn2 = record.addOn3 = record.addOn4 = record.tailMark = 1;
    }
    unit.At(1).BuildFrontDamperParts(module, unit.At(1), 0, false, -1);
    module.length = 1000;
    unit.At(3).BuildFrontDamperParts(module, unit.At(3), 1000, false, -1);
    for (const int view : {0, 1, 2, 4})
        WritePicture(module, view, QStringLiteral("damper-front-unit-view%1.svg").arg(view));
    EXPECT_EQ(Rectangles(module, 0).size(), 2);
    EXPECT_EQ(Rectangles(module, 2).size(), 2);
    EXPECT_GT(unit.At(3).m_casing.damper.outletExtensionMm, 0);
}
