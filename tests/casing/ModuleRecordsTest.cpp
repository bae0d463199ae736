/*
 * Checks how ModuleRecords completes, weighs, rebuilds and backs up the casing modules of an
 * offer, and how the doors of the technical compartment are outlined. Most tests lay a row of
 * sections into an offer, set the few inputs a rule depends on, run one method and read the result
 * back from the module, its sections or the offer's casing data. Section positions given to Init
 * count from 1, while the lists count from 0. The weight tests share a fixture whose template rows
 * are told apart by index alone, and the outline tests compare lines in the order they are drawn.
 */
#include "casing/CompartmentDoorOutline.h"
#include "casing/ModuleRecords.h"
#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/SectionRow.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace {

// A section whose lengths, drain pan and neighbour answer the test sets; it records the running
// position its module holds when it builds its production parts.
class ModuleSection : public CBaseSectGrid
{
public:
    using CBaseSectGrid::CBaseSectGrid;

    // The answers are plain fields, so a test can change a single input of a calculation while the
    // others keep their defaults.
    double GetLength() override { return length; }
    double GetStoredLength() override { return stored; }
    double GetDrainPanLength() override { return drainPan; }
    // Only a question at level 2 gets the set answer. At another level the reply is 0, so the
    // drain-pan case with a neighbour also fixes the level that is asked.
    int GetNeighbourKind(int level) override { return level == 2 ? neighbour : 0; }
    void BuildProductionParts(infoPannelliSezione& module) override
    {
        // During a rebuild the module's length serves as the running position, so the value read
        // here is where this section starts. The appended drawing makes each call countable from
        // the module's side as well.
        seen.append(module.length);
        module.drawings.append(infoDwg{});
    }

    double length = 1000.0;
    double stored = 0.0;
    double drainPan = 0.0;
    int neighbour = 0;
    // One entry per build call: an empty list proves the section was passed over, and a single
    // entry proves it was built once.
    QList<double> seen;
};

// Takes a position counted from 1, as Init does, and steps down to the list's index. The cast is
// unchecked, so the row must have been built with ModuleSection; another section type here would
// be undefined behaviour.
ModuleSection& At(COffer& offer, int position)
{
    return static_cast<ModuleSection&>(*offer.GetSection(position - 1));
}

// The tests need one section type that gets a drain pan and one that does not; nothing else about
// the two types matters here.
constexpr int Wet = SectionType::CoolingWaterCoil;
constexpr int Dry = SectionType::Plenum;

} // namespace

// --- Module completion ---------------------------------------------------------------------------

TEST(ModuleRecord, AClosingJunctionBelongsToTheNextModule)
{
    // Init takes the module, then length, height and width, the module value, the two init values,
    // and last the first and last section. Sections 1 to 3 are asked for, but the third is a
    // junction, so the module ends at 2 and gets two drain-pan lengths instead of three.
    COffer offer;
    BuildSectionRow<ModuleSection>(offer, {{Dry}, {Dry}, {SectionType::Junction}, {Dry}});
    infoPannelliSezione module;
    ModuleRecords(offer).Init(&module, 2000.0, 1200.0, 900.0, 2, 1.5, 2.5, 1, 3);
    EXPECT_EQ(module.firstSection, 1);
    EXPECT_EQ(module.lastSection, 2);
    EXPECT_EQ(module.drainPanLengths.size(), 2);
    EXPECT_DOUBLE_EQ(module.length, 2000.0);
    EXPECT_EQ(module.moduleValue, 2);
    EXPECT_DOUBLE_EQ(module.initValues[0], 1.5);
    EXPECT_DOUBLE_EQ(module.initValues[1], 2.5);

    // First section 4 with last section 3 is an inverted range. The last section is raised to the
    // first, so the module still holds one section.
    infoPannelliSezione single;
    ModuleRecords(offer).Init(&single, 0.0, 1200.0, 900.0, 0, 0.0, 0.0, 4, 3);
    EXPECT_EQ(single.lastSection, 4) << "never before its first";
}

