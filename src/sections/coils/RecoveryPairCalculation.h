#pragma once

#include "app/DocumentHint.h"
#include "platform/coillib/CoilRecords.h"

#include <QString>

#include <functional>

class CBatteriaRecuperoSect;
class CoilListModel;

// What the run-around pair's calculation asks of the recovery coil's form. The form has stored its
// controls into the section before the calculation starts.
class RecoveryPairForm
{
public:
    virtual ~RecoveryPairForm() = default;

    // The lists of the section's own coil and of the second coil of the pair.
    virtual CoilListModel& OwnLists() = 0;
    virtual CoilListModel& SecondLists() = 0;
    // Enables the inputs as the role and the partner allow.
    virtual void EnableInputs() = 0;
    // The loop's controls: disabled, the glycol kind and share, the circuit mode, the maximum
    // fluid pressure drop and the loop flow; enabled, the glycol kind and share.
    virtual void EnableLoopControls(bool enabled) = 0;
    // The own geometry list's selection changed: its lists are refreshed and its fin rules applied.
    virtual void OwnGeometryChanged() = 0;
    // Writes the section's inputs and results into the controls.
    virtual void ShowSection() = 0;
    // The result fields of the pair's rating, from the section.
    virtual void ShowResults() = 0;
    // Without a partner: the second coil's circuits, outlet air (°C, %) and air pressure drop (Pa).
    virtual void ShowSecondCoil(double circuits, double outletTemperatureC, double outletHumidityPercent,
                                double airPressureDropPa) = 0;
    // The status line under the inputs; empty clears it.
    virtual void ShowStatus(const QString& text) = 0;
    // The pair's efficiency field: marked when below the minimum, plain otherwise.
    virtual void MarkEfficiency(bool belowMinimum) = 0;
    // The message line marked as a warning (the glycol freezes in the loop).
    virtual void MarkMessageLine() = 0;
    // The hint to every view of the document.
    virtual void Broadcast(DocumentHint hint) = 0;
};

// One rating of a run-around pair: the engine's code. CoilLibrary::RatePair in the program.
using PairRateFunction = std::function<int(const coillib::PairRatingInput&, coillib::PairRatingResult&)>;

// The calculate command of the run-around recovery coil form. The pair is the section's own coil
// and either the coil of the unit's first other recovery coil section (the partner), or the second
// coil the section describes itself. The engine always takes the outdoor-air coil as its first
// coil. The partner in the outdoor air calculates the pair for both sections; the exhaust-air
// section with a partner asks it to (HintPairCalculate). A pair below kMinimumEfficiencyPercent, or
// whose glycol freezes above the fluid outlet, says so in the section's message.
namespace RecoveryPairCalculation {

constexpr double kMinimumEfficiencyPercent = 68.0;

void Calculate(CBatteriaRecuperoSect& section, RecoveryPairForm& form, const PairRateFunction& rate);

// The unit's first recovery coil section other than the section, by index; null without one.
CBatteriaRecuperoSect* FindPartner(const CBatteriaRecuperoSect& section);

// The fluid connection a designation names: the text between its last "C" and its last "-",
// trimmed; empty when it has neither or the "-" comes first.
QString ConnectionFromDesignation(const QString& designation);

// The freezing point of the loop's glycol mixture of the form's glycol kind (0 and 1 propylene, 2
// and 3 ethylene) and share, °C to 2 decimals.
double LoopFreezingPointC(qint16 glycolKind, double glycolPercent);

// What the rated pair's outcome says, in the interface language: the efficiency below the
// ecodesign minimum, the loop's glycol that freezes, both joined by " - "; empty when neither.
// Built from the section each time it is shown, so that it follows the language.
QString OutcomeMessage(CBatteriaRecuperoSect& section);
// Whether the outcome's glycol freezes above the loop's outlet.
bool LoopFreezes(const CBatteriaRecuperoSect& section);

} // namespace RecoveryPairCalculation
