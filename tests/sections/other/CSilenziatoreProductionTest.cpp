/*
 * Checks what a silencer section contributes to a production module: panel thicknesses and cuts,
 * frame profiles, and the CAD objects of the splitters with their dimensions. The fixture starts
 * the program on the sample databases, puts a silencer and a neighbour into a unit with settable
 * net sizes, and prepares a module for the silencer to work on. The tests set sizes, length or
 * state, run a routine on that module or on a copy of it, and compare the outcome with worked
 * values. Length and net sizes together decide which profiles are due.
 */
#include "sections/other/CSilenziatore.h"

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "production/infoPannelliSezione.h"
#include "support/CadSvgPicture.h"
#include "support/TestArtefacts.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QList>
#include <stdexcept>
#include <tuple>

namespace {

// A unit whose net sizes the test sets, with a first panel limit (PANNELLO1) of 1200 mm.
class SilencerUnit : public COffer
{
public:
    // The nominal 1000 x 800 mm set here is separate from the net sizes below: a test can widen
    // the net width to 2500 mm while the unit's own width stays at 1000 mm.
    SilencerUnit()
    {
        EditUnit().m_dWidth = 1000.0;
        EditUnit().m_dHeight = 800.0;
        EditLimits().m_dPanel1 = 1200.0;
        EditUnit().m_nProfileSeries = 1;
        EditUnit().m_nInspectionSide = 1;
    }
    // Both overrides ignore their argument, so the silencer and its neighbour see the same net
    // size, and a new field value counts from the next call.
    double GetNetHeight(int) const override { return netHeight; }
    double GetNetWidth(int) const override { return netWidth; }

    double netHeight = 1000.0;
    double netWidth = 1000.0;
};

// the length value of the test, whose VAL1 the test sets
constexpr int kTestLength = 9999;

// One profile as the test compares it: face index, x, y, length, horizontal, division only, excluded.
using Profile = std::tuple<int, double, double, double, bool, bool, bool>;

// The program started on the sample databases (the base's profile rules of the silencer), with a
// silencer followed by an inspection section, so that the length is its length value.
class SilencerProductionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        silencer = dynamic_cast<CSilenziatore*>(unit.CreateSection(20, -1));
        ASSERT_NE(silencer, nullptr);
        CBaseSect* next = unit.CreateSection(26, -1);
        unit.RenumberSections(false);
        // a neighbour with a length keeps the module open after the silencer
        next->m_state.loaded = true;
        next->GetLength();
        // An unloaded silencer answers -1 for its length, so the flag must be set before a test
        // relies on the length.
        silencer->m_state.loaded = true;
        SetLength(1000.0);
        // A module that is already 500 mm long keeps the offset visible in the expected positions:
        // the splitters start at 500 + 40 + 25 = 565, where 25 is half of what their 950 mm run
        // leaves of the 1000 mm section.
        module.length = 500.0;
    }
    // GoogleTest runs this even after a fatal failure in SetUp, and before the members are
    // destroyed, so the unit and its sections outlive ExitInstance.
    void TearDown() override { theApp.ExitInstance(); }

    // Makes any length selectable without a catalogue row: the record goes in under the test's own
    // id first, then that id is chosen. In the other order the choice would name a value that has
    // no record yet.
    void SetLength(double length)
    {
        CValAccessorioInfo record;
        record.valueId = kTestLength;
        record.kind = CSilenziatore::kLengthKind;
        record.val1 = length;
        silencer->m_accessories.values.insert(kTestLength, record);
        silencer->ApplyAccessoryValue(CSilenziatore::kLengthKind, kTestLength, false);
    }

    // The profiles the silencer adds to the base's, on the faces 1, 3, 4 and 5.
    QList<Profile> AddedProfiles()
    {
        infoPannelliSezione base = module;
        // The qualified name bypasses the virtual call, so this copy receives the base's profiles
        // alone, while the other copy gets the silencer's full result. The fixture's module stays
        // unchanged, and the method can be called once per case.
        silencer->CBaseSectGrid::ComputeFrameProfiles(base);
        infoPannelliSezione own = module;
        silencer->ComputeFrameProfiles(own);
        QList<Profile> added;
        for (const int face : {1, 3, 4, 5}) {
            const auto& omegas = own.faces[face].omegas;
            // Relies on the silencer appending after the base's profiles: with 2 from the base and
            // 5 in all, entries 2 to 4 are the added ones. A profile inserted in front would shift
            // the tail and show up as a wrong one.
            for (qsizetype i = base.faces[face].omegas.size(); i < omegas.size(); ++i) {
                const infoOmega& o = omegas[i];
                added.append({face, o.positionX, o.positionY, o.length, o.horizontal != 0, o.divisionOnly != 0,
                              o.excluded != 0});
            }
        }
        return added;
    }

    // Declared first, so it is constructed before the folder and the unit and destroyed after
    // them.
    platform::MessageCapture capture;
    TestWorkingFolder folder;
    SilencerUnit unit;
    CSilenziatore* silencer = nullptr;
    infoPannelliSezione module;
};

