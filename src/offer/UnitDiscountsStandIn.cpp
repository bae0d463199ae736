/*
 * Swaps the offer's non-zero discounts into the unit row and restores the saved ones afterwards.
 */
#include "offer/UnitDiscountsStandIn.h"

#include "offer/COffer.h"

void UnitDiscountsStandIn::Replace()
{
    // Restoring first keeps a second Replace from saving the offer's discounts as the unit's own.
    PutBack();
    m_own = {m_offer.Unit().m_dDiscount, m_offer.Unit().m_dDiscount1, m_offer.Unit().m_dDiscount2};
    const std::array<double, 3> offerDiscounts{m_offer.Header().m_dOfferDiscount1, m_offer.Header().m_dOfferDiscount2,
                                               m_offer.Header().m_dOfferDiscount3};
    // Unit discounts 10, 5, 0 with offer discounts 0, 20, 3 become 10, 20, 3.
    const std::array<double*, 3> unit{&m_offer.EditUnit().m_dDiscount, &m_offer.EditUnit().m_dDiscount1, &m_offer.EditUnit().m_dDiscount2};
    for (std::size_t i = 0; i < unit.size(); ++i)
        if (offerDiscounts[i] != 0.0)
            *unit[i] = offerDiscounts[i];
}

void UnitDiscountsStandIn::PutBack()
{
    if (!m_own)
        return;
    m_offer.EditUnit().m_dDiscount = (*m_own)[0];
    m_offer.EditUnit().m_dDiscount1 = (*m_own)[1];
    m_offer.EditUnit().m_dDiscount2 = (*m_own)[2];
    // Emptied so that the destructor does not restore again over later edits.
    m_own.reset();
}
