#include "offer/TreatmentMixtures.h"

#include "air/AirMixing.h"
#include "air/CGas.h"
#include "offer/COffer.h"
#include "sections/recovery/CRecuperatoreSect.h"

namespace {

// The chosen exchanger at the split whose supply air the coils take; null when there is none or
// the recovery does not count.
const CRecuperatoreSect* CountedRecovery(const COffer& offer)
{
    if (offer.m_bSizeRecovery == 0 || offer.m_nSplitIndex < 0)
        return nullptr;
    const auto* recovery = dynamic_cast<const CRecuperatoreSect*>(offer.GetSection(offer.m_nSplitIndex));
    return recovery && recovery->HasSelection() ? recovery : nullptr;
}

} // namespace

void ComputeTreatmentMixtures(COffer& offer)
{
    const bool mixes = offer.HasMixingOrRecoveryPart(0);
    const CRecuperatoreSect* recovery = CountedRecovery(offer);
    const auto coilInlet = [mixes, recovery](AirStream outdoor, const AirStream& recirculated, bool summer) {
        if (recovery) {
            const CRecuperatoreSect::AirState supply = recovery->GetSupplyOutletState(summer);
            outdoor.tempC = supply.tempC;
            outdoor.relHumidityPct = supply.relHumidityPct;
        }
        return mixes ? MixAirStreams(outdoor, recirculated, kHumidifierPressureBar) : outdoor;
    };
    const AirStream winter = coilInlet({offer.m_dWinterOutdoorTemp, offer.m_dWinterOutdoorRH, offer.m_dWinterOutdoorFlow},
                                       {offer.m_dWinterRecircTemp, offer.m_dWinterRecircRH, offer.m_dWinterRecircFlow},
                                       false);
    offer.m_dTreatWinterTemp = winter.tempC;
    offer.m_dTreatWinterRH = winter.relHumidityPct;
    offer.m_dTreatmentValues[COffer::WinterMixtureFlow] = winter.flowM3h;
    const AirStream summer = coilInlet({offer.m_dSummerOutdoorTemp, offer.m_dSummerOutdoorRH, offer.m_dSummerOutdoorFlow},
                                       {offer.m_dSummerRecircTemp, offer.m_dSummerRecircRH, offer.m_dSummerRecircFlow},
                                       true);
    offer.m_dTreatSummerTemp = summer.tempC;
    offer.m_dTreatSummerRH = summer.relHumidityPct;
    offer.m_dTreatSummerFlow = summer.flowM3h;
}

void ComputeLeavingAir(COffer& offer)
{
    const QList<pnt> winter = offer.SeasonLine(true);
    const QList<pnt> summer = offer.SeasonLine(false);
    const pnt winterOut = winter.isEmpty() ? pnt{offer.m_dTreatWinterTemp, offer.m_dTreatWinterRH, true, false}
                                           : winter.back();
    const pnt summerOut = summer.isEmpty() ? pnt{offer.m_dTreatSummerTemp, offer.m_dTreatSummerRH, false, false}
                                           : summer.back();
    offer.m_dTreatmentValues[COffer::WinterOutletTemp] = winterOut.temp;
    offer.m_dTreatmentValues[COffer::WinterOutletRH] = winterOut.ur;
    offer.m_dTreatmentValues[COffer::SummerOutletTemp] = summerOut.temp;
    offer.m_dTreatmentValues[COffer::SummerOutletRH] = summerOut.ur;
}
