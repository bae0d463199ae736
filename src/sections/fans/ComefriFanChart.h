#pragma once

#include "charts/CDPoint.h"
#include "platform/fanlib/ComefriLibrary.h"
#include "platform/fanlib/FanRecords.h"

#include <QList>

#include <functional>
#include <string>

class CGXFanGraphControl;

// The characteristic chart of a housed fan of the record library, built from the library's four
// curve sets: the speed curves, the efficiency lines cut where they leave the reference speed
// curve, the power lines up to the fan's largest motor between the reference, the top speed curve
// and the last efficiency line, and the sound lines broken where they rise above the top speed
// curve. Points under 100 Pa are never drawn.
class ComefriFanChart
{
public:
    // The library's chart calls; a call fails when it answers negative or its set's status is
    // not 0.0.
    struct Calls
    {
        using Set = std::function<int(const std::string& model, fanlib::FanCurveSet& set)>;
        using SoundSet = std::function<int(const std::string& model, int seriesFlag, fanlib::FanCurveSet& set)>;
        Set speed = &ComefriLibrary::SpeedCurves;
        Set efficiency = &ComefriLibrary::EfficiencyLines;
        Set power = &ComefriLibrary::PowerLines;
        SoundSet sound = &ComefriLibrary::SoundLines;
    };

    // A curve of a set with the value that stands before it in the set (the set's status before
    // the first curve, else the x to of the curve before): an empty window holds 0.0 there, so a
    // window taken from the first curve of a valid set still counts as empty.
    struct CurveWindow
    {
        double before = 0.0;
        fanlib::FanCurve curve;

        static CurveWindow Of(const fanlib::FanCurveSet& set, int index);
        double At(double x) const { return curve.at(x); }
        // 0 outside the curve's range
        double InRange(double x) const;
    };

    // Most 100 m³/h steps a line takes along the reference or back from the boundary: a line
    // that never crosses them stops 1 000 000 m³/h on.
    static constexpr int kMaxFlowSteps = 10000;

    // seriesFlag goes to the sound call; power lines above maxMotorKw end the power lines.
    ComefriFanChart(Calls calls, std::string model, int seriesFlag, double maxMotorKw);

    // Adds the four families to the chart, pass by pass; false as soon as a call fails, with the
    // curves of the passes before it left in the chart.
    bool Draw(CGXFanGraphControl& chart);

    const CurveWindow& Reference() const { return m_reference; }
    const CurveWindow& Top() const { return m_top; }
    const CurveWindow& Boundary() const { return m_boundary; }

private:
    bool Fetch(const Calls::Set& call, fanlib::FanCurveSet& set) const;
    static bool Failed(int result, const fanlib::FanCurveSet& set);
    void DrawSpeedCurves(const fanlib::FanCurveSet& set, CGXFanGraphControl& chart);
    void DrawEfficiencyLines(const fanlib::FanCurveSet& set, CGXFanGraphControl& chart);
    void DrawPowerLines(const fanlib::FanCurveSet& set, CGXFanGraphControl& chart) const;
    void DrawSoundLines(const fanlib::FanCurveSet& set, CGXFanGraphControl& chart) const;
    // a point every family leaves out: under 100 Pa, the last speed curve's level passed at the
    // tenth step, or left of the reference's end while the reference is 0 there
    bool LeftOut(double x, double y, double r, int step) const;
    // a power or sound line's point on or above the reference, unless left out; the line starts
    // at its first point above 100 Pa
    void AppendAboveReference(QList<CDPoint>& points, double& from, double x, double y, double r, int step) const;

    Calls m_calls;
    std::string m_model;
    int m_seriesFlag;
    double m_maxMotorKw;
    CurveWindow m_reference;
    CurveWindow m_top;
    CurveWindow m_boundary;
    double m_topLevel = 0.0;    // Pa, the last point the speed curves stored
    double m_rightLimit = 0.0;  // m³/h, the end of the top speed curve
};
