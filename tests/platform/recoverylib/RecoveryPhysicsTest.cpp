/*
 * Tests the physics behind the selection, from single formulas up to whole designs. Formulas are
 * checked against exact series, tabulated values and their own inverses; complete requests then
 * run through solve(), and their result records are checked for conservation of water and energy,
 * for reference figures and for the direction of trends. Flows are in kg/s inside the balances,
 * powers in W, temperatures in °C and humidity ratios in g/kg. The engine also reports a frost
 * code of 1102, which the last groups use to find the temperature where freezing starts.
 */
#include "platform/recoverylib/MoistAir.h"
#include "platform/recoverylib/PlateModel.h"
#include "platform/recoverylib/RecoverySelector.h"
#include "platform/recoverylib/WheelModel.h"

#include "RecoveryRequests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using namespace RecoveryRequests;

// Uses a selector of its own, so calls do not affect each other. A request must give exactly the
// expected number of solutions, which is why callers that rate plates fix the spacing. A wrong
// count is recorded as a failure, but the record is still returned.
RecRecord solve(const RecSelInput& in, int expected = 1)
{
    RecoverySelector selector;
    RecRecord out{};
    EXPECT_EQ(selector.select(in), expected);
    selector.result(1, out);
    return out;
}

// Exact effectiveness of cross-flow with both streams unmixed (Mason's series).
double masonEffectiveness(double ntu, double c)
{
    // Each step adds one more term to two truncated exponential series and sums the product of
    // their remainders. For ntu = 1 and c = 1 the steps add 0.3996, 0.0698, 0.0064 and 0.0004,
    // about 0.4762 in all. The closing division requires both arguments to be non-zero.
    double sum = 0.0;
    double termA = 1.0;   // NTU^m/m!
    double termB = 1.0;   // (C NTU)^m/m!
    double partialA = 0.0;
    double partialB = 0.0;
    for (int n = 0; n < 200; ++n) {
        // The first terms are already 1, and dividing by n = 0 must be avoided. Building each term
        // from the previous one also avoids factorials, which overflow a double beyond 170!.
        if (n > 0) {
            termA *= ntu / n;
            termB *= c * ntu / n;
        }
        partialA += termA;
        partialB += termB;
        sum += (1.0 - std::exp(-ntu) * partialA) * (1.0 - std::exp(-c * ntu) * partialB);
    }
    return sum / (c * ntu);
}

TEST(RecoveryFormulas, CrossflowCellsMeetTheExactUnmixedSeries)
{
    const struct
    {
        double ntu;
        double exact[3];   // C* = 1, 0.5, 0.25 (textbook table)
    } rows[] = {
        {0.5, {0.3263, 0.3578, 0.3751}}, {1.0, {0.4762, 0.5475, 0.5880}}, {2.0, {0.6142, 0.7324, 0.7974}},
        {3.0, {0.6813, 0.8197, 0.8885}}, {4.0, {0.7224, 0.8697, 0.9340}}, {5.0, {0.7509, 0.9017, 0.9591}},
        {8.0, {0.8021, 0.9511, 0.9885}},
    };
    const double ratios[] = {1.0, 0.5, 0.25};
    for (const auto& row : rows) {
        for (int k = 0; k < 3; ++k) {
            // The series is first checked against the table, then serves as the reference for the
            // cell model, which may differ from it by 0.3 %. An error in the series therefore
            // shows up separately from one in the model.
            const double exact = masonEffectiveness(row.ntu, ratios[k]);
            EXPECT_NEAR(exact, row.exact[k], 1e-4) << row.ntu << " " << ratios[k];
            EXPECT_NEAR(PlateModel::crossflowEffectiveness(row.ntu, ratios[k]), exact, 0.003 * exact)
                << row.ntu << " " << ratios[k];
        }
    }
}

