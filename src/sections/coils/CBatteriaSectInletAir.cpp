#include "sections/coils/CBatteriaSect.h"

#include "air/AirStateLimits.h"
#include "offer/TreatmentDesign.h"
#include "offer/UnitRow.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"

#include <optional>

namespace {

using AirState = CBaseSect::AirState;

// The treatment states a coil may take: the coil engine refuses inlet air below -60 °C, and the
// humid-air model holds a state only below the boiling point at 1.013 bar, which it does not check.
constexpr double kLowestInletTempC = -60.0;
constexpr double kBoilingTempC = 100.0;
constexpr qint32 kHeatingFunction = 1;
constexpr qint32 kCoolingFunction = 2;
// states taken over from other sections are kept to two decimals
constexpr int kStateDecimals = 2;

bool CanHold(const AirState& state)
{
    return state.tempC >= kLowestInletTempC && state.tempC < kBoilingTempC && state.relHumidityPct >= kMinRelHumidityPct
           && state.relHumidityPct <= kMaxRelHumidityPct;
}

AirState Rounded(const AirState& state)
{
    return {RoundToDecimals(state.tempC, kStateDecimals), RoundToDecimals(state.relHumidityPct, kStateDecimals)};
}

// The outlet air of a section before the coil, brought up to date first.
AirState OutletOf(CBatteriaSect& coil)
{
    coil.UpdateAirStates();
    return {coil.rating.outletAirTempC, coil.rating.outletRhPct};
}

AirState CheckOutletOf(const CBatteriaSect& coil)
{
    return {coil.checkResult.outletAirTempC, coil.checkResult.outletRhPct};
}

// The section at a 0-based index; null outside the row (the offer reads -1 and -2 as the ends).
CBaseSect* SectionAt(const SectionUnit& offer, int index)
{
    return index >= 0 ? offer.GetSection(index) : nullptr;
}

int TypeAt(const SectionUnit& offer, int index)
{
    const CBaseSect* section = SectionAt(offer, index);
    return section ? section->GetTypeCode() : 0;
}

// First index of a coil's part of the unit: the split index, 0 without a split. For a coil
// before the split the sections before it lie outside that range, so none counts.
int PartStart(const SectionUnit& offer)
{
    return offer.Unit().m_nSplitIndex != -1 ? offer.Unit().m_nSplitIndex : 0;
}

// The nearest section from index `from` back to index `last` (>= 0) that passes the test.
template <class Section, class Test>
Section* FindBack(const SectionUnit& offer, int from, int last, Test test)
{
    for (int i = from; i >= last; --i) {
        auto* section = dynamic_cast<Section*>(offer.GetSection(i));
        if (section && test(*section))
            return section;
    }
    return nullptr;
}

bool IsCoolingCoil(const CBatteriaSect& coil)
{
    return coil.GetTypeCode() == SectionType::CoolingWaterCoil || coil.GetTypeCode() == SectionType::DirectExpansionCoil;
}

// A cooling water coil whose check states count.
bool IsCheckedCoolingWaterCoil(const CBatteriaSect& coil)
{
    return coil.GetTypeCode() == SectionType::CoolingWaterCoil && coil.checkInputs.active != 0;
}

// The plate or rotary exchanger at the split index, if any.
const CBaseSect* RecoveryAtSplit(const SectionUnit& offer)
{
    if (offer.Unit().m_nSplitIndex == -1)
        return nullptr;
    const int code = TypeAt(offer, offer.Unit().m_nSplitIndex);
    if (code != SectionType::PlateRecovery && code != SectionType::RotaryRecovery)
        return nullptr;
    return offer.GetSection(offer.Unit().m_nSplitIndex);
}

// The season's supply air of a chosen exchanger at the split; none without one.
std::optional<AirState> RecoveredAirAtSplit(const SectionUnit& offer, bool summer)
{
    const CBaseSect* recovery = RecoveryAtSplit(offer);
    return recovery ? recovery->GetLeavingAir(summer) : std::nullopt;
}

// The pair of treatment cells a coil aims at: outlet air temperature °C, capacity kW.
using Target = CBatteriaSect::TreatmentTarget;
constexpr Target kHeatingTarget{TreatmentDesign::HeatingCoilTemp, TreatmentDesign::HeatingCoilPower};
constexpr Target kSecondHeatingTarget{TreatmentDesign::SecondHeatingTemp, TreatmentDesign::SecondHeatingPower};
constexpr Target kCoolingTarget{TreatmentDesign::CoolingCoilTemp, TreatmentDesign::CoolingCoilPower};
constexpr Target kPostHeatingTarget{TreatmentDesign::PostHeatingTemp, TreatmentDesign::PostHeatingPower};
constexpr Target kSecondPostHeatingTarget{TreatmentDesign::SummerPostHeatingTemp, TreatmentDesign::SummerPostHeatingPower};

// The target of a coil whose upstream flags are up to date.
Target TargetOf(const CBatteriaSect& coil, const SectionUnit& offer)
{
    if (coil.inputs.postHeating || coil.inputs.upstreamHeated)
        return coil.inputs.upstreamHeated ? kSecondPostHeatingTarget : kPostHeatingTarget;
    if (coil.inputs.function == kHeatingFunction)
        return IsHeatingCoilTypeCode(TypeAt(offer, coil.GetPosition() - 2)) ? kSecondHeatingTarget : kHeatingTarget;
    return kCoolingTarget;
}

// The coil values that ComputeInletAir may change, kept to be given back when it refuses.
struct InletAirValues
{
    double tgin, umgin, checkTgin, checkUmgin, checkInput, designValue;
    qint16 tipoUmgin;
    bool winterProcess;

