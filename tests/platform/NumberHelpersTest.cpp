/*
 * Checks the number, currency and text helpers: rounding and printing doubles, printing and
 * converting amounts, reading numbers from loose text, and cutting tokens and values out of
 * semicolon lists and JSON text. Amounts enter through the exact parser of Currency, so an
 * expected value never passes through a double. Tests that depend on the locale set it with
 * ScopedLocale and, where a language has its own digits or marks, build the expected text from
 * QLocale. The token and JSON readers carry their progress in a position variable that the caller
 * keeps between calls.
 */
#include "platform/values/NumberHelpers.h"
#include "platform/values/CNumbers.h"
#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Parses with the point form whatever the locale, so the same literals serve in every locale test.
// A bad literal fails the running test but does not stop it.
Currency Amount(const char* text)
{
    bool ok = false;
    const Currency c = Currency::fromString(QString::fromLatin1(text), &ok);
    EXPECT_TRUE(ok) << text;
    return c;
}

TEST(NumberHelpers, RoundToDecimals)
{
    struct Case { double x; int n; double expected; };
    // Ties that are exact in binary go to the even digit: 2.5 gives 2, and 0.125 gives 0.12. The
    // double nearest to 1.005 lies just below it, so it is no tie and gives 1.0.
    const Case cases[] = {
        {-2.346, 2, -2.35}, {12.05, 2, 12.05}, {7.6, 0, 8}, {2.5, 0, 2}, {0.125, 2, 0.12},
        {1.005, 2, 1.0}, {123.456, 1, 123.5}, {-0.4, 0, 0}, {99.999, 2, 100.0}, {0, 3, 0},
        // whole numbers keep their value at any number of decimals
        {-7, 2, -7}, {4.0e9, 1, 4.0e9}, {-1e20, 3, -1e20}, {12, 0, 12},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundToDecimals(c.x, c.n), c.expected) << c.x << " to " << c.n;
    // a negative zero is written as zero
    EXPECT_FALSE(std::signbit(RoundToDecimals(-0.0, 2)));
}

TEST(NumberHelpers, FormatNumber)
{
    struct Case { double x; int maxDecimals; const char* expected; };
    // The count is a maximum, and trailing zeros are dropped after rounding: 40 - 1e-9 rounds to
    // 40.00 and prints as "40". A negative count works like zero, and a value that rounds to zero
    // loses its sign, as -0.001 does.
    const Case cases[] = {
        {3.0, 4, "3"}, {0.25, 4, "0.25"}, {1.0 / 3.0, 4, "0.3333"}, {0.26, 1, "0.3"},
        {-1.5, 4, "-1.5"}, {1500, 2, "1500"}, {2.125, 4, "2.125"},
        // no decimals asked for: none printed, the value rounded
        {0.26, 0, "0"}, {62.7, 0, "63"}, {-7.6, 0, "-8"}, {1234.56, -1, "1235"},
        // whole numbers beyond a 32-bit integer are whole too
        {4.0e9, 2, "4000000000"}, {-3.0e12, 4, "-3000000000000"}, {4.0e9 + 0.5, 2, "4000000000.5"},
        // a computed value a hair off a shorter one prints as that one, not with its zeros
        {40.0 - 1e-9, 2, "40"}, {12.0 + 1e-9, 2, "12"}, {0.1 + 0.2, 4, "0.3"}, {7.0499999999, 2, "7.05"},
        {2.999, 2, "3"}, {-1.4999999, 1, "-1.5"}, {-0.001, 2, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.x, c.maxDecimals), QLatin1String(c.expected)) << c.x;
}

TEST(NumberHelpers, FormatCurrencyInCommaLocales)
{
    for (const char* name : {"de_DE", "it_IT"}) {
        ScopedLocale locale(name);
        EXPECT_EQ(FormatCurrency(Amount("1234.5")), u"1.234,50") << name;
        EXPECT_EQ(FormatCurrency(Amount("-1234.56")), u"-1.234,56") << name;
        EXPECT_EQ(FormatCurrency(Amount("-12.5")), u"-12,50") << name;
        EXPECT_EQ(FormatCurrency(Amount("1234567.25")), u"1.234.567,25") << name;
        EXPECT_EQ(FormatCurrency(Amount("1234567")), u"1.234.567,00") << name;
        // In these comma locales four decimals stay visible, whereas the en_US test below expects
        // -1234567.256 to be rounded to two.
        EXPECT_EQ(FormatCurrency(Amount("1.2345")), u"1,2345") << name;
        EXPECT_EQ(FormatCurrency(Amount("0.5")), u"0,50") << name;
        EXPECT_EQ(FormatCurrency(Currency()), u"0,00") << name;
    }
}

