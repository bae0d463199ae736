/*
 * Opens a mixing chamber's form page on a document, works its fields, grid and check box as a user
 * would, and checks what arrives in the section and in the offer's unit. Each test builds a
 * chamber, passes it to Open, then types, chooses or saves, and compares the page's text with the
 * chamber's values. Two replaced global handlers count the notices that leave the page, so a test
 * can tell a grid change from a section change. The chamber is declared before the page that
 * points at it, so it is destroyed later.
 */
#include "offer/CZEFDoc.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/widgets/CTabFormView.h"
#include "sections/mixing/CCamereMiscela.h"
#include "sections/mixing/widgets/CBaseGridRT.h"
#include "support/AccessoryCatalogueRow.h"
#include "support/GridChoice.h"
#include "support/SampleEnglishTest.h"
#include "support/ScopedSectionConfig.h"
#include "ToldChamber.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// kinds 41 (93 the default, 94, 229, 482) and 263 (716 the default, 480, 717) for a section type
QList<CAccessoriADOAccessor> ChamberCatalogue(int type)
{
    QList<CAccessoriADOAccessor> rows;
    for (int value : {93, 94, 229, 482})
        rows.append(AccessoryCatalogueRow(type, 41, value, value == 93));
    for (int value : {716, 480, 717})
        rows.append(AccessoryCatalogueRow(type, 263, value, value == 716));
    return rows;
}

// Shared set-up for the page tests: the document, the two notice counters and the handlers they
// displace. SetUp has to run before Open, which takes the offer from the document.
class ChamberPageTest : public SampleEnglishTest
{
protected:
    void SetUp() override
    {
        // A fatal assertion in the base set-up returns from that function alone, so the failure is
        // checked here before the document is touched.
        SampleEnglishTest::SetUp();
        if (HasFatalFailure())
            return;
        document.OnNewDocument();
        // Each setter hands back the handler it replaces, which is kept for TearDown.
        previousChanged = SetSectionChangedHandler([this] { ++sectionChanges; });
        previousGrid = SetGridValueChangedHandler([this] { ++gridChanges; });
    }
    void TearDown() override
    {
        // The counting handlers hold this fixture's address, which is gone after the test, so the
        // earlier ones must go back.
        SetSectionChangedHandler(previousChanged);
        SetGridValueChangedHandler(previousGrid);
    }

    // The page of the section after its initial update, its grid rows from the catalogue given.
    void Open(CBaseGridRT& page, CBaseSect& section)
    {
        // Unit, section and type code are set before the initial update, after which the tests
        // find the section's values in the fields. The page keeps a plain pointer, so the section
        // must outlive it.
        section.m_pUnit = document.GetOffer();
        page.m_pSect = &section;
        page.m_nTypeCode = section.GetTypeCode();
        page.OnInitialUpdate();
        page.Grid().Rows().LoadAccessoryRows(section.LoadAccessoryCatalogue(ChamberCatalogue(section.GetTypeCode())));
    }

    // Members are built in this order and destroyed in reverse, so the configuration is there for
    // the document's whole life.
    ScopedSectionConfig config;
    CZEFDoc document;
    int sectionChanges = 0;
    int gridChanges = 0;
    SectionChangedHandler previousChanged;
    SectionChangedHandler previousGrid;
};

} // namespace

