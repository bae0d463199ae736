#pragma once

#include <QString>

// The choice a section holds for one of its accessory kinds, with the catalogue data of the chosen
// value that prices, work times and texts read without going back to the catalogue.
struct CAccessorioInfo
{
    qint32 value = -1;          // chosen value id (IDValAccessorio); -1 none
    bool printAlways = false;   // printed even when it holds its default value
    qint32 defaultValue = -2;   // the kind's default value id; -2 when the catalogue gives none
    QString priceCode;          // CODPREZZO of the chosen value
    double time = 0.0;          // work time of the chosen value, minutes
    qint32 number = -1;         // further number of the chosen value's record
    double val1 = 0.0;          // VAL1 of the chosen value
};

// A price code beginning with "=" is a formula that gives the accessory's price.
inline bool IsFormulaPriceCode(const QString& priceCode)
{
    return priceCode.startsWith(u'=');
}

// Only such a code is an article with a price line of its own; a code with "=" further on is
// neither an article nor a formula.
inline bool IsArticlePriceCode(const QString& priceCode)
{
    return !priceCode.isEmpty() && !priceCode.contains(u'=');
}
