#include "charts/CGXMollierControl.h"

#include "support/ChartCellGrid.h"
#include "support/ImageColours.h"
#include "support/RecordingPaintDevice.h"
#include "support/ReviewImages.h"
#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The chart's axes, restated: -20 °C to 50 °C across the plot between the 20-px left and the
// 50-px right margin; 0 to 28 g/kg up between the 20-px top and bottom margins.
struct Axes
{
    int width;
    int height;
    double X(double t) const { return 20 + (t + 20) / 70 * (width - 70); }
    double Y(double gPerKg) const { return height - 20 - (height - 40) * gPerKg / 28; }
    double T(double x) const { return (x - 20) / (width - 70) * 70 - 20; }
    double G(double y) const { return (height - 20 - y) / (height - 40) * 28; }
};

QImage Render(const Axes& axes, const QList<pnt>* points = nullptr)
{
    QImage image(axes.width, axes.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    CGXMollierControl chart;
    chart.listaPunti = points;
    QPainter painter(&image);
    chart.DrawChart(painter, image.rect());
    return image;
}

void Record(RecordingPaintDevice& device, const Axes& axes)
{
    CGXMollierControl chart;
    QPainter painter(&device);
    chart.DrawChart(painter, QRect(0, 0, axes.width, axes.height));
}

// Textbook moist air at 101.325 kPa (ASHRAE Handbook, Fundamentals, psychrometric table):
// saturation pressure of water in kPa and humidity ratio of saturated air in g/kg.
constexpr double kTextbookPws20 = 2.3389;
constexpr double kTextbookPws21 = 2.4878;
constexpr double kTextbookWs20 = 14.758;
constexpr double kTextbookWs21 = 15.721;
constexpr double kTextbookWs30 = 27.329;
constexpr double kTextbookWs31 = 29.176;

// moist-air enthalpy, kJ/kg of dry air (ASHRAE: 1.006 t + W (2501 + 1.86 t))
double TextbookEnthalpy(double t, double gPerKg)
{
    return 1.006 * t + gPerKg / 1000 * (2501 + 1.86 * t);
}

bool IsColour(const QImage& image, int x, int y, const QColor& colour)
{
    return image.pixelColor(x, y) == colour;
}

// the middle row of the first run of pixels of the colour in column x, searching y from..to;
// -1 when there is none
double RowOfColour(const QImage& image, int x, int from, int to, const QColor& colour)
{
    for (int y = from; y <= to; ++y) {
        if (!IsColour(image, x, y, colour))
            continue;
        int last = y;
        while (last < to && IsColour(image, x, last + 1, colour))
            ++last;
        return (y + last) / 2.0;
    }
    return -1;
}

bool ColourNear(const QImage& image, QPoint at, const QColor& colour)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (IsColour(image, at.x() + dx, at.y() + dy, colour))
                return true;
    return false;
}

// the humidity labels: texts right of the chart's right edge
std::vector<RecordedText> HumidityLabels(const RecordingPaintDevice& device, const Axes& axes)
{
    std::vector<RecordedText> labels;
    for (const RecordedText& text : device.Texts())
        if (text.rect.left() > axes.X(50) + 1 && text.text != QStringLiteral("X (g/kg)")
            && text.text != QStringLiteral("TBS (°C)") && !text.text.endsWith(u'%'))
            labels.push_back(text);
    return labels;
}

TEST(CGXMollierControlCellText, ReadsAndWritesThePointsUnderAnyLocale)
{
    const QString text = QStringLiteral("2;20.00;50.00;1;1;25.00;40.00;1;0;");
    for (const char* locale : {"C", "it_IT", "fi_FI"}) {
        const ScopedLocale scoped(locale);
        QList<pnt> points;
        CGXMollierControl::ReadPointsFromCellText(text, points);
        ASSERT_EQ(points.size(), 2) << locale;
        EXPECT_EQ(points[0].temp, 20.0);
        EXPECT_EQ(points[0].ur, 50.0);
        EXPECT_TRUE(points[0].inverno);
        EXPECT_TRUE(points[0].nuovoTratto);
        EXPECT_EQ(points[1].temp, 25.0);
        EXPECT_EQ(points[1].ur, 40.0);
        EXPECT_TRUE(points[1].inverno);
        EXPECT_FALSE(points[1].nuovoTratto);
        EXPECT_EQ(CGXMollierControl::PointsToCellText(points), text) << locale;
    }
}

