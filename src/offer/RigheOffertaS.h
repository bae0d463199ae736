#pragma once

#include <QString>

// One unit of an offer as the unit list shows it.
struct RigheOffertaS
{
    qint32 IDOFFERRIGHE = 0;
    QString RIFERIMENTO;    // the unit's reference
    qint32 POSMACCHINA = 0; // 1-based place of the unit in the offer
};
