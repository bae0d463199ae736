#pragma once

#include <QString>

// One work cycle of a section: the minutes of its time formula where its condition holds.
struct tempi
{
    QString timeFormula;
    QString condition;          // empty: always
    QString text3;
    qint32 number = 0;
    double minutes = 0.0;       // of the last computation
    qint32 cycleCode = 0;       // work-cycle number (IDCC of "TEMPI COMPONENTI")
    qint32 number2 = 0;
};
