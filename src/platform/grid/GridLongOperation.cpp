/*
 * Ties the wait cursor to an object's lifetime and passes its status texts and cancel checks on to
 * one indicator shared by the whole program.
 */
#include "platform/grid/GridLongOperation.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

GridLongOperation::Indicator* g_indicator = nullptr;

} // namespace

GridLongOperation::Indicator* GridLongOperation::SetIndicator(Indicator* indicator)
{
    Indicator* previous = g_indicator;
    g_indicator = indicator;
    return previous;
}

GridLongOperation::GridLongOperation()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

GridLongOperation::~GridLongOperation()
{
    QGuiApplication::restoreOverrideCursor();
    if (g_indicator && !m_cancelled)
        g_indicator->ShowStatusText(QString());
}

void GridLongOperation::SetStatusText(const QString& text)
{
    if (g_indicator)
        g_indicator->ShowStatusText(text);
}

bool GridLongOperation::DoMessages()
{
    // Once a cancel was seen it sticks, and the indicator is not asked again.
    m_cancelled = m_cancelled || (g_indicator && g_indicator->IsCancelRequested());
    return !m_cancelled;
}
