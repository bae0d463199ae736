/*
 * Draws a fan's chart from synthetic curve sets and checks which lines reach the chart control, in
 * what order, and what stays away when a library call fails or the maker has no curves to show.
 * The fixture prepares one fan in an offer; Draw passes it the curve calls of sets and a reply
 * function that records each request. The tests then read the chart, sets.seriesFlag and
 * chartRequests. The last test goes through DrawViewSymbol and the loaded fan archives instead,
 * and also bounds the drawing time.
 */
#include "sections/fans/CVentMandata.h"
#include "sections/fans/SyntheticFanCurves.h"

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "platform/fanlib/FanCatalogue.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

using namespace synthetic_fan_curves;

namespace {

// A fan of three at the second place of a 9000 m³/h unit, chosen at 812.9 Pa.
class CVentMandataChartTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Placed first so that the fan becomes the second section; the picture name 2-41.emf
        // expected further down depends on that place.
        Add(offer, 16);
        fan = &Place(offer, std::make_unique<CVentMandata>());
        offer.RenumberSections(false);
        offer.EditUnit().m_nAirFlow = 9000;
        fan->m_nFanCount = 3;
        fan->chosenFan.modelCode = "NPL 400";
        fan->chosenFan.series = "NPL";
        fan->chosenFan.maxMotorKw = 3.0f;
        // The fraction matters: the chart is expected to show 812, so rounding to 813 would be
        // noticed.
        fan->chosenFan.requiredPressurePa = 812.9;
        // One curve in each of these three families, beside the 15 speed lines sets gives by
        // itself, lets a test tell from the count how far a drawing got: 15 after the speed
        // curves, 19 with all families and the operating point.
        sets.efficiency = SetOf({Curve(60, 0, 3000, 800)});
        sets.power = SetOf({Curve(1.5, 4000, 8000, 1000)});
        sets.sound = SetOf({Curve(70, 0, 10000, 1200)});
    }

    void Draw(CGXFanGraphControl* chart)
    {
        fan->DrawFanChart(chart, sets.Calls(), [this](const QString& request) {
            chartRequests.append(request);
            // The empty reply stands for a library that sent nothing back; the request is still
            // recorded.
            return QString();
        });
    }

    static void ExpectOperatingPoint(const linea& line)
    {
        // The size is asserted before punti[0] is read. A fatal failure leaves this helper only,
        // so the calling test runs on.
        ASSERT_EQ(line.punti.size(), 1);
        EXPECT_EQ(line.punti[0].x, 9000.0) << "the whole part's flow, for three fans";
        EXPECT_EQ(line.punti[0].y, 812.0);
        EXPECT_EQ(line.valore, 0.0);
        EXPECT_EQ(line.xMin, 0.0);
        EXPECT_EQ(line.xMax, 0.0);
        EXPECT_EQ(line.tipo, 3);
        EXPECT_EQ(line.colore, colorRefFromRgb(255, 0, 0));
        EXPECT_EQ(line.posValore, 1);
        EXPECT_FALSE(line.mostraValore);
    }

    COffer offer;
    // Points into the section handed over to offer, so it is valid only as long as that section
    // stays there.
    CVentMandata* fan = nullptr;
    Sets sets;
    QStringList chartRequests;
};

TEST_F(CVentMandataChartTest, AComefriFanDrawsItsFourFamiliesThenItsOperatingPoint)
{
    CGXFanGraphControl chart;
    Draw(&chart);
    ASSERT_EQ(chart.Lines().size(), 15 + 3 + 1);
    ExpectOperatingPoint(chart.Lines().back());
    EXPECT_EQ(sets.seriesFlag, 0);
    EXPECT_TRUE(chart.nomeImmagine.isEmpty());
    EXPECT_TRUE(chartRequests.isEmpty());

    Draw(nullptr);
    EXPECT_EQ(sets.seriesFlag, 0) << "no chart, no call";
}

TEST_F(CVentMandataChartTest, OnlyTheSeriesWithItsOwnSoundLinesPassesOne)
{
    // The match is exact: lower case, a trailing space or an empty series all give 0.
    const std::pair<const char*, int> cases[] = {{"AFE", 1}, {"afe", 0}, {"AFE ", 0}, {"PTE", 0}, {"", 0}};
    for (const auto& [series, flag] : cases) {
        fan->chosenFan.series = series;
        CGXFanGraphControl chart;
        Draw(&chart);
        EXPECT_EQ(sets.seriesFlag, flag) << series;
    }
}

TEST_F(CVentMandataChartTest, AFailedCallKeepsTheCurvesBeforeItAndAddsNoOperatingPoint)
{
    // Efficiency is asked for after speed, so the 15 speed lines are already on the chart when
    // this call fails; power, sound and the operating point no longer follow.
    sets.efficiency.status = -3.0;
    CGXFanGraphControl chart;
    Draw(&chart);
    EXPECT_EQ(chart.Lines().size(), 15);
    for (const linea& line : chart.Lines())
        EXPECT_EQ(line.tipo, kSpeedKind);
}

TEST_F(CVentMandataChartTest, OtherMakersShowOnlyTheOperatingPoint)
{
    for (int maker : {2, CVentMandata::kMakerNicotra, 0}) {
        SCOPED_TRACE(maker);
        fan->selection.maker = maker;
        // A value the curve calls do not pass in these tests, so finding it unchanged shows that
        // none of them ran.
        sets.seriesFlag = -1;
        CGXFanGraphControl chart;
        Draw(&chart);
        ASSERT_EQ(chart.Lines().size(), 1);
        ExpectOperatingPoint(chart.Lines().front());
        EXPECT_EQ(sets.seriesFlag, -1) << "no record-library call";
    }
}

