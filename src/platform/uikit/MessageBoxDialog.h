#pragma once

namespace platform {

// Routes showMessage() to modal QMessageBox dialogs for the rest of the run.
void installMessageBoxDialogs();

} // namespace platform