TEST(ModuleRecord, OwnSizesWinOnlyWhenPositive)
{
    // Each dimension shows another case: the length argument is 0 and the module's 1500 stays, the
    // module's own 1300 beats the 1200 passed in, and its width of 0 gives way to 900.
    COffer offer;
    BuildSectionRow<ModuleSection>(offer, {{Dry}});
    infoPannelliSezione module;
    module.length = 1500.0;
    module.height = 1300.0;
    module.width = 0.0;
    ModuleRecords(offer).Init(&module, 0.0, 1200.0, 900.0, 0, 0.0, 0.0, 1, 1);
    EXPECT_DOUBLE_EQ(module.length, 1500.0) << "a length of 0 keeps the module's";
    EXPECT_DOUBLE_EQ(module.height, 1300.0);
    EXPECT_DOUBLE_EQ(module.width, 900.0);
}

TEST(ModuleRecord, ReturnSideSectionFlagAndCodes)
{
    // Only section 3 carries the return flag and the module flag. The three ways to find the
    // return side can then be told apart by changing just the unit: no split, a split after
    // section 2, and a vertical unit.
    COffer offer;
    offer.EditUnit().m_nProfileSeries = 1;
    BuildSectionRow<ModuleSection>(offer, {{Dry}, {Dry}, {Dry}, {Dry}});
    At(offer, 3).m_place.returnSide = true;
    At(offer, 3).m_casing.moduleFlag = 1;

    infoPannelliSezione module;
    ModuleRecords(offer).Init(&module, 0.0, 1.0, 1.0, 0, 0.0, 0.0, 3, 4);
    EXPECT_EQ(module.returnSide, 0) << "no split";
    EXPECT_EQ(module.sectionFlag, 1);
    EXPECT_EQ(module.frameProfileCode, "P140.40");
    EXPECT_EQ(module.cornerCode, "A40.40");

    offer.EditUnit().m_nSplitIndex = 2;
    // A fresh record before each further call, so that the return side read afterwards can only
    // come from that call.
    module = infoPannelliSezione();
    ModuleRecords(offer).Init(&module, 0.0, 1.0, 1.0, 0, 0.0, 0.0, 3, 4);
    EXPECT_EQ(module.returnSide, 1) << "the opening section's flag";

    // In a vertical unit the position against the split decides, not the section's flag: sections
    // 3 and 4 lie past split index 2 and give 0 although section 3 has the flag set.
    offer.EditUnit().m_bVertical = true;
    module = infoPannelliSezione();
    ModuleRecords(offer).Init(&module, 0.0, 1.0, 1.0, 0, 0.0, 0.0, 3, 4);
    EXPECT_EQ(module.returnSide, 0) << "a vertical unit: after the split";
    // Sections 1 and 2 lie up to the split and give 1, although the test set the flag on neither
    // of them.
    module = infoPannelliSezione();
    ModuleRecords(offer).Init(&module, 0.0, 1.0, 1.0, 0, 0.0, 0.0, 1, 2);
    EXPECT_EQ(module.returnSide, 1) << "a vertical unit: up to the split";
}

