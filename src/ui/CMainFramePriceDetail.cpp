// The price detail command, which previews the unit's price detail once every section is
// complete, and the switch that makes the unit follow each change.
#include "ui/CMainFrame.h"

#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "platform/uikit/CommandRouter.h"
#include "ui/CommandIds.h"

namespace {

constexpr int kPreview = 1;

} // namespace

void CMainFrame::SetPriceDetailCommandHandlers()
{
    m_commands->setHandler(CommandId::PriceDetailPreview, [this] { OnPriceDetail(); });
    m_commands->setUpdateHandler(CommandId::PriceDetailPreview, [this](platform::CommandState& state) {
        state.Enable(m_document.GetOffer()->AreAllSectionsReady());
    });
    m_commands->setHandler(CommandId::RecomputeOnChange, [this] { OnToggleRecompute(); });
    m_commands->setUpdateHandler(CommandId::RecomputeOnChange,
                                 [this](platform::CommandState& state) { state.SetCheck(m_bRecomputeOnChange); });
}

void CMainFrame::OnPriceDetail()
{
    // the price counts the junctions that a complete unit needs
    ArrangeJunctions();
    m_document.UpdateAllViews(nullptr, HintWriteGrids);
    // a detail cancelled in its wait window shows nothing to print again
    if (m_document.PrintPriceDetail(kPreview) != 0)
        m_lastPreview.SetPreviewed(PreviewKind::PriceDetail);
    UpdateUnitBar();
}

void CMainFrame::OnToggleRecompute()
{
    m_bRecomputeOnChange = !m_bRecomputeOnChange;
    if (m_bRecomputeOnChange)
        RecomputeUnit();
}
