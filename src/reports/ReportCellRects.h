#pragma once

#include <QRectF>

class QPainter;

// The rectangles the report's picture cells draw into.
namespace ReportCellRects {

// whether a cell rectangle (device pixels) is at least 2 × 2 pixels of the grid raster, the
// least a picture is drawn into
bool CanHoldPicture(const QPainter& painter, const QRectF& cell);
// where a cell's content goes: the cell less the grid's text margin on the left and right
QRectF TextRect(const QPainter& painter, const QRectF& cell);

} // namespace ReportCellRects
