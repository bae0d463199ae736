/*
 * Draws fan charts from made-up curve sets and checks the lines that end up on the chart control:
 * which curves are drawn, over what flow range, with how many points and in what colour. A test
 * fills a Sets with speed, efficiency, power and sound curves, hands its calls to a
 * ComefriFanChart and reads the result back by line kind. The families build on each other in that
 * order: the speed curves supply the reference and the top curve, the last efficiency line drawn
 * is the boundary for the power lines, and the top curve limits the sound lines.
 */
#include "sections/fans/ComefriFanChart.h"
#include "sections/fans/SyntheticFanCurves.h"

#include "charts/CGXFanGraphControl.h"

#include <gtest/gtest.h>

using fanlib::FanCurveSet;

using namespace synthetic_fan_curves;

namespace {

// Builds the chart with the settings the tests share and passes on whether drawing succeeded. The
// builder is gone on return, so a test that reads Reference(), Top() or Boundary() afterwards
// makes its own.
bool Draw(Sets& sets, CGXFanGraphControl& chart, double maxMotorKw = 3.0)
{
    ComefriFanChart builder(sets.Calls(), "NPL 400", 0, maxMotorKw);
    return builder.Draw(chart);
}

TEST(ComefriFanChart, SpeedCurvesUnder100PaAreLeftOutAndTheReferenceIsTheFirstFullCurveAfterTheSetsFirst)
{
    struct Case
    {
        const char* what;
        FanCurveSet set;
        // Fifteen curves go in, so 14 means that the one dipping curve was left out.
        int drawn;
        double referenceValue; // 0: no reference
        double referenceBefore;
    };
    FanCurveSet allFull = LevelSpeedCurves();
    FanCurveSet secondDips = allFull;
    secondDips.curves[1] = DippingCurve(1100);
    FanCurveSet firstDips = allFull;
    firstDips.curves[0] = DippingCurve(1000);
    // Speeds run from 1000 to 2400 and every curve dips, so none can serve as the reference, while
    // curve 14 at 2400 is still the top.
    FanCurveSet allDip;
    for (int k = 0; k < 15; ++k)
        allDip.curves[std::size_t(k)] = DippingCurve(1000 + 100 * k);
    const Case cases[] = {
        {"curve 0 drawn holds the status before it; curve 1 replaces it, later ones do not", allFull, 15, 1100, 10000},
        {"a curve with one point under 100 Pa is neither drawn nor the reference", secondDips, 14, 1200, 1000},
        {"the first curve not drawn: the next full curve is the reference", firstDips, 14, 1100, 1000},
        {"no full curve: the reference stays empty", allDip, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sets sets;
        sets.speed = c.set;
        ComefriFanChart builder(sets.Calls(), "NPL 400", 0, 3.0);
        CGXFanGraphControl chart;
        EXPECT_TRUE(builder.Draw(chart));
        const QList<linea> speed = LinesOfKind(chart, kSpeedKind);
        EXPECT_EQ(speed.size(), c.drawn);
        EXPECT_EQ(builder.Reference().curve.value, c.referenceValue);
        EXPECT_EQ(builder.Reference().before, c.referenceBefore);
        EXPECT_EQ(builder.Top().curve.value, 2400) << "the top is curve 14 whether drawn or not";
        for (const linea& line : speed) {
            EXPECT_EQ(line.punti.size(), 10);
            EXPECT_EQ(line.colore, colorRefFromRgb(0, 0, 0));
            EXPECT_EQ(line.posValore, 1);
            EXPECT_TRUE(line.mostraValore);
        }
    }
}

TEST(ComefriFanChart, EachFamilyStopsOneStepShortOfItsCurvesEnd)
{
    Sets sets;
    sets.efficiency = SetOf({Curve(60, 0, 3000, 800)});
    sets.power = SetOf({Curve(1.5, 4000, 8000, 1000)});
    sets.sound = SetOf({Curve(70, 0, 10000, 1200)});
    CGXFanGraphControl chart;
    ASSERT_TRUE(Draw(sets, chart));

    // A curve is sampled in equal steps from its start, and its end is left out. The efficiency
    // line from 0 to 3000 in 30 steps of 100 ends at 2900, the power line from 4000 to 8000 in 40
    // steps of 100 at 7900, and the sound line from 0 to 10 000 in 20 steps of 500 at 9500.
    struct Family
    {
        int kind;
        qsizetype points;
        double lastX;
        quint32 colour;
        int placement;
    };
    const Family families[] = {
        {kSpeedKind, 10, 9000, colorRefFromRgb(0, 0, 0), 1},      // 9/10
        {kEfficiencyKind, 30, 2900, colorRefFromRgb(0, 255, 0), 1}, // 29/30
        {kPowerKind, 40, 7900, colorRefFromRgb(255, 0, 0), 0},      // 39/40
        {kSoundKind, 20, 9500, colorRefFromRgb(0, 0, 128), 1},     // 19/20
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.kind);
        const QList<linea> lines = LinesOfKind(chart, family.kind);
        // front() on an empty list is undefined, so an absent family has to stop the test here.
        ASSERT_FALSE(lines.isEmpty());
        const linea& line = lines.front();
        EXPECT_EQ(line.punti.size(), family.points);
        EXPECT_DOUBLE_EQ(line.punti.back().x, family.lastX);
        EXPECT_EQ(line.colore, family.colour);
        EXPECT_EQ(line.posValore, family.placement);
        EXPECT_TRUE(line.mostraValore);
    }
}

TEST(ComefriFanChart, WithoutAReferenceOnlyPointsLeftOfZeroFlowAreLeftOut)
{
    Sets sets;
    // With all speed curves dipping under 100 Pa there is no reference to keep the line above, so
    // zero flow is the limit that is left. Of the 30 samples in steps of 100 from -1000, the ten
    // from -1000 to -100 drop out and the 20 from 0 to 1900 stay.
    for (int k = 0; k < 15; ++k)
        sets.speed.curves[std::size_t(k)] = DippingCurve(1000 + 100 * k);
    sets.efficiency = SetOf({Curve(60, -1000, 2000, 300)});
    CGXFanGraphControl chart;
    ASSERT_TRUE(Draw(sets, chart));
    const QList<linea> lines = LinesOfKind(chart, kEfficiencyKind);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].punti.size(), 20) << "x = -1000 ... -100 left out, 0 ... 1900 kept";
    EXPECT_EQ(lines[0].punti.front().x, 0.0);
}

