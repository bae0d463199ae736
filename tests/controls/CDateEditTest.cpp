/*
 * Drives a day/month/year field with key events and checks its text, caret and date. Each test
 * starts from 12/03/2024, and typeIn selects a section before it sends the keys, because the
 * selected section decides which part the digits overwrite. The other cases cover digits that
 * complete a section early, impossible dates, an empty field and a read-only one.
 */
#include "controls/CDateEdit.h"
#include "support/ScopedLocale.h"

#include <QDate>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The caret lives in the spin box's own line edit.
class TypedDateEdit : public CDateEdit
{
public:
    // lineEdit() is protected in the Qt spin box base class, so a derived class has to pass it on.
    QLineEdit* Line() const { return lineEdit(); }
};

class CDateEditTest : public testing::Test
{
protected:
    void SetUp() override
    {
        edit.SetDate(QDate(2024, 3, 12));
        edit.show();
        edit.activateWindow();
        edit.setFocus();
    }

    void typeIn(QDateTimeEdit::Section section, const char* keys)
    {
        edit.setSelectedSection(section);
        QTest::keyClicks(&edit, QString::fromLatin1(keys));
    }

    TypedDateEdit edit;
};

TEST_F(CDateEditTest, ShowsDayMonthYearWhateverTheLocale)
{
    // This locale writes the month first, so a field that followed it would not start with 12.
    ScopedLocale american("en_US");
    edit.SetDate(QDate(2024, 3, 12));
    EXPECT_EQ(edit.text(), u"12/03/2024");
    EXPECT_EQ(edit.GetDate(), QDate(2024, 3, 12));
}

TEST_F(CDateEditTest, TypingOverwritesAndSkipsTheSlash)
{
    typeIn(QDateTimeEdit::DaySection, "25");
    EXPECT_EQ(edit.text(), u"25/03/2024");
    // The day fills positions 0 and 1 and the slash is at 2, so the caret lands on 3. After the
    // month it skips the slash at 5 and lands on 6.
    EXPECT_EQ(edit.Line()->cursorPosition(), 3);
    QTest::keyClicks(&edit, QStringLiteral("11"));
    EXPECT_EQ(edit.text(), u"25/11/2024");
    EXPECT_EQ(edit.Line()->cursorPosition(), 6);
    EXPECT_EQ(edit.GetDate(), QDate(2024, 11, 25));
}

struct LeadingDigit
{
    QDateTimeEdit::Section section;
    const char* keys;
    const char* shown; // after typing into 12/03/2024
};

class CDateEditLeadingDigits : public CDateEditTest, public testing::WithParamInterface<LeadingDigit>
{
};

// A leading digit that no day or month can start with is that day or month itself.
TEST_P(CDateEditLeadingDigits, ImpossibleLeadingDigitsCompleteTheField)
{
    typeIn(GetParam().section, GetParam().keys);
    EXPECT_EQ(edit.text(), QString::fromLatin1(GetParam().shown));
}

// No day starts with 4 and no month with 2, so these become 04 and 02 at once. A 3 can still begin
// 30 or 31, so the field waits for the second digit.
INSTANTIATE_TEST_SUITE_P(Sections, CDateEditLeadingDigits,
                         testing::Values(LeadingDigit{QDateTimeEdit::DaySection, "4", "04/03/2024"},
                                         LeadingDigit{QDateTimeEdit::MonthSection, "2", "12/02/2024"},
                                         LeadingDigit{QDateTimeEdit::DaySection, "31", "31/03/2024"}));

TEST_F(CDateEditTest, NonDigitsChangeNothing)
{
    typeIn(QDateTimeEdit::DaySection, "a");
    EXPECT_EQ(edit.text(), u"12/03/2024");
}

TEST_F(CDateEditTest, AnImpossibleDateIsNeverShown)
{
    // The 31 is valid while the month is March. Only the change to February makes it impossible,
    // and 2024 is a leap year, hence the 29.
    typeIn(QDateTimeEdit::DaySection, "31");
    typeIn(QDateTimeEdit::MonthSection, "02");
    EXPECT_EQ(edit.GetDate(), QDate(2024, 2, 29)); // the day falls back to the month's last
}

TEST_F(CDateEditTest, NoDateEmptiesTheField)
{
    edit.SetDate(QDate());
    EXPECT_TRUE(edit.text().trimmed().isEmpty());
    EXPECT_FALSE(edit.GetDate().isValid());
}

TEST_F(CDateEditTest, TypingIntoAnEmptyFieldStartsFromToday)
{
    edit.SetDate(QDate());
    // "01" goes to the day and "02" to the month, while the year comes from today. The first of
    // February exists in every year, so the result does not depend on the day of the run.
    QTest::keyClicks(&edit, QStringLiteral("0102"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(edit.GetDate(), QDate(today.year(), 2, 1));
    EXPECT_EQ(edit.text(), QDate(today.year(), 2, 1).toString(QStringLiteral("dd/MM/yyyy")));
}

TEST_F(CDateEditTest, ArrowKeysStepTheSelectedField)
{
    edit.setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.GetDate(), QDate(2024, 3, 13));
}

TEST_F(CDateEditTest, ReadOnlyTextIsNotTypedOver)
{
    edit.setReadOnly(true);
    typeIn(QDateTimeEdit::DaySection, "2");
    EXPECT_EQ(edit.text(), u"12/03/2024");
    // Read-only stops typing but not SetDate. The key that follows must not start a date from
    // today, as it would in an empty field that can be edited.
    edit.SetDate(QDate());
    QTest::keyClicks(&edit, QStringLiteral("1"));
    EXPECT_FALSE(edit.GetDate().isValid());
}

} // namespace
