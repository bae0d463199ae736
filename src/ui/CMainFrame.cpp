/*
 * Assembles the main window and ties menus, toolbars, panes and program-wide hooks to the open
 * document. One menu table serves both to build the menus and to translate them later, while the
 * command router holds the handlers and the enabled states. The constructor builds the bars and
 * panes first, then takes the hooks and remembers what they were; the destructor gives those back
 * or hands them to a window made later. A language change rewrites the figures of the open forms
 * before it translates the texts around them.
 */
#include "ui/CMainFrame.h"

#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "offer/CZEFDoc.h"
#include "app/ConfigOptions.h"
#include "app/InterfaceText.h"
#include "app/MenuText.h"
#include "app/widgets/CAboutDlg.h"
#include "app/widgets/CArchiviSheet.h"
#include "app/widgets/CConfigDlg.h"
#include "drawings/widgets/CProduzioneDwgView.h"
#include "offer/COffer.h"
#include "offer/OfferTransfer.h"
#include "offer/widgets/CDlgTratSheet.h"
#include "reports/CGXCadControl.h"
#include "platform/print/PrinterDevice.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/DockPane.h"
#include "platform/uikit/KeptIconStyle.h"
#include "platform/uikit/PrintSetupDialog.h"
#include "platform/uikit/StatusBar.h"
#include "platform/uikit/ToolBar.h"
#include "reports/widgets/CDlgVentGraph.h"
#include "reports/widgets/OfferReportPrinting.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/FormTexts.h"
#include "sections/fans/widgets/CVentilView.h"
#include "ui/CSplashWnd.h"
#include "ui/CWorkspaceBar.h"
#include "ui/CZEFView.h"
#include "ui/CommandIds.h"

#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>

