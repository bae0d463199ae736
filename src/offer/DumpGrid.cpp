#include "offer/DumpGrid.h"

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridCellControl.h"
#include "platform/messages/MessageBox.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cmath>

namespace {

const QString kTemplate = QStringLiteral("emptydmp.ogl");
const QString kDumpFolder = QStringLiteral("dmp/");

// a cell that prints nothing, which a text on its left may run over
bool IsFree(const GridCore& grid, int row, int col)
{
    return grid.GetValueRowCol(row, col).trimmed().isEmpty() && !grid.GetCoveredCellsRowCol(row, col);
}

void FitText(GridCore& grid, int row, int col)
{
    GridStyle style = grid.GetStyleRowCol(row, col);
    const QString text = style.Value();
    if (style.horizontalAlignment.value_or(GridHAlign::Left) != GridHAlign::Left
        || style.control.value_or(GridControlEdit) > GridControlStatic)
        return;
    const double needed = GridPrintedTextSize(style, text).width();
    double width = grid.GetColWidth(col);
    int last = col;
    while (width < needed && last < grid.GetColCount() && IsFree(grid, row, last + 1))
        width += grid.GetColWidth(++last);
    if (last > col)
        grid.SetCoveredCellsRowCol(row, col, row, last);
    if (width >= needed)
        return;
    GridStyle wrapped;
    wrapped.wrapText = true;
    grid.SetStyleRange(GridRange(row, col), wrapped, GridStyleMode::Override);
    style.wrapText = true;
    const int height = int(std::ceil(GridPrintedTextSize(style, text, width).height()));
    if (height > grid.GetRowHeight(row))
        grid.SetRowHeight(row, row, height);
}

} // namespace

std::unique_ptr<CCoreGrid> DumpGrid::Start(const QString& firm, const QString& title)
{
    auto grid = std::make_unique<CCoreGrid>();
    if (!grid->LoadLayout(theApp.m_strReportPath + kTemplate))
        return nullptr;
    GridStyle firmCell;
    firmCell.font.bold = true;
    firmCell.value = firm;
    GridStyle titleCell;
    titleCell.value = title;
    grid->PrintSettings().header = {{1, firmCell}, {2, titleCell}};
    return grid;
}

void DumpGrid::FitTexts(GridCore& grid)
{
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        for (int col = 1; col <= grid.GetColCount(); ++col) {
            if (!grid.GetValueRowCol(row, col).isEmpty() && !grid.GetCoveredCellsRowCol(row, col))
                FitText(grid, row, col);
        }
    }
}

bool DumpGrid::Write(const COffer& offer, const CCoreGrid& grid)
{
    const bool layout = grid.SaveLayout(LayoutPath(offer));
    return WriteText(offer, grid) && layout;
}

QString DumpGrid::LayoutPath(const COffer& offer)
{
    return kDumpFolder + FileName(offer, false);
}

QString DumpGrid::FileName(const COffer& offer, bool textFile)
{
    const QString name = offer.Header().m_nIdOffer == -1 ? QStringLiteral("offerdmp") : QString::number(offer.Header().m_nIdOffer);
    return name + (textFile ? QStringLiteral(".txt") : QStringLiteral(".ogl"));
}

bool DumpGrid::WriteText(const COffer& offer, const GridCore& grid)
{
    const QString path = kDumpFolder + FileName(offer, true);
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(grid.ExportText(GridRange(0, 1, grid.GetRowCount(), grid.GetColCount())).toUtf8());
        if (file.commit())
            return true;
    }
    platform::showMessage(QStringLiteral("File %1 could not be opened!").arg(QFileInfo(path).absoluteFilePath()));
    return false;
}
