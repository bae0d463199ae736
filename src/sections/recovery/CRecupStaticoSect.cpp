#include "sections/recovery/CRecupStaticoSect.h"

CRecupStaticoSect::CRecupStaticoSect()
{
    ApplyKind(SectionType::PlateRecovery);
    m_strSymbolFileName = QStringLiteral("stat1.emf");
}

int CRecupStaticoSect::GetExtensionLength(int) const
{
    return 0;
}
