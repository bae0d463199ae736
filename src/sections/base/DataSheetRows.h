#pragma once

class CCoreGrid;

// The rows of a report as a section appends its data sheet to them. The report (src/reports)
// implements it, so that the sections print without knowing the report.
class DataSheetRows
{
public:
    // the cell controls a data sheet names, which the report draws as pictures
    static constexpr int kBitmapControlId = 59144;  // a picture file of the picture folder
    static constexpr int kPictureControlId = 59145; // a unit picture or chart picture file

    virtual ~DataSheetRows() = default;

    // rows already placed on the current page
    virtual int GetPageRows() const = 0;
    virtual void SetPageRows(int rows) = 0;
    // Appends the page grid's rows at insertAt (0: after the last row). When the page would fill
    // the current page, breakBefore starts a new page first; without it, flow lets the rows run
    // on to the next page.
    virtual void AppendGrid(const CCoreGrid& page, bool breakBefore, int insertAt, bool flow) = 0;
};
