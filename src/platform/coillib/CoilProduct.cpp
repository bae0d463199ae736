/*
 * Picks connection sizes for a rated coil and turns its surface data into dimensions, weight,
 * internal volume, price and a name. The connection functions walk catalogue lists that must be
 * non-empty and sorted from small to large, since the first size that fits wins. ProductOf then
 * takes the chosen outside diameter through its input and builds the figures in order: dimensions,
 * masses, volume, price. Nothing here keeps state between calls.
 */
#include "platform/coillib/CoilProduct.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace coillib {

namespace {

constexpr double pi = std::numbers::pi;

// Takes millimetres and returns square metres, which is what the 1e-6 is for. A 20 mm bore gives
// 3.14e-4 m², so a flow in m³/s divided by it is a velocity in m/s.
double area(double diameterMm)
{
    return pi / 4.0 * diameterMm * diameterMm * 1e-6;
}

double ringArea(double outerMm, double innerMm)
{
    return area(outerMm) - area(innerMm);
}

ConnectionChoice choice(const PipeSizeData& p, bool beyond)
{
    return {p.text, p.odMm, p.idMm, beyond};
}

} // namespace

ConnectionChoice PipeConnection(const CoilCatalogue& catalogue, double volumeFlowM3s, double velocity, const QString& smallest)
{
    const auto& sizes = catalogue.pipeSizes;
    auto it = std::find_if(sizes.begin(), sizes.end(), [&](const PipeSizeData& p) { return p.text == smallest; });
    // An unknown smallest size sets no floor: the search starts at the first entry.
    if (it == sizes.end())
        it = sizes.begin();
    for (; it != sizes.end(); ++it) {
        if (volumeFlowM3s / area(it->idMm) <= velocity)
            return choice(*it, false);
    }
    // Even the largest size is too fast here, so it is returned with the flag set rather than as a
    // failure.
    return choice(sizes.back(), true);
}

ConnectionChoice PipeConnectionBelow(const CoilCatalogue& catalogue, const ConnectionChoice& size, const QString& smallest)
{
    const auto& sizes = catalogue.pipeSizes;
    const auto at = [&](const QString& text) {
        return std::find_if(sizes.begin(), sizes.end(), [&](const PipeSizeData& p) { return p.text == text; });
    };
    auto it = at(size.text);
    const auto floor = at(smallest);
    // A size or floor missing from the list, or a size already at the floor, returns the input
    // unchanged, flag included. The test also keeps it - 1 from stepping before the first entry.
    if (it == sizes.end() || floor == sizes.end() || it <= floor)
        return size;
    return choice(*(it - 1), false);
}

ConnectionChoice CopperConnection(const CoilCatalogue& catalogue, double volumeFlowM3s, double velocity)
{
    const auto make = [](double od, bool beyond) {
        // The wall is 1 mm up to 35 mm outside diameter and 1.5 mm above: 35 gives a 33 mm bore,
        // 42 gives 39 mm.
        const double id = od - (od <= 35.0 ? 2.0 : 3.0);
        return ConnectionChoice{QStringLiteral("%1 mm").arg(od, 0, 'f', 0), od, id, beyond};
    };
    for (double od : catalogue.copperSizesMm) {
        const ConnectionChoice c = make(od, false);
        if (volumeFlowM3s / area(c.idMm) <= velocity)
            return c;
    }
    return make(catalogue.copperSizesMm.back(), true);
}

double DistributorDiameter(int circuits)
{
    if (circuits <= 4)
        return 12;
    if (circuits <= 8)
        return 16;
    if (circuits <= 16)
        return 22;
    if (circuits <= 32)
        return 28;
    return 35;
}

QString Designation(CoilPrefix prefix, const QString& geometryName, int rows, double lengthMm, double heightMm, double finPitchMm,
                    int circuits, const QString& connection)
{
    // Indexed by the CoilPrefix value, so the order and number of entries must follow that enum.
    static const char* const prefixes[] = {"HW", "CW", "DX", "CD", "AC", "RR"};
    const QString head = QStringLiteral("%1 %2 %3R %4x%5").arg(QLatin1String(prefixes[int(prefix)]), geometryName).arg(rows)
                             .arg(std::round(lengthMm), 0, 'f', 0).arg(std::round(heightMm), 0, 'f', 0);
    const QString tail = QStringLiteral("%1F C%2").arg(circuits).arg(connection);
    // Three significant digits without trailing zeros: a pitch of 2.50 is written 2.5. The pitch
    // is the part dropped when the text gets too long.
    const QString full = QStringLiteral("%1 %2 %3").arg(head, QString::number(finPitchMm, 'g', 3), tail);
    // callers append "-n" into a 50-character column
    return full.size() <= 45 ? full : QStringLiteral("%1 %2").arg(head, tail);
}

