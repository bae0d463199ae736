/*
 * Keeps three pages in one modeless window and moves the user's input between them through the
 * offer. Pages are initialised at their first activation, and m_nActivePage, -1 until
 * OnInitDialog, says which one is in use. Leaving a page comes before activating the next, so the
 * new page starts from what was typed on the old one. The same pair of steps serves the window
 * itself: losing the focus stores the page, gaining it shows the unit again.
 */
#include "offer/widgets/CDlgTratSheet.h"

#include "offer/CZEFDoc.h"
#include "app/InterfaceText.h"
#include "app/MenuText.h"
#include "app/widgets/AppImages.h"
#include "offer/COffer.h"
#include "offer/widgets/CDlgTratGraph.h"
#include "offer/widgets/CDlgTratPage1.h"
#include "offer/widgets/CDlgTratPage2.h"
#include "platform/messages/MessageBox.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The document must already have an offer, since GetOffer() is dereferenced here and the pages
// keep the reference. The members are initialised in the order of their declaration, so m_offer
// and m_tabs are ready for the pages.
CDlgTratSheet::CDlgTratSheet(CZEFDoc& document, QWidget* parent)
    : QDialog(parent)
    , m_offer(*document.GetOffer())
    , m_tabs(new QTabWidget(this))
    , m_winter(new CDlgTratPage1(m_offer, document, m_tabs))
    , m_summer(new CDlgTratPage2(m_offer, document, m_tabs))
    , m_graph(new CDlgTratGraph(m_offer, m_tabs))
{
    // The object deletes itself on closing, so it has to be created with new, and a pointer kept
    // elsewhere does not outlive the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(WithoutMnemonics(InterfaceText(26430)));
    // The order has to match the Page enumeration, because tab indices are compared with it, and
    // the table of texts and images in OnInitDialog.
    m_tabs->addTab(m_winter, QString());
    m_tabs->addTab(m_summer, QString());
    m_tabs->addTab(m_graph, QString());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgTratSheet::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this](int index) { platform::reportExceptions([&] { OnTabChanged(index); }); });
}

void CDlgTratSheet::OnInitDialog()
{
    const platform::ImageStrip& images = AppImages::SmallImages();
    const struct
    {
        int text;
        int image;
    } tabs[] = {{21330, 17}, {21290, 16}, {21460, 18}};
    for (int i = 0; i < 3; ++i) {
        m_tabs->setTabText(i, InterfaceText(tabs[i].text));
        m_tabs->setTabIcon(i, images.icon(tabs[i].image));
    }
    setWindowTitle(InterfaceText(21430));
    ActivatePage(m_tabs->currentIndex());
}

TreatmentPage* CDlgTratSheet::FormPage(int index) const
{
    if (index == WinterPage)
        return m_winter;
    if (index == SummerPage)
        return m_summer;
    // The chart page has no controls to read, so it has no form; callers take null to mean the
    // chart or no page at all.
    return nullptr;
}

void CDlgTratSheet::ActivatePage(int index)
{
    m_nActivePage = index;
    if (TreatmentPage* page = FormPage(index)) {
        // Initialising is put off until here, and OnSetActive follows it in the same call on the
        // first visit too.
        if (!page->IsInitialised())
            page->OnInitDialog();
        page->OnSetActive();
        return;
    }
    if (!m_bGraphInitialised) {
        m_bGraphInitialised = true;
        m_graph->OnInitDialog();
    }
    m_graph->OnSetActive();
}

void CDlgTratSheet::LeavePage(int index)
{
    if (TreatmentPage* page = FormPage(index); page && page->IsInitialised())
        page->OnKillActive();
}

void CDlgTratSheet::OnTabChanged(int index)
{
    // Before OnInitDialog there is no page to leave, and that method activates the current tab
    // itself.
    if (index == m_nActivePage || m_nActivePage < 0)
        return;
    LeavePage(m_nActivePage);
    ActivatePage(index);
}

void CDlgTratSheet::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || m_nActivePage < 0)
        return;
    platform::reportExceptions([this] {
        if (!isActiveWindow()) {
            // what the user typed is the offer's while other windows work on it
            LeavePage(m_nActivePage);
            return;
        }
        // the unit may have changed meanwhile; what the page showed is in the offer already
        FollowUnit();
    });
}

void CDlgTratSheet::FollowUnit()
{
    if (m_summer->IsInitialised())
        m_summer->OnSheetActivated();
    m_winter->FollowUnit();
    // A chart in the background needs nothing here; it collects its data again when its tab is
    // opened.
    if (m_nActivePage == ChartPage)
        m_graph->OnSetActive();
}

void CDlgTratSheet::done(int result)
{
    // Stores the open page before the window goes. With m_nActivePage still at -1 FormPage gives
    // null and nothing is read.
    platform::reportExceptions([this] { LeavePage(m_nActivePage); });
    QDialog::done(result);
}
