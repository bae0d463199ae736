#pragma once

#include "app/FieldLimits.h"
#include "platform/values/NumberHelpers.h"

#include <optional>
#include <type_traits>

class QLineEdit;

// The ranges of the air-state and flow fields (AirStateLimits).
NumberRange AirTemperatureRange();
NumberRange RelativeHumidityRange();
NumberRange AirFlowRange();
// a flow that may be none: a part without outdoor or recirculated air, a flow still being typed
NumberRange AirFlowOrNoneRange();

// The value of a number field while the user types: what reads in the interface language's form
// and lies inside the range; nullopt, with nothing said, for anything else.
std::optional<double> TypedFieldValue(const QLineEdit& field, std::optional<NumberRange> range = {});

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
// and the field shows `lastValid` again. A refusal gives nullopt and puts the focus on the field.
std::optional<double> UseNumberField(QLineEdit& field, double lastValid, std::optional<NumberRange> range = {});
// The same for a field whose refusal names the field, its range and its unit (OutOfRangeText).
std::optional<double> UseNumberField(QLineEdit& field, double lastValid, const FieldLimits& limits);
