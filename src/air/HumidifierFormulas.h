#pragma once

// Formulas of the evaporative pack and spray-nozzle humidifiers that depend only on numbers:
// accessory value ids in, efficiencies, classes, areas (m²), weights (kg) and counts out.

// Efficiency in % of a pack of the given thickness value (accessory 118).
double PackEfficiency(int thicknessValue);

// Material class 1 to 7 and size class 1 to 6 of the separator, from the material and size
// accessory values of the pack (68, 207) or the nozzles (73, 203).
int PackMaterialClass(int materialValue);
int PackSizeClass(int sizeValue);
int NozzleMaterialClass(int materialValue);
int NozzleSizeClass(int sizeValue);

// Casing sheet of the section (m²): its floor with a 30 mm rim, from the unit width at the
// section and the section length in mm.
double CasingSheetArea(double width, double length);

// Droplet separator weight (kg) from its classes and the unit part at the section: inner height
// and inner width (mm), and the row width (mm) for the plate separators.
double SeparatorWeight(int materialClass, int sizeClass, double innerHeight, double innerWidth,
                       double rowBaseWidth);

// Sprayed air mass of the nozzle section (kg/h) from the air flow of its unit part (m³/h) and
// the nozzle type value (accessory 204).
double NozzleAirMass(double airFlow, int nozzleType);
int NozzleCount(double airMass);
// Rack type of the "RAMPE UGELLI" rows for a nozzle type value.
int NozzleRackType(int nozzleType);
// Pump size 1 to 7 for the sprayed air mass.
int NozzlePumpSize(double airMass);
