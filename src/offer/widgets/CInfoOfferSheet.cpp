/*
 * Puts the offer information pages into tabs and carries their result to the offer. Both pages
 * work on the same OfferInfoChoices: OnInitDialog fills them from it, and OnOK reads page 1, which
 * may refuse, then page 2, then calls Apply and closes. Cancel rejects the dialog without Apply.
 */
#include "offer/widgets/CInfoOfferSheet.h"

#include "app/InterfaceText.h"
#include "app/widgets/AppImages.h"
#include "offer/OfferInfoChoices.h"
#include "offer/widgets/CInfoOfferPage1.h"
#include "offer/widgets/CInfoOfferPage2.h"
#include "platform/messages/MessageBox.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CInfoOfferSheet::CInfoOfferSheet(const QString& caption, OfferInfoChoices& choices, QWidget* parent)
    : platform::Dialog(parent)
    , m_choices(choices)
    , m_tabs(new QTabWidget(this))
    , m_page1(new CInfoOfferPage1(choices, m_tabs))
{
    setWindowTitle(caption);
    m_tabs->addTab(m_page1, QString());
    // Without terms m_page2 stays null, which is why the code tests it before each use.
    if (choices.HasTermsPage()) {
        m_page2 = new CInfoOfferPage2(choices, m_tabs);
        m_tabs->addTab(m_page2, QString());
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    // Enter moves between the fields; only the button ends the sheet
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this,
            [this] { platform::reportExceptions([this] { OnOK(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &CInfoOfferSheet::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
}

bool CInfoOfferSheet::OnInitDialog()
{
    const bool templateMode = m_choices.IsTemplate();
    const platform::ImageStrip& images = AppImages::SmallImages();
    m_tabs->setTabText(0, InterfaceText(templateMode ? 27171 : 27170));
    m_tabs->setTabIcon(0, images.icon(13));
    if (m_page2) {
        m_tabs->setTabText(1, InterfaceText(27180));
        m_tabs->setTabIcon(1, images.icon(9));
        m_page2->OnInitDialog();
    }
    // The mode's own title replaces the caption given to the constructor.
    setWindowTitle(InterfaceText(templateMode ? 27001 : 27000));
    m_cancel->setText(InterfaceText(40000));
    m_page1->OnInitDialog();
    return true;
}

void CInfoOfferSheet::OnOK()
{
    // ReadControls has already told the user why. The tab is switched first because a field on a
    // page that is not shown cannot take the keyboard; returning leaves the sheet open with
    // nothing applied.
    if (!m_page1->ReadControls()) {
        m_tabs->setCurrentWidget(m_page1);
        m_page1->FocusQuantity();
        return;
    }
    if (m_page2)
        m_page2->ReadControls();
    // Comes after both pages are read, so the offer gets the values of the two together.
    m_choices.Apply();
    accept();
}
