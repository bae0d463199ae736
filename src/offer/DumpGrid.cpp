/*
 * Creates dump grids from a template and writes them out as a layout and a text copy. A caller
 * fills the grid from Start and hands it to Write, which fits the texts before saving. Both files
 * take their name from FileName, so they differ in the extension alone.
 */
#include "offer/DumpGrid.h"

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridTextFit.h"
#include "platform/messages/MessageBox.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kTemplate = QStringLiteral("emptydmp.ogl");
const QString kDumpFolder = QStringLiteral("dmp/");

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
    GridTextFit::Fit(grid, 1, grid.GetRowCount(), GridTextFit::Aligned::KeepInPlace);
}

bool DumpGrid::Write(const COffer& offer, CCoreGrid& grid)
{
    FitTexts(grid);
    const bool layout = grid.SaveLayout(LayoutPath(offer));
    // WriteText stands left of the && so that the text copy is still attempted when the layout
    // failed.
    return WriteText(offer, grid) && layout;
}

QString DumpGrid::LayoutPath(const COffer& offer)
{
    return kDumpFolder + FileName(offer, false);
}

QString DumpGrid::FileName(const COffer& offer, bool textFile)
{
    // Key 1234 gives "1234.ogl" and "1234.txt"; key -1 gives "offerdmp.ogl" and "offerdmp.txt".
    const QString name = offer.Header().m_nIdOffer == -1 ? QStringLiteral("offerdmp") : QString::number(offer.Header().m_nIdOffer);
    return name + (textFile ? QStringLiteral(".txt") : QStringLiteral(".ogl"));
}

bool DumpGrid::WriteText(const COffer& offer, const GridCore& grid)
{
    const QString path = kDumpFolder + FileName(offer, true);
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // A failed write makes commit return false, so its result needs no test here.
        file.write(grid.ExportText(GridRange(0, 1, grid.GetRowCount(), grid.GetColCount())).toUtf8());
        if (file.commit())
            return true;
    }
    platform::showMessage(QStringLiteral("File %1 could not be opened!").arg(QFileInfo(path).absoluteFilePath()));
    return false;
}
