#include "ui/CMainFrame.h"

#include "app/AppGlobals.h"
#include "app/CZEFApp.h"
#include "app/CZEFDoc.h"
#include "app/widgets/CAboutDlg.h"
#include "controls/CProgressBar.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/StatusBar.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"
#include "ui/CZEFView.h"
#include "ui/CommandIds.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// The program as main() starts it: the application core on the sample databases of its own
// program folder, then the document with its offer and the main window.
class MainWindowTest : public testing::Test
{
protected:
    void SetUp() override { ZEF_REQUIRE_DATABASES(folder); }
    void TearDown() override
    {
        frame.reset();
        theApp.ExitInstance();
    }

    // false when start-up failed; the messages it showed are in startupMessages
    bool Start(const QString& language)
    {
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), language);
        platform::MessageCapture capture;
        const bool started = theApp.InitInstance();
        startupMessages = capture.texts();
        if (!started)
            return false;
        document.OnNewDocument();
        frame = std::make_unique<CMainFrame>(document);
        frame->show();
        return true;
    }

    QAction* Command(int id) const { return frame->Commands().action(id); }

    // each menu's title, then its items, separators left out
    QList<QStringList> MenuTexts() const
    {
        QList<QStringList> menus;
        for (const QAction* popup : frame->menuBar()->actions()) {
            QStringList texts{popup->text()};
            for (const QAction* item : popup->menu()->actions()) {
                if (!item->isSeparator())
                    texts.append(item->text());
            }
            menus.append(texts);
        }
        return menus;
    }

    TestWorkingFolder folder;
    QStringList startupMessages;
    CZEFDoc document;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(MainWindowTest, TheProgramStartsOnTheSampleDatabasesAndShowsItsWindow)
{
    ASSERT_TRUE(Start(QStringLiteral("English"))) << startupMessages.join(u'\n').toStdString();
    EXPECT_TRUE(startupMessages.isEmpty()) << startupMessages.join(u'\n').toStdString();

    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("KIRPOLANDA - Air handling units"));
    EXPECT_EQ(frame->centralWidget(), frame->GetMainView());
    EXPECT_EQ(&frame->GetMainView()->GetDocument(), &document);
    EXPECT_EQ(document.GetOffer()->m_pDoc, &document);

    const QList<QStringList> expected{
        {"&File", "&New offer", "&Open offer", "Save offer", "A&rchives", "&Print...", "Print pre&view",
         "Print se&tup...", "E&xit"},
        {"&Unit", "&Size selection", "Price &calculation", "Print co&mplete offer", "Delete &unit",
         "&Delete offer", "Offer e&xport", "Offer &import"},
        {"&Options", "&Settings"},
        {"&View", "&Toolbar", "&Status bar"},
        {"&?", "&About ZEF..."},
    };
    EXPECT_EQ(MenuTexts(), expected);
    EXPECT_EQ(Command(CommandId::About)->statusTip(),
              QStringLiteral("Display program information, version number and copyright"));

    // the framework's new and open commands have neither an item nor a key
    EXPECT_EQ(frame->Commands().action(57600), nullptr);
    EXPECT_EQ(frame->Commands().action(57601), nullptr);
    const QList<std::pair<int, QKeySequence>> keys{
        {CommandId::SizeSelection, QKeySequence(Qt::Key_F2)},
        {CommandId::PriceCalculation, QKeySequence(Qt::Key_F3)},
        {CommandId::NewOffer, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {CommandId::OpenOffer, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {CommandId::SaveOffer, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {CommandId::Print, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {CommandId::PrintPreview, QKeySequence(Qt::CTRL | Qt::Key_I)},
    };
    for (const auto& [command, key] : keys)
        EXPECT_EQ(Command(command)->shortcut(), key) << command;

    // the message pane and three indicators; the progress bar finds the status bar
    platform::StatusBar* status = frame->GetStatusBar();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->paneCount(), 4);
    EXPECT_FALSE(g_UserName.isEmpty());
    EXPECT_EQ(status->paneText(2), g_UserName);
    EXPECT_EQ(CProgressBar::GetStatusBar(), status);
}

TEST_F(MainWindowTest, TheMenusFollowTheInterfaceLanguage)
{
    ASSERT_TRUE(Start(QStringLiteral("Italiano"))) << startupMessages.join(u'\n').toStdString();

    EXPECT_EQ(frame->windowTitle(), QStringLiteral("KIRPOLANDA - Unità di trattamento aria"));
    const QList<QStringList> expected{
        {"&File", "&Nuova offerta", "&Apri offerta", "Salva offerta", "A&rchivi", "&Stampa...",
         "Antepri&ma di stampa", "Imposta s&tampante...", "&Esci"},
        {"&Macchina", "&Selezione grandezza", "&Calcolo prezzo", "Stampa offerta c&ompleta",
         "Elimina &macchina", "Elimina o&fferta", "Es&porta offerta", "&Importa offerta"},
        {"&Opzioni", "Confi&gurazione"},
        {"&Visualizza", "Barra degli st&rumenti", "Barra di st&ato"},
        {"&?", "&Informazioni su ZEF..."},
    };
    EXPECT_EQ(MenuTexts(), expected);
}

TEST_F(MainWindowTest, TheDocumentDecidesWhetherThePriceAndPrintCommandsRun)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    platform::CommandRouter& commands = frame->Commands();

    // commands that nothing handles yet stay disabled, whatever the document says
    for (const int command : {CommandId::SaveOffer, CommandId::PriceCalculation, CommandId::Print,
                              CommandId::ViewToolbar})
        EXPECT_FALSE(Command(command)->isEnabled()) << command;

    QList<int> ran;
    for (const int command : {CommandId::PriceCalculation, CommandId::Print, CommandId::PrintPreview})
        commands.setHandler(command, [&ran, command] { ran.append(command); });
    COffer& offer = *document.GetOffer();

    // an empty unit without price: the price can be calculated, nothing can be printed
    commands.updateCommands();
    EXPECT_TRUE(Command(CommandId::PriceCalculation)->isEnabled());
    EXPECT_FALSE(Command(CommandId::Print)->isEnabled());
    EXPECT_FALSE(Command(CommandId::PrintPreview)->isEnabled());
    EXPECT_FALSE(commands.execute(CommandId::Print));
    EXPECT_TRUE(ran.isEmpty());

    // a price: opening the menu shows the print commands enabled
    offer.m_curUnitPrice = Currency(100, 0);
    QMenu* file = frame->menuBar()->actions().constFirst()->menu();
    emit file->aboutToShow();
    EXPECT_TRUE(Command(CommandId::Print)->isEnabled());
    EXPECT_TRUE(Command(CommandId::PrintPreview)->isEnabled());
    EXPECT_TRUE(commands.execute(CommandId::Print));
    EXPECT_EQ(ran, QList<int>{CommandId::Print});

    // production mode: a key that the menu last showed enabled no longer runs the command
    offer.m_bProductionMode = true;
    Command(CommandId::PrintPreview)->trigger();
    EXPECT_FALSE(Command(CommandId::PrintPreview)->isEnabled());
    EXPECT_FALSE(commands.execute(CommandId::PriceCalculation));
    EXPECT_FALSE(Command(CommandId::PriceCalculation)->isEnabled());
    EXPECT_EQ(ran, QList<int>{CommandId::Print});
}

TEST_F(MainWindowTest, TheStatusBarCanBeHiddenAndExitClosesWithoutAQuestion)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    platform::CommandRouter& commands = frame->Commands();
    QAction* statusBar = Command(CommandId::ViewStatusBar);
    EXPECT_TRUE(statusBar->isChecked());

    EXPECT_TRUE(commands.execute(CommandId::ViewStatusBar));
    EXPECT_TRUE(frame->GetStatusBar()->isHidden());
    EXPECT_FALSE(statusBar->isChecked());
    statusBar->trigger();
    EXPECT_FALSE(frame->GetStatusBar()->isHidden());
    EXPECT_TRUE(statusBar->isChecked());

    // an edited offer is not the document's to save
    document.GetOffer()->m_strCustomer = QStringLiteral("Edited");
    platform::MessageCapture messages;
    EXPECT_TRUE(commands.execute(CommandId::Exit));
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(MainWindowTest, TheAboutCommandShowsTheReleaseOfTheRunningProgram)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    QString shown;
    QTimer::singleShot(0, [&shown] {
        if (auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget())) {
            shown = about->releaseText();
            about->accept();
        }
    });

    EXPECT_TRUE(frame->Commands().execute(CommandId::About));

    EXPECT_TRUE(shown.startsWith(QStringLiteral("Rel. 5.00 26-09-2022 - Internal Release: " ZEF_VERSION " Date ")))
        << shown.toStdString();
    EXPECT_EQ(shown, CAboutDlg::ReleaseLine(QCoreApplication::applicationFilePath()));
}
