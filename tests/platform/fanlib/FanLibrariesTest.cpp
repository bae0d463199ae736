/*
 * Uses the fan selection library as the program does: request text goes in, reply text comes out
 * and is read with the program's own JSON helpers. A search returns a list of blocks, and a select
 * then asks for one of them by its index in the last search, so both belong inside one Session.
 * The tests check the figures of the blocks against each other, then filters, errors, chart files
 * and a warm-up job on another thread. The last ones check the writer that builds the replies and
 * the loading of the catalogue.
 */
#include "app/CMyThreadJob.h"
#include "platform/values/NumberHelpers.h"
#include "platform/fanlib/ComefriLibrary.h"
#include "platform/fanlib/FanReplyWriter.h"
#include "platform/fanlib/FanSelectLibrary.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QThread>

#include <cmath>

namespace {

// Its defaults form a request that finds fans. A test changes the one or two fields it is about
// and leaves the rest.
struct Search
{
    double qv = 10000;
    double psf = 800;
    QString technology;
    QString ranges = QStringLiteral("BR_40|BR_19|BR_15|BR_86");
    QString phases = QStringLiteral("3");
    QString voltages = QStringLiteral("400");
    double frequency = 50;
    double ambient = 20;
    double margin = 10;
    QString guard;
    double height = 2000;
    double width = 2000;

    // the program's search request, as it formats it
    QString text() const
    {
        // The numbers are printed with fixed decimals, so the library gets rounded values: the
        // density 1.204 arrives as "1.20". The guard text goes in as it stands, so it must be
        // empty or a whole entry with its own comma at the end.
        return QString::asprintf(
            "{\"cmd\" : \"search\",\"cmd_param\" : \"0\",\"language\" : \"DE\",\"current_phase\" : \"%s\",\"voltage\" : \"%s\","
            "\"nominal_frequency\" : \"%.0f\",\"username\" : \"someone\",\"password\" : \"secret\",\"spec_products\" : \"PF_00\","
            "\"product_range\" : \"%s\",\"qv\" : \"%.0f\",\"psf\" : \"%.0f\",\"search_tolerance\" : \"10\",\"air_density\" : \"%.2f\","
            "\"ambient_temperature\" : \"%.0f\",\"motor_safety_margin\" : \"%.0f\",\"motor_technology\" : \"%s\","
            "\"product_design\" : \"\",%s\"installation_height_mm\" : \"%.2f\",\"installation_width_mm\" : \"%.2f\"}",
            qPrintable(phases), qPrintable(voltages), frequency, qPrintable(ranges), qv, psf, 1.204, ambient, margin,
            qPrintable(technology), qPrintable(guard), height, width);
    }
};

QString selectRequest(int block)
{
    return QStringLiteral("{\"cmd\" : \"select\",\t\t\t\t\t \"cmd_param\" : \"%1\"}").arg(block);
}

QStringList blocksOf(const QString& reply)
{
    QStringList blocks;
    int position = 0;
    // The position is moved on by each read and turns negative when no further object is found. It
    // is tested after the read, so the failed last read adds nothing.
    for (QString block = GetNextJsonObject(reply, position); position >= 0; block = GetNextJsonObject(reply, position))
        blocks.append(block);
    return blocks;
}

QStringList keysOf(const QString& block)
{
    QStringList keys;
    // A key is a quoted upper-case name followed by a space and a colon. Quoted values are
    // followed by a comma or a brace and do not match.
    static const QRegularExpression key(QStringLiteral("\"([A-Z0-9_]+)\" :"));
    for (const QRegularExpressionMatch& match : key.globalMatch(block))
        keys.append(match.captured(1));
    return keys;
}

double value(const QString& block, const char* key)
{
    return StringToDouble(GetJsonValue(block, QString::fromLatin1(key)));
}

// the program's A-weighted total of an octave list
double programAWeighting(const QString& list)
{
    const double weights[] = {26.2, 16.1, 8.6, 3.2, 0.0, -1.2, -1.1, 1.1};
    const QStringList values = list.split(u',');
    double sum = 0;
    // Takes the A-weighting off each octave from 63 Hz to 8 kHz and adds the bands by energy. A
    // band of 80 dB counts as 53.8 dB at 63 Hz but as the full 80 dB at 1 kHz.
    for (int i = 0; i < 8; ++i)
        sum += std::pow(10, (StringToDouble(values.value(i)) - weights[i]) / 10);
    return 10 * std::log10(sum);
}

void expectReadable(const QString& block)
{
    const QStringList keys = keysOf(block);
    EXPECT_TRUE(FanReplyWriter::keyOrderIsReadable(keys)) << qPrintable(block);
    EXPECT_FALSE(block.contains(u"ERROR_JSON"));
    for (const QString& key : keys) {
        // Look-ups here search for NSTALLATION_ without its first letter and find the
        // INSTALLATION_ keys. That text must therefore not occur in any other key, and likewise
        // TYPE only as a key of its own.
        EXPECT_EQ(key.contains(u"NSTALLATION_"), key.startsWith(u"INSTALLATION_")) << qPrintable(key);
        EXPECT_EQ(key.contains(u"TYPE"), key == u"TYPE") << qPrintable(key);
    }
    // every value quoted, so a comma inside an octave list stays in its value
    EXPECT_EQ(block.count(u'"'), 4 * keys.size()) << qPrintable(block);
}

class FanSelectLibraryTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(ComefriLibrary::LoadArchives(DataPath(QStringLiteral("/database"))), 0);
    }
};

