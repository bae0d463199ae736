/*
 * Exercises the check of an already rated water coil: the input record sent to the engine, the
 * handling of its answer, and the results left on the coil and in the offer's treatment. The
 * fixture builds a short row of real sections, fills one coil as if a design had rated it, and
 * hands the check a function that records its input and returns a prepared answer. A test sets the
 * check inputs, adjusts the answer, runs the check, then reads the coil, the treatment, the
 * recorded inputs and the captured messages. The last test swaps in the real engine, so that
 * design and check are compared with each other. Tests that loop over cases reset the answer and
 * the recordings between them, while the offer lives on through the whole test.
 */
#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "platform/coillib/CoilEngine.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilCheck.h"
#include "sections/coils/CoilList.h"
#include "sections/coils/CoilListModel.h"
#include "sections/coils/CoilRatingCollector.h"
#include "sections/coils/CoilTestUnit.h"
#include "support/SampleEnglishTest.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// The check of a rated water coil on a unit of real sections, with the engine's answers scripted
// or the real engine.

namespace {

using namespace SectionType;
using coillib::CoilRatingInput;
using coillib::CoilRatingResult;
namespace CoilIn = coillib::CoilIn;
namespace CoilOut = coillib::CoilOut;

// The geometry number given to SetCoilBlock; it comes back as 2.0 in the Geometry field of the
// engine's record.
constexpr qint16 kP3012 = 2;

// One answer of the scripted engine: a coil delivering 60000 kcal/h, air leaving at 35 °C / 20 %,
// the fluid at 35 °C, 4800 l/h.
struct Answer
{
    // Becomes the return value of the scripted function, apart from the error code, so a test can
    // return 0 and still choose which code goes with it.
    int rated = 1;
    int error = 0;
    double capacityKcalh = 60000.0;
    double outletC = 35.0;
    double outletRH = 20.0;
    double fluidOutletC = 35.0;
    double fluidFlowLh = 4800.0;
    // Deliberately not a figure the capacity can be derived from at 1 kcal/(kg K): 4790 kg/h over
    // 10 K would be 47900 kcal/h, not 60000. A fluid outlet worked out from this flow therefore
    // differs from one scaled from the rated change.
    double massFlowKgh = 4790.0;
};

class CoilCheckTest : public SampleEnglishTest
{
protected:
    // The base class is set up first, and the offer pointer is taken only after OnNewDocument,
    // since the tests edit the offer through it.
    void SetUp() override
    {
        SampleEnglishTest::SetUp();
        document.OnNewDocument();
        offer = document.GetOffer();
        SizeUnit(*offer);
    }

    // A rated coil at the position of the unit: 4 rows, 12 circuits, 1200 x 900 mm on P3012,
    // 5000 l/h of water; checked with air of 10 °C / 50 % and water of 45 °C.
    CBatteriaSect& RatedCoil(std::initializer_list<RowSection> row, int position)
    {
        // Each call starts a new row, so a coil reference from an earlier call should not be used
        // after the next one.
        offer->ClearSections();
        BuildSectionRow(*offer, row);
        // Positions count from 1 and GetSection from 0. The cast is to a reference, so a position
        // that does not hold a coil throws std::bad_cast instead of yielding a null pointer.
        auto& coil = dynamic_cast<CBatteriaSect&>(*offer->GetSection(position - 1));
        // The air flow is copied here, so a test that wants another unit flow must edit the unit
        // before it builds the coil.
        coil.inputs.airFlowM3h = offer->GetAirFlow(position);
        // The first item is the fin and the second the tube, each a material number and a
        // thickness in thousandths of a millimetre: 120 arrives in the record as 0.12 and 350 as
        // 0.35.
        SetCoilBlock(coil, kP3012, 2.5, CoilItem(2, 120), CoilItem(1, 350));
        // The rating is written by hand, without an engine run, so the check has a complete coil
        // whose figures are known exactly.
        coil.rating.rows = 4;
        coil.rating.circuits = 12;
        coil.rating.ratedFinnedLengthMm = 1200.0;
        coil.rating.ratedFinnedHeightMm = 900.0;
        coil.rating.fluidFlowLh = 5000.0;
        coil.inputs.safetyPct = 5.0;
        coil.checkInputs.inletAirTempC = 10.0;
        coil.checkInputs.inletRhPct = 50.0;
        coil.checkInputs.fluidInletTempC = 45.0;
        return coil;
    }
    CBatteriaSect& CoolingCoil() { return RatedCoil({{CoolingWaterCoil}, {Fan}}, 1); }

