/*
 * Checks how CommandRouter ties numbered commands to QActions of a window and to the handlers that
 * run them. An update handler sets a command's state through CommandState, and it is asked both by
 * updateCommands and again when the command is about to run. The tests start commands through
 * execute, through the action or through its keys, and count what ran. Errors thrown by handlers
 * are picked up with MessageCapture, and the last test follows the focus and the typing in real
 * windows.
 */
#include "platform/uikit/CommandRouter.h"

#include "platform/messages/MessageBox.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <stdexcept>

using platform::CommandRouter;
using platform::CommandState;

TEST(CommandRouter, ACommandRunsOnlyWithAHandlerAndWhenItsUpdateHandlerAllows)
{
    QWidget window;
    CommandRouter commands(&window);
    QAction* action = commands.addCommand(1, QKeySequence(Qt::Key_F2));
    EXPECT_EQ(commands.action(1), action);
    // Adding a number again gives back the action it has. This second call names no keys, and the
    // F2 of the first one stays, as checked below.
    EXPECT_EQ(commands.addCommand(1), action);
    EXPECT_EQ(commands.action(2), nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_F2));
    // Qt reacts to an action's shortcut only if the action belongs to a widget, here the window.
    EXPECT_TRUE(window.actions().contains(action));

    // no handler: disabled, and nothing runs
    EXPECT_FALSE(action->isEnabled());
    EXPECT_FALSE(commands.execute(1));
    EXPECT_FALSE(commands.execute(2));

    int runs = 0;
    bool allowed = false;
    // The handlers capture these locals by reference, so the test changes the answer by setting
    // the variable, without registering anything again.
    commands.setHandler(1, [&runs] { ++runs; });
    commands.setUpdateHandler(1, [&allowed](CommandState& state) { state.Enable(allowed); });
    commands.updateCommands();
    EXPECT_FALSE(action->isEnabled());
    EXPECT_FALSE(commands.execute(1));

    allowed = true;
    // Made after the first update, so the count of 1 is for the next one alone.
    QSignalSpy updated(&commands, &CommandRouter::commandsUpdated);
    commands.updateCommands();
    EXPECT_EQ(updated.count(), 1);
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(runs, 1);

    // the action still shows enabled, but the update handler is asked again before it runs
    allowed = false;
    action->trigger();
    EXPECT_EQ(runs, 1);
    // The refusal also brings the action up to date, without a call of updateCommands.
    EXPECT_FALSE(action->isEnabled());
}

TEST(CommandRouter, ACheckableCommandShowsTheStateItsUpdateHandlerGives)
{
    QWidget window;
    CommandRouter commands(&window);
    QAction* action = commands.addCommand(7, QKeySequence(), true);
    bool on = true;
    commands.setHandler(7, [&on] { on = !on; });
    commands.setUpdateHandler(7, [&on](CommandState& state) { state.SetCheck(on); });
    commands.updateCommands();
    EXPECT_TRUE(action->isChecked());

    // Triggering a checkable action flips its own check mark, while the handler flips the
    // variable. The update handler reports the variable, and the two must agree after each
    // trigger.
    action->trigger();
    EXPECT_FALSE(on);
    EXPECT_FALSE(action->isChecked());
    action->trigger();
    EXPECT_TRUE(action->isChecked());
}

TEST(CommandRouter, WhatAHandlerThrowsIsShown)
{
    QWidget window;
    CommandRouter commands(&window);
    commands.addCommand(3);
    commands.setHandler(3, [] { throw std::out_of_range("no section at 9"); });
    platform::MessageCapture messages;

    // True means that the command was run, not that it succeeded: the exception ends inside
    // execute and becomes a message.
    EXPECT_TRUE(commands.execute(3));

    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("no section at 9")});
}

TEST(CommandRouter, ACommandWhoseUpdateHandlerThrowsStaysDisabledAndIsReportedOnce)
{
    QWidget window;
    CommandRouter commands(&window);
    QAction* action = commands.addCommand(4);
    int runs = 0;
    commands.setHandler(4, [&runs] { ++runs; });
    commands.setUpdateHandler(4, [](CommandState&) { throw std::runtime_error("no offer"); });
    // Has to exist before the calls whose messages it collects.
    platform::MessageCapture messages;

    // The update handler throws at each update, yet a single message is expected, or a window that
    // updates often would flood the user. An error here counts as a refusal, so the handler does
    // not run.
    commands.updateCommands();
    commands.updateCommands();
    EXPECT_FALSE(commands.execute(4));

    EXPECT_FALSE(action->isEnabled());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("no offer")});
}

// A command started by its keys while a field of the window has the focus finds the field's
// typing finished, as leaving the field finishes it (once, and only for a typed text); the field
// keeps the focus. A field of another window is left as it is.
TEST(CommandRouter, ACommandFindsTheTypingOfTheFocusedFieldFinished)
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    CommandRouter commands(&window);
    commands.addCommand(3, QKeySequence(Qt::CTRL | Qt::Key_S));
    // Takes what the property holds at the moment the handler runs. Only editingFinished fills the
    // property, so "505" proves that the signal came before the handler, not just at some time.
    QString seen;
    commands.setHandler(3, [&] { seen = field->property("finished").toString(); });
    QObject::connect(field, &QLineEdit::editingFinished, field,
                     [field] { field->setProperty("finished", field->text()); });
    commands.updateCommands();
    QSignalSpy finished(field, &QLineEdit::editingFinished);
    window.show();
    window.activateWindow();
    // Key shortcuts and keyboard focus work only in the active window, and activation comes later
    // than the request for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("505"));
    // A QLineEdit sends editingFinished by itself on Return or when it loses the focus. Neither
    // happens here, so the signal has to come from running the command.
    QTest::keySequence(field, QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(seen, QStringLiteral("505")) << "the handler finds the value read";
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(field->hasFocus());

    // nothing typed since: nothing to finish
    EXPECT_TRUE(commands.execute(3));
    EXPECT_EQ(finished.count(), 1);

    QWidget elsewhere;
    auto* outside = new QLineEdit(&elsewhere);
    QSignalSpy outsideFinished(outside, &QLineEdit::editingFinished);
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    outside->setFocus();
    // Leaves typing open in the second window. The command of the first window still runs, but
    // must not finish it.
    QTest::keyClicks(outside, QStringLiteral("7"));
    EXPECT_TRUE(commands.execute(3));
    EXPECT_EQ(outsideFinished.count(), 0);
    EXPECT_TRUE(outside->hasFocus());
}