TEST_F(FanSelectLibraryTest, EverySearchAndSelectReadsBackThroughTheProgramsReader)
{
    const QString technologies[] = {QString(), QStringLiteral("ZAmotbasic IE2"), QStringLiteral("ZAmotbasic IE3"),
                                    QStringLiteral("ZAmotpremium IE2"), QStringLiteral("ZAmotpremium IE3"),
                                    QStringLiteral("PMblue IE4")};
    const std::pair<double, double> duties[] = {{10000, 800}, {3000, 400}, {6000, 1200}, {1500, 300}, {20000, 600}, {800, 150}};
    int listed = 0;
    for (const QString& technology : technologies) {
        for (const auto& [qv, psf] : duties) {
            Search search;
            search.qv = qv;
            search.psf = psf;
            search.technology = technology;
            // ZA motors are asked for in their own product ranges, an empty technology uses the
            // default ranges, and PMblue goes without a range.
            search.ranges = technology.startsWith(u"ZA") ? QStringLiteral("BR_08|BR_09|BR_85")
                : technology.isEmpty()                   ? search.ranges
                                                         : QString();
            // Held until the end of this pass, so no other search can replace the list between
            // this search and its selects.
            const FanSelectLibrary::Session session;
            const QString reply = FanSelectLibrary::Call(search.text());
            SCOPED_TRACE(qPrintable(technology + QStringLiteral(" %1 %2").arg(qv).arg(psf)));
            ASSERT_TRUE(reply.startsWith(u'[') && reply.endsWith(u']')) << qPrintable(reply);
            const QStringList blocks = blocksOf(reply);
            // A duty may find nothing with some motors, and its checks are then empty. The total
            // is compared with 20 at the end, so the test cannot pass without checking anything.
            listed += int(blocks.size());
            for (int k = 0; k < blocks.size(); ++k) {
                const QString& block = blocks[k];
                expectReadable(block);
                const bool ac = technology.startsWith(u"ZA");
                EXPECT_TRUE(GetJsonValue(block, QStringLiteral("ARTICLE_NO")).startsWith(u"S3-"));
                EXPECT_LE(value(block, "ZA_N"), value(block, "ZA_NMAX"));
                EXPECT_GT(value(block, "ZA_PSYS"), 0);
                // Total pressure is static plus dynamic, and the equality is exact: the printed
                // figures themselves must add up.
                EXPECT_EQ(value(block, "ZA_PF"), psf + value(block, "ZA_PD"));
                EXPECT_LE(value(block, "NSTALLATION_WIDTH_MM"), search.width);
                // system static efficiency = Q p / P_el, within the printed precision
                const double q = qv / 3600;
                // The tolerance has two parts: 0.05 for an efficiency rounded to one decimal, and
                // the effect of half a watt of rounding in the power. With 2222 W of air power and
                // 3500 W of input, the second part is 0.51 x 100 x 2222 / 3500^2, about 0.009.
                EXPECT_NEAR(value(block, "ZA_ETASF_SYS"), 100 * q * psf / value(block, "ZA_PSYS"), 0.051 + 0.51 * 100 * q * psf / std::pow(value(block, "ZA_PSYS"), 2));
                if (ac) {
                    EXPECT_NEAR(value(block, "ZA_ETASF_L"), 100 * q * psf / value(block, "ZA_PL"), 0.051 + 0.51 * 100 * q * psf / std::pow(value(block, "ZA_PL"), 2));
                    // System power includes the losses of motor and drive, so it must exceed the
                    // shaft power.
                    EXPECT_GT(value(block, "ZA_PSYS"), value(block, "ZA_PL"));
                } else {
                    // For the other motors no shaft power is given. The text itself is compared,
                    // since the field must be present as "0" and not just read as zero.
                    EXPECT_EQ(GetJsonValue(block, QStringLiteral("ZA_PL")), u"0");
                }

                // The index counts from 0 in the order of the search reply, so block k of the list
                // and this reply must describe the same fan.
                const QString selected = FanSelectLibrary::Call(selectRequest(k));
                ASSERT_EQ(blocksOf(selected).size(), 1);
                EXPECT_TRUE(selected.startsWith(u'{') && selected.endsWith(u'}')) << qPrintable(selected);
                expectReadable(selected);
                EXPECT_EQ(StringToInt(GetJsonValue(selected, QStringLiteral("IS_VALID"))), 1);
                EXPECT_EQ(value(selected, "ZA_PSYS"), value(block, "ZA_PSYS"));
                EXPECT_EQ(value(selected, "ZA_NMAX"), value(block, "ZA_NMAX"));
                // The program adds up the octaves itself, so its sum must agree with the printed
                // total to the tenth of a decibel.
                EXPECT_NEAR(programAWeighting(GetJsonValue(selected, QStringLiteral("CALC_LW6_OKT"))), value(selected, "ZA_LWA6"), 0.05);
                EXPECT_EQ(value(selected, "ZA_LWA6"), value(block, "ZA_LWA6"));
                // The nozzle pressure is (flow / K)^2 in whole pascals: 10000 m3/h with a K of 401
                // gives 24.94^2, so 622 Pa.
                EXPECT_EQ(value(selected, "CALC_NOZZLE_PRESSURE"), std::round(std::pow(qv / value(selected, "KFACTOR"), 2)));
                EXPECT_GE(value(selected, "POWER_INPUT_KW"), value(selected, "POWER_OUTPUT_KW"));
                EXPECT_LT(value(selected, "MIN_CURRENT"), value(selected, "NOMINAL_CURRENT"));
                EXPECT_LT(value(selected, "NOMINAL_CURRENT"), value(selected, "MAX_CURRENT"));
                EXPECT_NEAR(value(selected, "CALC_N_RATED"), 100 * value(block, "ZA_N") / value(block, "ZA_NMAX"), 0.51);
                // the motor carries the shaft power with the margin
                if (ac) {
                    // The default margin of 10 % gives the factor 1.1. The kilowatts are turned
                    // into watts, and 1 W is allowed for rounding.
                    EXPECT_LE(value(block, "ZA_PL") * 1.1, value(selected, "POWER_OUTPUT_KW") * 1000 + 1);
                }
            }
        }
    }
    EXPECT_GT(listed, 20);
}

