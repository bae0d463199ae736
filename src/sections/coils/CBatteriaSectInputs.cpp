#include "sections/coils/CBatteriaSect.h"

#include "app/InputField.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionTypeCodes.h"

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

// TipoUmgin and TipoCircuiti.
constexpr qint16 kHumidityRatioGiven = 2;
constexpr qint16 kWetBulbGiven = 3;
constexpr qint16 kCircuitsGiven = 1;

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

} // namespace

double CBatteriaSect::Input(Field field) const
{
    switch (field) {
    case Field::InletAirTemp: return Tgin;
    case Field::InletHumidity: return Umgin;
    case Field::GlycolShare: return PercGlicole;
    case Field::FluidInletTemp: return Tlin;
    case Field::MaxFluidDrop: return CIRCUITIDPMAX;
    case Field::Safety: return Safety;
    case Field::FinnedLength: return BASE;
    case Field::FinnedHeight: return ALT;
    }
    return 0.0;
}

InputField CBatteriaSect::InputFieldOf(Field field) const
{
    switch (field) {
    case Field::InletAirTemp: return {kInletAirTempText, AirTemperatureRange()};
    case Field::InletHumidity:
        if (TipoUmgin == kHumidityRatioGiven)
            return {kInletHumidityRatioText, kHumidityRatioGkg};
        if (TipoUmgin == kWetBulbGiven)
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
        return TipoCircuiti == kCircuitsGiven ? InputField{kCircuitsText, kCircuits} : InputField{kMaxFluidDropText, kFluidDropKPa};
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
    case Field::InletAirTemp: Tgin = value; break;
    case Field::InletHumidity: Umgin = value; break;
    case Field::GlycolShare: PercGlicole = value; break;
    case Field::FluidInletTemp: Tlin = value; break;
    case Field::MaxFluidDrop: CIRCUITIDPMAX = value; break;
    case Field::Safety: Safety = value; break;
    case Field::FinnedLength: BASE = qint16(TruncateToInt32(value)); break;
    case Field::FinnedHeight: ALT = qint16(TruncateToInt32(value)); break;
    }
    return true;
}
