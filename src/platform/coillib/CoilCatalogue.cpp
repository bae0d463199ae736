// Sample data of our own — not a manufacturer's catalogue.
// Plausible against public catalogue ranges; published physical constants are marked where used.
#include "platform/coillib/CoilCatalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace coillib {

// Fills every table from constants. The rows are positional, so a number moved within a row
// changes its meaning without any error from the compiler. Codes are the keys of the lookups below
// and must stay unique within a table; names need not be, as codes 94 and 3 show with the same
// data under the same name. The last text of a geometry must match an entry of pipeSizes letter
// for letter, or isPlausible refuses the catalogue.
CoilCatalogue CoilCatalogue::builtIn()
{
    CoilCatalogue c;
    // rows: water / evaporator / condenser / steam / pair
    c.geometries = {
        {2, QStringLiteral("P3012"), 12.45, 30.0, 25.98, {12, 8, 8, 4, 14}, 1.6, 6.0, 1.0, 1.0, QStringLiteral("1\"")},
        {113, QStringLiteral("P25"), 9.90, 25.0, 21.65, {10, 10, 8, 4, 10}, 2.0, 5.0, 1.0, 1.0, QStringLiteral("3/4\"")},
        {94, QStringLiteral("P40"), 16.45, 40.0, 34.64, {12, 12, 8, 4, 14}, 2.0, 12.0, 1.0, 1.0, QStringLiteral("1 1/4\"")},
        {3, QStringLiteral("P40"), 16.45, 40.0, 34.64, {12, 12, 8, 4, 14}, 2.0, 12.0, 1.0, 1.0, QStringLiteral("1 1/4\"")},
        {1, QStringLiteral("P60"), 16.45, 60.0, 30.0, {6, 6, 6, 4, 14}, 2.0, 10.0, 1.0, 1.0, QStringLiteral("1 1/2\"")},
    };
    // Columns: code, conductivity, density, price per kg.
    c.fins = {
        {1, 220, 2710, 6.0},   // aluminium
        {2, 220, 2710, 7.5},   // pre-painted aluminium
        {3, 390, 8930, 11.0},  // copper
        {4, 380, 8930, 12.5},  // tinned copper
    };
    // Columns as for the fins, then the temperature limit in °C.
    c.tubes = {
        {0, 390, 8930, 10.0, 160},  // copper
        {1, 380, 8930, 11.5, 160},  // tinned copper
        {2, 16, 7900, 8.0, 260},    // AISI 304
        {3, 16, 8000, 11.0, 260},   // AISI 316L
        {4, 50, 7850, 3.0, 300},    // carbon steel
    };
    // Columns: code, density, price per kg, sheet thickness in mm. The first row must stay first,
    // since frame() falls back on it.
    c.frames = {
        {15, 7850, 2.0, 1.5},  // galvanised steel, also every unknown code
        {11, 2700, 7.0, 2.0},  // aluminium
        {16, 7900, 5.5, 1.5},  // AISI 304
        {25, 8000, 7.5, 1.5},  // AISI 316
    };
    // steel pipe, medium series; inner diameter for the connection velocity
    c.pipeSizes = {
        {QStringLiteral("1/2\""), 21.3, 16.1},    {QStringLiteral("3/4\""), 26.9, 21.7},
        {QStringLiteral("1\""), 33.7, 27.3},      {QStringLiteral("1 1/4\""), 42.4, 36.0},
        {QStringLiteral("1 1/2\""), 48.3, 41.9},  {QStringLiteral("2\""), 60.3, 53.1},
        {QStringLiteral("2 1/2\""), 76.1, 68.9},  {QStringLiteral("3\""), 88.9, 80.9},
        {QStringLiteral("4\""), 114.3, 105.3},    {QStringLiteral("5\""), 141.3, 131.3},
        {QStringLiteral("6\""), 168.3, 157.1},
    };
    // Outer diameters in ascending order; isPlausible refuses an unsorted list.
    c.copperSizesMm = {18, 22, 28, 35, 42, 48, 54, 60, 66, 76, 80, 90, 108, 128};

    // dew line fits through -20/0/40 °C; blends shift a reference shape at 0 °C
    const RefrigerantData r134a{4, QStringLiteral("R134a"), 9.8158, 2105.95, 240.91, 0, 102.0, 198.6, 163.0, 1.40, 0.95, 1225, 2.5e-4, 101.1};
    const RefrigerantData r22{5, QStringLiteral("R22"), 9.8652, 2094.67, 253.58, 0, 86.5, 205.0, 166.6, 1.24, 0.75, 1210, 2.0e-4, 96.1};
    const RefrigerantData r404a{13, QStringLiteral("R404A"), 9.8125, 2023.30, 252.76, 0.5, 97.6, 165, 121, 1.45, 1.00, 1060, 1.6e-4, 72.1};
    // Derives a blend from a reference refrigerant, passed by value so that the reference stays
    // untouched. Only b and c are carried over, which keeps the shape of the dew line ln p = a - b
    // / (t + c). For R134a at 0 °C that is 9.8158 - 2105.95 / 240.91 = 1.074, or 2.93 bar.
    const auto shifted = [](RefrigerantData base, int code, const char* name, double factor, double glide, double molarMass,
                            double h0, double h40, double cpl, double cpv, double rho, double mu, double critical) {
        base.code = code;
        base.name = QString::fromLatin1(name);
        // Adding the logarithm to the constant term multiplies the pressure by the factor at every
        // temperature. For R507A, ln 1.03 = 0.0296 lifts a from 9.8125 to 9.8421, 3 % above R404A
        // throughout.
        base.a += std::log(factor);
        base.glideK = glide;
        base.molarMass = molarMass;
        base.latentHeat0 = h0;
        base.latentHeat40 = h40;
        base.liquidCp = cpl;
        base.vapourCp = cpv;
        base.liquidDensity = rho;
        base.liquidViscosity = mu;
        base.criticalC = critical;
        return base;
    };
    c.refrigerants = {
        r134a,
        r22,
        {16, QStringLiteral("R410A"), 10.2288, 2076.37, 254.75, 0.1, 72.6, 221, 163, 1.60, 1.20, 1085, 1.5e-4, 71.3},
        {82, QStringLiteral("R32"), 10.5599, 2232.87, 263.80, 0, 52.0, 315, 249, 1.85, 1.30, 981, 1.6e-4, 78.1},
        r404a,
        shifted(r404a, 15, "R507A", 1.03, 0, 98.9, 160, 118, 1.45, 1.00, 1065, 1.6e-4, 70.6),
        shifted(r22, 12, "R407C", 0.93, 5.5, 86.2, 212, 170, 1.50, 0.95, 1160, 1.9e-4, 86.0),
        shifted(r22, 72, "R407F", 1.06, 5.0, 82.1, 222, 178, 1.55, 1.00, 1120, 1.9e-4, 82.6),
        shifted(r22, 78, "R448A", 0.99, 5.5, 86.3, 205, 162, 1.45, 0.95, 1115, 1.9e-4, 83.7),
        shifted(r22, 79, "R449A", 0.97, 5.5, 87.2, 202, 160, 1.45, 0.95, 1110, 1.9e-4, 81.5),
        shifted(r404a, 81, "R452A", 0.92, 3.5, 103.5, 160, 120, 1.40, 0.95, 1135, 1.8e-4, 74.9),
        shifted(r134a, 80, "R513A", 1.09, 0, 108.4, 175, 142, 1.35, 0.95, 1160, 2.3e-4, 94.9),
    };

    // propylene glycol by mass fraction at 0/20/40 °C
    c.propyleneGlycol.massFractions = {0.0, 0.20, 0.30, 0.40};
    // In each property table the outer index follows massFractions and the inner one the three
    // temperatures, so a new fraction needs a row in all four. The first row is plain water and is
    // the same for both glycols. 3.97 is the value for 20 % at 20 °C.
    c.propyleneGlycol.cp = {{{4.21, 4.18, 4.18}}, {{3.93, 3.97, 4.02}}, {{3.79, 3.85, 3.90}}, {{3.64, 3.70, 3.77}}};
    c.propyleneGlycol.density = {{{999.8, 998.2, 992.2}}, {{1025.8, 1019.0, 1010.2}}, {{1036.2, 1028.4, 1018.4}}, {{1045.1, 1036.2, 1025.3}}};
    // In mPa s, as the 1.00 of water at 20 °C shows, whereas the liquid viscosities of the
    // refrigerants above are in Pa s.
    c.propyleneGlycol.viscosity = {{{1.79, 1.00, 0.65}}, {{3.9, 2.0, 1.2}}, {{6.0, 2.8, 1.6}}, {{9.5, 4.2, 2.2}}};
    c.propyleneGlycol.conductivity = {{{0.561, 0.598, 0.631}}, {{0.50, 0.51, 0.53}}, {{0.46, 0.47, 0.48}}, {{0.42, 0.43, 0.44}}};
    c.propyleneGlycol.pureGlycolDensity = 1036;
    // ethylene glycol by mass fraction at 0/20/40 °C
    c.ethyleneGlycol.massFractions = {0.0, 0.20, 0.30, 0.40};
    c.ethyleneGlycol.cp = {{{4.21, 4.18, 4.18}}, {{3.85, 3.88, 3.92}}, {{3.64, 3.68, 3.73}}, {{3.43, 3.48, 3.54}}};
    c.ethyleneGlycol.density = {{{999.8, 998.2, 992.2}}, {{1030, 1024, 1016}}, {{1045, 1037, 1028}}, {{1060, 1052, 1042}}};
    c.ethyleneGlycol.viscosity = {{{1.79, 1.00, 0.65}}, {{2.6, 1.5, 0.97}}, {{3.8, 2.0, 1.2}}, {{5.8, 2.9, 1.7}}};
    c.ethyleneGlycol.conductivity = {{{0.561, 0.598, 0.631}}, {{0.51, 0.53, 0.55}}, {{0.46, 0.48, 0.49}}, {{0.42, 0.43, 0.44}}};
    c.ethyleneGlycol.pureGlycolDensity = 1113;
    return c;
}

