#pragma once

class CLanguage;
class COffer;
class GridCore;

// The production list of the offer's unit: the workshop's cut list of its casing, written into a
// dump grid with the labels of a language table (the price detail's print language, the panel
// list's interface language).
class ProductionListing
{
public:
    ProductionListing(const COffer& offer, const CLanguage& language) : m_offer(offer), m_language(language) {}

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
    const CLanguage& m_language;
};
