/*
 * Answers JSON request texts with JSON reply texts. Call takes the library's lock and hands the
 * text to one process-wide Library, which picks the handler by "cmd". A search filters and rates
 * the catalogue's articles and keeps the hits in m_state; a select reads one hit back by its place
 * in that list, so it needs a search before it. A chart request needs no search: it looks its
 * article up and writes an SVG file. Helpers and handlers report bad input by throwing BadRequest,
 * which call turns into an error reply.
 */
#include "platform/fanlib/FanSelectLibrary.h"

#include "air/UnitFactors.h"
#include "platform/fanlib/ComefriLibrary.h"
#include "platform/fanlib/FanCatalogue.h"
#include "platform/fanlib/FanChartSvg.h"
#include "platform/fanlib/FanReplyWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>

using namespace fanlib;

namespace {

constexpr double kNominalFrequencyHz = 50.0;
// The error text in chart spells out both limits, so it has to change with them.
constexpr int kMinChartPx = 100;
constexpr int kMaxChartPx = 4000;
// the inlet guard: loss 0.2 dynamic heads at the nozzle throat (0.68 D), +1 dB in every band
constexpr double kGuardLossHeads = 0.2;
constexpr double kThroatRatio = 0.68;
constexpr double kGuardSoundDb = 1.0;

// Thrown by the request readers and the handlers, and caught in Library::call, where the reason
// becomes the ERROR_JSON text.
struct BadRequest
{
    QString reason;
};

// One listed article at the duty of the last search.
struct SearchResult
{
    // Points into the catalogue that LibraryState holds, so it is valid only as long as that
    // catalogue is kept.
    const CatalogueArticle* article = nullptr;
    FanOperatingPoint point;
    // The pressure the caller asked for, without the guard's loss; point was solved with that loss
    // added.
    double requestedPressurePa = 0.0;
    double flowM3h = 0.0;
    double inputW = 0.0;
    OctaveBands outlet{};
    OctaveBands inlet{};
};

struct LibraryState
{
    // Sharing ownership keeps the articles in results alive even if another catalogue is installed
    // after the search.
    std::shared_ptr<const FanCatalogue> catalogue; // the one the last search used
    std::vector<SearchResult> results;
    // Tells a search that found nothing from no valid search at all; select answers the two with
    // different errors.
    bool searched = false;
};

// Kept apart from the lock inside Call: a thread that holds a Session still has to get through
// Call, and one shared non-recursive mutex would block it forever.
QMutex& sessionMutex()
{
    static QMutex mutex;
    return mutex;
}

// An absent key reads as an empty text, so optional fields need no test of their own. A key that
// is present with another type, null included, is an error.
QString textOf(const QJsonObject& request, const char* key)
{
    const QJsonValue value = request.value(QLatin1String(key));
    if (value.isUndefined())
        return {};
    if (!value.isString())
        throw BadRequest{QStringLiteral("%1 is not a text").arg(QLatin1String(key))};
    return value.toString();
}

// Numbers travel as JSON strings: a bare JSON number is refused like a missing one. The text is
// read in the C locale whatever the system's is, so "1000.5" passes, while "1,000" fails because
// group separators are rejected. The finite test keeps "inf" and "nan" out, and the range checks
// of the handlers rely on that.
double numberOf(const QJsonObject& request, const char* key)
{
    const QJsonValue value = request.value(QLatin1String(key));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = value.isString() ? c.toDouble(value.toString().trimmed(), &ok) : 0.0;
    if (!ok || !std::isfinite(number))
        throw BadRequest{QStringLiteral("%1 is missing or not a number").arg(QLatin1String(key))};
    return number;
}

// Compares whole items: "400" is in "380|400", "40" is not. An empty list holds just one empty
// item, so it lists no phase count and no voltage.
bool listed(const QString& list, const QString& item)
{
    return list.split(u'|').contains(item);
}

// bands rounded as they are printed, so that the program's A-weighting of the list is the total
OctaveBands printed(const OctaveBands& bands)
{
    // A band of 71.26 dB becomes 71.3 here, and the totals are then formed from 71.3 as well.
    OctaveBands rounded{};
    for (std::size_t i = 0; i < bands.size(); ++i)
        rounded[i] = std::round(bands[i] * 10.0) / 10.0;
    return rounded;
}

QString bandList(const OctaveBands& bands)
{
    QStringList values;
    for (double band : bands)
        values.append(QString::number(band, 'f', 1));
    return values.join(u',');
}

// An EC motor's frequency follows from its pole pairs: 4 pairs at 1500 rpm give 4 * 1500 / 60 =
// 100 Hz. Otherwise the nominal 50 Hz is scaled by the speed ratio: 1750 rpm on a motor rated at
// 1450 rpm gives 60.3, rounded to 60 Hz.
int maxFrequencyHz(const CatalogueArticle& article)
{
    if (article.technology == ArticleTechnology::Ec)
        return int(std::lround(article.polePairs * article.maxSpeedRpm / 60.0));
    return int(std::lround(kNominalFrequencyHz * article.maxSpeedRpm / article.ratedSpeedRpm));
}

// Prefers the catalogue already installed and otherwise loads and installs one. The path is
// relative, so it depends on the working directory. A failed load gives null and installs nothing,
// so the next request tries again.
std::shared_ptr<const FanCatalogue> catalogue()
{
    std::shared_ptr<const FanCatalogue> loaded = FanCatalogue::current();
    if (loaded)
        return loaded;
    FanCatalogue::LoadResult result;
    loaded = FanCatalogue::load(QDir(QStringLiteral("./database")).filePath(QString::fromLatin1(ComefriLibrary::kCatalogueFile)), result);
    if (loaded)
        FanCatalogue::install(loaded);
    return loaded;
}

// Does no locking itself: m_state is guarded by the lock that FanSelectLibrary::Call holds around
// call.
class Library
{
public:
    QString call(const QString& text)
    {
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        // A text that does not parse gives a null document, which is no object either, so both
        // cases end here.
        if (!document.isObject())
            return FanReplyWriter::error(QStringLiteral("the request is not a JSON object"));
        const QJsonObject request = document.object();
        try {
            const QString command = textOf(request, "cmd");
            if (command == u"search")
                return search(request);
            if (command == u"select")
                return select(request);
            if (command == u"get_chart")
                return chart(request);
            throw BadRequest{QStringLiteral("unknown command")};
        } catch (const BadRequest& bad) {
            return FanReplyWriter::error(bad.reason);
        }
    }

private:
    QString search(const QJsonObject& request)
    {
        // The old hits go before the request is read. If a later check throws, a select finds no
        // search instead of answering from the previous duty.
        m_state.results.clear();
        m_state.searched = false;
        const double flowM3h = numberOf(request, "qv");
        const double pressurePa = numberOf(request, "psf");
        const double density = numberOf(request, "air_density");
        const double frequency = numberOf(request, "nominal_frequency");
        const double ambientC = numberOf(request, "ambient_temperature");
        const double marginPercent = numberOf(request, "motor_safety_margin");
        const double heightMm = numberOf(request, "installation_height_mm");
        const double widthMm = numberOf(request, "installation_width_mm");
        const QString technology = textOf(request, "motor_technology");
        const QString phases = textOf(request, "current_phase");
        const QString voltages = textOf(request, "voltage");
        const QString ranges = textOf(request, "product_range");
        const QString design = textOf(request, "product_design");
        // Only the exact text "true" turns the guard on; a missing key leaves it off.
        const bool guard = textOf(request, "grill_influence") == u"true";
        if (flowM3h <= 0.0 || pressurePa <= 0.0 || density < 0.5 || density > 2.0 || marginPercent < 0.0)
            throw BadRequest{QStringLiteral("invalid duty")};
        const bool knownTechnology = technology.isEmpty() || technology == u"PMblue IE4" || technology == u"ZAmotbasic IE2"
            || technology == u"ZAmotbasic IE3" || technology == u"ZAmotpremium IE2" || technology == u"ZAmotpremium IE3";
        if (!knownTechnology)
            throw BadRequest{QStringLiteral("unknown motor_technology")};
        // Stored in the state and not in a local, because the results point into it after this
        // method has returned.
        m_state.catalogue = catalogue();
        if (!m_state.catalogue)
            throw BadRequest{QStringLiteral("no fan catalogue")};
        // Set before the early return below, so a search outside the catalogue's conditions counts
        // as a valid one with no hits.
        m_state.searched = true;
        // Another mains frequency or an ambient temperature out of range is no error: no article
        // applies, and the reply is an empty list.
        if (frequency != kNominalFrequencyHz || ambientC < FanCatalogue::kMinAmbientC || ambientC > FanCatalogue::kMaxAmbientC)
            return FanReplyWriter::list({});

        const std::string line = technology.toStdString();
        QStringList blocks;
        for (const CatalogueArticle& article : m_state.catalogue->articles()) {
            const MotorRating& motor = article.motor.rating();
            // An empty design or range matches every article, but an empty technology matches only
            // articles whose motorLine is empty. Phases and voltages have no such wildcard. The
            // installation width and height are upper limits, and an article of exactly that size
            // still fits.
            const bool offered = article.motorLine == line && (design.isEmpty() || QString::fromStdString(article.design) == design)
                && (ranges.isEmpty() || listed(ranges, QString::fromStdString(article.range)))
                && listed(phases, QString::number(motor.phases)) && listed(voltages, QString::number(motor.voltage, 'f', 0))
                && article.widthMm <= widthMm && article.heightMm <= heightMm;
            if (!offered)
                continue;
            const FanModel& model = article.model;
            const double throatArea = std::numbers::pi * std::pow(kThroatRatio * model.diameterM(), 2) / 4.0;
            const double flowM3s = flowM3h / kSecondsPerHour;
            // The loss is taken from the velocity in the throat. A diameter of 0.5 m gives a
            // throat of 0.34 m and 0.0908 m²; 1 m³/s then flows at 11.0 m/s, and at a density of
            // 1.2 the guard costs 0.2 * 0.6 * 121.3 = 14.6 Pa.
            const double guardLossPa = guard ? kGuardLossHeads * density / 2.0 * std::pow(flowM3s / throatArea, 2) : 0.0;
            const std::optional<FanOperatingPoint> point = model.solveDuty(flowM3s, pressurePa + guardLossPa, density);
            // The margin is added to the shaft power before it is compared with the rating. With
            // 10 percent, 2200 W counts as 2420 W and passes a 2.5 kW motor, while 2300 W counts
            // as 2530 W and does not.
            if (!point || point->speedRpm > article.maxSpeedRpm
                || point->shaftPowerW * (1.0 + marginPercent / 100.0) > motor.ratedKw * 1000.0)
                continue;
            SearchResult result{.article = &article, .point = *point, .requestedPressurePa = pressurePa, .flowM3h = flowM3h,
                                .inputW = article.motor.electricalInputW(point->shaftPowerW)};
            const FanSound sound = model.sound(*point, guard ? kGuardSoundDb : 0.0);
            result.outlet = printed(sound.outlet);
            result.inlet = printed(sound.inlet);
            // The writer prints a value that is not finite as 0, which would read as a real
            // result, so such an article is left out.
            if (!std::isfinite(result.inputW) || !std::isfinite(aWeightedDb(result.outlet)))
                continue;
            // The reply's block and the stored result are added together: select takes the block's
            // place in the list as the index into results. A further filter has to come before
            // both.
            blocks.append(searchBlock(result));
            m_state.results.push_back(result);
        }
        return FanReplyWriter::list(blocks);
    }

