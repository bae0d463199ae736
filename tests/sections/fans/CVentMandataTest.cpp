/*
 * Checks how a fan section starts out, when it counts as complete, how it becomes a supply or a
 * return fan, and what it reads from the sample catalogue. The first tests use a section alone;
 * the fixtures put it in a row of a COffer, whose unit gives the split index, the vertical and
 * swap flags and the air flows. LoadMachineData joins the two: it settles the return flag before
 * it reaches the catalogue, and with idModelLoaded already equal to the model it can run without
 * one. Tests set idModelLoaded and the loaded flag by hand to choose that path.
 */
#include "sections/fans/CVentMandata.h"

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"

#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Text numbers that m_nNameText takes once a load has told supply from return. A new section holds
// 10400 instead, so a name that was not decided differs from both.
constexpr int kSupplyFanName = 10403;
constexpr int kReturnFanName = 10407;

// The index counts every section of the row, not just the fans, and must hit a fan: the cast gives
// null for a section of another type, and the index is printed with the failure.
CVentMandata& FanAt(COffer& offer, int index)
{
    auto* fan = dynamic_cast<CVentMandata*>(offer.GetSection(index));
    EXPECT_NE(fan, nullptr) << index;
    return *fan;
}

TEST(CVentMandata, ANewFanSectionHoldsOneFanOfTheFirstMakerAtTheUsualDuty)
{
    CVentMandata fan;
    EXPECT_EQ(fan.m_nFanCount, 1);
    EXPECT_EQ(fan.selection.maker, 1);
    EXPECT_EQ(fan.selection.technology, 3);
    EXPECT_EQ(fan.staticautile, 300.0);
    EXPECT_EQ(fan.selection.motorMarginPercent, 20.0);
    EXPECT_EQ(fan.selection.airTemperatureC, 20.0);
    // In both rows -1 means that nothing is chosen. Row 0 could not serve for that, as it would
    // look like a position in a list.
    EXPECT_EQ(fan.selection.selectedRow, -1);
    EXPECT_EQ(fan.motor.rowNumber, -1);
    EXPECT_EQ(fan.motor.poleType, 1);
    EXPECT_EQ(fan.GetFanArrangement(), 2);
    EXPECT_EQ(fan.m_dLength, 100.0);
    EXPECT_EQ(fan.GetAuxValue(7.0), 0.0);
    EXPECT_EQ(fan.GetDefault160(0.0), 50.0);
    EXPECT_EQ(fan.m_nNameText, 10400);
    // The missing candidate and the missing motor are each enough on their own to keep a new
    // section incomplete.
    EXPECT_FALSE(fan.IsComplete());
}

TEST(CVentMandata, CompleteNeedsTheListACandidateAMotorAndNoError)
{
    struct Case
    {
        const char* what;
        bool loaded;
        bool calculated;
        int selectedRow;
        int motorRow;
        // 0 means that the calculation left no error; another number blocks completeness even when
        // all the rest is in place.
        int error;
        bool complete;
    };
    // Each case that is not complete differs from the first one in a single field, so a failure
    // points at the condition that was lost. Motor row 1111 has to count as a chosen motor just as
    // row 17 does.
    const Case cases[] = {
        {"everything there", true, true, 3, 17, 0, true},
        {"a motor in the fan", true, true, 1, 1111, 0, true},
        {"no candidate list", false, true, 3, 17, 0, false},
        {"not calculated", true, false, 3, 17, 0, false},
        {"no candidate chosen", true, true, -1, 17, 0, false},
        {"no motor chosen", true, true, 3, -1, 0, false},
        {"a calculation error", true, true, 3, 17, 104090, false},
    };
    for (const Case& c : cases) {
        CVentMandata fan;
        fan.m_state.loaded = c.loaded;
        fan.m_state.calculated = c.calculated;
        fan.selection.selectedRow = c.selectedRow;
        fan.motor.rowNumber = c.motorRow;
        fan.SetCalcError(c.error);
        EXPECT_EQ(fan.IsComplete(), c.complete) << c.what;
    }
}

