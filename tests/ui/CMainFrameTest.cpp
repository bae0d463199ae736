/*
 * Tests the main window on the sample databases: its menus, bars, panes, unit summary, language
 * changes, kept layout and the hooks it installs. A test calls Start, which writes the profile,
 * starts the application core and builds the window over the fixture's document. It then changes
 * the offer through its Edit accessors, runs commands through the window's router or their
 * actions, and reads the widgets back. After a change to the offer the tests call UpdateUnitBar
 * themselves before reading the bar. A test that starts the program more than once first destroys
 * the window and then calls ExitInstance, the order TearDown uses too.
 */
#include "ui/CMainFrame.h"

#include "../offer/OfferFakes.h"
#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "offer/CZEFDoc.h"
#include "app/widgets/CAboutDlg.h"
#include "controls/CProgressBar.h"
#include "offer/COffer.h"
#include "offer/widgets/CDlgTratSheet.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/DockPane.h"
#include "platform/uikit/StatusBar.h"
#include "platform/uikit/ToolBar.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "support/PaintCounter.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"
#include "ui/CFolderListBar.h"
#include "ui/CMyDialogBar.h"
#include "ui/CSplashWnd.h"
#include "ui/CZEFView.h"
#include "ui/CommandIds.h"
#include "ui/OptionsDialogAnswer.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

// The program as main() starts it: the application core on the sample databases of its own
// program folder, then the document with its offer and the main window.
class MainWindowTest : public testing::Test
{
protected:
    // Start is left to the tests, because the language and the internal use level have to be in
    // the profile before the program starts.
    void SetUp() override { ZEF_REQUIRE_DATABASES(folder); }
    void TearDown() override
    {
        // Does nothing when Start failed and no window was made.
        frame.reset();
        theApp.ExitInstance();
    }

    // false when start-up failed; the messages it showed are in startupMessages
    bool Start(const QString& language, int internalUse = 0)
    {
        // Both settings must be written before InitInstance, since the start-up takes its language
        // from them.
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), language);
        platform::profile().writeInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), internalUse);
        platform::MessageCapture capture;
        const bool started = theApp.InitInstance();
        // The texts are copied out before the early return because the capture ends with this
        // function. A test that expects later messages needs a capture of its own.
        startupMessages = capture.texts();
        if (!started)
            return false;
        document.OnNewDocument();
        frame = std::make_unique<CMainFrame>(document);
        frame->show();
        return true;
    }

    // Gives nullptr for an id without an action, as the check of 57600 shows, so the result may be
    // dereferenced only for ids known to have one.
    QAction* Command(int id) const { return frame->Commands().action(id); }

    // A picture of the window on the sample databases, in the temporary folder, for review.
    void SaveScreenshot(const QString& name) const
    {
        frame->resize(1100, 700);
        // Lets the resize and the pending paints take effect before the picture is taken. The file
        // name is fixed, so a later run overwrites the earlier picture.
        QApplication::processEvents();
        const QString path = QDir::temp().filePath(QStringLiteral("zef-main-window-%1.png").arg(name));
        EXPECT_TRUE(frame->grab().save(path)) << path.toStdString();
    }

    // each menu's title, then its items, separators left out
    QList<QStringList> MenuTexts() const
    {
        QList<QStringList> menus;
        for (const QAction* popup : frame->menuBar()->actions()) {
            // The texts keep their ampersands, so comparing them also covers the underlined
            // letters. Each entry of the menu bar must have a menu, as it is dereferenced here.
            QStringList texts{popup->text()};
            for (const QAction* item : popup->menu()->actions()) {
                if (!item->isSeparator())
                    texts.append(item->text());
            }
            menus.append(texts);
        }
        return menus;
    }

    // the commands of the main toolbar's buttons in order (0 a separator or the unit list)
    QList<int> MainToolbarCommands() const
    {
        QList<int> commands;
        for (int i = 0; i < frame->GetMainToolBar()->GetCount(); ++i)
            commands.append(frame->GetMainToolBar()->GetItemID(i));
        return commands;
    }

    TestWorkingFolder folder;
    QStringList startupMessages;
    // The frame is declared after the document it refers to and is therefore destroyed before it.
    CZEFDoc document;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(MainWindowTest, TheProgramStartsOnTheSampleDatabasesAndShowsItsWindow)
{
    // An ASSERT, because the frame is null after a failed start and the lines below dereference
    // it.
    ASSERT_TRUE(Start(QStringLiteral("English"))) << startupMessages.join(u'\n').toStdString();
    EXPECT_TRUE(startupMessages.isEmpty()) << startupMessages.join(u'\n').toStdString();

    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("KIRPOLANDA - Air handling units"));
    EXPECT_EQ(frame->centralWidget(), frame->GetMainView());
    EXPECT_EQ(&frame->GetMainView()->GetDocument(), &document);
    // The offer's session points back to its document.
    EXPECT_EQ(document.GetOffer()->Session().m_pDoc, &document);

    const QList<QStringList> expected{
        {"&File", "&New offer", "&Open offer", "Save offer", "A&rchives", "New template offer", "New template unit",
         "Open template", "Save the unit as a template", "&Print...", "Print pre&view",
         "Print se&tup...", "E&xit"},
        {"&Unit", "&Size selection", "Price &calculation", "Print co&mplete offer", "&Recompute on every change",
         "Delete &unit", "&Delete offer", "Offer e&xport", "Offer &import", "&Air treatment"},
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
    // Checked first, because two empty strings would let the comparison with the pane pass without
    // showing anything.
    EXPECT_FALSE(g_UserName.isEmpty());
    EXPECT_EQ(status->paneText(2), g_UserName);
    EXPECT_EQ(CProgressBar::GetStatusBar(), status);
    SaveScreenshot(QStringLiteral("English"));
}

