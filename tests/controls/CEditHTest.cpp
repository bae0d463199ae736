/*
 * Covers the text field CEditH and the number field CEditHNum through key events, the clipboard
 * and grabbed pixels. For numbers the central idea is that doubtful text is kept as typed and
 * marked, not silently altered: the text is read in the default locale, then checked for fractions
 * and range, and IsMarked gives the outcome. Tests that change the default locale do so before
 * they build the field and put the old one back at the end. The CEditH tests cover the length
 * limit, frame, colours, focus and cursor.
 */
#include "controls/CEditH.h"
#include "controls/CEditHNum.h"
#include "platform/values/ColorRef.h"
#include "support/ScopedPalette.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

// grab() paints the widget into a pixmap even when it is not on the screen, so callers need not
// show it first.
QColor pixelAt(QWidget& widget, int x, int y)
{
    return widget.grab().toImage().pixelColor(x, y);
}

struct NumberTyping
{
    // Goes into m_bAllowDecimal. The cases with false still expect their decimal mark in the text,
    // because the flag does not filter keys.
    bool allowDecimal;
    const char* keys;
    const char* expected;
};

class CEditHNumTyping : public testing::TestWithParam<NumberTyping>
{
};

TEST_P(CEditHNumTyping, KeepsOnlyNumberCharacters)
{
    CEditHNum edit;
    edit.m_bAllowDecimal = GetParam().allowDecimal;
    QTest::keyClicks(&edit, QString::fromLatin1(GetParam().keys));
    EXPECT_EQ(edit.text(), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CEditHNumTyping,
    testing::Values(NumberTyping{true, "12,5", "12,5"},      // both decimal marks stay as typed
                    NumberTyping{true, "12.5", "12.5"},
                    NumberTyping{false, "12,5", "12,5"},     // no fractions: the mark stays, to be refused
                    NumberTyping{false, "1.5", "1.5"},
                    NumberTyping{false, "1e12", "1e12"},     // an exponent is not lost
                    NumberTyping{true, "a1 b2+3", "123"}));  // letters, blanks and plus dropped

TEST(CEditHNum, BackspaceAndCaretKeysWork)
{
    CEditHNum edit;
    // "1234" loses its 4 to Backspace, then Home and Delete remove the 1, which leaves "23".
    QTest::keyClicks(&edit, QStringLiteral("1234"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), u"23");
}

TEST(CEditHNum, ClipboardShortcutsDoNothingButPasteFromTheMenuWorks)
{
    QApplication::clipboard()->setText(QStringLiteral("999"));
    CEditHNum edit;
    edit.setText(QStringLiteral("123"));
    edit.selectAll();
    // Each shortcut would leave a trace if it worked: paste would put 999 in the field, cut would
    // empty it, and copy or cut would replace the 999 on the clipboard.
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), u"123");
    EXPECT_EQ(QApplication::clipboard()->text(), u"999");
    edit.paste();
    EXPECT_EQ(edit.text(), u"999");
}

TEST(CEditH, TypingStopsOnePastTheLimitBackspaceIncluded)
{
    CEditH edit;
    // From 4999 characters the a makes 5000 and the b 5001, and the c is refused. A key is turned
    // away only once the text is already longer than 5000.
    edit.setText(QString(4999, u'x'));
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    ASSERT_EQ(edit.text().size(), 5001);
    EXPECT_TRUE(edit.text().endsWith(u"ab"));
    // Backspace arrives as a key with a character of its own, so the same limit stops it and the
    // length stays at 5001.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text().size(), 5001);
    // Delete types no character and still works
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text().size(), 5000);
    // and pasting is not limited
    edit.end(false);
    edit.insert(QStringLiteral("pasted"));
    EXPECT_EQ(edit.text().size(), 5006);
}

