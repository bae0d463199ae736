// The bars and docking panes of the main window.
#include "ui/CMainFrame.h"

#include "app/InterfaceText.h"
#include "app/widgets/AppImages.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/DockPane.h"
#include "platform/uikit/ImageStrip.h"
#include "platform/uikit/StatusBar.h"
#include "platform/uikit/ToolBar.h"
#include "platform/uikit/WidePopupComboBox.h"
#include "ui/CMyDialogBar.h"
#include "ui/CWorkspaceBar.h"
#include "ui/CWorkspaceBar1.h"
#include "ui/CWorkspacePropsBar.h"
#include "ui/CommandIds.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QScreen>
#include <QToolTip>

namespace {

// the buttons of the toolbar resources, 0 a separator
const QList<int> kMainToolbarButtons{
    CommandId::NewOffer, CommandId::NewUnit, CommandId::OpenOffer, CommandId::SaveOffer, 0,
    CommandId::SizeSelection, CommandId::PriceCalculation, 0,
    CommandId::PrintPreview, CommandId::Print, CommandId::PreviewCompleteOffer, CommandId::PrintCompleteOffer, 0,
    CommandId::UnitCombo, 0,
    CommandId::SpareToolbarButton, CommandId::PriceDetailPreview, CommandId::About};
// Both branches of CreateToolBars use this list, and DrawingToolbarCommands hands it out with its
// zeros, so a change here reaches the toolbar, the menu pictures and the callers of that method.
const QList<int> kDrawingToolbarButtons{
    CommandId::ProductionView, CommandId::RedrawFromEditor, CommandId::SaveDrawingAs, CommandId::ZoomOut,
    CommandId::ZoomIn, 0, CommandId::DrawingPrintPreview, CommandId::RegenerateDrawing, CommandId::PanelList};

constexpr int kUnitComboWidth = 230;
constexpr int kUnitListWidth = 300;
constexpr int kPropertiesWidth = 470;  // at 96 dots per inch: room for a name and its value side by side
constexpr int kPaletteWidth = 220;
constexpr int kSectionFormHeight = 150;

// Pane widths are those of these sample texts.
const char* const kOfferPaneSample = "XXXXXXXXXXXXXXXXXXXXXX";
const char* const kUserNamePaneSample = "00000000000000000000000000";
const char* const kOfferNumberPaneSample = "XXXXXXXX";
// the small images of the status panes 0 to 3
constexpr int kPaneImages[] = {11, 13, 14, 3};

// tips: white to a pale lavender, dark green-grey text
void SetToolTipLook()
{
    QPalette palette = QToolTip::palette();
    QLinearGradient fill(0, 0, 0, 1);
    // In object mode the coordinates run from 0 to 1 across whatever is painted, so the fill spans
    // the full height of a tip of any size. Without it the gradient would be one pixel high.
    fill.setCoordinateMode(QGradient::ObjectMode);
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, QColor(228, 228, 240));
    palette.setBrush(QPalette::ToolTipBase, fill);
    palette.setColor(QPalette::ToolTipText, QColor(61, 83, 80));
    QToolTip::setPalette(palette);
}

} // namespace

void CMainFrame::CreateToolBars()
{
    SetToolTipLook();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, or one below 16 bits per pixel, the main toolbar is loaded without
    // hot images.
    const bool hotImages = screen && screen->depth() >= 16;

    m_mainToolBar = new platform::ToolBar(QStringLiteral("Toolbar"), this);
    m_mainToolBar->LoadToolBar(*m_commands, kMainToolbarButtons, AppImages::MainToolbarImages(), hotImages);
    // The reset swaps the UnitCombo button for the real combo box, so it has to follow
    // LoadToolBar, which puts that button there.
    OnToolbarReset(MainToolbar);

    const bool internalUse = InternalUseLevel() >= kInternalUseLevel;
    if (!internalUse)
        m_mainToolBar->RemoveButton(PriceDetailButton);
    m_mainToolBar->RemoveButton(SpareButton);
    m_mainToolBar->setAllowedAreas(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_mainToolBar);
    // the drawing toolbar is for internal use: below that level it is never shown, and its
    // commands take their pictures for the menus alone
    if (!internalUse) {
        // m_drawingToolBar is not assigned on this path, so code that uses it must allow for a
        // window without that toolbar.
        platform::ToolBar::CommandActions(*m_commands, kDrawingToolbarButtons, AppImages::DrawingToolbarImages(), false);
        return;
    }
    m_drawingToolBar = new platform::ToolBar(QStringLiteral("CAD bar"), this);
    m_drawingToolBar->LoadToolBar(*m_commands, kDrawingToolbarButtons, AppImages::DrawingToolbarImages(), false);
    m_drawingToolBar->setAllowedAreas(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_drawingToolBar);
}

