#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

// The coil engine's tables: geometries, materials, fluids, refrigerants, limits and product
// constants. Built-in sample data (CoilCatalogue.cpp); any table may be replaced by the optional
// override file, whose format is what toJson writes.
namespace coillib {

// Columns of the row limits of a geometry, by what the coil carries.
enum class RowLimit { Water, Evaporator, Condenser, Steam, Pair };

struct GeometryData
{
    int code = 0;
    QString name;
    double tubeOdMm = 0;
    double tubePitchMm = 0;   // across the air flow
    double rowPitchMm = 0;    // along the air flow
    std::array<int, 5> maxRows{};
    double finPitchMinMm = 0;
    double finPitchMaxMm = 0;
    double correlationFactorJ = 1;
    double correlationFactorF = 1;
    QString smallestConnection;

    int maxRowsFor(RowLimit limit) const { return maxRows[std::size_t(limit)]; }
};

struct FinMaterialData
{
    int code = 0;
    double conductivity = 0;  // W/mK
    double density = 0;       // kg/m³
    double pricePerKg = 0;    // €
};

struct TubeMaterialData
{
    int code = 0;
    double conductivity = 0;
    double density = 0;
    double pricePerKg = 0;
    double limitC = 0;        // highest fluid temperature
};

struct FrameMaterialData
{
    int code = 0;
    double density = 0;
    double pricePerKg = 0;
    double sheetMm = 0;
};

struct PipeSizeData
{
    QString text;
    double odMm = 0;
    double idMm = 0;
};

struct RefrigerantData
{
    int code = 0;
    QString name;
    double a = 0, b = 0, c = 0;   // dew line ln(p/bar) = a − b/(t + c)
    double glideK = 0;
    double molarMass = 0;         // kg/kmol
    double latentHeat0 = 0;       // kJ/kg at 0 °C
    double latentHeat40 = 0;      // kJ/kg at 40 °C
    double liquidCp = 0;          // kJ/kgK
    double vapourCp = 0;
    double liquidDensity = 0;     // kg/m³
    double liquidViscosity = 0;   // Pa s
    double criticalC = 0;
};

// One glycol property table: values at the mass fractions of `massFractions` (rows) and 0/20/40 °C.
struct GlycolTable
{
    std::vector<double> massFractions;
    std::vector<std::array<double, 3>> cp;        // kJ/kgK
    std::vector<std::array<double, 3>> density;   // kg/m³
    std::vector<std::array<double, 3>> viscosity; // mPa s
    std::vector<std::array<double, 3>> conductivity;
    double pureGlycolDensity = 0;
};

struct CoilLimits
{
    double velocityMin = 0.2, velocityMax = 3.0;          // m/s, engine-chosen circuits
    double velocityWarnLow = 0.5, velocityWarnHigh = 2.5; // m/s, warnings
    double velocityTargetWater = 1.0, velocityTargetGlycol = 0.8;
    double massFluxEvaporator = 200, massFluxCondenser = 300; // kg/m²s
    double carryOverFine = 2.5, carryOverCoarse = 2.8;   // m/s, below / from 2.5 mm fin pitch
    double faceVelocityMin = 0.3, faceVelocityMax = 6.0;
    int designRowsMax = 12;
    int ratingRowsMax = 14;
    double finPitchMin = 1.5, finPitchMax = 12.5, finClearance = 0.3;
    double glycolPercentMax = 60;
    double connectionVelocity = 1.5;                      // m/s, liquid connections
    double steamConnectionVelocity = 25;
    double suctionVelocity = 12, hotGasVelocity = 15, liquidLineVelocity = 1.0;
    double defaultPairMaxPressureDrop = 100;              // kPa
};

struct CoilCatalogue
{
    std::vector<GeometryData> geometries;
    std::vector<FinMaterialData> fins;
    std::vector<TubeMaterialData> tubes;
    std::vector<FrameMaterialData> frames;  // the first is the default frame
    std::vector<PipeSizeData> pipeSizes;    // inch connections, smallest first
    std::vector<double> copperSizesMm;      // refrigerant connections, outer diameters
    std::vector<RefrigerantData> refrigerants;
    GlycolTable propyleneGlycol;
    GlycolTable ethyleneGlycol;
    CoilLimits limits;

    static CoilCatalogue builtIn();

    // The tables of `json` replace the built-in ones; false, leaving `this` untouched, when the
    // text is not a valid catalogue.
    bool applyOverride(const QByteArray& json);
    QByteArray toJson() const;

    const GeometryData* geometry(int code) const;
    const FinMaterialData* fin(int code) const;
    const TubeMaterialData* tube(int code) const;
    const FrameMaterialData& frame(int code) const;
    const RefrigerantData* refrigerant(int code) const;

private:
    bool isPlausible() const;
};

} // namespace coillib