// Repeats the depth and overhang formulas of ProductOf, so a change in one must be made in the
// other. Connection 42, pitch 30 and tube 12 give 97 + 36 + 10 = 143 mm.
double HeaderAllowance(double connectionOdMm, double tubePitchMm, double tubeOdMm)
{
    const double depth = std::round(40.0 + connectionOdMm + tubePitchMm / 2.0);
    const double bend = std::round(tubePitchMm / 2.0 + tubeOdMm / 2.0 + 15.0);
    return depth + bend + 10.0;
}

// The surface, fin, tube and frame pointers are dereferenced without a check and must be set.
// Surface lengths are in metres and are converted once to millimetres for the dimensions.
ProductFigures ProductOf(const ProductInput& in)
{
    const CoilSurface& s = *in.surface;
    const double pitchMm = s.tubePitch * 1000.0;
    const double odMm = s.tubeOd * 1000.0;
    const double idMm = s.innerDiameter * 1000.0;
    // whole micrometres: the metre values carry rounding noise
    const double lengthMm = std::round(s.length * 1e6) / 1000.0;
    const double heightMm = std::round(s.height * 1e6) / 1000.0;
    const double tubes = s.tubesTotal();
    // A circuit of n tubes needs n - 1 bends, so 40 tubes in 4 circuits need 36. The clamp covers
    // more circuits than tubes.
    const double bends = std::max(tubes - in.circuits, 0.0);

    ProductFigures p;
    p.coilDepth = std::round(40.0 + in.connectionOdMm + pitchMm / 2.0);
    p.returnBendOverhang = std::round(pitchMm / 2.0 + odMm / 2.0 + 15.0);
    p.overallLength = lengthMm + p.coilDepth + p.returnBendOverhang + 10.0;
    p.overallHeight = heightMm + 50.0;
    p.rowsDepth = (s.rows - 1) * s.rowPitch * 1000.0;
    p.frameDepth = p.rowsDepth + odMm + 30.0;
    const double standard = in.heatingLength ? (s.rows < 5 ? 160.0 : 250.0) : (s.rows < 9 ? 300.0 : 515.0);
    // The standard length gives way when the frame is too deep: a 133 mm frame needs 173, rounded
    // up to 180, which beats 160.
    p.sectionLength = std::max(standard, std::ceil((p.frameDepth + 40.0) / 10.0) * 10.0);
    p.connectionPosition = heightMm - 15.0 - in.connectionOdMm / 2.0;

    // masses, kg
    const double fins = in.fin->density * s.finThickness * s.finArea / 2.0;
    const double tubeRing = ringArea(odMm, idMm);
    const double straightTubes = in.tube->density * tubeRing * (s.length + 0.020) * tubes;
    // A return bend is a half circle whose diameter is the tube pitch.
    const double bendLength = pi * s.tubePitch / 2.0;
    const double returnBends = in.tube->density * tubeRing * bendLength * bends;
    const bool copperHeaders = in.tube->code <= 1;
    const double headerWall = copperHeaders ? 1.5 : 2.6;
    const double headerInnerMm = std::max(in.connectionOdMm - 2.0 * headerWall, 1.0);
    const double headers = 2.0 * in.tube->density * ringArea(in.connectionOdMm, headerInnerMm) * (s.height + 0.100);
    const double frameDepth = p.frameDepth / 1000.0;
    const double frame = in.frame->density * in.frame->sheetMm / 1000.0
                         * (2.0 * (s.length + 0.100) * (frameDepth + 0.050) + 2.0 * s.height * frameDepth);
    const double distributor = in.distributor ? 0.05 * in.circuits : 0.0;
    p.weightKg = fins + straightTubes + returnBends + headers + frame + distributor;

    // The bore volume of tubes, bends and two headers, using the same header bore as the weight.
    p.internalVolumeM3 = tubes * area(idMm) * s.length + bends * area(idMm) * bendLength + 2.0 * area(headerInnerMm) * s.height;

    const double labour = 40.0 + 0.9 * bends + 7.0 * in.circuits + (in.distributor ? 25.0 : 0.0) + (in.steamHeaders ? 30.0 : 0.0);
    const double materials = fins * in.fin->pricePerKg + (straightTubes + returnBends + headers) * in.tube->pricePerKg
                             + frame * in.frame->pricePerKg + distributor * in.tube->pricePerKg;
    p.price = 1.6 * (materials + labour);
    return p;
}

} // namespace coillib
