/*
 * Sends a notice to the installed notice handler, or through showMessage() when there is none,
 * where the answer is dropped. NoticeCapture swaps itself in as the handler and restores the
 * former one on destruction, so captures must end in reverse order.
 */
#include "platform/messages/Notice.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace platform {

namespace {

QMutex handlerMutex;
NoticeHandler& currentHandler()
{
    static NoticeHandler handler;
    return handler;
}

} // namespace

void showNotice(const QString& text, const QString& caption, MessageIcon icon)
{
    Message notice{text, caption.isEmpty() ? QStringLiteral("ZEF") : caption, MessageButtons::Ok, icon};
    // Copied under the lock and called outside it, so a handler may show another notice without
    // deadlock.
    NoticeHandler handler;
    {
        QMutexLocker lock(&handlerMutex);
        handler = currentHandler();
    }
    if (handler)
        handler(notice);
    else
        showMessage(notice.text, notice.caption, notice.buttons, notice.icon);
}

NoticeHandler setNoticeHandler(NoticeHandler handler)
{
    QMutexLocker lock(&handlerMutex);
    return std::exchange(currentHandler(), std::move(handler));
}

NoticeCapture::NoticeCapture()
{
    m_previous = setNoticeHandler([this](const Message& notice) { m_notices.append(notice); });
}

NoticeCapture::~NoticeCapture()
{
    setNoticeHandler(std::move(m_previous));
}

QStringList NoticeCapture::texts() const
{
    QStringList result;
    for (const Message& notice : m_notices)
        result.append(notice.text);
    return result;
}

} // namespace platform
