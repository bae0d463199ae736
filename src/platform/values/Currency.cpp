/*
 * Converts amounts between their count of ten-thousandths and doubles or text. Both text forms
 * share one writer and differ only in the decimal mark. Reading works in integers throughout and
 * never passes through a double, so a text that is accepted keeps its exact value.
 */
#include "platform/values/Currency.h"

#include <QLocale>
#include <cmath>
#include <iterator>

namespace {

// "1234.5678" from a count of ten-thousandths, trailing zero decimals dropped. Written from its
// last digit into a buffer and made a text once: a save binds every amount it writes as this text.
QString plainText(qint64 value, QChar decimalPoint)
{
    char16_t text[24];  // a sign, 15 whole digits, the point and 4 decimals
    char16_t* first = std::end(text);
    // Negating as unsigned also gives the right magnitude for the lowest qint64, which has no
    // positive counterpart.
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    quint64 fraction = magnitude % Currency::kScale;
    for (quint64 place = 1; place < quint64(Currency::kScale); place *= 10, fraction /= 10) {
        // Zeros are skipped until a digit has been written, then kept: 10500 has the fraction 500,
        // which drops two zeros, writes 5 and 0, and ends as "1.05".
        if (fraction % 10 != 0 || first != std::end(text))
            *--first = char16_t(u'0' + fraction % 10);
    }
    if (first != std::end(text))
        *--first = decimalPoint.unicode();
    quint64 whole = magnitude / Currency::kScale;
    do {
        *--first = char16_t(u'0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (value < 0)
        *--first = u'-';
    return QString(reinterpret_cast<const QChar*>(first), std::end(text) - first);
}

} // namespace

Currency Currency::fromDouble(double x)
{
    return fromTenThousandths(qint64(std::llround(x * double(kScale))));
}

Currency Currency::fromString(const QString& text, bool* ok)
{
    const QString t = text.trimmed();
    // Set to false up front, so every early return below reports failure with a zero amount.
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
            // The factor runs 1000, 100, 10, 1, so ".25" adds 2000 and 500; a fifth decimal brings
            // it to 0 and is refused, even when it is a zero.
            if (factor == 0)
                return {};
            fraction += t[i].digitValue() * factor;
        }
    }
    // One digit on either side of the point is enough: ".5" and "5." pass, "." and "-" do not.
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