// The user name, as the options dialog stored it, stands in the status bar as typed, markup and
// all.
TEST_F(MainWindowTest, TheStatusBarShowsTheUserNameAsTyped)
{
    const QString typed = QStringLiteral("<b>Anna</b> & Söner \"Oy\" <i>");
    platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("UserName"), typed);
    // The old name is copied here, before Start replaces it. The guard restores both the profile
    // and the global even when an ASSERT leaves the test early, so that later tests don't start
    // with this name.
    const auto restore = qScopeGuard([saved = g_UserName] {
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("UserName"), saved);
        g_UserName = saved;
    });
    ASSERT_TRUE(Start(QStringLiteral("English"))) << startupMessages.join(u'\n').toStdString();
    ASSERT_EQ(g_UserName, typed);
    const QLabel* pane = frame->GetStatusBar()->paneWidget(2);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->text(), typed);
    // QLabel::text() returns the source string even when it is drawn as rich text, so the
    // comparison above cannot tell the difference. With Qt's default automatic format the tags in
    // this name would be taken as markup.
    EXPECT_EQ(pane->textFormat(), Qt::PlainText) << "read as typed, not as markup";
}

TEST_F(MainWindowTest, TheMenusFollowTheInterfaceLanguage)
{
    ASSERT_TRUE(Start(QStringLiteral("Italiano"))) << startupMessages.join(u'\n').toStdString();

    EXPECT_EQ(frame->windowTitle(), QStringLiteral("KIRPOLANDA - Unità di trattamento aria"));
    const QList<QStringList> expected{
        {"&File", "&Nuova offerta", "&Apri offerta", "Salva offerta", "A&rchivi", "Nuova offerta modello",
         "Nuova unità modello", "Apri modello", "Salva l'unità come modello", "&Stampa...",
         "Antepri&ma di stampa", "Imposta s&tampante...", "&Esci"},
        {"&Macchina", "&Selezione grandezza", "&Calcolo prezzo", "Stampa offerta c&ompleta",
         "&Ricalcolo a ogni modifica", "Elimina &macchina", "Elimina o&fferta", "Es&porta offerta",
         "&Importa offerta", "&Trattamento aria"},
        {"&Opzioni", "Confi&gurazione"},
        {"&Visualizza", "Barra degli st&rumenti", "Barra di st&ato"},
        {"&?", "&Informazioni su ZEF..."},
    };
    EXPECT_EQ(MenuTexts(), expected);
    // Looks a pane up by its object name, which does not change with the language. A name that no
    // pane has would give a null pointer here.
    const auto paneTitle = [this](const char* name) {
        return frame->findChild<platform::DockPane*>(QString::fromLatin1(name))->windowTitle();
    };
    EXPECT_EQ(paneTitle("PalettePane"), QStringLiteral("Sezioni"));
    EXPECT_EQ(paneTitle("PropertiesPane"), QStringLiteral("Proprietà"));
    SaveScreenshot(QStringLiteral("Italiano"));
}

TEST_F(MainWindowTest, TheDocumentDecidesWhetherThePriceAndPrintCommandsRun)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    platform::CommandRouter& commands = frame->Commands();

    QList<int> ran;
    // Recorders replace the real handlers, so nothing is printed or priced. Whether a command may
    // run is still decided by the document, which is what the test looks at.
    for (const int command : {CommandId::PriceCalculation, CommandId::Print, CommandId::PrintPreview})
        commands.setHandler(command, [&ran, command] { ran.append(command); });
    COffer& offer = *document.GetOffer();

    // a unit without sections and without price: nothing to price, nothing to print
    commands.updateCommands();
    EXPECT_FALSE(Command(CommandId::PriceCalculation)->isEnabled());
    EXPECT_FALSE(Command(CommandId::Print)->isEnabled());
    EXPECT_FALSE(Command(CommandId::PrintPreview)->isEnabled());
    // A disabled command is refused even when executed directly, and its handler is not called.
    EXPECT_FALSE(commands.execute(CommandId::Print));
    EXPECT_TRUE(ran.isEmpty());

    // a price: opening the menu shows the print commands enabled
    offer.EditFigures().m_curUnitPrice = Currency(100, 0);
    QMenu* file = frame->menuBar()->actions().constFirst()->menu();
    // Emitting the signal refreshes the menu's commands as opening it would, without putting a
    // popup on the screen.
    emit file->aboutToShow();
    EXPECT_TRUE(Command(CommandId::Print)->isEnabled());
    EXPECT_TRUE(Command(CommandId::PrintPreview)->isEnabled());
    EXPECT_TRUE(commands.execute(CommandId::Print));
    // Print preview was enabled as well but not executed, so one entry is expected.
    EXPECT_EQ(ran, QList<int>{CommandId::Print});

    // production mode: a key that the menu last showed enabled no longer runs the command
    offer.EditSession().m_bProductionMode = true;
    // The action still looks enabled from the last refresh, so the trigger does go out. The state
    // is asked again before the handler runs, which stops the command and disables the action.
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

    // The bar is switched off through the router and on again through the action; both ways must
    // keep the check mark in step with the bar.
    EXPECT_TRUE(commands.execute(CommandId::ViewStatusBar));
    EXPECT_TRUE(frame->GetStatusBar()->isHidden());
    EXPECT_FALSE(statusBar->isChecked());
    statusBar->trigger();
    EXPECT_FALSE(frame->GetStatusBar()->isHidden());
    EXPECT_TRUE(statusBar->isChecked());

    // an edited offer is not the document's to save
    document.GetOffer()->EditHeader().m_strCustomer = QStringLiteral("Edited");
    // Set up before Exit so that a question would be recorded. The empty list below then proves
    // that the edited offer raised none.
    platform::MessageCapture messages;
    EXPECT_TRUE(commands.execute(CommandId::Exit));
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(MainWindowTest, ViewToolbarTogglesTheMainToolbarAndShowsItsState)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    QAction* toolbar = Command(CommandId::ViewToolbar);
    // Index 3 is the View menu, after File, Unit and Options.
    QMenu* view = frame->menuBar()->actions().at(3)->menu();
    emit view->aboutToShow();
    EXPECT_TRUE(toolbar->isEnabled());
    EXPECT_TRUE(toolbar->isChecked());
    EXPECT_TRUE(frame->GetMainToolBar()->isVisible());

    toolbar->trigger();
    EXPECT_TRUE(frame->GetMainToolBar()->isHidden());
    emit view->aboutToShow();
    EXPECT_FALSE(toolbar->isChecked());
    EXPECT_TRUE(frame->Commands().execute(CommandId::ViewToolbar));
    EXPECT_TRUE(frame->GetMainToolBar()->isVisible());
    EXPECT_TRUE(toolbar->isChecked());

    // hidden another way (the bars' own context menu): the menu says so
    frame->GetMainToolBar()->hide();
    // hide() bypasses the command, so the check mark is out of date until the menu is about to
    // show.
    emit view->aboutToShow();
    EXPECT_FALSE(toolbar->isChecked());
}

