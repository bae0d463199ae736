/*
 * Draws one-pixel frames as four filled strips, and two-pixel edges as two such frames, one inside
 * the other, in palette colours.
 */
#include "platform/uikit/Draw3d.h"

#include <QPainter>
#include <QPalette>

namespace platform {

void draw3dRect(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // The top and left strips stop one pixel short, so the top-right and bottom-left corners take
    // the second colour: in a 4 by 3 rectangle the top strip is 3 wide.
    painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, topLeft);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
}

void drawEdge(QPainter& painter, const QRect& rect, Edge edge, const QPalette& palette)
{
    // A rectangle 2 pixels wide or high leaves nothing inside, and draw3dRect() then skips the
    // inner frame.
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    if (edge == Edge::Raised) {
        draw3dRect(painter, rect, palette.color(QPalette::Midlight), palette.color(QPalette::Shadow));
        draw3dRect(painter, inner, palette.color(QPalette::Light), palette.color(QPalette::Dark));
    } else {
        draw3dRect(painter, rect, palette.color(QPalette::Dark), palette.color(QPalette::Light));
        draw3dRect(painter, inner, palette.color(QPalette::Shadow), palette.color(QPalette::Midlight));
    }
}

} // namespace platform
