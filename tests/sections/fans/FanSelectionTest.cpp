/*
 * Checks how FanSelection gives a fan section its motor: by rated power, size limit and running
 * frequency, from the MOTORI table or from the motor built into the fan. The first tests call
 * static functions on plain values. The fixture tests start the program on the sample databases,
 * fill in the chosen fan, run SelectMotor and read the outcome from the section's motor record,
 * its calculation error and what the recording host was told. Fan, host and notice counter live
 * for a whole test, so tests that loop over cases reset what the previous case could have left.
 * The last tests check the table itself against the fan catalogue and the efficiency formula.
 */
#include "sections/fans/FanSelection.h"

#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "platform/db/CRowset.h"
#include "platform/fanlib/ComefriLibrary.h"
#include "platform/fanlib/FanCatalogue.h"
#include "platform/fanlib/FanMotor.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanAccessoryRules.h"

#include "sections/fans/RecordingFanHost.h"
#include "support/ScopedLocale.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <QList>
#include <QMap>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// kEfficiency is the accessory kind and the three IE constants are values it can hold; kMotorText
// is the control under which the host records the motor's text.
constexpr int kEfficiency = 54;
constexpr int kIE1 = 154;
constexpr int kIE2 = 172;
constexpr int kIE3 = 733;
constexpr int kMotorText = 1140;

// motors made by a test: kW, poles, rated rpm
using MotorRows = std::vector<std::tuple<double, const char*, int>>;

// --- Without the catalogue ---------------------------------------------------------------------

TEST(FanSelectionFrequencies, FollowTheFanSpeedAndThePowerReserve)
{
    // Both frequencies are whole numbers, so they are compared exactly. The maximum starts from
    // the operating frequency already rounded: 41 x 1.2031 gives 49, while the unrounded 41.38 x
    // 1.2031 = 49.8 would give 50.
    struct Case
    {
        const char* what;
        const char* designation;
        int ratedRpm;
        double ratedKw, fanRpm, absorbedKw;
        double operatingHz, maximumHz;
    };
    // 1200 / 1450 x 50 = 41.4 -> 41; 41 x (5.5 x 0.95 / 3.0)^(1/3) = 41 x 1.2031 = 49.3 -> 49
    // 2668 / 2900 x 50 = 46; 46 x (2.2 x 0.95 / 2.09)^(1/3) = 46 x 1.0 = 46
    const Case cases[] = {
        {"a four-pole motor below its speed", "M132S-4", 1450, 5.5, 1200, 3.0, 41, 49},
        {"a two-pole motor at 46 Hz with no reserve", "M90S-2", 2900, 2.2, 2668, 2.09, 46, 46},
        {"no motor", "", 1450, 5.5, 1200, 3.0, 0, 0},
    };
    for (const Case& c : cases) {
        infoMotore motor;
        // The empty designation alone marks the case without a motor: its other numbers equal
        // those of the first case, yet both frequencies must be 0.
        motor.designation = QString::fromLatin1(c.designation);
        motor.ratedSpeedRpm = c.ratedRpm;
        motor.ratedPowerKw = c.ratedKw;
        const MotorFrequencies frequencies = FanSelection::FrequenciesOf(motor, c.fanRpm, c.absorbedKw);
        EXPECT_EQ(frequencies.operatingHz, c.operatingHz) << c.what;
        EXPECT_EQ(frequencies.maximumHz, c.maximumHz) << c.what;
    }
}

TEST(FanSelectionNames, AnEcModelCodeNamesItsMotorPowerAndRails)
{
    // The power is the number after the last "-". The rails run from "L101" to the end and need
    // only that mark, while the designation needs both a "-" and an "L101" after it, as the last
    // two cases show.
    struct Case
    {
        const char* model;
        const char* designation;
        double ratedKw;
        const char* rails;
    };
    const Case cases[] = {
        {"NPL400EC-M90L101-2.2", "M90", 2.2, "L101-2.2"},
        {"X-M112L101-4.0", "M112", 4.0, "L101-4.0"},
        {"NPA450EC-M100-3.0", "", 3.0, ""},        // no "L101": no designation, no rails
        {"M100L101-3.0", "", 3.0, "L101-3.0"},     // no "-" before it: none either
    };
    for (const Case& c : cases) {
        const ComefriEcMotor motor = ComefriEcMotor::Of(QString::fromLatin1(c.model));
        EXPECT_EQ(motor.designation, QString::fromLatin1(c.designation)) << c.model;
        EXPECT_DOUBLE_EQ(motor.ratedPowerKw, c.ratedKw) << c.model;
        EXPECT_EQ(motor.railPriceCode, QString::fromLatin1(c.rails)) << c.model;
    }
}

