#include "sections/humidifiers/AtomiserDesign.h"

#include "air/UnitFactors.h"
#include "platform/values/NumberHelpers.h"
#include "air/CGas.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The pumps of the high-pressure atomiser, smallest first.
constexpr std::array<AtomiserPump, 6> kPumps{{
    {60, 61, 0.4}, {120, 122, 0.6}, {180, 181, 0.8}, {250, 266, 1.2}, {350, 351, 1.5}, {500, 500, 2.5},
}};

constexpr int kMaxCircuits = 4;
constexpr int kMaxRacks = 18;

// One nozzle circuit of the atomiser; all counts are kept as reals, as the sizing rounds them.
struct Circuit
{
    double cumulativeFlow = 0;      // kg/h
    double flow = 0;                // kg/h
    double nozzles = 0;
    double racks = 0;
};

double IntegerPart(double x)
{
    return std::trunc(x);
}

// Evaporation distance (m) of the spray at efficiency j: the air cools along its enthalpy from
// tempin to tempout in 300 steps while the droplets evaporate.
double EvaporationDistance(const CGas& gas, const HighPressureAtomiserInput& in, double h1, double c0,
                           double ma, double v, double g, double j)
{
    const double p = kHumidifierPressureBar;
    const double tempin = in.duty.inletTempC;
    const double dT = (in.duty.outlet.tempC - tempin) / 300.0;
    const double e = c0 / j;
    const double r = ma / (e * 2485.0);
    double d = 0.0;
    for (int i = 0; i < 300; ++i) {
        const double t = tempin + i * dT + dT / 2.0;
        const double phi = gas.GetRHFromEnthalpy(h1, t, p);
        const double ps = gas.GetSaturationPressure(t);
        const double pv = ps * phi / 100.0;
        const double f = (tempin - t) * r;
        if (ps <= pv || f >= 1.1)
            break;
        d = d - (ma * v / e * 1000.0 / 14910.0 * 0.000018 / g * dT)
                    / (std::pow(1.0 - f, 0.666666) * (ps - pv));
    }
    return d;
}

// Spray efficiency by bisection between 0.5 and 0.98, trying 0.98 first, until the evaporation
// distance matches the section length.
double SprayEfficiency(const CGas& gas, const HighPressureAtomiserInput& in, double h1, double c0,
                       double ma, double v, double length)
{
    const double g = 0.003 * std::max(1.0, v);
    double low = 0.5;
    double high = 0.98;
    double j = 0.98;
    double previous = 0.0;
    for (;;) {
        const double d = EvaporationDistance(gas, in, h1, c0, ma, v, g, j);
        if ((d < length && d > 0.0 && previous == 0.0) || std::fabs(d - length) < 0.01
            || high - low < 0.005)
            return j;
        previous = d;
        if (d >= length)
            high = j;
        else
            low = j;
        j = (low + high) / 2.0;
    }
}

// Droplets carried off at high face velocity: full efficiency up to 5 m/s, falling linearly to
// 0.2 at 40 m/s.
double VelocityFactor(double v)
{
    if (v < 5.0)
        return 1.0;
    if (v > 40.0)
        return 0.2;
    return 1.1142857142857143 - 0.022857142857142857 * v;
}

struct NozzleSizing
{
    double q;       // nominal flow kg/h at 70 bar
    double k;       // q / √70
    double kMin;
    double kMax;
};

NozzleSizing Nozzle(int nozzleSize)
{
    const double q = nozzleSize != 0 ? 4.0 : 2.8;
    const double tolerance = nozzleSize != 0 ? 0.4 : 0.1;
    const double root70 = std::sqrt(70.0);
    return {q, q / root70, (q - tolerance) / root70, (q + tolerance) / root70};
}

struct SplitResult
{
    double nozzleCount;
    double feasibility;     // not below 0 when the circuits' pressure ranges meet
};

