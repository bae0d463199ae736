/*
 * Checks the ecodesign figures of a ventilation unit: the internal specific fan power, its limits
 * in two tiers, and the minimum fan efficiencies. An offer is filled with fake fans, filters and
 * heat exchangers of known values. Computing the figures reads the sections and stores results in
 * the offer's ecodesign values, and the tier checks compute the figure and compare it with a
 * limit. Pressure drops of reference filters come from a factory that the tests replace. Many
 * expected numbers follow by hand from the flows, so a change of a fixture value changes several
 * tests.
 */
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "sections/coils/CBatteriaRecuperoSect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kTolerance = 1e-6;

// A unit for the ecodesign figures: supply 5000 m3/h, return 4500 m3/h; the reference bag filter
// fits the unit and drops 90 Pa, of which the figures count 90 / 1.5 = 60 Pa.
class EcodesignTest : public testing::Test
{
protected:
    // The unit's flows must be set before a figure is computed, as each side's efficiency and
    // limit depend on them.
    void SetUp() override
    {
        offer.EditUnit().m_nIdModel = 12;
        offer.EditUnit().m_nAirFlow = 5000;
        offer.EditUnit().m_nReturnAirFlow = 4500;
        // The function runs whenever a reference filter is needed and reads faceArea at that
        // moment, so a test can change the area later. Each filter also records its settings in
        // filters.
        offer.SetReferenceFilterFactory(
            [this] { return std::make_unique<TestReferenceFilter>(faceArea, 90.0, &filters); });
    }

    // 600 Pa at 1.2 kW (supply), 500 Pa at 1.0 kW (return)
    TestFan& AddFan(bool returnFan)
    {
        // Type 21 is the fan. The return flag decides which stream its pressure and power count
        // for.
        TestFan& fan = Place(offer, std::make_unique<TestFan>(21));
        fan.m_bReturnFan = returnFan;
        fan.m_dTotalPressure = returnFan ? 500.0 : 600.0;
        fan.m_dFanInputPower = returnFan ? 1.0 : 1.2;
        return fan;
    }
    // The type code decides what a filter counts as: 10 is a panel filter, 11 a bag filter and 13
    // an absolute filter.
    TestSection& AddFilter(int code, bool returnSide)
    {
        TestSection& filter = Add(offer, code);
        filter.m_place.returnSide = returnSide;
        return filter;
    }
    TestExchanger& AddExchanger(int code, double efficiency)
    {
        TestExchanger& exchanger = Place(offer, std::make_unique<TestExchanger>(code));
        exchanger.efficiency = efficiency;
        // The first drop is that of the supply side, the second that of the return side.
        exchanger.sideDrops = {120.0, 110.0};
        return exchanger;
    }
    // One coil of a run-around pair. Its efficiency is that of the pair, and its two drops are for
    // the supply and the return circuit.
    TestCoil& AddRunAroundCoil(double efficiency)
    {
        TestCoil& coil = Place(offer, std::make_unique<TestCoil>(29, 1));
        coil.singleCircuit = true;
        coil.recoveryEfficiency = efficiency;
        coil.circuitDrops = {80.0, 70.0};
        return coil;
    }
    // supply and return fans, each side with a bag filter
    void AddBothSides()
    {
        // The order fixes the indexes 0 to 3 when nothing was added before; a later test finds the
        // supply fan at index 3.
        AddFilter(11, true);
        AddFan(true);
        AddFilter(11, false);
        AddFan(false);
    }

    COffer offer;
    double faceArea = 1.2;
    QList<TestReferenceFilter::Setup> filters;
};

} // namespace

