// Production mode: the production drawing in the unit drawing's place, and what the production
// data editor asks of the window.
#include "ui/CMainFrame.h"

#include "drawings/widgets/CProduzioneDwgView.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "platform/messages/MessageBox.h"
#include "platform/cad/CadDrawing.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/StatusBar.h"
#include "platform/uikit/ToolBar.h"
#include "ui/CFolderListBar.h"
#include "ui/CWorkspaceBar.h"
#include "ui/CWorkspaceBar1.h"
#include "ui/CZEFView.h"
#include "ui/CommandIds.h"

#include <utility>

// Switches the main window between the unit drawing and the production drawing, and serves the
// production data editor's requests. The toggle starts the CAD engine, swaps the central widget,
// puts the shown view first in command routing, then changes the section pane, toolbar and side
// panes. m_bProductionMode records which side is showing, and the refresh and layer calls test it
// before touching the production side.
void CMainFrame::SetProductionCommandHandlers()
{
    platform::CommandRouter& commands = *m_commands;
    commands.setHandler(CommandId::ProductionView, [this] { OnToggleProductionView(); });
    // a unit goes into production once it is complete and priced; the editor lets it out again
    commands.setUpdateHandler(CommandId::ProductionView, [this](platform::CommandState& state) {
        const COffer& offer = *m_document.GetOffer();
        // A unit without sections counts as complete, but it still needs a price to enter
        // production.
        const bool complete = offer.GetSectionCount() == 0 || offer.AreAllSectionsReady();
        state.Enable((complete && offer.HasPrice()) || IsProductionDataViewActive());
    });
    commands.setHandler(CommandId::RegenerateDrawing, [this] { m_pDrawingView->RegenerateDrawing(); });
    commands.setHandler(CommandId::RedrawFromEditor, [this] { m_pDrawingView->OnRedrawFromEditor(); });
    for (const int command : {CommandId::RegenerateDrawing, CommandId::RedrawFromEditor, CommandId::PanelList})
        commands.setUpdateHandler(command,
                                  [this](platform::CommandState& state) { state.Enable(IsProductionDataViewActive()); });
}

bool CMainFrame::IsProductionDataViewActive() const
{
    // The null test matters before the editor is first created: with no active view either, two
    // null pointers would compare equal.
    return m_pProductionDataView && m_pActiveView == m_pProductionDataView;
}

void CMainFrame::OnToggleProductionView()
{
    const bool entering = !m_bProductionMode;
    // Tested before anything is moved, so a failed start leaves the window as it was.
    if (entering && !m_pDrawingView->StartCadEngine())
        return;
    QWidget* coming = entering ? static_cast<QWidget*>(m_pDrawingView) : m_pMainView;
    QWidget* going = entering ? static_cast<QWidget*>(m_pMainView) : m_pDrawingView;
    // the window keeps the view it gives up, hidden, for the way back
    takeCentralWidget();
    // takeCentralWidget leaves the view without a parent, and setCentralWidget would have deleted
    // it had it still been in place.
    going->setParent(this);
    going->hide();
    setCentralWidget(coming);
    coming->show();
    if (entering) {
        m_commands->setFirstTarget(m_pDrawingView);
        m_pDrawingView->OnRefreshViews();
    } else {
        m_commands->setFirstTarget(m_pMainView);
    }
    coming->update();

    OnShowSectionView(entering ? CWorkspaceBar::ProductionViews : CWorkspaceBar::DefaultView);
    m_mainToolBar->setEnabled(!entering);
    CFolderListBar& panelTree = *GetPanelTreePane();
    if (entering)
        panelTree.OnPaneViewShown();
    // Each pane flips from its own current state: a hidden tree appears while a shown palette
    // goes, and the next toggle reverses both.
    panelTree.setVisible(panelTree.isHidden());
    m_palettePane->setVisible(m_palettePane->isHidden());
    // Set last, so the calls above still see the mode being left.
    m_bProductionMode = entering;
}

void CMainFrame::RefreshProduction()
{
    if (m_bProductionMode)
        GetPanelTreePane()->OnPaneViewShown();
    // Runs in both modes, unlike the panel tree's refill.
    ShowUnitLengthAndWeight();
}

void CMainFrame::ForwardToDrawing(int layerSelector, int options)
{
    if (m_bProductionMode)
        platform::reportExceptions([&] { m_pDrawingView->ToggleLayers(layerSelector, options); });
}

void CMainFrame::ShowStatusText(const QString& text)
{
    m_statusBar->setPaneText(0, text);
}

bool CMainFrame::DrawCadCell(QPainter& painter, const QRectF& cell, const QString& file)
{
    if (!m_pDrawingView->OpenDrawingFile(file))
        return false;
    // the preview stands in for the active drawing while it is printed
    ProductionDrawing& drawing = m_pDrawingView->Drawing();
    // Only the raw pointer is lent; m_pPreviewDrawing keeps ownership, and the active drawing is
    // put back after painting.
    CadDrawing* const active = std::exchange(drawing.m_pDrawing, drawing.m_pPreviewDrawing.get());
    m_pDrawingView->PrintOnDC(painter, cell);
    drawing.m_pDrawing = active;
    return true;
}
