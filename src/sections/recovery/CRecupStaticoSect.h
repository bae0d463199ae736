#pragma once

#include "sections/recovery/CRecuperatoreSect.h"

// Plate heat exchanger section.
class CRecupStaticoSect : public CRecuperatoreSect
{
public:
    CRecupStaticoSect();
};
