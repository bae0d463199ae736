/*
 * Checks a picture object that loads SVG drawings or raster images and paints them through
 * QPainter. Each test writes small pictures into its own temporary folder, loads them and samples
 * pixels at points whose colour tells which part of the picture landed there. Two kinds of state
 * are kept apart: IsLoaded tells how the last Load went, while Draw paints the picture held, which
 * survives a load that fails.
 */
#include "app/CEMF.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Opaque ARGB values, so they compare directly with what QImage::pixel returns.
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kWhite = 0xFFFFFFFF;

// 100 × 100 pixels: red above, a blue band 20 pixels high at the bottom, a green strip 10 pixels
// wide at the left.
const char* const kBandedSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<rect x="0" y="0" width="100" height="80" fill="#ff0000"/>
<rect x="0" y="80" width="100" height="20" fill="#0000ff"/>
<rect x="0" y="0" width="10" height="100" fill="#00ff00"/>
</svg>)";

// Twice as wide as high, so that width and height cannot be confused: the aspect ratio is height
// over width, 0.5.
const char* const kWideSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
<rect x="0" y="0" width="200" height="100" fill="#0000ff"/>
</svg>)";

class CEMFTest : public testing::Test
{
protected:
    // The file is closed when the local QFile goes out of scope, so the content is on disk before
    // the caller loads it.
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // The symbol's path as the drawings name it, with the ".emf" extension.
    QString symbol(const QString& baseName, const char* svg)
    {
        // Only the .svg is written; the .emf path returned names no existing file, so Load has to
        // find the SVG beside it.
        write(baseName + QStringLiteral(".svg"), svg);
        return m_folder.filePath(baseName + QStringLiteral(".emf"));
    }

    // Paints on a fresh white canvas, so a white pixel means that nothing was drawn there. At the
    // default size the banded picture maps one unit to one pixel.
    static QImage draw(const CEMF& picture, const QRect& dest, int sourceX = 0, int sourceY = 0,
                       QSize canvas = QSize(100, 100))
    {
        QImage image(canvas, QImage::Format_ARGB32);
        image.fill(kWhite);
        QPainter painter(&image);
        picture.Draw(painter, dest, sourceX, sourceY);
        return image;
    }

    QTemporaryDir m_folder;
};

TEST_F(CEMFTest, EmfNameLoadsTheSvgOfTheSameBaseName)
{
    CEMF picture;
    ASSERT_TRUE(picture.Load(symbol(QStringLiteral("Banded"), kBandedSvg)));
    EXPECT_TRUE(picture.IsLoaded());

    const QImage image = draw(picture, QRect(0, 0, 100, 100));
    // The three points lie in the red field, in the bottom band (y from 80) and in the left strip
    // (x below 10), so a shifted or flipped picture would fail.
    EXPECT_EQ(image.pixel(50, 40), kRed);
    EXPECT_EQ(image.pixel(50, 90), kBlue);
    EXPECT_EQ(image.pixel(5, 50), kGreen);
}

TEST_F(CEMFTest, SizesAndAspectRatio)
{
    CEMF picture;
    ASSERT_TRUE(picture.Load(symbol(QStringLiteral("Wide"), kWideSvg)));
    QImage device(1, 1, QImage::Format_ARGB32); // 96 dots per inch, as the SVG's pixels
    EXPECT_EQ(picture.GetWidth(&device), 200);
    EXPECT_EQ(picture.GetHeight(&device), 100);
    EXPECT_DOUBLE_EQ(picture.GetAspectRatio(), 0.5);

    // Twice the dots per metre gives twice the pixels for the same size: 200 becomes 400.
    device.setDotsPerMeterX(2 * device.dotsPerMeterX());
    EXPECT_EQ(picture.GetWidth(&device), 400);
}

TEST_F(CEMFTest, RasterPicturesLoadThroughTheImageReader)
{
    QImage raster(40, 20, QImage::Format_RGB32);
    raster.fill(kBlue);
    const QString path = m_folder.filePath(QStringLiteral("mark.png"));
    ASSERT_TRUE(raster.save(path));

    CEMF picture;
    ASSERT_TRUE(picture.Load(path));
    // Without a device the size is the raster's own pixel size.
    EXPECT_EQ(picture.GetWidth(), 40);
    EXPECT_EQ(picture.GetHeight(), 20);
    EXPECT_DOUBLE_EQ(picture.GetAspectRatio(), 0.5);
}

// A report's unit picture is recorded as SVG under its bitmap name ("disegno1.bmp"): it draws as a
// drawing at any size, its thin lines as thin dark lines, not as a small image blown up.
TEST_F(CEMFTest, AnSvgDocumentUnderABitmapNameDrawsAsADrawing)
{
    const QString path = write(QStringLiteral("disegno1.bmp"),
                               R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">
<line x1="0" y1="5" x2="20" y2="5" stroke="black" stroke-width="0.2"/>
</svg>)");
    CEMF picture;
    ASSERT_TRUE(picture.Load(path));
    QImage enlarged(400, 200, QImage::Format_RGB32);
    enlarged.fill(kWhite);
    QPainter painter(&enlarged);
    picture.Draw(painter, enlarged.rect());
    // The painter must finish before the image is read.
    painter.end();
    int darkRows = 0;
    for (int y = 0; y < enlarged.height(); ++y)
        darkRows += qGray(enlarged.pixel(200, y)) < 128 ? 1 : 0;
    EXPECT_GE(darkRows, 1) << "the line keeps its ink";
    EXPECT_LE(darkRows, 6) << "and its width: 0.2 of 10 units on 200 pixels";
}

