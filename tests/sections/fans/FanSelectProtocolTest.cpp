/*
 * Checks the text exchange between FanSelection and the second fan library: the search request it
 * writes, the candidates it builds from search and select replies, and the chart request of a
 * chosen fan. The fixture prepares one fan, On() puts a FanSelection on a library entry, and
 * Allow() sets the articles the search may list. Tests of parsing pass ScriptedFanSelect, which
 * plays back prepared replies and records what was asked; tests of the whole path call the real
 * FanSelectLibrary. A search answers with numbered blocks, and a select then refers to a block by
 * that number, so the two must stay paired.
 */
#include "sections/fans/FanSelection.h"

#include "app/CEMF.h"
#include "app/CMyThreadJob.h"
#include "app/CZEFApp.h"
#include "platform/fanlib/FanSelectLibrary.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanCandidateRows.h"

#include "sections/fans/RecordingFanHost.h"
#include "sections/fans/SampleFanTest.h"
#include "support/OfferBackedUnit.h"
#include "support/ScopedLocale.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using Column = FanCandidateRows::Column;

// The efficiency values are set under CVentMandata::kEfficiencyKind, the two guard values below
// under kInletGuardKind.
constexpr int kIE2 = 172;
constexpr int kIE3 = 733;
constexpr int kInletGuardKind = 294;
constexpr int kInletGuard = 816;
constexpr int kNoInletGuard = 815;

using Pairs = std::initializer_list<std::pair<const char*, QString>>;

// one reply block as the library writes it
QString Block(Pairs pairs)
{
    // Numbers are written as quoted strings too, since a reply carries its values as text. Values
    // go in unescaped, so a caller must not pass quotes or backslashes.
    QStringList texts;
    for (const auto& [key, value] : pairs)
        texts.append(QStringLiteral("\"%1\" : \"%2\"").arg(QLatin1String(key), value));
    // With no pairs the result is "{}". Search replies wrap such blocks in square brackets, while
    // a select reply is a single bare block.
    return u'{' + texts.join(QStringLiteral(", ")) + u'}';
}

// a fan the sample unit allows, as a search lists it: size 400 at 1500.7 rpm of 2000
QString SearchBlock(const char* article, const char* speed = "1500.7", const char* width = "600", const char* height = "650",
                    const char* size = "400")
{
    // The defaults let a test tell the sources apart. ZA_PL and ZA_PSYS differ (1800 and 2100 W),
    // and the two _L efficiencies are 0 while the _SYS ones are not, so it shows which field a
    // motor type used. The speed 1500.7 has a fraction to show truncation.
    return Block({{"ARTICLE_NO", QLatin1String(article)}, {"TYPE", QStringLiteral("ER40C-EB.D1")},
                  {"ZA_BG", QLatin1String(size)}, {"ZA_N", QLatin1String(speed)}, {"ZA_NMAX", QStringLiteral("2000")},
                  {"ZA_ETAF_L", QStringLiteral("0")}, {"ZA_ETASF_L", QStringLiteral("0")},
                  {"ZA_ETAF_SYS", QStringLiteral("55.5")}, {"ZA_ETASF_SYS", QStringLiteral("45.5")},
                  {"ZA_PL", QStringLiteral("1800")}, {"ZA_PSYS", QStringLiteral("2100")}, {"ZA_PF", QStringLiteral("450")},
                  {"ZA_PD", QStringLiteral("50")}, {"ZA_LWA6", QStringLiteral("80.5")},
                  {"INSTALLATION_WIDTH_MM", QLatin1String(width)}, {"INSTALLATION_HEIGHT_MM", QLatin1String(height)},
                  {"INSTALLATION_LENGTH_MM", QStringLiteral("700")}, {"ZA_WEIGHT", QStringLiteral("41.6")},
                  {"MAX_FREQUENCY", QStringLiteral("66")}});
}

QString SelectReply(const char* lw6 = "70,72,74,76,78,76,74,72", const char* inputKw = "2.5", const char* current = "4.2",
                    const char* systemW = "2100", const char* maxSpeed = "2000")
{
    // The parameters are the fields whose fallbacks or mix-ups the tests provoke. The protection
    // class is longer than the nine characters a candidate keeps, and CALC_LW5_OKT has two values
    // for eight bands, so cutting and repeating are exercised by the default reply as well.
    return Block({{"IS_VALID", QStringLiteral("1")}, {"POWER_INPUT_KW", QLatin1String(inputKw)},
                  {"POWER_OUTPUT_KW", QStringLiteral("2.2")}, {"NOMINAL_SPEED", QStringLiteral("1950")},
                  {"NOMINAL_IECMOTOR_EFFICIENCY", QStringLiteral("88.5")},
                  {"ZA_ETAF_SYS_MAINS_OPERATED", QStringLiteral("54.5")}, {"MIN_CURRENT", QStringLiteral("3.9")},
                  {"MAX_CURRENT", QStringLiteral("4.5")}, {"NOMINAL_CURRENT", QLatin1String(current)},
                  {"ZA_PSYS", QLatin1String(systemW)}, {"PROTECTION_CLASS_IP", QStringLiteral("IP54-EXTENDED-RATING")},
                  {"MAX_FREQUENCY", QStringLiteral("66")}, {"ZA_NMAX", QLatin1String(maxSpeed)},
                  {"KFACTOR", QStringLiteral("120")}, {"NOMINAL_VOLTAGE", QStringLiteral("400")},
                  {"CURRENT_PHASE", QStringLiteral("3")}, {"CALC_NOZZLE_PRESSURE", QStringLiteral("300")},
                  {"ZA_LWA6", QStringLiteral("80.5")}, {"ZA_LWA5", QStringLiteral("78.5")},
                  {"CALC_N_RATED", QStringLiteral("75")}, {"CALC_LW6_OKT", QLatin1String(lw6)},
                  {"CALC_LW5_OKT", QStringLiteral("60,61")}});
}

