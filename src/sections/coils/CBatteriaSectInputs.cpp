#include "sections/coils/CBatteriaSect.h"

#include "air/UnitFactors.h"
#include "app/InputField.h"
#include "platform/coillib/CoilFluids.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionTypeCodes.h"

#include <cmath>

namespace {

// Names of the fields, with their units.
constexpr int kInletAirTempText = 975110;
constexpr int kInletRelHumidityText = 975111;
constexpr int kInletHumidityRatioText = 975112;
constexpr int kInletWetBulbText = 975113;
constexpr int kGlycolShareText = 975114;
constexpr int kFluidInletTempText = 975115;
constexpr int kCondensingTempText = 975116;
constexpr int kEvaporatingTempText = 975117;
constexpr int kMaxFluidDropText = 975118;
constexpr int kCircuitsText = 975119;
constexpr int kSafetyText = 975120;
constexpr int kFinnedLengthText = 975121;
constexpr int kFinnedHeightText = 975122;
constexpr int kCapacityKwText = 975170;
constexpr int kCapacityKcalhText = 975171;
constexpr int kOutletAirTempText = 975172;
constexpr int kRowsText = 975173;
constexpr int kFluidOutletTempText = 975174;
constexpr int kFluidTempChangeText = 975175;
constexpr int kFluidFlowLsText = 975176;
constexpr int kFluidFlowM3hText = 975177;
constexpr int kFluidFlowLhText = 975178;
constexpr int kCondensingPressureText = 975179;
constexpr int kSuperheatText = 975180;
constexpr int kSubcoolingText = 975181;

// TipoUmgin and TipoCircuiti.
constexpr qint16 kHumidityRatioGiven = 2;
constexpr qint16 kWetBulbGiven = 3;
constexpr qint16 kCircuitsGiven = 1;
// TipoPotenza.
constexpr qint16 kCapacityKcalhGiven = 0;
constexpr qint16 kCapacityKwGiven = 1;
constexpr qint16 kOutletAirGiven = 2;
constexpr qint16 kRowsGiven = 3;
// TipoPortLiq.
constexpr qint16 kFluidOutletGiven = 0;
constexpr qint16 kFluidTempChangeGiven = 1;
constexpr qint16 kFluidFlowLsGiven = 2;
constexpr qint16 kFluidFlowM3hGiven = 3;
constexpr qint16 kFluidFlowLhGiven = 4;
constexpr double kLitresPerM3 = 1000.0;
// TipoGlic: the first glycol of the form's list is propylene glycol, the others ethylene glycol.
constexpr qint16 kPropyleneGlycol = 0;

// Saturated air of the warmest air state the program takes (80 °C at sea level) holds about
// 545 g of water per kg of dry air.
constexpr NumberRange kHumidityRatioGkg{0.0, 550.0};
// The coils carry the coldest evaporating refrigerant and, at the other end, steam of up to
// 300 °C (no tube of any geometry stands more).
constexpr NumberRange kFluidTempC{-50.0, 300.0};
// The coil library takes at most half glycol.
constexpr NumberRange kGlycolSharePct{0.0, 50.0};
// Ten bar of fluid drop, and as many circuits, lie beyond any coil of the catalogues.
constexpr NumberRange kFluidDropKPa{0.0, 1000.0};
constexpr NumberRange kCircuits{0.0, 1000.0};
// Finned sizes of the largest units, mm.
constexpr NumberRange kFinnedSizeMm{0.0, 10000.0};
// The largest flow any unit takes (a million m³/h) heated or cooled across the whole air
// temperature range needs some 43 MW; a coil of no capacity is no duty.
constexpr NumberRange kCapacityKw{0.1, 50000.0};
// The coil library rates coils of 1 to 14 rows.
constexpr NumberRange kRows{1.0, 14.0};
// No fluid changes by more than the span of the fluid temperatures the coils take, nor by nothing.
constexpr NumberRange kFluidTempChangeK{0.1, kFluidTempC.max - kFluidTempC.min};
// Ten cubic metres of fluid a second are beyond any coil of the catalogues (the library takes
// less than a hundred); a coil without fluid flow is no coil.
constexpr NumberRange kFluidFlowLs{0.001, 10000.0};
constexpr NumberRange kFluidFlowM3h{0.001, 36000.0};
constexpr NumberRange kFluidFlowLh{1.0, 36000000.0};
// Condensing pressures up to those of steam at 300 °C (86 bar); 0 when the temperature is given.
constexpr NumberRange kCondensingPressureBar{0.0, 100.0};
// Superheat and subcooling of a refrigerant circuit, K.
constexpr NumberRange kRefrigerantMarginK{0.0, 50.0};

// The freezing point of the coil's water or glycol mixture, °C, raised to the tenth of a degree so
// that the range's end reads as it is kept.
double FreezingPointC(qint16 glycolKind, double glycolPercent)
{
    if (glycolPercent <= 0.0)
        return 0.0;
    using coillib::GlycolFamily;
    const GlycolFamily family = glycolKind == kPropyleneGlycol ? GlycolFamily::Propylene : GlycolFamily::Ethylene;
    return std::ceil(coillib::GlycolFreezingPoint(family, glycolPercent) * 10.0) / 10.0;
}

} // namespace

