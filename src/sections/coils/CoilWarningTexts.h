#pragma once

// The coil library's remarks and the texts that name them: a fixed table of codes, searched in
// order, shared by the coil calculations and the run-around pair. The same table gives the
// message of an error code that it holds.
namespace CoilWarningTexts {

// The text number of the first pair whose code equals the code; 0 when no pair holds it.
int TextNumber(int code);
bool Contains(int code);
// Whether a text number names one of the remarks.
bool IsRemarkText(int textNumber);

} // namespace CoilWarningTexts
