/*
 * Tests a plate heat exchanger section inside a small offer: catalogue loading, dimensions, air
 * side, choices, texts and production drawing. The fixture starts the program on the sample
 * databases and fills the unit; each test then adds a plate, sets options or fields directly and
 * compares the answers. Options are plain number pairs such as 86 with 230 or 231, and much of the
 * behaviour hangs on them. Table-driven tests share one offer across their cases, so unit and
 * session settings outlive a case while sections are usually cleared and created again.
 */
#include "sections/recovery/CRecupStaticoSect.h"

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionChangedNotifier.h"
#include "support/ScopedLocale.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <stdexcept>

namespace {

using namespace SectionType;

// Keeps a handler of the section notices while it lives, then puts the previous one back.
template <typename Handler, Handler (*Set)(Handler)>
class ScopedHandler
{
public:
    // Set installs the new handler and returns the one it replaces, so a single call both swaps
    // and saves.
    explicit ScopedHandler(Handler handler) : m_saved(Set(std::move(handler))) {}
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
    // Guards of the same kind must end in reverse order of creation, which plain local variables
    // do by themselves.
    ~ScopedHandler() { Set(std::move(m_saved)); }
    // A copy would put the saved handler back a second time, possibly over one installed in
    // between.
    ScopedHandler(const ScopedHandler&) = delete;
    ScopedHandler& operator=(const ScopedHandler&) = delete;

private:
    Handler m_saved;
};
using ScopedBandHandler = ScopedHandler<DrawingBandHandler, SetDrawingBandHandler>;
using ScopedChangedHandler = ScopedHandler<SectionChangedHandler, SetSectionChangedHandler>;

// A plate that records the height chains it is asked to draw against a damper.
class RecordingPlate : public CRecupStaticoSect
{
public:
    // One recorded call. The holder is kept as an address because the tests ask which damper
    // object was passed, not what it contains.
    struct CadCall
    {
        double x;
        int view;
        const CBaseSect* holder;
        QString layer;
    };
    // Replaces the drawing instead of adding to it: nothing is written to the module here.
    // Whatever a test finds in the module's cadObjects therefore came from another path, and the
    // two can be checked apart.
    void AddCadObject(double x, int view, CBaseSect& holder, const QString& layer, infoPannelliSezione&) override
    {
        cadCalls.append({x, view, &holder, layer});
    }
    QList<CadCall> cadCalls;
};

// The program on the sample databases with a two-part unit of SAMPLE 04: supply part 800 mm high
// and 1000 mm wide at 10 800 m³/h, return part 700 mm high at 9 000 m³/h, 50 mm panels and 40 mm
// profiles (970 mm net width, 770 mm net height of the supply part).
class PlateTest : public testing::Test
{
protected:
    static constexpr int kModel = 4;

    // The databases must be in the working folder before InitInstance runs. A failed start ends
    // the set-up and prints the captured messages, which would otherwise not be seen.
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        offer.EditUnit().m_nIdModel = kModel;
        offer.EditUnit().m_dWidth = 1000.0;
        offer.EditUnit().m_dReturnWidth = 1000.0;
        offer.EditUnit().m_dHeight = 800.0;
        offer.EditUnit().m_dReturnHeight = 700.0;
        // Flows are entered per hour but the section works per second: 10800 / 3600 = 3.0 m³/s of
        // supply air and 9000 / 3600 = 2.5 m³/s of return air. The two differ so that a test can
        // tell which one was taken.
        offer.EditUnit().m_nAirFlow = 10800;
        offer.EditUnit().m_nReturnAirFlow = 9000;
        offer.EditUnit().m_nPanelThicknessCode = 1;
        offer.EditUnit().m_nProfileSeries = 1;
    }
    // GoogleTest calls this even after a failed SetUp or test body, and before the fixture's
    // members are destroyed, so the offer still exists while the program shuts down.
    void TearDown() override { theApp.ExitInstance(); }

    // The plate at the split of the unit, followed by an inspection section.
    CRecupStaticoSect& AddPlate()
    {
        // The offer owns the section, so the returned reference is good only until the sections
        // are cleared; looping tests fetch a new one per case. The check is an EXPECT because an
        // ASSERT returns without a value, which a function returning a reference cannot do.
        auto* plate = dynamic_cast<CRecupStaticoSect*>(offer.CreateSection(PlateRecovery, -1));
        EXPECT_NE(plate, nullptr);
        offer.CreateSection(Inspection, -1);
        offer.EditUnit().m_nSplitIndex = 0;
        // Renumbering comes last, once both sections and the split index are in place. The plate
        // is then section 0 and the inspection section is section 1.
        offer.RenumberSections(false);
        return *plate;
    }

    // A plate whose length and height are the fixed production values.
    CRecupStaticoSect& AddFixedPlate(double lengthMm, double heightMm)
    {
        CRecupStaticoSect& plate = AddPlate();
        // Marks the catalogue as loaded without reading it, so the pack list stays empty. Tests
        // that use this plate get their sizes from the two fixed values, or fill in the chosen
        // pack by hand.
        plate.m_state.loaded = true;
        plate.m_casing.fixedLengthMm = lengthMm;
        plate.m_casing.fixedHeightMm = heightMm;
        // The mode belongs to the offer's session, not to the plate, so it stays on after the
        // sections are cleared. A later case that needs normal mode has to switch it off.
        offer.EditSession().m_bProductionMode = true;
        return plate;
    }

    // Declared first and so destroyed last: messages are captured for the whole life of the folder
    // and the offer.
    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
};

// --- A new section -------------------------------------------------------------------------------

