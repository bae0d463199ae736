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
        coil.Umgin = 35.0;
        coil.TipoBatt = 13;
        coil.TipoAletta = 3;
        coil.Separatore = 2;
        coil.SetCoilType(c.code);
        EXPECT_EQ(coil.GetTypeCode(), c.code);
        EXPECT_EQ(coil.m_nNameText, c.nameText);
        EXPECT_EQ(coil.m_strLayoutFile, QLatin1String(c.layout));
        EXPECT_EQ(coil.Tgin, c.tgin);
        EXPECT_EQ(coil.Umgin, c.umgin);
        EXPECT_EQ(coil.Tlin, c.tlin);
        EXPECT_EQ(coil.Tlout, c.tlout);
        EXPECT_EQ(coil.CIRCUITIDPMAX, c.dpMax);
        EXPECT_EQ(coil.PassoAlette, c.finPitch);
        EXPECT_EQ(coil.TipoBatt, c.geometry);
        EXPECT_EQ(coil.TipoAletta, c.fin);
        EXPECT_EQ(coil.Separatore, c.separator);
        EXPECT_EQ(coil.CoilFunction, c.function);
        EXPECT_EQ(coil.m_symbol.widthPct, 60);
    }
}

// What a new coil of each other kind starts with.
TEST(CoilKinds, EachKindStartsWithItsDefaults)
{
    CBatteriaEvapSect evaporator;
    EXPECT_EQ(evaporator.GetTypeCode(), SectionType::DirectExpansionCoil);
    EXPECT_EQ(evaporator.CoilFunction, 2);
    EXPECT_EQ(evaporator.Tgout, -26.0);
    EXPECT_EQ(evaporator.condensingTempC, 50.0);
    EXPECT_EQ(evaporator.Tlout, 0.0) << "the water coil's fluid-side value stays as it was";
    EXPECT_EQ(evaporator.Tlin, 4.0);
    EXPECT_EQ(evaporator.Surrisc, 5.0);
    EXPECT_EQ(evaporator.Sottoraff, 5.0);
    EXPECT_EQ(evaporator.TipoBatt, 113);
    EXPECT_EQ(evaporator.TipoLiq, 4);
    EXPECT_EQ(evaporator.TipoPortLiq, 1);
    EXPECT_EQ(evaporator.Separatore, 4);
    EXPECT_EQ(evaporator.PassoAlette, 2.5);
    EXPECT_EQ(evaporator.m_nNameText, 10200);

    CBatteriaCondSect condenser;
    EXPECT_EQ(condenser.GetTypeCode(), SectionType::CondenserCoil);
    EXPECT_EQ(condenser.CoilFunction, 1);
    EXPECT_EQ(condenser.TipoBatt, 94);
    EXPECT_EQ(condenser.TipoTubo, 2);
    EXPECT_EQ(condenser.TipoLiq, 9);
    EXPECT_EQ(condenser.PassoAlette, 2.0);
    EXPECT_EQ(condenser.CIRCUITIDPMAX, 10.0) << "the water coil's default";

    CBatteriaRecuperoSect recovery;
    EXPECT_EQ(recovery.GetTypeCode(), SectionType::RunAroundCoil);
    EXPECT_EQ(recovery.CoilFunction, 1);
    EXPECT_EQ(recovery.Ranghi, 8);
    EXPECT_EQ(recovery.RANGHI1, 8);
    EXPECT_EQ(recovery.TipoBatt, 94);
    EXPECT_EQ(recovery.TipoAletta, 4);
    EXPECT_EQ(recovery.Tgin, -26.0);
    EXPECT_EQ(recovery.Umgin, 80.0);
    EXPECT_EQ(recovery.CIRCUITIDPMAX, 100.0);
    EXPECT_EQ(recovery.PercGlicole, 30.0);
    EXPECT_EQ(recovery.Safety, 3.0);
    EXPECT_EQ(recovery.TipoRecupero, 2);
    EXPECT_EQ(recovery.EFFMINIMA, 68.0);

    CBatteriaElettricaSect heater;
    EXPECT_EQ(heater.GetTypeCode(), SectionType::ElectricHeater);
    EXPECT_EQ(heater.CoilFunction, 1);
    EXPECT_EQ(heater.Spessore, 150);
    EXPECT_EQ(heater.StageCount, 1);
}

// --- Connection sizes ---------------------------------------------------------------------------

// An imported or copied unit is refused on the numbers its sections hold: the evaporator's
// condensing temperature is its own value, not the water coil's fluid-side one.
TEST(CoilKinds, TheEvaporatorHoldsItsCondensingTemperatureUnderItsField)
{
    CBatteriaEvapSect evaporator;
    evaporator.condensingTempC = 48.0;
    evaporator.Tlout = 12.0;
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
        coil.ConnectionSize = QString::fromUtf8(c.first);
        coil.ConnectionSize2 = QString::fromUtf8(c.second);
        EXPECT_DOUBLE_EQ(coil.GetConnectionDiameter(c.askFirst), c.diameter);
    }
    CBatteriaSect coil;
    coil.ConnectionSize = QStringLiteral("DN40");
    coil.GetConnectionDiameter(true);
    EXPECT_EQ(coil.ConnectionSize2, u"DN40") << "the first connection's text is kept as the second";

    CBatteriaEvapSect evaporator;
    evaporator.ConnectionSize = QStringLiteral("DN50");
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
        coil->Ranghi = 2;
    }
    heating.WinterProcess = true;
    heating.Tgin = -5.0;
    heating.UMGIN1 = 80.0;
    heating.Umgin = 99.0;   // the inlet humidity as typed does not count
    heating.Tgout = 22.0;
    heating.Umgout = 15.0;
    heating.CheckTgin = 1.0;  // no check: its states stay out
    cooling.Tgin = 32.0;
    cooling.UMGIN1 = 50.0;
    cooling.Tgout = 14.0;
    cooling.Umgout = 95.0;
    cooling.CheckActive = 1;
    cooling.CheckTgin = 20.0;
    cooling.CheckUmgin = 30.0;
    cooling.CheckTgout = 35.0;
    cooling.CheckUmgout = 12.0;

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
        coil.PostHeating = c.p;
        coil.UpstreamHeated = c.s;
        coil.Ranghi = 6;
        coil.DesignValue = 21.0;
        coil.SetConnectionSide(c.flag);
        EXPECT_EQ(coil.Ranghi, c.voided ? 0 : 6);
        EXPECT_EQ(coil.DesignValue, c.voided ? 0.0 : 21.0);
    }
}
