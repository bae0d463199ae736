#pragma once

#include "platform/coillib/CoilAir.h"
#include "platform/coillib/CoilCatalogue.h"
#include "platform/coillib/CoilFluids.h"
#include "platform/coillib/CoilRecords.h"

// A coil input record read and checked: what to rate, in the engine's own units.
namespace coillib {

enum class CoilKind { Water = 1, Evaporator = 2, Condenser = 3 };
enum class TubeFluid { Liquid, Refrigerant, Steam };
enum class Duty { Rows, Capacity, OutletAir };
enum class FlowMode { Fixed, OutletTarget };
enum class CircuitMode { Given, MaxPressureDrop, VelocityTarget };

struct CoilRequest
{
    CoilKind kind = CoilKind::Water;
    TubeFluid fluid = TubeFluid::Liquid;
    const GeometryData* geometry = nullptr;
    const FinMaterialData* fin = nullptr;
    const TubeMaterialData* tube = nullptr;
    const FrameMaterialData* frame = nullptr;
    double lengthMm = 0;
    double heightMm = 0;        // height to rate (one coil of a stack)
    double finPitchMm = 0;
    double finThicknessMm = 0;
    double tubeWallMm = 0;

    AirState inlet;
    double inletRelativeHumidity = 0;  // as the program computes it for the record
    double dryAirFlow = 0;             // kg/s

    Duty duty = Duty::Rows;
    int rows = 0;
    double targetKW = 0;
    double targetOutletAir = 0;
    double requirementFactor = 1;      // (1 + safety)(1 + margin)
    int toleranceClass = 1;            // 1 or 2: how far a design may go past its requirement

    // water and glycol
    GlycolFamily glycol = GlycolFamily::None;
    double glycolPercent = 0;
    double fluidInlet = 0;
    FlowMode flowMode = FlowMode::Fixed;
    double volumeFlowM3s = 0;          // fixed flow, at the inlet temperature
    double fluidOutletTarget = 0;
    CircuitMode circuitMode = CircuitMode::VelocityTarget;
    double circuitsRequested = 0;
    double maxPressureDropKPa = 0;

    // refrigerants and steam
    const RefrigerantData* refrigerant = nullptr;
    double saturation = 0;             // dew-point temperature: evaporating or condensing
    double condensingForEvaporator = 0;
    double subcooling = 0;
    double superheat = 0;

    bool heating() const;
    // temperature the air meets in the tubes
    double fluidReference() const;
};

// A code sent as a double; -1 when it is not a whole number of a sensible size.
int CodeOf(double v);

// Counts sent as doubles: non-integer values round half up (7.5 -> 8).
int RoundHalfUp(double v);

// 0 and the request, or the error code of the first check that fails.
int ReadCoilRequest(const CoilCatalogue& catalogue, const CoilAir& air, const CoilRatingInput& in, CoilRequest& request);

// Relative humidity (%) and humidity ratio (kg/kg) of inlet air given as RH, humidity ratio
// (g/kg) or wet bulb, by the program's formulas; false for impossible air.
bool InletHumidity(double t, double rh, double humidityRatioGkg, double wetBulb, double& rhOut, double& x);

} // namespace coillib