// The second fan library as a test scripts it: a search answers searchReply, the select of block
// k its k-th reply (else a refusal); every request is kept.
struct ScriptedFanSelect
{
    // Fields may be changed between calls, because the entry reads them when a request arrives and
    // not when it is made.
    QString searchReply;
    QMap<int, QString> selectReplies;
    QStringList requests;
    QList<int> selectedBlocks;

    // The returned function captures this, so the struct must outlive the selection that uses it
    // and must not be moved or copied in between.
    FanSelectLibrary::Entry Entry()
    {
        return [this](const QString& request) {
            requests.append(request);
            // A request whose cmd is not "search" is handled as a select, with its cmd_param read
            // as the block number.
            if (GetJsonValue(request, QStringLiteral("cmd")) == u"search")
                return searchReply;
            const int block = StringToInt(GetJsonValue(request, QStringLiteral("cmd_param")));
            // The number is noted before the reply is looked up, so a select that ends in a
            // refusal is counted too.
            selectedBlocks.append(block);
            return selectReplies.value(block, QStringLiteral("{\"ERROR_JSON\" : \"no such block\"}"));
        };
    }
};

// Uses EXPECT because ASSERT needs a function returning void. After a parse error the object is
// empty, so the caller's field checks fail as well and the request text is printed.
QJsonObject Parsed(const QString& request)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(request.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << qPrintable(request);
    return document.object();
}

// The sample unit's fan, taking its fan from the second library.
class FanSelectProtocolTest : public SampleFanTest
{
protected:
    void SetUp() override
    {
        // The fixture starts with an EC motor; tests that need another motor set
        // fan->selection.technology before they call On().
        StartWithFan(4000, CVentMandata::kEcMotor);
        // Without a fan the assignments below would go through a null pointer.
        if (!fan)
            return;
        fan->selection.maker = CVentMandata::kMakerZiehlAbegg;
        // This pressure becomes "psf" in the search request, written as a whole number: 400.0
        // gives "400".
        fan->m_dTotalPressure = 400.0;
    }

    // the selection of the section's technology on a library
    std::unique_ptr<FanSelection> On(FanSelectLibrary::Entry library = {})
    {
        // The entry is moved into the selection. Without an argument it is empty, and the search
        // then goes to the real library, as AnEcFanIsFoundListedAndChosen relies on.
        auto selection = std::make_unique<FanSelection>(*fan, *host, std::move(library));
        // The technology is taken at this moment, so a test has to set it on the fan first.
        selection->State().technology = fan->selection.technology;
        return selection;
    }
    void Allow(std::initializer_list<const char*> codes)
    {
        // Replaces the former list instead of adding to it. Just the code of an entry is filled
        // in, which is what the search compares with a reply's ARTICLE_NO.
        fan->allowedFans.clear();
        for (const char* code : codes)
            fan->allowedFans.emplace_back().code = QLatin1String(code);
    }
};

// --- The search request -----------------------------------------------------------------------------

