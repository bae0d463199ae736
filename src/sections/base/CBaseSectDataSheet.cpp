/*
 * Prepares a section's data sheet: a layout file is read into the section's grid, the codes in its
 * cells are replaced by values, names, pictures or a chart, and the filled grid is appended to a
 * report. The steps share m_gridDataSheet, so the template has to be loaded before the codes are
 * applied, and the codes applied before printing. Rows marked as optional are dropped on the way
 * when their coded values turn out empty.
 */
#include "sections/base/CBaseSect.h"

#include "app/CZEFApp.h"
#include "charts/CGXFanGraphControl.h"
#include "platform/grid/GridLayoutFile.h"
#include "sections/base/ColumnPacking.h"
#include "sections/base/DataSheetRows.h"

namespace {

// What the codes of one row decide about it: marked by "/n", blank while every coded value is
// empty.
struct RowFlags
{
    bool marked = false;
    bool blank = true;
};

} // namespace

bool CBaseSect::LoadGridTemplate()
{
    if (m_strLayoutFile.isEmpty())
        return false;
    // read afresh each time, so that every data sheet starts from the pristine layout
    std::unique_ptr<GridParam> layout = GridLayoutFile::Read(theApp.m_strReportPath + m_strLayoutFile);
    if (!layout)
        return false;
    // Set while the layout is still owned here, because the next line moves it into the grid. A
    // failure returns earlier, so the grid then keeps what it had.
    layout->undoEnabled = false;
    m_gridDataSheet.SetParam(std::move(layout));
    return true;
}

// Works on target, or on the section's own data sheet when target is null. The tests for the codes
// read a copy of the cell's text, not the values already written to the grid.
void CBaseSect::ApplyGridCellCodes(CCoreGrid* target)
{
    CCoreGrid& grid = target ? *target : m_gridDataSheet;
    grid.SetUndoEnabled(false);
    const int cols = grid.GetColCount();
    ColumnPacking packing;

    // stores a code's expansion; with "/n" on the cell only an empty value leaves the row blank
    const auto storeValue = [&grid](int row, int col, const QString& value, bool cellMarked,
                                    bool trimLeft, RowFlags& flags) {
        grid.SetValueRange(GridRange(row, col), value);
        // A value from an unmarked cell keeps the row even when it is empty. In a marked cell a
        // single space counts as empty under /v and /a, which trim, but as content under /d, which
        // does not.
        if (!cellMarked)
            flags.blank = false;
        else if (!(trimLeft ? value.trimmed() : value).isEmpty())
            flags.blank = false;
    };

    const auto applyCell = [&](int row, int col, RowFlags& flags) {
        QString text = grid.GetValueRowCol(row, col);
        if (text.isEmpty())
            return;
        packing.TakeCodes(text, row, col);
        const bool cellMarked = TakeCellCode(text, QLatin1StringView("/n")) >= 0;
        flags.marked = flags.marked || cellMarked;
        if (const qsizetype at = text.indexOf(QLatin1StringView("/v")); at >= 0) {
            QString value;
            GetTechnicalDescription(int(at), text, value);
            storeValue(row, col, value, cellMarked, true, flags);
        }
        if (const qsizetype at = text.indexOf(QLatin1StringView("/a")); at >= 0) {
            QString value;
            ExpandValueCode(int(at), text, value);
            storeValue(row, col, value, cellMarked, true, flags);
        }
        if (const qsizetype at = text.indexOf(QLatin1StringView("/d")); at >= 0) {
            QString value;
            ExpandTextCode(int(at), text, value);
            storeValue(row, col, value, cellMarked, false, flags);
            text.remove(at, 2);
        }
        if (text.contains(QLatin1StringView("/t"))) {
            QString name;
            GetPrintName(name);
            grid.SetValueRange(GridRange(row, col), name);
        }
        if (const qsizetype at = text.indexOf(QLatin1StringView("/b")); at >= 0) {
            GridStyle picture;
            picture.control = DataSheetRows::kBitmapControlId;
            // All text behind the code is the picture's value: "/blogo" gives "logo".
            picture.value = text.mid(at + 2);
            grid.SetStyleRange(GridRange(row, col), picture);
        }
        if (text.contains(QLatin1StringView("/G"))) {
            GridStyle chartCell;
            chartCell.control = CGXFanGraphControl::kControlId;
            grid.SetStyleRange(GridRange(row, col), chartCell);
            const auto chart = std::dynamic_pointer_cast<CGXFanGraphControl>(
                grid.GetRegisteredControl(CGXFanGraphControl::kControlId));
            if (chart) {
                // the chart stores its curves into the grid's current cell
                grid.SetCurrentCell(row, col);
                // The control is fetched by id, not made per cell, so old curves and the old
                // picture name are cleared before DrawViewSymbol fills it again.
                chart->RemoveAllLines();
                chart->nomeImmagine.clear();
                DrawViewSymbol(chart.get());
                // a fan whose chart is a ready picture shows that picture instead
                if (chart->HasPicture()) {
                    GridStyle picture;
                    picture.control = DataSheetRows::kPictureControlId;
                    picture.value = chart->nomeImmagine;
                    grid.SetStyleRange(GridRange(row, col), picture);
                }
            }
        }
        packing.Pack(grid, row, col);
    };

    for (int row = 1; row <= grid.GetRowCount();) {
        RowFlags flags;
        for (int col = 1; col <= cols; ++col) {
            // a covered block is visited once, at its first cell
            if (const std::optional<GridRange> cover = grid.GetCoveredCellsRowCol(row, col)) {
                if (cover->top == row && cover->left == col)
                    applyCell(row, col, flags);
                // The loop then steps past the block: one over columns 2 to 4 goes on at column 5.
                col = cover->right;
                continue;
            }
            applyCell(row, col, flags);
        }
        // Plain text and the codes /t, /b and /G leave blank untouched, so a marked row holding
        // nothing else is removed.
        if (flags.marked && flags.blank)
            grid.RemoveRows(row, row); // the next row moves up into this number
        else
            ++row;
    }
}

void CBaseSect::PrintDataGrid(DataSheetRows* report)
{
    if (!report)
        return;
    report->SetPageRows(report->GetPageRows() + GetExtraRows());
    report->AppendGrid(m_gridDataSheet, true, 0, true);
}

QString CBaseSect::GetGridTemplateName()
{
    return m_strLayoutFile;
}