const QList<int>& CMainFrame::DrawingToolbarCommands()
{
    return kDrawingToolbarButtons;
}

// Runs once from CreateToolBars and again on a later reset of the main toolbar; other toolbars are
// ignored. Each run makes a new combo and repoints m_unitCombo, so don't keep a copy of the
// pointer across a reset.
void CMainFrame::OnToolbarReset(int toolbar)
{
    if (toolbar != MainToolbar)
        return;
    m_unitCombo = new platform::WidePopupComboBox(kUnitListWidth, m_mainToolBar);
    m_unitCombo->setObjectName(QStringLiteral("UnitCombo"));
    m_unitCombo->setFixedWidth(kUnitComboWidth);
    m_unitCombo->setToolTip(QString());
    // Qt emits activated only when the user picks an entry, so filling the combo or setting its
    // index from code does not call OnUnitComboSelChange.
    connect(m_unitCombo, &QComboBox::activated, this, &CMainFrame::OnUnitComboSelChange);
    m_mainToolBar->ReplaceButton(UnitComboButton, m_unitCombo);
    // The toolbar can be reset before CreateUnitBar has made the pane; then there is nothing to
    // show yet.
    if (m_unitBarPane)
        m_unitBarPane->show();
}

void CMainFrame::CreateStatusBar()
{
    m_statusBar = new platform::StatusBar(this);
    setStatusBar(m_statusBar);
    const QFontMetrics metrics(m_statusBar->font());
    // room for the pane's image and frame
    const auto width = [&metrics](const char* sample) {
        // If the sample measures 180 pixels and an average character 7, the pane gets 180 + 14 +
        // 18 = 212.
        return metrics.horizontalAdvance(QString::fromLatin1(sample)) + 2 * metrics.averageCharWidth() + 18;
    };
    m_statusBar->addPane(width(kOfferPaneSample));
    m_userNamePane = m_statusBar->addPane(width(kUserNamePaneSample));
    m_statusBar->addPane(width(kOfferNumberPaneSample));
    // The index picks the image, so the order of the addPane calls decides which pane gets which.
    // kPaneImages has four entries; a further pane needs one more there.
    for (int pane = 0; pane < m_statusBar->paneCount(); ++pane)
        m_statusBar->setPaneIcon(pane, AppImages::SmallImages().icon(kPaneImages[pane]));
}

void CMainFrame::CreateUnitBar()
{
    m_unitBar = new CMyDialogBar;
    m_unitBar->SetText(CMyDialogBar::ModelCode, InterfaceText(15236));
    m_unitBarPane = new platform::DockPane(QStringLiteral("DialogBar"), QStringLiteral("UnitDataBar"),
                                           platform::DockPane::Styles(), this);
    m_unitBarPane->SetContent(m_unitBar);
    m_unitBarPane->setWindowIcon(AppImages::PaneImages().icon(1));
    addDockWidget(Qt::TopDockWidgetArea, m_unitBarPane);
}

// Call this after CreateUnitBar, because the last line uses m_unitBarPane without a check.
void CMainFrame::CreatePanes()
{
    m_sectionFormPane = new CWorkspaceBar(this);
    connect(m_sectionFormPane, &CWorkspaceBar::viewActivated, this, &CMainFrame::SetActiveView);
    m_sectionFormPane->setAllowedAreas(Qt::BottomDockWidgetArea);
    m_sectionFormPane->setWindowIcon(AppImages::PaneImages().icon(0));
    m_palettePane = new CWorkspaceBar1(*this);
    m_palettePane->setWindowIcon(AppImages::PaneImages().icon(0));
    m_propertiesPane = new CWorkspacePropsBar(m_document, this);

    // The panes are docked before they are sized, since resizeDocks works on docks already in the
    // window's layout.
    addDockWidget(Qt::LeftDockWidgetArea, m_palettePane);
    addDockWidget(Qt::BottomDockWidgetArea, m_sectionFormPane);
    addDockWidget(Qt::RightDockWidgetArea, m_propertiesPane);
    // Multiplying first keeps the scale in whole numbers: at 120 dots per inch 470 * 120 / 96
    // gives 587, while 120 / 96 taken first would be 1 and leave 470. The palette width and
    // section form height below are not scaled.
    resizeDocks({m_propertiesPane}, {kPropertiesWidth * logicalDpiX() / 96}, Qt::Horizontal);
    resizeDocks({m_palettePane}, {kPaletteWidth}, Qt::Horizontal);
    resizeDocks({m_sectionFormPane}, {kSectionFormHeight}, Qt::Vertical);
    m_unitBarPane->show();
}
