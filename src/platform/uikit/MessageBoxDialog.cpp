/*
 * Shows the program's messages and notices as QMessageBox windows. installMessageBoxDialogs()
 * registers one handler for each kind, and both translate the message's icon into Qt's. A message
 * also has its buttons translated and blocks in exec(), and the pressed button goes back through
 * answerOf(). A notice gets just an OK button and returns no answer.
 */
#include "platform/uikit/MessageBoxDialog.h"

#include "platform/messages/MessageBox.h"
#include "platform/messages/Notice.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

// A value outside the enumeration falls past the switch and still gets an OK button to close the
// box with.
QMessageBox::StandardButtons standardButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MessageButtons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// exec() returns the pressed standard button as an int; Ok, like a value not listed here, becomes
// MessageAnswer::Ok.
MessageAnswer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    case QMessageBox::Abort: return MessageAnswer::Abort;
    case QMessageBox::Ignore: return MessageAnswer::Ignore;
    default: return MessageAnswer::Ok;
    }
}

} // namespace

void installMessageBoxDialogs()
{
    setMessageHandler([](const Message& message) {
        // With no active window the parent is null and the box stands on its own.
        QMessageBox box(boxIcon(message.icon), message.caption, message.text,
                        standardButtons(message.buttons), QApplication::activeWindow());
        // a message names what the user typed (a customer, a reference) as typed, never as markup
        box.setTextFormat(Qt::PlainText);
        return answerOf(box.exec());
    });
    // a notice stays open beside the program, which goes on
    setNoticeHandler([](const Message& notice) {
        // show() returns at once, so the box must outlive this handler: it is made on the heap and
        // deletes itself when closed.
        auto* box = new QMessageBox(boxIcon(notice.icon), notice.caption, notice.text, QMessageBox::Ok,
                                    QApplication::activeWindow());
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    });
}

} // namespace platform
