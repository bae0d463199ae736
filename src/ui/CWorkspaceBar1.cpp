/*
 * Wraps the section palette in a scroll area that fits it to the pane's width and scrolls
 * vertically once the palette's minimum height no longer fits.
 */
#include "ui/CWorkspaceBar1.h"

#include "ui/CMainFrame.h"
#include "ui/CSelSectionView.h"

#include <QScrollArea>

CWorkspaceBar1::CWorkspaceBar1(CMainFrame& frame)
    : DockPane(QStringLiteral("Sections"), QStringLiteral("PalettePane"), DockPane::Styles(), &frame)
    , m_pPaletteView(nullptr)
{
    auto* client = new QScrollArea(this);
    client->setFrameShape(QFrame::NoFrame);
    client->setWidgetResizable(true);
    client->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    client->setContentsMargins(1, 1, 1, 1);
    m_pPaletteView = new CSelSectionView(frame);
    m_pPaletteView->setBackgroundRole(QPalette::Button);
    m_pPaletteView->setAutoFillBackground(true);
    client->setWidget(m_pPaletteView);
    SetContent(client);
    // Comes last, when the palette already sits in its scroll area.
    m_pPaletteView->OnInitialUpdate();
}
