#pragma once

#include "app/InputField.h"
#include "platform/values/NumberHelpers.h"

#include <QLineEdit>
#include <QString>

#include <optional>
#include <type_traits>

// The value of a number field while the user types: what reads in the interface language's form
// and lies inside the range, and is whole in a number edit that takes whole numbers; nullopt,
// with nothing said, for anything else.
std::optional<double> TypedFieldValue(const QLineEdit& field, std::optional<NumberRange> range = {});
// The same for a section's input field: inside its range and no finer than its decimals.
std::optional<double> TypedFieldValue(const QLineEdit& field, const InputField& input);

// A typed value into a member while the user types (TypedFieldValue); a whole-number member takes
// it cut toward zero. A text that does not read, or a value outside the range, leaves the member.
template <typename Value>
void TakeTypedValue(const QLineEdit& field, Value& value, std::optional<NumberRange> range = std::nullopt)
{
    const std::optional<double> typed = TypedFieldValue(field, range);
    if (!typed)
        return;
    if constexpr (std::is_integral_v<Value>)
        value = TruncateToInt32(*typed);
    else
        value = *typed;
}

// The value of a number field as a form uses it, read in the interface language's form. A text
// that does not read as a number stays as typed (a number edit marks it) and is refused with a
// message that says so; a value outside the range is refused with a message that names the range,
// and the field shows `lastValid` again; a fraction in a number edit that takes whole numbers is
// refused with the message that says so, the text as typed. A refusal gives nullopt and puts the
// focus on the field.
std::optional<double> UseNumberField(QLineEdit& field, double lastValid, std::optional<NumberRange> range = {});
// The same for a section's input field: a value outside the field's range is refused as the one
// rule (AcceptInput) refuses it, with the message that names the field and its range; a value
// finer than the field's decimals (a fraction where the number edit takes whole numbers) is
// refused with the message that says so, the text as typed.
std::optional<double> UseNumberField(QLineEdit& field, double lastValid, InputField input);

// The value written into a number edit for typing (TypedNumberText).
void ShowTypedNumber(QLineEdit& field, double value);
// The text a section's input field shows for a value: to the field's decimals in the interface
// language's form (ShownNumberText), or whole for typing where it has none.
QString InputNumberText(double value, const InputField& input);

// A number edit bound to one input of a section (Input, InputFieldOf and SetInput of the kind):
// written from the section, or read back through the section's setter. A refused text or value
// leaves the section as it was, the edit showing its value again; false then.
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
    if (field.decimals >= 0 && edit.text() == shown)
        return true;
    const std::optional<double> typed = UseNumberField(edit, section.Input(input), field);
    return typed && section.SetInput(input, *typed);
}