// Reversing swaps sides 0 and 1 and changes nothing else: side 0 gives 0 at first and 1 once
// m_bReversed is set.
TEST(CVentMandata, AReversedFanFlipsTheSide)
{
    CVentMandata fan;
    EXPECT_EQ(fan.MapSide(0), 0);
    EXPECT_EQ(fan.MapSide(1), 1);
    fan.m_bReversed = true;
    EXPECT_EQ(fan.MapSide(0), 1);
    EXPECT_EQ(fan.MapSide(1), 0);
}

// Units of sections 500 mm long, without a catalogue.
class FanUnitTest : public testing::Test
{
protected:
    ScopedSectionConfig config;
};

// The model is already loaded in these units, so only the level and the split decide.
TEST_F(FanUnitTest, TheLevelAndTheSplitDecideSupplyOrReturn)
{
    struct Case
    {
        const char* what;
        std::initializer_list<RowSection> unit;
        int fanIndex;
        // Index of the section where the unit splits, counted from 0 like fanIndex; -1 means no
        // split.
        int split;
        bool vertical;
        bool returnFan;
    };
    using namespace SectionType;
    // With no split, or with the fan at or after the split index, the level alone decides and the
    // vertical flag has no effect. Before it, the section at the split index counts. At a wheel or
    // a chamber an upper fan is a return fan, and a lower one only in a vertical unit. At a filter
    // the levels trade places: with split 1 and the fan at 0, a lower fan is the return fan and an
    // upper one the supply fan.
    const Case cases[] = {
        {"no split, lower level", {{Fan}}, 0, -1, false, false},
        {"no split, upper level", {{Fan, true}}, 0, -1, false, true},
        {"before a wheel, upper level", {{Fan, true}, {RotaryRecovery}}, 0, 1, false, true},
        {"before a wheel, lower level", {{Fan}, {RotaryRecovery}}, 0, 1, false, false},
        {"before a wheel, lower level, vertical", {{Fan}, {RotaryRecovery}}, 0, 1, true, true},
        {"before a chamber, upper level", {{Fan, true}, {ThreeDamperChamber}}, 0, 1, false, true},
        {"before a chamber, lower level", {{Fan}, {ThreeDamperChamber}}, 0, 1, false, false},
        {"before a chamber, lower level, vertical", {{Fan}, {ThreeDamperChamber}}, 0, 1, true, true},
        {"before a filter, upper level", {{Fan, true}, {PanelFilter}}, 0, 1, false, false},
        {"before a filter, upper level, vertical", {{Fan, true}, {PanelFilter}}, 0, 1, true, false},
        {"before a filter, lower level", {{Fan}, {PanelFilter}}, 0, 1, false, true},
        {"position equal to the split index", {{PanelFilter}, {Fan}, {RotaryRecovery}}, 1, 2, false, false},
        {"at the split index, lower level", {{PanelFilter}, {Fan}, {RotaryRecovery}}, 1, 1, true, false},
        {"at the split index, upper level", {{PanelFilter}, {Fan, true}}, 1, 1, false, true},
        {"after a wheel, lower level", {{PanelFilter}, {RotaryRecovery}, {Fan}}, 2, 1, true, false},
        {"after a wheel, upper level", {{PanelFilter}, {RotaryRecovery}, {Fan, true}}, 2, 1, false, true},
    };
    for (const Case& c : cases) {
        COffer offer;
        BuildSectionRow(offer, c.unit);
        offer.EditUnit().m_nSplitIndex = c.split;
        offer.EditUnit().m_bVertical = c.vertical;
        CVentMandata& fan = FanAt(offer, c.fanIndex);
        fan.m_catalogue.idModelLoaded = 5;
        // Starting from the opposite value makes a load that leaves the flag untouched fail, also
        // where the expected result is false.
        fan.m_bReturnFan = !c.returnFan;
        fan.LoadMachineData(5);
        EXPECT_EQ(fan.m_bReturnFan, c.returnFan) << c.what;
        EXPECT_EQ(fan.m_nNameText, c.returnFan ? kReturnFanName : kSupplyFanName) << c.what;
    }
}

