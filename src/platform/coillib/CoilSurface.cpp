/*
 * Turns catalogue dimensions into the areas and diameters of a finned coil, and supplies the
 * heat-transfer and friction correlations that use them. `build` converts mm to m and fills the
 * fields in dependency order: tube count, then areas, then free flow, then hydraulic diameter and
 * fin shape factor. The remaining functions only read the finished surface or plain numbers, so
 * nothing may be called on it before `build` has run.
 */
#include "platform/coillib/CoilSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace coillib {

CoilSurface CoilSurface::build(const GeometryData& geometry, int rows, double lengthMm, double heightMm, double finPitchMm,
                               double finThicknessMm, double tubeWallMm, double finConductivity, double tubeConductivity)
{
    constexpr double pi = std::numbers::pi;
    CoilSurface s;
    s.rows = rows;
    s.tubePitch = geometry.tubePitchMm / 1000.0;
    s.rowPitch = geometry.rowPitchMm / 1000.0;
    // Only whole tube pitches count: 610 mm at 25.4 mm gives 24 tubes and a rated height of 609.6
    // mm. The small addend stops rounding from losing a tube when the height is an exact multiple.
    s.tubesPerRow = int(std::floor(heightMm / geometry.tubePitchMm + 1e-9));
    s.height = s.tubesPerRow * s.tubePitch;
    s.length = lengthMm / 1000.0;
    s.tubeOd = geometry.tubeOdMm / 1000.0;
    s.finThickness = finThicknessMm / 1000.0;
    s.finPitch = finPitchMm / 1000.0;
    s.collarDiameter = s.tubeOd + 2.0 * s.finThickness;
    s.innerDiameter = s.tubeOd - 2.0 * tubeWallMm / 1000.0;
    s.finConductivity = finConductivity;
    s.tubeConductivity = tubeConductivity;

    const double depth = rows * s.rowPitch;
    const double holes = s.tubesTotal() * pi * s.collarDiameter * s.collarDiameter / 4.0;
    s.finCount = std::floor(s.length / s.finPitch);
    s.finArea = 2.0 * s.finCount * (s.height * depth - holes);
    s.tubeArea = s.tubesTotal() * pi * s.collarDiameter * (s.length - s.finCount * s.finThickness);
    s.outerArea = s.finArea + s.tubeArea;
    s.faceArea = s.height * s.length;
    // Air is throttled either between two tubes of a row or through the two diagonal gaps behind
    // them, whichever is narrower. With pitch 25, row pitch 21.65 and collar 10.2 mm that is
    // min(14.8, 29.6) = 14.8 mm.
    const double gap = std::min(s.tubePitch - s.collarDiameter,
                                2.0 * (std::hypot(s.tubePitch / 2.0, s.rowPitch) - s.collarDiameter));
    s.sigma = gap * (s.finPitch - s.finThickness) / (s.tubePitch * s.finPitch);
    s.freeFlowArea = s.sigma * s.faceArea;
    s.hydraulicDiameter = 4.0 * s.freeFlowArea * depth / s.outerArea;
    s.innerArea = s.tubesTotal() * pi * s.innerDiameter * s.length;

    // Schmidt's equivalent circular fin for a staggered bank
    const double r = s.collarDiameter / 2.0;
    const double xm = s.tubePitch / 2.0;
    const double xl = 0.5 * std::hypot(s.tubePitch / 2.0, s.rowPitch);
    // The same dimensions give a radius ratio of about 2.60 and a factor of about 2.14. The floor
    // keeps the square root real for very tight row pitches.
    const double ratio = 1.27 * xm / r * std::sqrt(std::max(xl / xm - 0.3, 1e-6));
    s.schmidtPhi = (ratio - 1.0) * (1.0 + 0.35 * std::log(ratio));
    return s;
}

double CoilSurface::wallResistancePerRow() const
{
    // The tubes of one row conduct in parallel, hence the division by their number.
    return std::log(tubeOd / innerDiameter) / (2.0 * std::numbers::pi * tubeConductivity * length * tubesPerRow);
}

double CoilSurface::finEfficiency(double h) const
{
    const double m = std::sqrt(2.0 * std::max(h, 0.0) / (finConductivity * finThickness));
    const double arg = m * collarDiameter / 2.0 * schmidtPhi;
    // tanh(x)/x tends to 1, so the limit replaces 0/0 when h is zero.
    return arg < 1e-9 ? 1.0 : std::tanh(arg) / arg;
}

