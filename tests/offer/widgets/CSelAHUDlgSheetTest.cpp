/*
 * Exercises the two-page sheet that sizes a unit, mostly by typing, clicking and tabbing in its
 * widgets and then reading the fields, the offer and the captured messages. The fixture opens the
 * sample databases and English texts, and its helpers open a sheet on an offer, type into a field,
 * tick a model row and read a grid cell. Tests usually follow one path: type a flow, press Select
 * to fill the model list, tick a model, go to the design air page, then OK or Cancel. The sheet
 * writes into the offer while it is still open, so the tests look at the offer midway as well as
 * at the end, and after Cancel they compare it with a snapshot taken before opening.
 */
#include "offer/widgets/CSelAHUDlgSheet.h"

#include "app/AppDatabases.h"
#include "app/CLanguage.h"
#include "controls/CDAOCombo.h"
#include "controls/CEditH.h"
#include "controls/CEditHNum.h"
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "offer/SizeSelectionSnapshot.h"
#include "offer/widgets/CSelAHUDlgPage1.h"
#include "offer/widgets/CSelAHUDlgPageTrat.h"
#include "platform/grid/GridCore.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/values/LocaleNumbers.h"
#include "support/TestDatabases.h"
#include "controls/CGrid1.h"

#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <map>

namespace {

// Fields are addressed by control number, and the same numbers occur on both pages. On page 1,
// 1009 and 1010 hold the supply flow in m³/h and m³/s, 1026 and 1028 the return flow in the same
// units, and 1011 the maximum face velocity. On the design air page 1009 is the summer outdoor
// temperature and 1011 the summer outdoor flow.
class SizeSelectionSheet : public testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the sample databases are prepared before one of them is opened as the
        // source, and the session's model database opens on that source. The ASSERTs stop the
        // set-up at the first step that fails.
        ZEF_REQUIRE_DATABASES(databases);
        ASSERT_TRUE(databases.prepareSampleDatabases());
        databases.writeProfile(platform::profile());
        ASSERT_TRUE(OpenDatabase(QStringLiteral("macchine"), source, databases.settings()));
        ASSERT_TRUE(appSessions().m_dbMacchine.Open(source));
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English")));
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English")));
    }
    void TearDown() override
    {
        // Both languages are globals that outlive the test, and one test opens Italian and Finnish
        // in g_Language. Assigning empty objects keeps a language from carrying over into the next
        // test.
        g_Language = CLanguage();
        g_PrintLanguage = CLanguage();
        CloseDatabases();
    }

    // Looks a text up in the interface language open at the time of the call, so expected texts
    // must be fetched after any change of g_Language.
    static QString Text(int textNumber)
    {
        QString text;
        return g_Language.GetText(textNumber, text);
    }

    // The sheet, opened and shown.
    std::unique_ptr<CSelAHUDlgSheet> Open(COffer& offer)
    {
        // The sheet works on the caller's offer, so the offer has to be declared first and outlive
        // the sheet. The title handed in here is not the one finally shown: the first test expects
        // text 26190.
        auto sheet = std::make_unique<CSelAHUDlgSheet>(Text(27010), offer, appSessions().m_dbMacchine);
        // Called by hand because show() is used instead of a modal loop, which would block the
        // test until the sheet closed.
        EXPECT_TRUE(sheet->OnInitDialog());
        sheet->show();
        return sheet;
    }

    // the sheet in the active window, where keys and focus go as a user's
    std::unique_ptr<CSelAHUDlgSheet> OpenActive(COffer& offer)
    {
        auto sheet = Open(offer);
        // Focus checks need an active window: hasFocus() and QApplication::focusWidget() report
        // nothing useful while the sheet is in the background. Activation can take a while, hence
        // the wait.
        QApplication::setActiveWindow(sheet.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        return sheet;
    }

    // Replaces the content by key events, so the field reacts as it does to a user, passing
    // through empty and then through each prefix of the text. Typing 1000 shows it 1, 10 and 100
    // on the way, which several tests depend on.
    static void Type(QLineEdit& edit, const QString& text)
    {
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, text);
    }

    // Ticks a model by a mouse click in the middle of its first column. Rows count from 1 here and
    // in the grid's own calls, but from 0 in the Qt model, so row 2 is model index 1.
    static void CheckRow(CSelAHUDlgSheet& sheet, int row)
    {
        CGrid1& grid = sheet.Page1().ModelGrid();
        // visualRect() answers in viewport coordinates, which is why the click goes to the
        // viewport and not to the grid widget.
        const QRect cell = grid.visualRect(grid.model()->index(row - 1, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Row and column count from 1. Column 1 holds the tick as "1" or "0", column 2 the model code,
    // column 3 the face velocity and column 4 the model number.
    static QString Cell(CSelAHUDlgSheet& sheet, int row, int col)
    {
        return sheet.Page1().ModelGrid().Grid().GetValueRowCol(row, col);
    }

    TestDatabases databases{DbEngine::SQLite};
    CDataSource source;
    // Collects the messages that the sheet raises, so a test can go on past them and compare their
    // texts.
    platform::MessageCapture messages;
};

// A unit sized before: model 5 at 5000 m3/h, with options, design air and a price.
void SizeUnit(COffer& offer)
{
    // These figures agree with the model data below: 5000 m³/h is 1.389 m³/s, and over 0.6 x 0.9 m
    // = 0.54 m² that gives the 2.57 m/s passed in.
    offer.EditUnit().m_nAirFlow = 5000;
    offer.EditUnit().m_nReturnAirFlow = 5000;
    offer.EditUnit().m_nIdModel = 5;
    offer.SetPartModelData(true, QStringLiteral("SAMPLE 05"), 2.57, 800, 1000, 5, 600, 900);
    // Material 7 and base type 1 are read back from lists 1020 and 1210 by the test that opens the
    // sheet on this unit.
    offer.EditUnit().m_nInnerMaterial = 7;
    offer.EditUnit().m_nBaseType = 1;
    // The price is there to be compared after Cancel.
    offer.EditFigures().m_curUnitPrice = Currency(12500, 0);
    offer.EditTreatment().m_dSummerOutdoorTemp = 34.0;
    offer.EditTreatment().m_dSummerOutdoorFlow = 5000.0;
    offer.EditTreatment().m_dWinterOutdoorRH = 70.0;
}

} // namespace

// Follows a whole session on an empty offer: flow, list, tick, option, second page, OK. It checks
// what has reached the offer at each stage, not just at the end.
TEST_F(SizeSelectionSheet, WritesTheChosenModelOptionsAndDesignAir)
{
    COffer offer;
    auto sheet = Open(offer);
    CSelAHUDlgPage1& page = sheet->Page1();
    EXPECT_EQ(sheet->windowTitle(), Text(26190));
    EXPECT_EQ(page.ModelGrid().Grid().GetRowCount(), 0) << "a unit without a model opens empty";

    // The other flow fields follow while the typing goes on, before the field is left: 12000 /
    // 3600 = 3.33 m³/s, and the return flow takes the same 12000.
    Type(*page.Edit(1009), QStringLiteral("12000"));
    EXPECT_EQ(page.Edit(1010)->text(), u"3.33");
    EXPECT_EQ(page.Edit(1026)->text(), u"12000");
    QTest::mouseClick(&page.SelectButton(), Qt::LeftButton);
    // The list runs from model 9 on row 1 to model 13 on row 5, so the tick on row 2 below picks
    // model 10.
    ASSERT_EQ(page.ModelGrid().Grid().GetRowCount(), 5);
    EXPECT_EQ(Cell(*sheet, 1, 2), u"SAMPLE 09");
    EXPECT_EQ(Cell(*sheet, 1, 3), u"3.37");
    EXPECT_EQ(Cell(*sheet, 5, 4), u"13");
    EXPECT_EQ(offer.Unit().m_nAirFlow, 12000) << "the list stores the supply flow";

    CheckRow(*sheet, 2);
    EXPECT_EQ(page.ModelGrid().GetCheckedRow(), 2);
    // The tick is checked in the cells too, since GetCheckedRow() and the "1" or "0" that column 1
    // holds have to agree.
    EXPECT_EQ(Cell(*sheet, 2, 1), u"1");
    EXPECT_EQ(Cell(*sheet, 1, 1), u"0");
    // Item data 3 is expected back as the inner material after OK.
    page.List(1020)->SelectItemData(3);

    sheet->Tabs().setCurrentIndex(1);
    EXPECT_EQ(sheet->Tabs().currentIndex(), 1);
    EXPECT_EQ(offer.Unit().m_nIdModel, 10) << "leaving page 1 applies it";
    CSelAHUDlgPageTrat& trat = sheet->PageTrat();
    EXPECT_FALSE(trat.Edit(1011)->isEnabled()) << "no mixing part: the outdoor flow is fixed";
    // The treatment is compared after OnOK, by which time both values must have been taken from
    // the page.
    trat.Edit(1009)->setText(QStringLiteral("30.5"));
    trat.Edit(1016)->setText(QStringLiteral("85"));

    sheet->OnOK();
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(sheet->SelectedModel(), 10);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
    EXPECT_EQ(offer.Unit().m_nIdModel, 10);
    EXPECT_EQ(offer.Unit().m_strModelCode, u"SAMPLE 10");
    // 12000 m³/h is 3.333 m³/s; over the inner section of 0.87 x 1.3 m = 1.131 m² that makes 2.95
    // m/s.
    EXPECT_DOUBLE_EQ(offer.Unit().m_dFaceVelocity, 2.95);
    EXPECT_EQ(offer.Unit().m_nInnerHeight, 870);
    EXPECT_EQ(offer.Unit().m_nInnerWidth, 1300);
    EXPECT_EQ(offer.Unit().m_nAirFlow, 12000);
    EXPECT_EQ(offer.Unit().m_nReturnAirFlow, 12000);
    EXPECT_EQ(offer.Unit().m_nInnerMaterial, 3);
    EXPECT_EQ(offer.Unit().m_nPanelThicknessCode, 2);
    EXPECT_DOUBLE_EQ(offer.Treatment().m_dSummerOutdoorTemp, 30.5);
    EXPECT_EQ(offer.Treatment().m_dWinterOutdoorRH, 85.0);
    // The outdoor flow was never typed: with no mixing part it equals the supply flow.
    EXPECT_EQ(offer.Treatment().m_dSummerOutdoorFlow, 12000.0);
}

// A unit that already has a model opens with its list filled and its row ticked, without a press
// of Select. Model 5 stands on row 3, because the list for 5000 m³/h starts at model 3.
TEST_F(SizeSelectionSheet, OpensOnTheUnitsModel)
{
    COffer offer;
    SizeUnit(offer);
    auto sheet = Open(offer);
    CSelAHUDlgPage1& page = sheet->Page1();
    EXPECT_EQ(page.Edit(1009)->text(), u"5000");
    EXPECT_EQ(page.Edit(1010)->text(), u"1.39");
    EXPECT_EQ(page.ModelGrid().GetCheckedRow(), 3);
    EXPECT_EQ(Cell(*sheet, 3, 4), u"5");
    EXPECT_EQ(page.List(1020)->GetCurItemData(), 7);
    EXPECT_EQ(page.List(1210)->GetCurItemData(), 1);
    // Opening alone already writes this field into the offer, so a snapshot meant to show the
    // earlier state has to be taken before Open().
    EXPECT_EQ(offer.Unit().m_dSizingAirFlow, 5000.0);
}

TEST_F(SizeSelectionSheet, ThickPanelModelsRefillTheList)
{
    COffer offer;
    // Both codes start at 1 so that the change to 2 made by the tick can be seen.
    offer.EditUnit().m_nPanelThicknessCode = 1;
    offer.EditUnit().m_nProfileSeries = 1;
    auto sheet = Open(offer);
    CSelAHUDlgPage1& page = sheet->Page1();
    Type(*page.Edit(1009), QStringLiteral("30000"));
    QTest::mouseClick(&page.SelectButton(), Qt::LeftButton);
    // Filling the list leaves the thickness alone; it is the tick on a model that changes it.
    EXPECT_EQ(page.List(1015)->GetCurItemData(), 1);
    CheckRow(*sheet, 2); // model 16
    EXPECT_EQ(page.List(1015)->GetCurItemData(), 2);
    EXPECT_EQ(page.List(1014)->GetCurItemData(), 2);
    // The codes reach the offer as soon as the model is ticked, without leaving the page or
    // pressing OK. The tick has to survive the change of the two lists as well.
    EXPECT_EQ(offer.Unit().m_nPanelThicknessCode, 2);
    EXPECT_EQ(offer.Unit().m_nProfileSeries, 2);
    EXPECT_EQ(page.ModelGrid().GetCheckedRow(), 2);
}

// Without a ticked model both ways forward are barred, OK and the second tab, and the sheet stays
// open each time with one message.
TEST_F(SizeSelectionSheet, NeedsACheckedModel)
{
    COffer offer;
    auto sheet = Open(offer);
    sheet->OnOK();
    EXPECT_NE(sheet->result(), QDialog::Accepted);
    EXPECT_TRUE(sheet->isVisible());
    // GetText() fills a string supplied by the caller. This refusal is looked up in
    // g_PrintLanguage, while the one given from the design air page is looked up in g_Language.
    QString printText;
    EXPECT_EQ(messages.texts(), QStringList{g_PrintLanguage.GetText(1200050, printText)});

    messages.clear();
    sheet->show();
    // -1 is no tab index, so the later comparison with 0 also fails if no message came up at all.
    int shownPage = -1;
    // The callback runs while the message is up, the one moment at which it shows which page lies
    // behind it. After the click the tab is back at 0 in any case.
    messages.whileShown([&](const platform::Message&) { shownPage = sheet->Tabs().currentIndex(); });
    QTabBar& tabBar = *sheet->Tabs().tabBar();
    // A click on the tab itself takes the user's route, where setCurrentIndex() would switch from
    // code.
    QTest::mouseClick(&tabBar, Qt::LeftButton, {}, tabBar.tabRect(1).center());
    // The callback refers to locals of this test, while the capture belongs to the fixture and
    // lives longer, so it is taken out once it has served.
    messages.whileShown({});
    EXPECT_EQ(sheet->Tabs().currentIndex(), 0) << "page 1 cannot be left without a model";
    EXPECT_EQ(shownPage, 0) << "the refusal is told over the page it concerns";
    EXPECT_EQ(messages.texts().size(), 1);

    // a flow for which no model is under the velocity limit lists nothing
    Type(*sheet->Page1().Edit(1009), QStringLiteral("90000"));
    QTest::mouseClick(&sheet->Page1().SelectButton(), Qt::LeftButton);
    EXPECT_EQ(sheet->Page1().ModelGrid().Grid().GetRowCount(), 0);
    EXPECT_TRUE(sheet->isVisible());
}

// OK has to look at page 1 even while the other page is in front. The refusal here is text 21450,
// not the one given when OK is pressed on page 1.
TEST_F(SizeSelectionSheet, OkWithoutACheckedRowWhileTheDesignAirPageIsActive)
{
    COffer offer;
    SizeUnit(offer);
    auto sheet = Open(offer);
    sheet->Tabs().setCurrentIndex(1);
    ASSERT_EQ(sheet->Tabs().currentIndex(), 1);
    // Rows count from 1, so 0 takes the tick away. It is done from code because the list is on the
    // hidden page.
    sheet->Page1().ModelGrid().SetCheckedRow(0);
    messages.clear();
    sheet->OnOK();
    EXPECT_NE(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(messages.texts(), QStringList{Text(21450)});
}

// The sheet can also end itself. The unit has two parts of type 22, and going to the second page
// once more with model 16 applied gives two messages and a rejected sheet, with the offer put
// back.
TEST_F(SizeSelectionSheet, PlateExchangersEndTheSheetCancelled)
{
    COffer offer;
    SizeUnit(offer);
    Add(offer, 22);
    Add(offer, 22);
    // Taken before Open(), since opening already writes to the offer.
    const SizeSelectionSnapshot before(offer);
    auto sheet = Open(offer);
    Type(*sheet->Page1().Edit(1009), QStringLiteral("30000"));
    QTest::mouseClick(&sheet->Page1().SelectButton(), Qt::LeftButton);
    CheckRow(*sheet, 2); // model 16
    // First pass: the unit still had model 5 when the rule looked, so the page changes without a
    // message and model 16 is applied.
    sheet->Tabs().setCurrentIndex(1);
    EXPECT_EQ(offer.Unit().m_nIdModel, 16) << "the rule looks at the model of the previous pass";
    EXPECT_TRUE(messages.texts().isEmpty());
    sheet->Tabs().setCurrentIndex(0);
    // Second pass: now the rule finds model 16 and refuses, which closes the sheet from within the
    // tab change.
    sheet->Tabs().setCurrentIndex(1);
    EXPECT_EQ(messages.texts(), (QStringList{Text(30240), Text(30240)}));
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(before.Matches(offer));
    EXPECT_EQ(offer.Unit().m_nIdModel, 5);
    EXPECT_EQ(offer.Unit().m_nAirFlow, 5000);
}

// Cancel after each step of a session leaves the offer as it was.
TEST_F(SizeSelectionSheet, CancelAtAnyPointChangesNothing)
{
    // The order is that of a real session, and the loops and the check further down compare these
    // values by size. A new step has to go in at its place in the sequence.
    enum Step { Opened, FlowTyped, ListFilled, ModelChecked, OnDesignAir, DesignAirTyped, BackOnPage1 };
    // Each round starts from a fresh offer and sheet and replays the steps up to last. For Opened
    // the inner loop does not run at all; for ListFilled it runs FlowTyped and ListFilled.
    for (int last = Opened; last <= BackOnPage1; ++last) {
        COffer offer;
        SizeUnit(offer);
        Add(offer, 8); // a mixing chamber: the design-air flows are editable
        const SizeSelectionSnapshot before(offer);
        auto sheet = Open(offer);
        CSelAHUDlgPage1& page = sheet->Page1();
        for (int step = FlowTyped; step <= last; ++step) {
            switch (step) {
            // 3.5 m³/s is 12600 m³/h, well away from the unit's 5000, so the list and the model
            // differ from those at the start.
            case FlowTyped: Type(*page.Edit(1010), QStringLiteral("3.5")); break;
            case ListFilled: QTest::mouseClick(&page.SelectButton(), Qt::LeftButton); break;
            case ModelChecked:
                CheckRow(*sheet, 5);
                page.List(1217)->SelectItemData(4);
                page.Check(1269)->setChecked(true);
                break;
            case OnDesignAir: sheet->Tabs().setCurrentIndex(1); break;
            case DesignAirTyped:
                // Possible because of the mixing chamber added above; without a mixing part this
                // field is disabled.
                Type(*sheet->PageTrat().Edit(1011), QStringLiteral("3000"));
                sheet->PageTrat().Edit(1012)->setText(QStringLiteral("22"));
                break;
            case BackOnPage1: sheet->Tabs().setCurrentIndex(0); break;
            }
        }
        // Shows that the offer really had changed before Cancel; otherwise the comparison with the
        // snapshot would prove little. Models() counts from 0, so value(4) is the model ticked on
        // row 5.
        if (last >= OnDesignAir) {
            EXPECT_EQ(offer.Unit().m_nIdModel, page.Selection().Models().value(4).key) << last;
        }
        QTest::mouseClick(&sheet->CancelButton(), Qt::LeftButton);
        EXPECT_EQ(sheet->result(), QDialog::Rejected) << last;
        EXPECT_TRUE(before.Matches(offer)) << "cancelled after step " << last;
        EXPECT_EQ(offer.Unit().m_nIdModel, 5) << last;
        EXPECT_EQ(offer.Unit().m_nAirFlow, 5000) << last;
        EXPECT_EQ(offer.Figures().m_curUnitPrice, Currency(12500, 0)) << last;
        EXPECT_EQ(offer.Treatment().m_dSummerOutdoorFlow, 5000.0) << last;
        // Back to 0 although opening the sheet sets it, so Cancel has to undo what opening wrote
        // as well as what the user entered.
        EXPECT_EQ(offer.Unit().m_dSizingAirFlow, 0.0) << last;
    }
}

// In a QDialog, Enter normally presses the default button. Here it must just move the focus on
// from an edit, without closing the sheet or raising a message.
TEST_F(SizeSelectionSheet, EnterMovesToTheNextControl)
{
    COffer offer;
    auto sheet = Open(offer);
    QApplication::setActiveWindow(sheet.get());
    CEditHNum* supply = sheet->Page1().Edit(1009);
    supply->setFocus();
    // If the field never had the focus, the check after the key would pass without showing
    // anything.
    ASSERT_TRUE(supply->hasFocus());
    QTest::keyClick(supply, Qt::Key_Return);
    EXPECT_FALSE(supply->hasFocus());
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_NE(sheet->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(SizeSelectionSheet, OpensInTheSupplyFlowAndEnterPressesTheSelectButton)
{
    COffer offer;
    auto sheet = OpenActive(offer);
    CSelAHUDlgPage1& page = sheet->Page1();
    EXPECT_TRUE(page.Edit(1009)->hasFocus());

    QTest::keyClicks(page.Edit(1009), QStringLiteral("12000"));
    // On a button Enter has to press it and leave the focus there, unlike in an edit, where it
    // moves on.
    page.SelectButton().setFocus();
    QTest::keyClick(&page.SelectButton(), Qt::Key_Return);
    EXPECT_GT(page.ModelGrid().Grid().GetRowCount(), 0) << "Enter pressed Select";
    EXPECT_TRUE(page.SelectButton().hasFocus());
    EXPECT_TRUE(sheet->isVisible());

    // Space ticks the model of the current row in the read-only list
    CGrid1& models = page.ModelGrid();
    models.setFocus();
    // The current cell is put in column 2, outside the tick column, so Space is shown to work on
    // the row whichever of the two the cell is in.
    models.Grid().SetCurrentCell(2, 2);
    QTest::keyClick(&models, Qt::Key_Space);
    EXPECT_EQ(models.GetCheckedRow(), 2);
    EXPECT_EQ(Cell(*sheet, 2, 1), u"1");
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A unit is sized by keys alone: the flow typed, Tab to Select and Space, Tab into the model list,
// an arrow and Space tick a model, Tab on to OK and Space.
TEST_F(SizeSelectionSheet, AUnitIsSizedByKeysAlone)
{
    COffer offer;
    auto sheet = OpenActive(offer);
    CSelAHUDlgPage1& page = sheet->Page1();
    ASSERT_TRUE(page.Edit(1009)->hasFocus());
    // Sends Tab to whatever has the focus and returns the widget that has it afterwards, so the
    // callers can compare the order step by step.
    const auto tab = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    // Typed straight into the field as it opened, with nothing selected or deleted first. The
    // final check for 12000 shows that no earlier content got mixed in.
    QTest::keyClicks(page.Edit(1009), QStringLiteral("12000"));
    for (QWidget* next : std::initializer_list<QWidget*>{page.Edit(1010), page.Edit(1026), page.Edit(1028),
                                                         page.Edit(1011), &page.SelectButton()})
        ASSERT_EQ(tab(), next);
    QTest::keyClick(&page.SelectButton(), Qt::Key_Space);
    CGrid1& models = page.ModelGrid();
    // The arrow key needs a second row to move to.
    ASSERT_GE(models.Grid().GetRowCount(), 2);
    ASSERT_EQ(tab(), &models) << "Tab reaches the model list";
    QTest::keyClick(&models, Qt::Key_Down);
    QTest::keyClick(&models, Qt::Key_Space);
    // The row is read back and not assumed, as it depends on which row was current when the list
    // got the focus.
    const int checked = models.GetCheckedRow();
    ASSERT_GE(checked, 1);
    EXPECT_NE(tab(), &models) << "Tab leaves the list";
    QWidget* focused = QApplication::focusWidget();
    // The limit of 60 presses ends the loop if OK cannot be reached by Tab, and the ASSERT after
    // it then reports that.
    for (int presses = 0; presses < 60 && focused != sheet->OkButton(); ++presses)
        focused = tab();
    ASSERT_EQ(focused, sheet->OkButton());
    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(offer.Unit().m_nAirFlow, 12000);
    EXPECT_EQ(offer.Unit().m_strModelCode, Cell(*sheet, checked, 2));
}

TEST_F(SizeSelectionSheet, PagesShowTheirTextsAndUnitsAndKeepTheEditsHeight)
{
    COffer offer;
    SizeUnit(offer);  // a model, so that the second page can be reached
    auto sheet = Open(offer);
    // Heights mean something only after the window has been laid out and exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
    auto& tabs = *sheet->findChild<QTabWidget*>();
    EXPECT_EQ(tabs.tabText(1), u"Air treatment");
    for (int page = 0; page < 2; ++page) {
        tabs.setCurrentIndex(page);
        ASSERT_EQ(tabs.currentIndex(), page) << qPrintable(messages.texts().join(u'\n'));
        // The extra 300 pixels give the layout height to spare. Edits must keep at least their
        // natural height, and labels must not swallow the surplus by growing beyond twice theirs.
        sheet->resize(sheet->sizeHint().width(), sheet->sizeHint().height() + 300);
        // Lets the pending resize and layout events run before the heights are measured.
        QApplication::processEvents();
        QWidget& shown = *tabs.currentWidget();
        for (QLineEdit* edit : shown.findChildren<QLineEdit*>()) {
            if (edit->isVisible()) {
                EXPECT_GE(edit->height(), edit->sizeHint().height()) << "page " << page;
            }
        }
        for (QLabel* label : shown.findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                EXPECT_LE(label->height(), 2 * label->sizeHint().height()) << qPrintable(label->text());
            }
        }
        QStringList texts;
        // Hidden labels count here too, unlike in the height check above.
        for (QLabel* label : shown.findChildren<QLabel*>())
            texts.append(label->text());
        const QStringList units = page == 0 ? QStringList{QStringLiteral("m³/h"), QStringLiteral("m³/s"), QStringLiteral("m/s")}
                                            : QStringList{QStringLiteral("°C"), QStringLiteral("% RH"), QStringLiteral("m³/h")};
        for (const QString& unit : units)
            EXPECT_TRUE(texts.contains(unit)) << qPrintable(unit);
    }
}

TEST_F(SizeSelectionSheet, SelectRefusesAFlowOutsideTheRangeAndGoesBackToTheUnitsFlow)
{
    const struct
    {
        const char* what;
        const char* keys;
        const char* shownAfter;
    } cases[] = {
        {"below zero", "-5", "5000"},
        {"no flow", "0", "5000"},
        {"an exponent", "1e12", "5000"},
        {"beyond any unit", "1000000000000", "5000"},
        {"a lone minus, told once", "-", "5000"},
    };
    COffer offer;
    SizeUnit(offer);
    auto sheet = Open(offer);
    CSelAHUDlgPage1& page = sheet->Page1();
    ASSERT_EQ(page.ModelGrid().GetCheckedRow(), 3);
    // The cases share one sheet, so each starts from what the refusal before it left behind. A
    // flow or tick lost in one case would show up in the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        Type(*page.Edit(1009), QString::fromLatin1(c.keys));
        // The field does not filter keys; judgement comes when Select is pressed.
        EXPECT_EQ(page.Edit(1009)->text(), QString::fromLatin1(c.keys)) << "typed as it stands";
        QTest::mouseClick(&page.SelectButton(), Qt::LeftButton);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(page.Edit(1009)->text(), QString::fromLatin1(c.shownAfter));
        EXPECT_EQ(offer.Unit().m_nAirFlow, 5000);
        EXPECT_EQ(page.ModelGrid().GetCheckedRow(), 3) << "the list stays";
    }
    // The messages are cleared at the start of each case, so what remains is the refusal of the
    // last one, the lone minus.
    EXPECT_TRUE(messages.texts().first().contains(u"\"-\"")) << messages.texts().first().toStdString();
}

// A flow field is framed in red while it holds a flow outside its range (m3/s too: 10000 m3/s is
// no unit's) or a fraction where it takes whole m3/h, and refuses it in words when it is left,
// showing the flow it had before the typing again, with the flows worked out from it (not 100 m3/s
// and 360000 m3/h, the last figures on the way that lay inside the range). A face velocity that
// does not read is told as its field is left too.
TEST_F(SizeSelectionSheet, AFlowFieldRefusesWhatItCannotTakeWhenItIsLeft)
{
    // The upper limit of 277.78 m³/s is 1000000 / 3600 rounded. A comma is read as a decimal sign
    // even under en_US, so 3,5 gives 3.5 x 3600 = 12600 m³/h in both locales.
    const struct
    {
        const char* locale;
        int field;
        const char* keys;
        const char* refusal;  // none: taken
        const char* shownAfter;
        const char* perHourAfter;
    } cases[] = {
        {"en_US", 1010, "10000", "Supply air flow (m³/s) must lie between 0 and 277.78; 10000 cannot be taken.", "1.39", "5000"},
        {"it_IT", 1010, "10000", "Supply air flow (m³/s) must lie between 0 and 277,78; 10000 cannot be taken.", "1,39", "5000"},
        {"it_IT", 1010, "3,5", nullptr, "3,5", "12600"},
        {"en_US", 1010, "3,5", nullptr, "3,5", "12600"},
        {"it_IT", 1009, "12000,5", "Supply air flow (m³/h) takes whole numbers; 12000,5 cannot be taken.", "5000", "5000"},
        {"en_US", 1009, "2000000", "Supply air flow (m³/h) must lie between 0 and 1000000; 2000000 cannot be taken.", "5000", "5000"},
        {"it_IT", 1011, "2-5", "Maximum face velocity (m/s): \"2-5\" is not a number.", "2,5", "5000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " " << c.keys);
        // Set before the sheet opens, because opening writes the flows with the decimal sign of
        // the locale.
        const ScopedLocale locale(c.locale);
        messages.clear();
        COffer offer;
        SizeUnit(offer);
        auto sheet = Open(offer);
        CSelAHUDlgPage1& page = sheet->Page1();
        sheet->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        CEditHNum& edit = *page.Edit(c.field);
        edit.setFocus();
        Type(edit, QString::fromLatin1(c.keys));
        // The mark belongs to the typing and the message to leaving the field: a bad value is
        // framed at once but told later.
        EXPECT_EQ(edit.IsMarked(), c.refusal != nullptr);
        EXPECT_TRUE(messages.texts().isEmpty()) << "nothing said while typing";
        // Moving the focus is what leaves the field, so the target has to be another field than
        // the one under test.
        page.Edit(c.field == 1011 ? 1009 : 1011)->setFocus();  // the field is left
        // The refusals contain characters such as ³ and so are decoded as UTF-8. The typed keys
        // are plain ASCII, for which Latin-1 gives the same result.
        if (c.refusal)
            EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.refusal)});
        else
            EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.shownAfter));
        EXPECT_EQ(page.Edit(1009)->text(), QString::fromLatin1(c.perHourAfter));
    }
}

