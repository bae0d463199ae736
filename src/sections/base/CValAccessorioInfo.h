#pragma once

#include <QString>

// Catalogue data of one accessory value, as a section kind offers it.
struct CValAccessorioInfo
{
    qint32 valueId = -1;        // IDVALACCESSORIO
    qint32 kind = -1;           // IDACCESSORIO
    QString enables;            // ABILITA: kinds this value unlocks, ";"-separated
    QString disables;           // DISABILITA: kinds this value locks (back to their defaults)
    QString priceCode;          // CODPREZZO
    qint32 type = 0;            // TIPO; 1 a check box kind
    qint16 check = 0;           // CHECK; for check box kinds 0 the cleared box, else the ticked one
    double time = 0.0;          // TEMPO, minutes
    qint32 number = -1;         // no catalogue column fills it; copied into the choice
    double val1 = 0.0;
    double val2 = 0.0;
    double val3 = 0.0;
    QString file;               // FILE: symbol suffix of the value ("name_n", n the suffix slot)
    double val4 = 0.0;
};
