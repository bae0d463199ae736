#pragma once

#include "sections/other/CFiltri.h"

// Bag filter section.
class CFiltriATasca : public CFiltri
{
public:
    CFiltriATasca();
};