    static InletAirValues Of(CBatteriaSect& coil)
    {
        return {coil.inputs.inletAirTempC,       coil.inputs.inletHumidity,       coil.checkInputs.inletAirTempC, coil.checkInputs.inletRhPct,
                coil.checkInputs.fluidInletTempC, coil.inputs.dutyValue, coil.inputs.inletHumidityKind, coil.inputs.winterLine};
    }
    void RestoreTo(CBatteriaSect& coil) const
    {
        coil.inputs.inletAirTempC = tgin;
        coil.inputs.inletHumidity = umgin;
        coil.checkInputs.inletAirTempC = checkTgin;
        coil.checkInputs.inletRhPct = checkUmgin;
        coil.checkInputs.fluidInletTempC = checkInput;
        coil.inputs.dutyValue = designValue;
        coil.inputs.inletHumidityKind = tipoUmgin;
        coil.inputs.winterLine = winterProcess;
    }
};

// One computation of a coil's inlet air from the offer's air treatment. Every step answers false
// when it would take a treatment state that the coil cannot hold.
class InletAirRun
{
public:
    InletAirRun(CBatteriaSect& coil, SectionUnit& offer, bool heatingCoil, bool summer, bool fromCheckPage)
        : m_coil(coil), m_offer(offer), m_heatingCoil(heatingCoil), m_summer(summer), m_fromCheckPage(fromCheckPage),
          m_before(coil.GetPosition() - 2), m_partStart(PartStart(offer))
    {
    }

    bool Run()
    {
        m_coil.CheckUpstreamSections();
        if (!m_fromCheckPage)
            m_coil.inputs.inletHumidityKind = 1;
        const bool postHeating = m_coil.inputs.postHeating || m_coil.inputs.upstreamHeated;
        if (postHeating) {
            // the air it reheats is set last
        } else if (m_heatingCoil) {
            if (!SetHeatingInlet())
                return false;
        } else if (m_fromCheckPage) {
            // the cooling coil's check runs on the winter line; in summer there is nothing to set
            return m_summer || SetCoolingCheckInlet();
        } else if (!SetCoolingInlet()) {
            return false;
        }
        if (!m_fromCheckPage && m_coil.inputs.dutyValue == 0.0)
            SetDesignValue(TargetOf(m_coil, m_offer));
        return !postHeating || SetPostHeatingInlet();
    }

private:
    AirState WinterMixture() const { return {m_offer.Treatment().m_dTreatWinterTemp, m_offer.Treatment().m_dTreatWinterRH}; }
    AirState SummerMixture() const { return {m_offer.Treatment().m_dTreatSummerTemp, m_offer.Treatment().m_dTreatSummerRH}; }

