#pragma once

#include "offer/OfferInfoChoices.h"

#include <QHash>
#include <QWidget>

class CEditH;
class QLabel;
class QPlainTextEdit;

// Second page of the offer information sheet: the offer's commercial terms. The controls are
// known by the numbers of the dialog they come from (1010 validity to 1014 payment, 1017 notes).
class CInfoOfferPage2 : public QWidget
{
    Q_OBJECT
public:
    explicit CInfoOfferPage2(OfferInfoChoices& choices, QWidget* parent = nullptr);

    // Captions and the terms into the controls; only the offer's first unit edits them.
    void OnInitDialog();
    // the controls into the choices
    void ReadControls();

    CEditH& Edit(int id) const { return *m_edits.value(id); }
    QPlainTextEdit& Notes() const { return *m_notes; }
    QLabel& Caption(int id) const { return *m_captions.value(id); }

private:
    OfferInfoChoices& m_choices;
    QHash<int, CEditH*> m_edits;
    QHash<int, QLabel*> m_captions;
    QPlainTextEdit* m_notes;
};
