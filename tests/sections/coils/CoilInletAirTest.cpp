#include "offer/COffer.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/humidifiers/CUmidificatore.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The air that reaches a coil and the coil's role in the unit's air treatment, on small units of
// real sections.

namespace {

using namespace SectionType;

// Mixtures of the treatment sheet, chosen apart from every section state below.
constexpr double kWinterMixTempC = -7.25;
constexpr double kWinterMixRhPct = 83.5;
constexpr double kSummerMixTempC = 31.5;
constexpr double kSummerMixRhPct = 48.25;

// A unit of the type codes given, air treatment on, the recovery counting, no air recirculated in
// winter and neither post-heating flag set. The split lies where the factory puts it (at a
// three-damper chamber or an exchanger) unless one is given.
class CoilUnit
{
public:
    explicit CoilUnit(std::initializer_list<RowSection> row, int split = -2)
    {
        BuildSectionRow(offer, row);
        if (split != -2)
            offer.EditUnit().m_nSplitIndex = split;
        SetTreatment();
    }
    // The sections as the factory makes them, not loaded.
    explicit CoilUnit(const std::vector<int>& row)
    {
        for (int type : row)
            offer.CreateSection(type, -1);
        SetTreatment();
    }

    void SetTreatment()
    {
        offer.ResetAirDesignData();
        offer.EditTreatment().m_dTreatWinterTemp = kWinterMixTempC;
        offer.EditTreatment().m_dTreatWinterRH = kWinterMixRhPct;
        offer.EditTreatment().m_dTreatSummerTemp = kSummerMixTempC;
        offer.EditTreatment().m_dTreatSummerRH = kSummerMixRhPct;
        offer.EditTreatment().m_bSizePostHeater = 0;
    }

    CBatteriaSect& Coil(int position) { return dynamic_cast<CBatteriaSect&>(*offer.GetSection(position - 1)); }

    // A coil rated with two rows, complete, leaving the air at the state given.
    CBatteriaSect& RatedCoil(int position, double tgout, double umgout)
    {
        CBatteriaSect& coil = Coil(position);
        coil.rating.rows = 2;
        coil.rating.outletAirTempC = tgout;
        coil.rating.outletRhPct = umgout;
        return coil;
    }

    CUmidificatore& Humidifier(int position) { return dynamic_cast<CUmidificatore&>(*offer.GetSection(position - 1)); }

    // Computes the upstream flags of every coil before the one at the position, in unit order, as
    // the views of those coils do.
    void CheckCoilsBefore(int position)
    {
        for (int i = 0; i + 1 < position; ++i) {
            if (auto* coil = dynamic_cast<CBatteriaSect*>(offer.GetSection(i)))
                coil->CheckUpstreamSections();
        }
    }

    ScopedSectionConfig config;
    COffer offer;
};

// An exchanger that answers a chosen result of the test's own.
template <class Exchanger>
class ChosenExchanger : public Exchanger
{
public:
    using AirState = CRecuperatoreSect::AirState;
    ChosenExchanger(AirState winterSupply, AirState summerSupply, bool chosen)
        : m_winter(winterSupply), m_summer(summerSupply), m_chosen(chosen)
    {
    }
    AirState GetSupplyOutletState(bool summer) const override { return summer ? m_summer : m_winter; }
    bool HasSelection() const override { return m_chosen; }

private:
    AirState m_winter;
    AirState m_summer;
    bool m_chosen;
};

// Puts an exchanger with the supply states given in place of the section at a 1-based position.
void PlaceExchanger(COffer& offer, int position, int type, bool chosen = true)
{
    const CRecuperatoreSect::AirState winter{12.3449, 45.6789};
    const CRecuperatoreSect::AirState summer{24.1234, 55.5551};
    std::unique_ptr<CBaseSect> exchanger;
    if (type == PlateRecovery)
        exchanger = std::make_unique<ChosenExchanger<CRecupStaticoSect>>(winter, summer, chosen);
    else
        exchanger = std::make_unique<ChosenExchanger<CRecupRotativoSect>>(winter, summer, chosen);
    exchanger->m_pUnit = &offer;
    exchanger->m_state.loaded = true;
    offer.ReplaceSectionAt(position - 1, std::move(exchanger));
}

} // namespace

// --- Upstream flags -----------------------------------------------------------------------------

