#pragma once

#include "platform/commands/CommandState.h"

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <functional>

class QAction;
class QWidget;

namespace platform {

// A window that may claim commands before the main window's own handlers see them.
class CommandTarget
{
public:
    virtual ~CommandTarget() = default;
    // With a state: true when the target handles the command, the state filled by it. Without
    // one: runs the command; true when it did.
    virtual bool OnCmdMsg(int id, CommandState* state) = 0;
};

// The commands of a main window by number. Each command has an action (its text, keys and
// state in menus and toolbars), a handler that runs it and an update handler that says whether
// it is enabled or checked. A command without a handler is disabled unless the first target
// claims it. The states are brought up
// to date whenever the event loop goes idle, and once more before a command runs, so that no key
// runs a command its update handler refuses. What a handler throws is shown to the user.
class CommandRouter : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    using UpdateHandler = std::function<void(CommandState&)>;

    // The actions belong to the window, which takes their keys.
    explicit CommandRouter(QWidget* window);

    // The command's action, made on first use.
    QAction* addCommand(int id, const QKeySequence& keys = QKeySequence(), bool checkable = false);
    // null for a command that was never added
    QAction* action(int id) const;
    void setHandler(int id, Handler handler);
    void setUpdateHandler(int id, UpdateHandler handler);
    // Asked first about every command; the router's own handler runs only for the commands it
    // does not claim. Not owned; null none.
    void setFirstTarget(CommandTarget* target) { m_firstTarget = target; }

    // What the command's update handler says now. A command whose update handler throws stays
    // disabled; what it threw is shown once.
    CommandState state(int id);
    // Runs the command when its state allows it; false when it did not run. A value being typed
    // into a field of the window is read first, as leaving the field reads it.
    bool execute(int id);

public slots:
    // Every action takes its command's state; commandsUpdated follows.
    void updateCommands();
    // A menu is about to show: the value being typed is read (or refused and told) first, so
    // that the menu offers what the commands allow with it.
    void prepareMenu();

signals:
    void commandsUpdated();

private:
    struct Command
    {
        QAction* action = nullptr;
        Handler handler;
        UpdateHandler update;
        bool updateFailed = false;
    };
    // the command's action takes its state
    void updateCommand(int id);
    // the window's field that has the focus is left and taken again
    void finishTyping();

    QWidget* m_window;
    CommandTarget* m_firstTarget = nullptr;
    QHash<int, Command> m_commands;
};

} // namespace platform
