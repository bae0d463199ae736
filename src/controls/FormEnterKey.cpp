/*
 * Gives a form one action for both Enter keys that either clicks the focused button or calls
 * moveOn.
 */
#include "controls/FormEnterKey.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QToolButton>
#include <utility>

QAction* AddFormEnterKey(QWidget& form, std::function<void()> moveOn)
{
    auto* enter = new QAction(&form);
    enter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // The action fires only while the form or one of its child widgets has the focus.
    enter->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(enter, &QAction::triggered, &form, [&form, moveOn = std::move(moveOn)] {
        // push and picture buttons; on a check box Enter moves on
        QWidget* focus = QApplication::focusWidget();
        // With no focus widget both casts give null, so moveOn runs.
        const bool button = qobject_cast<QPushButton*>(focus) || qobject_cast<QToolButton*>(focus);
        if (button && form.isAncestorOf(focus))
            static_cast<QAbstractButton*>(focus)->click();
        else
            moveOn();
    });
    form.addAction(enter);
    return enter;
}