namespace {

// Walks the table from the front, so the first of two rows with the same code wins. The pointer
// leads into the vector and is good only until that table is changed or replaced, as a successful
// applyOverride does.
template <typename Record>
const Record* byCode(const std::vector<Record>& table, int code)
{
    const auto it = std::find_if(table.begin(), table.end(), [code](const Record& r) { return r.code == code; });
    return it == table.end() ? nullptr : &*it;
}

} // namespace

const GeometryData* CoilCatalogue::geometry(int code) const
{
    return byCode(geometries, code);
}

const FinMaterialData* CoilCatalogue::fin(int code) const
{
    return byCode(fins, code);
}

const TubeMaterialData* CoilCatalogue::tube(int code) const
{
    return byCode(tubes, code);
}

// Unlike the other lookups this one cannot answer null: an unknown code gets the first row. That
// needs a table with at least one row, a condition isPlausible checks before an override is taken
// over.
const FrameMaterialData& CoilCatalogue::frame(int code) const
{
    const FrameMaterialData* f = byCode(frames, code);
    return f ? *f : frames.front();
}

const RefrigerantData* CoilCatalogue::refrigerant(int code) const
{
    return byCode(refrigerants, code);
}

namespace {

// Each table is an array of rows; each row an array of numbers (texts as strings) in the order of
// its record, so the file reads like the tables above.
QJsonArray numbers(std::initializer_list<double> values)
{
    QJsonArray row;
    for (double v : values)
        row.append(v);
    return row;
}

// Checks the shape of one row: exactly size entries, texts before firstNumber and numbers from
// there on. With size 3 and firstNumber 1, a pipe row of one text and two diameters passes, while
// a diameter written as text fails.
bool isNumberRow(const QJsonValue& value, qsizetype size, qsizetype firstNumber = 0)
{
    if (!value.isArray() || value.toArray().size() != size)
        return false;
    const QJsonArray row = value.toArray();
    for (qsizetype i = 0; i < size; ++i) {
        if (i >= firstNumber ? !row.at(i).isDouble() : !row.at(i).isString())
            return false;
    }
    return true;
}

// Reads one named table through read, which turns a checked row into a record. Since the row's
// length and types are tested first, read can index its columns without tests of its own.
template <typename Record, typename Read>
bool readTable(const QJsonObject& root, const char* name, qsizetype columns, qsizetype firstNumber, std::vector<Record>& table, Read read)
{
    const QJsonValue value = root.value(QLatin1String(name));
    // A table left out keeps its present rows, so an override need name only the tables it
    // changes. A table given as JSON null is not undefined and fails at the next test.
    if (value.isUndefined())
        return true;
    if (!value.isArray() || value.toArray().isEmpty())
        return false;
    // Rows gather aside and replace the table only when the last one has passed, so a bad row
    // leaves the table as it was.
    std::vector<Record> rows;
    for (const QJsonValue& row : value.toArray()) {
        if (!isNumberRow(row, columns, firstNumber))
            return false;
        rows.push_back(read(row.toArray()));
    }
    table = std::move(rows);
    return true;
}

} // namespace

