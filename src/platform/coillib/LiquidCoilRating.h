#pragma once

#include "platform/coillib/CoilFluids.h"
#include "platform/coillib/CoilProduct.h"
#include "platform/coillib/CoilRowModel.h"

#include <optional>

// Rating of a water or glycol coil of known rows, circuits and fluid flow: the fluid temperature
// leaving row 1 is shot until the backward row march meets the fluid inlet temperature.
namespace coillib {

struct LiquidRating
{
    RowMarch march;
    double heatToAir = 0;       // W, negative when the coil cools
    double fluidOutlet = 0;
    double massFlow = 0;        // kg/s
    int circuits = 0;
    double velocity = 0;        // m/s in the tubes
    double pressureDropKPa = 0;
    double meanCp = 0;          // J/kgK of the energy balance
};

class LiquidCoilRating
{
public:
    LiquidCoilRating(const CoilCatalogue& catalogue, const CoilRowModel& rows, const CoilSurface& surface,
                     const GeometryData& geometry, const CoilLiquid& liquid, double fluidInlet);

    // nullopt when the shooting does not converge within its cap
    std::optional<LiquidRating> rate(double massFlow, int circuits) const;

    double inletDensity() const { return m_inlet.density; }
    // velocity and pressure drop at the inlet properties (choice of circuits at a known flow)
    double velocity(double massFlow, int circuits) const { return velocity(massFlow, circuits, m_inlet); }
    double pressureDropKPa(double massFlow, int circuits) const { return pressureDropKPa(massFlow, circuits, m_inlet); }
    ConnectionChoice connection(double massFlow) const;
    // smallest circuit count with a pressure drop and velocity within the limits; 0 when none
    int circuitsWithin(double massFlow, double maxPressureDropKPa, double maxVelocity) const;
    // circuit count nearest to a tube velocity
    int circuitsForVelocity(double massFlow, double velocity) const;

private:
    double velocity(double massFlow, int circuits, const LiquidProperties& p) const;
    double pressureDropKPa(double massFlow, int circuits, const LiquidProperties& p) const;
    double insideConductance(double massFlow, int circuits, const LiquidProperties& p) const;
    // the fluid's leaving temperature; `guess`, a near answer, narrows the first bracket
    std::optional<double> shoot(double fluidRate, double inside, std::optional<double> guess) const;

    const CoilCatalogue& m_catalogue;
    const CoilRowModel& m_rows;
    const CoilSurface& m_surface;
    const GeometryData& m_geometry;
    const CoilLiquid& m_liquid;
    double m_fluidInlet;
    LiquidProperties m_inlet;
};

} // namespace coillib
