#pragma once

#include <QHash>
#include <QWidget>

class CDateEdit;
class CEditH;
class COffer;
class QLabel;
class QPlainTextEdit;

// The new-offer page of the start sheet: the header of the offer (date, customer, location,
// references, commercial terms and notes). It shows the open offer's header with today's date;
// what the user types stays on the page until the sheet gives it to the offer.
class CDlgStartPage3 : public QWidget
{
    Q_OBJECT
public:
    explicit CDlgStartPage3(COffer& offer, QWidget* parent = nullptr);

    // captions, the offer's header and today's date
    void OnInitDialog();
    // The page's fields into the offer header; the date becomes the offer date.
    void ApplyToOffer(COffer& offer) const;

    // the one-line edits by their control ids; null for another id
    CEditH* Edit(int id) const { return m_edits.value(id); }
    QPlainTextEdit& NotesEdit() const { return *m_notes; }
    CDateEdit& DateEdit() const { return *m_date; }

private:
    void SetTexts();

    COffer& m_offer;
    CDateEdit* m_date;
    QPlainTextEdit* m_notes;
    QHash<int, CEditH*> m_edits;
    QHash<int, QLabel*> m_labels;
};
