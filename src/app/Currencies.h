#pragma once

#include <QString>
#include <QtGlobal>

// The currency list (VALUTE of the language database): a key, the name the list gives it, the
// exchange rate. Every price table holds euros, the base currency.
inline constexpr qint32 kEuroCurrency = 11;

// The name the currency list gives the currency; empty when it has none or the list is not open.
QString CurrencyName(qint32 currency);
// What a figure in the currency is printed and shown with: "€" for the euro, else its name.
QString CurrencySymbol(qint32 currency);
