/*
 * Describes number fields by caption, range and precision, and words the messages that refuse an
 * input. Small factory functions pair a caption with its range; the text functions turn such a
 * field and a value into a message. Typed text goes through AcceptTypedNumber to become a number,
 * and AcceptInput then tests its range; both show a warning when they refuse. Precision is a
 * separate question, answered by FitsPrecision and worded by InputPrecisionText, and AcceptInput
 * does not ask it.
 */
#include "app/InputField.h"

#include "air/AirStateLimits.h"
#include "app/InterfaceText.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"

#include <cmath>

namespace {

constexpr int kNotANumberText = 975102;
constexpr int kRefusedInputText = 975106;
// a code that its list does not offer
constexpr int kChoiceNotOfferedText = 993660;
constexpr int kWholeOnlyText = 975182;
constexpr int kFewerDecimalsText = 975183;
constexpr int kNoNumberForFieldText = 993442;
constexpr int kOneValueText = 993640;
constexpr int kOneValueNoNumberText = 993641;
constexpr int kMaxFaceVelocityText = 993642;
constexpr int kFieldNotANumberText = 993644;
// the size selection lists faces below 3.6 m/s
constexpr NumberRange kMaxFaceVelocityRange{0.0, 20.0};
constexpr int kSupplyAirFlowText = 994507;
constexpr int kReturnAirFlowText = 994508;
constexpr int kSupplyAirFlowM3sText = 994509;
constexpr int kReturnAirFlowM3sText = 994510;
// beyond this a number is written with its power of ten: "1E+300" reads as no number at all
constexpr double kLargestPlainNumber = 1e15;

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
    // Starting at 0 lets a field state that there is no flow. Flows between 0 and the minimum of
    // AirFlowRange pass as well.
    return {0.0, kMaxAirFlowM3h};
}

InputField SupplyAirFlowField(NumberRange range)
{
    return {kSupplyAirFlowText, range};
}

InputField ReturnAirFlowField(NumberRange range)
{
    return {kReturnAirFlowText, range};
}

InputField SupplyAirFlowM3sField(NumberRange range)
{
    return {kSupplyAirFlowM3sText, range};
}

InputField ReturnAirFlowM3sField(NumberRange range)
{
    return {kReturnAirFlowM3sText, range};
}

QString RefusedValueText(double value)
{
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");
    // NaN needs its own test: it compares false with everything and would otherwise reach the
    // logarithm below.
    if (std::isnan(value) || std::abs(value) < kLargestPlainNumber)
        return TypedNumberText(value);
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    // The absolute value keeps the logarithm defined for negative numbers; the sign stays with the
    // mantissa. For 2.5e16 the logarithm is about 16.4, so the exponent is 16 and the mantissa
    // 2.5.
    const int exponent = int(std::floor(std::log10(std::abs(value))));
    QString power = QString::number(exponent);
    for (QChar& digit : power)
        digit = digit.isDigit() ? superscripts.at(digit.digitValue()) : QChar(u'⁻');
    // Rounding to six decimals removes the noise that the division may leave in the mantissa.
    return QStringLiteral("%1 × 10%2").arg(TypedNumberText(RoundToDecimals(value / std::pow(10.0, exponent), 6)), power);
}

InputField LabelledField(const QString& caption, const QString& unit, NumberRange range)
{
    QString name = caption.trimmed();
    // The ampersand marks a keyboard shortcut in a caption and does not belong in a message:
    // "&Power:" with "kW" becomes "Power (kW)".
    name.remove(u'&');
    if (name.endsWith(u':'))
        name.chop(1);
    // Tested after the colon is cut, so a caption of just ":" also falls back to the unit.
    if (name.isEmpty())
        name = unit;
    else if (!unit.isEmpty())
        name = QStringLiteral("%1 (%2)").arg(name.trimmed(), unit);
    // The text number 0 is not looked up as long as the name is filled, because InputFieldName
    // prefers the label. Caption and unit must therefore not both be empty.
    return {0, range, -1, -1, name};
}

QString InputFieldName(const InputField& field)
{
    return field.label.isEmpty() ? InterfaceText(field.nameText) : field.label;
}

InputField MaxFaceVelocityField()
{
    return {kMaxFaceVelocityText, kMaxFaceVelocityRange};
}

QString ChoiceRefusalText(const HeldChoice& choice, double heldValue)
{
    return InterfaceText(kChoiceNotOfferedText).arg(InterfaceText(choice.nameText), RefusedValueText(heldValue));
}

QString InputRefusalText(const InputField& field, double value)
{
    const QString name = InputFieldName(field);
    const QString min = TypedNumberText(field.range.min);
    const QString max = TypedNumberText(field.range.max);
    // a figure the program works out can be only the one value it gives
    if (field.range.min == field.range.max) {
        if (std::isnan(value))
            return InterfaceText(kOneValueNoNumberText).arg(name, min);
        return InterfaceText(kOneValueText).arg(name, min, RefusedValueText(value));
    }
    // NaN lies in no range, so AcceptInput refuses it and ends up here; the message names the
    // limits but no value.
    if (std::isnan(value))
        return InterfaceText(kNoNumberForFieldText).arg(name, min, max);
    return InterfaceText(kRefusedInputText).arg(name, min, max, RefusedValueText(value));
}

QString InputUnreadableText(const InputField& field, const QString& typed)
{
    // Both texts are filled in by one call, so a "%1" that the user typed is shown as typed and
    // not replaced.
    return InterfaceText(kFieldNotANumberText).arg(InputFieldName(field), typed);
}

QString InputPrecisionText(const InputField& field, double value)
{
    if (field.decimals == 0)
        return InterfaceText(kWholeOnlyText).arg(InputFieldName(field), TypedNumberText(value));
    return InterfaceText(kFewerDecimalsText)
        .arg(InputFieldName(field), QString::number(field.decimals), TypedNumberText(value));
}

bool FitsPrecision(const InputField& field, double value)
{
    // A negative count allows any precision. With one decimal 21.5 passes, while 21.55 changes on
    // rounding and fails.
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
    // Empty means the user has already been told. A number returned here has not been checked
    // against any range.
    return value;
}
