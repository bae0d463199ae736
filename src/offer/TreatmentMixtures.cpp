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
    if (offer.Treatment().m_bSizeRecovery == 0 || offer.Unit().m_nSplitIndex < 0)
        return nullptr;
    const auto* recovery = dynamic_cast<const CRecuperatoreSect*>(offer.GetSection(offer.Unit().m_nSplitIndex));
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
    const AirStream winter = coilInlet({offer.Treatment().m_dWinterOutdoorTemp, offer.Treatment().m_dWinterOutdoorRH, offer.Treatment().m_dWinterOutdoorFlow},
                                       {offer.Treatment().m_dWinterRecircTemp, offer.Treatment().m_dWinterRecircRH, offer.Treatment().m_dWinterRecircFlow},
                                       false);
    offer.EditTreatment().m_dTreatWinterTemp = winter.tempC;
    offer.EditTreatment().m_dTreatWinterRH = winter.relHumidityPct;
    offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::WinterMixtureFlow] = winter.flowM3h;
    const AirStream summer = coilInlet({offer.Treatment().m_dSummerOutdoorTemp, offer.Treatment().m_dSummerOutdoorRH, offer.Treatment().m_dSummerOutdoorFlow},
                                       {offer.Treatment().m_dSummerRecircTemp, offer.Treatment().m_dSummerRecircRH, offer.Treatment().m_dSummerRecircFlow},
                                       true);
    offer.EditTreatment().m_dTreatSummerTemp = summer.tempC;
    offer.EditTreatment().m_dTreatSummerRH = summer.relHumidityPct;
    offer.EditTreatment().m_dTreatSummerFlow = summer.flowM3h;
}

void ComputeLeavingAir(COffer& offer)
{
    const QList<pnt> winter = offer.SeasonLine(true);
    const QList<pnt> summer = offer.SeasonLine(false);
    const pnt winterOut = winter.isEmpty() ? pnt{offer.Treatment().m_dTreatWinterTemp, offer.Treatment().m_dTreatWinterRH, true, false}
                                           : winter.back();
    const pnt summerOut = summer.isEmpty() ? pnt{offer.Treatment().m_dTreatSummerTemp, offer.Treatment().m_dTreatSummerRH, false, false}
                                           : summer.back();
    offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::WinterOutletTemp] = winterOut.temp;
    offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::WinterOutletRH] = winterOut.ur;
    offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::SummerOutletTemp] = summerOut.temp;
    offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::SummerOutletRH] = summerOut.ur;
}