TEST(CoilInletAir, AHeatingCoilAfterCoolingOrHumidifyingInItsPartIsAPostHeatingCoil)
{
    const struct
    {
        const char* what;
        std::vector<int> row;
        int split;   // -2 where the factory puts it
        int coil;    // 1-based position
        bool postHeating;
        bool upstreamHeated;
    } cases[] = {
        {"a filter between the cooling coil and the heating coil", {CoolingWaterCoil, PanelFilter, HeatingWaterCoil}, -2, 3, true, false},
        {"an evaporator before", {DirectExpansionCoil, HeatingWaterCoil}, -2, 2, true, false},
        {"a humidifier two sections before", {PackHumidifier, Fan, HeatingWaterCoil}, -2, 3, true, false},
        {"two sections that neither cool nor humidify", {PanelFilter, Fan, HeatingWaterCoil}, -2, 3, false, false},
        {"after an electric heater that reheats cooled air", {CoolingWaterCoil, ElectricHeater, HeatingWaterCoil}, -2, 3, true, true},
        {"after a heating coil that is no post-heating coil", {PanelFilter, HeatingWaterCoil, HeatingWaterCoil}, -2, 3, false, false},
        {"a cooling coil before, but in the other part", {CoolingWaterCoil, ThreeDamperChamber, HeatingWaterCoil}, -2, 3, false, false},
        {"a cooling coil before in the second part", {ThreeDamperChamber, CoolingWaterCoil, HeatingWaterCoil}, -2, 3, true, false},
        {"before the split, after a cooling coil", {CoolingWaterCoil, HeatingWaterCoil, PanelFilter, ThreeDamperChamber}, -2, 2, false, false},
        {"before the split, after a post-heating heater", {CoolingWaterCoil, ElectricHeater, HeatingWaterCoil, Fan}, 3, 3, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedSectionConfig config;
        COffer offer;
        for (int type : c.row)
            offer.CreateSection(type, -1);
        if (c.split != -2)
            offer.EditUnit().m_nSplitIndex = c.split;
        for (int i = 0; i < c.coil - 1; ++i) {
            if (auto* earlier = dynamic_cast<CBatteriaSect*>(offer.GetSection(i)))
                earlier->CheckUpstreamSections();
        }
        auto& coil = dynamic_cast<CBatteriaSect&>(*offer.GetSection(c.coil - 1));
        coil.inputs.postHeating = !c.postHeating;
        coil.inputs.upstreamHeated = !c.upstreamHeated;
        coil.CheckUpstreamSections();
        EXPECT_EQ(coil.inputs.postHeating, c.postHeating);
        EXPECT_EQ(coil.inputs.upstreamHeated, c.upstreamHeated);
    }
}

// The line a coil's states take on the treatment chart: a heating coil's follows its role, not
// the flag a form left (a coil only calculated, or opened, has it clear); a cooling coil keeps
// its form's.
TEST(CoilInletAir, AHeatingCoilsStatesLieOnTheLineOfItsRole)
{
    const struct
    {
        const char* what;
        std::vector<int> row;
        int sizePostHeater;
        bool winter;
    } cases[] = {
        {"a heating coil", {PanelFilter, HeatingWaterCoil}, 1, true},
        {"a heating coil first in the unit", {HeatingWaterCoil}, 0, true},
        {"a post-heating coil sized in winter", {CoolingWaterCoil, HeatingWaterCoil}, 1, true},
        {"a post-heating coil sized in summer", {CoolingWaterCoil, HeatingWaterCoil}, 0, false},
        {"a second post-heating coil", {CoolingWaterCoil, ElectricHeater, HeatingWaterCoil}, 1, false},
        {"a cooling coil", {PanelFilter, CoolingWaterCoil}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CoilUnit unit(c.row);
        unit.offer.EditTreatment().m_bSizePostHeater = c.sizePostHeater;
        const int position = int(c.row.size());
        unit.CheckCoilsBefore(position);
        CBatteriaSect& coil = unit.Coil(position);
        coil.inputs.winterLine = false;
        coil.m_state.loaded = true;
        coil.rating.rows = 2;
        unit.offer.EditTreatment().m_arrSectionPoints.clear();
        coil.AddConnectionPoints();
        ASSERT_EQ(unit.offer.Treatment().m_arrSectionPoints.size(), 2);
        for (const pnt& point : unit.offer.Treatment().m_arrSectionPoints)
            EXPECT_EQ(point.inverno, c.winter);
    }
}

// The multizone rule looks at the place the coil's own position names: in the row that is the
// coil itself, so only a coil held inside a multizone section (carrying its position) takes it.
TEST(CoilInletAir, OnlyACoilHeldInAMultizoneSectionTakesItsRule)
{
    CoilUnit unit({{CoolingWaterCoil}, {ElectricHeater}, {MultiZone}, {HeatingWaterCoil}});
    unit.CheckCoilsBefore(4);
    unit.offer.EditTreatment().m_bSizePostHeater = 0;
    CBatteriaSect& inRow = unit.Coil(4);
    inRow.CheckUpstreamSections();
    EXPECT_TRUE(inRow.inputs.postHeating);   // the cooling coil before it
    EXPECT_TRUE(inRow.inputs.upstreamHeated);
    EXPECT_EQ(unit.offer.Treatment().m_bSizePostHeater, 0);

    CBatteriaSect inside;
    inside.SetCoilType(HeatingWaterCoil);
    inside.m_pUnit = &unit.offer;
    inside.SetPosition(3);
    inside.inputs.upstreamHeated = true;
    inside.CheckUpstreamSections();
    EXPECT_TRUE(inside.inputs.postHeating);
    EXPECT_FALSE(inside.inputs.upstreamHeated);   // the multizone rule ends the check
    EXPECT_EQ(unit.offer.Treatment().m_bSizePostHeater, 1);

    CBatteriaSect coolingInside;
    coolingInside.SetCoilType(CoolingWaterCoil);
    coolingInside.m_pUnit = &unit.offer;
    coolingInside.SetPosition(3);
    unit.offer.EditTreatment().m_bSizePostHeater = 0;
    coolingInside.CheckUpstreamSections();
    EXPECT_FALSE(coolingInside.inputs.postHeating);
    EXPECT_EQ(unit.offer.Treatment().m_bSizePostHeater, 0);
}

TEST(CoilInletAir, NoFanBeforeTheCoilInItsPart)
{
    const struct
    {
        const char* what;
        std::vector<int> row;
        int split;
        int coil;
        bool noFanBefore;
    } cases[] = {
        {"a fan two sections before", {Fan, PanelFilter, HeatingWaterCoil}, -1, 3, false},
        {"a fan after", {PanelFilter, HeatingWaterCoil, Fan}, -1, 2, true},
        {"the coil first in the unit", {HeatingWaterCoil, Fan}, -1, 1, true},
        {"a fan in the other part", {Fan, PanelFilter, HeatingWaterCoil}, 1, 3, true},
        {"a fan at the split index, which opens the coil's part", {PanelFilter, Fan, HeatingWaterCoil}, 1, 3, false},
        {"the coil before the split, a fan first in the unit", {Fan, HeatingWaterCoil, PanelFilter}, 2, 2, false},
        {"the coil before the split, a fan after the split", {PanelFilter, HeatingWaterCoil, Fan}, 2, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedSectionConfig config;
        COffer offer;
        for (int type : c.row)
            offer.CreateSection(type, -1);
        offer.EditUnit().m_nSplitIndex = c.split;
        EXPECT_EQ(dynamic_cast<CBatteriaSect&>(*offer.GetSection(c.coil - 1)).HasNoFanBefore(), c.noFanBefore);
    }
}

// --- Inlet states --------------------------------------------------------------------------------

// A heating coil after an exchanger at the split: the exchanger's winter supply air only in winter,
// when the recovery counts and no air is recirculated; the plate's supply rounded, the rotary
// exchanger's temperature as it is.
TEST(CoilInletAir, AHeatingCoilTakesTheExchangersWinterSupplyOnlyWhenItCounts)
{
    const struct
    {
        const char* what;
        int exchanger;
        bool summer;
        int sizeRecovery;
        double recircFlow;
        double tgin;
        double umgin;
        bool chosen = true;
    } cases[] = {
        {"plate, winter", PlateRecovery, false, 1, 0.0, 12.34, 45.68},
        {"rotary, winter", RotaryRecovery, false, 1, 0.0, 12.3449, 45.68},
        {"plate, summer", PlateRecovery, true, 1, 0.0, kWinterMixTempC, kWinterMixRhPct},
        {"plate, the recovery not counted", PlateRecovery, false, 0, 0.0, kWinterMixTempC, kWinterMixRhPct},
        {"plate, recirculated air", PlateRecovery, false, 1, 500.0, kWinterMixTempC, kWinterMixRhPct},
        // an exchanger without results has no air to give: not 0 °C and 0 %
        {"rotary, nothing chosen", RotaryRecovery, false, 1, 0.0, kWinterMixTempC, kWinterMixRhPct, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CoilUnit unit({{PanelFilter}, {c.exchanger}, {HeatingWaterCoil}});
        ASSERT_EQ(unit.offer.Unit().m_nSplitIndex, 1);
        PlaceExchanger(unit.offer, 2, c.exchanger, c.chosen);
        unit.offer.EditTreatment().m_bSizeRecovery = c.sizeRecovery;
        unit.offer.EditTreatment().m_dWinterRecircFlow = c.recircFlow;
        CBatteriaSect& coil = unit.Coil(3);
        coil.inputs.inletHumidityKind = 3;
        EXPECT_TRUE(coil.ComputeInletAir(c.summer, false));
        EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, c.tgin);
        EXPECT_DOUBLE_EQ(coil.inputs.inletHumidity, c.umgin);
        EXPECT_EQ(coil.inputs.inletHumidityKind, 1);
    }
}

// The nearest complete heating section before the coil in its part gives its outlet, whatever
// stands at the split; without one the coil takes the air its part starts with.
TEST(CoilInletAir, AHeatingCoilTakesTheAirOfAHeatingSectionBeforeIt)
{
    const struct
    {
        const char* what;
        std::vector<int> row;
        int split;
        bool heaterComplete;
        double tgin;
        double umgin;
    } cases[] = {
        {"no split", {PanelFilter, HeatingWaterCoil, Fan, HeatingWaterCoil}, -1, true, 18.5, 30.25},
        {"a mixing chamber at the split", {ThreeDamperChamber, HeatingWaterCoil, Fan, HeatingWaterCoil}, 0, true, 18.5, 30.25},
        {"the heater not complete", {PanelFilter, HeatingWaterCoil, Fan, HeatingWaterCoil}, -1, false, kWinterMixTempC, kWinterMixRhPct},
        {"the heater in the other part", {HeatingWaterCoil, ThreeDamperChamber, Fan, HeatingWaterCoil}, 1, true, kWinterMixTempC, kWinterMixRhPct},
        {"a filter at the split", {PanelFilter, HeatingWaterCoil, Fan, HeatingWaterCoil}, 0, true, 18.5, 30.25},
        {"the rotary exchanger at the split", {RotaryRecovery, HeatingWaterCoil, Fan, HeatingWaterCoil}, 0, true, 18.5, 30.25},
        {"the plate exchanger at the split", {PlateRecovery, HeatingWaterCoil, Fan, HeatingWaterCoil}, 0, true, 18.5, 30.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedSectionConfig config;
        COffer offer;
        for (int type : c.row)
            offer.CreateSection(type, -1);
        offer.EditUnit().m_nSplitIndex = c.split;
        offer.ResetAirDesignData();
        offer.EditTreatment().m_dTreatWinterTemp = kWinterMixTempC;
        offer.EditTreatment().m_dTreatWinterRH = kWinterMixRhPct;
        offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::HeatingCoilTemp] = 22.0;
        const int heaterIndex = c.row[0] == HeatingWaterCoil ? 0 : 1;
        auto& heater = dynamic_cast<CBatteriaSect&>(*offer.GetSection(heaterIndex));
        heater.m_state.loaded = true;
        heater.rating.rows = c.heaterComplete ? 2 : 0;
        heater.rating.outletAirTempC = 18.5;
        heater.rating.outletRhPct = 30.25;
        auto& coil = dynamic_cast<CBatteriaSect&>(*offer.GetSection(3));
        EXPECT_TRUE(coil.ComputeInletAir(false, false));
        EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, c.tgin);
        EXPECT_DOUBLE_EQ(coil.inputs.inletHumidity, c.umgin);
        EXPECT_DOUBLE_EQ(coil.inputs.dutyValue, 22.0);
    }
}

// Each coil's inlet is the air the coil before it leaves: a heater after the hot-water coil of
// a unit whose part starts at a heat wheel starts from the coil's 28.3 °C; a cooling coil after
// another takes its air in summer.
TEST(CoilInletAir, EachCoilTakesTheAirTheCoilBeforeItLeaves)
{
    {
        SCOPED_TRACE("a heater after the hot-water coil, a wheel at the split");
        CoilUnit unit({{PanelFilter}, {RotaryRecovery}, {PanelFilter}, {HeatingWaterCoil}, {ElectricHeater}, {Fan}});
        ASSERT_EQ(unit.offer.Unit().m_nSplitIndex, 1);
        PlaceExchanger(unit.offer, 2, RotaryRecovery);
        unit.RatedCoil(4, 28.3, 9.5);
        auto& heater = dynamic_cast<CBatteriaElettricaSect&>(unit.Coil(5));
        heater.m_state.loaded = true;
        heater.heater.powerKw = 10.0;
        heater.heaterResult.calculated = true;
        heater.inputs.airFlowM3h = 10000.0;
        heater.UpdateAirStates();
        EXPECT_DOUBLE_EQ(heater.inputs.inletAirTempC, 28.3);
        EXPECT_DOUBLE_EQ(heater.inputs.inletHumidity, 9.5);
        // 10 kW on 10000 m³/h raise the air by about 3 K
        EXPECT_NEAR(heater.rating.outletAirTempC, 28.3 + 10.0 / (10000.0 / 3600.0 * 1.2 * 1.006), 0.3);
    }
    {
        SCOPED_TRACE("a cooling coil after a cooling coil");
        CoilUnit unit({{PanelFilter}, {CoolingWaterCoil}, {DirectExpansionCoil}});
        unit.RatedCoil(2, 18.25, 75.5);
        CBatteriaSect& second = unit.Coil(3);
        EXPECT_TRUE(second.ComputeInletAir(true, false));
        EXPECT_DOUBLE_EQ(second.inputs.inletAirTempC, 18.25);
        EXPECT_DOUBLE_EQ(second.inputs.inletHumidity, 75.5);
    }
    {
        SCOPED_TRACE("a cooling coil after a cooling coil not yet rated");
        CoilUnit unit({{PanelFilter}, {CoolingWaterCoil}, {DirectExpansionCoil}});
        CBatteriaSect& second = unit.Coil(3);
        EXPECT_TRUE(second.ComputeInletAir(true, false));
        EXPECT_DOUBLE_EQ(second.inputs.inletAirTempC, kSummerMixTempC);
    }
}

// Calculating the treatment, the refrigerant coils take their air as the water coils do: the
// condenser as a heating coil on the winter line, the evaporator as a cooling coil, each with the
// design value of its target; the treatment's cells of its target are the coil's own row.
TEST(CoilInletAir, TheRefrigerantCoilsTakeTheTreatmentsAir)
{
    const struct
    {
        const char* what;
        int type;
        TreatmentDesign::TreatmentCell temp;
        TreatmentDesign::TreatmentCell power;
        double tgin;
        double umgin;
        bool winterProcess;
    } cases[] = {
        {"condenser", CondenserCoil, TreatmentDesign::HeatingCoilTemp, TreatmentDesign::HeatingCoilPower, kWinterMixTempC, kWinterMixRhPct, true},
        {"evaporator", DirectExpansionCoil, TreatmentDesign::CoolingCoilTemp, TreatmentDesign::CoolingCoilPower, kSummerMixTempC, kSummerMixRhPct, false},
        {"heating water coil", HeatingWaterCoil, TreatmentDesign::HeatingCoilTemp, TreatmentDesign::HeatingCoilPower, kWinterMixTempC, kWinterMixRhPct, true},
        {"cooling water coil", CoolingWaterCoil, TreatmentDesign::CoolingCoilTemp, TreatmentDesign::CoolingCoilPower, kSummerMixTempC, kSummerMixRhPct, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CoilUnit unit({{PanelFilter}, {c.type}, {Fan}});
        unit.offer.EditTreatment().m_dTreatmentValues[c.temp] = 17.5;
        CBatteriaSect& coil = unit.Coil(2);
        coil.inputs.inletAirTempC = 99.0;
        EXPECT_TRUE(coil.TakeTreatmentAir());
        EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, c.tgin);
        EXPECT_DOUBLE_EQ(coil.inputs.inletHumidity, c.umgin);
        EXPECT_DOUBLE_EQ(coil.inputs.dutyValue, 17.5);
        EXPECT_EQ(coil.inputs.winterLine, c.winterProcess);
        const CBatteriaSect::TreatmentTarget target = coil.GetTreatmentTarget();
        EXPECT_EQ(target.tempCell, c.temp);
        EXPECT_EQ(target.powerCell, c.power);
    }
}

// A cooling coil takes the season's supply air of a chosen exchanger at the split when the
// recovery counts and no winter air is recirculated, rounded; else the summer mixture in either
// season.
TEST(CoilInletAir, ACoolingCoilTakesTheExchangersSupplyOrTheSummerMixture)
{
    const struct
    {
        const char* what;
        int exchanger;
        bool chosen;
        bool summer;
        int sizeRecovery;
        double recircFlow;
        double tgin;
        double umgin;
    } cases[] = {
        {"plate, summer", PlateRecovery, true, true, 1, 0.0, 24.12, 55.56},
        {"rotary, winter", RotaryRecovery, true, false, 1, 0.0, 12.34, 45.68},
        {"no exchanger chosen", PlateRecovery, false, true, 1, 0.0, kSummerMixTempC, kSummerMixRhPct},
        {"the recovery not counted", PlateRecovery, true, true, 0, 0.0, kSummerMixTempC, kSummerMixRhPct},
        {"recirculated winter air", PlateRecovery, true, true, 1, 500.0, kSummerMixTempC, kSummerMixRhPct},
        {"a mixing chamber at the split, winter", ThreeDamperChamber, true, false, 1, 0.0, kSummerMixTempC, kSummerMixRhPct},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CoilUnit unit({{PanelFilter}, {c.exchanger}, {CoolingWaterCoil}});
        if (c.exchanger != ThreeDamperChamber)
            PlaceExchanger(unit.offer, 2, c.exchanger, c.chosen);
        unit.offer.EditTreatment().m_bSizeRecovery = c.sizeRecovery;
        unit.offer.EditTreatment().m_dWinterRecircFlow = c.recircFlow;
        unit.offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::CoolingCoilTemp] = 14.0;
        unit.offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::HeatingCoilTemp] = 22.0;
        CBatteriaSect& coil = unit.Coil(3);
        EXPECT_TRUE(coil.ComputeInletAir(c.summer, false));
        EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, c.tgin);
        EXPECT_DOUBLE_EQ(coil.inputs.inletHumidity, c.umgin);
        EXPECT_DOUBLE_EQ(coil.inputs.dutyValue, 14.0);
    }
}

