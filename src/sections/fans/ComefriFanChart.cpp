#include "sections/fans/ComefriFanChart.h"

#include "charts/CGXFanGraphControl.h"
#include "charts/linea.h"
#include "platform/values/ColorRef.h"

#include <utility>

using fanlib::FanCurve;
using fanlib::FanCurveSet;

namespace {

constexpr double kMinPressurePa = 100.0;
constexpr double kFlowStepM3h = 100.0;
// the tenth step: where a line may not stand above the speed curves' last level
constexpr int kLevelCheckStep = 9;

struct Family
{
    int curves;
    int steps;      // points a curve is sampled at, from its x from on
    quint32 colour;
    int kind;
    int placement;
};
constexpr Family kSpeed{15, 10, colorRefFromRgb(0, 0, 0), 0, 1};
constexpr Family kEfficiency{9, 30, colorRefFromRgb(0, 255, 0), 2, 1};
constexpr Family kPower{26, 40, colorRefFromRgb(255, 0, 0), 3, 0};
constexpr Family kSound{32, 20, colorRefFromRgb(0, 0, 128), 4, 1};
constexpr int kTopSpeedCurve = 14;

double SampleAt(const FanCurve& curve, const Family& family, int step)
{
    return curve.xFrom + step * (curve.xTo - curve.xFrom) / family.steps;
}

void AddCurve(CGXFanGraphControl& chart, const Family& family, const FanCurve& curve, double from, double to,
              const QList<CDPoint>& points, bool label = true)
{
    linea line;
    line.punti = points;
    line.valore = curve.value;
    line.xMin = from;
    line.xMax = to;
    line.colore = family.colour;
    line.tipo = family.kind;
    line.posValore = family.placement;
    line.mostraValore = label;
    chart.AddLine(line);
}

} // namespace

ComefriFanChart::CurveWindow ComefriFanChart::CurveWindow::Of(const FanCurveSet& set, int index)
{
    const auto k = std::size_t(index);
    return {index == 0 ? set.status : set.curves[k - 1].xTo, set.curves[k]};
}

double ComefriFanChart::CurveWindow::InRange(double x) const
{
    return x >= curve.xFrom && x <= curve.xTo ? curve.at(x) : 0.0;
}

ComefriFanChart::ComefriFanChart(Calls calls, std::string model, int seriesFlag, double maxMotorKw)
    : m_calls(std::move(calls)), m_model(std::move(model)), m_seriesFlag(seriesFlag), m_maxMotorKw(maxMotorKw)
{
}

bool ComefriFanChart::Failed(int result, const FanCurveSet& set)
{
    return result < 0 || set.status != 0.0;
}

bool ComefriFanChart::Fetch(const Calls::Set& call, FanCurveSet& set) const
{
    return !Failed(call(m_model, set), set);
}

bool ComefriFanChart::Draw(CGXFanGraphControl& chart)
{
    // one set at a time, as the library fills one buffer call after call
    FanCurveSet set;
    if (!Fetch(m_calls.speed, set))
        return false;
    DrawSpeedCurves(set, chart);
    if (!Fetch(m_calls.efficiency, set))
        return false;
    DrawEfficiencyLines(set, chart);
    if (!Fetch(m_calls.power, set))
        return false;
    DrawPowerLines(set, chart);
    if (Failed(m_calls.sound(m_model, m_seriesFlag, set), set))
        return false;
    DrawSoundLines(set, chart);
    return true;
}

bool ComefriFanChart::LeftOut(double x, double y, double r, int step) const
{
    return y < kMinPressurePa || (y > m_topLevel && step == kLevelCheckStep)
        || (r == 0.0 && m_reference.curve.xTo > x);
}

// Only curves at 100 Pa or more all along are drawn; the first of them, or the second when the
// first came from the set's first curve, is the reference the other families start from.
void ComefriFanChart::DrawSpeedCurves(const FanCurveSet& set, CGXFanGraphControl& chart)
{
    m_top = CurveWindow::Of(set, kTopSpeedCurve);
    for (int k = 0; k < kSpeed.curves; ++k) {
        const FanCurve& curve = set.curves[std::size_t(k)];
        QList<CDPoint> points;
        for (int j = 0; j < kSpeed.steps; ++j) {
            const double x = SampleAt(curve, kSpeed, j);
            const double y = curve.at(x);
            if (y < kMinPressurePa)
                continue;
            points.append({x, y});
            m_topLevel = y;
        }
        if (points.size() < kSpeed.steps)
            continue;
        AddCurve(chart, kSpeed, curve, curve.xFrom, curve.xTo, points);
        if (m_reference.before == 0.0)
            m_reference = CurveWindow::Of(set, k);
    }
    m_rightLimit = m_top.curve.xTo;
}

