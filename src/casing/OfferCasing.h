#pragma once

#include "offer/CasingService.h"

// The casing computations for the offers, done by the casing classes.
class OfferCasing : public CasingService
{
public:
    bool DivideByPanels(COffer& offer) override;
    void BuildProductionData(COffer& offer, bool recomputeCasing) override;
    int FillProductionList(const COffer& offer, GridCore& grid, int startRow) override;

    // The service the whole process uses, set as the default at start.
    static OfferCasing& Instance();
};
