/*
 * Checks a coil's input form from the user's side: a coil section is placed in a unit, a form is
 * opened on it, values are typed or picked, and the coil, the form's texts and the messages raised
 * are compared with what is expected. The fixture's builders lay out the section row and Open()
 * binds the form to the coil with a scripted rating function. That function logs each request in
 * the shared requests list, so its size tells whether and how often a calculation ran. Message
 * texts collect in capture and section-changed notices in sectionChanged; tests clear these where
 * only the next action counts. The interface language and the changed-handler are global, so they
 * are put back afterwards.
 */
#include "app/CHintObj.h"
#include "app/CLanguage.h"
#include "app/DocumentHint.h"
#include "app/InterfaceText.h"
#include "offer/CZEFDoc.h"
#include "platform/coillib/CoilRecords.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/Currency.h"
#include "platform/values/LocaleNumbers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilList.h"
#include "sections/coils/CoilWarningTexts.h"
#include "sections/coils/CoilTestUnit.h"
#include "sections/coils/widgets/CBatteriaBaseView.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "support/CutFormTexts.h"
#include "support/OfferBackedUnit.h"
#include "support/ReviewImages.h"
#include "support/SampleEnglishTest.h"
#include "support/ScopedLocale.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <vector>

// The water coil form on real sections of a new offer, rated by a scripted coil library.

namespace {

using namespace SectionType;
using V = CBatteriaBaseView;
namespace CoilIn = coillib::CoilIn;
namespace CoilOut = coillib::CoilOut;

// Geometry codes.
constexpr qint16 kP3012 = 2;
// Stored in options.geometry and carried as the item data of the geometry list, so tests find the
// list entry by this code and not by its position.
constexpr qint16 kP40 = 94;

// Shared setting for the form tests. A test takes a coil from Unit(), HeatingCoil() or
// CoolingCoil(), adjusts its inputs, and only then calls Open(), because the form shows what the
// coil holds at that moment.
class WaterCoilViewTest : public SampleEnglishTest
{
protected:
    // The steps depend on each other: the document must have its new offer before the unit can
    // wrap it, and the unit must exist before it is sized.
    void SetUp() override
    {
        SampleEnglishTest::SetUp();
        document.OnNewDocument();
        offer = std::make_unique<OfferBackedUnit>(*document.GetOffer());
        SizeUnit(*offer);
        offer->EditUnit().m_dFaceVelocity = 2.06;
        // The previous handler is kept because the registration is global. The lambda captures
        // this fixture, so it must not stay registered once the test has ended.
        previousHandler = SetSectionChangedHandler([this] { ++sectionChanged; });
    }
    // Puts back the handler that SetUp replaced; otherwise a later section change would call into
    // a destroyed fixture.
    void TearDown() override { SetSectionChangedHandler(previousHandler); }

    // The unit's sections; the coil at the 1-based position, sized by the unit.
    CBatteriaSect& Unit(std::initializer_list<RowSection> row, int coilPosition)
    {
        // The row is rebuilt on every call, which lets a loop start each case with a new coil. A
        // coil reference from an earlier call must not be used after this.
        offer->ClearSections();
        BuildSectionRow(*offer, row);
        // Positions count from 1 but GetSection counts from 0, hence the minus one; GetAirFlow
        // below takes the 1-based position as it is. The cast to a reference throws if the section
        // there is no coil, so a wrong position ends the test at once.
        auto& coil = dynamic_cast<CBatteriaSect&>(*offer->GetSection(coilPosition - 1));
        coil.inputs.airFlowM3h = offer->GetAirFlow(coilPosition);
        coil.inputs.finnedLengthMm = 1200;
        coil.inputs.finnedHeightMm = 900;
        return coil;
    }

    // A heating water coil after a fan: -5 °C / 80 % to 30 °C with water 70 -> 50 °C on P3012.
    CBatteriaSect& HeatingCoil()
    {
        // The fan stands first, so the coil is at position 2. No duty kind is set: the 30.0 below
        // is read as an outlet air temperature, the kind a new coil starts with.
        CBatteriaSect& coil = Unit({{Fan}, {HeatingWaterCoil}}, 2);
        coil.inputs.inletAirTempC = -5.0;
        coil.inputs.inletHumidity = 80.0;
        coil.inputs.dutyValue = 30.0;
        coil.inputs.fluidInletTempC = 70.0;
        coil.inputs.fluidSideValue = 50.0;
        return coil;
    }

    // A cooling water coil before a fan: 27 °C / 50 % to 13 °C with water 7 -> 12 °C.
    CBatteriaSect& CoolingCoil(int nextType = Fan)
    {
        // The coil stands first and nextType is the section right behind it. Only the duty is
        // written here; the other conditions are those the new section already holds.
        CBatteriaSect& coil = Unit({{CoolingWaterCoil}, {nextType}, {Fan}}, 1);
        coil.inputs.dutyValue = 13.0;
        return coil;
    }

    // Returns a form bound to the coil, with the coil library replaced by fixed results. Opening
    // alone rates nothing, so tests may count requests from zero. The form keeps a plain pointer
    // to the coil and its rating function writes to this fixture, so it must not outlive either.
    std::unique_ptr<V> Open(CBatteriaSect& coil)
    {
        auto view = std::make_unique<V>(nullptr);
        // The section, its type code and the rating function are set before OnInitialUpdate, which
        // fills the form from them.
        view->m_pSect = &coil;
        view->m_nTypeCode = coil.GetTypeCode();
        // Stands in for the coil library. The input is copied into requests before the results are
        // written, and the results are the same for any input: 4 rows, 30 °C outlet air and 43000
        // kcal/h. Tests therefore check what was asked through requests and what was shown through
        // these figures.
        view->SetRateFunction([this](const coillib::CoilRatingInput& in, coillib::CoilRatingResult& out) {
            requests.push_back(in);
            out[CoilOut::RowsOut] = 4.0;
            out[CoilOut::OutletAirTemperature] = 30.0;
            out[CoilOut::CapacityKcalh] = 43000.0;
            out[CoilOut::CircuitsOut] = 16.0;
            out[CoilOut::FluidPressureDropKPa] = 12.34;
            out[CoilOut::MarginReached] = 6.5;
            out.designation = QStringLiteral("SCRIPTED");
            return 1;
        });
        view->OnInitialUpdate();
        return view;
    }

    // The id must belong to a combo box: the cast gives null for any other control and is
    // dereferenced unchecked.
    static QComboBox& Combo(const V& view, int id) { return *qobject_cast<QComboBox*>(view.Control(id)); }
    // Reads a figure whether the form holds it in an edit field or in a label: the line edit is
    // tried first, and anything else must be a label.
    static QString Text(const V& view, int id)
    {
        if (auto* edit = qobject_cast<QLineEdit*>(view.Control(id)))
            return edit->text();
        return qobject_cast<QLabel*>(view.Control(id))->text();
    }
    // The user picks the entry at the position, as a click in the drop-down does.
    static void Choose(V& view, int id, int position)
    {
        QComboBox& combo = Combo(view, id);
        // Setting the index in code does not send activated(), which Qt reserves for a user's
        // pick, so the signal is emitted by hand afterwards. The index has to be set first, so
        // that the form's handler finds the new entry current.
        combo.setCurrentIndex(position);
        emit combo.activated(position);
    }