TEST(FanSelectionNames, PoleDigitsAndEfficiencyClassesMapToTheirCodes)
{
    // The codes are not in step with the pole count: eight poles give 6, not 3. A character that
    // is no known pole digit, here 'E' and '0', counts as four poles.
    const std::pair<char, int> poles[] = {{'2', 0}, {'4', 1}, {'6', 2}, {'8', 6}, {'E', 1}, {'0', 1}};
    for (const auto& [digit, type] : poles)
        EXPECT_EQ(FanSelection::PoleTypeOfDigit(QChar::fromLatin1(digit)), type) << digit;
    // The results are the DITTA values of the motor table. An option that is none of the three
    // classes, such as -1 or 999, falls to maker 1, the same as IE1.
    const std::pair<int, int> makers[] = {{kIE2, 4}, {kIE3, 5}, {kIE1, 1}, {-1, 1}, {999, 1}};
    for (const auto& [item, maker] : makers)
        EXPECT_EQ(FanSelection::MotorMakerOf(item), maker) << item;
}

// --- On the sample catalogue -------------------------------------------------------------------

class MotorSelectionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The databases have to be in place before InitInstance starts the program on them; the
        // messages of the start are then dropped, so that the capture holds only those of the
        // test.
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        capture.clear();
        // The handler captures this fixture, so the previous one is kept and put back in TearDown
        // before the fixture is gone.
        previousHandler = SetSectionChangedHandler([this] { ++notices; });
        // Without this flag SelectMotor returns having done nothing, which the first fixture test
        // checks.
        fan.m_state.loaded = true;
        fan.selection.maker = CVentMandata::kMakerComefri;
        fan.selection.technology = CVentMandata::kComefriFan;
        // With no margin the absorbed power is compared as it stands; the cases at exactly 2.2 kW
        // and 0.55 kW rely on it.
        fan.selection.motorMarginPercent = 0.0;
        fan.SetAccessoryValue(kEfficiency, kIE3);
    }
    void TearDown() override
    {
        SetSectionChangedHandler(previousHandler);
        theApp.ExitInstance();
    }

    // a housed fan of the first library at a duty, with a separate motor
    void AcFan(int speedRpm, double absorbedKw, float largestMotorKw)
    {
        fan.chosenFan = {};
        // A code without "EC", so the motor is looked up in the table rather than read from the
        // code.
        fan.chosenFan.modelCode = "NPL500-S4";
        fan.chosenFan.designation = "NPL 500";
        fan.chosenFan.displayName = "NPL 500";
        fan.chosenFan.speedRpm = speedRpm;
        fan.chosenFan.absorbedPowerKw = absorbedKw;
        fan.chosenFan.maxMotorKw = largestMotorKw;
    }

    // the maker's motors replaced by the test's
    void ReplaceMotors(int maker, const MotorRows& motors)
    {
        CDBMacchine& catalogue = appSessions().m_dbMacchine;
        // Only this maker's rows go. The others stay in the table, so a test that means to see
        // just its own motors must also choose the efficiency class of this maker.
        ASSERT_TRUE(catalogue.ExecuteSQL(QStringLiteral("DELETE FROM MOTORI WHERE DITTA = ?"), {maker}));
        for (const auto& [kw, poles, rpm] : motors) {
            // The pole type comes from the same function the selection uses, so the row agrees
            // with its digit: {2.2, "4", 1450} is stored as "T2.2-4" with type 1. Price code,
            // rails and efficiency are fixed fillers.
            ASSERT_TRUE(catalogue.ExecuteSQL(
                QStringLiteral("INSERT INTO MOTORI (DESCRIZIONE, KW, POLI, KW2, GIRI, DITTA, CODICEPREZZO, TIPOPOLI, "
                               "IDSLITTA, RENDIMENTO) VALUES (?, ?, ?, 0, ?, ?, 'TEST', ?, 1, 80)"),
                {QStringLiteral("T%1-%2").arg(kw).arg(QLatin1String(poles)), kw, QLatin1String(poles), rpm, maker,
                 FanSelection::PoleTypeOfDigit(QChar::fromLatin1(poles[0]))}));
        }
    }

    // With the value 1 a search that ends without a motor of the first class is followed by a
    // retry that accepts a slow one. Set it before the selection runs.
    void SetLowFrequencyRule(int value) { platform::profile().writeInt(QStringLiteral("Options"), QStringLiteral("Freq"), value); }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    CVentMandata fan;
    // Keeps a reference to fan, so it is declared after it.
    RecordingFanHost host{fan};
    SectionChangedHandler previousHandler;
    // Counts the section-changed notices since the test last set it to 0.
    int notices = 0;
};

