/*
 * Follows a fan curve from the text of a grid cell to the drawn chart: reading and writing the
 * text, storing it through the current cell, then painting. Curve builds the test curves and
 * Record paints a chart into a RecordingPaintDevice, whose texts and shapes are then searched by
 * place and colour; real images serve for the background check, for one pixel and for review. The
 * expected positions rest on margins of 50 left, 10 right, 30 top and 50 bottom, so changing those
 * means working the numbers out again.
 */
#include "charts/CGXFanGraphControl.h"

#include "support/ChartCellGrid.h"
#include "support/RecordingPaintDevice.h"
#include "support/ReviewImages.h"
#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

// Field by field: 1 curve, its value 1450, xMin 1000, xMax 9000, colour and kind both 0, three
// settings of 1, an empty label text, 2 points as x;y pairs, an empty field, and 1 for logarithmic
// axes.
const QString kExample =
    QStringLiteral("1;1450.00;1000.00;9000.00;0;0;1;1;1;;2;1000.00;800.00;9000.00;300.00;;1");

// Needs at least one point, in rising x, because the ends of the range come from the first and
// last point. Colour and the other settings keep the defaults of linea.
linea Curve(QList<CDPoint> points, int kind = 1, double value = 0, int placement = 0)
{
    linea curve;
    curve.punti = std::move(points);
    curve.xMin = curve.punti.front().x;
    curve.xMax = curve.punti.back().x;
    curve.tipo = kind;
    curve.valore = value;
    curve.posValore = placement;
    return curve;
}

void Record(RecordingPaintDevice& device, const CGXFanGraphControl& chart, const QRect& rect)
{
    QPainter painter(&device);
    chart.DrawChart(painter, rect);
}

TEST(CGXFanGraphControlCellText, ReadsAndWritesThePartExampleUnderAnyLocale)
{
    for (const char* locale : {"C", "it_IT"}) {
        // it_IT writes a decimal comma; the cell text must keep its points, both when read and
        // when written back.
        const ScopedLocale scoped(locale);
        QList<linea> lines;
        bool logarithmic = false;
        CGXFanGraphControl::ReadLinesFromCellText(kExample, lines, logarithmic);
        ASSERT_EQ(lines.size(), 1) << locale;
        const linea& curve = lines.front();
        EXPECT_EQ(curve.valore, 1450.0);
        EXPECT_EQ(curve.xMin, 1000.0);
        EXPECT_EQ(curve.xMax, 9000.0);
        EXPECT_EQ(colorFromColorRef(curve.colore), QColor(Qt::black));
        EXPECT_EQ(curve.tipo, 0);
        EXPECT_TRUE(curve.riservato);
        EXPECT_TRUE(curve.mostraValore);
        EXPECT_EQ(curve.posValore, 1);
        EXPECT_EQ(curve.testo, QString());
        ASSERT_EQ(curve.punti.size(), 2);
        EXPECT_EQ(curve.punti[1].x, 9000.0);
        EXPECT_EQ(curve.punti[1].y, 300.0);
        EXPECT_TRUE(logarithmic);
        EXPECT_EQ(CGXFanGraphControl::LinesToCellText(lines, logarithmic), kExample) << locale;
    }
}

TEST(CGXFanGraphControlCellText, ShortAndDamagedTexts)
{
    struct Case
    {
        const char* text;
        qsizetype curves;
        qsizetype pointsOfLast;
        bool logarithmic;
    };
    // The counts steer the reading: in the fifth text the first curve announces 0 points and is
    // dropped, yet the second is still found at its place, which leaves one curve with one point.
    // In the last, 99999999 points are cut to kMaxCellEntries. Where the closing axis field is
    // missing, the axes are linear.
    const Case cases[] = {
        {"", 0, 0, false},
        {"0;;1", 0, 0, true},
        {"-2;;0", 0, 0, false},                                 // negative count: no curves
        {"1;1;2;3;0;0;1;1;0;;-4;;1", 0, 0, true},               // negative points: curve left out
        {"2;1;2;3;0;0;1;1;0;;0;7;2;3;0;0;1;1;0;;1;5;5;;1", 1, 1, true}, // no points: left out
        {"1;1;2;3;0;0;1;1;0;;3;5;5;", 1, 3, false},             // missing points read as 0
        {"1;1;2;3;0;0;1;1;0;t;99999999;", 1, CGXFanGraphControl::kMaxCellEntries, false},
    };
    for (const Case& c : cases) {
        // Starts with a curve left over and the opposite flag, so the reader passes only if it
        // clears the list and sets the flag, even for an empty text.
        QList<linea> lines{linea{}};
        bool logarithmic = !c.logarithmic;
        CGXFanGraphControl::ReadLinesFromCellText(QString::fromLatin1(c.text), lines, logarithmic);
        ASSERT_EQ(lines.size(), c.curves) << c.text;
        EXPECT_EQ(logarithmic, c.logarithmic) << c.text;
        if (c.curves > 0) {
            EXPECT_EQ(lines.back().punti.size(), c.pointsOfLast) << c.text;
        }
    }
}

