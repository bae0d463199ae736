#include "sections/coils/CoilInputChecks.h"

#include "app/InputField.h"
#include "app/InterfaceText.h"
#include "platform/messages/MessageBox.h"
#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilCalculation.h"
#include "sections/coils/CoilListModel.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

namespace {

using CoilInputChecks::kHotAirC;
using CoilInputChecks::kHotOutletWithoutFanText;

// Messages.
constexpr int kNoFinnedFaceText = 47480;
constexpr int kNoGeometryText = 1100000;
constexpr int kP30NotAvailableText = 1000001;
constexpr int kNoPressureDropOrCircuitsText = 47560;
constexpr int kTooMuchGlycolText = 47580;
constexpr int kNoAirFlowText = 47620;
constexpr int kTemperaturesText = 47470;
constexpr int kFluidTemperatureText = 47490;
constexpr int kHotInletText = 30130;
constexpr int kFirstTubeTooWeakText = 30180;
constexpr int kSecondTubeTooWeakText = 30190;
constexpr int kNoCondensingStateText = 47510;
constexpr int kOutletAboveCondensingText = 47515;

// Geometry codes.
constexpr int kP60 = 1;
constexpr int kP3012 = 2;
constexpr int kP30 = 13;
constexpr int kP40 = 94;

constexpr qint32 kCoilLibrary = 1;        // MARCA

enum DutyKind { OutletAirTemperature = 2 };
constexpr qint16 kFluidOutletGiven = 0;   // TipoPortLiq
constexpr qint32 kCoolingFunction = 2;
constexpr qint16 kSteam = 9;              // fluid code

// Tube materials.
constexpr int kCopper = 0;
constexpr int kCopper1 = 1;
constexpr int kMaterial2 = 2;
constexpr int kMaterial3 = 3;
constexpr int kCarbonSteel = 4;

// The first two tubes of a water coil's list stand water up to these temperatures, °C.
constexpr qint16 kFirstTube = 1;
constexpr qint16 kSecondTube = 2;
constexpr double kFirstTubeLimitC = 99.0;
constexpr double kSecondTubeLimitC = 140.0;
// Hottest water a heating coil takes, °C.
constexpr double kHottestHeatingWaterC = 180.0;
// Above this water temperature a P60 or P40 coil takes carbon-steel tubes, above the second
// also instead of a material-3 tube; no tube of these geometries stands water above the third, °C.
constexpr double kSteelTubeFromC = 160.0;
constexpr double kThickSteelTubeFromC = 230.0;
constexpr double kHottestP40FluidC = 260.0;
constexpr double kHottestP3012FluidC = 140.0;

// Hot water in a copper tube thinner than minWallMm takes the first tube of the same copper
// thicker than thickerThanMm (°C and mm).
struct CopperWallRule
{
    double aboveC;
    double upToC;
    double minWallMm;
    double thickerThanMm;
};
constexpr CopperWallRule kP40CopperWalls[] = {{120.0, 140.0, 0.75, 0.4}, {140.0, 160.0, 1.0, 0.75}};
constexpr CopperWallRule kP3012CopperWalls[] = {{100.0, 120.0, 0.4, 0.35}, {120.0, 140.0, 0.6, 0.4}};

// Condensers: above this pressure (bar) or temperature (°C) copper gives way to steel; steam
// coils take steam up to the second pair; inlet air colder than -20 °C freezes condensate in
// copper tubes of a steam coil; none takes air below -40 °C.
constexpr double kSteelTubeCondensingBar = 46.92;
constexpr double kSteelTubeCondensingC = 260.0;
constexpr double kHottestSteamBar = 85.88;
constexpr double kHottestSteamC = 300.0;
constexpr double kFreezingSteamAirC = -20.0;
constexpr double kColdestAirC = -40.0;
// Evaporators boil the refrigerant at most at this temperature, °C.
constexpr double kWarmestEvaporatingC = 80.0;

bool Fail(int textNumber)
{
    platform::showMessage(InterfaceText(textNumber));
    return false;
}

// What the form's checks before the coil's duty share: a finned face, a geometry, not P30.
bool CheckFaceAndGeometry(const CBatteriaSect& coil, const CoilListModel& lists, bool geometryFirst)
{
    if (!geometryFirst && !coil.m_state.loaded)
        return Fail(kNoFinnedFaceText);
    if (lists.geometry.selection() < 0)
        return Fail(kNoGeometryText);
    if (coil.options.geometry == kP30)
        return Fail(kP30NotAvailableText);
    if (geometryFirst && !coil.m_state.loaded)
        return Fail(kNoFinnedFaceText);
    return true;
}

// The selected tube's material and wall (mm); no material with no tube selected.
struct SelectedTube
{
    int material;
    double wallMm;
};

SelectedTube CurrentTube(const CoilListModel& lists)
{
    const CoilListEntry* tube = lists.tube.selected();
    return tube ? SelectedTube{tube->material, CoilItemThicknessMm(tube->itemData)} : SelectedTube{-1, 0.0};
}

// Selects the first tube meeting the test (none: no tube), stores the lists in the coil and shows
// the coil with its new tube.
void SelectTube(CBatteriaSect& coil, CoilListModel& lists, const std::function<void()>& showSection,
                const std::function<bool(const CoilListEntry&)>& test)
{
    lists.tube.selectFirst(test);
    lists.Store(CoilListFields::Of(coil));
    showSection();
}

void SelectTube(CBatteriaSect& coil, CoilCalculationForm& form, const std::function<bool(const CoilListEntry&)>& test)
{
    SelectTube(coil, form.Lists(), [&] { form.ShowSection(); }, test);
}

auto OfMaterial(int material)
{
    return [material](const CoilListEntry& e) { return e.material == material; };
}

bool IsCopper(int material)
{
    return material == kCopper || material == kCopper1;
}

void ApplyCopperWallRules(CBatteriaSect& coil, CoilListModel& lists, const std::function<void()>& showSection,
                          std::span<const CopperWallRule> rules, const SelectedTube& tube)
{
    for (const CopperWallRule& rule : rules) {
        if (coil.inputs.fluidInletTempC > rule.aboveC && coil.inputs.fluidInletTempC <= rule.upToC && IsCopper(tube.material) && tube.wallMm < rule.minWallMm)
            SelectTube(coil, lists, showSection, [&](const CoilListEntry& e) {
                return e.material == tube.material && e.thicknessMm > rule.thickerThanMm;
            });
    }
}

// A water coil's tube for its fluid temperature, by geometry: thicker copper for hot water,
// carbon steel for superheated water; false with the message for water hotter than any tube of
// the geometry stands.
bool ApplyWaterTubeRules(CBatteriaSect& coil, CoilListModel& lists, const std::function<void()>& showSection)
{
    const int geometry = lists.geometry.selectedData();
    const SelectedTube tube = CurrentTube(lists);
    if (geometry == kP60 || geometry == kP40) {
        if (coil.inputs.fluidInletTempC > kSteelTubeFromC && coil.inputs.fluidInletTempC <= kHottestP40FluidC) {
            if (IsCopper(tube.material))
                SelectTube(coil, lists, showSection, OfMaterial(kCarbonSteel));
            if ((tube.material == kMaterial3 || tube.material == kCarbonSteel) && coil.inputs.fluidInletTempC > kThickSteelTubeFromC)
                SelectTube(coil, lists, showSection, OfMaterial(kCarbonSteel));
        } else {
            ApplyCopperWallRules(coil, lists, showSection, kP40CopperWalls, tube);
        }
        if (coil.inputs.fluidInletTempC > kHottestP40FluidC)
            return Fail(kFluidTemperatureText);
    } else if (geometry == kP3012) {
        ApplyCopperWallRules(coil, lists, showSection, kP3012CopperWalls, tube);
        if (coil.inputs.fluidInletTempC > kHottestP3012FluidC)
            return Fail(kFluidTemperatureText);
    }
    return true;
}

// The values of the coil's fields whose range its kinds decide: a value from an older offer, or one
// never typed since its kind changed, is refused with the field's words, as the form refuses it.
bool AcceptRangedValues(std::initializer_list<std::pair<InputField, double>> values)
{
    for (const auto& [field, value] : values) {
        if (!AcceptInput(field, value))
            return false;
    }
    return true;
}

bool CheckCoolingWaterCoil(const CBatteriaSect& coil, bool noFanBefore)
{
    const bool outletGiven = coil.inputs.dutyKind == OutletAirTemperature;
    if (outletGiven && coil.inputs.dutyValue >= coil.inputs.inletAirTempC)
        return Fail(kTemperaturesText);
    if (coil.inputs.fluidInletTempC > coil.inputs.inletAirTempC)
        return Fail(kTemperaturesText);
    if (coil.inputs.inletAirTempC >= kHotAirC && noFanBefore)
        return Fail(kHotInletText);
    if (outletGiven && coil.inputs.fluidInletTempC >= coil.inputs.dutyValue)
        return Fail(kTemperaturesText);
    if (coil.inputs.fluidInletTempC >= coil.inputs.fluidSideValue && coil.inputs.fluidSideKind == kFluidOutletGiven)
        return Fail(kFluidTemperatureText);
    return true;
}

bool CheckHeatingWaterCoil(CBatteriaSect& coil, bool noFanBefore)
{
    const bool outletGiven = coil.inputs.dutyKind == OutletAirTemperature;
    if (outletGiven && coil.inputs.inletAirTempC >= coil.inputs.dutyValue)
        return Fail(kTemperaturesText);
    if (outletGiven && coil.inputs.dutyValue >= kHotAirC && noFanBefore)
        return Fail(kHotOutletWithoutFanText);
    if (coil.inputs.fluidInletTempC >= kSecondTubeLimitC && coil.options.tubeKind == kSecondTube)
        return Fail(kSecondTubeTooWeakText);
    if (coil.inputs.fluidInletTempC >= kFirstTubeLimitC && coil.options.tubeKind == kFirstTube)
        return Fail(kFirstTubeTooWeakText);
    if (coil.inputs.inletAirTempC > coil.inputs.fluidInletTempC)
        return Fail(kTemperaturesText);
    if (outletGiven && coil.inputs.dutyValue >= coil.inputs.fluidInletTempC)
        return Fail(kTemperaturesText);
    if (coil.inputs.fluidSideValue >= coil.inputs.fluidInletTempC && coil.inputs.fluidSideKind == kFluidOutletGiven)
        return Fail(kFluidTemperatureText);
    if (coil.inputs.fluidInletTempC > kHottestHeatingWaterC) {
        Fail(kFluidTemperatureText);
        coil.SetStatusFlag(0);
        return false;
    }
    return true;
}

} // namespace

