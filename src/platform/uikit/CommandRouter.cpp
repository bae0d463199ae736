/*
 * Keeps a window's commands in a table by number and matches their actions to what the handlers
 * say. Triggering an action calls execute, which ends typing, checks the state, runs the command
 * and refreshes that action. Both state and execute ask the first target before the table, so a
 * claimed command bypasses the handlers set here. The dispatcher's aboutToBlock signal drives
 * updateCommands, so update handlers run often and must stay quick.
 */
#include "platform/uikit/CommandRouter.h"

#include "platform/messages/MessageBox.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace platform {

CommandRouter::CommandRouter(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    // The dispatcher is null before the application object exists; without it no idle update
    // comes.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CommandRouter::updateCommands);
}

QAction* CommandRouter::addCommand(int id, const QKeySequence& keys, bool checkable)
{
    Command& command = m_commands[id];
    // setHandler may have made the entry already, without an action; on later calls keys and
    // checkable are ignored.
    if (!command.action) {
        command.action = new QAction(m_window);
        command.action->setShortcut(keys);
        command.action->setCheckable(checkable);
        m_window->addAction(command.action);
        connect(command.action, &QAction::triggered, this, [this, id] { execute(id); });
        updateCommand(id);
    }
    return command.action;
}

QAction* CommandRouter::action(int id) const
{
    const auto it = m_commands.constFind(id);
    return it == m_commands.constEnd() ? nullptr : it->action;
}

void CommandRouter::setHandler(int id, Handler handler)
{
    m_commands[id].handler = std::move(handler);
}

void CommandRouter::setUpdateHandler(int id, UpdateHandler handler)
{
    m_commands[id].update = std::move(handler);
}

CommandState CommandRouter::state(int id)
{
    CommandState state;
    if (m_firstTarget && m_firstTarget->OnCmdMsg(id, &state))
        return state;
    const auto it = m_commands.find(id);
    // An update handler starts from enabled and only needs to clear it; without a handler to run
    // it is not asked.
    state.enabled = it != m_commands.end() && it->handler && !it->updateFailed;
    if (!state.enabled || !it->update)
        return state;
    try {
        it->update(state);
    } catch (const std::exception& e) {
        // marked before the message shows: its event loop updates the commands again
        it->updateFailed = true;
        state.enabled = false;
        showMessage(QString::fromUtf8(e.what()), QString(), MessageButtons::Ok, MessageIcon::Error);
    }
    return state;
}

namespace {

// The widget stands in the window, or in a pane of the window floating as a window of its own
// (which isAncestorOf does not count).
bool HoldsWidget(const QWidget& window, const QWidget& widget)
{
    for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent == &window)
            return true;
    }
    return false;
}

} // namespace

void CommandRouter::finishTyping()
{
    // Leaving the field is what reads (or refuses and tells) the value a user typed: a command
    // started by its keys or a toolbar button leaves the focus where it was.
    const QPointer<QLineEdit> field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!field || !HoldsWidget(*m_window, *field))
        return;
    field->clearFocus();
    // Focus comes back only if the field outlived being left and nothing else, such as a message,
    // took it.
    if (field && !QApplication::focusWidget() && field->isVisible())
        field->setFocus(Qt::OtherFocusReason);
}

bool CommandRouter::execute(int id)
{
    finishTyping();
    CommandState claimed;
    const bool byTarget = m_firstTarget && m_firstTarget->OnCmdMsg(id, &claimed);
    // A target that claims the command but leaves it disabled ends it here; the table's handler
    // does not step in.
    const bool enabled = byTarget ? claimed.enabled : state(id).enabled;
    if (enabled && byTarget)
        reportExceptions([this, id] { m_firstTarget->OnCmdMsg(id, nullptr); });
    else if (enabled)
        reportExceptions(m_commands.value(id).handler);
    // A checkable action has toggled itself on triggering; this sets it back to the state the
    // handlers report.
    updateCommand(id);
    return enabled;
}

void CommandRouter::updateCommands()
{
    for (auto it = m_commands.constBegin(); it != m_commands.constEnd(); ++it)
        updateCommand(it.key());
    emit commandsUpdated();
}

void CommandRouter::prepareMenu()
{
    finishTyping();
    updateCommands();
}

void CommandRouter::updateCommand(int id)
{
    QAction* command = action(id);
    if (!command)
        return;
    const CommandState now = state(id);
    command->setEnabled(now.enabled);
    // setChecked emits toggled, not triggered, so this does not run the command.
    if (command->isCheckable())
        command->setChecked(now.checked);
}

} // namespace platform
