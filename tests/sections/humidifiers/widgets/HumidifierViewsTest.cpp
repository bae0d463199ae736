#include "app/CHintObj.h"
#include "app/DocumentHint.h"
#include "offer/CZEFDoc.h"
#include "app/InterfaceText.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/humidifiers/widgets/CUmidifVaporeView.h"
#include "sections/humidifiers/widgets/CUmidificatoriView.h"
#include "sections/humidifiers/SampleHumidifierTest.h"
#include "platform/settings/Profile.h"
#include "sections/base/SectionChangedNotifier.h"
#include "offer/COffer.h"
#include "support/FixedOfferNumber.h"
#include "support/GridChoice.h"
#include "support/ReviewImages.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/LocaleNumbers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

using V = CUmidifVaporeView;
constexpr int kVariantKind = CUmidificatore::kVariantKind;

// The control groups that the steam variant shows or hides.
const QList<int> kSteamFlow = {V::IDC_STEAM_FLOW_CAPTION, V::IDC_STEAM_FLOW, V::IDC_STEAM_FLOW_UNIT};
const QList<int> kButtons = {V::IDC_STEAM_CALCULATE, V::IDC_RECALCULATE};
const QList<int> kStates = {V::IDC_TEMP_IN,          V::IDC_HUMIDITY_IN,      V::IDC_TEMP_OUT,
                            V::IDC_HUMIDITY_OUT,     V::IDC_TEMP_IN_UNIT,     V::IDC_HUMIDITY_IN_UNIT,
                            V::IDC_TEMP_OUT_UNIT,    V::IDC_HUMIDITY_OUT_UNIT, V::IDC_INLET_CAPTION,
                            V::IDC_OUTLET_CAPTION};
const QList<int> kProducer = {V::IDC_PRODUCER, V::IDC_CONTROL_TYPE, V::IDC_PRODUCER_CAPTION,
                              V::IDC_CONTROL_TYPE_CAPTION};
const QList<int> kDx = {V::IDC_DX_CAPTION, V::IDC_DX};

// Moist air at 1.013 bar, by hand: Magnus saturation pressure (kPa) and the enthalpy of the
// ASHRAE handbook, kJ per kg of dry air.
double RatioKgPerKg(double celsius, double relativeHumidityPercent)
{
    const double saturation = 0.61094 * std::exp(17.625 * celsius / (celsius + 243.04));
    const double vapour = relativeHumidityPercent / 100.0 * saturation;
    return 0.621945 * vapour / (101.3 - vapour);
}

double EnthalpyKjPerKg(double celsius, double relativeHumidityPercent)
{
    return 1.006 * celsius + RatioKgPerKg(celsius, relativeHumidityPercent) * (2501.0 + 1.86 * celsius);
}

class HumidifierViewsTest : public SampleHumidifierTest
{
protected:
    void SetUp() override
    {
        SampleHumidifierTest::SetUp();
        previousHandler = SetSectionChangedHandler([this] { ++sectionChanges; });
    }
    void TearDown() override
    {
        SetSectionChangedHandler(previousHandler);
        SampleHumidifierTest::TearDown();
    }

    template <class View>
    std::unique_ptr<View> Open(CBaseSect& section)
    {
        auto view = std::make_unique<View>(nullptr);
        view->m_pSect = &section;
        view->m_nTypeCode = section.GetTypeCode();
        view->OnInitialUpdate();
        return view;
    }

    // A steam humidifier at 20 °C and 30 % in and its view.
    CUmidifVapore& Steam()
    {
        auto& steam = AddHumidifier<CUmidifVapore>(17);
        steam.duty.inletTempC = 20.0;
        steam.duty.inletRelHumidityPct = 30.0;
        // what loading the model gives the 1000 mm unit: lances up to 950 mm fit across it
        steam.fit.longestLanceMm = 950;
        return steam;
    }

    static void Choose(CBaseGrid& view, int kind, int value) { ASSERT_TRUE(ChooseInGrid(view.Grid(), kind, value)); }
    static bool Shown(const CBaseGrid& view, int id) { return !view.Control(id)->isHidden(); }
    static void ExpectShown(const CBaseGrid& view, const QList<int>& ids, bool shown, const char* group)
    {
        for (int id : ids)
            EXPECT_EQ(Shown(view, id), shown) << group << " " << id;
    }
    static QString Text(const CBaseGrid& view, int id) { return qobject_cast<QLineEdit*>(view.Control(id))->text(); }

    int sectionChanges = 0;
    SectionChangedHandler previousHandler;
};

