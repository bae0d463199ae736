#pragma once

#include "offer/OfferNumberPrompt.h"
#include "platform/uikit/Dialog.h"

class CEditH;
class QLabel;

// The dialog in which the user types the number of a new offer when it is first saved. Any text
// but an empty or blank one is accepted; cancelling it cancels the save.
class CDlgNumeroOfferta : public platform::Dialog, public OfferNumberPrompt
{
    Q_OBJECT
public:
    explicit CDlgNumeroOfferta(QWidget* parent = nullptr);

    // Fills the edit from m_strNumber and sets the translated texts.
    bool OnInitDialog() override;
    // After OK the edit's text is the number; an empty one is refused with a message.
    void accept() override;

    bool AskOfferNumber(QString& number) override;

    CEditH& NumberEdit() const { return *m_edit; }

    QString m_strNumber;

private:
    QLabel* m_label;
    CEditH* m_edit;
};
