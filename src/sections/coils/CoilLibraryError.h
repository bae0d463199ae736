#pragma once

#include <QString>

// The coil calculations that show the coil library's errors; their messages differ in a few codes.
// The check of a rated coil shows the message of the code's class only.
enum class CoilCalculationKind { WaterCoil, Condenser, Evaporator, RunAroundPair, Check };

// The message of an error code: a text number (0: nothing to show); with velocityLimits the text
// is followed by the fluid velocities the library allows.
struct CoilErrorMessage
{
    int textNumber = 0;
    bool velocityLimits = false;
};

// The message of an error code: none for the silent class 8; the remark's text for a code of the
// remark table and the text of the input that stops the rating for an input error (neither for a
// check); else by the code's class (code / 1000). A calculation passes 15000 for the
// library's 150 ("not initialised"), which the remark table also holds.
CoilErrorMessage CoilLibraryErrorMessage(int code, CoilCalculationKind kind);
// The message in the interface language; empty when there is none.
QString CoilErrorMessageText(const CoilErrorMessage& message);
// Shows the message of the code, when it has one, with an OK button; whether it showed one.
bool ShowCoilLibraryError(int code, CoilCalculationKind kind);
