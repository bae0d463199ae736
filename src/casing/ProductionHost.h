#pragma once

#include <QString>

// What the production data editor asks of the main window while the unit is in production mode.
// The window implements it; the editor holds it as a narrow interface because it sits below the
// window's layer.
class ProductionHost
{
public:
    virtual ~ProductionHost() = default;

    // The casing changed: the panel tree shows the unit's modules and panels again, the unit bar
    // and the property pane its length and modules.
    virtual void RefreshProduction() = 0;
    // A layer switch of the editor for the production drawing (selector, drawing options).
    virtual void ForwardToDrawing(int layerSelector, int options) = 0;
    // A short word to the user in the status bar (what was just done); empty clears it.
    virtual void ShowStatusText(const QString& text) = 0;
};
