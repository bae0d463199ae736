/*
 * Opens the condenser and evaporator forms on coil sections of a small unit and checks what each
 * form writes to its coil, to the unit's price and to its own controls. The fixture builds a row
 * of coil and fan, fills the coil, and binds a form to it with a scripted rating function that
 * records each request. The tests then act on the controls through signals, clicks or keys and
 * compare the control's text with the coil's field. A test that needs a certain setting, treatment
 * or coil value at opening has to put it in place before the form opens, since opening already
 * fills in defaults. The refrigerant sweep swaps the script for the real coil engine, and the last
 * tests check captions and their fit in three languages.
 */
#include "app/CHintObj.h"
#include "app/CLanguage.h"
#include "app/DocumentHint.h"
#include "app/InterfaceText.h"
#include "offer/CZEFDoc.h"
#include "platform/coillib/CoilCodes.h"
#include "platform/coillib/CoilEngine.h"
#include "platform/coillib/CoilRecords.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/values/Currency.h"
#include "platform/values/LocaleNumbers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CoilList.h"
#include "sections/coils/CoilWarningTexts.h"
#include "sections/coils/CoilTestUnit.h"
#include "sections/coils/widgets/CBatteriaCondView.h"
#include "sections/coils/widgets/CBatteriaEvapView.h"
#include "support/CutFormTexts.h"
#include "support/OfferBackedUnit.h"
#include "support/ReviewImages.h"
#include "support/SampleEnglishTest.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

// The condenser and evaporator forms on real sections of a new offer.

namespace {

using namespace SectionType;
using Cond = CBatteriaCondView;
using Evap = CBatteriaEvapView;
namespace CoilOut = coillib::CoilOut;

// Geometry codes and fluids.
constexpr qint16 kP3012 = 2;
constexpr qint16 kP40 = 94;
constexpr qint16 kP25 = 113;
// Steam belongs to the condenser's list alone: the first test finds it there and gets -1 when it
// looks for it in the evaporator's.
constexpr int kSteam = 9;
constexpr int kR410A = 16;
constexpr int kR134a = 4;

// GoogleTest makes a new fixture object for each test, so the counter, the requests and the
// captured messages start empty. Within a test they add up, which is why the loops clear them
// before the action they measure.
class RefrigerantCoilViewTest : public SampleEnglishTest
{
protected:
    // The order counts: the document has to make its offer before GetOffer is dereferenced, and
    // the face velocity is written after SizeUnit, so that 2.06 stands whatever the sizing left
    // there.
    void SetUp() override
    {
        SampleEnglishTest::SetUp();
        document.OnNewDocument();
        offer = std::make_unique<OfferBackedUnit>(*document.GetOffer());
        SizeUnit(*offer);
        offer->EditUnit().m_dFaceVelocity = 2.06;
        // The handler captures this fixture and is installed for the whole program, so the one it
        // replaces is kept for TearDown to put back.
        previousHandler = SetSectionChangedHandler([this] { ++sectionChanged; });
        SetInternalUse(0);
    }
    void TearDown() override
    {
        // Left in place, the counting handler would be called by a later test's section change
        // after this fixture is gone.
        SetSectionChangedHandler(previousHandler);
        // The level is kept in the profile and not in the fixture, so a test that raised it to 10
        // would otherwise pass it on to the next one.
        SetInternalUse(0);
    }

    // Writes the level to the profile. The tests call it before they open a form, so that the form
    // is built at that level.
    static void SetInternalUse(int level)
    {
        platform::profile().writeInt(QStringLiteral("Options"), QStringLiteral("Uso interno"), level);
    }

    // The coil of the type first in a unit with a fan after it, sized by the unit.
    template <class Coil>
    Coil& Unit(int type)
    {
        // Each call empties the row first, which puts the new coil at index 0 with the fan behind
        // it. A reference or form from an earlier call should not be used once the next coil has
        // been built.
        offer->ClearSections();
        BuildSectionRow(*offer, {{type}, {Fan}});
        // A cast to a reference throws std::bad_cast on a mismatch, so a type code that doesn't
        // make the class asked for stops the test here.
        auto& coil = dynamic_cast<Coil&>(*offer->GetSection(0));
        coil.inputs.airFlowM3h = offer->GetAirFlow(1);
        coil.inputs.finnedLengthMm = 1200;
        coil.inputs.finnedHeightMm = 900;
        return coil;
    }
    // A condenser on R410A condensing at 45 °C, 30 °C / 40 % air to 40 °C.
    CBatteriaCondSect& Condenser()
    {
        auto& coil = Unit<CBatteriaCondSect>(CondenserCoil);
        coil.inputs.inletAirTempC = 30.0;
        coil.inputs.inletHumidity = 40.0;
        coil.inputs.dutyValue = 40.0;
        // The fluid goes straight into the coil and not through the form's list, so the changes of
        // tube, fin and temperature that follow a choice in the list don't run here.
        coil.inputs.fluidCode = kR410A;
        coil.inputs.fluidInletTempC = 45.0;
        return coil;
    }
    // An evaporator on R134a evaporating at 5 °C, 27 °C / 50 % air to 14 °C, with its first tube.
    CBatteriaEvapSect& Evaporator()
    {
        auto& coil = Unit<CBatteriaEvapSect>(DirectExpansionCoil);
        coil.inputs.inletAirTempC = 27.0;
        coil.inputs.inletHumidity = 50.0;
        coil.inputs.dutyValue = 14.0;
        coil.inputs.fluidInletTempC = 5.0;
        // The evaporator's tube kinds count from 2, so 2 is the first entry of its tube list and
        // the fourth entry is 5.
        coil.options.tubeKind = 2;
        return coil;
    }