// A value the sheet cannot take is refused naming its field as the sheet shows it, in the
// interface language: the maximum face velocity of the first page when Select uses it, and an air
// state of the design air page, by its season and row, when the page is left. A fraction where
// the field takes one is taken.
TEST_F(SizeSelectionSheet, ARefusalNamesTheFieldInTheInterfaceLanguage)
{
    // The page decides how the value comes to be judged: on page 0 by pressing Select, on page 1
    // by going back to the first tab.
    const struct
    {
        const char* language;
        const char* locale;
        int page;
        int field;
        const char* keys;
        const char* refusal;  // none: taken
    } cases[] = {
        {"English", "en_US", 0, 1011, "25", "Maximum face velocity (m/s) must lie between 0 and 20; 25 cannot be taken."},
        {"Italiano", "it_IT", 0, 1011, "-0,5",
         "Velocità frontale massima (m/s): il valore deve essere compreso tra 0 e 20; -0,5 non può essere accettato."},
        {"Finnish", "fi_FI", 0, 1011, "20,5", "Suurin otsapintanopeus (m/s): arvon on oltava välillä 0–20; arvoa 20,5 ei hyväksytä."},
        {"English", "en_US", 0, 1011, "2.5", nullptr},
        {"English", "en_US", 1, 1009, "150", "Summer outdoor air temperature (°C) must lie between -50 and 80; 150 cannot be taken."},
        {"Italiano", "it_IT", 1, 1016, "100,5",
         "Umidità relativa dell'aria esterna in inverno (%): il valore deve essere compreso tra 0 e 100; 100,5 non può "
         "essere accettato."},
        {"Finnish", "fi_FI", 1, 1010, "101", "Kesän ulkoilman suhteellinen kosteus (%): arvon on oltava välillä 0–100; arvoa 101 ei hyväksytä."},
        {"English", "en_US", 1, 1009, "30.5", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.field << " " << c.keys);
        const ScopedLocale locale(c.locale);
        // The language is opened before the sheet is built, and the locale is set apart from it:
        // the first gives the words, the second the decimal sign. TearDown resets the language.
        ASSERT_TRUE(g_Language.Open(QString::fromLatin1(c.language)));
        messages.clear();
        COffer offer;
        SizeUnit(offer);
        auto sheet = OpenActive(offer);
        CSelAHUDlgPage1& page = sheet->Page1();
        if (c.page == 0) {
            page.Edit(c.field)->setFocus();
            Type(*page.Edit(c.field), QString::fromUtf8(c.keys));
            QTest::mouseClick(&page.SelectButton(), Qt::LeftButton);
        } else {
            sheet->Tabs().setCurrentIndex(1);
            ASSERT_EQ(sheet->Tabs().currentIndex(), 1) << qPrintable(messages.texts().join(u'\n'));
            // Whatever came up on the way to the second page must not be counted with the refusal
            // under test.
            messages.clear();
            sheet->PageTrat().Edit(c.field)->setFocus();
            Type(*sheet->PageTrat().Edit(c.field), QString::fromUtf8(c.keys));
            sheet->Tabs().setCurrentIndex(0);
        }
        // Joining the texts checks their number as well: a second message would add a line, and a
        // value that is taken must leave an empty string.
        EXPECT_EQ(messages.texts().join(u'\n').toStdString(), c.refusal ? c.refusal : "");
    }
}

