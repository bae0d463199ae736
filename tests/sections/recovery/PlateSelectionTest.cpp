/*
 * Drives a PlateSelection over a plate section held in a real offer and checks what it asks of the
 * recovery library, how it turns the answers into rows, and what it writes back to section, unit
 * and filter. The fixture starts the program on the sample databases, creates the section and
 * loads a model's packs. Most tests then put a scripted engine in the library's place, so a
 * request goes from design data and options through BuildInput to the script, and back through
 * BuildRow into sorted rows and a chosen pack. The selection works on the section itself, so edits
 * made after its construction count. The last test runs the program's own engine over the whole
 * model table.
 */
#include "sections/recovery/PlateSelection.h"

#include "air/CGas.h"
#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "platform/db/CRowset.h"
#include "platform/db/ResultCodes.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/fans/CVentMandata.h"
#include "sections/other/CFiltriACellaRec.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/RecoveryEngine.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// The library as a test scripts it: every request kept; by default each pack has one solution,
// 1000 mm long and as high as its plate side, at 75 % thermal efficiency.
class ScriptedEngine : public RecoveryEngine
{
public:
    // Gives the number of solutions for a request. A test may replace it even after the selection
    // is built, because the selection holds a pointer to the engine and meets the new script at
    // the next request.
    std::function<int(const RecSelInput&)> solutions = [](const RecSelInput&) { return 1; };
    // Fills one record from the request, the solution number and a record already cleared. An
    // entry that a script leaves alone reads as zero, which the tests use to make a pack without
    // length or without a message code.
    std::function<void(const RecSelInput&, int, RecRecord&)> result = [](const RecSelInput& in, int, RecRecord& out) {
        out[RecOut::Length] = 1000.0;
        out[RecOut::Size] = std::fabs(in[RecIn::PlateSide]);
        out[RecOut::ThermalEfficiency] = 75.0;
    };
    // Kept in the order of asking. The last element is the request that the results belong to, and
    // the size serves as the pack's number while its results are read, provided that each pack is
    // asked once.
    std::vector<RecSelInput> requests;

    int SelectRec(const RecSelInput& in) override
    {
        requests.push_back(in);
        return solutions(in);
    }
    // Answers for the latest request, so a pack's results have to be read before the next pack is
    // asked. Clearing the record first keeps figures of an earlier solution out of this one.
    int GetRecResults(int j, RecRecord& out) override
    {
        out = RecRecord{};
        result(requests.back(), j, out);
        return 0;
    }
    // Builds a name from the number of requests so far and the solution number. The third
    // request's first solution becomes P3-1, so a row's name tells which request it came from even
    // when an earlier pack gave nothing.
    QString RecModelInfo(int j) override
    {
        return QStringLiteral("P%1-%2").arg(requests.size()).arg(j);
    }
};

// The program on the sample databases with a unit of SAMPLE 04 (four packs: plate sides 810,
// 710, 610 and 600 mm, installation width 790 mm, 300 plates) and a plate section at 1.0 m³/s each
// way, -10 °C / 80 % outdoors and 22 °C / 30 % exhaust, within 250 Pa and above 67 %.
class PlateSelectionTest : public testing::Test
{
protected:
    // The order matters: the program must be started before the section can read its packs, and
    // the section must exist before UseModel fills it. The change handler comes last, so the
    // notices of this preparation are not counted.
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        offer.EditUnit().m_dWidth = offer.EditUnit().m_dReturnWidth = 940.0;
        offer.EditUnit().m_dHeight = offer.EditUnit().m_dReturnHeight = 760.0;
        offer.EditUnit().m_nAirFlow = offer.EditUnit().m_nReturnAirFlow = 3600;
        offer.EditUnit().m_nPanelThicknessCode = 1;
        offer.EditUnit().m_nProfileSeries = 1;
        plate = dynamic_cast<CRecupStaticoSect*>(offer.CreateSection(SectionType::PlateRecovery, -1));
        ASSERT_NE(plate, nullptr);
        offer.RenumberSections(false);
        UseModel(4);
        previousHandler = SetSectionChangedHandler([this] { ++notices; });
    }
    void TearDown() override
    {
        // The handler set in SetUp captures this fixture, so it has to be taken out before the
        // fixture is destroyed, or a later section change would call into a dead object.
        SetSectionChangedHandler(previousHandler);
        theApp.ExitInstance();
    }

    // The model's packs in the section, at 1.0 m³/s each way and the default design air.
    void UseModel(int model)
    {
        // The unit and the section must name the same model. Reloading also undoes what a case did
        // to flows, temperatures and humidities, but the pressure drop and efficiency limits are
        // not set here, so a test that changes them sets them itself.
        offer.EditUnit().m_nIdModel = model;
        plate->LoadMachineData(model);
        plate->m_design.outdoorFlowM3s = plate->m_design.exhaustFlowM3s = 1.0;
        plate->m_design.outdoorTempC = -10.0;
        plate->m_design.outdoorRelHumidityPct = 80.0;
        plate->m_design.exhaustTempC = 22.0;
        plate->m_design.exhaustRelHumidityPct = 30.0;
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
    // Points to the section that SetUp creates in the offer, at index 0. Tests that delete
    // sections must leave that index alone, or this pointer dangles.
    CRecupStaticoSect* plate = nullptr;
    SectionChangedHandler previousHandler;
    int notices = 0;
};

// --- The checks before the requests --------------------------------------------------------------