TEST_F(FanSelectProtocolTest, TheSearchRequestFollowsTheUnitAndTheChoices)
{
    // Both sizes are read before the loop changes the model, so extraHeight below counts from the
    // sample unit as the fixture set it up.
    const double height = offer.GetHeightForSection(fan->GetPosition());
    const double width = offer.GetWidthForSection(fan->GetPosition());
    const struct
    {
        const char* what;
        int model;
        int technology;
        int efficiency;
        int guard;
        int fans;
        const char* phases;
        const char* voltages;
        const char* ranges;
        const char* motorLine;
        // Millimetres the request adds to the section height: 20 in the rows for models 3 and 5,
        // 70 for models 12 and 14, and none in the others. The width gets no addition.
        double extraHeight;
        // The flow for one fan: 4000 m3/h shared by four fans is expected as "1000".
        const char* flow;
    } cases[] = {
        {"EC fans on model 1 take single-phase supplies too", 1, 3, kIE3, kNoInletGuard, 1, "1|3", "230|400",
         "BR_40|BR_19|BR_15|BR_86", "", 0.0, "4000"},
        {"EC fans on model 2", 2, 3, kIE3, kNoInletGuard, 1, "3", "400", "BR_40|BR_19|BR_15|BR_86", "", 0.0, "4000"},
        {"basic IE3 on model 3", 3, 1, kIE3, kNoInletGuard, 1, "3", "400", "BR_08|BR_09|BR_85", "ZAmotbasic IE3", 20.0, "4000"},
        {"basic IE2 on model 5", 5, 1, kIE2, kNoInletGuard, 1, "3", "400", "BR_08|BR_09|BR_85", "ZAmotbasic IE2", 20.0, "4000"},
        {"premium IE3 on model 6", 6, 2, kIE3, kNoInletGuard, 1, "3", "400", "BR_08|BR_09|BR_85", "ZAmotpremium IE3", 0.0, "4000"},
        {"premium IE2 on model 12", 12, 2, kIE2, kNoInletGuard, 1, "3", "400", "BR_08|BR_09|BR_85", "ZAmotpremium IE2", 70.0, "4000"},
        {"permanent magnet on model 14", 14, 4, kIE3, kNoInletGuard, 1, "3", "400", "", "PMblue IE4", 70.0, "4000"},
        {"four EC fans share the flow", 15, 3, kIE3, kNoInletGuard, 4, "3", "400", "BR_40|BR_19|BR_15|BR_86", "", 0.0, "1000"},
        {"an inlet guard", 2, 3, kIE3, kInletGuard, 1, "3", "400", "BR_40|BR_19|BR_15|BR_86", "", 0.0, "4000"},
    };
    for (const auto& c : cases) {
        // One fan and one unit serve all rows, so each round sets again whatever the rows vary.
        offer.EditUnit().m_nIdModel = c.model;
        fan->selection.technology = c.technology;
        fan->SetAccessoryValue(CVentMandata::kEfficiencyKind, c.efficiency);
        fan->SetAccessoryValue(kInletGuardKind, c.guard);
        fan->m_nFanCount = qint16(c.fans);
        fan->selection.airFlowM3h = 4000.0;
        fan->selection.airTemperatureC = 20.0;
        fan->selection.motorMarginPercent = 10.0;
        // Has to follow the assignments above, as On() copies the technology into the selection's
        // state.
        auto selection = On();
        // The request is asked for directly here and not through SearchFanSelect, so the state's
        // fan count is filled in by hand. Tests that run the search set just m_nFanCount.
        selection->State().fanCount = c.fans;
        const QString request = selection->FanSelectSearchRequest();
        const QJsonObject json = Parsed(request);
        EXPECT_EQ(json.value(u"current_phase").toString(), QLatin1String(c.phases)) << c.what;
        EXPECT_EQ(json.value(u"voltage").toString(), QLatin1String(c.voltages)) << c.what;
        EXPECT_EQ(json.value(u"product_range").toString(), QLatin1String(c.ranges)) << c.what;
        EXPECT_EQ(json.value(u"motor_technology").toString(), QLatin1String(c.motorLine)) << c.what;
        EXPECT_EQ(json.value(u"qv").toString(), QLatin1String(c.flow)) << c.what;
        EXPECT_EQ(json.value(u"psf").toString(), u"400") << c.what;
        EXPECT_EQ(json.value(u"installation_height_mm").toString(), QString::number(height + c.extraHeight, 'f', 2)) << c.what;
        EXPECT_EQ(json.value(u"installation_width_mm").toString(), QString::number(width, 'f', 2)) << c.what;
        // Compared as text because parsing would lose the place of the key. With a guard,
        // grill_influence stands between product_design and the height, followed by a space; in
        // the other rows this piece of text must be absent.
        EXPECT_EQ(request.contains(u"\"product_design\" : \"\",\"grill_influence\" : \"true\", \"installation_height_mm\""),
                  c.guard == kInletGuard)
            << c.what;
        // the library takes every request the program writes
        EXPECT_FALSE(FanSelectLibrary::Call(request).contains(u"ERROR_JSON")) << c.what << qPrintable(request);
    }
}

TEST_F(FanSelectProtocolTest, TheSearchRequestIsWrittenInItsOrderWithPointsUnderAnyLocale)
{
    // Italian writes decimals with a comma, which would make numbers such as the density "1.20"
    // unreadable for the library.
    ScopedLocale locale("it_IT");
    offer.EditUnit().m_nIdModel = 1;
    // The values show the rounding to whole numbers: 412.6 Pa is written as "413" and 21.5 degrees
    // as "22", while 3333 stays as it is. The sizes keep two decimals.
    fan->selection.airFlowM3h = 3333.0;
    fan->m_dTotalPressure = 412.6;
    fan->selection.airTemperatureC = 21.5;
    fan->selection.motorMarginPercent = 15.0;
    fan->SetAccessoryValue(kInletGuardKind, kNoInletGuard);
    // QString::number ignores the locale, so the expected sizes have a point even while the
    // Italian locale is set.
    const QString height = QString::number(offer.GetHeightForSection(fan->GetPosition()), 'f', 2);
    const QString width = QString::number(offer.GetWidthForSection(fan->GetPosition()), 'f', 2);
    // The whole text is compared, so the order of the keys and the spacing count as part of the
    // request. Without a guard there is no grill_influence key.
    EXPECT_EQ(On()->FanSelectSearchRequest(),
              QStringLiteral("{\"cmd\" : \"search\",\"cmd_param\" : \"0\",\"language\" : \"DE\",\"current_phase\" : \"1|3\","
                             "\"voltage\" : \"230|400\",\"nominal_frequency\" : \"50\",\"username\" : \"\",\"password\" : \"\","
                             "\"spec_products\" : \"PF_00\",\"product_range\" : \"BR_40|BR_19|BR_15|BR_86\",\"qv\" : \"3333\","
                             "\"psf\" : \"413\",\"search_tolerance\" : \"10\",\"air_density\" : \"1.20\","
                             "\"ambient_temperature\" : \"22\",\"motor_safety_margin\" : \"15\",\"motor_technology\" : \"\","
                             "\"product_design\" : \"\",\"installation_height_mm\" : \"%1\",\"installation_width_mm\" : \"%2\"}")
                  .arg(height, width));
    EXPECT_TRUE(height.contains(u'.'));
}

