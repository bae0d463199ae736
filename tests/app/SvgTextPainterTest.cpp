/*
 * Paints the same SVG through SvgTextPainter and through QSvgRenderer and compares the results:
 * where the ink of each label lies, single pixels of the shapes, and how large a PDF of the
 * picture becomes. The helpers take the drawing as a callback, so both sides get the same canvas,
 * render hints and target rectangle. One test uses a chart whose labels the painter draws itself,
 * the other uses documents that it has to leave whole to the renderer, where the two images must
 * be equal.
 */
#include "app/SvgTextPainter.h"

#include <gtest/gtest.h>

#include <functional>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

namespace {

// a chart of our own kind: a frame, curves, labels with their anchors, and a white box drawn
// over the last label (the box must stay on top)
const QByteArray kChart = R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">
<rect width="100%" height="100%" fill="white"/>
<path fill="none" stroke="black" d="M40.0,20.0 L40.0,170.0 L290.0,170.0"/>
<text x="40.0" y="186.0" font-family="sans-serif" font-size="10" text-anchor="middle">0</text>
<text x="34.0" y="60.0" font-family="sans-serif" font-size="10" text-anchor="end">1500</text>
<polyline fill="none" stroke="green" stroke-width="1.0" points="40,170 100,120 160,90 220,80"/>
<text x="100.0" y="40.0" font-family="sans-serif" font-size="12" text-anchor="start">flow &amp; pressure</text>
<circle cx="160" cy="90" r="4" fill="red"/>
<text x="200.0" y="140.0" font-family="sans-serif" font-size="14" fill="blue">covered</text>
<rect x="195" y="120" width="80" height="30" fill="white"/>
</svg>
)";

// The canvas is twice the 300 by 200 of kChart, so a point of the chart lies at double its
// coordinates in the image: the label anchored at 34, 60 ends near 68 with its baseline at 120.
QImage Drawn(const std::function<void(QPainter&, const QRectF&)>& draw)
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QRectF(0, 0, 600, 400));
    return image;
}

