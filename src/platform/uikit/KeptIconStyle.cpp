/*
 * Answers standard icon requests from a hash, asking the base style only for an icon not yet
 * there. Install() puts this style over one with the same name as the application's current style.
 * Later requests for a key get the first icon, whatever option or widget they bring.
 */
#include "platform/uikit/KeptIconStyle.h"

#include <QApplication>
#include <QStyleOption>
#include <QWidget>

namespace platform {

void KeptIconStyle::Install()
{
    if (dynamic_cast<KeptIconStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new KeptIconStyle(QApplication::style()->name()));
}

KeptIconStyle::KeptIconStyle(const QString& baseStyle)
    : QProxyStyle(baseStyle)
{
}

QIcon KeptIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    // the arrows and a few others point the way the text runs: one icon for each direction
    const Qt::LayoutDirection direction = option ? option->direction
                                          : widget ? widget->layoutDirection()
                                                   : QGuiApplication::layoutDirection();
    // Doubling leaves the lowest bit for the direction: icon 5 has key 10 left to right and 11
    // right to left.
    const int key = int(standardIcon) * 2 + (direction == Qt::RightToLeft ? 1 : 0);
    auto kept = m_icons.constFind(key);
    if (kept == m_icons.constEnd())
        kept = m_icons.insert(key, QProxyStyle::standardIcon(standardIcon, option, widget));
    return *kept;
}

} // namespace platform
