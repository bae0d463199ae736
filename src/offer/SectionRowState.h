#pragma once

#include "sections/base/CQuotaLamiera.h"

#include <QList>
#include <QString>

// What the offer keeps about the loaded unit's row of sections besides the sections themselves.
struct SectionRowState
{
    QList<CQuotaLamiera> m_arrSheetMetal;           // the offer's own sheet-metal pieces
    bool m_bSplitSetByFactory = false;  // the factory fixed m_nSplitIndex for a new section
    qint32 m_nSelectedIndex = -1;       // the section selected in the unit drawing; -1 none
    // 0-based first and last index of each quarter of the row (-1 none); set by RenumberSections
    qint16 m_nFrontUpperFirst = -1;
    qint16 m_nFrontUpperLast = -1;
    qint16 m_nFrontLowerFirst = -1;
    qint16 m_nFrontLowerLast = -1;
    qint16 m_nRearUpperFirst = -1;
    qint16 m_nRearUpperLast = -1;
    qint16 m_nRearLowerFirst = -1;
    qint16 m_nRearLowerLast = -1;
    qint32 m_nUnitKind = 0;             // 1: the casing is divided into modules by the offer's rules
    QList<QString> m_arrTexts;
};
