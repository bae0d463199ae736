#pragma once

#include <QString>

// The letters of a unit's place in the offer (from 1), as the unit list, the report's page header,
// its file names and the price summary write it: "A" to "Z" for 1 to 26, then a run of "A" and a
// last letter, one "A" more every 26 units (27 "AA", 52 "AZ", 53 "AAA"). Empty for a place below 1,
// such as a fixed article line's.
QString UnitLetters(int unitNumber);