// A flow refused when Tab leaves it is told in one box, though the box takes the focus from the
// m3/s field the Tab went to; that field shows the m3/s of the flow held, not of a figure met on
// the way.
TEST_F(SizeSelectionSheet, AFlowLeftByTabIsToldInOneBox)
{
    COffer offer;
    SizeUnit(offer);
    auto sheet = Open(offer);
    CSelAHUDlgPage1& page = sheet->Page1();
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    QWidget box;
    QStringList told;
    // the box takes the focus while it is up, as a message box does
    const platform::MessageHandler previous = platform::setMessageHandler([&](const platform::Message& message) {
        told.append(message.text);
        box.show();
        box.activateWindow();
        // The test waits until the box is really active, so that the sheet truly loses the focus
        // in the middle of the refusal. That is the situation in which a second message could
        // arise.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        box.hide();
        sheet->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        return platform::MessageAnswer::Ok;
    });
    // Kept before the typing: on the way to 99999999 the field passes 999999, which lies inside
    // the range and would be 277.78 m³/s.
    const QString perSecond = page.Edit(1010)->text();
    Type(*page.Edit(1009), QStringLiteral("99999999"));
    QTest::keyClick(page.Edit(1009), Qt::Key_Tab);
    // The handler refers to locals of this test, so the previous one is put back before they go
    // out of scope.
    platform::setMessageHandler(previous);
    // the refusal names the field and its unit
    EXPECT_EQ(told, QStringList{QStringLiteral("Supply air flow (m³/h) must lie between 0 and 1000000; 99999999 cannot be taken.")});
    EXPECT_EQ(page.Edit(1009)->text(), u"5000");
    EXPECT_EQ(page.Edit(1010)->text(), perSecond);
}