TEST_F(MainWindowTest, TheAboutCommandShowsTheReleaseOfTheRunningProgram)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    QString shown;
    // The About command blocks in its dialog, so the answer is queued first and runs in the
    // dialog's event loop. It reads the text and closes the dialog so that execute() can return.
    // If another window is modal, `shown` stays empty and the checks below fail.
    QTimer::singleShot(0, [&shown] {
        if (auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget())) {
            shown = about->releaseText();
            about->accept();
        }
    });

    EXPECT_TRUE(frame->Commands().execute(CommandId::About));

    // ZEF_VERSION is a string literal joined to its neighbours by the compiler. The date that
    // follows is not spelled out here; the next check compares the whole line with the one made
    // for the running executable.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Rel. 5.00 26-09-2022 - Internal Release: " ZEF_VERSION " Date ")))
        << shown.toStdString();
    EXPECT_EQ(shown, CAboutDlg::ReleaseLine(QCoreApplication::applicationFilePath()));
}

TEST_F(MainWindowTest, TheToolbarsFollowTheInternalUseLevel)
{
    using namespace CommandId;
    // Counted from 0, the last three zeros stand at 12, 13 and 14: a separator, the unit list and
    // another separator. That is where the index 13 used below comes from, and an added button
    // before it would move it.
    const QList<int> common{NewOffer, NewUnit, OpenOffer, SaveOffer, 0, SizeSelection, PriceCalculation, 0,
                            PrintPreview, Print, PreviewCompleteOffer, PrintCompleteOffer, 0, 0, 0};
    // -1 is read as an unsigned number: as high as it gets
    const struct
    {
        // 9 and 10 lie on either side of the limit. As a 32-bit unsigned number -1 is 4294967295,
        // well above it.
        int level;
        bool internalUse;
    } cases[] = {{0, false}, {9, false}, {10, true}, {-1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // From the second round on, the previous program has to be closed before it is started
        // with another level.
        if (frame) {
            frame.reset();
            theApp.ExitInstance();
        }
        ASSERT_TRUE(Start(QStringLiteral("English"), c.level));
        // Internal use adds one button, and it stands before About.
        const QList<int> expected = common + (c.internalUse ? QList<int>{PriceDetailPreview, About} : QList<int>{About});
        EXPECT_EQ(MainToolbarCommands(), expected);

        // the unit list is there from the first display, in the place of its command
        QComboBox* units = frame->GetUnitCombo();
        ASSERT_NE(units, nullptr);
        // The toolbar holds the unit list as the widget of an action, so it is looked up through
        // the action at its position.
        EXPECT_EQ(frame->GetMainToolBar()->widgetForAction(frame->GetMainToolBar()->actions().at(13)), units);
        EXPECT_TRUE(units->isVisible());
        EXPECT_EQ(units->width(), 230);
        // the list opens wider than the box
        units->addItem(QStringLiteral("TMP0 - roof unit"));
        // QComboBox::showPopup does nothing on an empty list, which is why an item was added
        // first. The list must be at least 300 wide against the box's 230.
        units->showPopup();
        EXPECT_TRUE(units->view()->isVisible());
        EXPECT_GE(units->view()->width(), 300);
        units->hidePopup();

        // the drawing toolbar beside the main toolbar, or not made at all; its commands keep
        // their pictures for the menus either way
        platform::ToolBar* drawing = frame->GetDrawingToolBar();
        EXPECT_EQ(drawing != nullptr, c.internalUse);
        EXPECT_FALSE(frame->Commands().action(CommandId::ZoomIn)->icon().isNull());
        if (c.internalUse) {
            ASSERT_NE(drawing, nullptr);
            EXPECT_TRUE(drawing->isVisible());
            EXPECT_EQ(frame->toolBarArea(drawing), Qt::TopToolBarArea);
            // No break, the same y and a larger x together mean the same row, to the right of the
            // main toolbar.
            EXPECT_FALSE(frame->toolBarBreak(drawing));
            EXPECT_EQ(drawing->y(), frame->GetMainToolBar()->y());
            EXPECT_GT(drawing->x(), frame->GetMainToolBar()->x());
            EXPECT_EQ(drawing->windowTitle(), QStringLiteral("CAD bar"));
        }
    }

    // a reset of another toolbar leaves the main toolbar as it is
    QComboBox* units = frame->GetUnitCombo();
    // The list and the buttons are taken from the window of the last round, as the earlier windows
    // are gone. Comparing the pointer shows that the list was not made anew.
    const QList<int> before = MainToolbarCommands();
    frame->OnToolbarReset(CMainFrame::DrawingToolbar);
    EXPECT_EQ(frame->GetUnitCombo(), units);
    EXPECT_EQ(MainToolbarCommands(), before);
}

TEST_F(MainWindowTest, TheBarsAndPanesOfTheWindow)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    EXPECT_EQ(frame->GetMainToolBar()->windowTitle(), QStringLiteral("Toolbar"));
    EXPECT_EQ(frame->GetUnitBar()->Text(CMyDialogBar::ModelCode), QStringLiteral("No unit chosen"));
    EXPECT_TRUE(frame->GetUnitBar()->isVisible());
    EXPECT_TRUE(frame->GetUnitBar()->Label(CMyDialogBar::Weight)->font().bold());

    // where each pane docks; the panel tree waits hidden
    const struct
    {
        platform::DockPane* pane;
        Qt::DockWidgetArea area;
        bool visible;
    } panes[] = {{frame->GetSectionFormPane(), Qt::BottomDockWidgetArea, true},
                 {frame->GetPalettePane(), Qt::LeftDockWidgetArea, true},
                 {frame->GetPanelTreePane(), Qt::LeftDockWidgetArea, false},
                 {frame->GetPropertiesPane(), Qt::RightDockWidgetArea, true}};
    // The panel tree exists here because asking for it through its accessor makes it; the window
    // does not build it by itself.
    for (const auto& p : panes) {
        EXPECT_EQ(frame->dockWidgetArea(p.pane), p.area) << p.pane->objectName().toStdString();
        EXPECT_EQ(p.pane->isVisible(), p.visible) << p.pane->objectName().toStdString();
        // Without this feature a dock widget has no close button, so the user cannot close a pane
        // from its title bar.
        EXPECT_FALSE(p.pane->features() & QDockWidget::DockWidgetClosable) << p.pane->objectName().toStdString();
    }
    EXPECT_EQ(frame->GetPalettePane()->windowTitle(), QStringLiteral("Sections"));
    EXPECT_EQ(frame->GetSectionFormPane()->allowedAreas(), Qt::BottomDockWidgetArea);
    // The minimum of 250 is meant at 96 dpi and grows with the screen: at 144 dpi it is 250 * 144
    // / 96 = 375.
    EXPECT_GE(frame->GetPropertiesPane()->width(), 250 * frame->logicalDpiX() / 96);

    for (int pane = 0; pane < 4; ++pane)
        EXPECT_FALSE(frame->GetStatusBar()->paneIcon(pane).isNull()) << pane;
    EXPECT_FALSE(frame->GetSectionFormPane()->windowIcon().isNull());

    // tips from the texts of the commands
    EXPECT_EQ(Command(CommandId::NewUnit)->toolTip(), QStringLiteral("New unit"));
    // the menu item's text without its underlined letter
    EXPECT_EQ(Command(CommandId::OpenOffer)->text(), QStringLiteral("&Open offer"));
    EXPECT_EQ(Command(CommandId::OpenOffer)->toolTip(), QStringLiteral("Open offer"));
    EXPECT_EQ(Command(CommandId::ZoomIn)->toolTip(), QStringLiteral("Zoom in"));
    EXPECT_EQ(Command(CommandId::About)->toolTip(), QStringLiteral("About KIRPOLANDA - AHU"));
    // buttons whose commands come later stay disabled
    EXPECT_FALSE(Command(CommandId::NewUnit)->isEnabled());
    EXPECT_FALSE(Command(CommandId::ProductionView)->isEnabled());

    // the edit keys go to the control that has the focus
    EXPECT_EQ(Command(CommandId::EditCopy)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}));
    EXPECT_EQ(Command(CommandId::EditUndo)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}));

    // F6 and Shift+F6 take the focus from pane to pane: the unit drawing, the palette, the
    // section forms, the properties (the hidden panel tree is passed over)
    frame->GetMainView()->setFocus();
    QList<QWidget*> visited;
    // Four steps make a full circle, three visible panes and then the drawing again. focusWidget()
    // gives the child that last received the focus within the window, so the check does not depend
    // on the window being the active one.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(frame->Commands().execute(CommandId::NextPane));
        visited.append(frame->focusWidget());
    }
    EXPECT_EQ(visited, (QList<QWidget*>{frame->GetPalettePane()->widget(), frame->GetSectionFormPane()->widget(),
                                        frame->GetPropertiesPane()->widget(), frame->GetMainView()}));
    // Going back from the drawing wraps round to the last pane.
    EXPECT_TRUE(frame->Commands().execute(CommandId::PreviousPane));
    EXPECT_EQ(frame->focusWidget(), frame->GetPropertiesPane()->widget());
}

