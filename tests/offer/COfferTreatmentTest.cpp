/*
 * Checks the air treatment of an offer: its defaults, the balance between outdoor and recirculated
 * air, and the lines of air states drawn from the sections. Most tests place fake sections with
 * known winter and summer states, call one calculation and compare the steps or design values that
 * it leaves in the treatment data. Results go through that shared data, where section points serve
 * as a scratch list and treatment steps as the finished lines. Calculations therefore have to
 * clear or overwrite what an earlier run left there.
 */
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "offer/TreatmentMixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Two lists match when they have the same length and the same temperature, humidity, season flag
// and new-line flag in the same order. The comparison is exact, with no tolerance, because the
// states are expected to be copied and not recalculated.
bool SameStates(const QList<pnt>& a, const QList<pnt>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].temp != b[i].temp || a[i].ur != b[i].ur || a[i].inverno != b[i].inverno
            || a[i].nuovoTratto != b[i].nuovoTratto)
            return false;
    }
    return true;
}

// Every value of the treatment sheet, by the name the sheet's documentation gives it.
struct TreatmentValue
{
    const char* name;
    // Returns double for flags and options too, so that temperatures, flows and switches fit in
    // one table.
    std::function<double(const COffer&)> value;
    double afterReset;
};

// Shortens the table below for values that live in the numbered cells and have no field of their
// own.
double Cell(const COffer& o, TreatmentDesign::TreatmentCell cell)
{
    return o.Treatment().m_dTreatmentValues[cell];
}

} // namespace

