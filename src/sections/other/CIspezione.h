#pragma once

#include "sections/base/CBaseSectGrid.h"

// Inspection section: a short access section.
class CIspezione : public CBaseSectGrid
{
public:
    CIspezione();
};