TEST_F(HumidifierViewsTest, TheSteamVariantShowsItsControls)
{
    const struct
    {
        int from;
        int to;
        bool steamFlow, buttons, states, producer, dx;
    } cases[] = {
        // the electrode generator is a steam generator: its steam flow, states and Dx show
        {606, 209, true, true, true, false, true},
        {306, 209, true, true, true, false, true},
        {209, 558, false, true, true, false, false},
        {209, 606, false, true, true, false, false},
        {209, 306, true, true, true, true, false},
        {209, 210, true, true, true, false, true},
        {306, 210, true, true, true, false, true},
        {210, 306, true, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        offer.ClearSections();
        CUmidifVapore& steam = Steam();
        auto view = Open<CUmidifVaporeView>(steam);
        ASSERT_EQ(view->Grid().Rows().FindKindRow(kVariantKind), 1);
        Choose(*view, kVariantKind, c.from);
        Choose(*view, kVariantKind, c.to);
        EXPECT_EQ(steam.Variant(), c.to);
        ExpectShown(*view, kSteamFlow, c.steamFlow, "steam flow");
        ExpectShown(*view, kButtons, c.buttons, "buttons");
        ExpectShown(*view, kStates, c.states, "states");
        ExpectShown(*view, kProducer, c.producer, "producer");
        ExpectShown(*view, kDx, c.dx, "dx");
        const auto layout = [](int variant) { return variant == 306 ? 2 : variant == 210 || variant == 209 ? 1 : 0; };
        EXPECT_EQ(steam.equipment.steamSetup, layout(c.to) != 0 ? layout(c.to) : layout(c.from));
    }
}

// Looking at a stored humidifier shows its variant's controls and writes nothing: no price is
// lost, no change is reported, the stored steam setup and design stay.
TEST_F(HumidifierViewsTest, ShowingAStoredHumidifierShowsItsLayoutAndChangesNothing)
{
    for (const int variant : {210, 306, 558}) {
        SCOPED_TRACE(variant);
        offer.ClearSections();
        CUmidifVapore& steam = Steam();
        auto view = Open<CUmidifVaporeView>(steam);
        // a stored section: its values come after its view, as the unit loads
        steam.SetAccessoryValue(kVariantKind, variant);
        steam.equipment.steamSetup = 2;
        steam.design.valid = true;
        steam.SetCalcError(0);
        view->OnUpdate(nullptr, HintLoadValues, nullptr);
        offer.EditFigures().m_curUnitPrice = Currency(9400, 0);
        sectionChanges = 0;
        view->OnPaneViewShown(0);
        ExpectShown(*view, kDx, variant == 210, "dx");
        ExpectShown(*view, kSteamFlow, variant != 558, "steam flow");
        ExpectShown(*view, kProducer, variant == 306, "producer");
        EXPECT_EQ(steam.equipment.steamSetup, 2);
        EXPECT_TRUE(steam.design.valid);
        EXPECT_EQ(steam.GetCalcError(), 0);
        EXPECT_EQ(offer.Figures().m_curUnitPrice, Currency(9400, 0));
        EXPECT_EQ(sectionChanges, 0);
    }
}

TEST_F(HumidifierViewsTest, WithoutAirFlowTheSteamVariantsChangeNothing)
{
    offer.EditUnit().m_nAirFlow = 0;
    for (const int variant : {306, 210}) {
        SCOPED_TRACE(variant);
        offer.ClearSections();
        CUmidifVapore& steam = Steam();
        steam.duty.outlet.tempC = 11.0;
        steam.duty.outlet.relHumidityPct = 12.0;
        auto view = Open<CUmidifVaporeView>(steam);
        Choose(*view, kVariantKind, variant);
        for (const auto& group : {kSteamFlow, kProducer, kDx, QList<int>{V::IDC_RECALCULATE}})
            ExpectShown(*view, group, false, "dialog start");
        ExpectShown(*view, kStates, true, "states");
        EXPECT_EQ(steam.duty.outlet.tempC, 11.0);
        EXPECT_EQ(steam.duty.outlet.relHumidityPct, 12.0);
        EXPECT_EQ(steam.equipment.steamSetup, 0);
    }
}

TEST_F(HumidifierViewsTest, CalcolaShowsTheSteamOutletWithTheSteamsHeat)
{
    CUmidifVapore& steam = Steam();
    auto view = Open<CUmidifVaporeView>(steam);
    Choose(*view, kVariantKind, 210);
    qobject_cast<QLineEdit*>(view->Control(V::IDC_TEMP_IN))->setText(QStringLiteral("30"));
    qobject_cast<QLineEdit*>(view->Control(V::IDC_STEAM_FLOW))->setText(QStringLiteral("12.5"));
    const int before = sectionChanges;
    qobject_cast<QAbstractButton*>(view->Control(V::IDC_STEAM_CALCULATE))->click();

    EXPECT_EQ(steam.duty.inletTempC, 30.0);
    EXPECT_EQ(steam.feed.steamFlowKgh, 12.5);
    EXPECT_EQ(steam.printedSteamFlowKgh, 12.5) << "the texts print the flow the form took";
    EXPECT_GT(sectionChanges, before);
    // the air takes the steam's water with its heat, saturated steam at 100 °C carrying
    // 2501 + 1.86 * 100 kJ/kg: wetter and a little warmer
    const double addedKgPerKg = RatioKgPerKg(steam.duty.outlet.tempC, steam.duty.outlet.relHumidityPct) - RatioKgPerKg(30.0, 30.0);
    EXPECT_GT(addedKgPerKg, 0.001);
    EXPECT_GT(steam.duty.outlet.tempC, 30.0);
    EXPECT_LT(steam.duty.outlet.tempC, 31.0);
    EXPECT_NEAR(EnthalpyKjPerKg(steam.duty.outlet.tempC, steam.duty.outlet.relHumidityPct),
                EnthalpyKjPerKg(30.0, 30.0) + addedKgPerKg * (2501.0 + 1.86 * 100.0), 0.5);
    EXPECT_EQ(Text(*view, V::IDC_TEMP_OUT), QString::number(steam.duty.outlet.tempC, 'g', 15));
    // the humidity added, g/kg, shown beside the steam flow and not typed (this test's own
    // saturation pressure differs from the humid-air model's by well under 1 %)
    EXPECT_NEAR(Text(*view, V::IDC_DX).toDouble(), addedKgPerKg * 1000.0, 0.05) << qPrintable(Text(*view, V::IDC_DX));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(view->Control(V::IDC_DX))->isReadOnly());
    EXPECT_TRUE(steam.design.valid);
}

// The steam a generator gives is what the air gains: the humidity added is the steam flow over
// the dry air of the unit's 10000 m³/h, whichever steam generator gives it.
TEST_F(HumidifierViewsTest, TheSteamFlowGivesTheHumidityAdded)
{
    const struct
    {
        const char* what;
        int variant;
        const char* steamFlow;
        double steamKgh;
    } cases[] = {
        {"resistance, 10 kg/h", 210, "10", 10.0},
        {"resistance, 30 kg/h", 210, "30", 30.0},
        {"resistance, 60 kg/h", 210, "60", 60.0},
        {"electrode, 30 kg/h", 209, "30", 30.0},
    };
    // dry air of 10000 m³/h of air at 20 °C and 20 %, kg/h: its partial pressure over R T
    const double vapourKPa = 0.2 * 0.61094 * std::exp(17.625 * 20.0 / (20.0 + 243.04));
    const double dryAirKgh = 10000.0 * (101.3 - vapourKPa) * 1000.0 / (287.05 * 293.15);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        CUmidifVapore& steam = Steam();
        auto view = Open<CUmidifVaporeView>(steam);
        Choose(*view, kVariantKind, c.variant);
        ExpectShown(*view, kSteamFlow, true, "steam flow");
        ExpectShown(*view, kDx, true, "dx");
        qobject_cast<QLineEdit*>(view->Control(V::IDC_TEMP_IN))->setText(QStringLiteral("20"));
        qobject_cast<QLineEdit*>(view->Control(V::IDC_HUMIDITY_IN))->setText(QStringLiteral("20"));
        qobject_cast<QLineEdit*>(view->Control(V::IDC_STEAM_FLOW))->setText(QString::fromLatin1(c.steamFlow));
        qobject_cast<QAbstractButton*>(view->Control(V::IDC_STEAM_CALCULATE))->click();
        const double expectedGkg = c.steamKgh / dryAirKgh * 1000.0;
        EXPECT_NEAR(steam.duty.outlet.addedGPerKg, expectedGkg, 0.02);
        EXPECT_NEAR(Text(*view, V::IDC_DX).toDouble(), expectedGkg, 0.02) << qPrintable(Text(*view, V::IDC_DX));
        EXPECT_NEAR((RatioKgPerKg(steam.duty.outlet.tempC, steam.duty.outlet.relHumidityPct) - RatioKgPerKg(20.0, 20.0)) * 1000.0,
                    expectedGkg, 0.05);
    }
}

// A steam flow the section refuses is said in words that name the field; the section keeps its
// flow and calculates nothing from it.
TEST_F(HumidifierViewsTest, ARefusedSteamFlowNamesItsFieldAndReachesNothing)
{
    CUmidifVapore& steam = Steam();
    auto view = Open<CUmidifVaporeView>(steam);
    Choose(*view, kVariantKind, 210);
    steam.feed.steamFlowKgh = 8.0;
    for (const char* typed : {"6000.5", "-1", "1e9"}) {
        SCOPED_TRACE(typed);
        const QString outletShown = Text(*view, V::IDC_TEMP_OUT);
        qobject_cast<QLineEdit*>(view->Control(V::IDC_TEMP_IN))->setText(QStringLiteral("30"));
        qobject_cast<QLineEdit*>(view->Control(V::IDC_STEAM_FLOW))->setText(QString::fromLatin1(typed));
        platform::MessageCapture capture;
        qobject_cast<QAbstractButton*>(view->Control(V::IDC_STEAM_CALCULATE))->click();
        ASSERT_EQ(capture.messages().size(), 1);
        EXPECT_TRUE(capture.texts().first().startsWith(InterfaceText(975153))) << qPrintable(capture.texts().first());
        EXPECT_EQ(steam.feed.steamFlowKgh, 8.0);
        EXPECT_EQ(Text(*view, V::IDC_TEMP_OUT), outletShown) << "nothing calculated";
    }
    // the same inlet with a flow the section takes is calculated
    qobject_cast<QLineEdit*>(view->Control(V::IDC_STEAM_FLOW))->setText(QStringLiteral("12.5"));
    const QString outletShown = Text(*view, V::IDC_TEMP_OUT);
    qobject_cast<QAbstractButton*>(view->Control(V::IDC_STEAM_CALCULATE))->click();
    EXPECT_EQ(steam.feed.steamFlowKgh, 12.5);
    EXPECT_NE(Text(*view, V::IDC_TEMP_OUT), outletShown);
}