TEST_F(MotorSelectionTest, NothingHappensWhileNoSearchHasCompleted)
{
    AcFan(1400, 2.0, 4.0f);
    fan.m_state.loaded = false;
    // A marker value: if it survives, the motor record was not rewritten.
    fan.motor.designation = QStringLiteral("before");
    FanSelection selection(fan, host);
    selection.SelectMotor();
    EXPECT_EQ(fan.motor.designation, QStringLiteral("before"));
    EXPECT_TRUE(host.texts.isEmpty());
    EXPECT_TRUE(host.titles.isEmpty());
    EXPECT_EQ(notices, 0);
}

// Each case on motors of maker 1 (IE1) made by the test, with no fallback to other makers.
TEST_F(MotorSelectionTest, SeparateMotorsMustBeStrongEnoughNotTooBigAndFastEnough)
{
    struct Case
    {
        const char* what;
        MotorRows motors;
        int fanRpm;
        double absorbedKw;
        float largestKw;
        int error;          // 0: a motor of acceptedKw
        double acceptedKw;
    };
    // The limit is 46 Hz, tested before rounding: 1334 / 1450 x 50 is exactly 46 and passes, while
    // 1333 gives 45.97, which would round to 46 but is refused. In the third case the two-pole
    // motor would run at 1400 / 2900 x 50 = 24 Hz and the 5.5 kW one exceeds 4.0 kW; the slow
    // motor's error is the one that remains. Power and size limits both include equality.
    const Case cases[] = {
        {"no motor reaches the power", {{1.1, "4", 1450}, {2.2, "4", 1450}}, 1400, 3.0, 5.5f, 104070, 0},
        {"the strong one is above the fan's largest", {{1.1, "4", 1450}, {2.2, "4", 1450}}, 1400, 2.0, 1.5f, 104080, 0},
        {"too big and too slow: the slow one's text stays", {{3.0, "2", 2900}, {5.5, "4", 1450}}, 1400, 2.5, 4.0f,
         104090, 0},
        {"the power exactly, the fan's largest exactly", {{2.2, "4", 1450}}, 1400, 2.2, 2.2f, 0, 2.2},
        {"exactly 46 Hz", {{2.2, "4", 1450}}, 1334, 2.0, 5.5f, 0, 2.2},
        {"just below 46 Hz", {{2.2, "4", 1450}}, 1333, 2.0, 5.5f, 104090, 0},
        {"a slow two-pole motor passed for a four-pole one", {{3.0, "2", 2900}, {3.0, "4", 1450}}, 1400, 2.5, 5.5f, 0,
         3.0},
    };
    for (const Case& c : cases) {
        ReplaceMotors(1, c.motors);
        // Written to the section directly, not through the host, so it does not appear in
        // efficiencyWrites and the check below sees only what the selection changed.
        fan.SetAccessoryValue(kEfficiency, kIE1);
        fan.SetCalcError(0);
        AcFan(c.fanRpm, c.absorbedKw, c.largestKw);
        notices = 0;
        FanSelection selection(fan, host);
        selection.SelectMotor();
        EXPECT_EQ(fan.GetCalcError(), c.error) << c.what;
        if (c.error == 0) {
            EXPECT_DOUBLE_EQ(fan.motor.ratedPowerKw, c.acceptedKw) << c.what;
            // The column equals the maker's number: 1 for IE1 here, 5 for the IE3 motors further
            // down.
            EXPECT_EQ(fan.motor.discountColumn, 1) << c.what;
            EXPECT_GT(fan.motor.rowNumber, 0) << c.what;
        } else {
            EXPECT_EQ(fan.motor.rowNumber, infoMotore::kNoMotor) << c.what;
            // The host notes the error at the moment of each title update, so this also proves
            // that the error was set before the title was refreshed.
            EXPECT_EQ(host.titles.last(), c.error) << c.what;
        }
        EXPECT_GE(notices, 1) << c.what;
        // An entry here would mean the search had moved to another class, and so to motors the
        // test did not make.
        EXPECT_TRUE(host.efficiencyWrites.isEmpty()) << c.what;
    }
}

