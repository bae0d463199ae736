#pragma once

// The work time of one structure component of the casing (a row of "COMPONENTI STRUTTURA");
// the offer keeps 14 of them, the eleventh being the drain pan.
struct TempiStrut
{
    double time = 0.0;  // minutes
};
