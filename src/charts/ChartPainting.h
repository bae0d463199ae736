#pragma once

#include <QFont>
#include <QRect>

class QPaintDevice;
class QPainter;
class QRectF;
class QString;

// What the two chart controls share: they measure in pixels of the 96-dpi grid raster, write in
// Arial, and place texts by a reference point the way the charts were laid out.

// Scales the painter so that one unit is a pixel of the grid raster on this device (a printer
// page has many device pixels to one), and returns deviceRect in those units, truncated.
QRect ScaleToGridPixels(QPainter& painter, const QRectF& deviceRect);

// A coordinate truncated to whole device units. Data from a cell text may lie anywhere: points
// far outside every page are held at a distance the painter still clips quickly.
int ToDeviceUnits(double v);

// Arial (Liberation Sans where Arial is missing) of the given points, sized for the grid raster
// on the painter's device.
QFont ChartFont(const QPainter& painter, double points);

enum class TextAnchorH { Left, Centre, Right };
enum class TextAnchorV { Top, Centre, Bottom };

// The rectangle text takes when (x, y) is its left end, centre or right end, and the top, middle
// or bottom of its line, in the painter's font.
QRect TextRectAt(const QPainter& painter, int x, int y, const QString& text, TextAnchorH h, TextAnchorV v);
// Draws text so placed; returns the rectangle the text takes.
QRect DrawTextAt(QPainter& painter, int x, int y, const QString& text, TextAnchorH h,
                 TextAnchorV v);
