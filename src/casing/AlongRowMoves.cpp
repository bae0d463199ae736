#include "casing/AlongRowMoves.h"

namespace AlongRowMoves {

namespace {

// The end views (0 and 2) show a module across its width, where a move along the row moves
// nothing.
bool MovesAlongRow(qint16 view)
{
    return view != 0 && view != 2;
}

} // namespace

void MoveDrawings(QList<infoDwg>& drawings, double byMm, bool placedOnly, qsizetype from)
{
    for (qsizetype i = from; i < drawings.size(); ++i) {
        infoDwg& drawing = drawings[i];
        if (!MovesAlongRow(drawing.view) || drawing.IsLocked() || (placedOnly && drawing.insertX <= 0.0))
            continue;
        drawing.insertX += byMm;
    }
}

// A rectangle (2), a vertical dimension chain (5) and kind 9 keep a size, not an end, in x2.
void MoveCadObjects(CArrayCad& objects, double byMm, qsizetype from)
{
    for (qsizetype i = from; i < objects.size(); ++i) {
        infoOggettiCad& object = objects[i];
        if (!MovesAlongRow(object.view))
            continue;
        object.x1 += byMm;
        if (object.kind != 2 && object.kind != 5 && object.kind != 9)
            object.x2 += byMm;
    }
}

} // namespace AlongRowMoves
