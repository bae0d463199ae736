#pragma once

#include "app/InputField.h"

#include <QList>

class COffer;

// The numbers of a unit's own row and its extra price lines, each with the field that takes it:
// the price sheet's terms and amounts as the sheet takes them, the air flows and the maximum face
// velocity as the start sheet takes them, and the figures the size selection works out (the sizes of the catalogue's
// models, the face velocity, the exchange of the two parts) as only that selection gives them. An
// import checks a unit by them.
QList<HeldInput> UnitRowInputs(const COffer& unit);
