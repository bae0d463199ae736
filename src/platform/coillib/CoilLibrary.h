#pragma once

#include "platform/coillib/CoilRecords.h"

#include <QString>

// The process-wide coil-rating library: Initialise builds the engine once at start-up (built-in
// sample tables, optionally overridden by "coillib/catalogue.json" in the data folder); the
// calculations rate through it from any thread. Tests build their own coillib::CoilEngine.
class CoilLibrary
{
public:
    // 0, or -2 when the override file is malformed (the built-in tables stay).
    static int Initialise(const QString& dataFolder);
    static QString DataFolder();

    // One coil; non-zero = rated. Before Initialise: 0 with error code 150.
    static int Rate(const coillib::CoilRatingInput& in, coillib::CoilRatingResult& out);
    // The two coils of a run-around pair; 150 before Initialise.
    static int RatePair(const coillib::PairRatingInput& in, coillib::PairRatingResult& out);
};
