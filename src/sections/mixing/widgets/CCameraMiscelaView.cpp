#include "sections/mixing/widgets/CCameraMiscelaView.h"

#include "app/InterfaceText.h"
#include "sections/base/widgets/FormTexts.h"
#include "offer/UnitRow.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"
#include "sections/mixing/CCamereMiscela.h"
#include "sections/mixing/MixingChamberCodes.h"
#include "sections/mixing/widgets/CBaseGridRT.h"

CCameraMiscelaView::CCameraMiscelaView(CZEFDoc* document, QWidget* parent)
    : CTabFormView(parent), m_pDocument(document)
{
}

CCameraMiscelaView::~CCameraMiscelaView() = default;

void CCameraMiscelaView::OnInitialUpdate()
{
    m_pChamber = dynamic_cast<CCamereMiscela*>(m_pSect);
    if (!m_pChamber)
        return;
    CCamereMiscela& chamber = *m_pChamber;
    const bool threeDampers = chamber.GetTypeCode() == SectionType::ThreeDamperChamber;
    if (!AddPage(chamber, chamber.AccessoryCatalogueType(), ChamberTabText()))
        return;
    if (CCamereMiscela* second = chamber.m_pDamper2.get()) {
        second->m_pUnit = chamber.m_pUnit;
        if (!AddPage(*second, second->AccessoryCatalogueType(),
                     threeDampers ? kRecirculationDamperText : kReturnDamperText))
            return;
    }
    if (CCamereMiscela* third = chamber.m_pDamper3.get()) {
        third->m_pUnit = chamber.m_pUnit;
        if (!AddPage(*third, third->AccessoryCatalogueType(), kOutdoorDamperText))
            return;
    }
    SetSectionTabImages();
}

bool CCameraMiscelaView::AddPage(CCamereMiscela& object, int pageType, int labelText)
{
    CBaseView* page = AddSectionPage(labelText, CBaseGridRT::kClassName, m_pDocument, object);
    if (!page)
        return false;
    // the page loads the rows of the type it reads, which also resets the object's choices to
    // their defaults: the unit loader gives the stored choices only after the view is made
    const CCamereMiscela::ScopedTypeCode readAs(object, pageType);
    page->OnInitialUpdate();
    return true;
}

int CCameraMiscelaView::ChamberTabText() const
{
    if (m_pChamber->m_pDamper3)
        return kExhaustDamperText;
    if (m_pChamber->m_pDamper2)
        return kOutdoorDamperText;
    return OneDamperTabText(true);
}

int CCameraMiscelaView::OneDamperTabText(bool splitNeighbourInSupplyPart) const
{
    const SectionUnit* offer = m_pChamber->m_pUnit;
    const int split = offer ? offer->Unit().m_nSplitIndex : -1;
    // the 1-based position against the 0-based split index: the chamber just before the split's
    // section counts into the supply part at set-up, not when the unit is recomputed
    const int position = m_pChamber->GetPosition();
    if (split == -1 || position < split || (position == split && !splitNeighbourInSupplyPart))
        return kDamperText;
    return kSupplyPartDamperText;
}

void CCameraMiscelaView::OnUpdate(DocumentView*, int hint, const UpdateHint*)
{
    if (!m_pChamber)
        return;
    switch (hint) {
    case HintWriteControls:
        if (!m_pChamber->m_pDamper2 && !m_pChamber->m_pDamper3 && count() > 0)
        {
            setTabText(0, InterfaceText(OneDamperTabText(false)));
            KeepTabTextNumber(*widget(0), OneDamperTabText(false));
        }
        break;
    case HintRecompute:
        if (const SectionUnit* offer = m_pChamber->m_pUnit;
            offer && offer->GetNetWidth(m_pChamber->GetPosition()) >= kWideUnitNetWidth) {
            m_pChamber->OnAccessoryChanged(MixingChamberCode::kDamperExecutionKind,
                                           m_pChamber->GetAccessoryValue(MixingChamberCode::kDamperExecutionKind));
        }
        break;
    default:
        // the pages save their controls on the hints that ask for it themselves
        break;
    }
}

bool CCameraMiscelaView::UpdateData(bool save)
{
    if (!save) {
        for (int tab = 0; tab < count(); ++tab) {
            if (auto* page = dynamic_cast<CBaseView*>(widget(tab)))
                page->UpdateData(false);
        }
    }
    return true;
}
