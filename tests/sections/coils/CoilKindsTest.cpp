#include "offer/COffer.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CBatteriaSect.h"

#include <gtest/gtest.h>

#include <algorithm>

// --- The water coil's kind ---------------------------------------------------------------------

// The heating and the cooling kind each set their own design defaults and leave the other kind's
// alone; a code that is no water coil gets the cooling defaults but keeps the coil's name.
TEST(CoilKinds, SetCoilTypeGivesTheKindItsNameLayoutAndDesignDefaults)
{
    const struct
    {
        const char* what;
        int code;
        int nameText;
        const char* layout;
        double tgin, umgin, tlin, tlout, dpMax, finPitch;
        qint16 geometry, fin;
        qint32 separator, function;
    } cases[] = {
        {"heating", 4, 10230, "bRiscaldamento.ogl", -26.0, 35.0, 60.0, 40.0, 10.0, 2.0, 13, 3, 0, 1},
        {"cooling", 3, 10220, "bRaffreddamento.ogl", 27.0, 50.0, 7.0, 12.0, 25.0, 2.5, 2, 0, 2, 2},
        {"no water coil", 7, 10230, "batteria0.ogl", 27.0, 50.0, 7.0, 12.0, 25.0, 2.5, 2, 0, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaSect coil;
        EXPECT_EQ(coil.GetTypeCode(), 0) << "a new coil has no kind";
        // values a kind sets or keeps
        coil.inputs.inletHumidity = 35.0;
        coil.options.geometry = 13;
        coil.options.finKind = 3;
        coil.options.separatorKind = 2;
        coil.SetCoilType(c.code);
        EXPECT_EQ(coil.GetTypeCode(), c.code);
        EXPECT_EQ(coil.m_nNameText, c.nameText);
        EXPECT_EQ(coil.m_strLayoutFile, QLatin1String(c.layout));
        EXPECT_EQ(coil.inputs.inletAirTempC, c.tgin);
        EXPECT_EQ(coil.inputs.inletHumidity, c.umgin);
        EXPECT_EQ(coil.inputs.fluidInletTempC, c.tlin);
        EXPECT_EQ(coil.inputs.fluidSideValue, c.tlout);
        EXPECT_EQ(coil.inputs.fluidLimit, c.dpMax);
        EXPECT_EQ(coil.options.finPitchMm, c.finPitch);
        EXPECT_EQ(coil.options.geometry, c.geometry);
        EXPECT_EQ(coil.options.finKind, c.fin);
        EXPECT_EQ(coil.options.separatorKind, c.separator);
        EXPECT_EQ(coil.inputs.function, c.function);
        EXPECT_EQ(coil.m_symbol.widthPct, 60);
    }
}

// What a new coil of each other kind starts with.
TEST(CoilKinds, EachKindStartsWithItsDefaults)
{
    CBatteriaEvapSect evaporator;
    EXPECT_EQ(evaporator.GetTypeCode(), SectionType::DirectExpansionCoil);
    EXPECT_EQ(evaporator.inputs.function, 2);
    EXPECT_EQ(evaporator.rating.outletAirTempC, -26.0);
    EXPECT_EQ(evaporator.refrigerant.condensingTempC, 50.0);
    EXPECT_EQ(evaporator.inputs.fluidSideValue, 0.0) << "the water coil's fluid-side value stays as it was";
    EXPECT_EQ(evaporator.inputs.fluidInletTempC, 4.0);
    EXPECT_EQ(evaporator.refrigerant.superheatK, 5.0);
    EXPECT_EQ(evaporator.refrigerant.subcoolingK, 5.0);
    EXPECT_EQ(evaporator.options.geometry, 113);
    EXPECT_EQ(evaporator.inputs.fluidCode, 4);
    EXPECT_EQ(evaporator.inputs.fluidSideKind, 1);
    EXPECT_EQ(evaporator.options.separatorKind, 4);
    EXPECT_EQ(evaporator.options.finPitchMm, 2.5);
    EXPECT_EQ(evaporator.m_nNameText, 10200);

    CBatteriaCondSect condenser;
    EXPECT_EQ(condenser.GetTypeCode(), SectionType::CondenserCoil);
    EXPECT_EQ(condenser.inputs.function, 1);
    EXPECT_EQ(condenser.options.geometry, 94);
    EXPECT_EQ(condenser.options.tubeKind, 2);
    EXPECT_EQ(condenser.inputs.fluidCode, 9);
    EXPECT_EQ(condenser.inputs.fluidInletTempC, 120.0) << "its steam's condensing temperature";
    EXPECT_EQ(condenser.refrigerant.condensingPressureBar, 0.0);
    EXPECT_EQ(condenser.options.finPitchMm, 2.0);
    EXPECT_EQ(condenser.inputs.fluidLimit, 10.0) << "the water coil's default";

    CBatteriaRecuperoSect recovery;
    EXPECT_EQ(recovery.GetTypeCode(), SectionType::RunAroundCoil);
    EXPECT_EQ(recovery.inputs.function, 1);
    EXPECT_EQ(recovery.rating.rows, 8);
    EXPECT_EQ(recovery.coilB.rows, 8);
    EXPECT_EQ(recovery.options.geometry, 94);
    EXPECT_EQ(recovery.options.finKind, 4);
    EXPECT_EQ(recovery.inputs.inletAirTempC, -26.0);
    EXPECT_EQ(recovery.inputs.inletHumidity, 80.0);
    EXPECT_EQ(recovery.inputs.fluidLimit, 100.0);
    EXPECT_EQ(recovery.inputs.glycolPct, 30.0);
    EXPECT_EQ(recovery.inputs.safetyPct, 3.0);
    EXPECT_EQ(recovery.pairInputs.role, 2);
    EXPECT_EQ(recovery.pairInputs.minimumEfficiencyPct, 68.0);

    CBatteriaElettricaSect heater;
    EXPECT_EQ(heater.GetTypeCode(), SectionType::ElectricHeater);
    EXPECT_EQ(heater.inputs.function, 1);
    EXPECT_EQ(heater.rating.sectionLengthMm, 150);
    EXPECT_EQ(heater.heater.stages, 1);
}

// --- Connection sizes ---------------------------------------------------------------------------

// An imported or copied unit is refused on the numbers its sections hold: the evaporator's
// condensing temperature is its own value, not the water coil's fluid-side one.
TEST(CoilKinds, TheEvaporatorHoldsItsCondensingTemperatureUnderItsField)
{
    CBatteriaEvapSect evaporator;
    evaporator.refrigerant.condensingTempC = 48.0;
    evaporator.inputs.fluidSideValue = 12.0;
    const QList<HeldInput> held = evaporator.HeldInputs();
    const int condensingText = CBatteriaSect::CondensingTempField().nameText;
    const auto condensing = std::find_if(held.begin(), held.end(),
                                         [&](const HeldInput& input) { return input.field.nameText == condensingText; });
    ASSERT_NE(condensing, held.end());
    EXPECT_EQ(condensing->value, 48.0);
}

TEST(CoilKinds, ConnectionDiameterFromTheSizeText)
{
    const struct
    {
        const char* what;
        const char* first;
        const char* second;
        bool askFirst;
        double diameter;
    } cases[] = {
        {"inch size with its mark", "1 1/4\"", "", true, 42.4},
        {"inch size marked with an apostrophe", "1'", "", true, 33.7},
        {"nominal size", "DN50", "", true, 60.3},
        {"nominal size after blanks", "   DN50", "", true, 60.3},
        {"millimetres read as the number in front", "54 mm", "", true, 54.0},
        {"a size without inch mark is its leading number", "2x4", "", true, 2.0},
        {"the same size with the inch mark", "2x4\"", "", true, 114.3},
        {"an inch size the table lacks", "3/8\"", "", true, -1.0},
        {"a text without number", "flange", "", true, 0.0},
        {"the second connection", "DN50", "3/4\"", false, 26.9},
        {"an empty second connection is the first", "DN40", "", false, 48.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaSect coil;
        coil.SetCoilType(SectionType::CoolingWaterCoil);
        coil.rating.connectionSize = QString::fromUtf8(c.first);
        coil.rating.secondConnectionSize = QString::fromUtf8(c.second);
        EXPECT_DOUBLE_EQ(coil.GetConnectionDiameter(c.askFirst), c.diameter);
    }
    CBatteriaSect coil;
    coil.rating.connectionSize = QStringLiteral("DN40");
    coil.GetConnectionDiameter(true);
    EXPECT_EQ(coil.rating.secondConnectionSize, u"DN40") << "the first connection's text is kept as the second";

    CBatteriaEvapSect evaporator;
    evaporator.rating.connectionSize = QStringLiteral("DN50");
    EXPECT_EQ(evaporator.GetConnectionDiameter(true), 0.0) << "an evaporator's first connection";
    EXPECT_DOUBLE_EQ(evaporator.GetConnectionDiameter(false), 60.3);
}

// --- Chart points -------------------------------------------------------------------------------

// Each rated coil adds its inlet and outlet state; a coil whose check is active adds the check's
// two states on the other season's line. The chart collects them season by season; a coil not
// yet rated adds nothing.
TEST(CoilKinds, CoilsAddTheirAirStatesToTheChartInUnitOrder)
{
    COffer offer;
    auto& heating = dynamic_cast<CBatteriaSect&>(*offer.CreateSection(SectionType::HeatingWaterCoil, -1));
    auto& cooling = dynamic_cast<CBatteriaSect&>(*offer.CreateSection(SectionType::CoolingWaterCoil, -1));
    offer.BuildTreatmentPoints();
    EXPECT_TRUE(offer.Treatment().m_arrTreatmentSteps.isEmpty()) << "not rated yet";
    for (CBatteriaSect* coil : {&heating, &cooling}) {
        coil->m_state.loaded = true;
        coil->rating.rows = 2;
    }
    heating.inputs.winterLine = true;
    heating.inputs.inletAirTempC = -5.0;
    heating.rating.inletRhPct = 80.0;
    heating.inputs.inletHumidity = 99.0;   // the inlet humidity as typed does not count
    heating.rating.outletAirTempC = 22.0;
    heating.rating.outletRhPct = 15.0;
    heating.checkInputs.inletAirTempC = 1.0;  // no check: its states stay out
    cooling.inputs.inletAirTempC = 32.0;
    cooling.rating.inletRhPct = 50.0;
    cooling.rating.outletAirTempC = 14.0;
    cooling.rating.outletRhPct = 95.0;
    cooling.checkInputs.active = 1;
    cooling.checkInputs.inletAirTempC = 20.0;
    cooling.checkInputs.inletRhPct = 30.0;
    cooling.checkResult.outletAirTempC = 35.0;
    cooling.checkResult.outletRhPct = 12.0;

    offer.BuildTreatmentPoints();
    const QList<pnt>& points = offer.Treatment().m_arrTreatmentSteps;
    const struct { double temp, ur; bool winter, newRun; } expected[] = {
        {-5.0, 80.0, true, false}, {22.0, 15.0, true, false},               // heating coil
        {20.0, 30.0, true, false}, {35.0, 12.0, true, false},               // the cooling coil's check
        {32.0, 50.0, false, true}, {14.0, 95.0, false, false},              // cooling coil, summer
    };
    ASSERT_EQ(points.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[qsizetype(i)].temp, expected[i].temp);
        EXPECT_EQ(points[qsizetype(i)].ur, expected[i].ur);
        EXPECT_EQ(points[qsizetype(i)].inverno, expected[i].winter);
        EXPECT_EQ(points[qsizetype(i)].nuovoTratto, expected[i].newRun);
    }
}

// --- Connection side ----------------------------------------------------------------------------

// Whether a change of the connection side voids a coil's design: P post-heating, S second
// post-heating, F the unit sizes its post-heating coil, G its second one.
TEST(CoilKinds, ConnectionSideVoidsTheDesignByTheCoilsRole)
{
    const struct
    {
        int code;
        bool flag, p, s, f, g;
        bool voided;
    } cases[] = {
        // heating, flag set: a post-heating coil the unit does not size
        {4, true, false, false, true, true, false},
        {4, true, true, false, false, true, true},
        {4, true, true, false, true, true, false},
        {4, true, false, true, true, false, true},
        {4, true, false, true, true, true, false},
        // heating, flag clear: a coil the unit sizes, or no post-heating coil at all
        {4, false, false, false, false, false, true},
        {4, false, true, false, true, false, true},
        {4, false, false, true, true, false, true},
        {4, false, true, false, false, true, false},
        {4, false, false, true, false, true, false},
        // cooling: the flag alone
        {3, true, false, false, false, false, true},
        {3, false, false, false, false, false, false},
        {3, false, true, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " flag " << c.flag << " P " << c.p << " S " << c.s
                                        << " F " << c.f << " G " << c.g);
        COffer offer;
        offer.EditTreatment().m_bSizePostHeater = c.f ? 1 : 0;
        offer.EditTreatment().m_nTreatOptionA = c.g ? 1 : 0;
        auto& coil = dynamic_cast<CBatteriaSect&>(*offer.CreateSection(c.code, -1));
        coil.inputs.postHeating = c.p;
        coil.inputs.upstreamHeated = c.s;
        coil.rating.rows = 6;
        coil.inputs.dutyValue = 21.0;
        coil.SetConnectionSide(c.flag);
        EXPECT_EQ(coil.rating.rows, c.voided ? 0 : 6);
        EXPECT_EQ(coil.inputs.dutyValue, c.voided ? 0.0 : 21.0);
    }
}