// On the check page a cooling coil is checked on the winter line: its check inlet is the winter
// mixture and its check fluid the offer's; in summer the page sets nothing.
TEST(CoilInletAir, TheCheckPageGivesACoolingCoilTheWinterMixture)
{
    for (const bool summer : {false, true}) {
        SCOPED_TRACE(summer ? "summer" : "winter");
        CoilUnit unit({{PanelFilter}, {CoolingWaterCoil}});
        unit.offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::CheckWaterInletTemp] = 47.5;
        unit.offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::CoolingCoilTemp] = 14.0;
        CBatteriaSect& coil = unit.Coil(2);
        coil.inputs.inletAirTempC = 27.0;
        coil.inputs.inletHumidity = 50.0;
        coil.inputs.inletHumidityKind = 3;
        coil.checkInputs.inletAirTempC = 1.0;
        coil.checkInputs.inletRhPct = 2.0;
        coil.checkInputs.fluidInletTempC = 45.0;
        EXPECT_TRUE(coil.ComputeInletAir(summer, true));
        EXPECT_DOUBLE_EQ(coil.checkInputs.inletAirTempC, summer ? 1.0 : kWinterMixTempC);
        EXPECT_DOUBLE_EQ(coil.checkInputs.inletRhPct, summer ? 2.0 : kWinterMixRhPct);
        EXPECT_DOUBLE_EQ(coil.checkInputs.fluidInletTempC, summer ? 45.0 : 47.5);
        EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, 27.0);
        EXPECT_DOUBLE_EQ(coil.inputs.inletHumidity, 50.0);
        EXPECT_EQ(coil.inputs.inletHumidityKind, 3);
        EXPECT_DOUBLE_EQ(coil.inputs.dutyValue, 0.0);
    }
}

