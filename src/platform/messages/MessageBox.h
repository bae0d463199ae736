#pragma once

#include <QList>
#include <QString>
#include <exception>
#include <functional>

// Every message the program shows to the user goes through showMessage(). The window side
// installs a handler that opens a message box; tests install a MessageCapture that records
// the messages and answers them, so nothing blocks on a dialog.
namespace platform {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Message
{
    QString text;
    QString caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

using MessageHandler = std::function<MessageAnswer(const Message&)>;

// The caption defaults to the application's name ("ZEF").
MessageAnswer showMessage(const QString& text, const QString& caption = QString(),
                          MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None);

// Installs the handler for the whole program and returns the previous one. With no handler a
// message is written to the log and answered with its first button.
MessageHandler setMessageHandler(MessageHandler handler);

// The answer a dialog gives when the user accepts its first button.
MessageAnswer firstButtonAnswer(MessageButtons buttons);

// Runs a command or event handler and shows what it throws as an error message: no exception may
// leave a Qt event handler.
template <typename Handler>
void reportExceptions(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        showMessage(QString::fromUtf8(e.what()), QString(), MessageButtons::Ok, MessageIcon::Error);
    }
}

// While it lives, every message says first what it is about ("Section 5 (Filter): "); the
// handler installed before it shows the message.
class MessagePrefix
{
public:
    explicit MessagePrefix(QString prefix);
    ~MessagePrefix();
    MessagePrefix(const MessagePrefix&) = delete;
    MessagePrefix& operator=(const MessagePrefix&) = delete;

private:
    MessageHandler m_previous;
};

// Records every message while it lives; answers come from the queue given to answerNext(),
// then the first button. Captures nest: the innermost one receives the messages. What is given
// to whileShown() runs as each message is shown, before it is answered: what the user sees
// behind the box.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    void answerNext(MessageAnswer answer) { m_answers.append(answer); }
    void whileShown(std::function<void(const Message&)> look) { m_whileShown = std::move(look); }
    const QList<Message>& messages() const { return m_messages; }
    QStringList texts() const;
    void clear() { m_messages.clear(); }

private:
    MessageHandler m_previous;
    QList<Message> m_messages;
    QList<MessageAnswer> m_answers;
    std::function<void(const Message&)> m_whileShown;
};

} // namespace platform
