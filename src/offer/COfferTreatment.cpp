// The offer's air treatment: the flows of the treatment pages and the states of the treatment
// chart.
#include "offer/COffer.h"

#include "sections/base/CBaseSect.h"

namespace {

} // namespace

bool COffer::BalanceTreatmentFlows(TreatmentFlow edited)
{
    if (m_nSplitIndex != -1)
        return false;
    const double airFlow = GetAirFlow(99);
    // the edited flow holds for both seasons; its partner makes up the unit's flow
    const double value = edited == TreatmentFlow::WinterOutdoor  ? m_dWinterOutdoorFlow
                         : edited == TreatmentFlow::WinterRecirc   ? m_dWinterRecircFlow
                         : edited == TreatmentFlow::SummerOutdoor  ? m_dSummerOutdoorFlow
                                                                   : m_dSummerRecircFlow;
    const bool outdoorEdited = edited == TreatmentFlow::WinterOutdoor || edited == TreatmentFlow::SummerOutdoor;
    const double outdoor = outdoorEdited ? value : airFlow - value;
    const double recirc = outdoorEdited ? airFlow - value : value;
    m_dWinterOutdoorFlow = m_dSummerOutdoorFlow = outdoor;
    m_dWinterRecircFlow = m_dSummerRecircFlow = recirc;
    return true;
}

void COffer::BuildTreatmentPoints()
{
    m_arrTreatmentSteps.clear();
    for (int i = 0; i < GetSectionCount(); ++i) {
        CBaseSect* section = GetSection(i);
        if (!section)
            continue;
        m_arrSectionPoints.clear();
        section->AddConnectionPoints();
        m_arrTreatmentSteps.append(m_arrSectionPoints);
    }
    if (m_dWinterRecircFlow <= 0.0)
        return;
    const CBaseSect* atSplit = m_nSplitIndex >= 0 ? GetSection(m_nSplitIndex) : nullptr;
    const bool mixedAtSplit = atSplit && atSplit->GetTypeCode() == SectionType::ThreeDamperChamber;
    if (!mixedAtSplit && m_bSizeRecovery != 0)
        return;
    // a winter and a summer line from the recirculated to the outdoor air
    m_arrTreatmentSteps.append({m_dWinterRecircTemp, m_dWinterRecircRH, true, true});
    m_arrTreatmentSteps.append({m_dWinterOutdoorTemp, m_dWinterOutdoorRH, true, false});
    m_arrTreatmentSteps.append({m_dSummerOutdoorTemp, m_dSummerOutdoorRH, false, true});
    m_arrTreatmentSteps.append({m_dSummerRecircTemp, m_dSummerRecircRH, false, false});
}