    ScopedSectionConfig config;
    // Declared before offer, so it is destroyed after the unit that refers to the document's
    // offer.
    CZEFDoc document;
    std::unique_ptr<OfferBackedUnit> offer;  // the document's offer
    SectionChangedHandler previousHandler;
    // Counts the section-changed notices since the last reset.
    int sectionChanged = 0;
    // One entry per rating, in call order, holding the full input. An empty list means that no
    // calculation reached the library.
    std::vector<coillib::CoilRatingInput> requests;
    // Collects the texts of message boxes, so a refusal can be compared word by word and an empty
    // list shows that the user was told nothing.
    platform::MessageCapture capture;
};

// Opens the same form on both coil types and compares the separator list, the title colour and the
// controls that neither type uses.
TEST_F(WaterCoilViewTest, OnlyACoolingCoilShowsTheSeparatorListAndADarkRedTitle)
{
    const struct
    {
        int type;
        bool separator;
        QColor title;
    } cases[] = {{HeatingWaterCoil, false, Qt::black}, {CoolingWaterCoil, true, QColor(128, 0, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CBatteriaSect& coil = Unit({{c.type}, {Fan}}, 1);
        auto view = Open(coil);
        // isHidden() tells whether the control itself was hidden. The form is never shown in this
        // test, so isVisible() would be false for each control and could not tell the two types
        // apart.
        EXPECT_EQ(!view->Control(V::IDC_SEPARATOR)->isHidden(), c.separator);
        EXPECT_EQ(view->m_title.palette().color(QPalette::WindowText), c.title);
        // the hidden controls of the form stay hidden for both
        for (int id : std::initializer_list<int>{V::IDC_MAKER, V::IDC_MAKER_CAPTION, V::IDC_FINNED_LENGTH,
                                                 V::IDC_FINNED_HEIGHT, V::IDC_SELECTION_KIND, V::IDC_THERMOSTAT,
                                                 V::IDC_SEPARATOR_AUX, V::IDC_PROVIDED_ONLY, V::IDC_DESIGN_AIR}) {
            EXPECT_TRUE(view->Control(id)->isHidden()) << id;
        }
    }
}

// The list position is the zone number and also the index into zoneTempC: zone 3 gives -38 °C,
// zone 0 gives -26 °C. Each pass starts from a new coil at -5 °C, so the zone's temperature can
// only come from the pick.
TEST_F(WaterCoilViewTest, AClimateZoneSetsItsWinterTemperatureAndRatesTheCoil)
{
    const double zoneTempC[] = {-26.0, -29.0, -32.0, -38.0};
    for (int zone : {3, 1, 0}) {
        SCOPED_TRACE(zone);
        CBatteriaSect& coil = HeatingCoil();
        auto view = Open(coil);
        // Cleared after opening, so the single request expected below belongs to the pick.
        requests.clear();
        Choose(*view, V::IDC_CLIMATE_ZONE, zone);
        EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, zoneTempC[zone]);
        EXPECT_EQ(coil.inputs.climateZone, zone);
        // ReadTypedNumber gives an optional value, so a text that is no number compares unequal
        // instead of passing as zero.
        EXPECT_EQ(ReadTypedNumber(Text(*view, V::IDC_INLET_AIR_TEMP)), zoneTempC[zone]);
        ASSERT_EQ(requests.size(), 1u) << qPrintable(capture.texts().join(u'\n'));
        EXPECT_DOUBLE_EQ(requests[0][CoilIn::AirInletTemperature], zoneTempC[zone]);
        // The 4 is the scripted row count, which shows that the result was written back to the
        // coil and not only requested.
        EXPECT_EQ(coil.rating.rows, 4);
    }
}

// The error needs all its conditions together: a cooling coil, a face velocity above 2.5 m/s, no
// separator chosen and no humidifier next. The first case meets them all, and each later one takes
// a single condition away. The case at exactly 2.5 m/s fixes that the limit itself is still
// allowed.
TEST_F(WaterCoilViewTest, AFastCoolingCoilWithoutSeparatorOrHumidifierAfterItGetsTheSeparatorError)
{
    const QString separatorNeeded = InterfaceText(V::kSeparatorNeededText);
    const struct
    {
        const char* what;
        int type;
        int next;
        double velocity;
        int separatorPosition;
        bool error;
    } cases[] = {
        {"cooling at 2.6 m/s, no separator, a filter next", CoolingWaterCoil, PanelFilter, 2.6, 0, true},
        {"the same with a humidifier next", CoolingWaterCoil, PackHumidifier, 2.6, 0, false},
        {"cooling at 2.5 m/s", CoolingWaterCoil, PanelFilter, 2.5, 0, false},
        {"cooling at 2.6 m/s with a separator", CoolingWaterCoil, PanelFilter, 2.6, 1, false},
        {"heating at 2.6 m/s", HeatingWaterCoil, PanelFilter, 2.6, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaSect& coil = Unit({{c.type}, {c.next}, {Fan}}, 1);
        // The check reads the velocity of the coil's rating, so it is written there directly and
        // no calculation is needed.
        coil.rating.faceVelocityMs = c.velocity;
        auto view = Open(coil);
        // A price other than zero is set first, because only then does the zero price checked
        // below show that the pick discarded it.
        offer->EditFigures().m_curUnitPrice = Currency(1000, 0);
        // Building the row and opening the form may send notices of their own; the count starts
        // again so that the pick must account for exactly one.
        sectionChanged = 0;
        Choose(*view, V::IDC_SEPARATOR, c.separatorPosition);
        EXPECT_EQ(coil.options.separatorKind, c.separatorPosition);
        // The error is stored as the number of its text, with 0 for none. The title shows the same
        // text, so the next check must agree with this one in every case.
        EXPECT_EQ(coil.GetCalcError(), c.error ? V::kSeparatorNeededText : 0);
        EXPECT_EQ(view->m_title.text() == separatorNeeded, c.error);
        EXPECT_EQ(offer->Figures().m_curUnitPrice, Currency());
        EXPECT_EQ(sectionChanged, 1);
    }
    // If the text were blank, comparing it with the title above would say nothing about whether an
    // error is shown.
    EXPECT_FALSE(separatorNeeded.trimmed().isEmpty());
}

// Class 0 has no entry in the list, so no current entry exists when the change handler runs. It
// must select class 1, store it in the coil and rate once.
TEST_F(WaterCoilViewTest, AToleranceOfNoClassBecomesClassOneAndTheCoilIsRated)
{
    CBatteriaSect& coil = HeatingCoil();
    // an older coil stored without a class: the list shows none
    coil.options.toleranceClass = 0;
    auto view = Open(coil);
    auto& tolerance = Combo(*view, V::IDC_TOLERANCE);
    EXPECT_EQ(tolerance.currentIndex(), -1);
    // The handler is called directly, since picking an entry would give the list a valid class and
    // miss the case of no selection.
    view->OnToleranceChanged();
    EXPECT_EQ(tolerance.currentData().toInt(), 1);
    EXPECT_EQ(coil.options.toleranceClass, 1);
    EXPECT_EQ(requests.size(), 1u);
}

// The tube and the fin are each held twice: as a place in the list (tubeKind counts from 1,
// finKind from 0) and as an item value that names the article itself. After a load the stored item
// decides: tube kind 2 becomes 5 because item (1, 750) is the fifth entry. An item of -1 means
// none was stored.
TEST_F(WaterCoilViewTest, AfterALoadTheStoredTubeAndFinAreSelectedAgain)
{
    const struct
    {
        // The first pair of items is what the coil was stored with; the second pair and the two
        // kinds are what it must hold after the load.
        const char* what;
        qint32 storedTube;
        qint32 storedFin;
        qint32 tube;
        qint32 fin;
        qint16 tubeKind;
        qint16 finKind;
    } cases[] = {
        // P40 with the coil library: the fifth tube and the second fin
        {"stored items", CoilItemData(1, 750), CoilItemData(2, 110), CoilItemData(1, 750), CoilItemData(2, 110), 5, 1},
        // a coil stored without items takes those of its places
        {"no items", -1, -1, CoilItemData(0, 400), CoilItemData(1, 110), 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaSect& coil = HeatingCoil();
        auto view = Open(coil);
        // the stored values arrive after the view was made, as when a unit is opened
        coil.options.geometry = kP40;
        // Both the geometry and the pitch matter here, as the geometry decides which tubes and
        // fins the lists offer and the pitch limits the fin thickness.
        coil.options.finPitchMm = 3.0;
        coil.options.tubeKind = 2;
        coil.options.finKind = 0;
        coil.options.chosenTube = c.storedTube;
        coil.options.chosenFin = c.storedFin;
        // UpdateData(false) carries the coil's values into the form, and the load hint then makes
        // it select the stored articles. The hint comes second because it works on the values just
        // loaded.
        view->UpdateData(false);
        view->OnUpdate(nullptr, HintSectionsLoaded, nullptr);
        EXPECT_EQ(coil.options.chosenTube, c.tube);
        EXPECT_EQ(coil.options.chosenFin, c.fin);
        EXPECT_EQ(coil.options.tubeKind, c.tubeKind);
        EXPECT_EQ(coil.options.finKind, c.finKind);
        // The lists are checked as well as the coil, so that the form and the coil cannot end up
        // naming different articles.
        EXPECT_EQ(Combo(*view, V::IDC_GEOMETRY).currentData().toInt(), kP40);
        EXPECT_EQ(Combo(*view, V::IDC_FIN_PITCH).currentText(), QStringLiteral("3.0 mm"));
        EXPECT_EQ(Combo(*view, V::IDC_TUBE).currentData().toInt(), c.tube);
        EXPECT_EQ(Combo(*view, V::IDC_FIN).currentData().toInt(), c.fin);
    }
}

// After a change of geometry an entry is kept by what it is and not by its place. The pre-painted
// fin (2, 110) and the 2.5 mm pitch exist in both geometries and stay chosen; the tube exists only
// in the first, so the tube list falls back to its top entry.
TEST_F(WaterCoilViewTest, AnotherGeometryRefillsTheListsAndKeepsTheEntriesItStillHas)
{
    CBatteriaSect& coil = HeatingCoil();
    // Pitch, tube and fin are all away from the first entry of their lists, so a selection merely
    // reset to the top would be noticed.
    coil.options.finPitchMm = 2.5;
    coil.options.tubeKind = 4;    // tinned copper 0.35 mm, a P3012 tube only
    coil.options.finKind = 1;  // pre-painted aluminium 0.11 mm
    auto view = Open(coil);
    // The counts before the change show that the lists really are refilled: tubes go from 6 to 11
    // and fins from 7 to 10. If they differ already here, the rest would mean nothing, hence
    // ASSERT.
    ASSERT_EQ(Combo(*view, V::IDC_TUBE).count(), 6);
    ASSERT_EQ(Combo(*view, V::IDC_FIN).count(), 7);

    // The entry is looked up by its geometry code, so its place in the list may change without
    // affecting the test.
    Choose(*view, V::IDC_GEOMETRY, Combo(*view, V::IDC_GEOMETRY).findData(kP40));
    // P40 with the coil library: eleven tubes, ten fins, pitches 2.0 to 12.0 mm
    EXPECT_EQ(Combo(*view, V::IDC_TUBE).count(), 11);
    EXPECT_EQ(Combo(*view, V::IDC_FIN).count(), 10);
    EXPECT_EQ(Combo(*view, V::IDC_FIN_PITCH).count(), 10);
    EXPECT_EQ(Combo(*view, V::IDC_FIN_PITCH).currentText(), QStringLiteral("2.5 mm"));
    EXPECT_EQ(Combo(*view, V::IDC_FIN).currentData().toInt(), CoilItemData(2, 110));
    // the P3012 tube is gone: the first tube
    EXPECT_EQ(Combo(*view, V::IDC_TUBE).currentIndex(), 0);
    // The coil must follow the form: list index 0 is stored as tube kind 1, together with the item
    // of that first tube.
    EXPECT_EQ(coil.options.geometry, kP40);
    EXPECT_EQ(coil.options.tubeKind, 1);
    EXPECT_EQ(coil.options.chosenTube, CoilItemData(0, 400));
    EXPECT_EQ(coil.options.chosenFin, CoilItemData(2, 110));
    EXPECT_DOUBLE_EQ(coil.options.finPitchMm, 2.5);
}

// The second number of an item is the thickness in thousandths of a millimetre. At 3.0 mm the
// aluminium fin (1, 110) of 0.11 mm is allowed; at 6.0 mm it is too thin, and the form moves to
// (1, 200), the same material at 0.2 mm.
TEST_F(WaterCoilViewTest, ALargerPitchTakesAThickerFinByTheCoilLibrarysRules)
{
    CBatteriaSect& coil = HeatingCoil();
    coil.options.geometry = kP40;
    coil.options.finPitchMm = 3.0;
    auto view = Open(coil);
    // Makes sure that the thin fin is selected before the pitch changes; otherwise the thicker one
    // could have been there from the start.
    ASSERT_EQ(Combo(*view, V::IDC_FIN).currentData().toInt(), CoilItemData(1, 110));
    Choose(*view, V::IDC_FIN_PITCH, Combo(*view, V::IDC_FIN_PITCH).findText(QStringLiteral("6.0 mm")));
    // above 4.0 mm an aluminium fin is at least 0.2 mm
    EXPECT_EQ(Combo(*view, V::IDC_FIN).currentData().toInt(), CoilItemData(1, 200));
    EXPECT_EQ(coil.options.chosenFin, CoilItemData(1, 200));
    EXPECT_DOUBLE_EQ(coil.options.finPitchMm, 6.0);
}

// Enter walks along the input fields and does not trigger a button. The step is checked from an
// edit field and then from a drop-down list, which handle keys differently.
TEST_F(WaterCoilViewTest, EnterMovesTheFocusToTheNextControl)
{
    CBatteriaSect& coil = HeatingCoil();
    auto view = Open(coil);
    view->resize(view->minimumSize());
    // Keyboard focus is only given inside a shown, active window, so the test waits for activation
    // before it sets the focus.
    view->show();
    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    QWidget* temperature = view->Control(V::IDC_INLET_AIR_TEMP);
    temperature->setFocus();
    QTest::keyClick(temperature, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), view->Control(V::IDC_CLIMATE_ZONE));
    // Key_Enter is the keypad's key and Key_Return the main one; Qt reports them separately, so
    // both are pressed once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), view->Control(V::IDC_HUMIDITY_KIND));
}

// The coil starts at 27 °C and the treatment offers 30 °C, so the inlet temperature tells whether
// the offered air was taken. First it comes with an impossible humidity, then with a possible one.
TEST_F(WaterCoilViewTest, DesignAirTheCoilCannotTakeIsRefusedWithoutARating)
{
    CBatteriaSect& coil = CoolingCoil();
    coil.inputs.inletAirTempC = 27.0;
    offer->EditUnit().m_nIdModel = 1;
    offer->EditTreatment().m_dTreatSummerTemp = 30.0;
    // A relative humidity of 130 % is no air state the coil can take, so the whole mixture must be
    // refused, including its valid temperature.
    offer->EditTreatment().m_dTreatSummerRH = 130.0;
    offer->EditTreatment().m_dTreatmentValues[TreatmentDesign::CoolingCoilTemp] = 14.0;
    auto view = Open(coil);
    view->OnApplyDesignAir();
    // the message names the section it is about
    const QString named = InterfaceText(994350).arg(coil.GetPosition()).arg(coil.m_strName);
    EXPECT_EQ(capture.texts(), QStringList{named + u' ' + InterfaceText(CBatteriaSect::kInletAirOutOfRangeText)});
    EXPECT_TRUE(requests.empty());
    // A refusal leaves the coil as it was: the 30 °C must not be stored before the humidity has
    // been checked.
    EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, 27.0);

    // a mixture the coil can take becomes its inlet air; an unrated coil is not rated from it
    capture.clear();
    offer->EditTreatment().m_dTreatSummerRH = 50.0;
    view->OnApplyDesignAir();
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, 30.0);
    EXPECT_EQ(ReadTypedNumber(Text(*view, V::IDC_INLET_AIR_TEMP)), 30.0);
    // Nothing was calculated for this coil before, so taking new inlet air must not start a
    // calculation. A coil that is already complete behaves differently, as the test with the
    // recovery wheel shows.
    EXPECT_TRUE(requests.empty());
}

// A hot-water coil after a chosen wheel, rated from outdoor air (-26 °C, 0 %): when the air
// treatment is calculated the coil's form takes the wheel's supply outlet, 6.2 °C and 62.2 %, as
// its inlet air, shows it and rates the coil from it. The treatment names each section in turn;
// only the coil's own turn moves it.
TEST_F(WaterCoilViewTest, TheCalculatedTreatmentGivesACoilAfterTheWheelTheWheelsSupplyAir)
{
    // The row is built here and not by Unit(), which returns the coil only, while this test must
    // also fill in the wheel's result. The air flow and finned sizes are therefore repeated below.
    offer->ClearSections();
    BuildSectionRow(*offer, {{RotaryRecovery}, {HeatingWaterCoil}, {Fan}});
    auto& wheel = dynamic_cast<CRecupRotativoSect&>(*offer->GetSection(0));
    auto& coil = dynamic_cast<CBatteriaSect&>(*offer->GetSection(1));
    offer->EditUnit().m_nSplitIndex = 0;
    // The chosen wheel is written directly with its supply outlet, so no wheel calculation is
    // needed and the expected air is known exactly.
    wheel.m_wheel.chosenIndex = 0;
    wheel.m_wheel.chosen.one = 1;
    wheel.m_wheel.chosen.supplyTempC = 6.2;
    wheel.m_wheel.chosen.supplyRhPct = 62.2;
    offer->EditUnit().m_nIdModel = 1;
    offer->EditTreatment().m_bTreatmentCalc = 1;
    offer->EditTreatment().m_bSizeRecovery = 1;
    offer->EditTreatment().m_dWinterRecircFlow = 0.0;
    coil.inputs.airFlowM3h = offer->GetAirFlow(coil.GetPosition());
    coil.inputs.finnedLengthMm = 1200;
    coil.inputs.finnedHeightMm = 900;
    coil.inputs.inletAirTempC = -26.0;
    coil.inputs.inletHumidity = 0.0;
    coil.inputs.dutyValue = 22.0;
    coil.inputs.fluidInletTempC = 60.0;
    coil.inputs.fluidSideValue = 40.0;
    auto view = Open(coil);
    // A first calculation makes the coil complete. That is the precondition for the rating further
    // down, since an incomplete coil would take the air without being rated.
    view->OnCalculate();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_TRUE(coil.IsComplete());
    EXPECT_EQ(requests[0][CoilIn::AirInletTemperature], -26.0);

    // The hint object carries the 0-based index of the section whose turn it is: 0 is the wheel
    // and 1 the coil. The form compares it with its own section and ignores the other's turn.
    const CHintObj wheelsTurn(0);
    view->OnUpdate(nullptr, HintTakeTreatmentAir, &wheelsTurn);
    EXPECT_EQ(coil.inputs.inletAirTempC, -26.0);
    EXPECT_EQ(requests.size(), 1u);

    const CHintObj coilsTurn(1);
    // The coil's own turn moves both temperature and humidity, from -26 °C and 0 % to 6.2 °C and
    // 62.2 %, and the request that follows must already carry the new pair.
    view->OnUpdate(nullptr, HintTakeTreatmentAir, &coilsTurn);
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, 6.2);
    EXPECT_DOUBLE_EQ(coil.inputs.inletHumidity, 62.2);
    EXPECT_EQ(ReadTypedNumber(Text(*view, V::IDC_INLET_AIR_TEMP)), 6.2);
    EXPECT_EQ(ReadTypedNumber(Text(*view, V::IDC_INLET_HUMIDITY)), 62.2);
    ASSERT_EQ(requests.size(), 2u) << "the complete coil is rated again";
    EXPECT_DOUBLE_EQ(requests[1][CoilIn::AirInletTemperature], 6.2);
    EXPECT_DOUBLE_EQ(requests[1][CoilIn::InletRelativeHumidity], 62.2);
}