TEST(RecoveryFormulas, RegeneratorEffectivenessOfKaysLondonAndRazelos)
{
    // With equal capacities, counter-flow gives ntu / (1 + ntu): 3 / 4 = 0.75 and 5 / 6 = 0.8333.
    // A finite matrix capacity lowers this, to 0.7119 at a ratio of 1.5, and the huge ratio of
    // 1e12 brings it back to 0.75.
    const struct
    {
        double ntu0;
        double c;
        double cr;
        double counterflow;
        double kaysLondon;
    } rows[] = {
        {3, 1, 1e12, 0.7500, 0.7500}, {3, 1, 1.5, 0.7500, 0.7119}, {3, 1, 5, 0.7500, 0.7463},
        {5, 1, 2, 0.8333, 0.8090},    {2, 0.8, 4, 0.7109, 0.7055}, {4, 0.5, 3, 0.9274, 0.9151},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(WheelModel::counterflowEffectiveness(row.ntu0, row.c), row.counterflow, 1e-4);
        EXPECT_NEAR(WheelModel::kaysLondonEffectiveness(row.ntu0, row.c, row.cr), row.kaysLondon, 1e-4);
    }
    // Razelos's equivalent balanced regenerator: counter-flow for an infinite matrix capacity
    EXPECT_NEAR(WheelModel::regeneratorEffectiveness(3, 0.5, 1e12), 0.8744, 1e-4);
    EXPECT_NEAR(WheelModel::regeneratorEffectiveness(4, 0.5, 3), 0.9101, 1e-4);
    // Equal capacities must give exactly the Kays-London value, hence the exact comparison. The
    // next check comes within 1e-5 of that point, where general formulas tend towards 0/0, and
    // makes sure there is no jump.
    EXPECT_EQ(WheelModel::regeneratorEffectiveness(5, 1, 2), WheelModel::kaysLondonEffectiveness(5, 1, 2));
    EXPECT_NEAR(WheelModel::regeneratorEffectiveness(5, 1.0 - 1e-5, 2), WheelModel::kaysLondonEffectiveness(5, 1, 2), 1e-4);
}

// The temperature is found to 1e-9 K from guesses near and far, wet and dry, over the range the
// exchangers meet (the dry-air law bends most at the cold end).
TEST(RecoveryFormulas, TemperatureFromEnthalpyFromAnyGuess)
{
    const MoistAir air(kPressure);
    struct Case
    {
        double t;
        double humidityRatio;
        double guess;
    };
    for (const Case& c : {Case{-55.0, 0.0, 40.0}, Case{-26.0, 0.34, -26.3}, Case{0.0, 3.8, 0.0}, Case{21.7, 8.0, 21.69},
                          Case{35.0, 18.0, -20.0}, Case{90.0, 30.0, 10.0}, Case{170.0, 5.0, 20.0}}) {
        // The enthalpy is computed from a known temperature and then inverted, so the expected
        // answer is exact whatever property formulas lie beneath.
        const double h = air.enthalpy(c.t, c.humidityRatio);
        EXPECT_NEAR(air.temperature(h, c.humidityRatio, c.guess), c.t, 1e-9) << c.t << " from " << c.guess;
    }
}

TEST(RecoveryFormulas, PsychrometricsThroughTheHumidAirModel)
{
    const CGas gas;
    EXPECT_NEAR(gas.GetHumidityRatio(-26.0, 80.0, kPressure), 0.3443, 5e-5);
    EXPECT_NEAR(gas.GetHumidityRatio(22.0, 30.0, kPressure), 4.9267, 5e-5);
    EXPECT_NEAR(MoistAir::condensationHeat(0.0), 2.490e6, 1e3);
    const MoistAir air(kPressure);
    // The temperatures lie on both sides of 0 °C and on it, because saturation is taken over ice
    // below and over water above.
    for (double t : {-40.0, -26.0, -1.0, 0.0, 12.5, 35.0, 60.0}) {
        EXPECT_NEAR(air.dewPoint(air.saturationHumidityRatio(t)), t, 1e-9) << t;
        // Half-width in kelvin of the central difference that checks the analytic slope. The
        // tolerance grows with the slope itself, since saturation humidity rises steeply with
        // temperature.
        const double h = 1e-5;
        EXPECT_NEAR(air.saturationHumiditySlope(t),
                    (air.saturationHumidityRatio(t + h) - air.saturationHumidityRatio(t - h)) / (2 * h),
                    1e-6 * (1.0 + air.saturationHumiditySlope(t)))
            << t;
        EXPECT_NEAR(air.temperature(air.enthalpy(t, 3.0), 3.0, 0.0), t, 1e-8) << t;
    }
    // a supersaturated mixture ends saturated, warmer, and keeps its enthalpy with the water drained
    MoistAir::Saturated s;
    // Saturated air at -5 °C holds only about 2.5 g/kg, so 5 g/kg is far too much. The surplus
    // condenses and its heat warms the air, which is why the final temperature has to be searched
    // for rather than read off at -5 °C.
    ASSERT_TRUE(air.saturateAdiabatically(air.enthalpy(-5.0, 5.0), 5.0, -5.0, s));
    EXPECT_GT(s.temperature, -5.0);
    EXPECT_NEAR(s.humidityRatio, air.saturationHumidityRatio(s.temperature), 1e-12);
    // The drained water is in g per kg of air and is divided by 1000 before its enthalpy in J/kg
    // is counted.
    EXPECT_NEAR(air.enthalpy(s.temperature, s.humidityRatio) + s.drained / 1000.0 * MoistAir::waterEnthalpy(s.temperature),
                air.enthalpy(-5.0, 5.0), 1e-3);
}

// Conservation and the second law over climates, flow ratios and every family of both kinds.
struct Case
{
    // The label goes into SCOPED_TRACE, so that a failure inside the long invariant test names its
    // climate, flow ratio and family.
    RecSelInput in;
    std::string label;
};