// Writes the tables in the form applyOverride reads, so the output can be edited and fed back. The
// column order here and the indexes there must change together, along with the column counts given
// to readTable. The glycol tables take no part in either direction.
QByteArray CoilCatalogue::toJson() const
{
    QJsonObject root;
    QJsonArray geometryRows;
    for (const GeometryData& g : geometries) {
        // Texts go first because isNumberRow expects them ahead of the numbers, even though the
        // code leads in the record itself. Two texts and thirteen numbers make the 15 columns.
        QJsonArray row{g.name, g.smallestConnection};
        for (double v : {double(g.code), g.tubeOdMm, g.tubePitchMm, g.rowPitchMm, double(g.maxRows[0]), double(g.maxRows[1]),
                         double(g.maxRows[2]), double(g.maxRows[3]), double(g.maxRows[4]), g.finPitchMinMm, g.finPitchMaxMm,
                         g.correlationFactorJ, g.correlationFactorF})
            row.append(v);
        geometryRows.append(row);
    }
    root.insert(QStringLiteral("geometries"), geometryRows);
    QJsonArray finRows, tubeRows, frameRows, pipeRows, refrigerantRows;
    for (const FinMaterialData& f : fins)
        finRows.append(numbers({double(f.code), f.conductivity, f.density, f.pricePerKg}));
    for (const TubeMaterialData& t : tubes)
        tubeRows.append(numbers({double(t.code), t.conductivity, t.density, t.pricePerKg, t.limitC}));
    for (const FrameMaterialData& f : frames)
        frameRows.append(numbers({double(f.code), f.density, f.pricePerKg, f.sheetMm}));
    for (const PipeSizeData& p : pipeSizes)
        pipeRows.append(QJsonArray{p.text, p.odMm, p.idMm});
    for (const RefrigerantData& r : refrigerants) {
        // One text and thirteen numbers, the 14 columns read back.
        QJsonArray row{r.name};
        for (double v : {double(r.code), r.a, r.b, r.c, r.glideK, r.molarMass, r.latentHeat0, r.latentHeat40, r.liquidCp,
                         r.vapourCp, r.liquidDensity, r.liquidViscosity, r.criticalC})
            row.append(v);
        refrigerantRows.append(row);
    }
    root.insert(QStringLiteral("fins"), finRows);
    root.insert(QStringLiteral("tubes"), tubeRows);
    root.insert(QStringLiteral("frames"), frameRows);
    root.insert(QStringLiteral("connections"), pipeRows);
    root.insert(QStringLiteral("refrigerants"), refrigerantRows);
    QJsonArray copper;
    // Each size is wrapped in a row of its own, so that readTable can treat this list like the
    // other tables.
    for (double d : copperSizesMm)
        copper.append(QJsonArray{d});
    root.insert(QStringLiteral("copperSizes"), copper);
    return QJsonDocument(root).toJson();
}

