#pragma once

class CCoreGrid;

// The report view as the sections and the offer fill it: page grids are appended to one long
// report grid, which keeps count of the rows placed on the current page so that a page break
// comes before a grid that would pass the page's last row. The report window implements it.
class CPrnGridView
{
public:
    // cell controls the report registers on its grid and the sections' data sheets name
    static constexpr int kBitmapControlId = 59144; // draws the picture file named by the value

    virtual ~CPrnGridView() = default;

    // rows already placed on the current page
    virtual int GetPageRows() const = 0;
    virtual void SetPageRows(int rows) = 0;
    // Appends the page grid's rows, styles, covered cells and chart cells to the report at
    // insertAt (0: after the last row). When the grid would pass the page's last row, breakBefore
    // starts a new page first; without it, flow lets the rows run on to the next page.
    virtual void AppendGrid(const CCoreGrid& page, bool breakBefore, int insertAt, bool flow) = 0;
};
