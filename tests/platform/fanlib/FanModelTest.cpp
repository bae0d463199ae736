/*
 * Checks the fan and motor models against physical laws, tabulated values, hand calculations and
 * pinned results. The fan tests look a model up by code in the shipped catalogue, which is loaded
 * on first use and then shared, solve a duty or evaluate a point on the curve, and pass the
 * resulting operating point on to the sound functions or a motor. Where another size, spectrum or
 * offset is needed, a separate model is built from a family taken out of the catalogue. The tests
 * of the motor class alone need no catalogue. Tolerances are tight for identities and coarse for
 * rounded reference values.
 */
#include "platform/fanlib/FanCatalogue.h"
#include "platform/fanlib/FanModel.h"
#include "platform/fanlib/FanMotor.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace fanlib;

namespace {

// Air density in kg/m³. The speed needed for a given pressure depends on it, so the pinned speeds
// and powers further down hold for this value only.
constexpr double kRho = 1.204;

// The static local runs the loading lambda once, on the first call, and keeps its result until the
// program ends. A failed load is therefore reported in whichever test asks first, together with
// the loader's own message.
std::shared_ptr<const FanCatalogue> shippedCatalogue()
{
    static const std::shared_ptr<const FanCatalogue> catalogue = [] {
        FanCatalogue::LoadResult result;
        QString why;
        auto loaded = FanCatalogue::load(DataPath(QStringLiteral("/database/comefri.json")), result, &why);
        EXPECT_EQ(result, FanCatalogue::LoadResult::Loaded) << why.toStdString();
        return loaded;
    }();
    return catalogue;
}

// Fans are searched first and articles second, so a code found in both resolves to the fan. The
// code must exist in one of them. Callers may hold on to the reference because the static pointer
// above keeps the catalogue alive.
const FanModel& modelOf(const std::string& code)
{
    const CatalogueFan* fan = shippedCatalogue()->fan(code);
    if (fan)
        return fan->model;
    const CatalogueArticle* article = shippedCatalogue()->article(code);
    EXPECT_NE(article, nullptr) << code;
    return article->model;
}

// Same family at a free diameter with the size effect off, so two sizes differ by pure powers of
// the diameter and can be compared to 1e-9.
FanModel withoutSizeEffect(const FanModel& model, double diameterM)
{
    return FanModel(model.family(), {}, diameterM, FanModel::SizeEffect::Off);
}

// Compares the ratio with 1, which makes the tolerance a fraction of the expected value: 1e-6 at
// 800 Pa allows 0.0008 Pa. The expected value must not be zero.
void expectRelative(double actual, double expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual / expected, 1.0, tolerance) << what << ": " << actual << " vs " << expected;
}

// Flow is in m³/h here, while the model takes m³/s, hence the division by 3600 at the calls: 10
// 000 m³/h is 2.778 m³/s.
struct Duty
{
    const char* model;
    double flowM3h;
    double pressurePa;
};

// housed fans of all three families and plug fans, across their ranges
const Duty kDuties[] = {
    {"NPL500-S4", 10000, 800}, {"NPL500-S4", 6000, 400}, {"NPL1000-S4", 40000, 1200}, {"NPA630-S4", 20000, 1000},
    {"NPA315-S4", 3000, 600},  {"PTE355-S4", 5000, 400}, {"PTE200-S4", 900, 150},     {"S3-40560", 10000, 800},
    {"S3-40250", 1200, 500},
};

