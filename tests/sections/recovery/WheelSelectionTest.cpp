/*
 * Checks how a heat wheel is chosen for a rotary recovery section, mostly against a scripted
 * engine that stands in for the selection library and records what it is asked. Each test starts
 * from a fixture that loads the sample databases, builds a two-part unit and adds a wheel section;
 * the tests then change the section's design data directly. A calculation sends one request per
 * candidate diameter, turns accepted solutions into rows, orders them by price and writes the
 * chosen row back to the section. The order matters: rows exist only after a calculation, and
 * choosing, clearing and the coils' inlet air build on them. The tests near the end run the
 * program's own engine and then follow the chosen wheel's air into the coils.
 */
#include "sections/recovery/WheelSelection.h"

#include "air/CGas.h"
#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/RecoveryEngine.h"
#include "sections/recovery/RecoverySelectionRules.h"
#include "sections/recovery/SampleRotaryUnit.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QScopedValueRollback>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// The library as a test scripts it: every call counted, every request kept; by default each
// candidate has one solution whose price is the diameter and whose model is named after it.
class ScriptedEngine : public RecoveryEngine
{
public:
    // Number of solutions reported for a request; a test returns 0 here to make a candidate fail.
    std::function<int(const RecSelInput&)> solutions = [](const RecSelInput&) { return 1; };
    // Fills the record of a solution. Since the default price is the diameter, the smallest wheel
    // is the cheapest, and its 75 % efficiency stays above the 73 % below which a warning appears.
    std::function<void(const RecSelInput&, RecRecord&)> result = [](const RecSelInput& in, RecRecord& out) {
        out[RecOut::SizeEcho] = in[RecIn::WheelDiameter];
        out[RecOut::Price] = in[RecIn::WheelDiameter];
        out[RecOut::ThermalEfficiency] = 75.0;
    };
    // Requests in the order they were made; the last one also tells the two result calls which
    // candidate they answer for.
    std::vector<RecSelInput> requests;
    int resultCalls = 0;
    int modelCalls = 0;

    int SelectRec(const RecSelInput& in) override
    {
        // Stored before the script runs, so that requests.back() is the candidate whose results
        // and name are asked for next.
        requests.push_back(in);
        return solutions(in);
    }
    int GetRecResults(int j, RecRecord& out) override
    {
        ++resultCalls;
        // Solutions count from 1, so the first one is j = 1, not 0.
        EXPECT_EQ(j, 1) << "only the first solution of a candidate";
        // Starts from an empty record, so entries a script leaves alone, the status among them,
        // are zero; a nonzero status would make the selection drop the row.
        out = RecRecord{};
        // Needs an earlier SelectRec: back() on an empty list is undefined.
        result(requests.back(), out);
        return 0;
    }
    QString RecModelInfo(int j) override
    {
        ++modelCalls;
        EXPECT_EQ(j, 1);
        // The diameter is a double, but arg() writes whole values without decimals: 1100.0 gives
        // "W1100".
        return QStringLiteral("W%1").arg(requests.back()[RecIn::WheelDiameter]);
    }
    // Sum over all three entry points; zero means that the library was not touched at all.
    int calls() const { return int(requests.size()) + resultCalls + modelCalls; }
};

// The program on the sample databases with a two-part unit of SAMPLE 05 at 10 000 m³/h: supply
// part 800 mm high and 1000 mm wide, return part 700 mm high, 50 mm panels; a wheel with the
// model's candidates and 10 000 m³/h on both sides.
class WheelSelectionTest : public testing::Test
{
protected:
    // The ASSERT lines leave SetUp at the first failure, and the test body is then not run, so a
    // test can use the wheel pointer without checking it.
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        // Message boxes shown during the start are captured, and their texts explain a failed
        // start.
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        SetSampleRotaryUnit(offer, 10000, 10000);
        // The cast gives null if the offer creates another kind of section; the next line stops
        // the test then.
        wheel = dynamic_cast<CRecupRotativoSect*>(offer.CreateSection(SectionType::RotaryRecovery, -1));
        ASSERT_NE(wheel, nullptr);
        offer.EditUnit().m_nSplitIndex = 0;
        offer.RenumberSections(false);
        wheel->LoadMachineData(5);
        // The design holds flows in m³/s while the unit holds m³/h, hence the division by 3600.
        wheel->m_design.outdoorFlowM3s = 10000.0 / 3600.0;
        wheel->m_design.exhaustFlowM3s = 10000.0 / 3600.0;
        // Installed last, so changes made while the fixture is built are not counted and each test
        // starts with zero notices.
        previousHandler = SetSectionChangedHandler([this] { ++notices; });
    }
    void TearDown() override
    {
        // The handler installed by SetUp captures this fixture, so it must be gone before the
        // fixture is destroyed; a later notice would otherwise call into a dead object.
        SetSectionChangedHandler(previousHandler);
        theApp.ExitInstance();
    }

    // The sample factors: Ke 0.95, Kc 1.10, Ks 1.25.
    static double Ke() { return g_Discounts[29]; }
    // Kc prices wheels up to and including 2500 mm, Ks the larger ones. Both read the global
    // factor table at each call, so a test that changes an entry sees the change.
    static double Kc() { return g_Discounts[30]; }
    static double Ks() { return g_Discounts[31]; }

    // Declared first, so it is constructed before the other members and destroyed after them.
    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
    // Null until SetUp has created the section in the offer.
    CRecupRotativoSect* wheel = nullptr;
    SectionChangedHandler previousHandler;
    // Calls of the section-changed handler since SetUp; a test that wants the notices of a single
    // step sets it to zero first.
    int notices = 0;
};

// --- The request of a candidate ------------------------------------------------------------------