TEST_F(ChamberPageTest, Dialog210AndTheAirFlow)
{
    CCamereMiscela chamber(7, true);
    chamber.airFlowM3h = 5400;
    // The length is shown without its fraction, not rounded: 910.8 gives 910, where rounding would
    // give 911.
    chamber.m_dLength = 910.8;
    CBaseGridRT page(&document);
    Open(page, chamber);
    // isHidden can be asked before the page is shown; isVisible would be false for each control at
    // this point.
    EXPECT_TRUE(page.Control(CBaseGridRT::IDC_VERTICAL)->isHidden());
    EXPECT_TRUE(page.Control(CBaseGridRT::IDC_VIEW)->isHidden());
    EXPECT_FALSE(page.Control(CBaseGridRT::IDC_VIEW)->isEnabled());
    EXPECT_EQ(qobject_cast<QLabel*>(page.Control(CBaseGridRT::IDC_AIR_FLOW_CAPTION))->text(), u"Air flow (m³/h)");
    EXPECT_EQ(qobject_cast<QCheckBox*>(page.Control(CBaseGridRT::IDC_VERTICAL))->text(), u"Vertical execution");
    EXPECT_EQ(qobject_cast<QLineEdit*>(page.Control(CBaseGridRT::IDC_LENGTH))->text(), u"910");
    auto* airFlow = qobject_cast<QLineEdit*>(page.Control(CBaseGridRT::IDC_AIR_FLOW));
    EXPECT_EQ(airFlow->text(), u"5400");

    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    airFlow->setFocus();
    airFlow->selectAll();
    QTest::keyClicks(airFlow, QStringLiteral("12."));
    EXPECT_DOUBLE_EQ(chamber.airFlowM3h, 12) << "\"12.\" waits for a digit";
    // Nothing is selected this time, so the digit joins the text already there and 12. becomes
    // 12.5.
    QTest::keyClicks(airFlow, QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(chamber.airFlowM3h, 12.5);
}

TEST_F(ChamberPageTest, TheAirFlowIsTypedInTheInterfaceLanguageAndNoFlowBelowZeroIsTaken)
{
    const QLocale previous;
    // The locale changes before Open because the flow is formatted there: 5400.5 appears as
    // 5400,5.
    QLocale::setDefault(QLocale(QLocale::Italian));
    CCamereMiscela chamber(7, true);
    chamber.airFlowM3h = 5400.5;
    CBaseGridRT page(&document);
    Open(page, chamber);
    auto* airFlow = qobject_cast<QLineEdit*>(page.Control(CBaseGridRT::IDC_AIR_FLOW));
    EXPECT_EQ(airFlow->text(), u"5400,5");
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const auto type = [&](const char* keys) {
        airFlow->setFocus();
        airFlow->selectAll();
        QTest::keyClicks(airFlow, QString::fromLatin1(keys));
    };
    type("3200,25");
    EXPECT_DOUBLE_EQ(chamber.airFlowM3h, 3200.25);
    // In Italian the point separates groups of three digits. One digit follows it here, so it is
    // read as a decimal point and gives 1800.5, not 18005.
    type("1800.5");
    EXPECT_DOUBLE_EQ(chamber.airFlowM3h, 1800.5) << "a point that cannot group";
    type("-5");
    EXPECT_EQ(airFlow->text(), u"-5");
    EXPECT_DOUBLE_EQ(chamber.airFlowM3h, 1800.5) << "no flow below zero";
    QLocale::setDefault(previous);
}

// A flow outside the chamber's limits stays in the field while it is typed; leaving the field
// refuses it in words and shows the chamber's flow again, and so does a save that reads the form.
TEST_F(ChamberPageTest, AFlowBelowNoneIsRefusedWhenTheFieldIsLeft)
{
    platform::MessageCapture capture;
    CCamereMiscela chamber(6, true);
    chamber.airFlowM3h = 5400;
    CBaseGridRT page(&document);
    Open(page, chamber);
    auto* airFlow = qobject_cast<QLineEdit*>(page.Control(CBaseGridRT::IDC_AIR_FLOW));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    airFlow->setFocus();
    airFlow->selectAll();
    QTest::keyClicks(airFlow, QStringLiteral("-500"));
    EXPECT_TRUE(capture.texts().isEmpty()) << "nothing is said while the user types";
    // QLineEdit ends an edit on Return as well as on loss of focus, so the key is enough here.
    QTest::keyClick(airFlow, Qt::Key_Return);
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Air flow (m³/h) must lie between 0 and 1000000; -500 cannot be taken.")});
    EXPECT_EQ(airFlow->text(), u"5400");
    EXPECT_DOUBLE_EQ(chamber.airFlowM3h, 5400);

    capture.clear();
    // Text set by code ends no edit, so this refusal comes from UpdateData, which returns false
    // and restores 5400.
    airFlow->setText(QStringLiteral("-500"));
    EXPECT_FALSE(page.UpdateData(true));
    EXPECT_EQ(capture.texts().size(), 1);
    EXPECT_EQ(airFlow->text(), u"5400");
    EXPECT_DOUBLE_EQ(chamber.airFlowM3h, 5400);

    capture.clear();
    airFlow->setText(QStringLiteral("2500"));
    EXPECT_TRUE(page.UpdateData(true));
    EXPECT_TRUE(capture.texts().isEmpty());
    EXPECT_DOUBLE_EQ(chamber.airFlowM3h, 2500);
}

// The rules write without telling the section; the page then tells it once of the user's choice,
// besides the grid's own notice, and asks the main window to recompute.
TEST_F(ChamberPageTest, AChoiceIsToldOnceAfterTheRules)
{
    ToldChamber chamber(8, true);
    chamber.damperLayout.firstSizeText = QStringLiteral("2 x 1200 x 800");
    chamber.damperLayout.secondSizeText = QStringLiteral("1 x 500 x 300");
    CBaseGridRT page(&document);
    Open(page, chamber);
    ASSERT_EQ(chamber.GetAccessoryValue(41), 93);
    // Whatever was told while the page opened is dropped, leaving the choice's own notices.
    chamber.told.clear();

    ASSERT_TRUE(ChooseInGrid(page.Grid(), 263, 480));
    EXPECT_EQ(chamber.GetAccessoryValue(263), 716) << "a top damper takes the standard second damper";
    // Both notices carry the 480 the user chose, although the rules then put 716 in the section;
    // that second write is not in the list.
    const QList<std::pair<int, int>> told{{263, 480}, {263, 480}};
    EXPECT_EQ(chamber.told, told) << "the grid's notice and the page's";
    EXPECT_EQ(gridChanges, 1);
    EXPECT_EQ(sectionChanges, 0) << "the section's drawing does not change";
    EXPECT_EQ(chamber.m_casing.dampers[0].text, u"500 x 300");

    // With the redraw flag raised, the next choice also reaches the section handler, which the
    // first one left at 0.
    chamber.m_state.redraw = true;
    ASSERT_TRUE(ChooseInGrid(page.Grid(), 41, 94));
    EXPECT_EQ(sectionChanges, 1);
    EXPECT_EQ(gridChanges, 2);
    // The leading count is dropped from the size text: 2 x 1200 x 800 becomes 1200 x 800.
    EXPECT_EQ(chamber.m_casing.dampers[0].text, u"1200 x 800");
}

// The vertical execution of a three-damper chamber sets kinds 41 and 263 on its page and on the
// page of tab 2 of the chamber's tabbed view.
TEST_F(ChamberPageTest, VerticalExecutionUpdatesBothGrids)
{
    // AddView is given the page's class name, so the class is registered first.
    CBaseGridRT::RegisterViewClass();
    CCamereMiscela chamber(8, true);
    CTabFormView tabs;
    QList<CBaseGridRT*> pages;
    // The sections are added in tab order, so pages[0] to pages[2] match tabs 0 to 2.
    for (CCamereMiscela* section : {&chamber, chamber.m_pDamper2.get(), chamber.m_pDamper3.get()}) {
        auto* page = dynamic_cast<CBaseGridRT*>(
            tabs.AddView(section->m_strName, QString::fromLatin1(CBaseGridRT::kClassName), &document, {}, false));
        ASSERT_NE(page, nullptr);
        Open(*page, *section);
        pages.append(page);
    }
    // Every page leaves the default 716 first, so a page the handler resets can be told from one
    // it does not touch.
    for (CBaseGridRT* page : pages)
        page->Grid().SetAccessoryValue(263, 480);

    auto* box = qobject_cast<QCheckBox*>(pages[0]->Control(CBaseGridRT::IDC_VERTICAL));
    // setChecked does not emit clicked, so the handler is called directly after it.
    box->setChecked(true);
    pages[0]->OnVerticalExecution();
    EXPECT_TRUE(document.GetOffer()->Unit().m_bVertical);
    EXPECT_EQ(sectionChanges, 1);
    for (int tab : {0, 2}) {
        EXPECT_EQ(pages[tab]->m_pSect->GetAccessoryValue(41), 229) << tab;
        EXPECT_EQ(pages[tab]->m_pSect->GetAccessoryValue(263), 716) << tab;
    }
    EXPECT_EQ(pages[1]->m_pSect->GetAccessoryValue(263), 480) << "tab 1 is left alone";

    // Clearing the box takes kind 41 on tab 2 from 229 back to 93.
    box->setChecked(false);
    pages[0]->OnVerticalExecution();
    EXPECT_FALSE(document.GetOffer()->Unit().m_bVertical);
    EXPECT_EQ(pages[2]->m_pSect->GetAccessoryValue(41), 93);
}
