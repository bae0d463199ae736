/*
 * Adds a section's production parts to the module that holds it, in one pass for most sections and
 * in two for a plate or rotary recuperator in a module with slot 0. The second pass runs with the
 * slot set to 1 for its duration, and its parts are then moved by the module's length.
 */
#include "casing/SectionProductionParts.h"

#include "casing/AlongRowMoves.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"

namespace SectionProductionParts {

namespace {
constexpr int kDamperSlot = 1;
} // namespace

void Build(CBaseSect& section, infoPannelliSezione& module)
{
    section.BuildProductionParts(module);
    const int type = section.GetTypeCode();
    if ((type != SectionType::PlateRecovery && type != SectionType::RotaryRecovery) || module.slot != 0)
        return;
    // the dampers are measured from the module's start; they stand at the section's
    const qsizetype drawings = module.drawings.size();
    // Both sizes are taken before the second pass, so that they mark where its additions begin.
    const qsizetype objects = module.cadObjects.size();
    module.slot = kDamperSlot;
    section.BuildProductionParts(module);
    module.slot = 0;
    AlongRowMoves::MoveDrawings(module.drawings, module.length, false, drawings);
    AlongRowMoves::MoveCadObjects(module.cadObjects, module.length, objects);
}

} // namespace SectionProductionParts
