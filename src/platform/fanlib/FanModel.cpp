#include "platform/fanlib/FanModel.h"

#include "air/UnitFactors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fanlib {

namespace {

constexpr double kCfm = 4.719474e-4;    // m3/s in one cubic foot per minute
constexpr double kInchWater = 249.0889; // Pa in one inch of water
constexpr std::array<double, 8> kBandCentresHz{63, 125, 250, 500, 1000, 2000, 4000, 8000};
constexpr int kMaxBisectionSteps = 100;

double polynomial(const double* c, int count, double x)
{
    double y = 0.0;
    for (int i = count - 1; i >= 0; --i)
        y = y * x + c[i];
    return y;
}

} // namespace

double energySumDb(const OctaveBands& bands)
{
    double sum = 0.0;
    for (double level : bands)
        sum += std::pow(10.0, level / 10.0);
    return 10.0 * std::log10(sum);
}

double aWeightedDb(const OctaveBands& bands)
{
    OctaveBands weighted{};
    for (std::size_t i = 0; i < bands.size(); ++i)
        weighted[i] = bands[i] - kFanRatingAWeightingDb[i];
    return energySumDb(weighted);
}

OctaveBands energySum(const OctaveBands& a, const OctaveBands& b)
{
    OctaveBands sum{};
    for (std::size_t i = 0; i < a.size(); ++i)
        sum[i] = 10.0 * std::log10(std::pow(10.0, a[i] / 10.0) + std::pow(10.0, b[i] / 10.0));
    return sum;
}

FanModel::FanModel(const FanFamily& family, const FanSoundRow& sound, double diameterM, SizeEffect sizeEffect)
    : m_family(family)
    , m_sound(sound)
    , m_diameter(diameterM)
    , m_area(std::numbers::pi * diameterM * diameterM / 4.0)
    // Ackeret: 1 - eta_t(D) = (1 - eta_t,ref) (0.5 + 0.5 (D_ref / D)^0.2) (Eck, "Fans")
    , m_ackeretFactor(sizeEffect == SizeEffect::On ? 0.5 + 0.5 * std::pow(kReferenceDiameterM / diameterM, 0.2) : 1.0)
{
    // the peak of eta_s: a fine scan, then golden-section refinement around the best sample
    constexpr int kSamples = 200;
    const double step = (family.phiMax - family.phiMin) / kSamples;
    int best = 0;
    for (int i = 1; i <= kSamples; ++i) {
        if (staticEfficiency(family.phiMin + i * step) > staticEfficiency(family.phiMin + best * step))
            best = i;
    }
    double low = std::max(family.phiMin, family.phiMin + (best - 1) * step);
    double high = std::min(family.phiMax, family.phiMin + (best + 1) * step);
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int i = 0; i < 60; ++i) {
        const double a = high - ratio * (high - low);
        const double b = low + ratio * (high - low);
        if (staticEfficiency(a) < staticEfficiency(b))
            low = a;
        else
            high = b;
    }
    m_bestPhi = (low + high) / 2.0;
    m_bestEfficiency = staticEfficiency(m_bestPhi);

    for (std::size_t i = 0; i < m_weightedBandEnergy.size(); ++i)
        m_weightedBandEnergy[i] = std::pow(10.0, (sound.specificLevels[i] - kFanRatingAWeightingDb[i]) / 10.0);
    m_bladePassFactor = std::pow(10.0, sound.bladePassIncrement / 10.0);
    m_inletAndOutletDb = 10.0 * std::log10(1.0 + std::pow(10.0, family.inletOffsetDb / 10.0));
}

double FanModel::psiStatic(double phi) const
{
    return polynomial(m_family.psiStatic.data(), 4, phi);
}

double FanModel::psiDynamic(double phi) const
{
    const double ratio = phi / m_family.outletAreaRatio;
    return ratio * ratio;
}

double FanModel::lambda(double phi) const
{
    const double lambdaRef = polynomial(m_family.lambdaRef.data(), 3, phi);
    if (m_ackeretFactor == 1.0)
        return lambdaRef;
    const double work = phi * (psiStatic(phi) + psiDynamic(phi));
    const double totalEfficiency = 1.0 - (1.0 - work / lambdaRef) * m_ackeretFactor;
    return work / totalEfficiency;
}

double FanModel::staticEfficiency(double phi) const
{
    return phi * psiStatic(phi) / lambda(phi);
}

double FanModel::totalEfficiency(double phi) const
{
    return phi * (psiStatic(phi) + psiDynamic(phi)) / lambda(phi);
}

std::optional<double> FanModel::phiAtStaticEfficiency(double level, bool leftOfPeak) const
{
    double low = leftOfPeak ? m_family.phiMin : m_bestPhi;
    double high = leftOfPeak ? m_bestPhi : m_family.phiMax;
    const double atLow = staticEfficiency(low) - level;
    if (atLow * (staticEfficiency(high) - level) > 0.0)
        return std::nullopt;
    for (int i = 0; i < kMaxBisectionSteps; ++i) {
        const double middle = (low + high) / 2.0;
        ((staticEfficiency(middle) - level < 0.0) == (atLow < 0.0) ? low : high) = middle;
    }
    return (low + high) / 2.0;
}

double FanModel::tipSpeedOf(double speedRpm) const
{
    return std::numbers::pi * m_diameter * speedRpm / 60.0;
}

double FanModel::speedOf(double tipSpeed) const
{
    return 60.0 * tipSpeed / (std::numbers::pi * m_diameter);
}

