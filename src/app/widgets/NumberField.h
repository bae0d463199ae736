#pragma once

#include "app/InputField.h"
#include "platform/values/NumberHelpers.h"

#include <QLineEdit>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>

// The value of a number field while the user types: what reads in the interface language's form
// and lies inside the range, and is whole in a number edit that takes whole numbers; nullopt,
// with nothing said, for anything else.
std::optional<double> TypedFieldValue(const QLineEdit& field, std::optional<NumberRange> range = {});
// The same for a section's input field: inside its range and no finer than its decimals.
std::optional<double> TypedFieldValue(const QLineEdit& field, const InputField& input);

// A form that takes a number at every keystroke passes on the figures typed on the way ("50" on
// the way to "505"). The field keeps the value its model held when the user began typing into it
// (`held`) and how to put it back (`putBack`), so that a refusal leaves the model as it was: the
// first call of a typing counts, a text the program writes into the field ends it.
void NoteValueBeforeTyping(QLineEdit& field, double held, std::function<void(double)> putBack);

// A typed value into a member while the user types (TypedFieldValue); a whole-number member takes
// it cut toward zero. A text that does not read, or a value outside the range, leaves the member.
template <typename Value>
void TakeTypedValue(QLineEdit& field, Value& value, std::optional<NumberRange> range = std::nullopt)
{
    const std::optional<double> typed = TypedFieldValue(field, range);
    if (!typed)
        return;
    NoteValueBeforeTyping(field, double(value), [&value](double held) { value = Value(held); });
    if constexpr (std::is_integral_v<Value>)
        value = TruncateToInt32(*typed);
    else
        value = *typed;
}

// The same for a section's input, through its setter (Input, InputFieldOf and SetInput of the kind).
template <class Section, class Input>
void TakeTypedInput(QLineEdit& field, Section& section, Input input)
{
    const std::optional<double> typed = TypedFieldValue(field, section.InputFieldOf(input));
    if (!typed)
        return;
    NoteValueBeforeTyping(field, section.Input(input), [&section, input](double held) { section.SetInput(input, held); });
    section.SetInput(input, *typed);
}

// The value of a number field as a form uses it, read in the interface language's form. A text
// that does not read as a number, a value outside the field's range and a value finer than the
// field's decimals (a fraction where the number edit takes whole numbers) are refused with a
// message that names the field (InputRefusalText, InputPrecisionText), once: the field shows the
// value held before again, the one noted before the typing (NoteValueBeforeTyping), which goes
// back into the model, or else `lastValid`. A refusal gives nullopt and puts the focus on the
// field. While a refusal is told its message box takes the focus: a field left so is not refused
// then (nullopt without a word), nor told twice.
// A form whose other fields show figures worked out from this one gives showHeld, which shows
// them again from the value held, before the message: no figure of the refused value stands
// behind it.
std::optional<double> UseNumberField(QLineEdit& field, double lastValid, InputField input,
                                     const std::function<void()>& showHeld = {});
// After a value the model itself refused (and said why): the value held before the typing goes
// back into the model. Gives that value, or `current` when none was noted.
double PutBackValueBeforeTyping(QLineEdit& field, double current);

// The value written into a number edit for typing (TypedNumberText).
void ShowTypedNumber(QLineEdit& field, double value);
// The text a section's input field shows for a value: to the field's decimals in the interface
// language's form (ShownNumberText), or whole for typing where it has none, up to its shown
// decimals where it gives them.
QString InputNumberText(double value, const InputField& input);

// A number edit bound to one input of a section (Input, InputFieldOf and SetInput of the kind):
// written from the section, or read back through the section's setter. A refused text or value,
// by the field or by the section, leaves the section as it was before the typing, the edit
// showing its value again; false then.
// A field shown to its decimals and left as shown keeps the section's value: reading the rounded
// text back would change it.
template <class Section, class Input>
bool ExchangeInput(QLineEdit& edit, Section& section, Input input, bool save)
{
    const InputField field = section.InputFieldOf(input);
    const QString shown = InputNumberText(section.Input(input), field);
    if (!save) {
        edit.setText(shown);
        return true;
    }
    if ((field.decimals >= 0 || field.shownDecimals >= 0) && edit.text() == shown)
        return true;
    const std::optional<double> typed = UseNumberField(edit, section.Input(input), field);
    if (typed && section.SetInput(input, *typed))
        return true;
    if (typed)
        PutBackValueBeforeTyping(edit, section.Input(input));
    else if (edit.isModified())
        return false;  // left while another refusal was told: what was typed stays for its use
    edit.setText(InputNumberText(section.Input(input), field));
    return false;
}
