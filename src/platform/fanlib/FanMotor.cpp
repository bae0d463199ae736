#include "platform/fanlib/FanMotor.h"

#include <array>
#include <cmath>
#include <limits>

namespace fanlib {

namespace {

struct EfficiencyLine
{
    const char* efficiencyClass;
    int poles; // 0: every pole count
    std::array<double, 4> large; // A, B, C, D of A l^3 + B l^2 + C l + D, l = lg P_N, 0.75-200 kW
    std::array<double, 4> small; // the same form for 0.12-0.55 kW
};

// IEC 60034-30-1 interpolation coefficients (EU 2019/1781 Annex I); IE1 and the small-motor
// lines are taken for every pole count, a sample simplification.
constexpr std::array<EfficiencyLine, 8> kLines{{
    {"IE1", 0, {0.5234, -5.0499, 17.4180, 74.3171}, {0.5234, -5.0499, 17.4180, 74.3171}},
    {"IE2", 2, {0.2972, -3.3454, 13.0651, 79.077}, {17.2751, 23.978, 35.5822, 84.9935}},
    {"IE2", 4, {0.0278, -1.9247, 10.4395, 80.9761}, {17.2751, 23.978, 35.5822, 84.9935}},
    {"IE2", 6, {0.0148, -2.4978, 13.247, 77.5603}, {17.2751, 23.978, 35.5822, 84.9935}},
    {"IE3", 2, {0.3569, -3.3076, 11.6108, 82.2503}, {7.6356, 4.8236, 21.0903, 86.0998}},
    {"IE3", 4, {0.0773, -1.8951, 9.2984, 83.7025}, {7.6356, 4.8236, 21.0903, 86.0998}},
    {"IE3", 6, {0.1252, -2.613, 11.9963, 80.4769}, {7.6356, 4.8236, 21.0903, 86.0998}},
    {"IE4", 0, {0.2412, -2.3608, 8.446, 86.8321}, {8.432, 2.6888, 14.6236, 87.6153}},
}};

double cubicInLog(const std::array<double, 4>& c, double ratedKw)
{
    const double l = std::log10(ratedKw);
    return ((c[0] * l + c[1]) * l + c[2]) * l + c[3];
}

double lineEfficiency(const EfficiencyLine& line, double ratedKw)
{
    constexpr double kSmallEnd = 0.55;
    constexpr double kLargeStart = 0.75;
    if (ratedKw <= kSmallEnd)
        return cubicInLog(line.small, ratedKw);
    if (ratedKw >= kLargeStart)
        return cubicInLog(line.large, ratedKw);
    const double share = (ratedKw - kSmallEnd) / (kLargeStart - kSmallEnd);
    return (1.0 - share) * cubicInLog(line.small, kSmallEnd) + share * cubicInLog(line.large, kLargeStart);
}

} // namespace

double FanMotor::iecEfficiencyPercent(const std::string& efficiencyClass, int poles, double ratedKw)
{
    // IE5: losses 20 % below IE4 (IEC TS 60034-30-2)
    if (efficiencyClass == "IE5")
        return 100.0 - 0.8 * (100.0 - iecEfficiencyPercent("IE4", poles, ratedKw));
    const EfficiencyLine* fallback = nullptr;
    for (const EfficiencyLine& line : kLines) {
        if (efficiencyClass != line.efficiencyClass)
            continue;
        if (line.poles == poles || line.poles == 0)
            return lineEfficiency(line, ratedKw);
        if (line.poles == 4)
            fallback = &line;
    }
    return fallback ? lineEfficiency(*fallback, ratedKw) : std::numeric_limits<double>::quiet_NaN();
}

FanMotor::FanMotor(const MotorRating& rating)
    : m_rating(rating)
{
    double efficiency = iecEfficiencyPercent(rating.efficiencyClass, rating.poles, rating.ratedKw) / 100.0;
    if (rating.premium)
        efficiency = 1.0 - 0.85 * (1.0 - efficiency);
    if (rating.kind == MotorKind::Ec)
        efficiency *= kEcElectronicsEfficiency;
    m_ratedEfficiency = efficiency;
}

double FanMotor::ratedInputKw() const
{
    const double input = m_rating.ratedKw / m_ratedEfficiency;
    return hasInverter() ? input / kInverterEfficiency : input;
}

double FanMotor::electricalInputW(double shaftPowerW) const
{
    // P_loss(x) = P_loss,N (k0 + (1 - k0) x^2), x = P_shaft / P_N
    const double ratedW = m_rating.ratedKw * 1000.0;
    const double ratedLossW = ratedW * (1.0 / m_ratedEfficiency - 1.0);
    const double load = shaftPowerW / ratedW;
    const double input = shaftPowerW + ratedLossW * (kNoLoadLossShare + (1.0 - kNoLoadLossShare) * load * load);
    return hasInverter() ? input / kInverterEfficiency : input;
}

double FanMotor::powerFactor() const
{
    return m_rating.kind == MotorKind::Ec ? 0.95 : 0.82;
}

double FanMotor::currentA(double voltage) const
{
    const double apparent = ratedInputKw() * 1000.0 / powerFactor();
    return m_rating.phases == 1 ? apparent / voltage : apparent / (std::sqrt(3.0) * voltage);
}

} // namespace fanlib
