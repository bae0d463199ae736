#include "app/widgets/NumberField.h"

#include "app/InterfaceText.h"
#include "controls/CEditHNum.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/LocaleNumbers.h"

#include <QLineEdit>

#include <cmath>

namespace {

constexpr int kOutOfRangeText = 975103;
constexpr int kWholeNumbersText = 975240;

// A number edit that takes no fractions: "2,5" there is refused, never read as 25 or as 2.
bool TakesWholeNumbers(const QLineEdit& field)
{
    const auto* number = qobject_cast<const CEditHNum*>(&field);
    return number && !number->m_bAllowDecimal;
}

bool IsWhole(double value)
{
    return std::trunc(value) == value;
}

void Refuse(QLineEdit& field, const QString& message)
{
    platform::showMessage(message, QString(), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    field.setFocus();
}

// The typed number, or nullopt once the field is refused: a text that does not read stays as
// typed, a value that refusal() gives a message for makes way for lastValid.
template <typename Refusal>
std::optional<double> UseNumber(QLineEdit& field, double lastValid, Refusal refusal)
{
    const std::optional<double> value = AcceptTypedNumber(field.text());
    if (!value) {
        field.setFocus();
        return std::nullopt;
    }
    const QString message = refusal(*value, field.text().trimmed());
    if (!message.isEmpty()) {
        ShowTypedNumber(field, lastValid);
        Refuse(field, message);
        return std::nullopt;
    }
    return value;
}

} // namespace

void ShowTypedNumber(QLineEdit& field, double value)
{
    field.setText(TypedNumberText(value));
}

QString InputNumberText(double value, const InputField& input)
{
    return input.decimals < 0 ? TypedNumberText(value) : ShownNumberText(value, input.decimals);
}

std::optional<double> TypedFieldValue(const QLineEdit& field, std::optional<NumberRange> range)
{
    const std::optional<double> value = ReadTypedNumber(field.text());
    if (!value || (range && !range->Contains(*value)) || (TakesWholeNumbers(field) && !IsWhole(*value)))
        return std::nullopt;
    return value;
}

std::optional<double> TypedFieldValue(const QLineEdit& field, const InputField& input)
{
    const std::optional<double> value = TypedFieldValue(field, input.range);
    if (!value || !FitsPrecision(input, *value))
        return std::nullopt;
    return value;
}

std::optional<double> UseNumberField(QLineEdit& field, double lastValid, std::optional<NumberRange> range)
{
    const std::optional<double> value = UseNumber(field, lastValid, [&](double typed, const QString& text) {
        if (!range || range->Contains(typed))
            return QString();
        return InterfaceText(kOutOfRangeText).arg(text, TypedNumberText(range->min), TypedNumberText(range->max));
    });
    if (value && TakesWholeNumbers(field) && !IsWhole(*value)) {
        Refuse(field, InterfaceText(kWholeNumbersText).arg(field.text().trimmed()));
        return std::nullopt;
    }
    return value;
}

std::optional<double> UseNumberField(QLineEdit& field, double lastValid, InputField input)
{
    if (TakesWholeNumbers(field))
        input.decimals = 0;
    const std::optional<double> value = UseNumber(field, lastValid, [&](double typed, const QString&) {
        return input.range.Contains(typed) ? QString() : InputRefusalText(input, typed);
    });
    // a value finer than the field keeps would show otherwise than typed: it stays as typed
    if (value && !FitsPrecision(input, *value)) {
        Refuse(field, InputPrecisionText(input, *value));
        return std::nullopt;
    }
    return value;
}
