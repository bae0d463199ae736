#pragma once

#include <QtGlobal>

class CBaseSect;
class COffer;
class CasingModel;
struct infoPannelliSezione;
struct svilPann;

// The module records of the unit's casing: their completion when the casing computation closes
// them, their structure weights, their drawing parts and the technical compartment's door
// outlines, and the backup of their dimensions.
class ModuleRecords
{
public:
    explicit ModuleRecords(COffer& offer);

    // Completes a module record when the casing computation closes it: size, values, first and
    // last position (a closing junction is left out), return side, section flag, the drain-pan
    // length of each of its sections and the structure codes.
    void Init(infoPannelliSezione* module, double length, double height, double width, qint32 value,
              double value2, double value3, int first, int last);
    // Adds the structure weights (profiles, corners, omegas, panels, base frame) to every module,
    // in place of what the previous weighing added, and sums the base-frame total anew; a
    // technical compartment's weight is also shared out over the other modules. The same weights,
    // summed over the modules, become the casing weight items 0 to 7. A structure template row
    // that is not there throws std::out_of_range.
    void ComputeWeights();
    // Empties the drawing records and CAD objects of every module in use and lets its sections
    // build them again; a technical compartment gets only its door outlines.
    void RebuildParts();
    // The door outlines in plan of the technical compartment's connection-side panels.
    void AddCompartmentDoorOutlines();
    // Keeps each module's length, position, extra height, height, width and profile size in the
    // backup list (one entry per module, the list made anew) and clears its use flag; done when
    // the production data editor starts from the computed modules.
    void BackupDimensions();
    void ClearBackup();
    // The section of a module that holds the panel; null without either or without sections.
    static CBaseSect* SectionAtPanel(const svilPann* panel, const infoPannelliSezione* module);

private:
    COffer& m_offer;
    CasingModel& m_casing;
};
