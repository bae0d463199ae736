/*
 * Copies a coil's state on construction and writes it back in RestoreTo. The coil's run-time type
 * decides whether the evaporator or the condenser optionals are filled; for other coils they stay
 * empty.
 */
#include "sections/coils/KeptCoilState.h"

#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaEvapSect.h"

KeptCoilState::KeptCoilState(const CBatteriaSect& coil)
    : m_inputs(coil.inputs), m_options(coil.options), m_rating(coil.rating), m_calcError(coil.GetCalcError())
{
    if (const auto* evaporator = dynamic_cast<const CBatteriaEvapSect*>(&coil)) {
        m_evaporatorInputs = evaporator->refrigerant;
        m_evaporatorRating = evaporator->refrigerantRating;
    } else if (const auto* condenser = dynamic_cast<const CBatteriaCondSect*>(&coil)) {
        m_condenserInputs = condenser->refrigerant;
        m_condenserRating = condenser->refrigerantRating;
    }
}

void KeptCoilState::RestoreTo(CBatteriaSect& coil) const
{
    coil.inputs = m_inputs;
    coil.options = m_options;
    coil.rating = m_rating;
    coil.SetCalcError(m_calcError);
    // The constructor fills inputs and rating together, so testing the inputs also covers the
    // rating's dereference. A coil of another kind than the one kept gets the common part alone.
    if (auto* evaporator = dynamic_cast<CBatteriaEvapSect*>(&coil); evaporator && m_evaporatorInputs) {
        evaporator->refrigerant = *m_evaporatorInputs;
        evaporator->refrigerantRating = *m_evaporatorRating;
    } else if (auto* condenser = dynamic_cast<CBatteriaCondSect*>(&coil); condenser && m_condenserInputs) {
        condenser->refrigerant = *m_condenserInputs;
        condenser->refrigerantRating = *m_condenserRating;
    }
}
