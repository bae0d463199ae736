#pragma once

#include <QtGlobal>

// What the pages of the start sheet ask of the sheet that holds them and of the main frame,
// which provides it.
class StartSheetFrame
{
public:
    virtual ~StartSheetFrame() = default;

    // The sheet ends with OK; its caller then opens what the page chose.
    virtual void FinishStartSheet() = 0;
    // The sheet ends as cancelled.
    virtual void CancelStartSheet() = 0;
    // The main frame's new-offer command: the open offer starts again as a new offer.
    virtual void StartNewOffer() = 0;
    // The unit bar shows the open offer's units again.
    virtual void UpdateUnitBar() = 0;
    // The export and import commands, one unit at a time: copies a stored unit into the open
    // offer through the transfer file, in the open offer's database (the templates database in
    // template mode). The new unit's key; -1 when the copy failed (shown).
    virtual qint32 CopyUnitIntoOffer(qint32 idUnitRow) = 0;
};