TEST_F(EcodesignTest, PlateExchangerWithBothFansAndReferenceFilters)
{
    AddBothSides();
    AddExchanger(22, 75.0);
    // Each side is its internal drop divided by its fan efficiency. Supply: (120 + 60) / 0.6944 =
    // 259.2; return: (110 + 60) / 0.625 = 272; together 531.2.
    EXPECT_NEAR(offer.ComputeEcodesignValues(), 531.2, kTolerance);
    EXPECT_EQ(offer.Ecodesign().m_dRecoveryDropSupply, 120.0);
    EXPECT_EQ(offer.Ecodesign().m_dRecoveryDropReturn, 110.0);
    EXPECT_NEAR(offer.Ecodesign().m_dInternalDropSupply, 180.0, kTolerance);
    EXPECT_NEAR(offer.Ecodesign().m_dInternalDropReturn, 170.0, kTolerance);
    // 5000 m3/h is 1.389 m3/s, not a whole 1 m3/s
    EXPECT_NEAR(offer.Ecodesign().m_dFanEffSupply, 5000.0 / 3600.0 * 600.0 / 1200.0, kTolerance);
    // 4500 / 3600 = 1.25 m3/s, times 500 Pa, divided by 1000 W.
    EXPECT_NEAR(offer.Ecodesign().m_dFanEffReturn, 0.625, kTolerance);
    EXPECT_NEAR(offer.Ecodesign().m_dSfpSupply, 259.2, kTolerance);
    EXPECT_NEAR(offer.Ecodesign().m_dSfpReturn, 272.0, kTolerance);
    EXPECT_EQ(offer.Ecodesign().m_dFanPowerSupply, 1.2);
    EXPECT_EQ(offer.Ecodesign().m_dFanPressureSupply, 300.0) << "extrapress 0 and staticautile 300";

    EXPECT_TRUE(offer.CheckEcodesignTier1());
    // 1200 + 30 * (75 - 67) - 150 * 1.3194, where 1.3194 m3/s is the mean of the supply and return
    // flows.
    EXPECT_NEAR(offer.Ecodesign().m_dSfpLimitTier1, 1242.0833333333, kTolerance);
    EXPECT_EQ(offer.Ecodesign().m_dRecoveryEfficiency, 75.0);
    EXPECT_TRUE(offer.CheckEcodesignTier2());
    // 1100 + 30 * (75 - 73) - 150 * 1.3194: the second tier asks for more efficiency and starts
    // from a lower base.
    EXPECT_NEAR(offer.Ecodesign().m_dSfpLimitTier2, 962.0833333333, kTolerance);
    EXPECT_NEAR(offer.Ecodesign().m_dSfpInt, 531.2, kTolerance);
}

TEST_F(EcodesignTest, AHeatWheelOf70PercentMeetsOnlyTheFirstTier)
{
    AddBothSides();
    AddExchanger(23, 70.0);
    EXPECT_TRUE(offer.CheckEcodesignTier1());
    // 1200 + 30 * (70 - 67) - 197.9167. The 70 % is above the first tier's minimum of 67 but below
    // the second tier's 73.
    EXPECT_NEAR(offer.Ecodesign().m_dSfpLimitTier1, 1092.0833333333, kTolerance);
    // A leftover limit, to show that a failed second check resets it to 0.
    offer.EditEcodesign().m_dSfpLimitTier2 = 5.0;
    EXPECT_FALSE(offer.CheckEcodesignTier2());
    EXPECT_EQ(offer.Ecodesign().m_dSfpLimitTier2, 0.0);
    EXPECT_NEAR(offer.Ecodesign().m_dSfpInt, 531.2, kTolerance) << "only the first tier clears SFPint";
}

TEST_F(EcodesignTest, AnExchangerWithoutEfficiencyFailsBothTiers)
{
    AddBothSides();
    // An exchanger is present but gives no efficiency. That is a failure, unlike a unit with no
    // heat recovery, which is checked against a fixed limit.
    AddExchanger(22, 0.0);
    EXPECT_FALSE(offer.CheckEcodesignTier1());
    EXPECT_EQ(offer.Ecodesign().m_dSfpLimitTier1, 0.0);
    EXPECT_EQ(offer.Ecodesign().m_dSfpInt, 0.0);
    EXPECT_FALSE(offer.CheckEcodesignTier2());
}

