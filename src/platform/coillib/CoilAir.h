#pragma once

#include "air/CGas.h"

// Humid air as the coil rows see it: the program's humid-air model at 1.013 bar, with the
// saturation functions of the wet-coil model. Temperatures °C, humidity ratio kg/kg, enthalpy J
// per kg of dry air.
namespace coillib {

struct AirState
{
    double t = 0;
    double x = 0;
    double h = 0;
};

class CoilAir
{
public:
    static constexpr double kPressureBar = 1.013;
    static constexpr double kPressureKPa = 101.3;

    double enthalpy(double t, double x) const { return m_gas.GetEnthalpy(t, x, kPressureBar); }
    AirState state(double t, double x) const { return {t, x, enthalpy(t, x)}; }
    double saturationRatio(double t) const;
    double saturatedEnthalpy(double t) const;
    double saturatedSlope(double t) const;
    // saturation temperature of a saturated-air enthalpy
    double saturationTemperature(double h) const;
    // humidity ratio of air at t carrying the enthalpy h
    double humidityRatio(double t, double h) const;
    // temperature of air of humidity ratio x carrying the enthalpy h, from a first guess
    double temperature(double h, double x, double guess) const;
    double relativeHumidity(double t, double x) const;
    double dewPoint(double x) const;
    double density(double t, double x) const;
    double viscosity(double t) const { return m_gas.GetViscosity(t, 0.0); }
    double conductivity(double t) const { return m_gas.GetThermalConductivity(t); }
    // specific heat of moist air per kg of moist air
    double specificHeat(double t, double x) const;

private:
    CGas m_gas;
};

} // namespace coillib
