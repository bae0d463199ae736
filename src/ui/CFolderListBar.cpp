/*
 * Keeps the panel tree in a pane that docks left or right, and fills the tree from the document's
 * current offer when the pane is shown or refreshed.
 */
#include "ui/CFolderListBar.h"

#include "offer/CZEFDoc.h"
#include "ui/CFoldersTree.h"

CFolderListBar::CFolderListBar(CZEFDoc& document, QWidget* parent)
    : DockPane(QStringLiteral("Panels"), QStringLiteral("PanelTreePane"), DockPane::Gripper, parent)
    , m_document(document)
    , m_pTree(new CFoldersTree(this))
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    SetContent(m_pTree);
}

void CFolderListBar::OnPaneViewShown()
{
    m_pTree->FillPanelTree(m_document.GetOffer());
}