TEST(FanModel, DutyPointsCloseAndObeyTheAffinityLaws)
{
    for (const Duty& duty : kDuties) {
        SCOPED_TRACE(duty.model);
        const FanModel& model = modelOf(duty.model);
        // The result is empty when no operating point exists. The assertion below then leaves the
        // whole test, so the remaining duties are not run.
        const auto point = model.solveDuty(duty.flowM3h / 3600.0, duty.pressurePa, kRho);
        ASSERT_TRUE(point);
        // closure: the fan makes the requested pressure at the requested flow
        EXPECT_EQ(point->flowM3s, duty.flowM3h / 3600.0);
        expectRelative(point->staticPressurePa, duty.pressurePa, 1e-6, "closure");
        // Round trip: phi and tip speed from the solver, put back into the forward calculation,
        // must return the same flow.
        expectRelative(model.pointAt(point->phi, point->tipSpeed, kRho).flowM3s, point->flowM3s, 1e-9, "flow");

        // power balance: P = Q p_s / eta_s = Q p_t / eta_t = lambda rho/2 A u^3
        const double q = point->flowM3s;
        expectRelative(point->shaftPowerW, q * point->staticPressurePa / point->staticEfficiency, 1e-9, "static balance");
        expectRelative(point->shaftPowerW, q * point->totalPressurePa / point->totalEfficiency, 1e-9, "total balance");
        EXPECT_GT(point->totalEfficiency, point->staticEfficiency);

        // speed: same phi at twice the speed gives Q x2, p x4, P x8, equal efficiency, +50 lg 2 dB
        const FanOperatingPoint twice = model.pointAt(point->phi, 2 * point->tipSpeed, kRho);
        expectRelative(twice.flowM3s, 2 * q, 1e-9, "Q");
        expectRelative(twice.staticPressurePa, 4 * point->staticPressurePa, 1e-9, "p");
        expectRelative(twice.shaftPowerW, 8 * point->shaftPowerW, 1e-9, "P");
        expectRelative(twice.staticEfficiency, point->staticEfficiency, 1e-9, "eta");
        const OctaveBands before = model.outletSound(*point);
        const OctaveBands after = model.outletSound(twice);
        // a band away from the blade-pass frequency at both speeds
        EXPECT_NEAR(after[7] - before[7], 50 * std::log10(2.0), 0.01);

        // density: p and P in proportion, same speed and efficiency at the same flow and p / rho
        const auto dense = model.solveDuty(q, duty.pressurePa * 1.5 / kRho, 1.5);
        ASSERT_TRUE(dense);
        expectRelative(dense->speedRpm, point->speedRpm, 1e-9, "speed at density");
        expectRelative(dense->shaftPowerW, point->shaftPowerW * 1.5 / kRho, 1e-9, "power at density");
        expectRelative(dense->staticEfficiency, point->staticEfficiency, 1e-9, "efficiency at density");

        // more pressure at the same flow: more speed and more power
        const auto harder = model.solveDuty(q, duty.pressurePa * 1.1, kRho);
        // The raised pressure can push a duty out of the solvable range, so an empty result is
        // accepted here and only an existing point is compared.
        if (harder) {
            EXPECT_GT(harder->speedRpm, point->speedRpm);
            EXPECT_GT(harder->shaftPowerW, point->shaftPowerW);
        }
        // the total sound power stays below the coarse estimate 40 + 10 lg Q + 20 lg p, within 15 dB
        const double estimate = 40 + 10 * std::log10(q) + 20 * std::log10(point->totalPressurePa);
        const double total = energySumDb(model.sound(*point).total);
        EXPECT_LE(total, estimate);
        EXPECT_GE(total, estimate - 15);
    }
}

// At equal phi and rpm, twice the diameter means twice the tip speed and four times the area. Flow
// grows by 4 x 2 = 8, pressure by 2² = 4 and power by 8 x 4 = 32, provided the efficiency is the
// same at both sizes.
TEST(FanModel, SizeScalingWithoutTheSizeEffect)
{
    const FanModel small = withoutSizeEffect(modelOf("NPL500-S4"), 0.4);
    const FanModel large = withoutSizeEffect(modelOf("NPL500-S4"), 0.8);
    const FanOperatingPoint a = small.pointAt(0.3, small.tipSpeedOf(1500), kRho);
    const FanOperatingPoint b = large.pointAt(0.3, large.tipSpeedOf(1500), kRho);
    expectRelative(b.flowM3s, a.flowM3s * 8, 1e-9, "Q ~ D^3");
    expectRelative(b.staticPressurePa, a.staticPressurePa * 4, 1e-9, "p ~ D^2");
    expectRelative(b.shaftPowerW, a.shaftPowerW * 32, 1e-9, "P ~ D^5");
    // at the same duty the larger fan turns slower
    const auto slow = large.solveDuty(3.0, 800, kRho);
    const auto fast = withoutSizeEffect(modelOf("NPL500-S4"), 0.63).solveDuty(3.0, 800, kRho);
    ASSERT_TRUE(slow && fast);
    EXPECT_LT(slow->speedRpm, fast->speedRpm);
}