TEST_F(EcodesignTest, TwoRunAroundCoilsUseTheirOwnFormula)
{
    // The coils stand before and after the fans and filters, so the pair has to be found across
    // the whole row.
    AddRunAroundCoil(65.0);
    AddBothSides();
    AddRunAroundCoil(65.0);
    EXPECT_TRUE(offer.CheckEcodesignTier1());
    EXPECT_EQ(offer.Ecodesign().m_nRunAroundCoils, 2);
    // Run-around coils start from 1700 with a minimum of 63 %: 1700 + 30 * (65 - 63) - 197.9167.
    EXPECT_NEAR(offer.Ecodesign().m_dSfpLimitTier1, 1562.0833333333, kTolerance);
    EXPECT_EQ(offer.Ecodesign().m_dRecoveryDropSupply, 80.0);
    EXPECT_EQ(offer.Ecodesign().m_dRecoveryDropReturn, 70.0);
    // (80 + 60) / 0.6944 = 201.6 for the supply side and (70 + 60) / 0.625 = 208 for the return
    // side.
    EXPECT_NEAR(offer.Ecodesign().m_dSfpInt, 409.6, kTolerance);
    EXPECT_FALSE(offer.CheckEcodesignTier2()) << "65 % is below 68 %";
}

// The two run-around coil sections of a unit, rated as a pair: the check takes the pair's
// efficiency from the first coil and each coil's air drop for its own circuit.
TEST_F(EcodesignTest, RunAroundCoilSectionsPassOrFailByThePairsEfficiency)
{
    // Uses the real coil section but writes the results of a rating straight into it, so no coil
    // calculation is needed. Role 0 is the first coil of the pair and 1 the second; the efficiency
    // is a fraction, 0.65 for 65 %.
    const auto addCoil = [this](qint32 role, double dpAirPa, double pairEfficiency) {
        CBatteriaRecuperoSect& coil = Place(offer, std::make_unique<CBatteriaRecuperoSect>());
        coil.m_state.loaded = true;
        coil.pair.rated = true;
        coil.rating.libraryPrice = 1500.0;
        coil.pairInputs.role = role;
        coil.rating.airDropPa = dpAirPa;
        coil.pair.efficiencyFraction = pairEfficiency;
    };
    const struct
    {
        const char* what;
        // A limit of 0 stands for a failed tier. At 70 % the limits are 1700 + 210 - 197.9167 and
        // 1600 + 60 - 197.9167.
        double pairEfficiency;
        bool tier1, tier2;
        double limit1, limit2;
    } cases[] = {
        {"62 %, below both minimums", 0.62, false, false, 0.0, 0.0},
        {"65 %, the first tier only", 0.65, true, false, 1562.0833333333, 0.0},
        {"70 %, both tiers", 0.70, true, true, 1712.0833333333, 1462.0833333333},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The offer is used again for each case. Clearing removes its sections but leaves the
        // flows and the filter factory in place.
        offer.ClearSections();
        addCoil(0, 80.0, c.pairEfficiency);
        AddBothSides();
        addCoil(1, 70.0, c.pairEfficiency);
        EXPECT_EQ(offer.CheckEcodesignTier1(), c.tier1);
        // The fraction is turned into percent and stored even when the check fails, as in the 62 %
        // case.
        EXPECT_NEAR(offer.Ecodesign().m_dRecoveryEfficiency, c.pairEfficiency * 100.0, kTolerance);
        EXPECT_NEAR(offer.Ecodesign().m_dSfpLimitTier1, c.limit1, kTolerance);
        EXPECT_EQ(offer.CheckEcodesignTier2(), c.tier2);
        EXPECT_NEAR(offer.Ecodesign().m_dSfpLimitTier2, c.limit2, kTolerance);
        EXPECT_EQ(offer.Ecodesign().m_nRunAroundCoils, 2);
        if (c.tier1) {
            EXPECT_EQ(offer.Ecodesign().m_dRecoveryDropSupply, 80.0);
            EXPECT_EQ(offer.Ecodesign().m_dRecoveryDropReturn, 70.0);
            EXPECT_NEAR(offer.Ecodesign().m_dSfpInt, 409.6, kTolerance);
        }
    }
}

