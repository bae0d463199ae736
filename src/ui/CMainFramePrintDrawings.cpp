// The production drawing of a unit built for its printed report: the production views do it
// unseen, and the window is back on the unit drawing afterwards.
#include "ui/CMainFrame.h"

#include "casing/widgets/CProduzioneInfoView.h"
#include "drawings/ProductionDrawing.h"
#include "drawings/widgets/CProduzioneDwgView.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "production/CasingModel.h"

bool CMainFrame::BuildProductionDrawingsForPrint()
{
    COffer& offer = *m_document.GetOffer();
    ProductionDrawing& drawing = m_pDrawingView->Drawing();
    auto* editor = qobject_cast<CProduzioneInfoView*>(ProductionDataView());
    // the casing is built for a printed sheet: simplified
    const auto setBuilding = [&](bool building) {
        offer.EditSession().m_bBuildingDrawing = building;
        drawing.m_bSimplified = building;
        offer.UnitCasing().m_productionView.simplifiedDrawing = building;
    };
    setBuilding(true);
    if (!editor || !m_pDrawingView->OnRefreshViews()) {
        setBuilding(false);
        return false;
    }
    editor->EnterProduction();
    setBuilding(false);
    editor->ShowPlanAndApply();
    if (offer.Header().m_bSaveCadFile)
        m_pDrawingView->SaveDrawingToFolder(ProductionDrawing::kSaveToOfferFolder);
    if (offer.Header().m_bPrintCadSheet)
        m_pDrawingView->SaveDrawingToFolder(0);

    // the unit drawing again, out of production
    if (m_bProductionMode)
        OnToggleProductionView();
    else
        editor->LeaveProduction();
    offer.EditSession().m_bProductionView = false;
    return true;
}