namespace CoilInputChecks {

bool CheckWaterCoil(CBatteriaSect& coil, CoilCalculationForm& form, bool noFanBefore)
{
    if (!CheckFaceAndGeometry(coil, form.Lists(), false))
        return false;
    if (!AcceptRangedValues({{coil.DutyField(), coil.inputs.dutyValue}, {coil.FluidSideField(), coil.inputs.fluidSideValue}}))
        return false;
    if (coil.inputs.fluidLimit <= 0.0)
        return Fail(kNoPressureDropOrCircuitsText);
    if (coil.inputs.glycolPct > 50.0)
        return Fail(kTooMuchGlycolText);
    if (coil.inputs.airFlowM3h <= 0.0)
        return Fail(kNoAirFlowText);
    const bool duty = coil.inputs.function == kCoolingFunction ? CheckCoolingWaterCoil(coil, noFanBefore)
                                                            : CheckHeatingWaterCoil(coil, noFanBefore);
    return duty && ApplyWaterTubeRules(coil, form.Lists(), [&] { form.ShowSection(); });
}

bool CheckCondenser(CBatteriaCondSect& coil, CoilCalculationForm& form)
{
    if (!CheckFaceAndGeometry(coil, form.Lists(), false))
        return false;
    if (!AcceptRangedValues({{coil.DutyField(), coil.inputs.dutyValue},
                             {CBatteriaSect::CondensingPressureField(), coil.refrigerant.condensingPressureBar},
                             {CBatteriaSect::SuperheatField(), coil.refrigerant.superheatK},
                             {CBatteriaSect::SubcoolingField(), coil.refrigerant.subcoolingK},
                             {CBatteriaSect::ImposedCircuitsField(), double(coil.refrigerant.imposedCircuits)}}))
        return false;
    // the condensing pressure, when given, says the condensing temperature
    const bool temperatureGiven = coil.refrigerant.condensingPressureBar == 0.0;
    const bool outletGiven = coil.inputs.dutyKind == OutletAirTemperature;
    if (outletGiven && coil.inputs.inletAirTempC >= coil.inputs.dutyValue && temperatureGiven)
        return Fail(kTemperaturesText);
    if (temperatureGiven && coil.inputs.fluidInletTempC == 0.0)
        return Fail(kNoCondensingStateText);
    if (outletGiven && coil.inputs.dutyValue > coil.inputs.fluidInletTempC && temperatureGiven)
        return Fail(kOutletAboveCondensingText);
    if (coil.inputs.airFlowM3h <= 0.0)
        return Fail(kNoAirFlowText);

    const bool steam = coil.inputs.fluidCode == kSteam;
    if ((coil.refrigerant.condensingPressureBar > kSteelTubeCondensingBar || coil.inputs.fluidInletTempC > kSteelTubeCondensingC)
        && CurrentTube(form.Lists()).material != kCarbonSteel)
        SelectTube(coil, form, OfMaterial(kCarbonSteel));
    const int material = CurrentTube(form.Lists()).material;
    if (coil.inputs.inletAirTempC < kFreezingSteamAirC && material != kMaterial2 && material != kMaterial3 && steam)
        SelectTube(coil, form, OfMaterial(kMaterial2));
    if (steam && (coil.refrigerant.condensingPressureBar > kHottestSteamBar || coil.inputs.fluidInletTempC > kHottestSteamC))
        return Fail(kFluidTemperatureText);
    if (steam && coil.inputs.inletAirTempC < kColdestAirC)
        return Fail(kFluidTemperatureText);
    return true;
}

bool CheckEvaporator(CBatteriaEvapSect& coil, CoilCalculationForm& form)
{
    if (!CheckFaceAndGeometry(coil, form.Lists(), true))
        return false;
    if (!AcceptRangedValues({{coil.DutyField(), coil.inputs.dutyValue},
                             {CBatteriaSect::CondensingTempField(), coil.refrigerant.condensingTempC},
                             {CBatteriaSect::SuperheatField(), coil.refrigerant.superheatK},
                             {CBatteriaSect::SubcoolingField(), coil.refrigerant.subcoolingK}}))
        return false;
    const bool outletGiven = coil.inputs.dutyKind == OutletAirTemperature;
    if (outletGiven && coil.inputs.dutyValue >= coil.inputs.inletAirTempC)
        return Fail(kTemperaturesText);
    if (coil.inputs.fluidInletTempC > coil.inputs.inletAirTempC)
        return Fail(kTemperaturesText);
    if (coil.inputs.inletAirTempC >= kHotAirC) {
        Fail(kHotInletText);
        coil.SetStatusFlag(1);
        return false;
    }
    coil.SetStatusFlag(0);
    if (outletGiven && coil.inputs.fluidInletTempC >= coil.inputs.dutyValue)
        return Fail(kTemperaturesText);
    if (coil.inputs.fluidInletTempC >= coil.refrigerant.condensingTempC)
        return Fail(kFluidTemperatureText);
    if (coil.inputs.airFlowM3h <= 0.0)
        return Fail(kNoAirFlowText);
    if (coil.inputs.fluidInletTempC > kWarmestEvaporatingC)
        return Fail(kFluidTemperatureText);
    if (coil.inputs.inletAirTempC < kColdestAirC)
        return Fail(kFluidTemperatureText);
    return true;
}

bool CheckRecoveryCoil(CBatteriaSect& coil, CoilListModel& lists, const std::function<void()>& showSection)
{
    if (lists.geometry.selection() < 0)
        return Fail(kNoGeometryText);
    if (coil.options.geometry == kP30)
        return Fail(kP30NotAvailableText);
    if (!coil.m_state.loaded)
        return false;
    if (coil.inputs.fluidLimit <= 0.0)
        return Fail(kNoPressureDropOrCircuitsText);
    if (coil.inputs.airFlowM3h <= 0.0)
        return Fail(kNoAirFlowText);
    if (coil.options.maker != kCoilLibrary)
        return true;
    if (!ApplyWaterTubeRules(coil, lists, showSection))
        return false;
    if (coil.inputs.inletAirTempC < kColdestAirC)
        return Fail(kFluidTemperatureText);
    return true;
}

} // namespace CoilInputChecks
