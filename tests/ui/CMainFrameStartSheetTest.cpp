/*
 * Runs the commands that open the modal start sheet and checks what the document's offer holds
 * afterwards. A test stores an offer with one unit in a database session, queues an answer with
 * AnswerSheet and then executes the command. The command does not return until the sheet closes,
 * so the answer must be queued beforehand; it runs inside the sheet's own event loop. The
 * fixture's document is shared by the window and the checks, which read the result through
 * Offer().
 */
#include "ui/CMainFrame.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/CZEFApp.h"
#include "app/CZEFDoc.h"
#include "controls/CEditHNum.h"
#include "offer/COffer.h"
#include "offer/OfferTablesFixture.h"
#include "offer/widgets/CGXOfferWnd.h"
#include "offer/widgets/CSelOfferDlg.h"
#include "offer/widgets/CTemplateTree.h"
#include "platform/grid/GridCore.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/CommandRouter.h"
#include "sections/base/CBaseSect.h"
#include "support/TestWorkingFolder.h"
#include "ui/CDlgStart.h"
#include "ui/CDlgStartPage2.h"
#include "ui/CGrid1.h"
#include "ui/CommandIds.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// the row writers of the offer tables
struct Rows : OfferTablesTest
{
    using OfferTablesTest::AddOffer;
    using OfferTablesTest::AddSection;
    using OfferTablesTest::AddUnit;
};

// The main window on the sample databases, in English; the start sheet answered by the test.
class StartSheetCommandTest : public testing::Test
{
protected:
    // The language is written before InitInstance so that start-up already finds it, and the
    // document is made ready before the window that refers to it is built.
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
        ASSERT_TRUE(theApp.InitInstance());
        document.OnNewDocument();
        frame = std::make_unique<CMainFrame>(document);
        frame->show();
    }
    // The window goes first, while the application core it was built on is still running.
    void TearDown() override
    {
        frame.reset();
        theApp.ExitInstance();
    }

    COffer& Offer() const { return *document.GetOffer(); }

    // A stored unit of a filter and a fan under an offer of the user's; the unit's key.
    static qint32 AddUnitWithSections(CDBCmdBase& session, qint32& offer)
    {
        // Two keys come back: the offer's through the reference, the unit's as the result. The two
        // section rows are what the tests later count as 2.
        offer = Rows::AddOffer(session, {{QStringLiteral("OPER"), g_UserName}, {QStringLiteral("CLIENTE"), QStringLiteral("Acme Oy")}});
        const qint32 unit = Rows::AddUnit(session, offer, 1, {{QStringLiteral("IDMacchina"), 8}});
        Rows::AddSection(session, unit, 10, 0);
        Rows::AddSection(session, unit, 21, 1);
        return unit;
    }

    // The next start sheet is answered by `act`, which ends it.
    static void AnswerSheet(std::function<void(CDlgStart&)> act)
    {
        // A zero timer fires as soon as an event loop runs, which here is the loop of the sheet
        // opened by the command that follows.
        QTimer::singleShot(0, [act] {
            auto* sheet = qobject_cast<CDlgStart*>(QApplication::activeModalWidget());
            ASSERT_TRUE(sheet);
            act(*sheet);
            // A failed ASSERT inside `act` leaves only `act`, with the sheet still open. Rejecting
            // it here ends the modal loop, without which execute() would not return.
            if (sheet->isVisible())
                sheet->reject();
        });
    }

    TestWorkingFolder folder;
    // Declared before the frame, so it is destroyed after the window that holds a reference to it.
    CZEFDoc document;
    std::unique_ptr<CMainFrame> frame;
    platform::MessageCapture messages;
};

} // namespace

TEST_F(StartSheetCommandTest, OpenLoadsTheChosenUnitWithItsSections)
{
    qint32 offer = -1;
    const qint32 unit = AddUnitWithSections(appSessions().m_dbOfferte, offer);
    AnswerSheet([](CDlgStart& sheet) {
        ASSERT_EQ(sheet.Kind(), CDlgStart::OpenOffer);
        sheet.OfferPage()->UnitList().Grid().SetCurrentCell(1, 1);
        sheet.OkButton().click();
    });
    ASSERT_TRUE(frame->Commands().execute(CommandId::OpenOffer));
    EXPECT_EQ(Offer().m_nIdOffer, offer);
    EXPECT_EQ(Offer().m_nIdUnitRow, unit);
    EXPECT_EQ(Offer().GetSectionCount(), 2);
    EXPECT_TRUE(Offer().CanSaveUnit());
    EXPECT_EQ(frame->GetUnitCombo()->count(), 1);
}

TEST_F(StartSheetCommandTest, ACancelledOpenChangesNothing)
{
    qint32 offer = -1;
    AddUnitWithSections(appSessions().m_dbOfferte, offer);
    AnswerSheet([](CDlgStart& sheet) { sheet.CancelButton().click(); });
    // The result says that the command ran, not that an offer was loaded: it is true after Cancel
    // as well, and the id stays at -1.
    ASSERT_TRUE(frame->Commands().execute(CommandId::OpenOffer));
    EXPECT_EQ(Offer().m_nIdOffer, -1);
    EXPECT_EQ(Offer().GetSectionCount(), 0);
}

TEST_F(StartSheetCommandTest, ANewUnitFromATemplateGetsTheTemplatesSections)
{
    qint32 templateOffer = -1;
    // The same rows as in the open test, but written to the template database.
    const qint32 unit = AddUnitWithSections(appSessions().m_dbTemplate, templateOffer);
    AnswerSheet([](CDlgStart& sheet) {
        ASSERT_EQ(sheet.Kind(), CDlgStart::AllPages);
        sheet.SetActivePage(1);
        CDlgStartPage2& page = *sheet.NewUnitPage();
        page.Edit(1009)->setText(QStringLiteral("10000"));
        page.SelectButton().click();
        CGrid1& grid = page.ModelGrid();
        // Item views take mouse events on their viewport. The click needs a first row to aim at,
        // so the list has to be filled by the Select button before this.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(0, 0)).center());
        CTemplateTree& tree = page.TemplateTree();
        tree.setCurrentItem(tree.topLevelItem(1)->child(0)->child(0));
        sheet.OkButton().click();
    });
    ASSERT_TRUE(frame->Commands().execute(CommandId::StartSheet));
    EXPECT_EQ(Offer().m_nIdUnitRow, unit);
    EXPECT_EQ(Offer().GetSectionCount(), 2);
    // The sections come from a template, yet the result is an ordinary new offer and not a
    // template being edited.
    EXPECT_FALSE(Offer().m_bTemplateMode);
    EXPECT_TRUE(Offer().m_bNewOffer);
    // 8 is the IDMacchina stored with the template unit, and 10000 is the air flow typed on the
    // page.
    EXPECT_EQ(Offer().m_nIdModel, 8);
    EXPECT_EQ(Offer().m_nAirFlow, 10000);
}
