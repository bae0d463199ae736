#pragma once

// One air state of an air treatment, as the psychrometric chart draws it.
struct pnt
{
    double temp = 0.0;          // dry-bulb temperature, °C
    double ur = 0.0;            // relative humidity, %
    bool inverno = false;       // winter treatment (drawn red), else summer (blue)
    bool nuovoTratto = false;   // the line is interrupted before this state
};
