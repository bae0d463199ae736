/*
 * Translates a coil section into the numbered slots of the coil library's input record and writes
 * the library's answer back into the same section. The Collect functions share FillCommon and then
 * add what is particular to water, condensing or evaporating coils; the Store functions share
 * StoreCommon in the same way. The two halves meet in coil.rating.stackedCoils, which FillCommon
 * sets and the Store functions multiply by, so a result has to be stored in the coil whose request
 * was collected for it. Collecting may alter the coil itself, which the request reports through
 * sectionChanged. Storing rounds many figures to the decimals of the database row and replaces
 * some inputs with the values the library used.
 */
#include "sections/coils/CoilRatingCollector.h"

#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/StoredColumns.h"
#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilList.h"
#include "sections/coils/CoilWarningTexts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using namespace coillib;

// Geometry codes.
constexpr int kP3012 = 2;
constexpr int kP40 = 94;

// Coil kinds as the library numbers them.
constexpr double kWaterCoilKind = 1.0;
constexpr double kEvaporatorKind = 2.0;
constexpr double kCondenserKind = 3.0;

constexpr qint32 kHeatingFunction = 1;
constexpr double kWaterFluidCode = 1.0;
constexpr int kSteamFluidCode = 9;
constexpr double kSteamFlag = 3.0;
constexpr double kVersionConstant = 2.1;

// Above this finned height two coils are stacked, mm.
constexpr qint16 kSingleCoilMaxHeightMm = 2400;
constexpr int kStackedCoils = 2;
// P40 water coils are built in steps of 40 mm of height.
constexpr double kP40HeightStepMm = 40.0;
// Outlet air a heating coil may be asked for with no fan before it to take the heat, °C.
constexpr double kMaxOutletWithoutFanC = 60.0;

// Fins a P40 coil cannot draw thinner than this at wide pitches, mm.
constexpr double kP40WideFinThicknessMm = 0.25;
constexpr double kP40AluminiumWidePitchMm = 7.0;
constexpr double kP40CopperWidePitchMm = 4.0;
constexpr double kP40CopperThickFinMm = 0.2;
constexpr int kAluminiumFin = 1;
constexpr int kCopperFin = 2;

// Tube materials that need a stronger frame, and the frame they get.
constexpr int kTubeMaterial2 = 2;
constexpr int kTubeMaterial3 = 3;
constexpr qint32 kFrameForTubeMaterial2 = 1;
constexpr qint32 kFrameForTubeMaterial3 = 2;

// Depth per tube row when the library gives no depth over the rows, mm.
constexpr double kP3012RowPitchMm = 26.0;
constexpr double kRowPitchMm = 30.0;

// Section length a water coil takes, mm: longer from 5 rows on for heating, from 9 for cooling.
constexpr qint16 kHeatingLongFromRows = 5;
constexpr qint16 kHeatingShortLengthMm = 160;
constexpr qint16 kHeatingLongLengthMm = 250;
constexpr qint16 kCoolingLongFromRows = 9;
constexpr qint16 kCoolingShortLengthMm = 300;
constexpr qint16 kCoolingLongLengthMm = 515;

// The numbers of these enums are the codes held in CoilInputs and written to the coil tables
// (TipoPotenza, TipoUmgin, TipoPortLiq, TipoCircuiti), so renumbering them would change the
// meaning of stored rows.
enum DutyKind { CapacityKcalh = 0, CapacityKW = 1, OutletAirTemperature = 2, Rows = 3 };
enum HumidityKind { RelativeHumidity = 1, HumidityRatio = 2, WetBulb = 3 };
enum FluidSideKind { OutletTemperature = 0, DeltaT = 1, FlowLs = 2, FlowM3h = 3, FlowLh = 4 };
enum CircuitMode { MaxPressureDropGiven = 0, CircuitsGiven = 1 };

// Glycol codes of the library by place in the form's glycol list.
constexpr std::array<double, 3> kGlycolCodes{1.0, 2.0, 4.0};