TEST_F(FanSelectLibraryTest, TheSameRequestGivesTheSameBytes)
{
    const QString request = Search().text();
    const QString first = FanSelectLibrary::Call(request);
    EXPECT_FALSE(blocksOf(first).isEmpty());
    // The first call has left its result in the library, and the second answer must not depend on
    // that.
    EXPECT_EQ(FanSelectLibrary::Call(request), first);
}

TEST_F(FanSelectLibraryTest, FiltersFollowTheRequest)
{
    Search all;
    const int every = int(blocksOf(FanSelectLibrary::Call(all.text())).size());
    ASSERT_GT(every, 0);
    Search narrow = all;
    // Both dimensions are limited at once. The count must fall, and each fan that remains must fit
    // the height.
    narrow.width = narrow.height = 600;
    const QStringList small = blocksOf(FanSelectLibrary::Call(narrow.text()));
    EXPECT_LT(small.size(), every);
    for (const QString& block : small)
        EXPECT_LE(value(block, "NSTALLATION_HEIGHT_MM"), 600);
    // single-phase fans only when the request lists one phase and 230 V
    Search single = all;
    // A small duty is used because the single-phase fans have to be able to reach it.
    single.qv = 1000;
    single.psf = 200;
    const int threePhase = int(blocksOf(FanSelectLibrary::Call(single.text())).size());
    single.phases = QStringLiteral("1|3");
    single.voltages = QStringLiteral("230|400");
    EXPECT_GT(blocksOf(FanSelectLibrary::Call(single.text())).size(), threePhase);
    // an inlet guard needs more speed and power for the same duty
    Search guarded = all;
    guarded.guard = QStringLiteral("\"grill_influence\" : \"true\", ");
    const QString withGuard = blocksOf(FanSelectLibrary::Call(guarded.text())).value(0);
    const QStringList openBlocks = blocksOf(FanSelectLibrary::Call(all.text()));
    // The guard can change which fans are listed and where, so the open fan is found by its
    // article number and not by its position.
    const auto same = std::find_if(openBlocks.begin(), openBlocks.end(), [&](const QString& block) {
        return GetJsonValue(block, QStringLiteral("ARTICLE_NO")) == GetJsonValue(withGuard, QStringLiteral("ARTICLE_NO"));
    });
    ASSERT_NE(same, openBlocks.end());
    const QString open = *same;
    EXPECT_GT(value(withGuard, "ZA_N"), value(open, "ZA_N"));
    EXPECT_GT(value(withGuard, "ZA_PSYS"), value(open, "ZA_PSYS"));
}

