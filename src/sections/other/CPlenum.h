#pragma once

#include "sections/base/CBaseSectGrid.h"

// One class for two kinds: the plenum after a fan (type 24) and the empty spacer section (type 16).
class CPlenum : public CBaseSectGrid
{
public:
    CPlenum();
    // Makes the new section the empty spacer section.
    void InitAsEmptySection();

    qint32 m_nSectionMode = 2;  // 2 plenum, 1 empty section
};
