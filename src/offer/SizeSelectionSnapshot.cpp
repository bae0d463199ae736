/*
 * Keeps a copy of a fixed set of the offer's members, and can write that copy back or compare it
 * with the offer's present values. A single list of references, built by WrittenMembers, serves
 * all three uses: the constructor copies through it, Restore assigns through it and Matches copies
 * again and compares. A member added to that list is therefore saved, restored and compared
 * without any other change here.
 */
#include "offer/SizeSelectionSnapshot.h"

#include "offer/COffer.h"

#include <tuple>
#include <utility>

namespace {

// Every member the size selection writes, directly or through the offer's setters.
// Takes the offer's value groups, const or editable.
template <typename Unit, typename Figures, typename Limits, typename Treatment>
auto WrittenMembers(Unit& unit, Figures& figures, Limits& limits, Treatment& treatment)
{
    // Nothing is copied here: the tuple refers to the members themselves, so it may be used only
    // while the four groups exist. A saved value finds its member by position alone.
    return std::tie(
        // flows and the direct bindings of page 1
        unit.m_dSizingAirFlow, unit.m_nAirFlow, unit.m_nReturnAirFlow, unit.m_dMaxFaceVelocity, unit.m_bSwapParts,
        unit.m_bThermalBreak, unit.m_nAutoJunction,
        // casing options and the price total
        unit.m_nProfileSeries, unit.m_nPanelThicknessCode, unit.m_nInsulation, unit.m_nInnerMaterial,
        unit.m_nOuterMaterial, unit.m_nConstruction, unit.m_nTechCompartment, unit.m_nScrews, unit.m_nExecution,
        figures.m_curUnitPrice, unit.m_nBaseType, unit.m_nInspectionSide, unit.m_nConnectionSide,
        unit.m_nDrainPanMaterial, unit.m_nDamperMaterial, unit.m_nMonoblock,
        // the model of both parts
        unit.m_nIdModel, unit.m_strModelCode, unit.m_dFaceVelocity, unit.m_nModelNumber, unit.m_dHeight,
        unit.m_nInnerHeight, unit.m_dWidth, unit.m_nInnerWidth, figures.m_dReturnFaceVelocity,
        unit.m_strReturnModelCode, unit.m_nReturnModelNumber, unit.m_dReturnWidth, unit.m_dReturnHeight,
        unit.m_nReturnInnerHeight, unit.m_nReturnInnerWidth, unit.m_nIdReturnModel,
        // the model's catalogue limits
        limits.m_dPanel1, limits.m_dPanel2, limits.m_nFanMax, limits.m_nFanMin, limits.m_dDamperVelocity, limits.m_dDamperPanel3,
        limits.m_dDamperCut, limits.m_nFanMaxAT, limits.m_nFanMinAT, limits.m_nFanMaxZH,
        // design air of page 2
        treatment.m_dSummerOutdoorTemp, treatment.m_dSummerOutdoorRH, treatment.m_dSummerOutdoorFlow, treatment.m_dSummerRecircTemp,
        treatment.m_dSummerRecircRH, treatment.m_dSummerRecircFlow, treatment.m_dWinterOutdoorTemp, treatment.m_dWinterOutdoorRH,
        treatment.m_dWinterOutdoorFlow, treatment.m_dWinterRecircTemp, treatment.m_dWinterRecircRH, treatment.m_dWinterRecircFlow,
        treatment.m_bTreatmentCalc, treatment.m_bSizeRecovery, treatment.m_bSizePostHeater);
}

// From a const offer T is deduced as const, so a const double& has to become a plain double;
// otherwise the type would differ from the one Values stores.
template <typename... T>
std::tuple<std::remove_const_t<T>...> ValuesOf(const std::tuple<T&...>& members)
{
    return members;
}

} // namespace

struct SizeSelectionSnapshot::Values
{
    // The type is worked out from the list without any object being created, so it follows each
    // change of the list.
    decltype(ValuesOf(WrittenMembers(std::declval<UnitRow&>(), std::declval<UnitFigures&>(), std::declval<MachineLimits&>(), std::declval<TreatmentDesign&>()))) values;
};

SizeSelectionSnapshot::SizeSelectionSnapshot(const COffer& offer)
    : m_values(new Values{ValuesOf(WrittenMembers(offer.Unit(), offer.Figures(), offer.Limits(), offer.Treatment()))})
{
}

// The destructor is defined here because unique_ptr can delete Values only where its definition is
// known.
SizeSelectionSnapshot::~SizeSelectionSnapshot() = default;

void SizeSelectionSnapshot::Restore(COffer& offer) const
{
    // The assignment goes through the references into the members directly, not through the
    // offer's setters.
    WrittenMembers(offer.EditUnit(), offer.EditFigures(), offer.EditLimits(), offer.EditTreatment()) = m_values->values;
}

bool SizeSelectionSnapshot::Matches(const COffer& offer) const
{
    // The comparison is exact for floating-point values too, with no tolerance; a value changed
    // and then set back matches again.
    return ValuesOf(WrittenMembers(offer.Unit(), offer.Figures(), offer.Limits(), offer.Treatment())) == m_values->values;
}