double CBatteriaSect::Input(Field field) const
{
    switch (field) {
    case Field::InletAirTemp: return inputs.inletAirTempC;
    case Field::InletHumidity: return inputs.inletHumidity;
    case Field::GlycolShare: return inputs.glycolPct;
    case Field::FluidInletTemp: return inputs.fluidInletTempC;
    case Field::MaxFluidDrop: return inputs.fluidLimit;
    case Field::Safety: return inputs.safetyPct;
    case Field::FinnedLength: return inputs.finnedLengthMm;
    case Field::FinnedHeight: return inputs.finnedHeightMm;
    }
    return 0.0;
}

InputField CBatteriaSect::InputFieldOf(Field field) const
{
    switch (field) {
    case Field::InletAirTemp: return {kInletAirTempText, AirTemperatureRange()};
    case Field::InletHumidity:
        if (inputs.inletHumidityKind == kHumidityRatioGiven)
            return {kInletHumidityRatioText, kHumidityRatioGkg};
        if (inputs.inletHumidityKind == kWetBulbGiven)
            return {kInletWetBulbText, AirTemperatureRange()};
        return {kInletRelHumidityText, RelativeHumidityRange()};
    case Field::GlycolShare: return {kGlycolShareText, kGlycolSharePct};
    case Field::FluidInletTemp:
        if (m_nTypeCode == SectionType::CondenserCoil)
            return {kCondensingTempText, kFluidTempC};
        if (m_nTypeCode == SectionType::DirectExpansionCoil)
            return {kEvaporatingTempText, kFluidTempC};
        return {kFluidInletTempText, kFluidTempC};
    case Field::MaxFluidDrop:
        return inputs.fluidLimitKind == kCircuitsGiven ? InputField{kCircuitsText, kCircuits} : InputField{kMaxFluidDropText, kFluidDropKPa};
    case Field::Safety: return {kSafetyText, kPercentRange};
    case Field::FinnedLength: return {kFinnedLengthText, kFinnedSizeMm};
    case Field::FinnedHeight: return {kFinnedHeightText, kFinnedSizeMm};
    }
    return {};
}

bool CBatteriaSect::SetInput(Field field, double value)
{
    if (!AcceptInput(InputFieldOf(field), value))
        return false;
    switch (field) {
    case Field::InletAirTemp: inputs.inletAirTempC = value; break;
    case Field::InletHumidity: inputs.inletHumidity = value; break;
    case Field::GlycolShare: inputs.glycolPct = value; break;
    case Field::FluidInletTemp: inputs.fluidInletTempC = value; break;
    case Field::MaxFluidDrop: inputs.fluidLimit = value; break;
    case Field::Safety: inputs.safetyPct = value; break;
    case Field::FinnedLength: inputs.finnedLengthMm = qint16(TruncateToInt32(value)); break;
    case Field::FinnedHeight: inputs.finnedHeightMm = qint16(TruncateToInt32(value)); break;
    }
    return true;
}