TEST_F(MotorSelectionTest, AnAcceptedMotorBringsItsRowItsRailsAndItsFrequencies)
{
    // 2.0 kW at 1400 rpm: the two-pole rows run below 46 Hz, the IE3 four-pole 2.2 kW motor
    // (frame 100LA on the 400 mm rails 2) gives 1400 / 1450 x 50 = 48 Hz
    AcFan(1400, 2.0, 4.0f);
    FanSelection selection(fan, host);
    selection.SelectMotor();
    EXPECT_EQ(fan.GetCalcError(), 0);
    const infoMotore& motor = fan.motor;
    EXPECT_EQ(motor.designation, QStringLiteral("M100LA-4 IE3 (sample)"));
    EXPECT_DOUBLE_EQ(motor.ratedPowerKw, 2.2);
    EXPECT_EQ(motor.polesText, QStringLiteral("4"));
    EXPECT_EQ(motor.ratedSpeedRpm, 1450);
    // Maker 5, from the IE3 class that SetUp chose.
    EXPECT_EQ(motor.discountColumn, 5);
    EXPECT_EQ(motor.poleType, 1);
    EXPECT_EQ(motor.priceCode, QStringLiteral("MOTIE3-4P-2.2"));
    EXPECT_EQ(motor.inverterPriceCode, QStringLiteral("INV-2.2"));
    EXPECT_EQ(motor.railBaseWidthMm, 400);
    EXPECT_EQ(motor.railBaseHeightMm, 45);
    EXPECT_EQ(motor.railPriceCode, QStringLiteral("SLITTA2"));
    EXPECT_EQ(motor.shortValue, 100);
    // The tolerance is half a unit of the first decimal, so a table value rounded to one decimal
    // still matches.
    EXPECT_NEAR(motor.efficiencyPercent, fanlib::FanMotor::iecEfficiencyPercent("IE3", 4, 2.2), 0.05);
    EXPECT_EQ(selection.State().poleType, 1);
    EXPECT_EQ(selection.State().motors.size(), 1);
    EXPECT_EQ(fan.operatingFrequencyHz, 48);
    // 48 x (2.2 x 0.95 / 2.0)^(1/3) = 48 x 1.0155 = 48.7
    EXPECT_EQ(fan.maxFrequencyHz, 49);
    EXPECT_EQ(host.texts.value(kMotorText), QStringLiteral("M100LA-4 IE3 (sample) 2.2kW"));
    EXPECT_GE(host.transfers, 1);

    // Same fan and duty, selected again under a locale with a decimal comma: only the mark in the
    // shown power may differ.
    const ScopedLocale italian("it_IT");
    FanSelection again(fan, host);
    again.SelectMotor();
    EXPECT_EQ(host.texts.value(kMotorText), QStringLiteral("M100LA-4 IE3 (sample) 2,2kW"))
        << "the interface language's decimal mark, as the frequencies beside it";
}

TEST_F(MotorSelectionTest, ASmallDutyOfTheFirstLibraryTakesTheBasicClass)
{
    // 0.55 kW exactly: class IE1 (maker 1); its 0.55 kW four-pole motor, exactly strong enough
    AcFan(2000, 0.55, 0.75f);
    FanSelection selection(fan, host);
    selection.SelectMotor();
    // SetUp chose IE3, so this one write is the selection's own step down to IE1, made through the
    // host so that the form's grid follows.
    EXPECT_EQ(host.efficiencyWrites, QList<int>{kIE1});
    EXPECT_EQ(fan.GetAccessoryValue(kEfficiency), kIE1);
    EXPECT_EQ(fan.motor.discountColumn, 1);
    EXPECT_DOUBLE_EQ(fan.motor.ratedPowerKw, 0.55);
    // A two-pole motor would run at 2000 / 2900 x 50 = 34 Hz, below the limit, so the four-pole
    // one at 69 Hz is the first that fits.
    EXPECT_EQ(fan.motor.polesText, QStringLiteral("4"));
    EXPECT_EQ(fan.GetCalcError(), 0);
}

TEST_F(MotorSelectionTest, SlowFansFallBackThroughTheClassesAndThenStop)
{
    struct Case
    {
        const char* what;
        int technology;
        int option;
        QList<int> writes;   // the efficiency class after each pass that found nothing
    };
    // at 600 rpm even an eight-pole motor runs at 600 / 720 x 50 = 42 Hz
    const Case cases[] = {
        {"IE3, then IE2, then IE1", CVentMandata::kComefriFan, kIE3, {kIE2, kIE1}},
        {"IE2 of another technology stays IE2 with maker 1, once", CVentMandata::kPremiumMotor, kIE2, {kIE2, kIE2}},
    };
    // The list of writes keeps repeats, so the two equal entries of the second case show that the
    // fallback ends there instead of going round in the same class.
    for (const Case& c : cases) {
        fan.selection.technology = c.technology;
        fan.SetAccessoryValue(kEfficiency, c.option);
        // The host outlives the cases, so the writes of the previous one are removed first.
        host.efficiencyWrites.clear();
        AcFan(600, 1.0, 5.5f);
        FanSelection selection(fan, host);
        selection.SelectMotor();
        EXPECT_EQ(host.efficiencyWrites, c.writes) << c.what;
        EXPECT_EQ(fan.GetCalcError(), 104090) << c.what;
        EXPECT_EQ(fan.motor.rowNumber, infoMotore::kNoMotor) << c.what;
        EXPECT_EQ(fan.operatingFrequencyHz, 0) << c.what;
    }
}