TEST(COfferTreatment, ResetGivesTheTreatmentDefaults)
{
    COffer offer;
    // The flow has to be known before the reset, which copies it: both outdoor flows are expected
    // to be 5000 and both recirculated flows 0.
    offer.EditUnit().m_nAirFlow = 5000;
    // From here on each value is moved away from its default, since a value that already matched
    // would pass even if the reset skipped it.
    offer.EditTreatment().m_dTreatmentValues.fill(7.0);
    offer.EditTreatment().m_dWinterRecircFlow = offer.EditTreatment().m_dSummerRecircFlow = 1200.0;
    offer.EditTreatment().m_dTreatWinterTemp = offer.EditTreatment().m_dTreatSummerTemp = offer.EditTreatment().m_dTreatSummerFlow = 7.0;
    // The switches are set to the opposite of what the reset gives: those that end at 1 start at
    // 0, and those that end at 0 start at 1.
    offer.EditTreatment().m_bSizeRecovery = offer.EditTreatment().m_bSizePostHeater = 0;
    offer.EditTreatment().m_nTreatOptionA = offer.EditTreatment().m_nTreatOptionB = offer.EditTreatment().m_bCheckCoolingCoil = 1;
    offer.EditTreatment().m_bTreatmentCalc = 0;
    // This one is not a default. The reset leaves it alone, and its row in the table expects the 1
    // that is set here.
    offer.EditTreatment().m_bDesignRecovery = 1;
    offer.EditTreatment().m_arrSectionPoints.append(pnt());
    offer.EditTreatment().m_arrTreatmentSteps.append(pnt());

    offer.ResetAirDesignData();

    // The winter mixture starts at -5 degrees and 80 percent, not at the outdoor -26, whereas the
    // summer mixture starts equal to the outdoor air, 32 degrees and 50 percent.
    const TreatmentValue values[] = {
        {"tEsternaInv", [](const COffer& o) { return o.Treatment().m_dWinterOutdoorTemp; }, -26.0},
        {"urEsternaInv", [](const COffer& o) { return o.Treatment().m_dWinterOutdoorRH; }, 80.0},
        {"portataEsternaInv", [](const COffer& o) { return o.Treatment().m_dWinterOutdoorFlow; }, 5000.0},
        {"tRicircoloInv", [](const COffer& o) { return o.Treatment().m_dWinterRecircTemp; }, 20.0},
        {"urRicircoloInv", [](const COffer& o) { return o.Treatment().m_dWinterRecircRH; }, 50.0},
        {"portataRicircoloInv", [](const COffer& o) { return o.Treatment().m_dWinterRecircFlow; }, 0.0},
        {"tEsternaEst", [](const COffer& o) { return o.Treatment().m_dSummerOutdoorTemp; }, 32.0},
        {"urEsternaEst", [](const COffer& o) { return o.Treatment().m_dSummerOutdoorRH; }, 50.0},
        {"portataEsternaEst", [](const COffer& o) { return o.Treatment().m_dSummerOutdoorFlow; }, 5000.0},
        {"tRicircoloEst", [](const COffer& o) { return o.Treatment().m_dSummerRecircTemp; }, 26.0},
        {"urRicircoloEst", [](const COffer& o) { return o.Treatment().m_dSummerRecircRH; }, 50.0},
        {"portataRicircoloEst", [](const COffer& o) { return o.Treatment().m_dSummerRecircFlow; }, 0.0},
        {"tMiscelaEst", [](const COffer& o) { return o.Treatment().m_dTreatSummerTemp; }, 32.0},
        {"urMiscelaEst", [](const COffer& o) { return o.Treatment().m_dTreatSummerRH; }, 50.0},
        {"portataMiscelaEst", [](const COffer& o) { return o.Treatment().m_dTreatSummerFlow; }, 0.0},
        {"tMiscelaInv", [](const COffer& o) { return o.Treatment().m_dTreatWinterTemp; }, -5.0},
        {"urMiscelaInv", [](const COffer& o) { return o.Treatment().m_dTreatWinterRH; }, 80.0},
        {"portataMiscelaInv", [](const COffer& o) { return Cell(o, TreatmentDesign::WinterMixtureFlow); }, 0.0},
        {"umidificazione", [](const COffer& o) { return Cell(o, TreatmentDesign::Humidification); }, 5.0},
        {"tUscitaInv", [](const COffer& o) { return Cell(o, TreatmentDesign::WinterOutletTemp); }, 0.0},
        {"urUscitaInv", [](const COffer& o) { return Cell(o, TreatmentDesign::WinterOutletRH); }, 0.0},
        {"tUscitaEst", [](const COffer& o) { return Cell(o, TreatmentDesign::SummerOutletTemp); }, 0.0},
        {"urUscitaEst", [](const COffer& o) { return Cell(o, TreatmentDesign::SummerOutletRH); }, 0.0},
        {"tBattCalda", [](const COffer& o) { return Cell(o, TreatmentDesign::HeatingCoilTemp); }, 0.0},
        {"kwBattCalda", [](const COffer& o) { return Cell(o, TreatmentDesign::HeatingCoilPower); }, 0.0},
        {"tBattCalda2", [](const COffer& o) { return Cell(o, TreatmentDesign::SecondHeatingTemp); }, 0.0},
        {"kwBattCalda2", [](const COffer& o) { return Cell(o, TreatmentDesign::SecondHeatingPower); }, 0.0},
        {"tBattFredda", [](const COffer& o) { return Cell(o, TreatmentDesign::CoolingCoilTemp); }, 0.0},
        {"kwBattFredda", [](const COffer& o) { return Cell(o, TreatmentDesign::CoolingCoilPower); }, 0.0},
        {"tPostRisc", [](const COffer& o) { return Cell(o, TreatmentDesign::PostHeatingTemp); }, 0.0},
        {"kwPostRisc", [](const COffer& o) { return Cell(o, TreatmentDesign::PostHeatingPower); }, 0.0},
        {"tPostRiscEst", [](const COffer& o) { return Cell(o, TreatmentDesign::SummerPostHeatingTemp); }, 0.0},
        {"kwPostRiscEst", [](const COffer& o) { return Cell(o, TreatmentDesign::SummerPostHeatingPower); }, 0.0},
        {"tAcquaIngresso", [](const COffer& o) { return Cell(o, TreatmentDesign::CheckWaterInletTemp); }, 45.0},
        {"tAriaUscita", [](const COffer& o) { return Cell(o, TreatmentDesign::CheckAirOutletTemp); }, 0.0},
        {"trattamentoAttivo", [](const COffer& o) { return o.Treatment().m_bTreatmentCalc; }, 1},
        {"consideraRecuperatore", [](const COffer& o) { return o.Treatment().m_bSizeRecovery; }, 1},
        {"dimensionaPost", [](const COffer& o) { return o.Treatment().m_bSizePostHeater; }, 1},
        {"dimensionaPostEst", [](const COffer& o) { return o.Treatment().m_nTreatOptionA; }, 0},
        {"verificaPost", [](const COffer& o) { return o.Treatment().m_nTreatOptionB; }, 0},
        {"verificaBattFredda", [](const COffer& o) { return o.Treatment().m_bCheckCoolingCoil; }, 0},
        {"dimensionaRecuperatore (kept)", [](const COffer& o) { return o.Treatment().m_bDesignRecovery; }, 1},
    };
    // The value's name is printed on failure, as all rows share this one check.
    for (const TreatmentValue& v : values)
        EXPECT_EQ(v.value(offer), v.afterReset) << v.name;
    EXPECT_TRUE(offer.Treatment().m_arrSectionPoints.isEmpty());
}

