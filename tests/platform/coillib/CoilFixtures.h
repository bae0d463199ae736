/*
 * Builds the input records shared by the coil engine tests, with two helpers for checking results.
 * The single-coil records build on one another: CoolingCoil and Condenser start from HeatingCoil
 * and overwrite fields, and Evaporator starts from CoolingCoil, so a value changed in HeatingCoil
 * reaches the others wherever they do not set it again. RunAroundPair fills a separate record for
 * two coils from one set of sizes. The records are returned by value, so a test can change single
 * fields without touching another test.
 */
#pragma once

#include "platform/coillib/CoilRecords.h"

#include <cmath>
#include <numbers>

// Input records of sample coils for the coil engine tests.
namespace coiltest {

using namespace coillib;

// 1200 x 900 P3012, aluminium 0.11 / copper 0.40, galvanised frame: heating from -5 °C/50 % with
// water 70 -> 50 °C, 2 rows, 15 circuits.
inline CoilRatingInput HeatingCoil()
{
    CoilRatingInput in;
    in[CoilIn::Geometry] = 2;
    in[CoilIn::AirInletTemperature] = -5;
    in[CoilIn::InletRelativeHumidity] = 50;
    in[CoilIn::AirFlow] = 9720;
    in[CoilIn::Rows] = 2;
    in[CoilIn::FinPitch] = 2.0;
    in[CoilIn::Circuits] = 15;
    in[CoilIn::FinnedLength] = 1200;
    in[CoilIn::FinnedHeight] = 900;
    in[CoilIn::FluidInletTemperature] = 70;
    in[CoilIn::FluidOutletTemperature] = 50;
    in[CoilIn::FluidCode] = 1;
    in[CoilIn::FrameCode] = 15;
    in[CoilIn::VersionConstant] = 2.1;
    in[CoilIn::CoilKindCode] = 1;
    in[CoilIn::FinMaterial] = 1;
    in[CoilIn::FinThickness] = 0.11;
    in[CoilIn::TubeWall] = 0.40;
    in[CoilIn::TubeMaterial] = 0;
    in[CoilIn::ToleranceCode] = 1;
    return in;
}

// The same coil cooling 27 °C/50 % air with water 7 -> 12 °C, 6 rows, fin pitch 2.5.
inline CoilRatingInput CoolingCoil()
{
    CoilRatingInput in = HeatingCoil();
    in[CoilIn::Rows] = 6;
    in[CoilIn::FinPitch] = 2.5;
    in[CoilIn::AirInletTemperature] = 27;
    in[CoilIn::FluidInletTemperature] = 7;
    in[CoilIn::FluidOutletTemperature] = 12;
    return in;
}

inline CoilRatingInput Evaporator()
{
    // Air at 27 °C/50 %, the air flow and the 2.5 mm fin pitch carry over from the cooling coil.
    CoilRatingInput in = CoolingCoil();
    in[CoilIn::CoilKindCode] = 2;
    in[CoilIn::FluidCode] = 16;  // R410A
    // The water temperatures 7 and 12 °C inherited from CoolingCoil have to be cleared; a
    // refrigerant coil is described by its evaporating and condensing temperatures instead.
    in[CoilIn::FluidOutletTemperature] = 0;
    in[CoilIn::FluidInletTemperature] = 0;
    in[CoilIn::EvaporatingTemperature] = 5;
    in[CoilIn::CondensingTemperature] = 45;
    in[CoilIn::Subcooling] = 3;
    in[CoilIn::Superheat] = 5;
    in[CoilIn::Rows] = 4;
    // Zero leaves the number of circuits to the engine.
    in[CoilIn::Circuits] = 0;
    return in;
}

inline CoilRatingInput Condenser()
{
    // Starts from the heating coil, so the fin pitch stays at 2.0 mm, unlike the evaporator's 2.5.
    CoilRatingInput in = HeatingCoil();
    in[CoilIn::CoilKindCode] = 3;
    in[CoilIn::FluidCode] = 16;
    in[CoilIn::FluidOutletTemperature] = 0;
    in[CoilIn::FluidInletTemperature] = 0;
    in[CoilIn::AirInletTemperature] = 30;
    in[CoilIn::CondensingTemperature] = 45;
    in[CoilIn::Subcooling] = 3;
    in[CoilIn::Superheat] = 10;
    in[CoilIn::Rows] = 3;
    in[CoilIn::Circuits] = 0;
    return in;
}

// Two P40 coils of `rows` rows, 1200 x 960, at `velocity` m/s, ethylene glycol (30 % unless
// told): outdoor air -5 °C/80 %, exhaust 22 °C/40 %.
inline PairRatingInput RunAroundPair(int rows, double finPitch, double velocity, double glycolPercent = 30)
{
    PairRatingInput in;
    // With zero percent both glycol fields keep their defaults, and the loop runs on water.
    if (glycolPercent > 0) {
        in[PairIn::GlycolPercentEvenKinds] = glycolPercent;
        in[PairIn::GlycolFamily] = 2;
    }
    for (int coil = 1; coil <= 2; ++coil) {
        // Returns a reference into the record, so an assignment through f writes the slot of the
        // current coil.
        const auto f = [&](PairIn::Offset field) -> double& { return in[PairRatingInput::coilField(coil, field)]; };
        // Face velocity times face area in m³/h: 2.2 m/s x 1.2 m x 0.96 m x 3600 = 9124.
        f(PairIn::CoilAirFlow) = velocity * 1.2 * 0.96 * 3600;
        f(PairIn::CoilAirTemperature) = coil == 1 ? -5 : 22;
        f(PairIn::CoilAirRelativeHumidity) = coil == 1 ? 80 : 40;
        f(PairIn::CoilWidth) = 1200;
        f(PairIn::CoilHeight) = 960;
        f(PairIn::CoilRows) = rows;
        f(PairIn::CoilFinPitch) = finPitch;
        f(PairIn::CoilGeometry) = 94;
        f(PairIn::CoilFinMaterial) = 1;
        f(PairIn::CoilFinThickness) = 0.12;
        f(PairIn::CoilTubeMaterial) = 0;
        f(PairIn::CoilTubeWall) = 0.4;
        f(PairIn::CoilFrame) = 15;
    }
    return in;
}

inline double CapacityKW(const CoilRatingResult& out)
{
    // 860 kcal/h make one kW, so 86000 kcal/h reads as 100 kW.
    return out[CoilOut::CapacityKcalh] / 860.0;
}

// Air-side area of a plate-fin coil worked out by hand from its drawing values (mm in, m² out).
inline double HandOuterArea(double lengthMm, double heightMm, int rows, double tubePitchMm, double rowPitchMm, double tubeOdMm,
                            double finPitchMm, double finMm)
{
    // Partial tubes and fins are dropped: 900 mm at 30 mm pitch gives 30 tubes, 1200 mm at 2.0 mm
    // gives 600 fins.
    const double tubesPerRow = std::floor(heightMm / tubePitchMm);
    const double fins = std::floor(lengthMm / finPitchMm);
    // The fin collar adds one fin thickness on either side of the tube: 12.45 + 2 x 0.11 = 12.67
    // mm.
    const double collar = (tubeOdMm + 2 * finMm) / 1000.0;
    const double h = tubesPerRow * tubePitchMm / 1000.0;
    const double depth = rows * rowPitchMm / 1000.0;
    const double holes = tubesPerRow * rows * std::numbers::pi * collar * collar / 4.0;
    // Both faces of the fins less the tube holes, plus the collar surface left between the fins.
    // With 600 fins of 0.11 mm, 1.134 m of a 1.2 m tube stays exposed.
    return 2 * fins * (h * depth - holes) + tubesPerRow * rows * std::numbers::pi * collar * (lengthMm / 1000.0 - fins * finMm / 1000.0);
}

} // namespace coiltest
