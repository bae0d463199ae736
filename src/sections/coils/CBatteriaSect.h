#pragma once

#include "sections/base/CBaseSect.h"

// Water coil section (heating or cooling), also the base of the other coil kinds. A new coil has
// no kind yet: the water kinds get theirs when their form is made.
class CBatteriaSect : public CBaseSect
{
public:
    CBatteriaSect();
};
