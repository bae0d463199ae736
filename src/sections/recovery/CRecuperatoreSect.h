#pragma once

#include "sections/base/CBaseSect.h"

// The base of the heat recovery sections (plate and rotary exchangers).
class CRecuperatoreSect : public CBaseSect
{
protected:
    CRecuperatoreSect() = default;
};
