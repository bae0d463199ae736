#pragma once

class CasingModel;

// Two modules of the casing joined into one.
class ModuleMerger
{
public:
    explicit ModuleMerger(CasingModel& casing) : m_casing(casing) {}

    // Joins module `source` into module `target` (0-based in the module list) and removes the
    // source: sections, length, weight, drawing records, CAD objects and omegas follow the
    // module that comes first along the row. `shift` lays the joined content 50 mm closer (source
    // first) or further (source last). Nothing happens for an index outside the list or a
    // module joined into itself.
    void Merge(int source, int target, bool shift);

private:
    CasingModel& m_casing;
};
