#pragma once

#include "sections/base/CBaseSectGrid.h"

// Junction section: the joint between two modules of a unit.
class CGiunzioneSect : public CBaseSectGrid
{
public:
    CGiunzioneSect();

    qint16 m_nModuleLength = 0;   // the transport module that ends at the junction, mm
    bool m_bSplitJunction = false; // the junction stands at the split
};