TEST(CGXMollierControlCellText, ShortAndDamagedTexts)
{
    struct Case
    {
        const char* text;
        qsizetype count;
        pnt last;
    };
    const Case cases[] = {
        {"", 0, {}},
        {"0;", 0, {}},
        {"abc;20;50;1;1;", 0, {}},
        {"-3;20;50;1;1;", 0, {}},                       // negative count: no points
        {"2;20.00;50.00;1;1;", 2, {}},                  // the second point is missing: zeros
        {"1;20.5", 1, {20.5, 0, false, false}},         // fields missing at the end read as 0
        {"1;x;55;7;0;", 1, {0, 55, true, false}},       // non-zero flags are set
        {"1;20,5;50;0;2", 1, {20, 50, false, true}},    // a number stops at the comma
        {"1;1e300;-1e300;0;0;", 1, {1e300, -1e300, false, false}},
        {"2147483647;", CGXMollierControl::kMaxCellPoints, {}},
    };
    for (const Case& c : cases) {
        QList<pnt> points{pnt{1, 2, true, true}};
        CGXMollierControl::ReadPointsFromCellText(QString::fromLatin1(c.text), points);
        ASSERT_EQ(points.size(), c.count) << c.text;
        if (c.count == 0)
            continue;
        EXPECT_EQ(points.back().temp, c.last.temp) << c.text;
        EXPECT_EQ(points.back().ur, c.last.ur) << c.text;
        EXPECT_EQ(points.back().inverno, c.last.inverno) << c.text;
        EXPECT_EQ(points.back().nuovoTratto, c.last.nuovoTratto) << c.text;
    }
}

TEST(CGXMollierControlCellText, StoresTheListInTheCurrentChartCell)
{
    ChartCellGrid<CGXMollierControl> cell;
    GridCore& grid = cell.grid;
    const auto& chart = cell.chart;
    const QList<pnt> points{{-5, 80, true, false}, {22, 45.5, true, false}};

    EXPECT_EQ(chart->StorePointsInCell(), QString()) << "no list attached";

    chart->listaPunti = &points;
    grid.SetCurrentCell(1, 1); // a text cell: the text is only returned
    EXPECT_EQ(chart->StorePointsInCell(), QStringLiteral("2;-5.00;80.00;1;0;22.00;45.50;1;0;"));
    EXPECT_EQ(chart->listaPunti, nullptr);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QString());

    chart->listaPunti = &points;
    grid.SetCurrentCell(cell.kRow, cell.kCol);
    const QString text = chart->StorePointsInCell();
    EXPECT_EQ(grid.GetValueRowCol(cell.kRow, cell.kCol), text);
}

TEST(CGXMollierControlCell, EmptyTextShowsOnlyTheBackgroundAndZeroPointsTheBareChart)
{
    const QColor background(230, 240, 250);
    const CGXMollierControl chart(nullptr);
    const auto drawCell = [&](const QString& value) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(background);
        GridStyle style;
        style.value = value;
        QPainter painter(&image);
        chart.Draw(painter, QRectF(0, 0, 400, 300), 1, 1, style);
        return image;
    };
    const QImage empty = drawCell(QString());
    EXPECT_EQ(CountPixelsOfColour(empty, background), 400 * 300);

    const QImage bare = drawCell(QStringLiteral("0;"));
    EXPECT_GT(CountPixelsOfColour(bare, Qt::black), 500);
    EXPECT_EQ(CountPixelsOfColour(bare, QColor(255, 0, 0)), 0);
    EXPECT_EQ(CountPixelsOfColour(bare, QColor(0, 0, 255)), 0);

    const QImage withPoints = drawCell(QStringLiteral("2;10.00;40.00;1;0;30.00;30.00;1;0;"));
    EXPECT_GT(CountPixelsOfColour(withPoints, QColor(255, 0, 0)), 100);
    SaveImageForReview(withPoints, QStringLiteral("mollier-cell-400x300"));
}

// Points of a damaged text may lie anywhere: the chart still stays inside its cell.
TEST(CGXMollierControlCell, DrawsOnlyInsideItsCell)
{
    const QColor background(230, 240, 250);
    QImage image(500, 400, QImage::Format_RGB32);
    image.fill(background);
    const QRect cell(50, 50, 400, 300);
    GridStyle style;
    style.value = QStringLiteral("4;1e300;-1e300;1;0;nan;inf;1;0;-300;50;0;0;40;-20;0;0;");
    {
        const CGXMollierControl chart(nullptr);
        QPainter painter(&image);
        chart.Draw(painter, QRectF(cell), 1, 1, style);
    }
    int outside = 0;
    int inside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool changed = image.pixelColor(x, y) != background;
            (cell.contains(x, y) ? inside : outside) += changed ? 1 : 0;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 1000);
}

