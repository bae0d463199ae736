#include "drawings/widgets/ProductionDrawingMenu.h"

#include "app/DocumentHint.h"
#include "app/InterfaceText.h"
#include "drawings/ProductionDrawing.h"
#include "offer/CZEFDoc.h"
#include "platform/messages/MessageBox.h"
#include "production/svilPann.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QWidgetAction>

namespace {

constexpr int kHeadingMarginPx = 6;

struct MenuCommand
{
    int command;
    int textNumber;
    DocumentHint hint;
};

// In the menu's order; a zero command stands for a separator.
constexpr MenuCommand kCommands[] = {
    {ProductionDrawingMenu::AddVerticalOmega, 25850, HintAddVerticalOmega},
    {ProductionDrawingMenu::AddHorizontalOmega, 25860, HintAddHorizontalOmega},
    {ProductionDrawingMenu::AddVerticalCut, 25870, HintAddVerticalCut},
    {ProductionDrawingMenu::AddHorizontalCut, 25880, HintAddHorizontalCut},
    {0, 0, DocumentHint(0)},
    {ProductionDrawingMenu::RemovePanel, 25890, HintRemovePanel},
    {ProductionDrawingMenu::AddPanel, 25900, HintAddPanel},
    {0, 0, DocumentHint(0)},
    {ProductionDrawingMenu::PanelMachining, 996100, HintPanelMachining},
};

} // namespace

ProductionDrawingMenu::ProductionDrawingMenu(ProductionDrawing& drawing, CZEFDoc& document, DocumentView& view)
    : m_drawing(drawing), m_document(document), m_view(view)
{
}

QMenu* ProductionDrawingMenu::Popup(QWidget* parent, const QPointF& drawingPoint, const QPoint& globalPoint)
{
    const std::optional<svilPann> hit = m_drawing.HitTestPanel(drawingPoint.x(), drawingPoint.y());
    const QString caption = m_drawing.SelectionCaption(hit);
    if (caption.isEmpty())
        return nullptr;

    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // the information line: what was selected, no command, kept as readable as a heading
    auto* label = new QLabel(caption, menu);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setContentsMargins(kHeadingMarginPx, kHeadingMarginPx, kHeadingMarginPx, kHeadingMarginPx);
    auto* heading = new QWidgetAction(menu);
    heading->setDefaultWidget(label);
    heading->setText(caption);
    menu->addAction(heading);
    menu->addSeparator();
    for (const MenuCommand& entry : kCommands) {
        if (entry.command == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(InterfaceText(entry.textNumber));
        action->setData(entry.command);
        action->setEnabled(State(entry.command).enabled);
        const int command = entry.command;
        QObject::connect(action, &QAction::triggered, menu, [this, command] {
            platform::reportExceptions([this, command] { Run(command); });
        });
    }
    if (parent)
        parent->update();
    menu->popup(globalPoint);
    return menu;
}

void ProductionDrawingMenu::Run(int command) const
{
    for (const MenuCommand& entry : kCommands)
        if (entry.command == command && command != 0)
            m_document.UpdateAllViews(&m_view, entry.hint);
}

void ProductionDrawingMenu::OnUpdatePanelEdit(platform::CommandState& state) const
{
    state.Enable(m_drawing.SelectionHoldsPanel());
}

void ProductionDrawingMenu::OnUpdateAddPanel(platform::CommandState& state) const
{
    state.Enable(m_drawing.SelectionTakesPanel());
}

void ProductionDrawingMenu::OnUpdatePanelMachining(platform::CommandState& state) const
{
    state.Enable(m_drawing.SelectionHoldsPanel());
}

platform::CommandState ProductionDrawingMenu::State(int command) const
{
    platform::CommandState state;
    switch (command) {
    case AddPanel:
        OnUpdateAddPanel(state);
        break;
    case PanelMachining:
        OnUpdatePanelMachining(state);
        break;
    default:
        OnUpdatePanelEdit(state);
        break;
    }
    return state;
}
