/*
 * Exercises the exchanger selection through its record interface: a request array goes into
 * SelectRec, which returns the number of solutions, 0 when none meets the limits, or -1 for
 * invalid input. Solutions are then read by a number starting at 1 with GetRecResults and
 * RecModelInfo. RecoveryLibrary keeps the last selection for the whole program, so a test must
 * read its results before it selects again, while a RecoverySelector keeps its own selection and
 * also the reasons for rejections. Further tests pin the array layouts index by index, as well as
 * the defaults and the block count behind plate prices.
 */
#include "platform/recoverylib/RecoveryCatalogue.h"
#include "platform/recoverylib/RecoveryLibrary.h"
#include "platform/recoverylib/RecoverySelector.h"

#include "RecoveryRequests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

using namespace RecoveryRequests;

// Reads solution j of the library's last selection. The record is filled with 7 first, so a field
// that GetRecResults leaves unwritten shows up as 7 instead of passing for a zero.
RecRecord resultOf(int j)
{
    RecRecord out{};
    out.fill(7.0);
    EXPECT_EQ(RecoveryLibrary::GetRecResults(j, out), 0) << j;
    return out;
}

// A solution number outside the selection must still overwrite the whole record: -1 in the status,
// zeros in the other fields and an empty model name. The 7s put in beforehand prove that the zeros
// were written.
void expectNoSolution(int j)
{
    RecRecord out{};
    out.fill(7.0);
    EXPECT_EQ(RecoveryLibrary::GetRecResults(j, out), -1) << j;
    EXPECT_EQ(out[RecOut::Status], -1.0);
    for (int i = 1; i < 100; ++i)
        EXPECT_EQ(out[i], 0.0) << i;
    EXPECT_TRUE(RecoveryLibrary::RecModelInfo(j).isEmpty()) << j;
}

TEST(RecoveryLibrary, AValidWheelGivesOneCleanSolutionThatEchoesItsDiameter)
{
    RecSelInput in = wheel(1400.0, 7200.0, kWinter);
    in[RecIn::MaxPressureDrop] = 250.0;
    in[RecIn::MinEfficiency] = 67.0;
    ASSERT_EQ(RecoveryLibrary::SelectRec(in), 1);
    const RecRecord out = resultOf(1);
    EXPECT_EQ(out[RecOut::Status], 0.0);
    EXPECT_EQ(out[RecOut::SizeEcho], in[RecIn::WheelDiameter]);
    EXPECT_EQ(RecoveryLibrary::RecModelInfo(1), u"RW1400-17C0");
    // Solutions are numbered from 1, so 0 is as far outside the selection as 2 is.
    expectNoSolution(0);
    expectNoSolution(2);
}

TEST(RecoveryLibrary, InvalidInputGivesMinusOneAndNoSolution)
{
    // Each row below changes one field of one of these two valid requests, so the -1 can only come
    // from that field. The bounds are tight: a diameter of 6000 is accepted in
    // ModelNamesAreShortAscii, while 6001 is refused here.
    const RecSelInput validWheel = wheel(1400.0, 7200.0, kWinter);
    const RecSelInput validPlate = plate(900.0, 1600.0, 2.0, kWinter);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* what;
        bool isWheel;
        int index;
        double value;
    } cases[] = {
        {"unknown kind", true, RecIn::Kind, 5.0},
        {"no flow", true, RecIn::ExhaustFlow, 0.0},
        {"negative supply flow", false, RecIn::SupplyFlow, -1.0},
        {"humidity of a negative RH", true, RecIn::SupplyHumidity, -99.0},
        {"humidity above saturation", false, RecIn::ExhaustHumidity, 30.0},
        {"no diameter", true, RecIn::WheelDiameter, 0.0},
        {"diameter too large", true, RecIn::WheelDiameter, 6001.0},
        {"no plate side", false, RecIn::PlateSide, 0.0},
        {"plate side too large", false, RecIn::PlateSide, -2001.0},
        {"pack too short", false, RecIn::PackLength, -99.0},
        {"NaN temperature", true, RecIn::SupplyTemperature, nan},
        {"infinite limit", false, RecIn::MaxPressureDrop, inf},
        {"NaN extra", true, RecIn::FirstWheelExtra + 4, nan},
        {"pressure too low", false, RecIn::SupplyPressure, 0.5},
        {"temperature too high", true, RecIn::ExhaustTemperature, 81.0},
        {"wave height too large", true, RecIn::WaveHeight, 4.5},
        {"negative wave height", true, RecIn::WaveHeight, -2.0},
    };
    for (const auto& c : cases) {
        // A valid selection comes first in each round, so that expectNoSolution(1) proves the
        // invalid request dropped it rather than finding the library empty.
        ASSERT_GE(RecoveryLibrary::SelectRec(validWheel), 1);
        RecSelInput in = c.isWheel ? validWheel : validPlate;
        in[c.index] = c.value;
        EXPECT_EQ(RecoveryLibrary::SelectRec(in), -1) << c.what;
        expectNoSolution(1);
    }
}

