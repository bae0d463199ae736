/*
 * Pins down both halves of the exchange between a coil section and the coil library. The Collect
 * calls turn a section into an input record of doubles addressed by byte offset, and the Store
 * calls write a result back into the section's rating. The Collect cases mostly start from a known
 * coil and its expected record, then change both together. The Store cases feed a hand-filled
 * result, so they need no engine, while the closing tests run collect, rate and store in that
 * order. The halves share rating.stackedCoils: Collect sets it and Store multiplies by it, so a
 * section has to be collected before its result is stored.
 */
#include "offer/COffer.h"
#include "platform/coillib/CoilEngine.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilRatingCollector.h"
#include "platform/values/NumberHelpers.h"
#include "sections/coils/CoilTestUnit.h"

#include <gtest/gtest.h>

#include <map>

// The coil library's input record as each coil kind fills it, and the result as each stores it.

namespace {

using coillib::CoilRatingInput;
using coillib::CoilRatingResult;
namespace CoilIn = coillib::CoilIn;
namespace CoilOut = coillib::CoilOut;
using Slots = std::map<int, double>;

// Every slot of the record: the expected value where one is given, 0 everywhere else.
void ExpectRecord(const CoilRatingInput& in, const Slots& expected)
{
    // Slots are eight bytes wide, so offsets run 0, 8, 16 and so on up to the record's end. Keys
    // in the expected map must be multiples of 8 within that range, since other keys are never
    // looked up.
    for (int offset = 0; offset < int(in.values.size()) * 8; offset += 8) {
        const auto found = expected.find(offset);
        // Unlisted slots are checked against 0, so a value sent in the wrong slot fails twice:
        // once where it is missing and once where it turned up.
        EXPECT_DOUBLE_EQ(in[offset], found == expected.end() ? 0.0 : found->second) << "offset " << offset;
    }
}

// A cooling water coil of 1200 x 900 mm on P3012 for 8000 m³/h: 27 °C / 50 % to 13 °C with water
// 7 -> 12 °C, at most 25 kPa on the water side, aluminium fins 0.11 mm, copper tubes 0.40 mm.
void MakeCoolingWaterCoil(CBatteriaSect& coil)
{
    // The settings below line up with kCoolingWaterCoilRecord. A change to one of them needs the
    // matching slot changed there, and the tests that start from this coil depend on both.
    coil.SetCoilType(SectionType::CoolingWaterCoil);
    // Geometry 2 is P3012. CoilItem packs a material with a thickness in thousandths of a
    // millimetre, so CoilItem(1, 110) is material 1 at 0.11 mm and CoilItem(1, 400) is material 1
    // at 0.40 mm.
    SetCoilBlock(coil, 2, 2.5, CoilItem(1, 110), CoilItem(1, 400));
    // In order: air flow, finned length, finned height, inlet air temperature, inlet humidity,
    // duty kind, duty value and fluid inlet temperature. Duty kind 2 makes the 13.0 an outlet air
    // temperature, which goes to slot 176.
    SetCoilDuty(coil, {8000.0, 1200, 900, 27.0, 50.0, 2, 13.0, 7.0});
    coil.options.frameKind = 3;
    coil.inputs.safetyPct = 5.0;
    coil.options.toleranceClass = 2;
    // Kind 0 makes the value a fluid outlet temperature, sent in slot 216. Kinds 1 to 4 send it in
    // slots 240, 248, 224 and 232 instead.
    coil.inputs.fluidSideKind = 0;
    coil.inputs.fluidSideValue = 12.0;
    // Kind 0 makes the limit a maximum pressure drop in slot 256, and kind 1 makes it a number of
    // circuits in slot 136.
    coil.inputs.fluidLimitKind = 0;
    coil.inputs.fluidLimit = 25.0;
    // A glycol kind is set although the percentage is 0. The base record has neither slot 320 nor
    // slot 336, so it also shows that the kind stays unsent without a percentage.
    coil.inputs.glycolKind = 1;
    coil.inputs.glycolPct = 0.0;
}

// Keys are byte offsets into the input record. Slots such as 112, 160 and 168 are absent because
// the duty is an outlet temperature; a case that picks another duty erases 176 and adds the slot
// it uses.
const Slots kCoolingWaterCoilRecord{
    {0, 2.0},     {8, 27.0},    {16, 50.0},  {40, 8000.0}, {64, 1.0},   {128, 2.5},  {144, 1200.0},
    {152, 900.0}, {176, 13.0},  {208, 7.0},  {216, 12.0},  {256, 25.0}, {352, 5.0},  {360, 1.0},
    {400, 15.0},  {408, 2.1},   {472, 1.0},  {480, 1.0},   {488, 0.11}, {496, 0.40}, {512, 1.0},
    {616, 2.0},
};

// A result with every position the coils read, each value its own.
CoilRatingResult FilledResult()
{
    // Several values carry fractions on purpose, so that the tests can tell cutting from rounding
    // and rounding from copying: 34400.7 is stored as 34400, 410.9 as 410, 45.127 as 45.13 and
    // 16.3 as 16.0.
    CoilRatingResult result;
    const Slots values{
        {CoilOut::CapacityKcalh, 34400.7},   {CoilOut::OutletAirTemperature, 13.2},
        {CoilOut::OutletRelativeHumidity, 92.5}, {CoilOut::FluidOutletTemperatureOut, 11.8},
        {CoilOut::FluidFlowLhOut, 5900.4},   {CoilOut::FluidMassFlowKgh, 5870.2},
        {CoilOut::AirPressureDropPa, 96.5},  {CoilOut::FluidPressureDropKPa, 18.7},
        {CoilOut::MarginReached, 6.5},       {CoilOut::RatedHeight, 870.0},
        {CoilOut::SectionLength, 410.9},     {CoilOut::CoilDepth, 132.6},
        {CoilOut::FluidVelocity, 1.12},      {CoilOut::SensibleRatio, 0.71},
        {CoilOut::CondensateKgh, 28.4},      {CoilOut::RowsOut, 4.0},
        {CoilOut::CircuitsOut, 15.0},        {CoilOut::Price, 1234.5},
        {CoilOut::WeightKg, 88.2},           {CoilOut::SubcoolingUsed, 3.5},
        {CoilOut::SuperheatUsed, 6.5},       {CoilOut::DistributorDiameter, 16.3},
        {CoilOut::CondensingTemperatureOut, 45.127}, {CoilOut::CondensingPressureOut, 27.346},
        {CoilOut::EvaporatingPressure, 9.33}, {CoilOut::Surface, 25.25},
        {CoilOut::RefrigerantPressureDropK, 1.7}, {CoilOut::InletRelativeHumidityOut, 51.3},
        {CoilOut::InternalVolumeM3, 0.0123}, {CoilOut::RatedLength, 1180.0},
        {CoilOut::TubeWallUsed, 0.4},        {CoilOut::OverallLength, 1380.0},
        {CoilOut::OverallHeight, 1010.0},    {CoilOut::RowsDepth, 104.0},
        {CoilOut::ConnectionPosition, 455.0}, {CoilOut::WarningCode, 131.0},
        {CoilOut::FinThicknessUsed, 0.12},
    };
    for (const auto& [offset, value] : values)
        result[offset] = value;
    // "AC" occurs twice so that the condenser test can show both being replaced by "VAP".
    result.designation = QStringLiteral("AC 4R-1200x900 AC 2");
    // The two connections differ because the kinds use them differently: the water coil stores the
    // second as its connection size, the condenser stores both, and the evaporator stores the
    // second as its second connection.
    result.firstConnection = QStringLiteral("1 1/4\"");
    result.secondConnection = QStringLiteral("1 1/2\"");
    return result;
}

} // namespace

