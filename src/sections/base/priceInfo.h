#pragma once

#include "platform/values/Currency.h"

#include <QString>
#include <QtGlobal>
#include <array>

// One price line of a section: an article of the price table named by its internal code, the
// price found there and how many of it the section takes.
//
// A line grown into an array takes the default state (description text number 0); a line built
// from a computed price has no description text number (-1).
struct priceInfo
{
    priceInfo() = default;
    explicit priceInfo(Currency linePrice) : price(linePrice), descriptionText(-1) {}

    Currency price;                     // unit price; negative: the code has no price
    QString description;                // from the price table, in the print language
    QString text2;                      // further text of the section kinds
    double quantity = 1.0;
    std::array<double, 3> values{};     // the article's VALOREA to VALOREC; VALOREA is kg a piece
    qint16 textFlag = -1;               // -1 when the description has no text number
    qint32 descriptionText = 0;         // IDDESCRDB, -1 none
    std::array<qint32, 2> kindValues{}; // free for the section kinds
    QString text3;                      // carried with the line; no kind writes it yet
    QString code;                       // internal code, "-1" no article, "AUTO" the section's price
};
