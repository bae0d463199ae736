#pragma once

#include "sections/base/CBaseSectGrid.h"

// UV-lamp section.
class CLampada : public CBaseSectGrid
{
public:
    CLampada();
};
