/*
 * Opens the tabbed view of a multi-zone section on a real document and compares its pages with the
 * section behind them. Each test adds a section, opens the view on it and reads the page controls
 * directly. Choices in the grid reach the section at once, while the outlets field is stored and
 * shown again only through the document's update hints. The fixture therefore ties the offer's
 * session to its own document and counts the section-changed calls.
 */
#include "sections/coils/widgets/CMultizonaTabView.h"

#include "app/InterfaceText.h"
#include "controls/CEditH.h"
#include "offer/CZEFDoc.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/widgets/SectionViewClasses.h"
#include "sections/coils/SampleMultizoneTest.h"
#include "sections/coils/widgets/CBatteriaBaseView.h"
#include "sections/coils/widgets/CMultizonaTab1.h"
#include "support/GridChoice.h"
#include "support/ReviewImages.h"

#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using Page = CMultizonaTabView::Page;

class MultizoneViewTest : public SampleMultizoneTest
{
protected:
    void SetUp() override
    {
        SampleMultizoneTest::SetUp();
        SectionViewClasses::RegisterClass<CMultizonaTab1>();
        SectionViewClasses::RegisterClass<CBatteriaBaseView>();
        offer.EditSession().m_pDoc = &document;
        // The handler is shared by the whole program and captures this fixture, so the earlier one
        // is kept and put back in TearDown; left in place it would count into a destroyed object.
        previousHandler = SetSectionChangedHandler([this] { ++sectionChanges; });
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse, before the base tears down. The document is a member of this
        // class and is destroyed before the base part, so the session must not go on pointing at
        // it.
        SetSectionChangedHandler(previousHandler);
        offer.EditSession().m_pDoc = nullptr;
        SampleMultizoneTest::TearDown();
    }

    // The view as the main frame makes it for the section, shown.
    std::unique_ptr<CMultizonaTabView> Open(CMultizonaSect& section)
    {
        auto view = std::make_unique<CMultizonaTabView>(&document);
        // The section and its type code have to be in place before OnInitialUpdate, because the
        // pages and their coils are expected to be there when it returns.
        view->m_pSect = &section;
        view->m_nTypeCode = section.GetTypeCode();
        view->OnInitialUpdate();
        // The fixed size lays out the tab bar for the mouse clicks and gives the saved images the
        // same extent in each run.
        view->resize(1400, 320);
        view->show();
        return view;
    }

    template <class View>
    static View* PageOf(const CMultizonaTabView& view, int page)
    {
        // Gives null when the page is of another class, so the tests assert the pointer before
        // using it.
        return dynamic_cast<View*>(view.GetTabView(page));
    }

    CZEFDoc document;
    int sectionChanges = 0;
    SectionChangedHandler previousHandler;
};

} // namespace

TEST_F(MultizoneViewTest, ThreeTabsTheSectionsPageAndOneFormPerCoil)
{
    CMultizonaSect& section = AddMultizone();
    auto view = Open(section);
    ASSERT_EQ(view->count(), 3);
    EXPECT_EQ(view->tabText(Page::SectionPage), InterfaceText(CMultizonaTabView::kSectionText));
    EXPECT_EQ(view->tabText(Page::HeatingCoilPage), InterfaceText(CMultizonaTabView::kHeatingCoilText));
    EXPECT_EQ(view->tabText(Page::CoolingCoilPage), InterfaceText(CMultizonaTabView::kCoolingCoilText));
    EXPECT_NE(view->tabText(Page::HeatingCoilPage), view->tabText(Page::CoolingCoilPage)) << "texts of their own";
    EXPECT_EQ(view->currentIndex(), int(Page::SectionPage));

    auto* own = PageOf<CMultizonaTab1>(*view, Page::SectionPage);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->m_pSect, &section);
    EXPECT_EQ(own->Grid().Grid().GetRowCount(), 2) << "the two arrangement options";
    // The view is shown and this page is the current one, so a false isVisible() means that the
    // control itself is hidden and not merely covered by another tab.
    for (int id : {int(CMultizonaTab1::IDC_OUTLETS), int(CMultizonaTab1::IDC_OUTLETS_CAPTION),
                   int(CMultizonaTab1::IDC_OUTLETS_LIMIT), int(CMultizonaTab1::IDOK), int(CMultizonaTab1::IDCANCEL)})
        EXPECT_FALSE(own->Control(id)->isVisible()) << id;
    EXPECT_EQ(qobject_cast<CEditH*>(own->Control(CMultizonaTab1::IDC_OUTLETS))->text(), QStringLiteral("2"));

    auto* heating = PageOf<CBatteriaBaseView>(*view, Page::HeatingCoilPage);
    auto* cooling = PageOf<CBatteriaBaseView>(*view, Page::CoolingCoilPage);
    ASSERT_NE(heating, nullptr);
    ASSERT_NE(cooling, nullptr);
    // Each form points at the coil object inside the section, not at a copy.
    EXPECT_EQ(heating->m_pSect, &section.HeatingCoil());
    EXPECT_EQ(cooling->m_pSect, &section.CoolingCoil());
    EXPECT_EQ(heating->m_nTypeCode, 4);
    EXPECT_EQ(cooling->m_nTypeCode, 3);
    // Both coil pages lie behind the section page, where isVisible() would be false for either.
    // isVisibleTo() asks whether the control would show if its page did.
    EXPECT_TRUE(cooling->Control(CBatteriaBaseView::IDC_SEPARATOR)->isVisibleTo(cooling)) << "a cooling coil's form";
    EXPECT_FALSE(heating->Control(CBatteriaBaseView::IDC_SEPARATOR)->isVisibleTo(heating));
    SaveImageForReview(view->grab().toImage(), QStringLiteral("multizone-section-page"));
}

