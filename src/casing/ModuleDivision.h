#pragma once

class COffer;

// The casing of a monobloc unit (unit kind 1) divided into modules.
class ModuleDivision
{
public:
    explicit ModuleDivision(COffer& offer) : m_offer(offer) {}

    // One module, or two divided at the start of the second part when the unit is longer or
    // taller than the catalogue's monobloc limits; the part on top of (or beside) the first adds
    // its profiles and drawing content to the same module, raised (or moved aside) by the first
    // part's height (or width). Then the profiles where the two parts meet and the partition
    // walls between them. False, with the module list empty, for a unit without sections or with
    // an incomplete one.
    bool Compute();

private:
    COffer& m_offer;
};
