#pragma once

#include "sections/base/BuiltInFilter.h"
#include "sections/other/CFiltriACella.h"

// The cell filter built into a heat recovery section. It never stands in the unit's row: its
// section owns it, and the plate selection gives it its height and air flow.
class CFiltriACellaRec : public CFiltriACella, public BuiltInFilter
{
public:
    // no door hardware of its own: the door is its section's
    CFiltriACellaRec();

    CBaseSect& Section() override { return *this; }
    void FitTo(double heightMm, double airFlowM3s, int position) override;
    // The stored height and the 100 mm of service space, not the unit part's height.
    double GetHeightWithService() override;

    // What the plate selection gives the filter.
    struct Fit
    {
        double heightMm = 0.0;   // 0 until the plate selection sets it
        double airFlowM3s = 0.0; // as the plate selection hands it on
    };
    Fit m_fit;
};