TEST_F(EcodesignTest, OneRunAroundCoilIsNoHeatRecovery)
{
    AddRunAroundCoil(20.0);
    AddBothSides();
    EXPECT_TRUE(offer.CheckEcodesignTier1());
    // The same limits, 250 and 230, as for a unit without heat recovery. The 20 % is far below the
    // minimum of 63 and would fail if the coil counted as recovery.
    EXPECT_EQ(offer.Ecodesign().m_dSfpLimitTier1, 250.0);
    EXPECT_EQ(offer.Ecodesign().m_dRecoveryEfficiency, 20.0) << "found but not tested";
    EXPECT_EQ(offer.Ecodesign().m_dRecoveryDropSupply, 0.0) << "a single coil gives no recovery drop";
    EXPECT_TRUE(offer.CheckEcodesignTier2());
    EXPECT_EQ(offer.Ecodesign().m_dSfpLimitTier2, 230.0);
}

TEST_F(EcodesignTest, WithoutHeatRecovery)
{
    AddBothSides();
    // Only the filters' 60 Pa remain on each side: 60 / 0.6944 = 86.4 and 60 / 0.625 = 96. The sum
    // of 182.4 is below both limits.
    EXPECT_NEAR(offer.ComputeEcodesignValues(), 60.0 / (5000.0 / 3600.0 * 0.5) + 96.0, kTolerance);
    EXPECT_TRUE(offer.CheckEcodesignTier1());
    EXPECT_EQ(offer.Ecodesign().m_dSfpLimitTier1, 250.0);
    EXPECT_TRUE(offer.CheckEcodesignTier2());
    EXPECT_EQ(offer.Ecodesign().m_dSfpLimitTier2, 230.0);
    EXPECT_EQ(offer.Ecodesign().m_dRecoveryEfficiency, 0.0);
}

TEST_F(EcodesignTest, TheFormulaForTwoCubicMetresPerSecondAndMore)
{
    // 7200 m3/h is exactly 2 m3/s, the first flow at which the other formula applies.
    offer.EditUnit().m_nAirFlow = 7200;
    offer.EditUnit().m_nReturnAirFlow = 7200;
    AddBothSides();
    AddExchanger(22, 75.0);
    offer.CheckEcodesignTier1();
    // From here the base is 900 and the term that falls with the flow is gone; 240 is still 30 *
    // (75 - 67).
    EXPECT_NEAR(offer.Ecodesign().m_dSfpLimitTier1, 900.0 + 240.0, kTolerance);
    offer.CheckEcodesignTier2();
    EXPECT_NEAR(offer.Ecodesign().m_dSfpLimitTier2, 800.0 + 60.0, kTolerance);
    // At 2.5 m3/s the limit is unchanged, which shows that it no longer depends on the flow.
    offer.EditUnit().m_nAirFlow = offer.EditUnit().m_nReturnAirFlow = 9000;
    offer.CheckEcodesignTier1();
    EXPECT_NEAR(offer.Ecodesign().m_dSfpLimitTier1, 900.0 + 240.0, kTolerance);
}

