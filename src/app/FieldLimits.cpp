#include "app/FieldLimits.h"

#include "app/InterfaceText.h"
#include "platform/values/LocaleNumbers.h"

#include <cmath>

namespace {

constexpr int kOutOfLimitsText = 975206;

// a limit or a refused value as a reader takes it in: the locale's separators, no more than two
// decimals and none on a whole number
QString ReadableNumber(double value)
{
    const double cents = std::round(value * 100.0) / 100.0;
    const int decimals = cents == std::round(cents) ? 0 : cents * 10.0 == std::round(cents * 10.0) ? 1 : 2;
    return ShownNumberText(cents, decimals);
}

} // namespace

QString OutOfRangeText(const FieldLimits& limits, double value)
{
    if (limits.Contains(value))
        return QString();
    return InterfaceText(kOutOfLimitsText)
        .arg(InterfaceText(limits.nameText).trimmed(), ReadableNumber(limits.range.min),
             ReadableNumber(limits.range.max), limits.unit, ReadableNumber(value));
}
