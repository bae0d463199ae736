/*
 * Defines the numeric records that carry a coil rating or a two-coil rating in and out, and the
 * byte offsets that address them. The enums are unscoped inside their own namespaces, so an
 * enumerator converts to int and goes straight into the record's index operator. For a pair, the
 * coilField and geometryField helpers turn a coil 1 offset into the one for the requested coil.
 * Text results sit in QString members beside the doubles. The static_asserts at the end check the
 * named offsets against the record sizes at compile time.
 */
#pragma once

#include <QString>

#include <array>
#include <initializer_list>

// The records of the coil rating calls: fixed arrays of doubles addressed by byte offset (the
// enumerator's value is the offset, the slot is offset / 8), integers and codes passed as doubles.
// A slot that no enumerator names stays 0.
namespace coillib {

namespace CoilIn {
enum Offset : int {
    Geometry = 0,
    AirInletTemperature = 8,
    InletRelativeHumidity = 16,
    // Wins over the wet bulb and the relative humidity when positive.
    InletHumidityRatio = 24,   // g/kg
    // Used only without a humidity ratio. Exactly 0 counts as not given, and a value above the air
    // temperature is refused.
    InletWetBulb = 32,
    AirFlow = 40,              // m³/h through one coil
    TubeMaterialClass = 64,    // ignored: the tube material code says it
    // A positive value fixes the rows and makes the reader ignore the capacity and outlet air
    // targets.
    Rows = 112,
    FinPitch = 128,            // mm
    Circuits = 136,            // 0 = the engine chooses
    FinnedLength = 144,        // mm
    // Above 2400 mm the reader replaces it by half the height, cut down to whole tube pitches.
    FinnedHeight = 152,        // mm
    // Read only when the kW target is not positive.
    TargetCapacityKcalh = 160,
    TargetCapacityKW = 168,
    // The target of last resort, used when rows and both capacities are not positive. Here 0 is a
    // real temperature, not a missing value.
    TargetOutletAirTemperature = 176,
    FluidInletTemperature = 208,
    // Used only when no flow and no temperature difference is given.
    FluidOutletTemperature = 216,
    FluidFlowM3h = 224,
    // First choice among the flow fields, followed by the temperature difference, then l/s, then
    // m³/h.
    FluidFlowLh = 232,
    // Only the size counts. The reader takes the sign from whether the fluid is warmer than the
    // air.
    FluidDeltaT = 240,
    FluidFlowLs = 248,
    MaxFluidPressureDrop = 256, // kPa
    GlycolCode = 320,
    // Stands in for the glycol percentage when that one is 0.
    GlycolPercentThirdKind = 328,
    GlycolPercent = 336,
    // Multiplies with the safety percentage instead of adding to it; negative values count as 0.
    ExtraMargin = 344,          // %
    Safety = 352,               // %
    // 0 and 1 are liquid, 9 is steam, and other values are looked up as refrigerants.
    FluidCode = 360,
    // 0 selects frame code 15.
    FrameCode = 400,
    VersionConstant = 408,      // ignored
    // Wins over the condensing temperature for a condenser when positive.
    CondensingPressure = 424,   // bar absolute
    CondensingTemperature = 432,
    EvaporatingTemperature = 448,
    Subcooling = 456,
    Superheat = 464,
    // 0 is read as 1.
    CoilKindCode = 472,         // 1 water, 2 evaporator, 3 condenser
    FinMaterial = 480,
    FinThickness = 488,         // mm
    TubeWall = 496,             // mm
    TubeMaterial = 512,
    SteamFlag = 600,            // 3 = steam
    ToleranceCode = 616,        // tolerance class 1 or 2 of a design (warning 10400)
};
} // namespace CoilIn

namespace CoilOut {
// The named offsets are odd multiples of 8, so they fall on odd slots: 24 is slot 3 and 40 is slot
// 5.
enum Offset : int {
    CapacityKcalh = 24,
    OutletAirTemperature = 40,
    OutletRelativeHumidity = 56,
    FluidOutletTemperatureOut = 88,
    FluidFlowLhOut = 104,
    FluidMassFlowKgh = 136,
    AirPressureDropPa = 168,
    FluidPressureDropKPa = 184,
    MarginReached = 200,
    RatedHeight = 216,
    SectionLength = 232,
    CoilDepth = 248,
    FluidVelocity = 280,
    SensibleRatio = 360,
    CondensateKgh = 376,
    ErrorCode = 392,
    RowsOut = 408,
    CircuitsOut = 424,
    Price = 440,
    WeightKg = 456,
    DesignationSlot = 472,      // text, kept beside the array
    SubcoolingUsed = 488,
    SuperheatUsed = 504,
    FirstConnectionSlot = 536,  // text
    SecondConnectionSlot = 552, // text
    DistributorDiameter = 712,
    CondensingTemperatureOut = 728,
    CondensingPressureOut = 744,
    EvaporatingPressure = 776,
    Surface = 792,
    RefrigerantPressureDropK = 808,
    InletRelativeHumidityOut = 824,
    InternalVolumeM3 = 840,
    RatedLength = 888,
    TubeWallUsed = 920,
    OverallLength = 936,
    OverallHeight = 952,
    RowsDepth = 1048,
    ConnectionPosition = 1064,
    WarningCode = 1128,
    FinThicknessUsed = 1144,
};
} // namespace CoilOut

namespace PairIn {
// Fields from 72 to 136 and from 232 to 280 belong to coil 1 and repeat for coil 2 at 152 to 216
// and 312 to 360. The others exist once for the pair.
enum Offset : int {
    PairUnused0 = 0,
    GlycolPercentOddKinds = 32,
    PairUnused40 = 40,
    GlycolPercentEvenKinds = 48,
    GlycolFamily = 56,
    PairMaxFluidPressureDrop = 64,
    // coil 1 block; coil 2 at + PairInCoil2Stride
    CoilAirFlow = 72,           // m³/h scaled by p/101325
    CoilAirTemperature = 80,
    CoilAirRelativeHumidity = 88,
    CoilWidth = 96,
    CoilHeight = 104,
    CoilRows = 112,
    CoilCircuits = 120,
    CoilFinPitch = 128,
    LoopFlowLh = 136,           // 0 = the engine chooses
    // coil 1 materials; coil 2 at + PairInCoil2Stride
    CoilGeometry = 232,
    CoilFinMaterial = 240,
    CoilFinThickness = 248,
    CoilTubeMaterial = 256,
    CoilTubeWall = 264,
    CoilFrame = 280,
    PairUnused408 = 408,
    PairUnused424 = 424,
    PairUnused432 = 432,
    MinimumEfficiency = 488,
    SizesFollowUnit = 520,
};
} // namespace PairIn
constexpr int PairInCoil2Stride = 80;

// Per-coil results: coil 1 at the offset, coil 2 at the offset + 304 except the overall sizes.
namespace PairCoilOut {
enum Offset : int {
    CoilEfficiency = 8,
    CoilCapacityKW = 24,
    CoilRowsOut = 40,
    CoilCircuitsOut = 56,
    CoilFluidVelocity = 72,
    CoilFluidPressureDropKPa = 88,
    CoilFluidFlowLh = 104,
    CoilFluidInletTemperature = 120,
    CoilFluidOutletTemperature = 136,
    CoilOutletAirTemperature = 152,
    CoilOutletRelativeHumidity = 168,
    CoilAirPressureDropPa = 184,
    CoilPrice = 200,
    CoilCondensateKgh = 216,
    CoilSurface = 232,
    CoilSensibleRatio = 248,
    CoilDesignationSlot = 264,  // text
    CoilOverallWidth = 280,
    CoilOverallHeight = 296,
};
} // namespace PairCoilOut
constexpr int PairOutCoil2Stride = 304;
// These two break the stride. Adding 304 to the coil 1 height at 296 would give 600, which is the
// width slot of coil 2.
constexpr int PairOutCoil2OverallWidth = 600;
constexpr int PairOutCoil2OverallHeight = 616;

// Geometry blocks: coil 1 at 624, coil 2 at 784.
namespace PairGeometryOut {
// Offsets are relative to the start of a block, so they must go through geometryField. Used
// directly, 8 would hit the efficiency of coil 1.
enum Offset : int {
    BlockCoilDepth = 8,
    BlockRowsDepth = 24,
    BlockConnectionPosition = 40,
    BlockSectionLength = 56,
    BlockFinThickness = 72,
    BlockTubeWall = 88,
    BlockWeightKg = 120,
    BlockInternalVolumeM3 = 136,
    BlockConnectionSlot = 152,  // text
};
} // namespace PairGeometryOut
constexpr int PairOutGeometryBlock1 = 624;
constexpr int PairOutGeometryBlock2 = 784;

namespace PairTailOut {
// Absolute offsets. Coil 2 comes before coil 1 here, the reverse of the blocks above.
enum Offset : int {
    Coil2FinnedHeight = 1000,
    Coil1FinnedHeight = 1016,
    Coil2FinnedWidth = 1032,
    Coil1FinnedWidth = 1048,
    PairEfficiency = 1112,
};
} // namespace PairTailOut

// The template argument counts doubles, not bytes, so a record of 100 covers offsets 0 to 792. The
// braces zero the array.
template <int Doubles>
struct OffsetRecord
{
    std::array<double, Doubles> values{};