    // Creates a form for the coil and starts it. The form keeps a plain pointer, so the coil has
    // to live as long as the form is used. A rate function passed in replaces the script entirely,
    // and then nothing lands in requests unless that function puts it there.
    template <class View>
    std::unique_ptr<View> Open(CBatteriaSect& coil, CoilRateFunction rate = {})
    {
        auto view = std::make_unique<View>(nullptr);
        view->m_pSect = &coil;
        view->m_nTypeCode = coil.GetTypeCode();
        // The script answers the same whatever is asked, so a test can tell the form's own work
        // from the rating's. Several figures carry more decimals than the form shows, which makes
        // the rounding visible: 87.654 is shown as 87.65, 0.4567 as 0.46 and 0.7349 as 0.73.
        view->SetRateFunction(rate ? rate : [this](const coillib::CoilRatingInput& in, coillib::CoilRatingResult& out) {
            requests.push_back(in);
            out[CoilOut::RowsOut] = 3.0;
            out[CoilOut::OutletAirTemperature] = 40.0;
            out[CoilOut::OutletRelativeHumidity] = 87.654;
            out[CoilOut::CapacityKcalh] = 25800.0;
            out[CoilOut::RefrigerantPressureDropK] = 0.4567;
            out[CoilOut::SensibleRatio] = 0.7349;
            out.designation = QStringLiteral("SCRIPTED");
            return 1;
        });
        // Comes last because it works on what was set above: it fills the controls from the coil
        // and gives a new coil its defaults, for which the section and its type code must be in
        // place.
        view->OnInitialUpdate();
        return view;
    }

    // The id has to name a combo box of this form, as the result of the cast is dereferenced at
    // once. The same holds for Edit with line edits.
    static QComboBox& Combo(const CoilFormView& view, int id) { return *qobject_cast<QComboBox*>(view.Control(id)); }
    static QLineEdit& Edit(const CoilFormView& view, int id) { return *qobject_cast<QLineEdit*>(view.Control(id)); }
    // Reads a line edit or a label alike, so a test needn't know which of the two shows a value.
    // An id that is neither breaks the precondition of the second cast.
    static QString Text(const CoilFormView& view, int id)
    {
        if (auto* edit = qobject_cast<QLineEdit*>(view.Control(id)))
            return edit->text();
        return qobject_cast<QLabel*>(view.Control(id))->text();
    }
    // The user picks the entry, as a click in the drop-down does.
    static void Choose(CoilFormView& view, int id, int position)
    {
        QComboBox& combo = Combo(view, id);
        // Qt doesn't emit activated when the index is set by code, so it is emitted by hand below.
        // That also makes picking the entry already shown count as a choice, which a change of
        // index alone would not.
        combo.setCurrentIndex(position);
        emit combo.activated(position);
    }
    static void ChooseText(CoilFormView& view, int id, const QString& text)
    {
        const int position = Combo(view, id).findText(text);
        // ASSERT_GE leaves only this helper when the text is missing: the failure is recorded,
        // nothing is chosen, and the calling test goes on.
        ASSERT_GE(position, 0) << qPrintable(text);
        Choose(view, id, position);
    }
    // The user types the text, as keys into the edit do.
    static void Type(CoilFormView& view, int id, const QString& text)
    {
        QLineEdit& edit = Edit(view, id);
        // setText emits textChanged but not textEdited, which Qt keeps for the user's edits.
        // Without the second step the form would not treat the value as typed.
        edit.setText(text);
        emit edit.textEdited(text);
    }

    ScopedSectionConfig config;
    CZEFDoc document;
    // Made in SetUp, once the document has an offer to refer to. Declared after the document, so
    // it is destroyed before it.
    std::unique_ptr<OfferBackedUnit> offer;  // the document's offer
    SectionChangedHandler previousHandler;
    int sectionChanged = 0;
    std::vector<coillib::CoilRatingInput> requests;
    // Collects the texts of the message boxes. An empty list means the form refused nothing, and
    // the texts are printed when a rating that was expected didn't come.
    platform::MessageCapture capture;
};

// Both coils come from Unit without fluid, geometry or temperature, so what the controls show here
// are the defaults set as the form opens.
TEST_F(RefrigerantCoilViewTest, ANewCondenserOpensOnP40AndSteamAt120DegreesAndANewEvaporatorOnP25AndR134a)
{
    auto& condenser = Unit<CBatteriaCondSect>(CondenserCoil);
    auto cond = Open<Cond>(condenser);
    EXPECT_EQ(Combo(*cond, Cond::IDC_GEOMETRY).currentData().toInt(), kP40);
    EXPECT_EQ(Combo(*cond, Cond::IDC_FLUID).currentData().toInt(), kSteam);
    EXPECT_EQ(Combo(*cond, Cond::IDC_FLUID).currentText(), InterfaceText(47290));
    // Thirteen entries, steam included, against twelve in the evaporator's list, which has no
    // steam.
    EXPECT_EQ(Combo(*cond, Cond::IDC_FLUID).count(), 13);
    EXPECT_EQ(Combo(*cond, Cond::IDC_DUTY_KIND).currentData().toInt(), 2);
    // steam condenses at 120 °C, 2 bar: neither a coil at 0 °C nor steam below 100 °C is rated
    EXPECT_EQ(ReadTypedNumber(Text(*cond, Cond::IDC_CONDENSING_TEMP)), 120.0);
    EXPECT_EQ(ReadTypedNumber(Text(*cond, Cond::IDC_CONDENSING_PRESSURE)), 0.0) << "the pressure follows the temperature";

    auto& evaporator = Unit<CBatteriaEvapSect>(DirectExpansionCoil);
    auto evap = Open<Evap>(evaporator);
    EXPECT_EQ(Combo(*evap, Evap::IDC_GEOMETRY).currentData().toInt(), kP25);
    EXPECT_EQ(Combo(*evap, Evap::IDC_FLUID).currentText(), QStringLiteral("R134a"));
    EXPECT_EQ(Combo(*evap, Evap::IDC_FLUID).findData(kSteam), -1);
    EXPECT_EQ(Combo(*evap, Evap::IDC_FLUID).count(), 12);
    EXPECT_EQ(Combo(*evap, Evap::IDC_SEPARATOR).currentData().toInt(), 4);
    // the evaporator's P40 offers copper and tinned copper, each 0.40, 0.75 and 1.0 mm
    ChooseText(*evap, Evap::IDC_GEOMETRY, QStringLiteral("P40"));
    QComboBox& tubes = Combo(*evap, Evap::IDC_TUBE);
    ASSERT_EQ(tubes.count(), 6);
    // An entry's data joins the material and the wall thickness in thousandths of a millimetre:
    // CoilItemData(1, 750) is tinned copper of 0.75 mm. The list runs through the three
    // thicknesses of one material before it goes on to the next.
    const qint32 expected[] = {CoilItemData(0, 400), CoilItemData(0, 750), CoilItemData(0, 1000),
                               CoilItemData(1, 400), CoilItemData(1, 750), CoilItemData(1, 1000)};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tubes.itemData(i).toInt(), expected[i]) << i;
    // its tube kind counts from 2
    Choose(*evap, Evap::IDC_TUBE, 3);
    // Index 3 plus the first kind 2 gives 5. The same choice also stores the entry's data, so the
    // coil holds the tube in two forms that have to agree.
    EXPECT_EQ(evaporator.options.tubeKind, 5);
    EXPECT_EQ(evaporator.options.chosenTube, CoilItemData(1, 400));
}