// --- Targets ---------------------------------------------------------------------------------------

// An unset design value takes the target's capacity, or its outlet temperature when the capacity is
// 0; the air a heating section before the coil heated stays the coil's inlet, also past that
// temperature.
TEST(CoilInletAir, TheDesignValueDefaultsToTheCoilsTarget)
{
    const struct
    {
        const char* what;
        std::vector<int> row;
        double designValue;
        double targetTemp;
        double targetPower;
        double designAfter;
        double tgin;
    } cases[] = {
        {"22 °C, 0 kW", {PanelFilter, HeatingWaterCoil}, 0.0, 22.0, 0.0, 22.0, kWinterMixTempC},
        {"22 °C, 15 kW", {PanelFilter, HeatingWaterCoil}, 0.0, 22.0, 15.0, 15.0, kWinterMixTempC},
        {"a design value already set", {PanelFilter, HeatingWaterCoil}, 30.0, 22.0, 15.0, 30.0, kWinterMixTempC},
        {"after a heating coil that heats to 25 °C, aiming at 22 °C", {HeatingWaterCoil, HeatingWaterCoil}, 0.0, 22.0, 0.0, 22.0, 25.0},
        {"after a heating coil that heats to 25 °C, aiming at 28 °C", {HeatingWaterCoil, HeatingWaterCoil}, 0.0, 28.0, 0.0, 28.0, 25.0},
        {"after a heating coil, aiming at 10 kW", {HeatingWaterCoil, HeatingWaterCoil}, 0.0, 22.0, 10.0, 10.0, 25.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CoilUnit unit(std::initializer_list<RowSection>{{c.row[0]}, {c.row[1]}});
        const bool afterHeating = c.row[0] == HeatingWaterCoil;
        if (afterHeating)
            unit.RatedCoil(1, 25.0, 20.0);
        // a coil right after a heating section aims at the second heating target
        const TreatmentDesign::TreatmentCell temp = afterHeating ? TreatmentDesign::SecondHeatingTemp : TreatmentDesign::HeatingCoilTemp;
        const TreatmentDesign::TreatmentCell power = afterHeating ? TreatmentDesign::SecondHeatingPower : TreatmentDesign::HeatingCoilPower;
        unit.offer.EditTreatment().m_dTreatmentValues[temp] = c.targetTemp;
        unit.offer.EditTreatment().m_dTreatmentValues[power] = c.targetPower;
        CBatteriaSect& coil = unit.Coil(2);
        coil.inputs.dutyValue = c.designValue;
        EXPECT_TRUE(coil.ComputeInletAir(false, false));
        EXPECT_DOUBLE_EQ(coil.inputs.dutyValue, c.designAfter);
        EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, c.tgin);
    }
}