// The reset before a winter calculation puts back what the coil calculations write and keeps
// what the user asked for.
TEST(COfferTreatment, WinterCalculationResetKeepsTheUsersValues)
{
    COffer offer;
    // The mark 7.0 is no default of any cell, so a cell that still holds it was not touched.
    offer.EditTreatment().m_dTreatmentValues.fill(7.0);
    offer.EditTreatment().m_dTreatSummerTemp = offer.EditTreatment().m_dTreatSummerRH = offer.EditTreatment().m_dTreatSummerFlow = 7.0;
    offer.EditTreatment().m_dTreatWinterTemp = offer.EditTreatment().m_dTreatWinterRH = 7.0;
    // Chosen to differ from the default of -26, so the check below can tell a kept value from a
    // reset one.
    offer.EditTreatment().m_dWinterOutdoorTemp = -12.0;
    offer.EditTreatment().m_arrSectionPoints.append(pnt());
    offer.EditTreatment().m_arrTreatmentSteps.append(pnt());

    // Despite its name the call also restores the winter mixture, -5 degrees and 80 percent, along
    // with the summer one.
    offer.ResetSummerDesignData();

    EXPECT_EQ(offer.Treatment().m_dTreatSummerTemp, 32.0);
    EXPECT_EQ(offer.Treatment().m_dTreatSummerRH, 50.0);
    EXPECT_EQ(offer.Treatment().m_dTreatSummerFlow, 0.0);
    EXPECT_EQ(offer.Treatment().m_dTreatWinterTemp, -5.0);
    EXPECT_EQ(offer.Treatment().m_dTreatWinterRH, 80.0);
    // Mixture flow and outlet states are results of a calculation and go back to 0. The heating
    // coil temperature and the humidification, checked next, are input and must keep their 7.0.
    for (TreatmentDesign::TreatmentCell cell : {TreatmentDesign::WinterMixtureFlow, TreatmentDesign::WinterOutletTemp, TreatmentDesign::WinterOutletRH,
                                       TreatmentDesign::SummerOutletTemp, TreatmentDesign::SummerOutletRH})
        EXPECT_EQ(offer.Treatment().m_dTreatmentValues[cell], 0.0) << cell;
    EXPECT_EQ(offer.Treatment().m_dTreatmentValues[TreatmentDesign::HeatingCoilTemp], 7.0);
    EXPECT_EQ(offer.Treatment().m_dTreatmentValues[TreatmentDesign::Humidification], 7.0);
    EXPECT_EQ(offer.Treatment().m_dWinterOutdoorTemp, -12.0);
    EXPECT_TRUE(offer.Treatment().m_arrSectionPoints.isEmpty());
    EXPECT_TRUE(offer.Treatment().m_arrTreatmentSteps.isEmpty());
}