TEST_F(PlateSelectionTest, TheDesignDataAreCheckedBeforeAnyRequest)
{
    // Each case spoils one datum of a valid section. The limits are inclusive: 450 Pa and 100 %
    // still select, 450.01 Pa and 100.5 % do not. A missing flow or an unloaded catalogue is
    // refused without a message, so message 0 does not by itself mean that the selection ran.
    const struct
    {
        const char* what;
        std::function<void(CRecupStaticoSect&)> change;
        int message; // 0: none
        bool selects;
    } cases[] = {
        {"valid data", [](CRecupStaticoSect&) {}, 0, true},
        {"equal temperatures", [](CRecupStaticoSect& s) { s.m_design.outdoorTempC = s.m_design.exhaustTempC; }, 30070, false},
        {"no pressure drop", [](CRecupStaticoSect& s) { s.m_design.maxPressureDropPa = 0.0; }, 30080, false},
        {"450 Pa", [](CRecupStaticoSect& s) { s.m_design.maxPressureDropPa = 450.0; }, 0, true},
        {"450.01 Pa", [](CRecupStaticoSect& s) { s.m_design.maxPressureDropPa = 450.01; }, 30150, false},
        {"negative humidity", [](CRecupStaticoSect& s) { s.m_design.outdoorRelHumidityPct = -0.5; }, 30090, false},
        {"100 %", [](CRecupStaticoSect& s) { s.m_design.outdoorRelHumidityPct = 100.0; }, 0, true},
        {"humidity above 100 %", [](CRecupStaticoSect& s) { s.m_design.outdoorRelHumidityPct = 100.5; }, 30090, false},
        {"no minimum efficiency", [](CRecupStaticoSect& s) { s.m_design.minEfficiencyPct = 0.0; }, 30100, false},
        {"negative bypass width", [](CRecupStaticoSect& s) { s.m_plate.bypassWidthMm = -1; }, 30110, false},
        {"no outdoor flow", [](CRecupStaticoSect& s) { s.m_design.outdoorFlowM3s = 0.0; }, 0, false},
        {"no exhaust flow", [](CRecupStaticoSect& s) { s.m_design.exhaustFlowM3s = 0.0; }, 0, false},
        {"catalogue not loaded", [](CRecupStaticoSect& s) { s.m_state.loaded = false; }, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseModel(4);
        plate->m_state.loaded = true;
        // The packs are copied out because the reset on the next line empties the catalogue with
        // the rest. The reset clears the chosen index and the bypass width left by the case
        // before.
        const QList<RecuperatoriMacchine> packs = plate->m_plate.catalogue;
        plate->m_plate = CRecupStaticoSect::Plate{};
        plate->m_plate.catalogue = packs;
        plate->m_design.maxPressureDropPa = 250.0;
        plate->m_design.minEfficiencyPct = 67.0;
        // Applied after the resets, so that the case's own datum is the one thing that differs
        // from valid data.
        c.change(*plate);
        ScriptedEngine engine;
        PlateSelection selection(*plate, &engine);
        capture.clear();
        notices = 0;
        EXPECT_EQ(selection.Calculate(), c.selects);
        // A refusal has to come before the first request: not one pack may reach the engine when
        // the data are bad.
        EXPECT_EQ(engine.requests.empty(), !c.selects);
        EXPECT_EQ(selection.ShownRows().isEmpty(), !c.selects);
        EXPECT_GE(notices, 1) << "the main window hears of it either way";
        if (c.message == 0) {
            EXPECT_TRUE(capture.messages().isEmpty());
        } else {
            ASSERT_EQ(capture.texts(), QStringList{InterfaceText(c.message)});
            EXPECT_FALSE(InterfaceText(c.message).trimmed().isEmpty());
        }
        if (!c.selects) {
            EXPECT_EQ(plate->m_plate.chosenIndex, -1);
            for (const SRecuResult& row : selection.Rows())
                EXPECT_EQ(row.unitCount, 0) << "zeroed";
        }
    }
}

// --- The request of a pack -----------------------------------------------------------------------

TEST_F(PlateSelectionTest, TheRequestCarriesTheDesignAirAndThePack)
{
    // Built before the design data are changed below. The expected entries hold the new values, so
    // BuildInput must read the section when it is called and not keep a copy from construction.
    const PlateSelection selection(*plate);
    plate->m_design.maxPressureDropPa = 180.0;
    plate->m_design.minEfficiencyPct = 70.0;
    plate->m_design.outdoorTempC = -26.0;
    const RecSelInput in = selection.BuildInput(0);
    EXPECT_EQ(in[0], 2.0);
    // 1.0 m³/s at 1.2 kg/m³ in normal m³/h: 3600 × 1.2 / 1.29275
    EXPECT_NEAR(in[1], 3341.71, 0.005);
    EXPECT_NEAR(in[5], 3341.71, 0.005);
    for (const int pressure : {2, 6, 20})
        EXPECT_EQ(in[std::size_t(pressure)], 1.01325) << pressure;
    // Entry 3 is the exhaust temperature and entry 7 the outdoor one; the humidity ratios follow
    // them in entries 4 and 8. Swapping the two air streams would still leave the flows right
    // here, as both are 1.0 m³/s, so these entries are what tells the streams apart.
    EXPECT_EQ(in[3], 22.0);
    EXPECT_EQ(in[7], -26.0);
    // humidity ratios at 1.01325 bar, g/kg (worked: pw = RH × ps(t), x = 621.98 pw / (p − pw))
    EXPECT_NEAR(in[4], 4.9267, 0.00005);
    EXPECT_NEAR(in[8], 0.3443, 0.00005);
    // The side and the length go into the request as negative millimetres. Code that reads them
    // back has to take the magnitude, as the scripted engine does for its pack height.
    EXPECT_EQ(in[14], -810.0) << "the first pack's plate side";
    EXPECT_EQ(in[15], -790.0) << "its installation width, no extension";
    EXPECT_EQ(in[16], 180.0);
    EXPECT_EQ(in[17], 70.0);
    EXPECT_EQ(in[18], 1.0) << "the sample's MOLTHEATEXPLATE";
    EXPECT_EQ(in[32], -1.0) << "the family's spacings";
    const struct
    {
        int index;
        double value;
    } fixed[] = {{12, 0.0}, {13, 1.0}, {21, 2.0}, {35, 2.0}};
    for (const auto& f : fixed)
        EXPECT_EQ(in[std::size_t(f.index)], f.value) << f.index;

    // The model has four packs, so 0 to 3 are the valid indices. One past the end and a negative
    // index must both throw and not read outside the catalogue.
    EXPECT_THROW(selection.BuildInput(4), std::out_of_range);
    EXPECT_THROW(selection.BuildInput(-1), std::out_of_range);
}

// The limits typed on the form are those the request carries and those the section names as its
// held inputs (which an offer's import checks against their ranges).
TEST_F(PlateSelectionTest, TheTypedLimitsAreTheOnesTheRequestCarries)
{
    using Field = CRecuperatoreSect::Field;
    // The limits go in through SetInput, as a typed value does, and are read back by two routes:
    // the request and the list of held inputs. If the two routes read different fields, an import
    // would check one value while the selection used another.
    const PlateSelection selection(*plate);
    ASSERT_TRUE(plate->SetInput(Field::SetPressureDrop, 180.0));
    ASSERT_TRUE(plate->SetInput(Field::MinEfficiency, 72.5));
    const RecSelInput in = selection.BuildInput(0);
    EXPECT_EQ(in[RecIn::MaxPressureDrop], 180.0);
    EXPECT_EQ(in[RecIn::MinEfficiency], 72.5);

    QList<double> held;
    for (const HeldInput& input : plate->HeldInputs())
        held.append(input.value);
    EXPECT_TRUE(held.contains(180.0)) << "the drop the selection reads";
    EXPECT_TRUE(held.contains(72.5)) << "the efficiency the selection reads";
}

TEST_F(PlateSelectionTest, ThePlateSideAndThePackLength)
{
    // An H plate sends the row's own size. A Z plate sends 600 mm for a row of 810 mm but keeps
    // 600 and 1200 mm. The length is the installation width plus 150 mm for each extension, the
    // value 822 standing for none: with 826 it is 790 + 4 × 150 = 1390 mm.
    const PlateSelection selection(*plate);
    const struct
    {
        const char* what;
        int plateSizeMm, plateType, extension;
        double side, length;
    } cases[] = {
        {"an H plate", 810, 761, 822, -810.0, -790.0},
        {"a Z plate of another size", 810, 783, 822, -600.0, -790.0},
        {"a 600 mm Z plate", 600, 783, 822, -600.0, -790.0},
        {"a 1200 mm Z plate", 1200, 783, 822, -1200.0, -790.0},
        {"a 1200 mm H plate", 1200, 761, 822, -1200.0, -790.0},
        {"one extension", 810, 761, 823, -810.0, -940.0},
        {"four extensions", 810, 761, 826, -810.0, -1390.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plate->m_plate.catalogue[0].plateSizeMm = c.plateSizeMm;
        plate->ApplyAccessoryValue(272, c.plateType, false);
        plate->ApplyAccessoryValue(297, c.extension, false);
        const RecSelInput in = selection.BuildInput(0);
        EXPECT_EQ(in[14], c.side);
        EXPECT_EQ(in[15], c.length);
    }
}

TEST_F(PlateSelectionTest, ALegacyRowTakesItsLimitsAndSpacingFromTheCatalogue)
{
    // Row version 0 drops the typed limits for 2500 Pa and 0 % and sends a fixed spacing, while a
    // current row sends its own limits and -1. Option 272 at 762 picks between C and D, the other
    // plate types here between A and B; option 271 at 749 takes the wide one of the pair, and no
    // choice counts as standard.
    const PlateSelection selection(*plate);
    // the sample pack: A 2.5, B 3.0, C 2.4, D 2.8
    const struct
    {
        const char* what;
        int rowVersion, spacing, plateType; // spacing -1: no value
        double maxDrop, minEfficiency, fixedSpacing;
    } cases[] = {
        {"a current row", 1, 748, 761, 250.0, 67.0, -1.0},
        {"standard spacing", 0, 748, 761, 2500.0, 0.0, 2.5},
        {"no spacing chosen", 0, -1, 761, 2500.0, 0.0, 2.5},
        {"wide spacing", 0, 749, 761, 2500.0, 0.0, 3.0},
        {"H2, standard spacing", 0, 748, 762, 2500.0, 0.0, 2.4},
        {"H2, no spacing chosen", 0, -1, 762, 2500.0, 0.0, 2.4},
        {"H2, wide spacing", 0, 749, 762, 2500.0, 0.0, 2.8},
        {"a Z plate, wide spacing", 0, 749, 783, 2500.0, 0.0, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plate->m_plate.rowVersion = c.rowVersion;
        // Removing the entry makes GetAccessoryValue give -1, which stands for an option that was
        // not chosen. The next case with a spacing puts the entry back.
        if (c.spacing < 0)
            plate->m_accessories.choices.remove(271);
        else
            plate->ApplyAccessoryValue(271, c.spacing, false);
        ASSERT_EQ(plate->GetAccessoryValue(271), c.spacing);
        plate->ApplyAccessoryValue(272, c.plateType, false);
        const RecSelInput in = selection.BuildInput(1);
        EXPECT_EQ(in[16], c.maxDrop);
        EXPECT_EQ(in[17], c.minEfficiency);
        EXPECT_EQ(in[32], c.fixedSpacing);
    }
}

TEST_F(PlateSelectionTest, ThePlatesOptionsReachTheRequest)
{
    // Each row sets one option and reads the one request entry it feeds. The entry's number is not
    // the option's value, so a new option value needs its own mapping in BuildInput.
    const PlateSelection selection(*plate);
    const struct
    {
        int kind, value, entry;
        double expected;
    } cases[] = {
        {87, 232, 33, 0.0},  {87, 233, 33, 1.0},  {88, 234, 34, 1.0},  {88, 235, 34, 7.0},
        {279, 786, 40, 0.0}, {279, 785, 40, 1.0}, {272, 761, 45, 0.0}, {272, 762, 45, 1.0},
        {272, 782, 45, 2.0}, {272, 783, 45, 3.0}, {272, 784, 45, 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.kind << " = " << c.value);
        plate->ApplyAccessoryValue(c.kind, c.value, false);
        ASSERT_EQ(plate->GetAccessoryValue(c.kind), c.value) << "a value of the sample catalogue";
        EXPECT_EQ(selection.BuildInput(0)[std::size_t(c.entry)], c.expected);
    }
    // Without a choice the entry is 0.0, which differs from both values that a chosen sealing
    // gives above, 1.0 and 7.0.
    plate->m_accessories.choices.remove(88);
    EXPECT_EQ(selection.BuildInput(0)[34], 0.0) << "no sealing chosen";
    // The selection already exists when the setting goes, so the setting has to be looked up on
    // each call. A missing one gives -1.0, not 0.0 and not the 1.0 that the sample has configured.
    g_NamedSettings.remove(QStringLiteral("MOLTHEATEXPLATE"));
    EXPECT_EQ(selection.BuildInput(0)[18], -1.0) << "no price multiplier configured";
}

TEST_F(PlateSelectionTest, EveryRequestIsAPlateRequestOfTheLibrary)
{
    ScriptedEngine engine;
    PlateSelection selection(*plate, &engine);
    plate->ApplyAccessoryValue(272, 762, false);
    plate->ApplyAccessoryValue(297, 824, false);
    ASSERT_TRUE(selection.Calculate());
    ASSERT_EQ(engine.requests.size(), 4u) << "SAMPLE 04's four packs";
    const double sides[] = {0.81, 0.71, 0.61, 0.6};
    for (std::size_t i = 0; i < engine.requests.size(); ++i) {
        // Runs the library's own decoder over the requests, which proves sign and units together:
        // -810 mm comes back as 0.81 m, and 3341.71 normal m³/h × 1.29275 / 3600 as 1.2 kg/s. An
        // empty result means the decoder does not take the request for a plate, so it is checked
        // before use.
        const std::optional<PlateInput> decoded = decodePlateInput(engine.requests[i]);
        ASSERT_TRUE(decoded.has_value()) << i;
        EXPECT_DOUBLE_EQ(decoded->side, sides[i]);
        EXPECT_DOUBLE_EQ(decoded->packLength, 1.09) << "790 mm and two extensions of 150 mm";
        EXPECT_EQ(decoded->family, 1);
        EXPECT_DOUBLE_EQ(decoded->supply.massFlow, 1.2) << "kg/s of 1.0 m³/s";
    }
}

// --- Result rows ---------------------------------------------------------------------------------

TEST_F(PlateSelectionTest, ARowTakesTheSolutionsFigures)
{
    PlateSelection selection(*plate);
    plate->m_plate.catalogue[1].extraLengthMm = 100;
    const CGas gas;
    RecRecord out{};
    out[1] = 2.41;
    out[2] = 118.9;
    out[3] = 12.36;
    // The library returns a humidity ratio and the row needs a relative humidity, so the input is
    // made by the inverse calculation. The values 35.7 and 92.9 lie well away from a whole number,
    // so a small rounding error on the way back cannot change the truncated 35 and 92.
    out[4] = gas.GetHumidityRatio(12.36, 35.7, 1.01325);
    out[5] = 70.12;
    out[8] = 2.39;
    out[9] = 121.7;
    out[10] = 1.84;
    out[11] = gas.GetHumidityRatio(1.84, 92.9, 1.01325);
    out[15] = 25368.0;
    out[17] = 0.002;
    out[18] = -1.5;
    out[19] = 143.8;
    out[20] = 950.6;
    out[21] = 2345.5;
    out[24] = 710.0;
    out[26] = 2.5;
    out[29] = 160.0;
    out[41] = 1102.0;
    out[58] = 72.4;
    out[59] = 3.1;
    out[65] = 4.4;
    const SRecuResult row = selection.BuildRow(out, QStringLiteral("PX710-2.5"), 1);
    EXPECT_EQ(row.singleDouble, 0);
    EXPECT_EQ(row.exhaustLeavingTempC, 1.84);
    EXPECT_EQ(row.exhaustLeavingRhPct, 92) << "truncated";
    EXPECT_EQ(row.outdoorLeavingTempC, 12.36);
    EXPECT_EQ(row.outdoorLeavingRhPct, 35);
    EXPECT_EQ(row.exhaustFaceVelocityMs, 2.39);
    EXPECT_EQ(row.exhaustPressureDropPa, 121);
    EXPECT_EQ(row.outdoorFaceVelocityMs, 2.41);
    EXPECT_EQ(row.outdoorPressureDropPa, 118);
    EXPECT_EQ(row.weightKg, 143);
    EXPECT_EQ(row.lengthMm, 950);
    EXPECT_EQ(row.heightMm, 710);
    EXPECT_EQ(row.finnedLengthMm, 790) << "950.6 − 160, truncated";
    EXPECT_EQ(row.bypassLengthMm, 160);
    // 25368 W is 25.368 kW, kept to two decimals. Power is rounded, whereas the whole-number
    // fields such as pressure drop, weight and length are cut off: 121.7 Pa shows as 121.
    EXPECT_DOUBLE_EQ(row.powerKw, 25.37);
    EXPECT_EQ(row.price, 2345.5);
    EXPECT_EQ(row.modelName, QStringLiteral("PX710-2.5"));
    EXPECT_EQ(row.efficiencyPct, 70.12);
    // The library's temperature ratio lands in efficiencyPct, and the row's own field of that name
    // stays 0. The thermal efficiency, entry 58, goes to dryEfficiencyPct, which is the figure
    // that the sorting and the low-efficiency warning use.
    EXPECT_EQ(row.temperatureRatio, 0.0);
    EXPECT_EQ(row.unitCount, 1) << "950.6 mm in 1200 mm modules";
    EXPECT_EQ(row.dryEfficiencyPct, 72.4);
    EXPECT_EQ(row.libraryValues[0], 3.1);
    EXPECT_EQ(row.libraryValues[4], 4.4);
    // A per-second figure turned into a per-hour one: 0.002 × 3600 = 7.2.
    EXPECT_DOUBLE_EQ(row.libraryValue17PerHour, 7.2);
    EXPECT_EQ(row.libraryValue18, -1.5);
    EXPECT_EQ(row.libraryValue26Mm, 2.5);
    EXPECT_EQ(row.messageCode, 1102);
    EXPECT_EQ(row.extraLengthMm, 100) << "the catalogue row's";
    EXPECT_EQ(row.extensionBaseMm, 150);
    EXPECT_THROW(selection.BuildRow(out, QString(), 4), std::out_of_range);
}

TEST_F(PlateSelectionTest, TheUnitCountByPackHeightAndLength)
{
    // The length is divided by a module length that depends on the pack's height, and rounded up.
    // At 415 mm the module is 700 mm, so 701 mm needs two; at 425 mm it is 1000 mm, so 2500 mm
    // needs three; at 600 mm it is 1200 mm. A length of zero gives zero units.
    PlateSelection selection(*plate);
    const struct
    {
        double heightMm, lengthMm;
        int units;
    } cases[] = {{415.0, 700.0, 1},  {415.0, 701.0, 2},   {420.0, 601.0, 2},  {425.0, 1000.0, 1},
                 {425.0, 2500.0, 3}, {600.0, 1200.0, 1},  {600.0, 1201.0, 2}, {710.0, 0.0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heightMm << " x " << c.lengthMm);
        RecRecord out{};
        out[RecOut::Size] = c.heightMm;
        out[RecOut::Length] = c.lengthMm;
        EXPECT_EQ(selection.BuildRow(out, QString(), 0).unitCount, c.units);
    }
}

TEST_F(PlateSelectionTest, APackWithoutLengthIsNotShown)
{
    // One pack has a solution, but its record holds a height and no length. The row is kept in
    // Rows and left out of ShownRows, and with nothing to show Calculate reports failure, raises
    // the section's status flag and chooses nothing.
    ScriptedEngine engine;
    engine.solutions = [](const RecSelInput& in) { return in[RecIn::PlateSide] == -810.0 ? 1 : 0; };
    engine.result = [](const RecSelInput&, int, RecRecord& out) { out[RecOut::Size] = 810.0; };
    PlateSelection selection(*plate, &engine);
    EXPECT_FALSE(selection.Calculate());
    EXPECT_EQ(selection.Rows().size(), 1);
    EXPECT_TRUE(selection.ShownRows().isEmpty());
    EXPECT_EQ(plate->GetStatusFlag(), 1);
    EXPECT_EQ(plate->m_plate.chosenIndex, -1);

    // with one pack of length beside it, that one is shown and chosen
    engine.solutions = [](const RecSelInput& in) { return in[RecIn::PlateSide] >= -710.0 ? 0 : 1; };
    engine.result = [](const RecSelInput& in, int, RecRecord& out) {
        out[RecOut::Size] = 810.0;
        out[RecOut::Length] = in[RecIn::PlateSide] == -810.0 ? 0.0 : 900.0;
    };
    // The script gives no solution for sides up to 710 mm. Raising the second pack from 710 to 900
    // mm brings it past that limit, so two rows come out: index 0 without length and index 1 with
    // 900 mm. ShownRows therefore holds indices into Rows, not positions in the shown list.
    plate->m_plate.catalogue[1].plateSizeMm = 900;
    EXPECT_TRUE(selection.Calculate());
    EXPECT_EQ(selection.ShownRows(), QList<int>{1});
    EXPECT_EQ(plate->GetStatusFlag(), 0);
    EXPECT_EQ(plate->m_plate.chosenIndex, 1);
}

TEST_F(PlateSelectionTest, APackWithoutSolutionKeepsTheOthers)
{
    ScriptedEngine engine;
    // the second pack has none, the others two solutions each
    engine.solutions = [](const RecSelInput& in) { return in[RecIn::PlateSide] == -710.0 ? 0 : 2; };
    PlateSelection selection(*plate, &engine);
    ASSERT_TRUE(selection.Calculate());
    EXPECT_EQ(engine.requests.size(), 4u);
    // Two solutions each from the first, third and fourth packs make six rows in request order. An
    // empty pack leaves no gap, so a row's index cannot be used as the index of its pack in the
    // catalogue.
    ASSERT_EQ(selection.Rows().size(), 6);
    EXPECT_EQ(selection.ShownRows().size(), 6);
    EXPECT_EQ(selection.Rows()[0].modelName, QStringLiteral("P1-1"));
    EXPECT_EQ(selection.Rows()[1].modelName, QStringLiteral("P1-2"));
    EXPECT_EQ(selection.Rows()[2].modelName, QStringLiteral("P3-1")) << "the third pack's first";
    EXPECT_EQ(selection.Rows()[5].heightMm, 600);
}

TEST_F(PlateSelectionTest, TheBestEfficiencyComesFirstByItsNumberAndIsChosen)
{
    ScriptedEngine engine;
    // The value 9.5 is there because as text it would sort above 85.2 and 72.0. The two equal
    // values check that the sort is stable: rows 1 and 3 tie and stay in that order, so the
    // earlier pack is chosen.
    const double efficiencies[] = {9.5, 85.2, 72.0, 85.2};
    engine.result = [&](const RecSelInput& in, int, RecRecord& out) {
        out[RecOut::Length] = 1000.0;
        out[RecOut::Size] = 600.0;
        // The engine stores a request before its results are read, so the size less one is the
        // current pack's index. The weight is set from the plate side to mark the pack, which lets
        // the test recognise the chosen one by 710.
        out[RecOut::ThermalEfficiency] = efficiencies[engine.requests.size() - 1];
        out[RecOut::Weight] = -in[RecIn::PlateSide];
    };
    PlateSelection selection(*plate, &engine);
    ASSERT_TRUE(selection.Calculate());
    // equal efficiencies keep the request order
    EXPECT_EQ(selection.ShownRows(), (QList<int>{1, 3, 2, 0}));
    EXPECT_EQ(plate->m_plate.chosenIndex, 1);
    EXPECT_EQ(plate->m_plate.chosen.weightKg, 710) << "the second pack";
    EXPECT_EQ(plate->m_plate.chosen.dryEfficiencyPct, 85.2);
}

// --- The bypass coefficient ----------------------------------------------------------------------

TEST_F(PlateSelectionTest, TheBypassCoefficientCorrectsTheEfficiency)
{
    // When a coefficient is found it multiplies the efficiency: 60 × 0.94 = 56.4. Without a bypass
    // damper, or without a matching row, the plate count corrects it instead: 299 / 300 × 60 =
    // 59.8.
    const struct
    {
        const char* what;
        int model, bypass;
        double factor; // 0: the plate-count correction
        int textNumber;
    } cases[] = {
        {"found by the model range", 5, 236, 0.94, 993899},
        {"the second bypass variant", 5, 726, 0.94, 993899},
        {"the row for every model", 7, 236, 0.95, 993898},
        {"no row for the width", 4, 236, 0.0, 0},
        {"no bypass damper", 5, 237, 0.0, 0},
    };
    RecRecord out{};
    out[RecOut::TemperatureRatio] = 60.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseModel(c.model);
        plate->ApplyAccessoryValue(89, c.bypass, false);
        // A number that no case expects. BuildRow has to write the section's text number even when
        // it finds no coefficient, or the text of an earlier pack would stay; the expected 0 shows
        // that it did.
        plate->m_plate.bypassTextNumber = -5;
        PlateSelection selection(*plate);
        const SRecuResult row = selection.BuildRow(out, QString(), 0);
        EXPECT_EQ(row.efficiencyPct, 60.0);
        // the sample packs have 300 plates
        EXPECT_DOUBLE_EQ(row.correctedEfficiencyPct, c.factor > 0.0 ? 60.0 * c.factor : 299.0 / 300.0 * 60.0);
        EXPECT_EQ(plate->m_plate.bypassTextNumber, c.textNumber);
        if (c.textNumber != 0) {
            for (const int text : {c.textNumber, c.textNumber + 100})
                EXPECT_FALSE(PrintText(text).trimmed().isEmpty()) << text;
        }
    }
}

TEST_F(PlateSelectionTest, APackWithoutPlateCountKeepsItsEfficiency)
{
    PlateSelection selection(*plate);
    // The correction (n - 1) / n cannot be formed for zero plates, so the efficiency must pass
    // through unchanged.
    plate->m_plate.catalogue[0].plateCount = 0;
    RecRecord out{};
    out[RecOut::TemperatureRatio] = 60.0;
    EXPECT_EQ(selection.BuildRow(out, QString(), 0).correctedEfficiencyPct, 60.0);
}

TEST_F(PlateSelectionTest, TheLookupLeavesTheSharedCacheWhereItWas)
{
    CCachedRecordset& cache = theApp.m_pRsPlateCoefficients;
    // The cache is shared by the whole program, so another user may have it filtered and placed on
    // a row. This filter also hides a width of 630, so the lookup below can find its row only by
    // setting the filter aside for a while.
    ASSERT_EQ(cache.SetFilter(QStringLiteral("LARGHEZZA > 700")), hresult::S_OK);
    cache.MoveNext();
    const int bookmark = cache.GetBookmark();
    // The bound record holds the fields of the current row. The lookup must bring these back along
    // with filter and bookmark, or the cache's other users would read the coefficient of a row
    // they are not on.
    const double current = theApp.m_accPlateCoefficients.COEFF;

    const std::optional<PlateSelection::BypassCoefficient> found = PlateSelection::FindBypassCoefficient(630, 2);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->factor, 0.92);
    EXPECT_FALSE(PlateSelection::FindBypassCoefficient(630, 3).has_value()) << "the range ends before 3";
    EXPECT_TRUE(PlateSelection::FindBypassCoefficient(1000, 19).has_value());

    EXPECT_EQ(cache.GetFilter(), QStringLiteral("LARGHEZZA > 700"));
    EXPECT_EQ(cache.GetBookmark(), bookmark);
    EXPECT_EQ(theApp.m_accPlateCoefficients.COEFF, current);
}

// --- Choosing, choices, zones --------------------------------------------------------------------

TEST_F(PlateSelectionTest, ChoosingGivesTheUnitTheAirAndTheFilterThePacksHeight)
{
    ScriptedEngine engine;
    PlateSelection selection(*plate, &engine);
    plate->m_plate.catalogue[2].extraLengthMm = 100;
    ASSERT_TRUE(selection.Calculate());
    // Changed after the calculation, so Choose must take the flow from the section as it stands.
    // It gives 0.75 × 3600 = 2700 m³/h, and the remaining 3600 - 2700 = 900 m³/h of the unit's
    // flow is recirculated in summer.
    plate->m_design.outdoorFlowM3s = 0.75;
    // A price other than zero, so that its clearing can be seen: a new pack makes the unit's old
    // price invalid.
    offer.EditFigures().m_curUnitPrice = Currency::fromDouble(500.0);
    // Taken while the first pack is chosen, since equal efficiencies keep request order. The third
    // pack's 100 mm then shows as the difference in section length.
    const double lengthBefore = plate->GetLength();
    selection.Choose(2);
    EXPECT_EQ(plate->m_plate.chosenIndex, 2);
    EXPECT_EQ(plate->m_plate.chosen.heightMm, 610);
    EXPECT_EQ(plate->m_dPlateExtraLength, 100.0);
    EXPECT_EQ(plate->GetLength(), lengthBefore + 100.0) << "the pack's extra length";
    EXPECT_EQ(offer.Figures().m_curUnitPrice, Currency());
    EXPECT_EQ(offer.Treatment().m_dWinterOutdoorTemp, -10.0);
    EXPECT_EQ(offer.Treatment().m_dWinterRecircTemp, 22.0);
    EXPECT_EQ(offer.Treatment().m_dWinterOutdoorFlow, 2700.0) << "m³/h";
    EXPECT_EQ(offer.Treatment().m_dSummerRecircFlow, 900.0);
    auto& filter = dynamic_cast<CFiltriACellaRec&>(*plate->m_filter1);
    EXPECT_EQ(filter.m_fit.heightMm, 610.0);
    EXPECT_EQ(filter.GetHeightWithService(), 710.0);
    EXPECT_EQ(filter.m_fit.airFlowM3s, 0.75);
    EXPECT_EQ(filter.GetPosition(), plate->GetPosition());
    EXPECT_THROW(selection.Choose(4), std::out_of_range);
    EXPECT_THROW(selection.Choose(-1), std::out_of_range);
}

TEST_F(PlateSelectionTest, TheWarningsFollowTheFrostCodeAndTheEfficiency)
{
    // The two warnings are independent and joined by a line break, frost first. Code 1102 brings
    // the frost line and 1101 does not. The efficiency limit is strict: 72.99 % warns and 73.0 %
    // does not.
    const struct
    {
        const char* what;
        double messageCode, efficiency;
        QStringList lines;
    } cases[] = {
        {"frost and low efficiency", 1102.0, 72.99, {InterfaceText(95620), InterfaceText(95621)}},
        {"frost alone", 1102.0, 73.0, {InterfaceText(95620)}},
        {"low efficiency alone", 1101.0, 72.99, {InterfaceText(95621)}},
        {"neither", 0.0, 73.0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedEngine engine;
        engine.result = [&c](const RecSelInput&, int, RecRecord& out) {
            out[RecOut::Length] = 1000.0;
            out[RecOut::Size] = 600.0;
            out[RecOut::ThermalEfficiency] = c.efficiency;
            out[RecOut::MessageCode] = c.messageCode;
        };
        PlateSelection selection(*plate, &engine);
        ASSERT_TRUE(selection.Calculate());
        EXPECT_EQ(selection.WarningText(), c.lines.join(u'\n'));
    }
    EXPECT_FALSE(InterfaceText(95620).trimmed().isEmpty());
}

TEST_F(PlateSelectionTest, KeepChoiceKeepsTheStoredIndexAndChoosesItAgain)
{
    ScriptedEngine engine;
    engine.result = [](const RecSelInput& in, int, RecRecord& out) {
        out[RecOut::Length] = 1000.0;
        out[RecOut::Size] = -in[RecIn::PlateSide];
        // The plate side is negative in the request, so the efficiency grows with it: 68.1, 67.1,
        // 66.1 and 66.0 % for the four packs. The best is index 0 and the stored index 3 is the
        // worst, so keeping the choice cannot be mistaken for choosing the best.
        out[RecOut::ThermalEfficiency] = 60.0 - in[RecIn::PlateSide] / 100.0;
    };
    PlateSelection selection(*plate, &engine);
    // a section read back from an offer: its index and the stored part of its pack
    plate->m_plate.chosenIndex = 3;
    plate->m_plate.chosen = {};
    plate->m_plate.chosen.heightMm = 600;
    selection.SetKeepChoice(true);
    ASSERT_TRUE(selection.Calculate());
    EXPECT_EQ(plate->m_plate.chosenIndex, 3) << "not the best, 0";
    EXPECT_EQ(dynamic_cast<CFiltriACellaRec&>(*plate->m_filter1).m_fit.heightMm, 600.0)
        << "the filter re-sized on the stored pack";
    EXPECT_EQ(plate->m_plate.chosen.unitCount, 0) << "nothing chosen yet";
    // Calculate with a kept choice leaves the stored figures alone; ChooseAgain is the step that
    // fills the rest of the pack from the new row, so it has to follow. The 66 % it brings is
    // below 73 and gives the warning.
    ASSERT_TRUE(selection.ChooseAgain());
    EXPECT_EQ(plate->m_plate.chosen.unitCount, 1);
    EXPECT_EQ(plate->m_plate.chosen.dryEfficiencyPct, 66.0);
    EXPECT_EQ(selection.WarningText(), InterfaceText(95621));

    // Four rows end at index 3. ChooseAgain answers false for a stored index that no longer fits,
    // where Choose would throw, because a catalogue may offer fewer rows than when the offer was
    // saved.
    plate->m_plate.chosenIndex = 4;
    EXPECT_FALSE(selection.ChooseAgain()) << "an index past the rows";
    selection.SetKeepChoice(false);
    ASSERT_TRUE(selection.Calculate());
    EXPECT_EQ(plate->m_plate.chosenIndex, 0) << "the best";
}

TEST_F(PlateSelectionTest, AnAccessoryChoiceSelectsAgainUnlessItOnlyPricesOrDraws)
{
    // The order of the cases matters, because the section keeps its options from one to the next:
    // the last case gives true with 255 still at 678. Choices that do not select again still mark
    // the section modified, send a notice and clear the unit's price.
    const struct
    {
        int kind, value;
        bool selects, secondBypass;
    } cases[] = {
        {272, 762, true, false}, {297, 823, true, false}, {89, 237, false, false}, {255, 679, false, false},
        {267, 728, false, false}, {268, 729, false, false}, {255, 678, false, true},
        // with 255 still at 678
        {89, 236, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.kind << " = " << c.value);
        ScriptedEngine engine;
        PlateSelection selection(*plate, &engine);
        offer.EditFigures().m_curUnitPrice = Currency::fromDouble(500.0);
        notices = 0;
        // The option is stored first and the selection told afterwards, so a new calculation reads
        // the new value from the section.
        plate->ApplyAccessoryValue(c.kind, c.value, false);
        EXPECT_EQ(selection.OnAccessoryChanged(c.kind, c.value), c.secondBypass);
        EXPECT_EQ(engine.requests.empty(), !c.selects);
        EXPECT_TRUE(plate->m_state.modified);
        EXPECT_GE(notices, 1);
        EXPECT_EQ(offer.Figures().m_curUnitPrice, Currency());
    }
}

TEST_F(PlateSelectionTest, AZoneSetsTheOutdoorTemperatureAndSelects)
{
    ScriptedEngine engine;
    PlateSelection selection(*plate, &engine);
    // The zone's temperature must be in the section before the packs are asked, which is why the
    // first request is checked: it has to carry -32 °C and not the -10 °C of the fixture.
    selection.ApplyZone(2);
    EXPECT_EQ(plate->m_design.outdoorTempC, -32.0);
    EXPECT_EQ(plate->m_design.zone, 2);
    ASSERT_FALSE(engine.requests.empty());
    EXPECT_EQ(engine.requests.front()[RecIn::SupplyTemperature], -32.0);
}

// --- The arrangement from the unit's fans --------------------------------------------------------

TEST_F(PlateSelectionTest, TheFansGiveThePacksArrangement)
{
    struct Fan
    {
        bool exhaust, onTop, secondLayout;
    };
    // With the hand flag the first exhaust fan decides: 723 when exactly one of on top and second
    // layout holds, otherwise 724. Without it the first supply fan decides: 722, or 725 in its
    // second layout. A unit without a fan of the deciding kind gives no arrangement.
    const struct
    {
        const char* what;
        bool handFlag;
        std::vector<Fan> fans;
        std::optional<int> arrangement;
    } cases[] = {
        {"no fan", true, {}, std::nullopt},
        {"hand flag, only a supply fan", true, {{false, false, false}}, std::nullopt},
        {"hand flag, exhaust fan below", true, {{true, false, false}}, 724},
        {"hand flag, exhaust fan below, second layout", true, {{true, false, true}}, 723},
        {"hand flag, exhaust fan on top", true, {{true, true, false}}, 723},
        {"hand flag, exhaust fan on top, second layout", true, {{true, true, true}}, 724},
        {"hand flag, the exhaust fan after a supply fan", true, {{false, false, true}, {true, true, false}}, 723},
        {"no hand flag, supply fan", false, {{false, false, false}}, 722},
        {"no hand flag, supply fan, second layout", false, {{false, true, true}}, 725},
        {"no hand flag, only an exhaust fan", false, {{true, false, false}}, std::nullopt},
        {"no hand flag, the first supply fan decides", false, {{false, false, false}, {false, false, true}}, 722},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Deletes the fans of the case before and stops at one section, so the plate at index 0
        // survives and its pointer stays valid.
        while (offer.GetSectionCount() > 1)
            offer.DeleteSectionAt(1);
        for (const Fan& f : c.fans) {
            auto* fan = dynamic_cast<CVentMandata*>(offer.CreateSection(SectionType::Fan, -1));
            ASSERT_NE(fan, nullptr);
            fan->m_bReturnFan = f.exhaust;
            fan->m_place.onTop = f.onTop;
            fan->m_bSecondLayout = f.secondLayout;
        }
        offer.EditUnit().m_nConnectionSide = c.handFlag ? 1 : 0;
        // A known starting value, so that a case without a deciding fan can show that the option
        // was left as it was.
        plate->ApplyAccessoryValue(266, 725, false);
        PlateSelection selection(*plate);
        EXPECT_EQ(selection.DeriveArrangementFromFans(), c.arrangement);
        EXPECT_EQ(plate->GetAccessoryValue(266), c.arrangement.value_or(725)) << "nothing changes without a fan";
    }
}

// --- On the program's engine and the sample catalogue ---------------------------------------------

TEST_F(PlateSelectionTest, EverySampleModelFindsAPlateAtTwoMetresPerSecond)
{
    CRowset models;
    ASSERT_TRUE(appSessions().m_dbMacchine.query(
        QStringLiteral("SELECT IDMACCHINA, HMACCHINA, BMACCHINA, H1, B1 FROM MACCHINE ORDER BY IDMACCHINA"), {}, models));
    int count = 0;
    // The columns are read by numbers starting at 1, in the order of the SELECT list, so a change
    // to that list has to be followed in the reads below.
    for (bool more = models.moveFirst(); more; more = models.moveNext()) {
        const int model = models.toLong(1);
        SCOPED_TRACE(testing::Message() << "SAMPLE " << model);
        ++count;
        offer.EditUnit().m_dHeight = offer.EditUnit().m_dReturnHeight = models.toDouble(2);
        offer.EditUnit().m_dWidth = offer.EditUnit().m_dReturnWidth = models.toDouble(3);
        UseModel(model);
        // Two metres per second through the H1 by B1 face, with 1e6 turning mm² into m². A face of
        // 700 by 800 mm, for example, gives 2 × 0.56 = 1.12 m³/s.
        const double flowM3s = 2.0 * models.toDouble(4) * models.toDouble(5) / 1e6;
        plate->m_design.outdoorFlowM3s = plate->m_design.exhaustFlowM3s = flowM3s;
        // The unit holds whole m³/h, so rounding can put its flow up to 0.5 below the section's.
        // The treatment's outdoor flow must then stay at the unit's figure, or the recirculated
        // flow, being the difference, would turn negative.
        offer.EditUnit().m_nAirFlow = int(std::lround(flowM3s * 3600.0));
        plate->m_design.maxPressureDropPa = 250.0;
        plate->m_design.minEfficiencyPct = 60.0;

        // No engine is passed, so this selection runs on the program's own one, and prices, names
        // and limits are those of a real calculation.
        PlateSelection selection(*plate);
        ASSERT_TRUE(selection.Calculate()) << qPrintable(capture.texts().join(u'\n'));
        const QList<int>& shown = selection.ShownRows();
        ASSERT_FALSE(shown.isEmpty());
        for (int i = 1; i < shown.size(); ++i)
            EXPECT_GE(selection.Rows()[shown[i - 1]].dryEfficiencyPct, selection.Rows()[shown[i]].dryEfficiencyPct);
        const SRecuResult& best = selection.Rows()[shown.front()];
        EXPECT_EQ(plate->m_plate.chosenIndex, shown.front());
        EXPECT_EQ(plate->m_plate.chosen.modelName, best.modelName);
        EXPECT_FALSE(best.modelName.isEmpty());
        EXPECT_GT(best.price, 0.0);
        EXPECT_GE(best.unitCount, 1);
        EXPECT_GE(best.dryEfficiencyPct, 60.0);
        // the section's flow within the unit's whole m³/h, never above it: no air recirculated
        EXPECT_NEAR(offer.Treatment().m_dWinterOutdoorFlow, flowM3s * 3600.0, 0.5) << "m³/h";
        EXPECT_LE(offer.Treatment().m_dWinterOutdoorFlow, offer.GetAirFlow(99));
        EXPECT_GE(offer.Treatment().m_dWinterRecircFlow, 0.0);
        const auto& filter = dynamic_cast<const CFiltriACellaRec&>(*plate->m_filter1);
        // The filter must have been sized with a positive face area, except for catalogue type 12,
        // which may go without one.
        EXPECT_TRUE(filter.m_arrangement.faceAreaM2 > 0.0 || filter.m_kind.catalogueType == 12)
            << filter.m_arrangement.faceAreaM2;
        EXPECT_EQ(filter.m_fit.heightMm, best.heightMm);
        QStringList warnings;
        if (best.messageCode == 1102)
            warnings.append(InterfaceText(95620));
        if (best.dryEfficiencyPct < 73.0)
            warnings.append(InterfaceText(95621));
        EXPECT_EQ(selection.WarningText(), warnings.join(u'\n'));

        // a reload keeps the stored choice and fills its unstored figures again
        const int stored = shown.back();
        selection.Choose(stored);
        // Puts the section in the state of one read back from an offer, where this figure is
        // missing, so that ChooseAgain has something to fill in.
        plate->m_plate.chosen.unitCount = 0;
        selection.SetKeepChoice(true);
        ASSERT_TRUE(selection.Calculate());
        ASSERT_TRUE(selection.ChooseAgain());
        EXPECT_EQ(plate->m_plate.chosenIndex, stored);
        EXPECT_EQ(plate->m_plate.chosen.unitCount, selection.Rows()[stored].unitCount);
        EXPECT_GE(plate->m_plate.chosen.unitCount, 1);
    }
    // Guards the loop itself: a query that gave no rows or too few would otherwise let the test
    // pass with little or nothing checked.
    EXPECT_EQ(count, 20);
}

} // namespace
