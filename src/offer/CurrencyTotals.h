#pragma once

#include "platform/values/Currency.h"

#include <QList>
#include <QtGlobal>

#include <algorithm>

// Amounts summed apart for each currency (VALUTE key), in the order the currencies first came:
// amounts of different currencies never add up into one figure.
class CurrencyTotals
{
public:
    struct Total
    {
        qint32 currency = 0;
        Currency amount;
        friend bool operator==(const Total&, const Total&) = default;
    };

    void Add(qint32 currency, Currency amount)
    {
        const auto known = std::find_if(m_totals.begin(), m_totals.end(),
                                        [currency](const Total& total) { return total.currency == currency; });
        if (known != m_totals.end())
            known->amount += amount;
        else
            m_totals.append({currency, amount});
    }
    const QList<Total>& Totals() const { return m_totals; }
    bool AnyAboveZero() const
    {
        return std::any_of(m_totals.cbegin(), m_totals.cend(), [](const Total& total) { return total.amount > Currency(); });
    }
    friend bool operator==(const CurrencyTotals&, const CurrencyTotals&) = default;

private:
    QList<Total> m_totals;
};
