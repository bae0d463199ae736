#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaSect.h"

#include "offer/COffer.h"
#include "offer/OfferTablesFixture.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/RefusedInputs.h"
#include "sections/coils/CoilRatingCollector.h"
#include "sections/coils/CoilSampleApp.h"

#include <gtest/gtest.h>

#include <array>

#include <functional>
#include <limits>
#include <utility>

namespace {

template <class Coil>
Coil& AddCoil(COffer& offer, int type)
{
    auto* coil = dynamic_cast<Coil*>(offer.CreateSection(type, -1));
    EXPECT_NE(coil, nullptr) << type;
    return *coil;
}

// A rating's results that every kind keeps, each a value of its own.
void SetRatingResults(CBatteriaSect& coil, int seed)
{
    coil.rating.rows = qint16(4 + seed);
    coil.rating.designation = QStringLiteral("CB-%1-1").arg(seed);
    coil.rating.libraryPrice = 1234.5678 + seed;
    coil.rating.blockWeightKg = 85.125 + seed;
    coil.rating.blockDepthMm = 156.4 + seed;
    coil.rating.blockDepthWholeMm = qint16(156 + seed);
    coil.rating.rowsDepthMm = 104.0 + seed;
    coil.rating.connectionPosition = 47.5 + seed;
    coil.rating.finThicknessMm = 0.115;
    coil.rating.tubeWallMm = 0.35;
    coil.rating.internalVolumeM3 = 0.01234 + seed;
    coil.rating.overallDimAMm = 1210.0 + seed;
    coil.rating.overallDimBMm = 915.5 + seed;
    coil.rating.productionHeightMm = 870.0 + seed;
    coil.rating.productionLengthMm = 1180.0 + seed;
    coil.rating.ratedFinnedHeightMm = 875.0 + seed;
    coil.rating.ratedFinnedLengthMm = 1185.0 + seed;
    coil.rating.sectionLengthMm = qint16(200 + seed);
    coil.rating.capacity = 86000;
    coil.inputs.dutyKind = 1;
}

void ExpectRatingResults(const CBatteriaSect& coil, int seed)
{
    EXPECT_EQ(coil.rating.rows, 4 + seed);
    EXPECT_EQ(coil.rating.designation, QStringLiteral("CB-%1-1").arg(seed));
    EXPECT_EQ(coil.rating.libraryPrice, 1234.5678 + seed);
    EXPECT_EQ(coil.rating.blockWeightKg, 85.125 + seed);
    EXPECT_EQ(coil.rating.blockDepthMm, 156.4 + seed);
    EXPECT_EQ(coil.rating.blockDepthWholeMm, 156 + seed);
    EXPECT_EQ(coil.rating.rowsDepthMm, 104.0 + seed);
    EXPECT_EQ(coil.rating.connectionPosition, 47.5 + seed);
    EXPECT_EQ(coil.rating.finThicknessMm, 0.115);
    EXPECT_EQ(coil.rating.tubeWallMm, 0.35);
    EXPECT_EQ(coil.rating.internalVolumeM3, 0.01234 + seed);
    EXPECT_EQ(coil.rating.overallDimAMm, 1210.0 + seed);
    EXPECT_EQ(coil.rating.overallDimBMm, 915.5 + seed);
    EXPECT_EQ(coil.rating.productionHeightMm, 870.0 + seed);
    EXPECT_EQ(coil.rating.productionLengthMm, 1180.0 + seed);
    EXPECT_EQ(coil.rating.ratedFinnedHeightMm, 875.0 + seed);
    EXPECT_EQ(coil.rating.ratedFinnedLengthMm, 1185.0 + seed);
    EXPECT_EQ(coil.rating.sectionLengthMm, 200 + seed);
    EXPECT_EQ(coil.rating.capacity, 86000);
    EXPECT_EQ(coil.inputs.dutyKind, 1);
}

// --- A rated unit on the sample databases ----------------------------------------------------------

// A water coil, a condenser and an evaporator in a sized sample unit, each with its model's data.
struct ThreeCoils
{
    CBatteriaSect& water;
    CBatteriaCondSect& condenser;
    CBatteriaEvapSect& evaporator;
};

class CoilStorageAppTest : public CoilSampleAppTest
{
protected:
    static ThreeCoils AddThreeCoils(COffer& offer)
    {
        SizeSampleUnit(offer);
        ThreeCoils coils{AddCoil<CBatteriaSect>(offer, SectionType::HeatingWaterCoil),
                         AddCoil<CBatteriaCondSect>(offer, SectionType::CondenserCoil),
                         AddCoil<CBatteriaEvapSect>(offer, SectionType::DirectExpansionCoil)};
        offer.RenumberSections(false);
        for (CBatteriaSect* coil : std::array<CBatteriaSect*, 3>{&coils.water, &coils.condenser, &coils.evaporator})
            coil->LoadMachineData(offer.Unit().m_nIdModel);
        return coils;
    }

