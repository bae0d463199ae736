#pragma once

#include "platform/coillib/CoilCatalogue.h"

// The fluids inside the tubes: water and glycol mixtures (properties by temperature), saturated
// steam (IAPWS-IF97 region 4) and refrigerants (dew-line fits).
namespace coillib {

struct LiquidProperties
{
    double density = 0;       // kg/m³
    double cp = 0;            // J/kgK
    double viscosity = 0;     // Pa s
    double conductivity = 0;  // W/mK
};

enum class GlycolFamily { None = 0, Propylene = 1, Ethylene = 2 };

// Freezing point (°C) of a glycol mixture by volume percent, the program's own fits.
double GlycolFreezingPoint(GlycolFamily family, double percentByVolume);

// Water or a glycol mixture of the given percent by volume.
class CoilLiquid
{
public:
    CoilLiquid(const CoilCatalogue& catalogue, GlycolFamily family, double percentByVolume);

    LiquidProperties at(double t) const;
    double freezingPoint() const { return m_freezingPoint; }
    bool isGlycol() const { return m_family != GlycolFamily::None; }
    // the mixture lies beyond the table's richest mixture
    bool beyondTable() const { return m_massFraction > 0.40 + 1e-12; }

private:
    const GlycolTable* m_table = nullptr;
    GlycolFamily m_family;
    double m_massFraction = 0;
    double m_freezingPoint = 0;
};

// Pure water, liquid (0–260 °C).
LiquidProperties WaterProperties(double t);

// IAPWS-IF97 region 4: saturation pressure in MPa of T in K and its inverse.
double SteamSaturationPressureMPa(double temperatureK);
double SteamSaturationTemperatureK(double pressureMPa);
// latent heat of steam, kJ/kg (100–300 °C)
double SteamLatentHeat(double t);

double RefrigerantDewPressureBar(const RefrigerantData& r, double t);
double RefrigerantDewTemperature(const RefrigerantData& r, double pressureBar);
double RefrigerantLatentHeat(const RefrigerantData& r, double t);  // kJ/kg

} // namespace coillib
