#pragma once

#include "platform/messages/MessageBox.h"

#include <QList>
#include <QString>
#include <functional>

// A notice is a message that does not wait for the user: the program goes on while it is open.
// For what a long operation found, told once at its end. The window side installs a handler that
// shows it beside the program; tests install a NoticeCapture. With neither, a notice goes
// through showMessage().
namespace platform {

using NoticeHandler = std::function<void(const Message&)>;

// The caption defaults to the application's name ("ZEF").
void showNotice(const QString& text, const QString& caption = QString(), MessageIcon icon = MessageIcon::Warning);

// Installs the handler for the whole program and returns the previous one.
NoticeHandler setNoticeHandler(NoticeHandler handler);

// Records every notice while it lives. Captures nest: the innermost one receives the notices.
class NoticeCapture
{
public:
    NoticeCapture();
    ~NoticeCapture();
    NoticeCapture(const NoticeCapture&) = delete;
    NoticeCapture& operator=(const NoticeCapture&) = delete;

    const QList<Message>& notices() const { return m_notices; }
    QStringList texts() const;

private:
    NoticeHandler m_previous;
    QList<Message> m_notices;
};

} // namespace platform