// One pass of the circuit split at overlap o (%): the design flow g shared by n circuits of
// geometrically growing capacity on racks of `rows` nozzles, squeezed into `columns` racks.
SplitResult SplitCircuits(double o, int n, double g, double rows, double columns,
                          const NozzleSizing& nozzle)
{
    const double q = nozzle.q;
    std::array<Circuit, kMaxCircuits> c{};

    const double base = (1.0 + o / 100.0) * std::sqrt(1.0 / 3.0);
    for (int k = 0; k < n; ++k) {
        c[k].cumulativeFlow = std::pow(base, n - 1 - k) * g;
        c[k].flow = c[k].cumulativeFlow - (k > 0 ? c[k - 1].cumulativeFlow : 0.0);
        c[k].nozzles = IntegerPart(c[k].flow / q) + 1.0;
        c[k].racks = std::ceil(c[k].nozzles / rows);
    }

    if (IntegerPart(c[1].racks + c[2].racks + c[3].racks) > 8) {
        c[1].racks = n == 4 ? 3.0 : std::min(3.0, c[1].racks);
        c[2].racks = std::min(3.0, c[2].racks);
        c[3].racks = std::min(3.0, c[3].racks);
    }

    const double oldNozzles = c[1].nozzles + c[2].nozzles + c[3].nozzles;
    for (int k = 1; k < kMaxCircuits; ++k)
        c[k].nozzles = std::min(c[k].racks * rows, c[k].nozzles);
    if (IntegerPart(c[1].nozzles + c[2].nozzles + c[3].nozzles) < IntegerPart(oldNozzles)) {
        for (int k = 1; k < kMaxCircuits; ++k)
            c[k].flow = c[k].nozzles * q;
        c[0].flow = g - (c[1].flow + c[2].flow + c[3].flow);
        c[0].nozzles = IntegerPart(c[0].flow / q) + 1.0;
        c[0].racks = IntegerPart(c[0].nozzles / rows) + 1.0;
    }

    // More racks than columns: the racks are shared out over the columns again (no count below
    // needs them) and every circuit takes one more nozzle.
    if (IntegerPart(c[0].racks + c[1].racks + c[2].racks + c[3].racks) > columns) {
        for (int k = 0; k < n; ++k)
            c[k].nozzles = IntegerPart(c[k].nozzles * q / q) + 1.0;
    }

    std::array<double, kMaxCircuits> min25{};
    std::array<double, kMaxCircuits> min75{};
    std::array<double, kMaxCircuits> max75{};
    const double root75 = std::sqrt(75.0);
    double s = 0.0;
    for (int k = 0; k < n; ++k) {
        s += c[k].nozzles;
        min25[k] = s * nozzle.kMin * 5.0;
        min75[k] = s * nozzle.kMin * root75;
        max75[k] = s * nozzle.kMax * root75;
    }

    const double nz = IntegerPart(c[0].nozzles + c[1].nozzles + c[2].nozzles + c[3].nozzles);
    double b = n > 1 ? nz * q - max75[n - 2] : 1.0;
    for (int k = 0; k + 1 < n; ++k)
        b *= min75[k] / 1.095 - min25[k + 1];
    return {nz, b};
}

} // namespace

const AtomiserPump& ChooseAtomiserPump(double sprayFlow)
{
    const auto it = std::find_if(kPumps.begin(), kPumps.end(),
                                 [&](const AtomiserPump& pump) { return pump.capacity > sprayFlow; });
    return it != kPumps.end() ? *it : kPumps.back();
}

