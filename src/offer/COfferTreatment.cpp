// The offer's air treatment: the flows of the treatment pages and the states of the treatment
// chart.
#include "offer/COffer.h"

#include "sections/base/CBaseSect.h"
#include "sections/mixing/CCamereMiscela.h"

#include <algorithm>
#include <cmath>

bool COffer::BalanceTreatmentFlows(TreatmentFlow edited)
{
    if (m_unit.m_nSplitIndex != -1)
        return false;
    const double airFlow = GetAirFlow(99);
    // the edited flow holds for both seasons; its partner makes up the unit's flow
    const double value = edited == TreatmentFlow::WinterOutdoor  ? m_treatment.m_dWinterOutdoorFlow
                         : edited == TreatmentFlow::WinterRecirc   ? m_treatment.m_dWinterRecircFlow
                         : edited == TreatmentFlow::SummerOutdoor  ? m_treatment.m_dSummerOutdoorFlow
                                                                   : m_treatment.m_dSummerRecircFlow;
    // neither flow runs backwards: a flow beyond the unit's takes all of it
    const double share = std::clamp(value, 0.0, std::max(airFlow, 0.0));
    const bool outdoorEdited = edited == TreatmentFlow::WinterOutdoor || edited == TreatmentFlow::SummerOutdoor;
    const double outdoor = outdoorEdited ? share : airFlow - share;
    const double recirc = outdoorEdited ? airFlow - share : share;
    m_treatment.SetSeasonFlows(outdoor, recirc);
    return true;
}

bool COffer::TakeMixingChamberShares()
{
    const auto* chamber = dynamic_cast<const CCamereMiscela*>(GetSection(m_unit.m_nSplitIndex));
    if (!chamber || chamber->GetTypeCode() != SectionType::ThreeDamperChamber || !chamber->m_pDamper2
        || !chamber->m_pDamper3)
        return false;
    // the third damper takes the outdoor air in and the second the recirculated air; the
    // chamber's own lets the exhaust air out
    const double outdoorDamper = std::max(chamber->m_pDamper3->airFlowM3h, 0.0);
    const double recircDamper = std::max(chamber->m_pDamper2->airFlowM3h, 0.0);
    if (outdoorDamper + recircDamper <= 0.0)
        return false;
    // what the chamber passes on is the supply part's flow, whatever the dampers' flows add up to
    const double airFlow = std::max(GetAirFlow(99), 0);
    const double outdoor = std::round(airFlow * outdoorDamper / (outdoorDamper + recircDamper));
    m_treatment.SetSeasonFlows(outdoor, airFlow - outdoor);
    return true;
}

void COffer::ShareTreatmentFlows()
{
    if (TakeMixingChamberShares())
        return;
    const double airFlow = std::max(GetAirFlow(99), 0);
    // a unit without a mixing part takes outdoor air only
    double outdoor = airFlow;
    if (HasMixingOrRecoveryPart(0)) {
        const double kept = m_unit.m_nSplitIndex != -1 ? GetAirFlow(-1) : m_treatment.m_dSummerOutdoorFlow;
        // neither flow runs backwards: an outdoor flow beyond the unit's takes all of it
        outdoor = std::clamp(kept, 0.0, airFlow);
    }
    // the two make up the supply flow
    m_treatment.SetSeasonFlows(outdoor, airFlow - outdoor);
}

namespace {

// The chart states of each section in unit order, collected through the offer's scratch list
// (left empty); a place without a section has none.
QList<QList<pnt>> SectionPoints(COffer& offer)
{
    QList<QList<pnt>> points;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        offer.EditTreatment().m_arrSectionPoints.clear();
        if (CBaseSect* section = offer.GetSection(i))
            section->AddConnectionPoints();
        points.append(offer.Treatment().m_arrSectionPoints);
    }
    offer.EditTreatment().m_arrSectionPoints.clear();
    return points;
}

} // namespace

QList<pnt> COffer::SeasonLine(bool winter)
{
    QList<pnt> line;
    for (const QList<pnt>& section : SectionPoints(*this)) {
        for (const pnt& point : section) {
            if (point.inverno == winter)
                line.append(point);
        }
    }
    return line;
}

QList<COffer::SectionTreatment> COffer::SectionTreatments()
{
    QList<SectionTreatment> treatments;
    const QList<QList<pnt>> points = SectionPoints(*this);
    for (int i = 0; i < points.size(); ++i) {
        // a section's states come as inlet and outlet pairs of one season
        for (const bool winter : {true, false}) {
            for (qsizetype j = 0; j + 1 < points[i].size(); j += 2) {
                const pnt& inlet = points[i][j];
                const pnt& outlet = points[i][j + 1];
                if (inlet.inverno == winter && outlet.inverno == winter)
                    treatments.append({i, winter, inlet, outlet});
            }
        }
    }
    return treatments;
}

void COffer::BuildTreatmentPoints()
{
    // each season's line on its own: a coil of the other season between two sections does not
    // join their states
    m_treatment.m_arrTreatmentSteps = SeasonLine(true);
    QList<pnt> summer = SeasonLine(false);
    if (!summer.isEmpty())
        summer.front().nuovoTratto = true;
    m_treatment.m_arrTreatmentSteps.append(summer);
    if (m_treatment.m_dWinterRecircFlow <= 0.0)
        return;
    const CBaseSect* atSplit = m_unit.m_nSplitIndex >= 0 ? GetSection(m_unit.m_nSplitIndex) : nullptr;
    const bool mixedAtSplit = atSplit && atSplit->GetTypeCode() == SectionType::ThreeDamperChamber;
    if (!mixedAtSplit && m_treatment.m_bSizeRecovery != 0)
        return;
    // a winter and a summer line from the recirculated to the outdoor air
    m_treatment.m_arrTreatmentSteps.append({m_treatment.m_dWinterRecircTemp, m_treatment.m_dWinterRecircRH, true, true});
    m_treatment.m_arrTreatmentSteps.append({m_treatment.m_dWinterOutdoorTemp, m_treatment.m_dWinterOutdoorRH, true, false});
    m_treatment.m_arrTreatmentSteps.append({m_treatment.m_dSummerOutdoorTemp, m_treatment.m_dSummerOutdoorRH, false, true});
    m_treatment.m_arrTreatmentSteps.append({m_treatment.m_dSummerRecircTemp, m_treatment.m_dSummerRecircRH, false, false});
}
