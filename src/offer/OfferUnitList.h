#pragma once

#include "offer/RigheOffertaS.h"

#include <QList>

// The units of the offer and which of them is loaded.
struct OfferUnitList
{
    QList<RigheOffertaS> m_arrUnitRows; // in POSMACCHINA order
    qint32 m_nIdUnitRow = -1;           // IDOFFERRIGHE of the loaded unit; -1 none
};
