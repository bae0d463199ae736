#pragma once

#include "sections/base/CBaseSect.h"

// The base of the section kinds whose data-sheet layout is named after their type code.
class CBaseSectGrid : public CBaseSect
{
public:
    explicit CBaseSectGrid(int typeCode);

    // "/d" with a number below 2000 other than 0 names an accessory kind (ExpandAccessoryCode).
    void ExpandTextCode(int start, const QString& cellText, QString& text) override;
};
