#include "platform/uikit/StatusBar.h"

#include <QLabel>

namespace platform {

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    auto* prompt = new QLabel(this);
    // a long prompt is cut, it never widens the window
    prompt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(prompt, 1);
    m_panes.append(prompt);
}

int StatusBar::addPane(int width)
{
    auto* pane = new QLabel(this);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setFixedWidth(width);
    addPermanentWidget(pane);
    m_panes.append(pane);
    return int(m_panes.size()) - 1;
}

QLabel* StatusBar::paneWidget(int pane) const
{
    return pane >= 0 && pane < m_panes.size() ? m_panes[pane] : nullptr;
}

QRect StatusBar::paneRect(int pane) const
{
    const QLabel* widget = paneWidget(pane);
    return widget ? widget->geometry() : QRect();
}

QString StatusBar::paneText(int pane) const
{
    const QLabel* widget = paneWidget(pane);
    return widget ? widget->text() : QString();
}

void StatusBar::setPaneText(int pane, const QString& text)
{
    if (QLabel* widget = paneWidget(pane))
        widget->setText(text);
}

} // namespace platform
