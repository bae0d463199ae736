/*
 * Types targets into the check page, presses its button and compares the coil's check inputs, its
 * check result and the page's texts and colour. Other tests move or add sections and refresh the
 * tab view, to see the check tab leave and return with the coil's place in the row. One scripted
 * result answers each rating, and its inputs are kept in a list, so a test can tell what was asked
 * last. A page class has to be registered before a view is opened, as the view makes its pages
 * from that registry.
 */
#include "app/InterfaceText.h"
#include "offer/CZEFDoc.h"
#include "platform/coillib/CoilRecords.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/LocaleNumbers.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/widgets/SectionViewClasses.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilCheck.h"
#include "sections/coils/CoilTestUnit.h"
#include "sections/coils/widgets/CBatteriaBaseView.h"
#include "sections/coils/widgets/CBatteriaTabView.h"
#include "sections/coils/widgets/CBatteriaVerificaPage.h"
#include "support/OfferBackedUnit.h"
#include "support/SampleEnglishTest.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include <memory>
#include <vector>

// The coil check page and the coil tab view on real sections of a new offer, with a scripted
// coil library.

namespace {

using namespace SectionType;
using P = CBatteriaVerificaPage;
namespace CoilOut = coillib::CoilOut;

class CoilCheckPageTest : public SampleEnglishTest
{
protected:
    void SetUp() override
    {
        SampleEnglishTest::SetUp();
        SectionViewClasses::RegisterClass<CBatteriaBaseView>();
        SectionViewClasses::RegisterClass<CBatteriaVerificaPage>();
        // The document has to hold its new offer before the unit can be built on it.
        document.OnNewDocument();
        offer = std::make_unique<OfferBackedUnit>(*document.GetOffer());
        SizeUnit(*offer);
        offer->EditTreatment().m_bTreatmentCalc = 0;
    }
    void TearDown() override
    {
        // Puts an empty entry in place of each page class, so that later tests do not find the
        // ones registered here.
        SectionViewClasses::Register(QString::fromLatin1(CBatteriaBaseView::kClassName), {});
        SectionViewClasses::Register(QString::fromLatin1(CBatteriaVerificaPage::kClassName), {});
    }

    // The unit's sections; the coil at the 1-based position, rated: 4 rows on 1200 x 900 mm.
    CBatteriaSect& Unit(std::initializer_list<RowSection> row, int coilPosition)
    {
        // Clears the row first, so that a test can lay out a second unit in the same offer.
        offer->ClearSections();
        BuildSectionRow(*offer, row);
        return Rated(coilPosition);
    }
    CBatteriaSect& Rated(int position)
    {
        // Positions count from 1 here, while GetSection counts from 0. The cast to a reference
        // throws if that section is not a coil, so a wrong position ends the test instead of
        // handing on a null pointer.
        auto& coil = dynamic_cast<CBatteriaSect&>(*offer->GetSection(position - 1));
        coil.inputs.airFlowM3h = offer->GetAirFlow(position);
        // The design result is filled in directly, so a check has a rated coil to start from while
        // the list of recorded ratings stays empty.
        coil.rating.rows = 4;
        coil.rating.circuits = 12;
        coil.rating.ratedFinnedLengthMm = 1200.0;
        coil.rating.ratedFinnedHeightMm = 900.0;
        coil.rating.fluidFlowLh = 5000.0;
        coil.rating.designation = QStringLiteral("CW P3012 4R-1");
        return coil;
    }

    // Rates at 60000 kcal/h with air leaving at 35 °C.
    CoilRateFunction Scripted()
    {
        // The answer does not depend on the input, which is only recorded. The function holds this
        // fixture, so a page that uses it must be gone before the fixture is; the tests see to
        // that by keeping their pages in local pointers.
        return [this](const coillib::CoilRatingInput& in, coillib::CoilRatingResult& out) {
            checks.push_back(in);
            out[CoilOut::CapacityKcalh] = 60000.0;
            out[CoilOut::OutletAirTemperature] = 35.0;
            out[CoilOut::OutletRelativeHumidity] = 20.0;
            out[CoilOut::FluidOutletTemperatureOut] = 35.0;
            out[CoilOut::FluidFlowLhOut] = 4800.0;
            out[CoilOut::RowsOut] = 4.0;
            out[CoilOut::CircuitsOut] = 12.0;
            out.designation = QStringLiteral("SCRIPTED");
            return 1;
        };
    }

