#include "offer/widgets/CInfoOfferPage2.h"

#include "app/InterfaceText.h"
#include "controls/CEditH.h"
#include "controls/FormEnterKey.h"
#include "offer/OfferHeader.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

enum Control { Validity = 1010, Warranty = 1011, Transport = 1012, Delivery = 1013, Payment = 1014, NotesField = 1017 };

constexpr Control kTerms[] = {Validity, Warranty, Transport, Delivery, Payment};

// the place of each term among the choices
QString& Term(OfferInfoChoices& c, int id)
{
    switch (id) {
    case Validity: return c.validity;
    case Warranty: return c.warranty;
    case Transport: return c.transport;
    case Delivery: return c.delivery;
    default: return c.payment;
    }
}

} // namespace

CInfoOfferPage2::CInfoOfferPage2(OfferInfoChoices& choices, QWidget* parent)
    : QWidget(parent)
    , m_choices(choices)
    , m_notes(new QPlainTextEdit(this))
{
    auto* layout = new QGridLayout(this);
    layout->setColumnStretch(1, 1);
    int row = 0;
    for (const int id : kTerms) {
        auto* caption = new QLabel(this);
        auto* edit = new CEditH(this);
        edit->setMaxLength(kOfferTextLength);
        caption->setBuddy(edit);
        m_captions.insert(id, caption);
        m_edits.insert(id, edit);
        layout->addWidget(caption, row, 0);
        layout->addWidget(edit, row++, 1);
    }
    auto* notesCaption = new QLabel(this);
    notesCaption->setBuddy(m_notes);
    m_captions.insert(NotesField, notesCaption);
    layout->addWidget(notesCaption, row, 0, Qt::AlignTop);
    layout->addWidget(m_notes, row, 1);
    layout->setRowStretch(row, 1);
    // Tab leaves the notes, the last field, for the sheet's buttons (never back to the first
    // term, whose text the next keys would replace); Enter starts a new line in them, and moves
    // on from every other field
    m_notes->setTabChangesFocus(true);
    setTabOrder(m_edits.value(kTerms[std::size(kTerms) - 1]), m_notes);
    m_notes->setMinimumHeight(m_notes->fontMetrics().lineSpacing() * 5);

    AddFormEnterKey(*this, [this] { focusNextChild(); });
}

void CInfoOfferPage2::OnInitDialog()
{
    m_captions.value(Validity)->setText(InterfaceText(27070));
    m_captions.value(Warranty)->setText(InterfaceText(27080));
    m_captions.value(Transport)->setText(InterfaceText(27090));
    m_captions.value(Delivery)->setText(InterfaceText(27100));
    m_captions.value(Payment)->setText(InterfaceText(27110));
    m_captions.value(NotesField)->setText(InterfaceText(27060));
    for (const int id : kTerms)
        m_edits.value(id)->setText(Term(m_choices, id));
    m_notes->setPlainText(m_choices.notes);
    // the terms are the offer's, held by its first unit
    const bool editable = m_choices.TermsEditable();
    for (QLabel* caption : std::as_const(m_captions))
        caption->setEnabled(editable);
    for (CEditH* edit : std::as_const(m_edits))
        edit->setEnabled(editable);
    m_notes->setEnabled(editable);
}

void CInfoOfferPage2::ReadControls()
{
    for (const int id : kTerms)
        Term(m_choices, id) = m_edits.value(id)->text();
    m_choices.notes = m_notes->toPlainText();
}
