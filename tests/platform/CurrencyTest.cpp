/*
 * Checks three small value conversions: decimal amounts held as whole ten-thousandths in a 64-bit
 * integer, numbers written with a point whatever the locale, and packed colour numbers. Text goes
 * in through the parsers and comes back through the printers, so a change to one side shows up
 * against the other. The locale tests hold a ScopedLocale while they run, because their point is
 * what the output does under a comma locale.
 */
#include "platform/values/ColorRef.h"
#include "platform/values/Currency.h"
#include "platform/values/CNumbers.h"
#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Currency, ParsesAndPrintsExactDecimals)
{
    struct Case { const char* text; qint64 value; const char* printed; };
    const Case cases[] = {
        {"12.34", 123400, "12.34"}, {"-0.0001", -1, "-0.0001"}, {" 7 ", 70000, "7"},
        {"+3.5", 35000, "3.5"}, {"922337203685477.5807", 9223372036854775807LL, "922337203685477.5807"},
        // zeros inside the decimals and the whole part stay, only the trailing ones go
        {"100.0500", 1000500, "100.05"}, {"-0.5", -5000, "-0.5"}, {"0", 0, "0"}, {"10.0001", 100001, "10.0001"},
    };
    for (const Case& c : cases) {
        bool ok = false;
        const Currency amount = Currency::fromString(QString::fromLatin1(c.text), &ok);
        EXPECT_TRUE(ok) << c.text;
        EXPECT_EQ(amount.tenThousandths(), c.value) << c.text;
        EXPECT_EQ(amount.toString(), QLatin1String(c.printed)) << c.text;
    }
    // The lowest 64-bit value has no positive counterpart, so printing it cannot rest on negating
    // it first.
    EXPECT_EQ(Currency::fromTenThousandths(std::numeric_limits<qint64>::min()).toString(), u"-922337203685477.5808");
    for (const char* bad : {"", "abc", "1.23456", "1,5", "--1", "."}) {
        // Starting from true makes the check prove that the parser itself reports the failure.
        bool ok = true;
        Currency::fromString(QString::fromLatin1(bad), &ok);
        EXPECT_FALSE(ok) << bad;
    }
}

TEST(Currency, LocaleTextAndArithmetic)
{
    ScopedLocale locale("it_IT");
    const Currency a = Currency::fromDouble(1234.5);
    EXPECT_EQ(a.toLocaleText(), u"1234,5");
    EXPECT_EQ(a.toString(), u"1234.5");
    EXPECT_EQ((a + Currency(0, 5000)).toString(), u"1235");
    EXPECT_EQ((a * 3).toString(), u"3703.5");
    EXPECT_LT(-a, Currency());
    // The double sum is 0.30000000000000004, which must still end as exactly 3000 ten-thousandths.
    EXPECT_EQ(Currency::fromDouble(0.1 + 0.2).tenThousandths(), 3000);
}

TEST(CNumbers, IgnoreTheUserLocale)
{
    ScopedLocale locale("de_DE");
    EXPECT_EQ(cnumbers::formatFixed(1234.5678, 2), u"1234.57");
    // The tie goes to the even 0, and the sign of the input stays.
    EXPECT_EQ(cnumbers::formatFixed(-0.5, 0), u"-0");
    EXPECT_EQ(cnumbers::formatExact(0.1), u"0.1");
    bool ok = false;
    EXPECT_DOUBLE_EQ(cnumbers::parseDouble(u" 2.5e1 ", &ok), 25.0);
    EXPECT_TRUE(ok);
    cnumbers::parseDouble(u"2,5", &ok);
    EXPECT_FALSE(ok);
    for (double x : {0.1, 1.0 / 3.0, 1e-300, 123456789.123456789})
        EXPECT_EQ(cnumbers::parseDouble(cnumbers::formatExact(x)), x);
}

TEST(ColorRef, IsBlueGreenRed)
{
    EXPECT_EQ(colorFromColorRef(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(colorFromColorRef(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(colorFromColorRef(0x00FF00), QColor(0, 255, 0));
    // Red is the lowest byte: 0x12 + 0x34 * 256 + 0x56 * 65536 is 0x563412.
    EXPECT_EQ(colorRefFromColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

} // namespace