// --- Post-heating coils --------------------------------------------------------------------------

// With a humidifier in the unit a post-heating coil reheats, in summer, the air of the nearest
// cooling coil back from the section after it, anywhere before it in the unit; in winter the
// humidifier's outlet.
TEST(CoilInletAir, APostHeatingCoilWithAHumidifierInTheUnit)
{
    const struct
    {
        const char* what;
        std::vector<int> row;
        int coil;
        bool summer;
        double tgin;
        double umgin;
    } cases[] = {
        {"summer, a cooling coil before the humidifier", {CoolingWaterCoil, PackHumidifier, HeatingWaterCoil}, 3, true, 13.1, 95.0},
        {"summer, a cooling coil right after the coil", {PackHumidifier, HeatingWaterCoil, CoolingWaterCoil}, 2, true, 13.1, 95.0},
        {"summer, no cooling coil", {PackHumidifier, Fan, HeatingWaterCoil}, 3, true, kSummerMixTempC, kSummerMixRhPct},
        {"summer, a cooling coil before the split", {CoolingWaterCoil, ThreeDamperChamber, PackHumidifier, HeatingWaterCoil}, 4, true, 13.1, 95.0},
        {"winter", {CoolingWaterCoil, PackHumidifier, HeatingWaterCoil}, 3, false, 16.75, 72.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CoilUnit unit(c.row);
        COffer& offer = unit.offer;
        for (int i = 0; i < offer.GetSectionCount(); ++i) {
            if (auto* cooling = dynamic_cast<CBatteriaSect*>(offer.GetSection(i)); cooling && i != c.coil - 1) {
                cooling->rating.outletAirTempC = 13.1;
                cooling->rating.outletRhPct = 95.0;
            }
            if (auto* humidifier = dynamic_cast<CUmidificatore*>(offer.GetSection(i))) {
                humidifier->duty.outlet.tempC = 16.75;
                humidifier->duty.outlet.relHumidityPct = 72.5;
            }
        }
        auto& coil = dynamic_cast<CBatteriaSect&>(*offer.GetSection(c.coil - 1));
        coil.inputs.inletAirTempC = 5.0;
        coil.inputs.inletHumidity = 60.0;
        EXPECT_TRUE(coil.ComputeInletAir(c.summer, false));
        EXPECT_TRUE(coil.inputs.postHeating);
        EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, c.tgin);
        EXPECT_DOUBLE_EQ(coil.inputs.inletHumidity, c.umgin);
    }
}

