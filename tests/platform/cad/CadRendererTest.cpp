#include "platform/cad/CadRenderer.h"

#include "platform/cad/CadBlock.h"
#include "platform/cad/CadCamera.h"
#include "platform/cad/CadDimensionPicture.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"
#include "platform/cad/CadTestDrawing.h"
#include "support/TestArtefacts.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>
#include <gtest/gtest.h>

namespace {

bool isPaper(QRgb pixel)
{
    return qRed(pixel) > 235 && qGreen(pixel) > 235 && qBlue(pixel) > 235;
}

// antialiased lines of one pixel: what counts is the hue
bool isRed(QRgb pixel)
{
    return qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)) > 80;
}

bool isBlack(QRgb pixel)
{
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 150
           && std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 20;
}

// the box round everything that is not paper, in the rectangle
QRect inkBox(const QImage& image, const QRect& within)
{
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (!isPaper(image.pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

// the pixels of a column across a horizontal line, for one that matches
template<typename Match>
bool columnHas(const QImage& image, const QPointF& at, Match match)
{
    for (int y = int(at.y()) - 3; y <= int(at.y()) + 3; ++y) {
        if (match(image.pixel(int(at.x()), y)))
            return true;
    }
    return false;
}

// the camera that PaintPage uses for an image of that size
CadCamera pageCamera(const CadDrawing& drawing, const QSize& size)
{
    const double margin = 0.02 * std::min(size.width(), size.height());
    CadCamera camera;
    camera.ZoomToExtents(CadDimensionPicture::ShownExtents(drawing.Graphics()),
                         QRectF(QPointF(0, 0), QSizeF(size)).adjusted(margin, margin, -margin, -margin));
    return camera;
}

// the page's width and height in points
QSizeF mediaBox(const QString& pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("/MediaBox \\[([^\\]]*)\\]")).match(QString::fromLatin1(file.readAll()));
    const QStringList values = match.captured(1).simplified().split(QLatin1Char(' '));
    if (values.size() != 4)
        return {};
    return QSizeF(values[2].toDouble() - values[0].toDouble(), values[3].toDouble() - values[1].toDouble());
}

} // namespace

TEST(CadRenderer, TheTestDrawingFillsThePageAndHidesItsHiddenLayer)
{
    const CadTestDrawing test;
    const QSize size(1600, 1000);
    const QImage image = CadRenderer(test.drawing).ToImage(size);
    image.save(TestArtefactPath(QStringLiteral("cad-renderer-test-drawing.png")));
    const CadCamera camera = pageCamera(test.drawing, size);

    const QRect ink = inkBox(image, image.rect());
    const int margin = 32;  // 2 % of the shorter side
    const bool fillsWidth = ink.left() <= margin + 2 && ink.right() >= size.width() - margin - 3;
    const bool fillsHeight = ink.top() <= margin + 2 && ink.bottom() >= size.height() - margin - 3;
    EXPECT_TRUE(fillsWidth || fillsHeight) << "ink from " << ink.left() << "," << ink.top() << " to " << ink.right()
                                           << "," << ink.bottom();
    EXPECT_TRUE(image.rect().contains(ink));

    const QPointF hidden = camera.WorldToDevice(test.hiddenCentre);
    EXPECT_EQ(inkBox(image, QRect(hidden.toPoint() - QPoint(20, 20), QSize(41, 41))), QRect())
        << "the hidden layer's solid hatch draws nothing";

    EXPECT_TRUE(columnHas(image, camera.WorldToDevice({350, 100, 0}), isRed)) << "a pen by layer on the red layer draws red";
    EXPECT_TRUE(columnHas(image, camera.WorldToDevice({350, 150, 0}), isBlack))
        << "on the layer without a colour of its own, black";
}

TEST(CadRenderer, ADimensionsTextStandsOnItsTextVertexAboveTheLine)
{
    CadDrawing drawing;
    CadGraphic* dimension = AddTestDimension(drawing, int(CadGraphicKind::HorizontalDimension), {0, 0}, {1000, 0},
                                             {1000, 200}, {400, 200}, QStringLiteral("0"));
    dimension->SetProperty(QStringLiteral("$DIMVALUE"), QStringLiteral("8888"));
    dimension->SetProperty(QStringLiteral("$DIMTXT"), 60.0);
    dimension->SetProperty(QStringLiteral("$DIMGAP"), 20.0);
    const QSize size(1000, 400);
    const QImage image = CadRenderer(drawing).ToImage(size);
    image.save(TestArtefactPath(QStringLiteral("cad-renderer-dimension.png")));
    const CadCamera camera = pageCamera(drawing, size);

    const QPointF textVertex = camera.WorldToDevice({400, 200, 0});
    const QPointF lineEnd = camera.WorldToDevice({1000, 200, 0});
    const double unit = camera.Scale();
    // above the dimension line only the text has ink
    const QRect above(QPoint(1, 0), QPoint(int(lineEnd.x()) - 5, int(textVertex.y() - 6)));
    const QRect text = inkBox(image, above);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_NEAR(text.center().x(), textVertex.x(), 3) << "centred on the text vertex";
    EXPECT_NEAR(text.bottom(), textVertex.y() - 20 * unit, 3) << "its foot the gap above the line";
    EXPECT_NEAR(text.height(), 60 * unit, 3) << "as high as $DIMTXT (digits stand as high as capitals)";
}

// A page of a chain whose text stands above everything else, painted as a report paints a drawing
// cell: on a painter moved to the cell's page place. The text is inside the cell, whole, and the
// ink of the drawing where the cell stands and nowhere else (the cell's place was lost, and the
// text above the chain's lines left the page).
TEST(CadRenderer, APageFitsItsDimensionsTextsAndStandsWhereThePainterIsMoved)
{
    CadDrawing drawing;
    AddTestDimension(drawing, int(CadGraphicKind::HorizontalDimension), {0, 0}, {1000, 0}, {1000, 200}, {400, 200},
                     QStringLiteral("8888"))
        ->SetProperty(QStringLiteral("$DIMTXT"), 150.0);
    const QRect cell(100, 300, 800, 200);
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "painter moved to the cell" : "cell in the painter's own place");
        QImage page(1000, 600, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        if (moved)
            painter.translate(cell.topLeft());
        CadRenderer(drawing).PaintPage(painter, moved ? QRectF(QPointF(0, 0), cell.size()) : QRectF(cell));
        painter.end();
        const QRect ink = inkBox(page, page.rect());
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(cell.adjusted(1, 1, -1, -1).contains(ink))
            << "ink from " << ink.left() << "," << ink.top() << " to " << ink.right() << "," << ink.bottom();
    }
}

