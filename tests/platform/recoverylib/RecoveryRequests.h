/*
 * Fills selection input records for a rotary wheel or a plate exchanger from a few test
 * parameters. wheel and plate each start from an empty record, set the kind, let writeStreams fill
 * both air streams from a Climate, then add their own geometry. The climates are named constants,
 * gathered in kClimates so that a test can loop over them.
 */
#pragma once

#include "air/CGas.h"
#include "platform/recoverylib/RecoveryRecords.h"

// Input records as the recovery views write them, for the heat-recovery tests.
namespace RecoveryRequests {

constexpr double kPressure = 1.01325;

struct Climate
{
    const char* name;
    double supplyTemperature;
    double supplyRH;
    double exhaustTemperature;
    double exhaustRH;
};

inline constexpr Climate kWinter{"winter -26", -26.0, 80.0, 22.0, 30.0};
inline constexpr Climate kCold{"cold -10", -10.0, 80.0, 22.0, 40.0};
inline constexpr Climate kFreezing{"zero", 0.0, 80.0, 22.0, 30.0};
inline constexpr Climate kDry{"dry 5/25", 5.0, 0.0, 25.0, 0.0};
inline constexpr Climate kSummer{"summer", 32.0, 40.0, 26.0, 50.0};
inline constexpr Climate kClimates[] = {kWinter, kCold, kFreezing, kDry, kSummer};

inline void writeStreams(RecSelInput& in, double exhaustFlow, double supplyFlow, const Climate& c)
{
    const CGas gas;
    in[RecIn::ExhaustFlow] = exhaustFlow;
    in[RecIn::ExhaustPressure] = kPressure;
    in[RecIn::ExhaustTemperature] = c.exhaustTemperature;
    // The record takes a humidity ratio, so relative humidity is converted at the stream's own
    // temperature and at the same kPressure written beside it; the two pressures must change
    // together.
    in[RecIn::ExhaustHumidity] = gas.GetHumidityRatio(c.exhaustTemperature, c.exhaustRH, kPressure);
    in[RecIn::SupplyFlow] = supplyFlow;
    in[RecIn::SupplyPressure] = kPressure;
    in[RecIn::SupplyTemperature] = c.supplyTemperature;
    in[RecIn::SupplyHumidity] = gas.GetHumidityRatio(c.supplyTemperature, c.supplyRH, kPressure);
}

// flow in m³/h (standard), supply flow = ratio × exhaust flow; no limits
inline RecSelInput wheel(double diameter, double flow, const Climate& climate, double waveHeight = 1.7,
                         int rotorCode = 0, double supplyRatio = 1.0)
{
    RecSelInput in{};
    in[RecIn::Kind] = RecIn::WheelKind;
    writeStreams(in, flow, supplyRatio * flow, climate);
    in[RecIn::WheelDiameter] = diameter;
    in[RecIn::RotorSpeed] = 12.0;
    in[RecIn::WaveHeight] = waveHeight;
    in[RecIn::MatrixDepth] = 0.2;
    in[RecIn::RotorCode] = rotorCode;
    // This field and the next switch at the same diameter: 2500 gives build 1 and no large rotor,
    // 2501 gives build 5 and a large one.
    in[RecIn::RotorBuild] = diameter <= 2500.0 ? 1.0 : 5.0;
    in[RecIn::LargeRotor] = diameter > 2500.0 ? 1.0 : 0.0;
    in[RecIn::FrameAllowance] = 50.0;
    return in;
}

// flow in m³/s of the section, written as normal m³/h; spacing ≤ 0: the family's list; no limits
inline RecSelInput plate(double side, double length, double flowM3s, const Climate& climate, int family = 0,
                         double spacing = -1.0, double supplyRatio = 1.0)
{
    RecSelInput in{};
    in[RecIn::Kind] = RecIn::PlateKind;
    // 1 m³/s becomes 3600 × 1.2 / 1.29275, about 3341.7. The supply ratio is applied afterwards,
    // so both streams share the conversion.
    const double normal = flowM3s * 3600.0 * 1.2 / 1.29275;
    writeStreams(in, normal, supplyRatio * normal, climate);
    in[RecIn::PlateSide] = -side;
    in[RecIn::PackLength] = -length;
    in[RecIn::PriceFactor] = -1.0;
    in[RecIn::FixedSpacing] = spacing;
    in[RecIn::PlateFamily] = family;
    return in;
}

} // namespace RecoveryRequests
