#pragma once

#include "sections/coils/CBatteriaSect.h"

// Direct-expansion cooling coil section.
class CBatteriaEvapSect : public CBatteriaSect
{
public:
    CBatteriaEvapSect();
};
