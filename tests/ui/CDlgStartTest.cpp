/*
 * Drives the start sheet as a user would, on the sample databases, and checks what ends up in the
 * offer. The first fixture opens the sheet without a modal loop, so a test fills in its pages and
 * clicks its buttons directly. The second adds the main window: there a command opens the sheet
 * modally, and a timer queued beforehand answers it. The last fixture applies the sample templates
 * that way and checks the sections, completeness, weight and price of the resulting unit. Controls
 * are addressed by number, for example 1009 for the supply air flow and 1026 for the second one.
 */
#include "ui/CDlgStart.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/CPicture.h"
#include "app/CZEFApp.h"
#include "offer/CZEFDoc.h"
#include "app/InterfaceText.h"
#include "controls/CDAOCombo.h"
#include "controls/CDateEdit.h"
#include "controls/CEditH.h"
#include "controls/CEditHNum.h"
#include "offer/COffer.h"
#include "offer/OfferTablesFixture.h"
#include "offer/SampleTemplates.h"
#include "offer/SizeSelectionSnapshot.h"
#include "offer/widgets/CGXOfferWnd.h"
#include "offer/widgets/CSelOfferDlg.h"
#include "offer/widgets/CTemplateTree.h"
#include "platform/grid/GridCore.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/CommandRouter.h"
#include "sections/base/CBaseSect.h"
#include "sections/fans/widgets/CVentilView.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "support/CompletedSections.h"
#include "support/ReviewImages.h"
#include "support/TestWorkingFolder.h"
#include "ui/CDisegnoCtl.h"
#include "ui/CDlgStartPage2.h"
#include "ui/CDlgStartPage3.h"
#include "controls/CGrid1.h"
#include "ui/CMainFrame.h"
#include "ui/CommandIds.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace {

// the row writers of the offer tables
struct Rows : OfferTablesTest
{
    using OfferTablesTest::AddOffer;
    using OfferTablesTest::AddSection;
    using OfferTablesTest::AddUnit;
};

