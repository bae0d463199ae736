/*
 * Hands the document's report request on to the free function BuildReport.
 */
#include "reports/ReportOfferPrinting.h"

#include "reports/UnitReport.h"

void ReportOfferPrinting::BuildReport(COffer& offer, CPrnGridView* view, int mode, WaitIndicator* wait,
                                      ProgressIndicator* progress)
{
    // A null view builds nothing; the leading :: is needed because the plain name would find this
    // method.
    if (view)
        ::BuildReport(offer, *view, mode, wait, progress);
}

int ReportOfferPrinting::ShowPriceDetail(COffer&, int)
{
    return 0;
}
