#pragma once

#include "physics/CUmidificatore.h"

// Steam and atomising humidifier section.
class CUmidifVapore : public CUmidificatore
{
public:
    CUmidifVapore();

    void BuildPriceItems() override;
};
