#pragma once

#include "sections/base/CBaseSect.h"

// Multi-zone section: heating and cooling coils feeding several outlets.
class CMultizonaSect : public CBaseSect
{
public:
    CMultizonaSect();
};