// All or nothing: the changes go into a copy, which replaces this catalogue only after every table
// has been read and the whole has passed isPlausible. On false nothing here has changed. After
// success, pointers and references from the lookups must be fetched again.
bool CoilCatalogue::applyOverride(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject root = document.object();
    CoilCatalogue next = *this;
    // The chain stops at the first table that fails; those already read have altered only the
    // copy.
    const bool ok =
        readTable(root, "geometries", 15, 2, next.geometries, [](const QJsonArray& r) {
            GeometryData g;
            g.name = r.at(0).toString();
            g.smallestConnection = r.at(1).toString();
            g.code = r.at(2).toInt();
            g.tubeOdMm = r.at(3).toDouble();
            g.tubePitchMm = r.at(4).toDouble();
            g.rowPitchMm = r.at(5).toDouble();
            // Columns 6 to 10. toInt gives 0 for a number that is not whole, so a row limit of 4.5
            // becomes 0 and is refused by isPlausible.
            for (int i = 0; i < 5; ++i)
                g.maxRows[std::size_t(i)] = r.at(6 + i).toInt();
            g.finPitchMinMm = r.at(11).toDouble();
            g.finPitchMaxMm = r.at(12).toDouble();
            g.correlationFactorJ = r.at(13).toDouble();
            g.correlationFactorF = r.at(14).toDouble();
            return g;
        })
        && readTable(root, "fins", 4, 0, next.fins, [](const QJsonArray& r) {
               return FinMaterialData{r.at(0).toInt(), r.at(1).toDouble(), r.at(2).toDouble(), r.at(3).toDouble()};
           })
        && readTable(root, "tubes", 5, 0, next.tubes, [](const QJsonArray& r) {
               return TubeMaterialData{r.at(0).toInt(), r.at(1).toDouble(), r.at(2).toDouble(), r.at(3).toDouble(), r.at(4).toDouble()};
           })
        && readTable(root, "frames", 4, 0, next.frames, [](const QJsonArray& r) {
               return FrameMaterialData{r.at(0).toInt(), r.at(1).toDouble(), r.at(2).toDouble(), r.at(3).toDouble()};
           })
        && readTable(root, "connections", 3, 1, next.pipeSizes, [](const QJsonArray& r) {
               return PipeSizeData{r.at(0).toString(), r.at(1).toDouble(), r.at(2).toDouble()};
           })
        && readTable(root, "copperSizes", 1, 0, next.copperSizesMm, [](const QJsonArray& r) { return r.at(0).toDouble(); })
        && readTable(root, "refrigerants", 14, 1, next.refrigerants, [](const QJsonArray& r) {
               RefrigerantData d;
               d.name = r.at(0).toString();
               d.code = r.at(1).toInt();
               d.a = r.at(2).toDouble();
               d.b = r.at(3).toDouble();
               d.c = r.at(4).toDouble();
               d.glideK = r.at(5).toDouble();
               d.molarMass = r.at(6).toDouble();
               d.latentHeat0 = r.at(7).toDouble();
               d.latentHeat40 = r.at(8).toDouble();
               d.liquidCp = r.at(9).toDouble();
               d.vapourCp = r.at(10).toDouble();
               d.liquidDensity = r.at(11).toDouble();
               d.liquidViscosity = r.at(12).toDouble();
               d.criticalC = r.at(13).toDouble();
               return d;
           });
    // Checked after all tables are in, because geometries refer to pipe sizes. An override with
    // connections alone is thus held against the geometries already present, and fails if it drops
    // a size that one of them names.
    if (!ok || !next.isPlausible())
        return false;
    *this = std::move(next);
    return true;
}