// Takes one coil from steam to R410A, back to steam and on to R134a. The steps build on each
// other: each leaves values that belong to the old fluid, and the next choice has to replace or
// drop them.
TEST_F(RefrigerantCoilViewTest, TheCondensersFluidSetsItsNameTubeAndFins)
{
    CBatteriaCondSect& coil = Condenser();
    coil.inputs.fluidCode = kSteam;
    auto view = Open<Cond>(coil);
    QComboBox& fins = Combo(*view, Cond::IDC_FIN);

    ChooseText(*view, Cond::IDC_FLUID, QStringLiteral("R410A"));
    EXPECT_EQ(coil.inputs.fluidCode, kR410A);
    EXPECT_EQ(coil.m_nNameText, Cond::kRefrigerantNameText);
    // With a refrigerant the user may choose the fin. With steam the form sets it and locks the
    // list, as the checks after the return to steam show.
    EXPECT_TRUE(fins.isEnabled());
    // a steam temperature is no refrigerant's: the refrigerant's own is taken
    EXPECT_DOUBLE_EQ(coil.inputs.fluidInletTempC, CBatteriaCondSect::kDefaultCondensingTempC);

    // a copper tube and a thin pre-painted fin, then steam again
    Choose(*view, Cond::IDC_TUBE, 1);
    Choose(*view, Cond::IDC_FIN, 1);
    ASSERT_EQ(coil.options.chosenTube, CoilItemData(0, 750));
    ASSERT_EQ(coil.options.chosenFin, CoilItemData(2, 110));
    // Written to the coil directly, so that there is a refrigerant's pressure for the change to
    // steam to drop.
    coil.refrigerant.condensingPressureBar = 12.0;
    ChooseText(*view, Cond::IDC_FLUID, InterfaceText(47290));
    EXPECT_EQ(coil.m_nNameText, Cond::kSteamNameText);
    // the first steel tube of P40 (1.5 mm) and the first aluminium fin of 0.2 mm or more
    EXPECT_EQ(coil.options.chosenTube, CoilItemData(4, 1500));
    EXPECT_EQ(Combo(*view, Cond::IDC_TUBE).currentData().toInt(), CoilItemData(4, 1500));
    EXPECT_EQ(coil.options.chosenFin, CoilItemData(1, 200));
    EXPECT_EQ(fins.currentData().toInt(), CoilItemData(1, 200));
    EXPECT_FALSE(fins.isEnabled());
    // the pressure was the refrigerant's, and so was the temperature: steam's own is taken
    EXPECT_DOUBLE_EQ(coil.inputs.fluidInletTempC, CBatteriaCondSect::kDefaultSteamTempC);
    EXPECT_DOUBLE_EQ(coil.refrigerant.condensingPressureBar, 0.0);
    EXPECT_EQ(ReadTypedNumber(Text(*view, Cond::IDC_CONDENSING_PRESSURE)), 0.0);

    // a coil given only its pressure is left with neither: it takes the default temperature, so
    // that it can be rated
    Type(*view, Cond::IDC_CONDENSING_PRESSURE, QStringLiteral("3"));
    // Typing changes the edits only; UpdateData(true) carries them into the coil. The typed 3 bar
    // had already emptied the temperature field, so the coil now holds 0 °C, the state the next
    // choice has to mend.
    ASSERT_TRUE(view->UpdateData(true));
    ASSERT_DOUBLE_EQ(coil.inputs.fluidInletTempC, 0.0);
    ChooseText(*view, Cond::IDC_FLUID, QStringLiteral("R134a"));
    EXPECT_DOUBLE_EQ(coil.refrigerant.condensingPressureBar, 0.0);
    EXPECT_DOUBLE_EQ(coil.inputs.fluidInletTempC, CBatteriaCondSect::kDefaultCondensingTempC);
    // Together with the check on the constant above, this ties the refrigerant's default to 50 °C
    // as the user reads it.
    EXPECT_EQ(ReadTypedNumber(Text(*view, Cond::IDC_CONDENSING_TEMP)), 50.0);
}