TEST_F(HumidifierViewsTest, AProducersHumidifierChosenInTheListIsCompleteAfterCalcola)
{
    offer.EditUnit().m_nProducerFlag = 1;
    CUmidifVapore& steam = Steam();
    auto view = Open<CUmidifVaporeView>(steam);
    Choose(*view, kVariantKind, 306);
    auto* producers = qobject_cast<QComboBox*>(view->Control(V::IDC_PRODUCER));
    ASSERT_GE(producers->count(), 2);
    producers->setCurrentIndex(1);
    view->OnProducerChosen();
    EXPECT_EQ(steam.equipment.producerId, 2);
    EXPECT_EQ(steam.producerUnit.listPlace, 1);
    EXPECT_EQ(steam.producerUnit.steamOutputKgh, 10.0);
    EXPECT_GT(steam.lances.lengthMm, 0);

    auto* control = qobject_cast<QComboBox*>(view->Control(V::IDC_CONTROL_TYPE));
    control->setCurrentIndex(2);
    view->OnControlTypeChosen();
    EXPECT_EQ(steam.equipment.controlType, 2);

    qobject_cast<QAbstractButton*>(view->Control(V::IDC_STEAM_CALCULATE))->click();
    EXPECT_TRUE(steam.design.valid);
    EXPECT_TRUE(steam.IsComplete());
    EXPECT_EQ(steam.GetCalcError(), 0);

    // a new view of the stored section shows the producer and the control chosen
    auto again = Open<CUmidifVaporeView>(steam);
    EXPECT_EQ(qobject_cast<QComboBox*>(again->Control(V::IDC_PRODUCER))->currentIndex(), 1);
    EXPECT_EQ(qobject_cast<QComboBox*>(again->Control(V::IDC_CONTROL_TYPE))->currentIndex(), 2);
}

TEST_F(HumidifierViewsTest, WritingTheControlsKeepsTheTypedStates)
{
    CUmidifVapore& steam = Steam();
    auto view = Open<CUmidifVaporeView>(steam);
    qobject_cast<QLineEdit*>(view->Control(V::IDC_HUMIDITY_IN))->setText(QStringLiteral("42.5"));
    view->OnUpdate(nullptr, HintWriteControls, nullptr);
    EXPECT_EQ(steam.duty.inletRelHumidityPct, 42.5);
}

// The outlet is the calculation's result: whatever stands in its fields is never taken as input.
TEST_F(HumidifierViewsTest, TheOutletIsShownAndNeverReadBackFromItsFields)
{
    CUmidifVapore& steam = Steam();
    steam.duty.outlet.tempC = 21.5;
    steam.duty.outlet.relHumidityPct = 47.25;
    auto view = Open<CUmidifVaporeView>(steam);
    for (const int id : {V::IDC_TEMP_OUT, V::IDC_HUMIDITY_OUT})
        EXPECT_TRUE(qobject_cast<QLineEdit*>(view->Control(id))->isReadOnly()) << id;
    EXPECT_EQ(Text(*view, V::IDC_TEMP_OUT), QStringLiteral("21.5"));
    for (const char* text : {"nan", "inf", "1e300", "-40", "99"}) {
        SCOPED_TRACE(text);
        qobject_cast<QLineEdit*>(view->Control(V::IDC_TEMP_OUT))->setText(QString::fromLatin1(text));
        qobject_cast<QLineEdit*>(view->Control(V::IDC_HUMIDITY_OUT))->setText(QString::fromLatin1(text));
        platform::MessageCapture capture;
        view->OnUpdate(nullptr, HintWriteControls, nullptr);
        EXPECT_EQ(steam.duty.outlet.tempC, 21.5);
        EXPECT_EQ(steam.duty.outlet.relHumidityPct, 47.25);
        EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'|'));
    }
}

TEST_F(HumidifierViewsTest, TheUnitRowWithoutTheProducerShowsItsErrorOnRecompute)
{
    CUmidifVapore& steam = Steam();
    auto view = Open<CUmidifVaporeView>(steam);
    Choose(*view, kVariantKind, 306);
    for (const int flag : {0, 1}) {
        offer.EditUnit().m_nProducerFlag = qint16(flag);
        view->OnUpdate(nullptr, HintRecompute, nullptr);
        EXPECT_EQ(steam.GetCalcError(), flag == 0 ? CUmidifVapore::kProducerNotSuppliedError : 0);
        if (flag == 0) {
            EXPECT_EQ(view->m_title.text(), InterfaceText(CUmidifVapore::kProducerNotSuppliedError));
        }
    }
}

TEST_F(HumidifierViewsTest, AtomiserDesignsKeepTheirOwnResult)
{
    CUmidifVapore& steam = Steam();
    auto view = Open<CUmidifVaporeView>(steam);

    // a high-pressure design without circuits fails: the section stays incomplete
    steam.atomiserChoice.nozzleCircuits = 0;
    Choose(*view, kVariantKind, 606);
    EXPECT_FALSE(steam.design.valid);
    EXPECT_FALSE(steam.IsComplete());

    // no atomising head serves a unit this high: the title shows the catalogue error
    offer.EditUnit().m_dUnitHeight = 99999.0;
    Choose(*view, kVariantKind, 558);
    EXPECT_FALSE(steam.design.valid);
    EXPECT_EQ(steam.GetCalcError(), CUmidifVapore::kCatalogueError);
    EXPECT_EQ(view->m_title.text(), InterfaceText(CUmidifVapore::kCatalogueError));
}

// An atomiser opened again is calculated as "Calculate" left it, by its efficiency; one that
// cannot be says so and keeps its design.
TEST_F(HumidifierViewsTest, AFailedCalculationOfAReopenedAtomiserIsShownAndRunsNoDesign)
{
    CUmidifVapore& steam = Steam();
    auto view = Open<CUmidifVaporeView>(steam);
    Choose(*view, kVariantKind, 606);
    // the efficiency is reckoned from inlet air above -10 °C only
    steam.duty.inletTempC = -12.0;
    steam.duty.inletRelHumidityPct = 50.0;
    steam.duty.outlet.tempC = 21.0;
    steam.design.valid = true;
    steam.design.highPressureResults.fill(3.0);
    capture.clear();
    view->OnUpdate(nullptr, HintSectionsLoaded, nullptr);
    EXPECT_EQ(capture.texts(), QStringList{InterfaceText(30140)});
    EXPECT_TRUE(steam.design.valid);
    EXPECT_EQ(steam.design.highPressureResults[0], 3.0);
    EXPECT_EQ(steam.duty.outlet.tempC, 21.0);
}

TEST_F(HumidifierViewsTest, SectionsLoadedRunsThePacksCalculation)
{
    auto& pack = AddHumidifier<CUmidifPacco>(18);
    pack.duty.inletTempC = 30.0;
    pack.duty.inletRelHumidityPct = 30.0;
    auto view = Open<CUmidifVaporeView>(pack);
    ExpectShown(*view, kStates, true, "states");
    view->OnUpdate(nullptr, HintSectionsLoaded, nullptr);
    EXPECT_LT(pack.duty.outlet.tempC, 30.0);
    EXPECT_NEAR(EnthalpyKjPerKg(pack.duty.outlet.tempC, pack.duty.outlet.relHumidityPct), EnthalpyKjPerKg(30.0, 30.0), 0.5);
    EXPECT_EQ(Text(*view, V::IDC_HUMIDITY_OUT), QString::number(pack.duty.outlet.relHumidityPct, 'g', 15));
}