// A tube or fin entry of the coil form lists.
struct ListItem
{
    int material;
    double thicknessMm;
};

// Splits a list code into its two parts: 131322 is 2 * 65536 + 250, thus material 2 with a
// thickness of 0.25 mm.
ListItem DecodeItem(qint32 itemData)
{
    return {CoilItemMaterial(itemData), CoilItemThicknessMm(itemData)};
}

// Groups tube materials into the library's classes; materials 0 and 1 share one class, and a code
// outside 0 to 4 gives 0.
double TubeMaterialClass(int tubeMaterial)
{
    switch (tubeMaterial) {
    case 0:
    case 1: return 1.0;
    case 2: return 3.0;
    case 3: return 17.0;
    case 4: return 6.0;
    default: return 0.0;
    }
}

// Frame kind 3, the start value of CoilOptions, has no case of its own and gets its 15 from the
// default.
double FrameCode(qint32 frame)
{
    switch (frame) {
    case 0: return 11.0;
    case 1: return 16.0;
    case 2: return 25.0;
    default: return 15.0;
    }
}

// Tubes of materials 2 and 3 need frame 1 or 2: another frame becomes the one the tube asks for.
bool FitFrameToTube(CBatteriaSect& coil, int tubeMaterial)
{
    // A frame already at 1 or 2 is kept even when the tube asks for the other one: material 3 with
    // frame 1 stays at frame 1. It also means that a second request for an unchanged coil reports
    // no frame change.
    if (coil.options.frameKind == 1 || coil.options.frameKind == 2)
        return false;
    if (tubeMaterial == kTubeMaterial2)
        coil.options.frameKind = kFrameForTubeMaterial2;
    else if (tubeMaterial == kTubeMaterial3)
        coil.options.frameKind = kFrameForTubeMaterial3;
    else
        return false;
    return true;
}

// Works out the fin thickness for the request only; the coil's chosen fin stays as it is, and the
// thickness the library reports comes back separately through StoreCommon.
double FinThicknessSent(const CBatteriaSect& coil, const ListItem& fin)
{
    if (coil.options.geometry != kP40)
        return fin.thicknessMm;
    // The pitch limits are exclusive and the copper thickness limit is inclusive. An aluminium fin
    // of 0.11 mm goes out as 0.11 at a pitch of 7.0 mm but as 0.25 at 7.5 mm; a copper fin of 0.2
    // mm goes out as 0.25 at any pitch.
    const bool aluminiumWide = fin.material == kAluminiumFin && coil.options.finPitchMm > kP40AluminiumWidePitchMm;
    const bool copperWideOrThick = fin.material == kCopperFin
                                   && (fin.thicknessMm >= kP40CopperThickFinMm
                                       || coil.options.finPitchMm > kP40CopperWidePitchMm);
    return aluminiumWide || copperWideOrThick ? kP40WideFinThicknessMm : fin.thicknessMm;
}

// Exactly 2400 mm is still one coil; 2401 mm makes two.
bool IsStacked(const CBatteriaSect& coil)
{
    return coil.inputs.finnedHeightMm > kSingleCoilMaxHeightMm;
}

