#pragma once

#include "app/widgets/NumberField.h"
#include "controls/CDAOCombo.h"
#include "platform/values/LocaleNumbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

// The data exchange of the coil forms: lists of interface texts, and a control's value into a
// section member (save) or back.
namespace CoilFormFields {

// A list of interface texts with the entry at the position selected; the list keeps their text
// numbers for a change of language (FormTexts).
void FillTexts(QComboBox& list, std::initializer_list<int> textNumbers, int selected);
// A list of interface texts, each with its item data; the first is selected.
void FillCodes(CDAOCombo& list, std::initializer_list<std::pair<int, qint32>> entries);

// A list's position into a member and back; a list with nothing selected (a stored value it does
// not hold) leaves the member as it is.
template <class Value>
void ExchangePosition(QComboBox& list, Value& value, bool save, int offset = 0)
{
    if (!save)
        list.setCurrentIndex(int(value) - offset);
    else if (list.currentIndex() >= 0)
        value = Value(list.currentIndex() + offset);
}

template <class Value>
void ExchangeItemData(CDAOCombo& list, Value& value, bool save)
{
    if (!save)
        list.SelectItemData(qint32(value));
    else if (list.currentIndex() >= 0)
        value = Value(list.GetCurItemData());
}

inline void ExchangeCheck(QCheckBox& box, qint32& value, bool save)
{
    if (save)
        value = box.isChecked() ? 1 : 0;
    else
        box.setChecked(value != 0);
}

// One number field: written from the member, or read back when it holds a number the field takes
// (a message naming the field says why not, and false).
template <class Value>
bool ExchangeField(QLineEdit& edit, Value& value, bool save, const InputField& field)
{
    if (!save) {
        edit.setText(TypedNumberText(double(value)));
        return true;
    }
    const std::optional<double> typed = UseNumberField(edit, double(value), field);
    if (!typed)
        return false;
    if constexpr (std::is_integral_v<Value>)
        value = Value(TruncateToInt32(*typed));
    else
        value = *typed;
    return true;
}

// A field whose range the coil's kinds decide (CBatteriaSect::DutyField, ...): a value typed outside
// the range is refused; the value the coil holds, shown and left as it is, stays until the
// calculation refuses it with the same words.
template <class Value>
bool ExchangeRangedField(QLineEdit& edit, Value& value, bool save, const InputField& field)
{
    if (save && edit.text() == TypedNumberText(double(value)))
        return true;
    return ExchangeField(edit, value, save, field);
}

} // namespace CoilFormFields
