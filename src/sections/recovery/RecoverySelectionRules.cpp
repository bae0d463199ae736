#include "sections/recovery/RecoverySelectionRules.h"

#include "air/UnitFactors.h"
#include "offer/TreatmentDesign.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/RecoveryMessage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace RecoverySelectionRules {

namespace {

constexpr std::array<double, kPresetCount> kPresetTempsC = {-26.0, -29.0, -32.0, -38.0};

constexpr double kBonusThreshold = 0.67;
constexpr double kBonusPerUnit = 3000.0;
constexpr double kEcodesignMinimumPct = 73.0;
constexpr int kEfficiencyWarningText = 95621;


} // namespace

std::optional<double> PresetOutdoorTempC(int index)
{
    if (index < 0 || index >= kPresetCount)
        return std::nullopt;
    return kPresetTempsC[std::size_t(index)];
}

void ApplyPreset(CRecuperatoreSect& section, int index)
{
    if (const std::optional<double> temp = PresetOutdoorTempC(index))
        section.m_design.outdoorTempC = *temp;
    section.m_design.zone = qint16(index);
}

int EfficiencyBonus(double dryEfficiencyPct)
{
    return int(std::lround(std::max(0.0, dryEfficiencyPct / 100.0 - kBonusThreshold) * kBonusPerUnit));
}

bool IsBelowEcodesignEfficiency(double dryEfficiencyPct)
{
    return dryEfficiencyPct < kEcodesignMinimumPct;
}

void AddEfficiencyWarning(double dryEfficiencyPct, RecoveryMessage& message)
{
    if (IsBelowEcodesignEfficiency(dryEfficiencyPct))
        message.AddLine(kEfficiencyWarningText);
}

void WriteTreatmentAir(SectionUnit& offer, const CRecuperatoreSect& section)
{
    TreatmentDesign& treatment = offer.EditTreatment();
    treatment.m_dWinterOutdoorTemp = section.m_design.outdoorTempC;
    treatment.m_dWinterOutdoorRH = section.m_design.outdoorRelHumidityPct;
    treatment.m_dWinterRecircTemp = section.m_design.exhaustTempC;
    treatment.m_dWinterRecircRH = section.m_design.exhaustRelHumidityPct;
    // the section holds m³/s; two decimals of m³/h drop the remainder of the conversion, so that
    // an outdoor flow equal to the supply flow leaves no recirculated air. A flow stored in m³/s
    // to two decimals may come back above the supply flow (2.78 m³/s for 10 000 m³/h): the unit
    // then takes all its air outdoors, none is recirculated.
    const double supplyM3h = offer.GetAirFlow(SectionUnit::kSupplyPart);
    const double outdoorM3h =
        std::min(RoundToDecimals(section.m_design.outdoorFlowM3s * kSecondsPerHour, 2), supplyM3h);
    const double recircM3h = supplyM3h - outdoorM3h;
    treatment.m_dWinterOutdoorFlow = outdoorM3h;
    treatment.m_dSummerOutdoorFlow = outdoorM3h;
    treatment.m_dWinterRecircFlow = recircM3h;
    treatment.m_dSummerRecircFlow = recircM3h;
}

} // namespace RecoverySelectionRules
