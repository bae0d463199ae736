/*
 * Builds a context menu from a fixed table of commands and text numbers and lets a command target
 * answer for them. The target is asked for the state of each command before the menu opens, and is
 * called again without a state when an entry is triggered. The states are therefore those of the
 * moment of opening, and the target has to outlive the menu.
 */
#include "drawings/widgets/ProductionDrawingMenu.h"

#include "app/InterfaceText.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"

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
};

// In the menu's order; a zero command stands for a separator.
constexpr MenuCommand kCommands[] = {
    {ProductionDrawingMenu::AddVerticalOmega, 25850},
    {ProductionDrawingMenu::AddHorizontalOmega, 25860},
    {ProductionDrawingMenu::AddVerticalCut, 25870},
    {ProductionDrawingMenu::AddHorizontalCut, 25880},
    {0, 0},
    {ProductionDrawingMenu::RemovePanel, 25890},
    {ProductionDrawingMenu::AddPanel, 25900},
    {0, 0},
    {ProductionDrawingMenu::PanelMachining, 996100},
};

} // namespace

QMenu* ProductionDrawingMenu::Popup(QWidget* parent, const QString& heading, platform::CommandTarget& target,
                                    const QPoint& globalPoint)
{
    auto* menu = new QMenu(parent);
    // The returned pointer is good only until the menu closes, so a caller must not keep it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // the information line: no command, kept as readable as a heading
    auto* label = new QLabel(heading, menu);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setContentsMargins(kHeadingMarginPx, kHeadingMarginPx, kHeadingMarginPx, kHeadingMarginPx);
    auto* headingAction = new QWidgetAction(menu);
    // The action takes ownership of the label and is itself a child of the menu, so both go with
    // it.
    headingAction->setDefaultWidget(label);
    headingAction->setText(heading);
    menu->addAction(headingAction);
    menu->addSeparator();
    try {
        for (const MenuCommand& entry : kCommands) {
            if (entry.command == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(InterfaceText(entry.textNumber));
            action->setData(entry.command);
            // A new state for each entry keeps one answer from carrying over to the next. The
            // return value is not read, so a command the target does not know keeps the default
            // state.
            platform::CommandState state;
            target.OnCmdMsg(entry.command, &state);
            action->setEnabled(state.enabled);
            const int command = entry.command;
            // The menu is the connection's context object, so the connection ends with it; the
            // command is captured by value because the loop variable is gone by then.
            QObject::connect(action, &QAction::triggered, menu, [&target, command] {
                platform::reportExceptions([&target, command] { target.OnCmdMsg(command, nullptr); });
            });
        }
    } catch (...) {
        // The menu has not been shown yet, so closing cannot delete it and it has to be freed by
        // hand.
        delete menu;
        throw;
    }
    menu->popup(globalPoint);
    return menu;
}
