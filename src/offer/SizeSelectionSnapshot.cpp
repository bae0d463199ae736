#include "offer/SizeSelectionSnapshot.h"

#include "offer/COffer.h"

#include <tuple>
#include <utility>

namespace {

// Every member the size selection writes, directly or through the offer's setters.
template <typename Offer>
auto WrittenMembers(Offer& o)
{
    return std::tie(
        // flows and the direct bindings of page 1
        o.m_dSizingAirFlow, o.m_nAirFlow, o.m_nReturnAirFlow, o.m_dMaxFaceVelocity, o.m_bSwapParts,
        o.m_bThermalBreak, o.m_nAutoJunction,
        // casing options and the price total
        o.m_nProfileSeries, o.m_nPanelThicknessCode, o.m_nInsulation, o.m_nInnerMaterial,
        o.m_nOuterMaterial, o.m_nConstruction, o.m_nTechCompartment, o.m_nScrews, o.m_nExecution,
        o.m_curUnitPrice, o.m_nBaseType, o.m_nInspectionSide, o.m_nConnectionSide,
        o.m_nDrainPanMaterial, o.m_nDamperMaterial, o.m_nMonoblock,
        // the model of both parts
        o.m_nIdModel, o.m_strModelCode, o.m_dFaceVelocity, o.m_nModelNumber, o.m_dHeight,
        o.m_nInnerHeight, o.m_dWidth, o.m_nInnerWidth, o.m_dReturnFaceVelocity,
        o.m_strReturnModelCode, o.m_nReturnModelNumber, o.m_dReturnWidth, o.m_dReturnHeight,
        o.m_nReturnInnerHeight, o.m_nReturnInnerWidth, o.m_nIdReturnModel,
        // the model's catalogue limits
        o.m_dPanel1, o.m_dPanel2, o.m_nFanMax, o.m_nFanMin, o.m_dDamperVelocity, o.m_dDamperPanel3,
        o.m_dDamperCut, o.m_nFanMaxAT, o.m_nFanMinAT, o.m_nFanMaxZH,
        // design air of page 2
        o.m_dSummerOutdoorTemp, o.m_dSummerOutdoorRH, o.m_dSummerOutdoorFlow, o.m_dSummerRecircTemp,
        o.m_dSummerRecircRH, o.m_dSummerRecircFlow, o.m_dWinterOutdoorTemp, o.m_dWinterOutdoorRH,
        o.m_dWinterOutdoorFlow, o.m_dWinterRecircTemp, o.m_dWinterRecircRH, o.m_dWinterRecircFlow,
        o.m_bTreatmentCalc, o.m_bSizeRecovery, o.m_bSizePostHeater);
}

template <typename... T>
std::tuple<std::remove_const_t<T>...> ValuesOf(const std::tuple<T&...>& members)
{
    return members;
}

} // namespace

struct SizeSelectionSnapshot::Values
{
    decltype(ValuesOf(WrittenMembers(std::declval<COffer&>()))) values;
};

SizeSelectionSnapshot::SizeSelectionSnapshot(const COffer& offer)
    : m_values(new Values{ValuesOf(WrittenMembers(offer))})
{
}

SizeSelectionSnapshot::~SizeSelectionSnapshot() = default;

void SizeSelectionSnapshot::Restore(COffer& offer) const
{
    WrittenMembers(offer) = m_values->values;
}

bool SizeSelectionSnapshot::Matches(const COffer& offer) const
{
    return ValuesOf(WrittenMembers(offer)) == m_values->values;
}