// The start sheet on the sample databases, in English.
class StartSheetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        // The language is written before InitInstance(), so it is already in the settings when the
        // program starts; several tests compare English texts.
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
        ASSERT_TRUE(theApp.InitInstance());
        document.OnNewDocument();
    }
    void TearDown() override { theApp.ExitInstance(); }

    COffer& Offer() const { return *document.GetOffer(); }

    // The sheet, opened and shown.
    std::unique_ptr<CDlgStart> Open(int kind)
    {
        auto sheet = std::make_unique<CDlgStart>(QStringLiteral("Start"), document, appSessions().m_dbMacchine,
                                                 nullptr, kind);
        // OnInitDialog() is called by hand and the sheet is shown, not executed, so control
        // returns to the test with the sheet still open.
        EXPECT_TRUE(sheet->OnInitDialog());
        sheet->show();
        return sheet;
    }

    // A unit template of a template offer, with a picture in the templates folder.
    qint32 AddTemplate(int split)
    {
        // The rows are written first because the picture's file name is derived from the key of
        // the unit. The file gets the extension .svg in place of .emf. It is closed when `picture`
        // goes out of scope, so the whole drawing is on disk when the caller gets the key.
        CDBCmdBase& templates = appSessions().m_dbTemplate;
        templateOffer = Rows::AddOffer(templates, {{QStringLiteral("CLIENTE"), QStringLiteral("School")}});
        const qint32 unit = Rows::AddUnit(templates, templateOffer, 1,
                                          {{QStringLiteral("PosRipresa"), split},
                                           {QStringLiteral("Verticale"), true}});
        QFile picture(COffer::TemplatePicturePath(unit).replace(QStringLiteral(".emf"), QStringLiteral(".svg")));
        QDir().mkpath(QFileInfo(picture).path());
        EXPECT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20"/></svg>)");
        return unit;
    }

    // Replaces the text through key events, so the field's handling of typing runs, including its
    // length limit, which setText() would pass by.
    static void Type(QLineEdit& edit, const QString& text)
    {
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, text);
    }

    // Grid rows count from 1 and model rows from 0: row 1 is model index 0. The click goes to the
    // viewport because visualRect() is in its coordinates.
    static void CheckRow(CGrid1& grid, int row)
    {
        const QRect cell = grid.visualRect(grid.model()->index(row - 1, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    }

    static void Choose(CTemplateTree& tree, QTreeWidgetItem* item) { tree.setCurrentItem(item); }

    // The template offer of the sample templates in the tree's list of templates; null without.
    static QTreeWidgetItem* SampleOffer(const CTemplateTree& tree)
    {
        // topLevelItem() gives null when there is no such item, and the loop condition then ends
        // the search at once.
        QTreeWidgetItem* templates = tree.topLevelItem(1);
        for (int i = 0; templates && i < templates->childCount(); ++i) {
            if (templates->child(i)->text(0) == SampleTemplates::OfferName())
                return templates->child(i);
        }
        return nullptr;
    }

    // "Select" for a flow and the row ticked
    static void ChooseModel(CDlgStartPage2& page, int flow, int row)
    {
        // The row is counted in the list that this flow produces, so the same row can be another
        // model at another flow: row 1 is model 8 at 10000 and model 13 at 20000.
        Type(*page.Edit(1009), QString::number(flow));
        page.SelectButton().click();
        CheckRow(page.ModelGrid(), row);
    }

    // Declared first, so it is made before the document and destroyed after it: the document lives
    // within the test's own folder and settings.
    TestWorkingFolder folder;
    CZEFDoc document;
    qint32 templateOffer = -1;
    // Collects the message texts for the whole test. A test that checks one step clears them just
    // before it.
    platform::MessageCapture messages;
};

// The same with the main window, whose commands show the sheet; the test answers the sheet.
class StartSheetCommandTest : public StartSheetTest
{
protected:
    void SetUp() override
    {
        StartSheetTest::SetUp();
        // A failed assertion or a skip in the base SetUp() leaves only that function, so it has to
        // be checked here before a window is built on a program that did not start.
        if (IsSkipped() || HasFatalFailure())
            return;
        frame = std::make_unique<CMainFrame>(document);
        frame->show();
    }
    void TearDown() override
    {
        // The window goes before the base class ends the program instance.
        frame.reset();
        StartSheetTest::TearDown();
    }

    // A stored unit of a filter and a fan under an offer of the user's; the unit's key.
    static qint32 AddUnitWithSections(CDBCmdBase& session, qint32& offer)
    {
        // The user's name is stored as the operator, and the offer's key goes back through the
        // reference. The sections take positions 0 and 1, which is why the tests expect two after
        // loading.
        offer = Rows::AddOffer(session, {{QStringLiteral("OPER"), g_UserName}, {QStringLiteral("CLIENTE"), QStringLiteral("Acme Oy")}});
        const qint32 unit = Rows::AddUnit(session, offer, 1, {{QStringLiteral("IDMacchina"), 8}});
        Rows::AddSection(session, unit, 10, 0);
        Rows::AddSection(session, unit, 21, 1);
        return unit;
    }

    // The next start sheet is answered by `act`, which ends it.
    static void AnswerSheet(std::function<void(CDlgStart&)> act)
    {
        // The timer has to be set before the command runs, because the command returns only once
        // the sheet has ended. It fires in the sheet's own event loop. `act` is copied into the
        // timer, so it outlives this call.
        QTimer::singleShot(0, [act] {
            auto* sheet = qobject_cast<CDlgStart*>(QApplication::activeModalWidget());
            ASSERT_TRUE(sheet);
            act(*sheet);
            // A failed assertion inside `act` leaves only `act`. Rejecting a sheet that is still
            // open lets the command return, so the test fails and does not hang.
            if (sheet->isVisible())
                sheet->reject();
        });
    }

    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(StartSheetTest, KindsShowTheirPagesUnderTheirTabTexts)
{
    // Reads the tab texts in their order, so the comparisons check which pages there are and their
    // sequence.
    const auto texts = [](const CDlgStart& sheet) {
        QStringList list;
        for (int i = 0; i < sheet.Navigation().count(); ++i)
            list << sheet.Navigation().item(i)->text();
        return list;
    };
    auto open = Open(CDlgStart::OpenOffer);
    EXPECT_EQ(texts(*open), QStringList{QStringLiteral("Open offer")});  // text 12510 without its mnemonic
    EXPECT_TRUE(open->OfferPage());
    EXPECT_FALSE(open->NewUnitPage());
    EXPECT_FALSE(open->NewOfferPage());

    // AllPages puts the new offer first, the new unit second and the open page third; other tests
    // use these as pages 0, 1 and 2.
    auto all = Open(CDlgStart::AllPages);
    EXPECT_EQ(texts(*all), (QStringList{InterfaceText(27000), InterfaceText(27005), InterfaceText(28000)}));
    EXPECT_EQ(all->ActivePage(), 0);
    EXPECT_EQ(all->NewOfferPage()->DateEdit().GetDate(), QDate::currentDate());

    // The mode is set before the sheet is opened. The last tab then carries text 28001 where it
    // had 28000.
    Offer().EditSession().m_bTemplateMode = true;
    auto templates = Open(CDlgStart::AllPages);
    EXPECT_EQ(texts(*templates).last(), InterfaceText(28001));
}

TEST_F(StartSheetTest, ModelsFromThirteenOnTakeTheThickerPanels)
{
    auto sheet = Open(CDlgStart::NewOfferAndUnit);
    CDlgStartPage2& page = *sheet->NewUnitPage();
    const GridCore& grid = page.ModelGrid().Grid();

    EXPECT_EQ(page.Edit(1011)->text(), QStringLiteral("2.5"));  // the offer's maximum
    // The list of 10000 m³/h starts with model 8, so row 2 is model 9, still below the limit of
    // thirteen.
    ChooseModel(page, 10000, 2);  // model 9
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(page.List(1015)->GetCurText(), QStringLiteral("25 mm"));
    EXPECT_EQ(page.List(1014)->GetCurItemData(), 1);
    EXPECT_EQ(page.m_nFaceHeight, 810);
    EXPECT_EQ(page.m_nFaceWidth, 1220);

    // The thickness was 25 mm from the choice before, so 45 mm shows that choosing model 13
    // changed it.
    ChooseModel(page, 20000, 1);  // model 13
    EXPECT_EQ(grid.GetValueRowCol(1, 4), QStringLiteral("13"));
    EXPECT_EQ(page.List(1015)->GetCurText(), QStringLiteral("45 mm"));
    EXPECT_EQ(page.List(1014)->GetCurItemData(), 2);
    EXPECT_EQ(page.ModelGrid().GetCheckedRow(), 1);

    // no flow: no list, no row
    Type(*page.Edit(1009), QStringLiteral("0"));
    page.SelectButton().click();
    EXPECT_EQ(grid.GetRowCount(), 0);
    // Rows count from 1, so 0 stands for no row.
    EXPECT_EQ(page.m_nCurrentRow, 0);
}

// Select refuses a typed flow it cannot take in words, once, and makes no list of another flow: a
// fraction of a m3/h, a flow beyond the range; the field shows the flow of the list again.
TEST_F(StartSheetTest, SelectRefusesAFlowItCannotTake)
{
    auto sheet = Open(CDlgStart::NewOfferAndUnit);
    CDlgStartPage2& page = *sheet->NewUnitPage();
    ChooseModel(page, 8000, 1);
    // The row count of the 8000 list is kept to show later that a refused flow did not replace it.
    const int rows = page.ModelGrid().Grid().GetRowCount();
    // Comma and point are both tried as decimal sign, and the message shows a point for either.
    // The keys are plain Latin-1, while the messages hold a superscript and are read as UTF-8.
    const struct
    {
        const char* keys;
        const char* message;
        const char* shownAfter;
    } cases[] = {{"12000,5", "Supply air flow (m³/h) takes whole numbers; 12000.5 cannot be taken.", "8000"},
                 {"12000.5", "Supply air flow (m³/h) takes whole numbers; 12000.5 cannot be taken.", "8000"},
                 {"2000000", "Supply air flow (m³/h) must lie between 0 and 1000000; 2000000 cannot be taken.", "8000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Cleared for each case, so that comparing with a list of one text also proves the message
        // came once.
        messages.clear();
        Type(*page.Edit(1009), QString::fromLatin1(c.keys));
        // The mark is checked before Select is clicked: typing alone sets it.
        EXPECT_TRUE(page.Edit(1009)->IsMarked());
        page.SelectButton().click();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(page.Edit(1009)->text(), QString::fromLatin1(c.shownAfter));
        EXPECT_EQ(page.ModelGrid().Grid().GetRowCount(), rows) << "the list of the flow before stays";
    }
}

TEST_F(StartSheetTest, ATemplateChoiceShowsItsPictureAndItsSecondAirFlow)
{
    // The template is stored before the sheet is opened, so that the tree can list it.
    const qint32 unit = AddTemplate(2);
    auto sheet = Open(CDlgStart::AllPages);
    CDlgStartPage2& page = *sheet->NewUnitPage();
    CTemplateTree& tree = page.TemplateTree();
    // The second top item holds the templates, its children are offers, and their children are the
    // units that can be chosen.
    QTreeWidgetItem* offerItem = tree.topLevelItem(1)->child(0);
    ASSERT_TRUE(offerItem);
    EXPECT_FALSE(page.Edit(1026)->isEnabled());

    // The supply flow is typed before the template is chosen, so the second field has a value to
    // take over when it becomes enabled.
    Type(*page.Edit(1009), QStringLiteral("8000"));
    Choose(tree, offerItem->child(0));
    EXPECT_EQ(page.m_nTemplateUnit, unit);
    EXPECT_EQ(page.m_nTemplateSplit, 2);
    EXPECT_TRUE(page.Preview().HasPicture());
    EXPECT_TRUE(page.Edit(1026)->isEnabled());
    EXPECT_EQ(page.Edit(1026)->text(), QStringLiteral("8000"));  // it was empty
    // the air flow carries on into it
    Type(*page.Edit(1009), QStringLiteral("9000"));
    EXPECT_EQ(page.Edit(1026)->text(), QStringLiteral("9000"));

    // the offer above it is no template
    Choose(tree, offerItem);
    EXPECT_EQ(page.m_nTemplateUnit, -1);
    EXPECT_FALSE(page.Preview().HasPicture());
    // A top item is no template either, so the choice stays at -1.
    Choose(tree, tree.topLevelItem(0));
    EXPECT_EQ(page.m_nTemplateUnit, -1);
}

TEST_F(StartSheetTest, TheSampleTemplatesAreListedWithTheirPictures)
{
    // The section symbols are copied before the templates are added, because the size check below
    // expects the symbols inside the pictures.
    ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("DWG")));
    ASSERT_TRUE(SampleTemplates::Add());
    auto sheet = Open(CDlgStart::AllPages);
    CDlgStartPage2& page = *sheet->NewUnitPage();
    CTemplateTree& tree = page.TemplateTree();
    QTreeWidgetItem* samples = SampleOffer(tree);
    ASSERT_TRUE(samples);
    QStringList names;
    for (int i = 0; i < samples->childCount(); ++i)
        names << samples->child(i)->text(0);
    // The tree lists the names alphabetically. Other tests rely on these positions: 0 is the plate
    // unit, 1 the rotary one and 2 the unit with filter, cooling coil and fan.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Supply and return unit with plate heat recovery (sample)"),
                                  QStringLiteral("Supply and return unit with rotary heat recovery (sample)"),
                                  QStringLiteral("Supply unit: filter, cooling coil, fan (sample)"),
                                  QStringLiteral("Supply unit: filter, fan, multi-zone coils (sample)"),
                                  QStringLiteral("Supply unit: filter, heating and cooling water coils, fan (sample)"),
                                  QStringLiteral("Supply unit: mixing box, filters, cooling coil, heater, fan (sample)"),
                                  QStringLiteral("Supply unit: three-damper mixing box, filter, heating coil, fan (sample)")}));

    // The flow typed here reappears in the second flow field when a recovery unit is chosen
    // further down.
    Type(*page.Edit(1009), QStringLiteral("10000"));
    for (int i = 0; i < samples->childCount(); ++i) {
        Choose(tree, samples->child(i));
        // The node carries the key of its unit row, so this compares the page's choice with the
        // item itself and not with its position.
        EXPECT_EQ(page.m_nTemplateUnit, CTemplateTree::NodeOf(*samples->child(i)).idUnitRow) << i;
        EXPECT_TRUE(page.Preview().HasPicture()) << i;
        // the sections' symbols are in it: a drawing without them is a bare SVG of some 440 bytes
        EXPECT_GT(QFileInfo(CPicture::FileFor(COffer::TemplatePicturePath(page.m_nTemplateUnit))).size(), 10000) << i;
    }
    // the plate unit's picture holds the plate's symbol: its pack's colour
    Choose(tree, samples->child(0));
    QFile plateUnit(CPicture::FileFor(COffer::TemplatePicturePath(page.m_nTemplateUnit)));
    ASSERT_TRUE(plateUnit.open(QIODevice::ReadOnly));
    EXPECT_TRUE(plateUnit.readAll().contains("#f6e7c1"));
    // the recovery units have a return part: its air flow is asked
    for (const int recovery : {0, 1}) {
        Choose(tree, samples->child(recovery));
        EXPECT_GT(page.m_nTemplateSplit, 0) << recovery;
        EXPECT_TRUE(page.Edit(1026)->isEnabled()) << recovery;
        EXPECT_EQ(page.Edit(1026)->text(), QStringLiteral("10000")) << recovery;
    }
    // Select fills the model list at 10000 m³/h and the unit page is brought to the front, so the
    // saved image shows both list and template.
    page.SelectButton().click();
    sheet->SetActivePage(1);
    SaveImageForReview(sheet->grab().toImage(), QStringLiteral("start-sheet-sample-template-") + g_LanguageName);
    // Going from a recovery unit to a supply unit must put the split back to -1, not keep the old
    // one.
    Choose(tree, samples->child(2));
    EXPECT_EQ(page.m_nTemplateSplit, -1);
}

