#pragma once

#include "platform/recoverylib/RecoveryRecords.h"

// Cross-flow plate exchanger, both streams unmixed: a pack of square plates, the supply and the
// exhaust in alternate gaps. Condensation is local, so the pack is solved as a grid of cells,
// each with one wall temperature; the dry limit reproduces the exact cross-flow effectiveness.
namespace PlateModel {

constexpr int kGridCells = 32;

// Rates the pack of the input at one plate spacing (mm) and applies the acceptance rules.
RecoveryRating computePlate(const PlateInput& input, double spacing);

// Dry effectiveness of the cell grid for NTU = UA/C_min and C* = C_min/C_max with equal film
// conductances on both sides and the supply as the C_min stream.
double crossflowEffectiveness(double ntu, double capacityRatio, int cells = kGridCells);

} // namespace PlateModel