TEST_F(EcodesignTest, FilterCorrections)
{
    const struct
    {
        const char* name;
        int supplyFilter; // type code of the supply filter, 0 none
        int returnFilter;
        int split;
        // What the missing filters take off the first and second limit. The amounts add up: 360 is
        // 200 for the supply side and 160 for the return side, 340 is 190 and 150.
        double f1;
        double f2;
    } cases[] = {
        {"both sides filtered", 11, 11, -1, 0, 0},
        {"only a panel filter on the supply side", 10, 11, -1, 200, 190},
        {"no supply filter", 0, 11, -1, 200, 190},
        {"a split unit without a return filter", 11, 0, 1, 160, 150},
        {"a split unit with only panel filters", 10, 10, 1, 360, 340},
        {"no return filter without a split", 11, 0, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh unit without fans: this test looks at the limits alone and not at whether the
        // checks pass.
        COffer unit;
        unit.SetReferenceFilterFactory(
            [] { return std::make_unique<TestReferenceFilter>(1.0, 90.0, nullptr); });
        if (c.returnFilter)
            Add(unit, c.returnFilter).m_place.returnSide = true;
        // 80 % is above both minimums of a wheel, so both limits are formed: 30 * (80 - 67) = 390
        // and 30 * (80 - 73) = 210.
        Place(unit, std::make_unique<TestExchanger>(23)).efficiency = 80.0;
        if (c.supplyFilter)
            Add(unit, c.supplyFilter);
        // Set by hand, as the unit is not renumbered. The missing return filter counts only in a
        // unit with a split.
        unit.EditUnit().m_nSplitIndex = c.split;
        // 3600 m3/h is 1 m3/s, which makes the term that falls with the flow exactly 150.
        unit.EditUnit().m_nAirFlow = unit.EditUnit().m_nReturnAirFlow = 3600;
        unit.CheckEcodesignTier1();
        EXPECT_NEAR(unit.Ecodesign().m_dSfpLimitTier1, 1200.0 + 390.0 - 150.0 - c.f1, kTolerance);
        unit.CheckEcodesignTier2();
        EXPECT_NEAR(unit.Ecodesign().m_dSfpLimitTier2, 1100.0 + 210.0 - 150.0 - c.f2, kTolerance);
    }
}

TEST_F(EcodesignTest, ASupplyFanAloneWithoutAReferenceFilterMeetsTheLimit)
{
    AddFilter(10, false); // a panel filter is no reference filter
    AddFan(false);
    // -1 marks a supply fan without a reference filter. It lies below any limit, so both checks
    // pass and the mark stays in the stored figure.
    EXPECT_EQ(offer.ComputeEcodesignValues(), -1.0);
    EXPECT_TRUE(offer.CheckEcodesignTier1());
    EXPECT_TRUE(offer.CheckEcodesignTier2());
    EXPECT_EQ(offer.Ecodesign().m_dSfpInt, -1.0);

    AddFilter(13, false);
    EXPECT_GT(offer.ComputeEcodesignValues(), 0.0) << "with a reference filter SFPint is formed";
}

TEST_F(EcodesignTest, NoFanNoFigure)
{
    AddFilter(11, false);
    // With no fan the figure is 0 and the checks fail, although 0 would be below the limit. This
    // is the difference from the -1 of a lone supply fan.
    EXPECT_EQ(offer.ComputeEcodesignValues(), 0.0);
    EXPECT_FALSE(offer.CheckEcodesignTier1());
    EXPECT_FALSE(offer.CheckEcodesignTier2());
    EXPECT_EQ(offer.Ecodesign().m_dSfpInt, 0.0);
}

TEST_F(EcodesignTest, IncompleteFansAreLeftOut)
{
    AddFilter(11, false);
    // An incomplete fan is treated as if it were not there, so the result is the same 0 as without
    // a fan.
    AddFan(false).complete = false;
    EXPECT_EQ(offer.ComputeEcodesignValues(), 0.0);
    EXPECT_EQ(offer.Ecodesign().m_dFanPowerSupply, 0.0);
}

TEST_F(EcodesignTest, AFanWithoutInputPowerGivesNoFigureAndFailsTheCheck)
{
    AddBothSides();
    // Index 3 is the supply fan, the last section AddBothSides() places.
    static_cast<TestFan*>(offer.GetSection(3))->m_dFanInputPower = 0.0;
    const double sfp = offer.ComputeEcodesignValues();
    EXPECT_TRUE(std::isnan(offer.Ecodesign().m_dSfpSupply)) << "no division by an efficiency of 0";
    // The missing supply figure carries into the sum, so the caller cannot mistake the return
    // side's 96 for a result.
    EXPECT_TRUE(std::isnan(sfp));
    EXPECT_EQ(offer.Ecodesign().m_dFanEffSupply, 0.0);
    // The return side is still computed: 60 / 0.625 = 96.
    EXPECT_NEAR(offer.Ecodesign().m_dSfpReturn, 96.0, kTolerance);
    EXPECT_FALSE(offer.CheckEcodesignTier1());
    EXPECT_FALSE(offer.CheckEcodesignTier2());
}

TEST_F(EcodesignTest, OneFanMovesBothStreamsThroughASplitMixingChamberWithoutFlow)
{
    // Its own external and useful static pressures, 50 + 200 = 250 Pa, make its share in the sums
    // below recognisable.
    TestFan& returnFan = AddFan(true);
    returnFan.extrapress = 50;
    returnFan.staticautile = 200.0;
    AddFilter(11, true);
    Place(offer, std::make_unique<TestChamber>(8, 8, true));
    AddFilter(11, false);
    AddFan(false);
    // Section 2 is the mixing chamber. The split on a chamber without a flow of its own is the
    // condition for counting both fans on the supply side.
    offer.EditUnit().m_nSplitIndex = 2;
    offer.ComputeEcodesignValues();
    // The powers of both fans: 1.2 + 1.0.
    EXPECT_NEAR(offer.Ecodesign().m_dFanPowerSupply, 2.2, kTolerance);
    // 0 + 300 from the supply fan and 50 + 200 from the return fan.
    EXPECT_NEAR(offer.Ecodesign().m_dFanPressureSupply, 550.0, kTolerance);
    // 850 Pa equals the supply fan's 600 plus the 250 above, and 2200 W is the power of both fans.
    EXPECT_NEAR(offer.Ecodesign().m_dFanEffSupply, 850.0 * 5000.0 / 3600.0 / 2200.0, kTolerance);
    // The supply side becomes 60 / 0.5366 = 111.81, while the return side keeps its 96.
    EXPECT_NEAR(offer.Ecodesign().m_dSfpInt, 111.81176470588 + 96.0, 1e-6);

    // Giving the chamber a flow ends the special case, and the supply power is that of the supply
    // fan alone again.
    static_cast<TestChamber*>(offer.GetSection(2))->airFlowM3h = 4500.0;
    offer.ComputeEcodesignValues();
    EXPECT_NEAR(offer.Ecodesign().m_dFanPowerSupply, 1.2, kTolerance) << "a chamber with its own flow";
}

TEST_F(EcodesignTest, ReferenceFilters)
{
    const struct
    {
        const char* name;
        // The drop depends on the filters found on a side: a panel filter alone gives none, while
        // a bag or an absolute filter gives 60 Pa.
        std::vector<std::pair<int, bool>> row; // filter code, return side
        int split;
        // With the parts exchanged the supply side looks at the return filters and accepts even a
        // panel filter, and the return side has no drop in these cases.
        bool swap;
        bool supply;
        bool returnSide;
    } cases[] = {
        {"a supply bag filter", {{11, false}}, -1, false, true, false},
        {"a supply panel filter", {{10, false}}, -1, false, false, false},
        {"an absolute filter counts", {{10, false}, {13, false}}, -1, false, true, false},
        {"a return bag filter", {{11, true}}, -1, false, false, true},
        {"a return panel filter", {{10, true}}, -1, false, false, false},
        {"exchanged parts: any return filter serves the supply side", {{10, true}}, -1, true, true, false},
        {"exchanged parts: a supply filter does not", {{11, false}}, -1, true, false, false},
        {"exchanged parts with a split", {{10, true}, {12, false}}, 0, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COffer unit;
        unit.SetReferenceFilterFactory(
            [] { return std::make_unique<TestReferenceFilter>(1.0, 90.0, nullptr); });
        for (const auto& [code, returnSide] : c.row)
            Add(unit, code).m_place.returnSide = returnSide;
        unit.EditUnit().m_nSplitIndex = c.split;
        unit.EditUnit().m_bSwapParts = c.swap;
        // The drop is the factory filter's 90 / 1.5 = 60 or exactly 0; the kind of filter in the
        // unit does not change the amount.
        EXPECT_EQ(unit.GetSupplyInternalPressureDrop(), c.supply ? 60.0 : 0.0);
        EXPECT_EQ(unit.GetReturnInternalPressureDrop(), c.returnSide ? 60.0 : 0.0);
    }
}

TEST_F(EcodesignTest, TheReferenceFilterOfEachSide)
{
    AddFilter(11, false);
    AddFilter(12, true);
    EXPECT_EQ(offer.GetSupplyInternalPressureDrop(), 60.0);
    EXPECT_EQ(offer.GetReturnInternalPressureDrop(), 60.0);
    // Each query built one reference filter, in the order of the calls: the supply side's first,
    // then the return side's.
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0].position, 99);
    EXPECT_EQ(filters[0].bagLength, 843);
    EXPECT_EQ(filters[0].settings, (std::array<qint32, 2>{2, 4}));
    // The filter gets the unit's model number, so its arrangement can be looked up for that unit.
    EXPECT_EQ(filters[0].model, 12);
    EXPECT_TRUE(filters[0].owned);
    EXPECT_EQ(filters[1].bagLength, 668);
    EXPECT_EQ(filters[1].settings, (std::array<qint32, 2>{15, 1}));

    // The factory reads this value on its next call, so the same unit now gets a filter without a
    // face area and therefore no drop.
    faceArea = 0.0;
    EXPECT_EQ(offer.GetSupplyInternalPressureDrop(), 0.0) << "no filter arrangement fits";
}

