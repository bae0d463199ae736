#include "platform/uikit/MessageBoxDialog.h"

#include "platform/messages/MessageBox.h"
#include "platform/messages/Notice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTimer>

using namespace platform;

namespace {

QMessageBox* OpenBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// A notice opens a box that stays open beside the program: the call returns at once and nothing
// is modal; closing the box frees it.
TEST(MessageBoxDialog, ANoticeStaysOpenWithoutBlocking)
{
    const MessageHandler previousMessages = setMessageHandler(nullptr);
    const NoticeHandler previousNotices = setNoticeHandler(nullptr);
    installMessageBoxDialogs();
    showNotice(QStringLiteral("Left out:\nA\nB"));
    setMessageHandler(previousMessages);
    setNoticeHandler(previousNotices);

    QMessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Left out:\nA\nB"));
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(box->testAttribute(Qt::WA_DeleteOnClose));
    box->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenBox(), nullptr);
}

// What a box's text reads as: the text as the user typed it, or the text with its markup taken
// away, as rich text shows it.
QString ShownText(const QMessageBox& box)
{
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return {};
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

// A question and a notice that name what the user typed show it as typed, markup and all.
TEST(MessageBoxDialog, TypedTextIsShownAsTyped)
{
    const MessageHandler previousMessages = setMessageHandler(nullptr);
    const NoticeHandler previousNotices = setNoticeHandler(nullptr);
    installMessageBoxDialogs();
    const QString typed = QStringLiteral("Delete the whole offer 8/2026 (Söner \"Oy\" <i>, <b>wing</b>)?");
    QString asked;
    QTimer::singleShot(0, [&asked] {
        QMessageBox* box = OpenBox();
        ASSERT_NE(box, nullptr);
        asked = ShownText(*box);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(showMessage(typed, QString(), MessageButtons::YesNo, MessageIcon::Question), MessageAnswer::No);
    EXPECT_EQ(asked, typed);

    showNotice(typed);
    setMessageHandler(previousMessages);
    setNoticeHandler(previousNotices);
    QMessageBox* notice = OpenBox();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(ShownText(*notice), typed);
    notice->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