// Rule of the cooling coil before: a cooling coil or evaporator right before the post-heating coil
// gives its check outlet when its check counts, else its outlet; anything else leaves the coil's
// own inlet, rounded.
TEST(CoilInletAir, APostHeatingCoilWithoutHumidifierReheatsTheCoolingCoilsAir)
{
    const struct
    {
        const char* what;
        std::vector<int> row;
        bool summer;
        int sizePostHeater;
        int checkPostHeater;
        int checkActive;
        double tgin;
        double umgin;
    } cases[] = {
        {"summer, checked", {CoolingWaterCoil, HeatingWaterCoil}, true, 0, 0, 1, 8.5, 70.0},
        {"summer, not checked", {CoolingWaterCoil, HeatingWaterCoil}, true, 0, 0, 0, 12.0, 90.0},
        {"summer, an evaporator", {DirectExpansionCoil, HeatingWaterCoil}, true, 0, 0, 0, 12.0, 90.0},
        {"summer, a filter between", {CoolingWaterCoil, PanelFilter, HeatingWaterCoil}, true, 0, 0, 1, 10.13, 55.56},
        {"summer, sized on the winter line", {CoolingWaterCoil, HeatingWaterCoil}, true, 1, 0, 1, 10.13, 55.56},
        {"summer, sized on the winter line and checked", {CoolingWaterCoil, HeatingWaterCoil}, true, 1, 1, 1, 8.5, 70.0},
        {"winter, not sized on the winter line", {CoolingWaterCoil, HeatingWaterCoil}, false, 0, 0, 0, 12.0, 90.0},
        {"winter, a humidifier only after the coil", {CoolingWaterCoil, HeatingWaterCoil, PackHumidifier}, false, 0, 0, 1, 8.5, 70.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CoilUnit unit(c.row);
        COffer& offer = unit.offer;
        offer.EditTreatment().m_bSizePostHeater = c.sizePostHeater;
        offer.EditTreatment().m_nTreatOptionB = c.checkPostHeater;
        auto& cooling = dynamic_cast<CBatteriaSect&>(*offer.GetSection(0));
        cooling.rating.outletAirTempC = 12.0;
        cooling.rating.outletRhPct = 90.0;
        cooling.checkResult.outletAirTempC = 8.5;
        cooling.checkResult.outletRhPct = 70.0;
        cooling.checkInputs.active = c.checkActive;
        const int at = c.row[1] == HeatingWaterCoil ? 1 : 2;
        auto& coil = dynamic_cast<CBatteriaSect&>(*offer.GetSection(at));
        coil.inputs.inletAirTempC = 10.126;
        coil.inputs.inletHumidity = 55.557;
        coil.inputs.dutyValue = 30.0;
        EXPECT_TRUE(coil.ComputeInletAir(c.summer, false));
        EXPECT_TRUE(coil.inputs.postHeating);
        EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, c.tgin);
        EXPECT_DOUBLE_EQ(coil.inputs.inletHumidity, c.umgin);
    }
}