// --- Specific fan power --------------------------------------------------------------------------

namespace {

// The power is for one fan; the figures multiply it by the number of fans.
TestFan& AddSfpFan(COffer& offer, double pt, double pd, qint16 fans, double power)
{
    TestFan& fan = Place(offer, std::make_unique<TestFan>(21));
    fan.m_dTotalPressure = pt;
    fan.m_dDynamicPressure = pd;
    fan.m_nFanCount = fans;
    fan.m_dFanInputPower = power;
    return fan;
}

} // namespace

TEST(SpecificFanPower, PlainAndWeighted)
{
    COffer offer;
    offer.EditUnit().m_nAirFlow = 5000;
    offer.EditUnit().m_nReturnAirFlow = 4500;
    AddSfpFan(offer, 600.0, 100.0, 2, 1.5);
    Add(offer, 10);
    AddSfpFan(offer, 450.0, 90.0, 1, 0.8);
    // (2 * 1.5 + 0.8) kW over the larger flow, 5000 / 3600 = 1.3889 m3/s, gives 2.736.
    EXPECT_NEAR(offer.ComputeSpecificFanPower(0), 2.736, kTolerance);
    EXPECT_NEAR(offer.ComputeSpecificFanPower(1), 2.5568489370, 1e-9);

    // Now the return flow is the larger, 2 m3/s, and takes over as the divisor.
    offer.EditUnit().m_nReturnAirFlow = 7200;
    EXPECT_NEAR(offer.ComputeSpecificFanPower(0), 3.8 / 2.0, kTolerance) << "the larger flow";
}

