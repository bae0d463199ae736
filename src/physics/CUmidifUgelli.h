/*
 * A humidifier kind that fixes its own type code when constructed.
 */
#pragma once

#include "physics/CUmidificatore.h"

// Spray-nozzle humidifier section.
class CUmidifUgelli : public CUmidificatore
{
public:
    CUmidifUgelli();

    void BuildPriceItems() override;
};