FanOperatingPoint FanModel::pointAt(double phi, double tipSpeed, double density) const
{
    FanOperatingPoint point;
    const double halfRhoU2 = density / 2.0 * tipSpeed * tipSpeed;
    point.flowM3s = phi * m_area * tipSpeed;
    point.density = density;
    point.tipSpeed = tipSpeed;
    point.speedRpm = speedOf(tipSpeed);
    point.phi = phi;
    point.staticPressurePa = halfRhoU2 * psiStatic(phi);
    point.dynamicPressurePa = halfRhoU2 * psiDynamic(phi);
    point.totalPressurePa = point.staticPressurePa + point.dynamicPressurePa;
    point.shaftPowerW = halfRhoU2 * tipSpeed * m_area * lambda(phi);
    point.staticEfficiency = point.flowM3s * point.staticPressurePa / point.shaftPowerW;
    point.totalEfficiency = point.flowM3s * point.totalPressurePa / point.shaftPowerW;
    return point;
}

std::optional<FanOperatingPoint> FanModel::solveDuty(double flowM3s, double staticPressurePa, double density) const
{
    if (!(flowM3s > 0.0 && flowM3s * kSecondsPerHour <= kMaxFlowM3h && staticPressurePa > 0.0
          && staticPressurePa <= kMaxPressurePa && density >= 0.5 && density <= 2.0))
        return std::nullopt;
    // at fixed flow, p(u) = rho/2 u^2 psi_s(q/u) rises strictly with u across the range
    const double q = flowM3s / m_area;
    const auto pressureAt = [&](double u) { return density / 2.0 * u * u * psiStatic(q / u); };
    double low = q / m_family.phiMax;
    double high = q / m_family.phiMin;
    if (pressureAt(low) > staticPressurePa || pressureAt(high) < staticPressurePa)
        return std::nullopt;
    for (int i = 0; i < kMaxBisectionSteps; ++i) {
        const double middle = (low + high) / 2.0;
        const double pressure = pressureAt(middle);
        // down to the last bit of the tip speed: about 55 steps
        if (pressure == staticPressurePa || middle == low || middle == high) {
            low = high = middle;
            break;
        }
        (pressure < staticPressurePa ? low : high) = middle;
    }
    const double tipSpeed = (low + high) / 2.0;
    FanOperatingPoint point = pointAt(q / tipSpeed, tipSpeed, density);
    // the flow is the request's, exactly; the pressure closes to the solver's tolerance
    point.flowM3s = flowM3s;
    if (!std::isfinite(point.shaftPowerW) || point.shaftPowerW <= 0.0)
        return std::nullopt;
    return point;
}

double FanModel::efficiencyCorrectionDb(double efficiencyRatio)
{
    // smooth fit of the handbook's steps: 90-100 % of peak 0 dB, 85-89 3, 75-84 6, 65-74 9, 55-64 12
    return std::min(15.0, std::max(0.0, 35.0 * (0.95 - efficiencyRatio)));
}

FanModel::OutletLevel FanModel::outletLevel(const FanOperatingPoint& point) const
{
    // ASHRAE (Graham) method: L_W = K_w + 10 lg(Q / 1 cfm) + 20 lg(p_t / 1 in. wg) + C + BFI
    OutletLevel level;
    level.baseDb = 10.0 * std::log10(point.flowM3s / kCfm) + 20.0 * std::log10(point.totalPressurePa / kInchWater)
        + efficiencyCorrectionDb(point.staticEfficiency / m_bestEfficiency);
    const double bladePassHz = m_family.blades * point.speedRpm / 60.0;
    for (std::size_t i = 0; i < kBandCentresHz.size(); ++i) {
        if (bladePassHz >= kBandCentresHz[i] / std::numbers::sqrt2 && bladePassHz < kBandCentresHz[i] * std::numbers::sqrt2)
            level.bladePassBand = int(i);
    }
    return level;
}

OctaveBands FanModel::outletSound(const FanOperatingPoint& point) const
{
    return outletBands(outletLevel(point));
}

OctaveBands FanModel::outletBands(const OutletLevel& level) const
{
    OctaveBands bands{};
    for (std::size_t i = 0; i < bands.size(); ++i)
        bands[i] = m_sound.specificLevels[i] + level.baseDb + (int(i) == level.bladePassBand ? m_sound.bladePassIncrement : 0.0);
    return bands;
}

FanSound FanModel::sound(const FanOperatingPoint& point, double extraDb) const
{
    // Every band is the point's level over the fan's specific levels, and the inlet is the outlet
    // raised by one offset: the band energies are summed once with the model, not at every point.
    const OutletLevel level = outletLevel(point);
    FanSound sound;
    sound.outlet = outletBands(level);
    double weightedEnergy = 0.0;
    for (std::size_t i = 0; i < sound.outlet.size(); ++i) {
        sound.outlet[i] += extraDb;
        sound.inlet[i] = sound.outlet[i] + m_family.inletOffsetDb;
        sound.total[i] = sound.outlet[i] + m_inletAndOutletDb;
        weightedEnergy += m_weightedBandEnergy[i] * (int(i) == level.bladePassBand ? m_bladePassFactor : 1.0);
    }
    sound.outletA = level.baseDb + extraDb + 10.0 * std::log10(weightedEnergy);
    sound.inletA = sound.outletA + m_family.inletOffsetDb;
    return sound;
}

} // namespace fanlib
