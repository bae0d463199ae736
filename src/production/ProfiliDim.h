#pragma once

#include "platform/values/Currency.h"
#include "production/profModulo.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// A profile or totals row of the casing: a cut length with its pieces in the structure profile
// list, a total by kind and code in the component totals list, a panel area by module and panel
// code in the module panel totals list. A new one has empty texts, numbers and prices 0 and its
// index -1; copies copy every value and every module reference.
struct ProfiliDim
{
    double total = 0.0;         // mm for profiles and gaskets, m2 for panels
    qint32 pieces = 0;
    // first sort key: 1 frame profiles, 4 corners, 5 panels, 6 gaskets, 7 omega joints,
    // 10 x profile type + 3 omegas
    qint32 kind = 0;
    QString code;               // second sort key
    QString secondCode;         // the joint code of an omega
    Currency price1;
    Currency price2;
    // the cut length in the structure profile list, the module index in the module panel totals
    double key = 0.0;
    double value1 = 0.0;
    double value2 = 0.0;
    double value3 = 0.0;
    qint32 index = -1;
    QList<profModulo> modules;  // where the piece occurs
};