TEST(ModuleRecord, DrainPansAreCutIntoPieces)
{
    // One row of three wet sections and a dry one, each 1000 mm long. A case changes one input and
    // lists what the sections and the module must then hold.
    struct Case
    {
        const char* what;
        double stored;           // of the first section
        int neighbour;           // the third section's answer
        double preset;           // the first section's own drain-pan length
        // Pieces are stored on the section, in mm, in the order they are cut. The list stays empty
        // when the section brings a drain-pan length of its own.
        QList<qint32> pieces;    // of the first section
        // One entry per section: the drain-pan length counted from that section to the end of the
        // wet run. The dry fourth section repeats the third one's value.
        QList<double> lengths;   // of the module's four sections
    };
    // The first case has 3 x 1000 = 3000 mm to cover with at most 2300 mm a piece; the cut falls
    // at 2000, a section's end, and leaves 1000. A stored length of 1000 takes the first section's
    // 3000 down to 2000, a single piece. The asking neighbour takes 50 mm off the run's end, so
    // every length that reaches it shrinks: 2950, 1950, 950. A length of 1234 replaces only the
    // first section's value.
    const Case cases[] = {
        {"three wet sections of 1000 mm, 2300 mm at most", 0.0, 0, 0.0, {2000, 1000}, {3000, 2000, 1000, 1000}},
        {"a stored length already covered", 1000.0, 0, 0.0, {2000}, {2000, 2000, 1000, 1000}},
        {"50 mm less after a neighbour that asks", 0.0, 1, 0.0, {2000, 950}, {2950, 1950, 950, 950}},
        {"a drain pan of its own", 0.0, 0, 1234.0, {}, {1234, 2000, 1000, 1000}},
    };
    // The offer is built anew for each case because Init writes the pieces into the sections,
    // where they would otherwise still stand for the next case.
    for (const Case& c : cases) {
        COffer offer;
        offer.UnitCasing().m_nDrainPanSize2 = 2300;
        BuildSectionRow<ModuleSection>(offer, {{Wet}, {Wet}, {Wet}, {Dry}});
        At(offer, 1).stored = c.stored;
        At(offer, 1).drainPan = c.preset;
        At(offer, 3).neighbour = c.neighbour;
        infoPannelliSezione module;
        ModuleRecords(offer).Init(&module, 0.0, 1.0, 1.0, 0, 0.0, 0.0, 1, 4);
        EXPECT_EQ(At(offer, 1).m_casing.drainPanPiecesMm, c.pieces) << c.what;
        EXPECT_EQ(module.drainPanLengths, c.lengths) << c.what;
    }
}

TEST(ModuleRecord, ASectionWithoutDrainPanRepeatsThePreviousValue)
{
    // The first section has nothing before it to repeat and gets 0. The wet one gets its own 1000,
    // which the dry one after it takes over.
    COffer offer;
    BuildSectionRow<ModuleSection>(offer, {{Dry}, {Wet}, {Dry}});
    infoPannelliSezione module;
    ModuleRecords(offer).Init(&module, 0.0, 1.0, 1.0, 0, 0.0, 0.0, 1, 3);
    EXPECT_EQ(module.drainPanLengths, (QList<double>{0.0, 1000.0, 1000.0}));
}

// --- Module weights --------------------------------------------------------------------------------

namespace {

// Unit weights of our own sample: corner profile, omega, corner, omega component, panel m2,
// base frame per mm, base corner, and a row that counts for nothing.
constexpr std::array<double, 8> kUnitWeights{1.0, 2.0, 0.5, 0.25, 10.0, 0.003, 0.75, 100.0};

class ModuleWeights : public testing::Test
{
protected:
    void SetUp() override
    {
        // The weights are found by the row's place in this list, so the order of kUnitWeights is
        // part of the test. The eighth row's 100 would stand out in any sum that wrongly took it
        // in.
        for (double weight : kUnitWeights) {
            infoCompStrut row;
            row.unitWeight = weight;
            offer.UnitCasing().m_arrStructureTemplates.append(row);
        }
        offer.UnitCasing().m_nBaseCornerCount = 2;
        offer.UnitCasing().m_bOmegaComponents = true;
        offer.UnitCasing().m_strOmegaComponents = QStringLiteral("OMEGA");
    }

    // 1000 mm each way; two omegas and a division line on face 2; one 0.5 m2 panel on each of
    // faces 1, 2, 4, 5 and 6 and an empty place on face 2; one base-frame piece of 1000 mm.
    static infoPannelliSezione Cube(double sectionsWeight)
    {
        // The cube's faces are indexed from 0, so faces[1] is face 2. Every part is chosen to add
        // a different amount, which lets a wrong sum point to the part that caused it.
        infoPannelliSezione module;
        module.length = module.width = module.height = 1000.0;
        module.weight = sectionsWeight;
        infoPareteSezione& side = module.faces[1];
        side.AddOmega(300.0, 0.0, 860.0, false, 0, -1, -1, false, false, 0, 0, 0.0, -1);
        side.AddOmega(600.0, 0.0, 860.0, false, 0, -1, -1, false, false, 0, 0, 0.0, -1);
        // This entry is the division line. The expected omega weight counts two omegas only, so
        // the line must add neither length nor components.
        side.AddOmega(0.0, 400.0, 1000.0, true, 0, -1, -1, true, false, 0, 0, 0.0, -1);
        for (int f : {0, 1, 3, 4, 5}) {
            svilPann panel;
            panel.area = 0.5;
            module.faces[f].panels.append(panel);
        }
        svilPann empty;
        empty.area = 0.5;
        // An empty place keeps its area of 0.5 m2 but must not weigh anything; counted, it would
        // add 0.5 x 10 = 5.
        empty.bEmpty = 1;
        side.panels.append(empty);
        infoBasamento base;
        base.baseFrameLength = 1000.0;
        module.baseFrames.append(base);
        return module;
    }

