/*
 * Checks loading, palette and drawing of a bitmap object. Images are saved as BMP into a temporary
 * folder and loaded back, or attached directly, and the results are read from the palette or from
 * a small canvas. In Draw an empty rectangle is a default: an empty source means the whole
 * picture, and an empty destination means the source's own place and size.
 */
#include "app/CDib.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

class CDibTest : public testing::Test
{
protected:
    // Uses EXPECT_TRUE because gtest's ASSERT macros cannot stand in a function that returns a
    // value.
    QString save(const QImage& image, const char* name)
    {
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    QTemporaryDir m_folder;
};

TEST_F(CDibTest, PaletteFromTheColourTableOrHalftone)
{
    QImage indexed(4, 4, QImage::Format_Indexed8);
    const QList<QRgb> table{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    indexed.setColorTable(table);
    indexed.fill(2);
    CDib eightBit;
    ASSERT_TRUE(eightBit.LoadFile(save(indexed, "sectok.bmp")));
    EXPECT_TRUE(eightBit.IsValid());
    // Only the first three entries are compared, so the palette may be longer than the saved
    // table.
    EXPECT_EQ(eightBit.GetPalette().mid(0, 3), table);

    QImage trueColour(4, 4, QImage::Format_RGB888);
    trueColour.fill(Qt::red);
    CDib twentyFourBit;
    ASSERT_TRUE(twentyFourBit.LoadFile(save(trueColour, "sectko.bmp")));
    EXPECT_TRUE(twentyFourBit.IsValid());
    // A 24-bit image has no colour table, so the palette is a general one that must at least reach
    // from black to white.
    const QList<QRgb> halftone = twentyFourBit.GetPalette();
    EXPECT_EQ(halftone.size(), 216);
    EXPECT_TRUE(halftone.contains(qRgb(0, 0, 0)));
    EXPECT_TRUE(halftone.contains(qRgb(255, 255, 255)));
}

TEST_F(CDibTest, AMissingFileLeavesTheObjectEmpty)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    CDib dib;
    ASSERT_TRUE(dib.LoadFile(save(image, "sectok.bmp")));

    // The failed load also drops the picture loaded before: the palette empties and Draw refuses.
    EXPECT_FALSE(dib.LoadFile(m_folder.filePath(QStringLiteral("sectkol.bmp"))));
    EXPECT_FALSE(dib.IsValid());
    EXPECT_TRUE(dib.GetPalette().isEmpty());
    QImage canvas(2, 2, QImage::Format_RGB32);
    QPainter painter(&canvas);
    EXPECT_FALSE(dib.Draw(painter, QRect(), QRect()));
}

TEST_F(CDibTest, DrawCopiesAtEqualSizeAndStretchesPixelByPixel)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 0, 255));
    CDib dib;
    ASSERT_TRUE(dib.Attach(image));

    QImage canvas(6, 2, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        // The block ends the painter before the canvas pixels are read.
        QPainter painter(&canvas);
        // Smoothing is requested on purpose: Draw must keep hard pixel edges in spite of it.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // no destination: the source rectangle at its own place
        EXPECT_TRUE(dib.Draw(painter, QRect(), QRect()));
        // Two pixels over four columns: red fills 2 and 3, blue 4 and 5.
        EXPECT_TRUE(dib.Draw(painter, QRect(2, 0, 4, 1), QRect()));
        // The source rectangle picks only the blue pixel, so its neighbour at (3, 1) stays white.
        EXPECT_TRUE(dib.Draw(painter, QRect(4, 1, 1, 1), QRect(1, 0, 1, 1)));
    }
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(1, 0), qRgb(0, 0, 255));
    // stretched without blending the two colours
    EXPECT_EQ(canvas.pixel(2, 0), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(3, 0), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(4, 0), qRgb(0, 0, 255));
    EXPECT_EQ(canvas.pixel(5, 0), qRgb(0, 0, 255));
    EXPECT_EQ(canvas.pixel(4, 1), qRgb(0, 0, 255));
    EXPECT_EQ(canvas.pixel(3, 1), qRgb(255, 255, 255));
}

} // namespace
