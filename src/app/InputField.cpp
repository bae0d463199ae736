#include "app/InputField.h"

#include "air/AirStateLimits.h"
#include "app/InterfaceText.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"

namespace {

constexpr int kNotANumberText = 975102;
constexpr int kRefusedInputText = 975106;
constexpr int kWholeOnlyText = 975182;
constexpr int kFewerDecimalsText = 975183;

void Warn(const QString& message)
{
    platform::showMessage(message, QString(), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

} // namespace

NumberRange AirTemperatureRange()
{
    return {kMinAirTempC, kMaxAirTempC};
}

NumberRange RelativeHumidityRange()
{
    return {kMinRelHumidityPct, kMaxRelHumidityPct};
}

NumberRange AirFlowRange()
{
    return {kMinAirFlowM3h, kMaxAirFlowM3h};
}

NumberRange AirFlowOrNoneRange()
{
    return {0.0, kMaxAirFlowM3h};
}

QString InputRefusalText(const InputField& field, double value)
{
    return InterfaceText(kRefusedInputText)
        .arg(InterfaceText(field.nameText), TypedNumberText(field.range.min), TypedNumberText(field.range.max),
             TypedNumberText(value));
}

QString InputPrecisionText(const InputField& field, double value)
{
    if (field.decimals == 0)
        return InterfaceText(kWholeOnlyText).arg(InterfaceText(field.nameText), TypedNumberText(value));
    return InterfaceText(kFewerDecimalsText)
        .arg(InterfaceText(field.nameText), QString::number(field.decimals), TypedNumberText(value));
}

bool FitsPrecision(const InputField& field, double value)
{
    return field.decimals < 0 || RoundToDecimals(value, field.decimals) == value;
}

bool AcceptInput(const InputField& field, double value)
{
    if (field.range.Contains(value))
        return true;
    Warn(InputRefusalText(field, value));
    return false;
}

std::optional<double> AcceptTypedNumber(const QString& text)
{
    const std::optional<double> value = ReadTypedNumber(text);
    if (!value)
        Warn(InterfaceText(kNotANumberText).arg(text.trimmed()));
    return value;
}
