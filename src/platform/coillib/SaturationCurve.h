#pragma once

#include <functional>
#include <vector>

// A smooth function of temperature tabulated once and read by cubic Hermite interpolation, with
// the derivative of the interpolant as its slope. The coil rows ask for saturated-air enthalpy
// and humidity ratio, and their inverse, thousands of times a design: the table replaces an
// exponential and a numerical derivative per call. The interpolation error is bounded by
// step⁴/384 · f⁗: nodes every 0.1 K keep a saturation law within a few parts in 1e8 up to 95 °C.
namespace coillib {

class SaturationCurve
{
public:
    // f tabulated on [lowC, highC] every stepK; f must be smooth there
    SaturationCurve(const std::function<double(double)>& f, double lowC, double highC, double stepK);

    double lowC() const { return m_lowC; }
    double highC() const { return m_highC; }
    // t is clamped to the table's range; NaN gives NaN, as the function would
    double value(double t) const;
    double slope(double t) const;
    // the temperature at which an increasing function reaches v, clamped to the range
    double inverse(double v) const;

private:
    struct Node
    {
        double value;
        double slope;
    };
    std::size_t interval(double t) const;
    double hermite(std::size_t i, double u) const;
    double hermiteSlope(std::size_t i, double u) const;

    double m_lowC;
    double m_highC;
    double m_stepK;
    std::vector<Node> m_nodes;
};

} // namespace coillib
