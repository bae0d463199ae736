// Ecodesign figures of a unit after EU Regulation 1253/2014: internal specific fan power
// (SFPint), its limits of the 2016 and 2018 tiers, and the specific fan power of the unit bar.
#include "offer/COffer.h"

#include "air/UnitFactors.h"
#include "platform/values/NumberHelpers.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/fans/CVentMandata.h"
#include "sections/mixing/CCamereMiscela.h"
#include "sections/other/CFiltri.h"
#include "sections/recovery/CRecuperatoreSect.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kPositionOfReferenceFilter = 99;

bool IsAnyFilterCode(int code)
{
    return code >= SectionType::ActivatedCarbonFilter && code <= SectionType::RollFilter;
}

// a filter that is not the panel filter (10)
bool IsReferenceKindCode(int code)
{
    return IsAnyFilterCode(code) && code != SectionType::PanelFilter;
}

bool IsExchangerCode(int code)
{
    return code == SectionType::PlateRecovery || code == SectionType::RotaryRecovery;
}

// The constants of one tier of the regulation.
struct Tier
{
    double exchangerMinimum;    // thermal efficiency of a plate or rotary exchanger, %
    double runAroundMinimum;    // of run-around coils, %
    double supplyFilterF;       // F without a supply reference filter
    double returnFilterF;       // added without a return reference filter in a split unit
    double exchangerBase;       // limit with other heat recovery, qnom < 2
    double runAroundBase;       // limit with run-around coils, qnom < 2
    double withoutRecovery;     // limit without heat recovery
};

constexpr Tier kTiers[] = {
    {67.0, 63.0, 200.0, 160.0, 1200.0, 1700.0, 250.0},
    {73.0, 68.0, 190.0, 150.0, 1100.0, 1600.0, 230.0},
};

// Flows of the formulas: the flow truncated to whole m3/h, in m3/s.
double FlowM3s(const COffer& offer, int position)
{
    return TruncateToInt32(offer.GetPartValue(2, position)) / kSecondsPerHour;
}

} // namespace

void COffer::SetReferenceFilterFactory(ReferenceFilterFactory factory)
{
    m_makeReferenceFilter = std::move(factory);
}

// The drop of a bag filter of the reference class and frame for the unit model, in Pa; 0 when
// no filter arrangement fits the unit.
double COffer::ReferenceFilterDrop(int bagLength, int firstSetting, int secondSetting)
{
    const std::unique_ptr<CFiltri> filter = m_makeReferenceFilter();
    filter->m_pUnit = this;
    filter->SetPosition(kPositionOfReferenceFilter);
    filter->SetAccessoryValue(252, bagLength);
    filter->m_choices.referenceSettings = {firstSetting, secondSetting};
    filter->LoadMachineData(m_unit.m_nIdModel);
    filter->CanChangeTo(true);
    if (filter->m_arrangement.faceAreaM2 <= 0.0)
        return 0.0;
    return filter->GetPressureDrop() / 1.5;
}

double COffer::GetSupplyInternalPressureDrop()
{
    const bool anyReturnFilter = m_unit.m_nSplitIndex == -1 && m_unit.m_bSwapParts;
    for (const auto& section : m_arrSections) {
        const int code = section->GetTypeCode();
        const bool qualifies = anyReturnFilter
                                   ? IsAnyFilterCode(code) && section->m_place.returnSide
                                   : IsReferenceKindCode(code) && !section->m_place.returnSide;
        if (qualifies)
            return ReferenceFilterDrop(843, 2, 4);
    }
    return 0.0;
}

double COffer::GetReturnInternalPressureDrop()
{
    for (const auto& section : m_arrSections) {
        if (IsReferenceKindCode(section->GetTypeCode()) && section->m_place.returnSide)
            return ReferenceFilterDrop(668, 15, 1);
    }
    return 0.0;
}