    COffer offer;
};

// corner profiles (960 + 860 + 960) x 4 / 1000 x 1 = 11.12; corners 8 x 0.5 = 4; omegas
// 2 x (0.86 x 2 + 2 x 0.25) = 4.44; panels 4 x 0.5 x 10 = 20 (face 1 takes none); base frame
// 1000 x 0.003 = 3; base corners 2 x 0.75 = 1.5
constexpr double kStructureWeight = 11.12 + 4.0 + 4.44 + 20.0 + 3.0 + 1.5;

} // namespace

// The parts add up to 44.06, which goes on top of the 100 the sections already weigh: 144.06. The
// weight is therefore added to, not replaced, and a second run on the same modules would start
// from the larger value.
TEST_F(ModuleWeights, AModuleWorkedByHand)
{
    offer.UnitCasing().m_arrModulePanels = {Cube(100.0)};
    ModuleRecords(offer).ComputeWeights();
    EXPECT_NEAR(offer.UnitCasing().m_arrModulePanels[0].weight, 100.0 + kStructureWeight, 1e-9);
    EXPECT_DOUBLE_EQ(offer.UnitCasing().m_dBaseFrameTotal, 1000.0);
}

TEST_F(ModuleWeights, TheTechnicalCompartmentIsSharedOut)
{
    offer.EditUnit().m_nTechCompartment = 1;
    offer.UnitCasing().m_arrModulePanels = {Cube(0.0), Cube(10.0), Cube(60.0)};
    ModuleRecords(offer).ComputeWeights();
    // The last module is the compartment: 60 + 44.06 = 104.06. It keeps that weight, and the other
    // two also get half of it each, 52.03, so they end at 96.09 and 106.09. The sharing has to
    // come after the compartment's own weight is complete.
    const double compartment = 60.0 + kStructureWeight;
    EXPECT_NEAR(offer.UnitCasing().m_arrModulePanels[0].weight, kStructureWeight + compartment / 2.0, 1e-9);
    EXPECT_NEAR(offer.UnitCasing().m_arrModulePanels[1].weight, 10.0 + kStructureWeight + compartment / 2.0, 1e-9);
    EXPECT_NEAR(offer.UnitCasing().m_arrModulePanels[2].weight, compartment, 1e-9);
    EXPECT_DOUBLE_EQ(offer.UnitCasing().m_dBaseFrameTotal, 3000.0);

    // With the compartment as the only module there are no others to divide by, and its weight
    // stays at 104.06.
    offer.UnitCasing().m_arrModulePanels = {Cube(60.0)};
    ModuleRecords(offer).ComputeWeights();
    EXPECT_NEAR(offer.UnitCasing().m_arrModulePanels[0].weight, 60.0 + kStructureWeight, 1e-9) << "nothing to share with";
}

TEST_F(ModuleWeights, AMissingTemplateRowThrows)
{
    // Six rows leave indexes 0 to 5. The cube's base frame still finds its weight at 5, but the
    // base corner at 6 is gone, and the call must throw instead of leaving a weight out.
    offer.UnitCasing().m_arrStructureTemplates.resize(6);
    offer.UnitCasing().m_arrModulePanels = {Cube(0.0)};
    EXPECT_THROW(ModuleRecords(offer).ComputeWeights(), std::out_of_range);
}

// --- Sections of a module ---------------------------------------------------------------------------