    static QString searchBlock(const SearchResult& result)
    {
        const CatalogueArticle& article = *result.article;
        const FanOperatingPoint& point = result.point;
        const bool impellerRated = article.technology == ArticleTechnology::Ac;
        const double q = point.flowM3s;
        // Built on the requested pressure, so the guard's loss does not count as useful pressure
        // in the efficiencies.
        const double totalPa = result.requestedPressurePa + point.dynamicPressurePa;
        FanReplyWriter block;
        // ZA_N stands before ZA_NMAX because of the writer's key rule. Articles that are not AC
        // print a plain 0 for the shaft values. ZA_PSYS is at least 1 W. ZA_PF adds two rounded
        // parts so that it agrees with the whole numbers shown beside it: 300.4 and 45.4 Pa give
        // 345, where rounding their sum would give 346.
        block.add("ARTICLE_NO", QString::fromStdString(article.articleNo))
            .add("TYPE", QString::fromStdString(article.type))
            .add("ZA_BG", article.sizeMm, 0)
            .add("ZA_N", point.speedRpm, 1)
            .add("ZA_NMAX", article.maxSpeedRpm, 0)
            .add("ZA_ETAF_L", impellerRated ? 100.0 * q * totalPa / point.shaftPowerW : 0.0, impellerRated ? 1 : 0)
            .add("ZA_ETASF_L", impellerRated ? 100.0 * q * result.requestedPressurePa / point.shaftPowerW : 0.0, impellerRated ? 1 : 0)
            .add("ZA_ETAF_SYS", 100.0 * q * totalPa / result.inputW, 1)
            .add("ZA_ETASF_SYS", 100.0 * q * result.requestedPressurePa / result.inputW, 1)
            .add("ZA_PL", impellerRated ? point.shaftPowerW : 0.0, 0)
            .add("ZA_PSYS", std::max(1.0, std::round(result.inputW)), 0)
            .add("ZA_PF", std::round(result.requestedPressurePa) + std::round(point.dynamicPressurePa), 0)
            .add("ZA_PD", point.dynamicPressurePa, 0)
            .add("ZA_LWA6", aWeightedDb(result.outlet), 1)
            .add("INSTALLATION_WIDTH_MM", article.widthMm, 0)
            .add("INSTALLATION_HEIGHT_MM", article.heightMm, 0)
            .add("INSTALLATION_LENGTH_MM", article.lengthMm, 0)
            .add("ZA_WEIGHT", article.weightKg, 0)
            .add("MAX_FREQUENCY", maxFrequencyHz(article), 0);
        return block.object();
    }

