#pragma once

#include <functional>

class QAction;
class QWidget;

// Forms on which Enter never ends the dialog: Enter (and Return) on one of the form's fields
// runs moveOn, which moves to the next field; on one of its push or picture buttons it presses the button.
// The action belongs to the form; grids of the form take it as an accelerator.
QAction* AddFormEnterKey(QWidget& form, std::function<void()> moveOn);
