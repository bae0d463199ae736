/*
 * Ties two check boxes to a Word choice. A click writes to the choice; SetTexts and Show fill the
 * boxes, and the constructor calls neither.
 */
#include "offer/widgets/WordChoiceChecks.h"

#include "app/InterfaceText.h"
#include "offer/WordDocumentChoice.h"

#include <QCheckBox>

namespace {

constexpr int kTextWordDocument = 995301;
constexpr int kTextDocumentOnly = 995302;

} // namespace

WordChoiceChecks::WordChoiceChecks(WordDocumentChoice& choice, QCheckBox& document, QCheckBox& documentOnly)
    : m_choice(choice)
    , m_document(document)
    , m_documentOnly(documentOnly)
{
    // QCheckBox emits clicked for the user's clicks but not for setChecked, so Show can set the
    // boxes without writing back to the choice.
    QObject::connect(&m_document, &QCheckBox::clicked, &m_document, [this](bool on) {
        m_choice.SetWordDocument(on);
        // Changing the first choice can alter the second box too, so both are read again.
        Show();
    });
    QObject::connect(&m_documentOnly, &QCheckBox::clicked, &m_documentOnly,
                     [this](bool on) { m_choice.SetDoNotPrint(on); });
}

void WordChoiceChecks::SetTexts()
{
    m_document.setText(InterfaceText(kTextWordDocument));
    m_documentOnly.setText(InterfaceText(kTextDocumentOnly));
}

void WordChoiceChecks::Show()
{
    m_document.setChecked(m_choice.WordDocument());
    m_documentOnly.setChecked(m_choice.DoNotPrint());
    m_documentOnly.setEnabled(m_choice.WordDocument());
}