// A side SFP with a fan system efficiency of 0 has no figure; nor has the unit's SFPint then.
double COffer::ComputeEcodesignValues()
{
    m_ecodesign.m_dRecoveryDropSupply = m_ecodesign.m_dRecoveryDropReturn = 0.0;
    m_ecodesign.m_dInternalDropSupply = m_ecodesign.m_dInternalDropReturn = 0.0;
    m_ecodesign.m_dFanEffSupply = m_ecodesign.m_dFanEffReturn = 0.0;
    m_ecodesign.m_dFanPowerSupply = m_ecodesign.m_dFanPowerReturn = 0.0;
    m_ecodesign.m_dFanPressureSupply = m_ecodesign.m_dFanPressureReturn = 0.0;
    m_ecodesign.m_dSfpSupply = m_ecodesign.m_dSfpReturn = 0.0;
    m_ecodesign.m_dSfpInt = 0.0;

    const bool recovery = HasHeatRecovery();
    for (const auto& section : m_arrSections) {
        if (!section->IsComplete())
            continue;
        if (auto* exchanger = dynamic_cast<CRecuperatoreSect*>(section.get());
            exchanger && IsExchangerCode(exchanger->GetTypeCode())) {
            // -1 is no figure, not a drop that lowers the internal drops
            m_ecodesign.m_dRecoveryDropSupply = std::max(0.0, exchanger->GetSidePressureDrop(2));
            m_ecodesign.m_dRecoveryDropReturn = std::max(0.0, exchanger->GetSidePressureDrop(3));
            break;
        }
        if (recovery && section->IsSingleCircuit()) {
            if (const double drop = section->GetCircuitValue(0); drop > 0.0)
                m_ecodesign.m_dRecoveryDropSupply = drop;
            if (const double drop = section->GetCircuitValue(1); drop > 0.0)
                m_ecodesign.m_dRecoveryDropReturn = drop;
        }
    }

    const auto sidePower = [](double drop, double efficiency) {
        return efficiency != 0.0 ? drop / efficiency : kNoFigure;
    };
    const double supplyFlow = FlowM3s(*this, 99);
    const double returnFlow = FlowM3s(*this, -1);
    // the reference filter's drop is read from the catalogue: once, where first asked for
    std::optional<double> supplyInternalDrop;
    const auto supplyDrop = [&] {
        if (!supplyInternalDrop)
            supplyInternalDrop = GetSupplyInternalPressureDrop();
        return *supplyInternalDrop;
    };
    bool filterPresent = false;
    bool combine = false;
    double returnPower = 0.0;
    for (const auto& section : m_arrSections) {
        if (IsAnyFilterCode(section->GetTypeCode()) && supplyDrop() > 0.0)
            filterPresent = true;
        auto* fan = dynamic_cast<CVentMandata*>(section.get());
        if (!fan || !fan->IsComplete())
            continue;
        const double pressure = fan->extrapress + fan->staticautile;
        if (!fan->m_bReturnFan) {
            m_ecodesign.m_dInternalDropSupply = supplyDrop() + m_ecodesign.m_dRecoveryDropSupply;
            const double power = fan->GetTotalAbsorbedPower();
            if (power > 0.0)
                m_ecodesign.m_dFanEffSupply = supplyFlow * fan->m_dTotalPressure / (power * 1000.0);
            m_ecodesign.m_dFanPowerSupply = power;
            m_ecodesign.m_dFanPressureSupply = pressure;
            if (combine) {
                // a split mixing chamber without flow: one fan moves both air streams
                m_ecodesign.m_dFanPowerSupply = power + returnPower;
                if (m_ecodesign.m_dFanPowerSupply > 0.0)
                    m_ecodesign.m_dFanEffSupply = (fan->m_dTotalPressure + m_ecodesign.m_dFanPressureReturn) * supplyFlow
                                      / (m_ecodesign.m_dFanPowerSupply * 1000.0);
                m_ecodesign.m_dFanPressureSupply = pressure + m_ecodesign.m_dFanPressureReturn;
            }
            m_ecodesign.m_dSfpSupply = sidePower(m_ecodesign.m_dInternalDropSupply, m_ecodesign.m_dFanEffSupply);
        } else {
            m_ecodesign.m_dInternalDropReturn = GetReturnInternalPressureDrop() + m_ecodesign.m_dRecoveryDropReturn;
            const auto* chamber = dynamic_cast<const CCamereMiscela*>(GetSection(m_unit.m_nSplitIndex));
            if (chamber && chamber->GetTypeCode() == SectionType::ThreeDamperChamber && chamber->airFlowM3h == 0.0)
                combine = true;
            returnPower = fan->GetTotalAbsorbedPower();
            if (returnPower > 0.0)
                m_ecodesign.m_dFanEffReturn = returnFlow * fan->m_dTotalPressure / (returnPower * 1000.0);
            m_ecodesign.m_dSfpReturn = sidePower(m_ecodesign.m_dInternalDropReturn, m_ecodesign.m_dFanEffReturn);
            m_ecodesign.m_dFanPowerReturn = returnPower;
            m_ecodesign.m_dFanPressureReturn = pressure;
        }
    }

    // A supply fan alone without a reference filter: the regulation sets no limit.
    if (m_ecodesign.m_dFanPowerSupply > 0.0 && !filterPresent && m_ecodesign.m_dFanPowerReturn <= 0.0)
        m_ecodesign.m_dSfpInt = -1.0;
    else
        m_ecodesign.m_dSfpInt = m_ecodesign.m_dSfpReturn + m_ecodesign.m_dSfpSupply;
    return m_ecodesign.m_dSfpInt;
}

bool COffer::CheckEcodesignTier1()
{
    return CheckEcodesignTier(0);
}

bool COffer::CheckEcodesignTier2()
{
    return CheckEcodesignTier(1);
}