TEST(FanModel, EveryCatalogueFanKeepsItsCharacteristicSound)
{
    // Samples 51 evenly spaced phi values, both ends of the family's range included.
    const auto check = [](const FanModel& model, const std::string& name) {
        const FanFamily& family = model.family();
        for (int i = 0; i <= 50; ++i) {
            const double phi = family.phiMin + i * (family.phiMax - family.phiMin) / 50;
            // Derivative of the cubic for psi_s, whose coefficients are stored from the constant
            // term upwards.
            const double slope = family.psiStatic[1] + 2 * family.psiStatic[2] * phi + 3 * family.psiStatic[3] * phi * phi;
            EXPECT_GT(model.lambda(phi), 0) << name;
            // This is the condition for psi / phi² to fall steadily as phi grows. Tip speed
            // cancels out of p / Q², so a duty fixes psi / phi²; with a steady fall at most one
            // phi in the range can match it. A curve that breaks this could give two speeds for
            // one duty.
            EXPECT_GT(2 * model.psiStatic(phi) - phi * slope, 0) << name;
            EXPECT_GT(model.staticEfficiency(phi), 0) << name;
            EXPECT_LT(model.staticEfficiency(phi), model.totalEfficiency(phi)) << name;
            EXPECT_LT(model.totalEfficiency(phi), 0.9) << name;
        }
    };
    for (const CatalogueFan& fan : shippedCatalogue()->fans())
        check(fan.model, fan.modelCode);
    for (const CatalogueArticle& article : shippedCatalogue()->articles())
        check(article.model, article.articleNo);
}

TEST(FanModel, FamilyCheckValuesAtHalfAMetre)
{
    // The first four figures describe the best efficiency point: phi, static efficiency, psi_s and
    // total efficiency. The last two are the ends of the curve: psi_s at zero flow and phi at zero
    // static pressure. In the S3-40500 row the dynamic part is about phi², so 0.720 x (0.572 +
    // 0.042) / 0.572 gives 0.773.
    struct Check
    {
        const char* model;
        double bestPhi, bestEta, psiThere, etaTotalThere, psiZero, phiFree;
    };
    const Check checks[] = {
        {"NPL500-S4", 0.276, 0.720, 0.766, 0.775, 1.05, 0.559},
        {"NPA500-S4", 0.288, 0.771, 0.796, 0.832, 1.08, 0.585},
        {"PTE450-S4", 0.800, 0.600, 2.242, 0.701, 2.30, 1.727},
        {"S3-40500", 0.204, 0.720, 0.572, 0.773, 0.78, 0.417},
    };
    for (const Check& check : checks) {
        SCOPED_TRACE(check.model);
        // The catalogue size is replaced by 0.5 m, so the four families are compared at one
        // diameter whatever the size in the code.
        const FanModel model(modelOf(check.model).family(), {}, 0.5);
        EXPECT_NEAR(model.bestEfficiencyPhi(), check.bestPhi, 0.002);
        EXPECT_NEAR(model.bestStaticEfficiency(), check.bestEta, 0.002);
        EXPECT_NEAR(model.psiStatic(model.bestEfficiencyPhi()), check.psiThere, 0.002);
        EXPECT_NEAR(model.totalEfficiency(model.bestEfficiencyPhi()), check.etaTotalThere, 0.002);
        EXPECT_NEAR(model.psiStatic(0), check.psiZero, 0.002);
        // free delivery: psi_s = 0, found by bisection here, apart from the model's solver
        double low = 0, high = 3;
        // The bracket needs psi_s positive at 0 and negative at 3; the largest expected root is
        // 1.727. A positive midpoint raises the lower end, otherwise the upper end drops. Sixty
        // halvings shrink the interval of 3 below double precision, so either end could serve as
        // the root.
        for (int i = 0; i < 60; ++i)
            (model.psiStatic((low + high) / 2) > 0 ? low : high) = (low + high) / 2;
        EXPECT_NEAR(low, check.phiFree, 0.002);
    }
}

