/*
 * Edits the texts of an offer's header together with its date and notes. Two tables pair each
 * field's control id and label number with the header member it stands for, and loops over them
 * build the edits, set the labels, fill the edits from the offer and write them back. OnInitDialog
 * has to run before the page is used, as the constructor sets no visible texts. What is typed
 * stays in the controls until ApplyToOffer copies it to the offer it is given.
 */
#include "ui/CDlgStartPage3.h"

#include "app/InterfaceText.h"
#include "controls/CDateEdit.h"
#include "controls/CEditH.h"
#include "controls/FormEnterKey.h"
#include "offer/COffer.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Date and notes share m_labels with the table fields, so their ids must differ from those in the
// tables; a repeated id would replace the earlier label in the map. Neither has an entry in
// m_edits.
constexpr int kDate = 1009;
constexpr int kNotes = 1017;
constexpr int kTextProjectBox = 914700;
constexpr int kTextTermsBox = 914701;

// One header field: its control id, its label's text number and the offer's text.
struct HeaderField
{
    int id;
    int labelText;
    // A pointer to member, so one entry serves both for reading through Header() and for writing
    // through EditHeader().
    QString OfferHeader::*text;
};

// The order here is the order on screen and for the Tab key, whatever the ids. An entry added to
// either table is built, labelled, filled and stored without further code.
const HeaderField kProjectFields[] = {
    {1010, 27010, &OfferHeader::m_strCustomer},
    {1016, 27270, &OfferHeader::m_strLocality},
    {1011, 27020, &OfferHeader::m_strCustomerRef},
    {1012, 27030, &OfferHeader::m_strAttention},
};

const HeaderField kTermFields[] = {
    {1020, 27070, &OfferHeader::m_strValidity},
    {1021, 27080, &OfferHeader::m_strWarranty},
    {1013, 27100, &OfferHeader::m_strDelivery},
    {1014, 27110, &OfferHeader::m_strPayment},
    {1022, 27090, &OfferHeader::m_strTransport},
};

} // namespace

CDlgStartPage3::CDlgStartPage3(COffer& offer, QWidget* parent)
    : QWidget(parent)
    , m_offer(offer)
    , m_date(new CDateEdit(this))
    , m_notes(new QPlainTextEdit(this))
{
    auto* project = new QGroupBox(this);
    // SetTexts finds the two boxes by their object names and uses the result unchecked, so a name
    // changed here must change there too.
    project->setObjectName(QStringLiteral("project"));
    auto* projectFields = new QGridLayout(project);
    projectFields->setColumnStretch(1, 1);
    const auto addLabel = [this](QGridLayout& layout, int id, int row) {
        auto* label = new QLabel(this);
        m_labels.insert(id, label);
        layout.addWidget(label, row, 0);
        return label;
    };
    addLabel(*projectFields, kDate, 0)->setBuddy(m_date);
    projectFields->addWidget(m_date, 0, 1, Qt::AlignLeft);
    // The date holds row 0, so the four project fields take rows 1 to 4.
    int row = 1;
    for (const HeaderField& field : kProjectFields) {
        auto* edit = new CEditH(this);
        edit->setMaxLength(kOfferTextLength);
        m_edits.insert(field.id, edit);
        addLabel(*projectFields, field.id, row)->setBuddy(edit);
        projectFields->addWidget(edit, row++, 1);
    }

    auto* terms = new QGroupBox(this);
    terms->setObjectName(QStringLiteral("terms"));
    auto* termFields = new QGridLayout(terms);
    termFields->setColumnStretch(1, 1);
    row = 0;
    for (const HeaderField& field : kTermFields) {
        auto* edit = new CEditH(this);
        edit->setMaxLength(kOfferTextLength);
        m_edits.insert(field.id, edit);
        addLabel(*termFields, field.id, row)->setBuddy(edit);
        termFields->addWidget(edit, row++, 1);
    }
    // The loop leaves row one past the last term, so the notes go below the five terms, at row 5.
    addLabel(*termFields, kNotes, row)->setBuddy(m_notes);
    termFields->addWidget(m_notes, row, 1);
    // Tab leaves the notes instead of typing a tab character.
    m_notes->setTabChangesFocus(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(project);
    layout->addWidget(terms, 1);

    // the fields in the order they are shown
    QWidget* previous = m_date;
    // Each call puts one field straight after the previous one, so the chain has to be built from
    // front to back.
    for (const HeaderField& field : kProjectFields) {
        setTabOrder(previous, m_edits.value(field.id));
        previous = m_edits.value(field.id);
    }
    for (const HeaderField& field : kTermFields) {
        setTabOrder(previous, m_edits.value(field.id));
        previous = m_edits.value(field.id);
    }
    setTabOrder(previous, m_notes);

    // Enter moves to the next field
    AddFormEnterKey(*this, [this] { focusNextChild(); });
}

void CDlgStartPage3::SetTexts()
{
    m_labels.value(kDate)->setText(InterfaceText(27160));
    for (const HeaderField& field : kProjectFields)
        m_labels.value(field.id)->setText(InterfaceText(field.labelText));
    for (const HeaderField& field : kTermFields)
        m_labels.value(field.id)->setText(InterfaceText(field.labelText));
    m_labels.value(kNotes)->setText(InterfaceText(27060));
    findChild<QGroupBox*>(QStringLiteral("project"))->setTitle(InterfaceText(kTextProjectBox));
    findChild<QGroupBox*>(QStringLiteral("terms"))->setTitle(InterfaceText(kTextTermsBox));
}

void CDlgStartPage3::OnInitDialog()
{
    SetTexts();
    for (const HeaderField& field : kProjectFields)
        m_edits.value(field.id)->setText(m_offer.Header().*field.text);
    for (const HeaderField& field : kTermFields)
        m_edits.value(field.id)->setText(m_offer.Header().*field.text);
    m_notes->setPlainText(m_offer.Header().m_strNotes);
    // The page proposes today, whatever date the header holds.
    m_date->SetDate(QDate::currentDate());
}

// Overwrites each header text in the tables, so one emptied on the page is emptied in the offer
// too. Anything that loads a header into the offer must run before this, or it would replace what
// was typed.
void CDlgStartPage3::ApplyToOffer(COffer& offer) const
{
    for (const HeaderField& field : kProjectFields)
        offer.EditHeader().*field.text = m_edits.value(field.id)->text();
    for (const HeaderField& field : kTermFields)
        offer.EditHeader().*field.text = m_edits.value(field.id)->text();
    offer.EditHeader().m_strNotes = m_notes->toPlainText();
    // an emptied date field dates the offer today; the time is that of the moment it is taken
    const QDate date = m_date->GetDate();
    offer.EditHeader().m_dtOffer = QDateTime(date.isValid() ? date : QDate::currentDate(), QTime::currentTime());
}