TEST_F(MainWindowTest, TheFinnishTipsAndPromptOnlyForTheTableNamedExactlyFinnish)
{
    ASSERT_TRUE(Start(QStringLiteral("Finnish")));
    QString tip;
    // The result says whether the command has a tip and the text comes back through the reference.
    // Options has none, so the last call of this group returns false.
    ASSERT_TRUE(CMainFrame::GetToolbarButtonToolTipText(CommandId::About, tip));
    EXPECT_EQ(tip, QStringLiteral("Tietoa KIRPOLANDA-ohjelmasta"));
    EXPECT_EQ(CMainFrame::GetMessageString(CommandId::About), QStringLiteral("Näytä ohjelmatiedot, versionumero ja copyright"));
    EXPECT_EQ(Command(CommandId::About)->toolTip(), QStringLiteral("Tietoa KIRPOLANDA-ohjelmasta"));
    ASSERT_TRUE(CMainFrame::GetToolbarButtonToolTipText(CommandId::ZoomIn, tip));
    EXPECT_EQ(tip, QStringLiteral("Lähennä"));
    EXPECT_FALSE(CMainFrame::GetToolbarButtonToolTipText(CommandId::Options, tip));

    // another spelling of the name is no language table; another table gives its own tips
    platform::MessageCapture messages;
    EXPECT_FALSE(g_Language.Open(QStringLiteral("finnish")));
    // The lookups are static and read the global language table, so a newly opened table shows in
    // them at once, without a new window.
    ASSERT_TRUE(g_Language.Open(QStringLiteral("English")));
    ASSERT_TRUE(CMainFrame::GetToolbarButtonToolTipText(CommandId::About, tip));
    EXPECT_EQ(tip, QStringLiteral("About KIRPOLANDA - AHU"));
    EXPECT_EQ(CMainFrame::GetMessageString(CommandId::About),
              QStringLiteral("Display program information, version number and copyright"));
}