TEST(RecoveryLibrary, ALimitNobodyMeetsGivesZeroAndDropsTheEarlierSolutions)
{
    RecSelInput in = plate(900.0, 1600.0, 2.0, kDry);
    const int accepted = RecoveryLibrary::SelectRec(in);
    // There have to be earlier solutions, or their disappearance after the stricter limit would
    // prove nothing.
    ASSERT_GE(accepted, 2);
    in[RecIn::MinEfficiency] = 99.0;
    EXPECT_EQ(RecoveryLibrary::SelectRec(in), 0);
    expectNoSolution(1);

    RecSelInput wheelIn = wheel(1400.0, 7200.0, kDry);
    wheelIn[RecIn::MaxPressureDrop] = 10.0;
    EXPECT_EQ(RecoveryLibrary::SelectRec(wheelIn), 0);
    expectNoSolution(1);
}

TEST(RecoveryLibrary, ZeroLimitsMeanNoLimitAndANegativeMultiplierMeansOne)
{
    RecSelInput in = plate(900.0, 1600.0, 2.0, kWinter);
    in[RecIn::MaxPressureDrop] = 0.0;
    in[RecIn::MinEfficiency] = 0.0;
    in[RecIn::PriceFactor] = -1.0;
    const int n = RecoveryLibrary::SelectRec(in);
    const double price = resultOf(1)[RecOut::Price];
    // A limit of 1e9 Pa rejects nothing, so getting the same count as with 0 shows that 0 switches
    // the limit off instead of demanding a zero pressure drop.
    in[RecIn::MaxPressureDrop] = 1e9;
    in[RecIn::PriceFactor] = 1.0;
    EXPECT_EQ(RecoveryLibrary::SelectRec(in), n);
    EXPECT_EQ(resultOf(1)[RecOut::Price], price);
    in[RecIn::PriceFactor] = 1.5;
    EXPECT_EQ(RecoveryLibrary::SelectRec(in), n);
    EXPECT_DOUBLE_EQ(resultOf(1)[RecOut::Price], 1.5 * price);
}

// A request without a fixed spacing is rated at several spacings, and each accepted one becomes a
// solution. The typed selector is asked first because it also gives the verdicts; the library must
// then reach the same count.
TEST(RecoveryLibrary, APlateRowGivesOneSolutionPerAcceptedSpacingInAscendingOrder)
{
    RecSelInput in = plate(900.0, 1600.0, 2.0, kWinter);
    in[RecIn::MaxPressureDrop] = 130.0;
    RecoverySelector selector;
    const int n = selector.select(in);
    // 2.0 mm is above 130 Pa; the wider spacings pass
    ASSERT_EQ(n, 4);
    EXPECT_EQ(selector.verdicts().front(), RecoveryRejection::PressureDropAboveMaximum);
    ASSERT_EQ(RecoveryLibrary::SelectRec(in), n);
    // The starting values lie below any spacing and above any efficiency, so the first solution
    // passes the comparisons and the later ones must move strictly.
    double lastSpacing = 0.0;
    double lastEfficiency = 100.0;
    for (int j = 1; j <= n; ++j) {
        const RecRecord out = resultOf(j);
        EXPECT_EQ(out[RecOut::Status], 0.0);
        EXPECT_EQ(out[RecOut::Length], 1600.0);
        EXPECT_GT(out[RecOut::Spacing], lastSpacing);
        EXPECT_LT(out[RecOut::ThermalEfficiency], lastEfficiency);
        EXPECT_LE(std::max(out[RecOut::SupplyPressureDrop], out[RecOut::ExhaustPressureDrop]), 130.0);
        lastSpacing = out[RecOut::Spacing];
        lastEfficiency = out[RecOut::ThermalEfficiency];
    }
    // The 2.0 mm spacing was rejected, so solution 1 is the 2.5 mm one, and its name ends in 25:
    // the spacing in tenths of a millimetre.
    EXPECT_EQ(RecoveryLibrary::RecModelInfo(1), u"PXH-900x1600-25");
    expectNoSolution(n + 1);
}