// Values the engine divides by or takes logarithms of must be positive.
bool CoilCatalogue::isPlausible() const
{
    // The conditions are written as what must hold and then negated, so a value that is not a
    // number fails as well. The tube pitch must exceed the tube diameter by more than 1 mm: 12.45
    // mm tubes need more than 13.45 mm, and P3012 has 30.
    for (const GeometryData& g : geometries) {
        if (!(g.tubeOdMm > 0 && g.tubePitchMm > g.tubeOdMm + 1 && g.rowPitchMm > 0 && g.finPitchMaxMm >= g.finPitchMinMm
              && g.correlationFactorJ > 0 && g.correlationFactorF > 0))
            return false;
        // Each of the five row limits must lie in 1 to 14; a zero to mark a use as not offered is
        // refused.
        if (std::any_of(g.maxRows.begin(), g.maxRows.end(), [](int n) { return n < 1 || n > 14; }))
            return false;
        // Compared as text, so a different spelling or an extra blank in the size counts as a
        // missing one.
        if (std::none_of(pipeSizes.begin(), pipeSizes.end(), [&g](const PipeSizeData& p) { return p.text == g.smallestConnection; }))
            return false;
    }
    for (const FinMaterialData& f : fins) {
        // A price of zero is allowed, here and for tubes and frames; conductivity and density are
        // not.
        if (!(f.conductivity > 0 && f.density > 0 && f.pricePerKg >= 0))
            return false;
    }
    for (const TubeMaterialData& t : tubes) {
        if (!(t.conductivity > 0 && t.density > 0 && t.pricePerKg >= 0 && t.limitC > 0))
            return false;
    }
    for (const FrameMaterialData& f : frames) {
        if (!(f.density > 0 && f.pricePerKg >= 0 && f.sheetMm > 0))
            return false;
    }
    for (const PipeSizeData& p : pipeSizes) {
        // The bore must be positive and smaller than the outside, which also catches the two
        // diameters being swapped.
        if (!(p.idMm > 0 && p.odMm > p.idMm))
            return false;
    }
    for (double d : copperSizesMm) {
        if (!(d > 4))
            return false;
    }
    for (const RefrigerantData& r : refrigerants) {
        // With c above 40, the divisor t + c of the dew line stays positive down to -40 °C. A
        // glide of zero is valid and stands for R22 and others in the built-in table.
        if (!(r.b > 0 && r.c > 40 && r.glideK >= 0 && r.molarMass > 0 && r.latentHeat0 > 0 && r.latentHeat40 > 0
              && r.liquidCp > 0 && r.vapourCp > 0 && r.liquidDensity > 0 && r.liquidViscosity > 0))
            return false;
    }
    // No table may be empty. Equal neighbours among the copper sizes pass as sorted; only a
    // descending step fails.
    return !geometries.empty() && !fins.empty() && !tubes.empty() && !frames.empty() && !pipeSizes.empty()
           && !copperSizesMm.empty() && std::is_sorted(copperSizesMm.begin(), copperSizesMm.end());
}

} // namespace coillib
