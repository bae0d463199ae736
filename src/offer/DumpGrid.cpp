#include "offer/DumpGrid.h"

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/grid/CCoreGrid.h"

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

bool DumpGrid::Write(const COffer& offer, const CCoreGrid& grid)
{
    const bool layout = grid.SaveLayout(LayoutPath(offer));
    return offer.WriteDumpTextFile(grid) && layout;
}

QString DumpGrid::LayoutPath(const COffer& offer)
{
    return kDumpFolder + offer.GetDumpFileName(false);
}
