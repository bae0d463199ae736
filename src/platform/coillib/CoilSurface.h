#pragma once

#include "platform/coillib/CoilCatalogue.h"

// The heat-transfer surface of a staggered plate-fin coil and the correlations on both of its
// sides. Lengths in m inside, mm only where the name says so.
namespace coillib {

struct CoilSurface
{
    int rows = 0;
    int tubesPerRow = 0;
    double length = 0;        // finned length
    double height = 0;        // rated height: whole tube pitches
    double tubePitch = 0;
    double rowPitch = 0;
    double tubeOd = 0;
    double collarDiameter = 0;
    double innerDiameter = 0;
    double finPitch = 0;
    double finThickness = 0;
    double finCount = 0;
    double finArea = 0;
    double tubeArea = 0;
    double outerArea = 0;     // air side, all rows
    double faceArea = 0;
    double freeFlowArea = 0;
    double sigma = 0;         // free-flow to face area
    double hydraulicDiameter = 0;
    double innerArea = 0;     // all rows
    double finConductivity = 0;
    double tubeConductivity = 0;
    double schmidtPhi = 0;    // equivalent circular fin, (R_eq/r − 1)(1 + 0.35 ln(R_eq/r))

    static CoilSurface build(const GeometryData& geometry, int rows, double lengthMm, double heightMm, double finPitchMm,
                             double finThicknessMm, double tubeWallMm, double finConductivity, double tubeConductivity);

    double tubesTotal() const { return double(tubesPerRow) * rows; }
    double wallResistancePerRow() const;
    // fin efficiency of a fin parameter m = √(2 h/(k t)) (wet: h b/c_p)
    double finEfficiency(double h) const;
    double surfaceEfficiency(double finEff) const { return 1.0 - finArea / outerArea * (1.0 - finEff); }
};

struct AirSideCoefficients
{
    double reynolds = 0;
    double massVelocity = 0;   // G, kg/m²s through the free-flow area
    double colburn = 0;
    double fanning = 0;
    double heatTransfer = 0;   // h_o, W/m²K
    bool outsideRange = false; // Reynolds number outside the correlation's data
};

// Wang, Chi & Chang (2000), plain fins; rows beyond six count as six.
AirSideCoefficients AirSide(const CoilSurface& s, double massFlow, double cp, double viscosity, double conductivity,
                            double factorJ, double factorF);

// Core friction plus flow acceleration (Kays & London), Pa.
double AirPressureDrop(const CoilSurface& s, const AirSideCoefficients& a, double densityIn, double densityOut);

// Inside the tubes: Nusselt number (thermally developing laminar, Gnielinski turbulent, linear
// bridge between 2300 and 10^4) and the Darcy factor (Churchill 1977).
double TubeNusselt(double reynolds, double prandtl, double diameterOverLength);
double TubeDarcyFactor(double reynolds, double relativeRoughness);

} // namespace coillib