TEST(SpecificFanPower, NoFigure)
{
    const struct
    {
        const char* name;
        int fans;
        bool incomplete;
        double pt;
        int airFlow;
        // Two kinds of missing result are kept apart: 0 when the set of fans cannot be rated, NaN
        // when a flow or pressure needed as a divisor is missing.
        double plain;    // NaN: no figure
        double weighted;
    } cases[] = {
        {"a third fan", 3, false, 600.0, 3600, 0.0, 0.0},
        {"an incomplete fan", 2, true, 600.0, 3600, 0.0, 0.0},
        {"no air flow", 1, false, 600.0, 0, COffer::kNoFigure, COffer::kNoFigure},
        {"no total pressure", 1, false, 0.0, 3600, 1.0, COffer::kNoFigure},
        {"no fan", 0, false, 600.0, 3600, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COffer offer;
        offer.EditUnit().m_nAirFlow = c.airFlow;
        for (int i = 0; i < c.fans; ++i)
            AddSfpFan(offer, c.pt, 50.0, 1, 1.0).complete = !(c.incomplete && i == c.fans - 1);
        // The first value of each pair is the argument that selects the plain (0) or the weighted
        // (1) figure.
        for (const auto& [weighted, expected] : {std::pair{0, c.plain}, std::pair{1, c.weighted}}) {
            const double value = offer.ComputeSpecificFanPower(weighted);
            // NaN is not equal to itself, so it needs its own test.
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(value)) << weighted;
            else
                EXPECT_EQ(value, expected) << weighted;
        }
    }
}