// Outdoor plus recirculated air make the unit's 5000 m3/h in both seasons, whichever flow was
// typed.
TEST(COfferTreatment, FlowsBalanceWithoutASplit)
{
    using Flow = COffer::TreatmentFlow;
    // The flow that was not typed is the unit's flow less the typed one: 5000 - 3000 = 2000 and
    // 5000 - 1500 = 3500. The typed value is first held between 0 and 5000, so 5008 counts as 5000
    // and leaves 0, and -30 counts as 0 and leaves 5000 for the other side.
    const struct
    {
        Flow edited;
        double typed;
        double outdoor;
        double recirculated;
    } cases[] = {
        {Flow::WinterOutdoor, 3000.0, 3000.0, 2000.0},
        {Flow::WinterRecirc, 1500.0, 3500.0, 1500.0},
        {Flow::SummerOutdoor, 5000.0, 5000.0, 0.0},
        {Flow::SummerRecirc, 4000.0, 1000.0, 4000.0},
        // neither flow runs backwards: a typed flow beyond the unit's takes all of it
        {Flow::WinterOutdoor, 5008.0, 5000.0, 0.0},
        {Flow::SummerRecirc, 5200.0, 0.0, 5000.0},
        {Flow::WinterRecirc, -30.0, 5000.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.edited));
        COffer offer;
        offer.EditUnit().m_nAirFlow = 5000;
        // Old values that do not add up to 5000, so a flow that is not rewritten is found at once.
        offer.EditTreatment().m_dWinterOutdoorFlow = offer.EditTreatment().m_dSummerOutdoorFlow = 111.0;
        offer.EditTreatment().m_dWinterRecircFlow = offer.EditTreatment().m_dSummerRecircFlow = 222.0;
        // Only the edited field receives the typed value. The function learns from its argument
        // which of the four flows to trust, and overwrites the other three, those of the other
        // season included.
        switch (c.edited) {
        case Flow::WinterOutdoor: offer.EditTreatment().m_dWinterOutdoorFlow = c.typed; break;
        case Flow::WinterRecirc: offer.EditTreatment().m_dWinterRecircFlow = c.typed; break;
        case Flow::SummerOutdoor: offer.EditTreatment().m_dSummerOutdoorFlow = c.typed; break;
        case Flow::SummerRecirc: offer.EditTreatment().m_dSummerRecircFlow = c.typed; break;
        }
        EXPECT_TRUE(offer.BalanceTreatmentFlows(c.edited));
        EXPECT_EQ(offer.Treatment().m_dWinterOutdoorFlow, c.outdoor);
        EXPECT_EQ(offer.Treatment().m_dSummerOutdoorFlow, c.outdoor);
        EXPECT_EQ(offer.Treatment().m_dWinterRecircFlow, c.recirculated);
        EXPECT_EQ(offer.Treatment().m_dSummerRecircFlow, c.recirculated);
    }

    COffer split;
    split.EditUnit().m_nAirFlow = 5000;
    Add(split, 10);
    Add(split, 21);
    // With a split inside the unit the flows are not tied to each other. The call then reports
    // false and changes nothing: 3000 typed for winter does not reach summer, and no recirculated
    // flow is worked out.
    split.EditUnit().m_nSplitIndex = 1;
    split.EditTreatment().m_dWinterOutdoorFlow = 3000.0;
    EXPECT_FALSE(split.BalanceTreatmentFlows(Flow::WinterOutdoor));
    EXPECT_EQ(split.Treatment().m_dSummerOutdoorFlow, 0.0);
    EXPECT_EQ(split.Treatment().m_dWinterRecircFlow, 0.0);
}

TEST(COfferTreatment, PointsOfTheSectionsInUnitOrder)
{
    // A unit without sections must give an empty line and not fail on a missing first state.
    COffer empty;
    empty.BuildTreatmentPoints();
    EXPECT_TRUE(empty.Treatment().m_arrTreatmentSteps.isEmpty()) << "a unit without sections";

    COffer offer;
    const QList<pnt> heating{{-5.0, 80.0, true, false}, {22.0, 15.0, true, false}};
    const QList<pnt> cooling{{32.0, 50.0, false, false}, {14.0, 95.0, false, false}};
    AddWithPoints(offer, 4, heating);
    // A section without states between the two coils adds nothing and does not interrupt the line.
    Add(offer, 10);
    AddWithPoints(offer, 3, cooling);
    // The recovery is left out and there is no split, a setting in which recirculated air would
    // add mixing lines. The zero flow is what keeps them away here.
    offer.EditTreatment().m_dWinterRecircFlow = 0.0;
    offer.EditTreatment().m_bSizeRecovery = 0;
    offer.BuildTreatmentPoints();
    QList<pnt> summerLine = cooling;
    // The first state of the season's line is flagged as the start of a new stretch, although the
    // section delivered it without the flag. Without it the summer line would be joined to the end
    // of the winter line.
    summerLine.front().nuovoTratto = true;
    EXPECT_TRUE(SameStates(offer.Treatment().m_arrTreatmentSteps, heating + summerLine))
        << "without recirculated air no mixing line";

    // The steps of the first run are still there, so a build that only appended would give eight
    // states and not four.
    offer.BuildTreatmentPoints();
    EXPECT_TRUE(SameStates(offer.Treatment().m_arrTreatmentSteps, heating + summerLine)) << "rebuilt, never extended";
}

