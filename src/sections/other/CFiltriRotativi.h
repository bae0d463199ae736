#pragma once

#include "sections/other/CFiltri.h"

// Roll filter section.
class CFiltriRotativi : public CFiltri
{
public:
    CFiltriRotativi();
};
