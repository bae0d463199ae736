/*
 * Gives a section with a hinged access door its drawing symbol, its extra description and its
 * production parts. The symbol depends on where the section stands in the unit, the parts on the
 * unit's execution. Apart from the symbol's initial set-up, which is left to the base class, both
 * read the unit through Offer().
 */
#include "sections/other/CAccessSect.h"

#include "app/AppGlobals.h"
#include "app/InterfaceText.h"
#include "offer/SectionRowState.h"
#include "offer/UnitRow.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionUnit.h"

namespace {

constexpr int kExtraDescriptionText = 102340; // "Section with a hinged access door"
// the unit's hygienic executions, which put a drain pan under the sections
constexpr int kHygienic = 1;
constexpr int kHygienicForHospitals = 2;

} // namespace

CAccessSect::CAccessSect(int typeCode)
    : CBaseSectGrid(typeCode)
{
    ApplyKind(typeCode);
    m_price.lines.resize(1);
}

void CAccessSect::UpdateSymbolName(bool initialise)
{
    if (initialise) {
        CBaseSectGrid::UpdateSymbolName(initialise);
        return;
    }
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    const bool pastSecondRowMarker = StandsPastSecondRowMarker();

    QString name = SymbolStem();
    // With the marker at 0, a section past it gets the "vert" drawing. With any other marker it
    // keeps the plain drawing and has its feet cut below instead.
    if (offer.UnitCasing().m_nSecondRowMarker == 0 && pastSecondRowMarker)
        name += QStringLiteral("vert");
    name += QStringLiteral(".emf");
    m_symbol.fileName = name;
    m_symbol.picture.Load(g_DrawingsPath + name);

    // The split index itself belongs to the upper deck: with index 3 in a vertical unit, position
    // 3 is still upper and 4 is not.
    const bool upperDeck = offer.Unit().m_bVertical && p <= offer.Unit().m_nSplitIndex;
    // Any one of these places is enough to cut the feet; otherwise the unit's arrangement decides.
    if ((offer.UnitCasing().m_nSecondRowMarker != 0 && pastSecondRowMarker) || upperDeck || m_place.onTop
        || p < offer.Row().m_nFrontUpperFirst)
        m_symbol.variant = SymbolState::kFeetCut;
    else
        CutSymbolFeet(offer.Unit().m_nArrangement);
}

void CAccessSect::GetExtraDescription(QStringList& texts)
{
    texts.append(PrintText(kExtraDescriptionText));
}

bool CAccessSect::NeedsPartition(bool)
{
    return false;
}

void CAccessSect::ComputeFrameProfiles(infoPannelliSezione& module)
{
    // An incomplete section leaves the module untouched, its inUse value included.
    if (!IsComplete())
        return;
    // Slots above 0 are switched off, so the base class works out profiles only for the others.
    if (module.slot > 0) {
        module.inUse = 0;
        return;
    }
    CBaseSectGrid::ComputeFrameProfiles(module);
}

void CAccessSect::BuildProductionParts(infoPannelliSezione& module)
{
    if (UnitHasDrainPans()) {
        // a joint with the next section takes the frame profile off the pan
        const double profile = GetNeighbourKind(2) != 0 ? Offer().GetProfileSize() : 0.0;
        // A length of 600 with a profile of 40 gives a pan of 560 beside a neighbour, and the full
        // 600 without one.
        BuildDrainPans(module, GetLength() - profile, this);
    }
    // Panels are divided with or without pans, and after them.
    AddPanelDivisions(module, -2, 1);
}

bool CAccessSect::UnitHasDrainPans() const
{
    const int execution = Offer().Unit().m_nExecution;
    return execution == kHygienic || execution == kHygienicForHospitals;
}
