/*
 * Checks the conversions between numbers and the text a user types or sees, in English, Italian
 * and Finnish. ReadTypedNumber and TypedNumberText form a pair for edit fields and must undo each
 * other, while ShownNumberText and ShortNumberText only write. LocalDecimalMarks and
 * NumberTextInLocale work on existing text and change its marks without changing its digits. The
 * locales are passed in as arguments, so no test here touches the default locale.
 */
#include "platform/values/LocaleNumbers.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The three languages differ where it matters: English groups with a comma, Italian with a point,
// and Finnish with neither. The tables below hold references to these objects, which therefore
// have to outlive the tables.
const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);
const QLocale kItalian(QLocale::Italian);
const QLocale kFinnish(QLocale::Finnish);

TEST(LocaleNumbers, TypedTextReadsInTheLanguagesFormAndTheOtherDecimalMarkWhereItCannotGroup)
{
    struct Case
    {
        const char* what;
        const QLocale& locale;
        const char* text;
        std::optional<double> expected;
    };
    // The language's own reading comes first, and the other mark counts as a decimal mark only
    // where it cannot be a group. In Italian "1.234" is a valid group and reads as 1234, while
    // "20.5" has one digit after the point and reads as 20.5. Empty text is the number 0, but a
    // lone minus is no number.
    const Case cases[] = {
        {"Italian decimal comma", kItalian, "20,5", 20.5},
        {"Italian grouped amount", kItalian, "1.234,56", 1234.56},
        {"Italian amount without groups", kItalian, "1234,56", 1234.56},
        {"a point that cannot group is a decimal mark in Italian", kItalian, "20.5", 20.5},
        {"a point before three digits groups in Italian", kItalian, "1.234", 1234.0},
        {"English decimal point", kEnglish, "20.5", 20.5},
        {"a comma that cannot group is a decimal mark in English", kEnglish, "20,5", 20.5},
        {"a comma before three digits groups in English", kEnglish, "1,234", 1234.0},
        {"English grouped amount", kEnglish, "1,234.56", 1234.56},
        {"Finnish: the point never groups", kFinnish, "1.234", 1.234},
        {"Finnish typographic minus", kFinnish, "\xe2\x88\x92" "5,5", -5.5},
        {"ASCII minus in Finnish", kFinnish, "-5,5", -5.5},
        {"blanks around", kEnglish, "  -7 ", -7.0},
        {"empty text", kItalian, "", 0.0},
        {"exponent", kItalian, "1e12", 1e12},
        {"two decimal marks of the other kind", kItalian, "1.2.3", std::nullopt},
        {"both marks in the wrong order for Italian", kItalian, "1,234.56", std::nullopt},
        {"two other marks in English", kEnglish, "1,2,3", std::nullopt},
        {"a lone minus", kEnglish, "-", std::nullopt},
        {"letters", kItalian, "12ab", std::nullopt},
        {"too large for a double", kEnglish, "1e999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<double> read = ReadTypedNumber(QString::fromUtf8(c.text), c.locale);
        // Both sides must agree on whether there is a number before the value is read, since an
        // empty optional must not be dereferenced.
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.text;
        if (c.expected)
            EXPECT_DOUBLE_EQ(*read, *c.expected) << c.text;
    }
}

TEST(LocaleNumbers, TypedTextShowsTheLanguagesDecimalMarkAndReadsBack)
{
    EXPECT_EQ(TypedNumberText(20.5, kItalian), u"20,5");
    EXPECT_EQ(TypedNumberText(20.5, kEnglish), u"20.5");
    EXPECT_EQ(TypedNumberText(1234.56, kItalian), u"1234,56") << "no groups to edit around";
    EXPECT_EQ(TypedNumberText(-5.5, kFinnish), u"-5,5") << "a minus the number edit takes";
    // The double sum needs 17 digits to be told from 0.3; at 15 digits the user sees the short
    // form.
    EXPECT_EQ(TypedNumberText(0.1 + 0.2, kEnglish), u"0.3") << "15 significant digits";
    // The comparison is exact and also fails on an empty result. The values are exact in binary
    // and need at most ten digits, so the limit of 15 significant digits loses nothing.
    for (const QLocale& locale : {kEnglish, kItalian, kFinnish})
        for (double value : {-12.75, 0.0, 3600.0, 1234567.125})
            EXPECT_EQ(ReadTypedNumber(TypedNumberText(value, locale), locale), value) << locale.name().toStdString();
}

TEST(LocaleNumbers, ShownTextHasTheLanguagesSeparators)
{
    EXPECT_EQ(ShownNumberText(1234.5, 2, kItalian), u"1.234,50");
    EXPECT_EQ(ShownNumberText(1234.5, 2, kEnglish), u"1,234.50");
    EXPECT_EQ(ShownNumberText(2.777, 2, kItalian), u"2,78");
    EXPECT_EQ(ShownNumberText(2.777, 2, kEnglish), u"2.78");
}

TEST(LocaleNumbers, ShortTextHasTheFewestDecimalsInTheLanguagesMark)
{
    struct Case
    {
        double value;
        int maxDecimals;
        const QLocale& locale;
        const char* expected;
    };
    // The number of decimals is an upper limit: 11.0 is written as "11", and 0.755 at two decimals
    // as "0,76". Unlike ShownNumberText this form has no group marks, so 1460 stays "1460" in
    // Italian.
    for (const Case& c : {Case{2.2, 2, kItalian, "2,2"}, Case{2.2, 2, kEnglish, "2.2"}, Case{0.75, 2, kFinnish, "0,75"},
                          Case{0.755, 2, kItalian, "0,76"}, Case{11.0, 2, kItalian, "11"},
                          Case{1460.0, 1, kItalian, "1460"}, Case{-3.5, 1, kItalian, "-3,5"},
                          Case{92.65, 1, kEnglish, "92.7"}})
        EXPECT_EQ(ShortNumberText(c.value, c.maxDecimals, c.locale), QString::fromLatin1(c.expected))
            << c.value << " " << c.locale.name().toStdString();
}

TEST(LocaleNumbers, ListEntryFiguresTakeTheLanguagesMarkAndOtherDotsStay)
{
    struct Case
    {
        const char* text;
        const QLocale& locale;
        const char* expected;
    };
    // A dot changes only where it stands between two digits. The dot of "Temp." stays, as do those
    // in ".5" and "5.", which lack a digit on one side; "1.2.3" has two such dots and both change.
    for (const Case& c : {Case{"Tubi in rame 0.35 mm", kItalian, "Tubi in rame 0,35 mm"},
                          Case{"2.0 mm", kFinnish, "2,0 mm"}, Case{"2.0 mm", kEnglish, "2.0 mm"},
                          Case{"Temp. aria 12.5", kItalian, "Temp. aria 12,5"}, Case{"P3012", kItalian, "P3012"},
                          Case{".5 and 5.", kItalian, ".5 and 5."}, Case{"1.2.3", kItalian, "1,2,3"}})
        EXPECT_EQ(LocalDecimalMarks(QString::fromLatin1(c.text), c.locale), QString::fromLatin1(c.expected)) << c.text;
}

// A figure shown in one language is written in another's marks digit for digit; what is not one
// number of the first language's form (a mark typed by habit, a code, a half-typed text) stays.
TEST(LocaleNumbers, AFigureTakesTheOtherLanguagesMarksWithTheSameDigits)
{
    struct Case
    {
        const char* what;
        const QLocale& from;
        const QLocale& to;
        QString text;
        bool forTyping;
        std::optional<QString> expected;
    };
    // Finnish signs and group marks are taken from the locale, because they are not the ASCII
    // characters one would type into a literal.
    const QString finnishMinus = kFinnish.negativeSign();
    const QString finnishGroup = kFinnish.groupSeparator();
    // The text is converted as text: "-26.0" keeps its last zero, which a trip through a double
    // would lose. The forTyping flag picks the form for an edit field, so into Finnish "-26.5"
    // keeps an ASCII minus, while the shown "-1,234.5" gets the language's own minus and group
    // mark. A refused text gives an empty optional, so the caller can tell it from a changed one.
    for (const Case& c : {
             Case{"a result", kEnglish, kItalian, "-26.0", false, "-26,0"},
             Case{"grouped", kEnglish, kItalian, "5,988.25", false, "5.988,25"},
             Case{"back", kItalian, kEnglish, "5.988,25", false, "5,988.25"},
             Case{"three decimals stay three decimals", kItalian, kEnglish, "12,345", true, "12.345"},
             Case{"Finnish result", kFinnish, kEnglish, finnishMinus + "1" + finnishGroup + "234,5", false, "-1,234.5"},
             Case{"into Finnish, shown", kEnglish, kFinnish, "-1,234.5", false, finnishMinus + "1" + finnishGroup + "234,5"},
             Case{"into Finnish, for typing", kEnglish, kFinnish, "-26.5", true, "-26,5"},
             Case{"whole", kEnglish, kItalian, "60", true, "60"},
             Case{"blanks around", kEnglish, kItalian, " 2.5 ", true, "2,5"},
             Case{"the other mark typed by habit", kEnglish, kItalian, "22,5", true, std::nullopt},
             Case{"a group of two", kEnglish, kItalian, "1,23", true, std::nullopt},
             Case{"a group of four", kEnglish, kItalian, "1,2345", true, std::nullopt},
             Case{"two decimal marks", kEnglish, kItalian, "1.2.3", true, std::nullopt},
             Case{"half typed", kEnglish, kItalian, "2.", true, std::nullopt},
             Case{"a minus alone", kEnglish, kItalian, "-", true, std::nullopt},
             Case{"empty", kEnglish, kItalian, "", true, std::nullopt},
             Case{"with its unit", kEnglish, kItalian, "2.5 kW", false, std::nullopt},
             Case{"an exponent", kEnglish, kItalian, "1e3", true, std::nullopt},
         })
        EXPECT_EQ(NumberTextInLocale(c.text, c.from, c.to, c.forTyping), c.expected) << c.what;
}

} // namespace
