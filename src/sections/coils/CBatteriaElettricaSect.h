#pragma once

#include "sections/coils/CBatteriaSect.h"

// Electric heater section.
class CBatteriaElettricaSect : public CBatteriaSect
{
public:
    CBatteriaElettricaSect();
};
