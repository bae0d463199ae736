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

// The codes of the unit's row that the size selection and the start sheet choose from their lists,
// each with the codes either form's list offers (and the drain-pan material a row without one opens
// with), named by the size selection's label.
QList<HeldChoice> UnitRowChoices(const COffer& unit);
