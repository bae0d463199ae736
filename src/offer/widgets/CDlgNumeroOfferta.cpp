/*
 * Asks for an offer number and lets OK close the dialog only once the number has passed two
 * checks. AskOfferNumber puts the proposed number into m_strNumber and runs the dialog;
 * OnInitDialog copies the member into the edit, and accept copies the edit back. A blank number is
 * refused outright, while one already used in the current year needs the user's Yes.
 */
#include "offer/widgets/CDlgNumeroOfferta.h"

#include "app/AppDatabases.h"
#include "app/InterfaceText.h"
#include "controls/CEditH.h"
#include "offer/StoredOffers.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/DialogUnits.h"

#include <QDate>

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

CDlgNumeroOfferta::CDlgNumeroOfferta(QWidget* parent)
    : platform::Dialog(parent)
    , m_label(new QLabel(this))
    , m_edit(new CEditH(this))
{
    setFont(QFont(QStringLiteral("Verdana"), 8));
    const platform::DialogUnits units(font());
    m_edit->setFixedWidth(units.toPixels(0, 0, 40, 12).width());

    auto* frame = new QGroupBox(this);
    // at least as large as the template's frame, wider where the caption needs it
    frame->setMinimumSize(units.toPixels(0, 0, 172, 36).size());
    auto* row = new QHBoxLayout(frame);
    row->addWidget(m_label, 1);
    row->addWidget(m_edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgNumeroOfferta::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgNumeroOfferta::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttons, 0, Qt::AlignHCenter);
    // The dialog follows its layout's size, so a long translated caption set later widens it, and
    // the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool CDlgNumeroOfferta::OnInitDialog()
{
    m_edit->setText(m_strNumber);
    m_label->setText(InterfaceText(28010));
    setWindowTitle(InterfaceText(12520));
    m_edit->setFocus();
    return true;
}

namespace {

constexpr int kNumberMissingText = 975101;
constexpr int kTextNumberInUse = 907011;

} // namespace

void CDlgNumeroOfferta::accept()
{
    const QString number = m_edit->text();
    // the number names the offer everywhere ("2026-<number>"): without one it would be "2026-"
    if (number.trimmed().isEmpty()) {
        platform::showMessage(InterfaceText(kNumberMissingText), QString(), platform::MessageButtons::Ok,
                              platform::MessageIcon::Warning);
        m_edit->setFocus();
        return;
    }
    // the save numbers the offer in the current year; another user may have stored that number
    const int year = QDate::currentDate().year();
    // The tests run from left to right: the lookup needs an open database, and the question
    // appears only for a number in use. With the database closed the number is accepted without a
    // lookup.
    if (appSessions().m_dbOfferte.isOpen() && OfferNumberInUse(appSessions().m_dbOfferte, year, number)
        && platform::showMessage(InterfaceText(kTextNumberInUse).arg(QStringLiteral("%1-%2").arg(year).arg(number)),
                                 QString(), platform::MessageButtons::YesNo, platform::MessageIcon::Warning)
            != platform::MessageAnswer::Yes) {
        m_edit->setFocus();
        // The refused number is selected, so typing replaces it.
        m_edit->selectAll();
        return;
    }
    // The text is stored as typed: the trimming above serves the blank test alone.
    m_strNumber = number;
    platform::Dialog::accept();
}

bool CDlgNumeroOfferta::AskOfferNumber(QString& number)
{
    m_strNumber = number;
    // On Cancel the caller's number stays untouched.
    if (exec() != Accepted)
        return false;
    number = m_strNumber;
    return true;
}
