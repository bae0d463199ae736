// The plate exchanger in the casing and the executive drawing.
#include "sections/recovery/CRecupStaticoSect.h"

#include "offer/COffer.h"

bool CRecupStaticoSect::DampersStackAtFront()
{
    const COffer& offer = Offer();
    return offer.m_bVertical
           || (offer.m_bStacked && DamperAtFront(m_outdoorDamper) && DamperAtFront(m_exhaustDamper));
}
