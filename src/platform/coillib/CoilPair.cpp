// The run-around pair: two water or glycol coils on one pumped loop, coil 1 in the outdoor air.
#include "platform/coillib/CoilEngine.h"

#include "air/UnitFactors.h"
#include "platform/coillib/CoilBody.h"
#include "platform/coillib/CoilCodes.h"
#include "platform/coillib/CoilProduct.h"
#include "platform/coillib/CoilRequest.h"
#include "platform/coillib/LiquidCoilRating.h"
#include "platform/coillib/RootFinding.h"

#include <algorithm>
#include <limits>
#include <cmath>
#include <optional>

namespace coillib {

namespace {

constexpr double kReferenceCold = 5.0;   // ecodesign dry reference, °C
constexpr double kReferenceWarm = 25.0;

// One coil's checked input, filled by readCoil. The pointers refer to catalogue entries. When
// sizes follow the unit, widthMm is rewritten in each pass of run; circuitsGiven of 0 asks for a
// chosen count.
struct PairCoilData
{
    const GeometryData* geometry = nullptr;
    const FinMaterialData* fin = nullptr;
    const TubeMaterialData* tube = nullptr;
    const FrameMaterialData* frame = nullptr;
    double widthMm = 0;
    double heightMm = 0;
    double finPitchMm = 0;
    double finThicknessMm = 0;
    double tubeWallMm = 0;
    int rows = 0;
    int circuitsGiven = 0;
    AirState inlet;
    double dryAirFlow = 0;
};

// The steady state of the loop. The fluid entering coil 2 is coil[0].fluidOutlet, so one inlet
// temperature is enough. Despite its name, hot may be the colder side when the outdoor air is the
// warmer one.
struct LoopSolution
{
    LiquidRating coil[2];
    double hot = 0;  // fluid entering coil 1
};

// Works for a single rating and holds references to the catalogue, air and input, which must
// outlive it. The order matters: readCoil fills m_coils, body builds m_design and m_dry from them,
// circuitsFor sets m_circuits, and after that closedFormEfficiency and solveLoop can run.
class PairRating
{
public:
    PairRating(const CoilCatalogue& catalogue, const CoilAir& air, const PairRatingInput& in)
        : m_catalogue(catalogue)
        , m_air(air)
        , m_in(in)
        , m_liquid(catalogue, family(in), percent(in))
    {
    }

    int run(PairRatingResult& out);

private:
    static double percent(const PairRatingInput& in)
    {
        // The first field wins when positive; otherwise the second decides, even if it is
        // negative, which run then rejects.
        return in[PairIn::GlycolPercentOddKinds] > 0 ? in[PairIn::GlycolPercentOddKinds] : in[PairIn::GlycolPercentEvenKinds];
    }
    static GlycolFamily family(const PairRatingInput& in)
    {
        // Family code 0 counts as propylene here, so the percent alone decides whether the loop
        // holds plain water.
        return in[PairIn::GlycolFamily] == 2.0 ? GlycolFamily::Ethylene : GlycolFamily::Propylene;
    }
    bool readCoil(int coil, PairCoilData& data) const;
    std::unique_ptr<CoilBody> body(const PairCoilData& data, const AirState& inlet, double dryAirFlow) const;
    LiquidCoilRating rater(const CoilBody& b, const PairCoilData& data, double fluidInlet) const
    {
        return LiquidCoilRating(m_catalogue, b.rows, b.surface, *data.geometry, m_liquid, fluidInlet);
    }
    std::optional<LoopSolution> solveLoop(const CoilBody& one, const CoilBody& two, double massFlow) const;
    double closedFormEfficiency(double loopRate) const;
    int circuitsFor(int coil, double massFlow, bool& dpAbove) const;
    void fillCoil(int coil, const CoilBody& b, const LiquidRating& r, double fluidInlet, double efficiency, PairRatingResult& out) const;