// A post-heating coil sized on the winter line (no humidifier): with a split and the recovery
// counted, the winter mixture or a checked cooling coil's check outlet, both rounded; otherwise the
// nearest complete heating section or checked cooling coil, as it is, else the winter mixture.
TEST(CoilInletAir, APostHeatingCoilSizedOnTheWinterLine)
{
    const struct
    {
        const char* what;
        int firstType;
        int sizeRecovery;
        int checkActive;
        bool coolingComplete;
        double tgin;
        double umgin;
    } cases[] = {
        {"split, recovery counted, checked coil", ThreeDamperChamber, 1, 1, true, 8.46, 70.12},
        {"split, recovery counted, coil not checked", ThreeDamperChamber, 1, 0, true, -7.25, 83.51},
        {"split, recovery not counted, checked coil", ThreeDamperChamber, 0, 1, true, 8.456, 70.123},
        {"no split, checked coil", HeatingWaterCoil, 1, 1, true, 8.456, 70.123},
        {"no split, coil not checked: the heater", HeatingWaterCoil, 1, 0, true, 21.5, 25.0},
        {"no split, coil not complete: the heater", HeatingWaterCoil, 1, 1, false, 21.5, 25.0},
        {"no split, a filter first", PanelFilter, 1, 1, false, -7.254, 83.507},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedSectionConfig config;
        COffer offer;
        offer.CreateSection(c.firstType, -1);
        offer.CreateSection(CoolingWaterCoil, -1);
        offer.CreateSection(HeatingWaterCoil, -1);
        offer.ResetAirDesignData();
        offer.EditTreatment().m_dTreatWinterTemp = -7.254;
        offer.EditTreatment().m_dTreatWinterRH = 83.507;
        offer.EditTreatment().m_bSizePostHeater = 1;
        offer.EditTreatment().m_bSizeRecovery = c.sizeRecovery;
        if (c.firstType == HeatingWaterCoil) {
            auto* heater = dynamic_cast<CBatteriaSect*>(offer.GetSection(0));
            heater->m_state.loaded = true;
            heater->rating.rows = 2;
            heater->rating.outletAirTempC = 21.5;
            heater->rating.outletRhPct = 25.0;
        }
        auto& cooling = dynamic_cast<CBatteriaSect&>(*offer.GetSection(1));
        cooling.m_state.loaded = true;
        cooling.rating.rows = c.coolingComplete ? 4 : 0;
        cooling.rating.outletAirTempC = 12.0;
        cooling.rating.outletRhPct = 90.0;
        cooling.checkResult.outletAirTempC = 8.456;
        cooling.checkResult.outletRhPct = 70.123;
        cooling.checkInputs.active = c.checkActive;
        auto& coil = dynamic_cast<CBatteriaSect&>(*offer.GetSection(2));
        coil.inputs.dutyValue = 30.0;
        EXPECT_TRUE(coil.ComputeInletAir(false, false));
        EXPECT_TRUE(coil.inputs.postHeating);
        EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, c.tgin);
        EXPECT_DOUBLE_EQ(coil.inputs.inletHumidity, c.umgin);
    }
}

// From the check page a post-heating coil's check inlet is the winter mixture or the outlet of the
// nearest complete cooling water coil, and its inlet takes its former check inlet, rounded.
TEST(CoilInletAir, TheCheckPageGivesAPostHeatingCoilTheCoolingCoilsOutlet)
{
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "a complete cooling coil" : "the cooling coil not complete");
        CoilUnit unit({{CoolingWaterCoil}, {HeatingWaterCoil}});
        CBatteriaSect& cooling = unit.RatedCoil(1, 12.0, 90.0);
        cooling.rating.rows = complete ? 4 : 0;
        CBatteriaSect& coil = unit.Coil(2);
        coil.checkInputs.inletAirTempC = 3.456;
        coil.checkInputs.inletRhPct = 40.004;
        coil.inputs.dutyValue = 0.0;
        EXPECT_TRUE(coil.ComputeInletAir(false, true));
        EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, 3.46);
        EXPECT_DOUBLE_EQ(coil.inputs.inletHumidity, 40.0);
        EXPECT_DOUBLE_EQ(coil.checkInputs.inletAirTempC, complete ? 12.0 : kWinterMixTempC);
        EXPECT_DOUBLE_EQ(coil.checkInputs.inletRhPct, complete ? 90.0 : kWinterMixRhPct);
        EXPECT_DOUBLE_EQ(coil.inputs.dutyValue, 0.0);   // the check page leaves the design to the form
    }
}

