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

MessageAnswer showMessage(const QString& text, const QString& caption, MessageButtons buttons,
                          MessageIcon icon)
{
    Message message{text, caption, buttons, icon};
    if (message.caption.isEmpty())
        message.caption = QStringLiteral("ZEF");
    MessageHandler handler;
    {
        QMutexLocker lock(&handlerMutex);
        handler = currentHandler();
    }
    if (handler)
        return handler(message);
    qWarning("%s: %s", qPrintable(message.caption), qPrintable(message.text));
    return firstButtonAnswer(buttons);
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    QMutexLocker lock(&handlerMutex);
    return std::exchange(currentHandler(), std::move(handler));
}

MessageCapture::MessageCapture()
{
    m_previous = setMessageHandler([this](const Message& message) {
        m_messages.append(message);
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