// What every kind sends: geometry, air, size, duty, fins, tubes, frame. dutyValue is the kind's
// own duty value. Sets the number of stacked coils; whether the frame changed.
bool FillCommon(CBatteriaSect& coil, double dutyValue, CoilRatingInput& in)
{
    in[CoilIn::Geometry] = coil.options.geometry;
    in[CoilIn::AirInletTemperature] = coil.inputs.inletAirTempC;
    // One humidity slot is filled, the one for the given kind. The others keep what the fresh
    // record holds, as they do for an unknown kind.
    switch (coil.inputs.inletHumidityKind) {
    case RelativeHumidity: in[CoilIn::InletRelativeHumidity] = coil.inputs.inletHumidity; break;
    case HumidityRatio: in[CoilIn::InletHumidityRatio] = coil.inputs.inletHumidity; break;
    case WetBulb: in[CoilIn::InletWetBulb] = coil.inputs.inletHumidity; break;
    default: break;
    }

    const bool stacked = IsStacked(coil);
    // Has to be set before the divisions below, and stays in the coil as the multiplier for the
    // results.
    coil.rating.stackedCoils = stacked ? kStackedCoils : 1;
    in[CoilIn::AirFlow] = coil.inputs.airFlowM3h / coil.rating.stackedCoils;
    in[CoilIn::FinnedLength] = coil.inputs.finnedLengthMm;
    // Both operands are integers, so an odd height loses its half millimetre: 2501 mm goes out as
    // 1250 mm.
    in[CoilIn::FinnedHeight] = stacked ? coil.inputs.finnedHeightMm / kStackedCoils : coil.inputs.finnedHeightMm;
    in[CoilIn::FinPitch] = coil.options.finPitchMm;

    // Capacities add up over stacked coils and are shared out, so 100 kW becomes 50 kW for each of
    // two. An outlet temperature or a number of rows holds for either coil alone and goes out
    // whole.
    switch (coil.inputs.dutyKind) {
    case CapacityKcalh: in[CoilIn::TargetCapacityKcalh] = dutyValue / coil.rating.stackedCoils; break;
    case CapacityKW: in[CoilIn::TargetCapacityKW] = dutyValue / coil.rating.stackedCoils; break;
    case OutletAirTemperature: in[CoilIn::TargetOutletAirTemperature] = dutyValue; break;
    case Rows: in[CoilIn::Rows] = dutyValue; break;
    default: break;
    }

    const ListItem fin = DecodeItem(coil.options.chosenFin);
    in[CoilIn::FinMaterial] = fin.material;
    in[CoilIn::FinThickness] = FinThicknessSent(coil, fin);

    const ListItem tube = DecodeItem(coil.options.chosenTube);
    in[CoilIn::TubeMaterial] = tube.material;
    in[CoilIn::TubeWall] = tube.thicknessMm;
    in[CoilIn::TubeMaterialClass] = TubeMaterialClass(tube.material);
    // Must run before the frame code is worked out, since it may replace frameKind; otherwise the
    // library would rate the old frame while the coil already holds the new one.
    const bool frameChanged = FitFrameToTube(coil, tube.material);
    in[CoilIn::FrameCode] = FrameCode(coil.options.frameKind);

    in[CoilIn::Safety] = coil.inputs.safetyPct;
    in[CoilIn::VersionConstant] = kVersionConstant;
    in[CoilIn::ToleranceCode] = coil.options.toleranceClass;
    return frameChanged;
}

// Gives the input slot for a fluid-side kind, or -1 for an unknown kind, which CollectWaterCoil
// takes as nothing to send.
int FluidSideOffset(qint16 fluidSideKind)
{
    switch (fluidSideKind) {
    case OutletTemperature: return CoilIn::FluidOutletTemperature;
    case DeltaT: return CoilIn::FluidDeltaT;
    case FlowLs: return CoilIn::FluidFlowLs;
    case FlowM3h: return CoilIn::FluidFlowM3h;
    case FlowLh: return CoilIn::FluidFlowLh;
    default: return -1;
    }
}

// Tells which fluid-side values are shared between stacked coils. A new flow kind has to be added
// here as well as in FluidSideOffset, or its flow would go out undivided.
bool IsGivenFluidFlow(qint16 fluidSideKind)
{
    return fluidSideKind == FlowLs || fluidSideKind == FlowM3h || fluidSideKind == FlowLh;
}

// The 32-bit value is narrowed to 16 bits, so this suits small figures such as rows, circuits and
// lengths in mm; above 32767 the number would not survive.
qint16 Truncate16(double value)
{
    return qint16(TruncateToInt32(value));
}