TEST(FanModel, PlugFanEnvelopeMatchesPublishedPlugFans)
{
    // a 500 mm plug fan at 1800 rpm: about 1040 Pa at shut-off and 13 800 m3/h free
    const FanModel& model = modelOf("S3-40500");
    // Tip speed is pi x 0.5 m x 30 turns per second = 47.1 m/s. With psi_s = 0.78 at shut-off the
    // pressure is 0.602 x 47.1² x 0.78 = 1043 Pa. The 0.417 below is the free-delivery phi from
    // the check table and gives about 13 900 m³/h.
    const double u = std::numbers::pi * 0.5 * 1800 / 60;
    EXPECT_NEAR(kRho / 2 * u * u * model.psiStatic(0) / 1040, 1, 0.05);
    EXPECT_NEAR(0.417 * model.discAreaM2() * u * 3600 / 13800, 1, 0.05);
}

TEST(FanModel, SoundFollowsTheHandbookExample)
{
    // backward-inclined 30 in. fan, 10 blades, 15 000 cfm at 4 in. wg, 1300 rpm, at peak efficiency:
    // 90 92 93 88 87 82 74 69 dB, the blade-pass tone at 217 Hz in the 250 Hz band
    const FanFamily family = modelOf("NPL500-S4").family();
    // A band level is the spectrum value plus 10 lg of the flow in cfm plus 20 lg of the pressure
    // in in. wg: 36 + 41.8 + 12.0 = 89.8 dB in the first band. The separate 3 is added in the band
    // holding the blade-pass tone, here 36 + 3 + 53.8 = 92.8 dB at 250 Hz.
    const FanModel model(family, {{36, 38, 36, 34, 33, 28, 20, 15}, 3}, 0.762);
    FanOperatingPoint point;
    // The example's units converted: 15 000 cfm is 7.079 m³/s and 4 in. wg is 996.4 Pa.
    point.flowM3s = 7.079;
    point.totalPressurePa = 996.4;
    point.speedRpm = 1300;
    // At peak efficiency no off-peak addition enters the expected levels.
    point.staticEfficiency = model.bestStaticEfficiency();
    const OctaveBands bands = model.outletSound(point);
    const double expected[] = {90, 92, 93, 88, 87, 82, 74, 69};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(bands[i], expected[i], 0.3) << i;
    EXPECT_NEAR(energySumDb(bands), 10 * std::log10([&] {
        double sum = 0;
        for (double b : bands)
            sum += std::pow(10, b / 10);
        return sum;
    }()), 1e-9);
    // off-peak corrections of the handbook's table
    const std::pair<double, double> corrections[] = {{0.87, 3}, {0.795, 6}, {0.695, 9}, {0.595, 12}};
    // The argument is the efficiency as a fraction of its peak, so a falling ratio means a louder
    // fan.
    for (const auto& [ratio, decibels] : corrections)
        EXPECT_NEAR(FanModel::efficiencyCorrectionDb(ratio), decibels, 0.6) << ratio;
}

// The spectra and levels summed band by band, as the handbook adds sound powers.
double bandSumDb(const OctaveBands& bands, const OctaveBands& weighting)
{
    double energy = 0;
    // The weighting is subtracted, so a positive entry lowers its band and an all-zero array gives
    // the plain energy sum. Two bands of 80 dB add up to 83 dB, not 160.
    for (std::size_t i = 0; i < bands.size(); ++i)
        energy += std::pow(10, (bands[i] - weighting[i]) / 10);
    return 10 * std::log10(energy);
}