    void SetInlet(const AirState& state)
    {
        m_coil.inputs.inletAirTempC = state.tempC;
        m_coil.inputs.inletHumidity = state.relHumidityPct;
    }

    // A treatment state into `into`, when the coil can hold it.
    static bool TakeTreatment(const AirState& state, AirState& into)
    {
        if (!CanHold(state))
            return false;
        into = state;
        return true;
    }

    bool TakeTreatmentInlet(const AirState& state)
    {
        AirState inlet;
        if (!TakeTreatment(state, inlet))
            return false;
        SetInlet(inlet);
        return true;
    }

    // A heating coil that is no post-heating coil takes the air the nearest rated heating section
    // before it in its part leaves. Without one: from the chosen exchanger at the split in winter
    // when the recovery counts and no air is recirculated, else the winter mixture. An exchanger
    // not yet chosen has no air to give.
    bool SetHeatingInlet()
    {
        if (TakeOutletBefore([](const CBatteriaSect& section) { return IsHeatingCoilTypeCode(section.GetTypeCode()); }))
            return true;
        const CBaseSect* split = SectionAt(m_offer, m_offer.Unit().m_nSplitIndex);
        if (split && split->GetTypeCode() != SectionType::ThreeDamperChamber && !m_summer
            && m_offer.Treatment().m_bSizeRecovery != 0 && m_offer.Treatment().m_dWinterRecircFlow == 0.0) {
            if (const std::optional<AirState> supply = RecoveredAirAtSplit(m_offer, false)) {
                AirState inlet = Rounded(*supply);
                // the rotary exchanger's temperature is taken as it stands
                if (split->GetTypeCode() == SectionType::RotaryRecovery)
                    inlet.tempC = supply->tempC;
                SetInlet(inlet);
                return true;
            }
        }
        return TakeTreatmentInlet(WinterMixture());
    }

    // A cooling coil takes the air the nearest rated cooling coil before it in its part leaves.
    // Without one: the season's supply air of a chosen exchanger at the split when the recovery
    // counts and no winter air is recirculated, else the summer mixture in either season.
    bool SetCoolingInlet()
    {
        if (TakeOutletBefore(IsCoolingCoil))
            return true;
        if (m_offer.Treatment().m_bSizeRecovery != 0 && m_offer.Treatment().m_dWinterRecircFlow == 0.0) {
            if (const std::optional<AirState> supply = RecoveredAirAtSplit(m_offer, m_summer)) {
                SetInlet(Rounded(*supply));
                return true;
            }
        }
        return TakeTreatmentInlet(SummerMixture());
    }

    // The outlet of the nearest rated coil of the kind before the coil in its part, as the inlet.
    template <class Kind>
    bool TakeOutletBefore(Kind kind)
    {
        auto* before = FindBack<CBatteriaSect>(m_offer, m_before, m_partStart, [&kind](CBatteriaSect& section) {
            return kind(section) && section.IsComplete();
        });
        if (!before)
            return false;
        SetInlet(OutletOf(*before));
        return true;
    }

    bool SetCoolingCheckInlet()
    {
        AirState inlet;
        if (!TakeTreatment(WinterMixture(), inlet))
            return false;
        m_coil.checkInputs.inletAirTempC = inlet.tempC;
        m_coil.checkInputs.inletRhPct = inlet.relHumidityPct;
        m_coil.checkInputs.fluidInletTempC = m_offer.Treatment().m_dTreatmentValues[TreatmentDesign::CheckWaterInletTemp];
        return true;
    }

    // The target's capacity when it has one, else its outlet temperature.
    void SetDesignValue(const Target& target)
    {
        const double powerKw = m_offer.Treatment().m_dTreatmentValues[target.powerCell];
        m_coil.inputs.dutyValue = powerKw != 0.0 ? powerKw : m_offer.Treatment().m_dTreatmentValues[target.tempCell];
    }