    // The saved unit opened whole into `loaded`, with its number of sections.
    static void Reopen(const COffer& saved, COffer& loaded, int sections)
    {
        ASSERT_TRUE(loaded.LoadOffer(saved.Header().m_nIdOffer, saved.Units().m_nIdUnitRow));
        ASSERT_TRUE(loaded.LoadUnitSections());
        ASSERT_EQ(loaded.GetSectionCount(), sections);
    }
};

TEST_P(CoilStorageAppTest, RatedCoilsOpenAgainWithTheirInputsResultsAndPrice)
{
    COffer offer;
    auto [water, condenser, evaporator] = AddThreeCoils(offer);
    ASSERT_TRUE(water.m_state.loaded);

    SetRatingResults(water, 0);
    water.inputs.inletAirTempC = -5.456;
    water.inputs.inletHumidity = 80.0;
    water.rating.inletRhPct = 81.5;
    water.inputs.glycolPct = 20.0;
    // shown with one decimal: three stored decimals made 49.2496 show 49.2 and then 49.3
    water.rating.surfaceM2 = 49.2496;
    water.rating.fluidMassFlowKgh = 1.23456;
    water.options.chosenTube = (3 << 16) | 350;
    water.options.chosenFin = (2 << 16) | 115;
    water.options.suppliedLoose = 1;
    water.rating.connectionSize = QStringLiteral("1 1/4\"");

    SetRatingResults(condenser, 1);
    condenser.refrigerant.condensingPressureBar = 18.5;
    condenser.refrigerantRating.condensingTempC = 45.123456;
    condenser.refrigerant.imposedCircuits = 6;
    condenser.rating.connectionSize = QStringLiteral("28 mm");
    condenser.rating.secondConnectionSize = QStringLiteral("22 mm");

    SetRatingResults(evaporator, 2);
    evaporator.refrigerant.condensingTempC = 48.0;
    evaporator.rating.condensateKgh = 3.25;
    evaporator.rating.sensibleRatio = 0.755;
    evaporator.refrigerantRating.distributorDiameterMm = 12.6;
    evaporator.rating.secondConnectionSize = QStringLiteral("35 mm");

    const Currency waterPrice = PriceOf(water);
    const Currency condenserPrice = PriceOf(condenser);
    const Currency evaporatorPrice = PriceOf(evaporator);
    ASSERT_GT(waterPrice, Currency());
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));

    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, offer.Units().m_nIdUnitRow));
    ASSERT_TRUE(loaded.LoadUnitSections());
    ASSERT_EQ(loaded.GetSectionCount(), 3);
    auto& water2 = dynamic_cast<CBatteriaSect&>(*loaded.GetSection(0));
    auto& condenser2 = dynamic_cast<CBatteriaCondSect&>(*loaded.GetSection(1));
    auto& evaporator2 = dynamic_cast<CBatteriaEvapSect&>(*loaded.GetSection(2));

    ExpectRatingResults(water2, 0);
    EXPECT_EQ(water2.m_nIdSezOfferta, water.m_nIdSezOfferta);
    EXPECT_EQ(water2.inputs.inletAirTempC, -5.46) << "two decimals";
    EXPECT_EQ(water2.rating.inletRhPct, 81.5);
    EXPECT_EQ(water2.rating.surfaceM2, 49.2496) << "as rated";
    EXPECT_EQ(water2.rating.fluidMassFlowKgh, 1.235);
    EXPECT_EQ(water2.options.chosenTube, (3 << 16) | 350);
    EXPECT_EQ(water2.options.chosenFin, (2 << 16) | 115);
    EXPECT_EQ(water2.options.suppliedLoose, 1);
    EXPECT_EQ(water2.rating.connectionSize, QStringLiteral("1 1/4\""));
    EXPECT_EQ(water2.inputs.dutyValue, 100.0) << "86000 kcal/h as kW";
    EXPECT_EQ(water2.inputs.finnedLengthMm, water.inputs.finnedLengthMm);
    EXPECT_EQ(water2.inputs.finnedHeightMm, water.inputs.finnedHeightMm);

    ExpectRatingResults(condenser2, 1);
    EXPECT_EQ(condenser2.refrigerant.condensingPressureBar, 18.5);
    EXPECT_EQ(condenser2.refrigerantRating.condensingTempC, 45.12346) << "five decimals";
    EXPECT_EQ(condenser2.refrigerant.imposedCircuits, 6);
    EXPECT_EQ(condenser2.rating.connectionSize, QStringLiteral("28 mm"));
    EXPECT_EQ(condenser2.rating.secondConnectionSize, QStringLiteral("22 mm"));
    EXPECT_EQ(condenser2.inputs.dutyValue, 100.0);

    ExpectRatingResults(evaporator2, 2);
    EXPECT_EQ(evaporator2.refrigerant.condensingTempC, 48.0);
    EXPECT_EQ(evaporator2.rating.condensateKgh, 3.25);
    EXPECT_EQ(evaporator2.rating.sensibleRatio, 0.76);
    EXPECT_EQ(evaporator2.refrigerantRating.distributorDiameterMm, 13.0) << "no decimals";
    EXPECT_EQ(evaporator2.rating.secondConnectionSize, QStringLiteral("35 mm"));
    EXPECT_EQ(evaporator2.inputs.dutyValue, 100.0);
    EXPECT_EQ(evaporator2.inputs.fluidSideValue, 0.0) << "the water coil's fluid-side value stays as it starts";

    EXPECT_EQ(PriceOf(water2), waterPrice);
    EXPECT_EQ(PriceOf(condenser2), condenserPrice);
    EXPECT_EQ(PriceOf(evaporator2), evaporatorPrice);
}

// What a rating gave comes back as rated: a heating coil's drop that the unit rounds to whole
// pascals (23.497 shows 23 and 26.5000001 shows 27, whatever two decimals would make of them),
// and the rating's remark.
TEST_P(CoilStorageAppTest, ARatedDropAndRemarkOpenAgainAsRated)
{
    struct Case
    {
        const char* what;
        double dropPa;
        int remark;
    };
    const Case cases[] = {
        {"a drop just below a half pascal, no remark", 23.497, 0},
        {"a drop just above a half pascal, the fluid drop remark", 26.5000001, 1140670},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COffer offer;
        CBatteriaSect& water = AddThreeCoils(offer).water;
        SetRatingResults(water, 0);
        water.rating.airDropPa = c.dropPa;
        water.rating.warningTextNumber = c.remark;
        water.SetCalcError(c.remark);
        const double shownPa = water.GetPressureDrop();
        ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));

        COffer loaded;
        ASSERT_NO_FATAL_FAILURE(Reopen(offer, loaded, 3));
        auto& reopened = dynamic_cast<CBatteriaSect&>(*loaded.GetSection(0));
        EXPECT_EQ(reopened.rating.airDropPa, c.dropPa);
        EXPECT_EQ(reopened.GetPressureDrop(), shownPa);
        EXPECT_EQ(reopened.GetCalcError(), c.remark);
    }
}

