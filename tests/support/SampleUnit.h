#pragma once

#include "support/FakeUnit.h"

// A unit of 1400 x 1200 mm (net 1300 x 1100) in every part, for pictures drawn to scale.
class SampleUnit : public FakeUnit
{
public:
    double GetWidth(int) const override { return 1400; }
    double GetHeight(int) const override { return 1200; }
    double GetNetWidth(int) const override { return 1300; }
    double GetNetHeight(int) const override { return 1100; }
};
