/*
 * Renders one chart widget twice at 640x480 and judges the result by pixel colours. The first grab
 * shows curves added to the widget's chart object. The same object is then given a picture file
 * name, and the second grab must show that picture with no black curve pixel left.
 */
#include "charts/widgets/FanGraphWidget.h"

#include "support/ImageColours.h"
#include "support/ReviewImages.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

namespace {

QImage Grab(FanGraphWidget& widget)
{
    // RGB32 carries no transparency, so the pixels read back compare equal to opaque colours.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(FanGraphWidget, DrawsItsCurvesOrOnlyTheReadyPicture)
{
    FanGraphWidget widget;
    widget.resize(640, 480);
    widget.show();
    widget.Chart().logaritmico = true;
    for (double speed : {1450.0, 1200.0, 950.0}) {
        linea curve;
        curve.tipo = 0;
        curve.valore = speed;
        curve.posValore = 1;
        curve.colore = colorRefFromRgb(0, 0, 0);
        // Flow scales with n and pressure with n squared: at 950, n is about 0.655, so the point
        // (1000, 1388) becomes about (655, 596). All values stay above zero, which the logarithmic
        // axes need.
        const double n = speed / 1450;
        for (double q = 1000; q <= 9000; q += 500)
            curve.punti.append({q * n, (1400 - 0.000012 * q * q) * n * n});
        curve.xMin = curve.punti.front().x;
        curve.xMax = curve.punti.back().x;
        widget.Chart().AddLine(curve);
    }
    linea power;
    power.tipo = 3;
    power.valore = 2.2;
    power.posValore = 2;
    power.colore = colorRefFromRgb(0, 128, 0);
    power.punti = {{2000, 1100}, {4000, 900}, {6000, 600}};
    power.xMin = 2000;
    power.xMax = 6000;
    widget.Chart().AddLine(power);
    linea point;
    point.punti = {{5000, 700}};
    point.colore = colorRefFromRgb(255, 0, 0);
    point.mostraValore = false;
    widget.Chart().AddLine(point);

    const QImage chart = Grab(widget);
    SaveImageForReview(chart, QStringLiteral("fan-widget-log-640x480"));
    EXPECT_EQ(chart.pixelColor(320, 3), QColor(Qt::white));
    EXPECT_GT(CountPixelsOfColour(chart, Qt::black), 500);
    EXPECT_GT(CountPixelsOfColour(chart, QColor(255, 0, 0)), 40);

    // The folder is deleted with this object, so it has to outlive the second grab.
    const QTemporaryDir folder;
    const QString picturePath = folder.filePath(QStringLiteral("chart.png"));
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(QColor(0, 160, 0));
    ASSERT_TRUE(picture.save(picturePath));
    widget.Chart().nomeImmagine = picturePath;
    const QImage shown = Grab(widget);
    SaveImageForReview(shown, QStringLiteral("fan-widget-picture-640x480"));
    EXPECT_EQ(CountPixelsOfColour(shown, Qt::black), 0) << "no chart under the picture";
    // narrowed by a tenth of the picture's 200-px width on both sides
    EXPECT_EQ(shown.pixelColor(15, 240), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(25, 240), QColor(0, 160, 0));
    // The picture covers columns 20 to 619, so 614 is still inside it and 625 is not.
    EXPECT_EQ(shown.pixelColor(614, 240), QColor(0, 160, 0));
    EXPECT_EQ(shown.pixelColor(625, 240), QColor(Qt::white));
}

} // namespace
