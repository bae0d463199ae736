#pragma once

class QColor;
class QPainter;
class QPalette;
class QRect;

// Frames of one-pixel lines in the style of the classic three-dimensional controls. Rectangles
// are the pixels covered: the frame runs along their outermost rows and columns.
namespace platform {

// Top and left lines in one colour, bottom and right lines in the other.
void draw3dRect(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight);

// A two-pixel edge: raised (light outside and highlight inside at the top and left, dark shadow
// and shadow at the bottom and right) or sunken (the reverse).
enum class Edge { Raised, Sunken };
void drawEdge(QPainter& painter, const QRect& rect, Edge edge, const QPalette& palette);

} // namespace platform