    // The lambda reads the answer when it is called, not when it is made, and keeps a copy of each
    // input. It holds the fixture's this pointer, so it must not outlive the test. Only the result
    // fields listed here are written.
    CoilRateFunction Scripted()
    {
        return [this](const CoilRatingInput& in, CoilRatingResult& out) {
            calls.push_back(in);
            out[CoilOut::ErrorCode] = answer.error;
            out[CoilOut::CapacityKcalh] = answer.capacityKcalh;
            out[CoilOut::OutletAirTemperature] = answer.outletC;
            out[CoilOut::OutletRelativeHumidity] = answer.outletRH;
            out[CoilOut::FluidOutletTemperatureOut] = answer.fluidOutletC;
            out[CoilOut::FluidFlowLhOut] = answer.fluidFlowLh;
            out[CoilOut::FluidMassFlowKgh] = answer.massFlowKgh;
            return answer.rated;
        };
    }

    // GoogleTest makes a new fixture for each test but not for each turn of a loop. The offer is
    // left alone, so edits to the unit or the treatment must be undone or overwritten by the test
    // itself.
    void NextCase()
    {
        calls.clear();
        capture.clear();
        answer = {};
    }

    // Members are built in the order declared and destroyed in reverse, so the configuration is in
    // place before the document exists and outlasts it.
    ScopedSectionConfig config;
    CZEFDoc document;
    COffer* offer = nullptr;
    Answer answer;
    std::vector<CoilRatingInput> calls;
    platform::MessageCapture capture;
};

} // namespace

TEST_F(CoilCheckTest, TheRecordCarriesTheCheckInletTheRatedCoilAndItsGlycolCoding)
{
    // The percentage decides first: kind 1 with 0 % is coded 0, as water, while the same kind with
    // 25 % is coded 2. Otherwise the code is the kind plus one. The third kind moves its
    // percentage to a separate field and leaves the usual one at 0, so both fields are checked in
    // each case.
    const struct
    {
        const char* what;
        qint16 glycolKind;
        double percent;
        double code;
        double percentAt336;
        double percentAt328;
    } cases[] = {
        {"water", 1, 0.0, 0.0, 0.0, 0.0},
        {"the first glycol", 0, 30.0, 1.0, 30.0, 0.0},
        {"the second glycol", 1, 25.0, 2.0, 25.0, 0.0},
        {"the third glycol, in its own field", 2, 40.0, 3.0, 0.0, 40.0},
    };
    for (const auto& c : cases) {
        CBatteriaSect& coil = CoolingCoil();
        coil.inputs.glycolKind = c.glycolKind;
        coil.inputs.glycolPct = c.percent;
        const CoilRatingInput in = CoilCheck::CollectInput(coil);
        EXPECT_EQ(in[CoilIn::GlycolCode], c.code) << c.what;
        EXPECT_EQ(in[CoilIn::GlycolPercent], c.percentAt336) << c.what;
        EXPECT_EQ(in[CoilIn::GlycolPercentThirdKind], c.percentAt328) << c.what;
    }

    // A fresh coil without the glycol edits of the loop. The expected values are those RatedCoil
    // wrote, plus the unit's air flow of 8000 m³/h.
    const CoilRatingInput in = CoilCheck::CollectInput(CoolingCoil());
    EXPECT_EQ(in[CoilIn::Geometry], 2.0);
    EXPECT_EQ(in[CoilIn::AirInletTemperature], 10.0);
    EXPECT_EQ(in[CoilIn::InletRelativeHumidity], 50.0);
    EXPECT_EQ(in[CoilIn::AirFlow], 8000.0);
    EXPECT_EQ(in[CoilIn::Rows], 4.0);
    EXPECT_EQ(in[CoilIn::FinPitch], 2.5);
    EXPECT_EQ(in[CoilIn::Circuits], 12.0);
    EXPECT_EQ(in[CoilIn::FinnedLength], 1200.0);
    EXPECT_EQ(in[CoilIn::FinnedHeight], 900.0);
    EXPECT_EQ(in[CoilIn::FluidInletTemperature], 45.0);
    EXPECT_EQ(in[CoilIn::FluidFlowLh], 5000.0);
    EXPECT_EQ(in[CoilIn::ExtraMargin], 5.0) << "the margin goes where the check has always sent it";
    EXPECT_EQ(in[CoilIn::Safety], 0.0);
    EXPECT_EQ(in[CoilIn::CoilKindCode], 1.0);
    EXPECT_EQ(in[CoilIn::TubeMaterial], 1.0);
    // Compared with a tolerance of a few units in the last place, because the value is converted
    // from 350 thousandths.
    EXPECT_DOUBLE_EQ(in[CoilIn::TubeWall], 0.35);
    EXPECT_EQ(in[CoilIn::FinMaterial], 2.0);
    EXPECT_DOUBLE_EQ(in[CoilIn::FinThickness], 0.12);
    // nothing of the design's duty goes out: the engine rates the rows given
    for (int offset : {CoilIn::TargetCapacityKcalh, CoilIn::TargetCapacityKW, CoilIn::TargetOutletAirTemperature,
                       CoilIn::FluidOutletTemperature, CoilIn::MaxFluidPressureDrop, CoilIn::FluidCode})
        EXPECT_EQ(in[offset], 0.0) << offset;
}