TEST(RecoveryLibrary, AValueEqualToItsLimitPasses)
{
    // The fixed spacing of 2.5 mm leaves the plate one candidate, so both kinds can be held to
    // exactly one solution.
    for (RecSelInput in : {wheel(1400.0, 7200.0, kWinter), plate(900.0, 1600.0, 2.0, kWinter, 0, 2.5)}) {
        ASSERT_EQ(RecoveryLibrary::SelectRec(in), 1);
        const RecRecord free = resultOf(1);
        // The limit applies to both air streams, so the larger of the two drops is the tightest
        // value that still passes.
        in[RecIn::MaxPressureDrop] = std::max(free[RecOut::SupplyPressureDrop], free[RecOut::ExhaustPressureDrop]);
        in[RecIn::MinEfficiency] = free[RecOut::ThermalEfficiency];
        EXPECT_EQ(RecoveryLibrary::SelectRec(in), 1);
        // The next representable number above the efficiency must already reject, so the
        // comparison has no tolerance.
        in[RecIn::MinEfficiency] = std::nextafter(free[RecOut::ThermalEfficiency], 100.0);
        EXPECT_EQ(RecoveryLibrary::SelectRec(in), 0);
    }
}

TEST(RecoveryLibrary, RejectionsSayWhy)
{
    RecoverySelector selector;
    RecSelInput in = wheel(1400.0, 7200.0, kWinter);
    // The 1400 mm wheel needs 100 mm more than its diameter: 1499 fails and 1500 fits. The field
    // stays at 1500 below, so the next rejection is due to the efficiency alone.
    in[RecIn::FreeHeight] = 1499.0;
    EXPECT_EQ(selector.select(in), 0);
    EXPECT_EQ(selector.verdicts(), std::vector{RecoveryRejection::DoesNotFit});
    in[RecIn::FreeHeight] = 1500.0;
    EXPECT_EQ(selector.select(in), 1);

    in[RecIn::MinEfficiency] = 85.0;
    EXPECT_EQ(selector.select(in), 0);
    EXPECT_EQ(selector.verdicts(), std::vector{RecoveryRejection::EfficiencyBelowMinimum});

    // 3 rpm: the matrix stores too little heat for the regenerator correlation
    in = wheel(1400.0, 7200.0, kWinter);
    in[RecIn::RotorSpeed] = 3.0;
    EXPECT_EQ(selector.select(in), 0);
    EXPECT_EQ(selector.verdicts(), std::vector{RecoveryRejection::OutsideModel});

    // plates at 4 m/s face velocity: laminar no more
    EXPECT_EQ(selector.select(plate(600.0, 1000.0, 2.4, kDry, 0, 4.0)), 0);
    EXPECT_EQ(selector.verdicts(), std::vector{RecoveryRejection::OutsideModel});
    // a very wide gap on a small plate recovers next to nothing: no solution below 20 %
    EXPECT_EQ(selector.select(plate(300.0, 1000.0, 0.15, kDry, 4, 15.0)), 0);
    EXPECT_EQ(selector.verdicts(), std::vector{RecoveryRejection::EfficiencyBelowMinimum});
}

TEST(RecoveryLibrary, TypedSelectorsAreIndependentOfTheLibrarysSelection)
{
    RecoverySelector first;
    RecoverySelector second;
    ASSERT_EQ(first.select(wheel(1400.0, 7200.0, kWinter)), 1);
    // A zero-filled request is invalid. Neither the second selector nor the library may disturb
    // what the first one holds, which is read afterwards.
    EXPECT_EQ(second.select(RecSelInput{}), -1);
    EXPECT_EQ(RecoveryLibrary::SelectRec(RecSelInput{}), -1);
    RecRecord out{};
    EXPECT_EQ(first.result(1, out), 0);
    EXPECT_EQ(first.modelName(1), u"RW1400-17C0");
}

