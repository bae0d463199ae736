/*
 * Gives chart painting its pixel raster, its font and its text placement. ScaleToGridPixels comes
 * first, because ChartFont shrinks its size to suit a painter already scaled; the text functions
 * then measure with whatever font the painter holds.
 */
#include "charts/ChartPainting.h"

#include "platform/values/NumberHelpers.h"
#include "platform/grid/GridCellControl.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

QRect ScaleToGridPixels(QPainter& painter, const QRectF& deviceRect)
{
    const double scale = GridDeviceScale(painter.device());
    if (scale != 1.0)
        painter.scale(scale, scale);
    const int left = int(deviceRect.left() / scale);
    const int top = int(deviceRect.top() / scale);
    // QRect counts its right and bottom pixels as inside, hence the - 1: a right edge of 600 at
    // scale 6.25 gives 95, so from 0 the width is 96.
    return QRect(QPoint(left, top), QPoint(int(deviceRect.right() / scale) - 1,
                                           int(deviceRect.bottom() / scale) - 1));
}

int ToDeviceUnits(double v)
{
    return TruncateToInt32(std::clamp(v, -1e6, 1e6));
}

QFont ChartFont(const QPainter& painter, double points)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    const QPaintDevice* device = painter.device();
    // At 600 dpi, 10 points become 1.6, which that resolution turns into about 13 units, the same
    // as 10 points at 96 dpi.
    const int dpi = device ? device->logicalDpiY() : 96;
    // the painter is already scaled to the grid raster: the font is sized for 96 dpi
    font.setPointSizeF(points * 96.0 / (dpi > 0 ? dpi : 96));
    return device ? QFont(font, device) : font;
}

QRect TextRectAt(const QPainter& painter, int x, int y, const QString& text, TextAnchorH h, TextAnchorV v)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    const int left = h == TextAnchorH::Left ? x : h == TextAnchorH::Centre ? x - width / 2 : x - width;
    const int top = v == TextAnchorV::Top ? y : v == TextAnchorV::Centre ? y - height / 2 : y - height;
    return QRect(left, top, width, height);
}

QRect DrawTextAt(QPainter& painter, int x, int y, const QString& text, TextAnchorH h,
                 TextAnchorV v)
{
    const QRect rect = TextRectAt(painter, x, y, text, h, v);
    // drawText at a point takes the baseline, so the ascent is added to the top.
    painter.drawText(QPoint(rect.left(), rect.top() + painter.fontMetrics().ascent()), text);
    return rect;
}