TEST_F(WheelSelectionTest, TheRequestCarriesTheDesignAirAndTheCandidatesGeometry)
{
    ScriptedEngine engine;
    // Built before the design data below is set, so the request shows that BuildInput reads the
    // section when it is called and not when the selection is constructed.
    const WheelSelection selection(*wheel, &engine);
    wheel->m_design.outdoorTempC = -26.0;
    wheel->m_design.outdoorRelHumidityPct = 80.0;
    wheel->m_design.exhaustTempC = 22.0;
    wheel->m_design.exhaustRelHumidityPct = 30.0;
    wheel->m_design.maxPressureDropPa = 180.0;
    wheel->m_design.minEfficiencyPct = 70.0;

    const RecSelInput in = selection.BuildInput(900);
    EXPECT_EQ(in[0], 9.0);
    // From m³/s back to m³/h: 2.7777… × 3600 = 10000. The way there and back may leave a rounding
    // error in the last digit, hence the tolerant comparison.
    EXPECT_DOUBLE_EQ(in[1], 10000.0);
    EXPECT_DOUBLE_EQ(in[5], 10000.0);
    for (const int pressure : {2, 6, 20})
        EXPECT_EQ(in[std::size_t(pressure)], 1.01325) << pressure;
    // Both flows are equal here, so it is the temperatures that tell the two air sides apart:
    // entry 3 belongs to the exhaust air, entry 7 to the outdoor air.
    EXPECT_EQ(in[3], 22.0);
    EXPECT_EQ(in[7], -26.0);
    // humidity ratios of the moist air at 1.01325 bar, g/kg (worked: pw = RH × ps(t),
    // x = 621.98 pw / (p − pw))
    EXPECT_NEAR(in[8], 0.3443, 0.00005);
    // Exhaust air at 22 °C and 30 %: a vapour pressure of about 796.3 Pa gives 621.98 × 796.3 /
    // (101325 − 796.3) = 4.927 g/kg.
    EXPECT_NEAR(in[4], 4.9267, 0.00005);
    EXPECT_EQ(in[9], 900.0);
    EXPECT_EQ(in[10], 12.0);
    EXPECT_EQ(in[13], 0.2);
    EXPECT_EQ(in[16], 180.0);
    EXPECT_EQ(in[17], 70.0);
    EXPECT_DOUBLE_EQ(in[18], 0.95) << "factor Ke";
    // both parts and two 50 mm panels
    EXPECT_EQ(in[30], 800.0 + 700.0 + 100.0);
    // a 1000 mm unit with 50 mm panels is narrower than the 900 mm wheel's casing
    EXPECT_EQ(in[31], 1120.0);
    // Entry 46 is 2 when the wheel's casing is wider than the unit, and 0 when it fits, as for the
    // 700 mm wheel below.
    EXPECT_EQ(in[46], 2.0);
    EXPECT_EQ(in[45], 50.0);
    const struct
    {
        int index;
        double value;
    } fixed[] = {{22, 0.0}, {24, 2.0}, {25, 0.0}, {26, 1.0}, {27, 0.0}, {28, 1.0}, {29, 0.0}, {32, 1.0}, {33, 1.0}};
    for (const auto& f : fixed)
        EXPECT_EQ(in[std::size_t(f.index)], f.value) << f.index;

    // a 700 mm wheel's casing fits the unit's width with its panel
    const RecSelInput small = selection.BuildInput(700);
    // 1000 mm of unit width plus 50 mm = 1050 mm; here the width comes from the unit, whereas the
    // 900 mm wheel above sets its own 1120 mm.
    EXPECT_EQ(small[31], 1050.0);
    EXPECT_EQ(small[46], 0.0);
}

// The limit belongs to the smaller build: 2500 mm still gives build 1, and 2501 mm gives build 5
// with the flag in entry 40 set. WheelPrice changes its factor at the same diameter.
TEST_F(WheelSelectionTest, RotorBuildChangesAbove2500Millimetres)
{
    ScriptedEngine engine;
    const WheelSelection selection(*wheel, &engine);
    const struct
    {
        int diameterMm;
        double build, large;
    } cases[] = {{2500, 1.0, 0.0}, {2501, 5.0, 1.0}};
    // The model's own candidates end at 1200 mm, so these diameters are passed to BuildInput
    // directly instead of running a calculation.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diameterMm);
        const RecSelInput in = selection.BuildInput(c.diameterMm);
        EXPECT_EQ(in[23], c.build);
        EXPECT_EQ(in[40], c.large);
    }
}

// Each row sets one accessory and reads the one entry it controls: option 253 gives the wave
// height in entry 11, option 254 entry 19, and options 273 to 278 are switches that give 1 or 0.
// The rows share one section, so earlier choices stay set, which does not matter because each row
// looks at its own entry only.
TEST_F(WheelSelectionTest, TheWheelsOptionsReachTheRequest)
{
    ScriptedEngine engine;
    const WheelSelection selection(*wheel, &engine);
    const struct
    {
        int kind, value, entry;
        double expected;
    } cases[] = {
        {253, 674, 11, 2.0},  {253, 673, 11, 1.7},  {253, 742, 11, 1.5},   {253, 743, 11, 2.7},
        {253, 760, 11, 1.65}, {254, 675, 19, 0.0},  {254, 736, 19, 1.0},   {254, 676, 19, 2.0},
        {254, 677, 19, 5.0},  {254, 735, 19, 10.0}, {254, 737, 19, 6.0},   {254, 738, 19, 4.0},
        {254, 99999, 19, 7.0}, {254, 740, 19, 8.0}, {254, 741, 19, 11.0},  {254, 739, 19, 12.0},
        {273, 769, 47, 1.0},  {273, 768, 47, 0.0},  {274, 770, 70, 1.0},   {274, 8770, 70, 0.0},
        {275, 771, 71, 1.0},  {276, 772, 72, 1.0},  {277, 773, 73, 1.0},   {278, 774, 74, 1.0},
        {278, 8774, 74, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.kind << " = " << c.value);
        wheel->ApplyAccessoryValue(c.kind, c.value, false);
        // Stops the test if the section did not take the value; otherwise the entry would be
        // compared against the choice of an earlier row.
        ASSERT_EQ(wheel->GetAccessoryValue(c.kind), c.value) << "a value of the sample catalogue";
        EXPECT_EQ(selection.BuildInput(1000)[std::size_t(c.entry)], c.expected);
    }
}

