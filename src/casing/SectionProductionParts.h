#pragma once

struct infoPannelliSezione;
class CBaseSect;

// A section's production parts built into the module that holds it.
//
// A recuperator builds its outline and pack as the module's main slot, and its dampers as the
// parts of a companion slot (1) that its frame profiles never put in use, so that no companion
// module would keep them. Both go into the holding module. The slots beyond repeat the pack for a companion module of the upper level,
// which the holding module, standing through both levels, does not need again.
namespace SectionProductionParts {

void Build(CBaseSect& section, infoPannelliSezione& module);

} // namespace SectionProductionParts