// A cooling coil between a heating coil and a humidifier: the winter line runs from the heating
// coil through the cooling coil's winter check to the humidifier, and the summer line starts on
// its own.
TEST(COfferTreatment, EachSeasonsLineOnItsOwn)
{
    COffer offer;
    const QList<pnt> heating{{-5.0, 80.0, true, false}, {22.0, 15.0, true, false}};
    // One coil can carry both seasons: states 0 and 1 are its summer cooling, states 2 and 3 its
    // winter check, in which the air passes unchanged.
    const QList<pnt> cooling{{32.0, 50.0, false, false}, {14.0, 95.0, false, false},
                             {22.0, 15.0, true, false}, {22.0, 15.0, true, false}};
    const QList<pnt> humidifier{{22.0, 15.0, true, false}, {14.5, 60.0, true, false}};
    AddWithPoints(offer, 4, heating);
    AddWithPoints(offer, 3, cooling);
    AddWithPoints(offer, 17, humidifier);
    offer.EditTreatment().m_dWinterRecircFlow = 0.0;
    offer.BuildTreatmentPoints();
    // Winter comes first through all three sections, six states in unit order, followed by the two
    // summer states. The first summer state is written out because its new-line flag differs from
    // the one in the coil's own list.
    const QList<pnt> expected{heating[0],    heating[1],       cooling[2],          cooling[3],
                              humidifier[0], humidifier[1],    {32.0, 50.0, false, true}, cooling[1]};
    EXPECT_TRUE(SameStates(offer.Treatment().m_arrTreatmentSteps, expected));
}

// What each section does to each season's air, as the sheet lists it: a cooling coil with its
// winter check treats both seasons' air, a heating coil the winter's.
TEST(COfferTreatment, EachSectionsInletAndOutletPerSeason)
{
    COffer offer;
    AddWithPoints(offer, 4, {{-5.0, 80.0, true, false}, {22.0, 15.0, true, false}});
    Add(offer, 10);
    AddWithPoints(offer, 3, {{32.0, 50.0, false, false}, {14.0, 95.0, false, false},
                             {22.0, 15.0, true, false}, {21.0, 16.0, true, false}});
    // Gives one row per section and season, built from the first and last state of that season.
    // The coil with states for both seasons gives two rows, and the section without states gives
    // none, so three sections make three rows.
    const QList<COffer::SectionTreatment> rows = offer.SectionTreatments();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].index, 0);
    EXPECT_TRUE(rows[0].winter);
    EXPECT_EQ(rows[0].inlet.temp, -5.0);
    EXPECT_EQ(rows[0].outlet.temp, 22.0);
    // The index is the place in the unit and not the row number: the section at place 1 has no
    // states and is passed over.
    EXPECT_EQ(rows[1].index, 2);
    EXPECT_TRUE(rows[1].winter) << "the winter check first";
    EXPECT_EQ(rows[1].outlet.ur, 16.0);
    EXPECT_EQ(rows[2].index, 2);
    EXPECT_FALSE(rows[2].winter);
    EXPECT_EQ(rows[2].inlet.temp, 32.0);
    EXPECT_EQ(rows[2].outlet.ur, 95.0);
    EXPECT_TRUE(offer.Treatment().m_arrSectionPoints.isEmpty()) << "no scratch states left behind";
}