// Spray nozzles humidify by the common calculation: a stored section is calculated once its unit
// is loaded, and a heating coil after it reheats the air the nozzles give. By hand, 25 °C and
// 30 % (x = 5.88 g/kg, h = 40.1 kJ/kg) saturate adiabatically at about 14.3 °C (x = 10.18 g/kg);
// 70 % of that way gives x = 8.89 g/kg, at the inlet's enthalpy about 17.5 °C.
TEST_F(HumidifierViewsTest, ACoilAfterTheSprayNozzlesReheatsTheirOutletAir)
{
    offer.EditTreatment().m_bTreatmentCalc = 1;
    auto& nozzles = AddHumidifier<CUmidifUgelli>(19);
    nozzles.duty.inletTempC = 25.0;
    nozzles.duty.inletRelHumidityPct = 30.0;
    auto* coil = dynamic_cast<CBatteriaSect*>(offer.CreateSection(SectionType::HeatingWaterCoil, -1));
    ASSERT_NE(coil, nullptr);
    offer.RenumberSections(false);
    auto view = Open<CUmidificatoriView>(nozzles);
    view->OnUpdate(nullptr, HintSectionsLoaded, nullptr);

    ASSERT_TRUE(coil->ComputeInletAir(false, false));
    EXPECT_NEAR(coil->inputs.inletAirTempC, 17.5, 0.3);
    EXPECT_NEAR(RatioKgPerKg(coil->inputs.inletAirTempC, coil->inputs.inletHumidity), 0.00889, 0.0002);
    EXPECT_EQ(coil->inputs.inletAirTempC, nozzles.duty.outlet.tempC);
    EXPECT_EQ(coil->inputs.inletHumidity, nozzles.duty.outlet.relHumidityPct);
}

// The nozzles' form takes the inlet air and the efficiency by the input rule, and Calcola shows
// the outlet it gives; a refused value names its field and calculates nothing.
TEST_F(HumidifierViewsTest, TheSprayNozzlesFormCalculatesFromItsInletAndEfficiency)
{
    using U = CUmidificatoriView;
    auto& nozzles = AddHumidifier<CUmidifUgelli>(19);
    auto view = Open<CUmidificatoriView>(nozzles);
    const auto type = [&](int id, const char* text) {
        qobject_cast<QLineEdit*>(view->Control(id))->setText(QString::fromLatin1(text));
    };
    type(U::IDC_TEMP_IN, "25");
    type(U::IDC_HUMIDITY_IN, "30");
    type(U::IDC_EFFICIENCY_IN, "150");
    platform::MessageCapture capture;
    qobject_cast<QAbstractButton*>(view->Control(U::IDC_HUMIDIFIER_CALCULATE))->click();
    ASSERT_EQ(capture.messages().size(), 1);
    EXPECT_TRUE(capture.texts().first().startsWith(InterfaceText(975151))) << qPrintable(capture.texts().first());
    EXPECT_EQ(nozzles.duty.efficiencyPct, 70.0);
    EXPECT_EQ(nozzles.duty.outlet.tempC, 0.0) << "nothing calculated";

    type(U::IDC_EFFICIENCY_IN, "90");
    const int before = sectionChanges;
    qobject_cast<QAbstractButton*>(view->Control(U::IDC_HUMIDIFIER_CALCULATE))->click();
    EXPECT_EQ(nozzles.duty.efficiencyPct, 90.0);
    EXPECT_GT(sectionChanges, before);
    // 90 % of the way to saturation: by hand x = 9.75 g/kg at about 15.4 °C
    EXPECT_NEAR(nozzles.duty.outlet.tempC, 15.4, 0.3);
    EXPECT_NEAR(RatioKgPerKg(nozzles.duty.outlet.tempC, nozzles.duty.outlet.relHumidityPct), 0.00975, 0.0002);
    EXPECT_EQ(Text(*view, U::IDC_TEMP_OUT), QString::number(nozzles.duty.outlet.tempC, 'g', 15));
}

// The unit's figures are worked out when a section changes: the last change told by Calculate is
// the section as calculated, so the unit bar shows the complete unit at once.
TEST_F(HumidifierViewsTest, CalculateTellsTheChangeOnceTheSectionIsCalculated)
{
    CUmidifVapore& steam = Steam();
    steam.duty.calculated = false;
    auto view = Open<CUmidifVaporeView>(steam);
    Choose(*view, kVariantKind, 210);
    qobject_cast<QLineEdit*>(view->Control(V::IDC_STEAM_FLOW))->setText(QStringLiteral("10"));
    bool calculatedWhenTold = false;
    const SectionChangedHandler previous = SetSectionChangedHandler([&] { calculatedWhenTold = steam.duty.calculated; });
    qobject_cast<QAbstractButton*>(view->Control(V::IDC_STEAM_CALCULATE))->click();
    SetSectionChangedHandler(previous);
    ASSERT_TRUE(steam.duty.calculated);
    EXPECT_TRUE(calculatedWhenTold);
}

// Calculate with no air entering yet (a new section before the treatment is calculated) says
// what it needs and calculates nothing, on either kind of form.
TEST_F(HumidifierViewsTest, CalculateWithoutTheInletAirSaysWhatItNeeds)
{
    const auto press = [](CBaseGrid& view, int button, CUmidificatore& humidifier) {
        platform::MessageCapture capture;
        qobject_cast<QAbstractButton*>(view.Control(button))->click();
        EXPECT_EQ(capture.texts(), QStringList{InterfaceText(993342)});
        EXPECT_FALSE(humidifier.duty.calculated);
    };
    // new sections: the fixture's are marked calculated
    const auto added = [](CUmidificatore& humidifier) -> CUmidificatore& {
        humidifier.duty.calculated = false;
        return humidifier;
    };
    auto& steam = static_cast<CUmidifVapore&>(added(AddHumidifier<CUmidifVapore>(17)));
    auto steamView = Open<CUmidifVaporeView>(steam);
    Choose(*steamView, kVariantKind, 210);
    qobject_cast<QLineEdit*>(steamView->Control(V::IDC_STEAM_FLOW))->setText(QStringLiteral("10"));
    press(*steamView, V::IDC_STEAM_CALCULATE, steam);

    auto& nozzles = static_cast<CUmidifUgelli&>(added(AddHumidifier<CUmidifUgelli>(19)));
    auto nozzlesView = Open<CUmidificatoriView>(nozzles);
    press(*nozzlesView, CUmidificatoriView::IDC_HUMIDIFIER_CALCULATE, nozzles);
}

