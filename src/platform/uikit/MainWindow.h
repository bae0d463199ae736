#pragma once

class QMainWindow;

namespace platform {

// The program's main window (the active one when there are several), or null before it exists.
QMainWindow* mainWindow();

} // namespace platform
