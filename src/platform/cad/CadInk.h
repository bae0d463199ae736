#pragma once

#include "platform/cad/CadDimensionPicture.h"
#include "platform/cad/CadMatrix.h"

#include <QLineF>
#include <QList>
#include <QPolygonF>

class CadDrawing;
class CadGraphic;

// What a drawing puts on paper, in drawing coordinates: the strokes of its graphics and the boxes
// of its texts, for laying out what has to stand clear of what.
namespace cadink {

// The straight strokes of the graphic and of everything in it, mapped by placed: lines, the sides
// of boxes and hatched areas and their pattern's lines, double lines, circles and arcs as short
// chords, a dimension's or a leader's lines, arrows and text frame, a block reference's block
// placed. Graphics on hidden layers count as well (showing a layer does not draw the drawing
// again); texts have none.
QList<QLineF> Strokes(const CadDrawing& drawing, const CadGraphic& graphic, const CadMatrix& placed = CadMatrix());

// The box that a text's letters take on paper once mapped by placed, reading forwards as the
// renderer sets it: from the descent below its base line up to its capitals, as long as the
// renderer's font makes it or 0.8 of its height a character (a reader's own font), whichever is
// longer.
QPolygonF TextBox(const CadDimensionPicture::Label& label, const CadMatrix& placed = CadMatrix());

} // namespace cadink