// The calculated treatment reaches a humidifier after a rated heating coil: it starts from the air
// the coil leaves and is calculated from there. A coil not rated, or a cooling coil (no winter
// air of its own), leaves the humidifier's inlet as it was.
TEST_F(HumidifierViewsTest, TheTreatmentStartsTheHumidifierFromTheAirOfTheHeatingCoilBeforeIt)
{
    const struct
    {
        const char* what;
        int coilType;
        bool rated;
        double inletTempC;
        double inletRhPct;
    } cases[] = {
        {"a rated heating coil", SectionType::HeatingWaterCoil, true, 30.5, 12.25},
        {"a heating coil not rated", SectionType::HeatingWaterCoil, false, 20.0, 30.0},
        {"a rated cooling coil", SectionType::CoolingWaterCoil, true, 20.0, 30.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        auto& coil = dynamic_cast<CBatteriaSect&>(*offer.CreateSection(c.coilType, -1));
        coil.m_state.loaded = true;
        if (c.rated) {
            coil.rating.rows = 3;
            coil.rating.outletAirTempC = 30.5;
            coil.rating.outletRhPct = 12.25;
        }
        CUmidifVapore& steam = Steam();
        ASSERT_EQ(steam.GetPosition(), 2);
        auto view = Open<CUmidifVaporeView>(steam);
        const CHintObj coilPlace(0);
        view->OnUpdate(nullptr, HintTakeTreatmentAir, &coilPlace);
        EXPECT_EQ(steam.duty.inletTempC, 20.0) << "the hint of another section's place";
        const CHintObj place(1);
        view->OnUpdate(nullptr, HintTakeTreatmentAir, &place);
        EXPECT_EQ(steam.duty.inletTempC, c.inletTempC);
        EXPECT_EQ(steam.duty.inletRelHumidityPct, c.inletRhPct);
        EXPECT_EQ(ReadTypedNumber(Text(*view, V::IDC_TEMP_IN)), c.inletTempC) << "the form shows it";
        if (c.rated && c.coilType == SectionType::HeatingWaterCoil) {
            EXPECT_GT(steam.duty.outlet.tempC, 25.0) << "calculated from the new inlet, not from 20 °C";
        }
    }
}

// The compressed-air atomiser is designed for the water its air takes up: the dry air of the
// unit's 10 000 m³/h at the inlet times the humidity its Calculate added; the atomising units
// and heads follow from that water.
TEST_F(HumidifierViewsTest, TheCompressedAirAtomiserIsDesignedForTheWaterItsAirTakesUp)
{
    auto& atomiser = AddHumidifier<CUmidifVapore>(17);
    auto view = Open<CUmidifVaporeView>(atomiser);
    Choose(*view, kVariantKind, CUmidifVapore::kCompressedAirAtomiser);
    EXPECT_EQ(atomiser.feed.waterFlowKgh, 0.0) << "nothing calculated, no water";
    qobject_cast<QLineEdit*>(view->Control(V::IDC_TEMP_IN))->setText(QStringLiteral("25"));
    qobject_cast<QLineEdit*>(view->Control(V::IDC_HUMIDITY_IN))->setText(QStringLiteral("30"));
    qobject_cast<QAbstractButton*>(view->Control(V::IDC_STEAM_CALCULATE))->click();
    ASSERT_GT(atomiser.duty.outlet.addedGPerKg, 0.0);

    // dry air by hand: the partial pressure of the dry part over its gas constant and temperature
    const double vapourPa = RatioKgPerKg(25.0, 30.0) / (0.621945 + RatioKgPerKg(25.0, 30.0)) * 101300.0;
    const double dryAirKgh = 10000.0 * (101300.0 - vapourPa) / (287.055 * 298.15);
    const double waterKgh = dryAirKgh * atomiser.duty.outlet.addedGPerKg / 1000.0;
    EXPECT_NEAR(atomiser.feed.waterFlowKgh, waterKgh, 0.01 * waterKgh);
    EXPECT_TRUE(atomiser.design.valid);
    EXPECT_TRUE(atomiser.IsComplete());
    // less than 60 kg/h: one unit of 60 kg/h, and heads enough for the water
    ASSERT_LT(atomiser.feed.waterFlowKgh, 60.0);
    EXPECT_EQ(atomiser.design.units230Kgh, 0);
    EXPECT_EQ(atomiser.design.units60Kgh, 1);
    ASSERT_GT(atomiser.design.headCapacityKgh, 0.0);
    EXPECT_GE(atomiser.design.headCount * atomiser.design.headCapacityKgh, atomiser.feed.waterFlowKgh);
    EXPECT_LT((atomiser.design.headCount - 1) * atomiser.design.headCapacityKgh, atomiser.feed.waterFlowKgh);
}

// A humidifier of any kind is complete, ticked and priced, only once its form calculated it: a
// steam variant chosen or a form shown works nothing out from the start values (0 °C, 0 %).
TEST_F(HumidifierViewsTest, AHumidifierCountsOnlyOnceItsFormCalculatedIt)
{
    auto& nozzles = AddHumidifier<CUmidifUgelli>(19);
    nozzles.duty.calculated = false;
    EXPECT_FALSE(nozzles.IsComplete());
    auto nozzleForm = Open<CUmidificatoriView>(nozzles);
    qobject_cast<QLineEdit*>(nozzleForm->Control(CUmidificatoriView::IDC_TEMP_IN))->setText(QStringLiteral("25"));
    qobject_cast<QLineEdit*>(nozzleForm->Control(CUmidificatoriView::IDC_HUMIDITY_IN))->setText(QStringLiteral("30"));
    qobject_cast<QAbstractButton*>(nozzleForm->Control(CUmidificatoriView::IDC_HUMIDIFIER_CALCULATE))->click();
    EXPECT_TRUE(nozzles.IsComplete());

    auto& pack = AddHumidifier<CUmidifPacco>(18);
    pack.duty.calculated = false;
    auto packForm = Open<CUmidifVaporeView>(pack);
    EXPECT_FALSE(pack.IsComplete());
    qobject_cast<QLineEdit*>(packForm->Control(V::IDC_TEMP_IN))->setText(QStringLiteral("25"));
    qobject_cast<QLineEdit*>(packForm->Control(V::IDC_HUMIDITY_IN))->setText(QStringLiteral("30"));
    qobject_cast<QAbstractButton*>(packForm->Control(V::IDC_STEAM_CALCULATE))->click();
    EXPECT_TRUE(pack.IsComplete());
    EXPECT_LT(pack.duty.outlet.tempC, 25.0);

    for (const int variant : {210, 306}) {
        SCOPED_TRACE(variant);
        auto& steam = AddHumidifier<CUmidifVapore>(17);
        steam.duty.calculated = false;
        steam.fit.longestLanceMm = 950;
        auto view = Open<CUmidifVaporeView>(steam);
        Choose(*view, kVariantKind, variant);
        view->OnPaneViewShown(0);
        EXPECT_FALSE(steam.duty.calculated) << "nothing worked out from 0 °C and 0 %";
        EXPECT_FALSE(steam.IsComplete());
        EXPECT_EQ(steam.duty.outlet.tempC, 0.0);
        qobject_cast<QLineEdit*>(view->Control(V::IDC_TEMP_IN))->setText(QStringLiteral("20"));
        qobject_cast<QLineEdit*>(view->Control(V::IDC_HUMIDITY_IN))->setText(QStringLiteral("30"));
        qobject_cast<QAbstractButton*>(view->Control(V::IDC_STEAM_CALCULATE))->click();
        EXPECT_TRUE(steam.duty.calculated);
        EXPECT_GT(steam.duty.outlet.relHumidityPct, 30.0);
    }
}

TEST_F(HumidifierViewsTest, AReopenedFormShowsEveryControlItShowedBefore)
{
    const auto shownControls = [](const CBaseGrid& view) {
        QStringList shown;
        for (const QWidget* control : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isHidden())
                shown.append(control->objectName());
        shown.sort();
        return shown;
    };
    for (const int type : {17, 18}) {
        SCOPED_TRACE(type);
        offer.ClearSections();
        CUmidificatore& humidifier =
            type == 17 ? static_cast<CUmidificatore&>(Steam()) : AddHumidifier<CUmidifPacco>(18);
        humidifier.duty.inletTempC = 25.0;
        humidifier.duty.inletRelHumidityPct = 40.0;
        auto view = Open<CUmidifVaporeView>(humidifier);
        const QStringList before = shownControls(*view);
        ASSERT_TRUE(before.contains(QString::number(V::IDC_TEMP_IN)));
        // what the main window sends every form once an offer's unit is loaded
        view->OnUpdate(nullptr, HintSectionsLoaded, nullptr);
        EXPECT_EQ(shownControls(*view), before);
    }
}

// The inlet state typed with the keys in each language, then Calcola.
// A steam variant is given the outlet humidity it is to reach, typed in the interface language:
// Calculate finds the steam that reaches it, and the form and the texts give that one flow; an
// outlet it cannot reach is refused with the reason and changes nothing. With no outlet typed the
// steam the calculation took is the flow the form shows and the texts print.
TEST_F(HumidifierViewsTest, TheSteamReachesTheOutletHumidityTypedOrSaysWhyNot)
{
    const struct
    {
        const char* what;
        const char* locale;
        int variant;
        const char* outlet;      // nullptr: none typed
        double reachedPct;       // 0: refused
        int refusalText;
    } cases[] = {
        {"40 % from 31 °C and 5 %", "en_GB", 210, "40", 40.0, 0},
        {"40,5 % in Italian", "it_IT", 210, "40,5", 40.5, 0},
        {"the electrode generator", "en_GB", 209, "60", 60.0, 0},
        {"the producer's humidifier", "it_IT", 306, "35", 35.0, 0},
        {"below the inlet", "en_GB", 210, "4", 0.0, 993461},
        {"as humid as the inlet", "it_IT", 210, "5", 0.0, 993461},
        {"saturated", "en_GB", 210, "100", 0.0, 993462},
        {"nothing typed: by its efficiency", "it_IT", 210, nullptr, -1.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QLocale previous;
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        offer.ClearSections();
        CUmidifVapore& steam = Steam();
        auto view = Open<CUmidifVaporeView>(steam);
        view->show();
        Choose(*view, kVariantKind, c.variant);
        const auto type = [&](int id, const char* keys) {
            auto* field = qobject_cast<QLineEdit*>(view->Control(id));
            field->selectAll();
            QTest::keyClicks(field, QString::fromLatin1(keys));
        };
        type(V::IDC_TEMP_IN, "31");
        type(V::IDC_HUMIDITY_IN, "5");
        const QString shownBefore = Text(*view, V::IDC_HUMIDITY_OUT);
        if (c.outlet)
            type(V::IDC_HUMIDITY_OUT, c.outlet);
        const double flowBefore = steam.feed.steamFlowKgh;
        const double outletBefore = steam.duty.outlet.relHumidityPct;
        platform::MessageCapture capture;
        qobject_cast<QAbstractButton*>(view->Control(V::IDC_STEAM_CALCULATE))->click();

        if (c.refusalText != 0) {
            ASSERT_EQ(capture.texts().size(), 1);
            const QString reason = InterfaceText(c.refusalText);
            EXPECT_TRUE(capture.texts().first().startsWith(reason.left(reason.indexOf(u'%'))))
                << qPrintable(capture.texts().first());
            EXPECT_EQ(steam.feed.steamFlowKgh, flowBefore);
            EXPECT_EQ(steam.duty.outlet.relHumidityPct, outletBefore);
            EXPECT_EQ(Text(*view, V::IDC_HUMIDITY_OUT), shownBefore) << "the outlet shown again";
            QLocale::setDefault(previous);
            continue;
        }
        EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'|'));
        ASSERT_TRUE(steam.duty.calculated);
        if (c.reachedPct > 0.0) {
            // the flow is whole kg/h: the first that reaches the outlet typed, and no more
            EXPECT_GE(steam.duty.outlet.relHumidityPct, c.reachedPct - 0.01) << "the outlet typed is reached";
            const double reached = steam.duty.outlet.relHumidityPct;
            steam.feed.steamFlowKgh -= 1.0;
            ASSERT_TRUE(steam.ComputeHumidifier(false));
            EXPECT_LT(steam.duty.outlet.relHumidityPct, c.reachedPct) << "a kg/h less falls short";
            steam.feed.steamFlowKgh += 1.0;
            ASSERT_TRUE(steam.ComputeHumidifier(false));
            ASSERT_EQ(steam.duty.outlet.relHumidityPct, reached);
        }
        EXPECT_EQ(steam.feed.steamFlowKgh, std::round(steam.feed.steamFlowKgh)) << "whole kg/h, as it is stored";
        EXPECT_GT(steam.duty.outlet.relHumidityPct, 5.0);
        // one flow: the section's, the form's and the texts'
        EXPECT_GT(steam.feed.steamFlowKgh, 0.0);
        EXPECT_EQ(steam.printedSteamFlowKgh, steam.feed.steamFlowKgh);
        EXPECT_EQ(ReadTypedNumber(Text(*view, V::IDC_STEAM_FLOW)), std::optional<double>(steam.feed.steamFlowKgh))
            << qPrintable(Text(*view, V::IDC_STEAM_FLOW));
        EXPECT_NEAR(steam.SteamHumidityIncrease(steam.feed.steamFlowKgh), steam.duty.outlet.addedGPerKg, 0.01);
        QLocale::setDefault(previous);
    }
}