TEST_F(MotorSelectionTest, WithTheLowFrequencyOptionTheFirstClassIsRetriedForASlowMotor)
{
    SetLowFrequencyRule(1);
    struct Case
    {
        const char* what;
        int fanRpm;
        double absorbedKw;
        float largestKw;
        // The classes written through the host, in order; the last one is the class the retry
        // works in.
        QList<int> writes;
        const char* poles;
        double kw;
        double operatingHz, maximumHz;
    };
    const Case cases[] = {
        // no IE3 motor runs fast enough: the retry takes the first strong enough of the poles
        // after the last slow one seen (8); 600 / 720 x 50 = 42; 42 x (1.1 x 0.95)^(1/3) = 42.6
        {"nothing found", 600, 1.0, 5.5f, {kIE3}, "8", 1.1, 42, 43},
        // the small duty took IE1 and found its eight-pole 0.55 kW motor at 49 Hz; the retry in
        // IE3 takes the pole count remembered in IE1's pass (6): 700 / 960 x 50 = 36;
        // 36 x (0.55 x 0.95 / 0.5)^(1/3) = 36.5
        {"found in another class", 700, 0.5, 0.75f, {kIE1, kIE3}, "6", 0.55, 36, 37},
    };
    for (const Case& c : cases) {
        // The class must be put back for each case, since the selection itself may have changed it
        // in the section.
        fan.SetAccessoryValue(kEfficiency, kIE3);
        host.efficiencyWrites.clear();
        AcFan(c.fanRpm, c.absorbedKw, c.largestKw);
        FanSelection selection(fan, host);
        selection.SelectMotor();
        EXPECT_EQ(host.efficiencyWrites, c.writes) << c.what;
        // The retry fills in a motor but does not lift the error: the section keeps 104090 and
        // stays incomplete, although its record and frequencies are set.
        EXPECT_EQ(fan.GetCalcError(), 104090) << c.what;
        EXPECT_FALSE(fan.IsComplete()) << c.what;
        // Maker 5 in both cases, even where the search had already found a motor in IE1: the retry
        // goes back to the class first asked for.
        EXPECT_EQ(fan.motor.discountColumn, 5) << c.what;
        EXPECT_EQ(fan.motor.polesText, QLatin1String(c.poles)) << c.what;
        EXPECT_DOUBLE_EQ(fan.motor.ratedPowerKw, c.kw) << c.what;
        EXPECT_EQ(fan.operatingFrequencyHz, c.operatingHz) << c.what;
        EXPECT_EQ(fan.maxFrequencyHz, c.maximumHz) << c.what;
    }
}

TEST_F(MotorSelectionTest, AnotherPoleTypeTakesNoMotorAndKeepsTheRecord)
{
    AcFan(1400, 2.0, 4.0f);
    FanSelection selection(fan, host);
    selection.SelectMotor();
    // The rest only means something if a four-pole motor was in place before the type changes.
    ASSERT_EQ(fan.motor.ratedSpeedRpm, 1450);
    notices = 0;
    // Type 2 stands for six poles. It is set in the selection's state first, because
    // OnMotorTypeChanged takes no argument and reads the type from there.
    selection.State().poleType = 2;
    selection.OnMotorTypeChanged();
    // The row number tells whether a motor is chosen. Designation and frequency keep their old
    // values, so they must not be used for that.
    EXPECT_EQ(fan.motor.rowNumber, infoMotore::kNoMotor);
    EXPECT_EQ(fan.motor.designation, QStringLiteral("M100LA-4 IE3 (sample)"));
    EXPECT_TRUE(host.texts.value(kMotorText).isEmpty());
    EXPECT_EQ(fan.operatingFrequencyHz, 48);
    EXPECT_EQ(notices, 1);
}