TEST(ComefriFanChart, AnEfficiencyLineUnderTheReferenceStartsWhereItRisesAboveIt)
{
    Sets sets;
    // under the 300 Pa reference up to 250 m³/h (y = 0.8 x + 100)
    sets.efficiency = SetOf({Curve(55, 0, 3000, 100, 0.8)});
    CGXFanGraphControl chart;
    ASSERT_TRUE(Draw(sets, chart));
    const QList<linea> lines = LinesOfKind(chart, kEfficiencyKind);
    ASSERT_EQ(lines.size(), 1);
    // the first sample steps on 100 m³/h at a time to 300, where 340 Pa clears the reference;
    // samples left of it are skipped
    EXPECT_EQ(lines[0].xMin, 300.0);
    EXPECT_EQ(lines[0].punti.front().x, 300.0);
    EXPECT_EQ(lines[0].punti[1].x, 300.0);
    // The sample at 0 has moved to 300, those at 100 and 200 are skipped, and the 27 from 300 to
    // 2900 follow: 28 points, with x = 300 twice.
    EXPECT_EQ(lines[0].punti.size(), 28);
}

TEST(ComefriFanChart, PowerLinesEndAtTheFirstAboveTheLargestMotor)
{
    Sets sets;
    // The order matters: 5.5 kW is above the 3.0 kW limit and ends the pass, so the 2.2 kW line
    // behind it is lost although it would fit.
    sets.power = SetOf({Curve(1.1, 4000, 8000, 900), Curve(5.5, 4000, 8000, 1000), Curve(2.2, 4000, 8000, 1100)});
    CGXFanGraphControl chart;
    ASSERT_TRUE(Draw(sets, chart, 3.0));
    const QList<linea> lines = LinesOfKind(chart, kPowerKind);
    ASSERT_EQ(lines.size(), 1) << "2.2 kW after 5.5 kW is not drawn";
    EXPECT_EQ(lines[0].valore, 1.1);
}

