/*
 * Describes a fan's chart lines as polynomials giving static pressure in Pa from flow in m³/h,
 * each with a label value and a flow range. Speed and efficiency lines follow in closed form from
 * the fan model, while power and sound lines are sampled over the flow coefficient phi and fitted.
 * All are worked out at standard air density. The lowest tip speed, set once in the constructor,
 * starts the speed curves and bounds the samples of the fitted lines.
 */
#include "platform/fanlib/FanCurves.h"

#include "air/UnitFactors.h"
#include "platform/fanlib/FanCatalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace fanlib {

namespace {

// iso-efficiency levels, shares of the peak: left branch, the peak, right branch
constexpr std::array<double, 9> kEfficiencyShares{0.75, 0.85, 0.92, 0.97, 1.0, 0.97, 0.92, 0.85, 0.75};
constexpr int kLineSamples = 40;
constexpr std::size_t kMinLinePoints = 6;
constexpr double kFitTolerance = 0.01; // of the line's pressure span
constexpr double kLowestCurvePa = 110.0;

using Points = std::vector<std::pair<double, double>>;

// Least-squares polynomial by the normal equations, Gaussian elimination with partial pivoting;
// small and, in scaled x, well conditioned.
std::vector<double> leastSquares(const Points& points, int degree)
{
    // Row r of the augmented matrix holds the sums of x^(r+c), and its last column the sums of x^r
    // times y. Degree 5 therefore needs powers up to x^10, which is why fit() scales x first.
    const std::size_t n = std::size_t(degree) + 1;
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
    for (const auto& [x, y] : points) {
        std::vector<double> powers(2 * n, 1.0);
        for (std::size_t i = 1; i < powers.size(); ++i)
            powers[i] = powers[i - 1] * x;
        for (std::size_t r = 0; r < n; ++r) {
            for (std::size_t c = 0; c < n; ++c)
                a[r][c] += powers[r + c];
            a[r][n] += powers[r] * y;
        }
    }
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < n; ++r) {
            if (std::abs(a[r][col]) > std::abs(a[pivot][col]))
                pivot = r;
        }
        std::swap(a[col], a[pivot]);
        // A column without a pivot is left alone, and its coefficient becomes 0 below instead of a
        // division by zero.
        if (a[col][col] == 0.0)
            continue;
        // Clearing the column above the pivot as well as below leaves a diagonal matrix, so each
        // coefficient is a single division without back substitution.
        for (std::size_t r = 0; r < n; ++r) {
            if (r == col)
                continue;
            const double factor = a[r][col] / a[col][col];
            for (std::size_t c = col; c <= n; ++c)
                a[r][c] -= factor * a[col][c];
        }
    }
    std::vector<double> coefficients(n, 0.0);
    for (std::size_t r = 0; r < n; ++r)
        coefficients[r] = a[r][r] == 0.0 ? 0.0 : a[r][n] / a[r][r];
    return coefficients;
}

// A line of equal sound bends back near stall, where the off-peak increment lowers the speed
// faster than the flow coefficient falls, and breaks where the blade-pass tone changes band:
// keep the longest run of neighbouring samples with rising flow, so the line is one smooth piece.
Points risingRun(const std::vector<std::optional<std::pair<double, double>>>& samples)
{
    Points best, run;
    for (const auto& sample : samples) {
        // A gap or a flow that does not rise closes the run, and a present sample then starts the
        // next one. Flows 100, 120, gap, 90, 110, 130 give runs of two and three, and the second
        // is returned.
        if (!sample || (!run.empty() && sample->first <= run.back().first)) {
            if (run.size() > best.size())
                best = run;
            run.clear();
        }
        if (sample)
            run.push_back(*sample);
    }
    // The last run is still open when the loop ends, so it is compared here; on a tie the earlier
    // run wins.
    return run.size() > best.size() ? run : best;
}

} // namespace

// Solves p = rho/2 u² psi for the tip speed at which the fan gives kLowestCurvePa at 90 percent of
// its phi range. With a density of 1.2 and a psi of 0.5 this is sqrt(220 / 0.6), about 19.1 m/s.
// The psi there must be above 0.
FanCurves::FanCurves(const CatalogueFan& fan)
    : m_fan(fan)
{
    const FanFamily& family = fan.model.family();
    const double phi9 = family.phiMin + 0.9 * (family.phiMax - family.phiMin);
    m_lowTipSpeed = std::sqrt(2.0 * kLowestCurvePa / (kStandardAirDensityKgM3 * fan.model.psiStatic(phi9)));
}

