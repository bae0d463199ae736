#pragma once

#include "sections/coils/CBatteriaSect.h"

// Condenser (heating) coil section.
class CBatteriaCondSect : public CBatteriaSect
{
public:
    CBatteriaCondSect();
};