    // The air a post-heating coil reheats: its inlet, or on the check page its check inlet.
    bool SetPostHeatingInlet()
    {
        if (m_coil.inputs.upstreamHeated && !m_summer && !m_fromCheckPage) {
            m_coil.inputs.winterLine = false;
            return true;
        }
        const bool humidifierInUnit = m_offer.HasTreatmentKind(1) != 0;
        std::optional<AirState> humidified;
        if (humidifierInUnit) {
            const auto* humidifier = FindBack<CBaseSect>(m_offer, m_before, m_partStart, [](CBaseSect& section) {
                return IsHumidifierTypeCode(section.GetTypeCode()) && section.GetLeavingAir(false).has_value();
            });
            if (humidifier)
                humidified = humidifier->GetLeavingAir(false);
        }
        AirState state;
        if (m_fromCheckPage) {
            m_coil.inputs.inletAirTempC = RoundToDecimals(m_coil.checkInputs.inletAirTempC, kStateDecimals);
            m_coil.inputs.inletHumidity = RoundToDecimals(m_coil.checkInputs.inletRhPct, kStateDecimals);
            state = {m_coil.checkInputs.inletAirTempC, m_coil.checkInputs.inletRhPct};
        } else {
            SetInlet(Rounded({m_coil.inputs.inletAirTempC, m_coil.inputs.inletHumidity}));
            state = {m_coil.inputs.inletAirTempC, m_coil.inputs.inletHumidity};
        }
        if (!ReheatedAir(humidifierInUnit, humidified, state))
            return false;
        if (m_fromCheckPage) {
            m_coil.checkInputs.inletAirTempC = state.tempC;
            m_coil.checkInputs.inletRhPct = state.relHumidityPct;
        } else {
            SetInlet(state);
        }
        return true;
    }

    bool ReheatedAir(bool humidifierInUnit, const std::optional<AirState>& humidified, AirState& state) const
    {
        if (humidifierInUnit && m_summer) {
            // the cooling coil may stand anywhere before the coil, or right after it
            const int after = m_coil.GetPosition();
            if (auto* cooling = FindBack<CBatteriaSect>(m_offer, after, 0, IsCoolingCoil)) {
                state = OutletOf(*cooling);
                return true;
            }
            return TakeTreatment(SummerMixture(), state);
        }
        if (humidified && !m_summer) {
            state = *humidified;
            return true;
        }
        // no humidifier before the coil in its part: as in a unit without one
        const bool sizePostHeater = m_offer.Treatment().m_bSizePostHeater != 0;
        if (m_summer) {
            if (!sizePostHeater || m_offer.Treatment().m_nTreatOptionB != 0)
                ApplyCoolingBefore(state);
            return true;
        }
        if (m_fromCheckPage) {
            auto* cooling = FindBack<CBatteriaSect>(m_offer, m_before, m_partStart, [](CBatteriaSect& section) {
                return section.GetTypeCode() == SectionType::CoolingWaterCoil && section.IsComplete();
            });
            if (cooling) {
                state = OutletOf(*cooling);
                return true;
            }
            return TakeTreatment(WinterMixture(), state);
        }
        if (!sizePostHeater) {
            ApplyCoolingBefore(state);
            return true;
        }
        return SizedWinterReheat(state);
    }

    // A post-heating coil sized on the winter line.
    bool SizedWinterReheat(AirState& state) const
    {
        if (m_offer.Unit().m_nSplitIndex != -1 && m_offer.Treatment().m_bSizeRecovery != 0) {
            const auto* checked = FindBack<CBatteriaSect>(m_offer, m_before, m_offer.Unit().m_nSplitIndex, [](CBatteriaSect& section) {
                return IsCheckedCoolingWaterCoil(section) && section.IsComplete();
            });
            if (checked) {
                state = Rounded(CheckOutletOf(*checked));
                return true;
            }
            return TakeTreatment(Rounded(WinterMixture()), state);
        }
        auto* found = FindBack<CBatteriaSect>(m_offer, m_before, m_partStart, [](CBatteriaSect& section) {
            return (IsHeatingCoilTypeCode(section.GetTypeCode()) || IsCheckedCoolingWaterCoil(section)) && section.IsComplete();
        });
        if (!found)
            return TakeTreatment(WinterMixture(), state);
        state = IsCheckedCoolingWaterCoil(*found) ? CheckOutletOf(*found) : OutletOf(*found);
        return true;
    }