// What every kind stores; `coils` multiplies what adds up over stacked coils.
void StoreCommon(CBatteriaSect& coil, const CoilRatingResult& result)
{
    const int coils = coil.rating.stackedCoils;
    coil.rating.rows = Truncate16(result[CoilOut::RowsOut]);
    coil.rating.circuits = Truncate16(result[CoilOut::CircuitsOut]);
    // Multiplied before the decimals are cut: 10000.6 kcal/h for each of two coils gives 20001,
    // where cutting first would give 20000.
    coil.rating.capacity = TruncateToInt32(result[CoilOut::CapacityKcalh] * coils);
    coil.rating.outletAirTempC = result[CoilOut::OutletAirTemperature];
    coil.rating.outletRhPct = result[CoilOut::OutletRelativeHumidity];
    coil.rating.fluidMassFlowKgh = result[CoilOut::FluidMassFlowKgh] * coils;
    coil.rating.airDropPa = result[CoilOut::AirPressureDropPa];
    coil.rating.fluidDropKpa = result[CoilOut::FluidPressureDropKPa];
    // The height is not multiplied, so for a stacked section both members hold the height the
    // library reports for the one coil it rated.
    coil.rating.productionHeightMm = coil.rating.ratedFinnedHeightMm = result[CoilOut::RatedHeight];
    coil.rating.fluidVelocityMs = result[CoilOut::FluidVelocity];
    coil.rating.libraryPrice = result[CoilOut::Price] * coils;
    coil.rating.blockWeightKg = result[CoilOut::WeightKg] * coils;
    coil.rating.inletRhPct = result[CoilOut::InletRelativeHumidityOut];
    coil.rating.internalVolumeM3 = result[CoilOut::InternalVolumeM3] * coils;
    coil.rating.productionLengthMm = coil.rating.ratedFinnedLengthMm = result[CoilOut::RatedLength];
    coil.rating.tubeWallMm = result[CoilOut::TubeWallUsed];
    coil.rating.overallDimAMm = result[CoilOut::OverallLength];
    coil.rating.overallDimBMm = result[CoilOut::OverallHeight];
    // When the library reports 0, the depth is worked out from the gaps between rows, one fewer
    // than the rows: 4 rows give 3 * 30 = 90 mm, or 3 * 26 = 78 mm on P3012. This needs
    // rating.rows, stored above.
    coil.rating.rowsDepthMm = result[CoilOut::RowsDepth];
    if (coil.rating.rowsDepthMm == 0.0)
        coil.rating.rowsDepthMm = (coil.rating.rows - 1) * (coil.options.geometry == kP3012 ? kP3012RowPitchMm : kRowPitchMm);
    coil.rating.connectionPosition = result[CoilOut::ConnectionPosition];
    coil.rating.finThicknessMm = result[CoilOut::FinThicknessUsed];
    // Zero and negative codes count as no warning; a positive code is turned into the number of
    // its text.
    const int warning = TruncateToInt32(result[CoilOut::WarningCode]);
    coil.rating.warningTextNumber = warning > 0 ? CoilWarningTexts::TextNumber(warning) : 0;
    // The face velocity comes from the unit at the coil's position, not from the library; a coil
    // outside a unit gets 0.
    coil.rating.faceVelocityMs = coil.m_pUnit ? coil.m_pUnit->GetFaceVelocity(coil.GetPosition()) : 0.0;
}

// The results every kind's row keeps to two decimals, as the row keeps them.
void KeepResultsAsStored(CBatteriaSect& coil)
{
    // Rounds in place, so it has to be called after all five members are set; a value assigned
    // later would keep its full decimals until the coil is saved and read again.
    for (double* result : {&coil.rating.fluidFlowLh, &coil.rating.fluidVelocityMs, &coil.rating.faceVelocityMs,
                           &coil.rating.sensibleRatio, &coil.rating.condensateKgh})
        *result = RoundToDecimals(*result, kStoredDecimals);
}