// Temperature and pressure are two ways to state the same condition, and 0 marks the one not
// given. Typing in one field clears the other on the form at once, and the coil follows with
// UpdateData.
TEST_F(RefrigerantCoilViewTest, TypingOneCondensingValueGivesUpTheOther)
{
    const struct
    {
        const char* what;
        int typed;
        int cleared;
    } cases[] = {{"pressure typed", Cond::IDC_CONDENSING_PRESSURE, Cond::IDC_CONDENSING_TEMP},
                 {"temperature typed", Cond::IDC_CONDENSING_TEMP, Cond::IDC_CONDENSING_PRESSURE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaCondSect& coil = Condenser();
        // With the 45 °C from Condenser, the coil starts with both values above zero, so the zero
        // found later shows that a value was given up.
        coil.refrigerant.condensingPressureBar = 17.5;
        auto view = Open<Cond>(coil);
        Type(*view, c.typed, QStringLiteral("19"));
        EXPECT_EQ(ReadTypedNumber(Text(*view, c.cleared)), 0.0);
        ASSERT_TRUE(view->UpdateData(true));
        const bool pressureTyped = c.typed == Cond::IDC_CONDENSING_PRESSURE;
        EXPECT_DOUBLE_EQ(coil.refrigerant.condensingPressureBar, pressureTyped ? 19.0 : 0.0);
        EXPECT_DOUBLE_EQ(coil.inputs.fluidInletTempC, pressureTyped ? 0.0 : 19.0);
    }
}

TEST_F(RefrigerantCoilViewTest, InternalUseFromLevel10ShowsTheFinnedSizeAndTheMaker)
{
    const struct
    {
        int type;
        // The finned length has to stay first in each list: the loop reads controls[0] as the
        // field that shows the coil's 1200 mm.
        std::vector<int> controls;
    } forms[] = {
        {CondenserCoil, {Cond::IDC_FINNED_LENGTH, Cond::IDC_FINNED_HEIGHT, Cond::IDC_FINNED_SIZE_CAPTION,
                         Cond::IDC_FINNED_SIZE_TIMES, Cond::IDC_MAKER, Cond::IDC_MAKER_CAPTION}},
        {DirectExpansionCoil, {Evap::IDC_FINNED_LENGTH, Evap::IDC_FINNED_HEIGHT, Evap::IDC_FINNED_SIZE_CAPTION,
                               Evap::IDC_MAKER, Evap::IDC_MAKER_CAPTION}},
    };
    for (const auto& f : forms) {
        // 9 and 10 lie on either side of the threshold, so a form that compared with "above 10" or
        // "from 9" would fail one of the two passes.
        for (int level : {9, 10}) {
            SCOPED_TRACE(testing::Message() << f.type << " at level " << level);
            SetInternalUse(level);
            std::unique_ptr<CoilFormView> view;
            if (f.type == CondenserCoil)
                view = Open<Cond>(Condenser());
            else
                view = Open<Evap>(Evaporator());
            // isHidden asks whether the control itself was hidden. isVisible would be false for
            // all of them, as the form is never shown in this test.
            for (int id : f.controls)
                EXPECT_EQ(view->Control(id)->isHidden(), level < 10) << id;
            // the finned size shows the coil's
            EXPECT_EQ(ReadTypedNumber(Text(*view, f.controls[0])), 1200.0);
        }
    }
}

// At internal use the maker list shows the coil's maker and stores the one chosen, which the
// coil keeps through its form opened again.
TEST_F(RefrigerantCoilViewTest, TheMakerListShowsAndStoresTheCoilsMaker)
{
    SetInternalUse(10);
    for (const bool condenser : {true, false}) {
        SCOPED_TRACE(condenser ? "condenser" : "evaporator");
        // The cast gives both branches the common base class, so the result is a reference to the
        // section in the unit. Condenser and evaporator are siblings, and the conditional wouldn't
        // compile without it.
        CBatteriaSect& coil = condenser ? static_cast<CBatteriaSect&>(Condenser()) : Evaporator();
        std::unique_ptr<CoilFormView> view;
        if (condenser)
            view = Open<Cond>(coil);
        else
            view = Open<Evap>(coil);
        EXPECT_EQ(Combo(*view, CoilFormView::IDC_MAKER).currentData().toInt(), coil.options.maker);
        ChooseText(*view, CoilFormView::IDC_MAKER, QStringLiteral("3S"));
        EXPECT_EQ(coil.options.maker, 2);
        // The first form is gone before the second opens, so the maker shown next can have come
        // only from the coil.
        view.reset();
        if (condenser)
            view = Open<Cond>(coil);
        else
            view = Open<Evap>(coil);
        EXPECT_EQ(Combo(*view, CoilFormView::IDC_MAKER).currentText(), QStringLiteral("3S"));
    }
}

// A coil never given its air opens on the unit's design air at its place, not at 0 °C and 0 %.
TEST_F(RefrigerantCoilViewTest, ANewCoilOpensOnTheUnitsDesignAir)
{
    offer->EditTreatment().m_bTreatmentCalc = 1;
    offer->EditTreatment().m_bSizePostHeater = 0;
    // Winter and summer differ in both values, so a form that took the wrong season would be found
    // out: the condenser heats and gets 4.5 °C and 70 %, the evaporator cools and gets 29 °C and
    // 45 %.
    offer->EditTreatment().m_dTreatWinterTemp = 4.5;
    offer->EditTreatment().m_dTreatWinterRH = 70.0;
    offer->EditTreatment().m_dTreatSummerTemp = 29.0;
    offer->EditTreatment().m_dTreatSummerRH = 45.0;
    for (const bool condenser : {true, false}) {
        SCOPED_TRACE(condenser ? "condenser" : "evaporator");
        CBatteriaSect& coil = condenser ? static_cast<CBatteriaSect&>(Unit<CBatteriaCondSect>(CondenserCoil))
                                        : Unit<CBatteriaEvapSect>(DirectExpansionCoil);
        // The case needs a coil with no air of its own, which is why it is built by Unit and not
        // by Condenser or Evaporator, both of which fill in the air.
        ASSERT_EQ(coil.inputs.inletAirTempC, 0.0);
        ASSERT_EQ(coil.inputs.inletHumidity, 0.0);
        std::unique_ptr<CoilFormView> view;
        if (condenser)
            view = Open<Cond>(coil);
        else
            view = Open<Evap>(coil);
        EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, condenser ? 4.5 : 29.0);
        EXPECT_DOUBLE_EQ(coil.inputs.inletHumidity, condenser ? 70.0 : 45.0);
        EXPECT_EQ(ReadTypedNumber(Text(*view, CoilFormView::IDC_INLET_AIR_TEMP)), condenser ? 4.5 : 29.0);
    }
    // a coil given its air keeps it
    CBatteriaEvapSect& typed = Evaporator();
    auto view = Open<Evap>(typed);
    // The treatment set above still offers 29 °C in summer, so 27 °C shows that opening the form
    // left the coil's own air alone.
    EXPECT_DOUBLE_EQ(typed.inputs.inletAirTempC, 27.0);
}