// A producer's humidifier gives no more steam than its output (the sample's first gives 5 kg/h,
// its last 90 kg/h): an outlet humidity that takes more is refused with the steam it takes, a
// steam flow above the output likewise, and one that its efficiency would call for above it is
// calculated with the output and said. Whatever happens, the section, the form and the texts give
// one flow.
TEST_F(HumidifierViewsTest, AProducersHumidifierIsGivenNoMoreSteamThanItsOutput)
{
    const struct
    {
        const char* what;
        int producer;           // place in the list
        const char* outlet;     // typed, or nullptr
        const char* steamFlow;  // typed, or nullptr
        int toldText;           // 0: nothing told
        bool calculated;
    } cases[] = {
        {"an outlet beyond 5 kg/h", 0, "40", nullptr, 993570, false},
        {"the same outlet within 90 kg/h", 5, "40", nullptr, 0, true},
        {"a steam flow beyond 5 kg/h", 0, nullptr, "8", 993571, false},
        {"a steam flow within it", 0, nullptr, "4", 0, true},
        // no steam flow: the efficiency decides it
        {"the efficiency's steam beyond 5 kg/h", 0, nullptr, "0", 993572, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        offer.EditUnit().m_nProducerFlag = 1;
        CUmidifVapore& steam = Steam();
        auto view = Open<CUmidifVaporeView>(steam);
        view->show();
        Choose(*view, kVariantKind, 306);
        auto* producers = qobject_cast<QComboBox*>(view->Control(V::IDC_PRODUCER));
        ASSERT_GT(producers->count(), c.producer);
        producers->setCurrentIndex(c.producer);
        view->OnProducerChosen();
        const double output = steam.SteamOutputKgh();
        ASSERT_EQ(output, c.producer == 0 ? 5.0 : 90.0);
        const auto type = [&](int id, const char* keys) {
            auto* field = qobject_cast<QLineEdit*>(view->Control(id));
            field->selectAll();
            QTest::keyClicks(field, QString::fromLatin1(keys));
        };
        if (c.outlet)
            type(V::IDC_HUMIDITY_OUT, c.outlet);
        if (c.steamFlow)
            type(V::IDC_STEAM_FLOW, c.steamFlow);
        const QString flowShown = Text(*view, V::IDC_STEAM_FLOW);
        const double flowBefore = steam.feed.steamFlowKgh;
        const double outletBefore = steam.duty.outlet.relHumidityPct;
        platform::MessageCapture capture;
        qobject_cast<QAbstractButton*>(view->Control(V::IDC_STEAM_CALCULATE))->click();

        if (c.toldText != 0) {
            ASSERT_EQ(capture.texts().size(), 1) << qPrintable(capture.texts().join(u'|'));
            const QString reason = InterfaceText(c.toldText);
            EXPECT_TRUE(capture.texts().first().startsWith(reason.left(reason.indexOf(u'%'))))
                << qPrintable(capture.texts().first());
            EXPECT_TRUE(capture.texts().first().contains(ShownNumberText(output, 0))) << "the output is named";
        } else {
            EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'|'));
        }
        if (c.calculated) {
            EXPECT_GT(steam.feed.steamFlowKgh, 0.0);
            EXPECT_LE(steam.feed.steamFlowKgh, output) << "no more than the output";
            EXPECT_NEAR(steam.SteamHumidityIncrease(steam.feed.steamFlowKgh), steam.duty.outlet.addedGPerKg, 0.01);
        } else {
            EXPECT_EQ(steam.feed.steamFlowKgh, flowBefore) << "nothing taken";
            EXPECT_EQ(steam.duty.outlet.relHumidityPct, outletBefore) << "nothing calculated";
        }
        // one flow: the section's, the form's and the texts'
        EXPECT_EQ(steam.printedSteamFlowKgh, steam.feed.steamFlowKgh);
        EXPECT_EQ(ReadTypedNumber(Text(*view, V::IDC_STEAM_FLOW)), std::optional<double>(steam.feed.steamFlowKgh))
            << qPrintable(Text(*view, V::IDC_STEAM_FLOW)) << " shown before " << qPrintable(flowShown);
    }

    // the section's own calculation: the aim beyond the output changes nothing and says what it
    // takes; the efficiency's steam is held to the output
    offer.ClearSections();
    CUmidifVapore& steam = Steam();
    auto view = Open<CUmidifVaporeView>(steam);
    Choose(*view, kVariantKind, 306);
    steam.equipment.producerId = 1;
    ASSERT_TRUE(steam.SelectProducerAndLance());
    // no steam flow given yet
    steam.feed.steamFlowKgh = 0.0;
    double needed = 0.0;
    EXPECT_EQ(steam.AimAtOutletHumidity(40.0, &needed), CUmidifVapore::OutletAim::BeyondOutput);
    EXPECT_GT(needed, 5.0);
    EXPECT_EQ(steam.feed.steamFlowKgh, 0.0);
    EXPECT_GT(steam.SteamByEfficiencyKgh(), 5.0);
    ASSERT_TRUE(steam.ComputeHumidifier(false));
    EXPECT_EQ(steam.feed.steamFlowKgh, 5.0);
    EXPECT_EQ(steam.printedSteamFlowKgh, 5.0);
}