TEST(CGXFanGraphControlCurves, NewCurveDefaultsAndEmptyCurvesRefused)
{
    const linea fresh;
    EXPECT_EQ(colorFromColorRef(fresh.colore), QColor(0, 0, 128));
    EXPECT_EQ(fresh.tipo, 1);
    EXPECT_TRUE(fresh.riservato);
    EXPECT_TRUE(fresh.mostraValore);
    EXPECT_EQ(fresh.posValore, 0);
    EXPECT_TRUE(fresh.testo.isEmpty());

    CGXFanGraphControl chart;
    chart.AddLine(fresh);
    EXPECT_TRUE(chart.Lines().isEmpty());
    linea working = Curve({{5000, 400}}, 5, 400);
    chart.AddLine(working);
    working.punti[0].x = 1; // a copy was taken
    ASSERT_EQ(chart.Lines().size(), 1);
    EXPECT_EQ(chart.Lines()[0].punti[0].x, 5000.0);
    chart.RemoveAllLines();
    EXPECT_TRUE(chart.Lines().isEmpty());
}

TEST(CGXFanGraphControlCell, AxesTravelThroughTheCellAndEmptyCellsShowTheirBackground)
{
    ChartCellGrid<CGXFanGraphControl> cell;
    GridCore& grid = cell.grid;
    const auto& chart = cell.chart;
    grid.SetCurrentCell(cell.kRow, cell.kCol);
    chart->AddLine(Curve({{1000, 800}, {5000, 700}, {9000, 300}}, 0, 1450, 1));

    for (bool logarithmic : {false, true}) {
        chart->logaritmico = logarithmic;
        const QString text = chart->StoreLinesInCell();
        EXPECT_EQ(grid.GetValueRowCol(cell.kRow, cell.kCol), text);

        // a cell drawing of that text draws with the axes it was written with
        const CGXFanGraphControl printed(nullptr);
        RecordingPaintDevice device(600, 400);
        {
            QPainter painter(&device);
            printed.Draw(painter, QRectF(0, 0, 600, 400), cell.kRow, cell.kCol,
                         grid.GetStyleRowCol(cell.kRow, cell.kCol));
        }
        // printed began with no curves and no grid: curves and axes both come from the style's
        // text, so Draw sets this field although it is const.
        EXPECT_EQ(printed.logaritmico, logarithmic);
        // logarithmic axes count pressure in decades from 100 Pa, linear ones from 0
        EXPECT_EQ(device.TextsEqualTo(QStringLiteral("100")).size(), logarithmic ? 1u : 0u);
        // Guards the check above, as an empty drawing would also show no 100.
        EXPECT_GT(device.Texts().size(), 10u);
    }

    const QColor background(230, 240, 250);
    for (const QString& value : {QString(), QStringLiteral("0;;1"), QStringLiteral("-1;")}) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(background);
        GridStyle style;
        style.value = value;
        {
            QPainter painter(&image);
            // chart still holds the curve added above; Draw goes by the text of the style, so none
            // of it may appear in these cells.
            chart->Draw(painter, QRectF(0, 0, 400, 300), 1, 1, style);
        }
        QImage expected(400, 300, QImage::Format_RGB32);
        expected.fill(background);
        EXPECT_EQ(image, expected) << value.toStdString();
    }
}

TEST(CGXFanGraphControlChart, RectangleSmallerThanTheMarginsDrawsNothing)
{
    CGXFanGraphControl chart; // margins: left 50, right 10, top 30, bottom 50
    chart.AddLine(Curve({{1000, 800}, {9000, 300}}));
    struct Case
    {
        QRect rect;
        bool draws;
    };
    // One pixel of plot is the limit: 81 wide leaves 1, 80 leaves none. The second pair starts at
    // 10, 10 and shows that only the size counts.
    const Case cases[] = {
        {QRect(0, 0, 80, 200), false},  // W = 80 − 10 − 50 − 20 = 0
        {QRect(0, 0, 81, 200), true},
        {QRect(10, 10, 300, 80), false}, // H = 80 − 30 − 50 = 0
        {QRect(10, 10, 300, 81), true},
    };
    for (const Case& c : cases) {
        RecordingPaintDevice device(400, 300);
        Record(device, chart, c.rect);
        EXPECT_EQ(!device.Shapes().empty() || !device.Texts().empty(), c.draws)
            << c.rect.width() << "x" << c.rect.height();
    }
}