// A printer page has 12.5 device pixels to a pixel of the grid: the chart keeps its layout.
TEST(CGXMollierControlCell, PrintsAtThePageResolution)
{
    constexpr double kScale = 1200.0 / 96;
    QImage page(int(160 * kScale), int(120 * kScale), QImage::Format_RGB32);
    page.setDotsPerMeterX(47244); // 1200 dpi
    page.setDotsPerMeterY(47244);
    page.fill(Qt::white);
    GridStyle style;
    style.value = QStringLiteral("0;");
    {
        const CGXMollierControl chart(nullptr);
        QPainter painter(&page);
        chart.Draw(painter, QRectF(page.rect()), 1, 1, style);
    }
    // the bottom axis at 100 grid pixels down, one grid pixel thick, with blank under it
    const int axis = int(100 * kScale);
    for (int x : {int(50 * kScale), int(90 * kScale)}) {
        EXPECT_EQ(page.pixelColor(x, axis + 5), QColor(Qt::black)) << x;
        EXPECT_EQ(page.pixelColor(x, axis + 30), QColor(Qt::white)) << x;
    }
}

// The curves against the textbook at 101.325 kPa (the chart works at 1.013 bar, 0.03 % apart).
TEST(CGXMollierControlChart, CurvesMatchTextbookMoistAir)
{
    const Axes axes{1400, 1000};
    const QImage image = Render(axes);
    SaveImageForReview(image, QStringLiteral("mollier-1400x1000"));
    const QColor black(Qt::black);
    const QColor navy(0, 0, 128);
    const QColor enthalpyPink(218, 171, 165);
    const double pxPerG = (axes.height - 40) / 28.0;

    // column of 20.5 °C: no grid line there; table values interpolated from 20 and 21 °C
    const int x = int(axes.X(20.5));
    const double pws = std::sqrt(kTextbookPws20 * kTextbookPws21);
    const double ws = (kTextbookWs20 + kTextbookWs21) / 2;
    const double w50 = 622 * 0.5 * pws / (101.325 - 0.5 * pws);
    const double t = axes.T(x);
    // h = 10 kcal/kg = 41.85 kJ/kg at t
    const double wEnthalpy = (41.85 - 1.006 * t) / (2501 + 1.86 * t) * 1000;

    // the saturation curve is sampled at temperatures cut to 0.1 °C (up to 0.1 g/kg here)
    const double saturationRow = RowOfColour(image, x, 20, axes.height - 21, black);
    EXPECT_NEAR(axes.G(saturationRow), ws, 0.15);
    const double rh50Row = RowOfColour(image, x, int(axes.Y(w50)) - 10, int(axes.Y(w50)) + 10, navy);
    ASSERT_GE(rh50Row, 0);
    EXPECT_NEAR(axes.G(rh50Row), w50, 2 / pxPerG);
    // an enthalpy line is a chord from its start on the saturation curve, found in 0.1 °C
    // steps, to the axis: it runs up to 0.2 g/kg above the slightly convex true line
    const double enthalpyRow = RowOfColour(image, x, int(axes.Y(wEnthalpy)) - 10,
                                           int(axes.Y(wEnthalpy)) + 10, enthalpyPink);
    ASSERT_GE(enthalpyRow, 0);
    EXPECT_NEAR(axes.G(enthalpyRow), wEnthalpy, 0.2);
}

TEST(CGXMollierControlChart, ScaleTopsAt28AndSaturationLeavesThroughTheTopNear30AndAHalf)
{
    const Axes axes{1400, 1000};
    const QImage image = Render(axes);
    // two rows under the top edge, the first black pixel from the left is the saturation curve
    const int row = int(axes.Y(28)) + 2;
    int column = -1;
    for (int x = int(axes.X(20)) + 1; x < int(axes.X(40)) && column < 0; ++x)
        if (IsColour(image, x, row, Qt::black) && !IsColour(image, x, row + 8, Qt::black))
            column = x;
    ASSERT_GE(column, 0);
    // textbook: 28 g/kg is saturated at 30 + (28 − 27.329) / (29.176 − 27.329) °C
    const double textbook = 30 + (axes.G(row) - kTextbookWs30) / (kTextbookWs31 - kTextbookWs30);
    EXPECT_NEAR(axes.T(column), textbook, 0.25);
    EXPECT_NEAR(axes.T(column), 30.4, 0.3);

    const Axes small{800, 600};
    RecordingPaintDevice device(small.width, small.height);
    Record(device, small);
    const std::vector<RecordedText> labels = HumidityLabels(device, small);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.back().text, QStringLiteral("28"));
}