// Crosses the climates with three flow ratios and, for each pair, three rotor codes and five plate
// families, giving 24 requests per climate. Family 4 is rated at a spacing of 4.0 mm, the others
// at 2.5 mm.
std::vector<Case> invariantGrid()
{
    std::vector<Case> cases;
    for (const Climate& c : kClimates) {
        for (double ratio : {0.6, 1.0, 1.4}) {
            for (int code : {0, 6, 4})
                cases.push_back({wheel(1400.0, 6000.0, c, 1.7, code, ratio),
                                 std::string("wheel ") + c.name + " " + std::to_string(ratio) + " code " + std::to_string(code)});
            for (int family : {0, 1, 2, 3, 4})
                cases.push_back({plate(1200.0, 1600.0, 1.5, c, family, family == 4 ? 4.0 : 2.5, ratio),
                                 std::string("plate ") + c.name + " " + std::to_string(ratio) + " family " + std::to_string(family)});
        }
    }
    return cases;
}

TEST(RecoveryInvariants, EnergyWaterSaturationAndSecondLawHold)
{
    const CGas gas;
    for (const Case& c : invariantGrid()) {
        SCOPED_TRACE(c.label);
        const RecRecord out = solve(c.in);
        // Stops at the first value that is not finite, because the balances below would only
        // repeat the same fault in less readable form.
        for (double value : out)
            ASSERT_TRUE(std::isfinite(value));
        const bool isWheel = c.in[RecIn::Kind] == RecIn::WheelKind;
        // The two kinds state their volume flow at different reference densities, so the mass flow
        // must be worked out per kind. A flow field of 7200 means 1.2 * 2 = 2.4 kg/s for a wheel
        // but 1.29275 * 2 = 2.5855 kg/s for a plate.
        const double density = isWheel ? 1.2 : 1.29275;
        const double ms = density * c.in[RecIn::SupplyFlow] / 3600.0;
        const double me = density * c.in[RecIn::ExhaustFlow] / 3600.0;
        const double ts = c.in[RecIn::SupplyTemperature];
        // Humidity ratios in the records are in g/kg. GetEnthalpy takes kg/kg, hence the divisions
        // by 1000 below, while GetRHFromHumidity takes the g/kg value as it is.
        const double xs = c.in[RecIn::SupplyHumidity];
        const double te = c.in[RecIn::ExhaustTemperature];
        const double xe = c.in[RecIn::ExhaustHumidity];
        const double tso = out[RecOut::SupplyOutletTemperature];
        const double xso = out[RecOut::SupplyOutletHumidity];
        const double teo = out[RecOut::ExhaustOutletTemperature];
        const double xeo = out[RecOut::ExhaustOutletHumidity];
        const double condensate = out[RecOut::Condensate];

        // water: what the streams lose is drained
        EXPECT_NEAR(ms * (xso - xs) + me * (xeo - xe) + 1000.0 * condensate, 0.0, 1e-6);
        // energy: the supply gains what the exhaust loses less the drained water's enthalpy, taken
        // at a temperature between the coldest wall and the warmest inlet
        const double gained = ms * (gas.GetEnthalpy(tso, xso / 1000.0, kPressure) - gas.GetEnthalpy(ts, xs / 1000.0, kPressure));
        const double lost = me * (gas.GetEnthalpy(te, xe / 1000.0, kPressure) - gas.GetEnthalpy(teo, xeo / 1000.0, kPressure));
        // The reported power is the supply side's gain, so it is positive when the supply is
        // heated and negative when it is cooled.
        EXPECT_NEAR(out[RecOut::TotalPower], gained, 1e-6 * std::fabs(gained) + 1e-6);
        // The energy missing between the two streams left with the water. Dividing it by the
        // water's mass flow and its heat capacity of 4185 J/(kg K) gives the temperature at which
        // it drained: 83.7 W at 0.001 kg/s is 20 °C. Without condensate this would divide by zero,
        // so the gain and the loss are compared directly instead.
        if (condensate > 0.0) {
            const double waterTemperature = (lost - gained) / (condensate * 4185.0);
            EXPECT_GE(waterTemperature, std::min(out[RecOut::ColdSurfaceTemperature], std::min(ts, te)) - 0.01);
            EXPECT_LE(waterTemperature, std::max(ts, te) + 0.01);
        } else {
            EXPECT_NEAR(lost, gained, std::max(1.0, 1e-3 * std::fabs(gained)));
        }
        EXPECT_NEAR(out[RecOut::SensiblePower] + out[RecOut::LatentPower], out[RecOut::TotalPower], 1e-6);
        // outlets not supersaturated, between the inlets
        EXPECT_LE(gas.GetRHFromHumidity(tso, xso, kPressure), 100.0 + 1e-6);
        EXPECT_LE(gas.GetRHFromHumidity(teo, xeo, kPressure), 100.0 + 1e-6);
        EXPECT_GE(tso, std::min(ts, te));
        EXPECT_LE(tso, std::max(ts, te));
        EXPECT_GE(teo, std::min(ts, te));
        EXPECT_LE(teo, std::max(ts, te));
        // the supply moves towards the exhaust
        EXPECT_GE((tso - ts) * (te - ts), 0.0);
        EXPECT_GE(out[RecOut::ThermalEfficiency], 0.0);
        EXPECT_LE(out[RecOut::ThermalEfficiency], 100.0);
        // copies
        EXPECT_EQ(out[RecOut::SupplyPressureDropCopy], out[RecOut::SupplyPressureDrop]);
        EXPECT_EQ(out[RecOut::ExhaustPressureDropCopy], out[RecOut::ExhaustPressureDrop]);
        EXPECT_EQ(out[RecOut::SupplyFaceVelocityCopy], out[RecOut::SupplyFaceVelocity]);
        EXPECT_EQ(out[RecOut::ExhaustFaceVelocityCopy], out[RecOut::ExhaustFaceVelocity]);
        // Only for wheels is the reported ratio checked against the temperatures. The division
        // needs different inlet temperatures, so a climate with equal ones cannot join this grid.
        if (isWheel) {
            EXPECT_NEAR(100.0 * std::fabs(tso - ts) / std::fabs(te - ts), out[RecOut::TemperatureRatio], 1e-6);
        }
        // the same record gives the same bytes
        const RecRecord again = solve(c.in);
        // Comparing bytes is stricter than comparing numbers: it would also notice 0.0 turning
        // into -0.0.
        EXPECT_EQ(std::memcmp(out.data(), again.data(), sizeof out), 0);
    }
}

