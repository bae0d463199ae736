// The row model against closed forms worked out by hand: an isothermal dry coil and the
// counterflow limit of a deep dry coil.
#include "air/CGas.h"
#include "platform/coillib/CoilBody.h"
#include "platform/coillib/CoilCatalogue.h"
#include "platform/coillib/CoilFluids.h"
#include "platform/coillib/LiquidCoilRating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace coillib;

constexpr double pi = std::numbers::pi;

struct Sample
{
    // Must stay declared before geometry: members are initialised in declaration order, and the
    // reference below is read out of this catalogue.
    CoilCatalogue catalogue = CoilCatalogue::builtIn();
    CoilAir air;
    const GeometryData& geometry = *catalogue.geometry(2);

    CoilSurface surface(int rows) const
    {
        // Width 1200 mm, height 900 mm, fin pitch 2.5 mm and thickness 0.11 mm, tube wall 0.40 mm,
        // then conductivities 220 for fins and 390 for tubes. The hand formulas repeat these
        // figures in metres, so a change here must be made there too.
        return CoilSurface::build(geometry, rows, 1200, 900, 2.5, 0.11, 0.40, 220, 390);
    }
};

// Fin efficiency of the equivalent circular fin (Schmidt), from the drawing values.
double handSurfaceEfficiency(double h, int rows)
{
    const double pt = 0.030;
    const double pl = 0.02598;
    const double tf = 0.11e-3;
    // Collar radius: the tube plus one fin thickness all round, (12.45 + 0.22) / 2 = 6.335 mm.
    const double r = (12.45e-3 + 2 * tf) / 2;
    const double xm = pt / 2;
    const double xl = 0.5 * std::sqrt(xm * xm + pl * pl);
    // With these pitches xl comes out at 15 mm, equal to xm, so the root is that of 0.7 and the
    // radius ratio req is about 2.52.
    const double req = 1.27 * xm / r * std::sqrt(xl / xm - 0.3);
    const double phi = (req - 1) * (1 + 0.35 * std::log(req));
    const double m = std::sqrt(2 * h / (220 * tf));
    const double finEff = std::tanh(m * r * phi) / (m * r * phi);
    // fin share of the air-side area
    const double fins = std::floor(1.2 / 2.5e-3);
    const double holes = 30.0 * rows * pi * (2 * r) * (2 * r) / 4;
    const double finArea = 2 * fins * (0.9 * rows * pl - holes);
    const double tubeArea = 30.0 * rows * pi * 2 * r * (1.2 - fins * tf);
    // Only the fin share loses efficiency; bare tube counts as 1. Both areas grow in proportion to
    // rows, so the result depends on rows only through h.
    return 1 - finArea / (finArea + tubeArea) * (1 - finEff);
}

TEST(CoilRowModel, IsothermalDryCoilDecaysByTheRowNumberOfTransferUnits)
{
    const Sample s;
    const int rows = 4;
    const CoilSurface surface = s.surface(rows);
    const double dryAir = 3.0;
    const CoilBody body(s.air, surface, s.geometry, s.air.state(10, 0), dryAir);
    // Conductance of one row, not of the coil, because the march takes the rows one at a time.
    const double inside = 2500.0 * surface.innerArea / rows;
    const RowMarch march = body.rows.marchIsothermal(45, inside);

    // The film coefficient is taken from the model, so this test checks the fin efficiency, the
    // resistances and the march, but not the air-side correlation.
    const double h = body.rows.airSide().heatTransfer;
    const double outer = handSurfaceEfficiency(h, rows) * h * surface.outerArea / rows;
    const double wall = std::log(12.45 / 11.65) / (2 * pi * 390 * 1.2 * 30);
    const double ua = 1 / (1 / outer + wall + 1 / inside);
    const double airRate = dryAir * CGas().GetSpecificHeat(10, 0, 1.013);
    const double expected = 45 + (10 - 45) * std::exp(-rows * ua / airRate);
    // Comparing the remaining differences to 45 makes the tolerance relative: 0.2 % of what is
    // left, however close the air has come to the wall temperature.
    EXPECT_NEAR((march.out.t - 45) / (expected - 45), 1.0, 2e-3);
    EXPECT_EQ(march.wetRows, 0);
}

TEST(CoilRowModel, DeepDryCoilApproachesCounterflow)
{
    // rows of cross-flow in counter-cross arrangement: the overall effectiveness tends to that of
    // a counterflow exchanger of the same total NTU and rate ratio
    const Sample s;
    const CoilLiquid water(s.catalogue, GlycolFamily::None, 0);
    const double dryAir = 3.0;
    const double massFlow = 2.0;
    const int circuits = 15;
    for (int rows : {4, 8}) {
        const CoilSurface surface = s.surface(rows);
        const CoilBody body(s.air, surface, s.geometry, s.air.state(10, 0), dryAir);
        const LiquidCoilRating rating(s.catalogue, body.rows, surface, s.geometry, water, 60);
        const std::optional<LiquidRating> r = rating.rate(massFlow, circuits);
        ASSERT_TRUE(r);

        // UA of one row by hand: fins, wall and a Gnielinski tube side at the mean water temperature
        const LiquidProperties p = WaterProperties(0.5 * (60 + r->fluidOutlet));
        // The hand calculation needs the rated outlet for its mean temperature, so it can only
        // follow a successful rating.
        const double d = 11.65e-3;
        const double v = massFlow / p.density / (circuits * pi * d * d / 4);
        const double re = p.density * v * d / p.viscosity;
        const double pr = p.cp * p.viscosity / p.conductivity;
        const double xi = std::pow(1.8 * std::log10(re) - 1.5, -2.0);
        // Keeps the case well inside turbulent flow, where the formula below applies.
        ASSERT_GT(re, 1e4);
        const double nu = xi / 8 * (re - 1000) * pr / (1 + 12.7 * std::sqrt(xi / 8) * (std::pow(pr, 2.0 / 3.0) - 1));
        const double inside = nu * p.conductivity / d * (30.0 * pi * d * 1.2);
        const double h = body.rows.airSide().heatTransfer;
        const double outer = handSurfaceEfficiency(h, rows) * h * surface.outerArea / rows;
        const double wall = std::log(12.45 / 11.65) / (2 * pi * 390 * 1.2 * 30);
        const double uaRow = 1 / (1 / outer + wall + 1 / inside);

        const double airRate = dryAir * CGas().GetSpecificHeat(10, 0, 1.013);
        const double fluidRate = massFlow * p.cp;
        const double cmin = std::min(airRate, fluidRate);
        const double cr = cmin / std::max(airRate, fluidRate);
        const double ntu = rows * uaRow / cmin;
        // This form is 0/0 at equal capacity rates, so the flows must keep cr away from 1.
        const double counterflow = (1 - std::exp(-ntu * (1 - cr))) / (1 - cr * std::exp(-ntu * (1 - cr)));
        // 50 is the inlet difference, 60 - 10, and fabs leaves the sign convention of the heat out
        // of the check.
        const double eps = std::fabs(r->heatToAir) / (cmin * 50);
        // A finite number of cross-flow rows stays below the counterflow limit, so this bound is
        // strict while the next line checks closeness.
        EXPECT_LT(eps, counterflow) << rows << " rows";
        EXPECT_NEAR(eps / counterflow, 1.0, 0.02) << rows << " rows";
    }
}

} // namespace
