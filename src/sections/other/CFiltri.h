#pragma once

#include "sections/base/CBaseSectGrid.h"

// The base of the filter sections; each kind gives its type code, name and symbol width.
class CFiltri : public CBaseSectGrid
{
protected:
    explicit CFiltri(int typeCode);
};
