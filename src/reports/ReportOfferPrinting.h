#pragma once

#include "offer/OfferPrinting.h"

// The report side of the document's printing: the report of the offer's current unit in page
// order (`BuildReport`). The price detail has no print here yet.
class ReportOfferPrinting : public OfferPrinting
{
public:
    void BuildReport(COffer& offer, CPrnGridView* view, int mode, WaitIndicator* wait,
                     ProgressIndicator* progress) override;
    // nothing yet: 0
    int ShowPriceDetail(COffer& offer, int mode) override;
};
