#pragma once

#include "air/UnitFactors.h"
#include "platform/fanlib/FanRecords.h"

namespace fanlib {

struct CatalogueFan;

// The chart curve sets of one housed fan, x flow in m3/h, y static pressure in Pa, at standard
// air: speed curves from the lowest chartable speed to the speed limit, iso-efficiency lines,
// lines of equal shaft power (the IEC motor ratings) and lines of equal outlet sound power. Each
// line is a polynomial fitted over its own range only.
class FanCurves
{
public:
    static constexpr int kSpeedCurves = 15;
    static constexpr int kEfficiencyLines = 9;
    static constexpr int kPowerLines = 26;
    static constexpr int kSoundLines = 32;

    explicit FanCurves(const CatalogueFan& fan);

    FanCurveSet speedCurves() const;
    FanCurveSet efficiencyLines() const;
    FanCurveSet powerLines() const;
    FanCurveSet soundLines() const;

    // the speed whose curve makes 110 Pa at 90 % of the flow range: the lowest curve drawn
    double lowTipSpeed() const { return m_lowTipSpeed; }

private:
    // a least-squares polynomial through points, in x / xTo so that large flows stay well conditioned
    static FanCurve fit(double value, const std::vector<std::pair<double, double>>& points);
    double flowScale(double tipSpeed) const; // m3/h per unit of phi at a tip speed

    const CatalogueFan& m_fan;
    double m_lowTipSpeed;
};

} // namespace fanlib