// What the condenser and the evaporator store alike.
template <class RefrigerantCoil>
void StoreRefrigerantCommon(RefrigerantCoil& coil, const CoilRatingResult& result)
{
    // A template because the refrigerant member used below has a different type in the condenser
    // and the evaporator. StoreCommon comes first, as the lines after it read the coil count and
    // mass flow it leaves.
    StoreCommon(coil, result);
    const int coils = coil.rating.stackedCoils;
    // The mass flow in kg/h also serves as the fluid flow of a refrigerant coil. It is already the
    // sum over the stacked coils, so it must not be multiplied again.
    coil.rating.fluidFlowLh = coil.rating.fluidMassFlowKgh;
    coil.rating.sensibleRatio = result[CoilOut::SensibleRatio];
    coil.rating.condensateKgh = result[CoilOut::CondensateKgh] * coils;
    coil.rating.surfaceM2 = result[CoilOut::Surface] * coils;
    coil.rating.sectionLengthMm = Truncate16(result[CoilOut::SectionLength]);
    // Subcooling and superheat are inputs too: the values the library used replace the given ones
    // and go out with the next request.
    coil.refrigerant.subcoolingK = result[CoilOut::SubcoolingUsed];
    coil.refrigerant.superheatK = result[CoilOut::SuperheatUsed];
    KeepResultsAsStored(coil);
}

// The refrigerant drop as both refrigerant coils' rows keep it, two decimals: the coil shows and
// prints the same before a save as after it.
double StoredRefrigerantDropK(const CoilRatingResult& result)
{
    return RoundToDecimals(result[CoilOut::RefrigerantPressureDropK], kStoredDecimals);
}


void StoreCoilDepth(CBatteriaSect& coil, const CoilRatingResult& result)
{
    coil.rating.blockDepthMm = result[CoilOut::CoilDepth];
    coil.rating.blockDepthWholeMm = Truncate16(coil.rating.blockDepthMm);
}

} // namespace

