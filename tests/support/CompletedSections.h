#pragma once

#include <QList>

class CBaseSect;
class COffer;

// A unit loaded into the main window whose sections were never calculated (a template saved as
// it was drawn) made complete the way a user makes it in the sections' forms, on the unit's own
// model and air flows: a summer duty typed into each cooling coil and every coil rated by its
// form's calculate command, each electric heater calculated, each humidifier calculated as
// CalculateHumidifiers does, each heat wheel and plate pack
// selected with the unit's flows (a plate asking for a lower minimum efficiency when no pack
// reaches the form's own), then each fan selected by its search button (the first candidate).
// The forms' own logic runs without their windows. Answers the 1-based positions of the sections
// that are still not complete.
QList<int> CompleteSections(COffer& offer);

// Each humidifier of the offer not calculated yet calculated as a user does in its form: a winter
// inlet (20 °C, 30 %) typed when it holds none, then Calculate.
void CalculateHumidifiers(COffer& offer);

// A water or refrigerant coil rated again by its form's calculate command, with the duty it holds.
void RateCoilAsTyped(CBaseSect& coil);