TEST(CEditH, EnterIsLeftToTheForm)
{
    CEditH edit;
    // The event is built by hand so that its accepted flag can be read afterwards. Qt passes a key
    // event that was not accepted on to the parent, which is how the form gets Enter.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&edit, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST(CEditH, FlatFrameInTheBorderColoursOnlyWithTheClientEdge)
{
    ScopedPalette palette;
    CEditH edit;
    edit.resize(120, 24);
    const QColor border = colorFromColorRef(systemColorRef(SystemColor::DarkShadow3D));
    const QColor disabledBorder = colorFromColorRef(systemColorRef(SystemColor::ButtonHighlight));
    // In a field of 120 by 24 these are the first corner, the last one and the middle of the top
    // edge.
    EXPECT_EQ(pixelAt(edit, 0, 0), border);
    EXPECT_EQ(pixelAt(edit, 119, 23), border);
    EXPECT_EQ(pixelAt(edit, 60, 0), border);

    edit.setEnabled(false);
    EXPECT_EQ(pixelAt(edit, 0, 0), disabledBorder);
    EXPECT_EQ(pixelAt(edit, 60, 23), disabledBorder);

    edit.setEnabled(true);
    edit.SetBkColor(0x00FF00);
    // Without the frame the corner pixel belongs to the background, so it shows the green set just
    // before.
    edit.setFrame(false);
    EXPECT_EQ(pixelAt(edit, 0, 0), QColor(Qt::green));
}

TEST(CEditH, SystemColourChangeResetsAllButACustomBackground)
{
    QWidget form;
    auto* textOnly = new CEditH(&form);
    auto* custom = new CEditH(&form);
    // Red is in the lowest byte of these colour values, so 0x0000FF is red and 0xFF0000 is blue.
    textOnly->SetTextColor(0x0000FF); // red
    custom->SetTextColor(0x0000FF);
    custom->SetBkColor(0xFF0000); // blue
    EXPECT_EQ(textOnly->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(custom->palette().color(QPalette::Base), QColor(Qt::blue));

    // Creating this object changes the application palette, so it has to come after the colours
    // are set. The field with only a text colour falls back to the system colours, while the one
    // with its own background keeps both.
    ScopedPalette palette;
    EXPECT_EQ(textOnly->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
    EXPECT_EQ(textOnly->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Light));
    EXPECT_EQ(custom->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(custom->palette().color(QPalette::Base), QColor(Qt::blue));
}

TEST(CEditHNum, PastedTextKeepsTheNumberCharacters)
{
    CEditHNum edit;
    edit.m_bAllowDecimal = true;
    // A paste is taken whole or not at all. "12ab" leaves the selected 7 in place and is not cut
    // down to 12, unlike typed keys, which are dropped one by one.
    const struct
    {
        const char* clipboard;
        const char* expected;
    } cases[] = {{"12ab", "7"}, {"1,5", "1,5"}, {"-2.25", "-2.25"}, {"5 000", "7"}, {"1e+5", "7"}};
    for (const auto& c : cases) {
        edit.setText(QStringLiteral("7"));
        edit.selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        edit.paste();  // as the context menu's Paste does
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.expected)) << c.clipboard;
    }
    edit.m_bAllowDecimal = false;
    edit.setText(QStringLiteral("7"));
    edit.selectAll();
    QApplication::clipboard()->setText(QStringLiteral("1.5"));
    edit.paste();
    EXPECT_EQ(edit.text(), u"1.5") << "a fraction is kept as pasted, never read as 15";
    EXPECT_TRUE(edit.IsMarked());
}

// A field that takes whole numbers keeps a decimal mark as typed and marks the fraction, in the
// interface language's form; a group mark there is no fraction.
TEST(CEditHNum, AWholeNumberFieldMarksAFractionTypedWithEitherMark)
{
    struct Case
    {
        const char* what;
        const char* locale;
        const char* keys;
        bool marked;
    };
    // In Italian the point groups thousands, so "1.000" is one thousand and whole. In "2.5" only
    // one digit follows, which cannot be a group, so the point counts as a decimal mark. "25,0"
    // has a fraction of zero and passes as whole; English mirrors this with "1,000" and "25,5".
    const Case cases[] = {
        {"Italian decimal comma", "it_IT", "2,5", true},
        {"a point typed by habit in Italian", "it_IT", "2.5", true},
        {"Italian thousands", "it_IT", "1.000", false},
        {"a whole number with a zero fraction", "it_IT", "25,0", false},
        {"English decimal point", "en_US", "25.5", true},
        {"a comma typed by habit in English", "en_US", "25,5", true},
        {"English thousands", "en_US", "1,000", false},
        {"a plain whole number", "en_US", "25", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The default locale is global to the process. The checks are EXPECT, which carries on
        // after a failure, so the line that restores it is still reached.
        const QLocale previous;
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        CEditHNum edit;
        edit.show();
        QTest::keyClicks(&edit, QString::fromLatin1(c.keys));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.keys)) << "no mark is dropped";
        EXPECT_EQ(edit.IsMarked(), c.marked);
        QLocale::setDefault(previous);
    }
}

// Typed by the keys, in the interface language: what the edit reads, and whether it marks itself.
TEST(CEditHNum, ReadsTypedTextInTheInterfaceLanguageAndMarksWhatItCannotRead)
{
    struct Case
    {
        const char* what;
        const char* locale;
        const char* keys;
        // Empty means that the text does not read as a number. The same member gives the expected
        // mark, since in these cases a field is marked exactly when it has no value.
        std::optional<double> value;
    };
    const Case cases[] = {
        {"Italian decimal comma", "it_IT", "20,5", 20.5},
        {"Italian grouped amount", "it_IT", "1.234,56", 1234.56},
        {"a point typed by habit in Italian", "it_IT", "20.5", 20.5},
        {"English decimal point", "en_GB", "20.5", 20.5},
        {"a comma typed by habit in English", "en_GB", "20,5", 20.5},
        {"two marks that read nowhere", "it_IT", "1.2.3", std::nullopt},
        {"a lone minus", "en_GB", "-", std::nullopt},
        {"an exponent", "en_GB", "1e12", 1e12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QLocale previous;
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        CEditHNum edit;
        edit.m_bAllowDecimal = true;
        edit.show();
        QTest::keyClicks(&edit, QString::fromLatin1(c.keys));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.keys)) << "the typed text is kept";
        EXPECT_EQ(edit.Value(), c.value);
        EXPECT_EQ(edit.IsMarked(), !c.value.has_value());
        QLocale::setDefault(previous);
    }
}

