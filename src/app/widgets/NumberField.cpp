#include "app/widgets/NumberField.h"

#include "app/InterfaceText.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/LocaleNumbers.h"

#include <QLineEdit>

namespace {

constexpr int kNotANumberText = 975102;
constexpr int kOutOfRangeText = 975103;

void Refuse(QLineEdit& field, const QString& message)
{
    platform::showMessage(message, QString(), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    field.setFocus();
}

// The typed number, or nullopt after the message that the text is none.
std::optional<double> ReadNumberField(QLineEdit& field)
{
    const std::optional<double> value = ReadTypedNumber(field.text());
    if (!value)
        Refuse(field, InterfaceText(kNotANumberText).arg(field.text().trimmed()));
    return value;
}

} // namespace

void ShowTypedNumber(QLineEdit& field, double value)
{
    field.setText(TypedNumberText(value));
}

std::optional<double> TypedFieldValue(const QLineEdit& field, std::optional<NumberRange> range)
{
    const std::optional<double> value = ReadTypedNumber(field.text());
    if (!value || (range && !range->Contains(*value)))
        return std::nullopt;
    return value;
}

std::optional<double> UseNumberField(QLineEdit& field, double lastValid, std::optional<NumberRange> range)
{
    const std::optional<double> value = ReadNumberField(field);
    if (!value)
        return std::nullopt;
    if (range && !range->Contains(*value)) {
        const QString typed = field.text().trimmed();
        field.setText(TypedNumberText(lastValid));
        Refuse(field, InterfaceText(kOutOfRangeText)
                          .arg(typed, TypedNumberText(range->min), TypedNumberText(range->max)));
        return std::nullopt;
    }
    return value;
}

std::optional<double> UseNumberField(QLineEdit& field, double lastValid, const InputField& input)
{
    const std::optional<double> value = ReadNumberField(field);
    if (!value)
        return std::nullopt;
    if (!AcceptInput(input, *value)) {
        ShowTypedNumber(field, lastValid);
        field.setFocus();
        return std::nullopt;
    }
    return value;
}
