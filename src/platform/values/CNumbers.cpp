/*
 * Converts doubles to and from text with the standard to_chars and from_chars, which ignore the
 * locale, so the decimal mark is a point in both directions.
 */
#include "platform/values/CNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace cnumbers {

QString formatFixed(double x, int decimals)
{
    // every double is exact within 1074 decimals: further ones are zeros
    constexpr int kExactDecimals = 1074;
    const int exact = std::clamp(decimals, 0, kExactDecimals);
    // the largest double has 309 whole digits, then a sign and a point
    std::string buffer(std::size_t(320 + exact), '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, exact);
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    // Zeros past 1074 places are appended by hand; infinity and NaN print as words and get none.
    if (decimals > exact && std::isfinite(x))
        text += QString(decimals - exact, u'0');
    return text;
}

QString formatExact(double x)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

double parseDouble(QStringView text, bool* ok)
{
    const std::string latin = text.trimmed().toLatin1().toStdString();
    const char* begin = latin.data();
    const char* end = begin + latin.size();
    // from_chars takes no leading plus, so it is stepped over here.
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    // The whole text must be used up: "12abc" stops at the a and is refused, as is a number beyond
    // double's range.
    const bool valid = begin != end && result.ec == std::errc() && result.ptr == end;
    if (ok)
        *ok = valid;
    return valid ? value : 0.0;
}

} // namespace cnumbers
