#pragma once

// The messages between a section form view and the windows around it. Each is answered by a
// virtual call of CBaseView (or the grid's signal); the numbers stay the ones the program has
// always used for them.
enum SectionViewMessage : int {
    WM_INITIALUPDATE = 0x364,    // a new view runs its initial update
    UM_GRIDVALUECHANGED = 0x406, // an accessory grid row got a new value (row, column)
    UM_PANEVIEWHIDDEN = 0x40A,   // the section pane hides the view (the code of the switch)
    UM_PANEVIEWSHOWN = 0x40B,    // the section pane shows the view (the code of the switch)
    UM_REFRESHGRID = 0x411,      // refresh the title (mode, highlight)
    UM_CHOOSEMODEL = 0x412,      // a result grid's row was ticked: choose its result (the grid's signal)
    UM_WRITEPANECAPTION = 0x419, // write the caption of the pane that shows the view
    UM_TABPAGELEAVING = 0x478,   // the page's tab is about to be left
    UM_TABPAGEACTIVATED = 0x479  // the page's tab has become the active one
};
