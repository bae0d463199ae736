#pragma once

#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadMatrix.h"

#include <QString>

class CadGraphic;

// A drawing of about 2000 x 1200 mm with every kind of graphic: lines on a red layer and on the
// black layer "0", a dashed line, a circle, an arc, a two-point line, a text, a box hatched in each
// pattern, a solid hatch, a double line, a group, a block "MARK" used inside a block "PAIR" (placed
// scaled 2 x 1.5 and turned 30 degrees) and on its own, a solid hatch on a hidden layer,
// horizontal, vertical and linear dimensions, and a leader. One line carries "IDSECTION" 3,
// "Info" "tagged" and "Mirror" 1.
struct CadTestDrawing
{
    CadTestDrawing();

    CadDrawing drawing;
    CadGraphic* redLine = nullptr;
    CadGraphic* blackLine = nullptr;
    CadGraphic* taggedLine = nullptr;
    CadGraphic* hiddenHatch = nullptr;
    CadGraphic* horizontalDimension = nullptr;
    CadGraphic* valueDimension = nullptr;  // "$DIMVALUE" 1235, prefix "L="
    CadGraphic* pairReference = nullptr;

    // the centre of the hidden hatch
    CadPoint hiddenCentre;

    // hatch patterns drawn, in order
    static QStringList Patterns();
};

// A dimension of the kind with the six vertices the drawing routines give it: vertices 1 and 2
// the measured points, the dimension line through vertex 3, the text at vertex 4; the look of
// the drawing's dimension style with text height 30.
CadGraphic* AddTestDimension(CadDrawing& drawing, int kindValue, const CadPoint& first, const CadPoint& second,
                             const CadPoint& onLine, const CadPoint& text, const QString& layer);

// A block "FAN" as a fan's block draws its name: the text "PAEF 560 M1L", 60 high, from (40, 180);
// with its 800 x 400 outline from the origin when outlined.
void AddFanBlock(CadDrawing& drawing, bool outlined);
