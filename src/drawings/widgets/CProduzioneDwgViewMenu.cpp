/*
 * Turns a right click on the production drawing into a context menu for the panel place under the
 * cursor, and passes the chosen edit on to the rest of the program. The released button's position
 * goes through the camera into drawing coordinates, the drawing is asked what lies there, and the
 * menu opens with this view as its command target. The menu comes back through one command table,
 * first for the state of an entry and later to run it. The command handlers do not edit the offer
 * themselves: they send a hint to the document's views, and the edit applies to the selection the
 * hit test left behind.
 */
#include "drawings/widgets/CProduzioneDwgView.h"

#include "app/DocumentHint.h"
#include "drawings/widgets/ProductionDrawingMenu.h"
#include "offer/CZEFDoc.h"
#include "platform/messages/MessageBox.h"
#include "production/svilPann.h"

#include <QMouseEvent>

void CProduzioneDwgView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        OnContextMenu(event->position().toPoint());
    else
        QAbstractScrollArea::mouseReleaseEvent(event);
}

void CProduzioneDwgView::OnContextMenu(const QPoint& point)
{
    // Stops what the hit test, the caption or the building of the menu throws, because an
    // exception must not travel out through Qt's event delivery.
    platform::reportExceptions([this, point] {
        const CadPoint click = m_camera.DeviceToWorld(point);
        const std::optional<svilPann> hit = m_drawing.HitTestPanel(click.x, click.y);
        // The hit is passed on as it is, empty or not; the heading alone decides whether a menu
        // opens.
        const QString heading = m_drawing.SelectionCaption(hit);
        if (heading.isEmpty())
            return;
        // update() only queues the repaint, and Popup returns without waiting for a choice, so the
        // window is painted while the menu is open.
        viewport()->update();
        // A scroll area's mouse events carry viewport coordinates, so the global position is
        // mapped from the viewport; mapping from the view itself would be off by its frame.
        ProductionDrawingMenu::Popup(this, heading, *this, viewport()->mapToGlobal(point));
    });
}

void CProduzioneDwgView::OnAddVerticalOmega()
{
    m_document.UpdateAllViews(this, HintAddVerticalOmega);
}

void CProduzioneDwgView::OnAddHorizontalOmega()
{
    m_document.UpdateAllViews(this, HintAddHorizontalOmega);
}

void CProduzioneDwgView::OnAddVerticalCut()
{
    m_document.UpdateAllViews(this, HintAddVerticalCut);
}

void CProduzioneDwgView::OnAddHorizontalCut()
{
    m_document.UpdateAllViews(this, HintAddHorizontalCut);
}

void CProduzioneDwgView::OnRemovePanel()
{
    m_document.UpdateAllViews(this, HintRemovePanel);
}

void CProduzioneDwgView::OnAddPanel()
{
    m_document.UpdateAllViews(this, HintAddPanel);
}

void CProduzioneDwgView::OnPanelMachining()
{
    m_document.UpdateAllViews(this, HintPanelMachining);
}

void CProduzioneDwgView::OnUpdatePanelEdit(platform::CommandState& state) const
{
    state.Enable(m_drawing.SelectionHoldsPanel());
}

void CProduzioneDwgView::OnUpdateRemovePanel(platform::CommandState& state) const
{
    state.Enable(m_drawing.SelectionHoldsPanel());
}

void CProduzioneDwgView::OnUpdateAddPanel(platform::CommandState& state) const
{
    state.Enable(m_drawing.SelectionTakesPanel());
}

void CProduzioneDwgView::OnUpdatePanelMachining(platform::CommandState& state) const
{
    state.Enable(m_drawing.SelectionHoldsPanel());
}

// A state means a question and null means run: 32877 with a state calls only OnUpdateAddPanel, and
// with null it calls OnAddPanel.
bool CProduzioneDwgView::OnMenuCommand(int id, platform::CommandState* state)
{
    struct MenuCommand
    {
        int id;
        void (CProduzioneDwgView::*run)();
        void (CProduzioneDwgView::*update)(platform::CommandState&) const;
    };
    // A command added to the menu needs a row here too, otherwise this method answers false for
    // it.
    static constexpr MenuCommand kCommands[] = {
        {ProductionDrawingMenu::AddVerticalOmega, &CProduzioneDwgView::OnAddVerticalOmega,
         &CProduzioneDwgView::OnUpdatePanelEdit},
        {ProductionDrawingMenu::AddHorizontalOmega, &CProduzioneDwgView::OnAddHorizontalOmega,
         &CProduzioneDwgView::OnUpdatePanelEdit},
        {ProductionDrawingMenu::AddVerticalCut, &CProduzioneDwgView::OnAddVerticalCut,
         &CProduzioneDwgView::OnUpdatePanelEdit},
        {ProductionDrawingMenu::AddHorizontalCut, &CProduzioneDwgView::OnAddHorizontalCut,
         &CProduzioneDwgView::OnUpdatePanelEdit},
        {ProductionDrawingMenu::RemovePanel, &CProduzioneDwgView::OnRemovePanel,
         &CProduzioneDwgView::OnUpdateRemovePanel},
        {ProductionDrawingMenu::AddPanel, &CProduzioneDwgView::OnAddPanel, &CProduzioneDwgView::OnUpdateAddPanel},
        {ProductionDrawingMenu::PanelMachining, &CProduzioneDwgView::OnPanelMachining,
         &CProduzioneDwgView::OnUpdatePanelMachining},
    };
    for (const MenuCommand& command : kCommands) {
        if (command.id != id)
            continue;
        if (state)
            (this->*command.update)(*state);
        else
            (this->*command.run)();
        // True means the command is known, even when its state came back disabled.
        return true;
    }
    return false;
}
