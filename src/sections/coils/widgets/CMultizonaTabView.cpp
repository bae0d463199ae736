#include "sections/coils/widgets/CMultizonaTabView.h"

#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CMultizonaSect.h"
#include "sections/coils/widgets/CBatteriaBaseView.h"
#include "sections/coils/widgets/CMultizonaTab1.h"

namespace {

// A coil without the kind it stands for takes it; a coil that has it keeps its inputs.
void GiveKind(CBatteriaSect& coil, int typeCode)
{
    if (coil.GetTypeCode() != typeCode)
        coil.SetCoilType(typeCode);
}
} // namespace

CMultizonaTabView::CMultizonaTabView(CZEFDoc* document, QWidget* parent)
    : CTabFormView(parent), m_pDocument(document)
{
}

void CMultizonaTabView::OnInitialUpdate()
{
    auto* section = dynamic_cast<CMultizonaSect*>(m_pSect);
    if (!section)
        return;
    section->AttachCoils();
    // the page reads the section's catalogue rows, which sets its choices to their defaults: the
    // unit's load gives the stored choices only after the view is made
    auto* own = dynamic_cast<CMultizonaTab1*>(AddSectionPage(kSectionText, CMultizonaTab1::kClassName, m_pDocument, *section));
    if (!own)
        return;
    own->OnInitialUpdate();
    own->LoadPage();

    const struct
    {
        CBatteriaSect& coil;
        int typeCode;
        int label;
    } coils[] = {{section->HeatingCoil(), SectionType::HeatingWaterCoil, kHeatingCoilText},
                 {section->CoolingCoil(), SectionType::CoolingWaterCoil, kCoolingCoilText}};
    for (const auto& [coil, typeCode, label] : coils) {
        GiveKind(coil, typeCode);
        CBaseView* page = AddSectionPage(label, CBatteriaBaseView::kClassName, m_pDocument, coil);
        if (!page)
            return;
        page->OnInitialUpdate();
    }
    SetSectionTabImages();
    ActivateTab(SectionPage);
}

bool CMultizonaTabView::UpdateData(bool save)
{
    bool taken = true;
    for (int tab = 0; tab < count(); ++tab) {
        if (auto* page = dynamic_cast<CBaseView*>(widget(tab)))
            taken = page->UpdateData(save) && taken;
    }
    return taken;
}

void CMultizonaTabView::OnPaneViewShown(int code)
{
    for (int tab = 0; tab < count(); ++tab) {
        if (auto* page = dynamic_cast<CBaseView*>(widget(tab)))
            page->OnPaneViewShown(code);
    }
}
