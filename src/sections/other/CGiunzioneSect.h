#pragma once

#include "sections/base/CBaseSectGrid.h"

// Junction section: the joint between two modules of a unit.
class CGiunzioneSect : public CBaseSectGrid
{
public:
    CGiunzioneSect();

    // A junction reads no catalogue table: knowing the model is all it needs to be complete.
    void LoadMachineData(int idModel) override;
    // Two frame profiles, one for each module it joins; -1 before the model is known.
    double GetLength() override;
    // A module never ends after a junction: the junction is the end.
    bool IsModuleBreakAfter(double moduleLength, int count) override;

    qint16 m_nModuleLength = 0;   // the transport module that ends at the junction, mm
    bool m_bSplitJunction = false; // the junction stands at the split
};