TEST(FanModel, SoundLevelsEqualTheBandByBandSums)
{
    // A copy of the family, so the changed offset stays out of the shared catalogue. With the
    // inlet 3 dB below the outlet, 80 dB at the outlet goes with 77 dB at the inlet and a total of
    // 81.8 dB.
    FanFamily withInletOffset = modelOf("NPL500-S4").family();
    withInletOffset.inletOffsetDb = -3;
    const FanModel offsetModel(withInletOffset, {{36, 38, 36, 34, 33, 28, 20, 15}, 3}, 0.5);
    struct Case
    {
        const char* what;
        // Only a reference is held, so the model must outlive the table. Catalogue models do, and
        // offsetModel is declared before it in the same scope.
        const FanModel& model;
        double speedRpm;
        double extraDb;
    };
    const Case cases[] = {
        {"blade pass below the 63 Hz band", modelOf("NPL500-S4"), 150, 0},
        {"blade pass in a low band", modelOf("NPL500-S4"), 900, 0},
        {"blade pass in a middle band, guard added", modelOf("NPA630-S4"), 2400, 3},
        {"plug fan", modelOf("S3-40560"), 1800, 0},
        {"inlet offset, blade pass in the 250 Hz band", offsetModel, 1300, 0},
        {"inlet offset and extra level", offsetModel, 2900, 2.5},
    };
    const OctaveBands unweighted{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FanModel& model = c.model;
        // Ten percent below the best phi, which puts the point off the efficiency peak.
        const double phi = model.bestEfficiencyPhi() * 0.9;
        const FanOperatingPoint point = model.pointAt(phi, model.tipSpeedOf(c.speedRpm), kRho);
        const FanSound sound = model.sound(point, c.extraDb);
        const OctaveBands outlet = model.outletSound(point);
        for (std::size_t i = 0; i < outlet.size(); ++i) {
            // The extra level is expected on both sides, and the inlet offset comes on top of it
            // at the inlet only.
            const double outletDb = outlet[i] + c.extraDb;
            const double inletDb = outletDb + model.family().inletOffsetDb;
            EXPECT_NEAR(sound.outlet[i], outletDb, 1e-12) << i;
            EXPECT_NEAR(sound.inlet[i], inletDb, 1e-12) << i;
            EXPECT_NEAR(sound.total[i], 10 * std::log10(std::pow(10, outletDb / 10) + std::pow(10, inletDb / 10)), 1e-9)
                << i;
        }
        // The weighted levels are summed from the returned bands, so they must already contain the
        // extra level and the offset.
        EXPECT_NEAR(sound.outletA, bandSumDb(sound.outlet, kFanRatingAWeightingDb), 1e-9);
        EXPECT_NEAR(sound.inletA, bandSumDb(sound.inlet, kFanRatingAWeightingDb), 1e-9);
        EXPECT_NEAR(energySumDb(sound.total), bandSumDb(sound.total, unweighted), 1e-9);
    }
}

TEST(FanMotor, IecEfficienciesMatchTheStandardsCheckValues)
{
    struct Check
    {
        const char* efficiencyClass;
        int poles;
        double kw, percent;
    };
    const Check checks[] = {{"IE3", 4, 7.5, 90.4}, {"IE3", 4, 15, 92.1}, {"IE2", 4, 11, 89.8}, {"IE4", 4, 0.75, 85.7},
                            {"IE4", 4, 5.5, 91.9}, {"IE1", 4, 0.75, 72.1}, {"IE3", 4, 0.55, 80.8}};
    for (const Check& check : checks)
        EXPECT_NEAR(FanMotor::iecEfficiencyPercent(check.efficiencyClass, check.poles, check.kw), check.percent, 0.1)
            << check.efficiencyClass << " " << check.kw;
    // IE5 has a fifth less loss than IE4
    EXPECT_NEAR(100 - FanMotor::iecEfficiencyPercent("IE5", 4, 5.5), 0.8 * (100 - 91.9), 0.1);
    // An unknown class or pole count yields NaN, not an error or a nearby value. Comparisons with
    // NaN are false, so callers have to test for it explicitly.
    EXPECT_TRUE(std::isnan(FanMotor::iecEfficiencyPercent("IE9", 4, 5.5)));
    EXPECT_TRUE(std::isnan(FanMotor::iecEfficiencyPercent("IE3", 10, 5.5)));
}

