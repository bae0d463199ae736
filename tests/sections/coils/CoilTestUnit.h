#pragma once

#include "offer/UnitRow.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionUnit.h"
#include "sections/coils/CBatteriaSect.h"

// A unit of 1200 x 900 mm inside, 1300 x 1000 mm outside, 8000 m³/h, 40 mm profiles, 50 mm panels.
inline void SizeUnit(SectionUnit& offer)
{
    offer.EditUnit().m_dWidth = 1300.0;
    offer.EditUnit().m_nInnerWidth = 1200;
    offer.EditUnit().m_nInnerHeight = 900;
    offer.EditUnit().m_dHeight = 1000.0;
    offer.EditUnit().m_nAirFlow = 8000;
    offer.EditUnit().m_nProfileSeries = 1;
    offer.EditUnit().m_nPanelThicknessCode = 1;
}

// A new coil of the kind at the unit's end, numbered and loaded; null when the kind is another.
// The offer is an offer or a test's unit that holds one.
template <class Coil, class Offer>
Coil* AddLoadedCoil(Offer& offer, int type)
{
    auto* coil = dynamic_cast<Coil*>(offer.CreateSection(type, -1));
    offer.RenumberSections(false);
    if (coil)
        coil->m_state.loaded = true;
    return coil;
}

// A tube or fin entry as the forms keep it: material in the high 16 bits, µm in the low ones.
constexpr qint32 CoilItem(int material, int micrometres)
{
    return material << 16 | micrometres;
}

// The finned block of a coil: geometry, fin pitch, and fin and tube as CoilItem codes them.
inline void SetCoilBlock(CBatteriaSect& coil, qint16 geometry, double finPitchMm, qint32 fin, qint32 tube)
{
    coil.options.geometry = geometry;
    coil.options.finPitchMm = finPitchMm;
    coil.options.chosenFin = fin;
    coil.options.chosenTube = tube;
}

// The air through a coil of a finned size, its relative humidity, the duty asked of the coil and
// the fluid's inlet temperature.
struct CoilDuty
{
    double airFlowM3h;
    qint16 finnedLengthMm;
    qint16 finnedHeightMm;
    double inletAirTempC;
    double inletRhPct;
    qint16 dutyKind;
    double dutyValue;
    double fluidInletTempC;
};

inline void SetCoilDuty(CBatteriaSect& coil, const CoilDuty& duty)
{
    coil.inputs.airFlowM3h = duty.airFlowM3h;
    coil.inputs.finnedLengthMm = duty.finnedLengthMm;
    coil.inputs.finnedHeightMm = duty.finnedHeightMm;
    coil.inputs.inletAirTempC = duty.inletAirTempC;
    coil.inputs.inletHumidityKind = 1;
    coil.inputs.inletHumidity = duty.inletRhPct;
    coil.inputs.dutyKind = duty.dutyKind;
    coil.inputs.dutyValue = duty.dutyValue;
    coil.inputs.fluidInletTempC = duty.fluidInletTempC;
}

// Tube and fin as the form chose them and as the rating gave them back: material, and wall or
// thickness in µm.
inline void SetRatedTubeAndFin(CBatteriaSect& coil, int tubeMaterial, int tubeWallUm, int finMaterial, int finUm)
{
    coil.options.chosenTube = CoilItem(tubeMaterial, tubeWallUm);
    coil.rating.tubeWallMm = tubeWallUm / 1000.0;
    coil.options.chosenFin = CoilItem(finMaterial, finUm);
    coil.rating.finThicknessMm = finUm / 1000.0;
}
