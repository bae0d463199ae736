#pragma once

#include "controls/ProgressPaint.h"
#include "platform/messages/ProgressIndicator.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QProgressBar;

namespace platform {
class StatusBar;
}

// A progress bar in a pane of the status bar, with a prompt text in front of it, for as long as
// the object lives (on the stack of the command that does the work). Without a status bar, or
// for a pane it does not have, it shows nothing and every operation does nothing.
// The work keeps the event loop from running, so the bar paints the status bar itself: at once when
// it appears and when it goes, in between as ProgressPaint paces it.
class CProgressBar : public QObject, public ProgressIndicator
{
    Q_OBJECT
public:
    // size: the bar's width in percent of the room the prompt leaves in the pane. The range is
    // 0 to maximum with step 1. The pane's text is put back when the bar goes.
    CProgressBar(platform::StatusBar* statusBar, const QString& message = QString(), int size = 40,
                 int maximum = 100, int pane = 0);
    ~CProgressBar() override;

    // The status bar of the main window, null when there is none.
    static platform::StatusBar* GetStatusBar();

    bool SetRangeAndStep(int lower, int upper, int step) override;
    void SetStep(int step) override;
    void StepIt() override;
    void SetText(const QString& text) override;
    // Hides the bar and puts back the pane's text: the text it had for panes other than 0,
    // none for the prompt pane 0.
    void Clear();

    // The bar's control, null without one.
    QProgressBar* control() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Resize();
    void SetValue(int value);
    void Paint(bool now = false);

    QPointer<platform::StatusBar> m_statusBar;
    QPointer<QProgressBar> m_control;
    int m_size;
    int m_pane;
    int m_step = 1;
    QString m_message;
    QString m_previousText;
    QRect m_lastRect;
    ProgressPaint m_paint;
};