// Values of the standard's tables for the other pole counts, small motors above all
TEST(FanMotor, EveryPoleCountHasItsOwnLine)
{
    struct Check
    {
        const char* efficiencyClass;
        int poles;
        double kw, percent;
    };
    // The pole count matters far beyond the tolerance of 0.1: IE3 at 0.75 kW has 80.7 % with 2
    // poles and 78.9 % with 6.
    const Check checks[] = {{"IE3", 2, 0.55, 77.8}, {"IE3", 2, 0.75, 80.7}, {"IE3", 6, 0.55, 77.2},
                            {"IE3", 6, 0.75, 78.9}, {"IE2", 6, 0.55, 73.1}, {"IE2", 6, 0.75, 75.9},
                            {"IE2", 8, 0.37, 56.1}, {"IE3", 8, 11, 88.6},   {"IE4", 2, 0.12, 66.5},
                            {"IE4", 6, 15, 92.9},   {"IE1", 6, 0.25, 52.1}, {"IE1", 8, 4, 79.2},
                            {"IE1", 2, 0.18, 52.8}, {"IE1", 6, 0.75, 70.0}};
    for (const Check& check : checks)
        EXPECT_NEAR(FanMotor::iecEfficiencyPercent(check.efficiencyClass, check.poles, check.kw), check.percent, 0.1)
            << check.efficiencyClass << " " << check.poles << "p " << check.kw;
}

TEST(FanMotor, EfficiencyRisesWithTheRatingInEveryClassAndPoleCount)
{
    for (const char* efficiencyClass : {"IE1", "IE2", "IE3", "IE4", "IE5"}) {
        for (int poles : {2, 4, 6, 8}) {
            double before = 0.0;
            // The ratings must stay in ascending order, since each result is compared with the one
            // before. The values 0.6, 0.65 and 0.7 probe between the ratings 0.55 and 0.75 kW,
            // where a badly joined curve would dip. A NaN fails the comparison too.
            for (double kw : {0.12, 0.18, 0.25, 0.37, 0.55, 0.6, 0.65, 0.7, 0.75, 1.1, 5.5, 30.0, 90.0, 200.0}) {
                const double percent = FanMotor::iecEfficiencyPercent(efficiencyClass, poles, kw);
                EXPECT_GT(percent, before) << efficiencyClass << " " << poles << "p " << kw;
                before = percent;
            }
        }
    }
}

TEST(FanMotor, ElectricalInputFollowsTheLossModel)
{
    // EC 4 kW: eta_N = 0.911 x 0.97; at 3.10 kW shaft the input is 3.49 kW (hand calculation)
    const FanMotor ec(MotorRating{.kind = MotorKind::Ec, .ratedKw = 4.0, .poles = 4, .efficiencyClass = "IE4"});
    EXPECT_NEAR(ec.ratedEfficiency(), 0.911 * 0.97, 0.002);
    // Loss at rated load, the difference between electrical input and shaft power: 4000 x (1 /
    // 0.884 - 1) is about 527 W.
    const double lossN = 4000 * (1 / ec.ratedEfficiency() - 1);
    const double x = 3100.0 / 4000;
    // Of the rated loss 35 % is constant and 65 % follows the square of the load. At x = 0.775 the
    // factor is 0.35 + 0.65 x 0.601 = 0.740, so the loss is 390 W and the input 3490 W.
    EXPECT_NEAR(ec.electricalInputW(3100), 3100 + lossN * (0.35 + 0.65 * x * x), 1e-6);
    EXPECT_NEAR(ec.electricalInputW(3100), 3490, 15);
    // currents of the 4.0 kW EC motor: 6.88 A at 400 V, 7.24 A at 380 V, 6.63 A at 415 V
    EXPECT_NEAR(ec.currentA(400), 6.88, 0.02);
    // For the same input the current goes with the inverse of the voltage: 6.88 x 400 / 380 = 7.24
    // A.
    EXPECT_NEAR(ec.currentA(380), 7.24, 0.02);
    // an AC motor on an inverter: the inverter's 3 % on top, premium 15 % less loss
    const MotorRating basic{.kind = MotorKind::Ac, .ratedKw = 7.5, .poles = 4, .efficiencyClass = "IE3"};
    MotorRating premium = basic;
    premium.premium = true;
    // Motor and inverter losses follow one another: 7.5 / 0.904 / 0.97 = 8.55 kW.
    EXPECT_NEAR(FanMotor(basic).ratedInputKw(), 7.5 / 0.904 / 0.97, 0.01);
    // The premium factor acts on the loss, not on the efficiency: a loss share of 10 % would
    // become 8.5 %.
    EXPECT_NEAR(1 - FanMotor(premium).ratedEfficiency(), 0.85 * (1 - FanMotor(basic).ratedEfficiency()), 1e-12);
}