TEST(ModuleSections, TheSectionAtAPanel)
{
    COffer offer;
    BuildSectionRow<ModuleSection>(offer, {{Dry}, {Dry}});
    At(offer, 1).stored = 1000.0;
    At(offer, 2).stored = 1000.0;
    infoPannelliSezione module;
    module.sections = {offer.GetSection(0), offer.GetSection(1)};
    svilPann panel;
    // The sections cover 0 to 1000 and 1000 to 2000 mm. A panel at 2500 lies past both and falls
    // to the last section, so a module with sections always gives an answer here.
    for (const auto& [posx, expected] : {std::pair{500.0, 0}, {1500.0, 1}, {2500.0, 1}}) {
        panel.posx = posx;
        EXPECT_EQ(ModuleRecords::SectionAtPanel(&panel, &module), offer.GetSection(expected)) << posx;
    }
    // A null module, a null panel and a module without sections each give null, so a caller has to
    // check the result before using it.
    EXPECT_EQ(ModuleRecords::SectionAtPanel(&panel, nullptr), nullptr);
    EXPECT_EQ(ModuleRecords::SectionAtPanel(nullptr, &module), nullptr);
    module.sections.clear();
    EXPECT_EQ(ModuleRecords::SectionAtPanel(&panel, &module), nullptr);
}

TEST(ModuleSections, RebuildGivesEachSectionItsRunningPosition)
{
    // Four different lengths make each start position unmistakable: the second section starts at
    // 500, the fourth at 600.
    COffer offer;
    BuildSectionRow<ModuleSection>(offer, {{Dry}, {Dry}, {SectionType::RotaryRecovery}, {Dry}});
    At(offer, 1).length = 500.0;
    At(offer, 2).length = 700.0;
    At(offer, 3).length = 600.0;
    At(offer, 4).length = 400.0;
    infoPannelliSezione lower;
    lower.length = 1200.0;
    lower.sections = {offer.GetSection(0), offer.GetSection(1)};
    // A drawing left from before. The two sections below add one each, so a count of 3 afterwards
    // would mean the old one had survived.
    lower.drawings.append(infoDwg{});
    infoPannelliSezione upper;
    upper.length = 1000.0;
    upper.upperRow = 1;
    upper.sections = {offer.GetSection(2), offer.GetSection(3)};
    offer.UnitCasing().m_arrModulePanels = {lower, upper};

    ModuleRecords(offer).RebuildParts();
    EXPECT_EQ(At(offer, 1).seen, QList<double>{0.0});
    EXPECT_EQ(At(offer, 2).seen, QList<double>{500.0});
    // The rotary recovery in the upper row is not built, but its 600 mm still count: the section
    // after it starts at 600, not at 0.
    EXPECT_TRUE(At(offer, 3).seen.isEmpty()) << "no rotary recovery upstairs";
    EXPECT_EQ(At(offer, 4).seen, QList<double>{600.0});
    // The rebuild uses the length as its counter, so the module's real length has to be put back
    // afterwards: 1200 and 1000.
    EXPECT_DOUBLE_EQ(offer.UnitCasing().m_arrModulePanels[0].length, 1200.0);
    EXPECT_DOUBLE_EQ(offer.UnitCasing().m_arrModulePanels[1].length, 1000.0);
    EXPECT_EQ(offer.UnitCasing().m_arrModulePanels[0].drawings.size(), 2) << "emptied first";
    EXPECT_EQ(offer.UnitCasing().m_arrModulePanels[1].drawings.size(), 1);
}

// --- Door outlines of the technical compartment ------------------------------------------------------

namespace {

struct Segment
{
    double x1, y1, x2, y2;
};

// Expects exactly eight objects from the given index to the end of the list, in drawing order. A
// caller with more objects has to pass a part of its list.
void ExpectSegments(const QList<infoOggettiCad>& objects, qsizetype from, const std::array<Segment, 8>& expected,
                    const char* what)
{
    // A fatal check, since the loop below would otherwise read past the end. It leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(objects.size(), from + 8) << what;
    for (qsizetype i = 0; i < 8; ++i) {
        const infoOggettiCad& o = objects[from + i];
        const Segment& e = expected[size_t(i)];
        EXPECT_EQ(o.kind, 1) << what << " #" << i;
        EXPECT_EQ(o.view, 4) << what << " #" << i;
        EXPECT_NEAR(o.x1, e.x1, 1e-5) << what << " #" << i;
        EXPECT_NEAR(o.y1, e.y1, 1e-5) << what << " #" << i;
        EXPECT_NEAR(o.x2, e.x2, 1e-5) << what << " #" << i;
        EXPECT_NEAR(o.y2, e.y2, 1e-5) << what << " #" << i;
    }
}

} // namespace

