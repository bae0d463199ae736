/*
 * Drives the dialog that asks for an offer number with real key strokes: accepting, refusing
 * blanks, cancelling, growing with its caption and warning of a number already used this year. Ask
 * opens the dialog and lets a callback act as the user while it is shown; the caller's number
 * changes only when the dialog is accepted. Messages are captured and their answers queued
 * beforehand, so no message box waits for a person.
 */
#include "offer/widgets/CDlgNumeroOfferta.h"

#include "app/AppDatabases.h"
#include "app/InterfaceText.h"
#include "controls/CEditH.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/messages/MessageBox.h"
#include "support/CutFormTexts.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

// Asks for a number starting from `initial`; `user` acts on the shown dialog.
bool Ask(QString& number, const std::function<void(CDlgNumeroOfferta&)>& user)
{
    CDlgNumeroOfferta dialog;
    // Queued before the dialog opens, because AskOfferNumber does not return until the dialog is
    // closed; the callback runs once the dialog's event loop turns. A callback that leaves the
    // dialog open would block the test.
    QTimer::singleShot(0, &dialog, [&] { user(dialog); });
    return static_cast<OfferNumberPrompt&>(dialog).AskOfferNumber(number);
}

TEST(CDlgNumeroOfferta, EnterAcceptsTheTypedNumber)
{
    QString number = QStringLiteral("old");
    ASSERT_TRUE(Ask(number, [](CDlgNumeroOfferta& dialog) {
        EXPECT_EQ(dialog.NumberEdit().text(), QStringLiteral("old"));
        // The dialog opens with the caller's number in the field, so it is cleared before typing.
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
        // keyClick delivers the key before it returns, so the message can be counted straight
        // away.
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
    // Still two: the valid number was accepted without a further message.
    EXPECT_EQ(capture.messages().size(), 2);
}

TEST(CDlgNumeroOfferta, EscapeCancelsAndKeepsTheCallersNumber)
{
    QString number = QStringLiteral("7");
    EXPECT_FALSE(Ask(number, [](CDlgNumeroOfferta& dialog) {
        QTest::keyClicks(&dialog.NumberEdit(), QStringLiteral("99"));
        QTest::keyClick(&dialog.NumberEdit(), Qt::Key_Escape);
    }));
    // The typed 99 is dropped; the caller's number is written on acceptance alone.
    EXPECT_EQ(number, QStringLiteral("7"));
}

// A caption longer than the template's room, as another translation may make it, shows whole with
// the number beside it: the dialog grows to hold it.
TEST(CDlgNumeroOfferta, ALongerCaptionWidensTheDialogWithTheNumberBesideIt)
{
    CDlgNumeroOfferta dialog;
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Taken after the window is shown and before the caption changes, as the width to compare
    // with.
    const int templateWidth = dialog.width();
    auto* caption = dialog.findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    caption->setText(QStringLiteral("Numero progressivo dell'offerta nuova da salvare"));
    // the frame's layout, then the dialog's
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GT(dialog.width(), templateWidth);
    EXPECT_EQ(CutFormTexts(dialog), QStringList());
    const QRect edit(dialog.NumberEdit().mapTo(&dialog, QPoint()), dialog.NumberEdit().size());
    // Measures where the caption's text ends, not its label, so a label too narrow for its text
    // cannot hide an overlap with the field.
    EXPECT_GT(edit.left(), caption->mapTo(&dialog, QPoint()).x() + caption->fontMetrics().horizontalAdvance(caption->text()));
    EXPECT_TRUE(dialog.rect().contains(edit));
}

// Two users who type the same number: the second is warned, and may keep it or type another.
TEST(CDlgNumeroOfferta, ANumberUsedThisYearIsWarnedOfAndMayBeKept)
{
    TestDatabases databases(DbEngine::SQLite);
    // The tables have to exist before the database is opened and filled; the dialog then looks up
    // used numbers through the program's own offer database.
    ASSERT_TRUE(DatabaseSchema::prepare(QStringLiteral("offerte"), databases.settings()));
    ASSERT_TRUE(OpenDatabase(QStringLiteral("offerte"), g_DataSourceOfferte, databases.settings()));
    CDBCmdBase& offers = appSessions().m_dbOfferte;
    ASSERT_TRUE(offers.Open(g_DataSourceOfferte));
    const int year = QDate::currentDate().year();
    // Two rows: 102 in the current year, and 7 in the year before, which must not count as used.
    ASSERT_TRUE(offers.ExecuteSQL(QStringLiteral("INSERT INTO OFFERTE (ANNO, ProgrS) VALUES (?, ?), (?, ?)"),
                                  {year, QStringLiteral("102"), year - 1, QStringLiteral("7")}));

    platform::MessageCapture capture;
    // The answers are used up in order: No for the first question about 102, Yes for the second.
    // The number 7 must raise no question, or it would take the answer meant for 102.
    capture.answerNext(platform::MessageAnswer::No);
    capture.answerNext(platform::MessageAnswer::Yes);
    QString number;
    ASSERT_TRUE(Ask(number, [&](CDlgNumeroOfferta& dialog) {
        // last year's number is free this year
        QTest::keyClicks(&dialog.NumberEdit(), QStringLiteral("7"));
        QTest::keyClick(&dialog.NumberEdit(), Qt::Key_Return);
    }));
    EXPECT_EQ(number, u"7");
    EXPECT_TRUE(capture.messages().isEmpty());

    bool stayedOpen = false;
    ASSERT_TRUE(Ask(number, [&](CDlgNumeroOfferta& dialog) {
        // The field now starts with 7 from the first round.
        dialog.NumberEdit().clear();
        QTest::keyClicks(&dialog.NumberEdit(), QStringLiteral("102"));
        QTest::keyClick(&dialog.NumberEdit(), Qt::Key_Return);
        // "No": the dialog stays, the number selected for typing another
        stayedOpen = dialog.isVisible() && dialog.NumberEdit().selectedText() == u"102";
        // The same number is confirmed again; it is checked anew, and the second answer, Yes, lets
        // it through.
        QTest::keyClick(&dialog.NumberEdit(), Qt::Key_Return);
    }));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(number, u"102");
    ASSERT_EQ(capture.messages().size(), 2);
    EXPECT_EQ(capture.messages()[0].buttons, platform::MessageButtons::YesNo);
    // The warning names the offer by year and number, for example 2024-102 when the current year
    // is 2024.
    EXPECT_EQ(capture.messages()[0].text, InterfaceText(907011).arg(QStringLiteral("%1-102").arg(year)));
    // Closes the connection while the test databases still exist; they are destroyed at the end of
    // this test.
    CloseDatabases();
}

} // namespace