// a panel of a face with its clear height and thickness
svilPann Panel(double clearHeight)
{
    svilPann panel;
    panel.lucey = clearHeight;
    // Start values that make a change visible: 50 mm is none of the thicknesses the table below
    // assigns, so a panel still at 50 was left alone.
    panel.y = 700.0;
    panel.spessore = 50.0;
    return panel;
}

} // namespace

TEST_F(SilencerProductionTest, TopAndBottomPanelsTakeTheThicknessOfTheNetHeight)
{
    // The row for 1565 mm is the one with different values, 27 on face 4 and 32 on face 5, so
    // swapped faces would fail there. The last height, 1000 mm, has no thickness of its own and
    // keeps the 50 mm. The net width stays at 1000 mm, below the panel limit.
    const struct
    {
        double netHeight;
        double top, bottom;
    } cases[] = {{650.0, 22.0, 22.0},   {955.0, 25.0, 25.0},   {1260.0, 27.0, 27.0}, {1565.0, 27.0, 32.0},
                 {1870.0, 32.0, 32.0}, {2480.0, 37.0, 37.0}, {1000.0, 50.0, 50.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.netHeight);
        unit.netHeight = c.netHeight;
        infoPannelliSezione parts = module;
        for (const int face : {0, 1, 2, 3, 4, 5})
            parts.faces[face].panels = {Panel(712.3456)};
        silencer->AddFrameParts(parts);
        EXPECT_EQ(parts.faces[4].panels[0].spessore, c.top);
        EXPECT_EQ(parts.faces[5].panels[0].spessore, c.bottom);
        for (const int face : {0, 1, 2, 3})
            EXPECT_EQ(parts.faces[face].panels[0].spessore, 50.0) << "face " << face << " keeps its panels";
    }
}

