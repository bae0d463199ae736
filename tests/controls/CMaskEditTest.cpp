/*
 * Types into a masked date field with simulated keys and checks the text shown, the cursor and the
 * number of beeps.
 */
#include "controls/CMaskEdit.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class CountingMaskEdit : public CMaskEdit
{
public:
    int beeps = 0;

protected:
    // Counts instead of sounding, so a test can tell a refused key from an accepted one.
    void Beep() override { ++beeps; }
};

class CMaskEditTest : public testing::Test
{
protected:
    void SetUp() override
    {
        edit.SetMask(QStringLiteral("00/00/0000"));
        edit.show();
        edit.setFocus();
    }

    void typeAt(int position, const char* keys)
    {
        edit.setCursorPosition(position);
        QTest::keyClicks(&edit, QString::fromLatin1(keys));
    }

    CountingMaskEdit edit;
};

TEST_F(CMaskEditTest, AnEmptyFieldShowsThePrompt)
{
    EXPECT_EQ(edit.displayText(), u"__/__/____");
}

TEST_F(CMaskEditTest, TypingOverwritesAndSkipsTheLiterals)
{
    edit.setText(QStringLiteral("12/03/2024"));
    typeAt(0, "25");
    EXPECT_EQ(edit.displayText(), u"25/03/2024");
    // The two digits fill positions 0 and 1; position 2 is a slash, so the cursor moves on to 3.
    EXPECT_EQ(edit.cursorPosition(), 3);
    QTest::keyClicks(&edit, QStringLiteral("11"));
    EXPECT_EQ(edit.displayText(), u"25/11/2024");
    EXPECT_EQ(edit.beeps, 0);
}

TEST_F(CMaskEditTest, RefusedCharactersAndTheEndOfTheMaskBeep)
{
    edit.setText(QStringLiteral("12/03/2024"));
    typeAt(0, "a");
    EXPECT_EQ(edit.beeps, 1);
    // The mask has ten characters, so position 10 is behind the last one and even a digit is
    // refused.
    typeAt(10, "1");
    EXPECT_EQ(edit.beeps, 2);
    EXPECT_EQ(edit.displayText(), u"12/03/2024");
}

TEST_F(CMaskEditTest, BackspaceBringsThePromptBack)
{
    edit.setText(QStringLiteral("12/03/2024"));
    edit.setCursorPosition(10);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // The character before the cursor, at position 9, becomes a prompt again; nothing else shifts.
    EXPECT_EQ(edit.displayText(), u"12/03/202_");
    EXPECT_EQ(edit.cursorPosition(), 9);
}

} // namespace
