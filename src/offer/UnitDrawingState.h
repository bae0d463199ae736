#pragma once

#include "app/CDib.h"

#include <array>

// Where the unit drawing stands and what the last drawing of the unit measured; not stored.
struct UnitDrawingState
{
    qint32 m_nDrawX = 0;                // horizontal position of the unit drawing
    bool m_bUpperLevel = false;         // sections were moved on top of the unit in the drawing
    bool m_bRightToLeft = false;        // the row being drawn runs right to left
    // written by DrawUnit
    bool m_bReportPrinting = false;     // set by the report page before a unit picture
    bool m_bRecordingPicture = false;   // DrawUnit is recording a unit picture, not painting the screen
    qint32 m_nDrawingWidth = 0;
    qint32 m_nDrawingHeight = 0;
    qint32 m_nSplitSectionWidth = 0;
    qint32 m_nTallestSection = 0;
    // left of the first section, right of the split section and of the one after it, left of the
    // last section; the report places its unit picture by them
    std::array<qint32, 4> m_anDrawingEdges{};
    qint32 m_bPrintCompleteOffer = 0;   // 1 while the complete offer prints
    CDib m_bmpSectOk;                   // marks of complete and incomplete sections
    CDib m_bmpSectKo;
    CDib m_bmpSectKoL;
};