TEST(FanModel, RegressionAnchors)
{
    struct Anchor
    {
        const char* model;
        double flowM3h, pressurePa, speedRpm, shaftKw, etaS, etaT, dynamicPa, soundA;
    };
    // The columns depend on one another, so changed figures must still agree. In the first row
    // 2.778 m³/s x 800 Pa / 3138.6 W = 0.708, and with 91.7 Pa of dynamic pressure added to the
    // 800 Pa it is 0.789.
    const Anchor anchors[] = {
        {"NPL500-S4", 10000, 800, 1689.6, 3.1386, 0.7080, 0.7892, 91.7, 86.1},
        {"NPA630-S4", 20000, 1000, 1520.3, 7.4565, 0.7451, 0.8535, 145.6, 91.3},
        {"PTE355-S4", 5000, 400, 928.6, 0.9401, 0.5910, 0.6946, 70.1, 76.8},
        {"S3-40560", 10000, 800, 1705.4, 3.0978, 0.7174, 0.7860, 76.6, 86.0},
        {"S3-40400", 10000, 800, 3236.1, 4.2657, 0.5210, 0.7125, 294.2, 96.2},
    };
    for (const Anchor& anchor : anchors) {
        SCOPED_TRACE(anchor.model);
        const FanModel& model = modelOf(anchor.model);
        const auto point = model.solveDuty(anchor.flowM3h / 3600, anchor.pressurePa, kRho);
        ASSERT_TRUE(point);
        EXPECT_NEAR(point->speedRpm, anchor.speedRpm, 0.1);
        EXPECT_NEAR(point->shaftPowerW / 1000, anchor.shaftKw, 0.0005);
        EXPECT_NEAR(point->staticEfficiency, anchor.etaS, 0.0005);
        EXPECT_NEAR(point->totalEfficiency, anchor.etaT, 0.0005);
        EXPECT_NEAR(point->dynamicPressurePa, anchor.dynamicPa, 0.1);
        // The pinned level is the A-weighted outlet level alone, without the inlet.
        EXPECT_NEAR(model.sound(*point).outletA, anchor.soundA, 0.1);
    }
    // The same duty as the first anchor, so the assertion in the loop has already shown that a
    // point exists before it is dereferenced below.
    const auto npl = modelOf("NPL500-S4").solveDuty(10000 / 3600.0, 800, kRho);
    const OctaveBands bands = modelOf("NPL500-S4").outletSound(*npl);
    // About 5 dB under the handbook example with the same spectrum shape: 10 lg(2.778 / 7.079) =
    // -4.1 and 20 lg(891.7 / 996.4) = -1.0.
    const double expected[] = {84.8, 86.8, 87.8, 82.8, 81.8, 76.8, 68.8, 63.8};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(bands[i], expected[i], 0.05) << i;
    // stall side: these forward-curved fans are too small for the duty
    for (const char* model : {"PTE400-S4", "PTE450-S4"})
        EXPECT_FALSE(modelOf(model).solveDuty(5000 / 3600.0, 400, kRho)) << model;
}

