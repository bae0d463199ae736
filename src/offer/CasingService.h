#pragma once

class COffer;
class GridCore;

// The casing computations the offer needs (its weight, the price detail's production list), which
// the casing code provides. One default serves the whole process, set once at start by the
// program, the test programs and the benchmarks; an offer may be given its own.
class CasingService
{
public:
    virtual ~CasingService() = default;

    // Divides the unit's casing into modules by panels; false when it cannot be divided.
    virtual bool DivideByPanels(COffer& offer) = 0;
    // Builds the unit's production model, with the casing divided anew when asked.
    virtual void BuildProductionData(COffer& offer, bool recomputeCasing) = 0;
    // Appends the production list to a dump grid after startRow, in the print language (it is the
    // price detail's); answers the last row written.
    virtual int FillProductionList(const COffer& offer, GridCore& grid, int startRow) = 0;

    // The process-wide service; std::logic_error when none was set, so that no offer goes on
    // without its casing weights.
    static CasingService& Default();
    // Sets the process-wide service (not owned; it outlives every offer that uses it).
    static void SetDefault(CasingService* service);
};
