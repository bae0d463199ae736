#pragma once

#include "offer/OfferPrinting.h"

class QWidget;

// The report printing that the document calls: the unit report into a report view, and the
// price detail, written into the dump folder and then shown in print preview or printed through
// the print dialog.
class OfferReportPrinting : public OfferPrinting
{
public:
    // the price detail's preview opens over the parent, which may be null
    explicit OfferReportPrinting(QWidget* parent = nullptr) : m_parent(parent) {}

    void BuildReport(COffer& offer, CPrnGridView* view, int mode, WaitIndicator* wait,
                     ProgressIndicator* progress) override;
    // The unit priced with its price detail dumped, whose layout file is read back: mode 1 shows
    // it in print preview (whose Print prints it), any other mode prints it. The layout file goes
    // afterwards, the text copy stays. When the layout cannot be read the user is told and
    // nothing is shown. 1 when shown or printed, else 0.
    int ShowPriceDetail(COffer& offer, int mode) override;

private:
    QWidget* m_parent;
};