TEST(CGXMollierControlChart, HumidityLabelsEveryTwoGramsAtLeast20PixelsApart)
{
    const Axes tall{800, 600};
    RecordingPaintDevice device(tall.width, tall.height);
    Record(device, tall);
    const std::vector<RecordedText> labels = HumidityLabels(device, tall);
    ASSERT_EQ(labels.size(), 15u);
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].text, QString::number(2 * i));
        // hung from 0.4 g/kg above its line
        EXPECT_NEAR(labels[i].rect.top(), tall.Y(2.0 * i + 0.4), 1.0);
    }

    const Axes low{800, 240}; // 2 g/kg = 14.3 px
    RecordingPaintDevice lowDevice(low.width, low.height);
    Record(lowDevice, low);
    const std::vector<RecordedText> lowLabels = HumidityLabels(lowDevice, low);
    ASSERT_GE(lowLabels.size(), 2u);
    EXPECT_LT(lowLabels.size(), 15u);
    EXPECT_EQ(lowLabels.front().text, QStringLiteral("0"));
    for (size_t i = 1; i < lowLabels.size(); ++i) {
        EXPECT_GE(lowLabels[i - 1].rect.top() - lowLabels[i].rect.top(), 20.0);
        EXPECT_LT(lowLabels[i - 1].rect.top() - lowLabels[i].rect.top(), 40.0) << "one dropped";
    }
}

// vertical lines of the temperature grid drawn with the pen of this colour, as temperatures
// (the right-hand axis and the 50 °C line coincide)
std::vector<double> GridTemperatures(const RecordingPaintDevice& device, const Axes& axes,
                                     const QColor& colour)
{
    std::set<double> temperatures;
    for (const RecordedShape& shape : device.ShapesWithPen(colour)) {
        const QRectF box = shape.path.boundingRect();
        if (shape.kind == RecordedShape::Kind::Line && box.width() == 0 && box.height() > 0
            && box.bottom() >= axes.Y(0))
            temperatures.insert(axes.T(box.left()));
    }
    return {temperatures.begin(), temperatures.end()};
}

TEST(CGXMollierControlChart, AxisTitlesStayWholeInsideTheChart)
{
    const QString temperatureTitle = QStringLiteral("TBS (°C)");
    for (const Axes axes : {Axes{400, 300}, Axes{600, 450}, Axes{800, 600}, Axes{1400, 900}}) {
        RecordingPaintDevice device(axes.width, axes.height);
        Record(device, axes);
        const QRectF chart(0, 0, axes.width, axes.height);
        for (const QString& title : {temperatureTitle, QStringLiteral("X (g/kg)")}) {
            const std::vector<RecordedText> drawn = device.TextsEqualTo(title);
            ASSERT_EQ(drawn.size(), 1u) << title.toStdString();
            EXPECT_TRUE(chart.contains(drawn.front().rect))
                << title.toStdString() << " cut on a chart " << axes.width << " wide";
        }
        // after the scale's last number, not over it
        const QRectF title = device.TextsEqualTo(temperatureTitle).front().rect;
        const std::vector<RecordedText> last = device.TextsEqualTo(QStringLiteral("50"));
        ASSERT_FALSE(last.empty());
        EXPECT_GE(title.left(), last.front().rect.right()) << axes.width;
    }
}

