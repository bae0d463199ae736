#pragma once

class COffer;
class GridCore;

// The production list of the offer's unit: the workshop's cut list of its casing, written into a
// dump grid.
class ProductionListing
{
public:
    explicit ProductionListing(const COffer& offer) : m_offer(offer) {}

    // Appends the list of the casing, as the production data build left it, each row inserted
    // after the one before, the first after startRow: per module its size, corners, frame, omega
    // and panel rows, base frame and extra components; then the structure profiles, the panel
    // list, the profile totals with 5 % loss and the closing count. The counts of the two lists
    // and the totals are for all identical units (NMACCHINE). Answers the last row written.
    // std::out_of_range for a module with fewer than six faces.
    int Fill(GridCore& grid, int startRow) const;
    // Inserts the closing count after row: the 8 corners that each module lists, summed.
    // Answers the row written.
    int AddCountRow(GridCore& grid, int row) const;

private:
    const COffer& m_offer;
};