// --- Collect ---------------------------------------------------------------------------------------

TEST(CoilRatingCollector, TheWaterCoilSendsEachDutyHumidityFluidSideAndCircuitKindInItsOwnSlot)
{
    // Each case edits the coil and the expected record side by side. Choosing another kind has to
    // empty the old slot as well as fill the new one: 40 kW erases 176 and puts 40.0 in 168, so a
    // collector that filled both would fail.
    const struct
    {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; whatever they
        // change comes in through the two references.
        void (*change)(CBatteriaSect&, Slots&);
    } cases[] = {
        {"outlet air temperature, relative humidity, fluid outlet, maximum pressure drop",
         [](CBatteriaSect&, Slots&) {}},
        {"capacity in kcal/h",
         [](CBatteriaSect& c, Slots& s) { c.inputs.dutyKind = 0; c.inputs.dutyValue = 34400.0; s.erase(176); s[160] = 34400.0; }},
        {"capacity in kW",
         [](CBatteriaSect& c, Slots& s) { c.inputs.dutyKind = 1; c.inputs.dutyValue = 40.0; s.erase(176); s[168] = 40.0; }},
        {"rows", [](CBatteriaSect& c, Slots& s) { c.inputs.dutyKind = 3; c.inputs.dutyValue = 4.0; s.erase(176); s[112] = 4.0; }},
        {"humidity ratio", [](CBatteriaSect& c, Slots& s) { c.inputs.inletHumidityKind = 2; c.inputs.inletHumidity = 10.5; s.erase(16); s[24] = 10.5; }},
        {"wet bulb", [](CBatteriaSect& c, Slots& s) { c.inputs.inletHumidityKind = 3; c.inputs.inletHumidity = 19.5; s.erase(16); s[32] = 19.5; }},
        {"fluid temperature difference",
         [](CBatteriaSect& c, Slots& s) { c.inputs.fluidSideKind = 1; c.inputs.fluidSideValue = 5.0; s.erase(216); s[240] = 5.0; }},
        {"fluid flow in l/s",
         [](CBatteriaSect& c, Slots& s) { c.inputs.fluidSideKind = 2; c.inputs.fluidSideValue = 0.8; s.erase(216); s[248] = 0.8; }},
        {"fluid flow in m³/h",
         [](CBatteriaSect& c, Slots& s) { c.inputs.fluidSideKind = 3; c.inputs.fluidSideValue = 2.9; s.erase(216); s[224] = 2.9; }},
        {"fluid flow in l/h",
         [](CBatteriaSect& c, Slots& s) { c.inputs.fluidSideKind = 4; c.inputs.fluidSideValue = 2900.0; s.erase(216); s[232] = 2900.0; }},
        {"circuits given",
         [](CBatteriaSect& c, Slots& s) { c.inputs.fluidLimitKind = 1; c.inputs.fluidLimit = 12.0; s.erase(256); s[136] = 12.0; }},
        {"propylene glycol",
         [](CBatteriaSect& c, Slots& s) { c.inputs.glycolKind = 0; c.inputs.glycolPct = 30.0; s[320] = 1.0; s[336] = 30.0; }},
        {"second glycol",
         [](CBatteriaSect& c, Slots& s) { c.inputs.glycolKind = 1; c.inputs.glycolPct = 25.0; s[320] = 2.0; s[336] = 25.0; }},
        {"third glycol",
         [](CBatteriaSect& c, Slots& s) { c.inputs.glycolKind = 2; c.inputs.glycolPct = 40.0; s[320] = 4.0; s[336] = 40.0; }},
        {"a glycol kind without glycol sends nothing", [](CBatteriaSect& c, Slots&) { c.inputs.glycolKind = 2; }},
        {"a heating coil at 70 °C with a fan before it",
         [](CBatteriaSect& c, Slots& s) { c.inputs.function = 1; c.inputs.dutyValue = 70.0; s[176] = 70.0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaSect coil;
        // The change has to follow this call, which would otherwise overwrite the case's duty,
        // fluid side and glycol settings with the base ones.
        MakeCoolingWaterCoil(coil);
        Slots expected = kCoolingWaterCoilRecord;
        c.change(coil, expected);
        // False says that a fan does stand before the coil, so the 70 °C heating case goes out
        // uncapped and the section is reported unchanged.
        const CoilRatingRequest request = CoilRatingCollector::CollectWaterCoil(coil, false);
        ExpectRecord(request.input, expected);
        EXPECT_FALSE(request.sectionChanged);
        // At 900 mm the coil is far below the 2400 mm limit, so one coil is sent and nothing is
        // halved.
        EXPECT_EQ(coil.rating.stackedCoils, 1);
    }
}

TEST(CoilRatingCollector, TheCondenserSendsItsRefrigerantItsPressureOrTemperatureAndItsCircuits)
{
    const auto make = [](CBatteriaCondSect& coil) {
        // Geometry 94 is P40. The aluminium fin of 0.20 mm at a 2.0 mm pitch is sent as it is,
        // because the 0.2 mm limit that thickens fins applies to copper. Tube material 0 leaves
        // slot 512 at 0, so the base record omits it.
        SetCoilBlock(coil, 94, 2.0, CoilItem(1, 200), CoilItem(0, 400));
        // 810 mm: only the water coil keeps P40 heights in steps
        SetCoilDuty(coil, {6000.0, 1100, 810, 30.0, 40.0, 1, 50.0, 45.0});
        coil.options.frameKind = 0;
        coil.inputs.safetyPct = 0.0;
        coil.options.toleranceClass = 1;
        coil.inputs.fluidCode = 16;
        // With a pressure of 0 the condensing temperature goes out in slot 432. A case that sets
        // 18.5 bar expects it in slot 424 and nothing in 432, so the library gets one of the two
        // and not both.
        coil.refrigerant.condensingPressureBar = 0.0;
        coil.refrigerant.subcoolingK = 3.0;
        coil.refrigerant.superheatK = 10.0;
        // A positive count goes to slot 136, the one the water coil uses when its circuits are
        // given. The case with -3 expects the slot to stay 0 rather than carry the negative
        // number.
        coil.refrigerant.imposedCircuits = 6;
    };
    // The last duty value, 45.0, appears in slot 432 as the condensing temperature, where the
    // water coil sends it in 208 as the fluid inlet. Slot 352 is missing because the safety
    // percentage is 0.
    const Slots base{
        {0, 94.0},    {8, 30.0},   {16, 40.0},  {40, 6000.0}, {64, 1.0},  {128, 2.0},  {136, 6.0},
        {144, 1100.0}, {152, 810.0}, {168, 50.0}, {360, 16.0}, {400, 11.0}, {408, 2.1}, {432, 45.0},
        {456, 3.0},   {464, 10.0}, {472, 3.0},  {480, 1.0},   {488, 0.2}, {496, 0.4},  {616, 1.0},
    };
    const struct
    {
        const char* what;
        // Passed beside the coil because it is not read from the section. It arrives in slot 248,
        // which the water coil uses for a flow in l/s; 0.0 leaves the slot empty.
        double hiddenFluidValue;
        void (*change)(CBatteriaCondSect&, Slots&);
    } cases[] = {
        {"condensing temperature, capacity in kW", 0.0, [](CBatteriaCondSect&, Slots&) {}},
        {"a condensing pressure takes the temperature's place", 0.0,
         [](CBatteriaCondSect& c, Slots& s) { c.refrigerant.condensingPressureBar = 18.5; s.erase(432); s[424] = 18.5; }},
        {"negative imposed circuits send none", 0.0,
         [](CBatteriaCondSect& c, Slots& s) { c.refrigerant.imposedCircuits = -3; s.erase(136); }},
        {"steam", 0.0, [](CBatteriaCondSect& c, Slots& s) { c.inputs.fluidCode = 9; s[360] = 9.0; s[600] = 3.0; }},
        {"the form's hidden fluid value", 1.5, [](CBatteriaCondSect&, Slots& s) { s[248] = 1.5; }},
        {"outlet air temperature", 0.0,
         [](CBatteriaCondSect& c, Slots& s) { c.inputs.dutyKind = 2; c.inputs.dutyValue = 40.0; s.erase(168); s[176] = 40.0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaCondSect coil;
        make(coil);
        Slots expected = base;
        c.change(coil, expected);
        ExpectRecord(CoilRatingCollector::CollectCondenser(coil, c.hiddenFluidValue).input, expected);
    }
}

TEST(CoilRatingCollector, TheEvaporatorSendsItsOwnDutyAndCondensingTemperature)
{
    const auto make = [](CBatteriaEvapSect& coil) {
        SetCoilBlock(coil, 113, 2.5, CoilItem(1, 100), CoilItem(1, 350));
        // The last value, 5.0, goes to slot 448 for this kind. The condenser sends the same input
        // in 432 and the water coil in 208.
        SetCoilDuty(coil, {7000.0, 1000, 700, 27.0, 50.0, 2, 14.0, 5.0});
        coil.options.frameKind = 1;
        coil.inputs.safetyPct = 10.0;
        coil.options.toleranceClass = 1;
        coil.inputs.fluidCode = 16;
        // For the evaporator slot 432 is filled from this refrigerant setting, not from the fluid
        // inlet temperature as on the condenser.
        coil.refrigerant.condensingTempC = 45.0;
        // The 77.0 appears nowhere in the base record, so reading the wrong field would show up at
        // once.
        coil.inputs.fluidSideValue = 77.0;  // the water coil's fluid-side value, not the condensing temperature
        coil.refrigerant.subcoolingK = 4.0;
        coil.refrigerant.superheatK = 6.0;
    };
    const Slots base{
        {0, 113.0},  {8, 27.0},    {16, 50.0},  {40, 7000.0}, {64, 1.0},  {128, 2.5},  {144, 1000.0},
        {152, 700.0}, {176, 14.0}, {352, 10.0}, {360, 16.0},  {400, 16.0}, {408, 2.1}, {432, 45.0},
        {448, 5.0},  {456, 4.0},   {464, 6.0},  {472, 2.0},   {480, 1.0}, {488, 0.1},  {496, 0.35},
        {512, 1.0},  {616, 1.0},
    };
    const struct
    {
        const char* what;
        void (*change)(CBatteriaEvapSect&, Slots&);
    } cases[] = {
        {"outlet air temperature", [](CBatteriaEvapSect&, Slots&) {}},
        {"rows", [](CBatteriaEvapSect& c, Slots& s) { c.inputs.dutyKind = 3; c.inputs.dutyValue = 4.0; s.erase(176); s[112] = 4.0; }},
        {"capacity in kW, humidity ratio",
         [](CBatteriaEvapSect& c, Slots& s) {
             // Duty and humidity kinds change together here, which shows that the two choices are
             // independent: each one empties its own slot and fills another.
             c.inputs.dutyKind = 1;
             c.inputs.dutyValue = 30.0;
             c.inputs.inletHumidityKind = 2;
             c.inputs.inletHumidity = 11.0;
             s.erase(176);
             s.erase(16);
             s[168] = 30.0;
             s[24] = 11.0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaEvapSect coil;
        make(coil);
        Slots expected = base;
        c.change(coil, expected);
        ExpectRecord(CoilRatingCollector::CollectEvaporator(coil).input, expected);
    }
}

// Above 2400 mm two coils stand one above the other: the library gets one of them.
TEST(CoilRatingCollector, ASectionAbove2400MmSendsOneOfTwoStackedCoils)
{
    // The limit is exclusive: 2400 mm is one coil and 2401 mm is two. Water coils on P40 are first
    // cut to steps of 40 mm and then halved: 2630 becomes 65 x 40 = 2600, and each coil gets 1300,
    // which is not itself a multiple of 40.
    const struct
    {
        const char* what;
        int type;
        qint16 geometry;
        qint16 heightMm;
        double airFlow;
        double sentHeight;
        double sentAirFlow;
        qint32 coils;
    } cases[] = {
        {"water coil of 2600 mm on P3012", SectionType::CoolingWaterCoil, 2, 2600, 10000.0, 1300.0, 5000.0, 2},
        {"water coil of 2400 mm", SectionType::CoolingWaterCoil, 2, 2400, 10000.0, 2400.0, 10000.0, 1},
        {"water coil of 2401 mm: half cut to whole mm", SectionType::HeatingWaterCoil, 2, 2401, 9000.0, 1200.0, 4500.0, 2},
        {"water coil of 1230 mm on P40: steps of 40 mm", SectionType::CoolingWaterCoil, 94, 1230, 8000.0, 1200.0, 8000.0, 1},
        {"water coil of 1240 mm on P40", SectionType::CoolingWaterCoil, 94, 1240, 8000.0, 1240.0, 8000.0, 1},
        {"water coil of 2630 mm on P40: full height in steps", SectionType::CoolingWaterCoil, 94, 2630, 12000.0, 2600.0, 6000.0, 2},
        {"condenser of 2600 mm on P40", SectionType::CondenserCoil, 94, 2600, 10000.0, 1300.0, 5000.0, 2},
        {"evaporator of 2601 mm", SectionType::DirectExpansionCoil, 113, 2601, 10000.0, 1300.0, 5000.0, 2},
        {"evaporator of 1230 mm on P40 keeps its height", SectionType::DirectExpansionCoil, 94, 1230, 8000.0, 1230.0, 8000.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        COffer offer;
        // The section is created through the offer so that its class follows from the type code.
        // The reference cast throws if that class is not a CBatteriaSect, which ends the test
        // instead of reading a wrong object.
        auto& coil = dynamic_cast<CBatteriaSect&>(*offer.CreateSection(c.type, -1));
        coil.options.geometry = c.geometry;
        coil.inputs.finnedHeightMm = c.heightMm;
        coil.inputs.airFlowM3h = c.airFlow;
        // Starts from the wrong count for the case, so the check at the end passes only if the
        // collector writes the field, also when it has to go back from 2 to 1.
        coil.rating.stackedCoils = c.coils == 1 ? 2 : 1;  // whatever an earlier rating left
        CoilRatingInput in;
        // Condenser and evaporator also pass as CBatteriaSect, so they have to be picked out
        // first; the water coil is what remains. Each kind needs its own Collect call to get its
        // own height rule.
        if (auto* condenser = dynamic_cast<CBatteriaCondSect*>(&coil))
            in = CoilRatingCollector::CollectCondenser(*condenser, 0.0).input;
        else if (auto* evaporator = dynamic_cast<CBatteriaEvapSect*>(&coil))
            in = CoilRatingCollector::CollectEvaporator(*evaporator).input;
        else
            in = CoilRatingCollector::CollectWaterCoil(coil, false).input;
        EXPECT_EQ(in[CoilIn::FinnedHeight], c.sentHeight);
        EXPECT_EQ(in[CoilIn::AirFlow], c.sentAirFlow);
        EXPECT_EQ(coil.rating.stackedCoils, c.coils);
    }
}

// Each of two stacked coils takes half the duty and half a given fluid flow; temperatures, rows
// and the other fluid-side values hold for each coil as for the section.
TEST(CoilRatingCollector, StackedCoilsShareTheCapacityTargetAndAGivenFluidFlow)
{
    // Kinds 0 and 1 of the duty are capacities and are halved: 34400 kcal/h goes out as 17200.
    // Fluid side kinds 2 to 4 are flows and are halved too: 2.9 m³/h goes out as 1.45. Outlet
    // temperature, rows and temperature difference go out whole.
    const struct
    {
        const char* what;
        qint16 duty;
        double dutyValue;
        qint16 fluidSide;
        double fluidValue;
        int dutyOffset;
        double dutySent;
        int fluidOffset;
        double fluidSent;
    } cases[] = {
        {"40 kW, fluid outlet", 1, 40.0, 0, 12.0, 168, 20.0, 216, 12.0},
        {"34400 kcal/h, fluid temperature difference", 0, 34400.0, 1, 5.0, 160, 17200.0, 240, 5.0},
        {"outlet air, flow in l/s", 2, 13.0, 2, 0.8, 176, 13.0, 248, 0.4},
        {"rows, flow in m³/h", 3, 6.0, 3, 2.9, 112, 6.0, 224, 1.45},
        {"40 kW, flow in l/h", 1, 40.0, 4, 2900.0, 168, 20.0, 232, 1450.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaSect coil;
        MakeCoolingWaterCoil(coil);
        // 2600 mm is above the limit, so the collector splits the section in two; the base coil's
        // 900 mm would leave the values whole.
        coil.inputs.finnedHeightMm = 2600;
        coil.inputs.dutyKind = c.duty;
        coil.inputs.dutyValue = c.dutyValue;
        coil.inputs.fluidSideKind = c.fluidSide;
        coil.inputs.fluidSideValue = c.fluidValue;
        const CoilRatingInput in = CoilRatingCollector::CollectWaterCoil(coil, false).input;
        EXPECT_DOUBLE_EQ(in[c.dutyOffset], c.dutySent);
        EXPECT_DOUBLE_EQ(in[c.fluidOffset], c.fluidSent);
        // The halving must stay in the record. If it reached the section's inputs, the user's 40
        // kW would become 20 kW, and the next collect would halve it again.
        EXPECT_EQ(coil.inputs.dutyValue, c.dutyValue);
        EXPECT_EQ(coil.inputs.fluidSideValue, c.fluidValue);
    }

    // The evaporator splits its capacity target by the same rule: at 2500 mm it is two coils, so
    // 30 kW is sent as 15 kW.
    CBatteriaEvapSect evaporator;
    evaporator.inputs.finnedHeightMm = 2500;
    evaporator.inputs.dutyKind = 1;
    evaporator.inputs.dutyValue = 30.0;
    EXPECT_DOUBLE_EQ(CoilRatingCollector::CollectEvaporator(evaporator).input[CoilIn::TargetCapacityKW], 15.0);
}

TEST(CoilRatingCollector, AHeatingCoilWithNoFanBeforeItIsAskedForAtMost60Degrees)
{
    // The cap needs three things together: heating (function 1), no fan before the coil and a
    // target above 60 °C. Each of the later cases takes one of them away, and exactly 60 °C counts
    // as unchanged.
    const struct
    {
        const char* what;
        qint32 function;
        double outletC;
        bool noFanBefore;
        double sent;
        bool changed;
    } cases[] = {
        {"heating to 65 °C, no fan before", 1, 65.0, true, 60.0, true},
        {"heating to 60 °C, no fan before", 1, 60.0, true, 60.0, false},
        {"heating to 65 °C after a fan", 1, 65.0, false, 65.0, false},
        {"cooling, no fan before", 2, 65.0, true, 65.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaSect coil;
        MakeCoolingWaterCoil(coil);
        coil.inputs.function = c.function;
        coil.inputs.dutyValue = c.outletC;
        const CoilRatingRequest request = CoilRatingCollector::CollectWaterCoil(coil, c.noFanBefore);
        EXPECT_EQ(request.input[CoilIn::TargetOutletAirTemperature], c.sent);
        // Unlike the halving for stacked coils, the cap is written back into the section, and
        // sectionChanged tells the caller that an input is no longer what was entered.
        EXPECT_EQ(coil.inputs.dutyValue, c.sent);
        EXPECT_EQ(request.sectionChanged, c.changed);
    }

    // The cap looks at the duty kind as well. An 80 kW target is larger than 60 but is not a
    // temperature, so it goes out whole.
    CBatteriaSect capacity;
    MakeCoolingWaterCoil(capacity);
    capacity.inputs.function = 1;
    capacity.inputs.dutyKind = 1;
    capacity.inputs.dutyValue = 80.0;
    EXPECT_EQ(CoilRatingCollector::CollectWaterCoil(capacity, true).input[CoilIn::TargetCapacityKW], 80.0);
}

// P40 fins at wide pitches go out at 0.25 mm: aluminium above 7 mm, copper above 4 mm or from
// 0.2 mm. The thickness is rounded to 2 decimals first.
TEST(CoilRatingCollector, P40FinsAtWidePitchesAreSentAtAQuarterMillimetre)
{
    // Both pitch limits are exclusive, as 4.0 mm copper and 7.0 mm aluminium keep their thickness.
    // The copper thickness limit is inclusive and is tested after rounding: 0.199 becomes 0.20 and
    // is sent as 0.25, while 0.194 becomes 0.19 and is sent as that. Material 3 and the other
    // geometries are left alone.
    const struct
    {
        const char* what;
        qint16 geometry;
        qint32 fin;
        double pitchMm;
        double sent;
    } cases[] = {
        {"copper 0.12 at 4.0 mm", 94, CoilItem(2, 120), 4.0, 0.12},
        {"copper 0.12 at 4.5 mm", 94, CoilItem(2, 120), 4.5, 0.25},
        {"copper 0.20 at 2.0 mm", 94, CoilItem(2, 200), 2.0, 0.25},
        {"copper 0.199 rounds to 0.20", 94, CoilItem(2, 199), 2.0, 0.25},
        {"copper 0.194 rounds to 0.19", 94, CoilItem(2, 194), 2.0, 0.19},
        {"aluminium 0.11 at 7.0 mm", 94, CoilItem(1, 110), 7.0, 0.11},
        {"aluminium 0.11 at 8.0 mm", 94, CoilItem(1, 110), 8.0, 0.25},
        {"material 3 at 8.0 mm", 94, CoilItem(3, 100), 8.0, 0.10},
        {"copper 0.12 at 4.5 mm on P3012", 2, CoilItem(2, 120), 4.5, 0.12},
        {"aluminium 0.11 at 8.0 mm on P60", 1, CoilItem(1, 110), 8.0, 0.11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaSect coil;
        MakeCoolingWaterCoil(coil);
        coil.options.geometry = c.geometry;
        coil.options.chosenFin = c.fin;
        coil.options.finPitchMm = c.pitchMm;
        const CoilRatingInput in = CoilRatingCollector::CollectWaterCoil(coil, false).input;
        EXPECT_DOUBLE_EQ(in[CoilIn::FinThickness], c.sent);
        // The material sits in the upper 16 bits of the packed item. It has to go out unchanged
        // even where the thickness was raised to 0.25.
        EXPECT_EQ(in[CoilIn::FinMaterial], double(c.fin >> 16));
    }
}

// The tube's material gives the library its class and asks for frame 1 or 2 with materials 2 and 3.
TEST(CoilRatingCollector, TheTubeMaterialSetsItsClassAndTheFrameItNeeds)
{
    // Materials 2 and 3 accept frame 1 or 2 as it stands. Any other frame tried here is replaced,
    // by 1 for material 2 and by 2 for material 3, while materials 0, 1 and 4 keep theirs.
    const struct
    {
        const char* what;
        int material;
        qint32 frame;
        double tubeClass;
        qint32 frameAfter;
        double frameCode;
    } cases[] = {
        {"material 0, frame 3", 0, 3, 1.0, 3, 15.0},
        {"material 1, frame 0", 1, 0, 1.0, 0, 11.0},
        {"material 2, frame 3 becomes 1", 2, 3, 3.0, 1, 16.0},
        {"material 2, frame 0 becomes 1", 2, 0, 3.0, 1, 16.0},
        {"material 2, frame 2 stays", 2, 2, 3.0, 2, 25.0},
        {"material 3, frame 3 becomes 2", 3, 3, 17.0, 2, 25.0},
        {"material 3, frame 1 stays", 3, 1, 17.0, 1, 16.0},
        {"material 4, frame 3", 4, 3, 6.0, 3, 15.0},
        {"material 4, frame 7", 4, 7, 6.0, 7, 15.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaSect coil;
        MakeCoolingWaterCoil(coil);
        // 1000 thousandths give a wall of 1.0 mm in every case, so the material alone varies
        // within the packed item.
        coil.options.chosenTube = CoilItem(c.material, 1000);
        coil.options.frameKind = c.frame;
        const CoilRatingRequest request = CoilRatingCollector::CollectWaterCoil(coil, false);
        EXPECT_EQ(request.input[CoilIn::TubeMaterialClass], c.tubeClass);
        EXPECT_EQ(request.input[CoilIn::TubeMaterial], double(c.material));
        EXPECT_EQ(request.input[CoilIn::TubeWall], 1.0);
        EXPECT_EQ(coil.options.frameKind, c.frameAfter);
        // The code belongs to the frame after the replacement: material 2 with frame 3 sends 16,
        // the code of frame 1, and not the 15 of frame 3. The frame therefore has to be settled
        // before its code is looked up.
        EXPECT_EQ(request.input[CoilIn::FrameCode], c.frameCode);
        EXPECT_EQ(request.sectionChanged, c.frame != c.frameAfter);
    }
}

// --- Store -----------------------------------------------------------------------------------------

TEST(CoilRatingCollector, TheWaterCoilStoresItsResult)
{
    COffer offer;
    SizeUnit(offer);
    // The library result has no part in this value: the stored face velocity is expected to be the
    // unit's 2.06, which is why this test places the coil in an offer with a sized unit.
    offer.EditUnit().m_dFaceVelocity = 2.06;
    auto& coil = dynamic_cast<CBatteriaSect&>(*offer.CreateSection(SectionType::CoolingWaterCoil, -1));
    offer.RenumberSections(false);
    MakeCoolingWaterCoil(coil);
    CoilRatingCollector::StoreWaterCoil(coil, FilledResult());

    EXPECT_EQ(coil.rating.rows, 4);
    EXPECT_EQ(coil.rating.circuits, 15);
    // The fraction of 34400.7 is cut off, not rounded up to 34401.
    EXPECT_EQ(coil.rating.capacity, 34400);
    EXPECT_EQ(coil.rating.outletAirTempC, 13.2);
    EXPECT_EQ(coil.rating.outletRhPct, 92.5);
    EXPECT_EQ(coil.rating.fluidOutletTempC, 11.8);
    EXPECT_EQ(coil.rating.fluidFlowLh, 5900.4);
    EXPECT_EQ(coil.rating.fluidMassFlowKgh, 5870.2);
    EXPECT_EQ(coil.rating.airDropPa, 96.5);
    EXPECT_EQ(coil.rating.fluidDropKpa, 18.7);
    // One library value, the rated height, feeds both the production height and the rated finned
    // height; the rated length does the same for the two lengths further down.
    EXPECT_EQ(coil.rating.productionHeightMm, 870.0);
    EXPECT_EQ(coil.rating.ratedFinnedHeightMm, 870.0);
    EXPECT_EQ(coil.rating.blockDepthMm, 132.6);
    // The depth is kept twice, exact at 132.6 and as whole millimetres with the fraction cut,
    // where rounding would give 133.
    EXPECT_EQ(coil.rating.blockDepthWholeMm, 132);
    EXPECT_EQ(coil.rating.fluidVelocityMs, 1.12);
    EXPECT_EQ(coil.rating.sensibleRatio, 0.71);
    EXPECT_EQ(coil.rating.condensateKgh, 28.4);
    EXPECT_EQ(coil.rating.libraryPrice, 1234.5);
    EXPECT_EQ(coil.rating.blockWeightKg, 88.2);
    // The water coil adds "-2" to the library's designation, while the evaporator stores the same
    // text as it came.
    EXPECT_EQ(coil.rating.designation, QStringLiteral("AC 4R-1200x900 AC 2-2"));
    EXPECT_EQ(coil.rating.connectionSize, QStringLiteral("1 1/2\""));
    EXPECT_DOUBLE_EQ(coil.rating.surfaceM2, 101.0);  // 4 rows of 25.25 m²
    EXPECT_EQ(coil.rating.inletRhPct, 51.3);
    EXPECT_EQ(coil.rating.internalVolumeM3, 0.0123);
    EXPECT_EQ(coil.rating.productionLengthMm, 1180.0);
    EXPECT_EQ(coil.rating.ratedFinnedLengthMm, 1180.0);
    EXPECT_EQ(coil.rating.tubeWallMm, 0.4);
    EXPECT_EQ(coil.rating.overallDimAMm, 1380.0);
    EXPECT_EQ(coil.rating.overallDimBMm, 1010.0);
    EXPECT_EQ(coil.rating.rowsDepthMm, 104.0);
    EXPECT_EQ(coil.rating.connectionPosition, 455.0);
    EXPECT_EQ(coil.rating.finThicknessMm, 0.12);
    EXPECT_EQ(coil.rating.warningTextNumber, 1140650);  // 131, the table's third code
    EXPECT_EQ(coil.rating.sectionLengthMm, 300);           // a cooling coil of 4 rows, whatever the library's length
    EXPECT_EQ(coil.rating.faceVelocityMs, 2.06);
}

// The section of two stacked coils holds the two coils' capacity, flows, condensate, surface,
// volume, weight and price; the rest is each coil's.
TEST(CoilRatingCollector, StackedCoilsStoreWhatAddsUpForBoth)
{
    CBatteriaSect coil;
    MakeCoolingWaterCoil(coil);
    // Set by hand because no Collect call runs here; Store takes the number of coils from this
    // field.
    coil.rating.stackedCoils = 2;
    CoilRatingCollector::StoreWaterCoil(coil, FilledResult());
    // Doubling comes before the cut to a whole number: 2 x 34400.7 = 68801.4 gives 68801, whereas
    // cutting first would give 68800.
    EXPECT_EQ(coil.rating.capacity, 68801);
    EXPECT_DOUBLE_EQ(coil.rating.fluidFlowLh, 11800.8);
    EXPECT_DOUBLE_EQ(coil.rating.fluidMassFlowKgh, 11740.4);
    EXPECT_DOUBLE_EQ(coil.rating.condensateKgh, 56.8);
    // Rows and coils both multiply: 25.25 m² x 4 rows x 2 coils.
    EXPECT_DOUBLE_EQ(coil.rating.surfaceM2, 202.0);
    EXPECT_DOUBLE_EQ(coil.rating.internalVolumeM3, 0.0246);
    EXPECT_DOUBLE_EQ(coil.rating.blockWeightKg, 176.4);
    EXPECT_DOUBLE_EQ(coil.rating.libraryPrice, 2469.0);
    EXPECT_EQ(coil.rating.rows, 4);
    EXPECT_EQ(coil.rating.circuits, 15);
    // Both coils see the same air and fluid conditions, so temperatures, pressure drops, velocity
    // and ratio must not be doubled.
    EXPECT_EQ(coil.rating.outletAirTempC, 13.2);
    EXPECT_EQ(coil.rating.airDropPa, 96.5);
    EXPECT_EQ(coil.rating.fluidDropKpa, 18.7);
    EXPECT_EQ(coil.rating.fluidVelocityMs, 1.12);
    EXPECT_EQ(coil.rating.sensibleRatio, 0.71);

    CBatteriaEvapSect evaporator;
    evaporator.rating.stackedCoils = 2;
    CoilRatingCollector::StoreEvaporator(evaporator, FilledResult());
    EXPECT_EQ(evaporator.rating.capacity, 68801);
    // The evaporator's flow field takes the mass flow, 2 x 5870.2, and not the 5900.4 l/h that the
    // water coil uses.
    EXPECT_DOUBLE_EQ(evaporator.rating.fluidFlowLh, 11740.4);
    EXPECT_DOUBLE_EQ(evaporator.rating.condensateKgh, 56.8);
    // Here the library's surface is not multiplied by the rows: 25.25 x 2 coils, against 202.0 for
    // the water coil.
    EXPECT_DOUBLE_EQ(evaporator.rating.surfaceM2, 50.5);
}

TEST(CoilRatingCollector, TheWaterCoilsLengthFollowsItsRowsAndFunction)
{
    // The cases sit on both sides of each step: heating changes length between 4 and 5 rows,
    // cooling between 8 and 9. The library's own 410.9 is ignored for this kind.
    const struct
    {
        const char* what;
        qint32 function;
        double rows;
        qint16 length;
    } cases[] = {
        {"heating, 4 rows", 1, 4.0, 160},  {"heating, 5 rows", 1, 5.0, 250},
        {"cooling, 8 rows", 2, 8.0, 300},  {"cooling, 9 rows", 2, 9.0, 515},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaSect coil;
        coil.inputs.function = c.function;
        CoilRatingResult result = FilledResult();
        result[CoilOut::RowsOut] = c.rows;
        CoilRatingCollector::StoreWaterCoil(coil, result);
        EXPECT_EQ(coil.rating.sectionLengthMm, c.length);
    }
}

TEST(CoilRatingCollector, AMissingRowsDepthComesFromTheRowPitch)
{
    // A depth of 0 counts as missing. The result has 4 rows, from which P3012 gets 78 mm and P40
    // and P25 get 90 mm; a depth given by the library is stored untouched.
    const struct
    {
        const char* what;
        qint16 geometry;
        double rowsDepth;
        double stored;
    } cases[] = {
        {"given", 2, 104.0, 104.0},
        {"P3012, 4 rows", 2, 0.0, 78.0},
        {"P40, 4 rows", 94, 0.0, 90.0},
        {"P25, 4 rows", 113, 0.0, 90.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaEvapSect coil;
        coil.options.geometry = c.geometry;
        CoilRatingResult result = FilledResult();
        result[CoilOut::RowsDepth] = c.rowsDepth;
        CoilRatingCollector::StoreEvaporator(coil, result);
        EXPECT_EQ(coil.rating.rowsDepthMm, c.stored);
    }
}

TEST(CoilRatingCollector, TheWarningIsStoredAsItsTextNumber)
{
    // The library reports the code as a double, and known codes map to text numbers. No warning,
    // an unknown code and a negative code give 0 alike.
    const struct
    {
        const char* what;
        double code;
        qint32 text;
    } cases[] = {
        {"150", 150.0, 1140660}, {"carry-over", 10100.0, 1140680}, {"target not reached", 19000.0, 1141160},
        {"no warning", 0.0, 0},  {"a code in no pair", 12345.0, 0}, {"a negative code", -99.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaCondSect coil;
        // Left over from an imagined earlier rating, so the cases that expect 0 also prove that an
        // old warning is cleared.
        coil.rating.warningTextNumber = 1140000;
        CoilRatingResult result = FilledResult();
        result[CoilOut::WarningCode] = c.code;
        CoilRatingCollector::StoreCondenser(coil, result);
        EXPECT_EQ(coil.rating.warningTextNumber, c.text);
    }
}

TEST(CoilRatingCollector, TheCondenserStoresItsCondensingStateAndBothConnections)
{
    CBatteriaCondSect coil;
    CoilRatingCollector::StoreCondenser(coil, FilledResult());
    EXPECT_EQ(coil.rating.designation, QStringLiteral("VAP 4R-1200x900 VAP 2"));
    EXPECT_EQ(coil.rating.connectionSize, QStringLiteral("1 1/4\""));
    EXPECT_EQ(coil.rating.secondConnectionSize, QStringLiteral("1 1/2\""));
    // The rating keeps the exact 45.127, while the input temperature and pressure below are
    // rounded to two decimals as they are written back into the section.
    EXPECT_EQ(coil.refrigerantRating.condensingTempC, 45.127);
    EXPECT_EQ(coil.inputs.fluidInletTempC, 45.13);
    EXPECT_EQ(coil.refrigerant.condensingPressureBar, 27.35);
    EXPECT_EQ(coil.rating.sectionLengthMm, 410);
    // Surface and flow follow the evaporator's rules: no multiplication by rows, and both flow
    // fields hold the mass flow.
    EXPECT_EQ(coil.rating.surfaceM2, 25.25);
    EXPECT_EQ(coil.rating.fluidFlowLh, 5870.2);
    EXPECT_EQ(coil.rating.fluidMassFlowKgh, 5870.2);
    // The subcooling and superheat that the library used replace the section's own inputs, so a
    // store changes more than the rating.
    EXPECT_EQ(coil.refrigerant.subcoolingK, 3.5);
    EXPECT_EQ(coil.refrigerant.superheatK, 6.5);
    EXPECT_EQ(coil.refrigerantRating.refrigerantDropK, 1.7);
    EXPECT_EQ(coil.rating.capacity, 34400);
    EXPECT_EQ(coil.rating.rows, 4);
    // the water coil's own results stay as they were
    EXPECT_EQ(coil.rating.fluidOutletTempC, 0.0);
    EXPECT_EQ(coil.rating.blockDepthMm, 0.0);
}

TEST(CoilRatingCollector, TheEvaporatorStoresItsRating)
{
    CBatteriaEvapSect coil;
    // A marker that has to survive: the evaporator fills the second connection size and leaves
    // this one as it was.
    coil.rating.connectionSize = QStringLiteral("kept");
    CoilRatingCollector::StoreEvaporator(coil, FilledResult());
    EXPECT_EQ(coil.rating.sensibleRatio, 0.71);
    EXPECT_EQ(coil.rating.condensateKgh, 28.4);
    EXPECT_EQ(coil.rating.designation, QStringLiteral("AC 4R-1200x900 AC 2"));
    EXPECT_EQ(coil.rating.connectionSize, QStringLiteral("kept"));
    EXPECT_EQ(coil.rating.secondConnectionSize, QStringLiteral("1 1/2\""));
    // held as the row keeps them: two decimals, the distributor whole
    EXPECT_EQ(coil.refrigerantRating.condensingPressureBar, 27.35);
    EXPECT_EQ(coil.refrigerantRating.evaporatingPressureBar, 9.33);
    EXPECT_EQ(coil.refrigerantRating.distributorDiameterMm, 16.0);
    EXPECT_EQ(coil.refrigerantRating.refrigerantDropK, 1.7);
    EXPECT_EQ(coil.refrigerant.subcoolingK, 3.5);
    EXPECT_EQ(coil.refrigerant.superheatK, 6.5);
    EXPECT_EQ(coil.rating.blockDepthMm, 132.6);
    EXPECT_EQ(coil.rating.blockDepthWholeMm, 132);
    EXPECT_EQ(coil.rating.sectionLengthMm, 410);
    EXPECT_EQ(coil.rating.surfaceM2, 25.25);
    EXPECT_EQ(coil.rating.fluidFlowLh, 5870.2);
}

// --- With the coil engine ---------------------------------------------------------------------------

// A 2600 mm heating coil rated as two stacked coils: the section meets the target given for the
// whole section, with the margin the library reports for each coil; sized for the whole target,
// each coil would have to heat the air beyond the water's temperature.
TEST(CoilRatingCollector, TwoStackedCoilsTogetherMeetTheSectionsCapacityTarget)
{
    CBatteriaSect coil;
    coil.SetCoilType(SectionType::HeatingWaterCoil);
    SetCoilBlock(coil, 2, 2.0, CoilItem(1, 110), CoilItem(0, 400));
    // In rough figures, 150 kW warms 10000 m³/h by about 45 K, from -5 to some 40 °C. Put on one
    // coil with 5000 m³/h, the same 150 kW would need about 85 °C, above the 70 °C water.
    SetCoilDuty(coil, {10000.0, 1200, 2600, -5.0, 50.0, 1, 150.0, 70.0});
    coil.inputs.fluidSideKind = 0;
    coil.inputs.fluidSideValue = 50.0;
    coil.inputs.fluidLimitKind = 0;
    coil.inputs.fluidLimit = 20.0;

    // This call also records the two stacked coils in the section, so it must run before the store
    // below, which doubles the capacity and flow accordingly.
    const CoilRatingRequest request = CoilRatingCollector::CollectWaterCoil(coil, false);
    const coillib::CoilEngine engine;
    CoilRatingResult result;
    // A return of 1 means the coil was rated. ASSERT leaves the test otherwise, so an unrated
    // result is never stored, and the error code is printed.
    ASSERT_EQ(engine.rate(request.input, result), 1) << result[CoilOut::ErrorCode];
    CoilRatingCollector::StoreWaterCoil(coil, result);

    ASSERT_EQ(coil.rating.stackedCoils, 2);
    // Capacity is held in whole kcal/h, and 860 kcal/h make 1 kW. Cutting the fraction loses
    // barely 0.001 kW, well within the 0.01 allowed below.
    const double sectionKW = coil.rating.capacity / 860.0;
    const double marginPercent = result[CoilOut::MarginReached];
    EXPECT_GE(sectionKW, 150.0 - 0.01);
    EXPECT_NEAR(sectionKW, 150.0 * (1.0 + marginPercent / 100.0), 0.01);
    // Sending the whole target to each coil would give at least 300 kW for the section, which this
    // bound rules out.
    EXPECT_LT(sectionKW, 2 * 150.0);
    // to the two decimals the coil's row keeps
    EXPECT_NEAR(coil.rating.fluidFlowLh, 2.0 * result[CoilOut::FluidFlowLhOut], 0.005);
    EXPECT_EQ(coil.rating.fluidFlowLh, RoundToDecimals(coil.rating.fluidFlowLh, 2));
}

// What each kind sends is a coil the engine rates.
TEST(CoilRatingCollector, EachKindsRecordIsOneTheEngineRates)
{
    const coillib::CoilEngine engine;
    // The three ratings share this result, so each one has to be stored before the next call to
    // rate.
    CoilRatingResult result;

    CBatteriaSect water;
    MakeCoolingWaterCoil(water);
    ASSERT_EQ(engine.rate(CoilRatingCollector::CollectWaterCoil(water, false).input, result), 1)
        << result[CoilOut::ErrorCode];
    CoilRatingCollector::StoreWaterCoil(water, result);
    EXPECT_GT(water.rating.rows, 0);
    // The upper bound is the requested outlet temperature, the lower one the water inlet, below
    // which the coil cannot cool the air.
    EXPECT_LE(water.rating.outletAirTempC, 13.0);
    EXPECT_GT(water.rating.outletAirTempC, 7.0);

    CBatteriaCondSect condenser;
    // the kind's own fin pitch
    SetCoilBlock(condenser, 94, 2.0, CoilItem(1, 110), CoilItem(0, 400));
    // Duty kind 3 asks for a fixed 3 rows, so the row count checked after rating must come back as
    // given.
    SetCoilDuty(condenser, {8000.0, 1200, 900, 30.0, 40.0, 3, 3.0, 45.0});
    condenser.inputs.fluidCode = 16;
    ASSERT_EQ(engine.rate(CoilRatingCollector::CollectCondenser(condenser, 0.0).input, result), 1)
        << result[CoilOut::ErrorCode];
    CoilRatingCollector::StoreCondenser(condenser, result);
    EXPECT_EQ(condenser.rating.rows, 3);
    EXPECT_GT(condenser.rating.outletAirTempC, 30.0);
    // The stored value is the library's condensing temperature rounded to two decimals, hence a
    // tolerance instead of an exact match with the 45.0 that was sent.
    EXPECT_NEAR(condenser.inputs.fluidInletTempC, 45.0, 0.01);

    CBatteriaEvapSect evaporator;
    SetCoilBlock(evaporator, 113, 2.5, CoilItem(1, 100), CoilItem(0, 300));
    SetCoilDuty(evaporator, {8000.0, 1200, 900, 27.0, 50.0, 3, 4.0, 5.0});
    evaporator.inputs.fluidCode = 16;
    ASSERT_EQ(engine.rate(CoilRatingCollector::CollectEvaporator(evaporator).input, result), 1)
        << result[CoilOut::ErrorCode];
    CoilRatingCollector::StoreEvaporator(evaporator, result);
    EXPECT_EQ(evaporator.rating.rows, 4);
    EXPECT_LT(evaporator.rating.outletAirTempC, 27.0);
    // Air at 27 °C and 50 % has its dew point near 16 °C, far above the 5 °C given on the
    // refrigerant side, so a working evaporator must yield condensate.
    EXPECT_GT(evaporator.rating.condensateKgh, 0.0);
}
