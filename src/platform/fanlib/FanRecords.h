#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The records the fan libraries exchange with the fan section. Each field's comment gives its
// byte offset in the packed layout the section's code and texts are written against (the field
// table is in README.md beside this file); texts never exceed their capacity constant, which is
// the field size less its terminator.
namespace fanlib {

struct FanSearchRequest
{
    static constexpr std::size_t kSeriesCapacity = 3;
    static constexpr std::size_t kReservedTextCapacity = 30;

    double flowM3h = 0.0;        // 0: air flow per fan, m3/h
    double pressurePa = 0.0;     // 8: required fan static pressure, Pa
    double density = 0.0;        // 16: air density, kg/m3
    double secondDensity = 0.0;  // 24: checked above 0, not used
    std::int32_t reserved[4]{};  // 32 ... 44: not used
    std::string reservedText;    // 48: char[31], not used
    std::string series;          // 79: char[4], "PTE", "NPL" or "NPA"
};

using Spectrum = std::array<double, 8>; // octave bands 63 ... 8000 Hz, dB

struct FanCandidate
{
    static constexpr std::size_t kModelCapacity = 30; // copied into a 31-character field
    static constexpr std::size_t kDesignationCapacity = 15;
    static constexpr std::size_t kTypeCapacity = 9;
    static constexpr std::size_t kDisplayNameCapacity = 25;
    static constexpr std::size_t kSeriesCapacity = 11;

    std::string modelCode;              // 0: char[32]; the article number for a JSON fan
    std::string designation;            // 32: char[16], second designation / TYPE
    std::string typeText;               // 48: char[10], "S4" / protection class
    std::string displayName;            // 58: char[26]
    std::string series;                 // 84: char[12]
    std::int32_t maxSpeedRpm = 0;       // 96
    std::int32_t speedRpm = 0;          // 100
    std::int32_t diameterMm = 0;        // 112
    double totalEfficiencyPercent = 0;  // 136
    double staticEfficiencyPercent = 0; // 144
    double totalEfficiencyPercentCopy = 0; // 168
    float maxMotorKw = 0;               // 184: float; EC fans: rated electrical input
    double absorbedPowerKw = 0;         // 188: shaft power; EC fans: electrical input
    double totalPressurePa = 0;         // 228
    double requiredPressurePa = 0;      // 236
    double dynamicPressurePa = 0;       // 244: outlet dynamic pressure
    double reserved276 = 0;             // 276
    double outletSoundA = 0;            // 292: L_WA6, dB(A)
    double outletSoundACopy = 0;        // 316
    double unitSoundA = 0;              // 324
    double arraySoundA = 0;             // 340
    double inletSoundA = 0;             // 348: L_WA5
    double inletSoundACopy = 0;         // 356
    Spectrum totalSpectrum{};           // 380 ... 436: inlet and outlet together
    Spectrum outletSpectrum{};          // 508 ... 564
    Spectrum inletSpectrum{};           // 636 ... 692
    Spectrum totalSpectrumCopy{};       // 700 ... 756
    double installationWidthMm = 0;     // 764: housing width across the air stream
    double installationHeightMm = 0;    // 772
    double installationLengthMm = 0;    // 780
    double weightKg = 0;                // 788
    double motorInputKw = 0;            // 796
    double motorRatedSpeedRpm = 0;      // 804
    double motorEfficiencyPercent = 0;  // 812
    double motorCurrentA = 0;           // 820
    double dimensionColumn5 = 0;        // 828
    double maxFrequencyHz = 0;          // 836
    double maxSpeedRpmReal = 0;         // 844
    double kFactor = 0;                 // 852: m3/h per square root of Pa
    double voltage = 0;                 // 860
    double phases = 0;                  // 868
    double maxCurrentA = 0;             // 884
    double minCurrentA = 0;             // 892
    double fanCount = 0;                // 924
    double fanInputKw = 0;              // 1092
    double nozzlePressurePa = 0;        // 1108
    double ratedSpeedPercent = 0;       // 1124
};

struct FanDimensionRequest
{
    static constexpr std::size_t kModelCapacity = 30;
    std::string modelCode;     // 0: char[31]
    std::string lengthCode;    // 31: char[9], "LG", not used
    std::string unit;          // 40: char[11], "mm"
};

struct FanDimensionRow
{
    static constexpr std::size_t kCodeCapacity = 13;
    std::string code; // row offset 66: letter code
    double valueMm = 0.0; // row offset 80
};

struct FanDimensionReply
{
    static constexpr std::size_t kMaxRows = 99;
    std::vector<FanDimensionRow> rows; // 0: row count; rows of 104 bytes from offset 4
};

// y = c0 + c1 x + ... + c5 x^5, x an air flow in m3/h, y a static pressure in Pa
struct FanCurve
{
    double value = 0.0;       // the curve's label
    std::array<double, 6> c{};
    double xFrom = 0.0;
    double xTo = 0.0;

    double at(double x) const
    {
        double y = 0.0;
        for (auto it = c.rbegin(); it != c.rend(); ++it)
            y = y * x + *it;
        return y;
    }
};

struct FanCurveSet
{
    static constexpr std::size_t kCurves = 32;
    double status = 0.0; // 0.0 valid
    std::array<FanCurve, kCurves> curves{};
};

} // namespace fanlib
