#pragma once

#include <QList>
#include <QString>

#include <initializer_list>
#include <limits>
#include <optional>

// The values a number field takes, both ends included. NaN and the infinities lie outside every
// range.
struct NumberRange
{
    double min;
    double max;

    bool Contains(double value) const { return value >= min && value <= max; }
};

// A share of a whole, %.
inline constexpr NumberRange kPercentRange{0.0, 100.0};
// A discount off a price, %: at most the whole price; one below 0 is a surcharge, at most the
// price once more.
inline constexpr NumberRange kDiscountRange{-100.0, 100.0};
// A price or a charge, €: up to a billion, the largest figure a price of the program carries.
inline constexpr NumberRange kPriceRange{0.0, 1.0e9};

// The ranges of the air-state and flow fields (AirStateLimits).
NumberRange AirTemperatureRange();
NumberRange RelativeHumidityRange();
NumberRange AirFlowRange();
// a flow that may be none: a part without outdoor or recirculated air, a flow still being typed
NumberRange AirFlowOrNoneRange();

// A number that comes into a section, typed in a form or set on the model: the interface text
// that names it (with its unit) and the values that make physical sense for it, or that the
// section's catalogue row makes (an electric heater's power).
struct InputField
{
    int nameText;
    NumberRange range;
    // the decimals the field shows its value with; -1 shows it whole, as typed
    int decimals = -1;
    // With no decimals of its own, the most the field shows a value with (a figure taken from a
    // calculation); what is typed keeps every decimal. -1: all of them.
    int shownDecimals = -1;
    // the name as the form shows it (its caption and unit), where no text names the field whole
    QString label = {};
};

// Every finite number: a field whose form sets no bounds of its own.
inline constexpr NumberRange kAnyNumberRange{-std::numeric_limits<double>::infinity(),
                                             std::numeric_limits<double>::infinity()};

// A form's field named by its caption and unit ("Outdoor air (°C)"), with the values it takes.
InputField LabelledField(const QString& caption, const QString& unit, NumberRange range = kAnyNumberRange);
// The name a refusal gives the field.
QString InputFieldName(const InputField& field);
// The maximum face velocity the start sheet and the size selection list models for.
InputField MaxFaceVelocityField();

// The unit's supply and return air flows as the size selection and the start sheet take them,
// named with their unit in a refusal.
InputField SupplyAirFlowField(NumberRange range);
InputField ReturnAirFlowField(NumberRange range);
// The same flows in m³/s.
InputField SupplyAirFlowM3sField(NumberRange range);
InputField ReturnAirFlowM3sField(NumberRange range);

// A number a section holds, with the field that takes it.
struct HeldInput
{
    InputField field;
    double value;
};

// A code a form chooses from a list, held by a unit or a section: the text that names the list's
// field, the codes the list offers and the code held.
struct HeldChoice
{
    int nameText;
    QList<int> codes;
    int value;
};

// Why a code the list does not offer cannot be taken: the field's name, in the interface
// language, and the value as held (a stand-in gives way to the value a file held).
QString ChoiceRefusalText(const HeldChoice& choice, double heldValue);

// The numbers of a section kind's fields (its Field enum, read through Input and InputFieldOf).
template <class Section, class Field>
QList<HeldInput> HeldInputsOf(const Section& section, std::initializer_list<Field> fields)
{
    QList<HeldInput> inputs;
    for (const Field field : fields)
        inputs.append({section.InputFieldOf(field), section.Input(field)});
    return inputs;
}

// A refused value as a refusal writes it, legibly: as typed, with its power of ten when it is far
// too large to write out ("1 × 10³⁰⁰"), "∞" for an infinity. A refusal says in words that there is
// no number rather than write NaN.
QString RefusedValueText(double value);
// Why the value cannot enter the field: the field's name and its range, in the interface language.
QString InputRefusalText(const InputField& field, double value);
// Why a text typed into the field cannot enter it: it reads as no number. The field's name and
// the text as typed.
QString InputUnreadableText(const InputField& field, const QString& typed);
// Why a value finer than the field keeps cannot enter it: the field's name and its decimals.
QString InputPrecisionText(const InputField& field, double value);
// Whether the value has no more decimals than the field keeps (any value where it keeps them all).
bool FitsPrecision(const InputField& field, double value);

// A number typed in the interface language's form (ReadTypedNumber). A text that does not read as
// one (letters, a lone sign) is refused with the message that says so: nullopt.
std::optional<double> AcceptTypedNumber(const QString& text);

// The one rule for numbers coming into a section: a finite value inside the field's range enters;
// anything else is refused with InputRefusalText through the message function, and false. A
// section keeps its value when this says false, so that a refused value never reaches its
// calculation, a save or a printout.
bool AcceptInput(const InputField& field, double value);