TEST_F(FanSelectLibraryTest, BadRequestsGetAnErrorAndUnsatisfiableOnesAnEmptyList)
{
    Search noNumber;
    // The comma makes the flow unreadable as a number. It must be refused and not read as 10.
    QString unparsable = noNumber.text().replace(QStringLiteral("\"qv\" : \"10000\""), QStringLiteral("\"qv\" : \"10,000\""));
    QString missing = noNumber.text().replace(QStringLiteral("\"psf\" : \"800\","), QString());
    Search motor;
    motor.technology = QStringLiteral("EC");
    const QString errors[] = {QStringLiteral("not json"), QString(), QStringLiteral("{\"cmd\" : \"search\"}"),
                              QStringLiteral("{\"cmd\" : \"fly\"}"), QStringLiteral("[1, 2]"), unparsable, missing, motor.text()};
    for (const QString& request : errors) {
        const QString reply = FanSelectLibrary::Call(request);
        // An error is a single object and not a list. The program's reader finds one block in it,
        // but no article number.
        EXPECT_TRUE(reply.startsWith(QStringLiteral("{\"ERROR_JSON\" : \""))) << qPrintable(request) << " " << qPrintable(reply);
        EXPECT_EQ(blocksOf(reply).size(), 1);
        EXPECT_TRUE(GetJsonValue(reply, QStringLiteral("ARTICLE_NO")).isEmpty());
    }
    // a failed search leaves nothing to select
    EXPECT_TRUE(FanSelectLibrary::Call(selectRequest(0)).contains(u"ERROR_JSON"));

    // the warm-up's product range is none of the sample articles'
    EXPECT_EQ(FanSelectLibrary::Call(CMyThreadJob::WarmUpRequest(QStringLiteral("u"), QStringLiteral("p"))), u"[]");
    // A valid search that finds nothing also replaces the list before it, so there is nothing to
    // select.
    EXPECT_TRUE(FanSelectLibrary::Call(selectRequest(0)).contains(u"ERROR_JSON"));

    // Each of these four requests is well formed but asks for something no fan offers. The reply
    // is an empty list, which callers must be able to tell from an error.
    Search frequency;
    frequency.frequency = 60;
    Search hot;
    hot.ambient = 70;
    Search range;
    range.ranges = QStringLiteral("BR_99");
    Search huge;
    huge.psf = 3500;
    for (const Search& search : {frequency, hot, range, huge})
        EXPECT_EQ(FanSelectLibrary::Call(search.text()), u"[]");
    EXPECT_TRUE(FanSelectLibrary::Call(selectRequest(0)).contains(u"ERROR_JSON"));

    // This search fills the list, so the selects below can fail only because of their index:
    // negative, too high or not a number.
    ASSERT_FALSE(blocksOf(FanSelectLibrary::Call(Search().text())).isEmpty());
    for (const QString& block : {QStringLiteral("-1"), QStringLiteral("999"), QStringLiteral("x")})
        EXPECT_TRUE(FanSelectLibrary::Call(QStringLiteral("{\"cmd\" : \"select\", \"cmd_param\" : \"%1\"}").arg(block)).contains(u"ERROR_JSON"));
}

