#pragma once

#include "air/UnitFactors.h"
#include "platform/coillib/CoilRowModel.h"
#include "platform/coillib/CoilSurface.h"

#include <algorithm>
#include <cmath>

// One coil of a given row count in its air stream: the surface and the row model over it. Not
// copyable: the row model keeps a reference to the surface.
namespace coillib {

struct AirOutletFigures
{
    double relativeHumidity = 0;  // %
    double condensateKgh = 0;
    double sensibleRatio = 1;
    double pressureDropPa = 0;
};

struct CoilBody
{
    CoilSurface surface;
    CoilRowModel rows;

    CoilBody(const CoilAir& air, const CoilSurface& s, const GeometryData& geometry, const AirState& inlet, double dryAirFlow)
        : surface(s)
        , rows(air, surface, inlet, dryAirFlow, geometry.correlationFactorJ, geometry.correlationFactorF)
    {
    }
    CoilBody(const CoilBody&) = delete;
    CoilBody& operator=(const CoilBody&) = delete;

    // face velocity of the moist air at the inlet, m/s
    double faceVelocity(const CoilAir& air) const
    {
        const AirState& in = rows.inlet();
        return rows.dryAirFlow() * (1.0 + in.x) / (air.density(in.t, in.x) * surface.faceArea);
    }

    // What the air side of a rating shows: sensible share of the heat from the enthalpy at the
    // outlet humidity ratio, 1 on a dry coil.
    AirOutletFigures airOutlet(const CoilAir& air, const RowMarch& march, double heatToAir) const
    {
        const AirState& in = rows.inlet();
        const AirState& out = march.out;
        const double q = std::fabs(heatToAir);
        AirOutletFigures f;
        f.relativeHumidity = std::min(air.relativeHumidity(out.t, out.x), 100.0);
        f.condensateKgh = std::max(rows.dryAirFlow() * (in.x - out.x), 0.0) * kSecondsPerHour;
        const double sensible = std::fabs(rows.dryAirFlow() * (air.enthalpy(in.t, out.x) - air.enthalpy(out.t, out.x)));
        f.sensibleRatio = march.wetRows == 0 || q <= 0.0 ? 1.0 : std::clamp(sensible / q, 0.0, 1.0);
        f.pressureDropPa = rows.airPressureDrop(march);
        return f;
    }
};

} // namespace coillib
