/*
 * Looks for a QMainWindow first as the active window, then among the top-level widgets, so an
 * active dialog still leads to a main window.
 */
#include "platform/uikit/MainWindow.h"

#include <QApplication>
#include <QMainWindow>

namespace platform {

QMainWindow* mainWindow()
{
    if (auto* active = qobject_cast<QMainWindow*>(QApplication::activeWindow()))
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (auto* main = qobject_cast<QMainWindow*>(window))
            return main;
    }
    return nullptr;
}

} // namespace platform