TEST_F(MotorSelectionTest, AComefriEcFanCarriesItsMotorInItsModelCode)
{
    fan.chosenFan = {};
    fan.chosenFan.modelCode = "NPL400EC-M90L101-2.2";
    fan.chosenFan.designation = "ECPL 400";
    fan.chosenFan.displayName = "ECPL 400";
    fan.chosenFan.speedRpm = 2000;
    fan.chosenFan.absorbedPowerKw = 1.8;
    // The fraction tells cutting off from rounding: 2590.7 must become 2590, not 2591.
    fan.chosenFan.motorRatedSpeedRpm = 2590.7;
    fan.chosenFan.maxSpeedRpmReal = 2590.7;
    fan.chosenFan.motorEfficiencyPercent = 88.4;
    fan.chosenFan.motorCurrentA = 3.9;
    FanSelection selection(fan, host);
    selection.SelectMotor();
    const infoMotore& motor = fan.motor;
    EXPECT_EQ(motor.rowNumber, infoMotore::kIntegratedMotor);
    EXPECT_EQ(motor.designation, QStringLiteral("M90"));
    EXPECT_DOUBLE_EQ(motor.ratedPowerKw, 2.2);
    EXPECT_EQ(motor.railPriceCode, QStringLiteral("L101-2.2"));
    EXPECT_EQ(motor.polesText, QStringLiteral("n/a"));
    EXPECT_EQ(motor.poleType, 0);
    EXPECT_EQ(motor.ratedSpeedRpm, 2590);
    EXPECT_EQ(motor.presetValue, 2590);
    EXPECT_EQ(motor.discountColumn, 0);
    // For this library column14 repeats the motor's efficiency; for the second library's fans it
    // holds the lowest current instead.
    EXPECT_DOUBLE_EQ(motor.column14, 88.4);
    EXPECT_DOUBLE_EQ(motor.efficiencyPercent, 88.4);
    EXPECT_DOUBLE_EQ(motor.currentA, 3.9);
    // The text "-1" stands for no price code.
    EXPECT_EQ(motor.priceCode, QStringLiteral("-1"));
    EXPECT_EQ(motor.inverterPriceCode, QStringLiteral("-1"));
    EXPECT_EQ(host.texts.value(kMotorText), QStringLiteral("M90 2.2kW"));
}

