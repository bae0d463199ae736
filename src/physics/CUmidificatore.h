#pragma once

#include "sections/base/CBaseSectGrid.h"

// The base of the humidifier sections (steam and atomising, evaporative pack, spray nozzles).
class CUmidificatore : public CBaseSectGrid
{
protected:
    explicit CUmidificatore(int typeCode);
};