TEST(RecoveryInvariants, ThermalEfficiencyIsAPropertyOfTheExchangerAndFlow)
{
    for (bool isWheel : {true, false}) {
        // The second argument only affects wheels, where 0 selects rotor code 0 and anything else
        // code 8. Plates are the same exchanger either way.
        const auto request = [&](const Climate& c, int family) {
            return isWheel ? wheel(1400.0, 6000.0, c, 1.7, family == 0 ? 0 : 8) : plate(900.0, 1600.0, 2.0, c, 0, 2.5);
        };
        const double reference = solve(request(kDry, 0))[RecOut::ThermalEfficiency];
        // Changing the climate, and for wheels the rotor code too, must not move the thermal
        // efficiency from the dry reference. Wet operation shows up in the temperature ratio and
        // the powers instead.
        for (const Climate& c : kClimates)
            EXPECT_NEAR(solve(request(c, 1))[RecOut::ThermalEfficiency], reference, 1e-9) << c.name;
        // dry 5/25 with balanced flows: the design ratio is the thermal efficiency
        EXPECT_NEAR(solve(request(kDry, 0))[RecOut::TemperatureRatio], reference, 1e-9);
    }
}

TEST(RecoveryInvariants, SummerAndWinterMirrorEachOther)
{
    // The dry 5/25 climate with the two temperatures exchanged and no moisture, so only the
    // direction of the heat flow differs.
    const Climate warmOutside{"mirror", 25.0, 0.0, 5.0, 0.0};
    for (const auto& [winter, summer] :
         {std::pair{wheel(1400.0, 7200.0, kDry), wheel(1400.0, 7200.0, warmOutside)},
          std::pair{plate(900.0, 1600.0, 2.0, kDry, 0, 2.5), plate(900.0, 1600.0, 2.0, warmOutside, 0, 2.5)}}) {
        const RecRecord heating = solve(winter);
        const RecRecord cooling = solve(summer);
        EXPECT_GT(heating[RecOut::TotalPower], 0.0);
        EXPECT_LT(cooling[RecOut::TotalPower], 0.0);
        // The powers may differ by 1 % between the two directions, but the efficiency below has to
        // match exactly.
        EXPECT_NEAR(-cooling[RecOut::TotalPower], heating[RecOut::TotalPower], 0.01 * heating[RecOut::TotalPower]);
        EXPECT_EQ(cooling[RecOut::ThermalEfficiency], heating[RecOut::ThermalEfficiency]);
    }
}

