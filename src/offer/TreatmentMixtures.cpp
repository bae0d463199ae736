#include "offer/TreatmentMixtures.h"

#include "air/AirMixing.h"
#include "air/CGas.h"
#include "offer/COffer.h"

void ComputeTreatmentMixtures(COffer& offer)
{
    const bool mixes = offer.HasMixingOrRecoveryPart(0);
    const auto coilInlet = [mixes](const AirStream& outdoor, const AirStream& recirculated) {
        return mixes ? MixAirStreams(outdoor, recirculated, kHumidifierPressureBar) : outdoor;
    };
    const AirStream winter = coilInlet({offer.m_dWinterOutdoorTemp, offer.m_dWinterOutdoorRH, offer.m_dWinterOutdoorFlow},
                                       {offer.m_dWinterRecircTemp, offer.m_dWinterRecircRH, offer.m_dWinterRecircFlow});
    offer.m_dTreatWinterTemp = winter.tempC;
    offer.m_dTreatWinterRH = winter.relHumidityPct;
    offer.m_dTreatmentValues[COffer::WinterMixtureFlow] = winter.flowM3h;
    const AirStream summer = coilInlet({offer.m_dSummerOutdoorTemp, offer.m_dSummerOutdoorRH, offer.m_dSummerOutdoorFlow},
                                       {offer.m_dSummerRecircTemp, offer.m_dSummerRecircRH, offer.m_dSummerRecircFlow});
    offer.m_dTreatSummerTemp = summer.tempC;
    offer.m_dTreatSummerRH = summer.relHumidityPct;
    offer.m_dTreatSummerFlow = summer.flowM3h;
}
