#include "platform/values/Currency.h"

#include <QLocale>
#include <cmath>

namespace {

// "1234.5678" from a count of ten-thousandths, trailing zero decimals dropped
QString plainText(qint64 value, QChar decimalPoint)
{
    const bool negative = value < 0;
    const quint64 magnitude = negative ? 0 - quint64(value) : quint64(value);
    QString text = QString::number(magnitude / Currency::kScale);
    quint64 fraction = magnitude % Currency::kScale;
    if (fraction != 0) {
        QString decimals = QString::number(fraction).rightJustified(4, u'0');
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        text += decimalPoint + decimals;
    }
    return negative ? u'-' + text : text;
}

} // namespace

Currency Currency::fromDouble(double x)
{
    return fromTenThousandths(qint64(std::llround(x * double(kScale))));
}

Currency Currency::fromString(const QString& text, bool* ok)
{
    const QString t = text.trimmed();
    if (ok)
        *ok = false;
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    qint64 units = 0;
    qint64 fraction = 0;
    int digits = 0;
    for (; i < t.size() && t[i].isDigit(); ++i, ++digits) {
        if (__builtin_mul_overflow(units, 10, &units)
            || __builtin_add_overflow(units, t[i].digitValue(), &units))
            return {};
    }
    if (i < t.size() && t[i] == u'.') {
        qint64 factor = kScale;
        for (++i; i < t.size() && t[i].isDigit(); ++i, ++digits) {
            factor /= 10;
            if (factor == 0)
                return {};
            fraction += t[i].digitValue() * factor;
        }
    }
    if (digits == 0 || i != t.size())
        return {};
    qint64 value = 0;
    if (__builtin_mul_overflow(units, kScale, &value) || __builtin_add_overflow(value, fraction, &value))
        return {};
    if (ok)
        *ok = true;
    return fromTenThousandths(negative ? -value : value);
}

QString Currency::toString() const
{
    return plainText(m_value, u'.');
}

QString Currency::toLocaleText() const
{
    return plainText(m_value, QLocale().decimalPoint().front());
}