TEST(CompartmentDoors, AnOpenLeafWorkedByHand)
{
    COffer offer;
    infoPannelliSezione module;
    module.panelThicknessCode = 1;
    // hinged at 100 mm, 600 mm wide, opening by asin(66.79 / 600), half thickness 25 - 5
    AddCadFrameObjects(offer, module, 100.0, 600.0, 99, 1, true, false, false, 5.0);
    // The outer edge runs from the free end to the fixed point (700, 0): 700 - 600 x cos = 103.729
    // and -66.79. From there the outline goes 20 mm in, 5 mm along the leaf and 5 mm further in,
    // so the inner edge lies 25 mm deep and is 590 mm long, 5 mm short at both ends. The other end
    // mirrors these steps back to (700, 0).
    ExpectSegments(module.cadObjects, 0,
                   {{{103.729008, -66.79, 700.0, 0.0},
                     {101.501754, -46.914403, 103.729008, -66.79},
                     {101.501754, -46.914403, 106.470679, -46.357820},
                     {105.913865, -41.388921, 106.470679, -46.357820},
                     {105.913865, -41.388921, 692.247007, 24.287912},
                     {692.247007, 24.287912, 692.803821, 19.319013},
                     {692.803821, 19.319013, 697.772746, 19.875597},
                     {697.772746, 19.875597, 700.0, 0.0}}},
                   "open");
    // The eight lines of one leaf share a group and carry the section position passed in, 99.
    for (const infoOggettiCad& o : module.cadObjects) {
        EXPECT_EQ(o.groupId, module.cadObjects[0].groupId);
        EXPECT_EQ(o.sectionPos, 99);
    }
}

TEST(CompartmentDoors, ConnectionSidePanelsAreDrawnClosed)
{
    COffer offer;
    // These settings make face 4, index 3 below, the connection side of the compartment.
    offer.EditUnit().m_nTechCompartment = 1;
    offer.EditUnit().m_nConnectionSide = 0;
    offer.UnitCasing().m_nDoorOutlineCode = 1;
    infoPannelliSezione module;
    module.panelThicknessCode = 1;
    module.profileSize = 40.0;
    svilPann panel;
    panel.posx = 100.0;
    panel.lucex = 600.0;
    panel.inc = 1;
    module.faces[3].panels.append(panel);
    svilPann door = panel;
    door.bDoor = 1;
    door.posx = 800.0;
    module.faces[3].panels.append(door);
    // The compartment is the last module of the list; the first one is there only to show that the
    // outlines are not put into it.
    offer.UnitCasing().m_arrModulePanels = {infoPannelliSezione(), module};

    ModuleRecords(offer).AddCompartmentDoorOutlines();
    const infoPannelliSezione& compartment = offer.UnitCasing().m_arrModulePanels.last();
    // A plain panel on the connection side is marked 2, which keeps it apart from a real door's 1.
    // Both get an outline.
    EXPECT_EQ(compartment.faces[3].panels[0].bDoor, 2);
    EXPECT_EQ(compartment.faces[3].panels[1].bDoor, 1) << "a door keeps its value";
    // shut at 140 mm (100 + the 40 mm profile), 66.79 mm off the base line, the inner edge 25 mm
    // in by the quarter turn's cosine 4.63268e-5
    const double ax = 140.0 - 25.0 * 4.632679e-5;
    // Gives 41.79. The shift in ax is only 25 x 4.632679e-5 = 0.00116 mm, yet it is over a hundred
    // times the 1e-5 tolerance, so plain 140 would fail.
    const double ay = 66.79 - 25.0;
    // Without a step at the ends, four of the eight lines shrink to a point. They are still drawn,
    // so an outline keeps its eight objects.
    ExpectSegments(compartment.cadObjects.mid(0, 8), 0,
                   {{{140.0, 66.79, 740.0, 66.79},
                     {ax, ay, 140.0, 66.79},
                     {ax, ay, ax, ay},
                     {ax, ay, ax, ay},
                     {ax, ay, ax + 600.0, ay},
                     {ax + 600.0, ay, ax + 600.0, ay},
                     {ax + 600.0, ay, ax + 600.0, ay},
                     {ax + 600.0, ay, 740.0, 66.79}}},
                   "closed");
    // Two panels with eight lines each. Their groups must differ, or the two leaves would count as
    // one.
    ASSERT_EQ(compartment.cadObjects.size(), 16);
    EXPECT_EQ(compartment.cadObjects[0].sectionPos, 88);
    EXPECT_NE(compartment.cadObjects[0].groupId, compartment.cadObjects[8].groupId);
}

