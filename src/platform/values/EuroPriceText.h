#pragma once

#include "platform/values/Currency.h"
#include "platform/values/NumberHelpers.h"

#include <QString>

// The amount as a price line shows it: the euro sign, a blank and the amount in the user's locale.
inline QString EuroPriceText(Currency amount)
{
    return QStringLiteral("€ ") + FormatCurrency(amount);
}
