#pragma once

#include "sections/humidifiers/HumidifierDuty.h"

#include <QList>

#include <array>

// The results of the two atomising humidifier designs, as the steam section keeps them.
struct AtomiserDesign
{
    // Cells of the high-pressure results read by the descriptions.
    static constexpr int kSprayEfficiency = 0;      // overall spray efficiency K (fraction)
    static constexpr int kFlowAt75Bar = 2;          // flow of all nozzles at 75 bar, kg/h
    static constexpr int kNozzleCount = 6;
    static constexpr int kPumpCapacity = 9;         // nominal capacity of the chosen pump
    static constexpr int kPumpDescription = 24;     // description value of the chosen pump

    AtomiserDesign() { highPressureResults.fill(-1.0); }

    bool valid = false;
    std::array<double, 150> highPressureResults{};   // -1 before a design
    int units230Kgh = 0;                    // compressed air: units of 230 kg/h
    int units60Kgh = 0;                     // compressed air: units of 60 kg/h
    int headCount = 0;                      // compressed air: atomising heads
    double headCapacityKgh = 0;             // compressed air: of one head
};

// What the high-pressure water atomiser is sized from: the humidification after the
// given-quantity calculation, the equipment choices and the unit part at the section.
struct HighPressureAtomiserInput
{
    HumidifierDuty duty;            // the inlet, the given increase and the outlet
    int nozzleCircuits = 4;         // 1 to 4
    int nozzleSize = 1;             // 0: 2.8 kg/h nozzles, otherwise 4.0 kg/h
    double airFlowM3h = 0;          // of the unit part
    double unitWidthMm = 0;         // at the section's position
    double unitHeightMm = 0;        // at the section's position
    double panelThicknessMm = 0;
    double sectionLengthMm = 0;
};

struct AtomiserPump
{
    double nominal;         // nominal capacity
    double capacity;        // kg/h
    double description;     // value printed in the description
};

// The high-pressure pump for a spray flow (kg/h): the smallest whose capacity exceeds it, else
// the largest.
const AtomiserPump& ChooseAtomiserPump(double sprayFlow);

// Sizes the nozzle racks, circuits and pump. Clears the design first; no positive spray flow is no
// design. On success fills the cells of the high-pressure results named above and sets the valid
// flag. curveOverlapPct is the overlap of the circuit curves: 0 lets the design try 9 to 24 and
// leaves the last one tried.
void DesignHighPressureAtomiser(const HighPressureAtomiserInput& input, double& curveOverlapPct,
                                AtomiserDesign& design);

// One row of the atomising-head catalogue: the unit height it serves and one head's capacity.
struct AtomiserHeadRow
{
    int unitHeightMm = 0;
    double headCapacityKgh = 0;
};

enum class AtomisingHeadsResult {
    Designed,
    FlowAboveLimit,     // more than 500 kg/h: nothing designed, the design flag left as it was
    NoHeadForHeight,    // no head serves the unit height: no design
    NoFlow,             // a negative or unknown flow: no design
};

// Sizes the compressed-air atomiser for waterFlowKgh of water: 230 and 60 kg/h units and the heads
// of the lowest catalogue height at or above unitHeight (rows in any order). Sets the valid flag
// when designed and clears it when no head fits or the flow is negative or unknown. Any result but Designed leaves the section
// incomplete (its status flag set).
AtomisingHeadsResult SelectAtomisingHeads(double waterFlowKgh, int unitHeight,
                                          const QList<AtomiserHeadRow>& heads, AtomiserDesign& design);
