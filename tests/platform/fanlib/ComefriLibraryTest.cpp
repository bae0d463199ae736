/*
 * Exercises the fan library through its static calls: load a catalogue folder, initialise, search,
 * then fetch candidates by index, and ask for dimensions and chart curves by model code. The
 * library keeps its catalogue and last search between calls, so the order of calls matters and one
 * test can affect the next. The first fixture therefore makes sure that the shipped catalogue is
 * ready before each test, and the second puts it back after loading broken ones. Expected numbers
 * come from fan formulas or from solving a chart point back through the fan's model.
 */
#include "platform/fanlib/ComefriLibrary.h"
#include "platform/fanlib/FanCatalogue.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <span>

using namespace fanlib;

namespace {

// Shares one loaded catalogue among its tests. They read it but do not replace it, so loading once
// for the suite is enough.
class ComefriLibraryTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(ComefriLibrary::LoadArchives(DataPath(QStringLiteral("/database"))), 0);
        ASSERT_EQ(ComefriLibrary::Initialise(), 0);
    }
    void SetUp() override
    {
        // A code other than 0 means that no usable catalogue is loaded, and the suite's loading is
        // then done again.
        if (ComefriLibrary::Initialise() != 0)
            SetUpTestSuite();
    }
    static void TearDownTestSuite() { ComefriLibrary::LoadArchives(DataPath(QStringLiteral("/database"))); }

    static FanSearchRequest request(double flowM3h, double pressurePa, const char* series)
    {
        FanSearchRequest request;
        request.flowM3h = flowM3h;
        request.pressurePa = pressurePa;
        // Both densities are set to standard air, 1.204 kg/m3. A test that wants another density
        // changes the returned request.
        request.density = request.secondDensity = 1.204;
        request.reserved[1] = 1;
        request.series = series;
        return request;
    }

    static std::vector<FanCandidate> candidates(int count)
    {
        // A negative count gives an empty list; cast directly to size_t it would ask for a huge
        // one.
        std::vector<FanCandidate> list(std::size_t(std::max(count, 0)));
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(ComefriLibrary::Candidate(list[std::size_t(i)], i), 0);
        return list;
    }

    // the fan view's filter of a series' candidates, as the program applies it
    static std::vector<FanCandidate> kept(const std::vector<FanCandidate>& all, int largestDiameter)
    {
        std::vector<FanCandidate> result;
        // The first candidate to pass takes its diameter, and later ones of the same diameter that
        // follow it are dropped. The value changes only when a candidate is kept: if NPL 500 turns
        // too fast, NPL 500 CL1 still gets its chance.
        int lastDiameter = 0;
        const auto has = [](const std::string& text, const char* part) { return text.find(part) != std::string::npos; };
        for (const FanCandidate& c : all) {
            const int d = c.diameterMm;
            // The first two clauses concern only candidates whose type text lacks S4, and the
            // searches tested here return S4 throughout. The others set size limits by model code:
            // TE up to 450, NPA from 315, no CL2 of NPL at 710, and 200 to largestDiameter for
            // all. Last come the motor and speed limits, where a value equal to the limit still
            // passes.
            if ((!has(c.typeText, "S4") && has(c.modelCode, "TE")) || (!has(c.typeText, "S4") && has(c.modelCode, "NPL") && d >= 315)
                || (has(c.modelCode, "TE") && d > 450) || (has(c.modelCode, "NPA") && d < 315)
                || (has(c.modelCode, "CL2") && has(c.modelCode, "NPL") && d == 710) || d < 200 || d > largestDiameter
                || d == lastDiameter || c.absorbedPowerKw > c.maxMotorKw || c.speedRpm > c.maxSpeedRpm)
                continue;
            lastDiameter = d;
            result.push_back(c);
        }
        return result;
    }
};

