/*
 * Compares the application palette's cache key with the last one seen, so a palette change is
 * reported once although several events announce it.
 */
#include "controls/SystemColorChange.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

SystemColorChange::SystemColorChange()
    : m_nPaletteKey(QGuiApplication::palette().cacheKey())
{
}

bool SystemColorChange::IsNews(const QEvent& event)
{
    if (event.type() != QEvent::ApplicationPaletteChange && event.type() != QEvent::PaletteChange)
        return false;
    const qint64 key = QGuiApplication::palette().cacheKey();
    if (key == m_nPaletteKey)
        return false;
    m_nPaletteKey = key;
    return true;
}
