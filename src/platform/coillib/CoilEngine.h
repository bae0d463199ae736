#pragma once

#include "platform/coillib/CoilAir.h"
#include "platform/coillib/CoilCatalogue.h"
#include "platform/coillib/CoilRecords.h"

// The coil rating engine over one set of immutable tables. A rating is a pure function of the
// tables and the input record: nothing survives a call, any thread may rate, nothing throws.
namespace coillib {

class CoilEngine
{
public:
    explicit CoilEngine(CoilCatalogue catalogue = CoilCatalogue::builtIn());

    // One coil, rated or designed. 1 = rated (error code 0 at 392, one warning or 0 at 1128);
    // 0 = not rated, the error code at 392 (2008: a water coil short of its target, results kept;
    // every other code leaves all results 0 and the texts empty).
    int rate(const CoilRatingInput& in, CoilRatingResult& out) const;

    // The two coils of a run-around pair (coil 1 in the outdoor air). 0, 41100, 41110 or 41120 =
    // rated; 2008 = rated, the fluid pressure drop above the maximum even with a circuit per tube;
    // -1 invalid input, -2 no convergence (every result 0).
    int ratePair(const PairRatingInput& in, PairRatingResult& out) const;

    const CoilCatalogue& catalogue() const { return m_catalogue; }

private:
    CoilCatalogue m_catalogue;
    CoilAir m_air;
};

} // namespace coillib