// Flow in m³/h at this tip speed for a phi of 1; multiplying by phi gives the flow of an operating
// point.
double FanCurves::flowScale(double tipSpeed) const
{
    return kSecondsPerHour * m_fan.model.discAreaM2() * tipSpeed;
}

FanCurve FanCurves::fit(double value, const Points& points)
{
    FanCurve curve;
    curve.value = value;
    // With too few points the curve goes back with its value set and no fit, so its place in the
    // set still carries the label.
    if (points.size() < kMinLinePoints)
        return curve;
    const auto [lowest, highest] = std::minmax_element(points.begin(), points.end());
    curve.xFrom = lowest->first;
    curve.xTo = highest->first;
    double minY = points.front().second, maxY = minY;
    for (const auto& point : points) {
        minY = std::min(minY, point.second);
        maxY = std::max(maxY, point.second);
    }
    Points scaled;
    for (const auto& [x, y] : points)
        scaled.emplace_back(x / curve.xTo, y);
    // The cubic is kept when it is close enough, otherwise the quintic replaces it, whatever its
    // own error. Dividing a[i] by xTo^i undoes the scaling, so the coefficients take flow in m³/h
    // directly.
    for (int degree : {3, 5}) {
        const std::vector<double> a = leastSquares(scaled, degree);
        for (std::size_t i = 0; i < curve.c.size(); ++i)
            curve.c[i] = i < a.size() ? a[i] / std::pow(curve.xTo, double(i)) : 0.0;
        double worst = 0.0;
        for (const auto& [x, y] : points)
            worst = std::max(worst, std::abs(curve.at(x) - y));
        // A line spanning 200 to 500 Pa may be off by 3 Pa. The floor of 1 Pa on the span keeps
        // the tolerance above zero for a flat line.
        if (worst <= kFitTolerance * std::max(maxY - minY, 1.0))
            break;
    }
    return curve;
}

FanCurveSet FanCurves::speedCurves() const
{
    const FanModel& model = m_fan.model;
    const FanFamily& family = model.family();
    const double area = kSecondsPerHour * model.discAreaM2();
    FanCurveSet set;
    for (int k = 0; k < kSpeedCurves; ++k) {
        const double tipSpeed = m_lowTipSpeed + k * (m_fan.maxTipSpeed - m_lowTipSpeed) / (kSpeedCurves - 1);
        // Speeds in between are rounded to 10 rpm, 1234 becoming 1230, while the last curve keeps
        // the fan's exact maximum. The tip speed is then recomputed from the rounded speed, so
        // that curve and label agree.
        const double speed = k == kSpeedCurves - 1 ? m_fan.maxSpeedRpm : std::round(model.speedOf(tipSpeed) / 10.0) * 10.0;
        const double u = model.tipSpeedOf(speed);
        FanCurve& curve = set.curves[std::size_t(k)];
        curve.value = speed;
        // y = rho/2 u^2 psi_s(x / (area u)), with area in m² s/h, exactly
        for (std::size_t i = 0; i < family.psiStatic.size(); ++i)
            curve.c[i] = kStandardAirDensityKgM3 / 2.0 * family.psiStatic[i] * std::pow(u, 2.0 - double(i)) / std::pow(area, double(i));
        curve.xFrom = area * u * family.phiMin;
        curve.xTo = area * u * family.phiMax;
    }
    return set;
}

FanCurveSet FanCurves::efficiencyLines() const
{
    const FanModel& model = m_fan.model;
    const double area = kSecondsPerHour * model.discAreaM2();
    FanCurveSet set;
    for (std::size_t k = 0; k < kEfficiencyShares.size(); ++k) {
        const double level = kEfficiencyShares[k] * model.bestStaticEfficiency();
        // The peak is the literal 1.0 in the table, so the exact comparison holds. It belongs to
        // neither branch and takes its phi directly; indexes 0 to 3 ask for the left branch, 5 to
        // 8 for the right.
        const std::optional<double> phi = kEfficiencyShares[k] == 1.0 ? model.bestEfficiencyPhi()
                                                                      : model.phiAtStaticEfficiency(level, k < kEfficiencyShares.size() / 2);
        FanCurve& curve = set.curves[k];
        curve.value = std::round(100.0 * level);
        if (!phi)
            continue;
        // at fixed phi every operating point lies on y = c2 x^2
        curve.c[2] = kStandardAirDensityKgM3 * model.psiStatic(*phi) / (2.0 * std::pow(area * *phi, 2));
        // The parabola ends where it meets the curve of the maximum tip speed.
        curve.xTo = area * m_fan.maxTipSpeed * *phi;
    }
    return set;
}

