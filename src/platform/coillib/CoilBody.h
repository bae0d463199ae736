#pragma once

#include "platform/coillib/CoilRowModel.h"
#include "platform/coillib/CoilSurface.h"

#include <memory>

// One coil of a given row count in its air stream: the surface and the row model over it. Not
// copyable: the row model keeps a reference to the surface.
namespace coillib {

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
};

} // namespace coillib
