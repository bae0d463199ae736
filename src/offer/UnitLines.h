#pragma once

#include "offer/cip.h"
#include "offer/cip1.h"
#include "offer/przextra.h"
#include "offer/przgloss.h"

#include <QList>

class CGiunzioneSect;
class CIspezione;

// The loaded unit's price lines, extra prices, glossary lines, junctions and inspections.
struct UnitLines
{
    QList<cip1> m_arrPriceLines;
    QList<przextra> m_arrExtraPrices;
    QList<przgloss> m_arrGlossaryLines;
    QList<cip> m_arrInspections;        // rebuilt from the row
    QList<cip> m_arrJunctions;
    // junctions and inspections of the row stored as the unit's extras; not owned
    QList<CGiunzioneSect*> m_arrExtraJunctions;
    QList<CIspezione*> m_arrExtraInspections;
};