TEST_F(FanSelectLibraryTest, ChartsAreSvgFilesInTheLibrarysFolder)
{
    // The text names the height before the width, so the arguments go in that order and not in the
    // order of the parameters.
    const auto chartRequest = [](const char* article, int width, int height) {
        return QStringLiteral("{\"cmd\" : \"get_chart\",\t\"cmd_param\" : \"air_performance\",\t\"chart_format\" : \"emf\",\t"
                              "\"chart_height\" : \"%1\",\t\"chart_width\" : \"%2\",\t\"article_no\" : \"%3\",\t\"psf\" : \"800\",\t"
                              "\"qv\" : \"10000\"\t}")
            .arg(height)
            .arg(width)
            .arg(QLatin1String(article));
    };
    const QString reply = FanSelectLibrary::Call(chartRequest("S3-40450", 550, 700));
    int position = 0;
    const QString path = GetJsonValue(GetNextJsonObject(reply, position), QStringLiteral("CHART_FILE"));
    ASSERT_FALSE(path.isEmpty()) << qPrintable(reply);
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(FanSelectLibrary::chartFolder()).absolutePath());
    // The file name is made of article, flow and pressure, so the same request leads to the same
    // file name. It is an SVG although the request says emf.
    EXPECT_TRUE(path.endsWith(u"S3-40450-10000-800.svg"));
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(550, 700));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray english = file.readAll();
    EXPECT_TRUE(english.contains("sample data"));
    EXPECT_TRUE(english.contains(">flow (m3/h)<") && english.contains(">static pressure (Pa)<")) << "its own titles";

    // the axes' titles the request gives, in its language
    QString titled = chartRequest("S3-40450", 550, 700);
    // The new entries go in before the closing brace, the only place where a tab is followed by
    // one.
    titled.replace(QStringLiteral("\t}"), QStringLiteral(",\t\"flow_title\" : \"ilmavirta (m3/h)\",\t\"pressure_title\" : \"staattinen paine (Pa)\"\t}"));
    const QString titledReply = FanSelectLibrary::Call(titled);
    position = 0;
    QFile titledFile(GetJsonValue(GetNextJsonObject(titledReply, position), QStringLiteral("CHART_FILE")));
    ASSERT_TRUE(titledFile.open(QIODevice::ReadOnly)) << qPrintable(titledReply);
    const QString finnish = QString::fromUtf8(titledFile.readAll());
    EXPECT_TRUE(finnish.contains(u">ilmavirta (m3/h)<") && finnish.contains(u">staattinen paine (Pa)<"));
    EXPECT_FALSE(finnish.contains(u"static pressure"));

    // An article that is not in the catalogue, a width of 99 and a height of 4001 are refused,
    // where 550 x 700 was accepted. No file may be named in the reply.
    for (const QString& request : {chartRequest("S3-99999", 550, 700), chartRequest("S3-40450", 99, 700),
                                   chartRequest("S3-40450", 550, 4001), chartRequest("../../etc/passwd", 550, 700)}) {
        const QString error = FanSelectLibrary::Call(request);
        EXPECT_TRUE(error.contains(u"ERROR_JSON")) << qPrintable(request);
        EXPECT_FALSE(error.contains(u"CHART_FILE"));
    }
}

