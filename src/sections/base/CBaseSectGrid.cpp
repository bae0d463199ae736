#include "sections/base/CBaseSectGrid.h"

CBaseSectGrid::CBaseSectGrid(int typeCode)
{
    m_nTypeCode = typeCode;
    UpdateSymbolName(true);
    m_strLayoutFile = QString::number(typeCode) + QStringLiteral(".ogl");
}