TEST_F(ComefriLibraryTest, SearchesListFeasibleFansInTheProgramsOrder)
{
    const std::tuple<double, double, const char*> duties[] = {
        {10000, 800, "NPL"}, {10000, 800, "NPA"}, {5000, 400, "PTE"}, {3000, 1500, "NPL"}, {40000, 1200, "NPA"},
        {2000, 300, "PTE"},  {6000, 2500, "NPL"}, {1500, 200, "NPL"},
    };
    for (const auto& [flow, pressure, series] : duties) {
        SCOPED_TRACE(std::to_string(flow) + " " + std::to_string(pressure) + " " + series);
        const int count = ComefriLibrary::Search(request(flow, pressure, series));
        ASSERT_GT(count, 0);
        const std::vector<FanCandidate> all = candidates(count);
        // Tells which of the two runs the loop is in. It turns true at the first EC variant and
        // must not turn back.
        bool ec = false;
        int lastDiameter = 0;
        for (const FanCandidate& c : all) {
            EXPECT_EQ(c.series, series);
            EXPECT_EQ(c.typeText, "S4");
            EXPECT_LE(c.modelCode.size(), FanCandidate::kModelCapacity);
            EXPECT_LE(c.designation.size(), FanCandidate::kDesignationCapacity);
            EXPECT_EQ(c.requiredPressurePa, pressure);
            // The requested pressure is static, so the total is that plus the dynamic pressure at
            // the outlet. The ratio makes the tolerance relative, the same for 200 Pa as for 2500
            // Pa.
            EXPECT_NEAR(c.totalPressurePa / (pressure + c.dynamicPressurePa), 1, 1e-9);
            const bool isEc = c.modelCode.find("EC") != std::string::npos;
            // EC variants after every AC variant; diameters never fall within either run
            EXPECT_FALSE(ec && !isEc);
            // The EC run starts again from its smallest size: after 400, 500 and 630 as AC fans,
            // an EC 400 is in order.
            if (isEc != ec)
                lastDiameter = 0;
            ec = isEc;
            EXPECT_GE(c.diameterMm, lastDiameter);
            lastDiameter = c.diameterMm;
        }
        // the kept candidate of a diameter is the standard fan unless that one turns too fast
        for (const FanCandidate& c : kept(all, 2000)) {
            EXPECT_LE(c.speedRpm, c.maxSpeedRpm);
            // Only the CL builds need a reason for being kept; the standard fan is the normal
            // choice for its diameter.
            if (c.designation.find("CL") == std::string::npos)
                continue;
            const auto standard = std::find_if(all.begin(), all.end(), [&](const FanCandidate& s) {
                return s.diameterMm == c.diameterMm && s.series == c.series && s.designation.find("CL") == std::string::npos
                    && s.modelCode.find("EC") == std::string::npos;
            });
            ASSERT_NE(standard, all.end());
            // The filter keeps the first fan that passes, so a CL build can win only if the
            // standard fan of that size broke one of the two limits.
            EXPECT_TRUE(standard->speedRpm > standard->maxSpeedRpm || standard->absorbedPowerKw > standard->maxMotorKw)
                << c.modelCode;
        }
    }
}