namespace CoilRatingCollector {

CoilRatingRequest CollectWaterCoil(CBatteriaSect& coil, bool noFanBefore)
{
    CoilRatingRequest request;
    CoilRatingInput& in = request.input;
    // The cap has to come before FillCommon, which sends the duty: a request for 75 °C is both
    // rated and shown as 60 °C, while exactly 60 °C passes without marking the section as changed.
    if (coil.inputs.dutyKind == OutletAirTemperature && coil.inputs.function == kHeatingFunction && noFanBefore
        && coil.inputs.dutyValue > kMaxOutletWithoutFanC) {
        coil.inputs.dutyValue = kMaxOutletWithoutFanC;
        request.sectionChanged = true;
    }
    // Set under a condition rather than assigned, so that a change already reported by the cap is
    // not lost. The call must also precede the P40 step, which overwrites the height it sent: 1230
    // mm becomes 30 * 40 = 1200 mm.
    if (FillCommon(coil, coil.inputs.dutyValue, in))
        request.sectionChanged = true;
    // P40 heights in whole steps; above 2400 mm the library halves the full height itself
    if (coil.options.geometry == kP40)
        in[CoilIn::FinnedHeight] = std::floor(coil.inputs.finnedHeightMm / kP40HeightStepMm) * kP40HeightStepMm;

    in[CoilIn::CoilKindCode] = kWaterCoilKind;
    // The water code is fixed; coil.inputs.fluidCode is not consulted for this kind.
    in[CoilIn::FluidCode] = kWaterFluidCode;
    in[CoilIn::FluidInletTemperature] = coil.inputs.fluidInletTempC;
    // With two stacked coils a given flow of 6000 l/h goes out as 3000, while an outlet
    // temperature or a temperature difference goes out as given.
    if (const int offset = FluidSideOffset(coil.inputs.fluidSideKind); offset >= 0)
        in[offset] = IsGivenFluidFlow(coil.inputs.fluidSideKind) ? coil.inputs.fluidSideValue / coil.rating.stackedCoils : coil.inputs.fluidSideValue;
    // fluidLimit has two meanings, and just one slot is filled: a value of 10 is 10 circuits under
    // CircuitsGiven and a limit of 10 kPa under MaxPressureDropGiven.
    if (coil.inputs.fluidLimitKind == CircuitsGiven)
        in[CoilIn::Circuits] = coil.inputs.fluidLimit;
    else if (coil.inputs.fluidLimitKind == MaxPressureDropGiven)
        in[CoilIn::MaxFluidPressureDrop] = coil.inputs.fluidLimit;
    if (coil.inputs.glycolPct != 0.0) {
        // The kind is a place counted from 0, so 2 picks the code 4.0; the check keeps the index
        // inside the array.
        if (coil.inputs.glycolKind >= 0 && coil.inputs.glycolKind < qint16(kGlycolCodes.size()))
            in[CoilIn::GlycolCode] = kGlycolCodes[std::size_t(coil.inputs.glycolKind)];
        in[CoilIn::GlycolPercent] = coil.inputs.glycolPct;
    }
    return request;
}

CoilRatingRequest CollectCondenser(CBatteriaCondSect& coil, double hiddenFluidValue)
{
    CoilRatingRequest request;
    CoilRatingInput& in = request.input;
    // A plain assignment is enough here, as nothing before it can have marked the section as
    // changed.
    request.sectionChanged = FillCommon(coil, coil.inputs.dutyValue, in);
    in[CoilIn::CoilKindCode] = kCondenserKind;
    in[CoilIn::FluidCode] = coil.inputs.fluidCode;
    if (coil.inputs.fluidCode == kSteamFluidCode)
        in[CoilIn::SteamFlag] = kSteamFlag;
    // A negative number of imposed circuits is sent as 0.
    in[CoilIn::Circuits] = std::max<qint16>(coil.refrigerant.imposedCircuits, 0);
    in[CoilIn::FluidFlowLs] = hiddenFluidValue;
    // the condensing pressure when one is given, else the condensing temperature
    if (coil.refrigerant.condensingPressureBar != 0.0)
        in[CoilIn::CondensingPressure] = coil.refrigerant.condensingPressureBar;
    else
        in[CoilIn::CondensingTemperature] = coil.inputs.fluidInletTempC;
    in[CoilIn::Subcooling] = coil.refrigerant.subcoolingK;
    in[CoilIn::Superheat] = coil.refrigerant.superheatK;
    return request;
}

CoilRatingRequest CollectEvaporator(CBatteriaEvapSect& coil)
{
    CoilRatingRequest request;
    CoilRatingInput& in = request.input;
    request.sectionChanged = FillCommon(coil, coil.inputs.dutyValue, in);
    in[CoilIn::CoilKindCode] = kEvaporatorKind;
    in[CoilIn::FluidCode] = coil.inputs.fluidCode;
    // The same member that carries the condensing temperature of a condenser carries the
    // evaporating temperature here; the condensing temperature has a member of its own in
    // refrigerant.
    in[CoilIn::EvaporatingTemperature] = coil.inputs.fluidInletTempC;
    in[CoilIn::CondensingTemperature] = coil.refrigerant.condensingTempC;
    in[CoilIn::Subcooling] = coil.refrigerant.subcoolingK;
    in[CoilIn::Superheat] = coil.refrigerant.superheatK;
    return request;
}

void StoreWaterCoil(CBatteriaSect& coil, const CoilRatingResult& result)
{
    StoreCommon(coil, result);
    // The coil count and the rows from StoreCommon both enter the surface below: 6 rows of 10 m²
    // in two coils make 120 m².
    const int coils = coil.rating.stackedCoils;
    coil.rating.fluidOutletTempC = result[CoilOut::FluidOutletTemperatureOut];
    coil.rating.fluidFlowLh = result[CoilOut::FluidFlowLhOut] * coils;
    coil.rating.sensibleRatio = result[CoilOut::SensibleRatio];
    coil.rating.condensateKgh = result[CoilOut::CondensateKgh] * coils;
    coil.rating.marginReachedPct = result[CoilOut::MarginReached];
    // Placed after the flow, sensible ratio and condensate are set, because it rounds them. The
    // mass flow and inlet humidity are not among its members and are rounded separately below.
    KeepResultsAsStored(coil);
    coil.rating.fluidMassFlowKgh = RoundToDecimals(coil.rating.fluidMassFlowKgh, kStoredMassFlowDecimals);
    coil.rating.inletRhPct = RoundToDecimals(coil.rating.inletRhPct, kStoredDecimals);
    StoreCoilDepth(coil, result);
    // the library gives the surface of one row
    coil.rating.surfaceM2 = coil.rating.rows * result[CoilOut::Surface] * coils;
    // The tolerance class becomes a suffix, so class 2 ends the designation in "-2".
    coil.rating.designation = result.designation + QLatin1Char('-') + QString::number(coil.options.toleranceClass);
    coil.rating.connectionSize = result.secondConnection;
    // Heating coils take 160 mm up to 4 rows and 250 mm from 5; the others take 300 mm up to 8
    // rows and 515 mm from 9. A function other than 1, including the start value 0, counts as
    // cooling here.
    if (coil.inputs.function == kHeatingFunction)
        coil.rating.sectionLengthMm = coil.rating.rows < kHeatingLongFromRows ? kHeatingShortLengthMm : kHeatingLongLengthMm;
    else
        coil.rating.sectionLengthMm = coil.rating.rows < kCoolingLongFromRows ? kCoolingShortLengthMm : kCoolingLongLengthMm;
}

void StoreCondenser(CBatteriaCondSect& coil, const CoilRatingResult& result)
{
    StoreRefrigerantCommon(coil, result);
    // a steam coil's designation starts "AC "; the program calls it "VAP "
    coil.rating.designation = result.designation;
    // Works on the text alone, without asking for the fluid code; a designation that does not
    // contain "AC " passes unchanged.
    coil.rating.designation.replace(QStringLiteral("AC "), QStringLiteral("VAP "));
    coil.rating.connectionSize = result.firstConnection;
    coil.rating.secondConnectionSize = result.secondConnection;
    // Kept to five decimals for the rating, then rounded from there to two for the input:
    // 45.123456 becomes 45.12346 and 45.12.
    coil.refrigerantRating.condensingTempC =
        RoundToDecimals(result[CoilOut::CondensingTemperatureOut], kStoredCondensingTempDecimals);
    coil.inputs.fluidInletTempC = RoundToDecimals(coil.refrigerantRating.condensingTempC, kStoredDecimals);
    // This writes to an input. With a pressure other than 0 stored here, the next CollectCondenser
    // sends the pressure and not the temperature, unless the pressure is set back to 0 in between.
    coil.refrigerant.condensingPressureBar = RoundToDecimals(result[CoilOut::CondensingPressureOut], kStoredDecimals);
    coil.refrigerantRating.refrigerantDropK = StoredRefrigerantDropK(result);
}

void StoreEvaporator(CBatteriaEvapSect& coil, const CoilRatingResult& result)
{
    StoreRefrigerantCommon(coil, result);
    StoreCoilDepth(coil, result);
    coil.rating.designation = result.designation;
    coil.rating.secondConnectionSize = result.secondConnection;
    // Unlike a condenser's, these pressures go to refrigerantRating and not to the inputs, so
    // CollectEvaporator does not send them back.
    coil.refrigerantRating.condensingPressureBar = RoundToDecimals(result[CoilOut::CondensingPressureOut], kStoredDecimals);
    coil.refrigerantRating.evaporatingPressureBar = RoundToDecimals(result[CoilOut::EvaporatingPressure], kStoredDecimals);
    // Kept in whole millimetres: 12.6 becomes 13.
    coil.refrigerantRating.distributorDiameterMm =
        RoundToDecimals(result[CoilOut::DistributorDiameter], kStoredDistributorDecimals);
    coil.refrigerantRating.refrigerantDropK = StoredRefrigerantDropK(result);
}

} // namespace CoilRatingCollector