TEST(ComefriFanChart, APowerLineIsCutBackWhereTheBoundaryRisesAboveIt)
{
    Sets sets;
    // the boundary (the last efficiency line drawn) rising as 0.00002 x² over 0 to 9000 m³/h
    sets.efficiency = SetOf({Curve(60, 0, 9000, 0, 0, 0.00002)});
    // falling from 1100 Pa at 4000 m³/h; the two meet at 6514 m³/h
    sets.power = SetOf({Curve(2.2, 4000, 8000, 1500, -0.1)});
    CGXFanGraphControl chart;
    ASSERT_TRUE(Draw(sets, chart));
    const QList<linea> lines = LinesOfKind(chart, kPowerKind);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].xMin, 4000.0);
    // the sample at 6600 steps back to 6500, where the line is above the boundary again, and
    // the line ends there
    EXPECT_EQ(lines[0].xMax, 6500.0);
    // The 26 samples from 4000 to 6500, plus the one moved back from 6600, where the line is at
    // 840 Pa and the boundary at 871 Pa. At 6500 they are at 850 and 845 Pa.
    ASSERT_EQ(lines[0].punti.size(), 27);
    EXPECT_EQ(lines[0].punti[25].x, 6500.0);
    EXPECT_EQ(lines[0].punti[26].x, 6500.0);
}

TEST(ComefriFanChart, ASoundLineAboveTheTopCurveIsBrokenAndItsFirstPieceLosesItsLabel)
{
    Sets sets;
    // a hump above the 1600 Pa top curve between 1838 and 8162 m³/h
    sets.sound = SetOf({Curve(72, 0, 10000, 1000, 0.4, -0.00004), Curve(74, 0, 10000, 1000, 0.1)});
    CGXFanGraphControl chart;
    ASSERT_TRUE(Draw(sets, chart));
    const QList<linea> lines = LinesOfKind(chart, kSoundKind);
    ASSERT_EQ(lines.size(), 3);

    EXPECT_EQ(lines[0].valore, 72);
    EXPECT_FALSE(lines[0].mostraValore) << "the piece before the break";
    // Samples are 500 m³/h apart. Those at 0, 500, 1000 and 1500 lie under the top; at 2000 the
    // hump reaches 1640 Pa and the line breaks.
    EXPECT_EQ(lines[0].punti.size(), 4);
    EXPECT_EQ(lines[0].xMin, 0.0);
    EXPECT_EQ(lines[0].xMax, 1500.0);

    EXPECT_EQ(lines[1].valore, 72);
    EXPECT_TRUE(lines[1].mostraValore) << "the piece after it";
    // At 8000 the hump is still at 1640 Pa and at 8500 it is down to 1510 Pa, so 8500, 9000 and
    // 9500 make up the second piece.
    EXPECT_EQ(lines[1].punti.size(), 3);
    EXPECT_EQ(lines[1].xMin, 8500.0);
    EXPECT_EQ(lines[1].xMax, 1500.0) << "its end stays where the break put it";

    // rising through the top at 6000 m³/h: one piece, without its label
    EXPECT_EQ(lines[2].valore, 74);
    EXPECT_FALSE(lines[2].mostraValore);
    // 1000 + 0.1 x is level with the 1600 Pa top at 6000, which is still drawn: 13 samples from 0
    // to 6000. The next one, at 6500, would be at 1650 Pa.
    EXPECT_EQ(lines[2].punti.size(), 13);
    EXPECT_EQ(lines[2].xMax, 6000.0);
}