TEST_F(PlateTest, ANewPlateHasNoChoiceAndAsksTheUnitDrawingForItsBand)
{
    // Optional, so that a handler that was not called is told apart from one called with zeros.
    std::optional<std::pair<int, int>> band;
    // Must be installed before the plate is added, because the section asks for its band while it
    // is being created.
    const ScopedBandHandler handler([&](int height, int top) { band = {height, top}; });
    CRecupStaticoSect& plate = AddPlate();
    ASSERT_TRUE(band);
    EXPECT_EQ(*band, std::make_pair(85, 90));

    EXPECT_EQ(plate.GetTypeCode(), 22);
    EXPECT_EQ(plate.m_strName, QStringLiteral("Plate heat exchanger"));
    EXPECT_EQ(plate.m_strLayoutFile, QStringLiteral("RecStatico.ogl"));
    EXPECT_EQ(plate.m_symbol.fileName, QStringLiteral("stat1.emf"));
    EXPECT_EQ(plate.m_symbol.widthPct, 130);
    EXPECT_EQ(plate.m_symbol.drawingOffset, 100.0);
    EXPECT_TRUE(plate.m_price.lines.isEmpty());
    EXPECT_EQ(plate.m_design.maxPressureDropPa, 250.0);
    EXPECT_EQ(plate.m_design.minEfficiencyPct, 67.0);
    EXPECT_EQ(plate.m_plate.bypassWidthMm, 0);
    // Choices are indexes from 0, so -1 stands for no choice; 0 would already mean the first pack.
    EXPECT_EQ(plate.m_plate.chosenIndex, -1);
    EXPECT_EQ(plate.m_plate.rowVersion, 1);
    EXPECT_EQ(plate.m_plate.bypassTextNumber, 0);
    EXPECT_TRUE(plate.m_plate.catalogue.isEmpty());
    EXPECT_TRUE(plate.m_plate.chosen.modelName.isEmpty());
    EXPECT_FALSE(plate.IsComplete());
    // Before loading the answer is -1, which differs from the 0 given once a catalogue is loaded
    // but supplies no height.
    EXPECT_EQ(plate.GetHeight(), -1.0) << "no catalogue yet";
    EXPECT_EQ(plate.GetWeight(), 0.0);
    EXPECT_EQ(plate.GetThermalEfficiency(), 0.0);
}

// --- Catalogue -----------------------------------------------------------------------------------

TEST_F(PlateTest, MachineDataTakesTheModelsPacksOncePerModel)
{
    CRecupStaticoSect& plate = AddPlate();
    plate.LoadMachineData(kModel);
    EXPECT_TRUE(plate.m_state.loaded);
    EXPECT_EQ(plate.m_catalogue.idModelLoaded, kModel);
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    // SAMPLE 04's four packs in row order, 790 mm installed, 1500 mm high
    ASSERT_EQ(plate.m_plate.catalogue.size(), 4);
    // The plate size is the field that differs in each row besides the running number, so it
    // proves that the row order is kept.
    const int plateSizes[] = {810, 710, 610, 600};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const RecuperatoriMacchine& pack = plate.m_plate.catalogue[i];
        EXPECT_EQ(pack.column2Value, i + 1);
        EXPECT_EQ(pack.plateSizeMm, plateSizes[i]);
        EXPECT_EQ(pack.installationWidthMm, 790);
        EXPECT_EQ(pack.exchangerHeightMm, 1500);
        EXPECT_EQ(pack.plateCount, 300);
        EXPECT_EQ(pack.valueA, 2.5);
        EXPECT_EQ(pack.valueB, 3.0);
        EXPECT_EQ(pack.valueC, 2.4);
        EXPECT_EQ(pack.valueD, 2.8);
        EXPECT_EQ(pack.extensionBaseMm, 150);
        EXPECT_EQ(pack.extraLengthMm, 0);
        EXPECT_EQ(pack.sizeText, QStringLiteral("1 x 200 x 690"));
    }
    // The lastRow fields keep values of the final row read: 4, 600, 790 and 1500 are that row's
    // number, plate size, installed width and height, and the four values and the plate count
    // match it too.
    EXPECT_EQ(plate.m_plate.lastRowIntegers, (std::array<int, 10>{4, 0, 0, 600, 790, 1500, 0, 0, 0, 0}));
    EXPECT_EQ(plate.m_plate.lastRowValues, (std::array<double, 4>{2.5, 3.0, 2.4, 2.8}));
    EXPECT_EQ(plate.m_plate.lastRowPlateCount, 300);
    // the bypass damper 200 mm by 690 mm
    const infoSerranda& bypass = plate.m_casing.dampers[0];
    // The damper comes from the pack's size text "1 x 200 x 690": the first number is the count,
    // the second sizeB and the third sizeA. The damper's own text leaves the count out.
    EXPECT_EQ(bypass.count, 1);
    EXPECT_EQ(bypass.sizeB, 200.0);
    EXPECT_EQ(bypass.sizeA, 690.0);
    EXPECT_EQ(bypass.text, QStringLiteral("200 x 690"));
    EXPECT_EQ(plate.GetAccessoryValue(86), 230) << "the sample options of type 22";
    EXPECT_EQ(plate.GetAccessoryValue(297), 822);
    EXPECT_EQ(plate.m_recircDamper.GetAccessoryValue(121), 655) << "and the dampers'";
    // Loading has set option 86 to 230, one level, and so the height is the last pack's 1500 mm
    // rather than the sum of both unit parts.
    EXPECT_EQ(plate.GetHeight(), 1500.0);

    // the same model again is not read again, unless the catalogue is marked unloaded
    plate.m_plate.catalogue.removeLast();
    // The row removed by hand works as a marker: 3 rows left means the database was not read
    // again, 4 means that it was.
    plate.LoadMachineData(kModel);
    EXPECT_EQ(plate.m_plate.catalogue.size(), 3);
    // The model number still matches here, so the reload shows that both the loaded flag and the
    // model must agree before reading is skipped.
    plate.m_state.loaded = false;
    plate.LoadMachineData(kModel);
    EXPECT_EQ(plate.m_plate.catalogue.size(), 4);
}

// Loads a model with packs first, so that anything left over from it would show up in the empty
// catalogue of the second.
TEST_F(PlateTest, AModelWithoutPacksSaysSoAndOffersNoneOfThePreviousModels)
{
    CRecupStaticoSect& plate = AddPlate();
    plate.LoadMachineData(kModel);
    plate.LoadMachineData(77);
    ASSERT_FALSE(capture.texts().isEmpty());
    EXPECT_EQ(capture.texts().first(), QStringLiteral("CRecuperatore statico: Info unavailable"))
        << "before the built-in filter's own message";
    EXPECT_TRUE(plate.m_state.loaded) << "it counts as loaded";
    EXPECT_EQ(plate.m_catalogue.idModelLoaded, 77);
    EXPECT_TRUE(plate.m_plate.catalogue.isEmpty());
    EXPECT_EQ(plate.m_plate.lastRowIntegers, (std::array<int, 10>{}));
    EXPECT_EQ(plate.m_plate.lastRowValues, (std::array<double, 4>{}));
    EXPECT_EQ(plate.m_plate.lastRowPlateCount, 0);
    // The section counts as loaded, so the answer is 0 and not the -1 of a plate whose catalogue
    // was never read.
    EXPECT_EQ(plate.GetHeight(), 0.0) << "not the previous model's 1500 mm";
}