TEST(RecoveryLibrary, ModelNamesAreShortAscii)
{
    RecSelInput big = wheel(6000.0, 200000.0, kDry, 1.65, 12);
    // The name carries family, side, length and spacing: 2000 by 9999 mm at 3.2 mm becomes
    // 2000x9999-32. For wheels, a wave height of 1.65 gives 165, where 1.7 gives 17.
    RecSelInput smallPlate = plate(2000.0, 9999.0, 30.0, kDry, 1, 3.2);
    for (const RecSelInput& in : {big, smallPlate}) {
        ASSERT_EQ(RecoveryLibrary::SelectRec(in), 1);
        const QString name = RecoveryLibrary::RecModelInfo(1);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_LE(name.size(), 30);
        for (QChar c : name)
            EXPECT_LT(c.unicode(), 128) << qPrintable(name);
    }
    // The plate came last in the loop, so the library still holds it; the wheel has to be selected
    // again before its name can be read.
    EXPECT_EQ(RecoveryLibrary::RecModelInfo(1), u"PXH2-2000x9999-32");
    ASSERT_EQ(RecoveryLibrary::SelectRec(big), 1);
    EXPECT_EQ(RecoveryLibrary::RecModelInfo(1), u"RW6000-165C12");
}

// Each field lands on its own index; a shifted index would still give plausible numbers.
TEST(RecoveryRecords, TheOutputLayoutIndexByIndex)
{
    RecoveryResult r;
    // Pairs a pointer to member with the indexes its value must appear at. Some fields are written
    // twice, such as the supply pressure drop at 2 and 36.
    const std::pair<double RecoveryResult::*, std::vector<int>> fields[] = {
        {&RecoveryResult::supplyFaceVelocity, {1, 22}},
        {&RecoveryResult::supplyPressureDrop, {2, 36}},
        {&RecoveryResult::supplyOutletTemperature, {3}},
        {&RecoveryResult::supplyOutletHumidity, {4}},
        {&RecoveryResult::temperatureRatio, {5}},
        {&RecoveryResult::exhaustFaceVelocity, {8, 38}},
        {&RecoveryResult::exhaustPressureDrop, {9, 37}},
        {&RecoveryResult::exhaustOutletTemperature, {10}},
        {&RecoveryResult::exhaustOutletHumidity, {11}},
        {&RecoveryResult::totalPower, {15}},
        {&RecoveryResult::sensiblePower, {16}},
        {&RecoveryResult::condensate, {17}},
        {&RecoveryResult::coldSurfaceTemperature, {18}},
        {&RecoveryResult::weight, {19}},
        {&RecoveryResult::length, {20}},
        {&RecoveryResult::price, {21}},
        {&RecoveryResult::size, {24, 25}},
        {&RecoveryResult::spacing, {26}},
        {&RecoveryResult::bypassLength, {29}},
        {&RecoveryResult::motorPower, {35}},
        {&RecoveryResult::humidityEfficiency, {39}},
        {&RecoveryResult::carryOver, {40}},
        {&RecoveryResult::supplyDesignPressureDrop, {42}},
        {&RecoveryResult::exhaustDesignPressureDrop, {43}},
        {&RecoveryResult::thermalEfficiency, {58}},
        {&RecoveryResult::transferUnits, {59}},
        {&RecoveryResult::supplyReynolds, {62}},
        {&RecoveryResult::exhaustReynolds, {63}},
        {&RecoveryResult::matrixCapacityRatio, {64}},
        {&RecoveryResult::latentPower, {65}},
    };
    RecRecord expected{};
    double value = 1.0;
    // Gives each field its own number, 1, 2, 3 and so on, so that two swapped fields cannot cancel
    // out. Indexes that no field claims stay 0 in the expected record, which also catches stray
    // writes.
    for (const auto& [field, indexes] : fields) {
        r.*field = value;
        for (int index : indexes)
            expected[index] = value;
        value += 1.0;
    }
    r.frostRisk = true;
    expected[41] = 1102.0;
    const RecRecord out = encodeResult(r);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(out[i], expected[i]) << "index " << i;
}