// Filling lists and fields can itself set off change handlers that write back to the coil. Almost
// every input is therefore set away from its usual value, and a copy taken before opening is
// compared with the coil afterwards.
TEST_F(WaterCoilViewTest, AViewMadeForAChangedCoilShowsItsInputsAndChangesNone)
{
    CBatteriaSect& coil = HeatingCoil();
    // The choices must fit together, because the form corrects combinations the coil library does
    // not allow. A pitch of 4.0 mm, for instance, is still within the limit for thin aluminium
    // fins.
    coil.options.geometry = kP40;
    coil.options.finPitchMm = 4.0;
    coil.options.tubeKind = 3;
    coil.options.finKind = 2;
    coil.options.frameKind = 1;
    coil.options.toleranceClass = 2;
    coil.inputs.climateZone = 2;
    coil.inputs.inletHumidityKind = 3;
    coil.inputs.inletHumidity = 4.5;
    coil.inputs.dutyKind = 1;
    coil.inputs.dutyValue = 55.5;
    coil.inputs.glycolKind = 1;
    coil.inputs.glycolPct = 30.0;
    coil.inputs.fluidSideKind = 4;
    coil.inputs.fluidSideValue = 2500.0;
    coil.inputs.fluidLimitKind = 1;
    coil.inputs.fluidLimit = 12.0;
    coil.inputs.safetyPct = 5.0;
    coil.options.suppliedLoose = 1;
    // the inputs as set, before any view
    struct Inputs
    {
        qint16 TipoBatt, TipoTubo, TipoAletta, TipoPortLiq, TipoUmgin, TipoPotenza, TipoGlic, ZONA;
        double PassoAlette, Tgin, DesignValue, Tlout;
        qint32 SELTUBO, SELALETTA, TELAIO;
    };
    // Reads the coil anew on each call. One call before opening gives the reference, and later
    // calls give the state to compare with it.
    const auto inputs = [](const CBatteriaSect& c) {
        return Inputs{c.options.geometry, c.options.tubeKind, c.options.finKind, c.inputs.fluidSideKind, c.inputs.inletHumidityKind, c.inputs.dutyKind, c.inputs.glycolKind,
                      c.inputs.climateZone, c.options.finPitchMm, c.inputs.inletAirTempC, c.inputs.dutyValue, c.inputs.fluidSideValue, c.options.chosenTube, c.options.chosenFin, c.options.frameKind};
    };
    const Inputs before = inputs(coil);

    auto view = Open(coil);

    // Takes a pointer to a member, so one helper compares the short, the long and the
    // floating-point inputs alike; the name tells which one changed.
    const auto same = [&](auto member, const char* name) { EXPECT_EQ(inputs(coil).*member, before.*member) << name; };
    same(&Inputs::TipoBatt, "TipoBatt");
    same(&Inputs::PassoAlette, "PassoAlette");
    same(&Inputs::TipoTubo, "TipoTubo");
    same(&Inputs::TipoAletta, "TipoAletta");
    same(&Inputs::SELTUBO, "SELTUBO");
    same(&Inputs::SELALETTA, "SELALETTA");
    same(&Inputs::TELAIO, "TELAIO");
    same(&Inputs::Tgin, "Tgin");
    same(&Inputs::DesignValue, "DesignValue");
    same(&Inputs::Tlout, "Tlout");
    EXPECT_EQ(Combo(*view, V::IDC_GEOMETRY).currentText(), QStringLiteral("P40"));
    EXPECT_EQ(Combo(*view, V::IDC_FIN_PITCH).currentText(), QStringLiteral("4.0 mm"));
    // Codes and list positions do not always agree. Tube kind, humidity kind and duty kind count
    // from 1, so 3, 3 and 1 appear at positions 2, 2 and 0; fin, frame, glycol and fluid side
    // kinds equal their position.
    EXPECT_EQ(Combo(*view, V::IDC_TUBE).currentIndex(), 2);
    EXPECT_EQ(Combo(*view, V::IDC_FIN).currentIndex(), 2);
    EXPECT_EQ(Combo(*view, V::IDC_FRAME).currentIndex(), 1);
    EXPECT_EQ(Combo(*view, V::IDC_TOLERANCE).currentData().toInt(), 2);
    EXPECT_EQ(Combo(*view, V::IDC_CLIMATE_ZONE).currentIndex(), 2);
    EXPECT_EQ(Combo(*view, V::IDC_HUMIDITY_KIND).currentIndex(), 2);
    EXPECT_EQ(Combo(*view, V::IDC_DUTY_KIND).currentIndex(), 0);
    EXPECT_EQ(Combo(*view, V::IDC_GLYCOL).currentIndex(), 1);
    EXPECT_EQ(Combo(*view, V::IDC_FLUID_SIDE_KIND).currentIndex(), 4);
    EXPECT_EQ(Combo(*view, V::IDC_CIRCUIT_KIND).currentIndex(), 1);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(view->Control(V::IDC_COMPONENT_ONLY))->isChecked());
    // The air inlet of -5 °C and the fluid inlet of 70 °C come from HeatingCoil(); the other
    // values were set above.
    const struct
    {
        int id;
        double value;
    } fields[] = {{V::IDC_INLET_AIR_TEMP, -5.0},   {V::IDC_INLET_HUMIDITY, 4.5},    {V::IDC_DESIGN_VALUE, 55.5},
                  {V::IDC_GLYCOL_PERCENT, 30.0},   {V::IDC_FLUID_INLET_TEMP, 70.0}, {V::IDC_FLUID_SIDE_VALUE, 2500.0},
                  {V::IDC_CIRCUIT_VALUE, 12.0},    {V::IDC_SAFETY, 5.0}};
    for (const auto& f : fields)
        EXPECT_EQ(ReadTypedNumber(Text(*view, f.id)), f.value) << f.id;

    // what the form shows is what it stores
    view->UpdateData(true);
    same(&Inputs::TipoTubo, "TipoTubo stored");
    same(&Inputs::TipoAletta, "TipoAletta stored");
    same(&Inputs::TipoPortLiq, "TipoPortLiq stored");
    same(&Inputs::TipoUmgin, "TipoUmgin stored");
    same(&Inputs::TipoPotenza, "TipoPotenza stored");
    same(&Inputs::TipoGlic, "TipoGlic stored");
    same(&Inputs::ZONA, "ZONA stored");
}