TEST_F(StartSheetTest, OpenTemplateListsTheSampleTemplates)
{
    ASSERT_TRUE(SampleTemplates::Add());
    // Template mode is set before the sheet opens; it makes the open page list the template
    // database's offers and changes its texts.
    Offer().EditSession().m_bTemplateMode = true;
    auto sheet = Open(CDlgStart::OpenOffer);
    // the list and its delete button name templates, not offers
    EXPECT_EQ(sheet->Navigation().item(0)->text(), QStringLiteral("Open template"));
    EXPECT_EQ(sheet->OfferPage()->DeleteButton().text(), QStringLiteral("Delete template"));
    const GridCore& offers = sheet->OfferPage()->OfferList().Grid();
    ASSERT_EQ(offers.GetRowCount(), 1);
    EXPECT_EQ(offers.GetValueRowCol(1, 3), QStringLiteral("Sample templates"));
    const GridCore& units = sheet->OfferPage()->UnitList().Grid();
    // These rows are in another order than the tree of the unit page: the plate unit is row 4 here
    // but child 0 there. An index of one list does not fit the other.
    ASSERT_EQ(units.GetRowCount(), 7);
    EXPECT_EQ(units.GetValueRowCol(1, 2), QStringLiteral("A"));
    EXPECT_EQ(units.GetValueRowCol(1, 3), QStringLiteral("Supply unit: filter, cooling coil, fan (sample)"));
    EXPECT_EQ(units.GetValueRowCol(4, 3), QStringLiteral("Supply and return unit with plate heat recovery (sample)"));
    EXPECT_EQ(units.GetValueRowCol(5, 3), QStringLiteral("Supply unit: filter, heating and cooling water coils, fan (sample)"));
    EXPECT_EQ(units.GetValueRowCol(7, 3), QStringLiteral("Supply unit: filter, fan, multi-zone coils (sample)"));
    EXPECT_TRUE(units.GetValueRowCol(1, 4).startsWith(QStringLiteral("SAMPLE ")));
    // 8000 m3/h
    EXPECT_EQ(units.GetValueRowCol(1, 5), QStringLiteral("2.22"));
    // The column shows m³/s: 8000 / 3600 gives the 2.22 above, and 2.78 is 10000 / 3600.
    EXPECT_EQ(units.GetValueRowCol(3, 5), QStringLiteral("2.78"));
}