TEST_F(FanUnitTest, ASplitIndexPastTheSectionsMakesASupplyFanAndStopsTheLoad)
{
    COffer offer;
    BuildSectionRow(offer, {{SectionType::Fan, true}});
    // The row has one section, so index 4 points at nothing. With no split this upper fan would be
    // a return fan; here the flag must drop to false, and the load must end before it sets the
    // name or the model.
    offer.EditUnit().m_nSplitIndex = 4;
    CVentMandata& fan = FanAt(offer, 0);
    fan.m_bReturnFan = true;
    fan.m_state.loaded = false;
    fan.LoadMachineData(5);
    EXPECT_FALSE(fan.m_bReturnFan);
    EXPECT_EQ(fan.m_nNameText, 10400) << "the name stays";
    EXPECT_EQ(fan.m_catalogue.idModelLoaded, -1) << "no catalogue load";
}

TEST_F(FanUnitTest, SwappedAirSidesSwapTheName)
{
    struct Case
    {
        bool onTop;
        int swapped;
        int name;
    };
    // The swap changes the name but not the flag. A fan on top with swapped sides keeps
    // m_bReturnFan true and still takes the supply name 10403.
    const Case cases[] = {{false, 0, kSupplyFanName}, {true, 0, kReturnFanName},
                          {false, 1, kReturnFanName}, {true, 1, kSupplyFanName}};
    for (const Case& c : cases) {
        COffer offer;
        BuildSectionRow(offer, {{SectionType::Fan, c.onTop}});
        offer.EditUnit().m_bSwapParts = c.swapped;
        CVentMandata& fan = FanAt(offer, 0);
        fan.m_catalogue.idModelLoaded = 5;
        fan.LoadMachineData(5);
        EXPECT_EQ(fan.m_bReturnFan, c.onTop);
        EXPECT_EQ(fan.m_nNameText, c.name) << c.onTop << " " << c.swapped;
    }
}

TEST_F(FanUnitTest, TheLevelReloadsAKnownModelAndMarksAReturnFanOnTop)
{
    COffer offer;
    BuildSectionRow(offer, {{SectionType::Fan}});
    CVentMandata& fan = FanAt(offer, 0);
    // The two flows differ, so the value found in selection.airFlowM3h tells which level's air was
    // taken.
    offer.EditUnit().m_nAirFlow = 12000;
    offer.EditUnit().m_nReturnAirFlow = 8000;

    // no model yet: only the level is kept
    fan.SetOnTop(true);
    EXPECT_FALSE(fan.m_bReturnFan);
    EXPECT_FALSE(offer.Unit().m_bTopReturnFan);
    EXPECT_EQ(fan.selection.airFlowM3h, 0.0);

    // With a model known, SetOnTop repeats the decision and carries it on to the unit's
    // m_bTopReturnFan and to the selected air flow. All three have to follow the level in both
    // directions.
    fan.m_catalogue.idModelLoaded = 5;
    fan.SetOnTop(true);
    EXPECT_TRUE(fan.m_bReturnFan);
    EXPECT_TRUE(offer.Unit().m_bTopReturnFan);
    EXPECT_EQ(fan.selection.airFlowM3h, 8000.0) << "the upper level's air";

    fan.SetOnTop(false);
    EXPECT_FALSE(fan.m_bReturnFan);
    EXPECT_FALSE(offer.Unit().m_bTopReturnFan);
    EXPECT_EQ(fan.selection.airFlowM3h, 12000.0);

    // Puts the unit's flag back to true first; otherwise the check after SetDefaults would pass on
    // the false left by the previous step.
    fan.SetOnTop(true);
    offer.SetDefaults(true);
    EXPECT_FALSE(offer.Unit().m_bTopReturnFan) << "a new unit has no such fan";
}

// --- On the sample catalogue -------------------------------------------------------------------