TEST_F(CEMFTest, SourceOffsetsCutTheLeftAndBottomEdges)
{
    CEMF picture;
    ASSERT_TRUE(picture.Load(symbol(QStringLiteral("Banded"), kBandedSvg)));

    // the rest of the picture is stretched over the whole rectangle
    const QImage image = draw(picture, QRect(0, 0, 100, 100), 10, 20);
    EXPECT_EQ(image.pixel(3, 50), kRed);
    EXPECT_EQ(image.pixel(50, 97), kRed);
    EXPECT_EQ(image.pixel(50, 3), kRed);
    EXPECT_EQ(image.pixel(97, 97), kRed);
}

TEST_F(CEMFTest, AnInvertedRectangleMirrorsThePicture)
{
    CEMF picture;
    ASSERT_TRUE(picture.Load(symbol(QStringLiteral("Banded"), kBandedSvg)));

    // The rectangle starts at x = 100 and runs 100 to the left. The strip from the picture's left
    // edge therefore lands at x 90 to 100.
    const QImage image = draw(picture, QRect(100, 0, -100, 100));
    EXPECT_EQ(image.pixel(95, 50), kGreen);
    EXPECT_EQ(image.pixel(5, 50), kRed);
}

TEST_F(CEMFTest, AnAllZeroRectangleDrawsTheNaturalSizeAtTheOrigin)
{
    CEMF picture;
    ASSERT_TRUE(picture.Load(symbol(QStringLiteral("Banded"), kBandedSvg)));

    // The canvas is larger than the 100 × 100 picture, so the points at 150 show that it was not
    // stretched to fill it.
    const QImage image = draw(picture, QRect(), 0, 0, QSize(300, 300));
    EXPECT_EQ(image.pixel(50, 40), kRed);
    EXPECT_EQ(image.pixel(50, 90), kBlue);
    EXPECT_EQ(image.pixel(150, 40), kWhite);
    EXPECT_EQ(image.pixel(50, 150), kWhite);
}

TEST_F(CEMFTest, AFailedLoadKeepsThePreviousPicture)
{
    CEMF picture;
    ASSERT_TRUE(picture.Load(symbol(QStringLiteral("Banded"), kBandedSvg)));

    EXPECT_FALSE(picture.Load(m_folder.filePath(QStringLiteral("Missing.emf"))));
    // IsLoaded answers for the last Load only; false does not mean that Draw has nothing to paint.
    EXPECT_FALSE(picture.IsLoaded());
    EXPECT_EQ(draw(picture, QRect(0, 0, 100, 100)).pixel(50, 40), kRed);

    // An empty path fails in the same way and leaves the old picture drawable too.
    EXPECT_FALSE(picture.Load(QString()));
    EXPECT_EQ(draw(picture, QRect(0, 0, 100, 100)).pixel(50, 40), kRed);
}

TEST_F(CEMFTest, AnEmptyPathNeverReportsAPicture)
{
    CEMF picture;
    // With no earlier picture, an empty path must not pass for one that is already loaded.
    EXPECT_FALSE(picture.Load(QString()));
    EXPECT_FALSE(picture.IsLoaded());
}

TEST_F(CEMFTest, TheSamePathIsReadOnceAndComparedWithCase)
{
    CEMF picture;
    const QString path = symbol(QStringLiteral("Banded"), kBandedSvg);
    ASSERT_TRUE(picture.Load(path));
    // With the SVG gone, the second Load of this path can succeed only by keeping what it has
    // already read.
    ASSERT_TRUE(QFile::remove(m_folder.filePath(QStringLiteral("Banded.svg"))));

    EXPECT_TRUE(picture.Load(path));
    EXPECT_TRUE(picture.IsLoaded());

    // another spelling of the name is read again, and it is not there
    EXPECT_FALSE(picture.Load(m_folder.filePath(QStringLiteral("BANDED.emf"))));
    EXPECT_FALSE(picture.IsLoaded());
}

TEST_F(CEMFTest, AFileWithoutAPictureLoadsEmpty)
{
    CEMF picture;
    ASSERT_TRUE(picture.Load(symbol(QStringLiteral("Banded"), kBandedSvg)));
    write(QStringLiteral("Broken.svg"), "not a picture");

    // The file exists but holds no drawing, so Load succeeds and, unlike a missing file, replaces
    // the banded picture. The sizes are then 0, the aspect ratio falls back to 1.0, and Draw
    // leaves the canvas white.
    EXPECT_TRUE(picture.Load(m_folder.filePath(QStringLiteral("Broken.emf"))));
    EXPECT_EQ(picture.GetWidth(), 0);
    EXPECT_EQ(picture.GetHeight(), 0);
    EXPECT_DOUBLE_EQ(picture.GetAspectRatio(), 1.0);
    EXPECT_EQ(draw(picture, QRect(0, 0, 100, 100)).pixel(50, 40), kWhite);
}

} // namespace