TEST_F(StartSheetTest, OkWithoutAModelSaysSoAndStaysOpen)
{
    auto sheet = Open(CDlgStart::AllPages);
    // The first OK accepts the new offer's page and moves on. Only the second one, on the unit
    // page, asks for a model.
    sheet->OkButton().click();
    EXPECT_EQ(sheet->ActivePage(), 1);  // from the new offer on to the new unit
    // Drops whatever the first OK may have reported, so the comparison sees the second one alone.
    messages.clear();
    sheet->OkButton().click();
    EXPECT_EQ(messages.texts(), QStringList{InterfaceText(21450)});
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->Result(), CDlgStart::NoResult);
}

TEST_F(StartSheetTest, OkWithAModelPreparesTheUnitInANewOffer)
{
    // A unit row and a copy address are left in the offer on purpose. Both must be gone at the
    // end, which shows that the sheet starts a new offer and does not just fill in fields.
    Offer().EditUnits().m_arrUnitRows.append(RigheOffertaS());
    Offer().EditHeader().m_strCopyTo = QStringLiteral("Sales office");
    auto sheet = Open(CDlgStart::AllPages);
    Type(*sheet->NewOfferPage()->Edit(1010), QStringLiteral("Acme Oy"));
    Type(*sheet->NewOfferPage()->Edit(1014), QStringLiteral("30 days"));
    sheet->NewOfferPage()->NotesEdit().setPlainText(QStringLiteral("Roof unit"));
    // This OK only moves to the unit page, where the model is then chosen.
    sheet->OkButton().click();
    CDlgStartPage2& page = *sheet->NewUnitPage();
    Type(*page.Edit(1011), QStringLiteral("2.5"));
    ChooseModel(page, 10000, 1);  // model 8 at 3.31 m/s
    sheet->OkButton().click();

    EXPECT_EQ(sheet->Result(), CDlgStart::UnitPrepared);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    const COffer& offer = Offer();
    EXPECT_EQ(offer.Unit().m_nIdModel, 8);
    EXPECT_EQ(offer.Unit().m_strModelCode, QStringLiteral("SAMPLE 08"));
    EXPECT_EQ(offer.Unit().m_nModelNumber, 8);
    // 10000 m³/h is 2.778 m³/s; through the inner face of 0.75 m x 1.12 m = 0.84 m² that is 3.307
    // m/s, stored rounded to 3.31. It lies above the maximum of 2.5, which does not keep the model
    // from being chosen.
    EXPECT_DOUBLE_EQ(offer.Unit().m_dFaceVelocity, 3.31);
    EXPECT_DOUBLE_EQ(offer.Unit().m_dHeight, 950.0);
    EXPECT_DOUBLE_EQ(offer.Unit().m_dWidth, 1220.0);
    EXPECT_EQ(offer.Unit().m_nInnerHeight, 750);
    EXPECT_EQ(offer.Unit().m_nInnerWidth, 1120);
    EXPECT_EQ(offer.Unit().m_nAirFlow, 10000);
    // Without a template there is no second part, so its flow stays 0.
    EXPECT_EQ(offer.Unit().m_nReturnAirFlow, 0);
    EXPECT_DOUBLE_EQ(offer.Unit().m_dMaxFaceVelocity, 2.5);
    EXPECT_EQ(offer.Unit().m_nPanelThicknessCode, 1);
    EXPECT_EQ(offer.Unit().m_nInnerMaterial, 1);
    EXPECT_EQ(offer.Unit().m_nInsulation, 1);
    // The value -1 means that the unit has no stored row yet.
    EXPECT_EQ(offer.Units().m_nIdUnitRow, -1);
    EXPECT_TRUE(offer.Session().m_bNewOffer);
    EXPECT_TRUE(offer.Units().m_arrUnitRows.isEmpty());
    EXPECT_TRUE(offer.Header().m_strCopyTo.isEmpty());
    EXPECT_EQ(offer.Header().m_strCustomer, QStringLiteral("Acme Oy"));
    EXPECT_EQ(offer.Header().m_strPayment, QStringLiteral("30 days"));
    EXPECT_EQ(offer.Header().m_strNotes, QStringLiteral("Roof unit"));
    EXPECT_EQ(offer.Header().m_dtOffer.date(), QDate::currentDate());
}