TEST_F(MotorSelectionTest, IntegratedMotorsOfTheSecondLibrary)
{
    // the eight-pole inverters always come from maker 1: its rows are told apart here
    ASSERT_TRUE(appSessions().m_dbMacchine.ExecuteSQL(
        QStringLiteral("UPDATE MOTORI SET FORMA = 'B35' WHERE DITTA = 1 AND POLI = '8'")));
    // The pole digit follows the "-" and the designation is the letter after the ".":
    // "GR45C-6D.D1" gives type 2 and "D". The inverter belongs to the smallest table motor that
    // reaches the input power, so 2.1 kW gives INV-2.2 and 5.0 kW gives INV-5.5. At 95 kW none
    // does, and the inverter fields stay at "-1" and 0 while the pole type is still set.
    struct Case
    {
        const char* what;
        int technology;
        const char* type;
        int option;
        double inputKw;
        const char* designation;
        int poleType;
        const char* inverter;   // from the catalogue motor of the poles and power, by the rules of
        const char* column22;   // the sample rows: frame by torque, shaft diameter in column 18
        double column18;
    };
    const Case cases[] = {
        {"EC: two-pole type whatever the digit", CVentMandata::kEcMotor, "ER45C-6B.D1", kIE3, 3.1, "D", 0, "-1", "-1", 0},
        {"permanent magnet likewise", CVentMandata::kPermanentMagnetMotor, "GR45C-8D.P1", kIE3, 3.1, "P", 0, "-1", "-1",
         0},
        {"basic, two poles, IE3", CVentMandata::kBasicMotor, "GR45C-2D.D1", kIE3, 2.1, "D", 0, "INV-2.2", "B3", 24},
        {"premium, six poles, IE2", CVentMandata::kPremiumMotor, "GR45C-6D.D1", kIE2, 2.1, "D", 2, "INV-2.2", "B3", 28},
        {"eight poles from maker 1", CVentMandata::kBasicMotor, "GR63C-8D.D1", kIE3, 5.0, "D", 6, "INV-5.5", "B35", 42},
        {"four poles, IE1", CVentMandata::kBasicMotor, "GR45C-4D.D1", kIE1, 1.2, "D", 1, "INV-1.5", "B3", 24},
        {"no \"-\": the first character", CVentMandata::kBasicMotor, "6R45C.D1", kIE3, 1.2, "D", 2, "INV-1.5", "B3", 28},
        {"no motor that strong", CVentMandata::kBasicMotor, "GR45C-4D.D1", kIE3, 95.0, "D", 1, "-1", "-1", 0},
    };
    for (const Case& c : cases) {
        fan.selection.maker = CVentMandata::kMakerZiehlAbegg;
        fan.selection.technology = c.technology;
        fan.SetAccessoryValue(kEfficiency, c.option);
        // Cleared so that values left by the previous case cannot satisfy the checks of this one.
        fan.motor = {};
        fan.chosenFan = {};
        fan.chosenFan.modelCode = "S3-40450";
        fan.chosenFan.designation = c.type;
        fan.chosenFan.displayName = "S3-40450";
        fan.chosenFan.absorbedPowerKw = 2.0;
        // Differs from the absorbed 2.0 kW in each case, so the check on the rated power shows
        // which of the two figures is used.
        fan.chosenFan.motorInputKw = c.inputKw;
        // The two speeds differ so that a swap would show: the rated one goes to ratedSpeedRpm,
        // the maximum to presetValue, both with the fraction cut off.
        fan.chosenFan.motorRatedSpeedRpm = 1500.9;
        fan.chosenFan.maxSpeedRpmReal = 1800.9;
        fan.chosenFan.motorEfficiencyPercent = 90.0;
        fan.chosenFan.motorCurrentA = 5.0;
        fan.chosenFan.minCurrentA = 4.5;
        FanSelection selection(fan, host);
        selection.SelectMotor();
        const infoMotore& motor = fan.motor;
        EXPECT_EQ(motor.designation, QLatin1String(c.designation)) << c.what;
        EXPECT_EQ(motor.poleType, c.poleType) << c.what;
        EXPECT_EQ(motor.inverterPriceCode, QLatin1String(c.inverter)) << c.what;
        EXPECT_EQ(motor.column22, QLatin1String(c.column22)) << c.what;
        EXPECT_DOUBLE_EQ(motor.column18, c.column18) << c.what;
        EXPECT_EQ(motor.rowNumber, infoMotore::kIntegratedMotor) << c.what;
        EXPECT_DOUBLE_EQ(motor.ratedPowerKw, c.inputKw) << c.what;
        EXPECT_EQ(motor.ratedSpeedRpm, 1500) << c.what;
        EXPECT_EQ(motor.presetValue, 1800) << c.what;
        EXPECT_DOUBLE_EQ(motor.column14, 4.5) << c.what;
        EXPECT_DOUBLE_EQ(motor.currentA, 5.0) << c.what;
        EXPECT_EQ(motor.railPriceCode, QStringLiteral("-1")) << c.what;
        // Here the display name follows the power, unlike the first library's text. Three
        // significant digits without trailing zeros turn 95.0 into "95".
        EXPECT_EQ(host.texts.value(kMotorText), QStringLiteral("%1 %2kW - S3-40450")
                                                    .arg(QLatin1String(c.designation), QString::number(c.inputKw, 'g', 3)))
            << c.what;
    }
}

// The record library's fans at a range of duties: each gets its motor or the reason why not,
// and the selection ends.
TEST_F(MotorSelectionTest, EveryFanOfTheFirstLibraryGetsAMotorOrAReason)
{
    // One selection serves all the searches, unlike in the tests above, so its candidate lists are
    // emptied after each new search.
    FanSelection selection(fan, host);
    int found = 0;
    int reasons = 0;
    for (double flow : {2000.0, 6000.0, 15000.0, 30000.0}) {
        for (double pressure : {250.0, 700.0, 1400.0}) {
            for (const char* series : {"PTE", "NPL", "NPA"}) {
                fanlib::FanSearchRequest request;
                request.flowM3h = flow;
                request.pressurePa = pressure;
                request.density = 1.204;
                request.secondDensity = 1.204;
                request.series = series;
                const int count = ComefriLibrary::Search(request);
                ASSERT_GE(count, 0);
                selection.ClearCandidateLists();
                for (int i = 0; i < count; ++i) {
                    // Candidate takes an index into the results of the last Search, so no other
                    // search may run inside this loop.
                    ASSERT_EQ(ComefriLibrary::Candidate(fan.chosenFan, i), 0);
                    // An earlier fan may have stepped the class down or left an error or a motor
                    // behind; each fan has to start from IE3 with a clean record.
                    fan.SetAccessoryValue(kEfficiency, kIE3);
                    fan.SetCalcError(0);
                    fan.motor = {};
                    selection.SelectMotor();
                    const std::string model = fan.chosenFan.modelCode;
                    if (model.find("EC") != std::string::npos) {
                        // An EC fan has its motor built in, so it is counted neither as found nor
                        // as refused.
                        EXPECT_EQ(fan.motor.rowNumber, infoMotore::kIntegratedMotor) << model;
                    } else if (fan.motor.rowNumber != infoMotore::kNoMotor) {
                        EXPECT_EQ(fan.GetCalcError(), 0) << model;
                        ++found;
                    } else {
                        EXPECT_TRUE(fan.GetCalcError() == 104070 || fan.GetCalcError() == 104080
                                    || fan.GetCalcError() == 104090)
                            << model << " " << fan.GetCalcError();
                        ++reasons;
                    }
                }
            }
        }
    }
    // The lower bounds keep the test from passing when the searches return next to nothing.
    EXPECT_GT(found, 100);
    EXPECT_GT(reasons, 0) << "slow or overloaded fans were expected too";
}

