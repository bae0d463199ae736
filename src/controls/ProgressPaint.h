#pragma once

#include <QElapsedTimer>

class QProgressBar;
class QWidget;

// Progress shown while the work keeps the event loop from running is painted by its owner, at
// once, and no more often than a person can read it: each paint takes the window beneath along.
// Every paint shows the latest state; a state given sooner shows with the next paint, the one of a
// later step or the event loop's.
class ProgressPaint
{
public:
    static constexpr int kIntervalMs = 80;

    // The bar takes the value without painting itself at once: it shows with the next paint.
    static void SetValue(QProgressBar& bar, int value);
    // Paints the widget with what it holds when `now`, at the first call, or when the last paint
    // is kIntervalMs old.
    void Paint(QWidget& widget, bool now = false);

private:
    QElapsedTimer m_sincePaint;
};
