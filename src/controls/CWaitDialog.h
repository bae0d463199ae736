#pragma once

#include "controls/ProgressPaint.h"

#include <QPointer>
#include <QString>

class QDialog;
class QLabel;
class QProgressBar;

// A small window with two text lines, two progress bars and a Cancel button, shown while a long
// operation runs on the user-interface thread. The main window stays disabled from construction
// until Cancel or destruction. The caller pumps the event queue between its steps and stops
// when Pump returns false or when Cancel has cleared its continue flag.
class CWaitDialog
{
public:
    // A null caption gives "Working", a null message "Click Cancel to cancel the operation".
    explicit CWaitDialog(bool* continueFlag, const QString& caption = QString(),
                         const QString& message = QString());
    ~CWaitDialog();
    CWaitDialog(const CWaitDialog&) = delete;
    CWaitDialog& operator=(const CWaitDialog&) = delete;

    // Sets each line that is not null; nothing once the window is gone.
    void SetMessageText(const QString& first, const QString& second = QString());
    // first: 0 to 100, any other value leaves the first bar as it is; second: clamped to 0 to 100.
    // The window paints as ProgressPaint paces it.
    void SetProgress(int first, int second);
    // Handles the events waiting in the queue; false when the application is quitting.
    static bool Pump();

    // Cancel, Escape and closing the window: clears the continue flag, enables the main window
    // and closes the window; the object stays until its owner destroys it.
    void OnCancel();

    // The window, null once it is closed.
    QDialog* window() const { return m_window; }

private:
    void closeWindow();

    bool* m_continue;
    QPointer<QDialog> m_window;
    QLabel* m_firstLine = nullptr;
    QLabel* m_secondLine = nullptr;
    QProgressBar* m_firstBar = nullptr;
    QProgressBar* m_secondBar = nullptr;
    ProgressPaint m_paint;
};
