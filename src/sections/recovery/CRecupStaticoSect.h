#pragma once

#include "sections/recovery/CRecuperatoreSect.h"

// Plate heat exchanger section.
class CRecupStaticoSect : public CRecuperatoreSect
{
public:
    CRecupStaticoSect();

    // How far the exchanger reaches past the casing, mm (the unit's dimensions add it); -1 the
    // whole exchanger. None until the exchanger's geometry is chosen.
    virtual int GetExtensionLength(int part) const;
};
