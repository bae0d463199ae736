#pragma once

#include <QRect>

class QLineEdit;
class QWidget;

namespace platform {
class DialogUnits;
}

// The controls of a section form laid out as its dialog template gives them: each control is a
// child of the form named by its control id.

// Puts the control on the form at a rectangle in dialog units, shown or hidden; the form's texts
// then get the room they need in their fonts (platform::DialogTextFit).
void PlaceControl(QWidget& form, const platform::DialogUnits& units, QWidget& control, int id, QRect rect,
                  bool visible);
// the form's control of that id, null when it has none
QWidget* FormControl(const QWidget& form, int id);
// A number edit and its value: the value written as text, or the typed text read back, both in
// the interface language's form. A text that does not read as a number, or a fraction where the
// number edit takes whole numbers, leaves the value as it was: the user is still typing, and a
// number edit marks it.
void ExchangeNumber(QLineEdit& edit, double& value, bool save);