// Loading can overwrite the design flows with the unit's 3.0 and 2.5 m³/s. A change of model
// replaces both. The same model leaves typed flows alone, except that an exhaust flow of 0 counts
// as missing and becomes 2.5, while an outdoor flow of 0 stays 0.
TEST_F(PlateTest, MachineDataGivesTheFlowsOfTheUnitsParts)
{
    const struct
    {
        const char* what;
        int model;
        double outdoorM3s, exhaustM3s;
        double outdoorAfter, exhaustAfter;
    } cases[] = {
        {"a new model takes both", 5, 2.0, 2.0, 3.0, 2.5},
        {"the same model keeps typed flows", kModel, 2.0, 2.0, 2.0, 2.0},
        {"an exhaust flow of 0 is taken, an outdoor flow of 0 is not", kModel, 0.0, 0.0, 0.0, 2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        CRecupStaticoSect& plate = AddPlate();
        // This first load makes kModel the current model, so the second load below is either a
        // repeat or a change, depending on the case.
        plate.LoadMachineData(kModel);
        plate.m_design.outdoorFlowM3s = c.outdoorM3s;
        plate.m_design.exhaustFlowM3s = c.exhaustM3s;
        plate.LoadMachineData(c.model);
        EXPECT_DOUBLE_EQ(plate.m_design.outdoorFlowM3s, c.outdoorAfter);
        EXPECT_DOUBLE_EQ(plate.m_design.exhaustFlowM3s, c.exhaustAfter);
    }
}

// --- Extension and formula variables -------------------------------------------------------------

TEST_F(PlateTest, TheExtensionCountsBaseLengthsAndClassesTheWidthVariable)
{
    // Option 297 counts extension lengths from 822, none, to 826, four; the extension is that
    // count times the pack's base, so 826 with 150 gives 4 x 150 = 600 mm. The cases put 150 to
    // 300 mm in class 10, 400 to 600 in class 20 and 601 in class 30. Lengths below 150 or between
    // 300 and 400 have no class and fall through to the base class.
    const struct
    {
        const char* what;
        // Without a usable value the extension and the width class are 0, yet the count is left to
        // the base class. With 822 the count itself is 0.
        int value;   // option 297, -1 none
        int baseMm;  // the chosen pack's extension base
        int extensionMm;
        int widthClass;  // EXTRALARGRECUP, -1 the base's answer
        int count;       // NUMEXTRALARG, -1 the base's answer
    } cases[] = {
        {"four of 150", 826, 150, 600, 20, 4},
        {"one of 601", 823, 601, 601, 30, 1},
        {"one of 100: below the first class", 823, 100, 100, -1, 1},
        {"one of 149", 823, 149, 149, -1, 1},
        {"one of 150", 823, 150, 150, 10, 1},
        {"two of 150", 824, 150, 300, 10, 2},
        {"one of 301: between the classes", 823, 301, 301, -1, 1},
        {"one of 399", 823, 399, 399, -1, 1},
        {"one of 400", 823, 400, 400, 20, 1},
        {"three of 150", 825, 150, 450, 20, 3},
        {"none chosen", 822, 150, 0, 0, 0},
        {"no value", -1, 150, 0, 0, -1},
        {"a value of another kind", 761, 150, 0, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        CRecupStaticoSect& plate = AddPlate();
        // The machine data is not loaded in this test, so skipping the call leaves the option
        // without a value.
        if (c.value != -1)
            plate.SetAccessoryValue(297, c.value);
        plate.m_plate.chosen.extensionBaseMm = qint16(c.baseMm);
        // Index -1 asks for the chosen pack; 0 and above ask for a row of the catalogue.
        EXPECT_EQ(plate.GetExtensionLength(-1), c.extensionMm);
        // Mixed case on purpose: variable names are matched without regard to case.
        const QString width = QStringLiteral("ExtraLargRecup");
        // The qualified call goes past the override, so the expectation follows whatever the base
        // class answers instead of repeating its value here.
        EXPECT_EQ(plate.GetFormulaVariable(width),
                  c.widthClass >= 0 ? c.widthClass : plate.CRecuperatoreSect::GetFormulaVariable(width));
        const QString count = QStringLiteral("NUMEXTRALARG");
        EXPECT_EQ(plate.GetFormulaVariable(count),
                  c.count >= 0 ? c.count : plate.CRecuperatoreSect::GetFormulaVariable(count));
    }
}

// Option 824 means two lengths, so row 0 gives 2 x 150 = 300 mm and the altered row 2 gives 2 x
// 200 = 400 mm.
TEST_F(PlateTest, TheExtensionOfACatalogueRowAndARowOutsideTheList)
{
    CRecupStaticoSect& plate = AddPlate();
    plate.LoadMachineData(kModel);
    plate.SetAccessoryValue(297, 824);
    plate.m_plate.catalogue[2].extensionBaseMm = 200;
    EXPECT_EQ(plate.GetExtensionLength(0), 300);
    EXPECT_EQ(plate.GetExtensionLength(2), 400);
    EXPECT_EQ(plate.GetExtensionLength(-1), 0) << "nothing chosen";
    // With four rows the valid indexes are 0 to 3, plus -1 for the chosen pack. The values just
    // outside on both ends throw instead of answering 0.
    EXPECT_THROW(plate.GetExtensionLength(4), std::out_of_range);
    EXPECT_THROW(plate.GetExtensionLength(-2), std::out_of_range);
}

TEST_F(PlateTest, FormulaVariablesOfTheDampersAndTheChosenPack)
{
    CRecupStaticoSect& plate = AddPlate();
    plate.m_plate.chosen.heightMm = 1500;
    plate.m_plate.chosen.extraLengthMm = 100;
    const struct
    {
        const char* what;
        // SERRRIC is 1 when there is no recirculation damper and 0 when there is one, the reverse
        // of what a presence flag would give. A missing choice counts as no damper.
        int recirculation;  // option 121 of the recirculation damper, -1 none
        int extraLengthMm;
        const char* name;
        double value;
    } cases[] = {
        {"a recirculation damper", 655, 0, "SERRRIC", 0.0},
        {"no recirculation damper", 656, 0, "serrric", 1.0},
        {"no choice", -1, 0, "SERRRIC", 1.0},
        {"an extra length", -1, 100, "EXTRALENRECUP", 1.0},
        {"no extra length", -1, 0, "ExtraLenRecup", 0.0},
        {"the pack's side", -1, 0, "LATOREC", 1500.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One plate serves all cases here, so the damper's earlier choice has to be cleared or the
        // -1 cases would inherit it.
        plate.m_recircDamper.m_accessories.choices.clear();
        if (c.recirculation != -1)
            plate.m_recircDamper.SetAccessoryValue(121, c.recirculation);
        plate.m_plate.chosen.extraLengthMm = qint16(c.extraLengthMm);
        EXPECT_EQ(plate.GetFormulaVariable(QString::fromLatin1(c.name)), c.value);
    }
    EXPECT_EQ(plate.GetFormulaVariable(QStringLiteral("idmac")), 4.0) << "the base's variables";
}

// --- Dimensions ----------------------------------------------------------------------------------

TEST_F(PlateTest, TheHeightFollowsTheLevelChoice)
{
    // In normal mode option 86 decides: 230 gives the last pack's height, 231 gives 800 + 700 + 2
    // x 50 = 1600 mm, and a missing or other value gives 0. In production a fixed height wins over
    // the option. A fixed height of 0 means none was set, and the last pack's 1500 mm applies even
    // with 231.
    const struct
    {
        const char* what;
        bool production;
        int levels;  // option 86, -1 none
        double fixedHeightMm;
        double heightMm;
    } cases[] = {
        {"one level: the last pack's", false, 230, 0.0, 1500.0},
        {"both levels: both parts and two panels", false, 231, 0.0, 800.0 + 700.0 + 2 * 50.0},
        {"no level choice", false, -1, 0.0, 0.0},
        {"another value", false, 232, 0.0, 0.0},
        {"production without a fixed height: the last pack's", true, 231, 0.0, 1500.0},
        {"production with a fixed height", true, 230, 1650.0, 1650.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        // The previous case may have left production mode on, since clearing the sections does not
        // touch the session.
        offer.EditSession().m_bProductionMode = false;
        CRecupStaticoSect& plate = AddPlate();
        plate.LoadMachineData(kModel);
        // Loading fills in a default for option 86; it must go, or the case without a level choice
        // would test 230.
        plate.m_accessories.choices.remove(86);
        if (c.levels != -1)
            plate.SetAccessoryValue(86, c.levels);
        plate.m_casing.fixedHeightMm = c.fixedHeightMm;
        offer.EditSession().m_bProductionMode = c.production;
        EXPECT_EQ(plate.GetHeight(), c.heightMm);
    }
}

// The limit itself still travels whole: 2600 mm answers -1, no separate part, and 2601 mm answers
// 2 x 50 + 770 = 870 mm.
TEST_F(PlateTest, APackTallerThan2600MillimetresTravelsInTwoParts)
{
    CRecupStaticoSect& plate = AddFixedPlate(1200.0, 2600.0);
    EXPECT_EQ(plate.GetPartHeight(), -1.0);
    plate.m_casing.fixedHeightMm = 2601.0;
    EXPECT_EQ(plate.GetPartHeight(), 2 * 50.0 + 770.0) << "two frames and the supply part's net height";
    // The cut is made across the height, so both parts keep the full 1200 mm length.
    EXPECT_EQ(plate.GetFirstPartLength(), 1200.0);
    EXPECT_EQ(plate.GetSecondPartLength(), 1200.0);
}

TEST_F(PlateTest, TransportLengths)
{
    // Up to 2400 mm the section stays whole. Beyond that, a unit without an upper level halves it:
    // 2401 / 2 = 1200.5. With an upper level and a recirculation damper, the damper's 400 mm and
    // another 100 mm come off, leaving 1901. With an upper level but no damper, the height
    // decides, and only more than 2600 mm leads to halving.
    const struct
    {
        const char* what;
        double lengthMm;
        bool upperLevel;
        int recirculation;  // option 121: 655 a damper, 656 none
        double heightMm;
        double transportMm;
    } cases[] = {
        {"2400 whole", 2400.0, false, 655, 1500.0, 2400.0},
        {"2400 whole on an upper level too", 2400.0, true, 655, 1500.0, 2400.0},
        {"2401 without upper level halved", 2401.0, false, 655, 1500.0, 1200.5},
        {"2401 beside a recirculation damper of 400", 2401.0, true, 655, 1500.0, 2401.0 - 400.0 - 100.0},
        {"no recirculation damper, above 2600 mm halved", 2401.0, true, 656, 2601.0, 1200.5},
        {"no recirculation damper, 2600 mm whole", 2401.0, true, 656, 2600.0, 2401.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        CRecupStaticoSect& plate = AddFixedPlate(c.lengthMm, c.heightMm);
        offer.EditUnit().m_bVertical = c.upperLevel;
        plate.m_recircDamper.SetAccessoryValue(121, c.recirculation);
        // The two damper sizes differ so that the result shows which is used: sizeB gives 1901 mm,
        // whereas sizeA would give 1401.
        plate.m_recircDamper.m_casing.dampers[0].sizeA = 900.0;
        plate.m_recircDamper.m_casing.dampers[0].sizeB = 400.0;
        EXPECT_EQ(plate.GetTransportLength(), c.transportMm);
    }
}

// The type of the following section decides. A fan or an inspection section forces a break, while
// a junction or the end of the unit hands the question to the base class.
TEST_F(PlateTest, AnyNextSectionButAJunctionClosesTheModule)
{
    const struct
    {
        const char* what;
        int next;  // type of the next section, 0 none
        bool baseRule;
    } cases[] = {
        {"a fan", Fan, false},
        {"an inspection section", Inspection, false},
        {"a junction: the base rule", Junction, true},
        {"the last section: the base rule", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        // AddPlate is not usable here because it adds an inspection section behind the plate. The
        // cast to a reference throws if another type comes back.
        auto& plate = dynamic_cast<CRecupStaticoSect&>(*offer.CreateSection(PlateRecovery, -1));
        if (c.next != 0)
            offer.CreateSection(c.next, -1);
        offer.RenumberSections(false);
        if (c.baseRule)
            EXPECT_EQ(plate.IsModuleBreakAfter(500.0, 1), plate.CRecuperatoreSect::IsModuleBreakAfter(500.0, 1));
        else
            EXPECT_TRUE(plate.IsModuleBreakAfter(500.0, 1));
    }
}

// --- Pressure drops ------------------------------------------------------------------------------

// A bypass damper of 300 x 1000 mm (0.3 m²): 1.0 m³/s of outdoor air passes it at 3.33 m/s, 1.1 x
// 3.33² = 12.2 Pa; 2.0 m³/s of exhaust air at 6.67 m/s, 48.9 Pa.
TEST_F(PlateTest, TheBypassDamperLosesOnTheStreamTheArrangementSends)
{
    // Options 236 and 726 are bypasses with a damper; 237 and 727 lose nothing. With arrangements
    // 722 and 725 the outdoor air passes the damper on hand 0 and the exhaust air on hand 1. With
    // 723 or no arrangement it is the other way round, and 724 on hand 1 also gives outdoor air.
    // The expected drops are whole pascals: 12.2 becomes 12 and 48.9 becomes 49.
    const struct
    {
        const char* what;
        int bypass;        // option 89
        int arrangement;   // option 266, -1 none
        int connectionSide;
        double dropPa;
    } cases[] = {
        {"bypass with damper, standard, hand 0: outdoor air", 236, 722, 0, 12.0},
        {"the second bypass with damper", 726, 722, 0, 12.0},
        {"an external bypass has no damper", 237, 722, 0, 0.0},
        {"no bypass", 727, 722, 0, 0.0},
        {"standard, hand 1: exhaust air", 236, 722, 1, 49.0},
        {"outside, hand 0: outdoor air", 236, 725, 0, 12.0},
        {"outside, hand 1: exhaust air", 236, 725, 1, 49.0},
        {"upper right, hand 0: exhaust air", 236, 723, 0, 49.0},
        {"upper right, hand 1: outdoor air", 236, 723, 1, 12.0},
        {"lower left, hand 1: outdoor air", 236, 724, 1, 12.0},
        {"no arrangement, hand 0: exhaust air", 236, -1, 0, 49.0},
        {"no arrangement, hand 1: outdoor air", 236, -1, 1, 12.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        CRecupStaticoSect& plate = AddPlate();
        plate.m_casing.dampers[0].Parse(QStringLiteral("1 x 300 x 1000"));
        // The exhaust flow is twice the outdoor flow, so its drop is about four times as large and
        // the result alone tells which stream was used.
        plate.m_design.outdoorFlowM3s = 1.0;
        plate.m_design.exhaustFlowM3s = 2.0;
        offer.EditUnit().m_nConnectionSide = c.connectionSide;
        plate.SetAccessoryValue(89, c.bypass);
        if (c.arrangement != -1)
            plate.SetAccessoryValue(266, c.arrangement);
        EXPECT_EQ(plate.GetPressureDrop(), c.dropPa);
    }
}

// A count of 0 or a side of 0 leaves no face area. The velocity is flow divided by area, so these
// dampers need an answer of 0 before that division.
TEST_F(PlateTest, ABypassDamperWithoutAFaceLosesNothing)
{
    CRecupStaticoSect& plate = AddPlate();
    plate.SetAccessoryValue(89, 236);
    plate.SetAccessoryValue(266, 722);
    offer.EditUnit().m_nConnectionSide = 0;
    plate.m_design.outdoorFlowM3s = 1.0;
    for (const char* text : {"", "0 x 300 x 1000", "1 x 0 x 1000", "1 x 300 x 0"}) {
        plate.m_casing.dampers[0].Parse(QString::fromLatin1(text));
        EXPECT_EQ(plate.GetPressureDrop(), 0.0) << text;
    }
}

TEST_F(PlateTest, TheChosenPackAnswersItsSidesEfficiencyAndWeight)
{
    CRecupStaticoSect& plate = AddPlate();
    plate.LoadMachineData(kModel);
    SRecuResult pack;
    pack.outdoorPressureDropPa = 118;
    pack.exhaustPressureDropPa = 124;
    pack.dryEfficiencyPct = 71.5;
    pack.weightKg = 212;
    // Choosing stores the pack with its index and leaves the section complete, which is why the
    // weight below is available without further steps.
    plate.ChooseResult(pack, 2);
    EXPECT_EQ(plate.m_plate.chosenIndex, 2);
    // Only sides 2, outdoor air, and 3, exhaust air, belong to the pack. The others answer 100000
    // Pa, far above any drop used here, instead of 0.
    for (const int side : {1, 4, 0})
        EXPECT_EQ(plate.GetSidePressureDrop(side), 100000.0) << side;
    EXPECT_EQ(plate.GetSidePressureDrop(2), 118.0);
    EXPECT_EQ(plate.GetSidePressureDrop(3), 124.0);
    // The efficiency reported is the dry one; the pack's efficiencyPct is a separate field, used
    // for the summer state.
    EXPECT_EQ(plate.GetThermalEfficiency(), 71.5);
    EXPECT_EQ(plate.GetWeight(), 212.0 + plate.GetSheetMetalWeight());
    // Taking back the calculated flag alone is enough to make the section incomplete, although the
    // pack is still chosen.
    plate.m_state.calculated = false;
    EXPECT_EQ(plate.GetWeight(), 0.0) << "not complete";

    plate.SetAccessoryValue(265, 720);
    EXPECT_TRUE(plate.HasAccessoryOption());
    plate.SetAccessoryValue(265, 721);
    EXPECT_FALSE(plate.HasAccessoryOption());
}

// Winter and summer take different routes. Winter returns the leaving temperature and humidity
// stored in the pack. Summer works them out from the treatment's temperatures and the pack's
// efficiency: 32 - 0.75 x (32 - 26) = 27.5 °C.
TEST_F(PlateTest, TheChosenPackGivesItsSupplyAirInWinterAndItsRatioInSummer)
{
    CRecupStaticoSect& plate = AddPlate();
    plate.LoadMachineData(kModel);
    EXPECT_FALSE(plate.HasSelection());
    SRecuResult pack;
    pack.modelName = QStringLiteral("PACK-1");
    pack.outdoorLeavingTempC = 8.37;
    pack.outdoorLeavingRhPct = 31;
    pack.efficiencyPct = 75.0;
    plate.ChooseResult(pack, 1);
    ASSERT_TRUE(plate.HasSelection());
    const CRecuperatoreSect::AirState winter = plate.GetSupplyOutletState(false);
    EXPECT_EQ(winter.tempC, 8.37);
    EXPECT_EQ(winter.relHumidityPct, 31.0);
    // 32 °C / 50 % outdoor towards 26 °C return air by 75 %: 27.5 °C with the outdoor vapour
    // pressure 2.379 kPa against 3.673 kPa saturated (ASHRAE): 64.8 %
    offer.EditTreatment().m_dSummerOutdoorTemp = 32.0;
    offer.EditTreatment().m_dSummerOutdoorRH = 50.0;
    offer.EditTreatment().m_dSummerRecircTemp = 26.0;
    offer.EditTreatment().m_dSummerRecircRH = 50.0;
    const CRecuperatoreSect::AirState summer = plate.GetSupplyOutletState(true);
    EXPECT_NEAR(summer.tempC, 27.5, 1e-9);
    EXPECT_NEAR(summer.relHumidityPct, 64.77, 0.1);
    // cooled below its dew point the supply air leaves saturated
    offer.EditTreatment().m_dSummerOutdoorRH = 95.0;
    // The supply air now leaves at 32 - 0.75 x (32 - 10) = 15.5 °C, far below the dew point of
    // outdoor air at 95 %. The ratio of vapour pressures would exceed 1, so the humidity is held
    // at 100 %.
    offer.EditTreatment().m_dSummerRecircTemp = 10.0;
    EXPECT_EQ(plate.GetSupplyOutletState(true).relHumidityPct, 100.0);
}

// --- Completeness and the form ---------------------------------------------------------------------

TEST_F(PlateTest, CompleteWithAChosenPackOnAVisitedSection)
{
    // Complete needs all three: a loaded catalogue, an index of 0 or more and a visited section.
    // The status flag reports less, being 1 only when a loaded catalogue has no choice; a chosen
    // but unvisited section is incomplete with flag 0.
    const struct
    {
        const char* what;
        bool loaded;
        int chosenIndex;
        bool visited;
        bool complete;
        int statusFlag;
        QList<bool> refreshes;
    } cases[] = {
        {"no catalogue: nothing asked", false, 0, true, false, 0, {}},
        {"nothing chosen", true, -1, true, false, 1, {true}},
        {"chosen and visited", true, 0, true, true, 0, {true}},
        {"chosen, not visited", true, 3, false, false, 0, {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        CRecupStaticoSect& plate = AddPlate();
        QList<bool> refreshes;
        // Records each request in order, so the comparison below checks how many came as well as
        // their values. Asking both questions of a loaded plate must lead to exactly one request.
        plate.SetGridRefreshRequest([&](bool checked) { refreshes.append(checked); });
        plate.m_state.loaded = c.loaded;
        plate.m_plate.chosenIndex = c.chosenIndex;
        plate.m_state.calculated = c.visited;
        EXPECT_EQ(plate.IsComplete(), c.complete);
        EXPECT_EQ(plate.GetStatusFlag(), c.statusFlag);
        EXPECT_EQ(refreshes, c.refreshes);
    }
}

TEST_F(PlateTest, TheSelectionsRequestsReachTheFormWhileItListens)
{
    CRecupStaticoSect& plate = AddPlate();
    QList<bool> refreshes;
    plate.SetGridRefreshRequest([&](bool checked) { refreshes.append(checked); });
    plate.PrepareSelection();
    EXPECT_TRUE(plate.CheckReady());
    EXPECT_EQ(plate.GetStatusFlag(), 1) << "nothing chosen";
    SRecuResult pack;
    pack.modelName = QStringLiteral("PX710 (sample)");
    plate.ChooseResult(pack, 1);
    EXPECT_EQ(plate.m_plate.chosen.modelName, QStringLiteral("PX710 (sample)"));
    EXPECT_TRUE(plate.CheckReady());
    EXPECT_EQ(plate.GetStatusFlag(), 0);
    // The single false comes from PrepareSelection, and each later round of CheckReady and
    // GetStatusFlag adds one true.
    EXPECT_EQ(refreshes, (QList<bool>{false, true, true}));

    // An empty function stops the listening. The same calls must still work, and the list stays at
    // its three entries.
    plate.SetGridRefreshRequest({});
    plate.PrepareSelection();
    EXPECT_TRUE(plate.CheckReady()) << "without a form";
    EXPECT_EQ(refreshes.size(), 3);
}

// --- Choices ---------------------------------------------------------------------------------------

TEST_F(PlateTest, TheLevelChoiceMovesTheSymbolAndClearsTheUpperLevel)
{
    int notices = 0;
    const ScopedChangedHandler handler([&] { ++notices; });
    CRecupStaticoSect& plate = AddPlate();
    CBaseSect& next = *offer.GetSection(1);
    // Both upper-level marks are set by hand first, so that the later change to false can only
    // come from the choice of one level.
    next.m_place.onTop = true;
    offer.EditUnit().m_bVertical = true;

    // Option 231, both levels, moves the symbol from 100 to 0 and leaves the upper level as it is.
    // Going back to 230 restores 100 and clears the unit's flag and the next section's place on
    // top.
    plate.OnAccessoryChanged(86, 231);
    EXPECT_EQ(plate.m_symbol.drawingOffset, 0.0);
    EXPECT_TRUE(offer.Unit().m_bVertical);
    EXPECT_TRUE(next.m_place.onTop);
    EXPECT_TRUE(plate.m_state.modified);

    plate.OnAccessoryChanged(86, 230);
    EXPECT_EQ(plate.m_symbol.drawingOffset, 100.0);
    EXPECT_FALSE(offer.Unit().m_bVertical);
    EXPECT_FALSE(next.m_place.onTop);

    plate.m_state.modified = false;
    // The symbol is put at 0 while the option is still 230. If a choice of option 297 also ran the
    // level handling, the offset would jump back to 100.
    plate.m_symbol.drawingOffset = 0.0;
    plate.ApplyAccessoryValue(297, 823, true);
    EXPECT_TRUE(plate.m_state.modified) << "any choice";
    EXPECT_EQ(plate.m_symbol.drawingOffset, 0.0);
    // The counter has run since before the plate was added, so it covers creation and all three
    // choices.
    EXPECT_EQ(notices, 0) << "the main window is not told";
}

TEST_F(PlateTest, TheOnePriceLineIsTheWholePackAndTheSideFlagsFollowTheirChoices)
{
    // Each flag is cleared by one particular value, 729 for the porthole and 728 for the fitting.
    // A missing choice counts as being on the side.
    const struct
    {
        const char* what;
        int porthole, fitting;  // options 268, 267; -1 none
        bool portholeFlag, fittingFlag;
    } cases[] = {
        {"both on the side", 732, 731, true, true},
        {"no porthole", 729, 731, false, true},
        {"no test points", 732, 728, true, false},
        {"no choices", -1, -1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        CRecupStaticoSect& plate = AddPlate();
        plate.LoadMachineData(kModel);
        // Loading may have given these options a default, so they are removed to make the case
        // without choices a real one.
        plate.m_accessories.choices.remove(267);
        plate.m_accessories.choices.remove(268);
        if (c.porthole != -1)
            plate.SetAccessoryValue(268, c.porthole);
        if (c.fitting != -1)
            plate.SetAccessoryValue(267, c.fitting);
        plate.m_plate.chosen.price = 3456.78;
        plate.BuildPriceItems();
        ASSERT_EQ(plate.m_price.lines.size(), 1);
        // The second argument counts ten-thousandths: 3456.78 is 3456 and 7800 / 10000.
        EXPECT_EQ(plate.m_price.lines[0].price, Currency(3456, 7800));
        EXPECT_EQ(plate.m_price.lines[0].quantity, 1.0);
        EXPECT_EQ(plate.m_casing.side.porthole, c.portholeFlag);
        EXPECT_EQ(plate.m_casing.side.fitting, c.fittingFlag);
        EXPECT_EQ(plate.ComputeSheetMetalArea(), 0.0);
    }
}

// --- Texts -----------------------------------------------------------------------------------------

TEST_F(PlateTest, TheTooltipShowsTheOutdoorSideWithTheBypassAndTheExhaustSide)
{
    CRecupStaticoSect& plate = AddFixedPlate(1650.5, 1500.0);
    // With the sheet metal list empty, the weight shown is the pack's 210 kg alone.
    plate.m_price.sheetMetal.clear();
    plate.m_plate.chosenIndex = 0;
    plate.m_plate.chosen.weightKg = 210;
    plate.m_plate.chosen.outdoorPressureDropPa = 120;
    plate.m_plate.chosen.exhaustPressureDropPa = 131;
    plate.m_casing.dampers[0].Parse(QStringLiteral("1 x 300 x 1000"));
    plate.m_design.outdoorFlowM3s = 1.0;
    plate.SetAccessoryValue(89, 236);
    plate.SetAccessoryValue(266, 722);
    offer.EditUnit().m_nConnectionSide = 0;
    QString text;
    plate.GetTooltipText(text);
    // 1000 mm and a 50 mm panel wide; 120 Pa and the bypass's 12 Pa
    EXPECT_EQ(text, QStringLiteral("Plate heat exchanger\nDimensions: 1050X1500x1650.5 mm\nWeight: 210.0 kg\nPD 132/131 Pa"));
    {
        // The length 1650.5 has a decimal on purpose: under this locale the length and the weight
        // must change to a comma. The former locale returns at the end of the block, before the
        // next text is compared.
        const ScopedLocale italian("it_IT");
        plate.GetTooltipText(text);
        EXPECT_EQ(text, QStringLiteral("Plate heat exchanger\nDimensions: 1050X1500x1650,5 mm\nWeight: 210,0 kg\nPD 132/131 Pa"));
    }

    // Takes away the production sizes, the catalogue, the pack and the options in turn. The height
    // is then -1 internally and must be shown as 0, while the 1050 mm width remains because it
    // comes from the unit.
    offer.EditSession().m_bProductionMode = false;
    plate.m_state.loaded = false;
    plate.m_plate.chosen = SRecuResult();
    plate.m_accessories.choices.clear();
    plate.GetTooltipText(text);
    EXPECT_EQ(text, QStringLiteral("Plate heat exchanger\nDimensions: 1050X0x0 mm\nWeight: 0.0 kg\nPD 0/0 Pa"))
        << "no negative sizes";

    // the covers' line is added after those before it: the plate alone while no pack is chosen
    QStringList texts{QStringLiteral("first")};
    // The list already holds an entry, which shows that the description is appended and does not
    // replace what other sections wrote.
    plate.GetExtraDescription(texts);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("first"), QStringLiteral("Plate heat exchanger")}));
}

// --- Production drawing ----------------------------------------------------------------------------

TEST_F(PlateTest, ThePacksBlocksStandInTheMiddleOfTheSection)
{
    CRecupStaticoSect& plate = AddFixedPlate(1200.0, 1500.0);
    plate.m_plate.chosenIndex = 0;
    // the plan's rows: (970 - 50 / 2) / 2 = 472.5, and the upper level's row 750 + 970 + 50 further;
    // a unit of one level has no upper level's row in its plan (its label stood alone between the
    // side view and the plan)
    const struct
    {
        // View 1 holds one block at half the height, 1500 / 2 = 750. View 4 holds one at 472.5
        // and, for two levels, another at 472.5 + 750 + 970 + 50 = 2242.5.
        bool twoLevels;
        QList<std::pair<qint16, double>> blocks;
    } cases[] = {
        {true, {{1, 750.0}, {4, 472.5}, {4, 472.5 + 750.0 + 970.0 + 50.0}}},
        {false, {{1, 750.0}, {4, 472.5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twoLevels);
        offer.EditUnit().m_bVertical = c.twoLevels;
        // the section starts 2000 into a module that stands further along the unit
        infoPannelliSezione module;
        // The length built up so far is where this section starts, so a block in its middle stands
        // at 2000 + 1200 / 2 = 2600. The module's own position of 5000 must not be added.
        module.length = 2000.0;
        module.position = 5000.0;
        plate.BuildDrainPans(module, 1200.0, &plate);
        // The loop below indexes the drawings by the expected list, so a wrong count has to end
        // the test first.
        ASSERT_EQ(module.drawings.size(), c.blocks.size());
        for (qsizetype i = 0; i < c.blocks.size(); ++i) {
            SCOPED_TRACE(i);
            const infoDwg& block = module.drawings[i];
            EXPECT_EQ(block.blockName, QStringLiteral("BATTRECUPERO"));
            EXPECT_EQ(block.view, c.blocks[i].first);
            EXPECT_EQ(block.insertX, 2000.0 + 600.0);
            EXPECT_EQ(block.insertY, c.blocks[i].second);
            EXPECT_EQ(block.placement, 2);
        }
    }
}

TEST_F(PlateTest, ACompletePackTakesEveryPanelOfItsFirstAndThirdFace)
{
    CRecupStaticoSect& plate = AddFixedPlate(1200.0, 1500.0);
    infoPannelliSezione module;
    // Two panels on each face, so that taking only the first one would be noticed.
    for (infoPareteSezione& face : module.faces)
        face.panels.resize(2);
    plate.AddFrameParts(module);
    for (const infoPareteSezione& face : module.faces) {
        for (const svilPann& panel : face.panels)
            EXPECT_EQ(panel.bEmpty, 0) << "incomplete: nothing taken";
    }
    // Choosing a pack is the only change between the two calls, so the difference in the panels
    // comes from completeness. Faces 0 and 2 are then marked throughout and the others stay
    // untouched.
    plate.m_plate.chosenIndex = 0;
    plate.AddFrameParts(module);
    for (int face = 0; face < module.faces.size(); ++face) {
        for (const svilPann& panel : module.faces[face].panels)
            EXPECT_EQ(panel.bEmpty, face == 0 || face == 2 ? 1 : 0) << face;
    }
}

TEST_F(PlateTest, TheDamperRectanglesOfTheTopDampers)
{
    CRecupStaticoSect& plate = AddPlate();
    // Index 0 combines the plate's own side bound with the outdoor-air damper's first offset plus
    // the 40 mm profile, giving 190. Index 1 takes both numbers from the exhaust-air damper and
    // adds no profile: 2100 and 330.
    plate.m_casing.sideBoundsMm[0] = 1234.0;
    plate.m_outdoorDamper.m_casing.dampers[0].offsetsB = {150.0};
    plate.m_outdoorDamper.m_casing.dampers[0].drawWidth = 2100.0;
    plate.m_exhaustDamper.m_casing.dampers[0].offsetsB = {330.0};
    // Values that no damper produces, so an index that leaves the array alone can be recognised.
    std::array<double, 2> values{7.0, 8.0};
    plate.GetDamperRect(values, 0);
    EXPECT_EQ(values, (std::array<double, 2>{1234.0, 150.0 + 40.0})) << "above the frame profile";
    plate.GetDamperRect(values, 1);
    EXPECT_EQ(values, (std::array<double, 2>{2100.0, 330.0}));
    values = {7.0, 8.0};
    plate.GetDamperRect(values, 2);
    EXPECT_EQ(values, (std::array<double, 2>{7.0, 8.0})) << "another k leaves them";
    // The first offset must exist: an empty list throws instead of giving a rectangle at 0.
    plate.m_exhaustDamper.m_casing.dampers[0].offsetsB.clear();
    EXPECT_THROW(plate.GetDamperRect(values, 1), std::out_of_range);
}

TEST_F(PlateTest, TheDiagonalOffsetAndTheArrangementIndex)
{
    // The offset is a sum of four parts. The first is 0.7071 times the pack height. The second is
    // 113, or 0 for arrangements 723 and 725. The third follows the section height: 85, 90, 116,
    // 116, or 131 for any other height; an extra length halves 116 to 58 when the pack reaches
    // 1500 mm. The last is the 40 mm profile. The first case gives 945.1 mm.
    const struct
    {
        const char* what;
        double sectionHeightMm;
        int arrangement;  // option 266, -1 none
        int extraLengthMm;
        int packHeightMm;
        double offsetMm;
        // In these cases the index runs against the option number, from 3 for 722 down to 0 for
        // 725, and is -1 when no arrangement is chosen.
        int index;
    } cases[] = {
        // half the diagonal 1000 x 1.4142 / 2, 113 beside the pack, 85 for 1500 mm, 40 mm profile
        {"1500, standard", 1500.0, 722, 0, 1000, 707.1 + 113.0 + 85.0 + 40.0, 3},
        {"2110, upper right", 2110.0, 723, 0, 1400, 989.94 + 0.0 + 90.0 + 40.0, 2},
        {"2720, outside, extra length: half of 116", 2720.0, 725, 100, 1500, 1060.65 + 0.0 + 58.0 + 40.0, 0},
        {"3330, lower left, a pack below 1500 keeps 116", 3330.0, 724, 100, 1499, 1059.9429 + 113.0 + 116.0 + 40.0,
         1},
        {"another height, no arrangement", 1600.0, -1, 0, 1000, 707.1 + 113.0 + 131.0 + 40.0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        CRecupStaticoSect& plate = AddFixedPlate(1200.0, c.sectionHeightMm);
        if (c.arrangement != -1)
            plate.SetAccessoryValue(266, c.arrangement);
        plate.m_plate.chosen.extraLengthMm = qint16(c.extraLengthMm);
        plate.m_plate.chosen.heightMm = c.packHeightMm;
        EXPECT_NEAR(plate.GetDiagonalOffset(), c.offsetMm, 1e-9);
        EXPECT_EQ(plate.GetArrangementIndex(), c.index);
    }
}

// A chain of dimensions can go two ways: to the base class, which writes into the module, or to
// AddCadObject, which the recording plate catches. Only the exhaust-air damper of a stacked pack
// in its own modules takes the second way; the other two dampers then draw nothing.
TEST_F(PlateTest, DamperDimensionLinesOfAStackedPackInModulesOfItsOwn)
{
    const struct
    {
        const char* what;
        bool upperLevel;
        bool ownModules;  // the unit has a split: module kind 1
        int damper;       // 0 outdoor air, 1 recirculation, 2 exhaust air
        bool baseChain;
        bool exhaustChain;
    } cases[] = {
        {"no upper level: the base's chain", false, true, 2, true, false},
        {"module kind 0: the base's chain", true, false, 0, true, false},
        {"exhaust air: its chain against the outdoor-air damper", true, true, 2, false, true},
        {"outdoor air: nothing", true, true, 0, false, false},
        {"recirculation: nothing", true, true, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingPlate plate;
        // This plate is a local object and not one of the offer's sections, so its link to the
        // unit and its position have to be set by hand before it can answer anything.
        plate.m_pUnit = &offer;
        plate.SetPosition(1);
        plate.m_state.loaded = true;
        plate.m_casing.fixedLengthMm = 1200.0;
        plate.m_casing.fixedHeightMm = 1500.0;
        offer.EditSession().m_bProductionMode = true;
        offer.UnitCasing().m_nModuleSizeLimit = 2000;
        // A split index of 0 gives the unit a split after its first section; -1 means there is
        // none, and the module kind is then 0.
        offer.EditUnit().m_nSplitIndex = c.ownModules ? 0 : -1;
        offer.EditUnit().m_bVertical = c.upperLevel;
        // The order must match the damper numbers in the table.
        CBaseSect* dampers[] = {&plate.m_outdoorDamper, &plate.m_recircDamper, &plate.m_exhaustDamper};
        infoPannelliSezione module;
        plate.AddDimensionLines({310.0, 900.0, 100.0, 400.0}, 1, *dampers[c.damper], false, module);
        EXPECT_EQ(module.cadObjects.size() > 0, c.baseChain);
        ASSERT_EQ(plate.cadCalls.size(), c.exhaustChain ? 1 : 0);
        if (c.exhaustChain) {
            const RecordingPlate::CadCall& call = plate.cadCalls.first();
            EXPECT_EQ(call.x, 310.0);
            EXPECT_EQ(call.view, 1);
            // The call was made for the exhaust-air damper, yet the holder passed on is the
            // outdoor-air one. The x value is the first of the four positions given, 310.
            EXPECT_EQ(call.holder, &plate.m_outdoorDamper);
            EXPECT_TRUE(call.layer.isEmpty());
        }
    }
}

} // namespace