// The air leaving the unit: the last state of each season's line, or the season's mixture
// where nothing treats the air.
TEST(COfferTreatment, TheLeavingAirIsTheEndOfEachSeasonsLine)
{
    // The mixture is set to values that are not the defaults, so an outlet equal to it must have
    // been copied from the mixture.
    COffer offer;
    offer.EditTreatment().m_dTreatWinterTemp = -7.5;
    offer.EditTreatment().m_dTreatWinterRH = 85.0;
    offer.EditTreatment().m_dTreatSummerTemp = 30.5;
    offer.EditTreatment().m_dTreatSummerRH = 45.0;
    ComputeLeavingAir(offer);
    EXPECT_EQ(offer.Treatment().m_dTreatmentValues[TreatmentDesign::WinterOutletTemp], -7.5) << "no section: the mixture";
    EXPECT_EQ(offer.Treatment().m_dTreatmentValues[TreatmentDesign::WinterOutletRH], 85.0);
    EXPECT_EQ(offer.Treatment().m_dTreatmentValues[TreatmentDesign::SummerOutletTemp], 30.5);
    EXPECT_EQ(offer.Treatment().m_dTreatmentValues[TreatmentDesign::SummerOutletRH], 45.0);

    // Each coil starts from its season's mixture and ends somewhere else, which separates the last
    // state from the first: 21.5 degrees in winter and 13.5 in summer are the ends of the lines.
    AddWithPoints(offer, 4, {{-7.5, 85.0, true, false}, {21.5, 12.0, true, false}});
    AddWithPoints(offer, 3, {{30.5, 45.0, false, false}, {13.5, 93.0, false, false}});
    // The outlet cells still hold the mixture from the first call, so this run also shows that old
    // results are overwritten.
    ComputeLeavingAir(offer);
    EXPECT_EQ(offer.Treatment().m_dTreatmentValues[TreatmentDesign::WinterOutletTemp], 21.5);
    EXPECT_EQ(offer.Treatment().m_dTreatmentValues[TreatmentDesign::WinterOutletRH], 12.0);
    EXPECT_EQ(offer.Treatment().m_dTreatmentValues[TreatmentDesign::SummerOutletTemp], 13.5);
    EXPECT_EQ(offer.Treatment().m_dTreatmentValues[TreatmentDesign::SummerOutletRH], 93.0);
}