TEST_F(MainWindowTest, TheStartPictureStaysOnTopWhileTheWindowPaintsAndTakesInput)
{
    // Must be on before Start, which is when the picture is put up.
    CSplashWnd::EnableSplashScreen(true);
    // The splash state is static and would outlast this test. The guard takes the picture down and
    // switches it off even if an ASSERT leaves early.
    const auto noSplashAfterwards = qScopeGuard([] {
        CSplashWnd::HideSplashScreen();
        CSplashWnd::EnableSplashScreen(false);
    });
    QElapsedTimer building;
    building.start();
    ASSERT_TRUE(Start(QStringLiteral("English")));
    const qint64 buildMs = building.elapsed();
    // This only stops new pictures; the one already showing stays, as the checks below rely on.
    CSplashWnd::EnableSplashScreen(false);
    // The picture can be deleted while events are processed. A QPointer then turns null instead of
    // dangling.
    QPointer<CSplashWnd> splash = CSplashWnd::Instance();
    ASSERT_FALSE(splash.isNull());
    EXPECT_LT(buildMs, CMainFrame::kSplashTimeMs) << "the window is built while the picture shows, not after it";

    // the window paints and runs commands while the picture is up
    PaintCounter painted;
    // A scroll area paints its contents on the viewport, so the paint events have to be counted
    // there. The wait below runs the event loop for at most two seconds.
    frame->GetMainView()->viewport()->installEventFilter(&painted);
    frame->GetMainView()->viewport()->update();
    EXPECT_TRUE(QTest::qWaitFor([&painted] { return painted.paints > 0; }, 2000));
    EXPECT_TRUE(frame->Commands().execute(CommandId::ViewStatusBar));
    EXPECT_TRUE(frame->GetStatusBar()->isHidden());
    EXPECT_EQ(CSplashWnd::Instance(), splash.data()) << "it stays for its time";
    EXPECT_TRUE(splash->isVisible());

    // a key takes it down at once, and still reaches the window
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the picture must be gone on the next line
    // without the event loop running.
    QApplication::sendEvent(frame->GetMainView(), &key);
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);
}

TEST_F(MainWindowTest, TheWindowsSizeAndPanesAreKeptBetweenRuns)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    // The first activation maximizes the window, so it has to come before showNormal() and
    // resize(), or it would undo them.
    frame->ActivateFrame();
    frame->showNormal();
    // within the test screen, which a restored window is kept on
    frame->resize(720, 540);
    frame->addDockWidget(Qt::RightDockWidgetArea, frame->GetPalettePane());
    frame->GetMainToolBar()->hide();
    QApplication::processEvents();
    frame->SaveWindowLayout();
    // The size is read back after events were processed, so the comparison uses what the window
    // really got and not what was asked for.
    const QSize size = frame->size();
    frame.reset();

    // Stands for a second run: the old window is gone before the new one is built, so the layout
    // can only come from what SaveWindowLayout stored.
    frame = std::make_unique<CMainFrame>(document);
    frame->ActivateFrame();
    QApplication::processEvents();
    EXPECT_FALSE(frame->isMaximized()) << "shown as the last run left it";
    EXPECT_EQ(frame->size(), size);
    EXPECT_EQ(frame->dockWidgetArea(frame->GetPalettePane()), Qt::RightDockWidgetArea);
    EXPECT_TRUE(frame->GetMainToolBar()->isHidden());
    // This pane was neither moved nor hidden before saving, and must not be affected by restoring
    // the others.
    EXPECT_FALSE(frame->GetPropertiesPane()->isHidden());

    // what cannot be read is left alone: the window starts as on a first run
    frame.reset();
    platform::profile().writeText(QStringLiteral("Settings"), QStringLiteral("WindowGeometry"), QStringLiteral("garbage"));
    frame = std::make_unique<CMainFrame>(document);
    frame->ActivateFrame();
    // Only the geometry was overwritten, yet the toolbar and the palette are back at their first
    // places as well: one unreadable value drops the rest of the kept layout too.
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_FALSE(frame->GetMainToolBar()->isHidden());
    EXPECT_EQ(frame->dockWidgetArea(frame->GetPalettePane()), Qt::LeftDockWidgetArea);
}

// The panel tree is made only when production first shows it: it still takes the place a run
// gave it, even after runs that never made it.
TEST_F(MainWindowTest, ThePanelTreeMadeLateTakesThePlaceTheLastLayoutGaveIt)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    // A new window on the same document stands for a new run; the application core keeps running.
    const auto startRun = [this] {
        frame.reset();
        frame = std::make_unique<CMainFrame>(document);
        frame->ActivateFrame();
        QApplication::processEvents();
    };
    frame->ActivateFrame();
    frame->showNormal();
    frame->resize(720, 540);
    // The accessor makes the panel tree, so this first run has one whose place can be saved.
    frame->addDockWidget(Qt::RightDockWidgetArea, frame->GetPanelTreePane());
    QApplication::processEvents();
    frame->SaveWindowLayout();

    startRun();
    // Searched by type, because the accessor would make the tree and spoil the check.
    EXPECT_EQ(frame->findChild<CFolderListBar*>(), nullptr) << "not made with the window";
    // Saves a layout from a run that had no panel tree. The place stored by the run before must
    // survive this.
    frame->SaveWindowLayout();

    startRun();
    CFolderListBar* tree = frame->GetPanelTreePane();
    // Made only now, two windows after it was moved, the tree still docks on the right.
    EXPECT_EQ(frame->dockWidgetArea(tree), Qt::RightDockWidgetArea);
    EXPECT_TRUE(tree->isHidden()) << "out of production";
    EXPECT_EQ(tree->windowTitle(), QStringLiteral("Panels"));
    // A second call returns the same pane and does not make another.
    EXPECT_EQ(frame->GetPanelTreePane(), tree);
    EXPECT_EQ(frame->dockWidgetArea(frame->GetPalettePane()), Qt::LeftDockWidgetArea);
}

TEST_F(MainWindowTest, TheFirstActivationMaximizesLaterOnesKeepTheRequestedState)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    // Start showed the window with show(), which does not count as an activation. The first
    // ActivateFrame therefore still maximizes, although no special state is asked for.
    frame->hide();
    frame->ActivateFrame(Qt::WindowNoState);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
    frame->ActivateFrame(Qt::WindowNoState);
    EXPECT_FALSE(frame->windowState() & Qt::WindowMaximized);
    frame->ActivateFrame(Qt::WindowMaximized);
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
}

TEST_F(MainWindowTest, TheCaptionStaysWhateverOfferIsOpenAndExportNeedsAStoredOffer)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    const QString caption = frame->windowTitle();
    COffer& offer = *document.GetOffer();
    // state() asks whether the command could run without running it. A fresh offer has no stored
    // id, so export is off until the id is set to 12 below.
    EXPECT_FALSE(frame->Commands().state(CommandId::OfferExport).enabled);

    offer.EditHeader().m_nIdOffer = 12;
    offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-7");
    offer.EditHeader().m_strCustomer = QStringLiteral("Customer");
    frame->UpdateUnitBar();
    // Both refreshes are called so that a caption made from the offer's number or customer would
    // show up here.
    frame->OnUpdateFrameTitle();
    EXPECT_EQ(frame->windowTitle(), caption);
    EXPECT_TRUE(frame->Commands().state(CommandId::OfferExport).enabled);
}

