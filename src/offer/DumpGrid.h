#pragma once

#include <QString>
#include <memory>

class CCoreGrid;
class COffer;
class GridCore;

// The dump grids of the offer's loaded unit (its price detail, its internal panel list): each
// starts from the empty layout "emptydmp.ogl" of the report folder under a page header, and is
// written into the dump folder as its layout and its text copy, under the offer's dump file names.
class DumpGrid
{
public:
    // The empty grid with the firm's name in bold at the page header's left and the title beside
    // it; null when the template cannot be read.
    static std::unique_ptr<CCoreGrid> Start(const QString& firm, const QString& title);
    // Makes every text of the grid print whole: a text wider than its cell spreads over the
    // empty cells to its right as far as it needs; one that still does not fit (at the grid's
    // last column, or before a cell that holds a text) wraps at blanks in a row as tall as its
    // lines. Centred and right-aligned cells keep their place.
    static void FitTexts(GridCore& grid);
    // Every text made to print whole (FitTexts), then the layout and its text copy written; false
    // when either file could not be written (the text file says so).
    static bool Write(const COffer& offer, CCoreGrid& grid);
    // where Write puts the layout, relative to the working folder
    static QString LayoutPath(const COffer& offer);
    // The name of the offer's dump files: its key, or "offerdmp" while it has none, with ".txt"
    // for the text copy, else ".ogl" for the grid layout.
    static QString FileName(const COffer& offer, bool textFile);
    // Writes the grid's cells from row 0 and column 1 on as tab-separated lines into the dump
    // folder under FileName(offer, true), replacing an earlier file. False, after showing
    // "File %s could not be opened!", when it cannot be written; an earlier file then stays as
    // it was.
    static bool WriteText(const COffer& offer, const GridCore& grid);
};