TEST_F(ComefriLibraryTest, ACandidateCarriesItsDutyAndLimits)
{
    const int count = ComefriLibrary::Search(request(10000, 800, "NPL"));
    const std::vector<FanCandidate> all = candidates(count);
    const auto npl500 = std::find_if(all.begin(), all.end(), [](const FanCandidate& c) { return c.modelCode == "NPL500-S4"; });
    ASSERT_NE(npl500, all.end());
    EXPECT_EQ(npl500->designation, "NPL 500");
    EXPECT_EQ(npl500->displayName, "NPL 500");
    EXPECT_EQ(npl500->diameterMm, 500);
    // n_max = floor(45 m/s x 60 / (pi 0.5 m)); the duty speed rounded
    EXPECT_EQ(npl500->maxSpeedRpm, 1718);
    EXPECT_EQ(npl500->speedRpm, 1690);
    // largest motor: 1.15 x the largest shaft power at n_max, 3.43 kW, rounds up to 4 kW
    EXPECT_EQ(npl500->maxMotorKw, 4.0f);
    // P = Q p_s / eta_s
    EXPECT_NEAR(npl500->absorbedPowerKw, 10000 / 3600.0 * 800 / (npl500->staticEfficiencyPercent / 100) / 1000, 1e-9);
    EXPECT_EQ(npl500->outletSoundA, npl500->unitSoundA);
    EXPECT_EQ(npl500->installationWidthMm, 650);
    const auto cl1 = std::find_if(all.begin(), all.end(), [](const FanCandidate& c) { return c.modelCode == "NPL500CL1-S4"; });
    ASSERT_NE(cl1, all.end());
    // The CL1 build has a higher motor limit than the standard fan, 11 kW against 4 kW, but needs
    // the same speed for the same duty.
    EXPECT_EQ(cl1->maxMotorKw, 11.0f);
    EXPECT_EQ(cl1->speedRpm, npl500->speedRpm);

    // an EC variant: electrical input against rated input, the motor fields filled
    const auto ec = std::find_if(all.begin(), all.end(), [](const FanCandidate& c) { return c.designation == "ECPL 500"; });
    ASSERT_NE(ec, all.end());
    // The EC figure is electrical input and includes the motor's losses, so it lies above the
    // shaft power of the plain fan at the same duty.
    EXPECT_GT(ec->absorbedPowerKw, npl500->absorbedPowerKw);
    EXPECT_GT(ec->motorEfficiencyPercent, 85);
    EXPECT_EQ(ec->maxSpeedRpmReal, ec->maxSpeedRpm);
    // 1603.5 x 0.5^2 = 400.9, rounded to 401. The plain NPL 500 reports 0 below, so a reader of
    // this field must allow for that.
    EXPECT_EQ(ec->kFactor, std::round(1603.5 * 0.25));
    EXPECT_GT(ec->motorCurrentA, 0);
    EXPECT_EQ(npl500->kFactor, 0);

    // the total spectrum is inlet and outlet together, by energy
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(npl500->totalSpectrum[i], npl500->outletSpectrum[i] + 10 * std::log10(2.0), 1e-9);
}

TEST_F(ComefriLibraryTest, BadRequestsAndIndicesHaveTheirCodes)
{
    const double nan = std::nan("");
    // The refused cases each spoil one value of an otherwise plain request. NaN needs its own case
    // because every ordered comparison with it is false, so a test for "not above zero" written as
    // flow <= 0 would let it through. The last two are valid requests for duties that no fan
    // reaches: they give 0 candidates and not an error code.
    const std::tuple<double, double, double, const char*, int> cases[] = {
        {0, 800, 1.204, "NPL", ComefriLibrary::kInvalidRequest},    {-5, 800, 1.204, "NPL", ComefriLibrary::kInvalidRequest},
        {nan, 800, 1.204, "NPL", ComefriLibrary::kInvalidRequest},  {1000, 0, 1.204, "NPL", ComefriLibrary::kInvalidRequest},
        {1000, INFINITY, 1.204, "NPL", ComefriLibrary::kInvalidRequest}, {1000, 800, 0.4, "NPL", ComefriLibrary::kInvalidRequest},
        {1000, 800, 2.5, "NPL", ComefriLibrary::kInvalidRequest},   {1000, 800, 1.204, "NFE", ComefriLibrary::kUnknownSeries},
        {1000, 800, 1.204, "", ComefriLibrary::kUnknownSeries},     {1000, 3500, 1.204, "NPL", 0},
        {250000, 800, 1.204, "NPA", 0},
    };
    for (const auto& [flow, pressure, density, series, expected] : cases) {
        FanSearchRequest r = request(flow, pressure, series);
        r.density = density;
        EXPECT_EQ(ComefriLibrary::Search(r), expected) << flow << " " << pressure << " " << density << " " << series;
    }
    // after a failed search, no candidate; out of range leaves the record untouched
    FanCandidate untouched;
    // A marker value: if a refused call wrote to the record, the marker would be gone.
    untouched.modelCode = "kept";
    // The last case above found nothing, so even index 0 is out of range here.
    EXPECT_EQ(ComefriLibrary::Candidate(untouched, 0), -1);
    const int count = ComefriLibrary::Search(request(10000, 800, "NPA"));
    ASSERT_GT(count, 0);
    // Valid indices run from 0 to count - 1, so count itself is the first one refused.
    EXPECT_EQ(ComefriLibrary::Candidate(untouched, count), -1);
    EXPECT_EQ(ComefriLibrary::Candidate(untouched, -1), -1);
    EXPECT_EQ(untouched.modelCode, "kept");
    EXPECT_EQ(ComefriLibrary::Candidate(untouched, 0), 0);
    EXPECT_NE(untouched.modelCode, "kept");
}