TEST_F(SizeSelectionSheet, AnEmptyListSaysThatNoModelTakesTheFlow)
{
    COffer offer;
    auto sheet = Open(offer);
    CSelAHUDlgPage1& page = sheet->Page1();
    Type(*page.Edit(1009), QStringLiteral("80000"));
    QTest::mouseClick(&page.SelectButton(), Qt::LeftButton);
    EXPECT_EQ(page.ModelGrid().Grid().GetRowCount(), 0);
    ASSERT_EQ(messages.texts().size(), 1);
    // The figure is formatted by the same kind of call as shown numbers, so the check does not
    // depend on how the locale writes 80000.
    EXPECT_TRUE(messages.texts().first().contains(ShownNumberText(80000, 0))) << messages.texts().first().toStdString();
}

// The tick belongs to the model, not to the row number. At first the list starts at model 3, so
// model 6 is on row 4; if the tick stayed on row 4 after the second Select, it would mark model 7.
TEST_F(SizeSelectionSheet, ATickFollowsItsModelWhenSelectIsPressedAgain)
{
    COffer offer;
    auto sheet = Open(offer);
    CSelAHUDlgPage1& page = sheet->Page1();
    Type(*page.Edit(1009), QStringLiteral("5000"));
    QTest::mouseClick(&page.SelectButton(), Qt::LeftButton);
    CheckRow(*sheet, 4);
    ASSERT_EQ(Cell(*sheet, 4, 2), u"SAMPLE 06");
    // a lower face velocity lists from model 4 on, with model 6 on row 3
    Type(*page.Edit(1011), QStringLiteral("2"));
    QTest::mouseClick(&page.SelectButton(), Qt::LeftButton);
    ASSERT_EQ(Cell(*sheet, 3, 2), u"SAMPLE 06");
    EXPECT_EQ(page.ModelGrid().GetCheckedRow(), 3);
    EXPECT_EQ(Cell(*sheet, 3, 1), u"1");
    EXPECT_EQ(Cell(*sheet, 4, 1), u"0");
}