// The refrigerant drop a rating gives with more decimals than the coil's row keeps comes back as
// it was rated, and the evaporator prints it alike before the save and after it (2.7961 K printed
// "2.80" and then "2.8").
TEST_P(CoilStorageAppTest, ARatedRefrigerantDropComesBackAndPrintsAsRated)
{
    const auto dropOf = [](CBaseSect& coil) {
        if (auto* evaporator = dynamic_cast<CBatteriaEvapSect*>(&coil))
            return evaporator->refrigerantRating.refrigerantDropK;
        return dynamic_cast<CBatteriaCondSect&>(coil).refrigerantRating.refrigerantDropK;
    };
    const auto printed = [](CBaseSect& coil) {
        QString text;
        coil.GetTechnicalDescription(0, QStringLiteral("/v32"), text);
        return text;
    };
    const struct
    {
        const char* what;
        int position;  // 1 the condenser, 2 the evaporator
        double dropK;
        const char* printed;  // the evaporator's data sheet
    } cases[] = {
        {"condenser", 1, 2.7961, nullptr},
        {"evaporator, up to a tenth", 2, 2.7961, "2.8"},
        {"evaporator, down", 2, 1.2349, "1.23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        COffer offer;
        const ThreeCoils coils = AddThreeCoils(offer);
        coillib::CoilRatingResult result;
        result[coillib::CoilOut::RefrigerantPressureDropK] = c.dropK;
        if (c.position == 1)
            CoilRatingCollector::StoreCondenser(coils.condenser, result);
        else
            CoilRatingCollector::StoreEvaporator(coils.evaporator, result);
        CBaseSect& rated = *offer.GetSection(c.position);
        const double ratedDropK = dropOf(rated);
        if (c.printed)
            EXPECT_EQ(printed(rated), QLatin1String(c.printed));
        ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));

        COffer loaded;
        ASSERT_NO_FATAL_FAILURE(Reopen(offer, loaded, 3));
        CBaseSect& reopened = *loaded.GetSection(c.position);
        EXPECT_EQ(dropOf(reopened), ratedDropK);
        if (c.printed)
            EXPECT_EQ(printed(reopened), QLatin1String(c.printed));
    }
}

// The duty a user types (a heating coil for 30 °C leaving air) opens again as typed, beside the
// rated result (35.62 °C, as the coil's rows give it); a row stored before the typed duty was
// kept shows the rated value, as it did. Each of the three kinds keeps its own.
TEST_P(CoilStorageAppTest, ATypedDutyOpensAgainAsTypedBesideTheRatedResult)
{
    COffer offer;
    auto [water, condenser, evaporator] = AddThreeCoils(offer);
    struct Typed
    {
        CBatteriaSect* coil;
        double* duty;
        double typedC;
        double ratedC;
    };
    const Typed typed[] = {{&water, &water.inputs.dutyValue, 30.0, 35.62},
                           {&condenser, &condenser.inputs.dutyValue, 32.5, 33.91},
                           {&evaporator, &evaporator.inputs.dutyValue, 14.0, 13.19}};
    for (int i = 0; i < 3; ++i) {
        CBatteriaSect& coil = *typed[i].coil;
        SetRatingResults(coil, i);
        coil.inputs.dutyKind = 2;
        coil.rating.outletAirTempC = typed[i].ratedC;
        *typed[i].duty = typed[i].typedC;
    }
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));

    const auto reopen = [&offer](COffer& loaded) { Reopen(offer, loaded, 3); };
    COffer loaded;
    ASSERT_NO_FATAL_FAILURE(reopen(loaded));
    EXPECT_EQ(dynamic_cast<CBatteriaSect&>(*loaded.GetSection(0)).inputs.dutyValue, 30.0);
    EXPECT_EQ(dynamic_cast<CBatteriaCondSect&>(*loaded.GetSection(1)).inputs.dutyValue, 32.5);
    EXPECT_EQ(dynamic_cast<CBatteriaEvapSect&>(*loaded.GetSection(2)).inputs.dutyValue, 14.0);
    EXPECT_EQ(dynamic_cast<CBatteriaSect&>(*loaded.GetSection(0)).rating.outletAirTempC, 35.62);

    for (const char* table : {"SEZIONE_BATTERIE", "SEZIONE_BATTERIECOND", "SEZIONE_BATTERIEEVAP"}) {
        ASSERT_TRUE(appSessions().m_dbOfferte.ExecuteSQL(
            QStringLiteral("UPDATE %1 SET TypedDuty = NULL").arg(QLatin1String(table)), {}));
    }
    COffer older;
    ASSERT_NO_FATAL_FAILURE(reopen(older));
    EXPECT_EQ(dynamic_cast<CBatteriaSect&>(*older.GetSection(0)).inputs.dutyValue, 35.62);
    EXPECT_EQ(dynamic_cast<CBatteriaCondSect&>(*older.GetSection(1)).inputs.dutyValue, 33.91);
    EXPECT_EQ(dynamic_cast<CBatteriaEvapSect&>(*older.GetSection(2)).inputs.dutyValue, 13.19);
}