TEST(FanModel, DutiesOutsideTheModelHaveNoPoint)
{
    const FanModel& model = modelOf("NPL1000-S4");
    const double nan = std::nan("");
    // Pairs of flow in m³/s and pressure in Pa. Zero, negative and NaN inputs must give an empty
    // result; NaN needs its own care because a test such as flow <= 0 lets it through. The last
    // two pairs are positive numbers but ask for far too much or far too little flow for 500 Pa.
    const std::pair<double, double> duties[] = {{0, 500},  {-1, 500},    {10, 0},      {10, 3001}, {nan, 500},
                                                {10, nan}, {60, 500},    {1e-4, 500}};
    for (const auto& [flow, pressure] : duties)
        EXPECT_FALSE(model.solveDuty(flow, pressure, kRho)) << flow << " " << pressure;
    // The density is checked as well: 0.4 and 2.1 kg/m³ are refused, while 1.204 and 1.5 are
    // solved in the tests above.
    EXPECT_FALSE(model.solveDuty(10, 500, 0.4));
    EXPECT_FALSE(model.solveDuty(10, 500, 2.1));
}

TEST(FanModel, EuTierTwoLinesAreMetAtBestEfficiency)
{
    // overall static efficiency at the best point with the reference drive against the 2015 tier:
    // 4.56 ln P - 10.5 + N up to 10 kW, 1.1 ln P - 2.6 + N above (BC); FC 2.74 ln P - 6.33 + N, 0.78 ln P - 1.88 + N
    const auto required = [](double kw, bool forward, double grade) {
        if (forward)
            return kw <= 10 ? 2.74 * std::log(kw) - 6.33 + grade : 0.78 * std::log(kw) - 1.88 + grade;
        return kw <= 10 ? 4.56 * std::log(kw) - 10.5 + grade : 1.1 * std::log(kw) - 2.6 + grade;
    };
    for (const CatalogueFan& fan : shippedCatalogue()->fans()) {
        const FanModel& model = fan.model;
        const FanOperatingPoint best = model.pointAt(model.bestEfficiencyPhi(), fan.maxTipSpeed, kRho);
        const double kw = best.shaftPowerW / 1000;
        double input;
        if (fan.ecMotor) {
            input = fan.ecMotor->electricalInputW(best.shaftPowerW);
        } else {
            // A fan without its own EC motor is judged with a 4-pole IE2 motor of its largest
            // permitted rating.
            const FanMotor reference(MotorRating{.ratedKw = fan.maxMotorKw, .poles = 4, .efficiencyClass = "IE2"});
            input = reference.electricalInputW(best.shaftPowerW);
        }
        const bool forward = fan.series == "PTE";
        // Air power from the static pressure over electrical input, in percent, so fan, motor and
        // drive losses all count.
        const double overall = 100 * best.flowM3s * best.staticPressurePa / input;
        // The limit is read at the electrical input, while the kw printed on failure is the shaft
        // power.
        EXPECT_GE(overall, required(input / 1000, forward, forward ? 44 : 61)) << fan.modelCode << " " << kw;
    }
    for (const CatalogueArticle& article : shippedCatalogue()->articles()) {
        const FanModel& model = article.model;
        // Articles carry a maximum speed in rpm, which has to be converted with the model's
        // diameter; catalogue fans store the tip speed directly.
        const FanOperatingPoint best = model.pointAt(model.bestEfficiencyPhi(), model.tipSpeedOf(article.maxSpeedRpm), kRho);
        if (best.shaftPowerW > article.motor.rating().ratedKw * 1000)
            continue; // the motor does not reach this point; rated where it does below
        const double input = article.motor.electricalInputW(best.shaftPowerW);
        EXPECT_GE(100 * best.flowM3s * best.staticPressurePa / input, required(input / 1000, false, 62)) << article.articleNo;
    }
}

} // namespace