void DesignHighPressureAtomiser(const HighPressureAtomiserInput& in, double& curveOverlapPct,
                                AtomiserDesign& design)
{
    design.valid = false;
    design.highPressureResults.fill(-1.0);

    // The circuits are sized in four records: more do not fit, none sizes nothing.
    const int n = in.nozzleCircuits;
    if (n < 1 || n > kMaxCircuits)
        return;

    const double w = in.unitWidthMm - in.panelThicknessMm;
    const double h = in.unitHeightMm - in.panelThicknessMm;
    const double q = in.airFlowM3h;
    const double length = in.sectionLengthMm / 1000.0;
    if (length < 0.7 || h < 300.0 || h > 3000.0)
        return;

    const double p = kHumidifierPressureBar;
    const CGas gas;
    const HumidifierDuty& duty = in.duty;
    const double v = q / (w / 1000.0 * h / 1000.0) / kSecondsPerHour;

    // water to evaporate (kg/h) and the dry-air mass flow (kg/h)
    const double x2 = gas.GetHumidityRatio(duty.outlet.tempC, duty.outlet.relHumidityPct, p);
    const double c0 = 2938425.0 / ((duty.outlet.tempC + 273.15) * 8313.6) * (duty.humidityIncreaseGPerKg * q / 1000.0)
                      / (x2 / 1000.0 * 1.6078 + 1.0);
    // No water to evaporate (or an unknown duty) leaves nothing to size.
    if (!(c0 > 0.0) || !std::isfinite(c0))
        return;
    const double ma = c0 / duty.humidityIncreaseGPerKg * 1000.0;

    const double h1 = gas.GetEnthalpyFromRH(duty.inletTempC, duty.inletRelHumidityPct, p);
    const double j = SprayEfficiency(gas, in, h1, c0, ma, v, length);
    const double efficiency = VelocityFactor(v) * (j >= 0.97 ? 0.95 : j - 0.03);
    const double sprayFlow = c0 / efficiency;
    if (!(sprayFlow > 0.0) || !std::isfinite(sprayFlow))
        return;

    const double columns =
        std::min(IntegerPart(std::max((w - 302.0) / 152.0, 1.0) + 1.0), double(kMaxRacks));
    if (columns < 3.0)
        return;
    const double rows =
        std::min(IntegerPart(std::max((h - 269.0) / 152.0, 1.0)) + 1.0, double(kMaxRacks));

    const AtomiserPump& pump = ChooseAtomiserPump(sprayFlow);
    const NozzleSizing nozzle = Nozzle(in.nozzleSize);

    const double root75 = std::sqrt(75.0);
    const double gMax = rows * columns * nozzle.k * root75;
    const double fill = std::min(RoundToDecimals(sprayFlow / gMax * 1000.0, 0) / 1000.0, 1.0);
    const double g = fill * gMax;

    SplitResult split{};
    if (curveOverlapPct != 0.0) {
        split = SplitCircuits(curveOverlapPct, n, g, rows, columns, nozzle);
    } else {
        for (int o = 9; o <= 24; ++o) {
            curveOverlapPct = o;
            split = SplitCircuits(o, n, g, rows, columns, nozzle);
        }
    }
    if (split.feasibility < 0.0)
        return;

    design.highPressureResults[AtomiserDesign::kSprayEfficiency] = efficiency;
    design.highPressureResults[AtomiserDesign::kFlowAt75Bar] = nozzle.k * root75 * split.nozzleCount;
    design.highPressureResults[AtomiserDesign::kNozzleCount] = split.nozzleCount;
    design.highPressureResults[AtomiserDesign::kPumpCapacity] = pump.nominal;
    design.highPressureResults[AtomiserDesign::kPumpDescription] = pump.description;
    design.valid = true;
}

AtomisingHeadsResult SelectAtomisingHeads(double waterFlowKgh, int unitHeight,
                                          const QList<AtomiserHeadRow>& heads, AtomiserDesign& design)
{
    const double x = waterFlowKgh;
    design.units230Kgh = 0;
    design.units60Kgh = 0;
    if (!(x >= 0.0)) {
        design.headCount = 0;
        design.valid = false;
        return AtomisingHeadsResult::NoFlow;
    }
    if (x > 500.0)
        return AtomisingHeadsResult::FlowAboveLimit;

    design.units230Kgh = int(IntegerPart(IntegerPart(x) / 229.99));
    const double rest = x - 230.0 * design.units230Kgh;
    // The rest stays below 230 kg/h: a 60 kg/h unit takes a rest up to 60, one more 230 unit any
    // other positive rest (also one of 0.01 or less).
    if (rest > 0.01 && rest <= 60.0)
        design.units60Kgh = 1;
    else if (rest > 0.0 && rest < 230.0)
        ++design.units230Kgh;

    // The head of the lowest catalogue height that serves the unit; the first of equal heights.
    design.headCapacityKgh = 0.0;
    std::optional<AtomiserHeadRow> head;
    for (const AtomiserHeadRow& row : heads) {
        if (row.unitHeightMm >= unitHeight && (!head || row.unitHeightMm < head->unitHeightMm))
            head = row;
    }
    if (head)
        design.headCapacityKgh = head->headCapacityKgh;
    if (!(design.headCapacityKgh > 0.0)) {
        design.headCount = 0;
        design.valid = false;
        return AtomisingHeadsResult::NoHeadForHeight;
    }

    design.headCount = int(IntegerPart(x / design.headCapacityKgh)) + 1;
    if (x <= (design.headCount - 1) * design.headCapacityKgh)
        --design.headCount;
    design.valid = true;
    return AtomisingHeadsResult::Designed;
}
