#include "platform/uikit/MessageBoxDialog.h"

#include "platform/messages/MessageBox.h"
#include "platform/messages/Notice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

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

} // namespace