TEST_F(MultizoneViewTest, EveryTabCanBeChosenByMouse)
{
    CMultizonaSect& section = AddMultizone();
    auto view = Open(section);
    QTabBar* tabs = view->tabBar();
    // The view opens on the section page, so that page is clicked last: each click has to change
    // the current tab, and one without effect would fail.
    for (int page : {int(Page::CoolingCoilPage), int(Page::HeatingCoilPage), int(Page::SectionPage)}) {
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(page).center());
        EXPECT_EQ(view->currentIndex(), page);
    }
    view->setCurrentIndex(Page::CoolingCoilPage);
    SaveImageForReview(view->grab().toImage(), QStringLiteral("multizone-cooling-coil-page"));
}

TEST_F(MultizoneViewTest, AChoiceOnThePageIsTheSectionsAndRecomputesTheUnit)
{
    CMultizonaSect& section = AddMultizone();
    auto view = Open(section);
    auto* own = PageOf<CMultizonaTab1>(*view, Page::SectionPage);
    ASSERT_NE(own, nullptr);
    // Counts from here, so that calls made while the view was opened do not add to those of the
    // two choices.
    sectionChanges = 0;
    ASSERT_TRUE(ChooseInGrid(own->Grid(), CMultizonaSect::kArrangementKind, CMultizonaSect::kSingleCoilArrangement));
    ASSERT_TRUE(ChooseInGrid(own->Grid(), CMultizonaSect::kHeatingCoilKind, CMultizonaSect::kNoHeatingCoil));
    EXPECT_TRUE(section.IsSingleCoilArrangement());
    EXPECT_GE(sectionChanges, 2) << "each choice recomputes the unit";
    EXPECT_TRUE(section.m_state.redraw);

    // the outlets go into the section on the save hint and come back on the recompute hint
    auto* outlets = qobject_cast<CEditH*>(own->Control(CMultizonaTab1::IDC_OUTLETS));
    outlets->setText(QStringLiteral("4"));
    document.UpdateAllViews(nullptr, HintWriteControls);
    EXPECT_EQ(section.outlets, 4);
    // 5 differs from the 4 just stored, so the field can show it only by reading the section
    // again.
    section.outlets = 5;
    document.UpdateAllViews(nullptr, HintRecompute);
    EXPECT_EQ(outlets->text(), QStringLiteral("5"));
}

TEST_F(MultizoneViewTest, AViewMadeAgainKeepsTheCoilsInputs)
{
    CMultizonaSect& section = AddMultizone();
    // The two temperatures differ, so the test notices inputs exchanged between the coils as well
    // as inputs overwritten by a form's empty fields.
    section.HeatingCoil().inputs.fluidInletTempC = 82.0;
    section.CoolingCoil().inputs.fluidInletTempC = 6.0;
    auto view = Open(section);
    EXPECT_EQ(section.HeatingCoil().inputs.fluidInletTempC, 82.0);
    EXPECT_EQ(section.CoolingCoil().inputs.fluidInletTempC, 6.0);
}

// A rated cooling coil of the section, as it comes back from its stored row, shows on its page the
// rows with their margin and the rating's remark, as after its rating.
TEST_F(MultizoneViewTest, ACoolingCoilOpenedAgainShowsItsRowsAndRemark)
{
    CMultizonaSect& section = AddMultizone();
    CBatteriaSect& coil = section.CoolingCoil();
    // The result is written by hand and no rating runs, so the page has to build its text from the
    // stored fields: 8 rows and a margin of 4.5 give "NR 8 (4.5%)".
    coil.rating.rows = 8;
    coil.rating.marginReachedPct = 4.5;
    coil.rating.warningTextNumber = 1140670;
    coil.SetCalcError(coil.rating.warningTextNumber);
    auto view = Open(section);
    auto* page = PageOf<CBatteriaBaseView>(*view, Page::CoolingCoilPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(page->Control(CBatteriaBaseView::IDC_ROWS))->text(), QStringLiteral("NR 8 (4.5%)"));
    // Looks through all labels of the page by text, so the test does not depend on which control
    // carries the remark.
    const QList<QLabel*> labels = page->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](const QLabel* label) { return label->text() == InterfaceText(1140670); }))
        << qPrintable(InterfaceText(1140670));
}