TEST(CompartmentDoors, ALeafNarrowerThanItsSwingIsDrawnClosed)
{
    // A leaf of 50 mm cannot swing out by 66.79 mm: the sine would be 66.79 / 50 = 1.34, which has
    // no angle, and every coordinate would become NaN. Such a leaf is drawn shut, at its full 50
    // mm.
    COffer offer;
    infoPannelliSezione module;
    module.panelThicknessCode = 1;
    AddCadFrameObjects(offer, module, 100.0, 50.0, 99, 1, true, false, false, 0.0);
    ASSERT_EQ(module.cadObjects.size(), 8);
    for (const infoOggettiCad& o : module.cadObjects) {
        EXPECT_TRUE(std::isfinite(o.x1) && std::isfinite(o.y1) && std::isfinite(o.x2) && std::isfinite(o.y2));
    }
    EXPECT_DOUBLE_EQ(module.cadObjects[0].y1, module.cadObjects[0].y2) << "the leaf lies along the wall";
    EXPECT_NEAR(module.cadObjects[0].x2 - module.cadObjects[0].x1, 50.0, 1e-9);
}

TEST(ModuleBackup, HoldsTheSixDimensionsOfEveryModuleUntilCleared)
{
    COffer offer;
    offer.UnitCasing().m_arrModulePanels.resize(2);
    // Every field gets a different value, so two swapped dimensions would show. The weight is set
    // only to prove that it is not taken over.
    const auto setDimensions = [](infoPannelliSezione& module, double base) {
        module.length = base + 1.0;
        module.position = base + 2.0;
        module.extraHeight = base + 3.0;
        module.height = base + 4.0;
        module.width = base + 5.0;
        module.profileSize = base + 6.0;
        module.weight = base + 7.0;
    };
    setDimensions(offer.UnitCasing().m_arrModulePanels[0], 100.0);
    setDimensions(offer.UnitCasing().m_arrModulePanels[1], 200.0);
    // a backup of an earlier, larger module list in use
    offer.UnitCasing().m_arrBackupModules.resize(3);
    // A leftover in a record that the new backup uses again. If the old records were only
    // overwritten field by field, this 9 would survive the weight check below.
    offer.UnitCasing().m_arrBackupModules[1].weight = 9.0;
    offer.UnitCasing().m_bUseBackupModules = true;

    // Taking a backup also switches its use off, and the list shrinks from three records to the
    // two modules there are now.
    ModuleRecords(offer).BackupDimensions();
    EXPECT_FALSE(offer.UnitCasing().m_bUseBackupModules);
    ASSERT_EQ(offer.UnitCasing().m_arrBackupModules.size(), 2);
    for (int m = 0; m < 2; ++m) {
        const infoPannelliSezione& backup = offer.UnitCasing().m_arrBackupModules[m];
        const double base = 100.0 * (m + 1);
        EXPECT_EQ((std::array{backup.length, backup.position, backup.extraHeight, backup.height, backup.width,
                              backup.profileSize}),
                  (std::array{base + 1.0, base + 2.0, base + 3.0, base + 4.0, base + 5.0, base + 6.0}))
            << m;
        EXPECT_EQ(backup.weight, 0.0) << "only the dimensions are kept";
    }

    ModuleRecords(offer).ClearBackup();
    EXPECT_TRUE(offer.UnitCasing().m_arrBackupModules.isEmpty());
}