    // The air of a cooling coil or evaporator directly before the coil: its check outlet when its
    // check counts, else its outlet; anything else leaves the state as it is.
    void ApplyCoolingBefore(AirState& state) const
    {
        auto* cooling = dynamic_cast<CBatteriaSect*>(SectionAt(m_offer, m_before));
        if (!cooling || !IsCoolingCoil(*cooling))
            return;
        state = cooling->checkInputs.active != 0 ? CheckOutletOf(*cooling) : OutletOf(*cooling);
    }

    CBatteriaSect& m_coil;
    SectionUnit& m_offer;
    const bool m_heatingCoil;
    const bool m_summer;
    const bool m_fromCheckPage;
    const int m_before;         // 0-based index of the section before the coil
    const int m_partStart;
};

} // namespace

void CBatteriaSect::CheckUpstreamSections()
{
    inputs.postHeating = false;
    inputs.upstreamHeated = false;
    if (!m_pUnit || m_nPosition < 1)
        return;
    SectionUnit& offer = *m_pUnit;
    const int before = m_nPosition - 2;
    const int partStart = PartStart(offer);
    const bool heating = IsHeatingCoil();
    inputs.postHeating = heating && FindBack<CBaseSect>(offer, before, partStart, [](CBaseSect& section) {
        return IsWetTypeCode(section.GetTypeCode());
    }) != nullptr;
    // Only a coil held inside a multizone section finds the multizone at its own place.
    if (heating && TypeAt(offer, m_nPosition - 1) == SectionType::MultiZone) {
        inputs.postHeating = true;
        offer.EditTreatment().m_bSizePostHeater = 1;
        return;
    }
    inputs.upstreamHeated = FindBack<CBatteriaSect>(offer, before, partStart, [](CBatteriaSect& coil) {
        const int code = coil.GetTypeCode();
        return (code == SectionType::HeatingWaterCoil || code == SectionType::ElectricHeater) && coil.inputs.postHeating;
    }) != nullptr;
}

bool CBatteriaSect::HasNoFanBefore() const
{
    if (!m_pUnit)
        return true;
    // the section at the split index still belongs to the coil's part
    for (int i = m_nPosition - 1; i >= 0; --i) {
        if (TypeAt(*m_pUnit, i) == SectionType::Fan)
            return false;
        if (i == m_pUnit->Unit().m_nSplitIndex)
            return true;
    }
    return true;
}

bool CBatteriaSect::ComputeInletAir(bool summer, bool fromCheckPage)
{
    if (!m_pUnit || m_pUnit->Treatment().m_bTreatmentCalc == 0)
        return true;
    const InletAirValues kept = InletAirValues::Of(*this);
    if (InletAirRun(*this, *m_pUnit, IsHeatingCoil(), summer, fromCheckPage).Run())
        return true;
    kept.RestoreTo(*this);
    return false;
}

bool CBatteriaSect::TakeTreatmentAir()
{
    if (!m_pUnit || m_pUnit->Treatment().m_bTreatmentCalc == 0)
        return true;
    const bool winterProcess = inputs.winterLine;
    bool taken = true;
    const auto inletAir = [&](bool summer, bool fromCheckPage) { taken = taken && ComputeInletAir(summer, fromCheckPage); };
    if (inputs.function == kCoolingFunction) {
        inletAir(true, false);
        // a coil held by a multizone section has no winter check
        if (TypeAt(*m_pUnit, m_nPosition - 1) != SectionType::MultiZone) {
            inletAir(false, true);
            inputs.winterLine = false;
        }
    } else if (IsHeatingCoil()) {
        CheckUpstreamSections();
        const bool sizePostHeater = m_pUnit->Treatment().m_bSizePostHeater != 0;
        if (inputs.postHeating) {
            inletAir(!sizePostHeater, false);
            inputs.winterLine = sizePostHeater;
        }
        if (inputs.upstreamHeated) {
            inletAir(true, false);
            inputs.winterLine = false;
        }
        if (!inputs.postHeating && !inputs.upstreamHeated) {
            inletAir(false, false);
            inputs.winterLine = true;
        }
    }
    if (!taken)
        inputs.winterLine = winterProcess;
    return taken;
}

CBatteriaSect::TreatmentTarget CBatteriaSect::GetTreatmentTarget()
{
    CheckUpstreamSections();
    return m_pUnit ? TargetOf(*this, *m_pUnit) : kHeatingTarget;
}