    // Reads everything about the duty from the stored result; the request only names the block,
    // counted from 0.
    QString select(const QJsonObject& request)
    {
        bool ok = false;
        const int block = textOf(request, "cmd_param").trimmed().toInt(&ok);
        // Tested before the block number, so a select without a search gets this reason even when
        // its number is bad as well.
        if (!m_state.searched)
            throw BadRequest{QStringLiteral("no search before this select")};
        if (!ok || block < 0 || std::size_t(block) >= m_state.results.size())
            throw BadRequest{QStringLiteral("no such block")};
        const SearchResult& result = m_state.results[std::size_t(block)];
        const CatalogueArticle& article = *result.article;
        const FanMotor& motor = article.motor;
        const MotorRating& rating = motor.rating();
        const bool ec = article.technology == ArticleTechnology::Ec;
        // The ends of the supply voltage range. At equal power the current falls as the voltage
        // rises, so MIN_CURRENT is taken at the high end and MAX_CURRENT at the low one.
        const double lowVoltage = rating.phases == 1 ? 220.0 : 380.0;
        const double highVoltage = rating.phases == 1 ? 240.0 : 415.0;
        const double totalPa = result.requestedPressurePa + result.point.dynamicPressurePa;
        // The pressure follows from flow = k * sqrt(pressure) with the flow in m³/h: 4000 m³/h at
        // a factor of 200 gives 20² = 400 Pa.
        const double nozzlePa = std::pow(result.flowM3h / article.kFactor, 2);
        FanReplyWriter reply;
        // The sound totals come from the already rounded bands, the same numbers that the two OKT
        // lists print. CALC_N_RATED is a percentage of the maximum speed: 1200 of 1500 rpm gives
        // 80.
        reply.add("IS_VALID", QStringLiteral("1"))
            .add("POWER_INPUT_KW", motor.ratedInputKw(), 2)
            .add("POWER_OUTPUT_KW", rating.ratedKw, 2)
            .add("NOMINAL_SPEED", article.ratedSpeedRpm, 0)
            .add("NOMINAL_IECMOTOR_EFFICIENCY", ec ? 0.0 : 100.0 * motor.ratedEfficiency(), ec ? 0 : 1)
            .add("ZA_ETAF_SYS_MAINS_OPERATED", 100.0 * result.point.flowM3s * totalPa / result.inputW, 1)
            .add("MIN_CURRENT", motor.currentA(highVoltage), 2)
            .add("MAX_CURRENT", motor.currentA(lowVoltage), 2)
            .add("NOMINAL_CURRENT", motor.currentA(rating.voltage), 2)
            .add("ZA_PSYS", std::max(1.0, std::round(result.inputW)), 0)
            .add("PROTECTION_CLASS_IP", QString::fromStdString(article.protection))
            .add("MAX_FREQUENCY", maxFrequencyHz(article), 0)
            .add("ZA_NMAX", article.maxSpeedRpm, 0)
            .add("KFACTOR", article.kFactor, 0)
            .add("NOMINAL_VOLTAGE", rating.voltage, 0)
            .add("CURRENT_PHASE", rating.phases, 0)
            .add("CALC_NOZZLE_PRESSURE", nozzlePa, 0)
            .add("ZA_LWA6", aWeightedDb(result.outlet), 1)
            .add("ZA_LWA5", aWeightedDb(result.inlet), 1)
            .add("CALC_N_RATED", 100.0 * result.point.speedRpm / article.maxSpeedRpm, 0)
            .add("CALC_LW6_OKT", bandList(result.outlet))
            .add("CALC_LW5_OKT", bandList(result.inlet));
        return reply.object();
    }