    std::unique_ptr<P> OpenPage(CBatteriaSect& coil)
    {
        auto page = std::make_unique<P>(nullptr);
        page->m_pSect = &coil;
        page->m_nTypeCode = coil.GetTypeCode();
        // Set before OnInitialUpdate, so that a rating made while the page opens would already go
        // to the script.
        page->SetRateFunction(Scripted());
        page->OnInitialUpdate();
        return page;
    }
    std::unique_ptr<CBatteriaTabView> OpenTabView(CBatteriaSect& coil)
    {
        auto view = std::make_unique<CBatteriaTabView>(&document);
        view->m_pSect = &coil;
        view->m_nTypeCode = coil.GetTypeCode();
        view->OnInitialUpdate();
        // The pages exist only once OnInitialUpdate has run, so the script can be handed to them
        // no earlier.
        ScriptPages(*view);
        return view;
    }
    void ScriptPages(CBatteriaTabView& view)
    {
        // Tab 0 is the form and tab 1 the check. A coil may have no check tab, and a page may fail
        // to be made, so an absent page is passed over.
        if (auto* form = dynamic_cast<CBatteriaBaseView*>(view.GetTabView(0)))
            form->SetRateFunction(Scripted());
        if (auto* page = dynamic_cast<P*>(view.GetTabView(1)))
            page->SetRateFunction(Scripted());
    }

    // Controls carry their number as object name, so they are found by its decimal text.
    static QWidget* Control(const QWidget& page, int id) { return page.findChild<QWidget*>(QString::number(id)); }
    static QString Text(const QWidget& page, int id)
    {
        // Tries an edit field first and takes the control for a label otherwise, so the id has to
        // name one of these two kinds.
        if (auto* edit = qobject_cast<QLineEdit*>(Control(page, id)))
            return edit->text();
        return qobject_cast<QLabel*>(Control(page, id))->text();
    }
    static QColor OutletColour(const P& page)
    {
        return Control(page, P::IDC_OUTLET_TEMP)->palette().color(QPalette::WindowText);
    }
    static void Type(QWidget& page, int id, double value)
    {
        // Only fills the field, in the number format of the program. The value reaches the coil
        // when the page is calculated or left.
        qobject_cast<QLineEdit*>(Control(page, id))->setText(TypedNumberText(value));
    }

    ScopedSectionConfig config;
    CZEFDoc document;
    // Declared after the document, so it is destroyed first, while the offer it works on still
    // exists.
    std::unique_ptr<OfferBackedUnit> offer;  // the document's offer
    std::vector<coillib::CoilRatingInput> checks;
    platform::MessageCapture capture;
};

} // namespace

