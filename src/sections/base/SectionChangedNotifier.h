#pragma once

#include <functional>

// A section tells the main window that one of its choices changed, so the unit is recomputed.
// The main window installs the handler; model code stays free of windows. Without a handler the
// notice is dropped (tests, batch work).
using SectionChangedHandler = std::function<void()>;

// Installs the handler and returns the previous one.
SectionChangedHandler SetSectionChangedHandler(SectionChangedHandler handler);
void NotifySectionChanged();
