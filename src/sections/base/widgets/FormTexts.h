#pragma once

#include <QList>

class QComboBox;
class QLocale;
class QWidget;

// The texts of a section form that follow the interface language: a control keeps the text number
// it shows, a list the text numbers of its entries, a tab page the number of its tab's label, and
// a change of the language shows them anew.

// the control shows the text number's interface text, now and after a change of language
void ShowTextNumber(QWidget& control, int textNumber);
// the control's text is the text number's; the form shows it anew after a change of language
void KeepTextNumber(QWidget& control, int textNumber);
// the list's entries, from the first, are the text numbers' interface texts
void KeepEntryTextNumbers(QComboBox& list, const QList<int>& textNumbers);
// the page's tab is labelled with the text number's interface text
void KeepTabTextNumber(QWidget& page, int textNumber);

// A new control (a label, a button) showing the text number's interface text, kept as
// ShowTextNumber keeps it; its form owns it once placed.
template <class Control>
Control& MakeTextControl(int textNumber)
{
    auto* control = new Control;
    ShowTextNumber(*control, textNumber);
    return *control;
}

// Every control, list and tab of the form (at any depth) that keeps its text numbers, and every
// accessory grid's header and lists, in the interface language; choices and values stay.
void TranslateForm(QWidget& form);

// Every number a label, an edit or a grid's cell of the window shows (at any depth), written as the previous
// interface language writes it, in the marks of the interface language now: the same digits, so
// that no value changes. A text that is not one number stays as it is.
void ShowNumbersInLocale(QWidget& window, const QLocale& previous);