TEST_F(FanSelectLibraryTest, TheWarmUpNeverFallsBetweenASearchAndItsSelects)
{
    CMyThreadJob warmUp;
    warmUp.m_nSwitch = 1;
    // How the two threads meet differs from run to run, so the race is tried twenty times.
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(warmUp.Start(nullptr, 0));
        {
            // The warm-up's own search finds nothing. If it ran between the search and a select
            // here, the list would be empty and the select would answer with an error instead of
            // IS_VALID.
            const FanSelectLibrary::Session session;
            const QStringList blocks = blocksOf(FanSelectLibrary::Call(Search().text()));
            ASSERT_FALSE(blocks.isEmpty());
            for (int k = 0; k < blocks.size(); ++k) {
                // Gives the warm-up thread a chance to run at the very moment when it must not get
                // in.
                QThread::yieldCurrentThread();
                const QString selected = FanSelectLibrary::Call(selectRequest(k));
                EXPECT_EQ(StringToInt(GetJsonValue(selected, QStringLiteral("IS_VALID"))), 1);
                EXPECT_EQ(value(selected, "ZA_PSYS"), value(blocks[k], "ZA_PSYS"));
                EXPECT_EQ(value(selected, "ZA_NMAX"), value(blocks[k], "ZA_NMAX"));
            }
        }
        // Waits outside the scope above: the warm-up may itself be waiting for the session, and
        // holding it here could block both.
        warmUp.WaitForEnd();
    }
}

TEST(FanReplyWriter, RefusesWhatTheProgramsReaderWouldMisread)
{
    // Quotes, braces and line breaks are taken out of values because the reader finds its way by
    // them. The number is rounded to the given decimals, 1.26 to 1.3.
    const QString object = FanReplyWriter().add("A_KEY", QStringLiteral("a \"quoted\" {value}\n")).add("B", 1.26, 1).object();
    EXPECT_EQ(object, u"{\"A_KEY\" : \"a quoted value\", \"B\" : \"1.3\"}");
    // The reader can take a longer key for a shorter one that it starts with. With ZA_NMAX first,
    // a look-up of ZA_N would land on it, so the shorter key must come first.
    EXPECT_TRUE(FanReplyWriter::keyOrderIsReadable({QStringLiteral("ZA_N"), QStringLiteral("ZA_NMAX")}));
    EXPECT_FALSE(FanReplyWriter::keyOrderIsReadable({QStringLiteral("ZA_NMAX"), QStringLiteral("ZA_N")}));
}

TEST(ComefriLibrary, TheShippedCatalogueLoads)
{
    EXPECT_EQ(ComefriLibrary::LoadArchives(DataPath(QStringLiteral("/database"))), 0);
    EXPECT_EQ(ComefriLibrary::Initialise(), 0);
}

} // namespace
