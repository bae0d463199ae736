#pragma once

#include "sections/base/CBaseSectGrid.h"

// Silencer section (splitter attenuator).
class CSilenziatore : public CBaseSectGrid
{
public:
    CSilenziatore();
};