TEST(CGXMollierControlChart, TemperatureGridWholeDegreesOrOnlyFiveDegreesOnANarrowChart)
{
    const Axes wide{800, 600};
    RecordingPaintDevice device(wide.width, wide.height);
    Record(device, wide);
    const std::vector<double> black = GridTemperatures(device, wide, Qt::black);
    const std::vector<double> grey = GridTemperatures(device, wide, QColor(128, 128, 128));
    EXPECT_EQ(black.size(), 15u); // -20, -15 … 50
    EXPECT_GT(grey.size(), 50u);
    for (double t : grey)
        EXPECT_NEAR(t, std::round(t), 0.1) << "no half degrees";

    const Axes narrow{380, 300}; // 310 px for 70 °C
    RecordingPaintDevice narrowDevice(narrow.width, narrow.height);
    Record(narrowDevice, narrow);
    EXPECT_TRUE(GridTemperatures(narrowDevice, narrow, QColor(128, 128, 128)).empty());
    const std::vector<double> fives = GridTemperatures(narrowDevice, narrow, Qt::black);
    ASSERT_EQ(fives.size(), 15u);
    for (size_t i = 0; i < fives.size(); ++i)
        EXPECT_NEAR(fives[i], -20.0 + 5 * double(i), 0.25);
}

TEST(CGXMollierControlChart, EnthalpyLabelsOnEvenValuesWhereTheLineStartsOnTheSaturationCurve)
{
    const Axes axes{1400, 1000};
    RecordingPaintDevice device(axes.width, axes.height);
    Record(device, axes);
    std::set<int> labelled;
    for (const RecordedText& text : device.Texts()) {
        bool whole = false;
        const int h = text.text.toInt(&whole);
        if (!whole || text.rect.bottom() > axes.Y(0) || text.rect.left() > axes.X(50))
            continue; // temperature and humidity labels
        labelled.insert(h);
        EXPECT_EQ(h % 2, 0) << h;
        // the label ends 0.3 °C left of where its line leaves the saturation curve: that state's
        // textbook enthalpy is h kcal/kg
        const double t = axes.T(text.rect.right()) + 0.3;
        const double w = axes.G(text.rect.bottom());
        EXPECT_NEAR(TextbookEnthalpy(t, w), 4.185 * h, 2.0) << h;
        EXPECT_GT(text.rect.bottom(), axes.Y(28)) << "inside the chart";
    }
    // saturated air at the chart's corners: -20 °C, 0.63 g/kg is -4.4 kcal/kg; 30.4 °C, 28 g/kg
    // is 24.4 kcal/kg
    const std::set<int> expected{-4, -2, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};
    EXPECT_EQ(labelled, expected);
}

TEST(CGXMollierControlChart, WinterRedSummerBlueRunsBrokenAtSeasonAndNewRun)
{
    const Axes axes{800, 600};
    const QList<pnt> points{
        {0, 80, true, false},  {22, 30, true, false},   // winter run
        {28, 40, false, false}, {35, 40, false, false},  // summer run after a season change
        {24, 55, false, true}, {16, 90, false, false},  // new summer run
    };
    const QImage image = Render(axes, &points);
    SaveImageForReview(image, QStringLiteral("mollier-points-800x600"));
    const CGas gas;
    const auto at = [&](const pnt& point) {
        return QPointF(axes.X(point.temp), axes.Y(gas.GetHumidityRatio(point.temp, point.ur, 1.013)));
    };
    const auto middle = [&](int a, int b) { return ((at(points[a]) + at(points[b])) / 2).toPoint(); };
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    EXPECT_TRUE(ColourNear(image, middle(0, 1), red));
    EXPECT_FALSE(ColourNear(image, middle(1, 2), red));
    EXPECT_FALSE(ColourNear(image, middle(1, 2), blue));
    EXPECT_TRUE(ColourNear(image, middle(2, 3), blue));
    EXPECT_FALSE(ColourNear(image, middle(3, 4), blue));
    EXPECT_TRUE(ColourNear(image, middle(4, 5), blue));
}

// Outdoor air below the scale's -20 °C: the line is drawn up to the plot's left edge, not into the
// margin and the labels beside it.
TEST(CGXMollierControlChart, ALineFromBelowTheScaleStopsAtThePlotsEdge)
{
    const Axes axes{800, 600};
    const QList<pnt> points{{-26, 80, true, false}, {-8, 80, true, false}, {-8, 80, true, false}, {20, 30, true, false}};
    const QImage image = Render(axes, &points);
    const QColor red(255, 0, 0);
    const int plotLeft = int(axes.X(-20));
    EXPECT_EQ(CountPixelsOfColour(image.copy(0, 0, plotLeft - 1, axes.height), red), 0) << "nothing left of the plot";
    EXPECT_GT(CountPixelsOfColour(image.copy(plotLeft, 0, axes.width - plotLeft, axes.height), red), 100);
}

} // namespace
