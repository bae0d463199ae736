#pragma once

#include <functional>

// A section tells the main window that one of its choices changed, so the unit is recomputed.
// The main window installs the handler; model code stays free of windows. Without a handler the
// notice is dropped (tests, batch work).
using SectionChangedHandler = std::function<void()>;

// Installs the handler and returns the previous one.
SectionChangedHandler SetSectionChangedHandler(SectionChangedHandler handler);
void NotifySectionChanged();

// A section grid that works in real time changed a value: the main window recomputes the unit
// when its recompute-on-change switch is on. Installed and dropped like the handler above.
SectionChangedHandler SetGridValueChangedHandler(SectionChangedHandler handler);
void NotifyGridValueChanged();

// A section's change moves the casing modules of its unit: the main window rebuilds the unit
// from the section at the 0-based index on. Installed and dropped like the handlers above.
using UnitRebuildHandler = std::function<void(int index)>;
UnitRebuildHandler SetUnitRebuildHandler(UnitRebuildHandler handler);
void NotifyUnitRebuild(int index);
