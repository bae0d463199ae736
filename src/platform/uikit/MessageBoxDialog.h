#pragma once

namespace platform {

// Routes showMessage() to modal QMessageBox dialogs and showNotice() to message boxes that stay
// open beside the program, for the rest of the run.
void installMessageBoxDialogs();

} // namespace platform
