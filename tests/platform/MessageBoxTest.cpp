/*
 * Checks that a MessageCapture alive in the scope takes the messages of showMessage, records them
 * and supplies the answers. Captures stack: the innermost one receives the messages, and its end
 * hands them back to the one outside.
 */
#include "platform/messages/MessageBox.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(MessageBox, CaptureRecordsAndAnswers)
{
    MessageCapture capture;
    capture.answerNext(MessageAnswer::No);
    EXPECT_EQ(showMessage(QStringLiteral("Save?"), QStringLiteral("Offer"), MessageButtons::YesNo),
              MessageAnswer::No);
    // with the queue empty the first button answers
    EXPECT_EQ(showMessage(QStringLiteral("Again?"), QString(), MessageButtons::YesNoCancel),
              MessageAnswer::Yes);
    ASSERT_EQ(capture.messages().size(), 2);
    EXPECT_EQ(capture.messages()[0].caption, u"Offer");
    EXPECT_EQ(capture.messages()[0].buttons, MessageButtons::YesNo);
    // The second message was shown with an empty caption, which is replaced by this default.
    EXPECT_EQ(capture.messages()[1].caption, u"ZEF");
    EXPECT_EQ(capture.texts(), (QStringList{"Save?", "Again?"}));
}

TEST(MessageBox, CapturesNestAndRestore)
{
    MessageCapture outer;
    {
        // The inner scope must end before the next message, since the destructor restores the
        // outer capture.
        MessageCapture inner;
        showMessage(QStringLiteral("inner"));
        EXPECT_EQ(inner.texts(), QStringList{"inner"});
    }
    showMessage(QStringLiteral("outer"));
    EXPECT_EQ(outer.texts(), QStringList{"outer"});
}

} // namespace
