#include "controls/CDateEdit.h"
#include "support/ScopedLocale.h"

#include <QDate>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CountingDateEdit : public CDateEdit
{
public:
    int beeps = 0;

protected:
    void Beep() override { ++beeps; }
};

class CDateEditTest : public testing::Test
{
protected:
    void SetUp() override { edit.SetDate(QDate(2024, 3, 12)); }

    void typeAt(int position, const char* keys)
    {
        edit.setCursorPosition(position);
        QTest::keyClicks(&edit, QString::fromLatin1(keys));
    }

    CountingDateEdit edit;
};

TEST_F(CDateEditTest, ShowsDayMonthYearWhateverTheLocale)
{
    ScopedLocale american("en_US");
    edit.SetDate(QDate(2024, 3, 12));
    EXPECT_EQ(edit.text(), u"12/03/2024");
    EXPECT_EQ(edit.GetDate(), QDate(2024, 3, 12));
}

TEST_F(CDateEditTest, TypingOverwritesAndSkipsTheSlash)
{
    typeAt(0, "25");
    EXPECT_EQ(edit.text(), u"25/03/2024");
    EXPECT_EQ(edit.cursorPosition(), 3);
    QTest::keyClicks(&edit, QStringLiteral("11"));
    EXPECT_EQ(edit.text(), u"25/11/2024");
    EXPECT_EQ(edit.cursorPosition(), 6);
    EXPECT_EQ(edit.GetDate(), QDate(2024, 11, 25));
    EXPECT_EQ(edit.beeps, 0);
}

TEST_F(CDateEditTest, TypingOnALiteralTypesItFirst)
{
    typeAt(2, "1");
    EXPECT_EQ(edit.text(), u"12/13/2024");
    EXPECT_EQ(edit.cursorPosition(), 4);
}

TEST_F(CDateEditTest, ASelectionIsTypedOverFromItsStart)
{
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("0"));
    EXPECT_EQ(edit.text(), u"02/03/2024");
}

struct DigitLimit
{
    const char* date;   // as set before typing
    int position;
    char refused;
    char accepted;
};

class CDateEditLimits : public CDateEditTest, public testing::WithParamInterface<DigitLimit>
{
};

TEST_P(CDateEditLimits, RefusesImpossibleLeadingDigitsSilently)
{
    const DigitLimit& limit = GetParam();
    edit.SetDate(QDate::fromString(QString::fromLatin1(limit.date), QStringLiteral("dd/MM/yyyy")));
    const QString before = edit.text();
    typeAt(limit.position, std::string(1, limit.refused).c_str());
    EXPECT_EQ(edit.text(), before);
    EXPECT_EQ(edit.cursorPosition(), limit.position);
    EXPECT_EQ(edit.beeps, 0);
    QTest::keyClicks(&edit, QString(QChar::fromLatin1(limit.accepted)));
    EXPECT_EQ(edit.text().at(limit.position), QChar::fromLatin1(limit.accepted));
}

INSTANTIATE_TEST_SUITE_P(Positions, CDateEditLimits,
                         testing::Values(DigitLimit{"12/03/2024", 0, '4', '3'},
                                         DigitLimit{"30/01/2024", 1, '2', '1'},
                                         DigitLimit{"12/03/2024", 3, '2', '1'},
                                         DigitLimit{"12/10/2024", 4, '3', '2'}));

TEST_F(CDateEditTest, TheUnitLimitsFollowWhatWasJustTyped)
{
    typeAt(0, "35");
    EXPECT_EQ(edit.text(), u"32/03/2024"); // '5' refused after a typed 3
    typeAt(0, "3");
    typeAt(1, "1");
    EXPECT_EQ(edit.text(), u"31/03/2024");
}

TEST_F(CDateEditTest, NonDigitsAndTheEndOfTheMaskBeep)
{
    typeAt(0, "a");
    EXPECT_EQ(edit.beeps, 1);
    typeAt(10, "1");
    EXPECT_EQ(edit.beeps, 2);
    typeAt(10, "x");
    EXPECT_EQ(edit.beeps, 3);
    EXPECT_EQ(edit.text(), u"12/03/2024");
}

TEST_F(CDateEditTest, BackspacePutsBackTheSetCharacter)
{
    typeAt(3, "1");
    ASSERT_EQ(edit.text(), u"12/13/2024");
    ASSERT_EQ(edit.cursorPosition(), 4);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), u"12/03/2024");
    EXPECT_EQ(edit.cursorPosition(), 3);
    EXPECT_EQ(edit.beeps, 0);
}

TEST_F(CDateEditTest, BackspaceAtTheStartOrOverASelectionBeeps)
{
    edit.setCursorPosition(0);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.beeps, 1);
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.beeps, 2);
    EXPECT_EQ(edit.text(), u"12/03/2024");
}

TEST_F(CDateEditTest, DeleteAndInsertDoNothing)
{
    edit.setCursorPosition(0);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClick(&edit, Qt::Key_Insert);
    EXPECT_EQ(edit.text(), u"12/03/2024");
    QTest::keyClick(&edit, Qt::Key_End);
    EXPECT_EQ(edit.cursorPosition(), 10);
}

TEST_F(CDateEditTest, NoDateEmptiesTheField)
{
    edit.SetDate(QDate());
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_FALSE(edit.GetDate().isValid());
}

TEST_F(CDateEditTest, TypingIntoAnEmptyFieldStartsFromThePrompt)
{
    edit.SetDate(QDate());
    QTest::keyClicks(&edit, QStringLiteral("0"));
    EXPECT_EQ(edit.text(), u"0_/__/____");
    EXPECT_FALSE(edit.GetDate().isValid()); // incomplete: no date
    QTest::keyClicks(&edit, QStringLiteral("1022"));
    EXPECT_EQ(edit.text(), u"01/02/2___");
    EXPECT_FALSE(edit.GetDate().isValid());
    QTest::keyClicks(&edit, QStringLiteral("024"));
    EXPECT_EQ(edit.text(), u"01/02/2024");
    EXPECT_EQ(edit.GetDate(), QDate(2024, 2, 1));
    // backspace brings the prompt back
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), u"01/02/202_");
    EXPECT_EQ(edit.beeps, 0);
}

TEST_F(CDateEditTest, AnImpossibleDateIsNoDate)
{
    typeAt(0, "31");
    typeAt(3, "02");
    EXPECT_EQ(edit.text(), u"31/02/2024");
    EXPECT_FALSE(edit.GetDate().isValid());
}

TEST_F(CDateEditTest, ReadOnlyTextIsNotTypedOver)
{
    edit.setReadOnly(true);
    typeAt(0, "2");
    EXPECT_EQ(edit.text(), u"12/03/2024");
}

} // namespace