// Follows one calculation from the typed text to the request, the coil and the result fields, then
// repeats it with a text that cannot be read.
TEST_F(WaterCoilViewTest, CalculateRatesTheTypedDutyAndShowsTheResults)
{
    CBatteriaSect& coil = HeatingCoil();
    auto view = Open(coil);
    auto& outlet = *qobject_cast<QLineEdit*>(view->Control(V::IDC_DESIGN_VALUE));
    outlet.setText(QStringLiteral("32.5"));
    qobject_cast<QAbstractButton*>(view->Control(V::IDC_CALCULATE))->click();

    ASSERT_EQ(requests.size(), 1u) << qPrintable(capture.texts().join(u'\n'));
    // The request must carry the typed 32.5 and not the 30.0 the coil held, so the form has to be
    // read before the rating starts.
    EXPECT_DOUBLE_EQ(requests[0][CoilIn::TargetOutletAirTemperature], 32.5);
    EXPECT_EQ(coil.rating.rows, 4);
    EXPECT_EQ(sectionChanged, 1);
    // 43000 kcal/h / 860 = 50 kW; 8000 m³/h / 3600 = 2.22 m³/s
    EXPECT_EQ(Text(*view, V::IDC_CAPACITY), QStringLiteral("50.00"));
    EXPECT_EQ(Text(*view, V::IDC_AIR_FLOW), QStringLiteral("2.22"));
    // Each result has its own rounding: the scripted pressure drop of 12.34 shows as 12.3, and the
    // margin reached stands in brackets behind the row count.
    EXPECT_EQ(Text(*view, V::IDC_OUTLET_AIR_TEMP), QStringLiteral("30.0"));
    EXPECT_EQ(Text(*view, V::IDC_FLUID_PRESSURE_DROP), QStringLiteral("12.3"));
    EXPECT_EQ(Text(*view, V::IDC_ROWS), QStringLiteral("NR 4 (6.5%)"));
    // Only the start is compared, so the form may add to the library's designation.
    EXPECT_TRUE(Text(*view, V::IDC_DESIGNATION).startsWith(QStringLiteral("SCRIPTED")));

    // a text that is no number is refused and nothing is rated
    requests.clear();
    outlet.setText(QStringLiteral("3x"));
    view->OnCalculate();
    EXPECT_TRUE(requests.empty());
    // Exactly one message in all also means that the successful calculation before it raised none.
    EXPECT_EQ(capture.texts().size(), 1);
}

