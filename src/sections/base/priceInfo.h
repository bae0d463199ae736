#pragma once

#include "platform/values/Currency.h"

#include <QString>
#include <QtGlobal>
#include <array>

// One price line of a section: an article of the price table named by its internal code, the
// price found there and how many of it the section takes.
struct priceInfo
{
    Currency price;                     // unit price; negative: the code has no price
    QString description;                // from the price table
    QString text2;                      // further text of the section kinds
    double quantity = 1.0;
    std::array<double, 3> values{};     // the article's VALOREA to VALOREC; VALOREA is kg a piece
    qint16 textFlag = -1;               // -1 when the description has no text number
    qint32 descriptionText = 0;         // IDDESCRDB, -1 none
    std::array<qint32, 2> kindValues{}; // free for the section kinds
    QString code;                       // internal code, "-1" no article, "AUTO" the section's price
};
