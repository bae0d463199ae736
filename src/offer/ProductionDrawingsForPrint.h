#pragma once

class COffer;

// The production drawing of the offer's current unit, built before its report prints: saved into
// the drawings folder when the offer's save-DWG-file option asks for it, and as the report's
// temporary drawing when its print-CAD-sheet option does. The production drawing side provides
// it to the main window.
class ProductionDrawingsForPrint
{
public:
    virtual ~ProductionDrawingsForPrint() = default;

    // False when no drawing can be built (the drawing engine cannot be used); the report then
    // prints without its drawing page.
    virtual bool Prepare(COffer& offer) = 0;
};