TEST_F(CoilCheckTest, AnIncompleteCoilOrAnInletAboveTheOutletAskedForIsNotRated)
{
    // The two refusals differ in what they leave behind: an incomplete coil keeps its former
    // results, while an inlet warmer than the outlet asked for sets them to zero. Neither reaches
    // the engine.
    CBatteriaSect& unrated = CoolingCoil();
    unrated.rating.rows = 0;
    // A marker value; finding 123 afterwards shows that the results were not touched.
    unrated.checkResult.capacityKcalh = 123.0;
    CoilCheck::Calculate(unrated, Scripted());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(unrated.checkResult.capacityKcalh, 123.0);

    CBatteriaSect& coil = CoolingCoil();
    coil.checkInputs.targetKind = CoilCheck::OutletAirTemperature;
    // Air at 25 °C with 20 °C asked for would have to be cooled to meet the target.
    coil.checkInputs.inletAirTempC = 25.0;
    coil.checkInputs.target = 20.0;
    // Seeded with 7 so that the zeros found below must have been written by the check.
    coil.checkResult.outletAirTempC = coil.checkResult.outletRhPct = coil.checkResult.fluidOutletTempC = coil.checkResult.capacityKcalh = coil.checkResult.fluidFlowLh = 7.0;
    CoilCheck::Calculate(coil, Scripted());
    EXPECT_TRUE(calls.empty());
    for (double result : {coil.checkResult.outletAirTempC, coil.checkResult.outletRhPct, coil.checkResult.fluidOutletTempC, coil.checkResult.capacityKcalh, coil.checkResult.fluidFlowLh})
        EXPECT_EQ(result, 0.0);
    // The zeroed results still count as falling short, so a refused check cannot pass for a
    // sufficient coil.
    EXPECT_TRUE(CoilCheck::FallsShort(coil));
}

