#include "sections/other/SilencerSplitters.h"

#include "air/UnitFactors.h"

#include <cmath>

namespace {

constexpr double kPassageWidthMm = 100.0;
constexpr double kSplitterWidthMm = 100.0;
// the pressure drop grows with the velocity to this power
constexpr double kPressureDropExponent = 1.95;

} // namespace

SilencerSplitters ComputeSilencerSplitters(double widthMm, double heightMm, double airFlowM3h)
{
    SilencerSplitters s;
    s.passageWidthMm = kPassageWidthMm;
    s.splitterWidthMm = kSplitterWidthMm;
    s.heightMm = heightMm;
    s.count = qint32(widthMm / (s.passageWidthMm + s.splitterWidthMm));
    // n splitters with n - 1 passages between them; with none the side passages overlap by one
    // passage, which leaves the whole width free
    s.sidePassageWidthMm =
        (widthMm - (s.count * s.splitterWidthMm + (s.count - 1) * s.passageWidthMm)) * 0.5;
    const double area = SilencerFreeArea(s);
    s.freeAreaVelocityMs = area > 0.0 ? airFlowM3h / area / kSecondsPerHour : 0.0;
    return s;
}

double SilencerFreeArea(const SilencerSplitters& s)
{
    return ((2.0 * s.sidePassageWidthMm) / 1000.0 + ((s.count - 1) * s.passageWidthMm) / 1000.0)
           * s.heightMm / 1000.0;
}

double SilencerTablePressureDrop(double v, const std::array<double, 6>& p)
{
    if (v < 4.0)
        return v * 0.25 * p[0];
    // from 4 m/s each half metre per second runs from one value of the row to the next
    for (std::size_t i = 0; i < 4; ++i) {
        const double from = 4.0 + 0.5 * double(i);
        if (v < from + 0.5)
            return p[i] + (v - from) * 2.0 * (p[i + 1] - p[i]);
    }
    return p[4];
}

double SilencerPressureDrop(double lengthCoefficient, double catalogueCoefficient,
                            double catalogueDivisor, double airFlowM3h)
{
    if (catalogueDivisor == 0.0)
        return 0.0;
    return lengthCoefficient
           * std::pow(catalogueCoefficient * (airFlowM3h / kSecondsPerHour) / catalogueDivisor, kPressureDropExponent);
}