    const CoilCatalogue& m_catalogue;
    const CoilAir& m_air;
    const PairRatingInput& m_in;
    CoilLiquid m_liquid;
    PairCoilData m_coils[2];
    std::unique_ptr<CoilBody> m_design[2];  // design air states
    std::unique_ptr<CoilBody> m_dry[2];     // dry 5 °C air at each coil's own flow
    int m_circuits[2] = {0, 0};
    // loop flows in l/h are volumes at the mean of the two reference air temperatures
    double m_referenceTemperature = 0.5 * (kReferenceCold + kReferenceWarm);
};

// Takes the coil number 1 or 2 of the input record, while the other methods index from 0. A false
// return makes run report invalid input.
bool PairRating::readCoil(int coil, PairCoilData& s) const
{
    const auto field = [&](PairIn::Offset f) { return m_in[PairRatingInput::coilField(coil, f)]; };
    const CoilLimits& limits = m_catalogue.limits;
    const int geometry = CodeOf(field(PairIn::CoilGeometry));
    s.geometry = geometry == 13 ? nullptr : m_catalogue.geometry(geometry);
    s.fin = m_catalogue.fin(CodeOf(field(PairIn::CoilFinMaterial)));
    s.tube = m_catalogue.tube(CodeOf(field(PairIn::CoilTubeMaterial)));
    if (!s.geometry || !s.fin || !s.tube)
        return false;
    s.frame = &m_catalogue.frame(CodeOf(field(PairIn::CoilFrame)));
    s.finPitchMm = field(PairIn::CoilFinPitch);
    s.finThicknessMm = field(PairIn::CoilFinThickness);
    s.tubeWallMm = field(PairIn::CoilTubeWall);
    // The fins must leave at least the clearance between them, and a wall of at most a quarter of
    // the tube diameter leaves a bore of at least half of it: a 12 mm tube allows 3 mm walls and a
    // 6 mm bore.
    if (!(s.finPitchMm >= limits.finPitchMin && s.finPitchMm <= limits.finPitchMax) || !(s.finThicknessMm > 0)
        || s.finThicknessMm >= s.finPitchMm - limits.finClearance || !(s.tubeWallMm > 0) || s.tubeWallMm > s.geometry->tubeOdMm / 4)
        return false;
    s.rows = RoundHalfUp(field(PairIn::CoilRows));
    if (s.rows < 1 || s.rows > limits.ratingRowsMax)
        return false;
    // Clamped before rounding so that a huge value cannot overflow the int; a negative count
    // becomes 0, meaning chosen by circuitsFor.
    s.circuitsGiven = RoundHalfUp(std::clamp(field(PairIn::CoilCircuits), 0.0, 1e6));
    s.widthMm = field(PairIn::CoilWidth);
    s.heightMm = field(PairIn::CoilHeight);
    // Takes 50 mm off the unit height and keeps whole tube pitches: 640 mm at a 30 mm pitch gives
    // 590 / 30, thus 19 tubes and 570 mm.
    if (m_in[PairIn::SizesFollowUnit] == 1.0)
        s.heightMm = std::floor((s.heightMm - 50.0) / s.geometry->tubePitchMm) * s.geometry->tubePitchMm;
    if (!(s.widthMm > 0 && s.widthMm < 1e5) || !(s.heightMm >= s.geometry->tubePitchMm && s.heightMm < 1e5))
        return false;
    const double t = field(PairIn::CoilAirTemperature);
    double rh = 0;
    double x = 0;
    if (!(t >= -60 && t <= 100) || !InletHumidity(t, field(PairIn::CoilAirRelativeHumidity), 0, 0, rh, x))
        return false;
    s.inlet = m_air.state(t, x);
    // The volume flow is converted at the standard density, not that of the inlet state, so the
    // mass flow does not change with air temperature or humidity.
    s.dryAirFlow = kStandardAirDensityKgM3 * field(PairIn::CoilAirFlow) / kSecondsPerHour;
    return s.dryAirFlow > 0;
}

std::unique_ptr<CoilBody> PairRating::body(const PairCoilData& s, const AirState& inlet, double dryAirFlow) const
{
    // Reads the current widthMm, so bodies must be rebuilt after run changes it. The inlet and air
    // flow are parameters so that the same coil can also be built for the reference states.
    const CoilSurface surface = CoilSurface::build(*s.geometry, s.rows, s.widthMm, s.heightMm, s.finPitchMm, s.finThicknessMm,
                                                   s.tubeWallMm, s.fin->conductivity, s.tube->conductivity);
    return std::make_unique<CoilBody>(m_air, surface, *s.geometry, inlet, dryAirFlow);
}

std::optional<LoopSolution> PairRating::solveLoop(const CoilBody& one, const CoilBody& two, double massFlow) const
{
    LoopSolution solution;
    // One trip round the loop: coil 1 is rated with the guessed inlet, its outlet feeds coil 2,
    // and the result is how far coil 2's outlet misses the guess. Zero means the loop is closed.
    // NaN marks a coil that could not be rated.
    const auto around = [&](double hot) {
        const std::optional<LiquidRating> first = rater(one, m_coils[0], hot).rate(massFlow, m_circuits[0]);
        if (!first)
            return std::numeric_limits<double>::quiet_NaN();
        const std::optional<LiquidRating> second = rater(two, m_coils[1], first->fluidOutlet).rate(massFlow, m_circuits[1]);
        if (!second)
            return std::numeric_limits<double>::quiet_NaN();
        solution.coil[0] = *first;
        solution.coil[1] = *second;
        return second->fluidOutlet - hot;
    };
    // The two air inlets bracket the root: fluid entering as cold as the colder air can only gain
    // heat on its way round, and fluid as warm as the warmer air can only lose it, so the miss
    // changes sign between them.
    const double low = std::min(one.rows.inlet().t, two.rows.inlet().t);
    const double high = std::max(one.rows.inlet().t, two.rows.inlet().t);
    const double fLow = around(low);
    const double fHigh = around(high);
    if (!std::isfinite(fLow) || !std::isfinite(fHigh))
        return std::nullopt;
    const std::optional<double> hot = BrentRoot(around, low, high, fLow, fHigh, 1e-9, 1e-5, 60);
    // Evaluated once more at the root, because each trial overwrites solution and the last one
    // need not have been the root itself.
    if (!hot || !std::isfinite(around(*hot)))
        return std::nullopt;
    solution.hot = *hot;
    return solution;
}

// Dry pair effectiveness from each coil's own effectiveness at the loop capacity rate (liquid-
// coupled exchangers, Kays & London).
double PairRating::closedFormEfficiency(double loopRate) const
{
    const double cp = m_liquid.at(m_referenceTemperature).cp;
    const double massFlow = loopRate / cp;
    const double airMin = std::min(m_dry[0]->rows.airRate(), m_dry[1]->rows.airRate());
    // The inverse of the pair's effectiveness is the sum of both coils' terms less airMin /
    // loopRate. With all capacity rates equal and both coils at 0.7, that is 2 / 0.7 - 1 = 1.857,
    // an effectiveness of about 0.538.
    double sum = -airMin / loopRate;
    for (int k = 0; k < 2; ++k) {
        const std::optional<LiquidRating> r = rater(*m_dry[k], m_coils[k], kReferenceWarm).rate(massFlow, m_circuits[k]);
        // A loop rate that cannot be rated scores 0, so the search in run moves away from it
        // instead of failing.
        if (!r)
            return 0.0;
        const double coilMin = std::min(m_dry[k]->rows.airRate(), massFlow * r->meanCp);
        // Heat moved over the most that could be moved: the smaller capacity rate times the 20 K
        // between 25 °C fluid and the 5 °C air of m_dry.
        const double eps = std::fabs(r->heatToAir) / (coilMin * (kReferenceWarm - kReferenceCold));
        sum += airMin / (eps * coilMin);
    }
    return sum > 0 ? 1.0 / sum : 0.0;
}

int PairRating::circuitsFor(int coil, double massFlow, bool& dpAbove) const
{
    const PairCoilData& s = m_coils[coil];
    const int tubes = m_design[coil]->surface.tubesPerRow;
    // A given count is limited to one circuit per tube of a row and is not tested against the
    // pressure drop, so it leaves dpAbove alone.
    if (s.circuitsGiven > 0)
        return std::min(s.circuitsGiven, tubes);
    const double maxDrop = m_in[PairIn::PairMaxFluidPressureDrop] > 0 ? m_in[PairIn::PairMaxFluidPressureDrop]
                                                                       : m_catalogue.limits.defaultPairMaxPressureDrop;
    const int n = rater(*m_design[coil], s, m_referenceTemperature).circuitsWithin(massFlow, maxDrop, m_catalogue.limits.velocityMax);
    // No count keeps within the limits, so the largest possible one is used and flagged. The flag
    // is set here but not cleared; the caller resets it before asking for both coils.
    if (n == 0) {
        dpAbove = true;
        return tubes;
    }
    return n;
}

void PairRating::fillCoil(int coil, const CoilBody& b, const LiquidRating& r, double fluidInlet, double efficiency,
                          PairRatingResult& out) const
{
    // Coil is 0 or 1 here, while the result fields are numbered 1 and 2. The connection and
    // designation arrays further down keep the zero-based index.
    const int k = coil + 1;
    const PairCoilData& s = m_coils[coil];
    const CoilSurface& surface = b.surface;
    const AirOutletFigures airOut = b.airOutlet(m_air, r.march, r.heatToAir);
    const auto set = [&](PairCoilOut::Offset f, double v) { out[PairRatingResult::coilField(k, f)] = v; };
    const auto setBlock = [&](PairGeometryOut::Offset f, double v) { out[PairRatingResult::geometryField(k, f)] = v; };
    set(PairCoilOut::CoilEfficiency, efficiency);
    set(PairCoilOut::CoilCapacityKW, std::fabs(r.heatToAir) / 1000.0);
    set(PairCoilOut::CoilRowsOut, surface.rows);
    set(PairCoilOut::CoilCircuitsOut, r.circuits);
    set(PairCoilOut::CoilFluidVelocity, r.velocity);
    set(PairCoilOut::CoilFluidPressureDropKPa, r.pressureDropKPa);
    set(PairCoilOut::CoilFluidFlowLh, r.massFlow / m_liquid.at(m_referenceTemperature).density * 3.6e6);
    set(PairCoilOut::CoilFluidInletTemperature, fluidInlet);
    set(PairCoilOut::CoilFluidOutletTemperature, r.fluidOutlet);
    set(PairCoilOut::CoilOutletAirTemperature, r.march.out.t);
    set(PairCoilOut::CoilOutletRelativeHumidity, airOut.relativeHumidity);
    set(PairCoilOut::CoilAirPressureDropPa, airOut.pressureDropPa);
    set(PairCoilOut::CoilCondensateKgh, airOut.condensateKgh);
    set(PairCoilOut::CoilSurface, surface.outerArea);
    set(PairCoilOut::CoilSensibleRatio, airOut.sensibleRatio);

    // Uses the coil's actual fluid inlet temperature, whereas run settles the header allowance at
    // the reference temperature.
    const ConnectionChoice connection = rater(b, s, fluidInlet).connection(r.massFlow);
    ProductInput product;
    product.surface = &surface;
    product.fin = s.fin;
    product.tube = s.tube;
    product.frame = s.frame;
    product.circuits = r.circuits;
    product.connectionOdMm = connection.odMm;
    product.heatingLength = false;
    const ProductFigures p = ProductOf(product);
    set(PairCoilOut::CoilPrice, p.price);
    set(PairCoilOut::CoilOverallWidth, p.overallLength);
    set(PairCoilOut::CoilOverallHeight, p.overallHeight);
    setBlock(PairGeometryOut::BlockCoilDepth, p.coilDepth);
    setBlock(PairGeometryOut::BlockRowsDepth, p.rowsDepth);
    setBlock(PairGeometryOut::BlockConnectionPosition, p.connectionPosition);
    setBlock(PairGeometryOut::BlockSectionLength, p.sectionLength);
    setBlock(PairGeometryOut::BlockFinThickness, s.finThicknessMm);
    setBlock(PairGeometryOut::BlockTubeWall, s.tubeWallMm);
    setBlock(PairGeometryOut::BlockWeightKg, p.weightKg);
    setBlock(PairGeometryOut::BlockInternalVolumeM3, p.internalVolumeM3);
    out.connection[std::size_t(coil)] = connection.text;
    // The height is given as whole tubes times the pitch, which can be less than the height
    // entered.
    out.designation[std::size_t(coil)] = Designation(CoilPrefix::Pair, s.geometry->name, surface.rows, s.widthMm,
                                                     surface.tubesPerRow * s.geometry->tubePitchMm, s.finPitchMm, r.circuits, connection.text);
}

int PairRating::run(PairRatingResult& out)
{
    const double glycolPercent = percent(m_in);
    const double familyCode = m_in[PairIn::GlycolFamily];
    if (glycolPercent < 0 || glycolPercent > m_catalogue.limits.glycolPercentMax || !(familyCode == 0 || familyCode == 1 || familyCode == 2)
        || m_in[PairIn::LoopFlowLh] < 0)
        return PairInvalidInput;
    const bool followUnit = m_in[PairIn::SizesFollowUnit] == 1.0;
    for (int k = 0; k < 2; ++k) {
        if (!readCoil(k + 1, m_coils[k]))
            return PairInvalidInput;
    }

    // Kept apart because widthMm is overwritten in the first pass and the second must start from
    // the unit width again.
    const double unitWidth[2] = {m_coils[0].widthMm, m_coils[1].widthMm};
    double connectionOd[2] = {0, 0};
    // The first pass assumes the smallest connection, since the flow that sizes the real one is
    // not known yet.
    for (int k = 0; k < 2; ++k)
        connectionOd[k] = PipeConnection(m_catalogue, 0, 1, m_coils[k].geometry->smallestConnection).odMm;

    // the header allowance depends on the connection, the connection on the flow: two passes at most
    bool flowChosen = false;
    bool circuitsChosen = false;
    bool dpAbove = false;
    std::optional<LoopSolution> design;
    double massFlow = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < 2; ++k) {
            PairCoilData& s = m_coils[k];
            // The finned width is what the headers leave, rounded down to 10 mm: 1200 mm less an
            // allowance of 137 mm gives 1060 mm.
            if (followUnit)
                s.widthMm = std::floor((unitWidth[k] - HeaderAllowance(connectionOd[k], s.geometry->tubePitchMm, s.geometry->tubeOdMm)) / 10.0) * 10.0;
            if (!(s.widthMm > 0))
                return PairInvalidInput;
            m_design[k] = body(s, s.inlet, s.dryAirFlow);
            m_dry[k] = body(s, m_air.state(kReferenceCold, 0), s.dryAirFlow);
            const double face = m_design[k]->faceVelocity(m_air);
            // Written as a negated range so that a NaN velocity is rejected too.
            if (!(face >= m_catalogue.limits.faceVelocityMin && face <= m_catalogue.limits.faceVelocityMax))
                return PairInvalidInput;
        }
        const double cp = m_liquid.at(m_referenceTemperature).cp;
        const double density = m_liquid.at(m_referenceTemperature).density;
        const double airMin = std::min(m_dry[0]->rows.airRate(), m_dry[1]->rows.airRate());
        dpAbove = false;
        flowChosen = !(m_in[PairIn::LoopFlowLh] > 0);
        // A free flow starts where the loop's capacity rate equals the smaller air rate. A given
        // one is converted from l/h: 1800 l/h at a density of 1000 is 0.5 kg/s.
        massFlow = flowChosen ? airMin / cp : m_in[PairIn::LoopFlowLh] / 3.6e6 * density;
        // Must come before the search, as closedFormEfficiency reads m_circuits; the counts then
        // stay fixed while the flow varies.
        for (int k = 0; k < 2; ++k)
            m_circuits[k] = circuitsFor(k, massFlow, dpAbove);
        if (flowChosen) {
            // golden section of the loop capacity rate on [0.5, 2] C_min
            const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
            double a = 0.5 * airMin;
            double b = 2.0 * airMin;
            double c = b - ratio * (b - a);
            double d = a + ratio * (b - a);
            double fc = closedFormEfficiency(c);
            double fd = closedFormEfficiency(d);
            // Each step keeps one inner point and its value, so it costs one new evaluation. Ten
            // steps shrink the range from 1.5 to about 0.012 times airMin.
            for (int i = 0; i < 10; ++i) {
                if (fc > fd) {
                    b = d;
                    d = c;
                    fd = fc;
                    c = b - ratio * (b - a);
                    fc = closedFormEfficiency(c);
                } else {
                    a = c;
                    c = d;
                    fc = fd;
                    d = a + ratio * (b - a);
                    fd = closedFormEfficiency(d);
                }
            }
            massFlow = 0.5 * (a + b) / cp;
            // The flag and counts so far belong to the starting flow, so both are redone for the
            // flow found.
            dpAbove = false;
            for (int k = 0; k < 2; ++k)
                m_circuits[k] = circuitsFor(k, massFlow, dpAbove);
        }
        circuitsChosen = m_coils[0].circuitsGiven == 0 || m_coils[1].circuitsGiven == 0;
        design = solveLoop(*m_design[0], *m_design[1], massFlow);
        if (!design)
            return PairNoConvergence;
        bool same = true;
        for (int k = 0; k < 2; ++k) {
            const double od = rater(*m_design[k], m_coils[k], m_referenceTemperature).connection(massFlow).odMm;
            // Both coils must come out with the connection their width was based on; otherwise the
            // new diameters go into the second pass. Sizes that do not follow the unit need no
            // repeat.
            same = same && od == connectionOd[k];
            connectionOd[k] = od;
        }
        if (!followUnit || same)
            break;
    }

