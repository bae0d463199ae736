#pragma once

#include <QString>

// One EC fan that a unit model may carry (a VENTZIEHL row).
struct infoVentTabella
{
    QString name;       // NOME
    QString code;       // CODVENT: the library's article number, compared without regard to case
    QString voltage;    // VOLTAGE
    qint32 lengthMm = 0; // LEN: section length the fan needs
    double powerKw = 0.0; // POWER
};
