#pragma once

#include "sections/other/CFiltri.h"

// Cell (panel) filter section; it links its inspection neighbour when it loads its model data.
class CFiltriACella : public CFiltri
{
public:
    CFiltriACella();
};
