/*
 * Fills the computed values of the offer's treatment sheet, all held in its TreatmentDesign.
 * ComputeTreatmentMixtures turns outdoor and recirculated air into each season's coil inlet,
 * passing the outdoor air through a counted heat recovery first. ComputeLeavingAir falls back on
 * those inlet states, so the mixtures must be up to date before it runs. ShowCoilDuties walks the
 * sections and writes the results of complete coils into the cells each coil names as its target.
 */
#include "offer/TreatmentMixtures.h"

#include "air/AirMixing.h"
#include "air/CGas.h"
#include "offer/COffer.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CMultizonaSect.h"
#include "sections/recovery/CRecuperatoreSect.h"

namespace {

// The chosen exchanger at the split whose supply air the coils take; null when there is none or
// the recovery does not count.
const CRecuperatoreSect* CountedRecovery(const COffer& offer)
{
    // A split index below 0 means there is no supply part, so it must be ruled out before it is
    // used to fetch a section.
    if (offer.Treatment().m_bSizeRecovery == 0 || offer.Unit().m_nSplitIndex < 0)
        return nullptr;
    // The cast gives null when the section at the split is of another kind, so the flag alone does
    // not make a recovery count.
    const auto* recovery = dynamic_cast<const CRecuperatoreSect*>(offer.GetSection(offer.Unit().m_nSplitIndex));
    return recovery && recovery->HasSelection() ? recovery : nullptr;
}

} // namespace

void ComputeTreatmentMixtures(COffer& offer)
{
    // a three-damper chamber mixes what its dampers let in, as its form now has them
    offer.TakeMixingChamberShares();
    TreatmentDesign& treatment = offer.EditTreatment();
    const bool mixes = offer.HasMixingOrRecoveryPart(0);
    const CRecuperatoreSect* recovery = CountedRecovery(offer);
    // The outdoor stream is taken by value: the recovery overwrites temperature and humidity in
    // the copy only, the sheet's outdoor inputs stay as entered, and the flow remains the outdoor
    // flow.
    const auto coilInlet = [mixes, recovery](AirStream outdoor, const AirStream& recirculated, bool summer) {
        if (recovery) {
            const CRecuperatoreSect::AirState supply = recovery->GetSupplyOutletState(summer);
            outdoor.tempC = supply.tempC;
            outdoor.relHumidityPct = supply.relHumidityPct;
        }
        // Without mixing the recirculated stream is dropped, flow included: 3000 m3/h outdoor and
        // 1000 recirculated give a coil inlet of 3000.
        return mixes ? MixAirStreams(outdoor, recirculated, kHumidifierPressureBar) : outdoor;
    };
    const AirStream winter = coilInlet({treatment.m_dWinterOutdoorTemp, treatment.m_dWinterOutdoorRH, treatment.m_dWinterOutdoorFlow},
                                       {treatment.m_dWinterRecircTemp, treatment.m_dWinterRecircRH, treatment.m_dWinterRecircFlow},
                                       false);
    treatment.m_dTreatWinterTemp = winter.tempC;
    treatment.m_dTreatWinterRH = winter.relHumidityPct;
    treatment.m_dTreatmentValues[TreatmentDesign::WinterMixtureFlow] = winter.flowM3h;
    const AirStream summer = coilInlet({treatment.m_dSummerOutdoorTemp, treatment.m_dSummerOutdoorRH, treatment.m_dSummerOutdoorFlow},
                                       {treatment.m_dSummerRecircTemp, treatment.m_dSummerRecircRH, treatment.m_dSummerRecircFlow},
                                       true);
    treatment.m_dTreatSummerTemp = summer.tempC;
    treatment.m_dTreatSummerRH = summer.relHumidityPct;
    treatment.m_dTreatSummerFlow = summer.flowM3h;
}

void ComputeLeavingAir(COffer& offer)
{
    TreatmentDesign& treatment = offer.EditTreatment();
    const QList<pnt> winter = offer.SeasonLine(true);
    const QList<pnt> summer = offer.SeasonLine(false);
    // The empty case must be caught first, because back() needs at least one element.
    const pnt winterOut = winter.isEmpty() ? pnt{treatment.m_dTreatWinterTemp, treatment.m_dTreatWinterRH, true, false}
                                           : winter.back();
    const pnt summerOut = summer.isEmpty() ? pnt{treatment.m_dTreatSummerTemp, treatment.m_dTreatSummerRH, false, false}
                                           : summer.back();
    treatment.m_dTreatmentValues[TreatmentDesign::WinterOutletTemp] = winterOut.temp;
    treatment.m_dTreatmentValues[TreatmentDesign::WinterOutletRH] = winterOut.ur;
    treatment.m_dTreatmentValues[TreatmentDesign::SummerOutletTemp] = summerOut.temp;
    treatment.m_dTreatmentValues[TreatmentDesign::SummerOutletRH] = summerOut.ur;
}

namespace {

// A rated coil's leaving air and duty into the cells of the target it aims at.
void ShowCoilDuty(COffer& offer, CBatteriaSect& coil)
{
    const int code = coil.GetTypeCode();
    const bool treats = IsHeatingCoilTypeCode(code) || code == SectionType::CoolingWaterCoil
                        || code == SectionType::DirectExpansionCoil;
    // A coil skipped here leaves its target cells as they were; they are not cleared.
    if (!treats || !coil.IsComplete())
        return;
    // Brought up to date before the outlet temperature and the duty are read below.
    coil.UpdateAirStates();
    const CBatteriaSect::TreatmentTarget target = coil.GetTreatmentTarget();
    TreatmentDesign& treatment = offer.EditTreatment();
    // as the sheet shows its results: tenths of a degree, hundredths of a kilowatt
    treatment.m_dTreatmentValues[size_t(target.tempCell)] = RoundToDecimals(coil.rating.outletAirTempC, 1);
    // A duty of 12.346 kW is stored as 12.35, and an outlet of 21.27 °C above as 21.3.
    treatment.m_dTreatmentValues[size_t(target.powerCell)] = RoundToDecimals(coil.GetDutyKw(), 2);
}

} // namespace

void ShowCoilDuties(COffer& offer)
{
    // If two coils aim at the same cells, the one handled later stays; within a multizone section
    // the cooling coil comes after the heating coil.
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        CBaseSect* section = offer.GetSection(i);
        if (auto* coil = dynamic_cast<CBatteriaSect*>(section)) {
            ShowCoilDuty(offer, *coil);
        } else if (auto* multizone = dynamic_cast<CMultizonaSect*>(section)) {
            // A named local, so that it lives until both coils have been handled; an unnamed
            // temporary would end with its own statement.
            const CMultizonaSect::CoilsAtPlace atPlace(*multizone);
            ShowCoilDuty(offer, multizone->HeatingCoil());
            ShowCoilDuty(offer, multizone->CoolingCoil());
        }
    }
}
