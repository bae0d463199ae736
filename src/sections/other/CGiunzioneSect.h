#pragma once

#include "sections/base/CBaseSectGrid.h"

// Junction section: the joint between two modules of a unit.
class CGiunzioneSect : public CBaseSectGrid
{
public:
    CGiunzioneSect();
};