TEST(CEditHNum, ShowsValuesInTheInterfaceLanguageAndAReadableTextClearsTheMark)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Italian));
    CEditHNum edit;
    edit.m_bAllowDecimal = true;
    edit.SetValue(20.5);
    EXPECT_EQ(edit.text(), u"20,5");
    // Set from code, without a key event: the mark follows the text itself, however it got there.
    edit.setText(QStringLiteral("2,,5"));
    EXPECT_TRUE(edit.IsMarked());
    EXPECT_EQ(pixelAt(edit, 1, 1), QColor(220, 0, 0)) << "the mark shows";
    // A whole value is shown without decimals, and its readable text clears the mark left by
    // "2,,5".
    edit.SetValue(-3.0);
    EXPECT_EQ(edit.text(), u"-3");
    EXPECT_FALSE(edit.IsMarked());
    EXPECT_NE(pixelAt(edit, 1, 1), QColor(220, 0, 0));
    QLocale::setDefault(previous);
}

TEST(CEditHNum, ANumberOutsideTheFieldsRangeIsMarkedBothEndsInside)
{
    // Both ends belong to the range, so 1.5 and 40 pass while 1.4 and 40.01 do not. "4-" starts
    // with a number inside the range, so its mark can only come from being unreadable.
    const struct
    {
        const char* what;
        bool ranged;
        const char* text;
        bool marked;
    } cases[] = {
        {"below", true, "1.4", true},
        {"the lower end", true, "1.5", false},
        {"the upper end", true, "40", false},
        {"above", true, "40.01", true},
        {"unreadable", true, "4-", true},
        {"no range: any number", false, "-1000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QLocale previous;
        // The C locale fixes the point as decimal mark, so "40.01" reads the same on each machine.
        QLocale::setDefault(QLocale::c());
        CEditHNum edit;
        edit.m_bAllowDecimal = true;
        if (c.ranged)
            edit.SetRange(1.5, 40.0);
        edit.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(edit.IsMarked(), c.marked);
        QLocale::setDefault(previous);
    }
}

TEST(CEditHNum, ARangeSetOnAShownValueMarksItAtOnce)
{
    CEditHNum edit;
    edit.setText(QStringLiteral("0"));
    EXPECT_FALSE(edit.IsMarked());
    // No text changes after this call, so SetRange itself has to check the 0 already shown against
    // the lower end of 1.
    edit.SetRange(1.0, 10.0);
    EXPECT_TRUE(edit.IsMarked());
}

TEST(CEditHNum, AClickIntoTheFieldChoosesItsTextSoTypingReplacesIt)
{
    QWidget form;
    auto* first = new CEditHNum(&form);
    auto* flow = new CEditHNum(&form);
    // Moves the second field clear of the first, so the click at its centre cannot land on the
    // wrong one.
    flow->move(0, 40);
    flow->setText(QStringLiteral("0"));
    // The focus has to start elsewhere: it is its arrival with the click that selects the "0".
    // Otherwise the typed digits would join the old text instead of replacing it.
    first->setFocus();
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(flow, Qt::LeftButton, {}, flow->rect().center());
    ASSERT_TRUE(flow->hasFocus());
    QTest::keyClicks(flow, QStringLiteral("5000"));
    EXPECT_EQ(flow->text(), u"5000");

    // a second click, the focus already there, places the caret
    QTest::mouseClick(flow, Qt::LeftButton, {}, QPoint(flow->width() - 4, flow->height() / 2));
    EXPECT_FALSE(flow->hasSelectedText());
}

TEST(CEditH, FocusByAnyMeansSelectsTheWholeText)
{
    QWidget form;
    auto* first = new CEditH(&form);
    auto* edit = new CEditH(&form);
    edit->setText(QStringLiteral("air flow"));
    first->setFocus();
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // QLineEdit by itself selects its text when the focus comes by Tab but not by mouse, so the
    // mouse reason is the one that shows the added behaviour.
    edit->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(edit->selectedText(), u"air flow");
}

TEST(CEditH, KeepArrowCursorShowsNoTextCursor)
{
    QWidget form;
    auto* edit = new CEditH(&form);
    EXPECT_EQ(edit->cursor().shape(), Qt::IBeamCursor);
    edit->KeepArrowCursor();
    // Compared with the form's cursor and not with a fixed arrow, because a widget without a
    // cursor of its own shows its parent's.
    EXPECT_EQ(edit->cursor().shape(), form.cursor().shape());
}

} // namespace