// What the user typed on a water coil's check page, and what the check gave, open again as they
// were; a row stored before the check was kept opens with the check's start values. A heating coil
// after a cooling coil shares its target with the offer's check, which the reopened offer holds.
TEST_P(CoilStorageAppTest, TheCheckPagesInputsAndResultsOpenAgainAsTyped)
{
    COffer offer;
    SizeSampleUnit(offer);
    auto& cooling = AddCoil<CBatteriaSect>(offer, SectionType::CoolingWaterCoil);
    auto& postHeating = AddCoil<CBatteriaSect>(offer, SectionType::HeatingWaterCoil);
    offer.RenumberSections(false);
    struct Check
    {
        CBatteriaSect* coil;
        qint16 mode;
        double target;
        double fluidInletC;
        double inletC;
        double inletRH;
        qint32 printed;
        bool met;
        double fluidOutletC;
        double capacityKcalh;
        double fluidFlowDm3h;
        double outletC;
        double outletRH;
    };
    const Check checks[] = {
        {&cooling, 1, 42.375, 7.125, 31.25, 55.5, 1, true, 12.0625, 36436.75, 6120.5, 14.8125, 92.25},
        {&postHeating, 2, 24.5, 55.25, 14.75, 91.5, 0, false, 48.125, 3150.5, 412.0, 22.25, 48.5},
    };
    for (const Check& c : checks) {
        c.coil->LoadMachineData(offer.Unit().m_nIdModel);
        SetRatingResults(*c.coil, int(&c - checks));
        c.coil->checkInputs.targetKind = c.mode;
        c.coil->checkInputs.target = c.target;
        c.coil->checkInputs.fluidInletTempC = c.fluidInletC;
        c.coil->checkInputs.inletAirTempC = c.inletC;
        c.coil->checkInputs.inletRhPct = c.inletRH;
        c.coil->checkInputs.active = c.printed;
        c.coil->checkResult.met = c.met;
        c.coil->checkResult.fluidOutletTempC = c.fluidOutletC;
        c.coil->checkResult.capacityKcalh = c.capacityKcalh;
        c.coil->checkResult.fluidFlowLh = c.fluidFlowDm3h;
        c.coil->checkResult.outletAirTempC = c.outletC;
        c.coil->checkResult.outletRhPct = c.outletRH;
    }
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));

    const auto reopen = [&offer](COffer& loaded) { Reopen(offer, loaded, 2); };
    COffer loaded;
    ASSERT_NO_FATAL_FAILURE(reopen(loaded));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Check& c = checks[i];
        const auto& coil = dynamic_cast<const CBatteriaSect&>(*loaded.GetSection(i));
        EXPECT_EQ(coil.checkInputs.targetKind, c.mode);
        EXPECT_EQ(coil.checkInputs.target, c.target);
        EXPECT_EQ(coil.checkInputs.fluidInletTempC, c.fluidInletC);
        EXPECT_EQ(coil.checkInputs.inletAirTempC, c.inletC);
        EXPECT_EQ(coil.checkInputs.inletRhPct, c.inletRH);
        EXPECT_EQ(coil.checkInputs.active, c.printed);
        EXPECT_EQ(coil.checkResult.met, c.met);
        EXPECT_EQ(coil.checkResult.fluidOutletTempC, c.fluidOutletC);
        EXPECT_EQ(coil.checkResult.capacityKcalh, c.capacityKcalh);
        EXPECT_EQ(coil.checkResult.fluidFlowLh, c.fluidFlowDm3h);
        EXPECT_EQ(coil.checkResult.outletAirTempC, c.outletC);
        EXPECT_EQ(coil.checkResult.outletRhPct, c.outletRH);
    }
    EXPECT_EQ(loaded.Treatment().m_dTreatmentValues[TreatmentDesign::CheckAirOutletTemp], 24.5) << "the post-heating coil's target";

    ASSERT_TRUE(appSessions().m_dbOfferte.ExecuteSQL(
        QStringLiteral("UPDATE SEZIONE_BATTERIE SET CheckMode = NULL, CheckTarget = NULL, CheckInput = NULL, "
                       "CheckTgin = NULL, CheckUmgin = NULL, CheckActive = NULL, CheckDone = NULL, "
                       "CheckResult1 = NULL, CheckResult2 = NULL, CheckResult3 = NULL, CheckTgout = NULL, "
                       "CheckUmgout = NULL"),
        {}));
    COffer older;
    ASSERT_NO_FATAL_FAILURE(reopen(older));
    const auto& olderCoil = dynamic_cast<const CBatteriaSect&>(*older.GetSection(0));
    EXPECT_EQ(olderCoil.checkInputs.targetKind, 2) << "outlet air temperature, as a new coil starts";
    EXPECT_EQ(olderCoil.checkInputs.fluidInletTempC, 45.0);
    EXPECT_EQ(olderCoil.checkInputs.target, 0.0);
    EXPECT_FALSE(olderCoil.checkResult.met);
    EXPECT_EQ(olderCoil.checkResult.capacityKcalh, 0.0);
    ExpectRatingResults(olderCoil, 0);
}

