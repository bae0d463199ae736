/*
 * Hosts one view at a time inside a scroll area and swaps it on request. SwitchPaneView hides the
 * old view, shows the new one, then places it, refreshes the caption and reports it through
 * viewActivated. The event filter repeats the placing when the viewport is resized or the client
 * gets a layout request.
 */
#include "ui/CWorkspaceBar.h"

#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/CEmptyView.h"

#include <QEvent>
#include <QScrollArea>

namespace {

// the frame of the pane's colour left around the shown view
constexpr int kViewMargin = 1;

CBaseView* AsSectionView(QWidget* view)
{
    // Null for a widget of another class, which is shown without the section view calls.
    return dynamic_cast<CBaseView*>(view);
}

} // namespace

CWorkspaceBar::CWorkspaceBar(QWidget* parent)
    : DockPane(QString::fromLatin1(kEmptyCaption), QStringLiteral("SectionFormPane"), DockPane::Gripper, parent)
    , m_pScroller(new QScrollArea(this))
    , m_pClient(new QWidget)
    , m_pEmptyView(new CEmptyView)
{
    m_pScroller->setFrameShape(QFrame::NoFrame);
    m_pScroller->setBackgroundRole(QPalette::Midlight);
    m_pScroller->setWidget(m_pClient);
    m_pScroller->viewport()->installEventFilter(this);
    // a shown view whose least size changed (its texts fitted anew) asks its parent for room
    m_pClient->installEventFilter(this);
    m_pClient->setBackgroundRole(QPalette::Midlight);
    m_pClient->setAutoFillBackground(true);
    SetContent(m_pScroller);
    if (m_pEmptyView->CreateView(m_pClient))
        m_pShownView = m_pEmptyView;
    PlaceShownView();
}

void CWorkspaceBar::SwitchPaneView(QWidget* view, int code)
{
    QWidget* next = view ? view : m_pEmptyView;
    // Skipped only when the default is asked for while the empty view is up; the signal below is
    // sent in either case.
    if (code != DefaultView || m_pShownView != m_pEmptyView) {
        // The pointer turns null by itself if the shown view has been destroyed.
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
        // Set before the next two calls, since both work on m_pShownView.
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
    if ((watched == m_pScroller->viewport() && event->type() == QEvent::Resize)
        || (watched == m_pClient && event->type() == QEvent::LayoutRequest))
        PlaceShownView();
    return DockPane::eventFilter(watched, event);
}

void CWorkspaceBar::PlaceShownView()
{
    // the view fills the pane, and the client grows past the pane to the view's least size
    const QSize margins(2 * kViewMargin, 2 * kViewMargin);
    QSize size = m_pScroller->viewport()->size();
    if (m_pShownView) {
        const QSize least = m_pShownView->minimumSize().expandedTo(m_pShownView->minimumSizeHint());
        // With a viewport of 300 x 200 and a least size of 400 x 150, the client becomes 402 x 200
        // and the view 400 x 198.
        size = size.expandedTo(least + margins);
    }
    m_pClient->resize(size);
    if (m_pShownView)
        m_pShownView->setGeometry(QRect(QPoint(kViewMargin, kViewMargin), size - margins));
}
