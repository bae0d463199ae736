#pragma once

class COffer;

// The structure bill of the unit's casing: the structure of every module (frame profiles,
// corners, gaskets, packing, base sheet, omegas and their joints) as component rows with their
// work times and its sections' sheet weights, and the offer's structure profile list and
// component totals.
class StructureBill
{
public:
    explicit StructureBill(COffer& offer) : m_offer(offer) {}

    // The bill of every module, with the structure profile list and the component totals made
    // anew. Nothing but the two lists emptied for a unit without sections. std::out_of_range when
    // a module lacks one of its 14 first component rows or the templates one of their 12 first
    // slots.
    void Build();

private:
    COffer& m_offer;
};