TEST_F(HumidifierViewsTest, TheInletStateIsReadInTheInterfaceLanguageAndRefusedOutsideTheModel)
{
    struct Case
    {
        const char* what;
        const char* locale;
        const char* temperature;
        const char* humidity;
        double expectedTemperature;
        double expectedHumidity;
        int messages;
    };
    const Case cases[] = {
        {"Italian decimal comma", "it_IT", "20,5", "45", 20.5, 45.0, 0},
        {"English decimal point", "en_GB", "20.5", "45", 20.5, 45.0, 0},
        {"a point typed in Italian", "it_IT", "20.5", "45,5", 20.5, 45.5, 0},
        {"unreadable text is kept and refused", "it_IT", "2,,5", "45", 25.0, 40.0, 1},
        {"far above what the model holds", "en_GB", "1000", "45", 25.0, 40.0, 1},
        {"the model's highest temperature", "en_GB", "80", "10", 80.0, 10.0, 0},
        {"just above it", "en_GB", "80.1", "10", 25.0, 40.0, 1},
        {"the model's lowest temperature", "en_GB", "-50", "10", -50.0, 10.0, 0},
        {"just below it", "it_IT", "-50,1", "10", 25.0, 40.0, 1},
        {"saturated air", "en_GB", "20", "100", 20.0, 100.0, 0},
        // the temperature before the refused humidity is taken
        {"above saturation", "en_GB", "20", "150", 20.0, 40.0, 1},
        {"below dry air", "en_GB", "20", "-1", 20.0, 40.0, 1},
        {"an exponent beyond the range", "en_GB", "1e12", "45", 25.0, 40.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QLocale previous;
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        offer.ClearSections();
        auto& pack = AddHumidifier<CUmidifPacco>(18);
        pack.duty.inletTempC = 25.0;
        pack.duty.inletRelHumidityPct = 40.0;
        auto view = Open<CUmidifVaporeView>(pack);
        view->show();
        const auto type = [&](int id, const char* keys) {
            auto* field = qobject_cast<QLineEdit*>(view->Control(id));
            field->selectAll();
            QTest::keyClicks(field, QString::fromLatin1(keys));
        };
        type(V::IDC_TEMP_IN, c.temperature);
        type(V::IDC_HUMIDITY_IN, c.humidity);
        platform::MessageCapture capture;
        qobject_cast<QAbstractButton*>(view->Control(V::IDC_STEAM_CALCULATE))->click();
        EXPECT_EQ(capture.messages().size(), c.messages) << capture.texts().join(u'|').toStdString();
        EXPECT_DOUBLE_EQ(pack.duty.inletTempC, c.expectedTemperature);
        EXPECT_DOUBLE_EQ(pack.duty.inletRelHumidityPct, c.expectedHumidity);
        // saturated air takes no more water, and the extremes of the range lie beyond the oracle
        if (c.messages == 0 && c.expectedTemperature > 0.0 && c.expectedTemperature < 40.0
            && c.expectedHumidity < 100.0) {
            EXPECT_NEAR(EnthalpyKjPerKg(pack.duty.outlet.tempC, pack.duty.outlet.relHumidityPct),
                        EnthalpyKjPerKg(c.expectedTemperature, c.expectedHumidity), 0.5)
                << "calculated from what was typed";
        }
        QLocale::setDefault(previous);
    }
}

TEST_F(HumidifierViewsTest, AnElectricHeaterAfterTheSteamTakesOtherDistributors)
{
    const struct
    {
        int nextType;
        int material;
        int expected;
    } cases[] = {{5, 217, 214}, {5, 216, 216}, {26, 217, 217}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nextType << " " << c.material);
        offer.ClearSections();
        CUmidifVapore& steam = Steam();
        offer.CreateSection(c.nextType, -1)->m_state.loaded = true;
        offer.RenumberSections(false);
        auto view = Open<CUmidifVaporeView>(steam);
        Choose(*view, CUmidifVapore::kMaterialKind, c.material);
        view->OnUpdate(nullptr, HintSectionAdded, nullptr);
        EXPECT_EQ(steam.GetAccessoryValue(CUmidifVapore::kMaterialKind), c.expected);
    }
}

