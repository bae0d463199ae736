/*
 * Builds a two-button dialog around a single tab page and passes the dialog's life cycle on to
 * that page. The constructor wires the buttons; OnInitDialog fills in the texts and then
 * initialises the page, so it has to run before the sheet is used. OK and Cancel both go to the
 * page first, and the page can hold back OK but not Cancel.
 */
#include "offer/widgets/CDlgPrezziSheet.h"

#include "app/InterfaceText.h"
#include "app/widgets/AppImages.h"
#include "offer/widgets/CDlgPrezzi.h"
#include "platform/messages/MessageBox.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CDlgPrezziSheet::CDlgPrezziSheet(const QString& caption, CZEFDoc& document, QWidget* parent)
    : platform::Dialog(parent)
    , m_tabs(new QTabWidget(this))
    , m_page(new CDlgPrezzi(document, m_tabs))
{
    setWindowTitle(caption);
    m_tabs->addTab(m_page, QString());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    // Enter calculates (the page's default button); only OK ends the sheet with the price
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { platform::reportExceptions([this] { OnOK(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgPrezziSheet::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
}

bool CDlgPrezziSheet::OnInitDialog()
{
    m_tabs->setTabText(0, InterfaceText(17000));
    m_tabs->setTabIcon(0, AppImages::SmallImages().icon(7));
    setWindowTitle(InterfaceText(17130));
    m_cancel->setText(InterfaceText(26005));
    m_page->OnInitDialog();
    return true;
}

void CDlgPrezziSheet::OnOK()
{
    // A false from the page leaves the sheet open with its input, because accept() is then
    // skipped.
    if (!m_page->OnOK())
        return;
    accept();
}

void CDlgPrezziSheet::reject()
{
    // Runs for Escape as well as for the button. The page's result is not asked for, so the sheet
    // closes in either case.
    platform::reportExceptions([this] { m_page->OnCancel(); });
    platform::Dialog::reject();
}
