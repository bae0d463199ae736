#pragma once

class COffer;

// The unit's casing divided into modules by panels.
class PanelDivision
{
public:
    explicit PanelDivision(COffer& offer) : m_offer(offer) {}

    // Walks the sections row by row, lets each give its frame profiles to the modules being
    // built, closes a module where one ends, joins the modules that span the split or carry
    // top-mounted sections, places the modules along their rows, adds the technical compartment
    // and recomputes the unit length. False, with the module list empty or partly built, for a
    // unit without sections, with an incomplete section or with a section of negative length.
    bool Compute();

private:
    COffer& m_offer;
};