TEST_F(SizeSelectionSheet, ItalianNumbersAreTypedAndShownWithTheDecimalComma)
{
    // A default-constructed QLocale is the current default, which holds for the whole process, so
    // it is kept here and restored at the end.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Italian));
    COffer offer;
    auto sheet = Open(offer);
    CSelAHUDlgPage1& page = sheet->Page1();
    Type(*page.Edit(1011), QStringLiteral("2,5"));
    Type(*page.Edit(1009), QStringLiteral("12000"));
    EXPECT_EQ(page.Edit(1010)->text(), u"3,33");
    QTest::mouseClick(&page.SelectButton(), Qt::LeftButton);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
    // Typed with a comma, the velocity still has to arrive in the offer as the number 2.5.
    EXPECT_DOUBLE_EQ(offer.Unit().m_dMaxFaceVelocity, 2.5);
    ASSERT_EQ(page.ModelGrid().Grid().GetRowCount(), 5);
    EXPECT_EQ(Cell(*sheet, 1, 3), u"3,37") << "the face velocity in the list";
    QLocale::setDefault(previous);
}

// A refused flow changes nothing, and shows nothing of itself while its message is up: every field
// worked out from it shows the last good figures behind the box (not 360000 m3/h for the "100" on
// the way to 1000 m3/s, nor a red 277.78 m3/s for the 1000000 m3/h on the way to 10000000), and
// keeps them after it.
TEST_F(SizeSelectionSheet, TheFieldsWorkedOutFromARefusedFlowShowTheLastGoodFiguresBehindItsMessage)
{
    enum class Unit { OnePart, Stacked, Mixing };
    enum class Ending { Left, Select };
    // For the cases on page 1 refusal stays null: there the figures and the single message are
    // checked, not its words.
    const struct
    {
        const char* what;
        const char* locale;
        Unit unit;
        int page;
        int field;
        const char* keys;
        Ending ending;
        std::map<int, const char*> shown;  // field: the figure shown while the message is up
        const char* refusal = nullptr;  // the design air's refusal, which names its field
    } cases[] = {
        {"m3/h far beyond the range", "en_US", Unit::OnePart, 0, 1009, "10000000", Ending::Left,
         {{1009, "5000"}, {1010, "1.39"}, {1026, "5000"}, {1028, "1.39"}}},
        {"m3/s far beyond the range", "en_US", Unit::OnePart, 0, 1010, "1000", Ending::Left,
         {{1009, "5000"}, {1010, "1.39"}, {1026, "5000"}, {1028, "1.39"}}},
        {"m3/s beyond the range in Italian", "it_IT", Unit::OnePart, 0, 1010, "1000", Ending::Left,
         {{1009, "5000"}, {1010, "1,39"}, {1026, "5000"}, {1028, "1,39"}}},
        {"a fraction of m3/h in Italian", "it_IT", Unit::OnePart, 0, 1009, "7200,5", Ending::Left,
         {{1009, "5000"}, {1010, "1,39"}, {1026, "5000"}, {1028, "1,39"}}},
        {"no flow, refused by Select", "en_US", Unit::OnePart, 0, 1009, "0", Ending::Select,
         {{1009, "5000"}, {1010, "1.39"}, {1026, "5000"}, {1028, "1.39"}}},
        {"return m3/h of a stacked unit", "en_US", Unit::Stacked, 0, 1026, "10000000", Ending::Left,
         {{1009, "5000"}, {1010, "1.39"}, {1026, "5000"}, {1028, "1.39"}}},
        {"return m3/s of a stacked unit", "it_IT", Unit::Stacked, 0, 1028, "1000", Ending::Left,
         {{1009, "5000"}, {1010, "1,39"}, {1026, "5000"}, {1028, "1,39"}}},
        {"outdoor air beyond the range", "en_US", Unit::Mixing, 1, 1011, "10000000", Ending::Left,
         {{1011, "3000"}, {1014, "2000"}, {1017, "3000"}, {1020, "2000"}},
         "Summer outdoor air flow (m³/h) must lie between 0 and 1000000; 10000000 cannot be taken."},
        {"recirculated air beyond the range", "it_IT", Unit::Mixing, 1, 1014, "10000000", Ending::Left,
         {{1011, "3000"}, {1014, "2000"}, {1017, "3000"}, {1020, "2000"}},
         "Summer recirculated air flow (m³/h) must lie between 0 and 1000000; 10000000 cannot be taken."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedLocale locale(c.locale);
        COffer offer;
        SizeUnit(offer);
        // A stacked unit lets the return flow be typed on its own, which the two return cases
        // need.
        offer.EditUnit().m_bStacked = c.unit == Unit::Stacked;
        if (c.unit == Unit::Mixing)
            Add(offer, 8);
        auto sheet = OpenActive(offer);
        CSelAHUDlgPage1& page1 = sheet->Page1();
        CSelAHUDlgPageTrat& page2 = sheet->PageTrat();
        if (c.page == 1) {
            sheet->Tabs().setCurrentIndex(1);
            ASSERT_EQ(sheet->Tabs().currentIndex(), 1) << messages.texts().join(u'\n').toStdString();
            // a good figure first: the one to keep
            page2.Edit(1011)->setFocus();
            // With 3000 of the 5000 m³/h from outdoors, 2000 are recirculated, and the winter
            // fields 1017 and 1020 follow with the same figures. Moving the focus afterwards gets
            // this flow accepted as the one to fall back to.
            Type(*page2.Edit(1011), QStringLiteral("3000"));
            page2.Edit(1009)->setFocus();
        }
        // Control numbers repeat across the pages, so a number means a field only together with
        // the page of the case.
        const auto edit = [&](int id) -> CEditHNum& { return c.page == 0 ? *page1.Edit(id) : *page2.Edit(id); };
        const auto expectShown = [&](const char* when) {
            for (const auto& [id, text] : c.shown) {
                EXPECT_EQ(edit(id).text().toStdString(), text) << when << ", field " << id;
                EXPECT_FALSE(edit(id).IsMarked()) << when << ", field " << id;
            }
        };
        messages.clear();
        int told = 0;
        // The fields are read from inside the message, because a wrong figure that is corrected
        // once the box closes would not be seen afterwards.
        messages.whileShown([&](const platform::Message&) {
            ++told;
            expectShown("while the message is up");
        });
        CEditHNum& typed = edit(c.field);
        typed.setFocus();
        Type(typed, QString::fromLatin1(c.keys));
        if (c.ending == Ending::Select)
            QTest::mouseClick(&page1.SelectButton(), Qt::LeftButton);
        else
            edit(c.page == 0 ? 1011 : 1009).setFocus();
        messages.whileShown({});
        // One message, no more and no fewer. With none, the check inside the callback would never
        // have run.
        EXPECT_EQ(told, 1) << messages.texts().join(u'\n').toStdString();
        if (c.refusal) {
            EXPECT_EQ(messages.texts().value(0).toStdString(), c.refusal);
        }
        expectShown("after the message");
        if (c.page == 1) {
            // The offer is compared too: it has to keep the accepted split of 3000 and 2000, not
            // just show it in the fields.
            EXPECT_EQ(offer.Treatment().m_dSummerOutdoorFlow, 3000.0);
            EXPECT_EQ(offer.Treatment().m_dSummerRecircFlow, 2000.0);
            EXPECT_EQ(offer.Treatment().m_dWinterRecircFlow, 2000.0);
        } else {
            EXPECT_EQ(page1.Selection().m_nSupplyFlow, 5000);
            EXPECT_EQ(page1.Selection().m_nReturnFlow, 5000);
            EXPECT_EQ(offer.Treatment().m_dSummerOutdoorFlow, 5000.0);
        }
    }
}

// The largest flow is taken in either unit: its m3/s, which the page writes rounded up to
// 277.78, is not refused when the field is passed through, and typed it gives that flow again.
TEST_F(SizeSelectionSheet, TheLargestFlowIsTakenInEitherUnit)
{
    COffer offer;
    SizeUnit(offer);
    auto sheet = OpenActive(offer);
    CSelAHUDlgPage1& page = sheet->Page1();
    page.Edit(1009)->setFocus();
    Type(*page.Edit(1009), QStringLiteral("1000000"));
    // Three Tabs go through 1010, 1026 and 1028, so each derived field is entered and at least the
    // first two are left again without their rounded figures being refused.
    for (int presses = 0; presses < 3; ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(page.Edit(1010)->text(), u"277.78");
    EXPECT_FALSE(page.Edit(1010)->IsMarked());

    page.Edit(1010)->setFocus();
    // 277.78 x 3600 is 1000008, slightly above the limit, yet the result has to be exactly 1000000
    // and not a refusal.
    Type(*page.Edit(1010), QStringLiteral("277.78"));
    QTest::keyClick(page.Edit(1010), Qt::Key_Tab);
    EXPECT_EQ(page.Edit(1009)->text(), u"1000000");
    EXPECT_FALSE(page.Edit(1009)->IsMarked());
    EXPECT_EQ(page.Selection().m_nSupplyFlow, 1000000);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
}