// The coils' inlet mixture takes the chosen exchanger's supply air in place of the outdoor air,
// when the recovery counts.
TEST(COfferTreatment, TheMixtureTakesTheChosenExchangersSupplyAir)
{
    // The supply air of the exchanger counts only when both conditions hold, a chosen wheel and
    // the recovery switched on. If either is missing, the expected values are the outdoor air set
    // below.
    const struct
    {
        const char* what;
        bool chosen;
        int considerRecovery;
        double winterTempC, winterRhPct, summerTempC, summerRhPct;
    } cases[] = {
        {"a chosen wheel", true, 1, 12.0, 40.0, 24.0, 55.0},
        {"no wheel chosen", false, 1, -10.0, 80.0, 32.0, 50.0},
        {"the recovery left out", true, 0, -10.0, 80.0, 32.0, 50.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        COffer offer;
        offer.EditUnit().m_nAirFlow = 6000;
        // The offer takes ownership of the wheel. The returned reference stays usable while the
        // offer exists, and serves to set the wheel's answers after it has been placed.
        auto& wheel = Place(offer, std::make_unique<TestExchanger>(23));
        Add(offer, 4);
        // Position 0 is the wheel itself, so the split lies at the exchanger and the heating coil
        // comes after it.
        offer.EditUnit().m_nSplitIndex = 0;
        wheel.chosen = c.chosen;
        wheel.winterSupply = {12.0, 40.0};
        wheel.summerSupply = {24.0, 55.0};
        offer.EditTreatment().m_bSizeRecovery = c.considerRecovery;
        offer.EditTreatment().m_dWinterOutdoorTemp = -10.0;
        offer.EditTreatment().m_dWinterOutdoorRH = 80.0;
        offer.EditTreatment().m_dWinterOutdoorFlow = 6000.0;
        // With nothing recirculated the mixture consists of one stream, so the expected values are
        // simply that stream's: 12 degrees from the wheel, or -10 from outdoors.
        offer.EditTreatment().m_dWinterRecircFlow = 0.0;
        offer.EditTreatment().m_dSummerOutdoorTemp = 32.0;
        offer.EditTreatment().m_dSummerOutdoorRH = 50.0;
        offer.EditTreatment().m_dSummerOutdoorFlow = 6000.0;
        offer.EditTreatment().m_dSummerRecircFlow = 0.0;
        ComputeTreatmentMixtures(offer);
        // A small tolerance is needed because the mixture is calculated, even when a single stream
        // goes into it.
        EXPECT_NEAR(offer.Treatment().m_dTreatWinterTemp, c.winterTempC, 1e-9);
        EXPECT_NEAR(offer.Treatment().m_dTreatWinterRH, c.winterRhPct, 1e-9);
        EXPECT_NEAR(offer.Treatment().m_dTreatSummerTemp, c.summerTempC, 1e-9);
        EXPECT_NEAR(offer.Treatment().m_dTreatSummerRH, c.summerRhPct, 1e-9);
        // The flow does not depend on the exchanger: 6000 outdoor plus 0 recirculated is 6000 in
        // all three cases.
        EXPECT_EQ(offer.Treatment().m_dTreatmentValues[TreatmentDesign::WinterMixtureFlow], 6000.0);
    }
}

TEST(COfferTreatment, MixingLinesOfTheRecirculatedAir)
{
    // The split is a section index: 0 is the coil, 1 the mixing chamber and 2 another section. The
    // lines appear when the recovery is left out or the split is at the mixing chamber. An index
    // of 7 in a unit of three sections must give no lines and must not read past the list.
    const struct
    {
        const char* name;
        int split;
        int considerRecovery;
        bool mixingLines;
    } cases[] = {
        {"the heat recovery left out", -1, 0, true},
        {"the heat recovery considered", -1, 1, false},
        {"a mixing chamber at the split", 1, 1, true},
        {"another section at the split", 2, 1, false},
        {"a split past the last section", 7, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COffer offer;
        const QList<pnt> coil{{-5.0, 80.0, true, false}, {20.0, 20.0, true, false}};
        AddWithPoints(offer, 4, coil);
        Add(offer, 8);
        Add(offer, 21);
        offer.EditUnit().m_nSplitIndex = c.split;
        offer.EditTreatment().m_bSizeRecovery = c.considerRecovery;
        // Recirculated air is needed for any mixing line. Only the winter flow is set here, yet
        // the lines of both seasons are expected.
        offer.EditTreatment().m_dWinterRecircFlow = 2000.0;
        offer.EditTreatment().m_dWinterRecircTemp = 20.0;
        offer.EditTreatment().m_dWinterRecircRH = 50.0;
        offer.EditTreatment().m_dWinterOutdoorTemp = -26.0;
        offer.EditTreatment().m_dWinterOutdoorRH = 80.0;
        offer.EditTreatment().m_dSummerOutdoorTemp = 32.0;
        offer.EditTreatment().m_dSummerOutdoorRH = 45.0;
        offer.EditTreatment().m_dSummerRecircTemp = 26.0;
        offer.EditTreatment().m_dSummerRecircRH = 55.0;
        offer.BuildTreatmentPoints();
        // Each season adds a two-state line between its recirculated and outdoor air, and the
        // first state starts a new stretch. The direction differs: winter runs from the
        // recirculated 20 degrees to the outdoor -26, summer from the outdoor 32 to the
        // recirculated 26.
        const QList<pnt> mixing{{20.0, 50.0, true, true},
                                {-26.0, 80.0, true, false},
                                {32.0, 45.0, false, true},
                                {26.0, 55.0, false, false}};
        // The mixing lines come after the states of the sections, so the coil's two states lead
        // the list in every case.
        EXPECT_TRUE(SameStates(offer.Treatment().m_arrTreatmentSteps, c.mixingLines ? coil + mixing : coil));
        // At most the coil's two states may remain in the section points; the four mixing states
        // belong in the finished steps alone.
        EXPECT_TRUE(offer.Treatment().m_arrSectionPoints.size() <= coil.size()) << "the mixing lines are the unit's";
    }
}
