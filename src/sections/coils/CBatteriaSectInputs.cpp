#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CoilFluidList.h"
#include "sections/coils/CoilListModel.h"

#include "air/UnitFactors.h"
#include "app/InputField.h"
#include "platform/coillib/CoilFluids.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionTypeCodes.h"

#include <cmath>

namespace {

// The decimals an inlet air field shows a figure the treatment gave with.
constexpr int kShownAirDecimals = 2;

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
constexpr int kRefrigerantDropText = 993447;
constexpr int kEvaporatingPressureText = 993448;
constexpr int kDistributorDiameterText = 993449;
constexpr int kFluidTempChangeText = 975175;
constexpr int kFluidFlowLsText = 975176;
constexpr int kFluidFlowM3hText = 975177;
constexpr int kFluidFlowLhText = 975178;
constexpr int kCondensingPressureText = 975179;
constexpr int kSuperheatText = 975180;
constexpr int kSubcoolingText = 975181;

// Names of the rating's figures and of the run-around pair's second coil, with their units.
constexpr int kAirDropText = 975600;
constexpr int kFluidDropText = 975601;
constexpr int kFluidMassFlowText = 975602;
constexpr int kOutletRelHumidityText = 975603;
constexpr int kFluidVelocityText = 975604;
constexpr int kFaceVelocityText = 975605;
constexpr int kCondensateText = 975606;
constexpr int kSensibleRatioText = 975607;
constexpr int kSurfaceText = 975608;
constexpr int kCoilWeightText = 975609;
constexpr int kCoilPriceText = 975610;
constexpr int kCoilDepthText = 975611;
constexpr int kRowsDepthText = 975612;
constexpr int kConnectionPositionText = 975613;
constexpr int kFinThicknessText = 975614;
constexpr int kRefrigerantFlowText = 993126;
constexpr int kTubeWallText = 975615;
constexpr int kInternalVolumeText = 975616;
constexpr int kOverallWidthText = 975617;
constexpr int kOverallHeightText = 975618;
constexpr int kRatedFinnedHeightText = 975619;
constexpr int kRatedFinnedLengthText = 975620;
constexpr int kProductionHeightText = 975621;
constexpr int kProductionLengthText = 975622;
constexpr int kFinPitchText = 975623;
constexpr int kCoilEfficiencyText = 975624;
constexpr int kPairEfficiencyText = 975625;
constexpr int kPartnerOutletAirTempText = 975626;
constexpr int kSecondInletAirTempText = 975627;
constexpr int kSecondInletHumidityText = 975628;
constexpr int kSecondAirFlowText = 975629;
constexpr int kSecondFinnedLengthText = 975630;
constexpr int kSecondFinnedHeightText = 975631;
constexpr int kSecondFinPitchText = 975632;
constexpr int kSecondOutletAirTempText = 975633;
constexpr int kSecondOutletHumidityText = 975634;
constexpr int kSecondAirDropText = 975635;
constexpr int kSecondFluidDropText = 975636;
constexpr int kSecondFaceVelocityText = 975637;
constexpr int kSecondEfficiencyText = 975638;
constexpr int kSecondCircuitsText = 975639;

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
// the saturation temperature the refrigerant loses through the coil, and its distributor's nozzle
constexpr NumberRange kRefrigerantDropK{0.0, 50.0};
constexpr NumberRange kDistributorDiameterMm{0.0, 200.0};

// What a rating can give, generously bounded: no coil of the catalogues drops five kPa of air or
// ten bar of fluid, nor leaves its air outside the span of the fluids it carries; its fluid and air
// move slower than 50 m/s; a coil block is smaller than 20 m, lighter than 100 t and priced below
// ten million; the fins and tube walls are thinner than a centimetre.
constexpr NumberRange kRatedAirDropPa{0.0, 5000.0};
constexpr NumberRange kRatedFluidDropKPa{0.0, 10000.0};
constexpr NumberRange kRatedAirTempC = kFluidTempC;
constexpr NumberRange kRatedFluidFlowLh{0.0, kFluidFlowLh.max};
constexpr NumberRange kRatedFluidMassFlowKgh{0.0, 2.0 * kFluidFlowLh.max};
constexpr NumberRange kRatedVelocityMs{0.0, 50.0};
constexpr NumberRange kRatedCondensateKgh{0.0, 100000.0};
constexpr NumberRange kFraction{0.0, 1.0};
constexpr NumberRange kRatedSurfaceM2{0.0, 1.0e6};
constexpr NumberRange kRatedWeightKg{0.0, 100000.0};
constexpr NumberRange kRatedPrice{0.0, 1.0e7};
constexpr NumberRange kRatedSizeMm{0.0, 20000.0};
constexpr NumberRange kRatedThicknessMm{0.0, 10.0};
constexpr NumberRange kRatedVolumeM3{0.0, 100.0};
constexpr NumberRange kRatedCapacityKw{-kCapacityKw.max, kCapacityKw.max};
// The coil forms' fin pitch lists reach 12 mm.
constexpr NumberRange kFinPitchMm{0.0, 20.0};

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
    // the air the treatment brings shows to the hundredth, as its states are kept
    case Field::InletAirTemp: return {kInletAirTempText, AirTemperatureRange(), -1, kShownAirDecimals};
    case Field::InletHumidity:
        if (inputs.inletHumidityKind == kHumidityRatioGiven)
            return {kInletHumidityRatioText, kHumidityRatioGkg, -1, kShownAirDecimals};
        if (inputs.inletHumidityKind == kWetBulbGiven)
            return {kInletWetBulbText, AirTemperatureRange(), -1, kShownAirDecimals};
        return {kInletRelHumidityText, RelativeHumidityRange(), -1, kShownAirDecimals};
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

bool CBatteriaSect::InletReachesOutletTarget() const
{
    if (inputs.dutyKind != kOutletAirGiven)
        return false;
    return IsHeatingCoil() ? inputs.inletAirTempC >= inputs.dutyValue : inputs.inletAirTempC <= inputs.dutyValue;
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

NumberRange CBatteriaSect::FinPitchRangeMm()
{
    return kFinPitchMm;
}

bool CBatteriaSect::IsRefrigerantCoil() const
{
    return m_nTypeCode == SectionType::DirectExpansionCoil || m_nTypeCode == SectionType::CondenserCoil;
}

QList<HeldInput> CBatteriaSect::HeldResults() const
{
    return {
        {{kRowsText, kRows}, double(rating.rows)},
        {{kAirDropText, kRatedAirDropPa}, rating.airDropPa},
        {{kFluidDropText, kRatedFluidDropKPa}, rating.fluidDropKpa},
        // the refrigerant coils hold their refrigerant's flow there, in kg/h
        IsRefrigerantCoil() ? HeldInput{{kRefrigerantFlowText, kRatedFluidMassFlowKgh}, rating.fluidFlowLh}
                            : HeldInput{{kFluidFlowLhText, kRatedFluidFlowLh}, rating.fluidFlowLh},
        {{kFluidMassFlowText, kRatedFluidMassFlowKgh}, rating.fluidMassFlowKgh},
        {{kOutletAirTempText, kRatedAirTempC}, rating.outletAirTempC},
        {{kOutletRelHumidityText, RelativeHumidityRange()}, rating.outletRhPct},
        {{kInletRelHumidityText, RelativeHumidityRange()}, rating.inletRhPct},
        {{kFluidOutletTempText, kFluidTempC}, rating.fluidOutletTempC},
        {{kFluidVelocityText, kRatedVelocityMs}, rating.fluidVelocityMs},
        {{kFaceVelocityText, kRatedVelocityMs}, rating.faceVelocityMs},
        {{kCondensateText, kRatedCondensateKgh}, rating.condensateKgh},
        {{kSensibleRatioText, kFraction}, rating.sensibleRatio},
        {{kSurfaceText, kRatedSurfaceM2}, rating.surfaceM2},
        {{kCoilWeightText, kRatedWeightKg}, rating.blockWeightKg},
        {{kCoilPriceText, kRatedPrice}, rating.libraryPrice},
        {{kCoilDepthText, kRatedSizeMm}, rating.blockDepthMm},
        {{kRowsDepthText, kRatedSizeMm}, rating.rowsDepthMm},
        {{kConnectionPositionText, kRatedSizeMm}, rating.connectionPosition},
        {{kFinThicknessText, kRatedThicknessMm}, rating.finThicknessMm},
        {{kTubeWallText, kRatedThicknessMm}, rating.tubeWallMm},
        {{kInternalVolumeText, kRatedVolumeM3}, rating.internalVolumeM3},
        {{kOverallWidthText, kRatedSizeMm}, rating.overallDimAMm},
        {{kOverallHeightText, kRatedSizeMm}, rating.overallDimBMm},
        {{kRatedFinnedHeightText, kRatedSizeMm}, rating.ratedFinnedHeightMm},
        {{kRatedFinnedLengthText, kRatedSizeMm}, rating.ratedFinnedLengthMm},
        {{kProductionHeightText, kRatedSizeMm}, rating.productionHeightMm},
        {{kProductionLengthText, kRatedSizeMm}, rating.productionLengthMm},
        {{kFinPitchText, kFinPitchMm}, options.finPitchMm},
    };
}

QList<HeldInput> CBatteriaRecuperoSect::HeldInputs() const
{
    return HeldInputsOf(*this, {Field::FinnedLength, Field::FinnedHeight, Field::InletAirTemp, Field::InletHumidity,
                                Field::GlycolShare, Field::MaxFluidDrop, Field::Safety})
           + QList<HeldInput>{
               {{kSecondInletAirTempText, AirTemperatureRange()}, coilB.inletAirTempC},
               {{kSecondInletHumidityText, RelativeHumidityRange()}, coilB.inletRhPct},
               {{kSecondAirFlowText, AirFlowRange()}, coilB.airFlowM3h},
               {{kSecondFinnedLengthText, kFinnedSizeMm}, coilB.finnedLengthMm},
               {{kSecondFinnedHeightText, kFinnedSizeMm}, coilB.finnedHeightMm},
               {{kSecondFinPitchText, kFinPitchMm}, coilB.finPitchMm},
           };
}

QList<HeldInput> CBatteriaEvapSect::HeldResults() const
{
    return CBatteriaSect::HeldResults()
           + QList<HeldInput>{
               {{kRefrigerantDropText, kRefrigerantDropK}, refrigerantRating.refrigerantDropK},
               {{kCondensingPressureText, kCondensingPressureBar}, refrigerantRating.condensingPressureBar},
               {{kEvaporatingPressureText, kCondensingPressureBar}, refrigerantRating.evaporatingPressureBar},
               {{kDistributorDiameterText, kDistributorDiameterMm}, refrigerantRating.distributorDiameterMm},
           };
}

QList<HeldInput> CBatteriaRecuperoSect::HeldResults() const
{
    // the pair works out the fluid's temperatures of each coil
    QList<HeldInput> results = CBatteriaSect::HeldResults()
                               + QList<HeldInput>{
                                   {{kFluidInletTempText, kFluidTempC}, inputs.fluidInletTempC},
                                   {{kFluidOutletTempText, kFluidTempC}, inputs.fluidSideValue},
                                   {{kCapacityKwText, kRatedCapacityKw}, pair.capacityKw},
                                   {{kCoilEfficiencyText, kFraction}, pair.coilAEfficiencyFraction},
                                   {{kSecondEfficiencyText, kFraction}, pair.coilBEfficiencyFraction},
                                   {{kPairEfficiencyText, kFraction}, pair.efficiencyFraction},
                                   {{kPartnerOutletAirTempText, kRatedAirTempC}, pair.partnerOutletAirTempC},
                                   {{kSecondFaceVelocityText, kRatedVelocityMs}, rating.coilBFaceVelocityMs},
                                   {{kSecondFluidDropText, kRatedFluidDropKPa}, pair.coilBFluidDropKpa},
                                   {{kSecondCircuitsText, kCircuits}, pair.coilBCircuits},
                               };
    // the partner section holds these when the pair is two sections
    const HeldInput heldByPartner[] = {
        {{kSecondOutletAirTempText, kRatedAirTempC}, pair.coilBOutletAirTempC},
        {{kSecondOutletHumidityText, RelativeHumidityRange()}, pair.coilBOutletRhPct},
        {{kSecondAirDropText, kRatedAirDropPa}, pair.coilBAirDropPa},
    };
    for (const HeldInput& figure : heldByPartner) {
        if (figure.value != kHeldByPartner)
            results.append(figure);
    }
    return results;
}

namespace {

// the label of the geometry list on the coil forms and on the run-around pair's form
constexpr int kGeometryText = 47000;
constexpr int kPairGeometryText = 147000;
// the label of the fluid list on the coil forms
constexpr int kFluidText = 47040;

} // namespace

QList<HeldChoice> CBatteriaSect::HeldChoices() const
{
    return {{kGeometryText, CoilListModel::OfferedGeometries(CoilForm::HeatingWater), options.geometry},
            {kFluidText, {kWaterFluid}, inputs.fluidCode}};
}

QList<HeldChoice> CBatteriaCondSect::HeldChoices() const
{
    return {{kGeometryText, CoilListModel::OfferedGeometries(CoilForm::Condenser), options.geometry},
            {kFluidText, QList<int>{kSteamFluid} + RefrigerantFluids(), inputs.fluidCode}};
}

QList<HeldChoice> CBatteriaEvapSect::HeldChoices() const
{
    return {{kGeometryText, CoilListModel::OfferedGeometries(CoilForm::Evaporator), options.geometry},
            {kFluidText, RefrigerantFluids(), inputs.fluidCode}};
}

QList<HeldChoice> CBatteriaRecuperoSect::HeldChoices() const
{
    return {{kPairGeometryText, CoilListModel::OfferedGeometries(CoilForm::RecoveryOwn), options.geometry},
            {kPairGeometryText, CoilListModel::OfferedGeometries(CoilForm::RecoverySecond), coilB.geometry}};
}