    // Integer division maps 24 to slot 3, but would also map 28 there without complaint. The range
    // is not checked at run time, so callers should pass named offsets.
    double& operator[](int byteOffset) { return values[std::size_t(byteOffset / 8)]; }
    double operator[](int byteOffset) const { return values[std::size_t(byteOffset / 8)]; }
};

struct CoilRatingInput : OffsetRecord<100> {};

struct CoilRatingResult : OffsetRecord<200>
{
    QString designation;       // slot 472
    QString firstConnection;   // slot 536
    QString secondConnection;  // slot 552
};

struct PairRatingInput : OffsetRecord<80>
{
    // offset of a coil-block field for coil 1 or 2
    static constexpr int coilField(int coil, PairIn::Offset field) { return field + (coil == 2 ? PairInCoil2Stride : 0); }
};

struct PairRatingResult : OffsetRecord<160>
{
    std::array<QString, 2> designation;  // slots 264 / 568
    std::array<QString, 2> connection;   // geometry block + 152

    // The overall sizes are sorted out before the stride is added. Designation shows the normal
    // case: 264 for coil 1, 264 + 304 = 568 for coil 2.
    static constexpr int coilField(int coil, PairCoilOut::Offset field)
    {
        if (coil == 1)
            return field;
        if (field == PairCoilOut::CoilOverallWidth)
            return PairOutCoil2OverallWidth;
        if (field == PairCoilOut::CoilOverallHeight)
            return PairOutCoil2OverallHeight;
        return field + PairOutCoil2Stride;
    }
    // The connection text belongs to 624 + 152 = 776 for coil 1 and 784 + 152 = 936 for coil 2.
    static constexpr int geometryField(int coil, PairGeometryOut::Offset field)
    {
        return (coil == 1 ? PairOutGeometryBlock1 : PairOutGeometryBlock2) + field;
    }
};

// Every named offset is a whole slot inside its record.
constexpr bool slotsFit(std::initializer_list<int> offsets, int bytes)
{
    for (int offset : offsets) {
        if (offset % 8 != 0 || offset < 0 || offset >= bytes)
            return false;
    }
    return true;
}
// The lists are written by hand, so a new enumerator is checked only once it is added here. 800
// bytes are the 100 doubles of CoilRatingInput.
static_assert(slotsFit({CoilIn::Geometry, CoilIn::AirInletTemperature, CoilIn::InletRelativeHumidity, CoilIn::InletHumidityRatio, CoilIn::InletWetBulb, CoilIn::AirFlow, CoilIn::TubeMaterialClass, CoilIn::Rows, CoilIn::FinPitch, CoilIn::Circuits, CoilIn::FinnedLength, CoilIn::FinnedHeight, CoilIn::TargetCapacityKcalh, CoilIn::TargetCapacityKW, CoilIn::TargetOutletAirTemperature, CoilIn::FluidInletTemperature, CoilIn::FluidOutletTemperature, CoilIn::FluidFlowM3h, CoilIn::FluidFlowLh, CoilIn::FluidDeltaT, CoilIn::FluidFlowLs, CoilIn::MaxFluidPressureDrop, CoilIn::GlycolCode, CoilIn::GlycolPercentThirdKind, CoilIn::GlycolPercent, CoilIn::ExtraMargin, CoilIn::Safety, CoilIn::FluidCode, CoilIn::FrameCode, CoilIn::VersionConstant, CoilIn::CondensingPressure, CoilIn::CondensingTemperature, CoilIn::EvaporatingTemperature, CoilIn::Subcooling, CoilIn::Superheat, CoilIn::CoilKindCode, CoilIn::FinMaterial, CoilIn::FinThickness, CoilIn::TubeWall, CoilIn::TubeMaterial, CoilIn::SteamFlag, CoilIn::ToleranceCode}, 800));
static_assert(slotsFit({CoilOut::CapacityKcalh, CoilOut::OutletAirTemperature, CoilOut::OutletRelativeHumidity, CoilOut::FluidOutletTemperatureOut, CoilOut::FluidFlowLhOut, CoilOut::FluidMassFlowKgh, CoilOut::AirPressureDropPa, CoilOut::FluidPressureDropKPa, CoilOut::MarginReached, CoilOut::RatedHeight, CoilOut::SectionLength, CoilOut::CoilDepth, CoilOut::FluidVelocity, CoilOut::SensibleRatio, CoilOut::CondensateKgh, CoilOut::ErrorCode, CoilOut::RowsOut, CoilOut::CircuitsOut, CoilOut::Price, CoilOut::WeightKg, CoilOut::DesignationSlot, CoilOut::SubcoolingUsed, CoilOut::SuperheatUsed, CoilOut::FirstConnectionSlot, CoilOut::SecondConnectionSlot, CoilOut::DistributorDiameter, CoilOut::CondensingTemperatureOut, CoilOut::CondensingPressureOut, CoilOut::EvaporatingPressure, CoilOut::Surface, CoilOut::RefrigerantPressureDropK, CoilOut::InletRelativeHumidityOut, CoilOut::InternalVolumeM3, CoilOut::RatedLength, CoilOut::TubeWallUsed, CoilOut::OverallLength, CoilOut::OverallHeight, CoilOut::RowsDepth, CoilOut::ConnectionPosition, CoilOut::WarningCode, CoilOut::FinThicknessUsed}, 1600));
// The limit is lowered by the stride, so an offset still fits in the 640 bytes after coilField has
// moved it to coil 2.
static_assert(slotsFit({PairIn::PairUnused0, PairIn::GlycolPercentOddKinds, PairIn::PairUnused40, PairIn::GlycolPercentEvenKinds, PairIn::GlycolFamily, PairIn::PairMaxFluidPressureDrop, PairIn::CoilAirFlow, PairIn::CoilAirTemperature, PairIn::CoilAirRelativeHumidity, PairIn::CoilWidth, PairIn::CoilHeight, PairIn::CoilRows, PairIn::CoilCircuits, PairIn::CoilFinPitch, PairIn::LoopFlowLh, PairIn::CoilGeometry, PairIn::CoilFinMaterial, PairIn::CoilFinThickness, PairIn::CoilTubeMaterial, PairIn::CoilTubeWall, PairIn::CoilFrame, PairIn::PairUnused408, PairIn::PairUnused424, PairIn::PairUnused432, PairIn::MinimumEfficiency, PairIn::SizesFollowUnit}, 640 - PairInCoil2Stride));
static_assert(slotsFit({PairCoilOut::CoilEfficiency, PairCoilOut::CoilCapacityKW, PairCoilOut::CoilRowsOut, PairCoilOut::CoilCircuitsOut, PairCoilOut::CoilFluidVelocity, PairCoilOut::CoilFluidPressureDropKPa, PairCoilOut::CoilFluidFlowLh, PairCoilOut::CoilFluidInletTemperature, PairCoilOut::CoilFluidOutletTemperature, PairCoilOut::CoilOutletAirTemperature, PairCoilOut::CoilOutletRelativeHumidity, PairCoilOut::CoilAirPressureDropPa, PairCoilOut::CoilPrice, PairCoilOut::CoilCondensateKgh, PairCoilOut::CoilSurface, PairCoilOut::CoilSensibleRatio, PairCoilOut::CoilDesignationSlot, PairCoilOut::CoilOverallWidth, PairCoilOut::CoilOverallHeight, PairOutCoil2OverallWidth, PairOutCoil2OverallHeight}, 1280 - PairOutCoil2Stride));
static_assert(slotsFit({PairGeometryOut::BlockCoilDepth, PairGeometryOut::BlockRowsDepth, PairGeometryOut::BlockConnectionPosition, PairGeometryOut::BlockSectionLength, PairGeometryOut::BlockFinThickness, PairGeometryOut::BlockTubeWall, PairGeometryOut::BlockWeightKg, PairGeometryOut::BlockInternalVolumeM3, PairGeometryOut::BlockConnectionSlot}, 160));
static_assert(slotsFit({PairTailOut::Coil2FinnedHeight, PairTailOut::Coil1FinnedHeight, PairTailOut::Coil2FinnedWidth, PairTailOut::Coil1FinnedWidth, PairTailOut::PairEfficiency}, 1280));
// Keeps the two geometry blocks and the tail apart: 624 + 160 = 784 just touches block 2, and 784
// + 160 = 944 stays below 1000.
static_assert(PairOutGeometryBlock1 + 160 <= PairOutGeometryBlock2 && PairOutGeometryBlock2 + 160 <= PairTailOut::Coil2FinnedHeight);

} // namespace coillib