TEST_F(CoilCheckTest, TheEnginesFailuresAreShownByClassAndOnlyAnInputFailureStoresNothing)
{
    // A message of 0 means none is expected. Message and storage are independent: code 2008 shows
    // a text and still stores the results, while 3005 and 10100 show a text and store nothing.
    const struct
    {
        const char* what;
        int error;
        int message;
        bool stored;
    } cases[] = {
        {"usable results", 2101, 0, true},
        {"no code", 0, 0, true},
        {"the duty not reached", 2008, 47430, true},
        {"the duty impossible", 3005, 47440, false},
        {"a remark's code goes by its class", 10100, 47410, false},
    };
    for (const auto& c : cases) {
        NextCase();
        CBatteriaSect& coil = CoolingCoil();
        coil.checkInputs.targetKind = CoilCheck::OutletAirTemperature;
        // The 40 °C asked for lies above the scripted 35 °C, so met has to turn false even in the
        // cases where the results are stored.
        coil.checkInputs.target = 40.0;
        // This 1.0, the true below it and the 2.0 in the treatment are markers unlike the scripted
        // 35, so a kept value can be told from a stored one.
        coil.checkResult.outletAirTempC = 1.0;
        coil.checkResult.met = true;
        offer->EditTreatment().m_dTreatmentValues[TreatmentDesign::SummerOutletTemp] = 2.0;
        // The function reports failure in every case here, also for the codes whose results are
        // used; the error code alone makes the difference between the cases.
        answer.rated = 0;
        answer.error = c.error;
        CoilCheck::Calculate(coil, Scripted());
        ASSERT_EQ(calls.size(), 1u) << c.what;
        // Comparing the whole list also catches a second message or an unexpected one.
        EXPECT_EQ(capture.texts(), c.message ? QStringList{InterfaceText(c.message)} : QStringList{}) << c.what;
        EXPECT_EQ(coil.checkResult.outletAirTempC, c.stored ? 35.0 : 1.0) << c.what;
        EXPECT_EQ(offer->Treatment().m_dTreatmentValues[TreatmentDesign::SummerOutletTemp], c.stored ? 35.0 : 2.0) << c.what;
        EXPECT_FALSE(coil.checkResult.met) << c.what;
        // The checked water inlet reaches the treatment even when the engine's results are
        // rejected.
        EXPECT_EQ(offer->Treatment().m_dTreatmentValues[TreatmentDesign::CheckWaterInletTemp], 45.0) << c.what;
    }
}

// The check's outlet air goes into the treatment of its season.
TEST_F(CoilCheckTest, ACoolingCoilAndASummerSizedPostHeatingCoilWriteTheSummerOutlet)
{
    // A cooling coil writes summer. A heating coil writes winter unless it stands behind the
    // cooling coil and the post-heater option is on; the second case turns the option on for the
    // coil in front, which must still write winter.
    const struct
    {
        const char* what;
        int position;
        qint32 sizePostHeater;
        bool summer;
    } cases[] = {
        {"a cooling coil", 2, 0, true},
        {"a heating coil", 1, 1, false},
        {"a post-heating coil sized for summer", 3, 1, true},
        {"a post-heating coil not sized", 3, 0, false},
    };
    for (const auto& c : cases) {
        NextCase();
        CBatteriaSect& coil = RatedCoil({{HeatingWaterCoil}, {CoolingWaterCoil}, {HeatingWaterCoil}, {Fan}}, c.position);
        // Called once the row is complete and before the check, because here the outcome depends
        // on which coils stand ahead of the one checked.
        coil.CheckUpstreamSections();
        offer->EditTreatment().m_bSizePostHeater = c.sizePostHeater;
        // Clearing the values first lets the last expectation show that the other season was not
        // written.
        offer->EditTreatment().m_dTreatmentValues.fill(0.0);
        coil.checkInputs.targetKind = CoilCheck::CapacityKcalh;
        // More than the 60000 kcal/h scripted, so the coil falls short and the rated 35 °C / 20 %
        // are what the treatment receives.
        coil.checkInputs.target = 90000.0;
        CoilCheck::Calculate(coil, Scripted());
        const auto& values = offer->Treatment().m_dTreatmentValues;
        EXPECT_EQ(values[c.summer ? TreatmentDesign::SummerOutletTemp : TreatmentDesign::WinterOutletTemp], 35.0) << c.what;
        EXPECT_EQ(values[c.summer ? TreatmentDesign::SummerOutletRH : TreatmentDesign::WinterOutletRH], 20.0) << c.what;
        EXPECT_EQ(values[c.summer ? TreatmentDesign::WinterOutletTemp : TreatmentDesign::SummerOutletTemp], 0.0) << c.what;
    }
}

