#include "controls/FormEnterKey.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <utility>

QAction* AddFormEnterKey(QWidget& form, std::function<void()> moveOn)
{
    auto* enter = new QAction(&form);
    enter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    enter->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(enter, &QAction::triggered, &form, [&form, moveOn = std::move(moveOn)] {
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (button && form.isAncestorOf(button))
            button->click();
        else
            moveOn();
    });
    form.addAction(enter);
    return enter;
}
