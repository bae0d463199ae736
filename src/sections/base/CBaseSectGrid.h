#pragma once

#include "sections/base/CBaseSect.h"

// The base of the section kinds whose data-sheet layout is named after their type code.
class CBaseSectGrid : public CBaseSect
{
public:
    explicit CBaseSectGrid(int typeCode);
};