TEST(CGXFanGraphControlChart, LogarithmicAxesLabelDecadesFromOneThousandCubicMetres)
{
    CGXFanGraphControl chart;
    chart.logaritmico = true;
    // up to 30 000 Pa: the vertical labels still stop at 9000
    chart.AddLine(Curve({{800, 30000}, {2500, 9500}, {26000, 150}}, 1, 0));
    RecordingPaintDevice device(900, 700);
    Record(device, chart, QRect(0, 0, 900, 700));

    std::vector<double> up;
    std::vector<double> across;
    for (const RecordedText& text : device.Texts()) {
        bool number = false;
        const double value = text.text.toDouble(&number);
        if (!number)
            continue;
        // Sorts the numbers by place: those ending by x = 41 belong to the vertical axis, left of
        // the plot at 50; those starting from y = 650 stand under the plot.
        if (text.rect.right() <= 50 - 10 + 1)
            up.push_back(value);
        else if (text.rect.top() >= 700 - 50)
            across.push_back(value);
    }
    ASSERT_FALSE(up.empty());
    EXPECT_EQ(up.front(), 100.0);
    EXPECT_LE(*std::max_element(up.begin(), up.end()), 9000.0);
    for (double v : up) {
        // For 300 the decade is 10^2 = 100 and the remainder 0; 250 would leave 50. So labels must
        // be whole multiples of their decade.
        const double decade = std::pow(10.0, std::floor(std::log10(v)));
        EXPECT_EQ(std::fmod(v, decade), 0.0) << v;
    }
    ASSERT_FALSE(across.empty());
    // The flow axis counts in thousands of m³/h and starts at 1000, although the curve begins at
    // 800. The next label after 20 would be 30, past the 28 000 at its end.
    EXPECT_EQ(across.front(), 1.0);
    // flows from 1000 to 28 000 m³/h: 1 … 9, then 10, 20
    EXPECT_EQ(across.back(), 20.0);
}

// Vertical labels keep 15 px apart; their grid lines all stay.
TEST(CGXFanGraphControlChart, CrowdedVerticalLabelsAreDroppedNotTheirGridLines)
{
    CGXFanGraphControl chart;
    chart.logaritmico = true;
    chart.AddLine(Curve({{1000, 8000}, {9000, 200}}));
    // 180 px for 1.91 decades is about 94 px a decade: 100 to 200 takes 28 px, but 800 to 900 only
    // 5, so labels must drop out near the top of a decade.
    RecordingPaintDevice device(600, 260); // 180 px for 100 … 8100 Pa
    Record(device, chart, QRect(0, 0, 600, 260));
    std::vector<double> tops;
    for (const RecordedText& text : device.Texts())
        if (text.rect.right() <= 41)
            tops.push_back(text.rect.center().y());
    for (size_t i = 1; i < tops.size(); ++i)
        EXPECT_GE(std::abs(tops[i] - tops[i - 1]), 15.0 - 1);
    int horizontalGrid = 0;
    // A level line has a box of height 0, which keeps any upright lines in this grey out of the
    // count.
    for (const RecordedShape& shape : device.ShapesWithPen(QColor(192, 192, 192)))
        horizontalGrid += shape.path.boundingRect().height() == 0 ? 1 : 0;
    EXPECT_GT(horizontalGrid, int(tops.size()) - 1); // every grid line, labelled or not
}

