#include "sections/fans/CVentMandata.h"

#include "app/InputField.h"
#include "sections/fans/FanCountChoices.h"

#include <QtMath>

namespace {

// Names of the fields, with their units.
constexpr int kUsefulStaticPressureText = 975130;
constexpr int kExtraPressureText = 975131;
constexpr int kMotorMarginText = 975132;
constexpr int kAirTemperatureText = 975133;
constexpr int kAltitudeText = 975134;
constexpr int kAirFlowText = 975135;
constexpr int kChosenAirFlowText = 975760;
constexpr int kChosenTotalPressureText = 975761;
constexpr int kSearchedPressureText = 975762;
constexpr int kImpellerDiameterText = 975763;
constexpr int kFanCountText = 994322;
constexpr int kListRowText = 994328;
// none (-1), or a row of the fan list, which holds far fewer fans
constexpr NumberRange kListRow{-1.0, 100000.0};

// No fan of the catalogues gives more than 5000 Pa.
constexpr NumberRange kPressurePa{0.0, 5000.0};
// The pressures, the motor margin and the altitude are stored whole: a field takes them whole,
// so that what it shows is what the offer reopens with.
constexpr int kWhole = 0;
// From the shore of the Dead Sea to the highest places units are built for, m.
constexpr NumberRange kAltitudeM{-500.0, 5000.0};
// What a search gives, generously bounded: the libraries are searched at up to 3000 Pa, and a fan
// left in error keeps the pressure its path asked, which stays below a tenth of the atmosphere's
// (beyond that no fan moves air); no impeller of the libraries is 5 m across.
constexpr NumberRange kChosenPressurePa{0.0, 100000.0};
constexpr NumberRange kImpellerDiameterMm{0.0, 5000.0};

} // namespace

double CVentMandata::Input(Field field) const
{
    switch (field) {
    case Field::UsefulStaticPressure: return staticautile;
    case Field::ExtraPressure: return extrapress;
    case Field::MotorMargin: return selection.motorMarginPercent;
    case Field::AirTemperature: return selection.airTemperatureC;
    case Field::Altitude: return selection.altitudeM;
    case Field::AirFlow: return selection.airFlowM3h;
    }
    return 0.0;
}

InputField CVentMandata::InputFieldOf(Field field) const
{
    switch (field) {
    case Field::UsefulStaticPressure: return {kUsefulStaticPressureText, kPressurePa, kWhole};
    case Field::ExtraPressure: return {kExtraPressureText, kPressurePa, kWhole};
    case Field::MotorMargin: return {kMotorMarginText, kPercentRange, kWhole};
    case Field::AirTemperature: return {kAirTemperatureText, AirTemperatureRange()};
    case Field::Altitude: return {kAltitudeText, kAltitudeM, kWhole};
    case Field::AirFlow: return {kAirFlowText, AirFlowRange()};
    }
    return {};
}

bool CVentMandata::SetInput(Field field, double value)
{
    if (!AcceptInput(InputFieldOf(field), value))
        return false;
    switch (field) {
    case Field::UsefulStaticPressure: staticautile = qRound(value); break;
    case Field::ExtraPressure: extrapress = qRound(value); break;
    case Field::MotorMargin: selection.motorMarginPercent = qRound(value); break;
    case Field::AirTemperature: selection.airTemperatureC = value; break;
    case Field::Altitude: selection.altitudeM = qRound(value); break;
    case Field::AirFlow: selection.airFlowM3h = value; break;
    }
    return true;
}

QList<HeldInput> CVentMandata::HeldInputs() const
{
    return HeldInputsOf(*this, {Field::UsefulStaticPressure, Field::ExtraPressure, Field::MotorMargin,
                                Field::AirTemperature, Field::Altitude, Field::AirFlow});
}

QList<HeldInput> CVentMandata::HeldResults() const
{
    return {
        {{kChosenAirFlowText, AirFlowOrNoneRange()}, storedChoice.airFlowM3h},
        {{kChosenTotalPressureText, kChosenPressurePa}, storedChoice.totalPressurePa},
        {{kSearchedPressureText, kChosenPressurePa}, storedChoice.requiredPressurePa},
        {{kImpellerDiameterText, kImpellerDiameterMm}, double(storedChoice.diameterMm)},
        // the number-of-fans list of the section's motor technology
        {{kFanCountText, {1.0, double(FanCountChoices(selection.technology).constLast().fans)}}, double(m_nFanCount)},
        {{kListRowText, kListRow}, double(selection.selectedRow)},
    };
}