    // Leaves m_state alone, so a chart between a search and its selects does not disturb them.
    QString chart(const QJsonObject& request)
    {
        // This local copy keeps the article alive until the chart is written.
        const std::shared_ptr<const FanCatalogue> loaded = catalogue();
        if (!loaded)
            throw BadRequest{QStringLiteral("no fan catalogue")};
        const CatalogueArticle* article = loaded->article(textOf(request, "article_no").toStdString());
        if (!article)
            throw BadRequest{QStringLiteral("unknown article")};
        const double width = numberOf(request, "chart_width");
        const double height = numberOf(request, "chart_height");
        if (width < kMinChartPx || width > kMaxChartPx || height < kMinChartPx || height > kMaxChartPx)
            throw BadRequest{QStringLiteral("chart size outside 100 to 4000 pixels")};
        const double flowM3h = numberOf(request, "qv");
        const double pressurePa = numberOf(request, "psf");
        // Unlike in a search, a flow or pressure of zero is allowed here.
        if (flowM3h < 0.0 || flowM3h > FanModel::kMaxFlowM3h || pressurePa < 0.0 || pressurePa > FanModel::kMaxPressurePa)
            throw BadRequest{QStringLiteral("invalid duty")};
        const QString folder = FanSelectLibrary::chartFolder();
        if (folder.isEmpty())
            throw BadRequest{QStringLiteral("no chart folder")};
        // The duty enters the name in whole numbers, so a chart of the same article at the same
        // rounded duty replaces the earlier file.
        const QString name = QStringLiteral("%1-%2-%3.svg")
                                 .arg(QString::fromStdString(article->articleNo), QString::number(flowM3h, 'f', 0),
                                      QString::number(pressurePa, 'f', 0));
        // The writer drops backslashes from values, so a path with native Windows separators would
        // reach the caller damaged.
        const QString path = QDir::fromNativeSeparators(QDir(folder).filePath(name));
        // the program reads the path with a plain text search: nothing that ends or nests a value
        for (QChar c : path) {
            // The writer would silently drop most of these characters and the reply would name a
            // file that does not exist, so the request fails instead.
            if (c == u'"' || c == u'{' || c == u'}' || c == u'\\' || c == u',' || c.unicode() < 0x20)
                throw BadRequest{QStringLiteral("unsafe chart path")};
        }
        FanChartSvg::Chart chart{.title = QString::fromStdString(article->type),
                                 .maxSpeedRpm = double(article->maxSpeedRpm),
                                 .flowM3h = flowM3h,
                                 .pressurePa = pressurePa,
                                 .widthPx = int(width),
                                 .heightPx = int(height)};
        // the axes' titles in the caller's language, when it gives them
        for (auto [key, title] : {std::pair{"flow_title", &chart.flowTitle}, std::pair{"pressure_title", &chart.pressureTitle}}) {
            // A missing or blank title leaves the chart's own default in place.
            if (const QString given = textOf(request, key).trimmed(); !given.isEmpty())
                *title = given;
        }
        // The text goes to a temporary file that takes the final name at commit, so a reader never
        // meets a half-written chart and a failed write leaves an earlier one intact.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(FanChartSvg::write(article->model, chart).toUtf8()) < 0 || !file.commit())
            throw BadRequest{QStringLiteral("chart file not written")};
        return FanReplyWriter().add("CHART_FILE", path).object();
    }

    LibraryState m_state;
};

} // namespace

QString FanSelectLibrary::Call(const QString& request)
{
    // Held for the whole call, since search and select work on the same stored results.
    static QMutex libraryLock;
    static Library library;
    const QMutexLocker locker(&libraryLock);
    return library.call(request);
}

// Waits until any other Session has ended. The mutex is not recursive, so a thread must not open a
// second Session inside its first. Call does not take this lock: a search made without a Session
// can still replace the results.
FanSelectLibrary::Session::Session()
    : m_lock(&sessionMutex())
{
}

FanSelectLibrary::Session::~Session() = default;

// Has a lock of its own because it is public and also runs inside Call, where the library's lock
// is already held. The folder and its charts are removed when the static object is destroyed at
// exit.
QString FanSelectLibrary::chartFolder()
{
    static QMutex lock;
    static std::unique_ptr<QTemporaryDir> folder;
    const QMutexLocker locker(&lock);
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("fanlib-charts-XXXXXX")));
        if (!folder->isValid()) {
            // Dropping the failed folder lets the next call try again; the empty path tells the
            // caller that there is none.
            folder.reset();
            return {};
        }
    }
    return folder->path();
}
