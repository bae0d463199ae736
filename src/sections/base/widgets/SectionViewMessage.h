#pragma once

// The messages between a section form view and the windows around it. Each is answered by a
// virtual call of CBaseView (or the grid's signal); the numbers stay the ones the program has
// always used for them.
enum SectionViewMessage : int {
    WM_INITIALUPDATE = 0x364,    // a new view runs its initial update
    UM_GRIDVALUECHANGED = 0x406, // an accessory grid row got a new value (row, column)
    UM_REFRESHGRID = 0x411,      // refresh the title (mode, highlight)
    UM_TABPAGELEAVING = 0x478,   // the page's tab is about to be left
    UM_TABPAGEACTIVATED = 0x479  // the page's tab has become the active one
};