// The number can be read but lies far outside -50 to 300. The message names the field, its range
// and the value, and the coil keeps its 70 °C.
TEST_F(WaterCoilViewTest, ATypedValueOutsideItsFieldsRangeIsRefusedBeforeItReachesTheCoil)
{
    CBatteriaSect& coil = HeatingCoil();
    auto view = Open(coil);
    auto& fluidInlet = *qobject_cast<QLineEdit*>(view->Control(V::IDC_FLUID_INLET_TEMP));
    fluidInlet.setText(QStringLiteral("1e300"));
    qobject_cast<QAbstractButton*>(view->Control(V::IDC_CALCULATE))->click();

    // A number this large is written as a power of ten, so the message does not fill up with 300
    // digits.
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral(
                                   "Fluid inlet temperature (°C) must lie between -50 and 300; 1 × 10³⁰⁰ cannot be taken.")});
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(coil.inputs.fluidInletTempC, 70.0);
    EXPECT_EQ(fluidInlet.text(), QStringLiteral("70")) << "the coil's value again";
}

// The duty and the fluid side take what the kinds chosen for them allow: a value typed on either
// side of an end of its range, through the form's calculate button.
TEST_F(WaterCoilViewTest, TheDutyAndTheFluidSideTakeOnlyWhatTheirKindsAllow)
{
    // One typed value together with the kinds that decide its range. The same figure may pass
    // under one kind and fail under another.
    struct Case
    {
        const char* what;
        qint16 dutyKind;
        qint16 fluidSideKind;
        qint16 glycolKind;
        double glycolPercent;
        int field;
        const char* typed;
        const char* refusal;   // empty: taken and rated
    };
    // The numbers are the codes stored in the coil: duty kinds count from 1, fluid side and glycol
    // kinds from 0.
    constexpr qint16 kKw = 1, kOutletAir = 2, kRows = 3;
    constexpr qint16 kFluidOutlet = 0, kTempChange = 1, kFlowLh = 4;
    constexpr qint16 kPropylene = 0, kEthylene = 1;
    // The ends of a range belong to it: 0.1 and 50000 kW are taken, as are 14 rows, while 0 kW and
    // 15 rows are refused. The lowest leaving temperature follows the fluid: -5 °C is refused for
    // water, whose limit is 0, but taken with 30 % ethylene glycol, whose limit is -14.6.
    const Case cases[] = {
        {"no capacity", kKw, kFluidOutlet, kPropylene, 0.0, V::IDC_DESIGN_VALUE, "0",
         "Coil capacity (kW) must lie between 0.1 and 50000; 0 cannot be taken."},
        {"a negative capacity", kKw, kFluidOutlet, kPropylene, 0.0, V::IDC_DESIGN_VALUE, "-5",
         "Coil capacity (kW) must lie between 0.1 and 50000; -5 cannot be taken."},
        {"a capacity no coil has", kKw, kFluidOutlet, kPropylene, 0.0, V::IDC_DESIGN_VALUE, "1e300",
         "Coil capacity (kW) must lie between 0.1 and 50000; 1 × 10³⁰⁰ cannot be taken."},
        {"the smallest capacity", kKw, kFluidOutlet, kPropylene, 0.0, V::IDC_DESIGN_VALUE, "0.1", ""},
        {"the largest capacity", kKw, kFluidOutlet, kPropylene, 0.0, V::IDC_DESIGN_VALUE, "50000", ""},
        {"outlet air beyond the air states", kOutletAir, kFluidOutlet, kPropylene, 0.0, V::IDC_DESIGN_VALUE, "-1e300",
         "Outlet air temperature (°C) must lie between -50 and 80; -1 × 10³⁰⁰ cannot be taken."},
        {"no rows", kRows, kFluidOutlet, kPropylene, 0.0, V::IDC_DESIGN_VALUE, "0",
         "Number of rows must lie between 1 and 14; 0 cannot be taken."},
        {"more rows than the library rates", kRows, kFluidOutlet, kPropylene, 0.0, V::IDC_DESIGN_VALUE, "15",
         "Number of rows must lie between 1 and 14; 15 cannot be taken."},
        {"the most rows", kRows, kFluidOutlet, kPropylene, 0.0, V::IDC_DESIGN_VALUE, "14", ""},
        {"water leaving frozen", kOutletAir, kFluidOutlet, kPropylene, 0.0, V::IDC_FLUID_SIDE_VALUE, "-5",
         "Fluid outlet temperature (°C) must lie between 0 and 300; -5 cannot be taken."},
        {"water leaving at its freezing point", kOutletAir, kFluidOutlet, kPropylene, 0.0, V::IDC_FLUID_SIDE_VALUE,
         "0", ""},
        {"30 % ethylene glycol leaving at -5 °C", kOutletAir, kFluidOutlet, kEthylene, 30.0, V::IDC_FLUID_SIDE_VALUE,
         "-5", ""},
        {"30 % ethylene glycol leaving frozen", kOutletAir, kFluidOutlet, kEthylene, 30.0, V::IDC_FLUID_SIDE_VALUE,
         "-15", "Fluid outlet temperature (°C) must lie between -14.6 and 300; -15 cannot be taken."},
        {"leaving water beyond any tube", kOutletAir, kFluidOutlet, kPropylene, 0.0, V::IDC_FLUID_SIDE_VALUE, "1e300",
         "Fluid outlet temperature (°C) must lie between 0 and 300; 1 × 10³⁰⁰ cannot be taken."},
        {"a negative water flow", kOutletAir, kFlowLh, kPropylene, 0.0, V::IDC_FLUID_SIDE_VALUE, "-5",
         "Fluid flow (l/h) must lie between 1 and 36000000; -5 cannot be taken."},
        {"a water flow", kOutletAir, kFlowLh, kPropylene, 0.0, V::IDC_FLUID_SIDE_VALUE, "1500", ""},
        {"water that does not change", kOutletAir, kTempChange, kPropylene, 0.0, V::IDC_FLUID_SIDE_VALUE, "0",
         "Fluid temperature difference (K) must lie between 0.1 and 350; 0 cannot be taken."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaSect& coil = HeatingCoil();
        // The field not being typed in stays valid in each case: a duty of 30 is read as outlet
        // air and a fluid side value of 50 as an outlet temperature. A refusal can therefore only
        // come from the typed field.
        coil.inputs.dutyKind = c.dutyKind;
        coil.inputs.fluidSideKind = c.fluidSideKind;
        coil.inputs.glycolKind = c.glycolKind;
        coil.inputs.glycolPct = c.glycolPercent;
        auto view = Open(coil);
        // Read after opening, so that it is the value the coil holds just before the typing
        // starts.
        const double before = c.field == V::IDC_DESIGN_VALUE ? coil.inputs.dutyValue : coil.inputs.fluidSideValue;
        requests.clear();
        capture.clear();
        auto& edit = *qobject_cast<QLineEdit*>(view->Control(c.field));
        // Selecting the old text first makes the typed keys replace it; otherwise they would be
        // added to the figure already there.
        edit.selectAll();
        // Typing key by key passes through the field's own input checks, which setText would
        // bypass.
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        qobject_cast<QAbstractButton*>(view->Control(V::IDC_CALCULATE))->click();
        const double after = c.field == V::IDC_DESIGN_VALUE ? coil.inputs.dutyValue : coil.inputs.fluidSideValue;
        if (*c.refusal == 0) {
            EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
            EXPECT_FALSE(requests.empty()) << "rated";
            // If the typed text could not be read, the fallback of -1 would not match any value
            // accepted here, so the comparison fails.
            EXPECT_EQ(after, ReadTypedNumber(QString::fromLatin1(c.typed)).value_or(-1.0));
            continue;
        }
        // Comparing the whole list requires exactly one message: the field must not be reported a
        // second time by a later check.
        EXPECT_EQ(capture.texts(), QStringList{QString::fromUtf8(c.refusal)});
        EXPECT_TRUE(requests.empty()) << "nothing rated";
        EXPECT_EQ(after, before) << "the coil keeps its value";
    }
}

// In Italian and English, either decimal mark: the whole-number fields (safety margin, glycol
// share) refuse a fraction in words, once: the field shows the coil's value again, nothing is
// rated, and the next Calculate rates without a word; the inlet air takes it. No mark is read as
// nothing ("2,5" % never becomes 25 %).
TEST_F(WaterCoilViewTest, AFractionInAWholeNumberFieldIsRefusedAndADecimalFieldTakesIt)
{
    // Locale and decimal mark are crossed on purpose: Italian takes the point and US English the
    // comma. In the message the number is written with the locale's mark, so 30.5 typed in Italian
    // is reported as 30,5.
    const struct
    {
        const char* locale;
        int field;
        const char* typed;
        const char* refusal;  // empty: taken and rated
    } cases[] = {
        {"it_IT", V::IDC_SAFETY, "2,5", "Safety margin (%) takes whole numbers; 2,5 cannot be taken."},
        {"en_US", V::IDC_SAFETY, "2.5", "Safety margin (%) takes whole numbers; 2.5 cannot be taken."},
        {"it_IT", V::IDC_GLYCOL_PERCENT, "30.5", "Glycol share (%) takes whole numbers; 30,5 cannot be taken."},
        {"it_IT", V::IDC_SAFETY, "5", ""},
        {"it_IT", V::IDC_INLET_AIR_TEMP, "10,5", ""},
        {"en_US", V::IDC_INLET_AIR_TEMP, "10,5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " " << c.typed);
        // Set before the form is opened, so that its fields are filled and read under this locale.
        const ScopedLocale locale(c.locale);
        CBatteriaSect& coil = HeatingCoil();
        // A margin of 3 differs from each typed value, so a stored 2.5, a rounded 2 and a misread
        // 25 would all be noticed.
        ASSERT_TRUE(coil.SetInput(CBatteriaSect::Field::Safety, 3.0));
        auto view = Open(coil);
        requests.clear();
        capture.clear();
        auto& edit = *qobject_cast<QLineEdit*>(view->Control(c.field));
        edit.selectAll();
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        // Checked before calculating: a field that swallowed the mark would already show 25 here
        // and later pass as a whole number.
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.typed)) << "no mark dropped";
        qobject_cast<QAbstractButton*>(view->Control(V::IDC_CALCULATE))->click();
        if (*c.refusal == 0) {
            EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
            EXPECT_EQ(requests.size(), 1u);
            continue;
        }
        EXPECT_EQ(capture.texts(), QStringList{QString::fromUtf8(c.refusal)});
        EXPECT_TRUE(requests.empty()) << "nothing rated";
        EXPECT_EQ(coil.Input(CBatteriaSect::Field::Safety), 3.0);
        EXPECT_NE(edit.text(), QString::fromLatin1(c.typed)) << "the coil's value shows again";
        // After the refusal the field holds the coil's value again. A second Calculate must
        // therefore find nothing to complain about and rate exactly once.
        capture.clear();
        qobject_cast<QAbstractButton*>(view->Control(V::IDC_CALCULATE))->click();
        EXPECT_TRUE(capture.texts().isEmpty()) << "told once: " << qPrintable(capture.texts().join(u'\n'));
        EXPECT_EQ(requests.size(), 1u);
    }
}