// A coil's refused inputs, on both sides of each range: neither the coil nor its stored row
// takes them.
TEST_P(CoilStorageAppTest, RefusedInputsReachNeitherTheCoilNorItsStoredRow)
{
    using Field = CBatteriaSect::Field;
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    COffer offer;
    SizeSampleUnit(offer);
    auto& water = AddCoil<CBatteriaSect>(offer, SectionType::HeatingWaterCoil);
    auto& condenser = AddCoil<CBatteriaCondSect>(offer, SectionType::CondenserCoil);
    offer.RenumberSections(false);
    water.LoadMachineData(offer.Unit().m_nIdModel);
    condenser.LoadMachineData(offer.Unit().m_nIdModel);

    // the ends of the ranges are taken
    for (const auto& [field, value] : {std::pair{Field::FluidInletTemp, -50.0}, {Field::FluidInletTemp, 300.0},
                                       {Field::GlycolShare, 0.0}, {Field::GlycolShare, 50.0},
                                       {Field::MaxFluidDrop, 1000.0}, {Field::InletAirTemp, 80.0}}) {
        EXPECT_TRUE(water.SetInput(field, value)) << value;
        EXPECT_EQ(water.Input(field), value);
    }
    ASSERT_TRUE(water.SetInput(Field::InletAirTemp, -5.0));
    ASSERT_TRUE(water.SetInput(Field::FluidInletTemp, 70.0));
    ASSERT_TRUE(water.SetInput(Field::GlycolShare, 20.0));
    ASSERT_TRUE(water.SetInput(Field::MaxFluidDrop, 25.0));
    ASSERT_TRUE(condenser.SetInput(Field::FluidInletTemp, 45.0));
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));

    ExpectRefused<CBatteriaSect>(
        water,
        {{Field::FluidInletTemp, inf, "Fluid inlet temperature (°C) must lie between -50 and 300; ∞ cannot be taken."},
         {Field::FluidInletTemp, -inf, "Fluid inlet temperature (°C) must lie between -50 and 300; -∞ cannot be taken."},
         {Field::FluidInletTemp, nan, "Fluid inlet temperature (°C) must lie between -50 and 300; a value that is no number cannot be taken."},
         {Field::FluidInletTemp, 1e300, "Fluid inlet temperature (°C) must lie between -50 and 300; 1 × 10³⁰⁰ cannot be taken."},
         {Field::FluidInletTemp, 300.5, "Fluid inlet temperature (°C) must lie between -50 and 300; 300.5 cannot be taken."},
         {Field::FluidInletTemp, -50.5, "Fluid inlet temperature (°C) must lie between -50 and 300; -50.5 cannot be taken."},
         {Field::GlycolShare, 50.5, "Glycol share (%) must lie between 0 and 50; 50.5 cannot be taken."},
         {Field::GlycolShare, -0.5, "Glycol share (%) must lie between 0 and 50; -0.5 cannot be taken."},
         {Field::GlycolShare, inf, "Glycol share (%) must lie between 0 and 50; ∞ cannot be taken."},
         {Field::MaxFluidDrop, 1e300, "Maximum fluid pressure drop (kPa) must lie between 0 and 1000; 1 × 10³⁰⁰ cannot be taken."},
         {Field::MaxFluidDrop, nan, "Maximum fluid pressure drop (kPa) must lie between 0 and 1000; a value that is no number cannot be taken."},
         {Field::MaxFluidDrop, -1.0, "Maximum fluid pressure drop (kPa) must lie between 0 and 1000; -1 cannot be taken."},
         {Field::InletAirTemp, 80.5, "Inlet air temperature (°C) must lie between -50 and 80; 80.5 cannot be taken."},
         {Field::InletHumidity, 100.5, "Inlet relative humidity (%) must lie between 0 and 100; 100.5 cannot be taken."},
         {Field::Safety, nan, "Safety margin (%) must lie between 0 and 100; a value that is no number cannot be taken."},
         {Field::FinnedLength, 1e300, "Finned length (mm) must lie between 0 and 10000; 1 × 10³⁰⁰ cannot be taken."},
         {Field::FinnedHeight, -1.0, "Finned height (mm) must lie between 0 and 10000; -1 cannot be taken."}},
        capture);
    // the kinds chosen on the coil name the field and give its range
    water.inputs.inletHumidityKind = 2;
    water.inputs.fluidLimitKind = 1;
    ExpectRefused<CBatteriaSect>(
        water,
        {{Field::InletHumidity, 600.0, "Inlet humidity ratio (g/kg) must lie between 0 and 550; 600 cannot be taken."},
         {Field::MaxFluidDrop, 1001.0, "Number of circuits must lie between 0 and 1000; 1001 cannot be taken."}},
        capture);
    water.inputs.inletHumidityKind = 3;
    ExpectRefused<CBatteriaSect>(
        water, {{Field::InletHumidity, 81.0, "Inlet wet-bulb temperature (°C) must lie between -50 and 80; 81 cannot be taken."}},
        capture);
    water.inputs.inletHumidityKind = 1;
    water.inputs.fluidLimitKind = 0;
    ExpectRefused<CBatteriaSect>(
        condenser, {{Field::FluidInletTemp, inf, "Condensing temperature (°C) must lie between -50 and 300; ∞ cannot be taken."}},
        capture);
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));

    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, offer.Units().m_nIdUnitRow));
    ASSERT_TRUE(loaded.LoadUnitSections());
    ASSERT_EQ(loaded.GetSectionCount(), 2);
    const auto& water2 = dynamic_cast<const CBatteriaSect&>(*loaded.GetSection(0));
    EXPECT_EQ(water2.inputs.inletAirTempC, -5.0);
    EXPECT_EQ(water2.inputs.fluidInletTempC, 70.0);
    EXPECT_EQ(water2.inputs.glycolPct, 20.0);
    EXPECT_EQ(water2.inputs.fluidLimit, 25.0);
    EXPECT_EQ(water2.inputs.finnedLengthMm, water.inputs.finnedLengthMm);
    EXPECT_EQ(dynamic_cast<const CBatteriaCondSect&>(*loaded.GetSection(1)).inputs.fluidInletTempC, 45.0);
}

INSTANTIATE_TEST_SUITE_P(Engines, CoilStorageAppTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);

// --- Rows on the offer tables ------------------------------------------------------------------------

class CoilStorageTest : public OfferTablesTest
{
protected:
    // A unit of one section of the type, stored with its row written by the test: the
    // columns as given, NULL where not given. Answers the section's key.
    qint32 StoreRow(int type, const QVariantMap& columns)
    {
        offer = AddOffer(Offers());
        unit = AddUnit(Offers(), offer, 1);
        const qint32 section = AddSection(Offers(), unit, type, 0);
        QVariantMap values{{QStringLiteral("IDOffer"), unit}, {QStringLiteral("IDSezOfferta"), section}};
        values.insert(columns);
        InsertRow(Offers(), TableOf(type), values);
        return section;
    }

