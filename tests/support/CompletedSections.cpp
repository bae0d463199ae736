#include "support/CompletedSections.h"

#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "platform/coillib/CoilLibrary.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CMultizonaSect.h"
#include "sections/coils/CoilCalculation.h"
#include "sections/coils/CoilListModel.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanFormStandIn.h"
#include "sections/fans/FanSelection.h"
#include "sections/humidifiers/CUmidificatore.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/PlateSelection.h"
#include "sections/recovery/WheelSelection.h"
#include "support/CoilFormLists.h"

namespace {

using namespace SectionType;

// A coil form's lists as the form shows them for its coil; what the form would show is dropped.
class CoilLists : public CoilCalculationForm
{
public:
    CoilLists(CoilForm kind, CBatteriaSect& coil) : m_lists(kind, InterfaceText) { ShowCoilInLists(m_lists, coil); }

    CoilListModel& Lists() override { return m_lists; }
    void ClearDesignation() override {}
    void ShowSection() override {}
    void ShowRows(const QString&) override {}
    void RefreshTitle() override {}
    void RefreshCheckPage() override {}
    void SetWaitCursor(bool) override {}

private:
    CoilListModel m_lists;
};

// The summer design air a user types into a cooling coil's form, °C and %, and the air wanted
// after the coil, °C.
constexpr double kSummerInletC = 28.0;
constexpr double kSummerInletRh = 50.0;
constexpr double kCooledAirC = 14.0;
// The minimum thermal efficiency a user asks of a plate pack when none reaches the form's own, %.
constexpr double kLoweredPlateEfficiencyPct = 60.0;
// The winter air a user types into a humidifier's form, °C and %.
constexpr double kWinterInletC = 20.0;
constexpr double kWinterInletRh = 30.0;

// The evaporator keeps its own duty value beside the coil's.
template <typename Coil>
void TypeSummerDuty(Coil& coil)
{
    coil.inputs.inletAirTempC = kSummerInletC;
    coil.inputs.inletHumidityKind = 1;
    coil.inputs.inletHumidity = kSummerInletRh;
    coil.inputs.dutyKind = 2;
    coil.inputs.dutyValue = kCooledAirC;
}

void RateCoil(CBaseSect& section)
{
    const int type = section.GetTypeCode();
    if (type == DirectExpansionCoil)
        TypeSummerDuty(dynamic_cast<CBatteriaEvapSect&>(section));
    else if (type == CoolingWaterCoil)
        TypeSummerDuty(dynamic_cast<CBatteriaSect&>(section));
    RateCoilAsTyped(section);
}

// The recovery form takes the unit's flows, m3/s, when none were typed.
void TakeUnitFlows(CRecuperatoreSect& recovery)
{
    constexpr double kSecondsPerHour = 3600.0;
    if (recovery.m_design.exhaustFlowM3s != 0.0)
        return;
    recovery.m_design.exhaustFlowM3s = recovery.m_pUnit->GetAirFlow(-1) / kSecondsPerHour;
    recovery.m_design.outdoorFlowM3s = recovery.m_pUnit->GetAirFlow(99) / kSecondsPerHour;
}

// The inlet typed when the section holds none, then the form's Calculate.
void CalculateHumidifier(CUmidificatore& humidifier)
{
    if (!humidifier.duty.HasInlet()) {
        humidifier.SetInput(CUmidificatore::Field::InletTemperature, kWinterInletC);
        humidifier.SetInput(CUmidificatore::Field::InletHumidity, kWinterInletRh);
    }
    humidifier.Calculate();
}

// The sections whose drops the fans add up come first, then the fans.
void Complete(CBaseSect& section, bool fans)
{
    const int type = section.GetTypeCode();
    if (fans != (type == Fan))
        return;
    switch (type) {
    case DirectExpansionCoil:
    case CoolingWaterCoil:
    case HeatingWaterCoil:
        RateCoil(section);
        break;
    case MultiZone: {
        // each coil on its page of the section's form
        auto& multizone = dynamic_cast<CMultizonaSect&>(section);
        RateCoil(multizone.HeatingCoil());
        RateCoil(multizone.CoolingCoil());
        break;
    }
    case ElectricHeater: {
        // a template's heater has no power yet: the smallest its catalogue row makes, as typed
        auto& heater = dynamic_cast<CBatteriaElettricaSect&>(section);
        if (!heater.PowerField().range.Contains(heater.heater.powerKw))
            heater.heater.powerKw = heater.PowerField().range.min;
        heater.heaterResult.calculated = true;
        break;
    }
    case SteamHumidifier:
    case PackHumidifier:
    case NozzleHumidifier:
        CalculateHumidifier(dynamic_cast<CUmidificatore&>(section));
        break;
    case Fan: {
        auto& fan = dynamic_cast<CVentMandata&>(section);
        FanFormStandIn form(fan);
        FanSelection(fan, form).SearchFans();
        break;
    }
    case RotaryRecovery: {
        auto& wheel = dynamic_cast<CRecupRotativoSect&>(section);
        TakeUnitFlows(wheel);
        WheelSelection(wheel).Calculate();
        break;
    }
    case PlateRecovery: {
        auto& plate = dynamic_cast<CRecupStaticoSect&>(section);
        TakeUnitFlows(plate);
        // no pack reaches the form's minimum efficiency: the user asks for less, as the form says
        if (!PlateSelection(plate).Calculate()) {
            plate.m_design.minEfficiencyPct = kLoweredPlateEfficiencyPct;
            PlateSelection(plate).Calculate();
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

void RateCoilAsTyped(CBaseSect& section)
{
    auto& coil = dynamic_cast<CBatteriaSect&>(section);
    const int type = section.GetTypeCode();
    if (type == DirectExpansionCoil) {
        CoilLists form(CoilForm::Evaporator, coil);
        CoilCalculation::RateEvaporator(dynamic_cast<CBatteriaEvapSect&>(section), form, CoilLibrary::Rate,
                                        coil.options.maker);
        return;
    }
    CoilLists form(type == CoolingWaterCoil ? CoilForm::CoolingWater : CoilForm::HeatingWater, coil);
    CoilCalculation::RateWaterCoil(coil, form, CoilLibrary::Rate);
}

void CalculateHumidifiers(COffer& offer)
{
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        if (auto* humidifier = dynamic_cast<CUmidificatore*>(offer.GetSection(i)); humidifier && !humidifier->duty.calculated)
            CalculateHumidifier(*humidifier);
    }
}

QList<int> CompleteSections(COffer& offer)
{
    QList<int> incomplete;
    for (const bool fans : {false, true}) {
        for (int i = 0; i < offer.GetSectionCount(); ++i) {
            CBaseSect& section = *offer.GetSection(i);
            if (!section.IsComplete())
                Complete(section, fans);
        }
    }
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        if (!offer.GetSection(i)->IsComplete())
            incomplete.append(i + 1);
    }
    return incomplete;
}