TEST_F(CoilCheckPageTest, ThePageStartsOnTheOutletTemperatureWithItsCaptions)
{
    CBatteriaSect& coil = Unit({{CoolingWaterCoil}, {Fan}}, 1);
    auto page = OpenPage(coil);
    auto& mode = *qobject_cast<QComboBox*>(Control(*page, P::IDC_MODE));
    ASSERT_EQ(mode.count(), 3);
    EXPECT_EQ(mode.currentIndex(), CoilCheck::OutletAirTemperature);
    // An entry's index, its stored data and the CoilCheck mode are the same number, so a changed
    // order of the list would select the wrong mode.
    for (int item = 0; item < 3; ++item) {
        EXPECT_EQ(mode.itemText(item), InterfaceText(P::kModeTexts[item]));
        EXPECT_EQ(mode.itemData(item).toInt(), item);
    }
    for (int id : {P::IDC_COIL_CAPTION, P::IDC_INLET_AIR_CAPTION, P::IDC_FLUID_INLET_CAPTION, P::IDC_CAPACITY_CAPTION,
                   P::IDC_FLUID_CAPTION}) {
        const QString caption = Text(*page, id);
        EXPECT_FALSE(caption.isEmpty() || caption.startsWith(u'#')) << id << qPrintable(caption);
    }
    const auto* designation = Control(*page, P::IDC_DESIGNATION);
    EXPECT_EQ(designation->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_TRUE(designation->font().bold());
}

// The outlet temperature turns red while the coil delivers less than asked, in each mode.
TEST_F(CoilCheckPageTest, TheOutletTemperatureIsRedWhileTheCoilFallsShort)
{
    // The script reaches 35 °C and 60000 kcal/h, which is 60000 / 860 = 69.77 kW. Each pair of
    // cases asks for a little more and then for less than that: 36 and 34 °C, 60001 and 50000
    // kcal/h, 69.8 and 69.5 kW.
    const struct
    {
        const char* what;
        qint16 mode;
        double target;
        bool red;
    } cases[] = {
        {"outlet asked warmer than reached", CoilCheck::OutletAirTemperature, 36.0, true},
        {"outlet asked cooler than reached", CoilCheck::OutletAirTemperature, 34.0, false},
        {"more kcal/h asked", CoilCheck::CapacityKcalh, 60001.0, true},
        {"fewer kcal/h asked", CoilCheck::CapacityKcalh, 50000.0, false},
        {"more kW asked", CoilCheck::CapacityKW, 69.8, true},
        {"fewer kW asked", CoilCheck::CapacityKW, 69.5, false},
    };
    CBatteriaSect& coil = Unit({{CoolingWaterCoil}, {Fan}}, 1);
    auto page = OpenPage(coil);
    // One page serves all the cases, and red and black alternate, so a colour left over from the
    // case before would fail.
    for (const auto& c : cases) {
        auto& mode = *qobject_cast<QComboBox*>(Control(*page, P::IDC_MODE));
        // The mode comes before the target, because the same field is read as °C, kcal/h or kW
        // according to it.
        mode.setCurrentIndex(c.mode);
        Type(*page, P::IDC_INLET_TEMP, 10.0);
        Type(*page, P::IDC_TARGET, c.target);
        qobject_cast<QAbstractButton*>(Control(*page, P::IDC_CALCULATE))->click();
        EXPECT_EQ(coil.checkInputs.targetKind, c.mode) << c.what;
        EXPECT_EQ(coil.checkInputs.target, c.target) << c.what;
        EXPECT_EQ(OutletColour(*page), c.red ? QColor(255, 0, 0) : QColor(0, 0, 0)) << c.what;
        EXPECT_EQ(coil.checkResult.met, !c.red) << c.what;
    }
    // the last check met 69.5 kW exactly: 69.5 · 860 = 59770 kcal/h
    EXPECT_EQ(Text(*page, P::IDC_CAPACITY_KCALH), ShownNumberText(59770.0, 0));
    EXPECT_EQ(Text(*page, P::IDC_CAPACITY_KW), ShownNumberText(69.5, 2));
    // 4800 is the scripted flow of the check, not the 5000 l/h that the coil holds from its design
    // rating.
    EXPECT_EQ(Text(*page, P::IDC_FLUID_FLOW), ShownNumberText(4800.0, 0));
    EXPECT_EQ(Text(*page, P::IDC_FLUID_INLET_SHOWN), ShownNumberText(45.0, 2));
}

TEST_F(CoilCheckPageTest, APostHeatingCoilSharesTheOutletAskedForWithTheOffer)
{
    CBatteriaSect& coil = Unit({{CoolingWaterCoil}, {HeatingWaterCoil}, {Fan}}, 2);
    // Looks at the sections before the coil and, finding the cooling coil there, marks this one as
    // post-heating. The page reads that mark, so this has to come before it is opened.
    coil.CheckUpstreamSections();
    ASSERT_TRUE(coil.inputs.postHeating);
    // The offer's 28 and the coil's own 5 differ, so the test sees which one the page takes:
    // opening it replaces the 5 by the 28.
    offer->EditTreatment().m_dTreatmentValues[TreatmentDesign::CheckAirOutletTemp] = 28.0;
    coil.checkInputs.target = 5.0;
    auto page = OpenPage(coil);
    EXPECT_EQ(ReadTypedNumber(Text(*page, P::IDC_TARGET)), 28.0);
    EXPECT_EQ(coil.checkInputs.target, 28.0);

    Type(*page, P::IDC_TARGET, 31.0);
    // Leaving the tab is enough to store the typed 31, in the coil and in the offer alike; no
    // calculation is needed.
    page->OnTabPageLeaving();
    EXPECT_EQ(coil.checkInputs.target, 31.0);
    EXPECT_EQ(offer->Treatment().m_dTreatmentValues[TreatmentDesign::CheckAirOutletTemp], 31.0);

    // a coil without a role in the treatment keeps its own
    CBatteriaSect& own = Unit({{CoolingWaterCoil}, {Fan}}, 1);
    own.checkInputs.target = 12.0;
    auto ownPage = OpenPage(own);
    Type(*ownPage, P::IDC_TARGET, 14.0);
    ownPage->OnTabPageLeaving();
    EXPECT_EQ(own.checkInputs.target, 14.0);
    // Still the 31 stored by the post-heating coil: the 14 typed for this coil stays in the coil.
    EXPECT_EQ(offer->Treatment().m_dTreatmentValues[TreatmentDesign::CheckAirOutletTemp], 31.0);
}

TEST_F(CoilCheckPageTest, ACoolingCoilHasTheFormAndTheCheckTabUntilAHeatingCoilStandsBeforeIt)
{
    CBatteriaSect& coil = Unit({{CoolingWaterCoil}, {HeatingWaterCoil}, {Fan}}, 1);
    auto view = OpenTabView(coil);
    ASSERT_EQ(view->count(), 2);
    EXPECT_EQ(view->tabText(0), InterfaceText(CBatteriaTabView::kCoolingWaterText));
    EXPECT_EQ(view->tabText(1), InterfaceText(CBatteriaTabView::kCheckText));
    EXPECT_NE(dynamic_cast<CBatteriaBaseView*>(view->GetTabView(0)), nullptr);
    EXPECT_NE(dynamic_cast<P*>(view->GetTabView(1)), nullptr);
    EXPECT_FALSE(view->tabIcon(0).isNull());

    // the heating coil moves before it: the check tab goes at the next refresh
    view->ActivateTab(1);
    // Indexes count from 0 here: the heating coil goes from the second place to the first and so
    // stands before the cooling coil.
    offer->MoveSectionAt(1, 0);
    // The tabs are matched to the row when the pane is shown again. The check tab was the current
    // one, so the view has to fall back to the form.
    view->OnPaneViewShown(0);
    EXPECT_EQ(view->count(), 1);
    EXPECT_EQ(view->currentIndex(), 0);

    // and moved away it comes back
    offer->MoveSectionAt(0, 1);
    view->OnPaneViewShown(0);
    ASSERT_EQ(view->count(), 2);
    EXPECT_EQ(view->tabText(1), InterfaceText(CBatteriaTabView::kCheckText));
    // A caption alone would not do: the tab that comes back must hold a check page tied to the
    // same coil.
    auto* page = dynamic_cast<P*>(view->GetTabView(1));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_pSect, &coil);
    // A check tab left out because of the coil's place is no failure to make a page, so no message
    // may appear.
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_F(CoilCheckPageTest, APostHeatingCoilHasItsCheckUntilASecondPostHeatingCoilFollows)
{
    CBatteriaSect& coil = Unit({{CoolingWaterCoil}, {HeatingWaterCoil}, {Fan}}, 2);
    auto view = OpenTabView(coil);
    ASSERT_EQ(view->count(), 2);
    EXPECT_EQ(view->tabText(0), InterfaceText(CBatteriaTabView::kPostHeatingText));
    EXPECT_EQ(view->tabText(1), InterfaceText(CBatteriaTabView::kPostHeatingCheckText));

    // a heating coil after it becomes the second post-heating coil
    CBaseSect* second = offer->CreateSection(HeatingWaterCoil, 2);
    second->m_state.loaded = true;
    // The new coil goes in at index 2, between the first heating coil and the fan. The row is
    // numbered again before the coil looks at the sections ahead of it.
    offer->RenumberSections(false);
    dynamic_cast<CBatteriaSect&>(*second).CheckUpstreamSections();
    view->OnPaneViewShown(0);
    // This view belongs to the first post-heating coil, so it is the earlier coil that loses its
    // check when another follows.
    EXPECT_EQ(view->count(), 1);

    // a plain heating coil has no check
    view.reset();
    // The old view is closed by now, because Unit() clears the sections that it points to.
    CBatteriaSect& plain = Unit({{HeatingWaterCoil}, {Fan}}, 1);
    auto plainView = OpenTabView(plain);
    EXPECT_EQ(plainView->count(), 1);
    EXPECT_EQ(plainView->tabText(0), InterfaceText(CBatteriaTabView::kHeatingWaterText));
}

TEST_F(CoilCheckPageTest, APageThatCannotBeMadeIsSaid)
{
    CBatteriaSect& coil = Unit({{CoolingWaterCoil}, {Fan}}, 1);
    // Replaces the entry made in SetUp by an empty one, so the page cannot be created; the next
    // test's SetUp registers it again.
    SectionViewClasses::Register(QString::fromLatin1(CBatteriaVerificaPage::kClassName), {});
    auto view = OpenTabView(coil);
    EXPECT_EQ(view->count(), 1);
    // The message counts tabs from 1, so the check page at index 1 is "tabview 2".
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Unable to create tabview 2")});

    capture.clear();
    SectionViewClasses::Register(QString::fromLatin1(CBatteriaBaseView::kClassName), {});
    auto empty = OpenTabView(coil);
    EXPECT_EQ(empty->count(), 0);
    // Neither class can be made now, yet only the first is reported: without its form the view
    // does not go on to the check page.
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Unable to create tabview 1")});
}

// Rating the coil in the form checks it again on the check page.
TEST_F(CoilCheckPageTest, AFormRatingChecksTheCoilAgain)
{
    CBatteriaSect& coil = Unit({{CoolingWaterCoil}, {Fan}}, 1);
    coil.inputs.finnedLengthMm = 1200;
    coil.inputs.finnedHeightMm = 900;
    coil.inputs.dutyValue = 13.0;
    // The check's inputs are put on the coil before the view opens, as nobody types on the check
    // page in this test.
    coil.checkInputs.inletAirTempC = 10.0;
    coil.checkInputs.inletRhPct = 50.0;
    coil.checkInputs.target = 20.0;
    auto view = OpenTabView(coil);
    ASSERT_EQ(view->count(), 2);
    qobject_cast<QAbstractButton*>(Control(*view->GetTabView(0), CBatteriaBaseView::IDC_CALCULATE))->click();
    // The design rating may ask the library more than once, so only a lower bound is given; the
    // check has to be the last to ask.
    ASSERT_GE(checks.size(), 2u) << "the design rating, then the check";
    // 10 °C is the inlet air entered for the check, which shows that the last rating was the
    // check's.
    EXPECT_EQ(checks.back()[coillib::CoilIn::AirInletTemperature], 10.0);
    EXPECT_TRUE(coil.checkResult.met);
    EXPECT_EQ(Text(*view->GetTabView(1), P::IDC_DESIGNATION), coil.rating.designation);
    // The script reaches 35 °C, but a target that is met becomes the result, so the coil reports
    // the 20 °C asked for.
    EXPECT_EQ(coil.checkResult.outletAirTempC, 20.0);
}