TEST_F(CoilCheckTest, ACoilThatFallsShortKeepsTheRatedResults)
{
    // The targets sit just beyond what is delivered: 60001 against 60000 kcal/h, and 70 kW, which
    // at 860 kcal/h per kW is 60200. The target of exactly 35 °C marks the boundary, where met
    // stays false.
    const struct
    {
        const char* what;
        qint16 mode;
        double target;
    } cases[] = {
        {"outlet air asked warmer", CoilCheck::OutletAirTemperature, 36.0},
        {"outlet air asked as warm", CoilCheck::OutletAirTemperature, 35.0},
        {"more kcal/h asked", CoilCheck::CapacityKcalh, 60001.0},
        {"more kW asked", CoilCheck::CapacityKW, 70.0},
    };
    for (const auto& c : cases) {
        NextCase();
        CBatteriaSect& coil = CoolingCoil();
        coil.checkInputs.targetKind = c.mode;
        coil.checkInputs.target = c.target;
        CoilCheck::Calculate(coil, Scripted());
        EXPECT_FALSE(coil.checkResult.met) << c.what;
        EXPECT_EQ(coil.checkResult.outletAirTempC, 35.0) << c.what;
        EXPECT_EQ(coil.checkResult.outletRhPct, 20.0) << c.what;
        EXPECT_EQ(coil.checkResult.fluidOutletTempC, 35.0) << c.what;
        EXPECT_EQ(coil.checkResult.capacityKcalh, 60000.0) << c.what;
        EXPECT_EQ(coil.checkResult.fluidFlowLh, 4800.0) << c.what;
        // as warm as asked is not short, though not enough to count as done
        EXPECT_EQ(CoilCheck::FallsShort(coil), c.target != 35.0) << c.what;
    }
}

// The state that meets the requirement exactly, worked by hand: air of 10 °C / 50 % holds
// x = 0.622 · 0.614 / (101.3 − 0.614) = 0.003793 kg/kg; dry air's cp at 10 °C is 1006.3 J/(kg K),
// moist air's (1835 x + 1006.3) / (1 + x) = 1009.4.
TEST_F(CoilCheckTest, ASufficientCoilKeepsTheStateThatMeetsTheRequirementExactly)
{
    // 30 °C asked at 8000 m³/h: Δh = 1006.6 · 30 − 1006.3 · 10 + 0.46 · 4185 · x · 20 = 20281 J/kg,
    // Q = 8000 · 1.204 · 20281 / 4185 = 46677 kcal/h; the same x at 30 °C is 14.5 %. The fluid
    // gives 46677 of the 60000 kcal/h rated: 45 − 10 · 46677 / 60000 = 37.22 °C.
    CBatteriaSect& coil = CoolingCoil();
    // The worked figures rest on this flow, so the test stops here if the unit is sized
    // differently.
    ASSERT_EQ(offer->GetAirFlow(99), 8000);
    coil.checkInputs.targetKind = CoilCheck::OutletAirTemperature;
    coil.checkInputs.target = 30.0;
    CoilCheck::Calculate(coil, Scripted());
    EXPECT_TRUE(coil.checkResult.met);
    EXPECT_FALSE(CoilCheck::FallsShort(coil));
    // Compared exactly, because the outlet kept is the target itself and not a temperature
    // calculated back from the capacity.
    EXPECT_EQ(coil.checkResult.outletAirTempC, 30.0);
    // Heating leaves the vapour pressure at 0.614 kPa while saturation at 30 °C is about 4.24 kPa,
    // which gives 14.5 %.
    EXPECT_NEAR(coil.checkResult.outletRhPct, 14.5, 0.3);
    EXPECT_NEAR(coil.checkResult.capacityKcalh, 46677.0, 46677.0 * 0.003);
    // Uses the capacity the check itself found, so this tight tolerance tests the scaling alone;
    // the next line ties the value to the hand calculation. Working from the scripted mass flow
    // would give about 35.26 °C instead.
    EXPECT_NEAR(coil.checkResult.fluidOutletTempC, 45.0 - 10.0 * coil.checkResult.capacityKcalh / 60000.0, 1e-9);
    EXPECT_NEAR(coil.checkResult.fluidOutletTempC, 37.22, 0.03);
    EXPECT_EQ(coil.checkResult.fluidFlowLh, 4800.0) << "the rated fluid flow";

    // 10 kW is 8600 kcal/h, the same as 8600 kcal/h asked: at 5000 m³/h
    // Δh = 8600 · 4185 / (5000 · 1.204) = 5978.6 J/kg, and
    // t = (5978.6 + 1006.3 · 10 + 0.46 · 4185 · x · 10) / (0.46 · 4185 · x + 1009.4) = 15.85 °C
    offer->EditUnit().m_nAirFlow = 5000;
    ASSERT_EQ(offer->GetAirFlow(99), 5000);
    // Both ways of asking must end in the same state, since 10 kW times 860 is 8600 kcal/h. The
    // coil can give 60000, so the requirement is met with much to spare.
    for (const auto& [mode, target] : {std::pair{CoilCheck::CapacityKW, 10.0}, std::pair{CoilCheck::CapacityKcalh, 8600.0}}) {
        NextCase();
        CBatteriaSect& asked = CoolingCoil();
        asked.checkInputs.targetKind = mode;
        asked.checkInputs.target = target;
        CoilCheck::Calculate(asked, Scripted());
        EXPECT_TRUE(asked.checkResult.met) << mode;
        EXPECT_EQ(asked.checkResult.capacityKcalh, 8600.0) << mode;
        EXPECT_NEAR(asked.checkResult.outletAirTempC, 15.85, 0.02) << mode;
        EXPECT_NEAR(asked.checkResult.outletRhPct, 34.1, 0.5) << mode;
    }
}