// What each kind reads, at the index the caller reads it from.
TEST(RecoveryRecords, TheInputLayoutIndexByIndex)
{
    RecSelInput in = wheel(1800.0, 7200.0, kWinter, 1.5, 6);
    in[RecIn::RotorSpeed] = 10.0;
    in[RecIn::MatrixDepth] = 0.25;
    in[RecIn::MaxPressureDrop] = 150.0;
    in[RecIn::MinEfficiency] = 67.0;
    in[RecIn::PriceFactor] = 1.1;
    in[RecIn::FreeHeight] = 2100.0;
    in[RecIn::CasingWidth] = 2100.0;
    in[RecIn::FrameAllowance] = 40.0;
    in[RecIn::WiderCasing] = 2.0;
    in[RecIn::PurgeSector] = 1.0;
    in[RecIn::FirstWheelExtra + 2] = 1.0;
    // The supply flow is made different from the exhaust flow so that mixed-up streams would show:
    // 1.2 * 7200 / 3600 = 2.4 kg/s against 1.2 * 6000 / 3600 = 2.0 kg/s.
    in[RecIn::SupplyFlow] = 6000.0;
    const auto w = decodeWheelInput(in);
    ASSERT_TRUE(w);
    EXPECT_DOUBLE_EQ(w->exhaust.massFlow, 1.2 * 7200.0 / 3600.0);
    EXPECT_DOUBLE_EQ(w->supply.massFlow, 1.2 * 6000.0 / 3600.0);
    EXPECT_EQ(w->exhaust.temperature, 22.0);
    EXPECT_EQ(w->supply.temperature, -26.0);
    EXPECT_EQ(w->supply.humidityRatio, in[8]);
    EXPECT_EQ(w->exhaust.humidityRatio, in[4]);
    EXPECT_EQ(w->diameter, 1800.0);
    EXPECT_EQ(w->rotorSpeed, 10.0);
    EXPECT_EQ(w->waveHeight, 1.5);
    EXPECT_EQ(w->depth, 0.25);
    EXPECT_EQ(w->limits.maxPressureDrop, 150.0);
    EXPECT_EQ(w->limits.minEfficiency, 67.0);
    EXPECT_EQ(w->limits.priceFactor, 1.1);
    EXPECT_EQ(w->rotorCode, 6);
    EXPECT_FALSE(w->segmented);
    EXPECT_EQ(w->freeHeight, 2100.0);
    EXPECT_EQ(w->casingWidth, 2100.0);
    EXPECT_EQ(w->frameAllowance, 40.0);
    EXPECT_TRUE(w->widerCasing);
    EXPECT_TRUE(w->purgeSector);
    EXPECT_EQ(w->extras, (std::array<bool, 5>{false, false, true, false, false}));
    in[RecIn::LargeRotor] = 1.0;
    EXPECT_TRUE(decodeWheelInput(in)->segmented);
    // Cleared again so that the second check rests on the rotor build alone; either field by
    // itself makes the rotor segmented.
    in[RecIn::LargeRotor] = 0.0;
    in[RecIn::RotorBuild] = 5.0;
    EXPECT_TRUE(decodeWheelInput(in)->segmented);
    // the defaults
    in[RecIn::RotorSpeed] = 0.0;
    in[RecIn::WaveHeight] = 0.0;
    in[RecIn::MatrixDepth] = -1.0;
    // A rotor code of 3 is not kept but falls back to 0, unlike the 6 decoded above.
    in[RecIn::RotorCode] = 3.0;
    in[RecIn::CasingWidth] = 0.0;
    in[RecIn::FrameAllowance] = 0.0;
    const auto defaults = decodeWheelInput(in);
    EXPECT_EQ(defaults->rotorSpeed, 12.0);
    EXPECT_EQ(defaults->waveHeight, 2.0);
    EXPECT_EQ(defaults->depth, 0.2);
    EXPECT_EQ(defaults->rotorCode, 0);
    // The default casing is the diameter plus 220 mm: 1800 + 220 = 2020.
    EXPECT_EQ(defaults->casingWidth, 2020.0);
    EXPECT_EQ(defaults->frameAllowance, 50.0);

    RecSelInput pin = plate(1200.0, 2200.0, 3.0, kSummer, 2, 3.5);
    pin[RecIn::CoatedPlates] = 1.0;
    pin[RecIn::FrameExecution] = 7.0;
    pin[RecIn::PlateExtra] = 1.0;
    const auto p = decodePlateInput(pin);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->supply.massFlow, 3.0 * 1.2);
    EXPECT_DOUBLE_EQ(p->exhaust.massFlow, 3.0 * 1.2);
    EXPECT_EQ(p->supply.temperature, 32.0);
    EXPECT_EQ(p->exhaust.temperature, 26.0);
    // Plate dimensions are decoded from millimetres to metres, whereas the wheel's diameter stays
    // in millimetres.
    EXPECT_EQ(p->side, 1.2);
    EXPECT_EQ(p->packLength, 2.2);
    EXPECT_EQ(p->fixedSpacing, 3.5);
    EXPECT_TRUE(p->coatedPlates);
    EXPECT_EQ(p->frameExecution, 7);
    EXPECT_TRUE(p->extraPerBlock);
    EXPECT_EQ(p->family, 2);
    EXPECT_EQ(p->limits.priceFactor, 1.0);
}

