/*
 * Converts between numbers, texts and Currency amounts under fixed rounding rules, and cuts simple
 * lists and flat JSON into pieces. Amount arithmetic runs through double: CurrencyToDouble reads
 * the amount's text, the factor is applied, and DoubleToCurrency cuts the result to whole cents.
 * Rounding and number formatting both lean on TruncateToInt32. The two readers that step through a
 * text keep no state of their own; the caller hands the position back on each call.
 */
#include "app/NumberHelpers.h"

#include "platform/values/CNumbers.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

constexpr double kLirePerEuro = 1936.27;

double powerOfTen(int n)
{
    return n == 2 ? 100.0 : std::pow(10.0, n);
}

// Whole cents of x, cut toward zero. x × 100 is rounded to 6 decimals first, so that a
// product that lands just below a whole cent (19.99 × 100 = 1998.9999…) is not cut a cent short.
qint64 CentsTowardZero(double x)
{
    const double cents = std::round(x * 100.0 * 1e6) / 1e6;
    return qint64(std::trunc(cents));
}

Currency CurrencyFromCents(qint64 cents)
{
    // A cent is 100 ten-thousandths: 1998 cents become 199800.
    return Currency::fromTenThousandths(cents * 100);
}

// Leading white space as the C runtime's wide conversions skip it.
qsizetype SkipBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i;
}

// The system's currency formatter: accepts only digits, a leading "-" and one "." decimal
// point; prints 2 decimals with the locale's separators and no leading zero. Empty when it
// refuses the text.
QString SystemCurrencyFormat(const QString& text)
{
    bool ok = false;
    static const QRegularExpression accepted(QStringLiteral("^-?[0-9]*(\\.[0-9]*)?$"));
    // A text with a decimal comma, such as "12,50", fails here, and FormatCurrency then builds the
    // text by hand.
    if (!accepted.match(text).hasMatch())
        return {};
    const double value = cnumbers::parseDouble(text, &ok);
    if (!ok)
        return {};
    QLocale locale;
    // The default options keep the group separators, which the C locale would otherwise leave out.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    QString result = locale.toString(std::fabs(value), 'f', 2);
    // the formatter is asked for no leading zero: 0.5 prints as ".50"
    if (result.startsWith(u'0'))
        result.remove(0, 1);
    // The sign goes on last, so that the zero check above sees the first digit: -0.5 gives "0.50",
    // ".50", then "-.50".
    return value < 0 ? u'-' + result : result;
}

// Expects digits with an optional decimal comma, and writes "." between groups whatever the
// locale: "1234567,5" becomes "1.234.567,50". The sign comes from the flag alone; a "-" in the
// text is dropped first, so it is neither doubled nor counted as a digit.
QString HandBuiltCurrencyFormat(QString text, bool negative)
{
    if (text.startsWith(u'-'))
        text.remove(0, 1);
    qsizetype comma = text.indexOf(u',');
    QString decimals;
    if (comma >= 0) {
        decimals = text.mid(comma);
        if (decimals.size() == 2)
            decimals += u'0';
        text.truncate(comma);
    }
    QString grouped;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A mark goes in where the digits left are a multiple of three; i > 0 keeps "123" from
        // becoming ".123".
        if (i > 0 && (text.size() - i) % 3 == 0)
            grouped += u'.';
        grouped += text[i];
    }
    grouped += decimals;
    return negative ? u'-' + grouped : grouped;
}

} // namespace

// Cuts the fraction and holds the result to the 32-bit range, because C++ leaves the conversion of
// a NaN or an out-of-range double undefined.
qint32 TruncateToInt32(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 2147483647.0)
        return std::numeric_limits<qint32>::max();
    if (x <= -2147483648.0)
        return std::numeric_limits<qint32>::min();
    return qint32(x);
}

// Rounds by way of text: the absolute value is printed with n decimals, then whole part and
// fraction are read back and the sign restored. A negative count of decimals is taken as 0. The
// whole part passes through 32 bits, so x must lie in that range.
double RoundToDecimals(double x, int decimals)
{
    const int n = decimals < 0 ? 0 : decimals;
    const double a = std::fabs(x);
    const QString t = cnumbers::formatFixed(a, n);
    const qsizetype dot = t.indexOf(u'.');
    double v = 0;
    if (dot < 0) {
        v = StringToLong(t);
    } else {
        const double fraction = double(t.mid(dot + 1).toLongLong()) / powerOfTen(n);
        // The 0.001 keeps a difference just under a whole number from losing one: 12.35 + 0.001 -
        // 0.35 is cut to 12, even if the subtraction comes out slightly low.
        const double whole = TruncateToInt32(cnumbers::parseDouble(t) + 0.001 - fraction);
        v = whole + fraction;
    }
    if (x < 0)
        return -v;
    const double scale = powerOfTen(n);
    // Adds one unit of the last decimal when the printed text lies more than half a unit below the
    // value; exactly half, 12.5 against 12, changes nothing.
    if (a * scale - v * scale > 0.5)
        v += 1.0 / scale;
    return v;
}

// Uses the fewest decimals that make x × 10^p whole, up to maxDecimals: 2.5 gives "2.5", and a
// third with at most 2 gives "0.33". A number that is not whole shows at least one decimal, even
// when maxDecimals is 0.
QString FormatNumber(double x, int maxDecimals)
{
    if (x - TruncateToInt32(x) == 0)
        return cnumbers::formatFixed(x, 0);
    int p = 1;
    for (;;) {
        const double product = x * powerOfTen(p);
        if (product - TruncateToInt32(product) == 0 || p >= maxDecimals)
            break;
        ++p;
    }
    return cnumbers::formatFixed(x, p);
}

