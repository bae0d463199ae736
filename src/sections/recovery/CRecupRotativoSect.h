#pragma once

#include "sections/recovery/CRecuperatoreSect.h"

// Rotary heat exchanger (heat wheel) section.
class CRecupRotativoSect : public CRecuperatoreSect
{
public:
    CRecupRotativoSect();
};