TEST_F(FanSelectProtocolTest, TheAccountGoesIntoTheRequestAsJsonTextAndIntoNoLog)
{
    // A quote in the name and a backslash in the password both need escaping in JSON; written raw,
    // they would end the string early or change its meaning.
    platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("FanSelectUser"), QStringLiteral("team \"b\""));
    platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("FanSelectPassword"), QStringLiteral("pa\\ss"));
    // Static because qInstallMessageHandler takes a plain function pointer: the lambda may not
    // capture, but it can use static variables. The lock is there since messages can come from
    // several threads.
    static QStringList logged;
    static QMutex logLock;
    // The list outlives the test body, so a repeated run in the same process would otherwise start
    // with old lines.
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        const QMutexLocker locker(&logLock);
        logged.append(text);
    });
    ScriptedFanSelect library;
    library.searchReply = u'[' + SearchBlock("S3-40400") + u']';
    library.selectReplies[0] = SelectReply();
    Allow({"S3-40400"});
    On(library.Entry())->SearchFanSelect();
    // The handler is put back before the first ASSERT, which returns at once on failure and would
    // leave it installed for the tests that follow.
    qInstallMessageHandler(previous);

    // One search and one select for the single block it returned.
    ASSERT_EQ(library.requests.size(), 2);
    const QJsonObject json = Parsed(library.requests[0]);
    EXPECT_EQ(json.value(u"username").toString(), u"team \"b\"");
    EXPECT_EQ(json.value(u"password").toString(), u"pa\\ss");
    for (const QString& line : logged) {
        // Looking for "cmd" catches a logged request even when the account is not in the part that
        // was logged.
        EXPECT_FALSE(line.contains(u"team") || line.contains(u"pa\\ss") || line.contains(u"\"cmd\"")) << qPrintable(line);
    }
}

// --- The replies ------------------------------------------------------------------------------------

TEST_F(FanSelectProtocolTest, SkippedBlocksKeepTheirNumbersAndEachSelectSendsItsOwn)
{
    ScriptedFanSelect library;
    // Four blocks, numbered 0 to 3 by their place in the reply. Block 1 spells the article in
    // lower case and must still match the allowed S3-40400. Speeds are cut to whole rpm before
    // they are compared with the top speed of 2000: 2001 is too fast, 2000.9 becomes 2000 and
    // passes.
    library.searchReply = u'[' + SearchBlock("S3-99999") + u',' + SearchBlock("s3-40400") + u',' + SearchBlock("S3-40450", "2001")
                          + u',' + SearchBlock("S3-40500", "2000.9") + u']';
    // The top speeds end in the number of their block, 2001 for block 1 and 2003 for block 3, so a
    // candidate that received another block's select would show it.
    library.selectReplies[1] = SelectReply("70", "2.5", "4.2", "2100", "2001");
    library.selectReplies[3] = SelectReply("70", "2.5", "4.2", "2100", "2003");
    Allow({"S3-40400", "S3-40450", "S3-40500"});
    auto selection = On(library.Entry());
    EXPECT_TRUE(selection->SearchFanSelect());

    EXPECT_EQ(library.selectedBlocks, (QList<int>{1, 3})) << "not allowed (0) and one rpm too fast (2) are skipped";
    const auto& candidates = selection->State().candidates;
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].modelCode, "s3-40400") << "the article as the reply spells it";
    EXPECT_EQ(candidates[0].maxSpeedRpmReal, 2001.0);
    EXPECT_EQ(candidates[1].modelCode, "S3-40500");
    EXPECT_EQ(candidates[1].speedRpm, 2000) << "truncated, equal to the top speed and kept";
    EXPECT_EQ(candidates[1].maxSpeedRpmReal, 2003.0);
    // The requests are the search, the select of block 1 and the select of block 3. The tabs
    // inside the text are part of what is compared.
    EXPECT_EQ(library.requests[2], u"{\"cmd\" : \"select\",\t\t\t\t\t \"cmd_param\" : \"3\"}");
}