TEST_F(StartSheetTest, ATemplateGivesItsUnitAndTheSecondPartsFlow)
{
    const qint32 unit = AddTemplate(2);
    auto sheet = Open(CDlgStart::AllPages);
    Type(*sheet->NewOfferPage()->Edit(1010), QStringLiteral("Acme Oy"));
    sheet->SetActivePage(1);
    CDlgStartPage2& page = *sheet->NewUnitPage();
    ChooseModel(page, 10000, 1);  // model 8: inner face 750 x 1120 mm
    // The template is chosen after the model. The checks below expect the size from the model and
    // the vertical layout from the template.
    Choose(page.TemplateTree(), page.TemplateTree().topLevelItem(1)->child(0)->child(0));
    // The second flow can be typed only now, because the field is disabled until a template with a
    // split is chosen. The typed value replaces the supply flow carried into it.
    Type(*page.Edit(1026), QStringLiteral("6048"));
    sheet->OkButton().click();

    EXPECT_EQ(sheet->Result(), CDlgStart::UnitFromTemplate);
    const COffer& offer = Offer();
    // The unit's row is the template's own key, while the offer's key further down is -1: the
    // source of the unit is known, but the offer is not stored.
    EXPECT_EQ(offer.Units().m_nIdUnitRow, unit);
    // The vertical layout comes from the stored template row; nothing on the sheet sets it.
    EXPECT_TRUE(offer.Unit().m_bVertical);
    EXPECT_FALSE(offer.Session().m_bTemplateMode);
    EXPECT_TRUE(offer.Session().m_bNewOffer);
    EXPECT_EQ(offer.Header().m_nIdOffer, -1);
    // the header typed on the sheet, not the template offer's
    EXPECT_EQ(offer.Header().m_strCustomer, QStringLiteral("Acme Oy"));
    EXPECT_EQ(offer.Unit().m_nIdModel, 8);
    EXPECT_EQ(offer.Unit().m_nReturnAirFlow, 6048);
    // 6048 m3/h = 1.68 m3/s through the inner face of the unit's row
    const double face = offer.GetInnerHeight(99) * offer.GetRowBaseWidth(99) / 1e6;
    // Stops the test here when there is no face, since the next line divides by it.
    ASSERT_GT(face, 0.0);
    EXPECT_NEAR(offer.Figures().m_dReturnFaceVelocity, 1.68 / face, 1e-9);
}

TEST_F(StartSheetTest, CancelLeavesTheOfferAsItWas)
{
    // The offer gets values of its own first, different from those typed on the sheet, so a change
    // that survives Cancel would show.
    Offer().EditHeader().m_strCustomer = QStringLiteral("Before");
    Offer().EditUnit().m_dMaxFaceVelocity = 2.8;
    Offer().SetAirFlow(4000, 99);
    // The snapshot is taken after the values above are set and before the sheet exists.
    const SizeSelectionSnapshot before(Offer());
    auto sheet = Open(CDlgStart::AllPages);
    Type(*sheet->NewOfferPage()->Edit(1010), QStringLiteral("Typed"));
    sheet->OkButton().click();
    CDlgStartPage2& page = *sheet->NewUnitPage();
    Type(*page.Edit(1011), QStringLiteral("3"));
    ChooseModel(page, 20000, 1);  // model 13 chooses the thicker panels
    // Confirms that the sheet really held another panel choice before Cancel; otherwise the
    // comparison afterwards would prove nothing.
    ASSERT_EQ(page.List(1015)->GetCurItemData(), 2);
    sheet->CancelButton().click();

    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_TRUE(before.Matches(Offer()));
    EXPECT_EQ(Offer().Header().m_strCustomer, QStringLiteral("Before"));
    EXPECT_DOUBLE_EQ(Offer().Unit().m_dMaxFaceVelocity, 2.8);
    EXPECT_EQ(Offer().Unit().m_nAirFlow, 4000);
}

// The header's fields take what the offer stores of them: a long name typed stops at 80.
TEST_F(StartSheetTest, TheHeaderFieldsTakeWhatTheOfferStores)
{
    auto sheet = Open(CDlgStart::AllPages);
    CDlgStartPage3& page = *sheet->NewOfferPage();
    for (const int id : {1010, 1016, 1011, 1012, 1020, 1021, 1013, 1014, 1022})
        EXPECT_EQ(page.Edit(id)->maxLength(), 80) << id;
    // The 300 characters arrive as key presses, so the limit is tested on typing; the field drops
    // everything after the 80th.
    Type(*page.Edit(1010), QString(300, u'c'));
    EXPECT_EQ(page.Edit(1010)->text(), QString(80, u'c'));
}

TEST_F(StartSheetTest, EnterMovesToTheNextField)
{
    auto sheet = Open(CDlgStart::AllPages);
    CDlgStartPage3& page = *sheet->NewOfferPage();
    page.Edit(1010)->setFocus();
    // QApplication::focusWidget() answers for the active window, so the sheet has to be made
    // active before focus can be checked.
    QApplication::setActiveWindow(sheet.get());
    QTest::keyClick(page.Edit(1010), Qt::Key_Return);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), page.Edit(1016));
    // Tab is pressed at the second field to show that it follows the same field order as Enter.
    QTest::keyClick(page.Edit(1016), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.Edit(1011));
    page.Edit(1022)->setFocus();
    // This is the Enter key of the number pad, which Qt reports as a separate key from Return;
    // both must move the focus.
    QTest::keyClick(page.Edit(1022), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), &page.NotesEdit());
    // Still the first page: Enter moved the focus and did not press OK, which would have gone on
    // to the unit page.
    EXPECT_EQ(sheet->ActivePage(), 0);

    // on the new-unit page from the air flow on to the maximum velocity
    sheet->SetActivePage(1);
    CDlgStartPage2& unit = *sheet->NewUnitPage();
    // Switching to the page puts the focus on the air flow by itself; the test sets none.
    EXPECT_EQ(QApplication::focusWidget(), unit.Edit(1009));
    QTest::keyClick(unit.Edit(1009), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), unit.Edit(1011));
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(StartSheetCommandTest, OpenLoadsTheChosenUnitWithItsSections)
{
    qint32 offer = -1;
    const qint32 unit = AddUnitWithSections(appSessions().m_dbOfferte, offer);
    // Queued before the command below, which does not return until the sheet is closed.
    AnswerSheet([](CDlgStart& sheet) {
        ASSERT_EQ(sheet.Kind(), CDlgStart::OpenOffer);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Open offer")) << "the menu text without its mark";
        // Picking the row in the unit list is enough here, as the test chooses nothing in the
        // offer list.
        sheet.OfferPage()->UnitList().Grid().SetCurrentCell(1, 1);
        sheet.OkButton().click();
    });
    ASSERT_TRUE(frame->Commands().execute(CommandId::OpenOffer));
    // Both keys are compared with those of the rows written above, so the right offer and the
    // right unit of it must have been loaded.
    EXPECT_EQ(Offer().Header().m_nIdOffer, offer);
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, unit);
    EXPECT_EQ(Offer().GetSectionCount(), 2);
    EXPECT_TRUE(Offer().CanSaveUnit());
    EXPECT_EQ(frame->GetUnitCombo()->count(), 1);
}