// Each case marks a coil as rated, makes one change and looks at the rows. Where the change makes
// the rating void, the unit's price has to go as well and the rest of the program has to be told.
TEST_F(RefrigerantCoilViewTest, AnInputChangeOnARatedCoilClearsItsRowsAndPrice)
{
    struct Case
    {
        const char* what;
        int type;
        std::function<void(CoilFormView&)> change;
        // False covers two outcomes: the rating stays, or the change rates the coil again at once.
        // In both the rows are not zero, and the price is not checked.
        bool clears;
    };
    const auto typed = [](int id) { return [id](CoilFormView& view) { Type(view, id, QStringLiteral("21")); }; };
    // Picks the first entry, whatever is shown. It may be the current one already, and the choice
    // still counts because Choose emits the signal itself.
    const auto chosen = [](int id) { return [id](CoilFormView& view) { Choose(view, id, 0); }; };
    // The same field can act differently in the two forms: a typed condensing temperature clears
    // the evaporator's rating but leaves the condenser's rows standing.
    const Case cases[] = {
        {"condenser inlet air", CondenserCoil, typed(Cond::IDC_INLET_AIR_TEMP), true},
        {"condenser duty value", CondenserCoil, typed(Cond::IDC_DESIGN_VALUE), true},
        {"condenser humidity", CondenserCoil, typed(Cond::IDC_INLET_HUMIDITY), true},
        // another duty kind shows the rated coil's figure of that kind: the coil stays rated
        {"condenser duty kind", CondenserCoil, chosen(Cond::IDC_DUTY_KIND), false},
        {"condenser humidity kind", CondenserCoil, chosen(Cond::IDC_HUMIDITY_KIND), true},
        {"condenser fluid", CondenserCoil, chosen(Cond::IDC_FLUID), true},
        {"condenser condensing temperature", CondenserCoil, typed(Cond::IDC_CONDENSING_TEMP), false},
        {"evaporator evaporating temperature", DirectExpansionCoil, typed(Evap::IDC_EVAPORATING_TEMP), true},
        {"evaporator condensing temperature", DirectExpansionCoil, typed(Evap::IDC_CONDENSING_TEMP), true},
        {"evaporator inlet air", DirectExpansionCoil, typed(Evap::IDC_INLET_AIR_TEMP), true},
        {"evaporator duty kind", DirectExpansionCoil, chosen(Evap::IDC_DUTY_KIND), false},
        {"evaporator tolerance rates it", DirectExpansionCoil, chosen(Evap::IDC_TOLERANCE), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CoilFormView> view;
        CBatteriaSect* coil = nullptr;
        if (c.type == CondenserCoil) {
            coil = &Condenser();
            view = Open<Cond>(*coil);
        } else {
            coil = &Evaporator();
            view = Open<Evap>(*coil);
        }
        // Rows, price and counters are set after the form has opened, so that anything opening
        // does to them is not taken for the effect of the change.
        coil->rating.rows = 4;
        offer->EditFigures().m_curUnitPrice = Currency(1000, 0);
        sectionChanged = 0;
        requests.clear();
        c.change(*view);
        if (c.clears) {
            EXPECT_EQ(coil->rating.rows, 0);
            EXPECT_EQ(offer->Figures().m_curUnitPrice, Currency());
            EXPECT_GE(sectionChanged, 1);
        } else {
            // Compared with zero and not with the 4 set above, since a change that rates the coil
            // again brings the script's 3 rows.
            EXPECT_NE(coil->rating.rows, 0);
        }
    }
    // an unrated coil has nothing to clear
    CBatteriaCondSect& unrated = Condenser();
    auto view = Open<Cond>(unrated);
    offer->EditFigures().m_curUnitPrice = Currency(1000, 0);
    sectionChanged = 0;
    Type(*view, Cond::IDC_INLET_AIR_TEMP, QStringLiteral("22"));
    EXPECT_EQ(offer->Figures().m_curUnitPrice, Currency(1000, 0));
    EXPECT_EQ(sectionChanged, 0);
}

TEST_F(RefrigerantCoilViewTest, CalculateRatesTheCoilAndShowsItsResults)
{
    CBatteriaEvapSect& coil = Evaporator();
    auto view = Open<Evap>(coil);
    // Sets the text without the signal of a typed value, so the 6 can reach the request only if
    // Calculate reads the edits itself.
    Edit(*view, Evap::IDC_EVAPORATING_TEMP).setText(QStringLiteral("6"));
    qobject_cast<QAbstractButton*>(view->Control(Evap::IDC_CALCULATE))->click();
    // Stops the test if no request came, as requests[0] is read next. The captured messages tell
    // why the form didn't rate.
    ASSERT_EQ(requests.size(), 1u) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_DOUBLE_EQ(requests[0][coillib::CoilIn::EvaporatingTemperature], 6.0);
    // the evaporator's own condensing temperature, 50 °C as made, not the water coil's member
    EXPECT_DOUBLE_EQ(requests[0][coillib::CoilIn::CondensingTemperature], 50.0);
    EXPECT_EQ(coil.rating.rows, 3);
    // 25800 kcal/h / 860 = 30 kW; 8000 m³/h / 3600 = 2.22 m³/s
    EXPECT_EQ(Text(*view, Evap::IDC_CAPACITY), QStringLiteral("30.00"));
    EXPECT_EQ(Text(*view, Evap::IDC_CAPACITY_KCALH), QStringLiteral("25800"));
    EXPECT_EQ(Text(*view, Evap::IDC_AIR_FLOW), QStringLiteral("2.22"));
    EXPECT_EQ(Text(*view, Evap::IDC_OUTLET_HUMIDITY), QStringLiteral("87.65"));
    EXPECT_EQ(Text(*view, Evap::IDC_SENSIBLE_RATIO), QStringLiteral("0.73"));
    EXPECT_EQ(Text(*view, Evap::IDC_REFRIGERANT_PRESSURE_DROP), QStringLiteral("0.46"));
    EXPECT_EQ(Text(*view, Evap::IDC_COILS), QStringLiteral("1"));
    EXPECT_TRUE(Text(*view, Evap::IDC_DESIGNATION).startsWith(QStringLiteral("SCRIPTED")));
}

// When the air treatment is calculated, the condenser takes the winter mixture as a heating coil
// and the evaporator the summer mixture as a cooling coil, each form shows it and rates its coil
// again; a rating past its target shows the coil library's remark in the title.
TEST_F(RefrigerantCoilViewTest, TheCalculatedTreatmentGivesBothFormsItsAir)
{
    for (const bool condenser : {true, false}) {
        SCOPED_TRACE(condenser ? "condenser" : "evaporator");
        requests.clear();
        CBatteriaSect& coil = condenser ? static_cast<CBatteriaSect&>(Condenser()) : Evaporator();
        // The rating function holds this by reference, so the value can change between two
        // ratings: 0 for the first, then the overshoot code just before the hint is sent.
        int warning = 0;
        const CoilRateFunction rate = [this, &warning](const coillib::CoilRatingInput& in, coillib::CoilRatingResult& out) {
            requests.push_back(in);
            out[CoilOut::RowsOut] = 3.0;
            out[CoilOut::OutletAirTemperature] = 20.0;
            out[CoilOut::CapacityKcalh] = 25800.0;
            out[CoilOut::CondensingTemperatureOut] = in[coillib::CoilIn::CondensingTemperature];
            out[CoilOut::WarningCode] = warning;
            out.designation = QStringLiteral("SCRIPTED");
            return 1;
        };
        // the size selection gives the unit its model and its design air
        offer->EditUnit().m_nIdModel = 1;
        std::unique_ptr<CoilFormView> view;
        if (condenser)
            view = Open<Cond>(coil, rate);
        else
            view = Open<Evap>(coil, rate);
        // The first rating makes the coil complete. The hint is expected to rate such a coil
        // again, so without this step the second request could not be counted on.
        qobject_cast<QAbstractButton*>(view->Control(CoilFormView::IDC_CALCULATE))->click();
        ASSERT_EQ(requests.size(), 1u) << qPrintable(capture.texts().join(u'\n'));
        ASSERT_TRUE(coil.IsComplete());

        // Set after the form has opened, so the new air has to come with the hint. In the second
        // pass these values are already there from the first, but the evaporator opens with its
        // own 27 °C and keeps it.
        offer->EditTreatment().m_bTreatmentCalc = 1;
        offer->EditTreatment().m_bSizePostHeater = 0;
        offer->EditTreatment().m_dTreatWinterTemp = 4.5;
        offer->EditTreatment().m_dTreatWinterRH = 70.0;
        offer->EditTreatment().m_dTreatSummerTemp = 29.0;
        offer->EditTreatment().m_dTreatSummerRH = 45.0;
        warning = coillib::TargetOvershot;
        // The hint carries 0, the index at which Unit puts the coil in the row.
        const CHintObj coilsTurn(0);
        view->OnUpdate(nullptr, HintTakeTreatmentAir, &coilsTurn);
        // An overshot target is a remark and not a refusal: it goes to the title through the
        // coil's error number, and no message box comes up.
        EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
        const double inletC = condenser ? 4.5 : 29.0;
        EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, inletC);
        EXPECT_DOUBLE_EQ(coil.inputs.inletHumidity, condenser ? 70.0 : 45.0);
        EXPECT_EQ(ReadTypedNumber(Text(*view, CoilFormView::IDC_INLET_AIR_TEMP)), inletC);
        ASSERT_EQ(requests.size(), 2u) << "the complete coil is rated again";
        EXPECT_DOUBLE_EQ(requests[1][coillib::CoilIn::AirInletTemperature], inletC);
        EXPECT_EQ(coil.rating.warningTextNumber, CoilWarningTexts::TextNumber(coillib::TargetOvershot));
        EXPECT_EQ(coil.GetCalcError(), CoilWarningTexts::TextNumber(coillib::TargetOvershot));
        EXPECT_FALSE(InterfaceText(coil.GetCalcError()).contains(QStringLiteral("10400"))) << "a remark in words";
    }
}