TEST_F(FanSelectProtocolTest, ASearchBlockAndItsSelectFillTheCandidate)
{
    const struct
    {
        const char* what;
        int technology;
        // The expected sources differ by motor. AC keeps the _L efficiencies even at 0, takes
        // ZA_PL (1800 W, so 1.8 kW) and the motor efficiency 88.5. EC turns to the _SYS
        // efficiencies where _L is 0, takes ZA_PSYS (2100 W, so 2.1 kW) and the mains-operated
        // 54.5.
        double totalEfficiency, staticEfficiency, absorbedKw, motorEfficiency;
    } cases[] = {
        {"an AC motor: the impeller's figures", CVentMandata::kBasicMotor, 0.0, 0.0, 1.8, 88.5},
        {"an EC motor: the drive's where the impeller has none", CVentMandata::kEcMotor, 55.5, 45.5, 2.1, 54.5},
    };
    for (const auto& c : cases) {
        fan->selection.technology = c.technology;
        fan->m_nFanCount = 1;
        ScriptedFanSelect library;
        library.searchReply = u'[' + SearchBlock("S3-40400") + u']';
        library.selectReplies[0] = SelectReply();
        Allow({"S3-40400"});
        auto selection = On(library.Entry());
        selection->SearchFanSelect();
        ASSERT_EQ(selection->State().candidates.size(), 1u) << c.what;
        const fanlib::FanCandidate& f = selection->State().candidates[0];
        EXPECT_EQ(f.modelCode, "S3-40400") << c.what;
        EXPECT_EQ(f.displayName, "S3-40400") << c.what;
        EXPECT_EQ(f.designation, "ER40C-EB.D1") << c.what;
        EXPECT_EQ(f.typeText, "IP54-EXTE") << c.what << ": cut to nine characters";
        EXPECT_TRUE(f.series.empty()) << c.what;
        EXPECT_EQ(f.diameterMm, 400) << c.what;
        // The reply says 1500.7; the fraction is cut off, not rounded.
        EXPECT_EQ(f.speedRpm, 1500) << c.what;
        EXPECT_EQ(f.maxSpeedRpm, 2000) << c.what;
        EXPECT_DOUBLE_EQ(f.totalEfficiencyPercent, c.totalEfficiency) << c.what;
        EXPECT_DOUBLE_EQ(f.totalEfficiencyPercentCopy, c.totalEfficiency) << c.what;
        EXPECT_DOUBLE_EQ(f.staticEfficiencyPercent, c.staticEfficiency) << c.what;
        EXPECT_DOUBLE_EQ(f.absorbedPowerKw, c.absorbedKw) << c.what;
        EXPECT_DOUBLE_EQ(f.totalPressurePa, 450.0) << c.what;
        EXPECT_DOUBLE_EQ(f.requiredPressurePa, 400.0) << c.what;
        EXPECT_DOUBLE_EQ(f.dynamicPressurePa, 50.0) << c.what;
        EXPECT_DOUBLE_EQ(f.outletSoundA, 80.5) << c.what;
        EXPECT_DOUBLE_EQ(f.outletSoundACopy, 80.5) << c.what;
        EXPECT_DOUBLE_EQ(f.inletSoundA, 78.5) << c.what;
        EXPECT_DOUBLE_EQ(f.inletSoundACopy, 78.5) << c.what;
        EXPECT_DOUBLE_EQ(f.arraySoundA, 0.0) << c.what << ": one fan";
        EXPECT_DOUBLE_EQ(f.installationWidthMm, 600.0) << c.what;
        EXPECT_DOUBLE_EQ(f.installationHeightMm, 650.0) << c.what;
        EXPECT_DOUBLE_EQ(f.installationLengthMm, 700.0) << c.what;
        EXPECT_DOUBLE_EQ(f.weightKg, 41.6) << c.what;
        // The count stays 0 for a single fan; it is filled in when there are several, as the
        // octave test shows.
        EXPECT_DOUBLE_EQ(f.fanCount, 0.0) << c.what;
        EXPECT_DOUBLE_EQ(f.maxFrequencyHz, 66.0) << c.what;
        EXPECT_DOUBLE_EQ(f.motorInputKw, 2.5) << c.what;
        // Compared as float: 2.2 has no exact binary form, and its float and double values lie
        // further apart than EXPECT_DOUBLE_EQ allows.
        EXPECT_FLOAT_EQ(f.maxMotorKw, 2.2f) << c.what << ": the motor's rated output";
        EXPECT_DOUBLE_EQ(f.motorRatedSpeedRpm, 1950.0) << c.what;
        EXPECT_DOUBLE_EQ(f.motorEfficiencyPercent, c.motorEfficiency) << c.what;
        EXPECT_DOUBLE_EQ(f.motorCurrentA, 4.2) << c.what;
        EXPECT_DOUBLE_EQ(f.minCurrentA, 3.9) << c.what;
        EXPECT_DOUBLE_EQ(f.maxCurrentA, 4.5) << c.what;
        // Comes from the select's ZA_PSYS, 2100 W, for both motor types. The fallback test sends
        // "0" in that field to show what replaces it.
        EXPECT_DOUBLE_EQ(f.fanInputKw, 2.1) << c.what;
        // The top speed of the select reply, kept apart from maxSpeedRpm, which comes from the
        // search block.
        EXPECT_DOUBLE_EQ(f.maxSpeedRpmReal, 2000.0) << c.what;
        EXPECT_DOUBLE_EQ(f.kFactor, 120.0) << c.what;
        EXPECT_DOUBLE_EQ(f.voltage, 400.0) << c.what;
        EXPECT_DOUBLE_EQ(f.phases, 3.0) << c.what;
        EXPECT_DOUBLE_EQ(f.nozzlePressurePa, 300.0) << c.what;
        EXPECT_DOUBLE_EQ(f.ratedSpeedPercent, 75.0) << c.what;
        // The list "60,61" is repeated from its start until the eight bands are full.
        EXPECT_EQ(f.inletSpectrum, (fanlib::Spectrum{60, 61, 60, 61, 60, 61, 60, 61})) << c.what;
    }
}

