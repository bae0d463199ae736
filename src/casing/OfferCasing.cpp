/*
 * Forwards each casing request to a temporary object built for that call, so the service itself
 * keeps no state between calls.
 */
#include "casing/OfferCasing.h"

#include "app/CLanguage.h"
#include "casing/PanelDivision.h"
#include "casing/ProductionBuild.h"
#include "casing/ProductionListing.h"

bool OfferCasing::DivideByPanels(COffer& offer)
{
    return PanelDivision(offer).Compute();
}

void OfferCasing::BuildProductionData(COffer& offer, bool recomputeCasing)
{
    ProductionBuild(offer).Build(recomputeCasing);
}

int OfferCasing::FillProductionList(const COffer& offer, GridCore& grid, int startRow)
{
    // The print language is read anew at each call, so set it before filling.
    return ProductionListing(offer, g_PrintLanguage).Fill(grid, startRow);
}

OfferCasing& OfferCasing::Instance()
{
    // Built on the first call, so it is ready even during static initialisation.
    static OfferCasing service;
    return service;
}