namespace {

// One item of a menu: its command, the number of its text and the text it has before the menu
// is translated; command 0 is a separator.
struct MenuItem
{
    int command;
    int text;
    const char* untranslated;
};

struct Popup
{
    int title;  // 0: the title is not translated
    const char* untranslated;
    QList<MenuItem> items;
};

const QList<Popup>& menuBarPopups()
{
    using namespace CommandId;
    // The order of the popups counts: CreateMenuBar fills m_menus in this order, and
    // TranslateMenuBar pairs the two lists by index.
    static const QList<Popup> popups = {
        {12501, "&File",
         {{NewOffer, 12500, "&Nuovo"},
          {OpenOffer, 12510, "&Apri..."},
          {SaveOffer, 12520, "&Salva"},
          {Archives, 17170, "Archivi"},
          {0, 0, nullptr},
          {NewTemplateOffer, 55000, "Nuova offerta modello"},
          {NewTemplateUnit, 55010, "Nuova unità modello"},
          {OpenTemplate, 55030, "Apri modello"},
          {SaveUnitAsTemplate, 55020, "Salva l'unità come modello"},
          {0, 0, nullptr},
          {Print, 12540, "Stam&pa..."},
          {PrintPreview, 12550, "Antepri&ma di stampa"},
          {PrintSetup, 12560, "Imposta s&tampante..."},
          {0, 0, nullptr},
          {Exit, 12570, "&Esci"}}},
        {12580, "&Macchina",
         {{SizeSelection, 12590, "&Selezione grandezza"},
          {PriceCalculation, 12600, "C&alcolo prezzo"},
          {PrintCompleteOffer, 12555, "Stampa offerta completa"},
          {RecomputeOnChange, 12690, "Ricalcolo a ogni modifica"},
          {0, 0, nullptr},
          {DeleteUnit, 12655, "Elimina macchina"},
          {DeleteOffer, 12575, "Elimina Offerta"},
          {0, 0, nullptr},
          {OfferExport, 12750, "Offer Export"},
          {OfferImport, 12760, "Offer Inport"},
          {0, 0, nullptr},
          {AirTreatment, 26430, "Trattamento aria"}}},
        {12650, "&Opzioni", {{Options, 12670, "Confi&gurazione"}}},
        {12610, "&Visualizza",
         {{ViewToolbar, 12620, "Barra degli st&rumenti"}, {ViewStatusBar, 12630, "Barra di st&ato"}}},
        {0, "&?", {{About, 12640, "Infor&mazioni su ZEF..."}}},
    };
    return popups;
}

// the keys of the main window's commands
QKeySequence commandKeys(int command)
{
    using namespace CommandId;
    switch (command) {
    case SizeSelection: return QKeySequence(Qt::Key_F2);
    case PriceCalculation: return QKeySequence(Qt::Key_F3);
    case NewOffer: return QKeySequence(Qt::CTRL | Qt::Key_N);
    case OpenOffer: return QKeySequence(Qt::CTRL | Qt::Key_O);
    case SaveOffer: return QKeySequence(Qt::CTRL | Qt::Key_S);
    case Print: return QKeySequence(Qt::CTRL | Qt::Key_P);
    case PrintPreview: return QKeySequence(Qt::CTRL | Qt::Key_I);
    default: return QKeySequence();
    }
}

// The text of a number in the interface language, or the fallback when the table lacks it.
QString interfaceText(int number, const QString& fallback)
{
    // A text of nothing but blanks counts as lacking too. A text that is found goes back as it
    // stands, with its blanks and mnemonic marks.
    QString text;
    g_Language.GetText(number, text);
    return text.trimmed().isEmpty() ? fallback : text;
}

// the text numbers of the toolbar buttons' tips
const QHash<int, int>& toolTipTexts()
{
    // The key is the command of the button, the value a text number. GetToolbarButtonToolTipText
    // answers false for a command that is not listed here, apart from About, which has texts of
    // its own.
    static const QHash<int, int> texts = {
        {32772, 12680}, {32774, 12590}, {32775, 12510}, {32776, 12520}, {32777, 12500}, {32778, 12600},
        {32780, 12690}, {32822, 12550}, {32823, 12540}, {32825, 12605}, {32827, 17825}, {32831, 12555},
        {32832, 12553}, {32833, 12505}, {32842, 13440}, {32843, 13410}, {32844, 13430}, {32848, 13390},
        {32849, 13380}, {32850, 13450}, {32852, 150020}, {32858, 13420}, {32859, 55020}, {32865, 55000},
        {32866, 55030}, {32867, 55010}, {32875, 13400}, {57665, 240},
    };
    return texts;
}

bool isFinnish()
{
    // the table's own name, exactly
    return g_Language.Name() == QLatin1String("Finnish");
}

} // namespace

