#pragma once

#include <QString>

#include <array>
#include <optional>

// The heat-recovery library's records: 100 doubles each, entry i at byte offset 8 i. The caller
// zeroes the input and writes the entries of its exchanger kind; the library fills one output
// layout for both kinds.
using RecSelInput = std::array<double, 100>;
using RecRecord = std::array<double, 100>;
static_assert(sizeof(RecSelInput) == 800 && sizeof(RecRecord) == 800);

// Input entries the library reads.
namespace RecIn {
constexpr int Kind = 0;
constexpr int ExhaustFlow = 1;
constexpr int ExhaustPressure = 2;
constexpr int ExhaustTemperature = 3;
constexpr int ExhaustHumidity = 4;
constexpr int SupplyFlow = 5;
constexpr int SupplyPressure = 6;
constexpr int SupplyTemperature = 7;
constexpr int SupplyHumidity = 8;
constexpr int WheelDiameter = 9;
constexpr int RotorSpeed = 10;
constexpr int WaveHeight = 11;
constexpr int MatrixDepth = 13;
constexpr int PlateSide = 14;
constexpr int PackLength = 15;
constexpr int MaxPressureDrop = 16;
constexpr int MinEfficiency = 17;
constexpr int PriceFactor = 18;
constexpr int RotorCode = 19;
constexpr int RotorBuild = 23;       // 1 undivided, 5 segmented
constexpr int FreeHeight = 30;
constexpr int CasingWidth = 31;
constexpr int FixedSpacing = 32;
constexpr int CoatedPlates = 33;
constexpr int FrameExecution = 34;
constexpr int LargeRotor = 40;       // wheel: segmented rotor
constexpr int PlateExtra = 40;       // plate: optional extra per block
constexpr int FrameAllowance = 45;   // wheel
constexpr int PlateFamily = 45;      // plate
constexpr int WiderCasing = 46;
constexpr int PurgeSector = 47;
constexpr int FirstWheelExtra = 70;
constexpr int WheelExtraCount = 5;

constexpr double WheelKind = 9.0;
constexpr double PlateKind = 2.0;
} // namespace RecIn

// Output entries the library writes; every other entry stays 0.
namespace RecOut {
constexpr int Status = 0;
constexpr int SupplyFaceVelocity = 1;
constexpr int SupplyPressureDrop = 2;
constexpr int SupplyOutletTemperature = 3;
constexpr int SupplyOutletHumidity = 4;
constexpr int TemperatureRatio = 5;
constexpr int ExhaustFaceVelocity = 8;
constexpr int ExhaustPressureDrop = 9;
constexpr int ExhaustOutletTemperature = 10;
constexpr int ExhaustOutletHumidity = 11;
constexpr int TotalPower = 15;
constexpr int SensiblePower = 16;
constexpr int Condensate = 17;
constexpr int ColdSurfaceTemperature = 18;
constexpr int Weight = 19;
constexpr int Length = 20;
constexpr int Price = 21;
constexpr int SupplyFaceVelocityCopy = 22;
constexpr int Size = 24;
constexpr int SizeEcho = 25;
constexpr int Spacing = 26;
constexpr int BypassLength = 29;
constexpr int MotorPower = 35;
constexpr int SupplyPressureDropCopy = 36;
constexpr int ExhaustPressureDropCopy = 37;
constexpr int ExhaustFaceVelocityCopy = 38;
constexpr int HumidityEfficiency = 39;
constexpr int CarryOver = 40;
constexpr int MessageCode = 41;
constexpr int SupplyDesignPressureDrop = 42;
constexpr int ExhaustDesignPressureDrop = 43;
constexpr int ThermalEfficiency = 58;
constexpr int TransferUnits = 59;
constexpr int SupplyReynolds = 62;
constexpr int ExhaustReynolds = 63;
constexpr int MatrixCapacityRatio = 64;
constexpr int LatentPower = 65;

constexpr double NoSolution = -1.0;
constexpr double FrostRisk = 1102.0;
} // namespace RecOut

// One air stream as the models use it: dry-air mass flow kg/s, pressure bar, °C, g/kg.
struct AirStream
{
    double massFlow = 0.0;
    double pressure = 0.0;
    double temperature = 0.0;
    double humidityRatio = 0.0;
};

