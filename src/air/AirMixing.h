#pragma once

// One stream of moist air: its state and its volume flow.
struct AirStream
{
    double tempC = 0.0;
    double relHumidityPct = 0.0;
    double flowM3h = 0.0;
};

// The state of two streams of moist air mixed without heat or water added or lost, at the total
// pressure given (bar): dry air, water and enthalpy are conserved, so the mixture's humidity ratio
// and enthalpy are the dry-air mass-weighted means of the two streams'
// (ASHRAE Fundamentals, psychrometrics, adiabatic mixing of two streams:
// W3 = (m1 W1 + m2 W2) / (m1 + m2), h3 = (m1 h1 + m2 h2) / (m1 + m2)).
// A mixture that would hold more water than saturated air (cold outdoor air with warm humid air)
// leaves saturated, its excess water as fog, at the temperature where saturated air has its
// enthalpy. The mixture's flow is the sum of the two flows. A stream without flow leaves the other as it is;
// with no flow at all the result is the first stream's state without flow.
AirStream MixAirStreams(const AirStream& first, const AirStream& second, double pressureBar);