class SampleFanTest : public testing::Test
{
protected:
    // The databases must be in place before InitInstance opens the application. Messages from the
    // start are printed if it fails and then cleared, because tests compare the whole list of
    // captured messages with the one they expect.
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        capture.clear();
    }
    void TearDown() override { theApp.ExitInstance(); }

    // a unit of one lower-level fan on the model, its catalogue data not loaded yet
    CVentMandata& Fan(int model)
    {
        offer.EditUnit().m_nIdModel = model;
        // The fan is read back from index 0, so a test that calls this in a loop clears the
        // offer's sections after each case.
        BuildSectionRow(offer, {{SectionType::Fan}});
        CVentMandata& fan = FanAt(offer, 0);
        fan.m_state.loaded = false;
        return fan;
    }

    // Keeps the order of the list, so comparing codes also checks the order in which the fans were
    // read.
    static QStringList Codes(const QList<infoVentTabella>& fans)
    {
        QStringList codes;
        for (const infoVentTabella& fan : fans)
            codes.append(fan.code);
        return codes;
    }

    // Members are built in this order and destroyed in reverse, so the capture is there for the
    // whole life of the folder and the offer.
    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
};

// Sample model 17 has two openings of 900 x 650 mm side by side.
TEST_F(SampleFanTest, TheModelsOpeningBecomesTheSectionsOpeningWithoutItsCount)
{
    CVentMandata& fan = Fan(17);
    fan.LoadMachineData(17);
    const infoSerranda& opening = fan.m_casing.dampers[0];
    EXPECT_EQ(opening.count, 2);
    // The two sizes land crosswise: sizeB takes the first number of "900 x 650" and sizeA the
    // second. The count 2 goes to its own field and stays out of the text.
    EXPECT_EQ(opening.sizeA, 650.0);
    EXPECT_EQ(opening.sizeB, 900.0);
    EXPECT_EQ(opening.text, u"900 x 650");
    EXPECT_EQ(fan.m_catalogue.idModelLoaded, 17);
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_F(SampleFanTest, AModelWithoutAnOpeningSaysSoAndKeepsTheOpening)
{
    // Removes the model's only source for an opening, so the values parsed below can survive only
    // if the load leaves them alone.
    ASSERT_TRUE(theApp.m_dbMacchine.ExecuteSQL(QStringLiteral("DELETE FROM CAMERE_MISCELA WHERE IDMacchina = ?"), {4}));
    CVentMandata& fan = Fan(4);
    fan.m_casing.dampers[0].Parse(QStringLiteral("1 x 300 x 500"));
    fan.LoadMachineData(4);
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("The catalogue table is missing.")});
    EXPECT_EQ(fan.m_casing.dampers[0].sizeA, 500.0);
    EXPECT_EQ(fan.m_casing.dampers[0].sizeB, 300.0);
    // the load went on
    EXPECT_EQ(fan.m_catalogue.idModelLoaded, 4);
    EXPECT_FALSE(fan.allowedFans.isEmpty());
}

TEST_F(SampleFanTest, ANewModelClearsTheChosenRowUnlessTheOfferLoads)
{
    struct Case
    {
        const char* what;
        int loadedModel;
        bool listValid;
        bool offerLoading;
        int selectedRow;
    };
    // The chosen row is an index into the candidate list, so it falls when the list no longer
    // fits: another model, or no valid list. While an offer loads, the row comes from that offer
    // and must stay.
    const Case cases[] = {
        {"another model", 3, true, false, -1},
        {"another model while the offer loads", 3, true, true, 6},
        {"the same model without a candidate list", 5, false, false, -1},
        {"the same model with its candidate list", 5, true, false, 6},
    };
    for (const Case& c : cases) {
        CVentMandata& fan = Fan(5);
        // Overwrites the loaded model after the unit was built for model 5, so 3 looks like a
        // change of model and 5 like a repeated load.
        fan.m_catalogue.idModelLoaded = c.loadedModel;
        fan.m_state.loaded = c.listValid;
        fan.selection.selectedRow = 6;
        offer.EditSession().m_bLoading = c.offerLoading;
        fan.LoadMachineData(5);
        EXPECT_EQ(fan.selection.selectedRow, c.selectedRow) << c.what;
        offer.ClearSections();
    }
}

