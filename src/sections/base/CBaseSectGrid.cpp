/*
 * Sets up a section from its type code, so type 12 gets layout file 12.ogl, and expands nonzero
 * cell codes as accessory codes.
 */
#include "sections/base/CBaseSectGrid.h"

CBaseSectGrid::CBaseSectGrid(int typeCode)
{
    m_nTypeCode = typeCode;
    UpdateSymbolName(true);
    m_strLayoutFile = QString::number(typeCode) + QStringLiteral(".ogl");
}

void CBaseSectGrid::ExpandTextCode(int start, const QString& cellText, QString& text)
{
    if (CellCodeNumber(start, cellText) == 0)
        CBaseSect::ExpandTextCode(start, cellText, text);
    else
        ExpandAccessoryCode(start, cellText, text);
}