// The renderer keeps each dimension's picture between paints: every change of the graphic makes
// it anew.
TEST(CadRenderer, ADimensionPaintedAgainShowsWhatChangedSinceTheLastPaint)
{
    CadDrawing drawing;
    CadGraphic* dimension = AddTestDimension(drawing, int(CadGraphicKind::HorizontalDimension), {0, 0}, {1000, 0},
                                             {1000, 200}, {400, 200}, QStringLiteral("0"));
    ASSERT_NE(dimension->DimensionPicture(), nullptr);
    EXPECT_EQ(dimension->DimensionPicture()->label.text.trimmed(), u"1000");

    dimension->SetProperty(QStringLiteral("$DIMVALUE"), QStringLiteral("8888"));
    EXPECT_EQ(dimension->DimensionPicture()->label.text.trimmed(), u"8888");
    dimension->AddProperty(QStringLiteral("$DIMPREFIX"), QStringLiteral("L="));
    EXPECT_EQ(dimension->DimensionPicture()->label.text.trimmed(), u"L=8888");
    dimension->Move(0, 500, 0);
    EXPECT_EQ(dimension->DimensionPicture()->firstPoint, QPointF(0, 500));

    CadGraphic* unfinished = drawing.Graphics().Add(CadGraphicKind::VerticalDimension);
    EXPECT_EQ(unfinished->DimensionPicture(), nullptr) << "no vertices yet";
    for (const CadPoint& p : {CadPoint{0, 0}, CadPoint{0, 0}, CadPoint{0, 300}, CadPoint{-100, 300}, CadPoint{-100, 150},
                              CadPoint{-100, 150}})
        unfinished->AppendVertex({p.x, p.y, 0, {}});
    ASSERT_NE(unfinished->DimensionPicture(), nullptr);
    EXPECT_EQ(unfinished->DimensionPicture()->label.text.trimmed(), u"300");

    // and the painted text follows: twice the height after the change (a short line far above
    // leaves the text room on the page)
    drawing.AddLayer(QStringLiteral("frame"))->AddLine({-100, 1400}, {-90, 1400});
    const QSize size(1000, 1000);
    const auto textHeight = [&] {
        const QImage image = CadRenderer(drawing).ToImage(size);
        const CadCamera camera = pageCamera(drawing, size);
        const QPointF textVertex = camera.WorldToDevice({400, 700, 0});
        return inkBox(image, QRect(QPoint(int(textVertex.x()) - 100, 0), QPoint(int(textVertex.x()) + 100,
                                                                               int(textVertex.y()) - 3)))
            .height();
    };
    dimension->SetProperty(QStringLiteral("$DIMTXT"), 40.0);
    const int before = textHeight();
    dimension->SetProperty(QStringLiteral("$DIMTXT"), 80.0);
    EXPECT_NEAR(textHeight(), 2 * before, 3);
}

