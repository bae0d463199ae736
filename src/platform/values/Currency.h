#pragma once

#include <QString>
#include <QtGlobal>

// A money amount as a 64-bit count of ten-thousandths, like the database's NUMERIC(19,4)
// columns. Arithmetic stays exact; doubles come in and out only where a calculation needs them.
class Currency
{
public:
    static constexpr qint64 kScale = 10000;

    constexpr Currency() = default;
    // whole units and ten-thousandths, both carrying the sign of the amount
    constexpr Currency(qint64 units, qint64 tenThousandths)
        : m_value(units * kScale + tenThousandths) {}

    static constexpr Currency fromTenThousandths(qint64 value)
    {
        Currency c;
        c.m_value = value;
        return c;
    }
    // nearest ten-thousandth of x
    static Currency fromDouble(double x);
    // a C-locale decimal text ("-1234.5678", blanks around it allowed); ok is false for
    // anything else, and more than four decimals are refused rather than cut
    static Currency fromString(const QString& text, bool* ok = nullptr);

    constexpr qint64 tenThousandths() const { return m_value; }
    double toDouble() const { return double(m_value) / double(kScale); }

    // C-locale text with every decimal that is not a trailing zero ("12.5", "-3", "0.0001"):
    // for SQL, files and documents
    QString toString() const;
    // the amount's own text in the user's locale: no thousand separators, the locale's decimal
    // separator, at most four decimals, trailing zero decimals dropped, "-" when negative
    QString toLocaleText() const;

    constexpr Currency operator-() const { return fromTenThousandths(-m_value); }
    constexpr Currency operator+(Currency o) const { return fromTenThousandths(m_value + o.m_value); }
    constexpr Currency operator-(Currency o) const { return fromTenThousandths(m_value - o.m_value); }
    Currency& operator+=(Currency o) { m_value += o.m_value; return *this; }
    Currency& operator-=(Currency o) { m_value -= o.m_value; return *this; }
    // exact for whole multipliers
    constexpr Currency operator*(qint64 n) const { return fromTenThousandths(m_value * n); }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    qint64 m_value = 0;
};
