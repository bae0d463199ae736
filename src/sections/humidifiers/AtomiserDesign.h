#pragma once

#include "sections/humidifiers/HumidifierDuty.h"

#include <QList>

#include <array>

// The results of the two atomising humidifier designs, as the steam section keeps them.
struct AtomiserDesign
{
    // Cells of risultati read by the descriptions.
    static constexpr int kSprayEfficiency = 0;      // overall spray efficiency K (fraction)
    static constexpr int kFlowAt75Bar = 2;          // flow of all nozzles at 75 bar, kg/h
    static constexpr int kNozzleCount = 6;
    static constexpr int kPumpCapacity = 9;         // nominal capacity of the chosen pump
    static constexpr int kPumpDescription = 24;     // description value of the chosen pump

    AtomiserDesign() { risultati.fill(-1.0); }

    bool progettoValido = false;
    std::array<double, 150> risultati{};    // high-pressure design; -1 before a design
    int nModuli230 = 0;                     // compressed air: 230 kg/h units
    int nModuli60 = 0;                      // compressed air: 60 kg/h units
    int nTeste = 0;                         // compressed air: atomising heads
    double portataTesta = 0;                // compressed air: capacity of one head, kg/h
};

// What the high-pressure water atomiser is sized from: the humidification after the
// given-quantity calculation, the equipment choices and the unit part at the section.
struct HighPressureAtomiserInput
{
    HumidifierDuty duty;            // the inlet, the given increase and the outlet
    int ncircuiti = 4;              // nozzle circuits, 1 to 4
    int portataind = 1;             // 0: 2.8 kg/h nozzles, otherwise 4.0 kg/h
    double airFlow = 0;             // m³/h of the unit part
    double unitWidth = 0;           // mm at the section's position
    double unitHeight = 0;          // mm at the section's position
    double panelThickness = 0;      // mm
    double sectionLength = 0;       // mm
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
// design. On success fills the cells of risultati named above and sets progettoValido. sovrCurve is the overlap of the circuit
// curves in %: 0 lets the design try 9 to 24 and leaves the last one tried.
void DesignHighPressureAtomiser(const HighPressureAtomiserInput& input, double& sovrCurve,
                                AtomiserDesign& design);

// One row of the atomising-head catalogue: the unit height it serves and one head's capacity.
struct AtomiserHeadRow
{
    int altezza = 0;            // mm
    double portataTesta = 0;    // kg/h
};

enum class AtomisingHeadsResult {
    Designed,
    FlowAboveLimit,     // more than 500 kg/h: nothing designed, the design flag left as it was
    NoHeadForHeight,    // no head serves the unit height: no design
    NoFlow,             // a negative or unknown flow: no design
};

// Sizes the compressed-air atomiser for portata kg/h of water: 230 and 60 kg/h units and the heads
// of the lowest catalogue height at or above unitHeight (rows in any order). Sets progettoValido
// when designed and clears it when no head fits or the flow is negative or unknown. Any result but Designed leaves the section
// incomplete (its status flag set).
AtomisingHeadsResult SelectAtomisingHeads(double portata, int unitHeight,
                                          const QList<AtomiserHeadRow>& heads, AtomiserDesign& design);