TEST(CGXFanGraphControlChart, LabelsOfOneKindTooCloseAreDrawnOnce)
{
    // linear axes, 0 … 10 000 m³/h over 600 px and 0 … 600 Pa over 500 px
    const auto labelsDrawn = [](double dxPixels, double dyPixels, int secondKind) {
        CGXFanGraphControl chart;
        linea first = Curve({{2000, 500}, {9800, 100}}, 1, 11);
        // Turns pixels into axis units: 20 px right is 20 * 10000 / 600 = 333 m³/h, 10 px down is
        // 10 * 600 / 500 = 12 Pa, so the second curve begins at 2333, 488.
        linea second = Curve({{2000 + dxPixels * 10000 / 600, 500 - dyPixels * 600 / 500},
                              {9800, 100}}, secondKind, 22);
        first.xMin = second.xMin = 100;
        chart.AddLine(first);
        chart.AddLine(second);
        RecordingPaintDevice device(800, 700);
        // 680 - 10 - 50 - 20 = 600 px of plot width and 580 - 30 - 50 = 500 px of height.
        Record(device, chart, QRect(0, 0, 680, 580));
        return device.TextsEqualTo(QStringLiteral("11")).size()
               + device.TextsEqualTo(QStringLiteral("22")).size();
    };
    // 20 px across and 10 px down is too close and loses one label; 40 px across or 20 px down
    // alone is enough to keep both.
    EXPECT_EQ(labelsDrawn(20, 10, 1), 1u);
    EXPECT_EQ(labelsDrawn(40, 10, 1), 2u);
    EXPECT_EQ(labelsDrawn(20, 20, 1), 2u);
    EXPECT_EQ(labelsDrawn(20, 10, 3), 2u) << "another kind has its own labels";
}

// Curves of different kinds may end at one place (the efficiency and the power curve of one point
// of work): each label and each unit title stays readable, none drawn over another.
TEST(CGXFanGraphControlChart, LabelsAndTitlesOfDifferentKindsNeverCoverEachOther)
{
    CGXFanGraphControl chart;
    chart.AddLine(Curve({{1000, 500}, {9000, 150}}, 0, 1450, 1));
    chart.AddLine(Curve({{3000, 400}, {9000, 150}}, 2, 71));
    chart.AddLine(Curve({{3000, 400}, {9000, 150}}, 3, 5.5));
    chart.AddLine(Curve({{3000, 400}, {9000, 150}}, 4, 88));
    RecordingPaintDevice device(700, 500);
    Record(device, chart, QRect(0, 0, 700, 500));

    for (const char* label : {"1450", "71", "5.5", "88", "[RPM]", "[kW]", "[dB]"})
        EXPECT_EQ(device.TextsEqualTo(QString::fromLatin1(label)).size(), 1u) << label;
    const std::vector<RecordedText> texts = device.Texts();
    // Compares each pair once and takes in all texts, so the numbers on the axes must not be
    // covered either.
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].rect.intersects(texts[j].rect))
                << qPrintable(texts[i].text) << " over " << qPrintable(texts[j].text);
    }
}

TEST(CGXFanGraphControlChart, OnePointCurveIsADotWithItsLabel)
{
    CGXFanGraphControl chart;
    chart.AddLine(Curve({{1000, 800}, {9000, 300}}, 0, 1450, 1));
    linea working = Curve({{5000, 500}}, 5, 512.5);
    working.colore = colorRefFromRgb(255, 0, 0);
    chart.AddLine(working);
    // kind 2 shows its value rounded; a label that would stand above the plot moves into the
    // top margin, centred in it
    chart.AddLine(Curve({{3000, 9849}, {3500, 9800}}, 2, 12.6)); // 2 px under the top

    RecordingPaintDevice device(700, 500);
    Record(device, chart, QRect(0, 0, 700, 500));
    std::vector<RecordedShape> dots;
    for (const RecordedShape& shape : device.Shapes())
        if (shape.kind == RecordedShape::Kind::Ellipse)
            dots.push_back(shape);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].path.boundingRect().size(), QSizeF(10, 10));
    EXPECT_EQ(dots[0].brush.color(), QColor(255, 0, 0));
    ASSERT_EQ(device.TextsEqualTo(QStringLiteral("512.5")).size(), 1u);
    const std::vector<RecordedText> rounded = device.TextsEqualTo(QStringLiteral("13"));
    ASSERT_EQ(rounded.size(), 1u);
    EXPECT_NEAR(rounded[0].rect.center().y(), 30 / 2, 1.0);
    // the speed curve's label hangs at the end of its leader with "[RPM]" under it
    ASSERT_EQ(device.TextsEqualTo(QStringLiteral("1450")).size(), 1u);
    EXPECT_EQ(device.TextsEqualTo(QStringLiteral("[RPM]")).size(), 1u);
    EXPECT_TRUE(device.TextsEqualTo(QStringLiteral("[kW]")).empty()) << "no power curve";

    QImage image(700, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        chart.DrawChart(painter, image.rect());
    }
    SaveImageForReview(image, QStringLiteral("fan-linear-700x500"));
    // The image has the size of the recorded drawing, so the centre found there is valid here too.
    const QPointF centre = dots[0].path.boundingRect().center();
    EXPECT_EQ(image.pixelColor(centre.toPoint()), QColor(255, 0, 0));
}

} // namespace