// The duty and the refrigerant values of both forms take what their ranges allow: a value typed
// beyond them is refused with the field's range and nothing is rated; the ends are taken.
TEST_F(RefrigerantCoilViewTest, TheDutyAndTheRefrigerantValuesTakeOnlyTheirRanges)
{
    struct Case
    {
        const char* what;
        int type;
        // Decides what the duty field means and so which range applies: the cases with kKw are
        // held to 0.1 to 50000 kW.
        qint16 dutyKind;
        int field;
        const char* typed;
        const char* refusal;   // empty: taken and rated
    };
    constexpr qint16 kKw = 1, kOutletAir = 2;
    const Case cases[] = {
        {"a DX capacity no coil has", DirectExpansionCoil, kKw, Evap::IDC_DESIGN_VALUE, "1e300",
         "Coil capacity (kW) must lie between 0.1 and 50000; 1 × 10³⁰⁰ cannot be taken."},
        {"a DX capacity", DirectExpansionCoil, kKw, Evap::IDC_DESIGN_VALUE, "30", ""},
        {"a DX coil condensing beyond any fluid", DirectExpansionCoil, kOutletAir, Evap::IDC_CONDENSING_TEMP, "1e300",
         "Condensing temperature (°C) must lie between -50 and 300; 1 × 10³⁰⁰ cannot be taken."},
        {"a negative superheat", DirectExpansionCoil, kOutletAir, Evap::IDC_SUPERHEAT, "-1",
         "Superheat (K) must lie between 0 and 50; -1 cannot be taken."},
        {"the largest subcooling", DirectExpansionCoil, kOutletAir, Evap::IDC_SUBCOOLING, "50", ""},
        {"a condenser of no capacity", CondenserCoil, kKw, Cond::IDC_DESIGN_VALUE, "0",
         "Coil capacity (kW) must lie between 0.1 and 50000; 0 cannot be taken."},
        {"a condensing pressure beyond steam's", CondenserCoil, kOutletAir, Cond::IDC_CONDENSING_PRESSURE, "101",
         "Condensing pressure (bar) must lie between 0 and 100; 101 cannot be taken."},
        {"a subcooling beyond any circuit", CondenserCoil, kOutletAir, Cond::IDC_SUBCOOLING, "-1e300",
         "Subcooling (K) must lie between 0 and 50; -1 × 10³⁰⁰ cannot be taken."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaSect& coil = c.type == CondenserCoil ? static_cast<CBatteriaSect&>(Condenser()) : Evaporator();
        // Set before the form opens, so that the field starts with this kind and the duty list
        // isn't involved.
        coil.inputs.dutyKind = c.dutyKind;
        std::unique_ptr<CoilFormView> view;
        if (c.type == CondenserCoil)
            view = Open<Cond>(coil);
        else
            view = Open<Evap>(coil);
        requests.clear();
        capture.clear();
        const QString before = Text(*view, c.field);
        QLineEdit& edit = Edit(*view, c.field);
        edit.selectAll();
        // Real key events, unlike Type, so the edit handles each character as it does for a user.
        // The text was selected first, and the first key replaces it.
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        view->OnCalculate();
        if (*c.refusal == 0) {
            EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
            EXPECT_EQ(requests.size(), 1u);
            continue;
        }
        // Compares the whole list, so a second message would fail too. The text is read as UTF-8
        // because characters such as ⁰ lie outside Latin-1.
        EXPECT_EQ(capture.texts(), QStringList{QString::fromUtf8(c.refusal)});
        EXPECT_TRUE(requests.empty()) << "nothing rated";
        EXPECT_EQ(Text(*view, c.field), before) << "the coil's value again";
    }
}

TEST_F(RefrigerantCoilViewTest, TheEvaporatorsMakerRenamesR410AAndItsAccessoriesResetThePrice)
{
    SetInternalUse(10);
    CBatteriaEvapSect& coil = Evaporator();
    coil.inputs.fluidCode = kR410A;
    auto view = Open<Evap>(coil);
    QComboBox& fluid = Combo(*view, Evap::IDC_FLUID);
    EXPECT_EQ(fluid.itemText(fluid.findData(kR410A)), QStringLiteral("R410A"));
    Choose(*view, Evap::IDC_MAKER, Combo(*view, Evap::IDC_MAKER).findData(1));
    EXPECT_EQ(fluid.itemText(fluid.findData(kR410A)), QStringLiteral("R410a"));
    // The coil came in with R410A, which is still in the list under its new spelling. Even so, the
    // change of maker puts the fluid back to R134a, the one a new evaporator opens on.
    EXPECT_EQ(coil.inputs.fluidCode, kR134a);
    EXPECT_EQ(Combo(*view, Evap::IDC_GEOMETRY).currentData().toInt(), kP25);

    // Accessories change what the unit costs, so the price goes although Calculate was never
    // pressed here. An air value typed on an unrated coil leaves the price alone.
    for (int id : {Evap::IDC_SEPARATOR, Evap::IDC_DRAIN_PAN}) {
        SCOPED_TRACE(id);
        offer->EditFigures().m_curUnitPrice = Currency(1000, 0);
        sectionChanged = 0;
        Choose(*view, id, 0);
        EXPECT_EQ(offer->Figures().m_curUnitPrice, Currency());
        EXPECT_EQ(sectionChanged, 1);
    }
    // The first entry doesn't stand for the same number in both lists: it is stored as 0 for the
    // separator and as 1 for the drain pan.
    EXPECT_EQ(coil.options.separatorKind, 0);
    EXPECT_EQ(coil.options.drainPanMaterial, 1);
}

TEST_F(RefrigerantCoilViewTest, EveryRefrigerantOfBothFormsRatesWithTheCoilEngine)
{
    coillib::CoilEngine engine;
    // Holds the engine by reference, so the engine is declared before the forms and outlives them.
    // It is shared by all ratings of both forms.
    const CoilRateFunction rate = [&engine](const coillib::CoilRatingInput& in, coillib::CoilRatingResult& out) {
        return engine.rate(in, out);
    };
    for (int type : {CondenserCoil, DirectExpansionCoil}) {
        std::unique_ptr<RefrigerantCoilView> view;
        if (type == CondenserCoil) {
            view = Open<Cond>(Condenser(), rate);
        } else {
            // on P3012, whose 0.6 mm tubes R410A takes
            CBatteriaEvapSect& evaporator = Evaporator();
            evaporator.options.geometry = kP3012;
            view = Open<Evap>(evaporator, rate);
        }
        QComboBox& fluid = Combo(*view, RefrigerantCoilView::IDC_FLUID);
        // Steam is the condenser's first entry and is passed over; the evaporator's list starts
        // with a refrigerant.
        const int first = type == CondenserCoil ? 1 : 0;   // after steam
        for (int i = first; i < fluid.count(); ++i) {
            SCOPED_TRACE(qPrintable(fluid.itemText(i)));
            capture.clear();
            auto& coil = dynamic_cast<CBatteriaSect&>(*view->m_pSect);
            Choose(*view, RefrigerantCoilView::IDC_FLUID, i);
            // Has to follow the choice of fluid, which may put its own temperature in the field.
            // Each refrigerant is then rated at the same 45 °C.
            if (type == CondenserCoil)
                Edit(*view, Cond::IDC_CONDENSING_TEMP).setText(QStringLiteral("45"));
            view->OnCalculate();
            EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
            EXPECT_GT(coil.rating.rows, 0);
            EXPECT_TRUE(coil.IsComplete());
        }
    }
}

TEST_F(RefrigerantCoilViewTest, EveryCaptionAndListEntryHasItsText)
{
    // At level 10 the maker and the finned size are shown, so their captions are checked too.
    // Below it they would be hidden and passed over.
    SetInternalUse(10);
    for (int type : {CondenserCoil, DirectExpansionCoil}) {
        SCOPED_TRACE(type);
        std::unique_ptr<CoilFormView> view;
        if (type == CondenserCoil)
            view = Open<Cond>(Condenser());
        else
            view = Open<Evap>(Evaporator());
        for (QLabel* label : view->findChildren<QLabel*>()) {
            // A control's object name is its id in digits. A label with another name or none gives
            // 0 and counts as a plain caption, which needs a text even when it is hidden.
            const int id = label->objectName().toInt();
            // results, kept figures and the title show values, not captions
            const bool value = id == Cond::IDC_ROWS || id == Cond::IDC_DESIGNATION || id == Cond::IDC_TITLE
                               || label->frameShape() != QFrame::NoFrame || (label->isHidden() && id != 0);
            if (!value) {
                EXPECT_FALSE(label->text().trimmed().isEmpty()) << "label " << id;
            }
        }
        for (QComboBox* combo : view->findChildren<QComboBox*>()) {
            for (int i = 0; i < combo->count(); ++i)
                EXPECT_FALSE(combo->itemText(i).trimmed().isEmpty()) << "list " << combo->objectName().toInt() << " " << i;
        }
        EXPECT_FALSE(qobject_cast<QAbstractButton*>(view->Control(Cond::IDC_CALCULATE))->text().trimmed().isEmpty());
    }
}

// Every caption, list entry, button and the warning the title shows fit their room in each language,
// with the finned size and the maker shown.
TEST_F(RefrigerantCoilViewTest, EveryLanguagesTextsFitTheForm)
{
    constexpr int kLongestWarningText = 47430;  // the duty is not reached even with the most rows
    SetInternalUse(10);
    for (const char* language : {"English", "Italiano", "Finnish"}) {
        // The language is global and is opened before the forms are made, so that they are built
        // with its texts.
        ASSERT_TRUE(g_Language.Open(QString::fromLatin1(language)));
        for (int type : {CondenserCoil, DirectExpansionCoil}) {
            SCOPED_TRACE(testing::Message() << language << " " << type);
            std::unique_ptr<CoilFormView> view;
            if (type == CondenserCoil)
                view = Open<Cond>(Condenser());
            else
                view = Open<Evap>(Evaporator());
            // The form has to be shown, as Qt lays out a window's controls in their final sizes
            // only then, and the check compares texts with those sizes.
            view->show();
            // the longest error, then every remark of the coil library and the condenser's own
            QList<int> remarks{kLongestWarningText, 908606};
            for (int code : {130, 131, 151, 10100, 10200, 10300, 10305, 10306, 10400, 19000})
                remarks.append(CoilWarningTexts::TextNumber(code));
            for (int remark : remarks) {
                // The remark is put on the coil directly, with no rating behind it. The title is
                // then refreshed and pending events handled, so that the check measures the
                // finished layout.
                view->m_pSect->SetCalcError(remark);
                view->UpdateTitleLabel(0, true);
                QApplication::processEvents();
                const QStringList cut = CutFormTexts(*view);
                EXPECT_TRUE(cut.isEmpty()) << remark << " " << qPrintable(cut.join(u'\n'));
            }
            // The loop ended on another remark, so the longest one is set again for the image.
            view->m_pSect->SetCalcError(kLongestWarningText);
            view->UpdateTitleLabel(0, true);
            QApplication::processEvents();
            SaveImageForReview(view->grab().toImage(),
                               QStringLiteral("refrigerant-coil-form-%1-%2").arg(QLatin1String(language)).arg(type));
        }
    }
    // Puts English back for the tests that run later in the same process, since the fixture
    // doesn't own the language object.
    ASSERT_TRUE(g_Language.Open(QStringLiteral("English")));
}

} // namespace
