#pragma once

#include <QString>

// The values a number field takes, both ends included.
struct NumberRange
{
    double min;
    double max;

    bool Contains(double value) const { return value >= min && value <= max; }
};

// A field's range as the messages that refuse a value name it: the field's caption and its unit.
struct FieldLimits
{
    int nameText = 0;   // interface text of the field's caption
    NumberRange range{0.0, 0.0};
    QString unit;       // "kW", "m³/h"

    bool Contains(double value) const { return range.Contains(value); }
};

// Empty when the value lies inside the limits; else the message that refuses it, in the
// interface language: "Power takes values from 3 to 24 kW: -5 is outside this range."
QString OutOfRangeText(const FieldLimits& limits, double value);