CMainFrame::CMainFrame(CZEFDoc& document, QWidget* parent)
    : QMainWindow(parent)
    , m_document(document)
    , m_commands(new platform::CommandRouter(this))
    , m_pMainView(nullptr)
{
    platform::KeptIconStyle::Install();
    // the picture stays on top for its time while the window is built and used underneath
    CSplashWnd::ShowSplashScreen(nullptr, kSplashTimeMs);

    resize(900, 580);
    // The menus come first because they register their commands, with keys and check marks, in the
    // router. The bars and panes follow, since the translation and the layout restore further down
    // need them.
    CreateMenuBar();
    CreateToolBars();
    CreateStatusBar();
    CreateUnitBar();
    CreatePanes();
    m_pDrawingView = CProduzioneDwgView::CreatePane(this, m_document);
    m_pDrawingView->OnInitialUpdate();
    // The window joins the list of hook holders before it takes the first hook. Each setter below
    // answers with the hook it replaced, and that goes into m_previous; the destructor relies on
    // both.
    HookHolders().append(this);
    m_previous.cadCellPainter = CGXCadControl::SetCadCellPainter(
        [this](QPainter& painter, const QRectF& cell, const QString& file) { return DrawCadCell(painter, cell, file); });
    m_pMainView = new CZEFView(m_document, this);
    m_pMainView->SetHost(this);
    setCentralWidget(m_pMainView);
    // The main view is asked first about a command. The destructor takes this back.
    m_commands->setFirstTarget(m_pMainView);
    m_pReportPrinting = std::make_unique<OfferReportPrinting>(this);
    m_document.SetOfferPrinting(m_pReportPrinting.get());
    SetCommandHandlers();
    RegisterSectionViewClasses();
    // The translation uses the main toolbar, the palette and the property pane without testing
    // them, so it has to follow their creation.
    TranslateMenuBar();
    OnUpdateFrameTitle();
    connect(m_commands, &platform::CommandRouter::commandsUpdated, this, &CMainFrame::UpdateStatusPanes);
    m_commands->updateCommands();
    // Only the hook marks the offer as changed. OnSectionChanged refreshes the display and does
    // not mark it, so a direct call leaves the offer's changed state alone.
    m_previous.sectionChanged = SetSectionChangedHandler([this] {
        m_document.GetOffer()->MarkChanged();
        OnSectionChanged();
    });
    m_previous.gridValueChanged = SetGridValueChangedHandler([this] { OnGridValueChanged(); });
    // the unit's modules move from the section on: the junctions are placed again
    m_previous.unitRebuild = SetUnitRebuildHandler([this](int) { ArrangeJunctions(); });
    // A section can stand without a view, for instance when none could be made, and is then passed
    // over.
    m_previous.sectionViewRefresh = SetSectionViewRefreshHandler([](CBaseSect& section, int mode, bool highlight) {
        if (CBaseView* view = section.m_pView)
            view->RefreshFromSection(qint16(mode), highlight);
    });
    m_previous.drawingBand = SetDrawingBandHandler([this](int height, int top) { m_pMainView->SetDrawingBand(height, top); });
    m_previous.rowHost = SetSectionRowHost(this);
    m_previous.fanGraphOpener = CVentilView::SetGraphOpener([this](CVentMandata& fan) {
        CDlgVentGraph dialog(fan, *m_document.GetOffer(), this);
        dialog.exec();
    });
    // The layout is restored once the bars and panes exist. The result is kept for ActivateFrame,
    // which shows the window maximized when there was nothing to restore. The panel tree pane,
    // made later on demand, fetches its own place in GetPanelTreePane.
    m_bLayoutRestored = RestoreWindowLayout();
    // The offer learns of this window last, when the views it may ask the window to add or remove
    // have their panes.
    if (COffer* offer = m_document.GetOffer())
        offer->SetViews(this);
}

QList<CMainFrame*>& CMainFrame::HookHolders()
{
    // The list is shared by all main windows and stands in the order they were made, which is also
    // the order in which they took the hooks.
    static QList<CMainFrame*> holders;
    return holders;
}

CMainFrame::~CMainFrame()
{
    // The document lets go of the report printing here, because m_pReportPrinting is destroyed
    // right after this body.
    m_document.SetOfferPrinting(nullptr);
    // The section views go while the window is still a whole CMainFrame. Its remaining child
    // widgets are deleted later, by the base classes.
    OnRemoveSectionViews();
    if (COffer* offer = m_document.GetOffer())
        offer->SetViews(nullptr);
    // A window closing before one made after it leaves the hooks to that one, which gives back
    // this window's predecessors when it closes: no hook is left calling a closed window.
    QList<CMainFrame*>& holders = HookHolders();
    // With windows A and B made in that order, closing A first finds place 0 and leaves one
    // holder, so B takes over what A had replaced, and B's own handlers stay in force. Closing B
    // first finds place 1 with one holder left, so the hooks go back to what B had replaced, which
    // are A's.
    const qsizetype place = holders.indexOf(this);
    holders.removeAt(place);
    if (place < holders.size()) {
        holders[place]->m_previous = std::move(m_previous);
    } else {
        SetSectionChangedHandler(std::move(m_previous.sectionChanged));
        SetGridValueChangedHandler(std::move(m_previous.gridValueChanged));
        SetUnitRebuildHandler(std::move(m_previous.unitRebuild));
        SetSectionViewRefreshHandler(std::move(m_previous.sectionViewRefresh));
        SetDrawingBandHandler(std::move(m_previous.drawingBand));
        SetSectionRowHost(m_previous.rowHost);
        CVentilView::SetGraphOpener(std::move(m_previous.fanGraphOpener));
        CGXCadControl::SetCadCellPainter(std::move(m_previous.cadCellPainter));
    }
    // The main view is deleted with the window's other children after this body, and the router
    // must not keep a pointer to it.
    m_commands->setFirstTarget(nullptr);
}