// A value the coil holds outside its field's range, never typed since its kind changed, is
// refused by the calculation with the field's words: no coil is rated for it.
TEST_F(WaterCoilViewTest, ACoilHoldingAValueOutsideItsFieldsRangeIsNotRated)
{
    CBatteriaSect& coil = HeatingCoil();
    coil.inputs.dutyKind = 1;
    coil.inputs.dutyValue = 0.0;
    auto view = Open(coil);
    qobject_cast<QAbstractButton*>(view->Control(V::IDC_CALCULATE))->click();
    EXPECT_EQ(capture.texts(),
              QStringList{QStringLiteral("Coil capacity (kW) must lie between 0.1 and 50000; 0 cannot be taken.")});
    EXPECT_TRUE(requests.empty());
    // A row count of 0 marks a coil without a rating.
    EXPECT_EQ(coil.rating.rows, 0);
}

// Walks through the form's children instead of a list of ids, so a control added later is checked
// as well.
TEST_F(WaterCoilViewTest, EveryCaptionAndListEntryHasItsText)
{
    for (int type : {HeatingWaterCoil, CoolingWaterCoil}) {
        CBatteriaSect& coil = Unit({{type}, {Fan}}, 1);
        auto view = Open(coil);
        for (QLabel* label : view->findChildren<QLabel*>()) {
            // Controls carry their id as object name. A name that is no number gives 0 and is
            // treated as a caption.
            const int id = label->objectName().toInt();
            // results and the title show values, not captions
            const bool value = id == V::IDC_ROWS || id == V::IDC_DESIGNATION || id == V::IDC_TITLE
                               || label->frameShape() != QFrame::NoFrame;
            // A framed label is a result field and may be empty before a calculation; the rest
            // must have text.
            if (!value) {
                EXPECT_FALSE(label->text().trimmed().isEmpty()) << "label " << id;
            }
        }
        for (QComboBox* combo : view->findChildren<QComboBox*>()) {
            for (int i = 0; i < combo->count(); ++i)
                EXPECT_FALSE(combo->itemText(i).trimmed().isEmpty()) << "list " << combo->objectName().toInt() << " " << i;
        }
        for (QAbstractButton* button : view->findChildren<QAbstractButton*>())
            EXPECT_FALSE(button->text().trimmed().isEmpty()) << "button " << button->objectName().toInt();
    }
}