    // ecodesign reference: dry, both air mass flows those of coil 1, 5 and 25 °C
    const auto reference1 = body(m_coils[0], m_air.state(kReferenceCold, 0), m_coils[0].dryAirFlow);
    // Coil 2 gets coil 1's air flow on purpose, as the reference demands equal mass flows. Loop
    // flow and circuits remain those of the design.
    const auto reference2 = body(m_coils[1], m_air.state(kReferenceWarm, 0), m_coils[0].dryAirFlow);
    const std::optional<LoopSolution> reference = solveLoop(*reference1, *reference2, massFlow);
    if (!reference)
        return PairNoConvergence;
    // The share of the 20 K spread that coil 1 recovers: air leaving at 18 °C gives 13 / 20 =
    // 0.65.
    const double pairEfficiency = (reference->coil[0].march.out.t - kReferenceCold) / (kReferenceWarm - kReferenceCold);

    const double t1 = m_coils[0].inlet.t;
    const double t2 = m_coils[1].inlet.t;
    // With nearly equal inlets the ratios would divide by almost zero, so both are reported as 0.
    // From -10 and 22 °C, coil 1 air leaving at 12 °C gives 22 / 32, about 0.69.
    const bool spread = std::fabs(t2 - t1) >= 0.1;
    const double eta1 = spread ? (design->coil[0].march.out.t - t1) / (t2 - t1) : 0.0;
    const double eta2 = spread ? (t2 - design->coil[1].march.out.t) / (t2 - t1) : 0.0;
    fillCoil(0, *m_design[0], design->coil[0], design->hot, eta1, out);
    fillCoil(1, *m_design[1], design->coil[1], design->coil[0].fluidOutlet, eta2, out);
    out[PairTailOut::PairEfficiency] = pairEfficiency;
    // These four stay 0 when the sizes were entered directly.
    if (followUnit) {
        out[PairTailOut::Coil1FinnedWidth] = m_coils[0].widthMm;
        out[PairTailOut::Coil1FinnedHeight] = m_design[0]->surface.tubesPerRow * m_coils[0].geometry->tubePitchMm;
        out[PairTailOut::Coil2FinnedWidth] = m_coils[1].widthMm;
        out[PairTailOut::Coil2FinnedHeight] = m_design[1]->surface.tubesPerRow * m_coils[1].geometry->tubePitchMm;
    }
    if (!std::all_of(out.values.begin(), out.values.end(), [](double v) { return std::isfinite(v); }))
        return PairNoConvergence;

