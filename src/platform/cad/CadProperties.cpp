/*
 * Converts property values between their four stored types and keeps named values in a list
 * searched from the front. Add tries Set first, which keeps each name unique.
 */
#include "platform/cad/CadProperties.h"

#include "platform/values/CNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cadvalue {

double toDouble(const CadValue& value)
{
    // The case numbers are the positions of the types in CadValue and must change with them.
    switch (value.index()) {
    case 0: return std::get<qint16>(value);
    case 1: return std::get<qint32>(value);
    case 2: return std::get<double>(value);
    default: return cnumbers::parseDouble(std::get<QString>(value));
    }
}

qint32 toInt32(const CadValue& value)
{
    const double number = std::round(toDouble(value));
    // NaN has to be caught first: clamp would let it through, and converting it to an integer is
    // undefined.
    if (std::isnan(number))
        return 0;
    constexpr double kLow = std::numeric_limits<qint32>::min();
    constexpr double kHigh = std::numeric_limits<qint32>::max();
    // 3e9 becomes 2147483647 instead of overflowing.
    return qint32(std::clamp(number, kLow, kHigh));
}

QString toText(const CadValue& value)
{
    if (const QString* text = std::get_if<QString>(&value))
        return *text;
    if (const double* number = std::get_if<double>(&value))
        return cnumbers::formatExact(*number);
    return QString::number(toInt32(value));
}

} // namespace cadvalue

const CadValue* CadProperties::Find(const QString& name) const
{
    for (const Item& item : m_items) {
        // The pointer leads into the list, so a later Add may invalidate it.
        if (item.first == name)
            return &item.second;
    }
    return nullptr;
}

bool CadProperties::Set(const QString& name, const CadValue& value)
{
    for (Item& item : m_items) {
        if (item.first == name) {
            item.second = value;
            return true;
        }
    }
    return false;
}

void CadProperties::Add(const QString& name, const CadValue& value)
{
    if (!Set(name, value))
        m_items.append({name, value});
}
