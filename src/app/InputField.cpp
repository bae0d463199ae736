#include "app/InputField.h"

#include "air/AirStateLimits.h"
#include "app/InterfaceText.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/LocaleNumbers.h"

namespace {

constexpr int kRefusedInputText = 975106;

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

bool AcceptInput(const InputField& field, double value)
{
    if (field.range.Contains(value))
        return true;
    platform::showMessage(InputRefusalText(field, value), QString(), platform::MessageButtons::Ok,
                          platform::MessageIcon::Warning);
    return false;
}
