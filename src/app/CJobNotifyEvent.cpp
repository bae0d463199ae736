/*
 * Gives job notifications one Qt event type, registered on first use and returned unchanged by
 * later calls.
 */
#include "app/CJobNotifyEvent.h"

CJobNotifyEvent::CJobNotifyEvent(quint32 message, qintptr wParam, qintptr lParam)
    : QEvent(eventType()), m_message(message), m_wParam(wParam), m_lParam(lParam)
{
}

QEvent::Type CJobNotifyEvent::eventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}