// Reference designs of two independent prototypes of the same equations, standard air, dry 5/25.
TEST(RecoveryReference, DryDesignsLandInTheirBands)
{
    // Each value comes with its own half-width: 80 with 3 accepts efficiencies from 77 to 83 %,
    // and 167 with 22 accepts drops from 145 to 189 Pa. The narrower bands of the other rows catch
    // smaller shifts in the correlations.
    const struct
    {
        const char* what;
        RecSelInput in;
        double efficiency;
        double efficiencyBand;
        double drop;
        double dropBand;
    } rows[] = {
        {"wheel D1400 h1.7", wheel(1400.0, 7200.0, kDry, 1.7), 80.0, 3.0, 167.0, 22.0},
        {"wheel D1400 h2.0", wheel(1400.0, 7200.0, kDry, 2.0), 74.5, 2.5, 121.0, 17.0},
        {"wheel D1400 h1.5", wheel(1400.0, 7200.0, kDry, 1.5), 83.5, 1.0, 214.0, 5.0},
        {"wheel D1400 h2.7", wheel(1400.0, 7200.0, kDry, 2.7), 62.4, 1.0, 68.0, 3.0},
        {"wheel D2000", wheel(2000.0, 14400.0, kDry, 1.7), 80.5, 1.0, 160.0, 5.0},
        {"plate H a900 s2.5", plate(900.0, 1600.0, 2.0, kDry, 0, 2.5), 72.0, 3.0, 118.0, 18.0},
        {"plate H a600 s2.5", plate(600.0, 1000.0, 1.0, kDry, 0, 2.5), 63.3, 1.0, 102.0, 4.0},
        {"plate H a600 s2.0", plate(600.0, 1000.0, 1.0, kDry, 0, 2.0), 69.9, 1.0, 152.0, 4.0},
        {"plate H a1200 s3.0", plate(1200.0, 2200.0, 3.0, kDry, 0, 3.0), 73.7, 1.0, 87.0, 4.0},
        {"plate H2 s2.4", plate(900.0, 1600.0, 2.0, kDry, 1, 2.4), 74.7, 1.0, 147.0, 4.0},
        {"plate P s2.5", plate(900.0, 1600.0, 2.0, kDry, 2, 2.5), 70.2, 1.0, 130.0, 4.0},
        {"plate F s4.0", plate(900.0, 1600.0, 2.0, kDry, 4, 4.0), 57.0, 1.0, 51.0, 3.0},
        {"plate Z s2.5", plate(900.0, 1600.0, 2.0, kDry, 3, 2.5), 71.7, 1.0, 125.0, 4.0},
    };
    for (const auto& row : rows) {
        const RecRecord out = solve(row.in);
        EXPECT_NEAR(out[RecOut::ThermalEfficiency], row.efficiency, row.efficiencyBand) << row.what;
        EXPECT_NEAR(out[RecOut::SupplyPressureDrop], row.drop, row.dropBand) << row.what;
    }
    const RecRecord w = solve(wheel(1400.0, 7200.0, kDry, 1.7));
    // 7200 m³/h is 2 m³/s, and at 2.77 m/s it needs 0.72 m². That is just under half of the 1.54
    // m² disc, because the two streams share the wheel.
    EXPECT_NEAR(w[RecOut::SupplyFaceVelocity], 2.77, 0.01);
    EXPECT_NEAR(w[RecOut::TransferUnits], 4.05, 0.1);
    EXPECT_NEAR(w[RecOut::MatrixCapacityRatio], 4.9, 0.1);
    EXPECT_NEAR(w[RecOut::SupplyReynolds], 275.0, 5.0);
    EXPECT_NEAR(w[RecOut::CarryOver], 2.6, 0.1);
    const RecRecord p = solve(plate(900.0, 1600.0, 2.0, kDry, 0, 2.5));
    EXPECT_NEAR(p[RecOut::TransferUnits], 3.95, 0.1);
    EXPECT_NEAR(p[RecOut::SupplyReynolds], 979.0, 5.0);
    // 2.0 m³/s through 0.9 by 1.6 m gives 1.389 m/s, inside the tolerance but close to its edge.
    EXPECT_NEAR(p[RecOut::SupplyFaceVelocity], 1.38, 0.01);
    EXPECT_EQ(p[RecOut::BypassLength], 160.0);
}