// Every motor a fan of the record library may carry, and every inverter motor of the JSON
// library's AC articles, is in the motor table of each maker and pole count.
TEST_F(MotorSelectionTest, TheMotorTableCoversEveryFanOfTheFanCatalogue)
{
    const auto catalogue = fanlib::FanCatalogue::current();
    ASSERT_TRUE(catalogue);
    CDBMacchine& motors = appSessions().m_dbMacchine;
    // a motor of the maker and poles of that power, or at least that power
    const auto hasMotor = [&motors](int maker, const char* poles, double kw, bool exactly) {
        CRowset rows;
        // The exact search uses a narrow band because maxMotorKw is widened to double: a float 2.2
        // becomes 2.20000005 and would not equal the 2.2 of the table.
        const bool read =
            exactly ? motors.query(QStringLiteral("SELECT KW FROM MOTORI WHERE DITTA = ? AND POLI = ? AND KW > ? AND KW < ?"),
                                   {maker, QLatin1String(poles), kw - 0.0001, kw + 0.0001}, rows)
                    : motors.query(QStringLiteral("SELECT KW FROM MOTORI WHERE DITTA = ? AND POLI = ? AND KW >= ?"),
                                   {maker, QLatin1String(poles), kw}, rows);
        // A query that fails counts as a missing motor.
        return read && rows.hasRow();
    };
    int fans = 0;
    for (const fanlib::CatalogueFan& catalogueFan : catalogue->fans()) {
        // These carry their motor themselves and need no row.
        if (catalogueFan.ecMotor)
            continue;
        ++fans;
        // Makers 1, 4 and 5 are what MotorMakerOf gives for IE1, IE2 and IE3, so a fan finds its
        // largest motor in whichever class is chosen.
        for (int maker : {1, 4, 5}) {
            for (const char* poles : {"2", "4", "6", "8"})
                EXPECT_TRUE(hasMotor(maker, poles, double(catalogueFan.maxMotorKw), true))
                    << catalogueFan.modelCode << " maker " << maker << " poles " << poles;
        }
    }
    EXPECT_GT(fans, 50);
    for (const fanlib::CatalogueArticle& article : catalogue->articles()) {
        if (article.technology != fanlib::ArticleTechnology::Ac)
            continue;
        // Only the article's own pole count is needed, as text because POLI is compared as text. A
        // motor of at least the input power is enough, as in the inverter lookup.
        const std::string poles = std::to_string(article.motor.rating().poles);
        for (int maker : {1, 4, 5})
            EXPECT_TRUE(hasMotor(maker, poles.c_str(), article.motor.ratedInputKw(), false))
                << article.articleNo << " maker " << maker;
    }
}

// The rows' efficiencies are the engine's IEC lines for the maker's class.
TEST_F(MotorSelectionTest, MotorRowsCarryTheEnginesEfficiencies)
{
    CRowset rows;
    ASSERT_TRUE(appSessions().m_dbMacchine.query(
        QStringLiteral("SELECT DITTA, POLI, KW, RENDIMENTO FROM MOTORI ORDER BY IDMOTORE"), {}, rows));
    // The reverse of MotorMakerOf: from the DITTA value back to the class name the formula
    // expects.
    const QMap<int, std::string> classes{{1, "IE1"}, {4, "IE2"}, {5, "IE3"}};
    int count = 0;
    for (bool more = rows.moveFirst(); more; more = rows.moveNext(), ++count) {
        const double expected = fanlib::FanMotor::iecEfficiencyPercent(
            classes.value(rows.toLong("DITTA")), rows.text("POLI").toInt(), rows.toDouble("KW"));
        EXPECT_NEAR(rows.toDouble("RENDIMENTO"), expected, 0.05) << rows.toLong("DITTA") << " " << qPrintable(rows.text("POLI"))
                                                                << " " << rows.toDouble("KW");
    }
    // 3 makers x 4 pole counts x 21 rows for each pair = 252. It also fails on an empty table,
    // where the loop would check nothing.
    EXPECT_EQ(count, 3 * 4 * 21);
}

} // namespace
