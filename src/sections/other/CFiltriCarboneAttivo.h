#pragma once

#include "sections/other/CFiltri.h"

// Activated-carbon filter section.
class CFiltriCarboneAttivo : public CFiltri
{
public:
    CFiltriCarboneAttivo();
};