// A locale whose thousands mark is not "." groups with its own mark, whole amount or not.
TEST(NumberHelpers, FormatCurrencyGroupsWithTheLocalesMark)
{
    ScopedLocale locale("fi_FI");
    const QString mark = QLocale().groupSeparator();
    // With a point as group mark the test would prove nothing beyond the comma locales above, so
    // it stops here.
    ASSERT_NE(mark, u".");
    EXPECT_EQ(FormatCurrency(Amount("1234.5")), u'1' + mark + QStringLiteral("234,50"));
    EXPECT_EQ(FormatCurrency(Amount("-1234567.25")), QStringLiteral("-1") + mark + QStringLiteral("234") + mark + QStringLiteral("567,25"));
    EXPECT_EQ(FormatCurrency(Amount("1234567")), u'1' + mark + QStringLiteral("234") + mark + QStringLiteral("567,00"))
        << "as a whole amount";
    EXPECT_EQ(FormatCurrency(Amount("12.5")), u"12,50");
}

TEST(NumberHelpers, FormatCurrencyInPointLocale)
{
    ScopedLocale locale("en_US");
    EXPECT_EQ(FormatCurrency(Amount("1234.5")), u"1,234.50");
    EXPECT_EQ(FormatCurrency(Amount("-1234567.256")), u"-1,234,567.26");
    EXPECT_EQ(FormatCurrency(Amount("0.5")), u"0.50");
    EXPECT_EQ(FormatCurrency(Amount("-0.25")), u"-0.25");
    EXPECT_EQ(FormatCurrency(Currency()), u"0.00");
    EXPECT_EQ(FormatCurrency(Amount("0.004")), u"0.00");
    // The sign is decided after rounding, so an amount that shows as zero carries no minus.
    EXPECT_EQ(FormatCurrency(Amount("-0.004")), u"0.00");
}

TEST(NumberHelpers, LocalesWithOtherDecimalSeparators)
{
    // These locales may write digits other than 0 to 9, so the text is checked by its parts and by
    // comparison with other results instead of against fixed literals.
    for (const char* name : {"ar_EG", "fa_IR"}) {
        ScopedLocale locale(name);
        EXPECT_DOUBLE_EQ(CurrencyToDouble(Amount("1234.5678")), 1234.5678) << name;
        EXPECT_DOUBLE_EQ(CurrencyToDouble(Amount("-0.01")), -0.01) << name;
        // two decimals after the locale's own separator, and no "." or "," of another locale
        const QString point = QLocale().decimalPoint();
        const QString text = FormatCurrency(Amount("1234.5"));
        EXPECT_EQ(text.count(point), 1) << name << " " << text.toStdString();
        // The part after the first decimal mark must be exactly two digits long.
        EXPECT_EQ(text.section(point, 1).size(), 2) << name << " " << text.toStdString();
        EXPECT_FALSE(text.contains(u'.') || text.contains(u',')) << name << " " << text.toStdString();

        // the sign and the zero are told by the amount, whatever digits the locale writes
        const QString zero = QLocale().zeroDigit();
        const QString negative = FormatCurrency(Amount("-12.5"));
        EXPECT_EQ(negative, u'-' + FormatCurrency(Amount("12.5"))) << name << " " << negative.toStdString();
        EXPECT_EQ(FormatCurrency(Amount("-0.004")), FormatCurrency(Currency())) << name << ": no sign on a zero";
        EXPECT_TRUE(FormatCurrency(Currency()).startsWith(zero)) << name << ": a zero keeps its digit";
        // This is "0.50" put together from the locale's own zero, decimal mark and five.
        EXPECT_EQ(FormatCurrency(Amount("0.5")), zero + point + QLocale().toString(5) + zero) << name << ": the zero before the point";
        EXPECT_EQ(FormatCurrency(Amount("-0.5")), u'-' + FormatCurrency(Amount("0.5"))) << name;
    }
}

