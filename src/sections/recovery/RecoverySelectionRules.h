#pragma once

#include <optional>

class RecoveryMessage;
class SectionUnit;
class CRecuperatoreSect;

// What the heat wheel and the plate exchanger selections share: the outdoor-temperature presets
// of the form's zone list, the ecodesign figures of a chosen exchanger and the air data that a
// choice gives the unit's air treatment.
namespace RecoverySelectionRules {

// The form's zone list: A to D.
constexpr int kPresetCount = 4;
// The design outdoor temperature of a preset, °C; none outside the list.
std::optional<double> PresetOutdoorTempC(int index);
// The preset's temperature into the section (an index outside the list keeps it); the index
// becomes the section's zone.
void ApplyPreset(CRecuperatoreSect& section, int index);

// The ecodesign efficiency bonus E of a heat recovery (not a run-around coil pair):
// E = (ηt − 0.67) × 3000 from ηt = 0.67 on, else 0 (Commission Regulation (EU) No 1253/2014,
// Annex IX), rounded to an integer.
int EfficiencyBonus(double dryEfficiencyPct);
// Below the 73 % thermal efficiency that the same regulation asks of such a recovery.
bool IsBelowEcodesignEfficiency(double dryEfficiencyPct);
// The form's warning line for a chosen exchanger below that efficiency, added to the message.
void AddEfficiencyWarning(double dryEfficiencyPct, RecoveryMessage& message);

// The unit's air treatment takes the section's design air: the winter outdoor state and the
// exhaust (recirculated) state, and in both seasons the outdoor flow and the rest of the supply
// flow as recirculated air, in m³/h.
void WriteTreatmentAir(SectionUnit& offer, const CRecuperatoreSect& section);

} // namespace RecoverySelectionRules