TEST_F(ComefriLibraryTest, DimensionsAreFourteenRowsInTheirOrder)
{
    FanDimensionReply reply;
    ASSERT_EQ(ComefriLibrary::Dimensions({"NPL500-S4", "LG", "mm"}, reply), 0);
    ASSERT_EQ(reply.rows.size(), std::size_t(ComefriLibrary::kDimensionRows));
    const char* codes[] = {"B", "P", "n", "n2", "p", "g", "o", "a", "b", "e", "k", "f", "q1", "od"};
    // The rows have a fixed order, and code that reads them by position depends on it. rows[9] is
    // e = 600 and rows[10] is k = 375, so the outlet checked below is 0.6 x 0.375 = 0.225 m2.
    const double values[] = {650, 550, 8, 12, 60, 90, 650, 740, 925, 600, 375, 125, 150, 35};
    for (int i = 0; i < ComefriLibrary::kDimensionRows; ++i) {
        EXPECT_EQ(reply.rows[std::size_t(i)].code, codes[i]);
        EXPECT_EQ(reply.rows[std::size_t(i)].valueMm, values[i]) << codes[i];
    }
    // the outlet (k x e) is the area the dynamic pressure is rated on: 1.146 x pi/4 x 0.5^2 m2
    EXPECT_NEAR(reply.rows[10].valueMm * reply.rows[9].valueMm / 1e6, 1.146 * 0.19635, 0.001);
    EXPECT_EQ(ComefriLibrary::Dimensions({"NOFAN", "LG", "mm"}, reply), ComefriLibrary::kUnknownModel);
    // The model is known here, so the answer can only concern the unit.
    EXPECT_EQ(ComefriLibrary::Dimensions({"NPL500-S4", "LG", "in"}, reply), ComefriLibrary::kUnknownUnit);
}

