#pragma once

#include "charts/CGXFanGraphControl.h"
#include "sections/fans/ComefriFanChart.h"

#include <algorithm>
#include <initializer_list>

// Curve sets with chosen coefficients in place of the record library's, for the fan chart.
namespace synthetic_fan_curves {

using fanlib::FanCurve;
using fanlib::FanCurveSet;

// the kinds of the chart's families
constexpr int kSpeedKind = 0;
constexpr int kEfficiencyKind = 2;
constexpr int kPowerKind = 3;
constexpr int kSoundKind = 4;

// y = c0 + c1 x + c2 x² over [from, to]
inline FanCurve Curve(double value, double from, double to, double c0, double c1 = 0.0, double c2 = 0.0)
{
    FanCurve curve;
    curve.value = value;
    curve.c = {c0, c1, c2, 0.0, 0.0, 0.0};
    curve.xFrom = from;
    curve.xTo = to;
    return curve;
}

// Speed curves at 200 + 100 k Pa over 0 to 10 000 m³/h: all drawn, the reference (curve 1) at
// 300 Pa, the top (curve 14) at 1600 Pa.
inline FanCurveSet LevelSpeedCurves()
{
    FanCurveSet set;
    for (int k = 0; k < 15; ++k)
        set.curves[std::size_t(k)] = Curve(1000 + 100 * k, 0, 10000, 200 + 100 * k);
    return set;
}

// A curve whose tenth sample (x = 900) is at 95 Pa and the others at 140 Pa or more.
inline FanCurve DippingCurve(double value)
{
    return Curve(value, 0, 1000, 500, -0.45);
}

inline FanCurveSet SetOf(std::initializer_list<FanCurve> curves)
{
    FanCurveSet set;
    std::copy(curves.begin(), curves.end(), set.curves.begin());
    return set;
}

// The four replies and the series flag the sound call was given.
struct Sets
{
    FanCurveSet speed = LevelSpeedCurves();
    FanCurveSet efficiency;
    FanCurveSet power;
    FanCurveSet sound;
    int seriesFlag = -1; // as the sound call received it

    ComefriFanChart::Calls Calls()
    {
        const auto answer = [](const FanCurveSet& reply) {
            return [&reply](const std::string&, FanCurveSet& set) {
                set = reply;
                return reply.status == 0.0 ? 0 : -3;
            };
        };
        ComefriFanChart::Calls calls;
        calls.speed = answer(speed);
        calls.efficiency = answer(efficiency);
        calls.power = answer(power);
        calls.sound = [this](const std::string& model, int flag, FanCurveSet& set) {
            seriesFlag = flag;
            set = sound;
            return model.empty() ? -1 : 0;
        };
        return calls;
    }
};

inline QList<linea> LinesOfKind(const CGXFanGraphControl& chart, int kind)
{
    QList<linea> lines;
    for (const linea& line : chart.Lines()) {
        if (line.tipo == kind)
            lines.append(line);
    }
    return lines;
}

} // namespace synthetic_fan_curves
