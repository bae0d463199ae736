#pragma once

#include "physics/CUmidificatore.h"

// Evaporative pack humidifier section.
class CUmidifPacco : public CUmidificatore
{
public:
    CUmidifPacco();

    void BuildPriceItems() override;
};