namespace {

// records the hints a view receives
class HintRecorder : public DocumentView
{
public:
    // Keeps the hint number alone; the sender and the extra data are ignored.
    void OnUpdate(DocumentView*, int hint, const UpdateHint*) override { hints.append(hint); }
    QList<int> hints;
};

} // namespace

TEST_F(MainWindowTest, AChangedLanguageRetranslatesTheWindowOtherOptionsDoNot)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    HintRecorder views;
    document.AddView(&views);
    QAction* newOffer = Command(CommandId::NewOffer);

    // another firm: nothing is translated again
    newOffer->setText(QStringLiteral("untouched"));
    // The answer is prepared before the command runs, because the options dialog holds up
    // execute() until it is closed.
    AnswerOptionsDialog({{"Firm", QStringLiteral("Another firm")}});
    EXPECT_TRUE(frame->Commands().execute(CommandId::Options));
    EXPECT_EQ(newOffer->text(), QStringLiteral("untouched"));
    EXPECT_TRUE(views.hints.isEmpty());

    // Opened before the language changes, to show that a sheet already on the screen is
    // retranslated along with the window.
    frame->OnAirTreatment();
    AnswerOptionsDialog({{"Language", QStringLiteral("Italiano")}});
    EXPECT_TRUE(frame->Commands().execute(CommandId::Options));
    EXPECT_EQ(g_LanguageName, QStringLiteral("Italiano"));
    ASSERT_NE(frame->GetAirTreatmentSheet(), nullptr);
    EXPECT_EQ(frame->GetAirTreatmentSheet()->windowTitle(), QStringLiteral("Trattamento aria"));
    EXPECT_EQ(newOffer->text(), QStringLiteral("&Nuova offerta"));
    EXPECT_EQ(Command(CommandId::NewUnit)->toolTip(), QStringLiteral("Nuova unità"));
    EXPECT_EQ(frame->GetPalettePane()->windowTitle(), QStringLiteral("Sezioni"));
    EXPECT_EQ(frame->GetUnitBar()->Text(CMyDialogBar::ModelCode), QStringLiteral("Nessuna unità scelta"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("KIRPOLANDA - Unità di trattamento aria"));
    // Exactly one hint arrives for the language change, and none came for the firm.
    EXPECT_EQ(views.hints, QList<int>{6});
    // The document holds a pointer to this local recorder and outlives it, so the recorder has to
    // be taken off before the test ends.
    document.RemoveView(&views);
}

TEST_F(MainWindowTest, ASectionChangeRepaintsTheUnitViewAndTheViewSeesCommandsFirst)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    PaintCounter counter;
    // Clears paints still pending from start-up before counting begins, so that what is counted
    // comes from the notification.
    QApplication::processEvents();
    frame->GetMainView()->installEventFilter(&counter);
    NotifySectionChanged();
    QApplication::processEvents();
    EXPECT_GE(counter.paints, 1);

    // a window first in the routing takes the commands it claims, even those without a handler
    struct Claimant : platform::CommandTarget
    {
        QList<int> ran;
        // Called with a state to ask about a command and with nullptr to run it. Returning true
        // claims the command in both cases, but only a run is recorded, so `ran` holds one entry
        // although the state is asked for too.
        bool OnCmdMsg(int id, platform::CommandState* state) override
        {
            if (id != CommandId::ZoomIn)
                return false;
            if (!state)
                ran.append(id);
            return true;
        }
    } view;
    platform::CommandRouter& commands = frame->Commands();
    commands.setFirstTarget(&view);
    EXPECT_TRUE(commands.execute(CommandId::ZoomIn));
    EXPECT_TRUE(commands.state(CommandId::ZoomIn).enabled);
    EXPECT_EQ(view.ran, QList<int>{CommandId::ZoomIn});
    // ZoomOut is not claimed and has no handler further on, so nothing runs it.
    EXPECT_FALSE(commands.execute(CommandId::ZoomOut));
    // The claimant is local to this test, so the router is pointed back at the unit view before
    // the claimant goes.
    commands.setFirstTarget(frame->GetMainView());
}

namespace {

// A plate exchanger reaching past the casing by the length the test gives.
class ExtendedPlate : public Fake<CRecupStaticoSect>
{
public:
    ExtendedPlate() : Fake(22) {}
    // The argument is ignored; the test sets one length for whatever is asked.
    int GetExtensionLength(int) const override { return extension; }
    int extension = 0;
};

} // namespace