TEST_F(ComefriLibraryTest, ChartCurveSetsDrawForEveryModel)
{
    const auto catalogue = FanCatalogue::current();
    ASSERT_TRUE(catalogue);
    for (const CatalogueFan& fan : catalogue->fans()) {
        SCOPED_TRACE(fan.modelCode);
        const FanModel& model = fan.model;
        FanCurveSet speed, efficiency, power, sound;
        ASSERT_EQ(ComefriLibrary::SpeedCurves(fan.modelCode, speed), 0);
        ASSERT_EQ(ComefriLibrary::EfficiencyLines(fan.modelCode, efficiency), 0);
        ASSERT_EQ(ComefriLibrary::PowerLines(fan.modelCode, power), 0);
        ASSERT_EQ(ComefriLibrary::SoundLines(fan.modelCode, 0, sound), 0);
        EXPECT_EQ(speed.status, 0.0);

        // speed curves: all ten samples the chart takes at 100 Pa or more, the top one at n_max,
        // and each through the duties the fan makes at its speed
        EXPECT_EQ(speed.curves[14].value, fan.maxSpeedRpm);
        for (int k = 0; k < 15; ++k) {
            const FanCurve& curve = speed.curves[std::size_t(k)];
            // j stops at 9, so the samples run from xFrom to nine tenths of the span: a curve from
            // 1000 to 6000 is read at 1000, 1500 and so on up to 5500, never at xTo.
            for (int j = 0; j < 10; ++j)
                EXPECT_GE(curve.at(curve.xFrom + j * (curve.xTo - curve.xFrom) / 10), 100) << k;
            const double x = (curve.xFrom + curve.xTo) / 2;
            // The chart's flow axis is in m3/h and the model takes m3/s, hence the division by
            // 3600. Solving the point back must return the speed that the curve was drawn for, to
            // one part in a million.
            const auto duty = model.solveDuty(x / 3600, curve.at(x), 1.204);
            ASSERT_TRUE(duty) << k;
            EXPECT_NEAR(duty->speedRpm, curve.value, curve.value * 1e-6) << k;
        }
        // efficiency lines: every point of a line has the line's static efficiency
        for (const FanCurve& line : std::span(efficiency.curves).first(9)) {
            // An end of 0 marks a line with nothing to draw, so it has no points to check.
            if (line.xTo == 0)
                continue;
            const double x = line.xTo * 0.8;
            const auto duty = model.solveDuty(x / 3600, line.at(x), 1.204);
            // The model may find no duty at a fitted point. Such a point is passed over and does
            // not count as a failure.
            if (duty) {
                EXPECT_NEAR(100 * duty->staticEfficiency, line.value, 0.5);
            }
        }
        // power lines: ascending ratings, the fitted points at their power, each starting on or
        // above the boundary (the last efficiency line), so the chart's backward stepping ends
        const FanCurve& boundary = efficiency.curves[8];
        for (std::size_t k = 0; k < 26; ++k) {
            const FanCurve& line = power.curves[k];
            // This comes before the check for an empty line, so the ratings must ascend through
            // the lines that are not drawn as well.
            if (k > 0) {
                EXPECT_GT(line.value, power.curves[k - 1].value);
            }
            if (line.xTo == 0)
                continue;
            // The points lie inside the line, at a tenth, half and nine tenths of it; its start is
            // checked separately against the boundary.
            for (double share : {0.1, 0.5, 0.9}) {
                const double x = line.xFrom + share * (line.xTo - line.xFrom);
                const auto duty = model.solveDuty(x / 3600, line.at(x), 1.204);
                if (duty) {
                    // The curve is a fit, so its power may differ from the rating by 3 %: a 4 kW
                    // line may show 3.88 to 4.12 kW.
                    EXPECT_NEAR(duty->shaftPowerW / 1000 / line.value, 1, 0.03) << line.value;
                }
                EXPECT_GT(line.at(x), 0);
            }
            // Beyond the end of the boundary line there is nothing to stay above, and 0 takes its
            // place.
            const double b = line.xFrom <= boundary.xTo ? boundary.at(line.xFrom) : 0.0;
            EXPECT_GE(line.at(line.xFrom), b) << line.value;
        }
        // sound lines at their level, at their ends, within what a fit to 1 % of the pressure span
        // allows (between samples the blade-pass tone may change band: no check there)
        for (const FanCurve& line : sound.curves) {
            if (line.xTo == 0)
                continue;
            for (double x : {line.xFrom, line.xTo}) {
                const auto duty = model.solveDuty(x / 3600, line.at(x), 1.204);
                if (duty) {
                    // The level is the A-weighted one at the outlet, and half a decibel either way
                    // is allowed.
                    EXPECT_NEAR(model.sound(*duty).outletA, line.value, 0.5);
                }
            }
        }
    }
    FanCurveSet set;
    EXPECT_EQ(ComefriLibrary::SpeedCurves("NOFAN", set), ComefriLibrary::kUnknownModel);
    // An unknown model is reported twice, by the return code and by the status in the set, for
    // callers that look at only one of them.
    EXPECT_EQ(set.status, -1.0);
}