    double minimum = m_in[PairIn::MinimumEfficiency];
    // Exactly 1 is still read as a fraction, thus 100 percent, while 68 becomes 0.68.
    if (minimum > 1.0)
        minimum /= 100.0;  // a percentage
    // One code is returned, so the order sets the priority: excess pressure drop hides a missed
    // minimum efficiency, and that hides the notes that the flow or the circuits were chosen.
    if (dpAbove)
        return TargetNotReached;
    if (minimum > 0 && pairEfficiency < minimum)
        return PairBelowMinimumEfficiency;
    if (flowChosen)
        return PairFlowChosen;
    if (circuitsChosen)
        return PairCircuitsChosen;
    return PairRated;
}

} // namespace

int CoilEngine::ratePair(const PairRatingInput& in, PairRatingResult& out) const
{
    out = PairRatingResult{};
    // the ignored fields may hold anything
    for (std::size_t i = 0; i < in.values.size(); ++i) {
        // The field constants are byte offsets into a record of 8-byte doubles, so index 5 is
        // offset 40.
        const int offset = int(i * 8);
        const bool ignored = offset == PairIn::PairUnused0 || offset == PairIn::PairUnused40 || offset == PairIn::PairUnused408
                             || offset == PairIn::PairUnused424 || offset == PairIn::PairUnused432;
        if (!ignored && !std::isfinite(in.values[i]))
            return PairInvalidInput;
    }
    const int code = PairRating(m_catalogue, m_air, in).run(out);
    // Run may fail after fillCoil has written its figures, for instance on a non-finite result, so
    // a negative code clears them all.
    if (code < 0)
        out = PairRatingResult{};
    return code;
}

} // namespace coillib