// Dry air: 8600 kcal/h at 5000 m³/h and cp 1006.3 J/(kg K) warm it by
// 8600 / (5000 · 1006.3 / 4185 · 1.204) = 5.94 K; 5.94 K asked take the same capacity back.
TEST_F(CoilCheckTest, DryAirTakesTheSensibleFormulasAndLeavesDry)
{
    // Set before the coil is built, because RatedCoil copies the air flow into the coil's inputs.
    offer->EditUnit().m_nAirFlow = 5000;
    CBatteriaSect& coil = CoolingCoil();
    coil.checkInputs.inletRhPct = 0.0;
    coil.checkInputs.targetKind = CoilCheck::CapacityKW;
    coil.checkInputs.target = 10.0;
    CoilCheck::Calculate(coil, Scripted());
    EXPECT_NEAR(coil.checkResult.outletAirTempC - 10.0, 5.94, 0.01);
    // Exactly zero: air without vapour gains none by being heated.
    EXPECT_EQ(coil.checkResult.outletRhPct, 0.0);

    NextCase();
    CBatteriaSect& warmed = CoolingCoil();
    warmed.checkInputs.inletRhPct = 0.0;
    warmed.checkInputs.targetKind = CoilCheck::OutletAirTemperature;
    // The 10 °C inlet plus the rise of 5.941 K found above. One kelvin is worth about 1447 kcal/h
    // here, so rounding to three decimals stays within the tolerance of 2 kcal/h.
    warmed.checkInputs.target = 15.941;
    CoilCheck::Calculate(warmed, Scripted());
    EXPECT_NEAR(warmed.checkResult.capacityKcalh, 8600.0, 2.0);
    EXPECT_EQ(warmed.checkResult.outletRhPct, 0.0);
}

