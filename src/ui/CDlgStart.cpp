/*
 * Runs the start sheet as a stack of pages beside an icon list, where row n of the list and index
 * n of the stack are the same page. The kind decides which pages the constructor builds, and
 * OnInitDialog then labels the list, fills the pages and opens the starting one. OK is answered by
 * the index of the page in front: it moves on, prepares a unit in the offer, or hands over to the
 * open-offer page. That page ends the sheet or reaches the main window through the StartSheetFrame
 * methods.
 */
#include "ui/CDlgStart.h"

#include "offer/CZEFDoc.h"
#include "app/InterfaceText.h"
#include "app/MenuText.h"
#include "app/widgets/AppImages.h"
#include "offer/COffer.h"
#include "offer/widgets/CSelOfferDlg.h"
#include "platform/messages/MessageBox.h"
#include "ui/CDlgStartPage2.h"
#include "ui/CDlgStartPage3.h"
#include "ui/CMainFrame.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// the images of the page list
enum PageImage { NewOfferImage = 0, NewUnitImage = 1, OpenOfferImage = 2 };
constexpr int kNavigationWidth = 100;

} // namespace

CDlgStart::CDlgStart(const QString& caption, CZEFDoc& document, CDBCmdBase& catalogue, CMainFrame* frame,
                     int kind, QWidget* parent, int startPage)
    : platform::Dialog(parent)
    , m_document(document)
    , m_pFrame(frame)
    , m_nKind(kind)
    , m_nStartPage(startPage)
    , m_navigation(new QListWidget(this))
    , m_pages(new QStackedWidget(this))
{
    // the callers pass menu texts
    setWindowTitle(WithoutMnemonics(caption));
    COffer& offer = *document.GetOffer();
    // The order of these three blocks fixes the page indices that OnOK and OnInitDialog count on.
    // Kind 3 gets the new offer at 0, the new unit at 1 and the open offer at 2; kind 0 stops
    // after 1, and kinds 1 and 2 hold a single page at 0.
    if (kind == NewOfferAndUnit || kind == AllPages) {
        m_newOfferPage = new CDlgStartPage3(offer, m_pages);
        AddPage(m_newOfferPage, NewOfferImage);
    }
    if (kind != OpenOffer) {
        m_newUnitPage = new CDlgStartPage2(offer, catalogue, kind == NewUnit, m_pages);
        AddPage(m_newUnitPage, NewUnitImage);
    }
    if (kind == OpenOffer || kind == AllPages) {
        m_offerPage = new CSelOfferDlg(document, *this, m_pages);
        AddPage(m_offerPage, OpenOfferImage);
    }

    m_navigation->setViewMode(QListView::IconMode);
    m_navigation->setFlow(QListView::TopToBottom);
    m_navigation->setMovement(QListView::Static);
    m_navigation->setWrapping(false);
    m_navigation->setIconSize(QSize(32, 32));
    m_navigation->setGridSize(QSize(kNavigationWidth - 8, 72));
    m_navigation->setWordWrap(true);
    m_navigation->setFixedWidth(kNavigationWidth);
    // SetActivePage also sets the list's row, so the comparison ends the round trip between list
    // and stack. Qt reports row -1 when no item is current.
    connect(m_navigation, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != ActivePage())
            SetActivePage(row);
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this,
            [this] { platform::reportExceptions([this] { OnOK(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgStart::reject);

    auto* body = new QHBoxLayout;
    body->addWidget(m_navigation);
    body->addWidget(m_pages, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    resize(820, 480);
}

CDlgStart::~CDlgStart() = default;

void CDlgStart::AddPage(QWidget* page, int image)
{
    m_pages->addWidget(page);
    auto* item = new QListWidgetItem(AppImages::StartPageImages().icon(image), QString(), m_navigation);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

bool CDlgStart::OnInitDialog()
{
    const bool templateMode = m_document.GetOffer()->Session().m_bTemplateMode;
    // the open page's item says what it lists: the templates while the offer is in template mode
    const int open = templateMode ? 28001 : 28000;
    // Outside template mode kind 3 labels its items 27000, 27005 and 28000, while kind 1 has one
    // item and takes 12510. The loop stops at the item count, so surplus entries of the array are
    // not read.
    const int first = m_nKind == OpenOffer ? (templateMode ? open : 12510) : 27000;
    const int second = m_nKind == NewOfferAndUnit || m_nKind == AllPages ? 27005 : first;
    const int texts[] = {first, second, open};
    for (int i = 0; i < m_navigation->count(); ++i)
        m_navigation->item(i)->setText(WithoutMnemonics(InterfaceText(texts[i])));

    if (m_newOfferPage)
        m_newOfferPage->OnInitDialog();
    if (m_newUnitPage)
        m_newUnitPage->OnInitDialog();
    // the page has said why it cannot list the offers
    if (m_offerPage && !m_offerPage->OnInitDialog())
        return false;
    SetActivePage(m_nStartPage >= 0 && m_nStartPage < m_pages->count() ? m_nStartPage : 0);
    return true;
}

int CDlgStart::ActivePage() const
{
    return m_pages->currentIndex();
}

// The stack changes before the list, so the row signal finds its page already active and does not
// call back here.
void CDlgStart::SetActivePage(int index)
{
    m_pages->setCurrentIndex(index);
    m_navigation->setCurrentRow(index);
    // the focus goes to the page's first field
    QWidget* page = m_pages->currentWidget();
    // The focus chain is a ring through the whole window, so the walk ends when it comes back to
    // the page, and widgets outside the page are skipped. isHidden() is asked rather than
    // isVisible(), which is false for every field while the sheet is not yet on screen.
    for (QWidget* w = page ? page->nextInFocusChain() : nullptr; w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && !w->isHidden()) {
            w->setFocus();
            break;
        }
    }
}

// What an index means depends on the kind. Page 0 of a sheet with a new offer's page only notes
// the confirmation and moves to the unit page, leaving the sheet open.
void CDlgStart::OnOK()
{
    const bool withNewOffer = m_nKind == NewOfferAndUnit || m_nKind == AllPages;
    switch (ActivePage()) {
    case 0:
        if (withNewOffer) {
            m_bNewOfferConfirmed = true;
            SetActivePage(1);
        }
        else if (m_nKind == NewUnit)
            FinishNewUnit(false);
        else
            m_offerPage->OnOK();
        return;
    // When kind 3 opens at page 1 on a stored offer that is not new, all three conditions are
    // false and the unit is prepared alone; confirming page 0 first makes the argument true.
    case 1:
        // the unit page reached without the new offer's page makes a unit of the open offer
        if (withNewOffer)
            FinishNewUnit(m_bNewOfferConfirmed || m_document.GetOffer()->Header().m_nIdOffer == -1
                          || m_document.GetOffer()->Session().m_bNewOffer);
        else
            accept();
        return;
    case 2:
        if (m_nKind == AllPages)
            m_offerPage->OnOK();
        else
            accept();
        return;
    default:
        accept();
    }
}

bool CDlgStart::FinishNewUnit(bool withOffer)
{
    COffer& offer = *m_document.GetOffer();
    if (!m_newUnitPage->ApplyNewUnit(withOffer))
        return false;
    // after the unit, so that the header typed here is not replaced by the template offer's
    if (withOffer && m_newOfferPage)
        m_newOfferPage->ApplyToOffer(offer);
    // A template takes precedence: the result is 77 with or without a new offer, and only units
    // made without a template are told apart as 1 or 3.
    if (m_newUnitPage->TemplateUsed())
        m_nResult = UnitFromTemplate;
    else
        m_nResult = withOffer ? UnitPrepared : UnitPreparedAlone;
    accept();
    return true;
}

void CDlgStart::FinishStartSheet()
{
    m_nResult = OfferChosen;
    accept();
}

void CDlgStart::CancelStartSheet()
{
    reject();
}

void CDlgStart::StartNewOffer()
{
    if (m_pFrame)
        m_pFrame->StartNewOffer();
}

void CDlgStart::UpdateUnitBar()
{
    if (m_pFrame)
        m_pFrame->UpdateUnitBar();
}

qint32 CDlgStart::CopyUnitIntoOffer(qint32 idUnitRow)
{
    return m_pFrame ? m_pFrame->CopyUnitIntoOffer(idUnitRow) : -1;
}
