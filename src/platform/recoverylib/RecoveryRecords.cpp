/*
 * Translates between the flat numeric records of the library calls and the typed inputs and
 * results of the engine. Each decoder checks the kind and the finiteness of the slots it reads,
 * decodes both air streams, applies the ranges and then fills in defaults; an empty optional means
 * the input was rejected. On the way out, completeStreamFigures derives ratios and powers from the
 * supply outlet state, which must be set before the call, checkLimits compares a result with the
 * decoded limits, and encodeResult lays the fields out by index.
 */
#include "platform/recoverylib/RecoveryRecords.h"

#include "air/UnitFactors.h"
#include "platform/recoverylib/MoistAir.h"
#include "platform/recoverylib/RecoveryCatalogue.h"

#include <cmath>
#include <algorithm>
#include <initializer_list>

namespace {

// Tests just the listed slots, so a non-finite value in a slot the chosen kind does not read
// cannot reject the input.
bool allFinite(const RecSelInput& in, std::initializer_list<int> indexes)
{
    for (int i : indexes) {
        if (!std::isfinite(in[i]))
            return false;
    }
    return true;
}

// a humidity ratio may not exceed saturation at its own temperature and pressure
// the wheel's flows are standard m³/h, the plate's normal m³/h: both carry the same mass flow
std::optional<AirStream> decodeStream(const RecSelInput& in, int flow, double density)
{
    // The index names the first of four consecutive slots: flow, pressure, temperature, humidity.
    // At a density of 1.2 kg/m³, 3600 m³/h becomes 1.2 kg/s.
    AirStream stream;
    stream.massFlow = density * in[flow] / kSecondsPerHour;
    stream.pressure = in[flow + 1];
    stream.temperature = in[flow + 2];
    stream.humidityRatio = in[flow + 3];
    if (!(in[flow] > 0.0) || stream.pressure < 0.6 || stream.pressure > 1.2 || stream.temperature < -50.0
        || stream.temperature > 80.0 || stream.humidityRatio < 0.0)
        return std::nullopt;
    // Asked for only after the range check, so the saturation call sees pressures of 0.6 to 1.2
    // and temperatures of -50 to 80. The relative margin of 1e-6 lets saturated air through
    // despite rounding.
    const double saturation = MoistAir(stream.pressure).saturationHumidityRatio(stream.temperature);
    if (stream.humidityRatio > saturation * (1.0 + 1e-6))
        return std::nullopt;
    return stream;
}

SelectionLimits decodeLimits(const RecSelInput& in)
{
    SelectionLimits limits;
    // checkLimits skips a limit of zero, so a zero or negative entry means no limit.
    limits.maxPressureDrop = std::max(0.0, in[RecIn::MaxPressureDrop]);
    limits.minEfficiency = std::max(0.0, in[RecIn::MinEfficiency]);
    limits.priceFactor = in[RecIn::PriceFactor] > 0.0 ? in[RecIn::PriceFactor] : 1.0;
    return limits;
}

// Fractions, negatives and values above 100 become -1, which no catalogue family uses: 6.0 gives
// 6, while 6.5 gives -1 and ends at family 0. The bounds come before the cast because converting a
// double too large for int is undefined.
int integerCode(double value)
{
    return value >= 0.0 && value <= 100.0 && value == std::floor(value) ? static_cast<int>(value) : -1;
}

} // namespace