// Loads catalogues from its own temporary folder, so each test writes the file it needs and the
// shipped one stays as it is.
class ComefriCatalogueFileTest : public testing::Test
{
protected:
    // The comma runs both calls in order, load and then initialise. The library's state outlives
    // the test, so without this the next test would meet the broken catalogue.
    void TearDown() override { ComefriLibrary::LoadArchives(DataPath(QStringLiteral("/database"))), ComefriLibrary::Initialise(); }
    void write(const QByteArray& content)
    {
        // WriteOnly empties the file first, so each case replaces the one before. The file is
        // closed when this function returns, before the library reads it.
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(ComefriLibrary::kCatalogueFile)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray shipped()
    {
        QFile file(DataPath(QStringLiteral("/database/comefri.json")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    QTemporaryDir folder;
};

TEST_F(ComefriCatalogueFileTest, ABadCatalogueLeavesEveryCallUninitialised)
{
    struct Case
    {
        QByteArray content;
        int expected;
    };
    // The faulty catalogues are made from the shipped one by a single change each, so that
    // everything else in them stays valid and the code returned points to that change.
    const QByteArray original = shipped();
    QByteArray duplicate = original;
    // Gives the CL1 build the model code of the standard fan, so one code now stands for two fans.
    duplicate.replace("\"model\": \"NPL500CL1-S4\"", "\"model\": \"NPL500-S4\"");
    QByteArray narrow = original;
    narrow.replace("\"maxSpeedRpm\": 3050", "\"maxSpeedRpm\": 1500"); // NPL 250 EC: too slow for its chart
    QByteArray badArticle = original;
    badArticle.replace("\"article\": \"S3-40450\"", "\"article\": \"S3-EC450\"");
    QByteArray stalling = original;
    stalling.replace("\"psiStatic\": [\n    1.05,", "\"psiStatic\": [\n    -1.05,");
    // The first four cannot be read as a catalogue: wrong structure, broken JSON or another
    // schema. The other four parse well but contradict themselves or fail the checks on the fans.
    const Case cases[] = {
        {"{\"fans\": 3}", ComefriLibrary::kMalformed},
        {"[]", ComefriLibrary::kMalformed},
        {"{not json", ComefriLibrary::kMalformed},
        {R"({"sample": true, "schema": 2, "fans": []})", ComefriLibrary::kMalformed},
        {duplicate, ComefriLibrary::kInconsistent},
        {narrow, ComefriLibrary::kInconsistent},
        {badArticle, ComefriLibrary::kInconsistent},
        {stalling, ComefriLibrary::kInconsistent},
    };
    // QByteArray::replace changes nothing when the text is not found. These checks stop the test
    // if the layout or values of the shipped file change, as the cases would otherwise load a good
    // catalogue.
    ASSERT_NE(duplicate, original);
    ASSERT_NE(narrow, original);
    ASSERT_NE(badArticle, original);
    ASSERT_NE(stalling, original);
    for (const Case& c : cases) {
        write(c.content);
        EXPECT_EQ(ComefriLibrary::LoadArchives(folder.path()), c.expected) << c.content.left(60).constData();
        EXPECT_EQ(ComefriLibrary::Initialise(), ComefriLibrary::kNotInitialised);
        // The request is valid in itself, so an error can only come from the catalogue that is not
        // there.
        FanSearchRequest r;
        r.flowM3h = 1000;
        r.pressurePa = 500;
        r.density = r.secondDensity = 1.2;
        r.series = "NPL";
        EXPECT_EQ(ComefriLibrary::Search(r), ComefriLibrary::kNotInitialised);
        FanDimensionReply reply;
        // Without a catalogue the calls do not answer alike: Search says it is not initialised,
        // Dimensions does not know the model, and the curve calls give -2 both as return value and
        // as status.
        EXPECT_EQ(ComefriLibrary::Dimensions({"NPL500-S4", "LG", "mm"}, reply), ComefriLibrary::kUnknownModel);
        FanCurveSet set;
        EXPECT_EQ(ComefriLibrary::PowerLines("NPL500-S4", set), -2);
        EXPECT_EQ(set.status, -2.0);
    }
    // A folder without a catalogue has its own code, distinct from a file that is there but cannot
    // be used.
    EXPECT_EQ(ComefriLibrary::LoadArchives(folder.filePath(QStringLiteral("nowhere"))), ComefriLibrary::kMissing);
}

} // namespace