TEST_F(MainWindowTest, TheUnitBarSummarisesTheUnit)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    COffer& offer = *document.GetOffer();
    CMyDialogBar& bar = *frame->GetUnitBar();

    // the air flow, m³/h, shown in m³/s up to 999 m³/s
    const struct
    {
        // The value is divided by 3600: 36000 gives 10.00 and 3596400 gives 999.00, the highest
        // shown. One more leaves the field empty. 1 gives 0.0003, shown as 0.00, while a flow of 0
        // shows nothing.
        int airFlow;
        const char* shown;
    } flows[] = {{36000, "10.00 m³/s"}, {3596400, "999.00 m³/s"}, {3596401, ""}, {1, "0.00 m³/s"}, {0, ""}};
    for (const auto& f : flows) {
        offer.EditUnit().m_nAirFlow = f.airFlow;
        frame->UpdateUnitBar();
        EXPECT_EQ(bar.Text(CMyDialogBar::AirFlow), QString::fromUtf8(f.shown)) << f.airFlow;
    }

    // no model: no code, dimensions, weight or fan power
    frame->UpdateUnitBar();
    EXPECT_EQ(bar.Text(CMyDialogBar::ModelCode), QStringLiteral("No unit chosen"));
    EXPECT_EQ(bar.Text(CMyDialogBar::Dimensions), QString());
    EXPECT_EQ(bar.Text(CMyDialogBar::Weight), QString());

    offer.EditUnit().m_nIdModel = 4;
    offer.EditUnit().m_strModelCode = QStringLiteral("SAMPLE-12");
    offer.EditUnit().m_dWidth = 1200.0;
    offer.EditUnit().m_nPanelThicknessCode = 1;  // 50 mm
    offer.EditFigures().m_dUnitLength = 3250.5;
    offer.EditUnit().m_dUnitHeight = 1450.0;
    offer.EditFigures().m_dUnitWeight = 845.6;
    offer.EditUnit().m_nAirFlow = 3600;  // 1 m³/s
    frame->UpdateUnitBar();
    EXPECT_EQ(bar.Text(CMyDialogBar::ModelCode), QStringLiteral("KS-SAMPLE-12"));
    // The width is the unit's 1200 plus the 50 mm of the panel code, 1250. The length keeps its
    // half millimetre, and the weight below is rounded from 845.6 to 846.
    EXPECT_EQ(bar.Text(CMyDialogBar::Dimensions), QStringLiteral("L3250.5xW1250xH1450 mm"));
    EXPECT_EQ(bar.Text(CMyDialogBar::Weight), QStringLiteral("846kg"));
    EXPECT_EQ(bar.Text(CMyDialogBar::SpecificFanPower), QString()) << "no fan, no figure";

    // a plate exchanger at the split: its extension joins the width
    ExtendedPlate& plate = Place(offer, std::make_unique<ExtendedPlate>());
    // The plate is the first section placed, so it has index 0. While its extension is 0 the width
    // is written without an EXT part.
    offer.EditUnit().m_nSplitIndex = 0;
    frame->UpdateUnitBar();
    EXPECT_EQ(bar.Text(CMyDialogBar::Dimensions), QStringLiteral("L3250.5xW1250xH1450 mm"));
    plate.extension = 120;
    frame->UpdateUnitBar();
    EXPECT_EQ(bar.Text(CMyDialogBar::Dimensions), QStringLiteral("L3250.5xW1250+120 EXTxH1450 mm"));
    // The prefix was KS- before the plate was placed at the split.
    EXPECT_EQ(bar.Text(CMyDialogBar::ModelCode), QStringLiteral("KLS-SAMPLE-12"));

    // one fan of 1.8 kW moving 1 m³/s: 1.80 kW/(m³/s); weighted by its static share
    // x = (600 - 100 / 2) / 600, 1.8 x 1.9518 e^(-0.707 x) = 1.68
    TestFan& fan = Place(offer, std::make_unique<TestFan>(21));
    fan.m_dTotalPressure = 600.0;
    fan.m_dDynamicPressure = 100.0;
    fan.m_nFanCount = 1;
    fan.m_dFanInputPower = 1.8;
    frame->UpdateUnitBar();
    // The weighted figure is missing until the unit also has a filter, which is added next.
    EXPECT_EQ(bar.Text(CMyDialogBar::SpecificFanPower), QStringLiteral("SFP = 1.80 kW/(m³/s)"));
    Add(offer, 10);  // a filter
    frame->UpdateUnitBar();
    EXPECT_EQ(bar.Text(CMyDialogBar::SpecificFanPower),
              QStringLiteral("SFP = 1.80 kW/(m³/s) (weighted 1.68) kW/(m³/s)"));
    SaveScreenshot(QStringLiteral("unit-bar"));
    // the bar is the window's: a print language chosen for documents leaves its words alone
    const QString printLanguage = g_PrintLanguage.Name();
    // The print language is a global, so its old name was saved above and is opened again once the
    // bar has been checked.
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Finnish")));
    frame->UpdateUnitBar();
    EXPECT_EQ(bar.Text(CMyDialogBar::SpecificFanPower),
              QStringLiteral("SFP = 1.80 kW/(m³/s) (weighted 1.68) kW/(m³/s)"));
    g_PrintLanguage.Open(printLanguage);

    // nothing is written while a unit loads
    offer.EditSession().m_bLoading = true;
    offer.EditUnit().m_nAirFlow = 7200;
    frame->UpdateUnitBar();
    EXPECT_EQ(bar.Text(CMyDialogBar::AirFlow), QStringLiteral("1.00 m³/s"));
    offer.EditSession().m_bLoading = false;
}

TEST_F(MainWindowTest, APlateAsksForTheDrawingBandAndTheUnitBarShowsItsExtension)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    COffer& offer = *document.GetOffer();
    CMyDialogBar& bar = *frame->GetUnitBar();
    offer.EditUnit().m_nIdModel = 4;
    offer.EditUnit().m_dWidth = 1200.0;
    offer.EditUnit().m_nPanelThicknessCode = 1;  // 50 mm
    offer.EditFigures().m_dUnitLength = 3250.0;
    offer.EditUnit().m_dUnitHeight = 1450.0;
    // a new plate asks the unit drawing for its band until the next paint
    const CZEFView::DrawingState before = frame->GetMainView()->GetDrawingState();
    CRecupStaticoSect& plate = Place(offer, std::make_unique<CRecupStaticoSect>());
    EXPECT_NE(std::make_pair(before.bandHeight, before.bandTop), std::make_pair(85, 90));
    EXPECT_EQ(frame->GetMainView()->GetDrawingState().bandHeight, 85);
    EXPECT_EQ(frame->GetMainView()->GetDrawingState().bandTop, 90);
    offer.EditUnit().m_nSplitIndex = 0;
    plate.m_plate.chosen.extensionBaseMm = 150;
    // a plate of the model's catalogue: its length is known, so the bar shows the unit's
    plate.m_state.loaded = true;
    plate.m_catalogue.lengthMm = 1200;
    frame->UpdateUnitBar();
    // A base length of 150 adds nothing by itself; the accessory value set next brings in the
    // extension, 2 * 150 = 300.
    EXPECT_EQ(bar.Text(CMyDialogBar::Dimensions), QStringLiteral("L3250xW1250xH1450 mm")) << "no extension chosen";
    plate.SetAccessoryValue(297, 824);
    frame->UpdateUnitBar();
    EXPECT_EQ(bar.Text(CMyDialogBar::Dimensions), QStringLiteral("L3250xW1250+300 EXTxH1450 mm")) << "two of 150 mm";
}

