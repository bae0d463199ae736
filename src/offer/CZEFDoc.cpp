/*
 * Owns the offer and passes changes to the registered views. Commands are forwarded to the offer
 * or to the printing object, and UpdateAllViews carries the hints. No offer exists until
 * OnNewDocument has run, so the members that work on it test the pointer first.
 */
#include "offer/CZEFDoc.h"

#include "app/CVentHint.h"
#include "app/DocumentView.h"
#include "offer/OfferPrinting.h"
#include "offer/COffer.h"
#include "platform/commands/CommandState.h"
#include "platform/messages/MessageBox.h"

CZEFDoc::CZEFDoc() = default;

CZEFDoc::~CZEFDoc() = default;

void CZEFDoc::OnNewDocument()
{
    m_dDimensionTextHeight = 0.0;
    // Running this again destroys the previous offer, so a pointer taken earlier from GetOffer
    // dangles.
    m_pOffer = std::make_unique<COffer>();
    m_pOffer->EditSession().m_pDoc = this;
    m_nCopyUnitKey = -1;
}

CBaseSect* CZEFDoc::AddSection(int code, int index)
{
    CBaseSect* section = m_pOffer ? m_pOffer->CreateSection(code, index) : nullptr;
    if (!section) {
        platform::showMessage(QStringLiteral("Impossibile aggiungere nuova sezione"));
        return nullptr;
    }
    // Sent once the section exists; with a null sender, the view that asked for it is notified
    // too.
    UpdateAllViews(nullptr, HintSectionAdded);
    return section;
}

void CZEFDoc::SendVentHint(bool beforeSplit, bool sectionFlag)
{
    const CVentHint hint(beforeSplit, sectionFlag);
    // The hint lives on this stack frame and the views are called before it returns, so a view
    // must not keep its address.
    UpdateAllViews(nullptr, HintFanReselection, &hint);
}

void CZEFDoc::BuildOfferReport(CPrnGridView* view, int mode, WaitIndicator* wait, ProgressIndicator* progress)
{
    UpdateAllViews(nullptr, HintReportAboutToBeBuilt);
    if (m_pOffer && m_pPrinting)
        m_pPrinting->BuildReport(*m_pOffer, view, mode, wait, progress);
}

int CZEFDoc::PrintPriceDetail(int mode)
{
    return m_pOffer && m_pPrinting ? m_pPrinting->ShowPriceDetail(*m_pOffer, mode) : 0;
}

void CZEFDoc::OnUpdatePriceCalculation(platform::CommandState& state) const
{
    // a unit without sections has nothing to price
    state.Enable(m_pOffer && m_pOffer->GetSectionCount() > 0 && m_pOffer->AreAllSectionsReady()
                 && !m_pOffer->Session().m_bProductionMode);
}

void CZEFDoc::OnUpdatePrint(platform::CommandState& state) const
{
    state.Enable(CanPrint());
}

void CZEFDoc::OnUpdatePrintPreview(platform::CommandState& state) const
{
    state.Enable(CanPrint());
}

bool CZEFDoc::CanPrint() const
{
    if (!m_pOffer)
        return false;
    // A priced unit in production mode fails the first test; a unit with no sections and one
    // glossary line passes the second, even in production mode.
    return (!m_pOffer->Session().m_bProductionMode && m_pOffer->HasPrice())
        || (m_pOffer->GetSectionCount() == 0 && !m_pOffer->Lines().m_arrGlossaryLines.isEmpty());
}

void CZEFDoc::AddView(DocumentView* view)
{
    if (view && !m_views.contains(view))
        m_views.append(view);
}

void CZEFDoc::RemoveView(DocumentView* view)
{
    m_views.removeAll(view);
}

void CZEFDoc::UpdateAllViews(DocumentView* sender, int hint, const UpdateHint* object)
{
    // a view may come or go while it answers the hint
    const QList<DocumentView*> views = m_views;
    for (DocumentView* view : views) {
        // Skips a view that an earlier one removed during this loop; a view added meanwhile waits
        // for the next hint.
        if (view != sender && m_views.contains(view))
            view->OnUpdate(sender, hint, object);
    }
}
