#pragma once

#include "offer/OfferInfoChoices.h"
#include "offer/widgets/WordChoiceChecks.h"

#include <QHash>
#include <QWidget>
#include <memory>

class CDAOCombo;
class CDateEdit;
class CEditH;
class QAbstractButton;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;

// First page of the offer information sheet: the offer's date and header, the unit's reference
// and count, how the save writes the unit, and the print options. The controls are known by the
// numbers of the dialog they come from (1009 the date, 1010 the customer, ...).
class CInfoOfferPage1 : public QWidget
{
    Q_OBJECT
public:
    explicit CInfoOfferPage1(OfferInfoChoices& choices, QWidget* parent = nullptr);

    // Captions of the mode, what the mode shows and allows, and the choices in the controls.
    void OnInitDialog();
    // A save choice was clicked: the customer fields follow it.
    void OnSaveModeChanged();
    // The controls into the choices. False, after telling the user, when the quantity is not a
    // whole number of units.
    bool ReadControls();
    void FocusQuantity();

    CDateEdit& DateEdit() const { return *m_date; }
    CEditH& Edit(int id) const { return *m_edits.value(id); }
    // the caption beside an edit (the date, 1009, included)
    QLabel& Caption(int id) const { return *m_captions.value(id); }
    QRadioButton& Radio(int id) const { return *m_radios.value(id); }
    QCheckBox& Check(int id) const { return *m_checks.value(id); }
    CDAOCombo& LanguageCombo() const { return *m_language; }
    QGroupBox& SaveModeBox() const { return *m_saveModes; }

private:
    // an edit with its caption in a row of the field grid
    void AddField(QGridLayout& fields, int id, int row, CEditH* edit);
    void SetCaptions();
    void ShowPrintOptions();
    void FillLanguages();
    void WriteControls();
    void SetCustomerEnabled(bool enabled);

    OfferInfoChoices& m_choices;
    CDateEdit* m_date;
    QHash<int, CEditH*> m_edits;
    QHash<int, QLabel*> m_captions;
    QHash<int, QRadioButton*> m_radios;
    QHash<int, QCheckBox*> m_checks;
    QGroupBox* m_saveModes;
    QLabel* m_languageCaption;
    CDAOCombo* m_language;
    std::unique_ptr<WordChoiceChecks> m_wordChecks;
};
