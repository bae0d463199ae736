#include "ui/CMainFrame.h"

#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/CZEFDoc.h"
#include "app/widgets/CAboutDlg.h"
#include "offer/COffer.h"
#include "platform/print/PrinterDevice.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/PrintSetupDialog.h"
#include "platform/uikit/StatusBar.h"
#include "ui/CZEFView.h"
#include "ui/CommandIds.h"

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
    static const QList<Popup> popups = {
        {12501, "&File",
         {{NewOffer, 12500, "&Nuovo"},
          {OpenOffer, 12510, "&Apri..."},
          {SaveOffer, 12520, "&Salva"},
          {Archives, 17170, "Archivi"},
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
          {0, 0, nullptr},
          {DeleteUnit, 12655, "Elimina macchina"},
          {DeleteOffer, 12575, "Elimina Offerta"},
          {0, 0, nullptr},
          {OfferExport, 12750, "Offer Export"},
          {OfferImport, 12760, "Offer Inport"}}},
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
    QString text;
    g_Language.GetText(number, text);
    return text.trimmed().isEmpty() ? fallback : text;
}

// Pane widths are those of these sample texts.
const char* const kOfferPaneSample = "XXXXXXXXXXXXXXXXXXXXXX";
const char* const kUserNamePaneSample = "00000000000000000000000000";
const char* const kOfferNumberPaneSample = "XXXXXXXX";

} // namespace

CMainFrame::CMainFrame(CZEFDoc& document, QWidget* parent)
    : QMainWindow(parent)
    , m_document(document)
    , m_commands(new platform::CommandRouter(this))
    , m_pMainView(new CZEFView(document, this))
{
    resize(900, 580);
    setCentralWidget(m_pMainView);
    CreateMenuBar();
    CreateStatusBar();
    SetCommandHandlers();
    TranslateMenuBar();
    OnUpdateFrameTitle();
    connect(m_commands, &platform::CommandRouter::commandsUpdated, this, &CMainFrame::UpdateStatusPanes);
    m_commands->updateCommands();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::CreateMenuBar()
{
    for (const Popup& popup : menuBarPopups()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(popup.untranslated));
        m_menus.append(menu);
        for (const MenuItem& item : popup.items) {
            if (item.command == 0) {
                menu->addSeparator();
                continue;
            }
            const bool checkable = item.command == CommandId::ViewToolbar || item.command == CommandId::ViewStatusBar;
            QAction* action = m_commands->addCommand(item.command, commandKeys(item.command), checkable);
            action->setText(QString::fromUtf8(item.untranslated));
            menu->addAction(action);
        }
        // what a menu shows is what the commands allow now
        connect(menu, &QMenu::aboutToShow, m_commands, &platform::CommandRouter::updateCommands);
    }
}

void CMainFrame::CreateStatusBar()
{
    m_statusBar = new platform::StatusBar(this);
    setStatusBar(m_statusBar);
    const QFontMetrics metrics(m_statusBar->font());
    // a margin for the pane's frame
    const auto width = [&metrics](const char* sample) {
        return metrics.horizontalAdvance(QString::fromLatin1(sample)) + 2 * metrics.averageCharWidth();
    };
    m_statusBar->addPane(width(kOfferPaneSample));
    m_userNamePane = m_statusBar->addPane(width(kUserNamePaneSample));
    m_statusBar->addPane(width(kOfferNumberPaneSample));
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
    commands.setHandler(CommandId::Exit, [this] { close(); });
    commands.setHandler(CommandId::ViewStatusBar, [this] { m_statusBar->setVisible(m_statusBar->isHidden()); });
    commands.setUpdateHandler(CommandId::ViewStatusBar,
                              [this](platform::CommandState& state) { state.SetCheck(!m_statusBar->isHidden()); });

    commands.setHandler(CommandId::OfferExport, [this] { OnOfferExport(); });
    commands.setUpdateHandler(CommandId::OfferExport, [this](platform::CommandState& state) {
        state.Enable(m_document.GetOffer()->m_nIdOffer != -1);
    });
    commands.setHandler(CommandId::OfferImport, [this] { OnOfferImport(); });

    commands.setUpdateHandler(CommandId::PriceCalculation,
                              [this](platform::CommandState& state) { m_document.OnUpdatePriceCalculation(state); });
    commands.setUpdateHandler(CommandId::Print,
                              [this](platform::CommandState& state) { m_document.OnUpdatePrint(state); });
    commands.setUpdateHandler(CommandId::PrintPreview,
                              [this](platform::CommandState& state) { m_document.OnUpdatePrintPreview(state); });
}

void CMainFrame::TranslateMenuBar()
{
    const QList<Popup>& popups = menuBarPopups();
    for (qsizetype i = 0; i < popups.size(); ++i) {
        const Popup& popup = popups[i];
        QMenu* menu = m_menus[i];
        if (popup.title != 0)
            menu->setTitle(interfaceText(popup.title, menu->title()));
        for (const MenuItem& item : popup.items) {
            if (QAction* action = item.command ? m_commands->action(item.command) : nullptr) {
                action->setText(interfaceText(item.text, action->text()));
                action->setStatusTip(GetMessageString(item.command));
            }
        }
    }
}

void CMainFrame::OnUpdateFrameTitle()
{
    setWindowTitle(QStringLiteral("KIRPOLANDA - ") + interfaceText(25010, QStringLiteral("ZEF")));
}

QString CMainFrame::GetMessageString(int command)
{
    if (command != CommandId::About)
        return QString();
    return g_Language.Name() == QLatin1String("Finnish")
        ? QStringLiteral("Näytä ohjelmatiedot, versionumero ja copyright")
        : QStringLiteral("Display program information, version number and copyright");
}

void CMainFrame::UpdateStatusPanes()
{
    m_statusBar->setPaneText(m_userNamePane, g_UserName);
}
