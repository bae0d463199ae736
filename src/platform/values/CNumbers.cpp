#include "platform/values/CNumbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace cnumbers {

QString formatFixed(double x, int decimals)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed,
                                      decimals < 0 ? 0 : decimals);
    return QString::fromLatin1(buffer, result.ptr - buffer);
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
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    const bool valid = begin != end && result.ec == std::errc() && result.ptr == end;
    if (ok)
        *ok = valid;
    return valid ? value : 0.0;
}

} // namespace cnumbers
