#pragma once

#include "platform/values/Currency.h"

#include <QString>
#include <QtGlobal>

// One sheet-weight row of a casing module (its bill-of-materials element). The section rules
// call the first three fields code, size and quantity; they are the material code, the sheet
// thickness and the weight. Rows of equal material and thickness are merged by adding the
// kilograms.
struct infoEl
{
    qint32 material = 0;
    double thickness = 0.0;    // mm
    double kilograms = 0.0;
    Currency price;
    QString text1;
    QString text2;
    QString text3;
    qint32 value1 = 0;
    qint32 value2 = 0;
};