// Checks the encoded record, so a new result field is covered only once encodeResult writes it.
bool RecoveryResult::isFinite() const
{
    for (double value : encodeResult(*this)) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

std::optional<WheelInput> decodeWheelInput(const RecSelInput& in)
{
    using namespace RecIn;
    // Finiteness has to be settled first: NaN compares false with everything and would slip
    // through range tests such as the one on the diameter.
    if (in[Kind] != WheelKind
        || !allFinite(in, {ExhaustFlow, ExhaustPressure, ExhaustTemperature, ExhaustHumidity, SupplyFlow, SupplyPressure,
                           SupplyTemperature, SupplyHumidity, WheelDiameter, RotorSpeed, WaveHeight, MatrixDepth,
                           MaxPressureDrop, MinEfficiency, PriceFactor, RotorCode, RotorBuild, FreeHeight, CasingWidth,
                           LargeRotor, FrameAllowance, WiderCasing, PurgeSector, FirstWheelExtra, FirstWheelExtra + 1,
                           FirstWheelExtra + 2, FirstWheelExtra + 3, FirstWheelExtra + 4}))
        return std::nullopt;
    const auto exhaust = decodeStream(in, ExhaustFlow, kRecoveryStandardAirDensityKgM3);
    const auto supply = decodeStream(in, SupplyFlow, kRecoveryStandardAirDensityKgM3);
    const double diameterMm = in[WheelDiameter];
    // Only an exact zero selects the default here; a negative height fails the range check below.
    // Speed, depth and casing width, in contrast, take their default for any value that is not
    // positive.
    const double waveHeight = in[WaveHeight] == 0.0 ? RecoveryCatalogue::kDefaultWaveHeight : in[WaveHeight];
    if (!exhaust || !supply || diameterMm < 300.0 || diameterMm > 6000.0 || waveHeight < 1.0 || waveHeight > 4.0)
        return std::nullopt;

    WheelInput wheel;
    wheel.exhaust = *exhaust;
    wheel.supply = *supply;
    wheel.limits = decodeLimits(in);
    wheel.diameter = diameterMm;
    wheel.rotorSpeed = in[RotorSpeed] > 0.0 ? in[RotorSpeed] : RecoveryCatalogue::kDefaultRotorSpeed;
    wheel.waveHeight = waveHeight;
    wheel.depth = in[MatrixDepth] > 0.0 ? in[MatrixDepth] : RecoveryCatalogue::kDefaultDepth;
    // Stores the code of the family found, not the one entered: code 3 is not in the catalogue and
    // is kept as 0.
    wheel.rotorCode = RecoveryCatalogue::rotorFamily(integerCode(in[RotorCode])).code;
    wheel.segmented = in[RotorBuild] >= 5.0 || in[LargeRotor] == 1.0;
    wheel.freeHeight = std::max(0.0, in[FreeHeight]);
    wheel.frameAllowance = in[FrameAllowance] > 0.0 ? in[FrameAllowance] : RecoveryCatalogue::kDefaultFrameAllowance;
    // In mm like the diameter: a 1000 mm wheel without an entered width gets 1220 mm.
    wheel.casingWidth = in[CasingWidth] > 0.0 ? in[CasingWidth] : diameterMm + 220.0;
    wheel.widerCasing = in[WiderCasing] == 2.0;
    wheel.purgeSector = in[PurgeSector] == 1.0;
    // The extras sit in consecutive slots. The finiteness list above names five of them and must
    // grow with WheelExtraCount.
    for (int i = 0; i < WheelExtraCount; ++i)
        wheel.extras[i] = in[FirstWheelExtra + i] == 1.0;
    return wheel;
}

std::optional<PlateInput> decodePlateInput(const RecSelInput& in)
{
    using namespace RecIn;
    if (in[Kind] != PlateKind
        || !allFinite(in, {ExhaustFlow, ExhaustPressure, ExhaustTemperature, ExhaustHumidity, SupplyFlow, SupplyPressure,
                           SupplyTemperature, SupplyHumidity, PlateSide, PackLength, MaxPressureDrop, MinEfficiency,
                           PriceFactor, FixedSpacing, CoatedPlates, FrameExecution, PlateExtra, PlateFamily}))
        return std::nullopt;
    const auto exhaust = decodeStream(in, ExhaustFlow, kNormalAirDensityKgM3);
    const auto supply = decodeStream(in, SupplyFlow, kNormalAirDensityKgM3);
    // The sign of either dimension is dropped, so -600 counts as 600. The ranges apply in mm,
    // before the conversion that stores 600 as 0.6 m.
    const double side = std::fabs(in[PlateSide]);
    const double length = std::fabs(in[PackLength]);
    if (!exhaust || !supply || side < 300.0 || side > 2000.0 || length < 100.0)
        return std::nullopt;

    PlateInput plate;
    plate.exhaust = *exhaust;
    plate.supply = *supply;
    plate.limits = decodeLimits(in);
    plate.side = side / 1000.0;
    plate.packLength = length / 1000.0;
    plate.fixedSpacing = std::max(0.0, in[FixedSpacing]);
    plate.coatedPlates = in[CoatedPlates] == 1.0;
    plate.frameExecution = integerCode(in[FrameExecution]);
    plate.extraPerBlock = in[PlateExtra] == 1.0;
    plate.family = RecoveryCatalogue::plateFamily(integerCode(in[PlateFamily])).code;
    return plate;
}

RecRecord encodeResult(const RecoveryResult& r)
{
    using namespace RecOut;
    // Starts from zeros, so slots without an assignment below read as 0. Face velocities, pressure
    // drops and size go out twice and must stay equal.
    RecRecord out{};
    out[Status] = 0.0;
    out[SupplyFaceVelocity] = r.supplyFaceVelocity;
    out[SupplyPressureDrop] = r.supplyPressureDrop;
    out[SupplyOutletTemperature] = r.supplyOutletTemperature;
    out[SupplyOutletHumidity] = r.supplyOutletHumidity;
    out[TemperatureRatio] = r.temperatureRatio;
    out[ExhaustFaceVelocity] = r.exhaustFaceVelocity;
    out[ExhaustPressureDrop] = r.exhaustPressureDrop;
    out[ExhaustOutletTemperature] = r.exhaustOutletTemperature;
    out[ExhaustOutletHumidity] = r.exhaustOutletHumidity;
    out[TotalPower] = r.totalPower;
    out[SensiblePower] = r.sensiblePower;
    out[Condensate] = r.condensate;
    out[ColdSurfaceTemperature] = r.coldSurfaceTemperature;
    out[Weight] = r.weight;
    out[Length] = r.length;
    out[Price] = r.price;
    out[SupplyFaceVelocityCopy] = r.supplyFaceVelocity;
    out[Size] = r.size;
    out[SizeEcho] = r.size;
    out[Spacing] = r.spacing;
    out[BypassLength] = r.bypassLength;
    out[MotorPower] = r.motorPower;
    out[SupplyPressureDropCopy] = r.supplyPressureDrop;
    out[ExhaustPressureDropCopy] = r.exhaustPressureDrop;
    out[ExhaustFaceVelocityCopy] = r.exhaustFaceVelocity;
    out[HumidityEfficiency] = r.humidityEfficiency;
    out[CarryOver] = r.carryOver;
    out[MessageCode] = r.frostRisk ? FrostRisk : 0.0;
    out[SupplyDesignPressureDrop] = r.supplyDesignPressureDrop;
    out[ExhaustDesignPressureDrop] = r.exhaustDesignPressureDrop;
    out[ThermalEfficiency] = r.thermalEfficiency;
    out[TransferUnits] = r.transferUnits;
    out[SupplyReynolds] = r.supplyReynolds;
    out[ExhaustReynolds] = r.exhaustReynolds;
    out[MatrixCapacityRatio] = r.matrixCapacityRatio;
    out[LatentPower] = r.latentPower;
    return out;
}

RecRecord noSolutionRecord()
{
    RecRecord out{};
    out[RecOut::Status] = RecOut::NoSolution;
    return out;
}

RecoveryRejection checkLimits(const RecoveryResult& result, const SelectionLimits& limits)
{
    // The worse of the two streams decides, and a value equal to the limit passes. A result that
    // breaks both limits is reported for its pressure drop, which is tested first.
    if (limits.maxPressureDrop > 0.0
        && std::max(result.supplyPressureDrop, result.exhaustPressureDrop) > limits.maxPressureDrop)
        return RecoveryRejection::PressureDropAboveMaximum;
    if (limits.minEfficiency > 0.0 && result.thermalEfficiency < limits.minEfficiency)
        return RecoveryRejection::EfficiencyBelowMinimum;
    return RecoveryRejection::None;
}

void completeStreamFigures(RecoveryResult& r, const AirStream& s, const AirStream& e, double dryRatio)
{
    const double difference = e.temperature - s.temperature;
    // With nearly equal inlet temperatures the quotient would be meaningless, so the dry ratio
    // stands in. Otherwise supply at -10 °C, exhaust at 22 °C and a supply outlet of 14 °C give
    // 100 · 24 / 32 = 75 %. When the supply is cooled, both differences change sign and the ratio
    // stays positive.
    r.temperatureRatio = std::fabs(difference) < 0.01 ? 100.0 * dryRatio
                                                       : 100.0 * (r.supplyOutletTemperature - s.temperature) / difference;
    const double humidityDifference = e.humidityRatio - s.humidityRatio;
    r.humidityEfficiency = std::fabs(humidityDifference) < 0.01
                               ? 0.0
                               : 100.0 * (r.supplyOutletHumidity - s.humidityRatio) / humidityDifference;
    const MoistAir air(s.pressure);
    r.totalPower = s.massFlow * (air.enthalpy(r.supplyOutletTemperature, r.supplyOutletHumidity)
                                 - air.enthalpy(s.temperature, s.humidityRatio));
    // Humidity ratios are in g/kg, hence the division by 1000. The sensible part is the remainder,
    // so the two always add up to the total.
    r.latentPower = s.massFlow * (r.supplyOutletHumidity - s.humidityRatio) / 1000.0
                    * MoistAir::vapourEnthalpy(r.supplyOutletTemperature);
    r.sensiblePower = r.totalPower - r.latentPower;
}
