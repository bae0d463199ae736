#include "platform/values/NumberHelpers.h"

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
#include <string_view>

namespace {

constexpr qint64 kLireCentsPerEuro = 193627;  // 1936.27 lire to the euro

double powerOfTen(int n)
{
    return n == 2 ? 100.0 : std::pow(10.0, n);
}

// Whole cents of x, cut toward zero, from the shortest decimal text that reads back as x: the
// cut falls on the decimal value, never on a binary artefact of x or of x × 100. A text within a
// millionth of a cent below a whole cent (19.989999999999998, what a product gives for 19.99)
// counts as that cent. Beyond the range of a currency value the result stops at its end.
qint64 CentsTowardZero(double x)
{
    constexpr double kLargestUnits = 9e14;
    if (std::isnan(x))
        return 0;
    const double magnitude = std::min(std::fabs(x), kLargestUnits);
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
    const std::string_view text(buffer, std::size_t(written.ptr - buffer));
    const std::size_t point = text.find('.');
    std::string fraction(point == std::string_view::npos ? std::string_view() : text.substr(point + 1));
    fraction.resize(std::max<std::size_t>(fraction.size(), 9), '0');
    qint64 cents = 0;
    for (const char digit : text.substr(0, point))
        cents = cents * 10 + (digit - '0');
    cents = cents * 100 + (fraction[0] - '0') * 10 + (fraction[1] - '0');
    if (fraction.compare(2, 6, "999999") == 0 && fraction[8] >= '5')
        ++cents;
    return x < 0 ? -cents : cents;
}

Currency CurrencyFromCents(qint64 cents)
{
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
// point; prints 2 decimals with the locale's separators, an amount below 1 with its "0" as in
// every locale ("0.79", never ".79"). Empty when it refuses the text.
QString SystemCurrencyFormat(const QString& text)
{
    bool ok = false;
    static const QRegularExpression accepted(QStringLiteral("^-?[0-9]*(\\.[0-9]*)?$"));
    if (!accepted.match(text).hasMatch())
        return {};
    const double value = cnumbers::parseDouble(text, &ok);
    if (!ok)
        return {};
    QLocale locale;
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    const QString result = locale.toString(std::fabs(value), 'f', 2);
    // Zero is decided on the amount rounded as the locale rounds it, in ASCII digits: the
    // locale's own digits need not be (Arabic, Persian). An amount that prints as zero has no sign.
    const QString plain = QLocale::c().toString(std::fabs(value), 'f', 2);
    static const QRegularExpression nonZeroDigit(QStringLiteral("[1-9]"));
    if (!plain.contains(nonZeroDigit))
        return result;
    return value < 0 ? u'-' + result : result;
}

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
    // the locale's thousands mark, as the system formatter groups a whole amount ("." in Italian,
    // a blank in Finnish)
    const QString groupMark = QLocale().groupSeparator();
    QString grouped;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0 && (text.size() - i) % 3 == 0)
            grouped += groupMark;
        grouped += text[i];
    }
    grouped += decimals;
    return negative ? u'-' + grouped : grouped;
}

} // namespace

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

double RoundToDecimals(double x, int decimals)
{
    const int n = decimals < 0 ? 0 : decimals;
    const double a = std::fabs(x);
    // no double has a digit beyond 1074 decimals; infinities and NaN have none to round
    if (!std::isfinite(x) || n > 1074)
        return x;
    // a whole number is its own rounding (a negative zero gives zero, as through the text): most
    // figures a save writes are whole, and the text below costs more than the rest of their bind
    if (x == std::trunc(x))
        return x == 0 ? 0.0 : x;
    // the value of a's fixed-point text with n decimals, whole part and fraction together, so
    // that neither a large whole part nor many decimals overflow an integer; the text is made and
    // read in place, as a save rounds every figure it writes
    char text[320 + 1075];
    const auto written = std::to_chars(std::begin(text), std::end(text), a, std::chars_format::fixed, n);
    double v = 0;
    std::from_chars(text, written.ptr, v);
    if (x < 0)
        return -v;
    const double scale = powerOfTen(n);
    if (a * scale - v * scale > 0.5)
        v += 1.0 / scale;
    return v;
}

QString FormatNumber(double x, int maxDecimals)
{
    // a whole number of any size, and any number asked for no decimals, prints without them
    if (x == std::trunc(x) || maxDecimals <= 0)
        return cnumbers::formatFixed(x, 0);
    // the decimals that the value shows at the most decimals: 39.9999999 from a computation
    // prints as 40, beside a given 60, not as 40.00
    QString text = cnumbers::formatFixed(x, maxDecimals);
    if (!text.contains(u'.'))
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString FormatCurrency(Currency amount)
{
    const bool negative = amount < Currency();
    // a locale whose decimal separator is neither "." nor "," (Arabic, Persian) is formatted by
    // the system formatter from the plain text, which it reads
    const QString point = QLocale().decimalPoint();
    const bool pointOrComma = point == QLatin1String(".") || point == QLatin1String(",");
    const QString text = pointOrComma ? amount.toLocaleText() : amount.toString();
    const QString formatted = SystemCurrencyFormat(text);
    return formatted.isEmpty() ? HandBuiltCurrencyFormat(text, negative) : formatted;
}

double CurrencyToDouble(Currency amount)
{
    // the plain text, whatever the locale's separators: the nearest double to the amount
    return cnumbers::parseDouble(amount.toString());
}

Currency DoubleToCurrency(double x)
{
    return CurrencyFromCents(CentsTowardZero(x));
}

Currency ScaleCurrency(double factor, Currency amount)
{
    return DoubleToCurrency(CurrencyToDouble(amount) * factor);
}

Currency ConvertEuroLire(bool toLire, Currency amount)
{
    // exact, in integers: cents = ten-thousandths × 193627 / 10000 to lire, ten-thousandths /
    // 193627 to euros, rounded half away from zero; a double has no cents left at these sizes
    const __int128 tenThousandths = amount.tenThousandths();
    const __int128 numerator = toLire ? tenThousandths * kLireCentsPerEuro : tenThousandths;
    const __int128 denominator = toLire ? Currency::kScale : kLireCentsPerEuro;
    const __int128 magnitude = numerator < 0 ? -numerator : numerator;
    const __int128 limit = std::numeric_limits<qint64>::max() / 100;
    const __int128 cents = std::min((magnitude + denominator / 2) / denominator, limit);
    return CurrencyFromCents(qint64(numerator < 0 ? -cents : cents));
}

double StringToDouble(const QString& text)
{
    const std::string latin = text.mid(SkipBlanks(text)).toLatin1().toStdString();
    const char* begin = latin.c_str();
    bool negative = false;
    if (*begin == '+' || *begin == '-')
        negative = *begin++ == '-';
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

QString JoinNonEmpty(const QStringList& parts, const QString& separator)
{
    QStringList kept;
    for (const QString& part : parts) {
        if (!part.trimmed().isEmpty())
            kept.append(part.trimmed());
    }
    return kept.join(separator);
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

QString JsonStringText(QString text)
{
    return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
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
    if (q1 >= 0 && comma > q1) {
        const qsizetype q2 = text.indexOf(u'"', q1 + 1);
        if (q2 >= 0)
            return text.mid(q1 + 1, q2 - q1 - 1);
    }
    const qsizetype m2 = comma >= 0 ? comma : text.size() - 1;
    QString value = text.mid(c + 1, m2 - c - 1).trimmed();
    value.remove(u'"');
    return value;
}