// The start sheet's open page loads the unit chosen in its list, and the toolbar's unit list shows
// that unit.
TEST_F(StartSheetCommandTest, TheSheetsOpenPageLoadsTheChosenUnit)
{
    qint32 offer = -1;
    const qint32 first = AddUnitWithSections(appSessions().m_dbOfferte, offer);
    // The list holds the keys in the order of their unit numbers, so grid row r belongs to units[r
    // - 1]: row 3 is the third key.
    const QList<qint32> units{first, Rows::AddUnit(appSessions().m_dbOfferte, offer, 2, {{QStringLiteral("IDMacchina"), 8}}),
                              Rows::AddUnit(appSessions().m_dbOfferte, offer, 3, {{QStringLiteral("IDMacchina"), 8}})};
    // Each round picks another row than the one loaded before, so a unit left over from the
    // previous round cannot pass. The last round goes back to the first row.
    for (const int row : {2, 3, 1}) {
        SCOPED_TRACE(row);
        AnswerSheet([row](CDlgStart& sheet) {
            ASSERT_EQ(sheet.Kind(), CDlgStart::AllPages);
            // The open page is the third one on this kind of sheet.
            sheet.SetActivePage(2);
            sheet.OfferPage()->UnitList().Grid().SetCurrentCell(row, 1);
            sheet.OkButton().click();
        });
        ASSERT_TRUE(frame->Commands().execute(CommandId::StartSheet));
        EXPECT_EQ(Offer().Header().m_nIdOffer, offer);
        EXPECT_EQ(Offer().Units().m_nIdUnitRow, units[row - 1]);
        ASSERT_EQ(frame->GetUnitCombo()->count(), 3);
        // The combo's current entry holds the key of the unit, so this checks the selected unit
        // and not just the number of entries.
        EXPECT_EQ(frame->GetUnitCombo()->currentData().toInt(), units[row - 1]);
    }
    // Any message shown during the three rounds fails the test, and its text is printed.
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

// Open offer with text in the number search: a part of a number narrows the list and OK opens
// the unit chosen in it; a number typed whole opens the unit chosen of that offer.
TEST_F(StartSheetCommandTest, OkOpensTheChosenUnitWithTextInTheNumberSearch)
{
    qint32 offer = -1;
    const qint32 first = AddUnitWithSections(appSessions().m_dbOfferte, offer);
    const QList<qint32> units{first, Rows::AddUnit(appSessions().m_dbOfferte, offer, 2, {{QStringLiteral("IDMacchina"), 8}}),
                              Rows::AddUnit(appSessions().m_dbOfferte, offer, 3, {{QStringLiteral("IDMacchina"), 8}})};
    // the offer is "17" of 2024
    for (const auto& [typed, row] : {std::pair{"1", 2}, std::pair{"17", 3}}) {
        SCOPED_TRACE(typed);
        // `typed` and `row` are captured by value, as the callback runs later, from the timer.
        AnswerSheet([typed, row](CDlgStart& sheet) {
            CSelOfferDlg& page = *sheet.OfferPage();
            // The year is set directly, but the number is typed key by key, because the search
            // that narrows the list is what is under test.
            page.YearEdit().setText(QStringLiteral("2024"));
            page.NumberEdit().setFocus();
            QTest::keyClicks(&page.NumberEdit(), QString::fromLatin1(typed));
            // Checks that the typed text leaves this one offer in the list before a unit is
            // clicked. With "1" it is found by part of its number, with "17" by all of it.
            ASSERT_EQ(page.OfferList().GetRowCount(), 1);
            CGXOfferWnd& list = page.UnitList();
            // A real mouse click is used here, not SetCurrentCell(), so the choice is made as a
            // user makes it right after typing in the search field.
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.Grid().CellIndex(row, 3)).center());
            sheet.OkButton().click();
        });
        ASSERT_TRUE(frame->Commands().execute(CommandId::OpenOffer));
        EXPECT_EQ(Offer().Header().m_nIdOffer, offer);
        EXPECT_EQ(Offer().Units().m_nIdUnitRow, units[row - 1]);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

TEST_F(StartSheetCommandTest, ACancelledOpenChangesNothing)
{
    qint32 offer = -1;
    AddUnitWithSections(appSessions().m_dbOfferte, offer);
    AnswerSheet([](CDlgStart& sheet) { sheet.CancelButton().click(); });
    ASSERT_TRUE(frame->Commands().execute(CommandId::OpenOffer));
    // These are the values of the empty document from SetUp(): no offer key and no sections.
    EXPECT_EQ(Offer().Header().m_nIdOffer, -1);
    EXPECT_EQ(Offer().GetSectionCount(), 0);
}

namespace {

// On the new unit page: 10000 m³/h, the first model, the stored template unit, OK.
void ChooseTheTemplateAt10000(CDlgStart& sheet)
{
    CDlgStartPage2& page = *sheet.NewUnitPage();
    // The text is set directly because Type() is a protected member of the fixture, out of reach
    // for a free function. The click below does for the same reason what CheckRow() does for row
    // 1.
    page.Edit(1009)->setText(QStringLiteral("10000"));
    page.SelectButton().click();
    CGrid1& grid = page.ModelGrid();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(0, 0)).center());
    CTemplateTree& tree = page.TemplateTree();
    // Expects the template to be the first unit of the first template offer, so a test using this
    // stores just that one.
    tree.setCurrentItem(tree.topLevelItem(1)->child(0)->child(0));
    sheet.OkButton().click();
}

} // namespace