void CMainFrame::ActivateFrame(Qt::WindowStates requested)
{
    // The first call ignores the requested state, because the restored layout or the maximized
    // window decides. Later calls apply the request.
    if (!m_bActivated) {
        m_bActivated = true;
        if (m_bLayoutRestored)
            show();
        else
            showMaximized();
        // shown after the picture, the window would cover it where no window manager keeps it up
        if (CSplashWnd* splash = CSplashWnd::Instance())
            splash->raise();
        return;
    }
    setWindowState(requested);
    show();
}

void CMainFrame::CreateMenuBar()
{
    for (const Popup& popup : menuBarPopups()) {
        // The menus start with their untranslated texts. TranslateMenuBar replaces those the
        // language table has, so the rest stay readable.
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(popup.untranslated));
        m_menus.append(menu);
        for (const MenuItem& item : popup.items) {
            if (item.command == 0) {
                menu->addSeparator();
                continue;
            }
            // These three items are switches and show a check mark; the others simply run.
            const bool checkable = item.command == CommandId::ViewToolbar || item.command == CommandId::ViewStatusBar
                                   || item.command == CommandId::RecomputeOnChange;
            QAction* action = m_commands->addCommand(item.command, commandKeys(item.command), checkable);
            action->setText(QString::fromUtf8(item.untranslated));
            menu->addAction(action);
        }
        // what a menu shows is what the commands allow now, with the value being typed
        connect(menu, &QMenu::aboutToShow, m_commands, &platform::CommandRouter::prepareMenu);
    }
}

void CMainFrame::SetCommandHandlers()
{
    platform::CommandRouter& commands = *m_commands;
    commands.setHandler(CommandId::About, [] {
        CAboutDlg about;
        about.exec();
    });
    commands.setHandler(CommandId::PrintSetup, [this] {
        platform::PrintSetupDialog setup(platform::print::applicationPrinter(), this);
        setup.exec();
    });
    // Closing the window goes through closeEvent, so Exit asks about unsaved changes just as the
    // window's close button does.
    commands.setHandler(CommandId::Exit, [this] { close(); });
    commands.setHandler(CommandId::Options, [this] { OnOptions(); });
    commands.setHandler(CommandId::Archives, [this] { OnArchives(); });
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // whole window is not shown, and the switch and its check mark would then be wrong.
    commands.setHandler(CommandId::ViewStatusBar, [this] { m_statusBar->setVisible(m_statusBar->isHidden()); });
    commands.setUpdateHandler(CommandId::ViewStatusBar,
                              [this](platform::CommandState& state) { state.SetCheck(!m_statusBar->isHidden()); });
    commands.setHandler(CommandId::ViewToolbar, [this] { m_mainToolBar->setVisible(m_mainToolBar->isHidden()); });
    commands.setUpdateHandler(CommandId::ViewToolbar,
                              [this](platform::CommandState& state) { state.SetCheck(!m_mainToolBar->isHidden()); });

    commands.setHandler(CommandId::OfferExport, [this] { OnOfferExport(); });
    commands.setUpdateHandler(CommandId::OfferExport, [this](platform::CommandState& state) {
        state.Enable(m_document.GetOffer()->Header().m_nIdOffer != -1);
    });
    commands.setHandler(CommandId::OfferImport, [this] { OnOfferImport(); });
    commands.setHandler(CommandId::AirTreatment, [this] { OnAirTreatment(); });

    commands.setUpdateHandler(CommandId::PriceCalculation,
                              [this](platform::CommandState& state) { m_document.OnUpdatePriceCalculation(state); });
    commands.setUpdateHandler(CommandId::Print,
                              [this](platform::CommandState& state) { m_document.OnUpdatePrint(state); });
    commands.setUpdateHandler(CommandId::PrintPreview,
                              [this](platform::CommandState& state) { m_document.OnUpdatePrintPreview(state); });

    // The pane commands have no menu item, so they are registered here with their keys instead of
    // through the menu table.
    commands.addCommand(CommandId::NextPane, QKeySequence(Qt::Key_F6));
    commands.addCommand(CommandId::PreviousPane, QKeySequence(Qt::SHIFT | Qt::Key_F6));
    commands.setHandler(CommandId::NextPane, [this] { CyclePaneFocus(1); });
    commands.setHandler(CommandId::PreviousPane, [this] { CyclePaneFocus(-1); });
    SetEditCommandHandlers();
    SetSaveCommandHandlers();
    SetSectionCommandHandlers();
    SetStartSheetCommandHandlers();
    SetOfferCommandHandlers();
    SetPriceCommandHandlers();
    SetPrintCommandHandlers();
    SetPriceDetailCommandHandlers();
    SetProductionCommandHandlers();
    SetPanelListCommandHandlers();
}

