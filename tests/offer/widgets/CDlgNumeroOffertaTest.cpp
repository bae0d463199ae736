#include "offer/widgets/CDlgNumeroOfferta.h"

#include "controls/CEditH.h"
#include "platform/messages/MessageBox.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

namespace {

// Asks for a number starting from `initial`; `user` acts on the shown dialog.
bool Ask(QString& number, const std::function<void(CDlgNumeroOfferta&)>& user)
{
    CDlgNumeroOfferta dialog;
    QTimer::singleShot(0, &dialog, [&] { user(dialog); });
    return static_cast<OfferNumberPrompt&>(dialog).AskOfferNumber(number);
}

TEST(CDlgNumeroOfferta, EnterAcceptsTheTypedNumber)
{
    QString number = QStringLiteral("old");
    ASSERT_TRUE(Ask(number, [](CDlgNumeroOfferta& dialog) {
        EXPECT_EQ(dialog.NumberEdit().text(), QStringLiteral("old"));
        dialog.NumberEdit().clear();
        QTest::keyClicks(&dialog.NumberEdit(), QStringLiteral("A-12"));
        QTest::keyClick(&dialog.NumberEdit(), Qt::Key_Return);
    }));
    EXPECT_EQ(number, QStringLiteral("A-12"));
}

TEST(CDlgNumeroOfferta, AnEmptyOrBlankNumberIsRefusedWithAMessageAndTheDialogStays)
{
    platform::MessageCapture capture;
    QString number;
    ASSERT_TRUE(Ask(number, [&capture](CDlgNumeroOfferta& dialog) {
        QTest::keyClick(&dialog.NumberEdit(), Qt::Key_Enter);
        EXPECT_EQ(capture.messages().size(), 1) << "empty";
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClicks(&dialog.NumberEdit(), QStringLiteral("  "));
        QTest::keyClick(&dialog.NumberEdit(), Qt::Key_Enter);
        EXPECT_EQ(capture.messages().size(), 2) << "blanks only";
        EXPECT_TRUE(dialog.isVisible());
        dialog.NumberEdit().clear();
        QTest::keyClicks(&dialog.NumberEdit(), QStringLiteral("15"));
        QTest::keyClick(&dialog.NumberEdit(), Qt::Key_Enter);
    }));
    EXPECT_EQ(number, QStringLiteral("15"));
    EXPECT_EQ(capture.messages().size(), 2);
}

TEST(CDlgNumeroOfferta, EscapeCancelsAndKeepsTheCallersNumber)
{
    QString number = QStringLiteral("7");
    EXPECT_FALSE(Ask(number, [](CDlgNumeroOfferta& dialog) {
        QTest::keyClicks(&dialog.NumberEdit(), QStringLiteral("99"));
        QTest::keyClick(&dialog.NumberEdit(), Qt::Key_Escape);
    }));
    EXPECT_EQ(number, QStringLiteral("7"));
}

} // namespace
