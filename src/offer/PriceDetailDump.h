#pragma once

#include "platform/values/Currency.h"

#include <memory>

class CBaseSect;
class CCoreGrid;
class COffer;

// The price detail of the offer's loaded unit as a dump grid, built while the unit is priced: the
// page header and the unit's rows, each section's general, detail and production blocks, the
// price block and the production list; then written into the dump folder as the grid's layout
// and its text copy, under the offer's dump file names.
class PriceDetailDump
{
public:
    // The amounts the price block shows besides each extra price line and the discounts, as
    // the price computation formed them.
    struct Prices
    {
        Currency sections;  // the sum of the section prices, base currency
        Currency extras;    // the extra price lines and the technical compartment
        Currency transport; // the transport price a m3 on the packing volume
        Currency glossary;  // the glossary price lines, each less its discount, times its count
        Currency discounted; // their total less the discounts, before it is rounded
        Currency unitPrice; // after the discounts, in the unit's currency
    };

    // Starts the grid from "emptydmp.ogl" of the report folder: the page header (the firm's name,
    // the title), the unit's code and customer, air flow and reference, the import note of an
    // imported offer and the screws row. Nothing starts when the template does not load.
    explicit PriceDetailDump(const COffer& offer);
    ~PriceDetailDump();
    PriceDetailDump(const PriceDetailDump&) = delete;
    PriceDetailDump& operator=(const PriceDetailDump&) = delete;

    bool IsStarted() const { return m_grid != nullptr; }
    const CCoreGrid& Grid() const { return *m_grid; }

    // The section's general, detail and production blocks after the last row.
    void AddSection(CBaseSect& section);
    // 43 rows after the last row: the heading, the section sum, the extra price lines and their
    // sum, the transport, the glossary lines (when the unit has any), the total before the
    // discounts and the list price, the discounts, the total after them, the net price in euro
    // of a unit priced in another currency and the unit price; each rounding to whole units is
    // a line of its own. A new page starts after the row that follows the unit price.
    void AddPriceBlock(const Prices& prices);
    // the workshop's cut list of the unit's casing after the last row
    void AddProductionList();
    // The layout and its text copy written, every text made to print whole (DumpGrid::Write);
    // false when either could not be written (the text file says so).
    bool Write();

private:
    void AddUnitRows();
    // the three rows of an imported offer's note at row, 9-point heading
    void AddImportNote(int row);
    void AddScrewsRow(int row);
    // the line of the rounding from the amount to the rounded one, when it is not nothing, and
    // the line of the rounded amount; the last row written
    int AddRounded(int row, Currency amount, Currency rounded, int roundedText);
    // "€ " and the amount
    static QString Amount(Currency amount);

    const COffer& m_offer;
    std::unique_ptr<CCoreGrid> m_grid;
};
