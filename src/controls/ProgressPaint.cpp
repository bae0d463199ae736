#include "controls/ProgressPaint.h"

#include <QProgressBar>

void ProgressPaint::SetValue(QProgressBar& bar, int value)
{
    // the bar paints itself at once at every change it can show; with its updates off it only
    // marks itself for the next paint
    bar.setUpdatesEnabled(false);
    bar.setValue(value);
    bar.setUpdatesEnabled(true);
}

void ProgressPaint::Paint(QWidget& widget, bool now)
{
    if (!now && m_sincePaint.isValid() && m_sincePaint.elapsed() < kIntervalMs)
        return;
    widget.repaint();
    m_sincePaint.start();
}