TEST_F(FanSelectProtocolTest, SelectFallbacksAndRefusals)
{
    fan->selection.technology = CVentMandata::kBasicMotor;
    ScriptedFanSelect library;
    Allow({"S3-40400"});
    auto selection = On(library.Entry());
    // Runs a select without a search before it. The reply is stored for block 0, and the candidate
    // gets the power and speed that the search would have filled in, so that the fallbacks have
    // something to work with.
    const auto selected = [&](const QString& reply, fanlib::FanCandidate& candidate) {
        library.selectReplies[0] = reply;
        candidate.absorbedPowerKw = 1.8;
        candidate.speedRpm = 1500;
        return selection->SelectFanSelectResult(candidate, 0);
    };
    fanlib::FanCandidate fallbacks{};
    // The zeros stand for input power, rated current and drive input, in that order. A "0" counts
    // as not given, so another field of the reply steps in.
    ASSERT_TRUE(selected(SelectReply("70", "0", "0", "0"), fallbacks));
    EXPECT_DOUBLE_EQ(fallbacks.motorInputKw, 2.2) << "no input power: the output power";
    EXPECT_FLOAT_EQ(fallbacks.maxMotorKw, 2.2f);
    EXPECT_DOUBLE_EQ(fallbacks.motorCurrentA, 4.5) << "no rated current: the largest";
    EXPECT_DOUBLE_EQ(fallbacks.fanInputKw, 1.8 * 88.5) << "no drive input: absorbed power times motor efficiency";

    // Four ways to be refused: an error instead of a block, a block marked as not valid, a good
    // block followed by an error, and no reply. The third shows that the error key counts anywhere
    // in the reply, even after valid data.
    for (const QString& refusal : {QStringLiteral("{\"ERROR_JSON\" : \"no such block\"}"),
                                   SelectReply().replace(QStringLiteral("\"IS_VALID\" : \"1\""), QStringLiteral("\"IS_VALID\" : \"0\"")),
                                   SelectReply() + QStringLiteral("{\"ERROR_JSON\" : \"late\"}"), QString()}) {
        fanlib::FanCandidate refused{};
        EXPECT_FALSE(selected(refusal, refused)) << qPrintable(refusal);
        // A refusal marks two fields with -999. The candidate started zeroed, so the 0 in
        // motorInputKw below shows that nothing of the refused reply was copied.
        EXPECT_DOUBLE_EQ(refused.fanInputKw, -999.0);
        EXPECT_FLOAT_EQ(refused.maxMotorKw, -999.0f);
        EXPECT_DOUBLE_EQ(refused.motorInputKw, 0.0) << "nothing else changes";
        EXPECT_EQ(refused.speedRpm, 1500);
        EXPECT_DOUBLE_EQ(refused.absorbedPowerKw, 1.8);
    }

    // a refused select still lists its fan
    library.searchReply = u'[' + SearchBlock("S3-40400") + u']';
    // With no replies left, the scripted library refuses each select, yet the fan from the search
    // stays in the list with its -999 mark.
    library.selectReplies.clear();
    selection->SearchFanSelect();
    ASSERT_EQ(selection->State().candidates.size(), 1u);
    EXPECT_DOUBLE_EQ(selection->State().candidates[0].fanInputKw, -999.0);
}

TEST_F(FanSelectProtocolTest, MissingInstallationSizesComeFromTheSizeTable)
{
    const struct
    {
        const char* what;
        const char* size;
        const char* width;
        const char* height;
        // One missing size is enough for both to come from the table: size 315 with width 0 and
        // height 500 expects 450 by 450, so the given 500 is replaced too. If the table has no
        // opening for the size, or does not know it, the reply's values stay, zeros included.
        double expectedWidth, expectedHeight;
    } cases[] = {
        {"315 without a width", "315", "0", "500", 450.0, 450.0},
        {"315 without a height", "315", "600", "0", 450.0, 450.0},
        {"630 without either", "630", "0", "0", 840.0, 840.0},
        {"280: the table has no opening for it", "280", "0", "500", 0.0, 500.0},
        {"710: the table has no opening for it", "710", "0", "900", 0.0, 900.0},
        {"a size not in the table", "420", "0", "0", 0.0, 0.0},
        {"both given", "315", "600", "650", 600.0, 650.0},
    };
    for (const auto& c : cases) {
        ScriptedFanSelect library;
        library.searchReply = u'[' + SearchBlock("S3-40400", "1500", c.width, c.height, c.size) + u']';
        library.selectReplies[0] = SelectReply();
        Allow({"S3-40400"});
        auto selection = On(library.Entry());
        selection->SearchFanSelect();
        ASSERT_EQ(selection->State().candidates.size(), 1u) << c.what;
        EXPECT_DOUBLE_EQ(selection->State().candidates[0].installationWidthMm, c.expectedWidth) << c.what;
        EXPECT_DOUBLE_EQ(selection->State().candidates[0].installationHeightMm, c.expectedHeight) << c.what;
    }
}

TEST_F(FanSelectProtocolTest, OctaveListsAndTheAWeightedTotal)
{
    // Equal sound sources add up by energy, so n fans lie 10 * log10(n) dB above one.
    const double fourFans = 10.0 * std::log10(4.0); // 6.0206 dB
    const struct
    {
        const char* what;
        int fans;
        const char* lw6;
        fanlib::Spectrum bands;
        // The A-weighted total of the bands. Eight bands at 80 give 80 plus about 7.01 dB, so
        // 87.01, and four fans add 6.02 to reach 93.03. Sums as small as 7.99 or 5.03 would come
        // to about 9.03 and 7.01 dB but count as no sound, so 0 is expected.
        double soundA;
    } cases[] = {
        // 10^((b - w) / 10) summed over 1,2,3,1,2,3,1,2 is about 7.99: no sound
        {"three values wrap round", 1, "1,2,3", {1, 2, 3, 1, 2, 3, 1, 2}, 0.0},
        {"all bands at 80", 1, "80,80,80,80,80,80,80,80", {80, 80, 80, 80, 80, 80, 80, 80}, 87.01},
        {"all bands at 0 sum to about 5.03", 1, "0,0,0,0,0,0,0,0", {}, 0.0},
        {"an empty list", 1, "", {}, 0.0},
        {"four fans", 4, "80", {80 + fourFans, 80 + fourFans, 80 + fourFans, 80 + fourFans, 80 + fourFans,
                                  80 + fourFans, 80 + fourFans, 80 + fourFans}, 93.03},
    };
    for (const auto& c : cases) {
        fan->m_nFanCount = qint16(c.fans);
        ScriptedFanSelect library;
        library.searchReply = u'[' + SearchBlock("S3-40400") + u']';
        // Just the outlet list varies; the inlet list keeps its default "60,61".
        library.selectReplies[0] = SelectReply(c.lw6);
        Allow({"S3-40400"});
        auto selection = On(library.Entry());
        selection->SearchFanSelect();
        ASSERT_EQ(selection->State().candidates.size(), 1u) << c.what;
        const fanlib::FanCandidate& f = selection->State().candidates[0];
        for (std::size_t band = 0; band < c.bands.size(); ++band)
            EXPECT_NEAR(f.outletSpectrum[band], c.bands[band], 1e-9) << c.what << " band " << band + 1;
        // The tolerance matches the two decimals of the table's totals.
        EXPECT_NEAR(f.unitSoundA, c.soundA, 0.005) << c.what;
        // With several fans this takes the reply's ZA_LWA6 of 80.5 without the addition for their
        // number; a single fan leaves it at 0, as it does the count.
        EXPECT_DOUBLE_EQ(f.arraySoundA, c.fans > 1 ? 80.5 : 0.0) << c.what;
        EXPECT_DOUBLE_EQ(f.fanCount, c.fans > 1 ? c.fans : 0.0) << c.what;
        // The inlet bands rise by the same 6.02 dB as the outlet bands.
        if (c.fans == 4) {
            EXPECT_NEAR(f.inletSpectrum[0], 60.0 + fourFans, 1e-9) << c.what;
            EXPECT_NEAR(f.inletSpectrum[1], 61.0 + fourFans, 1e-9) << c.what;
        }
    }
}