CDlgTratSheet* CMainFrame::GetAirTreatmentSheet() const
{
    return m_pTratSheet;
}

void CMainFrame::OnAirTreatment()
{
    // The pointer turns null by itself once the sheet is deleted, so a new sheet is made and
    // initialized on the next command. A sheet that still exists is brought up to date instead,
    // and both are shown without blocking the main window.
    if (!m_pTratSheet) {
        m_pTratSheet = new CDlgTratSheet(m_document, this);
        m_pTratSheet->OnInitDialog();
    } else {
        // the unit, its flows and its mixture as they stand now, not as the sheet left them
        m_pTratSheet->FollowUnit();
    }
    m_pTratSheet->show();
    m_pTratSheet->raise();
    m_pTratSheet->activateWindow();
}

void CMainFrame::SetEditCommandHandlers()
{
    // the focused control does the edit when it can; a control that takes the keys itself never
    // lets them reach these commands
    struct EditCommand
    {
        int id;
        QList<QKeySequence> keys;
        const char* slot;
    };
    const QList<EditCommand> editCommands{
        {CommandId::EditCopy, {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}, "copy()"},
        {CommandId::EditCut, {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}, "cut()"},
        {CommandId::EditPaste, {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}, "paste()"},
        {CommandId::EditUndo, {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}, "undo()"},
    };
    for (const EditCommand& command : editCommands) {
        m_commands->addCommand(command.id)->setShortcuts(command.keys);
        // Qt looks a method up by its signature but invokes it by its bare name, so both forms are
        // needed: "copy()" has its bracket at position 4 and gives "copy".
        const QByteArray slot(command.slot);
        const QByteArray name = slot.left(slot.indexOf('('));
        m_commands->setHandler(command.id, [name] {
            // The focused widget is looked up when the command runs, not when the handler is set.
            // Without one the command does nothing.
            if (QWidget* focus = QApplication::focusWidget())
                QMetaObject::invokeMethod(focus, name.constData());
        });
        m_commands->setUpdateHandler(command.id, [slot](platform::CommandState& state) {
            // The command is enabled when the focused widget has such a method, its own or
            // inherited. Whether there is a selection to copy or a step to undo is not looked at.
            const QWidget* focus = QApplication::focusWidget();
            state.Enable(focus && focus->metaObject()->indexOfMethod(slot.constData()) >= 0);
        });
    }
}

void CMainFrame::CyclePaneFocus(int step)
{
    // The central widget is the first stop, then the docked panes that are visible. The panel tree
    // pane may not have been made yet, hence the test for null.
    QList<QWidget*> panes{centralWidget()};
    const std::initializer_list<platform::DockPane*> docked{m_palettePane, m_sectionFormPane, m_propertiesPane,
                                                            m_panelTreePane};
    for (platform::DockPane* pane : docked) {
        if (pane && pane->isVisible())
            panes.append(pane->widget());
    }
    QWidget* focus = focusWidget();
    // When the focus lies in none of the panes the count starts at the central widget. A pane
    // counts as current when it or a widget inside it has the focus.
    qsizetype current = 0;
    for (qsizetype i = 0; i < panes.size(); ++i) {
        if (panes[i] == focus || panes[i]->isAncestorOf(focus))
            current = i;
    }
    // Adding the size keeps the index from going negative: with 3 panes, stepping back from 0
    // gives (0 - 1 + 3) % 3 = 2, the last pane. With one pane the result is 0 again.
    panes[(current + step + panes.size()) % panes.size()]->setFocus(Qt::ShortcutFocusReason);
}

