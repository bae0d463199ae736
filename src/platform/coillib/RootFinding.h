#pragma once

#include <cmath>
#include <optional>
#include <utility>

// Bracketing solvers of the coil engine: every root search starts from a sign change, every loop
// has a cap.
namespace coillib {

// Brent's method on [a, b] with f(a), f(b) of opposite signs (or one of them 0). Stops when
// |f| <= fTolerance or the bracket is narrower than xTolerance; nullopt after maxIterations.
template <typename F>
std::optional<double> BrentRoot(F&& f, double a, double b, double fa, double fb, double xTolerance, double fTolerance,
                                int maxIterations)
{
    if (fa == 0.0)
        return a;
    if (fb == 0.0)
        return b;
    if ((fa > 0) == (fb > 0))
        return std::nullopt;
    double c = a, fc = fa, d = b - a, e = d;
    for (int i = 0; i < maxIterations; ++i) {
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol = 2.0 * 1e-15 * std::fabs(b) + 0.5 * xTolerance;
        const double m = 0.5 * (c - b);
        if (std::fabs(fb) <= fTolerance || std::fabs(m) <= tol)
            return b;
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            double p, q;
            const double s = fb / fa;
            if (a == c) {
                p = 2.0 * m * s;
                q = 1.0 - s;
            } else {
                const double qq = fa / fc;
                const double r = fb / fc;
                p = s * (2.0 * m * qq * (qq - r) - (b - a) * (r - 1.0));
                q = (qq - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0)
                q = -q;
            else
                p = -p;
            if (2.0 * p < std::fmin(3.0 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = m;
                e = m;
            }
        } else {
            d = m;
            e = m;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : (m > 0 ? tol : -tol);
        fb = f(b);
        if (!std::isfinite(fb))
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace coillib