QList<HeldInput> CBatteriaSect::HeldInputs() const
{
    return HeldInputsOf(*this, {Field::InletAirTemp, Field::InletHumidity, Field::GlycolShare, Field::FluidInletTemp,
                                Field::MaxFluidDrop, Field::Safety, Field::FinnedLength, Field::FinnedHeight})
           + QList<HeldInput>{{DutyField(), inputs.dutyValue}, {FluidSideField(), inputs.fluidSideValue}};
}

QList<HeldInput> CBatteriaSect::RefrigerantCoilInputs() const
{
    return HeldInputsOf(*this, {Field::InletAirTemp, Field::InletHumidity, Field::FluidInletTemp, Field::Safety,
                                Field::FinnedLength, Field::FinnedHeight});
}

InputField CBatteriaSect::DutyField() const
{
    switch (inputs.dutyKind) {
    case kCapacityKcalhGiven:
        return {kCapacityKcalhText, {kCapacityKw.min * kKcalhPerKw, kCapacityKw.max * kKcalhPerKw}};
    case kCapacityKwGiven: return {kCapacityKwText, kCapacityKw};
    case kRowsGiven: return {kRowsText, kRows};
    case kOutletAirGiven:
    default: return {kOutletAirTempText, AirTemperatureRange()};
    }
}

double CBatteriaSect::RatedDutyValue(qint16 dutyKind) const
{
    if (rating.rows == 0)
        return 0.0;
    switch (dutyKind) {
    case kCapacityKcalhGiven: return rating.capacity;
    case kCapacityKwGiven: return RoundToDecimals(rating.capacity / kKcalhPerKw, 2);
    case kOutletAirGiven: return RoundToDecimals(rating.outletAirTempC, 2);
    case kRowsGiven: return rating.rows;
    default: return 0.0;
    }
}

double CBatteriaSect::RatedFluidSideValue(qint16 fluidSideKind) const
{
    if (rating.rows == 0)
        return 0.0;
    switch (fluidSideKind) {
    case kFluidOutletGiven: return RoundToDecimals(rating.fluidOutletTempC, 2);
    case kFluidTempChangeGiven: return RoundToDecimals(std::abs(inputs.fluidInletTempC - rating.fluidOutletTempC), 2);
    case kFluidFlowLsGiven: return RoundToDecimals(rating.fluidFlowLh / kSecondsPerHour, 2);
    case kFluidFlowM3hGiven: return RoundToDecimals(rating.fluidFlowLh / kLitresPerM3, 2);
    case kFluidFlowLhGiven: return std::round(rating.fluidFlowLh);
    default: return 0.0;
    }
}

InputField CBatteriaSect::FluidSideField() const
{
    switch (inputs.fluidSideKind) {
    case kFluidTempChangeGiven: return {kFluidTempChangeText, kFluidTempChangeK};
    case kFluidFlowLsGiven: return {kFluidFlowLsText, kFluidFlowLs};
    case kFluidFlowM3hGiven: return {kFluidFlowM3hText, kFluidFlowM3h};
    case kFluidFlowLhGiven: return {kFluidFlowLhText, kFluidFlowLh};
    case kFluidOutletGiven:
    default: return {kFluidOutletTempText, {FreezingPointC(inputs.glycolKind, inputs.glycolPct), kFluidTempC.max}};
    }
}

InputField CBatteriaSect::CondensingTempField()
{
    return {kCondensingTempText, kFluidTempC};
}

InputField CBatteriaSect::CondensingPressureField()
{
    return {kCondensingPressureText, kCondensingPressureBar};
}

InputField CBatteriaSect::SuperheatField()
{
    return {kSuperheatText, kRefrigerantMarginK};
}

InputField CBatteriaSect::SubcoolingField()
{
    return {kSubcoolingText, kRefrigerantMarginK};
}

InputField CBatteriaSect::ImposedCircuitsField()
{
    return {kCircuitsText, kCircuits};
}
