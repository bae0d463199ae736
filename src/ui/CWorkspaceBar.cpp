#include "ui/CWorkspaceBar.h"

#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/CEmptyView.h"

#include <QEvent>

namespace {

// the frame of the pane's colour left around the shown view
constexpr int kViewMargin = 1;

CBaseView* AsSectionView(QWidget* view)
{
    return dynamic_cast<CBaseView*>(view);
}

} // namespace

CWorkspaceBar::CWorkspaceBar(QWidget* parent)
    : DockPane(QString::fromLatin1(kEmptyCaption), QStringLiteral("SectionFormPane"), DockPane::Gripper, parent)
    , m_pEmptyView(new CEmptyView)
{
    auto* client = new QWidget(this);
    client->setBackgroundRole(QPalette::Midlight);
    client->setAutoFillBackground(true);
    client->installEventFilter(this);
    SetContent(client);
    if (m_pEmptyView->CreateView(client))
        m_pShownView = m_pEmptyView;
    PlaceShownView();
}

void CWorkspaceBar::SwitchPaneView(QWidget* view, int code)
{
    QWidget* next = view ? view : m_pEmptyView;
    if (code != DefaultView || m_pShownView != m_pEmptyView) {
        if (m_pShownView) {
            m_pShownView->hide();
            if (CBaseView* previous = AsSectionView(m_pShownView))
                previous->OnPaneViewHidden(code);
        }
        next->show();
        if (CBaseView* shown = AsSectionView(next)) {
            shown->OnPaneViewShown(code);
            shown->UpdateData(false);
        }
        m_pShownView = next;
        PlaceShownView();
        RefreshCaption();
    }
    emit viewActivated(next);
}

void CWorkspaceBar::RefreshCaption()
{
    CBaseView* view = m_pShownView != m_pEmptyView ? AsSectionView(m_pShownView) : nullptr;
    if (view)
        view->WritePaneCaption(*this);
    else
        setWindowTitle(QString::fromLatin1(kEmptyCaption));
}

bool CWorkspaceBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ClientArea() && event->type() == QEvent::Resize)
        PlaceShownView();
    return DockPane::eventFilter(watched, event);
}

void CWorkspaceBar::PlaceShownView()
{
    if (m_pShownView)
        m_pShownView->setGeometry(ClientArea()->rect().adjusted(kViewMargin, kViewMargin, -kViewMargin, -kViewMargin));
}
