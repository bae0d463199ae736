#pragma once

#include "platform/coillib/CoilAir.h"
#include "platform/coillib/CoilSurface.h"

// Row-by-row model of a coil: each row a cross-flow exchanger (air unmixed, fluid mixed), dry by
// ε-NTU, wet by the enthalpy potential (Braun, Klein & Mitchell 1989), whichever moves more heat
// when the surface reaches the dew point. Row 1 meets the air first; the fluid enters at the last
// row and leaves at row 1.
namespace coillib {

struct RowMarch
{
    AirState out;
    double fluidEntering = 0;  // fluid temperature entering the last row
    int wetRows = 0;
    bool saturatedOutlet = false;
    bool surfaceBelowZero = false;
    bool finite = true;
};

// One row, air unmixed and fluid mixed: its effectiveness, and 1 − ε C_min/C_fluid, the share of
// the fluid's temperature difference to the air that survives the row.
struct RowExchange
{
    double effectiveness = 0;
    double retention = 1;
};
RowExchange CrossFlowExchange(double ntu, double airRate, double fluidRate);

class CoilRowModel
{
public:
    CoilRowModel(const CoilAir& air, const CoilSurface& surface, const AirState& inlet, double dryAirFlow, double factorJ,
                 double factorF);

    // Liquid inside: `fluidRate` W/K, `insideConductance` h_i A_i of one row (W/K); the fluid
    // leaves row 1 at `fluidLeaving`.
    RowMarch marchLiquid(double fluidRate, double insideConductance, double fluidLeaving) const;
    // Condensing or evaporating fluid at `fluidTemperature` in every row.
    RowMarch marchIsothermal(double fluidTemperature, double insideConductance) const;

    const AirSideCoefficients& airSide() const { return m_airSide; }
    const AirState& inlet() const { return m_inlet; }
    double dryAirFlow() const { return m_dryAirFlow; }
    double airRate() const { return m_airRate; }
    // Air pressure drop in Pa, wet rows at 1.3 times the dry value.
    double airPressureDrop(const RowMarch& march) const;

private:
    struct RowResult
    {
        AirState air;
        double fluidIn = 0;
        double heatToAir = 0;
        bool wet = false;
        bool saturated = false;
        bool belowZero = false;
    };

    RowResult liquidRow(const AirState& air, double fluidRate, double insideConductance, double fluidOut) const;
    RowResult isothermalRow(const AirState& air, double fluidTemperature, double insideConductance) const;
    RowResult wetOrDry(const RowResult& dry, const AirState& air, double fluidIn, double removed, double wetEfficiency) const;
    // outlet of a wet row that removes `heatRemoved` from the air
    void wetOutlet(RowResult& row, const AirState& air, double heatRemoved, double wetSurfaceEfficiency) const;
    double wetSurfaceEfficiency(double surfaceTemperature) const;
    AirState dryOutlet(const AirState& air, double heatToAir) const;

    const CoilAir& m_air;
    const CoilSurface& m_surface;
    AirState m_inlet;
    double m_dryAirFlow;
    double m_airRate;           // W/K
    double m_cpAir;             // J/(kg dry air K)
    AirSideCoefficients m_airSide;
    double m_outerConductance;  // h_o A_o of one row, W/K
    double m_dryEfficiency;     // η_o dry
    double m_wallResistance;
};

} // namespace coillib