TEST(CadRenderer, APenWithItsOwnColourDrawsInIt)
{
    CadDrawing drawing;
    CadLayer* red = drawing.AddLayer(QStringLiteral("red"));
    red->SetColor(Qt::red);
    CadGraphic* line = red->AddLine({0, 0}, {100, 0});
    line->SetProperty(QStringLiteral("PenColor"), qint32(0xFF0000));  // COLORREF blue
    red->AddLine({0, 10}, {100, 10});
    const QImage image = CadRenderer(drawing).ToImage(QSize(200, 100));
    const CadCamera camera = pageCamera(drawing, QSize(200, 100));
    EXPECT_TRUE(columnHas(image, camera.WorldToDevice({50, 0, 0}), [](QRgb p) {
        return qBlue(p) - std::max(qRed(p), qGreen(p)) > 80;
    })) << "its own blue";
    EXPECT_TRUE(columnHas(image, camera.WorldToDevice({50, 10, 0}), isRed)) << "the layer's red";
}

TEST(CadRenderer, OneBlockIsDrawnAlone)
{
    const CadTestDrawing test;
    const CadBlock* pair = test.drawing.Block(QStringLiteral("PAIR"));
    ASSERT_NE(pair, nullptr);
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    CadCamera camera;
    camera.ZoomToExtents(pair->Graphics().Extents(), QRectF(10, 10, 380, 280));
    QPainter painter(&image);
    CadRenderer(test.drawing).PaintBlock(painter, camera, *pair);
    painter.end();
    image.save(TestArtefactPath(QStringLiteral("cad-renderer-block.png")));
    const QRect ink = inkBox(image, image.rect());
    EXPECT_NEAR(ink.left(), 10, 2);
    EXPECT_NEAR(ink.right(), 389, 2);
}

TEST(CadRenderer, PdfAndPrinterPagesAreLandscape)
{
    const CadTestDrawing test;
    const QString pdf = TestArtefactPath(QStringLiteral("cad-renderer-test-drawing.pdf"));
    QString error;
    ASSERT_TRUE(CadRenderer(test.drawing).WritePdf(pdf, QPageSize(QPageSize::A4), &error)) << error.toStdString();
    EXPECT_EQ(mediaBox(pdf).toSize(), QSize(842, 595)) << "A4 across";

    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A3));
    ASSERT_TRUE(CadRenderer(test.drawing).Print(printer, &error)) << error.toStdString();
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(mediaBox(folder.filePath(QStringLiteral("printed.pdf"))).toSize(), QSize(1191, 842)) << "A3 across";
}

TEST(CadRenderer, APdfThatCannotBeWrittenSaysWhy)
{
    const CadTestDrawing test;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("missing/drawing.pdf"));
    QString error;
    EXPECT_FALSE(CadRenderer(test.drawing).WritePdf(path, QPageSize(QPageSize::A4), &error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
}

namespace {

// The ink of a block's text, placed as given, in a picture of the block's 800 x 400 box: the box's
// own lines left out.
QImage MirroredTextInk(double scaleX, double scaleY, QRect* where)
{
    CadDrawing drawing;
    AddFanBlock(drawing, true);
    // the reference keeps the box where it is, so that each picture maps it alike
    drawing.Graphics().AddBlockReference(QStringLiteral("FAN"), {scaleX < 0 ? 800.0 : 0.0, scaleY < 0 ? 400.0 : 0.0, 0},
                                         scaleX, scaleY, 1, 0);
    const QImage image = CadRenderer(drawing).ToImage(QSize(820, 420));
    *where = inkBox(image, image.rect().adjusted(25, 25, -25, -25));
    return image.copy(*where).convertToFormat(QImage::Format_Grayscale8);
}

// mean difference of two grey pictures, the second scaled to the first's size
double Difference(const QImage& a, const QImage& b)
{
    const QImage other = b.size() == a.size() ? b : b.scaled(a.size());
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(other.pixel(x, y)));
    }
    return sum / (a.width() * a.height());
}

} // namespace