AirSideCoefficients AirSide(const CoilSurface& s, double massFlow, double cp, double viscosity, double conductivity,
                            double factorJ, double factorF)
{
    AirSideCoefficients a;
    a.massVelocity = massFlow / s.freeFlowArea;
    a.reynolds = a.massVelocity * s.collarDiameter / viscosity;
    a.outsideRange = a.reynolds < 300.0 || a.reynolds > 20000.0;
    const double re = a.reynolds;
    // Only the logarithm is held to the correlation's range; the powers below use the actual
    // Reynolds number, and outsideRange tells the caller.
    const double lnRe = std::log(std::clamp(re, 300.0, 20000.0));
    const double n = std::min(s.rows, 6);
    const double fpDc = s.finPitch / s.collarDiameter;
    const double fpDh = s.finPitch / s.hydraulicDiameter;
    const double fpPt = s.finPitch / s.tubePitch;
    const double ptPl = s.tubePitch / s.rowPitch;
    // A single row has its own correlation; deeper coils use the one below.
    if (n == 1) {
        const double p1 = 1.9 - 0.23 * lnRe;
        const double p2 = -0.236 + 0.126 * lnRe;
        a.colburn = 0.108 * std::pow(re, -0.29) * std::pow(ptPl, p1) * std::pow(fpDc, -1.084) * std::pow(fpDh, -0.786)
                    * std::pow(fpPt, p2);
    } else {
        const double p3 = -0.361 - 0.042 * n / lnRe + 0.158 * std::log(n * std::pow(fpDc, 0.41));
        const double p4 = -1.224 - 0.076 * std::pow(s.rowPitch / s.hydraulicDiameter, 1.42) / lnRe;
        const double p5 = -0.083 + 0.058 * n / lnRe;
        const double p6 = -5.735 + 1.21 * std::log(std::exp(lnRe) / n);
        a.colburn = 0.086 * std::pow(re, p3) * std::pow(n, p4) * std::pow(fpDc, p5) * std::pow(fpDh, p6) * std::pow(fpPt, -0.93);
    }
    const double f1 = -0.764 + 0.739 * ptPl + 0.177 * fpDc - 0.00758 / n;
    const double f2 = -15.689 + 64.021 / lnRe;
    const double f3 = 1.696 - 15.695 / lnRe;
    // factorF is already inside `fanning`, whereas `colburn` stays unscaled and factorJ enters
    // only through heatTransfer.
    a.fanning = factorF * 0.0267 * std::pow(re, f1) * std::pow(ptPl, f2) * std::pow(fpDc, f3);
    const double prandtl = cp * viscosity / conductivity;
    a.heatTransfer = factorJ * a.colburn * a.massVelocity * cp / std::pow(prandtl, 2.0 / 3.0);
    return a;
}

double AirPressureDrop(const CoilSurface& s, const AirSideCoefficients& a, double densityIn, double densityOut)
{
    const double g = a.massVelocity;
    // Averages specific volumes, not densities: 1.2 and 1.1 give 1.148. The acceleration term
    // below turns negative when the air is cooled and grows denser.
    const double mean = 2.0 / (1.0 / densityIn + 1.0 / densityOut);
    return g * g / (2.0 * densityIn)
           * ((1.0 + s.sigma * s.sigma) * (densityIn / densityOut - 1.0) + a.fanning * s.outerArea / s.freeFlowArea * densityIn / mean);
}

double TubeNusselt(double reynolds, double prandtl, double diameterOverLength)
{
    const auto laminar = [&](double re) {
        // At vanishing flow this tends to −0.7, whose cube cancels the 0.7 term and leaves a
        // Nusselt number of 3.66.
        const double developing = 1.615 * std::cbrt(re * prandtl * diameterOverLength) - 0.7;
        return std::cbrt(3.66 * 3.66 * 3.66 + 0.7 * 0.7 * 0.7 + developing * developing * developing);
    };
    const auto turbulent = [&](double re) {
        const double xi = std::pow(1.8 * std::log10(re) - 1.5, -2.0);
        return xi / 8.0 * (re - 1000.0) * prandtl / (1.0 + 12.7 * std::sqrt(xi / 8.0) * (std::pow(prandtl, 2.0 / 3.0) - 1.0));
    };
    if (reynolds <= 2300.0)
        return laminar(std::max(reynolds, 1e-6));
    if (reynolds >= 1e4)
        return turbulent(reynolds);
    const double gamma = (reynolds - 2300.0) / (1e4 - 2300.0);
    // Both ends are evaluated at the limits of the bridge, so there is no jump; Re 6150 weights
    // them equally.
    return (1.0 - gamma) * laminar(2300.0) + gamma * turbulent(1e4);
}

double TubeDarcyFactor(double reynolds, double relativeRoughness)
{
    const double re = std::max(reynolds, 1e-6);
    const double a = std::pow(2.457 * std::log(1.0 / (std::pow(7.0 / re, 0.9) + 0.27 * relativeRoughness)), 16.0);
    const double b = std::pow(37530.0 / re, 16.0);
    // One formula covers every regime; at Re 1000 the first term dominates and gives 64/Re =
    // 0.064.
    return 8.0 * std::pow(std::pow(8.0 / re, 12.0) + std::pow(a + b, -1.5), 1.0 / 12.0);
}

} // namespace coillib
