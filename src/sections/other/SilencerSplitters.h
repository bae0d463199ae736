#pragma once

#include <QtGlobal>
#include <array>

// The row of absorbing splitters of a silencer across the unit's width, and the air velocity
// through the free passages between them.
struct SilencerSplitters
{
    double passageWidthMm = 100.0;      // between two neighbouring splitters
    double splitterWidthMm = 200.0;     // thickness of one splitter (LARGSETTI)
    qint32 count = 1;                   // NSETTI
    double heightMm = 0.0;              // the unit height at the section (ALTSETTI)
    double sidePassageWidthMm = 100.0;  // each of the two passages at the side walls (LARGSETTI1)
    double freeAreaVelocityMs = 0.0;
};

// Splitters of 100 mm with passages of 100 mm, as many as fit in the width; the remainder is
// shared by the two side passages. The free area is the passages' width times the height, and
// the velocity the air flow through it. A free area of 0 gives a velocity of 0.
SilencerSplitters ComputeSilencerSplitters(double widthMm, double heightMm, double airFlowM3h);

// The free passages' area, m2.
double SilencerFreeArea(const SilencerSplitters& splitters);

// The pressure drop, Pa, of a silencer pressure-drop row (P1 to P6) at the free-area velocity:
// proportional to P1 below 4 m/s, linear between the rows' values in steps of 0.5 m/s from
// 4 m/s, P5 from 6 m/s on; P6 is not used.
double SilencerTablePressureDrop(double velocity, const std::array<double, 6>& p);

// Pa: coefficient VAL2 times (k Q / d)^1.95, with the catalogue coefficient k and divisor d of
// the unit model and Q in m3/s. A divisor of 0 (no catalogue row) gives 0.
double SilencerPressureDrop(double lengthCoefficient, double catalogueCoefficient,
                            double catalogueDivisor, double airFlowM3h);
