#pragma once

#include <array>
#include <optional>

class COffer;

// The loaded unit's own discounts while the offer's stand in their place; they are back when the
// command ends, however it ends, so that a later save never stores the offer's as the unit's.
class UnitDiscountsStandIn
{
public:
    explicit UnitDiscountsStandIn(COffer& offer) : m_offer(offer) {}
    ~UnitDiscountsStandIn() { PutBack(); }
    UnitDiscountsStandIn(const UnitDiscountsStandIn&) = delete;
    UnitDiscountsStandIn& operator=(const UnitDiscountsStandIn&) = delete;

    // an offer discount of 0 leaves the unit's own in its place
    void Replace();
    // the unit's own back; nothing when none stand in
    void PutBack();

private:
    COffer& m_offer;
    std::optional<std::array<double, 3>> m_own;
};