TEST(RecoveryLibrary, EqualInletsTransferNothingAndStayFinite)
{
    // With no difference between the inlets, the temperature ratio would be 0/0, so this request
    // reaches the branches that must not divide.
    const Climate same{"same", 20.0, 50.0, 20.0, 50.0};
    for (const RecSelInput& in : {wheel(1400.0, 7200.0, same, 1.7, 4), plate(900.0, 1600.0, 2.0, same, 0, 2.5)}) {
        ASSERT_EQ(RecoveryLibrary::SelectRec(in), 1);
        const RecRecord out = resultOf(1);
        for (double value : out)
            EXPECT_TRUE(std::isfinite(value));
        EXPECT_NEAR(out[RecOut::SupplyOutletTemperature], 20.0, 1e-6);
        EXPECT_NEAR(out[RecOut::ExhaustOutletTemperature], 20.0, 1e-6);
        EXPECT_NEAR(out[RecOut::SupplyOutletHumidity], in[RecIn::SupplyHumidity], 1e-6);
        EXPECT_NEAR(out[RecOut::TotalPower], 0.0, 1.0);
        EXPECT_EQ(out[RecOut::HumidityEfficiency], 0.0);
        // the model's own ratio in place of 0/0
        EXPECT_NEAR(out[RecOut::TemperatureRatio], out[RecOut::ThermalEfficiency], 1.0);
    }
}

// The plate view counts its units with the same rule the engine prices the blocks by.
TEST(RecoveryCatalogue, PlateModulesByPlateSide)
{
    // The rows sit on both sides of each change in block width: 600 and 599, 425 and 424, with 415
    // a case of its own between 416 and 300. The count rounds up, so 1200 mm at a width of 1200 is
    // one block, 1201 is two, and 1300 at 600 is three.
    const struct
    {
        double side;
        double length;
        double width;
        int modules;
    } rows[] = {
        {600.0, 1200.0, 1200.0, 1}, {600.0, 1201.0, 1200.0, 2}, {599.0, 1000.0, 1000.0, 1}, {425.0, 2500.0, 1000.0, 3},
        {424.0, 1300.0, 600.0, 3},  {415.0, 1400.0, 700.0, 2},  {416.0, 1400.0, 600.0, 3},  {300.0, 100.0, 600.0, 1},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(RecoveryCatalogue::plateModuleWidth(row.side), row.width) << row.side;
        EXPECT_EQ(RecoveryCatalogue::plateModuleCount(row.length, row.side), row.modules) << row.side << " " << row.length;
    }
    // a pack priced over two blocks carries the optional extra twice
    RecSelInput in = plate(900.0, 1600.0, 2.0, kDry, 0, 2.5);
    ASSERT_EQ(RecoveryLibrary::SelectRec(in), 1);
    const double plain = resultOf(1)[RecOut::Price];
    // Only the extra changes between the two selections, so the price difference is the extra
    // alone, once for each block.
    in[RecIn::PlateExtra] = 1.0;
    ASSERT_EQ(RecoveryLibrary::SelectRec(in), 1);
    EXPECT_DOUBLE_EQ(resultOf(1)[RecOut::Price], plain + 2 * RecoveryCatalogue::kExtraPerBlock);
}

} // namespace