FanCurveSet FanCurves::powerLines() const
{
    const FanModel& model = m_fan.model;
    const FanFamily& family = model.family();
    FanCurveSet set;
    for (std::size_t k = 0; k < kIecRatingsKw.size(); ++k) {
        Points points;
        for (int i = 0; i <= kLineSamples; ++i) {
            const double phi = family.phiMin + i * (family.phiMax - family.phiMin) / kLineSamples;
            // Shaft power in W is rho/2 times area times u³ times lambda, solved here for u; the
            // factor 1000 turns the kW rating into W.
            const double u = std::cbrt(2.0 * kIecRatingsKw[k] * 1000.0 / (kStandardAirDensityKgM3 * model.discAreaM2() * model.lambda(phi)));
            // The small margin past both speed limits lets a line reach the outer speed curves. A
            // rating far from the fan's range keeps too few points for fit().
            if (u < 0.9 * m_lowTipSpeed || u > 1.05 * m_fan.maxTipSpeed)
                continue;
            points.emplace_back(flowScale(u) * phi, kStandardAirDensityKgM3 / 2.0 * u * u * model.psiStatic(phi));
        }
        set.curves[k] = fit(kIecRatingsKw[k], points);
    }
    return set;
}

FanCurveSet FanCurves::soundLines() const
{
    const FanModel& model = m_fan.model;
    const FanFamily& family = model.family();
    const auto levelAt = [&](double phi, double u) { return model.sound(model.pointAt(phi, u, kStandardAirDensityKgM3)).outletA; };
    std::array<double, kLineSamples + 1> phis{}, topLevels{};
    double lowest = std::numeric_limits<double>::max();
    for (int i = 0; i <= kLineSamples; ++i) {
        phis[std::size_t(i)] = family.phiMin + i * (family.phiMax - family.phiMin) / kLineSamples;
        // The level at maximum speed does not depend on the line being drawn, so it is computed
        // once per phi and reused as the starting point for all lines.
        topLevels[std::size_t(i)] = levelAt(phis[std::size_t(i)], m_fan.maxTipSpeed);
        lowest = std::min(lowest, levelAt(phis[std::size_t(i)], m_lowTipSpeed));
    }
    // Rounds down to an even level, so a lowest level of 71.3 starts the lines at 70, then 72, 74
    // and so on.
    const double firstLevel = 2.0 * std::floor(lowest / 2.0);
    FanCurveSet set;
    for (int k = 0; k < kSoundLines; ++k) {
        const double level = firstLevel + 2.0 * k;
        std::vector<std::optional<std::pair<double, double>>> samples;
        for (std::size_t i = 0; i < phis.size(); ++i) {
            const double phi = phis[i];
            // broadband sound rises with 50 lg u; one step more when the blade-pass band changes
            double u = m_fan.maxTipSpeed * std::pow(10.0, (level - topLevels[i]) / 50.0);
            u *= std::pow(10.0, (level - levelAt(phi, u)) / 50.0);
            // A speed that still misses the level by more than 0.01 after the correction is
            // rejected. The empty sample keeps its place, so risingRun() sees the gap and does not
            // join the pieces on either side.
            if (std::abs(levelAt(phi, u) - level) > 0.01 || u < 0.9 * m_lowTipSpeed || u > 1.05 * m_fan.maxTipSpeed)
                samples.emplace_back();
            else
                samples.emplace_back(std::pair(flowScale(u) * phi, kStandardAirDensityKgM3 / 2.0 * u * u * model.psiStatic(phi)));
        }
        set.curves[std::size_t(k)] = fit(level, risingRun(samples));
    }
    return set;
}

} // namespace fanlib