void CMainFrame::OnOptions()
{
    // The language name and the default locale are copied before the dialog can change them. The
    // name shows afterwards whether the language changed, and the old locale is needed to read the
    // figures already standing in the forms.
    const QString language = g_LanguageName;
    const QLocale locale;
    CConfigDlg dialog(ConfigTargets::Program(), this);
    dialog.exec();
    if (g_LanguageName != language)
        FollowLanguageChange(locale);
}

void CMainFrame::FollowLanguageChange(const QLocale& previousLocale)
{
    COffer& offer = *m_document.GetOffer();
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        offer.GetSection(i)->TranslateName();
    // the figures first, while they are in the marks they were written in; then what every form
    // shows of its text numbers: a form's own texts may then change them
    for (QWidget* view : std::as_const(m_arrSectionViews)) {
        // The list holds null where a section's view could not be made.
        if (view) {
            ShowNumbersInLocale(*view, previousLocale);
            TranslateForm(*view);
        }
    }
    m_document.UpdateAllViews(nullptr, HintLanguageChanged);
    m_sectionFormPane->RefreshCaption();
    TranslateMenuBar();
    OnUpdateFrameTitle();
    UpdateUnitBar();
    if (m_pTratSheet) {
        // opened again in the new language; closing keeps what was typed, read in its marks
        ShowNumbersInLocale(*m_pTratSheet, previousLocale);
        m_pTratSheet->close();
        // Closing may delete the sheet only later, so the pointer is cleared by hand. Otherwise
        // OnAirTreatment would find the old sheet and refresh it instead of making one in the new
        // language.
        m_pTratSheet = nullptr;
        OnAirTreatment();
    }
}

void CMainFrame::OnArchives()
{
    CArchiviSheet sheet(g_LanguageName, g_Language, g_PrintLanguage, this);
    sheet.exec();
}

void CMainFrame::OnSectionChanged()
{
    // The repaint is only queued here, so the drawing is painted after the figures below have been
    // worked out.
    m_pMainView->update();
    COffer& offer = *m_document.GetOffer();
    // a changed section has reset the unit's price, and may change the unit's size, weight and
    // fan power, and the shown section's caption (a fan chosen or no longer fitting)
    if (!offer.Session().m_bProductionMode) {
        // The figures are computed before the unit bar is written, so that the bar shows the new
        // ones.
        offer.ComputeUnitFigures();
        UpdateUnitBar();
        return;
    }
    // in production the casing stays as its data were last built
    ShowUnitPrice();
    ShowUnitLengthAndWeight();
    m_sectionFormPane->RefreshCaption();
}

void CMainFrame::StartNewOffer()
{
    // the start sheet asked about unsaved changes before it opened
    StartAfresh(true, false);
}

qint32 CMainFrame::CopyUnitIntoOffer(qint32 idUnitRow)
{
    COffer& offer = *m_document.GetOffer();
    return OfferTransfer::CopyUnitIntoOffer(offer.GetSession(), idUnitRow, offer.Header().m_nIdOffer);
}

unsigned CMainFrame::InternalUseLevel()
{
    // A stored -1 turns into 4294967295, far above kInternalUseLevel. A missing entry reads as 0,
    // below that level.
    return static_cast<unsigned>(
        platform::profile().readInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), 0));
}

