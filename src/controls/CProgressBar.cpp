/*
 * Places a QProgressBar over a pane of the status bar and repaints that bar by hand. Resize writes
 * the prompt and works out the bar's rectangle; it runs at construction, when the prompt changes,
 * and through the event filter when the pane moves or changes size. Without a pane m_control stays
 * null, which the public operations test before they act. The private SetValue does not test it,
 * so its callers must.
 */
#include "controls/CProgressBar.h"

#include "platform/uikit/MainWindow.h"
#include "platform/uikit/StatusBar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>

CProgressBar::CProgressBar(platform::StatusBar* statusBar, const QString& message, int size,
                           int maximum, int pane)
    : m_statusBar(statusBar)
    , m_size(size)
    , m_pane(pane)
    , m_message(message)
{
    QLabel* paneWidget = statusBar ? statusBar->paneWidget(pane) : nullptr;
    if (!paneWidget)
        return;
    m_control = new QProgressBar(statusBar);
    m_control->setTextVisible(false);
    m_control->setRange(0, maximum);
    m_control->setValue(0);
    m_control->setGeometry(statusBar->paneRect(pane));
    m_control->show();
    // Has to be read before Resize writes the prompt into the pane.
    m_previousText = statusBar->paneText(pane);
    // The bar follows its pane when the status bar is laid out again.
    paneWidget->installEventFilter(this);
    Resize();
}

CProgressBar::~CProgressBar()
{
    Clear();
    // The status bar owns the control as its parent; if it was destroyed first, the QPointer is
    // null and this does nothing.
    delete m_control;
}

platform::StatusBar* CProgressBar::GetStatusBar()
{
    QMainWindow* main = platform::mainWindow();
    return main ? main->findChild<platform::StatusBar*>() : nullptr;
}

QProgressBar* CProgressBar::control() const
{
    return m_control;
}

bool CProgressBar::SetRangeAndStep(int lower, int upper, int step)
{
    if (!m_control)
        return false;
    // Read before setRange, which resets a value outside the new range. A position of 80 becomes
    // 50 in a range of 0 to 50; lower must not exceed upper.
    const int position = qBound(lower, m_control->value(), upper);
    m_control->setRange(lower, upper);
    SetValue(position);
    m_step = step;
    return true;
}

void CProgressBar::SetStep(int step)
{
    if (!m_control)
        return;
    m_control->show();
    m_step = step;
}

void CProgressBar::StepIt()
{
    if (!m_control)
        return;
    m_control->show();
    // past the end the bar starts again from the beginning, as a progress control does
    const int next = m_control->value() + m_step;
    // With a range of 0 to 100 and a step of 30, 70 goes to 100 and stays visible as full, while
    // 90 goes back to 0.
    SetValue(next > m_control->maximum() ? m_control->minimum() : next);
}

void CProgressBar::SetValue(int value)
{
    ProgressPaint::SetValue(*m_control, value);
    Paint();
}

void CProgressBar::Paint(bool now)
{
    if (m_statusBar)
        m_paint.Paint(*m_statusBar, now);
}

void CProgressBar::SetText(const QString& text)
{
    m_message = text;
    Resize();
}

void CProgressBar::Clear()
{
    if (!m_control || !m_statusBar)
        return;
    m_control->hide();
    m_statusBar->setPaneText(m_pane, m_pane == 0 ? QString() : m_previousText);
    Paint(true);
}

bool CProgressBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        Resize();
    return QObject::eventFilter(watched, event);
}

bool CProgressBar::Resize()
{
    if (!m_control || !m_statusBar)
        return false;
    // After Clear the control is hidden, and a later layout must not write the prompt over the
    // restored text.
    if (!m_control->isHidden())
        m_statusBar->setPaneText(m_pane, m_message);

    const QFontMetrics metrics(m_statusBar->font());
    const int textWidth = metrics.horizontalAdvance(m_message);
    const int margin = metrics.horizontalAdvance(QLatin1Char(' ')) + 4;

    const QRect pane = m_statusBar->paneRect(m_pane);
    int left = pane.left();
    int right = pane.left() + pane.width();
    int top = pane.top();
    int bottom = pane.top() + pane.height();
    if (!m_message.isEmpty())
        left += textWidth + 4 * margin;
    // The percentage applies to the room after the prompt. With left at 92, right at 300 and a
    // size of 40, 60 * 208 / 100 = 124 is taken off, so the bar runs from 92 to 176. A prompt
    // wider than the pane leaves a width of 0.
    right -= (100 - m_size) * (right - left) / 100;
    if (right < left)
        right = left;
    const int inset = (bottom - top) / 10;
    top += inset;
    bottom -= inset;

    const QRect rect(left, top, right - left, bottom - top);
    if (rect != m_lastRect) {
        m_control->setGeometry(rect);
        m_lastRect = rect;
    }
    Paint();
    return true;
}
