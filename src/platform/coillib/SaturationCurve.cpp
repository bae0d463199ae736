/*
 * Samples a function of temperature at evenly spaced nodes, keeping value and slope at each, and
 * answers from the cubic between two neighbours. The constructor calls the function; later queries
 * read the table alone. Value and slope queries clamp the temperature, pick its interval and
 * evaluate at a fraction u within it. The inverse finds the interval from the node values, then
 * solves for u.
 */
#include "platform/coillib/SaturationCurve.h"

#include <algorithm>
#include <cmath>

namespace coillib {

SaturationCurve::SaturationCurve(const std::function<double(double)>& f, double lowC, double highC, double stepK)
    : m_lowC(lowC), m_stepK(stepK)
{
    // Rounded up to whole steps, so the table can end above the asked limit: 0 to 10 by 3 gives 5
    // nodes and m_highC 12, and f is called there too.
    const auto count = static_cast<std::size_t>(std::ceil((highC - lowC) / stepK)) + 1;
    m_highC = lowC + static_cast<double>(count - 1) * stepK;
    m_nodes.reserve(count);
    // five-point central difference: truncation error d⁵f·d⁴/30, well below the interpolation's
    const double d = 1e-3;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = lowC + static_cast<double>(i) * stepK;
        const double slope = (f(t - 2 * d) - 8 * f(t - d) + 8 * f(t + d) - f(t + 2 * d)) / (12 * d);
        m_nodes.push_back({f(t), slope});
    }
}

std::size_t SaturationCurve::interval(double t) const
{
    // a NaN position takes the first interval; the NaN itself carries on through the cubic
    const double position = (t - m_lowC) / m_stepK;
    // At m_highC the position equals the last node's index; the cap puts it in the last interval
    // with u = 1, so node i + 1 exists.
    return std::min(static_cast<std::size_t>(position > 0.0 ? position : 0.0), m_nodes.size() - 2);
}

// Hermite basis on the unit interval, the node slopes scaled by the step
double SaturationCurve::hermite(std::size_t i, double u) const
{
    const Node& a = m_nodes[i];
    const Node& b = m_nodes[i + 1];
    const double u2 = u * u;
    const double u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * m_stepK * a.slope
           + (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * m_stepK * b.slope;
}

double SaturationCurve::hermiteSlope(std::size_t i, double u) const
{
    const Node& a = m_nodes[i];
    const Node& b = m_nodes[i + 1];
    const double u2 = u * u;
    return ((6 * u2 - 6 * u) * (a.value - b.value)) / m_stepK + (3 * u2 - 4 * u + 1) * a.slope
           + (3 * u2 - 2 * u) * b.slope;
}

double SaturationCurve::value(double t) const
{
    t = std::clamp(t, m_lowC, m_highC);
    const std::size_t i = interval(t);
    return hermite(i, (t - m_lowC) / m_stepK - static_cast<double>(i));
}

double SaturationCurve::slope(double t) const
{
    t = std::clamp(t, m_lowC, m_highC);
    const std::size_t i = interval(t);
    return hermiteSlope(i, (t - m_lowC) / m_stepK - static_cast<double>(i));
}

double SaturationCurve::inverse(double v) const
{
    if (std::isnan(v))
        return v;
    if (v <= m_nodes.front().value)
        return m_lowC;
    if (v >= m_nodes.back().value)
        return m_highC;
    // With ascending node values, the returns above leave a node on either side of v. For values
    // 1, 2, 4 and v = 3, i is 1 and u starts at 0.5.
    const auto above = std::upper_bound(m_nodes.begin(), m_nodes.end(), v,
                                        [](double wanted, const Node& n) { return wanted < n.value; });
    const auto i = static_cast<std::size_t>(above - m_nodes.begin()) - 1;
    const Node& a = m_nodes[i];
    const Node& b = m_nodes[i + 1];
    // Newton on the cubic from the chord's answer; the cubic is monotone within a node interval
    double u = (v - a.value) / (b.value - a.value);
    for (int k = 0; k < 8; ++k) {
        // hermiteSlope is per kelvin; the step turns it into a slope per u.
        const double step = (hermite(i, u) - v) / (hermiteSlope(i, u) * m_stepK);
        u = std::clamp(u - step, 0.0, 1.0);
        if (std::fabs(step) < 1e-13)
            break;
    }
    return m_lowC + (static_cast<double>(i) + u) * m_stepK;
}

} // namespace coillib
