#pragma once

// Codes of the coil engine. Callers derive a message class as code / 1000, and look warnings and
// errors up in one table: no error code equals a warning code.
namespace coillib {

enum CoilError : int {
    NoError = 0,
    NotInitialised = 150,
    UnknownGeometry = 1001,
    BadDimensions = 1002,
    BadAir = 1003,
    BadFins = 1004,
    BadRows = 1005,
    NotFinite = 1006,
    BadGlycol = 1007,
    UnknownFluid = 1008,
    GeometryNotAvailable = 1013,
    TargetNotReached = 2008,
    TargetImpossible = 3005,
    FluidFreezing = 4001,
    RefrigerantOutOfRange = 5001,
    SteamOutOfRange = 5002,
    NoConvergence = 6001,
    NoCircuitFits = 7001,
    TubeNotAllowed = 11001,
};

enum CoilWarning : int {
    NoWarning = 0,
    VelocityLow = 130,
    VelocityHigh = 131,
    PressureDropAboveMaximum = 151,
    CarryOver = 10100,
    SurfaceBelowZero = 10200,
    NearFreezing = 10300,
    SaturatedOutlet = 10305,
    OutsideCorrelation = 10306,
    TargetOvershot = 10400,
    DesignNotReached = 19000,
};

enum PairCode : int {
    PairRated = 0,
    PairInvalidInput = -1,
    PairNoConvergence = -2,
    PairBelowMinimumEfficiency = 41100,
    PairFlowChosen = 41110,
    PairCircuitsChosen = 41120,
};

} // namespace coillib
