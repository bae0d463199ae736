#pragma once

#include <QEvent>

// The message a job posts to its notify window (CThreadJob::PostNotify), with its two values.
class CJobNotifyEvent : public QEvent
{
public:
    CJobNotifyEvent(quint32 message, qintptr wParam, qintptr lParam);

    static QEvent::Type eventType();

    quint32 message() const { return m_message; }
    qintptr wParam() const { return m_wParam; }
    qintptr lParam() const { return m_lParam; }

private:
    quint32 m_message;
    qintptr m_wParam;
    qintptr m_lParam;
};