TEST_F(HumidifierViewsTest, TheNozzleTypeThatNeedsThePumpChoosesIt)
{
    auto& nozzles = AddHumidifier<CUmidifUgelli>(19);
    auto view = Open<CUmidificatoriView>(nozzles);
    Choose(*view, CUmidifUgelli::kPumpKind, 194);
    Choose(*view, CUmidifUgelli::kNozzleTypeKind, 614);
    EXPECT_EQ(nozzles.GetAccessoryValue(CUmidifUgelli::kPumpKind), 194);
    const int before = sectionChanges;
    Choose(*view, CUmidifUgelli::kNozzleTypeKind, 546);
    EXPECT_EQ(nozzles.GetAccessoryValue(CUmidifUgelli::kPumpKind), CUmidifUgelli::kWithPump);
    EXPECT_GT(sectionChanges, before);
}

TEST_F(HumidifierViewsTest, ThePacksSeparatorFollowsTheFaceVelocityOnRecompute)
{
    auto& pack = AddHumidifier<CUmidifPacco>(18);
    auto view = Open<CUmidificatoriView>(pack);
    for (const auto& [velocity, size] : {std::pair{2.3, 624}, std::pair{2.6, 556}}) {
        offer.EditUnit().m_dFaceVelocity = velocity;
        view->OnUpdate(nullptr, HintRecompute, nullptr);
        EXPECT_EQ(pack.GetAccessoryValue(CUmidifPacco::kSizeKind), size) << velocity;
    }
}

// The form in the interface language, laid out and shown, in the steam variants; the pictures
// go to the review folder.
TEST_F(HumidifierViewsTest, TheFormSpeaksTheInterfaceLanguage)
{
    const struct
    {
        const char* language;
        const char* inlet;
        const char* calculate;
    } languages[] = {{"English", "Inlet conditions", "Calculate"}, {"Italiano", "Condizioni di ingresso", "Calcola"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        theApp.ExitInstance();
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QLatin1String(l.language));
        ASSERT_TRUE(theApp.InitInstance());
        offer.ClearSections();
        offer.EditUnit().m_nProducerFlag = 1;
        CUmidifVapore& steam = Steam();
        auto view = Open<CUmidifVaporeView>(steam);
        view->show();
        EXPECT_EQ(qobject_cast<QLabel*>(view->Control(V::IDC_INLET_CAPTION))->text(), QString::fromUtf8(l.inlet));
        EXPECT_EQ(qobject_cast<QAbstractButton*>(view->Control(V::IDC_STEAM_CALCULATE))->text(),
                  QString::fromUtf8(l.calculate));
        for (const int variant : {306, 210, 558, 209}) {
            Choose(*view, kVariantKind, variant);
            QApplication::processEvents();
            // the controls of the variant lie inside the form
            for (QWidget* control : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!control->isHidden()) {
                    EXPECT_TRUE(view->rect().contains(control->geometry())) << control->objectName().toStdString();
                }
            }
            SaveImageForReview(view->grab().toImage(),
                               QStringLiteral("steam-view-%1-%2").arg(variant).arg(QLatin1String(l.language)));
        }

        // the spray nozzles' duty, calculated from 25 °C and 30 %
        offer.ClearSections();
        auto& nozzles = AddHumidifier<CUmidifUgelli>(19);
        nozzles.duty.inletTempC = 25.0;
        nozzles.duty.inletRelHumidityPct = 30.0;
        auto nozzleView = Open<CUmidificatoriView>(nozzles);
        nozzleView->resize(nozzleView->minimumSize());
        nozzleView->show();
        qobject_cast<QAbstractButton*>(nozzleView->Control(CUmidificatoriView::IDC_HUMIDIFIER_CALCULATE))->click();
        QApplication::processEvents();
        EXPECT_EQ(qobject_cast<QLabel*>(nozzleView->Control(CUmidificatoriView::IDC_INLET_CAPTION))->text(),
                  QString::fromUtf8(l.inlet));
        EXPECT_EQ(qobject_cast<QAbstractButton*>(nozzleView->Control(CUmidificatoriView::IDC_HUMIDIFIER_CALCULATE))->text(),
                  QString::fromUtf8(l.calculate));
        EXPECT_NE(nozzles.duty.outlet.tempC, 0.0);
        for (QWidget* control : nozzleView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isHidden()) {
                EXPECT_TRUE(nozzleView->rect().contains(control->geometry())) << control->objectName().toStdString();
            }
        }
        SaveImageForReview(nozzleView->grab().toImage(), QStringLiteral("nozzle-view-%1").arg(QLatin1String(l.language)));
    }
    offer.ClearSections();
}

} // namespace

// A variant chosen in the form or by a change of the section's accessory is set up alike: the
// same steam setup, steam flow, design and price, and the unit opened again prices it so too.
TEST_F(HumidifierViewsTest, AVariantChosenOnAnyPathIsSetUpAndPricedAlike)
{
    const struct
    {
        int from;
        int to;
        int setup;
        const char* price;
    } cases[] = {
        {209, 210, 1, "2100"},
        {306, 210, 1, "2100"},
        {210, 209, 1, "1450"},
        {210, 558, 1, "1850"},
    };
    for (const auto& c : cases) {
        struct Result
        {
            int setup;
            double steamFlowKgh;
            bool complete;
            QString price;
        };
        QList<Result> results;
        for (const bool throughForm : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << (throughForm ? " in the form" : " as an accessory"));
            offer.ClearSections();
            CUmidifVapore& steam = Steam();
            auto view = Open<CUmidifVaporeView>(steam);
            Choose(*view, kVariantKind, c.from);
            qobject_cast<QAbstractButton*>(view->Control(V::IDC_STEAM_CALCULATE))->click();
            ASSERT_TRUE(steam.duty.calculated);
            offer.EditFigures().m_curUnitPrice = Currency(9400, 0);
            if (throughForm)
                Choose(*view, kVariantKind, c.to);
            else
                steam.ApplyAccessoryValue(kVariantKind, c.to, true);
            EXPECT_EQ(offer.Figures().m_curUnitPrice, Currency()) << "the unit's price no longer holds";
            Currency price;
            steam.ComputePrice(price);
            results.append({steam.equipment.steamSetup, steam.feed.steamFlowKgh, steam.IsComplete(), price.toString()});
            EXPECT_EQ(steam.equipment.steamSetup, c.setup);
            EXPECT_TRUE(steam.IsComplete());
            EXPECT_EQ(price.toString(), QString::fromLatin1(c.price));

            // stored with the other setup, as an exchange file may bring it: a steam variant opens
            // with its own
            if (!throughForm && CUmidifVapore::SteamSetupOf(c.to) != 0)
                steam.equipment.steamSetup = 3 - c.setup;
            FixedOfferNumber prompt(QStringLiteral("51"));
            ASSERT_TRUE(offer.Offer().SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));
            COffer loaded;
            ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, offer.Units().m_nIdUnitRow));
            ASSERT_TRUE(loaded.LoadUnitSections());
            auto& again = dynamic_cast<CUmidifVapore&>(*loaded.GetSection(0));
            Currency reopened;
            // the unit has no model to load the section's catalogue from: loaded as it was built
            again.m_state.loaded = true;
            again.ComputePrice(reopened);
            EXPECT_EQ(reopened.toString(), QString::fromLatin1(c.price)) << "reopened";
            EXPECT_EQ(again.equipment.steamSetup, c.setup);
            EXPECT_EQ(again.feed.steamFlowKgh, steam.feed.steamFlowKgh);
        }
        ASSERT_EQ(results.size(), 2);
        EXPECT_EQ(results[0].setup, results[1].setup);
        EXPECT_EQ(results[0].steamFlowKgh, results[1].steamFlowKgh);
        EXPECT_EQ(results[0].price, results[1].price);
    }
}
