#include "casing/SectionProductionParts.h"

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
    module.slot = kDamperSlot;
    section.BuildProductionParts(module);
    module.slot = 0;
}

} // namespace SectionProductionParts