void ComefriFanChart::AppendAboveReference(QList<CDPoint>& points, double& from, double x, double y, double r,
                                           int step) const
{
    if (r > y)
        return;
    if (points.isEmpty() && y > kMinPressurePa)
        from = x;
    if (!LeftOut(x, y, r, step))
        points.append({x, y});
}

// A line that starts under the reference is followed on from where it rises above it.
void ComefriFanChart::DrawEfficiencyLines(const FanCurveSet& set, CGXFanGraphControl& chart)
{
    for (int k = 0; k < kEfficiency.curves; ++k) {
        const FanCurve& curve = set.curves[std::size_t(k)];
        double from = curve.xFrom;
        bool crossed = false;
        QList<CDPoint> points;
        for (int j = 0; j < kEfficiency.steps; ++j) {
            double x = SampleAt(curve, kEfficiency, j);
            if (crossed && from > x)
                continue;
            double y = curve.at(x);
            double r = m_reference.InRange(x);
            if (r > y) {
                for (int steps = 0; r > y && steps < kMaxFlowSteps; ++steps) {
                    x += kFlowStepM3h;
                    y = curve.at(x);
                    r = m_reference.InRange(x);
                }
                from = x;
                crossed = true;
            } else if (points.isEmpty() && y > kMinPressurePa) {
                from = x;
            }
            if (LeftOut(x, y, r, j))
                continue;
            m_boundary = CurveWindow::Of(set, k);
            points.append({x, y});
        }
        if (!points.isEmpty())
            AddCurve(chart, kEfficiency, curve, from, curve.xTo, points);
    }
}

// Power lines in rising order, up to the largest motor the fan takes; each kept under the top
// speed curve, above the reference and, stepping back, left of the boundary.
void ComefriFanChart::DrawPowerLines(const FanCurveSet& set, CGXFanGraphControl& chart) const
{
    for (int k = 0; k < kPower.curves; ++k) {
        const FanCurve& curve = set.curves[std::size_t(k)];
        if (curve.value > m_maxMotorKw)
            return;
        double from = curve.xFrom;
        double to = curve.xTo;
        QList<CDPoint> points;
        for (int j = 0; j < kPower.steps; ++j) {
            if (curve.xTo > to)
                break;
            double x = SampleAt(curve, kPower, j);
            if (x > m_rightLimit)
                continue;
            double y = curve.at(x);
            const double t = m_top.At(x);
            double r = m_reference.InRange(x);
            double b = m_boundary.InRange(x);
            if (y > t)
                continue;
            if (b > y) {
                for (int steps = 0; b > y && steps < kMaxFlowSteps; ++steps) {
                    x -= kFlowStepM3h;
                    y = curve.at(x);
                    b = m_boundary.InRange(x);
                }
                to = x;
                r = m_reference.InRange(x);
            }
            AppendAboveReference(points, from, x, y, r, j);
        }
        if (points.size() > 1)
            AddCurve(chart, kPower, curve, from, to, points);
    }
}

// A sound line that rises above the top speed curve is broken there: the piece before the break
// is drawn without its label, and the line starts again where it comes back under the curve.
void ComefriFanChart::DrawSoundLines(const FanCurveSet& set, CGXFanGraphControl& chart) const
{
    for (int k = 0; k < kSound.curves; ++k) {
        const FanCurve& curve = set.curves[std::size_t(k)];
        double from = curve.xFrom;
        double to = curve.xTo;
        bool broken = false;
        QList<CDPoint> points;
        for (int j = 0; j < kSound.steps; ++j) {
            const double x = SampleAt(curve, kSound, j);
            if (x > m_rightLimit)
                continue;
            const double y = curve.at(x);
            const double t = m_top.InRange(x);
            const double r = m_reference.InRange(x);
            if (y > t && (t > 0.0 || (y == 0.0 && x <= m_top.curve.xFrom))) {
                if (!broken && !points.isEmpty()) {
                    broken = true;
                    to = points.back().x;
                    if (points.size() > 1)
                        AddCurve(chart, kSound, curve, from, to, points, false);
                }
                points.clear();
                continue;
            }
            if (broken) {
                broken = false;
                from = x;
            } else if (j > 0 && points.isEmpty() && y >= r) {
                from = x;
            }
            AppendAboveReference(points, from, x, y, r, j);
        }
        if (points.size() > 1)
            AddCurve(chart, kSound, curve, from, to, points);
    }
}
