#pragma once

#include "platform/uikit/DockPane.h"

class CFoldersTree;
class CZEFDoc;

// The panel tree pane: the casing panels and modules of the current unit as the production data
// computed them. It is for reading only.
class CFolderListBar : public platform::DockPane
{
    Q_OBJECT
public:
    explicit CFolderListBar(CZEFDoc& document, QWidget* parent = nullptr);

    CFoldersTree* GetTree() const { return m_pTree; }

    // The production data or the shown view changed: the tree is built again.
    void OnPaneViewShown();

private:
    CZEFDoc& m_document;
    CFoldersTree* m_pTree;
};