// An Italian user reads "2,5 mm" and "0,35 mm" as the form's other figures; the pick still means 2.5 mm.
// Every remark of the coil library and the separator's error show whole under the results, in
// each language, on the heating and the cooling coil's form.
TEST_F(WaterCoilViewTest, EveryRatingRemarkShowsWholeInEachLanguage)
{
    QList<int> remarks{47430, 102750};
    // Library codes are not text numbers; TextNumber gives the interface text that belongs to each
    // code.
    for (int code : {130, 131, 151, 10100, 10200, 10300, 10305, 10306, 10400})
        remarks.append(CoilWarningTexts::TextNumber(code));
    for (const char* language : {"English", "Italiano", "Finnish"}) {
        // The language is loaded before the form is opened, so its captions already have their
        // widths in that language.
        ASSERT_TRUE(g_Language.Open(QString::fromLatin1(language)));
        for (const bool cooling : {false, true}) {
            SCOPED_TRACE(testing::Message() << language << (cooling ? " cooling" : " heating"));
            CBatteriaSect& coil = cooling ? CoolingCoil() : HeatingCoil();
            auto view = Open(coil);
            view->show();
            for (int remark : remarks) {
                // The remark is set on the coil and the title is refreshed from it, which takes
                // the place of a real rating for each code.
                coil.SetCalcError(remark);
                view->UpdateTitleLabel(0, true);
                // Lets Qt finish the pending layout, since a text can only be judged as cut once
                // the label has its final size.
                QApplication::processEvents();
                const QStringList cut = CutFormTexts(*view);
                // Only the remark itself is looked for in the list of cut texts; captions have
                // their own test.
                EXPECT_FALSE(cut.contains(InterfaceText(remark))) << remark << " " << qPrintable(InterfaceText(remark));
            }
            SaveImageForReview(view->grab().toImage(), QStringLiteral("water-coil-remark-%1-%2")
                                                           .arg(QLatin1String(language))
                                                           .arg(cooling ? QStringLiteral("cooling") : QStringLiteral("heating")));
        }
    }
    // The language is a global object, so English is loaded again for the tests that follow.
    ASSERT_TRUE(g_Language.Open(QStringLiteral("English")));
}