void CMainFrame::TranslateMenuBar()
{
    const QList<Popup>& popups = menuBarPopups();
    for (qsizetype i = 0; i < popups.size(); ++i) {
        const Popup& popup = popups[i];
        // The index is valid because CreateMenuBar added one menu for each popup of the same
        // table.
        QMenu* menu = m_menus[i];
        if (popup.title != 0)
            menu->setTitle(interfaceText(popup.title, menu->title()));
        for (const MenuItem& item : popup.items) {
            if (QAction* action = item.command ? m_commands->action(item.command) : nullptr) {
                // The fallback is the text the action has now, not the one in the table above.
                // After a switch between two languages, a text the new one lacks therefore stays
                // in the previous language.
                action->setText(interfaceText(item.text, action->text()));
                // About is the one command with a prompt; for the others this sets an empty status
                // tip.
                action->setStatusTip(GetMessageString(item.command));
            }
        }
    }
    TranslateToolBars();
}

void CMainFrame::TranslateToolBars()
{
    // The drawing commands are taken from their own list and not from the toolbar, which does not
    // exist below the internal use level.
    QList<int> commands = DrawingToolbarCommands();
    for (int i = 0; i < m_mainToolBar->GetCount(); ++i)
        commands.append(m_mainToolBar->GetItemID(i));
    for (const int command : std::as_const(commands)) {
        QString tip;
        // Ids of zero or less belong to no command and are left out before the lookup. The action
        // is used without a test, so a toolbar command with a tip has to be registered in the
        // router before this runs.
        if (command > 0 && GetToolbarButtonToolTipText(command, tip))
            m_commands->action(command)->setToolTip(tip);
    }
    m_palettePane->setWindowTitle(interfaceText(40010, m_palettePane->windowTitle()));
    // The panel tree pane may not exist yet. GetPanelTreePane gives it the same title when it is
    // made.
    if (m_panelTreePane)
        m_panelTreePane->setWindowTitle(interfaceText(40011, m_panelTreePane->windowTitle()));
    m_propertiesPane->setWindowTitle(interfaceText(909100, m_propertiesPane->windowTitle()));
}

CFolderListBar* CMainFrame::GetPanelTreePane()
{
    if (m_panelTreePane)
        return m_panelTreePane;
    m_panelTreePane = new CFolderListBar(m_document, this);
    m_panelTreePane->setWindowTitle(interfaceText(40011, m_panelTreePane->windowTitle()));
    // The saved layout was restored before this pane existed, so Qt is asked for the pane's place
    // now. When the layout holds none, the pane goes to the left side.
    if (!restoreDockWidget(m_panelTreePane))
        addDockWidget(Qt::LeftDockWidgetArea, m_panelTreePane);
    // out of production the tree is hidden, whatever a layout says
    m_panelTreePane->setVisible(m_bProductionMode);
    return m_panelTreePane;
}

void CMainFrame::OnUpdateFrameTitle()
{
    setWindowTitle(QStringLiteral("KIRPOLANDA - ") + interfaceText(25010, QStringLiteral("ZEF")));
}

bool CMainFrame::GetToolbarButtonToolTipText(int command, QString& text)
{
    // The text for About is fixed, in Finnish or else in English, and does not come from the
    // language table.
    if (command == CommandId::About) {
        text = isFinnish() ? QStringLiteral("Tietoa KIRPOLANDA-ohjelmasta") : QStringLiteral("About KIRPOLANDA - AHU");
        return true;
    }
    const auto it = toolTipTexts().constFind(command);
    // The caller's text stays untouched when the answer is false.
    if (it == toolTipTexts().constEnd())
        return false;
    // the tips share the menu items' texts
    text = WithoutMnemonics(InterfaceText(*it));
    return true;
}

QString CMainFrame::GetMessageString(int command)
{
    if (command != CommandId::About)
        return QString();
    return isFinnish()
        ? QStringLiteral("Näytä ohjelmatiedot, versionumero ja copyright")
        : QStringLiteral("Display program information, version number and copyright");
}

void CMainFrame::UpdateStatusPanes()
{
    // This runs whenever the router has updated its commands, so a changed user name appears at
    // the next update without a notice of its own.
    m_statusBar->setPaneText(m_userNamePane, g_UserName);
}
