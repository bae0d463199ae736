#pragma once

#include "casing/MachinedPanels.h"

#include <QList>

class COffer;

// The production model of the offer's unit, built from its casing.
class ProductionBuild
{
public:
    explicit ProductionBuild(COffer& offer) : m_offer(offer) {}

    // With recomputeCasing the casing divided anew (by modules for unit kind 1, else by panels;
    // a false result ends the build), then the faces of the current module (every module when it
    // is -1) generated with their sections' frame parts, the compartment's door outlines, the
    // large panels divided, the omegas sorted, and for every module the structure bill, the
    // weights, the panel components and the sorted panel list. Starts with the component times
    // read afresh from the catalogue, and the structure templates read when the offer has none
    // yet; nothing more without a model or sections. Runs as often as it is called with the same
    // result: the modules' sheet-weight rows, component rows and structure weights start anew
    // each time. std::out_of_range for a module without its six faces or a structure template
    // that is not there, and for a door a section finds no panel for.
    // In production the panels the user machined are given back to the panels laid out anew
    // (MachinedPanels::Restore); answers what of it is dropped.
    DroppedMachining Build(bool recomputeCasing);

private:
    COffer& m_offer;
};