TEST_F(SilencerProductionTest, AWidthBeyondTheFirstPanelLimitCutsTheTopAndBottomPanels)
{
    // The limit itself still counts as within: 1200 changes nothing, 1201 cuts. The cut rounds the
    // clear height to three decimals, 712.3456 to 712.346, and the height becomes 2 mm less
    // without its fraction: 710.346 gives 710, and 500 gives 498.
    const struct
    {
        const char* what;
        double netWidth;
        double clearHeight, height;
    } cases[] = {
        {"within the limit", 1200.0, 712.3456, 700.0},
        {"beyond the limit", 1201.0, 712.346, 710.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        unit.netWidth = c.netWidth;
        infoPannelliSezione parts = module;
        parts.faces[4].panels = {Panel(712.3456), Panel(500.0)};
        parts.faces[5].panels = {Panel(712.3456)};
        silencer->AddFrameParts(parts);
        for (const int face : {4, 5}) {
            EXPECT_DOUBLE_EQ(parts.faces[face].panels[0].lucey, c.clearHeight) << face;
            EXPECT_EQ(parts.faces[face].panels[0].y, c.height) << face;
        }
        EXPECT_EQ(parts.faces[4].panels[1].y, c.netWidth > 1200.0 ? 498.0 : 700.0) << "every panel of the face";
    }
}

TEST_F(SilencerProductionTest, FrameRoutinesLeaveAnIncompleteSilencerAlone)
{
    // The sizes that follow would have an effect on a complete silencer: 2480 mm of net height
    // means panels of 37 mm, and with a length of 1350 mm it also means posts. Unchanged panels
    // and empty profile lists therefore come from this flag alone.
    silencer->m_state.calculated = false;
    unit.netHeight = 2480.0;
    unit.netWidth = 3000.0;
    infoPannelliSezione parts = module;
    parts.faces[4].panels = {Panel(712.3456)};
    silencer->AddFrameParts(parts);
    EXPECT_EQ(parts.faces[4].panels[0].spessore, 50.0);
    SetLength(1350.0);
    silencer->ComputeFrameProfiles(parts);
    for (const infoPareteSezione& face : parts.faces)
        EXPECT_TRUE(face.omegas.isEmpty());
    // The flag of the module does not depend on the section being complete: with slot 1 it must
    // end as 1 although no profile is added.
    parts.slot = 1;
    silencer->ComputeFrameProfiles(parts);
    EXPECT_EQ(parts.inUse, 1);
}

TEST_F(SilencerProductionTest, AModuleWithoutItsSixFacesIsRefused)
{
    infoPannelliSezione parts = module;
    // Keeps faces 0 to 3 and drops the top and bottom faces 4 and 5, which both routines need
    // here. For the profiles, a net width of 1150 mm with a length of 1350 mm selects the case
    // that adds to exactly these two faces.
    parts.faces.resize(4);
    EXPECT_THROW(silencer->AddFrameParts(parts), std::out_of_range);
    unit.netWidth = 1150.0;
    SetLength(1350.0);
    EXPECT_THROW(silencer->ComputeFrameProfiles(parts), std::out_of_range);
}

TEST_F(SilencerProductionTest, ProfilesHoldLongSplittersAndWideUnits)
{
    // Beyond the panel limit of 1200 mm the net width is divided by a step, 1600 mm for the 1000
    // mm section and 1100 mm for the 1300 mm one, and rounded up to whole panels. 2500 / 1600
    // gives 2 panels and one rail at 1250; 2250 / 1100 gives 3 panels of 750 and rails at 750 and
    // 1500; 1600 / 1600 gives a single panel and no rail.
    const struct
    {
        const char* what;
        double netHeight, netWidth, length;
        int inspectionSide;
        // The order counts in the comparison: by face, then as appended. On faces 4 and 5 each
        // profile comes as a pair in the same place, first the division only, then the excluded
        // one.
        QList<Profile> profiles;
    } cases[] = {
        {"small and short: none", 1000.0, 1000.0, 1000.0, 1, {}},
        {"1350 mm in a tall unit: a post on both sides", 1260.0, 1000.0, 1350.0, 1,
         {{1, 650, 0, 1260, false, false, false}, {3, 650, 0, 1260, false, false, false}}},
        {"1350 mm, net height 1100: no post", 1100.0, 1000.0, 1350.0, 1, {}},
        {"another length in a tall unit: no post", 1260.0, 1000.0, 1300.0, 1, {}},
        {"1350 mm above the door limit: posts up to it and a rail on the far side", 2480.0, 1000.0, 1350.0, 1,
         {{1, 650, 0, 1870, false, false, false},
          {3, 650, 0, 1870, false, false, false},
          {3, 500, 1870, 1350, true, false, false}}},
        {"the rail on the other side", 2480.0, 1000.0, 1350.0, 2,
         {{1, 650, 0, 1870, false, false, false},
          {1, 500, 1870, 1350, true, false, false},
          {3, 650, 0, 1870, false, false, false}}},
        {"a wide unit within the panel limit, 1350 mm", 1000.0, 1150.0, 1350.0, 1,
         {{4, 650, 0, 1150, false, true, false}, {4, 650, 0, 1150, false, false, true},
          {5, 650, 0, 1150, false, true, false}, {5, 650, 0, 1150, false, false, true}}},
        {"a wide unit within the panel limit, longer", 1000.0, 1150.0, 1600.0, 1,
         {{4, 950, 0, 1150, false, true, false}, {4, 950, 0, 1150, false, false, true},
          {5, 950, 0, 1150, false, true, false}, {5, 950, 0, 1150, false, false, true}}},
        {"a wide unit within the panel limit, shorter than 1350 mm", 1000.0, 1150.0, 1300.0, 1, {}},
        {"beyond the panel limit, a short section: steps of 1600 mm", 1000.0, 2500.0, 1000.0, 1,
         {{4, 0, 1250, 1000, true, true, false}, {4, 0, 1250, 1000, true, false, true},
          {5, 0, 1250, 1000, true, true, false}, {5, 0, 1250, 1000, true, false, true}}},
        {"beyond the panel limit, whole steps of 1100 mm", 1000.0, 2200.0, 1300.0, 1,
         {{4, 0, 1100, 1300, true, true, false}, {4, 0, 1100, 1300, true, false, true},
          {5, 0, 1100, 1300, true, true, false}, {5, 0, 1100, 1300, true, false, true}}},
        {"beyond the panel limit, a remainder adds a panel", 1000.0, 2250.0, 1300.0, 1,
         {{4, 0, 750, 1300, true, true, false}, {4, 0, 750, 1300, true, false, true},
          {4, 0, 1500, 1300, true, true, false}, {4, 0, 1500, 1300, true, false, true},
          {5, 0, 750, 1300, true, true, false}, {5, 0, 750, 1300, true, false, true},
          {5, 0, 1500, 1300, true, true, false}, {5, 0, 1500, 1300, true, false, true}}},
        {"1600 mm wide beyond a limit of 1200: one step of 1600, no rail", 1000.0, 1600.0, 1000.0, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        unit.netHeight = c.netHeight;
        unit.netWidth = c.netWidth;
        unit.EditUnit().m_nInspectionSide = c.inspectionSide;
        SetLength(c.length);
        EXPECT_EQ(AddedProfiles(), c.profiles);
    }
}

TEST_F(SilencerProductionTest, OnlyTheModulesFirstPassTakesProfiles)
{
    // At this width and the 1000 mm length a rail would be due on faces 4 and 5, so empty lists
    // show that slot 2 stops the work.
    unit.netWidth = 2500.0;
    module.slot = 2;
    infoPannelliSezione parts = module;
    silencer->ComputeFrameProfiles(parts);
    EXPECT_EQ(parts.inUse, 0) << "the frame flag is cleared";
    for (const infoPareteSezione& face : parts.faces)
        EXPECT_TRUE(face.omegas.isEmpty());
    silencer->BuildProductionParts(parts);
    EXPECT_TRUE(parts.cadObjects.isEmpty());
}

TEST_F(SilencerProductionTest, SplittersAndFillerStripsWithTheirDimensions)
{
    // 1000 mm wide, 800 mm high: five splitters of 100 mm from 50 mm off the side walls; the
    // module starts at 500 with a 40 mm profile, so the splitters start at 565 and run 950 mm
    silencer->splitters = ComputeSilencerSplitters(1000.0, 800.0, 0.0);
    silencer->BuildProductionParts(module);

    using Object = std::tuple<int, int, double, double, double, double, double, QString>;
    QList<Object> objects;
    for (const infoOggettiCad& o : std::as_const(module.cadObjects))
        objects.append({o.view, o.kind, o.x1, o.x2, o.y1, o.y2, o.pen, o.layer});
    const QString in = QStringLiteral("int");
    const QString dimension = QStringLiteral("QUOTEESECUTIVO");
    // the middle of the splitters' run is 565 + 475 = 1040
    const QList<Object> expected{
        {1, 9, 565, 950, 40, 840, 9001, in},
        {1, 7, 565, 1515, 340, 340, 0, dimension},
        {4, 6, 890, 890, 40, 90, 0, in},
        {4, 9, 565, 950, 90, 190, 37, in},
        {4, 6, 1290, 1290, 90, 190, 0, in},
        {4, 6, 1090, 1090, 190, 290, 0, in},
        {4, 9, 565, 950, 290, 390, 37, in},
        {4, 9, 565, 950, 490, 590, 37, in},
        {4, 9, 565, 950, 690, 790, 37, in},
        {4, 9, 565, 950, 890, 990, 37, in},
        {4, 6, 890, 890, 1040, 990, 0, in},
        {4, 2, 565, 950, 90, 40, 37, in},
        {4, 2, 565, 950, 990, 1040, 37, in},
    };
    EXPECT_EQ(objects, expected);

    EXPECT_TRUE(CadSvgPicture::WriteModuleView(module, 1, TestArtefactPath(QStringLiteral("silencer-side.svg"))));
    EXPECT_TRUE(CadSvgPicture::WriteModuleView(module, 4, TestArtefactPath(QStringLiteral("silencer-plan.svg"))));
}

TEST_F(SilencerProductionTest, ANarrowUnitHasOnlyItsSidePassages)
{
    unit.EditUnit().m_dWidth = 150.0;
    silencer->splitters = ComputeSilencerSplitters(150.0, 800.0, 0.0);
    silencer->BuildProductionParts(module);
    QList<int> kinds;
    for (const infoOggettiCad& o : std::as_const(module.cadObjects))
        kinds.append(o.kind);
    EXPECT_EQ(kinds, (QList<int>{9, 7, 6, 6, 2, 2})) << "no splitter in the plan and none of its dimensions";
    // the filler strips cover the two side passages of 125 mm
    const infoOggettiCad& far = module.cadObjects.last();
    // The strip ends at the far wall, 40 + 150 = 190, and begins 125 mm before it, at 65.
    EXPECT_EQ(far.y1, 150.0 + 40.0 - 125.0);
    EXPECT_EQ(far.y2, 190.0);
}
