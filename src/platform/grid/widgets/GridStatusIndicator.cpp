/*
 * Shows the progress texts of long grid operations in the main window's status bar, and does
 * nothing when there is no window or bar.
 */
#include "platform/grid/widgets/GridStatusIndicator.h"

#include "platform/uikit/MainWindow.h"

#include <QMainWindow>
#include <QStatusBar>

void GridStatusIndicator::InstallDefault()
{
    static GridStatusIndicator indicator;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // SetIndicator hands back the indicator it displaced; one installed earlier is put back and so
    // takes precedence over this default.
    if (GridLongOperation::Indicator* previous = GridLongOperation::SetIndicator(&indicator))
        GridLongOperation::SetIndicator(previous);
}

void GridStatusIndicator::ShowStatusText(const QString& text)
{
    QMainWindow* window = platform::mainWindow();
    // the window's own status bar only: asking the window for one would create it
    QStatusBar* bar = window ? window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)
                             : nullptr;
    if (!bar)
        return;
    if (text.isEmpty())
        bar->clearMessage();
    else
        bar->showMessage(text);
}
