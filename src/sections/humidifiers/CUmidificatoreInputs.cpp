#include "sections/humidifiers/CUmidificatore.h"

#include "app/InputField.h"

namespace {

// Names of the fields, with their units.
constexpr int kInletTemperatureText = 975110;
constexpr int kInletHumidityText = 975111;
constexpr int kHumidityIncreaseText = 975150;
constexpr int kEfficiencyText = 975151;
constexpr int kWaterLossText = 975152;
constexpr int kSteamFlowText = 975153;
constexpr int kWaterFlowText = 975154;
constexpr int kCurveOverlapText = 993450;

// Air at the highest temperature the humid-air model holds, saturated, carries about 550 g/kg;
// no humidifier adds a tenth of that.
constexpr NumberRange kHumidityIncreaseGkg{0.0, 50.0};
// The largest unit (1,000,000 m³/h, about 1,200,000 kg/h of air) raised by 5 g/kg takes 6000 kg/h
// of water; no humidifier of the catalogues gives more.
constexpr NumberRange kWaterFlowKgh{0.0, 6000.0};
// the overlaps the atomiser's design tries (0 until it has chosen one)
constexpr NumberRange kCurveOverlapPct{9.0, 24.0};

} // namespace

double CUmidificatore::Input(Field field) const
{
    switch (field) {
    case Field::InletTemperature: return duty.inletTempC;
    case Field::InletHumidity: return duty.inletRelHumidityPct;
    case Field::HumidityIncrease: return duty.humidityIncreaseGPerKg;
    case Field::Efficiency: return duty.efficiencyPct;
    case Field::WaterLoss: return duty.waterLossPct;
    case Field::SteamFlow: return feed.steamFlowKgh;
    case Field::WaterFlow: return feed.waterFlowKgh;
    }
    return 0.0;
}

InputField CUmidificatore::InputFieldOf(Field field) const
{
    switch (field) {
    case Field::InletTemperature: return {kInletTemperatureText, AirTemperatureRange()};
    case Field::InletHumidity: return {kInletHumidityText, RelativeHumidityRange()};
    case Field::HumidityIncrease: return {kHumidityIncreaseText, kHumidityIncreaseGkg};
    case Field::Efficiency: return {kEfficiencyText, kPercentRange};
    case Field::WaterLoss: return {kWaterLossText, kPercentRange};
    case Field::SteamFlow: return {kSteamFlowText, kWaterFlowKgh};
    case Field::WaterFlow: return {kWaterFlowText, kWaterFlowKgh};
    }
    return {};
}

bool CUmidificatore::SetInput(Field field, double value)
{
    if (!AcceptInput(InputFieldOf(field), value))
        return false;
    switch (field) {
    case Field::InletTemperature: duty.inletTempC = value; break;
    case Field::InletHumidity: duty.inletRelHumidityPct = value; break;
    case Field::HumidityIncrease: duty.humidityIncreaseGPerKg = value; break;
    case Field::Efficiency: duty.efficiencyPct = value; break;
    case Field::WaterLoss: duty.waterLossPct = value; break;
    case Field::SteamFlow: feed.steamFlowKgh = value; break;
    case Field::WaterFlow: feed.waterFlowKgh = value; break;
    }
    return true;
}

QList<HeldInput> CUmidificatore::HeldInputs() const
{
    return HeldInputsOf(*this, {Field::InletTemperature, Field::InletHumidity, Field::HumidityIncrease,
                                Field::Efficiency, Field::WaterLoss, Field::SteamFlow, Field::WaterFlow});
}

QList<HeldInput> CUmidificatore::HeldResults() const
{
    return {{{kCurveOverlapText, kCurveOverlapPct}, atomiserChoice.curveOverlapPct}};
}