TEST_F(WheelSelectionTest, EveryRequestIsAWheelRequestOfTheLibrary)
{
    ScriptedEngine engine;
    WheelSelection selection(*wheel, &engine);
    // Value 743 is the 2.7 wave height of the option table above, which the decoded request must
    // show again.
    wheel->ApplyAccessoryValue(253, 743, false);
    ASSERT_TRUE(selection.Calculate());
    ASSERT_EQ(engine.requests.size(), 9u) << "SAMPLE 05's nine candidates";
    for (const RecSelInput& in : engine.requests) {
        // The decoder gives an empty optional for a request it does not accept, so this must be
        // checked before the fields are read.
        const std::optional<WheelInput> decoded = decodeWheelInput(in);
        ASSERT_TRUE(decoded.has_value()) << in[RecIn::WheelDiameter];
        EXPECT_EQ(decoded->waveHeight, 2.7);
        EXPECT_DOUBLE_EQ(decoded->limits.priceFactor, Ke());
    }
}

// --- Which candidates are asked and kept ---------------------------------------------------------

TEST_F(WheelSelectionTest, NothingIsAskedWithoutCandidatesOrValidDesignData)
{
    // Each row breaks one precondition and keeps the others valid, so a refusal can come only from
    // the value named in the row.
    const struct
    {
        const char* what;
        int firstDiameter;
        double outdoorM3s, exhaustM3s, setDropPa;
    } cases[] = {
        {"no candidates", 0, 2.0, 2.0, 150.0},
        {"no outdoor flow", 1200, 0.0, 2.0, 150.0},
        {"no exhaust flow", 1200, 2.0, 0.0, 150.0},
        {"a negative pressure drop", 1200, 2.0, 2.0, -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedEngine engine;
        WheelSelection selection(*wheel, &engine);
        // Only the first diameter is written. A zero there means no candidates, even though the
        // entries after it still hold the model's diameters.
        wheel->m_wheel.diametersMm[0] = c.firstDiameter;
        wheel->m_design.outdoorFlowM3s = c.outdoorM3s;
        wheel->m_design.exhaustFlowM3s = c.exhaustM3s;
        wheel->m_design.maxPressureDropPa = c.setDropPa;
        // Set beforehand so that the check below shows the refusal resetting it, not merely
        // leaving it false.
        wheel->m_state.loaded = true;
        EXPECT_FALSE(selection.Calculate());
        EXPECT_EQ(engine.calls(), 0);
        EXPECT_TRUE(selection.Rows().isEmpty());
        EXPECT_FALSE(wheel->m_state.loaded);
        EXPECT_FALSE(wheel->IsComplete());
    }
}

// A refusal has three sources here: a missing flow, a model without wheels, and candidates that
// all fail. The third is found only after the library has been asked, the other two before.
TEST_F(WheelSelectionTest, ASelectionThatChoosesNoWheelSaysWhy)
{
    const struct
    {
        const char* what;
        int firstDiameter;
        double outdoorM3s, exhaustM3s;
        int solutions;        // of each candidate
        const char* reason;   // a part of the reason in words; empty: a wheel is chosen
    } cases[] = {
        {"no outdoor flow", 1200, 0.0, 2.0, 1, "outdoor and exhaust air flows"},
        {"no exhaust flow", 1200, 2.0, 0.0, 1, "outdoor and exhaust air flows"},
        {"a model without wheels", 0, 2.0, 2.0, 1, "has no heat wheel"},
        {"no candidate meets the design", 1200, 2.0, 2.0, 0, "at least 70 % dry efficiency with at most 150 Pa"},
        {"a wheel chosen", 1200, 2.0, 2.0, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedEngine engine;
        // Holding c by reference is fine because the engine lives no longer than this pass of the
        // loop.
        engine.solutions = [&c](const RecSelInput&) { return c.solutions; };
        WheelSelection selection(*wheel, &engine);
        wheel->m_wheel.diametersMm[0] = c.firstDiameter;
        wheel->m_design.outdoorFlowM3s = c.outdoorM3s;
        wheel->m_design.exhaustFlowM3s = c.exhaustM3s;
        // These two limits are quoted in the expected reason "at least 70 % dry efficiency with at
        // most 150 Pa", so they must change together with that text.
        wheel->m_design.minEfficiencyPct = 70.0;
        wheel->m_design.maxPressureDropPa = 150.0;
        // One comparison covers both outcomes: a row without a reason expects success, the others
        // a refusal.
        EXPECT_EQ(selection.Calculate(), *c.reason == 0);
        if (*c.reason == 0) {
            EXPECT_TRUE(selection.RefusalText().isEmpty()) << qPrintable(selection.RefusalText());
        } else {
            EXPECT_TRUE(selection.RefusalText().contains(QLatin1String(c.reason))) << qPrintable(selection.RefusalText());
        }
    }
}

TEST_F(WheelSelectionTest, OnlyCandidatesWithASolutionAndAZeroStatusGiveRows)
{
    ScriptedEngine engine;
    // 1200 none, 1150 a status of 1e-9, the rest accepted
    engine.solutions = [](const RecSelInput& in) { return in[RecIn::WheelDiameter] == 1200.0 ? 0 : 1; };
    // A copy of the default script, taken before it is replaced. Calling engine.result from within
    // the new script would call the new script itself without end.
    const auto accepted = engine.result;
    engine.result = [accepted](const RecSelInput& in, RecRecord& out) {
        accepted(in, out);
        if (in[RecIn::WheelDiameter] == 1150.0)
            out[RecOut::Status] = 1e-9;
    };
    WheelSelection selection(*wheel, &engine);
    ASSERT_TRUE(selection.Calculate());
    // Nine candidates are asked; 1200 mm has no solution, which leaves eight results to read; 1150
    // mm is refused for its status, which leaves seven rows to name. Even 1e-9 counts as a nonzero
    // status.
    EXPECT_EQ(engine.requests.size(), 9u);
    EXPECT_EQ(engine.resultCalls, 8) << "no results of a candidate without solution";
    EXPECT_EQ(engine.modelCalls, 7) << "no name for a row not added";
    ASSERT_EQ(selection.Rows().size(), 7);
    // Rejected candidates leave no gap in the rows: the third candidate becomes row 0.
    EXPECT_EQ(selection.Rows()[0].diameterMm, 1100);
    EXPECT_EQ(selection.Rows()[0].modelName, QStringLiteral("W1100"));
    EXPECT_TRUE(wheel->m_state.loaded);
}

TEST_F(WheelSelectionTest, NoAcceptedWheelLeavesTheSectionIncomplete)
{
    ScriptedEngine engine;
    engine.solutions = [](const RecSelInput&) { return 0; };
    WheelSelection selection(*wheel, &engine);
    // Figures of an earlier wheel, put in so that the failed calculation can be seen to remove
    // them.
    wheel->m_wheel.chosen.wheelPrice = 900;
    wheel->m_wheel.chosen.side2PressureDropPa = 80.0;
    EXPECT_FALSE(selection.Calculate());
    EXPECT_TRUE(selection.Rows().isEmpty());
    EXPECT_FALSE(wheel->m_state.loaded);
    EXPECT_EQ(wheel->m_wheel.chosen.wheelPrice, 0);
    EXPECT_EQ(wheel->m_wheel.chosen.side2PressureDropPa, 0.0);
    // The value -1 marks that no wheel is chosen; a row built from a solution carries 1.
    EXPECT_EQ(wheel->m_wheel.chosen.one, -1);
    EXPECT_EQ(notices, 1) << "the main window still hears of it";
}

// --- Rows and prices -----------------------------------------------------------------------------

TEST_F(WheelSelectionTest, TheWheelPriceTakesKcUpTo2500MillimetresAndKsAbove)
{
    // The prices below are worked out with these factors, so a changed sample catalogue shows here
    // first.
    EXPECT_DOUBLE_EQ(Kc(), 1.10) << "sample factors";
    EXPECT_DOUBLE_EQ(Ks(), 1.25);
    // trunc(trunc(pe × K) × 1.08)
    EXPECT_EQ(WheelSelection::WheelPrice(1000.0, 2500), 1188);
    // One millimetre above the limit Ks applies: 1000 × 1.25 = 1250, × 1.08 = 1350.
    EXPECT_EQ(WheelSelection::WheelPrice(1000.0, 2501), 1350);
    // Both cuts matter: cutting only at the end would give 999.9 × 1.10 × 1.08 = 1187.88, so 1187
    // instead of 1186.
    EXPECT_EQ(WheelSelection::WheelPrice(999.9, 2500), 1186) << "1099.89 cut to 1099, × 1.08 = 1186.92";
    // The factor table is global, so the rollback puts the old value back at the end of the test;
    // without it later tests would price with 1.0.
    const QScopedValueRollback<double> kc(g_Discounts[30], 1.0);
    EXPECT_EQ(WheelSelection::WheelPrice(1000.0, 2500), 1080);
}

// The record is filled by hand, without a calculation, and nearly every entry gets a different
// number, so a figure taken from the wrong entry shows up.
TEST_F(WheelSelectionTest, ARowTakesTheSolutionsFigures)
{
    ScriptedEngine engine;
    const WheelSelection selection(*wheel, &engine);
    wheel->m_design.outdoorTempC = -10.0;
    wheel->m_design.exhaustTempC = 22.0;
    const CGas gas;
    RecRecord out{};
    out[25] = 1150.7;
    out[36] = 121.0;
    out[37] = 133.0;
    out[2] = 120.5;
    out[9] = 132.5;
    // Deliberately different from the 76.125 % that follows from the temperatures, so the test can
    // tell the library's figure from the one the row works out itself.
    out[5] = 76.2;
    out[22] = 2.61;
    out[38] = 2.58;
    out[35] = 180.0;
    out[58] = 77.4;
    out[15] = 45260.0;
    out[16] = 38940.0;
    out[19] = 143.5;
    out[21] = 2000.0;
    out[3] = 14.36;
    // Made from 14.36 °C and 40 % at 1.013 bar, so the row's way back from humidity ratio to
    // relative humidity must end at 40 %.
    out[4] = gas.GetHumidityRatio(14.36, 40.0, 1.013);
    out[10] = 1.74;
    out[11] = gas.GetHumidityRatio(1.74, 90.0, 1.013);
    const sRecup row = selection.BuildRow(out, QStringLiteral("RRH-1150"));
    // Cut, not rounded: 1150.7 gives 1150.
    EXPECT_EQ(row.diameterMm, 1150);
    EXPECT_EQ(row.diameterCopyMm, 1150);
    EXPECT_EQ(row.unitWidthMm, 1000);
    EXPECT_EQ(row.casingDepthMm, 290);
    EXPECT_EQ(row.side2PressureDropPa, 121.0);
    EXPECT_EQ(row.side3PressureDropPa, 133.0);
    EXPECT_EQ(row.libraryValue2, 120.5);
    EXPECT_EQ(row.libraryValue9, 132.5);
    EXPECT_EQ(row.libraryValue5, 76.2);
    EXPECT_EQ(row.libraryValue35, 180.0);
    EXPECT_EQ(row.dryEfficiencyPct, 77.4);
    // The library's powers are divided by 1000: 45260 gives 45.26 kW.
    EXPECT_DOUBLE_EQ(row.firstPowerKw, 45.26);
    EXPECT_DOUBLE_EQ(row.secondPowerKw, 38.94);
    EXPECT_EQ(row.wheelPrice, 2376) << "2000 × 1.10 × 1.08";
    EXPECT_EQ(row.wheelWeightKg, 143.5);
    // Temperatures are kept to one decimal, but the efficiency below uses the unrounded 14.36:
    // 24.36 / 32 = 76.125 %, whereas 14.4 would give 76.25 %.
    EXPECT_DOUBLE_EQ(row.supplyTempC, 14.4);
    EXPECT_DOUBLE_EQ(row.exhaustLeavingTempC, 1.7);
    EXPECT_DOUBLE_EQ(row.supplyRhPct, 40.0);
    EXPECT_DOUBLE_EQ(row.exhaustLeavingRhPct, 90.0);
    // 100 × (14.36 + 10) / 32
    EXPECT_NEAR(row.temperatureEfficiencyPct, 76.125, 1e-9);
    EXPECT_EQ(row.modelName, QStringLiteral("RRH-1150"));
    EXPECT_EQ(row.one, 1);
    EXPECT_EQ(row.rotorSpeedCode, 12);
    EXPECT_DOUBLE_EQ(row.supplyTempCopyC, 14.4);
    EXPECT_EQ(row.libraryValue5Copy, 76.2);
    EXPECT_DOUBLE_EQ(row.firstPowerCopyKw, 45.26);
}

// --- Choosing ------------------------------------------------------------------------------------

TEST_F(WheelSelectionTest, ChoosingTakesTheRowAndGivesTheUnitTheRecoverysAir)
{
    ScriptedEngine engine;
    WheelSelection selection(*wheel, &engine);
    // Choose takes an index into the rows, so they must be there first. This calculation picks the
    // cheapest wheel, the last row, so choosing row 2 is a real change.
    ASSERT_TRUE(selection.Calculate());
    // Changed after the calculation: Choose copies the design air as it stands at that moment,
    // while the rows stay as they were calculated.
    wheel->m_design.outdoorTempC = -15.0;
    wheel->m_design.outdoorRelHumidityPct = 85.0;
    wheel->m_design.exhaustTempC = 21.0;
    wheel->m_design.exhaustRelHumidityPct = 35.0;
    selection.Choose(2);
    EXPECT_EQ(wheel->m_wheel.chosenIndex, 2);
    EXPECT_EQ(wheel->m_wheel.chosen.diameterMm, 1100);
    EXPECT_EQ(offer.Treatment().m_dWinterOutdoorTemp, -15.0);
    EXPECT_EQ(offer.Treatment().m_dWinterOutdoorRH, 85.0);
    EXPECT_EQ(offer.Treatment().m_dWinterRecircTemp, 21.0);
    EXPECT_EQ(offer.Treatment().m_dWinterRecircRH, 35.0);
    for (const double flow : {offer.Treatment().m_dWinterOutdoorFlow, offer.Treatment().m_dSummerOutdoorFlow})
        EXPECT_EQ(flow, 10000.0);
    for (const double flow : {offer.Treatment().m_dWinterRecircFlow, offer.Treatment().m_dSummerRecircFlow})
        EXPECT_EQ(flow, 0.0);
    // an all-outdoor unit: the outdoor state twice, no recirculated point
    offer.EditTreatment().m_bSizeRecovery = 1;
    // Emptied before each AddConnectionPoints, so the count is that of one call.
    offer.EditTreatment().m_arrSectionPoints.clear();
    wheel->AddConnectionPoints();
    EXPECT_EQ(offer.Treatment().m_arrSectionPoints.size(), 2);

    // part of the supply air recirculated
    wheel->m_design.outdoorFlowM3s = 6000.0 / 3600.0;
    // Recirculated air is the unit's supply flow less the outdoor flow: 10000 − 6000 = 4000 m³/h.
    // It adds a third point to the chart.
    selection.Choose(0);
    EXPECT_EQ(offer.Treatment().m_dSummerOutdoorFlow, 6000.0);
    EXPECT_EQ(offer.Treatment().m_dSummerRecircFlow, 4000.0);
    offer.EditTreatment().m_arrSectionPoints.clear();
    wheel->AddConnectionPoints();
    EXPECT_EQ(offer.Treatment().m_arrSectionPoints.size(), 3);

    // 10 000 m³/h stored as 2.78 m³/s reads back as 10 008 m³/h: all outdoor air, none
    // recirculated, not -8 m³/h
    wheel->m_design.outdoorFlowM3s = 2.78;
    selection.Choose(0);
    EXPECT_EQ(offer.Treatment().m_dWinterOutdoorFlow, 10000.0);
    EXPECT_EQ(offer.Treatment().m_dWinterRecircFlow, 0.0);
    EXPECT_EQ(offer.Treatment().m_dSummerRecircFlow, 0.0);
}

// The nine rows have indexes 0 to 8, so 9 is the first one past the end. The index is stored as
// given, but the wheel's figures and the unit's air stay untouched.
TEST_F(WheelSelectionTest, AnIndexOutsideTheRowsKeepsTheChosenWheel)
{
    ScriptedEngine engine;
    WheelSelection selection(*wheel, &engine);
    ASSERT_TRUE(selection.Calculate());
    const sRecup before = wheel->m_wheel.chosen;
    // A value that differs from the design's outdoor temperature, so a copy of the design air
    // would be noticed.
    offer.EditTreatment().m_dWinterOutdoorTemp = 5.0;
    for (const int index : {-1, 9, 20}) {
        SCOPED_TRACE(index);
        // The calculation and the earlier passes have already sent notices; only those of this
        // Choose are to be counted.
        notices = 0;
        selection.Choose(index);
        EXPECT_EQ(wheel->m_wheel.chosenIndex, index);
        EXPECT_EQ(wheel->m_wheel.chosen.diameterMm, before.diameterMm);
        EXPECT_EQ(wheel->m_wheel.chosen.wheelPrice, before.wheelPrice);
        EXPECT_EQ(offer.Treatment().m_dWinterOutdoorTemp, 5.0) << "the unit's air stays";
        EXPECT_EQ(notices, 1);
    }
}

// The limit of 73 % is itself accepted: 72.9 warns, 73.0 does not. All candidates get the same
// efficiency, so it does not matter which one is chosen.
TEST_F(WheelSelectionTest, TheWarningLineFollowsTheChosenEfficiency)
{
    const struct
    {
        double efficiencyPct;
        bool warned;
    } cases[] = {{72.9, true}, {73.0, false}, {80.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.efficiencyPct);
        ScriptedEngine engine;
        engine.result = [&c](const RecSelInput& in, RecRecord& out) {
            out[RecOut::SizeEcho] = in[RecIn::WheelDiameter];
            out[RecOut::ThermalEfficiency] = c.efficiencyPct;
        };
        WheelSelection selection(*wheel, &engine);
        ASSERT_TRUE(selection.Calculate());
        EXPECT_EQ(selection.WarningText(), c.warned ? InterfaceText(95621) : QString());
    }
    // An empty QString equals a default one, so with a blank text the warned and unwarned cases
    // above could not be told apart.
    EXPECT_FALSE(InterfaceText(95621).trimmed().isEmpty());
}

TEST_F(WheelSelectionTest, ClearingDropsTheRowsAndTheChosenResults)
{
    ScriptedEngine engine;
    WheelSelection selection(*wheel, &engine);
    // All wheels cost the same, so the first candidate, 1200 mm, is chosen; the diameter check at
    // the end relies on that.
    engine.result = [](const RecSelInput& in, RecRecord& out) {
        out[RecOut::SizeEcho] = in[RecIn::WheelDiameter];
        out[RecOut::Price] = 1000.0;
        for (const int entry : {3, 5, 15, 36, 37, 19})
            out[std::size_t(entry)] = 10.0;
    };
    ASSERT_TRUE(selection.Calculate());
    selection.Clear();
    EXPECT_TRUE(selection.Rows().isEmpty());
    EXPECT_TRUE(selection.PriceOrder().isEmpty());
    const sRecup& chosen = wheel->m_wheel.chosen;
    EXPECT_EQ(chosen.one, -1);
    for (const double cleared : {chosen.supplyTempC, chosen.supplyRhPct, chosen.libraryValue5, chosen.firstPowerKw,
                                 chosen.side2PressureDropPa, chosen.side3PressureDropPa})
        EXPECT_EQ(cleared, 0.0);
    EXPECT_EQ(chosen.wheelPrice, 0);
    // Clear does not reset the whole record: weight and diameter survive, so they do not tell
    // whether a wheel is chosen, whereas the -1 above does.
    EXPECT_EQ(chosen.wheelWeightKg, 10.0) << "the other fields stay";
    EXPECT_EQ(chosen.diameterMm, 1200);
}

TEST_F(WheelSelectionTest, EqualPricesKeepTheCandidateOrder)
{
    ScriptedEngine engine;
    engine.result = [](const RecSelInput& in, RecRecord& out) {
        const double d = in[RecIn::WheelDiameter];
        out[RecOut::SizeEcho] = d;
        // After the factors these become 594 and 475, so the rows fall into two groups of equal
        // price.
        out[RecOut::Price] = d >= 1100.0 ? 500.0 : 400.0;
    };
    WheelSelection selection(*wheel, &engine);
    ASSERT_TRUE(selection.Calculate());
    // 1200, 1150, 1100 cost 500; 1050 to 800 cost 400
    EXPECT_EQ(selection.PriceOrder(), (QList<int>{3, 4, 5, 6, 7, 8, 0, 1, 2}));
    // The price order holds row indexes, not diameters: row 3 is the 1050 mm wheel, the first of
    // the six cheap ones.
    EXPECT_EQ(wheel->m_wheel.chosenIndex, 3) << "the first of the cheapest";
}

// --- Presets, choices, ecodesign figures ---------------------------------------------------------

TEST_F(WheelSelectionTest, APresetSetsTheOutdoorTemperatureAndCalculates)
{
    // Indexes 0 to 3 set a fixed outdoor temperature. Index 7 has none, so the -5 °C set before
    // stays, yet the index is stored as the zone and the calculation runs all the same.
    const struct
    {
        int index;
        double tempC;
    } cases[] = {{0, -26.0}, {1, -29.0}, {2, -32.0}, {3, -38.0}, {7, -5.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ScriptedEngine engine;
        WheelSelection selection(*wheel, &engine);
        wheel->m_design.outdoorTempC = -5.0;
        selection.ApplyPreset(c.index);
        EXPECT_EQ(wheel->m_design.outdoorTempC, c.tempC);
        EXPECT_EQ(wheel->m_design.zone, c.index);
        ASSERT_FALSE(engine.requests.empty()) << "calculated";
        // The request already carries the preset's temperature, so it must be set before the
        // calculation starts.
        EXPECT_EQ(engine.requests.front()[RecIn::SupplyTemperature], c.tempC);
    }
}

// The choice goes through the selection instead of straight to the section, because three things
// have to follow from it: the section takes the value, the candidates are asked again, and the
// unit price, which no longer matches, is dropped.
TEST_F(WheelSelectionTest, AnAccessoryChoiceSelectsAgainAndVoidsThePriceTotal)
{
    ScriptedEngine engine;
    WheelSelection selection(*wheel, &engine);
    ASSERT_TRUE(selection.Calculate());
    offer.EditFigures().m_curUnitPrice = Currency::fromDouble(1234.0);
    // Forgets the first calculation's requests, so the nine counted below come from the accessory
    // change alone.
    engine.requests.clear();
    selection.OnAccessoryChanged(CRecupRotativoSect::kExecutionOption, CRecupRotativoSect::kHorizontalExecution);
    EXPECT_FALSE(offer.Unit().m_bVertical) << "the section took the choice";
    EXPECT_EQ(engine.requests.size(), 9u);
    EXPECT_EQ(wheel->m_wheel.chosen.one, 1) << "a wheel chosen again";
    EXPECT_EQ(offer.Figures().m_curUnitPrice, Currency());
}

TEST_F(WheelSelectionTest, TheEfficiencyBonusAndTheEcodesignMinimum)
{
    const struct
    {
        double efficiencyPct;
        int bonus;
        bool below;
    } cases[] = {{60.0, 0, true}, {67.0, 0, true}, {70.0, 90, true}, {72.9, 177, true}, {73.0, 180, false},
                 {90.0, 690, false}};
    // The bonus is 30 for each percent above 67: 72.9 gives 5.9 × 30 = 177 and 90 gives 23 × 30 =
    // 690. Below 67 it stays 0 instead of going negative, so 60 does not give -210. The minimum is
    // a separate limit of 73 %, so 70 % earns a bonus and still counts as below.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.efficiencyPct);
        EXPECT_EQ(RecoverySelectionRules::EfficiencyBonus(c.efficiencyPct), c.bonus);
        EXPECT_EQ(RecoverySelectionRules::IsBelowEcodesignEfficiency(c.efficiencyPct), c.below);
    }
}

// --- On the program's engine and the sample catalogue ---------------------------------------------

TEST_F(WheelSelectionTest, TheSampleWheelsComeByPriceAndTheChoiceSurvivesARecalculation)
{
    // 3000 m³/h each way at -10 °C / 22 °C, within 250 Pa
    wheel->m_design.outdoorFlowM3s = 3000.0 / 3600.0;
    wheel->m_design.exhaustFlowM3s = 3000.0 / 3600.0;
    wheel->m_design.outdoorTempC = -10.0;
    wheel->m_design.maxPressureDropPa = 250.0;
    // No minimum efficiency, so of the two design limits only the pressure drop can rule a wheel
    // out.
    wheel->m_design.minEfficiencyPct = 0.0;
    // Without an engine argument the selection uses the program's own engine, so the rows below
    // are real results and only their order and plausible ranges are checked.
    WheelSelection selection(*wheel);
    ASSERT_TRUE(selection.Calculate());
    const QList<sRecup>& rows = selection.Rows();
    ASSERT_GE(rows.size(), 3);
    const QList<int>& order = selection.PriceOrder();
    // Compares neighbours in the price order; equal prices are allowed.
    for (int i = 1; i < order.size(); ++i)
        EXPECT_LE(rows[order[i - 1]].wheelPrice, rows[order[i]].wheelPrice);
    for (const sRecup& row : rows) {
        EXPECT_GT(row.wheelPrice, 0);
        EXPECT_GT(row.dryEfficiencyPct, 50.0);
        EXPECT_FALSE(row.modelName.isEmpty());
    }
    // a new section takes the cheapest
    EXPECT_EQ(wheel->m_wheel.chosenIndex, order.front());
    EXPECT_TRUE(wheel->IsComplete());
    EXPECT_EQ(wheel->m_wheel.chosen.diameterMm, rows[order.front()].diameterMm);

    // a stored choice is chosen again
    const int other = order.back();
    // The last in price order, so a recalculation that simply fell back to the cheapest would show
    // in the index.
    selection.Choose(other);
    ASSERT_TRUE(selection.Calculate());
    EXPECT_EQ(wheel->m_wheel.chosenIndex, other);
    EXPECT_EQ(wheel->m_wheel.chosen.diameterMm, rows[other].diameterMm);

    // a stored choice past the rows (a reload) takes the cheapest, with its price and drops
    wheel->m_wheel.chosenIndex = 40;
    ASSERT_TRUE(selection.Calculate());
    EXPECT_EQ(wheel->m_wheel.chosenIndex, order.front());
    EXPECT_GT(wheel->m_wheel.chosen.wheelPrice, 0);
    EXPECT_GT(wheel->GetSidePressureDrop(2), 0.0);
    EXPECT_TRUE(wheel->IsComplete());
}

// The row's efficiency divides by exhaust minus outdoor temperature, here 22 − 22 = 0. In that
// case the row takes the library's ratio from entry 5 instead of producing an infinite or
// undefined number.
TEST_F(WheelSelectionTest, EqualInletTemperaturesGiveFiniteRows)
{
    wheel->m_design.outdoorFlowM3s = 3000.0 / 3600.0;
    wheel->m_design.exhaustFlowM3s = 3000.0 / 3600.0;
    wheel->m_design.outdoorTempC = 22.0;
    wheel->m_design.exhaustTempC = 22.0;
    wheel->m_design.maxPressureDropPa = 250.0;
    wheel->m_design.minEfficiencyPct = 0.0;
    WheelSelection selection(*wheel);
    ASSERT_TRUE(selection.Calculate());
    for (const sRecup& row : selection.Rows()) {
        EXPECT_TRUE(std::isfinite(row.temperatureEfficiencyPct));
        EXPECT_EQ(row.temperatureEfficiencyPct, row.libraryValue5) << "the library's own ratio";
        EXPECT_GT(row.temperatureEfficiencyPct, 0.0);
    }
}

// --- The air the wheel gives the coils after it ------------------------------------------------------

TEST_F(WheelSelectionTest, CoilsAfterTheChosenWheelTakeItsSupplyAir)
{
    // the library's supply air 14.36 °C at 40 %, a temperature ratio of 75 % and a humidity
    // efficiency of 50 %
    ScriptedEngine engine;
    const CGas gas;
    // Each candidate gets the same air figures, so the coils' inlet does not depend on which wheel
    // turns out to be the cheapest.
    engine.result = [&gas](const RecSelInput& in, RecRecord& out) {
        out[RecOut::SizeEcho] = in[RecIn::WheelDiameter];
        out[RecOut::Price] = in[RecIn::WheelDiameter];
        out[RecOut::SupplyOutletTemperature] = 14.36;
        out[RecOut::SupplyOutletHumidity] = gas.GetHumidityRatio(14.36, 40.0, 1.013);
        out[RecOut::TemperatureRatio] = 75.0;
        out[RecOut::HumidityEfficiency] = 50.0;
    };
    // Both coils are created after the wheel, so they stand behind it and can take its supply air.
    auto* heating = dynamic_cast<CBatteriaSect*>(offer.CreateSection(SectionType::HeatingWaterCoil, -1));
    auto* cooling = dynamic_cast<CBatteriaSect*>(offer.CreateSection(SectionType::CoolingWaterCoil, -1));
    ASSERT_TRUE(heating && cooling);
    offer.RenumberSections(false);
    offer.EditTreatment().m_bTreatmentCalc = 1;
    offer.EditTreatment().m_bSizeRecovery = 1;
    offer.EditTreatment().m_dSummerOutdoorTemp = 32.0;
    offer.EditTreatment().m_dSummerOutdoorRH = 50.0;
    offer.EditTreatment().m_dSummerRecircTemp = 26.0;
    offer.EditTreatment().m_dSummerRecircRH = 50.0;

    // before a wheel is chosen the coil rates from the winter mixture
    ASSERT_TRUE(heating->ComputeInletAir(false, false));
    // No calculation has run yet, so there is no wheel air to take; this is the same fallback that
    // Clear brings back at the end.
    EXPECT_EQ(heating->inputs.inletAirTempC, offer.Treatment().m_dTreatWinterTemp);

    WheelSelection selection(*wheel, &engine);
    ASSERT_TRUE(selection.Calculate());
    // The values below hold for an all-outdoor unit, so the test stops here if part of the air is
    // recirculated.
    ASSERT_EQ(offer.Treatment().m_dWinterRecircFlow, 0.0) << "all outdoor air";
    heating->inputs.dutyValue = 0.0;
    ASSERT_TRUE(heating->ComputeInletAir(false, false));
    EXPECT_DOUBLE_EQ(heating->inputs.inletAirTempC, 14.4) << "the wheel's supply temperature to one decimal";
    EXPECT_DOUBLE_EQ(heating->inputs.inletHumidity, 40.0);
    // The coil takes the figures as the chosen row stores them, already rounded, so an exact
    // comparison holds.
    EXPECT_EQ(heating->inputs.inletAirTempC, wheel->m_wheel.chosen.supplyTempC);
    EXPECT_EQ(heating->inputs.inletHumidity, wheel->m_wheel.chosen.supplyRhPct);
    // on the chart the wheel takes the outdoor air to its supply air
    offer.EditTreatment().m_arrSectionPoints.clear();
    wheel->AddConnectionPoints();
    ASSERT_GE(offer.Treatment().m_arrSectionPoints.size(), 2);
    // The first point is the outdoor air as entered, the second the air leaving the wheel, with
    // the same rounded values the coil received.
    EXPECT_EQ(offer.Treatment().m_arrSectionPoints[0].temp, wheel->m_design.outdoorTempC);
    EXPECT_EQ(offer.Treatment().m_arrSectionPoints[1].temp, 14.4);
    EXPECT_EQ(offer.Treatment().m_arrSectionPoints[1].ur, 40.0);

    // Summer: 32 °C / 50 % outdoor towards 26 °C / 50 % return air by 75 % and 50 %:
    // 27.5 °C; the humidity ratios 14.96 and 10.50 g/kg meet at 12.73 g/kg, a vapour pressure of
    // 2.031 kPa against 3.673 kPa saturated at 27.5 °C (ASHRAE): 55.3 %.
    ASSERT_TRUE(cooling->ComputeInletAir(true, false));
    // The scripted solution describes winter air only, so the summer inlet is worked out from its
    // two efficiencies: 32 − 0.75 × (32 − 26) = 27.5 °C.
    EXPECT_NEAR(cooling->inputs.inletAirTempC, 27.5, 1e-9);
    // 14.96 − 0.50 × (14.96 − 10.50) = 12.73 g/kg, and 2.031 / 3.673 = 55.3 %. The tolerance
    // leaves room for small differences between saturation formulas.
    EXPECT_NEAR(cooling->inputs.inletHumidity, 55.31, 0.1);

    // a cleared wheel gives nothing: the coils fall back to the mixtures
    selection.Clear();
    ASSERT_TRUE(cooling->ComputeInletAir(true, false));
    // Summer falls back just as winter did before the choice, so a coil calculated after Clear
    // does not keep the air of the dropped wheel.
    EXPECT_EQ(cooling->inputs.inletAirTempC, offer.Treatment().m_dTreatSummerTemp);
}

} // namespace
