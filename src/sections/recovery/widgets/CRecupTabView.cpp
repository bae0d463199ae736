/*
 * Builds a recovery section's selection form, for a plate or a wheel, and its damper page, and
 * carries requests between them. The section must be set before OnInitialUpdate, which stops at
 * the first page it cannot get. Afterwards the damper page's request runs the form's OnCalculate,
 * while a plate section's refresh request reaches the form through OnRefreshGrid.
 */
#include "sections/recovery/widgets/CRecupTabView.h"

#include "sections/base/SectionTypeCodes.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/widgets/CRecupRotativoView.h"
#include "sections/recovery/widgets/CRecupSerrandeTab.h"
#include "sections/recovery/widgets/CRecupStaticoView.h"

#include <QPointer>

CRecupTabView::CRecupTabView(CZEFDoc* document, QWidget* parent) : CTabFormView(parent), m_pDocument(document)
{
}

CRecupTabView::~CRecupTabView()
{
    // Only a plate was given the callback, so the cast skips a heat wheel and an unset section.
    if (auto* plate = dynamic_cast<CRecupStaticoSect*>(m_pSect))
        plate->SetGridRefreshRequest({});
}

RecoveryFormView* CRecupTabView::SelectionForm() const
{
    return dynamic_cast<RecoveryFormView*>(GetTabView(SelectionPage));
}

CRecupSerrandeTab* CRecupTabView::Dampers() const
{
    return qobject_cast<CRecupSerrandeTab*>(GetTabView(DamperPage));
}

CBaseView* CRecupTabView::AddPage(int labelText, const char* viewClass)
{
    // Callers check m_pSect first, because it is dereferenced here.
    return AddSectionPage(labelText, viewClass, m_pDocument, *m_pSect);
}

void CRecupTabView::OnInitialUpdate()
{
    if (!m_pSect)
        return;
    const bool plate = m_nTypeCode == SectionType::PlateRecovery;
    CBaseView* form = plate ? AddPage(kPlateText, CRecupStaticoView::kClassName)
                            : AddPage(kWheelText, CRecupRotativoView::kClassName);
    if (!form)
        return;
    form->OnInitialUpdate();

    auto* dampers = dynamic_cast<CRecupSerrandeTab*>(AddPage(kDampersText, CRecupSerrandeTab::kClassName));
    if (!dampers)
        return;
    dampers->OnInitialUpdate();
    if (!plate) {
        dampers->SetTitles(CRecupSerrandeTab::kExhaustDamperText, CRecupSerrandeTab::kRecirculationDamperText,
                           CRecupSerrandeTab::kOutdoorDamperText);
    }
    // the page lives in this view and goes with it
    dampers->SetSelectionRequest([this] {
        // Looked up at each request, so a form that is not there is skipped.
        if (RecoveryFormView* selection = SelectionForm())
            selection->OnCalculate();
    });
    SetSectionTabImages();
    ActivateTab(DamperPage);

    if (auto* plateSection = dynamic_cast<CRecupStaticoSect*>(m_pSect)) {
        plateSection->SetGridRefreshRequest([view = QPointer<CRecupTabView>(this)](bool) {
            // The QPointer turns null once the view is destroyed, and a late request then does
            // nothing.
            if (view)
                view->OnRefreshGrid(0, true);
        });
    }
}

bool CRecupTabView::UpdateData(bool save)
{
    auto* form = dynamic_cast<CBaseView*>(GetTabView(SelectionPage));
    return form ? form->UpdateData(save) : true;
}

void CRecupTabView::OnPaneViewShown(int code)
{
    // The search is recursive, so CBaseView widgets nested inside a page hear it too.
    for (QWidget* window : findChildren<QWidget*>()) {
        if (auto* page = dynamic_cast<CBaseView*>(window))
            page->OnPaneViewShown(code);
    }
}

void CRecupTabView::OnRefreshGrid(qint16, bool)
{
    if (auto* form = dynamic_cast<CBaseView*>(GetTabView(SelectionPage)))
        form->OnRefreshGrid(0, true);
}
