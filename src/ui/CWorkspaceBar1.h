#pragma once

#include "platform/uikit/DockPane.h"

class CMainFrame;
class CSelSectionView;

// The palette pane at the left of the main window: it holds the section palette, which scrolls
// when the pane is shorter than the palette.
class CWorkspaceBar1 : public platform::DockPane
{
    Q_OBJECT
public:
    explicit CWorkspaceBar1(CMainFrame& frame);

    CSelSectionView* GetPaletteView() const { return m_pPaletteView; }

private:
    CSelSectionView* m_pPaletteView;
};
