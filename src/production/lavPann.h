#pragma once

#include <QtGlobal>

// One machining of a panel; stored in offerta_lavorazioni_pannelli.
struct lavPann
{
    qint32 tipo = 0;
    qint32 tipoForo = 0;
    double x = 0.0;
    double y = 0.0;
    qint32 sx = 0;
    qint32 sy = 0;

    friend bool operator==(const lavPann&, const lavPann&) = default;
};
