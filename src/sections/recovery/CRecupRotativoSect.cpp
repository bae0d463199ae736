#include "sections/recovery/CRecupRotativoSect.h"

CRecupRotativoSect::CRecupRotativoSect()
{
    ApplyKind(SectionType::RotaryRecovery);
    UpdateSymbolName(true);
}