bool COffer::CheckEcodesignTier(int tier)
{
    const Tier& t = kTiers[tier];
    double& limit = tier == 0 ? m_ecodesign.m_dSfpLimitTier1 : m_ecodesign.m_dSfpLimitTier2;

    m_ecodesign.m_dRecoveryEfficiency = 0.0;
    const bool recovery = HasHeatRecovery();
    double& minimum = m_ecodesign.m_dRecoveryMinimum;
    minimum = 0.0;
    for (const auto& section : m_arrSections) {
        if (auto* exchanger = dynamic_cast<CRecuperatoreSect*>(section.get());
            exchanger && IsExchangerCode(exchanger->GetTypeCode())) {
            m_ecodesign.m_dRecoveryEfficiency = exchanger->GetThermalEfficiency();
            minimum = t.exchangerMinimum;
            break;
        }
        if (section->IsSingleCircuit()) {
            auto* coil = dynamic_cast<CBatteriaSect*>(section.get());
            m_ecodesign.m_dRecoveryEfficiency = coil ? coil->GetRecoveryEfficiency() : 0.0;
            minimum = t.runAroundMinimum;
            break;
        }
    }
    if (recovery && (m_ecodesign.m_dRecoveryEfficiency <= 0.0 || m_ecodesign.m_dRecoveryEfficiency < minimum)) {
        limit = 0.0;
        if (tier == 0)
            m_ecodesign.m_dSfpInt = 0.0;
        return false;
    }

    limit = 0.0;
    const double qnom = (FlowM3s(*this, -1) + FlowM3s(*this, 99)) * 0.5;
    double f = 0.0;
    if (GetSupplyInternalPressureDrop() == 0.0)
        f = t.supplyFilterF;
    if (m_unit.m_nSplitIndex != -1 && GetReturnInternalPressureDrop() == 0.0)
        f += t.returnFilterF;
    if (recovery) {
        const bool runAround = m_ecodesign.m_nRunAroundCoils == 2;
        const double reference = runAround ? t.runAroundMinimum : t.exchangerMinimum;
        const double e = (m_ecodesign.m_dRecoveryEfficiency / 100.0 - reference / 100.0) * 3000.0;
        const double base = runAround ? t.runAroundBase : t.exchangerBase;
        // from 2 m3/s on the flow term stays at its value for 2 m3/s
        limit = base + e - 300.0 * std::min(qnom, 2.0) / 2.0 - f;
    } else {
        limit = t.withoutRecovery;
    }
    m_ecodesign.m_dSfpInt = ComputeEcodesignValues();
    return limit > m_ecodesign.m_dSfpInt && (m_ecodesign.m_dSfpInt > 0.0 || m_ecodesign.m_dSfpInt == -1.0);
}

// Fans with a total pressure of 0 give the weighted form no figure; a unit without air flow
// gives neither form one.
double COffer::ComputeSpecificFanPower(int weighted)
{
    double powerSum = 0.0;
    double weightedSum = 0.0;
    int fans = 0;
    for (const auto& section : m_arrSections) {
        auto* fan = dynamic_cast<CVentMandata*>(section.get());
        if (!fan)
            continue;
        if (!fan->IsComplete() || fans == 2) {
            powerSum = 0.0;
            weightedSum = 0.0;
            break;
        }
        ++fans;
        const double pt = fan->m_dTotalPressure;
        const double fanPower = fan->GetTotalAbsorbedPower();
        powerSum += fanPower;
        if (pt == 0.0) {
            weightedSum = kNoFigure;
            continue;
        }
        const double x = (pt - 0.5 * fan->m_dDynamicPressure) / pt;
        const double k = 1.9518 * std::exp(-0.707 * x);
        weightedSum += x * fanPower * k;
    }
    const double qmax = std::max(FlowM3s(*this, 99), FlowM3s(*this, -2));
    if (qmax == 0.0)
        return kNoFigure;
    return (weighted == 0 ? powerSum : weightedSum) / qmax;
}

// EU 1253/2014, Annex III: the minimum fan efficiency of a non-residential unit is
// 6.2 ln(P) + 35 % (2016) or + 42 % (2018) up to 30 kW of electric input P, and 56.1 % or 63.1 %
// above.
int COffer::ComputeFanEfficiencyLimits(CVentMandata& fan)
{
    m_ecodesign.m_dMinFanEffTier1 = m_ecodesign.m_dMinFanEffTier2 = m_ecodesign.m_dLastFanEff = 0.0;
    const double inputKw = fan.GetTotalAbsorbedPower();
    // the supply side's efficiency whichever fan is given
    m_ecodesign.m_dLastFanEff = m_ecodesign.m_dFanEffSupply * 100.0;
    if (inputKw <= 0.0)
        return 0;
    if (inputKw <= 30.0) {
        m_ecodesign.m_dMinFanEffTier1 = 6.2 * std::log(inputKw) + 35.0;
        m_ecodesign.m_dMinFanEffTier2 = 6.2 * std::log(inputKw) + 42.0;
    } else {
        m_ecodesign.m_dMinFanEffTier1 = 56.1;
        m_ecodesign.m_dMinFanEffTier2 = 63.1;
    }
    if (m_ecodesign.m_dLastFanEff >= m_ecodesign.m_dMinFanEffTier2)
        return 2;
    return m_ecodesign.m_dLastFanEff >= m_ecodesign.m_dMinFanEffTier1 ? 1 : 0;
}
