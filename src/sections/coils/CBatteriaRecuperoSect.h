#pragma once

#include "sections/coils/CBatteriaSect.h"

// Run-around recovery coil section: the pair of coils of a recovery loop.
class CBatteriaRecuperoSect : public CBatteriaSect
{
public:
    CBatteriaRecuperoSect();
};