    static QString TableOf(int type)
    {
        switch (type) {
        case SectionType::CondenserCoil: return QStringLiteral("SEZIONE_BATTERIECOND");
        case SectionType::DirectExpansionCoil: return QStringLiteral("SEZIONE_BATTERIEEVAP");
        default: return QStringLiteral("SEZIONE_BATTERIE");
        }
    }

    CBatteriaSect* LoadedCoil(COffer& loaded)
    {
        EXPECT_TRUE(loaded.LoadOffer(offer, unit));
        EXPECT_TRUE(loaded.LoadUnitSections());
        return loaded.GetSectionCount() == 1 ? dynamic_cast<CBatteriaSect*>(loaded.GetSection(0)) : nullptr;
    }

    int StoredRows(CDBCmdBase& session, int type, qint32 unitKey)
    {
        return Count(session, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDOffer = ?").arg(TableOf(type)),
                     {unitKey});
    }

    qint32 offer = 0;
    qint32 unit = 0;
    AcceptingPrompt prompt;
};

const int kWater = SectionType::CoolingWaterCoil;
const int kCondenser = SectionType::CondenserCoil;
const int kEvaporator = SectionType::DirectExpansionCoil;

// Rows of older programs and of this one, each read as the rules say.
TEST_P(CoilStorageTest, StoredRowsLoadByTheReadRules)
{
    const auto tubeKind = [](const CBatteriaSect& c) { return double(c.options.tubeKind); };
    const auto geometry = [](const CBatteriaSect& c) { return double(c.options.geometry); };
    const auto tube = [](const CBatteriaSect& c) { return double(c.options.chosenTube); };
    const auto fin = [](const CBatteriaSect& c) { return double(c.options.chosenFin); };
    const auto humidity = [](const CBatteriaSect& c) { return c.rating.inletRhPct; };
    const auto finPitch = [](const CBatteriaSect& c) { return c.options.finPitchMm; };
    const auto duty = [](const CBatteriaSect& c) { return c.inputs.dutyValue; };
    const auto loose = [](const CBatteriaSect& c) { return double(c.options.suppliedLoose); };
    const auto price = [](const CBatteriaSect& c) { return c.rating.libraryPrice; };
    const auto maker = [](const CBatteriaSect& c) { return double(c.options.maker); };
    const auto frame = [](const CBatteriaSect& c) { return double(c.options.frameKind); };
    const auto evaporatorDuty = [](const CBatteriaSect& c) {
        return dynamic_cast<const CBatteriaEvapSect&>(c).inputs.dutyValue;
    };
    const QVariant null;
    const struct
    {
        const char* what;
        int type;
        QVariantMap columns;
        std::function<double(const CBatteriaSect&)> member;
        double expected;
    } cases[] = {
        {"water P60 is built as P40", kWater, {{"TipoBatt", 1}}, geometry, 94},
        {"condenser P60 is built as P40", kCondenser, {{"TipoBatt", 1}}, geometry, 94},
        {"evaporator P60 is built as P40", kEvaporator, {{"TipoBatt", 1}}, geometry, 94},
        {"water P25 stays", kWater, {{"TipoBatt", 113}}, geometry, 113},
        {"water tube kind 6 without selections", kWater, {{"TipoTubo", 6}}, tubeKind, 8},
        {"water tube kind 4 without selections", kWater, {{"TipoTubo", 4}}, tubeKind, 7},
        {"water tube kind 6 with a selection", kWater, {{"TipoTubo", 6}, {"SELTUBO", 0}}, tubeKind, 6},
        {"condenser tube kind 5 with selections 0", kCondenser,
         {{"TipoTubo", 5}, {"SELTUBO", 0}, {"SELALETTA", 0}}, tubeKind, 9},
        {"water tube selection NULL", kWater, {{"SELTUBO", null}}, tube, -1},
        {"water tube selection 0 kept", kWater, {{"SELTUBO", 0}}, tube, 0},
        {"condenser tube selection 0", kCondenser, {{"SELTUBO", 0}}, tube, -1},
        {"evaporator fin selection 0", kEvaporator, {{"SELALETTA", 0}}, fin, -1},
        {"evaporator P3012 tube kind 1", kEvaporator, {{"TipoBatt", 2}, {"TipoTubo", 1}}, tubeKind, 2},
        {"evaporator P40 tube kind 5", kEvaporator, {{"TipoBatt", 94}, {"TipoTubo", 5}}, tubeKind, 2},
        {"evaporator P40 tube kind 3", kEvaporator, {{"TipoBatt", 94}, {"TipoTubo", 3}}, tubeKind, 3},
        {"evaporator P25 tube kind 1", kEvaporator, {{"TipoBatt", 113}, {"TipoTubo", 1}}, tubeKind, 1},
        {"water humidity 0 takes the relative inlet humidity", kWater,
         {{"UMGIN1", 0.0}, {"Umgin", 55.0}, {"TipoUmgin", 1}}, humidity, 55},
        {"water humidity above 100", kWater, {{"UMGIN1", 100.5}, {"Umgin", 55.0}, {"TipoUmgin", 1}}, humidity, 55},
        {"water humidity of 100 kept", kWater, {{"UMGIN1", 100.0}, {"Umgin", 55.0}, {"TipoUmgin", 1}}, humidity, 100},
        {"water humidity 0 with a humidity ratio", kWater,
         {{"UMGIN1", 0.0}, {"Umgin", 9.0}, {"TipoUmgin", 2}}, humidity, 0},
        {"condenser takes its inlet humidity", kCondenser, {{"Umgin", 40.0}}, humidity, 40},
        {"fin pitch above 6 on P3012", kWater, {{"MARCA", 1}, {"TipoBatt", 2}, {"PassoAlette", 6.5}}, finPitch, 6},
        {"fin pitch above 6 on P25", kWater, {{"MARCA", 1}, {"TipoBatt", 113}, {"PassoAlette", 6.5}}, finPitch, 6},
        {"fin pitch of 6 on P3012", kWater, {{"MARCA", 1}, {"TipoBatt", 2}, {"PassoAlette", 6.0}}, finPitch, 6},
        {"fin pitch on P40 kept", kWater, {{"MARCA", 1}, {"TipoBatt", 94}, {"PassoAlette", 6.5}}, finPitch, 6.5},
        {"fin pitch of the second maker kept", kWater,
         {{"MARCA", 2}, {"TipoBatt", 2}, {"PassoAlette", 6.5}}, finPitch, 6.5},
        {"condenser fin pitch kept", kCondenser, {{"MARCA", 1}, {"TipoBatt", 2}, {"PassoAlette", 6.5}}, finPitch, 6.5},
        {"duty in kW", kWater, {{"TipoPotenza", 1}, {"Potenza", 10000}}, duty, 11.63},
        {"duty in kcal/h", kWater, {{"TipoPotenza", 0}, {"Potenza", 10000}}, duty, 10000},
        {"duty as outlet air", kCondenser, {{"TipoPotenza", 2}, {"Tgout", 35.5}}, duty, 35.5},
        {"duty as rows", kWater, {{"TipoPotenza", 3}, {"Ranghi", 6}}, duty, 6},
        {"evaporator duty in kW", kEvaporator, {{"TipoPotenza", 1}, {"Potenza", 10000}}, evaporatorDuty, 11.63},
        {"loose supply 3 of older programs", kWater, {{"SOLOCOMPONENTE", 3}}, loose, 0},
        {"evaporator loose supply 3", kEvaporator, {{"SOLOCOMPONENTE", 3}}, loose, 0},
        {"loose supply 1 kept", kCondenser, {{"SOLOCOMPONENTE", 1}}, loose, 1},
        {"maker NULL", kWater, {{"MARCA", null}}, maker, 1},
        {"frame NULL", kEvaporator, {{"telaio", null}}, frame, 3},
        {"older row without rating products", kCondenser, {{"Sigla", " "}}, price, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qint32 key = StoreRow(c.type, c.columns);
        COffer loaded;
        const CBatteriaSect* coil = LoadedCoil(loaded);
        ASSERT_NE(coil, nullptr);
        EXPECT_EQ(coil->GetTypeCode(), c.type);
        EXPECT_EQ(coil->m_nIdSezOfferta, key);
        EXPECT_DOUBLE_EQ(c.member(*coil), c.expected);
    }
}

TEST_P(CoilStorageTest, AnOlderRowLoadsWithABlankDesignationAndNoConnections)
{
    StoreRow(kWater, {{QStringLiteral("Ranghi"), 4}, {QStringLiteral("Sigla"), QStringLiteral(" ")}});
    COffer loaded;
    const CBatteriaSect* coil = LoadedCoil(loaded);
    ASSERT_NE(coil, nullptr);
    EXPECT_EQ(coil->rating.rows, 4);
    EXPECT_EQ(coil->rating.designation, QStringLiteral(" "));
    EXPECT_TRUE(coil->rating.connectionSize.isEmpty());
    EXPECT_EQ(coil->rating.blockWeightKg, 0.0);
    EXPECT_EQ(coil->rating.ratedFinnedLengthMm, 0.0);
}

// The offer's save empties a changed unit's rows first: an unrated coil must write its inputs.
TEST_P(CoilStorageTest, AnUnratedCoilKeepsItsInputsAndAnInvalidOneWritesNothing)
{
    COffer saved;
    auto& condenser = AddCoil<CBatteriaCondSect>(saved, kCondenser);
    auto& evaporator = AddCoil<CBatteriaEvapSect>(saved, kEvaporator);
    condenser.m_state.loaded = true;
    condenser.inputs.inletAirTempC = 31.5;
    condenser.refrigerant.condensingPressureBar = 17.25;
    evaporator.m_state.loaded = false;
    ASSERT_TRUE(saved.SaveOffer(prompt));
    EXPECT_EQ(StoredRows(Offers(), kCondenser, saved.Units().m_nIdUnitRow), 1);
    EXPECT_EQ(StoredRows(Offers(), kEvaporator, saved.Units().m_nIdUnitRow), 0);

    condenser.inputs.inletAirTempC = 29.0;
    saved.EditSession().m_bNewUnit = false;
    ASSERT_TRUE(saved.SaveOffer(prompt));
    EXPECT_EQ(StoredRows(Offers(), kCondenser, saved.Units().m_nIdUnitRow), 1) << "the unit's old rows are gone";

    offer = saved.Header().m_nIdOffer;
    unit = saved.Units().m_nIdUnitRow;
    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    ASSERT_TRUE(loaded.LoadUnitSections());
    ASSERT_EQ(loaded.GetSectionCount(), 2);
    const auto& condenser2 = dynamic_cast<const CBatteriaCondSect&>(*loaded.GetSection(0));
    EXPECT_EQ(condenser2.rating.rows, 0);
    EXPECT_EQ(condenser2.inputs.inletAirTempC, 29.0);
    EXPECT_EQ(condenser2.refrigerant.condensingPressureBar, 17.25);
    const auto& evaporator2 = dynamic_cast<const CBatteriaEvapSect&>(*loaded.GetSection(1));
    EXPECT_EQ(evaporator2.m_nIdSezOfferta, 0) << "no row";
    EXPECT_EQ(evaporator2.rating.outletAirTempC, -26.0) << "the evaporator's start value";
}

TEST_P(CoilStorageTest, AMissingRowGivesTheStartValuesAndTheUnitOpens)
{
    offer = AddOffer(Offers());
    unit = AddUnit(Offers(), offer, 1);
    AddSection(Offers(), unit, SectionType::HeatingWaterCoil, 0);
    platform::MessageCapture messages;
    COffer loaded;
    const CBatteriaSect* coil = LoadedCoil(loaded);
    ASSERT_NE(coil, nullptr);
    EXPECT_EQ(coil->m_nIdSezOfferta, 0);
    EXPECT_EQ(coil->GetTypeCode(), SectionType::HeatingWaterCoil);
    // a plain coil's start values, not the heating kind's
    EXPECT_EQ(coil->inputs.inletAirTempC, 0.0);
    EXPECT_EQ(coil->inputs.fluidInletTempC, 0.0);
    EXPECT_EQ(coil->options.finPitchMm, 1.6);
    EXPECT_EQ(coil->options.chosenTube, -1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_P(CoilStorageTest, ACondenserThatCannotBeReadStopsTheUnitsLoadAndKeepsItsRow)
{
    StoreRow(kCondenser, {{QStringLiteral("Ranghi"), 3}, {QStringLiteral("TempCond"), 44.5}});
    const QString all = QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTERIECOND WHERE TempCond = ? AND Ranghi = ?");
    ASSERT_EQ(Count(Offers(), all, {44.5, 3}), 1);
    ASSERT_TRUE(Offers().ExecuteSQL(QStringLiteral("ALTER TABLE SEZIONE_BATTERIECOND RENAME TO COND_AWAY")));

    platform::MessageCapture messages;
    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    EXPECT_FALSE(loaded.LoadUnitSections());
    EXPECT_EQ(loaded.GetSectionCount(), 0);
    EXPECT_FALSE(loaded.CanSaveUnit()) << "nothing half loaded to be saved over the row";
    EXPECT_FALSE(messages.messages().isEmpty());

    ASSERT_TRUE(Offers().ExecuteSQL(QStringLiteral("ALTER TABLE COND_AWAY RENAME TO SEZIONE_BATTERIECOND")));
    EXPECT_EQ(Count(Offers(), all, {44.5, 3}), 1);
}

// A unit template's water coil is written in any state; its finned size is the unit's.
TEST_P(CoilStorageTest, ATemplatesWaterCoilIsWrittenUnratedAndTakesTheUnitsFinnedSize)
{
    COffer saved;
    saved.EditSession().m_bTemplateMode = true;
    auto& water = AddCoil<CBatteriaSect>(saved, SectionType::CoolingWaterCoil);
    water.m_state.loaded = false;
    water.inputs.inletAirTempC = 26.5;
    water.inputs.finnedLengthMm = 1100;
    water.inputs.finnedHeightMm = 800;
    ASSERT_TRUE(saved.SaveOffer(prompt));
    CDBCmdBase& templates = appSessions().m_dbTemplate;
    EXPECT_EQ(StoredRows(templates, kWater, saved.Units().m_nIdUnitRow), 1);
    EXPECT_EQ(StoredRows(Offers(), kWater, saved.Units().m_nIdUnitRow), 0);

    COffer loaded;
    loaded.EditSession().m_bTemplateMode = true;
    ASSERT_TRUE(loaded.LoadOffer(saved.Header().m_nIdOffer, saved.Units().m_nIdUnitRow));
    ASSERT_TRUE(loaded.LoadUnitSections());
    ASSERT_EQ(loaded.GetSectionCount(), 1);
    const auto& water2 = dynamic_cast<const CBatteriaSect&>(*loaded.GetSection(0));
    EXPECT_EQ(water2.inputs.inletAirTempC, 26.5);
    EXPECT_EQ(water2.rating.rows, 0);
    EXPECT_EQ(water2.inputs.finnedLengthMm, 0) << "not read back: the unit gives it";
    EXPECT_EQ(water2.inputs.finnedHeightMm, 0);
}

// The transfer file carries a unit's coil rows whole, the rating's products too; the templates
// database stands for the receiving installation.
TEST_P(CoilStorageTest, TheTransferFileCopiesAUnitWithItsCoils)
{
    COffer saved;
    auto& water = AddCoil<CBatteriaSect>(saved, kWater);
    auto& condenser = AddCoil<CBatteriaCondSect>(saved, kCondenser);
    auto& evaporator = AddCoil<CBatteriaEvapSect>(saved, kEvaporator);
    int seed = 0;
    for (CBatteriaSect* coil : {static_cast<CBatteriaSect*>(&water), static_cast<CBatteriaSect*>(&condenser),
                                static_cast<CBatteriaSect*>(&evaporator)}) {
        coil->m_state.loaded = true;
        SetRatingResults(*coil, seed++);
    }
    water.rating.connectionSize = QStringLiteral("DN50");
    condenser.refrigerantRating.condensingTempC = 41.5;
    evaporator.rating.secondConnectionSize = QStringLiteral("28 mm");
    ASSERT_TRUE(saved.SaveOffer(prompt));

    COffer copy;
    ASSERT_NO_FATAL_FAILURE(LoadTransferredCopy(saved.Header().m_nIdOffer, copy));
    ASSERT_EQ(copy.GetSectionCount(), 3);
    const auto& water2 = dynamic_cast<const CBatteriaSect&>(*copy.GetSection(0));
    const auto& condenser2 = dynamic_cast<const CBatteriaCondSect&>(*copy.GetSection(1));
    const auto& evaporator2 = dynamic_cast<const CBatteriaEvapSect&>(*copy.GetSection(2));
    ExpectRatingResults(water2, 0);
    ExpectRatingResults(condenser2, 1);
    ExpectRatingResults(evaporator2, 2);
    EXPECT_EQ(water2.rating.connectionSize, QStringLiteral("DN50"));
    EXPECT_EQ(condenser2.refrigerantRating.condensingTempC, 41.5);
    EXPECT_EQ(evaporator2.rating.secondConnectionSize, QStringLiteral("28 mm"));
}

INSTANTIATE_TEST_SUITE_P(Engines, CoilStorageTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);

} // namespace
