#pragma once

// Humidifiers, their charts and the coil checks work on moist air at this total pressure (bar).
inline constexpr double kHumidifierPressureBar = 1.013;

// Properties of moist air: dry air carrying water vapour at a total pressure P that every call
// passes (bar). Units: temperature °C, relative humidity % (0 to 100), humidity ratio g of water
// per kg of dry air (kg/kg for the argument of GetEnthalpy), saturation and vapour pressure kPa,
// enthalpy J per kg of dry air, specific heat J/(kg K), density kg/m³.
//
// The object holds no state. Every property that needs another one asks for it through the
// virtual interface, so a derived gas that redefines one property changes everything built on it.
//
// Reserved results: -99 for a relative humidity below zero or a property moist air does not
// provide, -999 for a density without meaning, -50 for a dew point below the range of the
// vapour-pressure law. Nothing checks that the vapour pressure stays below the total pressure:
// callers keep temperatures below the boiling point at the pressure they use.
class CGas
{
public:
    CGas() = default;
    CGas(const CGas&) = default;
    CGas& operator=(const CGas&) = default;

    virtual double GetMolarMass() const;
    virtual ~CGas() = default;
    virtual double GetThermalConductivity(double t) const;
    virtual double GetSpecificHeat(double t, double rh, double p) const;
    virtual double GetDensity(double t, double rh, double p) const;
    // the second argument is not used
    virtual double GetViscosity(double t, double unused) const;
    virtual double GetEnthalpy(double t, double humidityRatioKgKg, double p) const;
    virtual double GetSaturationPressure(double t) const;
    virtual double GetSaturationTemperature(double vapourPressure) const;
    virtual double GetHumidityRatio(double t, double rh, double p) const;
    virtual double GetDewPointFromEnthalpy(double t, double enthalpy, double p) const;
    virtual double GetDewPointFromHumidity(double humidityRatio, double p) const;
    virtual double GetLatentHeat() const;
    virtual double GetRHFromEnthalpy(double enthalpy, double t, double p) const;
    virtual double GetBoilingPoint() const;
    virtual double GetMolarMassRatio() const;

    double GetEnthalpyFromRH(double t, double rh, double p) const;
    // J per kg of water vapour at t: what a kg of vapour adds to GetEnthalpy
    double GetVapourEnthalpy(double t, double p) const;
    double GetRHFromHumidity(double t, double humidityRatio, double p) const;

private:
    // kg of vapour per kg of dry air carried by the enthalpy h at t above the dry-air part
    double HumidityRatioFromEnthalpy(double enthalpy, double t, double p) const;
};
