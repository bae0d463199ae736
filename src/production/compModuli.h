#pragma once

#include <QString>

// A component-of-module row of a casing module.
struct compModuli
{
    QString text;
    double value1 = 0.0;
    double value2 = 0.0;
};