// Glycol carries less heat per kelvin than water: the fluid outlet follows the rated change,
// not 1 kcal/(kg K); a rating without capacity leaves the fluid as it came.
TEST_F(CoilCheckTest, TheFluidOutletScalesTheRatedChangeAndStaysFiniteWithoutFlow)
{
    CBatteriaSect& glycol = CoolingCoil();
    glycol.inputs.glycolKind = 0;
    glycol.inputs.glycolPct = 30.0;
    glycol.checkInputs.targetKind = CoilCheck::CapacityKcalh;
    // Just under the rated capacity, so that the requirement counts as met and the scaling is
    // used, yet with a factor so near 1 that the rated outlet must come back.
    glycol.checkInputs.target = 60000.0 - 1e-9;
    answer.capacityKcalh = 60000.0;
    // A rated change of 11.3 K. Dividing 60000 kcal/h by 4790 kg/h would give 12.5 K and an outlet
    // near 32.5 °C, so the two methods cannot be confused.
    answer.fluidOutletC = 33.7;
    CoilCheck::Calculate(glycol, Scripted());
    ASSERT_TRUE(glycol.checkResult.met);
    EXPECT_NEAR(glycol.checkResult.fluidOutletTempC, 33.7, 1e-6);

    NextCase();
    CBatteriaSect& still = CoolingCoil();
    still.checkInputs.targetKind = CoilCheck::OutletAirTemperature;
    still.checkInputs.target = 11.0;
    // With a rated capacity of zero, scaling by required over rated capacity would divide by zero;
    // the expected outlet is the 45 °C inlet.
    answer.capacityKcalh = 0.0;
    answer.massFlowKgh = 0.0;
    answer.fluidFlowLh = 0.0;
    // Above the 11 °C asked for, so the coil counts as sufficient and the check goes on to work
    // out the fluid outlet.
    answer.outletC = 12.0;
    CoilCheck::Calculate(still, Scripted());
    ASSERT_TRUE(still.checkResult.met);
    EXPECT_EQ(still.checkResult.fluidOutletTempC, 45.0);
}

TEST_F(CoilCheckTest, TheInletComesFromTheWinterTreatmentAndTheOptionsAreGivenBack)
{
    // The coil starts with 10 °C, 50 % and water of 45 °C. The treatment gets different figures,
    // so the recorded input shows which source the refresh used.
    CBatteriaSect& coil = CoolingCoil();
    offer->EditTreatment().m_bTreatmentCalc = 1;
    offer->EditTreatment().m_dTreatWinterTemp = -5.0;
    offer->EditTreatment().m_dTreatWinterRH = 80.0;
    offer->EditTreatment().m_dTreatmentValues[TreatmentDesign::CheckWaterInletTemp] = 50.0;
    // A value other than 0 or 1, to show that the refresh hands the option back as 1 and not as
    // the number it found.
    offer->EditTreatment().m_nTreatOptionB = 7;
    offer->EditTreatment().m_bCheckCoolingCoil = 1;
    coil.inputs.dutyValue = 13.0;
    ASSERT_TRUE(CoilCheck::RefreshInletAir(coil, Scripted()));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0][CoilIn::AirInletTemperature], -5.0);
    EXPECT_EQ(calls[0][CoilIn::InletRelativeHumidity], 80.0);
    EXPECT_EQ(calls[0][CoilIn::FluidInletTemperature], 50.0);
    EXPECT_EQ(offer->Treatment().m_nTreatOptionB, 1) << "kept as a yes or no";
    EXPECT_EQ(offer->Treatment().m_bCheckCoolingCoil, 0);
    // The design's duty must survive the refresh, which runs a whole check on the same coil.
    EXPECT_EQ(coil.inputs.dutyValue, 13.0);
    EXPECT_EQ(offer->Treatment().m_dTreatmentValues[TreatmentDesign::SummerOutletTemp], 35.0) << "the refresh checks for summer";

    // a mixture the humid-air model cannot hold is refused before any rating
    NextCase();
    // NextCase does not reset the treatment, so the other values set above still apply and only
    // the humidity becomes impossible.
    offer->EditTreatment().m_dTreatWinterRH = 130.0;
    CBatteriaSect& refused = CoolingCoil();
    EXPECT_FALSE(CoilCheck::RefreshInletAir(refused, Scripted()));
    EXPECT_EQ(capture.texts(), QStringList{InterfaceText(CBatteriaSect::kInletAirOutOfRangeText)});
    EXPECT_TRUE(calls.empty());
    // The refused inlet is not copied to the coil, which keeps the 10 °C it was built with.
    EXPECT_EQ(refused.checkInputs.inletAirTempC, 10.0);
}

