#pragma once

#include "sections/other/CFiltri.h"

// Absolute (HEPA) filter section.
class CFiltriAssoluti : public CFiltri
{
public:
    CFiltriAssoluti();
};
