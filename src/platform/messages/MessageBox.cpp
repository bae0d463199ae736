/*
 * Keeps one program-wide message handler behind a mutex and routes each message through it, or to
 * the log when none is installed. MessagePrefix and MessageCapture swap themselves in as that
 * handler and put the former one back when they end, so they form a stack and must be destroyed in
 * the reverse order of their creation.
 */
#include "platform/messages/MessageBox.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace platform {

namespace {

QMutex handlerMutex;
MessageHandler& currentHandler()
{
    static MessageHandler handler;
    return handler;
}

} // namespace

MessageAnswer firstButtonAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    case MessageButtons::RetryCancel:
        return MessageAnswer::Retry;
    case MessageButtons::AbortRetryIgnore:
        return MessageAnswer::Abort;
    }
    return MessageAnswer::Ok;
}

namespace {

// With no handler a message goes to the log.
MessageAnswer deliver(const MessageHandler& handler, const Message& message)
{
    if (handler)
        return handler(message);
    qWarning("%s: %s", qPrintable(message.caption), qPrintable(message.text));
    return firstButtonAnswer(message.buttons);
}

} // namespace

MessageAnswer showMessage(const QString& text, const QString& caption, MessageButtons buttons,
                          MessageIcon icon)
{
    Message message{text, caption, buttons, icon};
    if (message.caption.isEmpty())
        message.caption = QStringLiteral("ZEF");
    // The handler is copied under the lock and called after its release, so it may itself show a
    // message or install another handler; with the non-recursive mutex held, that would deadlock.
    MessageHandler handler;
    {
        QMutexLocker lock(&handlerMutex);
        handler = currentHandler();
    }
    return deliver(handler, message);
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    QMutexLocker lock(&handlerMutex);
    return std::exchange(currentHandler(), std::move(handler));
}

MessagePrefix::MessagePrefix(QString prefix)
{
    // Calls the stored handler directly, since showMessage() would come back here without end.
    // Prefixes nest: with "A: " outside and "B: " inside, "x" is shown as "A: B: x".
    m_previous = setMessageHandler([this, prefix = std::move(prefix)](const Message& message) {
        Message prefixed = message;
        prefixed.text.prepend(prefix);
        return deliver(m_previous, prefixed);
    });
}

MessagePrefix::~MessagePrefix()
{
    setMessageHandler(std::move(m_previous));
}

MessageCapture::MessageCapture()
{
    m_previous = setMessageHandler([this](const Message& message) {
        // Recorded first, so that the callback already finds the message in messages().
        m_messages.append(message);
        if (m_whileShown)
            m_whileShown(message);
        return m_answers.isEmpty() ? firstButtonAnswer(message.buttons) : m_answers.takeFirst();
    });
}

MessageCapture::~MessageCapture()
{
    setMessageHandler(std::move(m_previous));
}

QStringList MessageCapture::texts() const
{
    QStringList result;
    for (const Message& message : m_messages)
        result.append(message.text);
    return result;
}

} // namespace platform
