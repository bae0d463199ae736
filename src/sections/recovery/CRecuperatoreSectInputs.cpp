/*
 * Gives the eight design numbers of the two air streams one keyed access, so that a caller can
 * read, describe and change them by Field without touching m_design. A new value passes first
 * through the range that InputFieldOf names for its field and only then reaches m_design, the
 * state that Input reads back. The field switches and the list in HeldInputs must stay in step: a
 * new Field needs its case in each switch and its entry in the list.
 */
#include "sections/recovery/CRecuperatoreSect.h"

#include "app/InputField.h"

namespace {

// Names of the fields, with their units.
constexpr int kOutdoorFlowText = 975140;
constexpr int kExhaustFlowText = 975141;
constexpr int kOutdoorTempText = 975142;
constexpr int kExhaustTempText = 975143;
constexpr int kOutdoorRhText = 975144;
constexpr int kExhaustRhText = 975145;
constexpr int kMinEfficiencyText = 975146;
constexpr int kSetPressureDropText = 975147;

// Flows in m³/s, up to just above the largest flow the program takes (a million m³/h, 277.8 m³/s).
constexpr NumberRange kFlowM3s{0.0, 280.0};
// a flow in m³/s to the litre per second
constexpr int kFlowDecimals = 3;
// No exchanger of the catalogues is selected for more than 2000 Pa a side.
constexpr NumberRange kPressureDropPa{0.0, 2000.0};

} // namespace

double CRecuperatoreSect::Input(Field field) const
{
    switch (field) {
    case Field::OutdoorFlow: return m_design.outdoorFlowM3s;
    case Field::ExhaustFlow: return m_design.exhaustFlowM3s;
    case Field::OutdoorTemp: return m_design.outdoorTempC;
    case Field::ExhaustTemp: return m_design.exhaustTempC;
    case Field::OutdoorRH: return m_design.outdoorRelHumidityPct;
    case Field::ExhaustRH: return m_design.exhaustRelHumidityPct;
    case Field::MinEfficiency: return m_design.minEfficiencyPct;
    case Field::SetPressureDrop: return m_design.maxPressureDropPa;
    }
    // Reached only by a value that is no enumerator, since each case returns.
    return 0.0;
}

// The flows alone carry a decimals count; the other fields leave that member at its default.
InputField CRecuperatoreSect::InputFieldOf(Field field) const
{
    switch (field) {
    case Field::OutdoorFlow: return {kOutdoorFlowText, kFlowM3s, kFlowDecimals};
    case Field::ExhaustFlow: return {kExhaustFlowText, kFlowM3s, kFlowDecimals};
    case Field::OutdoorTemp: return {kOutdoorTempText, AirTemperatureRange()};
    case Field::ExhaustTemp: return {kExhaustTempText, AirTemperatureRange()};
    case Field::OutdoorRH: return {kOutdoorRhText, RelativeHumidityRange()};
    case Field::ExhaustRH: return {kExhaustRhText, RelativeHumidityRange()};
    // Held in percent, not as a fraction: the default limit is 67.0.
    case Field::MinEfficiency: return {kMinEfficiencyText, kPercentRange};
    case Field::SetPressureDrop: return {kSetPressureDropText, kPressureDropPa};
    }
    return {};
}

bool CRecuperatoreSect::SetInput(Field field, double value)
{
    // The check comes before the store, so a refused value leaves m_design as it was: an outdoor
    // flow of 300 m³/s lies outside 0 to 280 and returns false.
    if (!AcceptInput(InputFieldOf(field), value))
        return false;
    switch (field) {
    case Field::OutdoorFlow: m_design.outdoorFlowM3s = value; break;
    case Field::ExhaustFlow: m_design.exhaustFlowM3s = value; break;
    case Field::OutdoorTemp: m_design.outdoorTempC = value; break;
    case Field::ExhaustTemp: m_design.exhaustTempC = value; break;
    case Field::OutdoorRH: m_design.outdoorRelHumidityPct = value; break;
    case Field::ExhaustRH: m_design.exhaustRelHumidityPct = value; break;
    case Field::MinEfficiency: m_design.minEfficiencyPct = value; break;
    case Field::SetPressureDrop: m_design.maxPressureDropPa = value; break;
    }
    // Only the number has changed here; the selection is not run again.
    return true;
}

QList<HeldInput> CRecuperatoreSect::HeldInputs() const
{
    // The list is written by hand, so the compiler does not notice a Field left out of it.
    return HeldInputsOf(*this, {Field::OutdoorFlow, Field::ExhaustFlow, Field::OutdoorTemp, Field::ExhaustTemp,
                                Field::OutdoorRH, Field::ExhaustRH, Field::MinEfficiency, Field::SetPressureDrop});
}
