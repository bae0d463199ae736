#pragma once

#include "sections/base/CBaseSect.h"

// The base of the section kinds whose data-sheet layout is named after their type code.
class CBaseSectGrid : public CBaseSect
{
public:
    explicit CBaseSectGrid(int typeCode);

    // "/d" with a number below 2000 other than 0 names an accessory kind (ExpandAccessoryCode).
    void ExpandTextCode(int start, const QString& cellText, QString& text) override;

    // The outside symbols of a mixing chamber drawn into rect, its drawing rectangle, which grows
    // to hold them: a side damper ("salorizzontale") or a rear one ("serrsupRecForoVert..."),
    // then the grille and the joint the chamber's choices ask for. Nothing is painted without a
    // painter.
    static void DrawDamperSymbols(QRect& rect, QPainter* painter, CBaseSect& chamber, bool sideDamper);
    // The same in the vertical layout: the damper on the chamber's roof, then its joint.
    static void DrawVerticalDamperSymbols(QRect& rect, QPainter* painter, CBaseSect& chamber,
                                          bool sideDamper);
};