// the box around the pixels darker than light grey within area; empty when there is none
QRect Ink(const QImage& image, const QRect& area)
{
    // Uniting a null rectangle with a pixel gives just that pixel, so the first dark pixel needs
    // no case of its own, and an area without ink returns the null rectangle.
    QRect ink;
    // QRect's bottom() and right() are the last row and column inside the area, hence the loops
    // include them.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Coloured drawing counts as ink too: qGray gives 39 for the blue of the covered
            // label, against 255 for the white ground. The palest pixels of smoothed edges stay
            // out.
            if (qGray(image.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Returns the bytes of a one-page PDF. The target keeps the chart's proportions of 3 to 2, so
// nothing is stretched.
qint64 PdfSize(const std::function<void(QPainter&, const QRectF&)>& draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter first and then the writer. The document is complete in
        // the buffer only after that, so the size must not be read earlier.
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        draw(painter, QRectF(0, 0, 3000, 2000));
    }
    return buffer.size();
}

} // namespace

TEST(SvgTextPainter, DrawsAPlainChartAsTheRendererDoesWithItsTextsAsText)
{
    SvgTextPainter picture(kChart);
    ASSERT_TRUE(picture.isValid());
    EXPECT_TRUE(picture.drawsTexts());
    EXPECT_EQ(picture.defaultSize(), QSize(300, 200));
    QSvgRenderer renderer(kChart);
    const QImage ours = Drawn([&](QPainter& p, const QRectF& r) { picture.render(p, r); });
    const QImage theirs = Drawn([&](QPainter& p, const QRectF& r) { renderer.render(&p, r); });

    // each label where the renderer puts it (anchor start, middle and end), at its size; the
    // areas are the labels' surroundings at twice the document's scale
    const struct
    {
        const char* what;
        QRect area;
    } labels[] = {
        {"middle", QRect(60, 350, 40, 30)},
        {"end", QRect(0, 95, 75, 30)},
        {"start", QRect(190, 55, 250, 35)},
    };
    for (const auto& label : labels) {
        SCOPED_TRACE(label.what);
        const QRect expected = Ink(theirs, label.area);
        const QRect drawn = Ink(ours, label.area);
        // Without ink from the renderer, two null rectangles would agree and the comparison would
        // prove nothing.
        ASSERT_FALSE(expected.isEmpty());
        // Two pixels are one unit of the chart: room for small differences in drawing glyphs, but
        // not for a wrong anchor, which would shift a label by half its width or more.
        EXPECT_NEAR(drawn.left(), expected.left(), 2);
        EXPECT_NEAR(drawn.right(), expected.right(), 2);
        EXPECT_NEAR(drawn.top(), expected.top(), 2);
        EXPECT_NEAR(drawn.bottom(), expected.bottom(), 2);
    }
    // the box drawn after a label still covers it
    EXPECT_TRUE(Ink(ours, QRect(392, 242, 156, 56)).isEmpty());
    // the shapes are the renderer's own
    for (const QPoint at : {QPoint(320, 180), QPoint(80, 200), QPoint(79, 339)})
        EXPECT_EQ(ours.pixel(at), theirs.pixel(at)) << at.x() << "," << at.y();

    // in a PDF the texts are text, not the outlines of their glyphs
    const qint64 asText = PdfSize([&](QPainter& p, const QRectF& r) { picture.render(p, r); });
    const qint64 asOutlines = PdfSize([&](QPainter& p, const QRectF& r) { renderer.render(&p, r); });
    // Less than half is asked for, so that a small difference in what surrounds the texts cannot
    // pass for the effect.
    EXPECT_LT(asText * 2, asOutlines) << asText << " against " << asOutlines;
}

TEST(SvgTextPainter, LeavesAnyOtherDocumentToTheRenderer)
{
    const QByteArray header = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">)";
    // Each body holds one thing that keeps the painter from drawing the texts itself. The
    // transformed text needs a raw string with a delimiter of its own, because the bracket and
    // quote after rotate(90 would end a plain one.
    const struct
    {
        const char* what;
        QByteArray body;
    } cases[] = {
        {"a group", R"(<g stroke="red"><text x="5" y="20" font-family="sans-serif" font-size="10">a</text></g>)"},
        {"a transformed text", R"svg(<text x="5" y="20" font-family="sans-serif" font-size="10" transform="rotate(90)">a</text>)svg"},
        {"a span", R"(<text x="5" y="20" font-family="sans-serif" font-size="10">a<tspan>b</tspan></text>)"},
        {"a size of part pixels", R"(<text x="5" y="20" font-family="sans-serif" font-size="10.5">a</text>)"},
        {"no fill", R"(<text x="5" y="20" font-family="sans-serif" font-size="10" fill="none">a</text>)"},
        {"definitions", R"(<defs><linearGradient id="g"/></defs><text x="5" y="20" font-family="sans-serif" font-size="10">a</text>)"},
        {"no text at all", R"(<rect x="5" y="5" width="20" height="20" fill="black"/>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray document = header + c.body + "</svg>";
        SvgTextPainter picture(document);
        ASSERT_TRUE(picture.isValid());
        EXPECT_FALSE(picture.drawsTexts());
        QSvgRenderer renderer(document);
        // Here no tolerance is given: QImage compares size and pixels, so a single label drawn in
        // another way would fail the case.
        EXPECT_EQ(Drawn([&](QPainter& p, const QRectF& r) { picture.render(p, r); }),
                  Drawn([&](QPainter& p, const QRectF& r) { renderer.render(&p, r); }));
    }
    // Input that is no SVG shows in isValid(); drawsTexts() would not tell it apart, being false
    // for the valid documents above as well.
    EXPECT_FALSE(SvgTextPainter("not a picture").isValid());
}
