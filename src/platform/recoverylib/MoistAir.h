#pragma once

#include "air/CGas.h"
#include "air/UnitFactors.h"

// Moist-air states of one stream at its pressure, over the program's humid-air model, with the
// few derived quantities the exchanger models need in their inner loops. Temperatures °C,
// humidity ratios g/kg, enthalpies J per kg of dry air.
class MoistAir
{
public:
    explicit MoistAir(double pressureBar);

    // "standard air": dry air at 20 °C and 1.01325 bar, at which drops and face velocities are quoted
    static constexpr double kStandardTemperature = 20.0;

    double pressure() const { return m_pressure; }
    double saturationHumidityRatio(double t) const;
    // d x_sat/dt, g/(kg K), from the same saturation law; the second form takes x_sat(t) known
    double saturationHumiditySlope(double t) const;
    double saturationHumiditySlope(double t, double saturationHumidity) const;
    // exact inverse of the saturation law; far below any wall for dry air
    double dewPoint(double humidityRatio) const;
    double enthalpy(double t, double humidityRatio) const;
    // dh/dt at constant humidity ratio
    double enthalpySlope(double t, double humidityRatio) const;
    // the temperature whose enthalpy is h at this humidity ratio (Newton from the guess, to 1e-9 K)
    double temperature(double h, double humidityRatio, double guess) const;
    // specific heat of the humid air per kg of dry air
    double humidCapacity(double t, double humidityRatio) const;
    double density(double t) const;       // dry air
    double viscosity(double t) const;
    double conductivity(double t) const;

    // Saturated state reached when water is drained from a supersaturated mixture at enthalpy h
    // and humidity ratio x, starting at its temperature t. The drained water leaves with its
    // liquid enthalpy. false when the solver fails.
    struct Saturated
    {
        double temperature = 0.0;
        double humidityRatio = 0.0;
        double drained = 0.0;    // g/kg
    };
    bool saturateAdiabatically(double h, double humidityRatio, double t, Saturated& out) const;
    // Brings a supersaturated state (t, x, h) down to the saturation curve that way; drained (g/kg)
    // is what left, 0 when nothing had to. false when the solver fails.
    bool drainExcess(double& t, double& humidityRatio, double& h, double& drained) const;

    // J/kg: vapour at t, liquid water at t (0 °C liquid is the reference), heat released by
    // vapour condensing at t
    static double vapourEnthalpy(double t);
    static double waterEnthalpy(double t);
    static double condensationHeat(double t);

private:
    CGas m_gas;
    double m_pressure;
};