TEST_F(FanSelectProtocolTest, RepliesWithoutFansListNothing)
{
    for (const QString& reply : {QString(), QStringLiteral("[]"), QStringLiteral("{\"ERROR_JSON\" : \"unknown motor_technology\"}")}) {
        ScriptedFanSelect library;
        library.searchReply = reply;
        Allow({"S3-40400"});
        auto selection = On(library.Entry());
        // Finding nothing still returns true, and no select is sent, since there is no block to
        // ask for.
        EXPECT_TRUE(selection->SearchFanSelect());
        EXPECT_TRUE(selection->State().candidates.empty()) << qPrintable(reply);
        EXPECT_TRUE(library.selectedBlocks.isEmpty());
    }
    // an empty allowed-fan list, and the first library's maker, which asks nothing
    ScriptedFanSelect library;
    library.searchReply = u'[' + SearchBlock("S3-40400") + u']';
    // An empty list allows no fan at all; it does not mean that there is no restriction.
    Allow({});
    auto selection = On(library.Entry());
    selection->SearchFanSelect();
    EXPECT_TRUE(selection->State().candidates.empty());
    // The maker changes on the fan after the selection was made, so the search has to read it when
    // it runs.
    fan->selection.maker = CVentMandata::kMakerComefri;
    // The search just above has left its request in the list, which would hide whether the next
    // one asks anything.
    library.requests.clear();
    selection->SearchFanSelect();
    EXPECT_TRUE(library.requests.isEmpty());
    EXPECT_TRUE(capture.texts().isEmpty());
}

// --- Through the real library -----------------------------------------------------------------------

