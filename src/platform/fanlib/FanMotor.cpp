#include "platform/fanlib/FanMotor.h"

#include <array>
#include <cmath>
#include <limits>

namespace fanlib {

namespace {

struct EfficiencyLine
{
    const char* efficiencyClass;
    int poles;
    std::array<double, 4> large; // A, B, C, D of A l^3 + B l^2 + C l + D, l = lg P_N, 0.75-200 kW
    std::array<double, 4> small; // the same form for 0.12-0.55 kW
};

// IEC 60034-30-1 interpolation coefficients of 50 Hz motors, one line per class and pole count:
// IE2 to IE4 as EU 2019/1781 Annex I gives them; IE1, which it does not list, has the standard's
// 2- and 4-pole line from 0.75 kW and elsewhere our own least-squares fit to the standard's IE1
// table (within 0.05 point of every tabled rating).
constexpr std::array<EfficiencyLine, 16> kLines{{
    {"IE1", 2, {0.5234, -5.0499, 17.418, 74.3171}, {9.6534, 2.2112, 27.7618, 76.2269}},
    {"IE1", 4, {0.5234, -5.0499, 17.418, 74.3171}, {16.293, 12.0406, 25.6513, 76.1338}},
    {"IE1", 6, {0.0924, -3.6381, 17.3521, 72.2191}, {-45.3082, -85.7868, -7.3688, 68.8794}},
    {"IE1", 8, {2.4401, -13.7871, 30.6431, 65.2414}, {6.8276, 9.607, 41.4153, 66.32}},
    {"IE2", 2, {0.2972, -3.3454, 13.0651, 79.077}, {22.4864, 27.7603, 37.8091, 82.458}},
    {"IE2", 4, {0.0278, -1.9247, 10.4395, 80.9761}, {17.2751, 23.978, 35.5822, 84.9935}},
    {"IE2", 6, {0.0148, -2.4978, 13.247, 77.5603}, {-15.9218, -30.258, 16.6861, 79.1838}},
    {"IE2", 8, {2.1311, -12.029, 26.719, 69.735}, {6.4855, 9.4748, 36.852, 70.762}},
    {"IE3", 2, {0.3569, -3.3076, 11.6108, 82.2503}, {6.8532, 6.2006, 25.1317, 84.0392}},
    {"IE3", 4, {0.0773, -1.8951, 9.2984, 83.7025}, {7.6356, 4.8236, 21.0903, 86.0998}},
    {"IE3", 6, {0.1252, -2.613, 11.9963, 80.4769}, {-17.361, -44.538, -3.0554, 79.1318}},
    {"IE3", 8, {0.7189, -5.1678, 15.705, 77.074}, {-0.5896, -25.526, 4.2884, 75.831}},
    {"IE4", 2, {0.34, -3.0479, 10.293, 84.8208}, {-8.8538, -20.3352, 8.9002, 85.0641}},
    {"IE4", 4, {0.2412, -2.3608, 8.446, 86.8321}, {8.432, 2.6888, 14.6236, 87.6153}},
    {"IE4", 6, {0.3598, -3.2107, 10.7933, 84.107}, {-13.0355, -36.9497, -4.3621, 82.0009}},
    {"IE4", 8, {0.6556, -4.7229, 13.977, 80.247}, {-4.9735, -21.453, 2.6653, 79.055}},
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
    for (const EfficiencyLine& line : kLines) {
        if (efficiencyClass == line.efficiencyClass && line.poles == poles)
            return lineEfficiency(line, ratedKw);
    }
    return std::numeric_limits<double>::quiet_NaN();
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