// A second post-heating coil called for neither season's line nor the check page only leaves the
// winter line; in summer it reheats like a post-heating coil, aiming at the second target.
TEST(CoilInletAir, ASecondPostHeatingCoilOnTheWinterLineOnlyLeavesIt)
{
    for (const bool summer : {false, true}) {
        SCOPED_TRACE(summer ? "summer" : "winter");
        CoilUnit unit({{CoolingWaterCoil}, {ElectricHeater}, {HeatingWaterCoil}});
        unit.offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::SummerPostHeatingTemp] = 24.0;
        unit.offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::PostHeatingTemp] = 20.0;
        unit.CheckCoilsBefore(3);
        unit.RatedCoil(2, 18.0, 40.0);
        CBatteriaSect& coil = unit.Coil(3);
        coil.inputs.inletAirTempC = 10.126;
        coil.inputs.inletHumidity = 55.557;
        coil.inputs.winterLine = true;
        EXPECT_TRUE(coil.ComputeInletAir(summer, false));
        EXPECT_TRUE(coil.inputs.upstreamHeated);
        EXPECT_DOUBLE_EQ(coil.inputs.dutyValue, 24.0);
        EXPECT_EQ(coil.inputs.winterLine, summer);
        // an electric heater before is no cooling coil: the inlet stays, rounded in summer
        EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, summer ? 10.13 : 10.126);
        EXPECT_DOUBLE_EQ(coil.inputs.inletHumidity, summer ? 55.56 : 55.557);
    }
}

// --- Treatment states the coil cannot hold ---------------------------------------------------------

TEST(CoilInletAir, ATreatmentStateOutsideTheAirModelLeavesTheCoilAsItWas)
{
    const struct
    {
        const char* what;
        double tempC;
        double rhPct;
        bool taken;
    } cases[] = {
        {"-2620 °C", -2620.0, 80.0, false},
        {"-60.01 °C", -60.01, 80.0, false},
        {"-60 °C", -60.0, 80.0, true},
        {"99.9 °C", 99.9, 80.0, true},
        {"100 °C", 100.0, 80.0, false},
        {"130 %", 20.0, 130.0, false},
        {"-0.01 %", 20.0, -0.01, false},
        {"0 %", 20.0, 0.0, true},
        {"100 %", 20.0, 100.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CoilUnit unit({{PanelFilter}, {HeatingWaterCoil}, {CoolingWaterCoil}});
        unit.offer.EditTreatment().m_dTreatWinterTemp = c.tempC;
        unit.offer.EditTreatment().m_dTreatWinterRH = c.rhPct;
        unit.offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::HeatingCoilTemp] = 22.0;
        CBatteriaSect& heating = unit.Coil(2);
        heating.inputs.inletAirTempC = 5.0;
        heating.inputs.inletHumidity = 60.0;
        heating.inputs.inletHumidityKind = 3;
        EXPECT_EQ(heating.ComputeInletAir(false, false), c.taken);
        EXPECT_DOUBLE_EQ(heating.inputs.inletAirTempC, c.taken ? c.tempC : 5.0);
        EXPECT_DOUBLE_EQ(heating.inputs.inletHumidity, c.taken ? c.rhPct : 60.0);
        EXPECT_EQ(heating.inputs.inletHumidityKind, c.taken ? 1 : 3);
        EXPECT_DOUBLE_EQ(heating.inputs.dutyValue, c.taken ? 22.0 : 0.0);

        CBatteriaSect& cooling = unit.Coil(3);
        cooling.checkInputs.inletAirTempC = 1.0;
        cooling.checkInputs.fluidInletTempC = 45.0;
        EXPECT_EQ(cooling.ComputeInletAir(false, true), c.taken);
        EXPECT_DOUBLE_EQ(cooling.checkInputs.inletAirTempC, c.taken ? c.tempC : 1.0);
        EXPECT_DOUBLE_EQ(cooling.checkInputs.fluidInletTempC, 45.0);
    }
}

TEST(CoilInletAir, ASummerMixtureOutsideTheAirModelIsRefusedToo)
{
    CoilUnit unit({{PanelFilter}, {CoolingWaterCoil}});
    unit.offer.EditTreatment().m_dTreatSummerRH = 130.0;
    unit.offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::CoolingCoilTemp] = 14.0;
    CBatteriaSect& coil = unit.Coil(2);
    coil.inputs.inletAirTempC = 27.0;
    coil.inputs.inletHumidity = 50.0;
    EXPECT_FALSE(coil.ComputeInletAir(true, false));
    EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, 27.0);
    EXPECT_DOUBLE_EQ(coil.inputs.inletHumidity, 50.0);
    EXPECT_DOUBLE_EQ(coil.inputs.dutyValue, 0.0);
}

TEST(CoilInletAir, NothingIsComputedWithoutTheAirTreatment)
{
    CoilUnit unit({{PanelFilter}, {HeatingWaterCoil}});
    unit.offer.EditTreatment().m_bTreatmentCalc = 0;
    unit.offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::HeatingCoilTemp] = 22.0;
    CBatteriaSect& coil = unit.Coil(2);
    coil.inputs.inletAirTempC = 5.0;
    coil.inputs.inletHumidityKind = 3;
    EXPECT_TRUE(coil.ComputeInletAir(false, false));
    EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, 5.0);
    EXPECT_EQ(coil.inputs.inletHumidityKind, 3);
    EXPECT_DOUBLE_EQ(coil.inputs.dutyValue, 0.0);
}
