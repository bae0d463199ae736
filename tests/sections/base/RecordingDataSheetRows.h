#pragma once

#include "sections/base/DataSheetRows.h"

#include <vector>

// Report rows that keep what a section appends to them, with the page's row count at each append.
struct RecordingDataSheetRows : DataSheetRows
{
    struct Append
    {
        const CCoreGrid* grid;
        bool breakBefore;
        int insertAt;
        bool flow;
        int pageRowsThen;
    };

    int GetPageRows() const override { return pageRows; }
    void SetPageRows(int rows) override { pageRows = rows; }
    void AppendGrid(const CCoreGrid& page, bool breakBefore, int insertAt, bool flow) override
    {
        appends.push_back({&page, breakBefore, insertAt, flow, pageRows});
    }

    int pageRows = 0;
    std::vector<Append> appends;
};
