/*
 * Checks the highlighted picture that ImageStrip derives for an icon under the mouse, against the
 * same colours worked out pixel by pixel with QColor. Both pictures come out of one QIcon through
 * its Normal and Active modes.
 */
#include "platform/uikit/ImageStrip.h"

#include <gtest/gtest.h>

#include <QColor>

#include <cstdlib>

namespace {

// within a step of rounding, as a pixmap holds its pixels: premultiplied
bool Near(QRgb a, QRgb b)
{
    const auto near = [](int u, int v) { return std::abs(u - v) <= 1; };
    // Alpha must match exactly; only the colours may be off by one.
    return near(qRed(a), qRed(b)) && near(qGreen(a), qGreen(b)) && near(qBlue(a), qBlue(b)) && qAlpha(a) == qAlpha(b);
}

QImage Picture(const QIcon& icon, QIcon::Mode mode, QImage::Format format)
{
    return icon.pixmap(QSize(16, 16), mode).toImage().convertToFormat(format);
}

} // namespace

TEST(ImageStrip, TheHotImageIsEachColourLighterWithItsTransparencyAndLooksTheSameEveryTime)
{
    // the main toolbar's pictures: many colours, edges half transparent
    const platform::ImageStrip strip(QStringLiteral(":/images/toolbar-main.svg"));
    // Makes sure that index 2, used below, exists.
    ASSERT_GT(strip.count(), 2);
    const QIcon icon = strip.iconWithHotImage(2);
    // Taken without premultiplication, since lightening needs the real colours of half transparent
    // pixels. The hot picture stays premultiplied, and the expected value is converted to match.
    const QImage normal = Picture(icon, QIcon::Normal, QImage::Format_ARGB32);
    const QImage hot = Picture(icon, QIcon::Active, QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(hot.size(), normal.size());
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
            // A factor of 125 makes a colour a quarter brighter: grey 100 becomes 125. rgb()
            // returns it opaque, so the alpha is taken from the normal pixel again.
            const QRgb lighter = QColor::fromRgba(normal.pixel(x, y)).lighter(125).rgb();
            const QRgb expected = qPremultiply(qRgba(qRed(lighter), qGreen(lighter), qBlue(lighter), qAlpha(normal.pixel(x, y))));
            ASSERT_TRUE(Near(hot.pixel(x, y), expected))
                << "pixel " << x << ", " << y << ": " << std::hex << hot.pixel(x, y) << " for " << expected;
        }
    }
    EXPECT_EQ(Picture(strip.iconWithHotImage(2), QIcon::Active, QImage::Format_ARGB32_Premultiplied), hot) << "asked again";
    // Indexes start at 0, so count() is the first one past the end; it gives a null icon.
    EXPECT_TRUE(strip.iconWithHotImage(strip.count()).isNull()) << "outside the strip";
}