TEST(RecoveryReference, WheelDesignPointsThroughTheYear)
{
    const CGas gas;
    const struct
    {
        const char* what;
        Climate climate;
        int code;
        double supplyOut;
        double supplyRH;
        double exhaustOut;
        double humidityEfficiency;
        double power;   // kW
        double sensible;
    } rows[] = {
        {"winter, condensation", kWinter, 0, 11.8, 49.0, -15.7, 84.0, 115.0, 92.0},
        {"zero, condensation", kFreezing, 0, 17.5, 24.0, 4.6, 0.0, 42.0, 42.0},
        {"zero, enthalpy", kFreezing, 6, 17.5, 31.0, 4.5, 44.0, 48.0, 42.0},
        {"zero, sorption", kFreezing, 4, 17.5, 35.0, 4.5, 72.0, 51.0, 42.0},
        {"summer, condensation", kSummer, 0, 27.2, 53.0, 30.8, 0.0, -12.0, -12.0},
        {"summer, sorption", kSummer, 4, 27.2, 48.0, 30.8, 72.0, -18.0, -12.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const RecRecord out = solve(wheel(1400.0, 7200.0, row.climate, 1.7, row.code));
        EXPECT_NEAR(out[RecOut::SupplyOutletTemperature], row.supplyOut, 0.5);
        // Indexes 3 and 4 are the supply outlet's temperature and humidity ratio; the record holds
        // no relative humidity, so it is derived here.
        EXPECT_NEAR(gas.GetRHFromHumidity(out[3], out[4], 1.013), row.supplyRH, 2.0);
        EXPECT_NEAR(out[RecOut::ExhaustOutletTemperature], row.exhaustOut, 0.5);
        EXPECT_NEAR(out[RecOut::HumidityEfficiency], row.humidityEfficiency, 2.0);
        // The record is in W and the table in kW. The band is 3 % plus 0.5 kW, so 42 kW may be off
        // by 1.76 kW. The absolute value keeps the band positive for the negative summer powers.
        EXPECT_NEAR(out[RecOut::TotalPower] / 1000.0, row.power, 0.03 * std::fabs(row.power) + 0.5);
        EXPECT_NEAR(out[RecOut::SensiblePower] / 1000.0, row.sensible, 0.03 * std::fabs(row.sensible) + 0.5);
    }
    // at -26 °C the exhaust leaves saturated and the cold face freezes
    const RecRecord winter = solve(wheel(1400.0, 7200.0, kWinter));
    // Indexes 10 and 11 are the exhaust outlet's temperature and humidity ratio.
    EXPECT_NEAR(gas.GetRHFromHumidity(winter[10], winter[11], kPressure), 100.0, 1e-6);
    EXPECT_EQ(winter[RecOut::MessageCode], 1102.0);
}

TEST(RecoveryReference, PlateDesignPointsThroughTheWinter)
{
    const CGas gas;
    const RecRecord winter = solve(plate(900.0, 1600.0, 2.0, kWinter, 0, 2.5));
    EXPECT_NEAR(winter[RecOut::SupplyOutletTemperature], 10.3, 0.5);
    // condensation lifts the temperature ratio above the dry one
    EXPECT_NEAR(winter[RecOut::TemperatureRatio], 75.5, 1.0);
    EXPECT_GT(winter[RecOut::TemperatureRatio], winter[RecOut::ThermalEfficiency]);
    // Condensate is reported in kg/s; times 3600 it must lie between 18 and 28 kg/h.
    EXPECT_GE(winter[RecOut::Condensate] * 3600.0, 18.0);
    EXPECT_LE(winter[RecOut::Condensate] * 3600.0, 28.0);
    EXPECT_NEAR(gas.GetRHFromHumidity(winter[10], winter[11], kPressure), 100.0, 1e-6);
    EXPECT_EQ(winter[RecOut::MessageCode], 1102.0);
    // no moisture passes a plate
    EXPECT_NEAR(winter[RecOut::SupplyOutletHumidity], plate(900.0, 1600.0, 2.0, kWinter)[RecIn::SupplyHumidity], 1e-12);

    const RecRecord zero = solve(plate(900.0, 1600.0, 2.0, kFreezing, 0, 2.5));
    EXPECT_NEAR(zero[RecOut::TemperatureRatio], 72.0, 1.0);
    EXPECT_NEAR(zero[RecOut::Condensate] * 3600.0, 1.3, 0.5);
    EXPECT_EQ(zero[RecOut::MessageCode], 0.0);
    // Brackets the start of freezing for this plate: the flag is on at -1 °C, while the request at
    // 0 °C above must not have it. At +5 °C the walls stay warm enough that no water condenses at
    // all.
    EXPECT_EQ(solve(plate(900.0, 1600.0, 2.0, {"-1", -1.0, 80.0, 22.0, 30.0}, 0, 2.5))[RecOut::MessageCode], 1102.0);
    EXPECT_EQ(solve(plate(900.0, 1600.0, 2.0, {"+5", 5.0, 80.0, 22.0, 30.0}, 0, 2.5))[RecOut::Condensate], 0.0);
}

// A small table per trend: each step of the table must move the figure the same way.
void expectRising(const std::vector<double>& values, const char* what)
{
    // Strictly rising, so two equal neighbours fail. A list with fewer than two values passes
    // without a single comparison.
    for (size_t i = 1; i < values.size(); ++i)
        EXPECT_GT(values[i], values[i - 1]) << what << " step " << i;
}

// Solves the requests in the given order and picks one output field from each, so the order of the
// requests decides the direction of the trend.
std::vector<double> figure(const std::vector<RecSelInput>& requests, int index)
{
    std::vector<double> values;
    for (const RecSelInput& in : requests)
        values.push_back(solve(in)[index]);
    return values;
}

TEST(RecoveryTrends, EfficiencyAndPressureDropFollowTheGeometryAndFlow)
{
    // Turns a falling series into a rising one, so that expectRising serves both directions.
    const auto negate = [](std::vector<double> v) {
        for (double& x : v)
            x = -x;
        return v;
    };
    std::vector<RecSelInput> flows;
    for (double flow : {3000.0, 5000.0, 7000.0, 10000.0, 13000.0})
        flows.push_back(wheel(1400.0, flow, kWinter));
    expectRising(negate(figure(flows, RecOut::ThermalEfficiency)), "wheel flow: efficiency falls");
    expectRising(figure(flows, RecOut::SupplyPressureDrop), "wheel flow: drop rises");

    std::vector<RecSelInput> diameters;
    for (double d : {1200.0, 1400.0, 1600.0, 1800.0})
        diameters.push_back(wheel(d, 7200.0, kWinter));
    expectRising(figure(diameters, RecOut::ThermalEfficiency), "wheel diameter: efficiency rises");
    expectRising(negate(figure(diameters, RecOut::SupplyPressureDrop)), "wheel diameter: drop falls");
    expectRising(figure(diameters, RecOut::Price), "wheel diameter: price rises");

    std::vector<RecSelInput> waves;
    // Listed from the largest wave to the smallest, so that efficiency and pressure drop both rise
    // along the list; the plate spacings further down follow the same scheme.
    for (double h : {2.7, 2.0, 1.7, 1.65, 1.5})
        waves.push_back(wheel(1400.0, 7200.0, kWinter, h));
    expectRising(figure(waves, RecOut::ThermalEfficiency), "smaller wave: efficiency rises");
    expectRising(figure(waves, RecOut::SupplyPressureDrop), "smaller wave: drop rises");

    std::vector<RecSelInput> depths;
    for (double depth : {0.1, 0.15, 0.2, 0.25}) {
        depths.push_back(wheel(1400.0, 7200.0, kWinter));
        // The depth is not among the arguments of wheel(), so it is written into the request after
        // it has been added.
        depths.back()[RecIn::MatrixDepth] = depth;
    }
    expectRising(figure(depths, RecOut::ThermalEfficiency), "deeper matrix: efficiency rises");

    std::vector<RecSelInput> plateFlows;
    for (double flow : {1.0, 1.5, 2.0, 2.5})
        plateFlows.push_back(plate(900.0, 1600.0, flow, kWinter, 0, 2.5));
    expectRising(negate(figure(plateFlows, RecOut::ThermalEfficiency)), "plate flow: efficiency falls");
    expectRising(figure(plateFlows, RecOut::SupplyPressureDrop), "plate flow: drop rises");

    std::vector<RecSelInput> sides;
    for (double a : {700.0, 900.0, 1200.0})
        sides.push_back(plate(a, 1600.0, 1.5, kWinter, 0, 2.5));
    expectRising(figure(sides, RecOut::ThermalEfficiency), "plate side: efficiency rises");
    expectRising(negate(figure(sides, RecOut::SupplyPressureDrop)), "plate side: drop falls");

    std::vector<RecSelInput> spacings;
    for (double s : {4.0, 3.5, 3.0, 2.5, 2.0})
        spacings.push_back(plate(900.0, 1600.0, 1.5, kWinter, 0, s));
    expectRising(figure(spacings, RecOut::ThermalEfficiency), "smaller spacing: efficiency rises");
    expectRising(figure(spacings, RecOut::SupplyPressureDrop), "smaller spacing: drop rises");

    // at equal geometry and flow: dimpled above plain above coated above plastic
    const std::vector<RecSelInput> families = {plate(1200.0, 1600.0, 2.0, kDry, 2, 2.5), plate(1200.0, 1600.0, 2.0, kDry, 3, 2.5),
                                               plate(1200.0, 1600.0, 2.0, kDry, 0, 2.5), plate(1200.0, 1600.0, 2.0, kDry, 1, 2.5)};
    // The list runs from the weakest family to the strongest: 2, 3, 0, 1.
    expectRising(figure(families, RecOut::ThermalEfficiency), "plate families");
}

TEST(RecoveryTrends, RotorSpeedSaturatesAndAPurgeSectorCostsALittle)
{
    const auto efficiencyAt = [](double rpm) {
        // Goes straight to the wheel model instead of through the selector, which can refuse 3 rpm
        // as outside the model before any efficiency can be read.
        auto w = decodeWheelInput(wheel(1400.0, 7200.0, kDry));
        w->rotorSpeed = rpm;
        const RecoveryRating rating = WheelModel::computeWheel(*w);
        EXPECT_TRUE(rating.computed);
        return rating.result.thermalEfficiency;
    };
    // Going from 3 to 12 rpm must gain more than 5 points, but from 12 to 20 less than half a
    // point, though still something: once the matrix stores enough heat, speed hardly matters.
    EXPECT_GT(efficiencyAt(12.0) - efficiencyAt(3.0), 5.0);
    EXPECT_LT(efficiencyAt(20.0) - efficiencyAt(12.0), 0.5);
    EXPECT_GT(efficiencyAt(20.0), efficiencyAt(12.0));

    RecSelInput purged = wheel(1400.0, 7200.0, kDry);
    purged[RecIn::PurgeSector] = 1.0;
    const RecRecord plain = solve(wheel(1400.0, 7200.0, kDry));
    const RecRecord withPurge = solve(purged);
    EXPECT_LT(withPurge[RecOut::ThermalEfficiency], plain[RecOut::ThermalEfficiency]);
    // The purge sector takes part of the face away from heat recovery, which may cost less than
    // one point. The same request must also show a higher pressure drop, less carry-over and a
    // higher price.
    EXPECT_GT(withPurge[RecOut::ThermalEfficiency], plain[RecOut::ThermalEfficiency] - 1.0);
    EXPECT_GT(withPurge[RecOut::SupplyPressureDrop], plain[RecOut::SupplyPressureDrop]);
    EXPECT_LT(withPurge[RecOut::CarryOver], plain[RecOut::CarryOver]);
    EXPECT_GT(withPurge[RecOut::Price], plain[RecOut::Price]);
}

// The warmest whole outdoor temperature with a frost flag; the flag stays on below it.
int frostOnset(bool isWheel, double exhaustRH)
{
    // This value comes back unchanged if no temperature in the range raises the flag.
    int onset = -99;
    // Starting with true lets the coldest temperature go either way. After that the flag may
    // switch off once and must not return: with the flag on up to -3 and off from -2, the result
    // is -3.
    bool previous = true;
    for (int outdoor = -30; outdoor <= 10; ++outdoor) {
        const Climate c{"frost", static_cast<double>(outdoor), 80.0, 22.0, exhaustRH};
        const RecSelInput in = isWheel ? wheel(1400.0, 7200.0, c) : plate(900.0, 1600.0, 2.0, c, 0, 2.5);
        const bool now = solve(in)[RecOut::MessageCode] == 1102.0;
        EXPECT_TRUE(previous || !now) << isWheel << " " << outdoor;
        if (now)
            onset = outdoor;
        previous = now;
    }
    return onset;
}

TEST(RecoveryTrends, FrostComesWithColderOutdoorAirAndLaterWithADryExhaust)
{
    const int wheelOnset = frostOnset(true, 30.0);
    const int plateOnset = frostOnset(false, 30.0);
    // The onset is a whole degree, so a tolerance of 1.5 accepts -4 to -2 for the wheel and -2 to
    // 0 for the plate.
    EXPECT_NEAR(wheelOnset, -3, 1.5);
    EXPECT_NEAR(plateOnset, -1, 1.5);
    // plates need protection earlier than wheels
    EXPECT_GT(plateOnset, wheelOnset);
    // an exhaust whose dew point lies below 0 °C needs a colder wall before water freezes on it
    EXPECT_LT(frostOnset(true, 15.0), wheelOnset);
    EXPECT_LT(frostOnset(false, 15.0), plateOnset);
}

TEST(RecoveryPublished, FiguresLandInsideThePublishedRanges)
{
    // wheels: typically 100-200 Pa, above 80 % possible
    bool above80 = false;
    for (const auto& [d, flow] : {std::pair{1400.0, 7200.0}, std::pair{1600.0, 9400.0}, std::pair{2000.0, 14400.0}}) {
        const RecRecord out = solve(wheel(d, flow, kDry, 1.7));
        EXPECT_GE(out[RecOut::SupplyPressureDrop], 100.0);
        EXPECT_LE(out[RecOut::SupplyPressureDrop], 200.0);
        // Collected over all three sizes, because only one of them has to exceed 80 %, while each
        // must keep its pressure drop within the range.
        above80 = above80 || out[RecOut::ThermalEfficiency] > 80.0;
    }
    EXPECT_TRUE(above80);
    // the ecodesign minima of 67 % and 73 % are within the reach of both kinds
    EXPECT_GT(solve(plate(1200.0, 2200.0, 3.0, kDry, 0, 3.0))[RecOut::ThermalEfficiency], 73.0);
    EXPECT_GT(solve(wheel(1400.0, 7200.0, kDry, 2.0))[RecOut::ThermalEfficiency], 73.0);
    // The wider spacing of 3.0 mm gives up some efficiency, and the result has to stay between 50
    // and 80 %.
    const RecRecord fast = solve(plate(900.0, 1600.0, 2.0, kDry, 0, 3.0));
    EXPECT_GT(fast[RecOut::ThermalEfficiency], 50.0);
    EXPECT_LT(fast[RecOut::ThermalEfficiency], 80.0);
}

} // namespace