// What the user typed stays with the coil when another section's form takes the pane before any
// calculation, in each language's decimal mark; the form shows it again, and nothing is rated.
TEST_F(WaterCoilViewTest, TypedInputsStayWithTheCoilWhileAnotherFormIsShown)
{
    const struct
    {
        const char* language;
        const char* locale;
        const char* inlet;
        const char* outlet;
    } cases[] = {{"English", "en_US", "10.5", "30.5"}, {"Italiano", "it_IT", "10,5", "30,5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(g_Language.Open(QString::fromLatin1(c.language)));
        const ScopedLocale locale(c.locale);
        CBatteriaSect& coil = HeatingCoil();
        auto view = Open(coil);
        view->show();
        requests.clear();
        const auto type = [&](int id, const char* text) {
            auto& edit = *qobject_cast<QLineEdit*>(view->Control(id));
            edit.setFocus();
            edit.selectAll();
            QTest::keyClicks(&edit, QString::fromLatin1(text));
        };
        type(V::IDC_INLET_AIR_TEMP, c.inlet);
        type(V::IDC_DESIGN_VALUE, c.outlet);
        type(V::IDC_SAFETY, "5");
        // the section pane shows another section's form, then this one again
        view->OnPaneViewHidden(0);
        view->hide();
        view->show();
        view->OnPaneViewShown(1);
        // Fills the fields from the coil again. The texts compared below therefore come from the
        // stored values and are not what was left in the fields after typing.
        view->UpdateData(false);
        EXPECT_EQ(coil.inputs.inletAirTempC, 10.5);
        EXPECT_EQ(coil.inputs.dutyValue, 30.5);
        EXPECT_EQ(coil.inputs.safetyPct, 5.0);
        EXPECT_EQ(Text(*view, V::IDC_INLET_AIR_TEMP), QString::fromLatin1(c.inlet));
        EXPECT_EQ(Text(*view, V::IDC_DESIGN_VALUE), QString::fromLatin1(c.outlet));
        EXPECT_EQ(Text(*view, V::IDC_SAFETY), QStringLiteral("5"));
        EXPECT_TRUE(requests.empty()) << "nothing is rated before Calcola";
        EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'|'));
    }
    ASSERT_TRUE(g_Language.Open(QStringLiteral("English")));
}

// Choosing what the duty or the fluid side field means never reads the old figure as the new
// one and never rates: a rated coil shows its figure of the new kind, a coil not rated is cleared.
TEST_F(WaterCoilViewTest, AChangedDutyOrFluidSideKindConvertsOrClearsItsFieldAndWaits)
{
    // Positions in the drop-down lists, not stored codes: capacity is at position 0 but stored as
    // duty kind 1, while the fluid side kinds are stored as their position.
    enum { kCapacityPosition = 0, kOutletPosition = 1, kRowsPosition = 2 };
    enum { kFluidOutletPosition = 0, kFlowLhPosition = 4 };
    for (const bool rated : {true, false}) {
        SCOPED_TRACE(rated ? "rated" : "not rated");
        const ScopedLocale locale("it_IT");
        CBatteriaSect& coil = HeatingCoil();
        coil.inputs.dutyKind = 2;
        coil.inputs.dutyValue = 30.5;
        if (rated) {
            // The rating is filled in by hand; a row count above 0 makes the coil count as rated.
            coil.rating.rows = 3;
            coil.rating.capacity = 75508;   // 87.8 kW
            coil.rating.outletAirTempC = 30.5;
            coil.rating.fluidOutletTempC = 50.0;
            coil.rating.fluidFlowLh = 3780.4;
        }
        auto view = Open(coil);
        requests.clear();
        Choose(*view, V::IDC_DUTY_KIND, kCapacityPosition);
        EXPECT_EQ(coil.inputs.dutyKind, 1);
        EXPECT_EQ(coil.inputs.dutyValue, rated ? 87.8 : 0.0);
        EXPECT_EQ(Text(*view, V::IDC_DESIGN_VALUE), rated ? QStringLiteral("87,8") : QStringLiteral("0"));
        // Each further change starts from the kind chosen before it, so the value must come from
        // the rating each time and not from the figure just shown.
        Choose(*view, V::IDC_DUTY_KIND, kRowsPosition);
        EXPECT_EQ(coil.inputs.dutyValue, rated ? 3.0 : 0.0);
        Choose(*view, V::IDC_DUTY_KIND, kOutletPosition);
        EXPECT_EQ(coil.inputs.dutyValue, rated ? 30.5 : 0.0);
        Choose(*view, V::IDC_FLUID_SIDE_KIND, kFlowLhPosition);
        EXPECT_EQ(coil.inputs.fluidSideKind, 4);
        // The water flow is taken as a whole number of litres per hour: 3780.4 becomes 3780.
        EXPECT_EQ(coil.inputs.fluidSideValue, rated ? 3780.0 : 0.0);
        Choose(*view, V::IDC_FLUID_SIDE_KIND, kFluidOutletPosition);
        EXPECT_EQ(coil.inputs.fluidSideValue, rated ? 50.0 : 0.0);
        EXPECT_TRUE(requests.empty()) << "nothing is rated before Calcola";
        // Changing a kind leaves the rating in place, which is what allows the next change to take
        // its figure from it.
        EXPECT_EQ(coil.rating.rows, rated ? 3 : 0);
    }
}

// Every caption and button of the heating and the cooling coil's form shows whole in each
// language, and follows a change of the interface language.
TEST_F(WaterCoilViewTest, EveryCaptionShowsWholeAndFollowsTheLanguage)
{
    for (const bool cooling : {false, true}) {
        CBatteriaSect& coil = cooling ? CoolingCoil() : HeatingCoil();
        auto view = Open(coil);
        view->show();
        // English comes last, so the global language is back to the one other tests expect without
        // a separate step.
        for (const char* language : {"Italiano", "Finnish", "English"}) {
            SCOPED_TRACE(testing::Message() << language << (cooling ? " cooling" : " heating"));
            ASSERT_TRUE(g_Language.Open(QString::fromLatin1(language)));
            // Loading a language does not by itself rewrite an open form; this hint asks it to.
            view->OnUpdate(nullptr, HintLanguageChanged, nullptr);
            QApplication::processEvents();
            EXPECT_EQ(Text(*view, 1024), InterfaceText(47010)) << "fin pitch caption";
            EXPECT_EQ(qobject_cast<QAbstractButton*>(view->Control(V::IDC_CALCULATE))->text(), InterfaceText(47090));
            EXPECT_EQ(qobject_cast<QAbstractButton*>(view->Control(V::IDC_COMPONENT_ONLY))->text(), InterfaceText(47820));
            EXPECT_EQ(Combo(*view, V::IDC_DUTY_KIND).itemText(0), InterfaceText(47240)) << "the list entries too";
            // Refilling a list clears its selection, so the form has to select the entry again.
            // Position 1 is the outlet air temperature.
            EXPECT_EQ(Combo(*view, V::IDC_DUTY_KIND).currentIndex(), 1) << "and the choice stays";
            // An empty list means that no text on the whole form is cut off in this language.
            EXPECT_EQ(CutFormTexts(*view), QStringList());
        }
    }
}

// Words and decimal marks come from different places: the language here is English while the
// locale is Italian, so an entry reads "Copper tubes 0,35 mm".
TEST_F(WaterCoilViewTest, ListEntriesWriteTheInterfaceLanguagesDecimalMark)
{
    const ScopedLocale italian("it_IT");
    CBatteriaSect& coil = HeatingCoil();
    // Starts at the first pitch, so that picking position 1 is a real change.
    coil.options.finPitchMm = 2.0;
    auto view = Open(coil);
    const struct
    {
        int id;
        int position;
        const char* shown;
    } cases[] = {
        {V::IDC_FIN_PITCH, 0, "2,0 mm"},
        {V::IDC_FIN_PITCH, 1, "2,5 mm"},
        {V::IDC_TUBE, 0, "Copper tubes 0,35 mm"},
        {V::IDC_FIN, 0, "Aluminium fins 0,11 mm"},
        {V::IDC_GEOMETRY, 0, "P3012"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Combo(*view, c.id).itemText(c.position), QString::fromUtf8(c.shown)) << c.id;
    Choose(*view, V::IDC_FIN_PITCH, 1);
    // The comma is only for display: the pick must store 2.5, and neither 2 nor 25 as a misread
    // "2,5 mm" would give.
    EXPECT_DOUBLE_EQ(coil.options.finPitchMm, 2.5);
}

} // namespace