QString FormatCurrency(Currency amount)
{
    const bool negative = amount < Currency();
    const QString text = amount.toLocaleText();
    const QString formatted = SystemCurrencyFormat(text);
    return formatted.isEmpty() ? HandBuiltCurrencyFormat(text, negative) : formatted;
}

double CurrencyToDouble(Currency amount)
{
    QString text = amount.toLocaleText();
    const qsizetype comma = text.indexOf(u',');
    // StringToDouble reads only a decimal point and would stop at the comma, losing the cents.
    if (comma >= 0)
        text[comma] = u'.';
    return StringToDouble(text);
}

Currency DoubleToCurrency(double x)
{
    return CurrencyFromCents(CentsTowardZero(x));
}

// The product is cut to cents, not rounded: 10.00 × 0.1239 = 1.239 gives 1.23.
Currency ScaleCurrency(double factor, Currency amount)
{
    return DoubleToCurrency(CurrencyToDouble(amount) * factor);
}

Currency ConvertEuroLire(bool toLire, Currency amount)
{
    double v = CurrencyToDouble(amount);
    v = toLire ? v * kLirePerEuro : v / kLirePerEuro;
    // Rounded to the nearest cent before DoubleToCurrency, which only cuts: 1000 lire are 0.5164…
    // euro, which gives 0.52 rather than 0.51.
    const double r = RoundToDecimals(v, 2);
    const double units = TruncateToInt32(r);
    const double w = units + double(CentsTowardZero(r - units)) / 100.0;
    return DoubleToCurrency(w);
}

double StringToDouble(const QString& text)
{
    const std::string latin = text.mid(SkipBlanks(text)).toLatin1().toStdString();
    const char* begin = latin.c_str();
    bool negative = false;
    if (*begin == '+' || *begin == '-')
        negative = *begin++ == '-';
    // The first sign is already taken, and from_chars would accept a further "-", so "+-5" is
    // turned away here and reads as 0.
    if (*begin == '+' || *begin == '-')
        return 0.0;
    // from_chars reads the longest number at the front, like wcstod in the C locale
    double value = 0;
    const auto result = std::from_chars(begin, begin + std::strlen(begin), value);
    if (result.ec == std::errc::invalid_argument)
        return 0.0;
    return negative ? -value : value;
}

qint32 StringToInt(const QString& text)
{
    qsizetype i = SkipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        // Stops before a long run of digits can overflow 64 bits. The limit is one above the
        // largest positive value, so that -2147483648 still reads exactly; the clamp below brings
        // 2147483648 down to 2147483647.
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
            break;
    }
    value = negative ? -value : value;
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

qint32 StringToLong(const QString& text)
{
    return StringToInt(text);
}

bool ReplaceFirst(const QString& pattern, QString& target, const QString& replacement)
{
    const qsizetype at = target.indexOf(pattern);
    if (at < 0)
        return false;
    target.replace(at, pattern.size(), replacement);
    return true;
}

QString& EscapeSqlQuotes(QString& text)
{
    text.replace(u'\'', QStringLiteral("''"));
    return text;
}

// Returns the token at position and moves position past its semicolon: "a;b" gives "a", then "b".
// An empty token in "a;;b" looks the same as the end, so the end is told by position reaching the
// text's length, not by an empty result.
QString GetNextSemicolonToken(const QString& text, int& position)
{
    const int length = int(text.size());
    if (position >= length)
        return {};
    int i = int(text.indexOf(u';', position));
    if (i < 0) {
        if (position == 0) {
            position = length + 1;
            return text;
        }
        i = length + 1;
    }
    const QString token = text.mid(position, i - position);
    position = i + 1;
    return token;
}

QString CharToString(QChar c)
{
    return QString(c);
}

// Takes the text from the next "{" to the first "}" after it without counting nested braces, so it
// suits flat objects. A position of -1 marks the end, and further calls keep it there.
QString GetNextJsonObject(const QString& text, int& position)
{
    const qsizetype start = position < 0 ? -1 : text.indexOf(u'{', position);
    const qsizetype end = start < 0 ? -1 : text.indexOf(u'}', start);
    if (start < 0 || end < 0) {
        position = -1;
        return {};
    }
    position = int(end + 1);
    return text.mid(start, end - start + 1);
}

QString GetJsonValue(const QString& text, const QString& key)
{
    const qsizetype k = text.indexOf(key);
    if (k < 0)
        return {};
    const qsizetype c = text.indexOf(u':', k);
    if (c < 0)
        return {};
    const qsizetype comma = text.indexOf(u',', c + 1);
    const qsizetype q1 = text.indexOf(u'"', c + 1);
    // A value whose quote opens before the next comma is read to its closing quote, so "A, B"
    // keeps its comma.
    if (q1 >= 0 && comma > q1) {
        const qsizetype q2 = text.indexOf(u'"', q1 + 1);
        if (q2 >= 0)
            return text.mid(q1 + 1, q2 - q1 - 1);
    }
    // With no comma after it the value is the last one, and the text's final character is left out
    // as the closing brace: {"qty":5} gives 5.
    const qsizetype m2 = comma >= 0 ? comma : text.size() - 1;
    QString value = text.mid(c + 1, m2 - c - 1).trimmed();
    value.remove(u'"');
    return value;
}