TEST_F(FanSelectProtocolTest, AnEcFanIsFoundListedAndChosen)
{
    fan->staticautile = 300.0;
    // Starts away from row 1, so the 1 expected below must have been set by the search.
    fan->selection.selectedRow = -1;
    auto selection = On();
    // Takes the full path: besides collecting candidates it fills the rows, ticks one and copies
    // its fan into chosenFan.
    selection->SearchFans();
    const auto& candidates = selection->State().candidates;
    ASSERT_FALSE(candidates.empty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(fan->selection.maker, CVentMandata::kMakerZiehlAbegg);
    for (const fanlib::FanCandidate& candidate : candidates) {
        const QString article = QString::fromStdString(candidate.modelCode);
        EXPECT_TRUE(std::any_of(fan->allowedFans.cbegin(), fan->allowedFans.cend(),
                                [&](const infoVentTabella& allowed) { return allowed.code == article; }))
            << qPrintable(article);
        EXPECT_LE(candidate.speedRpm, candidate.maxSpeedRpm);
        // A refused select would have left -999 here, so a positive value shows that the real
        // library accepted the select.
        EXPECT_GT(candidate.fanInputKw, 0.0) << "selected: " << candidate.modelCode;
        EXPECT_GT(candidate.motorInputKw, 0.0) << candidate.modelCode;
        EXPECT_GT(candidate.unitSoundA, 40.0) << candidate.modelCode;
        EXPECT_FALSE(candidate.typeText.empty()) << candidate.modelCode;
    }
    const FanCandidateRows& rows = selection->State().rows;
    ASSERT_GT(rows.Count(), 0);
    EXPECT_EQ(fan->selection.selectedRow, 1);
    EXPECT_TRUE(rows.IsTicked(1));
    // A row's place need not be the candidate's place, so the way back goes through the index kept
    // in the row. The at() call throws if that index is outside the list.
    const fanlib::FanCandidate& first = candidates.at(std::size_t(StringToInt(rows.Text(1, Column::CandidateIndex))));
    EXPECT_EQ(fan->chosenFan.modelCode, first.modelCode);
    EXPECT_EQ(rows.Text(1, Column::Name), QString::fromStdString(first.designation));
    EXPECT_EQ(rows.Text(1, Column::SortKey), u"3") << "maker 3; the article numbers carry no \"EC\"";
    // The weight is shown in whole units, rounded to the nearest: 41.6 would read 42.
    EXPECT_EQ(rows.Text(1, Column::Weight), QString::number(std::lround(first.weightKg)));
    EXPECT_TRUE(fan->m_state.loaded);
    // The flag is static and thus shared by all selections; one left set would outlast this
    // object.
    EXPECT_FALSE(FanSelection::IsSearchRunning());
}

TEST_F(FanSelectProtocolTest, TheWarmUpNeverFallsBetweenASearchAndItsSelects)
{
    // The warm-up uses the same library on another thread. A select names just a block number, so
    // a search slipping in between would make that number point into the wrong result.
    CMyThreadJob warmUp;
    warmUp.m_nSwitch = 1;
    fan->selection.airFlowM3h = 4000.0;
    // The clash depends on timing, so ten rounds give it more chances to appear.
    for (int round = 0; round < 10; ++round) {
        ASSERT_TRUE(warmUp.Start(nullptr, 0));
        auto selection = On([](const QString& request) {
            // Giving up the processor before each call invites the warm-up to step in at the worst
            // moment, between a search and its select.
            QThread::yieldCurrentThread();
            return FanSelectLibrary::Call(request);
        });
        selection->SearchFanSelect();
        // Waits before the ASSERT, which could otherwise leave the function while the job is still
        // running, and so that the same job object can be started again in the next round.
        warmUp.WaitForEnd();
        const auto& candidates = selection->State().candidates;
        ASSERT_FALSE(candidates.empty());
        for (const fanlib::FanCandidate& candidate : candidates) {
            // each select answered for its own search's block: the drive's input of the search
            EXPECT_DOUBLE_EQ(candidate.fanInputKw, candidate.absorbedPowerKw) << candidate.modelCode;
            // The same check on the top speed: the first value comes from the select, the second
            // from the search, and they agree if both speak of the same fan.
            EXPECT_DOUBLE_EQ(candidate.maxSpeedRpmReal, double(candidate.maxSpeedRpm)) << candidate.modelCode;
        }
    }
}

// --- The chart --------------------------------------------------------------------------------------

TEST_F(FanSelectProtocolTest, TheChartLandsInTheBitmapFolderUnderItsPictureName)
{
    // mkpath also succeeds when the folder is already there.
    ASSERT_TRUE(QDir().mkpath(theApp.m_strBmpPath));
    // The row number becomes part of the chart's file name, after the section's position and a
    // dash.
    offer.EditUnits().m_nIdUnitRow = 77;
    fan->chosenFan.modelCode = "S3-40450";
    // The request is for one fan: 10000 m3/h over two fans gives "5000", and 799.6 Pa is rounded
    // to "800".
    fan->selection.airFlowM3h = 10000.0;
    fan->m_nFanCount = 2;
    fan->m_dTotalPressure = 799.6;
    QStringList requests;
    // Notes the request and passes it on to the real library, so that a chart file is actually
    // written.
    const auto recorded = [&requests](const QString& request) {
        requests.append(request);
        return FanSelectLibrary::Call(request);
    };
    EXPECT_EQ(fan->GetFanSelectChart(recorded), 1);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0], u"{\"cmd\" : \"get_chart\",\t\"cmd_param\" : \"air_performance\",\t\"chart_format\" : \"emf\",\t"
                           "\"chart_height\" : \"700\",\t\"chart_width\" : \"550\",\t\"article_no\" : \"S3-40450\",\t"
                           "\"psf\" : \"800\",\t\"qv\" : \"5000\",\t\"flow_title\" : \"flow (m3/h)\",\t"
                           "\"pressure_title\" : \"static pressure (Pa)\"\t}")
        << "the axes' titles in the print language";
    const QString name = QDir(theApp.m_strBmpPath).filePath(QStringLiteral("Z/%1-77.emf").arg(fan->GetPosition()));
    // Both paths are cleaned first, so that a doubled or redundant separator does not count as a
    // difference.
    EXPECT_EQ(QDir::cleanPath(fan->FanSelectChartName()), QDir::cleanPath(name));
    // The chart name ends in emf, but the file on disk is an svg with the same stem, so the last
    // three letters are exchanged.
    const QString file = name.left(name.size() - 3) + QStringLiteral("svg");
    ASSERT_TRUE(QFile::exists(file));
    CEMF picture;
    // Load is given the emf name and must find the picture although just the svg was checked to
    // exist.
    EXPECT_TRUE(picture.Load(fan->FanSelectChartName()));

    // a low-speed variant is charted as its base article
    fan->chosenFan.modelCode = "S3-40450-LOW";
    // Emptied so that the first entry is the request for the low-speed variant.
    requests.clear();
    EXPECT_EQ(fan->GetFanSelectChart(recorded), 1);
    // The closing quote and comma belong to the match; without them "S3-40450-LOW" would pass as
    // well.
    EXPECT_TRUE(requests.value(0).contains(u"\"article_no\" : \"S3-40450\","));
    EXPECT_TRUE(QFile::exists(file));

    // nothing from the library keeps the chart; a reply without a chart file leaves none
    EXPECT_EQ(fan->GetFanSelectChart([](const QString&) { return QString(); }), 0);
    EXPECT_TRUE(QFile::exists(file));
    // The result 1 says that the library replied, not that a chart exists: an error reply gives 1
    // too, while an empty one gives 0.
    EXPECT_EQ(fan->GetFanSelectChart([](const QString&) { return QStringLiteral("{\"ERROR_JSON\" : \"unknown article\"}"); }), 1);
    // The earlier chart has to go, or the fan would be shown with a picture that belongs to
    // another request.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(capture.texts().isEmpty());
}

} // namespace