TEST_F(MainWindowTest, TheUnitBarShowsNumbersInTheInterfaceLanguage)
{
    // The same flow is shown in both languages, and only the decimal sign differs.
    for (const auto& [language, shown] : {std::pair{"English", "10.00 m³/s"}, std::pair{"Italiano", "10,00 m³/s"}}) {
        SCOPED_TRACE(language);
        if (frame) {
            frame.reset();
            theApp.ExitInstance();
        }
        ASSERT_TRUE(Start(QString::fromLatin1(language)));
        document.GetOffer()->EditUnit().m_nAirFlow = 36000;
        frame->UpdateUnitBar();
        EXPECT_EQ(frame->GetUnitBar()->Text(CMyDialogBar::AirFlow), QString::fromUtf8(shown));
    }
}

TEST_F(MainWindowTest, TheUnitListNamesEveryUnitOfTheOffer)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    COffer& offer = *document.GetOffer();
    offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-7");
    // Each row holds a key, a name and a number that sets the letters: 1 gives A, 27 gives AA and
    // 53 gives AAA. The letter is repeated after each 26, unlike spreadsheet columns, where 53
    // would be BA. The figure before the colon in the list is the position, counted from 1.
    offer.EditUnits().m_arrUnitRows = {{11, QStringLiteral("Roof"), 1}, {12, QStringLiteral("Basement"), 27},
                           {13, QStringLiteral("Hall"), 53}};
    offer.EditUnits().m_nIdUnitRow = 12;
    QComboBox& units = *frame->GetUnitCombo();
    const auto entries = [&units] {
        QStringList texts;
        for (int i = 0; i < units.count(); ++i)
            texts.append(units.itemText(i));
        return texts;
    };

    frame->UpdateUnitBar();
    EXPECT_EQ(entries(), (QStringList{"1:2026-7/A - Roof", "2:2026-7/AA - Basement", "3:2026-7/AAA - Hall"}));
    // The loaded unit has key 12, the second row, so index 1 is current. Each entry carries its
    // unit's key as data, which is how a choice is traced back to a unit.
    EXPECT_EQ(units.currentIndex(), 1);
    EXPECT_EQ(units.itemData(2).toInt(), 13);

    offer.EditSession().m_bTemplateMode = true;
    // No row has the key -1, so no entry is current. Template entries are counted from 0 and leave
    // out the offer number.
    offer.EditUnits().m_nIdUnitRow = -1;
    frame->UpdateUnitBar();
    EXPECT_EQ(entries(), (QStringList{"TMP0 - Roof", "TMP1 - Basement", "TMP2 - Hall"}));
    EXPECT_EQ(units.currentIndex(), -1);

    // another unit chosen: asked first; No keeps the unit
    offer.EditSession().m_bTemplateMode = false;
    offer.EditUnits().m_nIdUnitRow = 12;
    frame->UpdateUnitBar();
    platform::MessageCapture messages;
    messages.answerNext(platform::MessageAnswer::No);
    // setCurrentIndex does not emit activated(), which Qt keeps for choices made by the user, so
    // the signal is emitted by hand afterwards.
    units.setCurrentIndex(2);
    emit units.activated(2);
    EXPECT_EQ(messages.texts(), QStringList{"Load the unit\n3:2026-7/AAA - Hall ?"});
    EXPECT_EQ(offer.Units().m_nIdUnitRow, 12);
    // the unit already loaded: no question
    emit units.activated(1);
    // Index 1 is unit 12, which is still loaded after the No, so the number of messages stays at
    // one.
    EXPECT_EQ(messages.texts().size(), 1);
}

TEST_F(MainWindowTest, TheAirTreatmentSheetOpensOnceBesideTheWindow)
{
    ASSERT_TRUE(Start(QStringLiteral("Italiano")));
    QAction* command = Command(CommandId::AirTreatment);
    ASSERT_NE(command, nullptr);
    QAction* last = frame->menuBar()->actions().at(1)->menu()->actions().last();
    EXPECT_EQ(last, command) << "the last item of the unit menu";

    command->trigger();
    // A QPointer, so that the test can see when the sheet is deleted; a plain pointer would dangle
    // after closing.
    QPointer<CDlgTratSheet> sheet = frame->GetAirTreatmentSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(sheet->isModal());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Trattamento aria"));
    EXPECT_EQ(sheet->parentWidget(), frame.get());

    command->trigger();
    EXPECT_EQ(frame->GetAirTreatmentSheet(), sheet) << "one sheet at a time";

    sheet->close();
    // A deferred deletion waits for the event loop to come round, so it is carried out here
    // explicitly before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sheet, nullptr) << "the closed sheet deletes itself";
    EXPECT_EQ(frame->GetAirTreatmentSheet(), nullptr);
    command->trigger();
    EXPECT_NE(frame->GetAirTreatmentSheet(), nullptr) << "and the command opens a new one";
}

// A window made while another is open, the older closing first (as when one window replaces
// another): the hooks stay with the open window, and once both close the hook from before them is
// back, none left calling a closed window.
TEST_F(MainWindowTest, WindowsClosingInAnyOrderLeaveNoHookOnAClosedWindow)
{
    ASSERT_TRUE(Start(QStringLiteral("English")));
    // The window made by Start is closed first, so that its own hook is gone before the counting
    // one is set.
    frame.reset();
    int calls = 0;
    // Setting a handler returns the one it replaces. It is kept in order to put it back at the
    // end.
    DrawingBandHandler before = SetDrawingBandHandler([&calls](int, int) { ++calls; });
    auto older = std::make_unique<CMainFrame>(document);
    auto newer = std::make_unique<CMainFrame>(document);
    // Closing the older window first is the hard case: simply restoring the handler it found would
    // take the hook away from the newer window, which is still open.
    older.reset();
    NotifyDrawingBand(100, 0);
    EXPECT_EQ(calls, 0) << "the open window keeps the hook";
    newer.reset();
    NotifyDrawingBand(100, 0);
    EXPECT_EQ(calls, 1) << "the hook from before both windows is back";
    // The counting handler refers to the local `calls` and must not stay installed after the test.
    SetDrawingBandHandler(std::move(before));
}