TEST_F(SampleFanTest, TheModelBringsTheFansSheetMetalPieces)
{
    CVentMandata& fan = Fan(3);
    fan.LoadMachineData(3);
    QStringList pieces;
    for (const CQuotaLamiera& piece : fan.m_price.sheetMetal)
        pieces.append(piece.description);
    EXPECT_EQ(pieces, (QStringList{"Motor base (sample)", "Motor guard (sample)", "Lifting lug (sample)",
                                   "Cover (sample)"}));
}

// Worked from the VENTZIEHL sample rows: each technology and class has its one column set, and
// a model carries the fans of its own key and below.
TEST_F(SampleFanTest, TheAllowedFansFollowTheTechnologyTheEfficiencyClassAndTheModel)
{
    struct Case
    {
        const char* what;
        int technology;
        int efficiency;  // accessory 54; -1 not set
        int model;
        // Tells two kinds of empty list apart. A technology and class without a column set give
        // false; a column set with no fan small enough for the model gives true, as for the
        // permanent magnet on model 3.
        bool read;
        QStringList codes;
    };
    const Case cases[] = {
        {"basic IE2", 1, 172, 3, true, {"S3-62311", "S3-62351", "S3-64351"}},
        {"basic IE3", 1, 733, 3, true, {"S3-72311", "S3-72351", "S3-74351"}},
        {"premium IE2", 2, 172, 3, true, {"S3-82311", "S3-82351", "S3-84351"}},
        {"premium IE3", 2, 733, 3, true, {"S3-92311", "S3-92351", "S3-94351"}},
        {"premium IE2 on the smallest model", 2, 172, 1, true, {"S3-82311"}},
        {"EC on the smallest model", 3, -1, 1, true,
         {"S3-40250", "S3-40280", "S3-40315", "S3-42250", "S3-42280", "S3-42315", "S3-43250", "S3-43280",
          "S3-43315", "S3-50315"}},
        {"EC whatever the class", 3, 733, 1, true,
         {"S3-40250", "S3-40280", "S3-40315", "S3-42250", "S3-42280", "S3-42315", "S3-43250", "S3-43280",
          "S3-43315", "S3-50315"}},
        {"permanent magnet", 4, 172, 5, true, {"S3-30400", "S3-30450"}},
        {"permanent magnet on a model too small", 4, -1, 3, true, {}},
        {"the COMEFRI technology", 5, 172, 5, false, {}},
        {"basic of another class", 1, 154, 5, false, {}},
        {"basic without a class", 1, -1, 5, false, {}},
    };
    for (const Case& c : cases) {
        CVentMandata& fan = Fan(c.model);
        fan.m_catalogue.idModelLoaded = c.model;
        fan.selection.technology = c.technology;
        if (c.efficiency != -1)
            fan.SetAccessoryValue(CVentMandata::kEfficiencyKind, c.efficiency);
        // A leftover entry shows that the list is replaced in every case, even when
        // LoadAllowedFans returns false and nothing is read.
        fan.allowedFans = {infoVentTabella{}};
        EXPECT_EQ(fan.LoadAllowedFans(), c.read) << c.what;
        EXPECT_EQ(Codes(fan.allowedFans), c.codes) << c.what;
        offer.ClearSections();
    }
}

TEST_F(SampleFanTest, AnAllowedFanCarriesItsRowsValues)
{
    CVentMandata& fan = Fan(4);
    fan.m_catalogue.idModelLoaded = 4;
    fan.selection.technology = CVentMandata::kPermanentMagnetMotor;
    ASSERT_TRUE(fan.LoadAllowedFans());
    // Model 4 gets just the first of the two permanent-magnet fans that model 5 is allowed.
    ASSERT_EQ(fan.allowedFans.size(), 1);
    const infoVentTabella& row = fan.allowedFans[0];
    EXPECT_EQ(row.code, u"S3-30400");
    EXPECT_EQ(row.name, u"GR40C-PM.P1");
    EXPECT_EQ(row.lengthMm, 750);
    EXPECT_EQ(row.voltage, u"400");
    EXPECT_EQ(row.powerKw, 2.2);
}

} // namespace