// The caller's limits after the defaults: 0 means no limit; the price factor is at least taken as 1.
struct SelectionLimits
{
    double maxPressureDrop = 0.0;   // Pa, on either side at standard air
    double minEfficiency = 0.0;     // %, dry thermal efficiency
    double priceFactor = 1.0;
};

struct WheelInput
{
    AirStream supply;
    AirStream exhaust;
    SelectionLimits limits;
    double diameter = 0.0;       // mm, as the caller wrote it
    double rotorSpeed = 12.0;    // rpm
    double waveHeight = 2.0;     // mm
    double depth = 0.2;          // m
    int rotorCode = 0;
    bool segmented = false;
    double freeHeight = 0.0;     // mm, 0: no fit check
    double frameAllowance = 50.0; // mm per side
    double casingWidth = 0.0;    // mm
    bool widerCasing = false;
    bool purgeSector = false;
    std::array<bool, RecIn::WheelExtraCount> extras{};
};

struct PlateInput
{
    AirStream supply;
    AirStream exhaust;
    SelectionLimits limits;
    double side = 0.0;           // m
    double packLength = 0.0;     // m
    double fixedSpacing = 0.0;   // mm, 0: the family's spacings
    bool coatedPlates = false;
    int frameExecution = 0;
    bool extraPerBlock = false;
    int family = 0;
};

// One solution in the library's output layout (units as the record carries them).
struct RecoveryResult
{
    double supplyFaceVelocity = 0.0;
    double supplyPressureDrop = 0.0;
    double supplyOutletTemperature = 0.0;
    double supplyOutletHumidity = 0.0;
    double temperatureRatio = 0.0;
    double exhaustFaceVelocity = 0.0;
    double exhaustPressureDrop = 0.0;
    double exhaustOutletTemperature = 0.0;
    double exhaustOutletHumidity = 0.0;
    double totalPower = 0.0;
    double sensiblePower = 0.0;
    double condensate = 0.0;
    double coldSurfaceTemperature = 0.0;
    double weight = 0.0;
    double length = 0.0;
    double price = 0.0;
    double size = 0.0;
    double spacing = 0.0;
    double bypassLength = 0.0;
    double motorPower = 0.0;
    double humidityEfficiency = 0.0;
    double carryOver = 0.0;
    bool frostRisk = false;
    double supplyDesignPressureDrop = 0.0;
    double exhaustDesignPressureDrop = 0.0;
    double thermalEfficiency = 0.0;
    double transferUnits = 0.0;
    double supplyReynolds = 0.0;
    double exhaustReynolds = 0.0;
    double matrixCapacityRatio = 0.0;
    double latentPower = 0.0;
    QString modelName;

    bool isFinite() const;
};

// nullopt when the record is not a valid request of that kind
std::optional<WheelInput> decodeWheelInput(const RecSelInput& in);
std::optional<PlateInput> decodePlateInput(const RecSelInput& in);

RecRecord encodeResult(const RecoveryResult& result);
// all zeros but the status: what an unknown solution number gives
RecRecord noSolutionRecord();

// Why a candidate was not accepted; the three library calls do not expose it.
enum class RecoveryRejection
{
    None,
    InvalidInput,
    DoesNotFit,
    EfficiencyBelowMinimum,
    PressureDropAboveMaximum,
    OutsideModel,
};

// A rated candidate. The result is filled whenever the physics could be computed, so a candidate
// rejected by a limit or the model's range still shows its figures; it is empty after a failure.
struct RecoveryRating
{
    RecoveryRejection rejection = RecoveryRejection::OutsideModel;
    RecoveryResult result;
    bool computed = false;
};

// From the outlet states already in the result: the supply's temperature ratio (the model's dry
// ratio when the inlet temperatures are equal), its humidity efficiency and the signed powers.
void completeStreamFigures(RecoveryResult& result, const AirStream& supply, const AirStream& exhaust, double dryRatio);

// The acceptance rules both kinds share: the caller's limits (a value equal to its limit passes).
RecoveryRejection checkLimits(const RecoveryResult& result, const SelectionLimits& limits);
