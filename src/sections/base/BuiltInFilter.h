#pragma once

class CBaseSect;

// A filter that a section holds inside itself, in no row of the unit (a heat recovery section's
// cell filter): the holder gives it its unit and the height and air flow of its component. The
// kind table makes it (SectionKinds::CreateBuiltInFilter).
class BuiltInFilter
{
public:
    virtual ~BuiltInFilter() = default;

    // The filter as a section: its unit, its catalogue data, its view.
    virtual CBaseSect& Section() = 0;
    // Arranges the cells in front of a component of that height (mm) and air flow (m3/s) at the
    // holder's place: cells of the cell type, else of the second type when cells give no face.
    virtual void FitTo(double heightMm, double airFlowM3s, int position) = 0;
};
