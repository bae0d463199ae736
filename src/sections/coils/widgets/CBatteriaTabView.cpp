/*
 * Keeps a coil's form in the first tab and decides when a check page stands beside it. The set-up
 * builds the form, then a check page if the coil's inputs ask for one; each later showing of the
 * pane goes through RefreshPages, which looks at the neighbouring sections again and adds or
 * removes that page. Both pages work on the section in m_pSect, so it must be set before the
 * initial update, and loading or saving is passed on to the pages in turn.
 */
#include "sections/coils/widgets/CBatteriaTabView.h"

#include "offer/CZEFDoc.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/widgets/CBatteriaBaseView.h"
#include "sections/coils/widgets/CBatteriaVerificaPage.h"

namespace {

// These are positions, not identities: the form has to be added first, and HasCheckTab takes a
// second tab to be the check page.
constexpr int kFormTab = 0;
constexpr int kCheckTab = 1;
constexpr qint32 kHeatingFunction = 1;

// A null section gives false, so callers can pass a missing neighbour straight in.
bool IsHeatingWaterCoilOrHeater(const CBaseSect* section)
{
    return section
           && (section->GetTypeCode() == SectionType::HeatingWaterCoil
               || section->GetTypeCode() == SectionType::ElectricHeater);
}

} // namespace

CBatteriaTabView::CBatteriaTabView(CZEFDoc* document, QWidget* parent)
    : CTabFormView(parent), m_pDocument(document)
{
}

CBatteriaSect* CBatteriaTabView::Coil() const
{
    return dynamic_cast<CBatteriaSect*>(m_pSect);
}

int CBatteriaTabView::FormTabText() const
{
    const CBatteriaSect& coil = *Coil();
    // Either flag alone makes a heating coil lose its plain caption: a water coil with only
    // upstreamHeated set is labelled kPostHeatingText, not kHeatingWaterText.
    const bool plainHeating = !coil.inputs.postHeating && !coil.inputs.upstreamHeated;
    switch (coil.GetTypeCode()) {
    case SectionType::HeatingWaterCoil: return plainHeating ? kHeatingWaterText : kPostHeatingText;
    case SectionType::ElectricHeater: return plainHeating ? kElectricHeaterText : kPostHeatingText;
    case SectionType::CoolingWaterCoil: return kCoolingWaterText;
    case SectionType::DirectExpansionCoil: return kDirectExpansionText;
    case SectionType::CondenserCoil: return kCondenserText;
    default: return 0;
    }
}

void CBatteriaTabView::OnInitialUpdate()
{
    CBatteriaSect* coil = Coil();
    if (!coil)
        return;
    coil->CheckUpstreamSections();
    CBaseView* form = AddSectionPage(FormTabText(), CBatteriaBaseView::kClassName, m_pDocument, *coil,
                                     QStringLiteral("Unable to create tabview 1"));
    if (!form)
        return;
    form->OnInitialUpdate();
    SetSectionTabImages();
    ActivateTab(kFormTab);

    coil->CheckUpstreamSections();
    // A heating coil gets the page here only as a post-heating coil without upstream heat;
    // postHeating and upstreamHeated both set gives none. Any other function value gets it without
    // a look at the neighbours, which RefreshCheckTab examines later.
    if (coil->inputs.function != kHeatingFunction || (coil->inputs.postHeating && !coil->inputs.upstreamHeated)) {
        const bool plainCheck = coil->GetTypeCode() == SectionType::CoolingWaterCoil || coil->inputs.upstreamHeated;
        AddCheckTab(plainCheck ? kCheckText : kPostHeatingCheckText, QStringLiteral("Unable to create tabview 2"));
    }
}

bool CBatteriaTabView::AddCheckTab(int captionText, const QString& errorText)
{
    CBaseView* page = AddSectionPage(captionText, CBatteriaVerificaPage::kClassName, m_pDocument, *Coil(), errorText);
    if (!page)
        return false;
    page->OnInitialUpdate();
    SetSectionTabImages();
    return true;
}

// The page may be the one whose hint asked for the refresh: it lets go of the coil and the
// document now and goes once the event loop has it.
void CBatteriaTabView::RemoveCheckTab()
{
    // With no second tab this returns at once, so callers need not ask HasCheckTab first.
    QWidget* page = GetTabView(kCheckTab);
    if (!page)
        return;
    if (auto* follower = dynamic_cast<DocumentView*>(page); follower && m_pDocument)
        m_pDocument->RemoveView(follower);
    // From here the page's Coil() is null, so its update, save and calculate handlers return early
    // during the time left until deletion.
    dynamic_cast<CBaseView*>(page)->m_pSect = nullptr;
    RemoveTab(kCheckTab);
    page->deleteLater();
}

void CBatteriaTabView::RefreshCheckTab()
{
    CBatteriaSect* coil = Coil();
    SectionUnit* offer = coil ? coil->m_pUnit : nullptr;
    if (!offer || !GetTabView(kFormTab))
        return;
    const int position = coil->GetPosition();
    if (coil->GetTypeCode() == SectionType::CoolingWaterCoil) {
        // the section before the coil; a coil at the first position has none
        const int before = position - 2;
        if (IsHeatingWaterCoilOrHeater(before >= 0 ? offer->GetSection(before) : nullptr)) {
            if (HasCheckTab()) {
                // The form becomes the current tab while the check page still has its coil and its
                // place.
                ActivateTab(kFormTab);
                RemoveCheckTab();
            }
        } else if (!HasCheckTab()) {
            AddCheckTab(kCheckText, QStringLiteral("Unable to create tabview"));
        }
        return;
    }
    if (!coil->inputs.postHeating) {
        RemoveCheckTab();
        return;
    }
    bool secondPostHeating = false;
    // Starting at index position skips the coil itself: for position 2 the search begins with the
    // third section. It stops at the first later heater with upstreamHeated set. The reference
    // cast throws if a section with one of these type codes is not a CBatteriaSect.
    for (int index = position; index < offer->GetSectionCount() && !secondPostHeating; ++index) {
        const CBaseSect* section = offer->GetSection(index);
        if (IsHeatingWaterCoilOrHeater(section))
            secondPostHeating = dynamic_cast<const CBatteriaSect&>(*section).inputs.upstreamHeated;
    }
    if (!HasCheckTab() && !secondPostHeating)
        AddCheckTab(kPostHeatingCheckText, QStringLiteral("Unable to create tabview"));
    else if (HasCheckTab() && secondPostHeating)
        RemoveCheckTab();
}

void CBatteriaTabView::RefreshPages()
{
    // The current page is looked up only after this, since the refresh can remove the page that
    // was current.
    RefreshCheckTab();
    if (auto* current = dynamic_cast<CBaseView*>(GetTabView(-1)))
        current->OnPaneViewShown(0);
    update();
}

void CBatteriaTabView::OnPaneViewShown(int)
{
    RefreshPages();
}

void CBatteriaTabView::OnTabPageLeaving()
{
    if (auto* check = dynamic_cast<CBaseView*>(GetTabView(kCheckTab)))
        check->OnPaneViewHidden(0);
    update();
}

bool CBatteriaTabView::UpdateData(bool save)
{
    bool taken = true;
    for (int tab = 0; tab < count(); ++tab) {
        if (auto* page = dynamic_cast<CBaseView*>(widget(tab)))
            taken = page->UpdateData(save) && taken;
    }
    return taken;
}

void CBatteriaTabView::OnRefreshGrid(qint16 mode, bool highlight)
{
    if (auto* form = dynamic_cast<CBaseView*>(GetTabView(kFormTab)))
        form->OnRefreshGrid(mode, highlight);
}