TEST(NumberHelpers, CurrencyToDoubleReadsTheLocaleText)
{
    // The same double has to come back in every listed locale, so neither the decimal mark nor the
    // digits of the locale may disturb the way through text.
    for (const char* name : {"C", "de_DE", "it_IT", "ar_EG", "fa_IR"}) {
        ScopedLocale locale(name);
        EXPECT_DOUBLE_EQ(CurrencyToDouble(Amount("1234.5678")), 1234.5678) << name;
        EXPECT_DOUBLE_EQ(CurrencyToDouble(Amount("-0.01")), -0.01) << name;
    }
}

// Cutting to cents truncates the decimal value, not a binary artefact of it.
TEST(NumberHelpers, DoubleToCurrencyCutsToWholeCents)
{
    struct Case { double x; const char* expected; };
    // In doubles 4.35 * 100 is 434.99999999999994, and plain truncation would give 4.34. The cut
    // goes toward zero for negative values too: -2.757 gives -2.75, and -0.001 gives 0.
    const Case cases[] = {
        {19.99, "19.99"}, {1.15, "1.15"}, {12.29, "12.29"}, {-2.757, "-2.75"}, {0.999, "0.99"},
        {-0.001, "0"}, {1234567.891, "1234567.89"}, {0.07, "0.07"}, {4.35, "4.35"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DoubleToCurrency(c.x), Amount(c.expected)) << c.x;
}

// Every amount of two decimals, up to 10^12, keeps its cents; the conversion to lire and back
// rounds the exact product or quotient (computed here in integers) to the cent.
TEST(NumberHelpers, LargeAmountsKeepTheirCents)
{
    // Several amounts lie around 2^26 (67108864) and 2^31 (2147483648), where a narrower number
    // type would run out of digits or range.
    const char* amounts[] = {"0.01", "19.99", "34662.72", "67108864.01", "67139837.82", "99999999.99",
                             "2147483647.99", "2147483648.01", "123456789012.34", "999999999999.99",
                             "1000000000000"};
    for (const char* text : amounts) {
        SCOPED_TRACE(text);
        // QByteArray reads with the C locale, so the point is understood under any default locale.
        const double x = QByteArray(text).toDouble();
        EXPECT_EQ(DoubleToCurrency(x), Amount(text));
        EXPECT_EQ(DoubleToCurrency(-x), Currency::fromTenThousandths(-Amount(text).tenThousandths()));
        // cents × 1936.27, rounded half up to whole cents (no amount here falls on a half)
        const qint64 cents = Amount(text).tenThousandths() / 100;
        // The product needs 128 bits: 10^14 cents times 193627 is about 1.9 * 10^19, beyond a
        // 64-bit integer. For one euro it is (100 * 193627 + 50) / 100 = 193627, that is 1936.27
        // lire.
        const __int128 lireHundredths = (__int128(cents) * 193627 + 50) / 100;
        // The largest amounts have no result that fits in ten-thousandths: 10^12 euro would need
        // about 1.9 * 10^19. They are left out in this direction only.
        if (lireHundredths * 100 < std::numeric_limits<qint64>::max()) {
            EXPECT_EQ(ConvertEuroLire(true, Amount(text)), Currency::fromTenThousandths(qint64(lireHundredths) * 100));
        }
        // Adding half the divisor rounds to the nearest cent. The divisor is odd, so an exact half
        // cannot occur. For 1936.27 lire this gives (19362700 + 96813) / 193627 = 100 cents.
        const qint64 euroCents = qint64((__int128(cents) * 100 + 193627 / 2) / 193627);
        EXPECT_EQ(ConvertEuroLire(false, Amount(text)), Currency::fromTenThousandths(euroCents * 100));
    }
}

TEST(NumberHelpers, RoundingToManyDecimalsOrLargeNumbersKeepsTheValue)
{
    // This value is exact in binary and so a real tie, which goes to the even digit 2.
    EXPECT_EQ(RoundToDecimals(3000000000.25, 1), 3000000000.2);
    EXPECT_EQ(RoundToDecimals(-3000000000.26, 1), -3000000000.3);
    EXPECT_EQ(RoundToDecimals(123456789012.345678, 2), 123456789012.35);
    EXPECT_EQ(RoundToDecimals(1e300, 2), 1e300);
    // A double has no digits left to round at these counts, so the value must come back bit for
    // bit, even where a power of ten would overflow.
    for (const int decimals : {17, 20, 25, 100, 400, 2000})
        EXPECT_EQ(RoundToDecimals(0.1, decimals), 0.1) << decimals;
    EXPECT_EQ(cnumbers::formatFixed(0.5, 120), QStringLiteral("0.5") + QString(119, u'0'));
    // 1e308 has 309 digits before the point; the sign, the point and two decimals make the other
    // four characters.
    EXPECT_EQ(cnumbers::formatFixed(-1e308, 2).size(), 309 + 4);
    EXPECT_EQ(cnumbers::formatFixed(1.0, 1100).size(), 1102);
}

TEST(NumberHelpers, ScaleAndConvertCurrency)
{
    for (const char* name : {"C", "de_DE"}) {
        ScopedLocale locale(name);
        EXPECT_EQ(ScaleCurrency(1.1, Amount("10.00")), Amount("11.00")) << name;
        // Half of 0.03 is 0.015, and the result is cut to 0.01, not rounded to 0.02.
        EXPECT_EQ(ScaleCurrency(0.5, Amount("0.03")), Amount("0.01")) << name;
        EXPECT_EQ(ScaleCurrency(-1, Amount("19.99")), Amount("-19.99")) << name;
        EXPECT_EQ(ConvertEuroLire(true, Amount("1")), Amount("1936.27")) << name;
        EXPECT_EQ(ConvertEuroLire(false, Amount("1936.27")), Amount("1.00")) << name;
        EXPECT_EQ(ConvertEuroLire(false, Amount("10000")), Amount("5.16")) << name;
    }
}

TEST(NumberHelpers, StringConversionsFollowTheCRuntime)
{
    ScopedLocale locale("de_DE");
    struct Case { const char* text; double asDouble; int asInt; };
    // Reading skips leading blanks and stops at the first character that does not fit, giving 0 if
    // nothing was read. Thus "1e3" is 1000 as a double but 1 as an integer, and "3,5" is 3 even
    // under a German locale. Integers too large for 32 bits stop at the maximum, and StringToLong
    // has the same limit.
    const Case cases[] = {
        {"12.5", 12.5, 12},   {"  -3.25abc", -3.25, -3}, {"+7", 7, 7},   {"abc", 0, 0},
        {"", 0, 0},           {"1e3", 1000, 1},          {"--5", 0, 0},  {"3,5", 3, 3},
        {".5", 0.5, 0},       {"99999999999", 99999999999.0, std::numeric_limits<qint32>::max()},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_DOUBLE_EQ(StringToDouble(text), c.asDouble) << c.text;
        EXPECT_EQ(StringToInt(text), c.asInt) << c.text;
        EXPECT_EQ(StringToLong(text), c.asInt) << c.text;
    }
}

TEST(NumberHelpers, ReplaceFirstAndEscape)
{
    QString formula = QStringLiteral("@L@ * 2 + @L@");
    // The search text comes first and the text to change second; it is changed in place, and the
    // result tells whether anything was found.
    EXPECT_TRUE(ReplaceFirst(QStringLiteral("@L@"), formula, QStringLiteral("1.5")));
    EXPECT_EQ(formula, u"1.5 * 2 + @L@");
    EXPECT_FALSE(ReplaceFirst(QStringLiteral("@H@"), formula, QStringLiteral("3")));
    EXPECT_EQ(formula, u"1.5 * 2 + @L@");

    struct Case { const char* text; const char* escaped; };
    // Every quote is doubled, also one that is already part of a pair, so text must be escaped
    // just once.
    const Case cases[] = {{"l'aria", "l''aria"}, {"a''b", "a''''b"}, {"plain", "plain"}, {"'", "''"}};
    for (const Case& c : cases) {
        // The function changes its argument and also returns the result, so both are compared.
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(EscapeSqlQuotes(text), QLatin1String(c.escaped));
        EXPECT_EQ(text, QLatin1String(c.escaped));
    }
}

TEST(NumberHelpers, SemicolonTokens)
{
    auto tokens = [](const QString& text) {
        QStringList result;
        int position = 0;
        // The guard ends the loop after ten tokens should the position ever stop advancing. Since
        // the loop ends when the position reaches the size, a closing semicolon yields no empty
        // last token.
        for (int guard = 0; guard < 10 && position < text.size(); ++guard)
            result.append(GetNextSemicolonToken(text, position));
        return result;
    };
    EXPECT_EQ(tokens(QStringLiteral("a;b;;c")), (QStringList{"a", "b", "", "c"}));
    EXPECT_EQ(tokens(QStringLiteral("a;b;")), (QStringList{"a", "b"}));

    int position = 0;
    const QString whole = QStringLiteral("abc");
    EXPECT_EQ(GetNextSemicolonToken(whole, position), u"abc");
    // The position ends one past the text of length 3, as if a semicolon followed it. A further
    // call there returns an empty token and leaves the position alone.
    EXPECT_EQ(position, 4);
    EXPECT_EQ(GetNextSemicolonToken(whole, position), QString());
    EXPECT_EQ(position, 4);

    position = 0;
    EXPECT_EQ(GetNextSemicolonToken(QString(), position), QString());
    EXPECT_EQ(position, 0);
}

TEST(NumberHelpers, JsonObjectsAreCutAtTheFirstClosingBrace)
{
    const QString array = QStringLiteral("[{\"A\":1},{\"B\":\"x\"}]");
    int position = 0;
    EXPECT_EQ(GetNextJsonObject(array, position), u"{\"A\":1}");
    EXPECT_EQ(GetNextJsonObject(array, position), u"{\"B\":\"x\"}");
    EXPECT_EQ(GetNextJsonObject(array, position), QString());
    // A position of -1 marks the end and stays valid as input, so a caller may call again without
    // checking.
    EXPECT_EQ(position, -1);
    EXPECT_EQ(GetNextJsonObject(array, position), QString());

    position = 0;
    EXPECT_EQ(GetNextJsonObject(QStringLiteral("no object"), position), QString());
    EXPECT_EQ(position, -1);

    position = 0;
    // Braces are not counted, so an object with a nested one comes back without its last brace.
    EXPECT_EQ(GetNextJsonObject(QStringLiteral("{\"a\":{\"b\":1}}"), position), u"{\"a\":{\"b\":1}");
}

TEST(NumberHelpers, JsonValuesBySubstring)
{
    struct Case { const char* json; const char* key; const char* expected; };
    // The key is found as a piece of text, not as a whole name: "ARTICLE_NO" matches first inside
    // "ARTICLE_NO_EXT" and gives 5. A bare value is trimmed, while a quoted one keeps its blanks.
    // For an object as value the first quoted text inside it is returned, here IN.
    const Case cases[] = {
        {"{\"QV\": 1234.5 , \"PF\": 300}", "QV", "1234.5"},
        {"{\"NAME\": \" a b \", \"X\": 1}", "NAME", " a b "},
        {"{\"X\": 1, \"NAME\": \"last\"}", "NAME", "last"},
        {"{\"X\": 1, \"PF\": 300}", "PF", "300"},
        {"{\"X\": 1}", "MISSING", ""},
        {"{\"ARTICLE_NO_EXT\": 5, \"ARTICLE_NO\": 7}", "ARTICLE_NO", "5"},
        {"{\"OBJ\": {\"IN\": \"v\", \"Z\": 1}}", "OBJ", "IN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetJsonValue(QString::fromLatin1(c.json), QString::fromLatin1(c.key)),
                  QLatin1String(c.expected)) << c.json;
    }
}

TEST(NumberHelpers, CharToString)
{
    EXPECT_EQ(CharToString(QChar(u'°')), u"°");
}

} // namespace
