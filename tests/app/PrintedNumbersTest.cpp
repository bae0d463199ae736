#include "app/PrintedNumbers.h"

#include <gtest/gtest.h>

namespace {

// The figures a report writes the C way take the print language's decimal mark; what only looks
// like one (a code, a date, a figure in the language's marks already) stays as it is.
TEST(PrintedNumbers, DecimalsWrittenTheCWayTakeTheLanguagesMark)
{
    struct Case
    {
        const char* what;
        const char* text;
        const char* italian;
    };
    const Case cases[] = {
        {"a figure alone", "2.78", "2,78"},
        {"figures in a sentence", "efficiency 64.6 % below 73.0 %.", "efficiency 64,6 % below 73,0 %."},
        {"a negative figure", "-5.5 °C", "-5,5 °C"},
        {"figures listed with commas", "10.0 + 5.0, 2.5", "10,0 + 5,0, 2,5"},
        {"a whole number", "4550 mm", "4550 mm"},
        {"an amount in the language's marks", "€ 30.515,00", "€ 30.515,00"},
        {"a date", "16.12.2026", "16.12.2026"},
        {"a code", "MOTIE3-2P-0.25 M71A-2", "MOTIE3-2P-0.25 M71A-2"},
        {"part of a word", "R1.5x", "R1.5x"},
        {"a fraction", "DN 1/2.5", "DN 1/2.5"},
    };
    const QLocale italian(QLocale::Italian);
    for (const Case& c : cases)
        EXPECT_EQ(PrintedNumbers::WithLocaleMarks(QString::fromUtf8(c.text), italian), QString::fromUtf8(c.italian)) << c.what;
    EXPECT_EQ(PrintedNumbers::WithLocaleMarks(QStringLiteral("2.78"), QLocale(QLocale::English)), u"2.78");
    EXPECT_EQ(PrintedNumbers::WithLocaleMarks(QStringLiteral("2.78 m/s"), QLocale(QLocale::Finnish)), u"2,78 m/s");
}

// While a report is built the print language's locale is the default; afterwards the one before.
TEST(PrintedNumbers, TheScopeLendsThePrintLanguagesLocale)
{
    const QLocale before;
    {
        const PrintLocaleScope scope(QStringLiteral("Italiano"));
        EXPECT_EQ(QLocale().language(), QLocale::Italian);
        {
            const PrintLocaleScope inner(QStringLiteral("Finnish"));
            EXPECT_EQ(QLocale().language(), QLocale::Finnish);
        }
        EXPECT_EQ(QLocale().language(), QLocale::Italian);
    }
    EXPECT_EQ(QLocale(), before);
}

} // namespace
