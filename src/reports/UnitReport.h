#pragma once

class COffer;
class CPrnGridView;
class ProgressIndicator;
class WaitIndicator;

// The offer's loaded unit as a report in the view: the cover pages, a module sheet for every main
// module of the casing followed by the data sheets of its sections, the footer and the glossary
// lines; no pages when the view prints prices only. Mode 2 appends to what the view holds, any
// other mode starts a new report. Either way the unit's summary row is appended to the offer's
// price lines. The wait window and the status bar's progress may be null.
void BuildReport(COffer& offer, CPrnGridView& view, int mode, WaitIndicator* wait, ProgressIndicator* progress);