TEST_F(CVentMandataChartTest, AZiehlAbeggFanShowsTheLibrarysPictureWhichLaterCurvesLeaveInPlace)
{
    const QTemporaryDir bitmaps;
    const QString savedBitmaps = theApp.m_strBmpPath;
    theApp.m_strBmpPath = bitmaps.path();
    offer.EditUnits().m_nIdUnitRow = 41;
    fan->selection.maker = CVentMandata::kMakerZiehlAbegg;
    CGXFanGraphControl chart;
    Draw(&chart);
    // Put back before the first assertion, since a failed ASSERT returns at once and would leave
    // the global path on a deleted folder.
    theApp.m_strBmpPath = savedBitmaps;

    ASSERT_EQ(chartRequests.size(), 1);
    EXPECT_TRUE(chartRequests[0].contains(u"\"cmd\" : \"get_chart\""));
    EXPECT_EQ(chart.nomeImmagine, bitmaps.filePath(QStringLiteral("Z/2-41.emf"))) << "also when nothing came back";
    EXPECT_TRUE(chart.Lines().isEmpty()) << "not even the operating point";

    // The same chart is drawn on again: it had no lines, so 15 + 3 + 1 gives 19, and the picture
    // name must survive.
    fan->selection.maker = CVentMandata::kMakerComefri;
    Draw(&chart);
    EXPECT_EQ(chart.nomeImmagine, bitmaps.filePath(QStringLiteral("Z/2-41.emf")));
    EXPECT_EQ(chart.Lines().size(), 19) << "added, nothing taken away";
}

// Every housed fan of the sample catalogue at a duty it makes: its speed curve 7 at mid range.
TEST_F(CVentMandataChartTest, EverySampleModelChartsAtADutyItMeets)
{
    ASSERT_EQ(ComefriLibrary::LoadArchives(DataPath(QStringLiteral("/database"))), 0);
    ASSERT_EQ(ComefriLibrary::Initialise(), 0);
    const auto catalogue = fanlib::FanCatalogue::current();
    ASSERT_TRUE(catalogue);
    fan->m_nFanCount = 1;
    qint64 slowestUs = 0;
    for (const fanlib::CatalogueFan& model : catalogue->fans()) {
        SCOPED_TRACE(model.modelCode);
        fanlib::FanCurveSet speed;
        ASSERT_EQ(ComefriLibrary::SpeedCurves(model.modelCode, speed), 0);
        // A point read off the model's own speed curve is a duty it can reach, so the search has
        // to offer the model.
        const fanlib::FanCurve& curve = speed.curves[7];
        fanlib::FanSearchRequest request;
        request.flowM3h = (curve.xFrom + curve.xTo) / 2;
        request.pressurePa = curve.at(request.flowM3h);
        request.density = request.secondDensity = 1.204;
        request.series = model.series;
        const int found = ComefriLibrary::Search(request);
        bool chosen = false;
        // Each candidate overwrites chosenFan; the loop stops at the model's own code, which
        // leaves that candidate in the fan for the drawing.
        for (int i = 0; i < found && !chosen; ++i) {
            ASSERT_EQ(ComefriLibrary::Candidate(fan->chosenFan, i), 0);
            chosen = fan->chosenFan.modelCode == model.modelCode;
        }
        ASSERT_TRUE(chosen);
        // The unit holds whole m³/h, so the expected x below is cut the same way: 4321.7 would
        // become 4321.
        offer.EditUnit().m_nAirFlow = int(request.flowM3h);

        CGXFanGraphControl chart;
        QElapsedTimer timer;
        timer.start();
        fan->DrawViewSymbol(&chart);
        slowestUs = std::max(slowestUs, timer.nsecsElapsed() / 1000);

        ASSERT_FALSE(chart.Lines().isEmpty());
        const linea& point = chart.Lines().back();
        ASSERT_EQ(point.punti.size(), 1) << "the operating point comes last: no call failed";
        EXPECT_EQ(point.punti[0].x, double(int(request.flowM3h)));
        EXPECT_EQ(point.punti[0].y, std::trunc(request.pressurePa));
        EXPECT_EQ(LinesOfKind(chart, kSpeedKind).size(), 15) << "the engine keeps them above 100 Pa";
        EXPECT_FALSE(LinesOfKind(chart, kEfficiencyKind).isEmpty());
        EXPECT_FALSE(LinesOfKind(chart, kSoundKind).isEmpty());
        // the ratings rise: the lines drawn are those up to the largest motor
        int powerLines = 0;
        for (const linea& line : chart.Lines()) {
            // The size test keeps one-point lines, such as the operating point, out of the count
            // of power curves.
            if (line.tipo == kPowerKind && line.punti.size() > 1) {
                ++powerLines;
                EXPECT_LE(line.valore, fan->chosenFan.maxMotorKw);
            }
            for (const CDPoint& p : line.punti)
                EXPECT_GE(p.y, 100.0) << line.tipo << " " << line.valore;
        }
        EXPECT_GT(powerLines, 0);
    }
    RecordProperty("slowest_chart_us", int(slowestUs));
    // a few milliseconds alone; the bound leaves room for an unoptimised build sharing the machine
    EXPECT_LT(slowestUs, 250000) << "a chart takes a few milliseconds";
}

} // namespace
