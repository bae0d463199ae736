#pragma once

#include <QString>

#include <vector>

// The constants of the heat-recovery engine: matrix and casing of the heat wheel, rotor families,
// plate families, weights and prices. All of it is sample data of our own, made up to give
// plausible figures; none of it is any maker's published data.
namespace RecoveryCatalogue {

// heat wheel matrix: corrugated aluminium foil wound with a flat one
constexpr double kFoilThickness = 0.06e-3;      // m
constexpr double kPitchPerWaveHeight = 1.9;
constexpr double kHubPerDiameter = 0.1;
constexpr double kBeamWidth = 0.06;              // m, centre beam and seals
constexpr double kPurgeSectorDegrees = 10.0;
constexpr double kWheelFrictionProduct = 13.33;  // Fanning f Re, equilateral triangle
constexpr double kWheelNusselt = 2.47;           // equilateral triangle, constant wall temperature
constexpr double kWheelLossCoefficient = 1.5;    // entry, exit, developing flow
constexpr double kAluminiumDensity = 2700.0;     // kg/m³
constexpr double kAluminiumHeat = 900.0;         // J/(kg K)
constexpr double kDefaultWaveHeight = 2.0;       // mm
constexpr double kDefaultRotorSpeed = 12.0;      // rpm
constexpr double kDefaultDepth = 0.2;            // m
constexpr double kDefaultFrameAllowance = 50.0;  // mm

struct RotorFamily
{
    int code;
    char letter;           // C condensation, E enthalpy, S sorption
    double moistureFactor; // share of the effectiveness that moisture reaches by sorption
    double priceFactor;
};
// the rotor code's family; unknown codes give code 0
const RotorFamily& rotorFamily(int code);
const std::vector<RotorFamily>& rotorFamilies();

double wheelCasingWeight(double diameter);      // kg, D in m, nominal casing width
double wheelMotorPower(double diameter);        // W
double wheelBasePrice(double diameter, double waveHeight, const RotorFamily& family);
constexpr double kSegmentedPriceFactor = 1.20;
constexpr double kSegmentedPriceAdder = 400.0;
constexpr double kSegmentedWeightFactor = 1.15;
constexpr double kSorptionWeightFactor = 1.10;
constexpr double kPurgePriceFactor = 1.06;
constexpr double kPurgePriceAdder = 120.0;
constexpr double kWiderCasingAdder = 150.0;
constexpr double kWheelExtraPrices[] = {110.0, 90.0, 150.0, 200.0, 260.0};

// plate exchanger
constexpr double kPlateLossCoefficient = 1.6;    // entry, exit and turn of the diamond pack
constexpr double kHagenbachFactor = 0.674;       // developing flow between parallel plates
constexpr double kBypassLength = 160.0;          // mm
constexpr double kPlateAreaPrice = 3.2;          // per m² of plate, aluminium
constexpr double kPlasticAreaPriceFactor = 0.8;
constexpr double kBlockPrice = 120.0;
constexpr double kBlockPricePerSide = 80.0;      // per m of plate side
constexpr double kFramePerMetre = 1.8;           // kg per m of plate edge
constexpr double kFramePerSquareMetre = 3.0;     // kg per m² of end plate
constexpr double kCoatedPriceFactor = 1.12;
constexpr double kCoatedWeightFactor = 1.03;
constexpr double kExtraPerBlock = 150.0;

struct PlateFamily
{
    int code;
    QString letter;
    double thickness;       // m
    double conductivity;    // W/(m K)
    double density;         // kg/m³
    bool plastic;
    std::vector<double> spacings;   // mm, ascending
    double nusseltFactor;
    double frictionFactor;
    double priceFactor;
};
// the family of the code; unknown codes give family 0
const PlateFamily& plateFamily(int code);
const std::vector<PlateFamily>& plateFamilies();
double frameExecutionPriceFactor(int execution);

// Width of one production module of a plate pack, by plate side (mm), and the number of modules
// a pack of the given length (mm) takes: the plate view counts its units with the same rule.
double plateModuleWidth(double side);
int plateModuleCount(double packLength, double side);

} // namespace RecoveryCatalogue