// Two stacked coils of 1300 mm: the check rates one of them as the design did, with half the air
// and half the fluid, and the section delivers both coils' capacity.
TEST_F(CoilCheckTest, AStackedCoilIsCheckedAsTheDesignRatedIt)
{
    CBatteriaSect& coil = CoolingCoil();
    // The height of 2600 mm is twice 1300, which the design splits into two stacked coils.
    coil.inputs.finnedLengthMm = 1200;
    coil.inputs.finnedHeightMm = 2600;
    coil.inputs.inletAirTempC = 27.0;
    coil.inputs.inletHumidity = 50.0;
    coil.inputs.dutyKind = 2;
    coil.inputs.dutyValue = 14.0;
    coil.inputs.fluidInletTempC = 7.0;
    coil.inputs.fluidSideValue = 12.0;
    coil.options.finPitchMm = 2.5;
    CoilListModel lists(CoilForm::CoolingWater, InterfaceText);
    // The geometry list has to be filled before an entry can be found in it, and the geometry is
    // chosen before the dependent lists are filled. Show followed by Store then writes the
    // selections back to the coil.
    lists.InitGeometryList();
    lists.geometry.select(lists.geometry.findData(coil.options.geometry));
    lists.FillCoilLists(coil.options.maker);
    lists.Show(CoilListFields::Of(coil));
    lists.Store(CoilListFields::Of(coil));

    const coillib::CoilEngine engine;
    const CoilRatingRequest design = CoilRatingCollector::CollectWaterCoil(coil, false);
    CoilRatingResult designed;
    ASSERT_TRUE(engine.rate(design.input, designed));
    // Replaces the rating written by hand in RatedCoil with the engine's own, including the number
    // of stacked coils, so that the check starts from a real design.
    CoilRatingCollector::StoreWaterCoil(coil, designed);
    ASSERT_EQ(coil.rating.stackedCoils, 2);
    ASSERT_TRUE(coil.IsComplete());

    // The check gets the design's own air and fluid inlet, otherwise the two ratings could not be
    // compared.
    coil.checkInputs.inletAirTempC = coil.inputs.inletAirTempC;
    coil.checkInputs.inletRhPct = coil.inputs.inletHumidity;
    coil.checkInputs.fluidInletTempC = coil.inputs.fluidInletTempC;
    coil.checkInputs.targetKind = CoilCheck::CapacityKcalh;
    // Twice the section's capacity is out of reach, so the check keeps the rated results instead
    // of reducing them to the requirement.
    coil.checkInputs.target = 2.0 * coil.rating.capacity;
    const CoilRatingInput check = CoilCheck::CollectInput(coil);
    // Air flow over face area, in the same units on both sides. Sending the whole section's air to
    // one coil of the pair would double the left side.
    EXPECT_EQ(check[CoilIn::AirFlow] / (check[CoilIn::FinnedLength] * check[CoilIn::FinnedHeight]),
              design.input[CoilIn::AirFlow] / (designed[CoilOut::RatedLength] * designed[CoilOut::RatedHeight]))
        << "the rated coil's face velocity";
    // The engine is captured by reference, which holds because the check calls the function before
    // it returns.
    CoilCheck::Calculate(coil, [&engine](const CoilRatingInput& in, CoilRatingResult& out) { return engine.rate(in, out); });
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(coil.rating.stackedCoils, 2);
    // The engine's answer covers one coil, so the stored capacity must be doubled, and so must the
    // fluid flow. The outlet temperature is not, because both coils discharge air in the same
    // state.
    EXPECT_NEAR(coil.checkResult.capacityKcalh, 2.0 * designed[CoilOut::CapacityKcalh], 0.01 * coil.rating.capacity);
    EXPECT_NEAR(coil.checkResult.fluidFlowLh, coil.rating.fluidFlowLh, 0.01 * coil.rating.fluidFlowLh);
    EXPECT_NEAR(coil.checkResult.outletAirTempC, coil.rating.outletAirTempC, 0.05);
}