TEST_F(StartSheetCommandTest, ANewUnitFromATemplateGetsTheTemplatesSections)
{
    qint32 templateOffer = -1;
    // The same kind of rows as for an offer, but written to the template database, which makes the
    // unit a template.
    const qint32 unit = AddUnitWithSections(appSessions().m_dbTemplate, templateOffer);
    AnswerSheet([](CDlgStart& sheet) {
        ASSERT_EQ(sheet.Kind(), CDlgStart::AllPages);
        sheet.SetActivePage(1);
        ChooseTheTemplateAt10000(sheet);
    });
    // The command does more than the sheet alone: after the sheet ends, the template's sections
    // are loaded into the offer, two in this case.
    ASSERT_TRUE(frame->Commands().execute(CommandId::StartSheet));
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, unit);
    EXPECT_EQ(Offer().GetSectionCount(), 2);
    EXPECT_FALSE(Offer().Session().m_bTemplateMode);
    EXPECT_TRUE(Offer().Session().m_bNewOffer);
    EXPECT_EQ(Offer().Unit().m_nIdModel, 8);
    EXPECT_EQ(Offer().Unit().m_nAirFlow, 10000);
}

// With an offer open, the start sheet's new unit from a template (the unit page chosen without the
// new offer's page) is a unit of that offer, as File > Open template makes it: the offer's key,
// header and unit list stay, and the unit is new to it. Through the new offer's page it starts a
// new offer.
TEST_F(StartSheetCommandTest, ATemplateUnitJoinsTheOpenOfferUnlessANewOfferIsConfirmed)
{
    qint32 templateOffer = -1;
    AddUnitWithSections(appSessions().m_dbTemplate, templateOffer);
    // The open offer and the template come from different databases, and both units have two
    // sections.
    qint32 openOffer = -1;
    AddUnitWithSections(appSessions().m_dbOfferte, openOffer);
    for (const bool newOffer : {false, true}) {
        SCOPED_TRACE(newOffer ? "through the new offer's page" : "the unit page alone");
        // The offer is opened again in each round, so the second round does not start from what
        // the first one left.
        ASSERT_TRUE(frame->OnOpenOfferById(openOffer));
        ASSERT_EQ(frame->GetUnitCombo()->count(), 1);
        AnswerSheet([newOffer](CDlgStart& sheet) {
            // OK on the first page confirms a new offer and moves to the unit page.
            // SetActivePage(1) reaches the same page without confirming, and that alone decides
            // where the unit goes.
            if (newOffer)
                sheet.OkButton().click();
            else
                sheet.SetActivePage(1);
            ChooseTheTemplateAt10000(sheet);
        });
        ASSERT_TRUE(frame->Commands().execute(CommandId::StartSheet));
        EXPECT_EQ(Offer().GetSectionCount(), 2) << "the template's sections";
        EXPECT_FALSE(Offer().Session().m_bTemplateMode);
        EXPECT_EQ(Offer().Unit().m_nAirFlow, 10000);
        if (newOffer) {
            EXPECT_TRUE(Offer().Session().m_bNewOffer);
            // Through the new offer's page, the key of the offer opened before must not remain, or
            // saving could reach that offer.
            EXPECT_NE(Offer().Header().m_nIdOffer, openOffer);
            continue;
        }
        EXPECT_EQ(Offer().Header().m_nIdOffer, openOffer);
        EXPECT_FALSE(Offer().Session().m_bNewOffer);
        EXPECT_EQ(Offer().Header().m_strCustomer, u"Acme Oy");
        // In an open offer the unit gets no row key, unlike in a new offer, where the key of the
        // template's row is kept.
        EXPECT_EQ(Offer().Units().m_nIdUnitRow, -1) << "a new unit of the offer";
        // Still only the stored unit: the new one is not in the list yet.
        EXPECT_EQ(Offer().Units().m_arrUnitRows.size(), 1);
        EXPECT_EQ(frame->GetUnitCombo()->count(), 1) << "the offer's unit list stays";
    }
}

// The sample templates applied through the start sheet's new-unit page.
class SampleTemplateCommandTest : public StartSheetCommandTest
{
protected:
    // Applies the sample `child` of the template tree at the supply flow on the model of the
    // grid's row (and the return flow when given); answers the new unit's section types.
    QList<int> ApplySample(int child, const QString& flow, int row, const QString& secondFlow = QString())
    {
        // The samples have to be in the database before the command builds the sheet, since the
        // callback looks them up in the tree.
        EXPECT_TRUE(SampleTemplates::Add());
        // Capturing by reference works because the callback runs inside the command executed
        // below, while the arguments are still alive.
        AnswerSheet([&](CDlgStart& sheet) {
            sheet.SetActivePage(1);
            CDlgStartPage2& page = *sheet.NewUnitPage();
            Type(*page.Edit(1009), flow);
            // The model list has to exist before a row of it can be ticked.
            page.SelectButton().click();
            CheckRow(page.ModelGrid(), row);
            QTreeWidgetItem* samples = SampleOffer(page.TemplateTree());
            ASSERT_TRUE(samples);
            Choose(page.TemplateTree(), samples->child(child));
            // Without a second flow the field is left as the sheet filled it. With one it is typed
            // after the sample is chosen, when the field is enabled.
            if (!secondFlow.isEmpty())
                Type(*page.Edit(1026), secondFlow);
            sheet.OkButton().click();
            // Checked inside the callback, while the sheet still exists.
            EXPECT_EQ(sheet.Result(), CDlgStart::UnitFromTemplate);
        });
        EXPECT_TRUE(frame->Commands().execute(CommandId::StartSheet));
        QList<int> types;
        // The codes are listed in section order, so a test compares the kind and the sequence of
        // the sections at once.
        for (int i = 0; i < Offer().GetSectionCount(); ++i)
            types << Offer().GetSection(i)->GetTypeCode();
        return types;
    }
};

// Child 2 is the supply unit with filter, cooling coil and fan, with the codes 10, 1 and 21 in
// that order. The flow and the model come from the sheet, not from the stored sample.
TEST_F(SampleTemplateCommandTest, ASampleTemplateGivesItsSectionsOnTheChosenModel)
{
    // filter, cooling coil, fan
    EXPECT_EQ(ApplySample(2, QStringLiteral("8000"), 2), (QList<int>{10, 1, 21, 24}));
    EXPECT_FALSE(Offer().Unit().m_bVertical);
    EXPECT_FALSE(Offer().Session().m_bTemplateMode);
    EXPECT_TRUE(Offer().Session().m_bNewOffer);
    EXPECT_EQ(Offer().Unit().m_nAirFlow, 8000);
    EXPECT_NE(Offer().Unit().m_nIdModel, -1);
}

