// The internal panel list of the unit in production: the workshop's cut list of its casing under
// the firm's name, written into the dump folder, then previewed or printed.
#include "ui/CMainFrame.h"

#include "app/CLanguage.h"
#include "casing/ProductionListing.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "offer/DumpGrid.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/messages/UiTexts.h"
#include "platform/uikit/CommandRouter.h"
#include "reports/CCustGridView.h"
#include "reports/widgets/ReportPreviewWindow.h"
#include "ui/CommandIds.h"

namespace {

constexpr int kPreview = 1;
constexpr int kTextPanelList = 996600;
// the list is for the firm's own workshop, whatever firm the offers go out under
const QString kWorkshopFirm = QStringLiteral("KIRPOLANDA OY");

} // namespace

void CMainFrame::SetPanelListCommandHandlers()
{
    // enabled with the production data view, as production mode's other commands
    m_commands->setHandler(CommandId::PanelList, [this] { OnPanelList(); });
}

void CMainFrame::OnPanelList()
{
    m_lastPreview.SetPreviewed(PreviewKind::PanelList);
    SetActiveView(ProductionDataView());
    DumpPanelList(kPreview);
}

int CMainFrame::DumpPanelList(int mode)
{
    const COffer& offer = *m_document.GetOffer();
    std::unique_ptr<CCoreGrid> grid =
        DumpGrid::Start(kWorkshopFirm, platform::uiText(kTextPanelList, QStringLiteral("internal panel list")));
    if (!grid)
        return 0;
    QList<int> breaks = grid->GetRowBreaks();
    breaks.append(grid->GetRowCount() + 1);
    grid->SetRowBreaks(breaks);
    ProductionListing(offer, g_Language).Fill(*grid, grid->GetRowCount());
    DumpGrid::Write(offer, *grid);

    auto view = std::make_unique<CCustGridView>(std::move(grid));
    view->InitializeForPrint();
    if (mode == kPreview)
        return ShowPreview(std::move(view), [this] { OnFilePrint(); }, this) ? 1 : 0;
    return view->Print() ? 1 : 0;
}