// A block placed mirrored (a reversed fan) mirrors where its text stands, not its letters: the
// text reads forwards in the box its mirror image covers.
TEST(CadRenderer, AMirroredBlocksTextReadsForwardsWhereItsMirrorImageStands)
{
    QRect plain;
    const QImage forwards = MirroredTextInk(1, 1, &plain);
    ASSERT_FALSE(plain.isEmpty());
    // the picture maps 1 mm to 1 px from x = 10 and y = 410 - y; the letters' side bearings aside
    EXPECT_NEAR(plain.left(), 10 + 40, 8);
    EXPECT_NEAR(plain.bottom(), 410 - 180, 3);
    const struct
    {
        const char* what;
        double scaleX, scaleY;
        QImage wrongWay;  // the letters as a plain mirror would draw them
        int left, bottom;
    } cases[] = {
        {"left to right", -1, 1, forwards.mirrored(true, false), 10 + 800 - 40 - plain.width(), plain.bottom()},
        {"upside down", 1, -1, forwards.mirrored(false, true), plain.left(), 410 - (400 - 180) + plain.height()},
    };
    for (const auto& c : cases) {
        QRect where;
        const QImage shown = MirroredTextInk(c.scaleX, c.scaleY, &where);
        ASSERT_FALSE(where.isEmpty()) << c.what;
        EXPECT_NEAR(where.width(), plain.width(), 3) << c.what;
        EXPECT_NEAR(where.height(), plain.height(), 3) << c.what;
        EXPECT_NEAR(where.left(), c.left, 8) << c.what;
        EXPECT_NEAR(where.bottom(), c.bottom, 4) << c.what;
        EXPECT_LT(Difference(forwards, shown), Difference(c.wrongWay, shown) / 2) << c.what;
        EXPECT_LT(Difference(forwards, shown), Difference(forwards.mirrored(true, true), shown) / 2)
            << c.what << ": not turned upside down either";
    }
}

// A text moved off the middle of its dimension (it did not fit between the extension lines): on
// the line past an end, the line runs on under it to its far end; lifted off the line on its own
// side, a leader reaches it from the line; between the extension lines, or hanging below the
// line, nothing is added. The dimension line stays the last line.
TEST(CadDimensionPicture, ATextMovedOffItsDimensionIsReachedByItsLine)
{
    // "40": 2 x 0.8 x 30 = 48 wide; the dimension from (0, 0) to (40, 0), its line at y 100
    struct Case
    {
        const char* what;
        CadPoint text;
        std::optional<QLineF> added;
    };
    const Case cases[] = {
        {"in the middle", {20, 100, 0}, std::nullopt},
        {"past the second end", {84, 100, 0}, QLineF(40, 100, 108, 100)},
        {"before the first end", {-44, 100, 0}, QLineF(0, 100, -68, 100)},
        {"lifted", {20, 172, 0}, QLineF(20, 100, 20, 172)},
        {"lifted past the end", {60, 172, 0}, QLineF(40, 100, 60, 172)},
        {"below the line", {20, 28, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CadDrawing drawing;
        CadGraphic* dimension = AddTestDimension(drawing, int(CadGraphicKind::HorizontalDimension), {0, 0, 0},
                                                 {40, 0, 0}, {40, 100, 0}, c.text, QStringLiteral("0"));
        CadDimensionPicture picture;
        ASSERT_TRUE(CadDimensionPicture::Of(*dimension, &picture));
        EXPECT_EQ(picture.label.text.trimmed(), QStringLiteral("40"));
        EXPECT_EQ(picture.lines.last(), QLineF(0, 100, 40, 100)) << "the dimension line last";
        ASSERT_EQ(picture.lines.size(), c.added ? 4 : 3);
        if (c.added)
            EXPECT_EQ(picture.lines[2], *c.added);
        EXPECT_EQ(picture.arrows.size(), 2);
    }
}
