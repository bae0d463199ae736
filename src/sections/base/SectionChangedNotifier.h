#pragma once

#include <functional>

class CBaseSect;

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

// A section whose model data changed under its form asks for the form's controls to be written
// again from the section, with the refresh's mode and highlight for the form's title. The main
// window answers on the section's view; without a handler the notice is dropped.
using SectionViewRefreshHandler = std::function<void(CBaseSect& section, int mode, bool highlight)>;
SectionViewRefreshHandler SetSectionViewRefreshHandler(SectionViewRefreshHandler handler);
void NotifySectionViewRefresh(CBaseSect& section, int mode, bool highlight);

// A section asks the unit drawing for the band its row of symbols takes: the band's height and
// its top, until the drawing takes them from the settings again at its next paint. Installed and
// dropped like the handlers above.
using DrawingBandHandler = std::function<void(int height, int top)>;
DrawingBandHandler SetDrawingBandHandler(DrawingBandHandler handler);
void NotifyDrawingBand(int height, int top);