TEST(ComefriFanChart, AFailedCallEndsTheChartWithTheEarlierPassesCurves)
{
    struct Case
    {
        const char* what;
        // Names the member of Sets whose status turns negative, so a case picks the pass that
        // fails.
        FanCurveSet Sets::*failing;
        // Lines left by the passes before the failing one: 15 speed curves, then one more for the
        // efficiency pass and one for the power pass.
        qsizetype lines;
    };
    const Case cases[] = {
        {"speed curves", &Sets::speed, 0},
        {"efficiency lines", &Sets::efficiency, 15},
        {"power lines", &Sets::power, 16},
        {"sound lines", &Sets::sound, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sets sets;
        sets.efficiency = SetOf({Curve(60, 0, 3000, 800)});
        sets.power = SetOf({Curve(1.5, 4000, 8000, 1000)});
        sets.sound = SetOf({Curve(70, 0, 10000, 1200)});
        (sets.*c.failing).status = -3.0;
        CGXFanGraphControl chart;
        EXPECT_FALSE(Draw(sets, chart));
        EXPECT_EQ(chart.Lines().size(), c.lines);
    }
    // a negative answer fails even with a valid set
    Sets sets;
    ComefriFanChart::Calls calls = sets.Calls();
    // Fails by its return value alone, leaving a default set behind. No efficiency line was given
    // to this Sets, so the 15 speed curves are what remains on the chart.
    calls.power = [](const std::string&, FanCurveSet& set) {
        set = {};
        return -1;
    };
    CGXFanGraphControl chart;
    EXPECT_FALSE(ComefriFanChart(calls, "NPL 400", 0, 3.0).Draw(chart));
    EXPECT_EQ(chart.Lines().size(), 15);
}

TEST(ComefriFanChart, LinesThatNeverCrossTheReferenceOrTheBoundaryStopWithinTheBound)
{
    Sets sets;
    // the reference at 1000 Pa as far as any flow goes: the efficiency line under it steps on
    // 10 000 times and takes the flow it reached
    for (int k = 0; k < 15; ++k)
        sets.speed.curves[std::size_t(k)] = Curve(1000 + 100 * k, 0, 1e12, 1000 + 10 * k);
    // The first sample starts at 0 and moves on in steps of 100 m³/h; 10 000 of them make the 1
    // 000 000 m³/h expected below.
    sets.efficiency = SetOf({Curve(60, 0, 3000, 500)});
    CGXFanGraphControl chart;
    ASSERT_TRUE(Draw(sets, chart));
    const QList<linea> efficiency = LinesOfKind(chart, kEfficiencyKind);
    ASSERT_EQ(efficiency.size(), 1);
    EXPECT_EQ(efficiency[0].punti.front().x, 1e6);

    // a boundary above a power line as far back as any flow goes
    Sets backwards;
    backwards.efficiency = SetOf({Curve(60, -1e12, 1e12, 1500)});
    // The first power sample, at 4000, steps back 100 m³/h at a time under the 1500 Pa boundary
    // without getting above it, and 10 000 steps end at -996 000 m³/h.
    backwards.power = SetOf({Curve(1.5, 4000, 8000, 1000)});
    CGXFanGraphControl second;
    ComefriFanChart builder(backwards.Calls(), "NPL 400", 0, 3.0);
    ASSERT_TRUE(builder.Draw(second));
    EXPECT_EQ(builder.Boundary().curve.value, 60);
    EXPECT_TRUE(LinesOfKind(second, kPowerKind).isEmpty()) << "its one step back ends 1 000 000 m³/h left";
}

} // namespace
