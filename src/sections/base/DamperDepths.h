#pragma once

class CBaseSect;
class SectionUnit;

// The depths the damper routines of the executive drawing lay out with, mm: the unit's damper
// depth, frame profile and half panel, and the section's hatched strip and louvre.
struct DamperDepths
{
    double damper;
    double profile;
    double halfPanel;
    double hatchedStrip;
    double louvre;
};

// The depths for a section of a unit; the section must have its offer.
DamperDepths DamperDepthsOf(CBaseSect& section);

// How far the plan of a stacked unit's second part stands beside the first: its net width, two
// frame profiles and 750 mm.
double SecondPartPlanShift(const SectionUnit& offer);