TEST_F(SampleTemplateCommandTest, ThePlateSampleGivesAOneLevelUnitSplitAtThePlate)
{
    EXPECT_EQ(ApplySample(0, QStringLiteral("6000"), 1), (QList<int>{10, 21, 24, 22, 10, 5, 21, 24}));
    // The split index points at the plate, code 22 at index 3: the sections before it are one part
    // of the unit, those after it the other.
    EXPECT_EQ(Offer().Unit().m_nSplitIndex, 3);
    EXPECT_FALSE(Offer().Unit().m_bVertical);
    // Ends the test before index 3 is read from a list that is too short.
    ASSERT_GT(Offer().GetSectionCount(), 3);
    EXPECT_EQ(Offer().GetSection(3)->GetAccessoryValue(86), 230) << "the pack in one level";
}

// The plate sample on a larger model than it was made on, at the flows typed on the sheet: the
// pack is chosen as the unit opens, as a wheel is, so the fans find its drop; what is left is
// what the user types (the heater's power, the fans' choice), and the unit then weighs and prices.
TEST_F(SampleTemplateCommandTest, ThePlateSampleOnAnotherModelChoosesItsPackAndPrices)
{
    // At 10000 m³/h the list starts with model 8, so row 3 is model 10. The return flow of 9000
    // differs from the supply flow, so a mix-up of the two would show.
    ASSERT_EQ(ApplySample(0, QStringLiteral("10000"), 3, QStringLiteral("9000")),
              (QList<int>{10, 21, 24, 22, 10, 5, 21, 24}));
    COffer& offer = Offer();
    ASSERT_EQ(offer.Unit().m_strModelCode, QStringLiteral("SAMPLE 10"));
    EXPECT_EQ(offer.Unit().m_nReturnAirFlow, 9000);
    // Casting to a reference throws when the section is of another type, which fails the test
    // right here.
    const auto& plate = dynamic_cast<const CRecupStaticoSect&>(*offer.GetSection(3));
    // A negative index would mean that no pack was chosen.
    EXPECT_GE(plate.m_plate.chosenIndex, 0);
    EXPECT_TRUE(offer.GetSection(3)->IsComplete());
    // the return fan found the pack's drop and searched
    EXPECT_TRUE(offer.GetSection(1)->m_state.loaded);
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        EXPECT_TRUE(offer.GetSection(i)->HasCatalogueData()) << i;
    // The unit may still be incomplete at this point, but only for want of the user's input, not
    // for want of catalogue data.
    EXPECT_NE(offer.FirstIncompleteSection().lack, COffer::SectionLack::CatalogueData);

    // An empty list is required before pricing, as the price and weight checks need every section
    // completed.
    ASSERT_EQ(CompleteSections(offer), QList<int>());
    offer.ComputeUnitLength();
    offer.PriceLoadedUnit();
    EXPECT_TRUE(offer.HasPrice());
    // A default Currency is zero, so this asks for a price above nothing.
    EXPECT_GT(offer.Figures().m_curUnitPrice, Currency());
    // The weights are summed here independently, to compare them with the total the offer worked
    // out.
    double sections = 0.0;
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        sections += offer.GetSection(i)->GetWeight();
    EXPECT_GT(sections, 0.0);
    EXPECT_GT(offer.Figures().m_dUnitWeight, sections) << "the casing besides the sections";
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'\n'));
}

// A duty no fan can give clears the fan's choice: the pane's caption and the form no longer give
// the weight and the motor of the fan chosen before.
TEST_F(SampleTemplateCommandTest, AFanDutyNoFanGivesClearsTheWeightAndMotorShown)
{
    ApplySample(0, QStringLiteral("10000"), 3, QStringLiteral("9000"));
    // All sections are completed first, so that there is a chosen fan with weight and motor to
    // lose.
    ASSERT_EQ(CompleteSections(Offer()), QList<int>());
    constexpr int kReturnFan = 1;
    // The section's view is opened before it is fetched from the list of views; a missing or
    // different view stops the test two lines on.
    frame->OnShowSectionView(kReturnFan);
    auto* view = dynamic_cast<CVentilView*>(frame->GetSectionViews()[kReturnFan]);
    ASSERT_NE(view, nullptr);
    CBaseSect& fan = *Offer().GetSection(kReturnFan);
    ASSERT_TRUE(fan.IsComplete());
    // Both texts are read through functions, so each check sees the present state of the window
    // and not an earlier copy.
    const auto motorText = [&] { return qobject_cast<QLabel*>(view->Control(CVentilView::IDC_MOTOR_TEXT))->text(); };
    const auto caption = [&] { return frame->GetSectionFormPane()->windowTitle(); };
    // The caption gives a weight before the change, otherwise its absence at the end would say
    // nothing.
    EXPECT_TRUE(caption().contains(QStringLiteral(" kg"))) << qPrintable(caption());
    // Passing false moves the section's data to the controls, so the motor text read next is
    // current.
    view->UpdateData(false);
    EXPECT_FALSE(motorText().trimmed().isEmpty());

    messages.clear();
    // The pressure of 5000 is far more than the fans can give at this flow. Return then commits
    // the field and starts the search.
    Type(*qobject_cast<QLineEdit*>(view->Control(CVentilView::IDC_USEFUL_PRESSURE)), QStringLiteral("5000"));
    QTest::keyClick(view->Control(CVentilView::IDC_USEFUL_PRESSURE), Qt::Key_Return);
    ASSERT_EQ(messages.texts().size(), 1) << "the refusal in words";
    // The section is fetched again from the offer after the search, not taken from the reference
    // held before it.
    EXPECT_FALSE(Offer().GetSection(kReturnFan)->IsComplete());
    EXPECT_FALSE(caption().contains(QStringLiteral(" kg"))) << qPrintable(caption());
    // The motor text has to be emptied together with the weight, so the form shows nothing of the
    // fan chosen before.
    EXPECT_TRUE(motorText().trimmed().isEmpty()) << qPrintable(motorText());
}
