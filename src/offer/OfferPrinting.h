#pragma once

class COffer;
class CPrnGridView;
class ProgressIndicator;
class WaitIndicator;

// The report and price-detail printing of an offer, which the report code provides to the
// document.
class OfferPrinting
{
public:
    virtual ~OfferPrinting() = default;

    // Fills the report view with the report of the offer's current unit; mode 2 appends it to
    // what the view holds, 0 (print) and 1 (preview) start a new report. The wait window and the
    // status bar's progress may be null.
    virtual void BuildReport(COffer& offer, CPrnGridView* view, int mode, WaitIndicator* wait,
                             ProgressIndicator* progress) = 0;
    // Previews (mode 1) or prints (any other mode) the price detail of the current unit.
    virtual int ShowPriceDetail(COffer& offer, int mode) = 0;
};
