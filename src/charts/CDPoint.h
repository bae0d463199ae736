#pragma once

// A point of a chart in data units (x: air flow in m³/h, y: the curve's quantity).
struct CDPoint
{
    double x = 0.0;
    double y = 0.0;
};
