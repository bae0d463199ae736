/*
 * Holds the two pages as tabs and decides when a page may be left and how the sheet ends. The
 * pages write straight into the offer, so OnInitDialog takes a snapshot first and done either
 * restores it or drops it. A tab change and OK both ask the active page through LeavePage, and a
 * refusal leaves the sheet open on that page.
 */
#include "offer/widgets/CSelAHUDlgSheet.h"

#include "app/InterfaceText.h"
#include "app/widgets/AppImages.h"
#include "offer/SizeSelectionSnapshot.h"
#include "offer/widgets/CSelAHUDlgPage1.h"
#include "offer/widgets/CSelAHUDlgPageTrat.h"
#include "platform/messages/MessageBox.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

CSelAHUDlgSheet::CSelAHUDlgSheet(const QString& caption, COffer& offer, CDBCmdBase& catalogue,
                                 QWidget* parent, int firstPage)
    : platform::Dialog(parent)
    , m_offer(offer)
    , m_tabs(new QTabWidget(this))
    , m_page1(new CSelAHUDlgPage1(offer, catalogue, m_tabs))
    , m_pageTrat(new CSelAHUDlgPageTrat(offer, m_tabs))
    , m_nFirstPage(firstPage)
{
    setWindowTitle(caption);
    m_tabs->addTab(m_page1, QString());
    m_tabs->addTab(m_pageTrat, InterfaceText(908020));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this,
            [this] { platform::reportExceptions([this] { OnOK(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &CSelAHUDlgSheet::reject);
    connect(m_page1, &CSelAHUDlgPage1::cancelSheet, this, &CSelAHUDlgSheet::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this](int index) { platform::reportExceptions([&] { OnTabChanged(index); }); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
}

CSelAHUDlgSheet::~CSelAHUDlgSheet() = default;

bool CSelAHUDlgSheet::OnInitDialog()
{
    // everything the pages write from here on goes back when the sheet is cancelled
    m_snapshot = std::make_unique<SizeSelectionSnapshot>(m_offer);
    m_tabs->setTabText(0, InterfaceText(26200));
    m_tabs->setTabIcon(0, AppImages::SmallImages().icon(10));
    setWindowTitle(InterfaceText(26190));
    m_cancel->setText(InterfaceText(26005));
    m_page1->OnInitDialog();
    // Selecting tab 1 runs OnTabChanged, which asks page 1 whether it may be left; page 1 must
    // therefore be initialised by now.
    if (m_nFirstPage == 1)
        m_tabs->setCurrentIndex(1);
    else
        m_page1->FocusSupplyFlow();
    return true;
}

int CSelAHUDlgSheet::SelectedModel() const
{
    return m_page1->SelectedModel();
}

void CSelAHUDlgSheet::ActivatePage(int index)
{
    m_nActivePage = index;
    if (index != 1)
        return;
    // Page 2 is initialised when it is first shown, and refreshed by OnSetActive at each
    // activation.
    if (!m_bPageTratShown) {
        m_bPageTratShown = true;
        m_pageTrat->OnInitDialog();
    }
    m_pageTrat->OnSetActive();
}

bool CSelAHUDlgSheet::LeavePage(int index)
{
    if (index == 0)
        return m_page1->OnKillActive();
    return m_pageTrat->OnKillActive();
}

// Qt reports the change after it has happened. Going from 0 to 1, the tabs return to 0, page 1 is
// checked, and only then does tab 1 show and become the active page.
void CSelAHUDlgSheet::OnTabChanged(int index)
{
    if (index == m_nActivePage)
        return;
    // the page being left stays in view while it is checked: a refusal is told over the page it
    // concerns, not over the next one
    const QSignalBlocker blocker(m_tabs);
    m_tabs->setCurrentIndex(m_nActivePage);
    if (!LeavePage(m_nActivePage))
        return;
    m_tabs->setCurrentIndex(index);
    ActivatePage(index);
}

void CSelAHUDlgSheet::OnOK()
{
    if (!LeavePage(m_nActivePage))
        return;
    // Page 1 is applied whichever page is active, since the chosen model comes from it.
    if (m_page1->OnApply())
        accept();
}

void CSelAHUDlgSheet::done(int result)
{
    // There is no snapshot if OnInitDialog has not run. Restoring comes before the base class ends
    // the dialog, so the caller finds the old values; the reset keeps a second call from restoring
    // again.
    if (result == Rejected && m_snapshot)
        m_snapshot->Restore(m_offer);
    m_snapshot.reset();
    platform::Dialog::done(result);
}
