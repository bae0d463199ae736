#include "platform/messages/Notice.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A captured notice is no message; without a notice handler a notice is shown as a message, so
// that a run without windows still tells it.
TEST(Notice, IsCapturedApartFromMessagesOrShownAsOne)
{
    MessageCapture messages;
    {
        NoticeCapture notices;
        showNotice(QStringLiteral("Left out: A"));
        ASSERT_EQ(notices.notices().size(), 1);
        EXPECT_EQ(notices.notices().front().caption, u"ZEF");
        EXPECT_EQ(notices.notices().front().icon, MessageIcon::Warning);
        EXPECT_EQ(notices.texts(), QStringList{"Left out: A"});
    }
    EXPECT_TRUE(messages.texts().isEmpty());

    const NoticeHandler previous = setNoticeHandler(nullptr);
    showNotice(QStringLiteral("Left out: B"), QStringLiteral("Drawing"));
    setNoticeHandler(previous);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().front().caption, u"Drawing");
    EXPECT_EQ(messages.texts(), QStringList{"Left out: B"});
}

} // namespace