// EU 1253/2014, annex III: 6.2 ln P + 35 % and + 42 % up to 30 kW, 56.1 % and 63.1 % above;
// ln 30 = 3.401197, ln 5 = 1.609438.
TEST(MinimumFanEfficiency, TheLimitsFollowTheFansInputPower)
{
    const struct
    {
        const char* what;
        int fans;
        // The limits go by the sum: two fans of 15 kW count as 30 kW, which gives 6.2 * 3.401197 +
        // 35 = 56.087.
        double inputKw;     // of one fan
        double tier1;
        double tier2;
    } cases[] = {
        {"30 kW in two fans: still the logarithm", 2, 15.0, 56.087424, 63.087424},
        {"30.01 kW: the constants", 1, 30.01, 56.1, 63.1},
        {"1 kW", 1, 1.0, 35.0, 42.0},
        {"5 kW", 1, 5.0, 44.978515, 51.978515},
        {"no power: no limits", 1, 0.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        COffer offer;
        // A fraction, reported back as 50 percent below.
        offer.EditEcodesign().m_dFanEffSupply = 0.5;
        // The fan is not part of the unit; the method takes what it needs from the argument.
        TestFan fan(21);
        fan.m_nFanCount = qint16(c.fans);
        fan.m_dFanInputPower = c.inputKw;
        // Marker values, so the case without power has to clear both limits to 0 and not just
        // leave them.
        offer.EditEcodesign().m_dMinFanEffTier1 = offer.EditEcodesign().m_dMinFanEffTier2 = 99.0;
        offer.ComputeFanEfficiencyLimits(fan);
        EXPECT_NEAR(offer.Ecodesign().m_dMinFanEffTier1, c.tier1, 1e-6);
        EXPECT_NEAR(offer.Ecodesign().m_dMinFanEffTier2, c.tier2, 1e-6);
        EXPECT_EQ(offer.Ecodesign().m_dLastFanEff, 50.0);
    }
}

TEST(MinimumFanEfficiency, TheAnswerSaysWhichLimitTheSupplyFanReaches)
{
    const struct
    {
        const char* what;
        // Compared in percent with 35 and 42: 0.4199 is 41.99 and reaches the first limit only,
        // 0.3499 is 34.99 and reaches none.
        double supplyEfficiency;
        int answer;
    } cases[] = {
        {"above the second limit", 0.43, 2},
        {"between the limits", 0.41, 1},
        {"just below the second", 0.4199, 1},
        {"below the first", 0.3499, 0},
    };
    for (const auto& c : cases) {
        COffer offer;
        offer.EditEcodesign().m_dFanEffSupply = c.supplyEfficiency;
        // High enough to pass both limits. If the return side's efficiency were used for the
        // return fan, each case would answer 2.
        offer.EditEcodesign().m_dFanEffReturn = 0.9;
        TestFan returnFan(21);  // 1 kW: 35 % and 42 %
        returnFan.m_bReturnFan = true;
        returnFan.m_dFanInputPower = 1.0;
        EXPECT_EQ(offer.ComputeFanEfficiencyLimits(returnFan), c.answer) << c.what;
        EXPECT_NEAR(offer.Ecodesign().m_dLastFanEff, c.supplyEfficiency * 100.0, 1e-9) << "the supply side's, whichever fan";
    }
    COffer offer;
    // 50 % would pass any of the limits above, so the answer 0 comes from the missing power.
    offer.EditEcodesign().m_dFanEffSupply = 0.5;
    TestFan idle(21);
    EXPECT_EQ(offer.ComputeFanEfficiencyLimits(idle), 0) << "no power, no limit reached";
}
