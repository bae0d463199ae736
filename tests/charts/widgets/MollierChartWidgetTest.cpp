/*
 * Paints a psychrometric chart widget twice from one list of points, changing only the points'
 * season flag in between, and counts red and blue pixels to tell which season was drawn.
 */
#include "charts/widgets/MollierChartWidget.h"

#include "support/ImageColours.h"
#include "support/ReviewImages.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// The window draws the list its owner attaches, as it stands at each paint.
TEST(MollierChartWidget, DrawsTheAttachedListOnEveryPaint)
{
    MollierChartWidget widget;
    widget.resize(640, 480);
    widget.show();
    QList<pnt> points{{5, 60, true, false}, {25, 30, true, false}};
    // The chart gets the list's address, so the edit below reaches the next grab without attaching
    // the list again.
    widget.Chart().listaPunti = &points;

    const QImage winter = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    SaveImageForReview(winter, QStringLiteral("mollier-widget-640x480"));
    EXPECT_EQ(winter.pixelColor(3, 240), QColor(Qt::white));
    EXPECT_GT(CountPixelsOfColour(winter, QColor(255, 0, 0)), 100);
    EXPECT_EQ(CountPixelsOfColour(winter, QColor(0, 0, 255)), 0);

    for (pnt& point : points)
        point.inverno = false;
    const QImage summer = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // No red may remain: the second paint starts from a clean background.
    EXPECT_EQ(CountPixelsOfColour(summer, QColor(255, 0, 0)), 0);
    EXPECT_GT(CountPixelsOfColour(summer, QColor(0, 0, 255)), 100);
}

} // namespace
