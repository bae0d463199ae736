/*
 * Reads a JSON fan catalogue into a FanCatalogue, or answers with the kind of failure and its
 * reason. load passes the root object to FanCatalogueReader, which reads families, sound rows and
 * series before the fans and articles that refer to them by name. A bad value throws a Failure
 * that load catches, so a catalogue is handed out only when the whole file passed the checks.
 * install and current exchange the shared pointer under a lock, and the lookups return pointers
 * into the catalogue, which its owner must keep alive while using them.
 */
#include "platform/fanlib/FanCatalogue.h"

#include "platform/fanlib/FanRecords.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace fanlib {

namespace {

// Density of the record library's ratings and limits: the program's standard air.
constexpr double kStandardDensity = 1.204;
// Margin of the largest motor over the fan's largest power at its speed limit.
constexpr double kMotorMargin = 1.15;

// Guards the pointer g_current, not the catalogue behind it. The catalogue is shared as const, so
// a holder reads it without the lock.
QMutex g_currentLock;
std::shared_ptr<const FanCatalogue> g_current;

// Carries a failure from any depth of the reader up to load, which turns it into its result and
// reason.
struct Failure
{
    FanCatalogue::LoadResult result;
    QString why;
};

// For content that does not have the expected form, such as a missing member or a wrong type.
// Since it does not return, callers can use the checked value right after the test.
[[noreturn]] void malformed(const QString& why)
{
    throw Failure{FanCatalogue::LoadResult::Malformed, why};
}

// For content that can be read but breaks a rule, such as an unknown family, a duplicate code or a
// value outside its range.
[[noreturn]] void inconsistent(const QString& why)
{
    throw Failure{FanCatalogue::LoadResult::Inconsistent, why};
}

// Only an absent key fails here. A JSON null counts as present and is left to the caller's type
// check.
QJsonValue member(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        malformed(QStringLiteral("\"%1\" is missing").arg(QLatin1String(key)));
    return value;
}

double number(const QJsonObject& object, const char* key)
{
    const QJsonValue value = member(object, key);
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        malformed(QStringLiteral("\"%1\" is not a number").arg(QLatin1String(key)));
    return value.toDouble();
}

int integer(const QJsonObject& object, const char* key)
{
    const double value = number(object, key);
    // The bound of 1e9 keeps the cast below within a 32-bit int: 560 passes, while 2.5 and 3e9 are
    // refused.
    if (value != std::floor(value) || std::abs(value) > 1e9)
        malformed(QStringLiteral("\"%1\" is not a whole number").arg(QLatin1String(key)));
    return int(value);
}

std::string text(const QJsonObject& object, const char* key, std::size_t capacity)
{
    const QJsonValue value = member(object, key);
    if (!value.isString())
        malformed(QStringLiteral("\"%1\" is not a text").arg(QLatin1String(key)));
    // A character outside Latin-1 does not survive the way there and back, so the comparison finds
    // it. Latin-1 has one byte per character, which lets the byte count stand for the length. An
    // empty text passes.
    const QByteArray latin = value.toString().toLatin1();
    if (std::size_t(latin.size()) > capacity || value.toString() != QString::fromLatin1(latin))
        inconsistent(QStringLiteral("\"%1\" is longer than %2 characters or not ASCII").arg(value.toString()).arg(capacity));
    return latin.toStdString();
}

template<std::size_t N>
std::array<double, N> numbers(const QJsonObject& object, const char* key)
{
    // A value that is no list becomes an empty array, which the size check then refuses.
    const QJsonArray values = member(object, key).toArray();
    if (values.size() != qsizetype(N))
        malformed(QStringLiteral("\"%1\" needs %2 numbers").arg(QLatin1String(key)).arg(N));
    std::array<double, N> result{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!values[qsizetype(i)].isDouble())
            malformed(QStringLiteral("\"%1\" needs %2 numbers").arg(QLatin1String(key)).arg(N));
        result[i] = values[qsizetype(i)].toDouble();
    }
    return result;
}

QJsonArray array(const QJsonObject& object, const char* key)
{
    // Type is tested before conversion because toArray would quietly turn a wrong type into an
    // empty list. A list that really is empty is accepted.
    const QJsonValue value = member(object, key);
    if (!value.isArray())
        malformed(QStringLiteral("\"%1\" is not a list").arg(QLatin1String(key)));
    return value.toArray();
}

// A family together with the kind of sound row it uses. The row itself is chosen later, in
// soundRow, when the diameter is known.
struct NamedFamily
{
    FanFamily family;
    std::string soundKind;
};

struct SoundRowEntry
{
    std::string kind;
    double maxDiameterMm = 0.0; // 0: any size
    FanSoundRow row;
};

// The family conditions the solver and the charts rely on, on the whole range.
void checkModel(const FanModel& model, const QString& name)
{
    const FanFamily& family = model.family();
    // The conditions are stated positively and negated as a whole, so a NaN, which makes a
    // comparison false, fails as well.
    if (!(family.phiMin > 0.0 && family.phiMax > family.phiMin && family.blades > 0 && family.outletAreaRatio > 0.0))
        inconsistent(QStringLiteral("%1: range, blades or outlet").arg(name));
    constexpr int kSamples = 100;
    // Takes 101 evenly spaced points including both ends of the range; what happens between two
    // points is not tested.
    for (int i = 0; i <= kSamples; ++i) {
        const double phi = family.phiMin + i * (family.phiMax - family.phiMin) / kSamples;
        // Slope of the cubic static pressure curve. Requiring 2 * psi - phi * slope to be positive
        // means that psi / phi^2 falls as phi rises, so a given ratio of pressure to flow squared
        // belongs to one phi at most.
        const double slope = family.psiStatic[1] + 2 * family.psiStatic[2] * phi + 3 * family.psiStatic[3] * phi * phi;
        const double etaS = model.staticEfficiency(phi);
        const double etaT = model.totalEfficiency(phi);
        if (!(model.lambda(phi) > 0.0 && 2 * model.psiStatic(phi) - phi * slope > 0.0 && model.psiStatic(phi) > 0.0
              && etaS > 0.0 && etaS < etaT && etaT < 0.9))
            inconsistent(QStringLiteral("%1: characteristic fails at phi %2").arg(name).arg(phi));
    }
}

// Samples the whole range because the largest power need not lie at either end. The result holds
// for standard density and the given tip speed.
double largestShaftPowerW(const FanModel& model, double tipSpeed)
{
    double largest = 0.0;
    constexpr int kSamples = 100;
    const FanFamily& family = model.family();
    for (int i = 0; i <= kSamples; ++i) {
        const double phi = family.phiMin + i * (family.phiMax - family.phiMin) / kSamples;
        largest = std::max(largest, model.pointAt(phi, tipSpeed, kStandardDensity).shaftPowerW);
    }
    return largest;
}

// Returns the first rating that is large enough, which is the smallest only as long as the table
// ascends. 0 means that no rating suffices, and readFan refuses the fan on it.
float smallestRatingAtLeast(double kw)
{
    for (double rating : kIecRatingsKw) {
        if (rating >= kw)
            return float(rating);
    }
    return 0.0f;
}

MotorKind motorKind(ArticleTechnology technology)
{
    switch (technology) {
    case ArticleTechnology::Ec: return MotorKind::Ec;
    case ArticleTechnology::Ac: return MotorKind::Ac;
    case ArticleTechnology::PermanentMagnet: return MotorKind::PermanentMagnet;
    }
    return MotorKind::Ac;
}

} // namespace

// Reads one catalogue and is used once. Its maps collect what earlier sections define so that
// later ones can look it up, and a Failure thrown on the way discards the partly filled catalogue.
class FanCatalogueReader
{
public:
    explicit FanCatalogueReader(const QJsonObject& root) : m_root(root) {}

    std::shared_ptr<const FanCatalogue> read()
    {
        // A missing "sample" member reads as false, so a file without the mark is refused like one
        // that sets it to false.
        if (!m_root.value(QStringLiteral("sample")).toBool() || m_root.value(QStringLiteral("schema")).toInt() != FanCatalogue::kSchema)
            malformed(QStringLiteral("not a sample catalogue of schema %1").arg(FanCatalogue::kSchema));
        // The order matters: readSeries looks up its families, and readFan and readArticle need
        // families, sound rows and series complete.
        readFamilies();
        readSound();
        readSeries();
        auto catalogue = std::make_shared<FanCatalogue>();
        catalogue->m_seriesCodes = m_seriesOrder;
        // One set for both lists, so a fan's model code may not equal an article number either.
        std::set<std::string> codes;
        for (const QJsonValue& entry : array(m_root, "fans")) {
            if (!entry.isObject())
                malformed(QStringLiteral("a fan is not an object"));
            const QJsonObject fan = entry.toObject();
            // The presence of an "article" member decides the kind of entry; without it the entry
            // is read as a housed fan.
            if (fan.contains(QStringLiteral("article")))
                catalogue->m_articles.push_back(readArticle(fan));
            else
                catalogue->m_fans.push_back(readFan(fan));
        }
        for (const CatalogueFan& fan : catalogue->m_fans) {
            if (!codes.insert(fan.modelCode).second)
                inconsistent(QStringLiteral("%1 is listed twice").arg(QString::fromStdString(fan.modelCode)));
        }
        for (const CatalogueArticle& article : catalogue->m_articles) {
            if (!codes.insert(article.articleNo).second)
                inconsistent(QStringLiteral("%1 is listed twice").arg(QString::fromStdString(article.articleNo)));
        }
        return catalogue;
    }

private:
    void readFamilies()
    {
        for (const QJsonValue& entry : array(m_root, "families")) {
            const QJsonObject object = entry.toObject();
            NamedFamily named;
            named.family.psiStatic = numbers<4>(object, "psiStatic");
            named.family.lambdaRef = numbers<3>(object, "lambdaRef");
            named.family.outletAreaRatio = number(object, "outletAreaRatio");
            named.family.phiMin = number(object, "phiMin");
            named.family.phiMax = number(object, "phiMax");
            named.family.blades = integer(object, "blades");
            named.soundKind = text(object, "sound", 20);
            named.family.inletOffsetDb = number(object, "inletOffsetDb");
            const std::string name = text(object, "name", 20);
            // Checks the bare curves at the reference diameter, with an empty sound row and no
            // size effect, so a bad family fails even if no fan uses it. modelOf checks again for
            // each size it fits.
            checkModel(FanModel(named.family, {}, FanModel::kReferenceDiameterM, FanModel::SizeEffect::Off),
                       QString::fromStdString(name));
            m_families[name] = named;
        }
    }

    void readSound()
    {
        for (const QJsonValue& entry : array(m_root, "sound")) {
            const QJsonObject object = entry.toObject();
            SoundRowEntry row;
            row.kind = text(object, "kind", 20);
            // An entry without this member gets 0 and so fits all sizes in soundRow.
            row.maxDiameterMm = object.contains(QStringLiteral("maxDiameterMm")) ? number(object, "maxDiameterMm") : 0.0;
            row.row.specificLevels = numbers<8>(object, "levels");
            row.row.bladePassIncrement = number(object, "bladePassDb");
            m_sound.push_back(row);
        }
    }

    void readSeries()
    {
        for (const QJsonValue& entry : array(m_root, "series")) {
            const QJsonObject object = entry.toObject();
            const std::string code = text(object, "code", FanCandidate::kSeriesCapacity);
            m_seriesFamily[code] = text(object, "family", 20);
            // Called for its check alone: a series that names an unknown family fails here, not at
            // its first fan.
            family(m_seriesFamily[code]);
            for (const QJsonValue& speedClass : array(object, "classes")) {
                const QJsonObject classObject = speedClass.toObject();
                // The tip speed limit is kept by series and class name together, so the same class
                // may have different limits in two series. The name may be empty, and readFan
                // looks EC fans up under that empty name.
                m_classTipSpeed[{code, text(classObject, "name", 3)}] = number(classObject, "maxTipSpeed");
            }
            // Listed in file order, and also when no fan belongs to the series, so that hasSeries
            // knows it.
            m_seriesOrder.push_back(code);
        }
    }

    const NamedFamily& family(const std::string& name) const
    {
        const auto found = m_families.find(name);
        if (found == m_families.end())
            inconsistent(QStringLiteral("unknown family %1").arg(QString::fromStdString(name)));
        return found->second;
    }

    FanSoundRow soundRow(const NamedFamily& family, int diameterMm) const
    {
        // The first fitting row wins, so the file must list smaller limits first and the row for
        // any size last. With limits 400, 630 and 0, a 500 mm fan takes the second row and an 800
        // mm fan the third.
        for (const SoundRowEntry& row : m_sound) {
            if (row.kind == family.soundKind && (row.maxDiameterMm == 0.0 || diameterMm <= row.maxDiameterMm))
                return row.row;
        }
        inconsistent(QStringLiteral("no sound row for %1").arg(QString::fromStdString(family.soundKind)));
    }

    // A family at one size is fitted and checked once: the speed classes and motors of a size
    // share its model, which is all the fan's family, sound row and diameter make it.
    FanModel modelOf(const std::string& familyName, int diameterMm, const QString& name)
    {
        const NamedFamily& named = family(familyName);
        // Both limits are allowed sizes. The check stands before the division and the fit, so
        // neither sees a zero or negative diameter.
        if (diameterMm < 100 || diameterMm > 2000)
            inconsistent(QStringLiteral("%1: size %2 mm").arg(name).arg(diameterMm));
        // The name is no part of the key, as it serves only the messages. If a size fails its
        // check, the message names the first fan or article that asked for it.
        const std::pair<std::string, int> key(familyName, diameterMm);
        if (const auto fitted = m_fitted.find(key); fitted != m_fitted.end())
            return fitted->second;
        FanModel model(named.family, soundRow(named, diameterMm), diameterMm / 1000.0);
        checkModel(model, name);
        // Stored after the check, so a model found in the map has already passed it.
        m_fitted.emplace(key, model);
        return model;
    }

    CatalogueFan readFan(const QJsonObject& object)
    {
        const std::string code = text(object, "model", FanCandidate::kModelCapacity);
        const QString name = QString::fromStdString(code);
        const std::string series = text(object, "series", FanCandidate::kSeriesCapacity);
        // Checked here because the initialiser below takes the family with at(), which would throw
        // an exception that load does not catch.
        if (!m_seriesFamily.contains(series))
            inconsistent(QStringLiteral("%1: unknown series").arg(name));
        const int diameterMm = integer(object, "diameterMm");
        const std::string speedClass = text(object, "class", 3);
        // "EC" and an empty class share the limit stored under the empty name; other classes need
        // an entry of their own in the series.
        const auto classSpeed = m_classTipSpeed.find({series, speedClass.empty() || speedClass == "EC" ? std::string() : speedClass});
        if (classSpeed == m_classTipSpeed.end())
            inconsistent(QStringLiteral("%1: unknown speed class").arg(name));
        // Tip speed, speed and motor limit start at zero and are filled in by one of the two
        // branches below, since they need the fitted model.
        CatalogueFan fan{.modelCode = code,
                         .designation = text(object, "designation", FanCandidate::kDesignationCapacity),
                         .series = series,
                         .diameterMm = diameterMm,
                         .maxTipSpeed = 0.0,
                         .maxSpeedRpm = 0,
                         .maxMotorKw = 0.0f,
                         .ecMotor = std::nullopt,
                         .kFactor = integer(object, "kFactor"),
                         .weightKg = number(object, "weightKg"),
                         .priceEur = number(object, "priceEur"),
                         .model = modelOf(m_seriesFamily.at(series), diameterMm, name)};
        // An EC fan states its speed limit and the tip speed follows from it. For the other fans
        // it is the reverse: the class gives the tip speed, and speed and motor size are derived.
        if (speedClass == "EC") {
            const QJsonObject motor = member(object, "motor").toObject();
            fan.ecMotor.emplace(MotorRating{.kind = MotorKind::Ec,
                                            .ratedKw = number(motor, "ratedKw"),
                                            .poles = 4,
                                            .efficiencyClass = text(motor, "efficiencyClass", 3)});
            fan.maxSpeedRpm = integer(object, "maxSpeedRpm");
            fan.maxTipSpeed = fan.model.tipSpeedOf(fan.maxSpeedRpm);
            // The class limit still binds an EC fan. An efficiency that is not finite is refused
            // too, because the motor's results are built on it.
            if (fan.maxTipSpeed > classSpeed->second || !std::isfinite(fan.ecMotor->ratedEfficiency()))
                inconsistent(QStringLiteral("%1: EC motor above the class limit or of no class").arg(name));
            // The motor's input power, in keeping with the electrical input that ComefriLibrary
            // reports as absorbed power for EC fans.
            fan.maxMotorKw = float(fan.ecMotor->ratedInputKw());
        } else {
            fan.maxTipSpeed = classSpeed->second;
            // Converts tip speed in m/s to rpm: 40 m/s at 500 mm is 40 * 60 / (pi * 0.5) = 1527.9,
            // cut to 1527. Rounding down keeps the fan within its class limit.
            fan.maxSpeedRpm = int(std::floor(fan.maxTipSpeed * 60.0 / (std::numbers::pi * diameterMm / 1000.0)));
            // A largest shaft power of 10000 W asks for 1.15 * 10 = 11.5 kW, and the next rating
            // at or above that is taken.
            fan.maxMotorKw = smallestRatingAtLeast(kMotorMargin * largestShaftPowerW(fan.model, fan.maxTipSpeed) / 1000.0);
            if (fan.maxMotorKw == 0.0f)
                inconsistent(QStringLiteral("%1: no motor large enough").arg(name));
        }
        // the chart's lowest speed curve must lie well below the highest
        const FanFamily& family = fan.model.family();
        const double phi9 = family.phiMin + 0.9 * (family.phiMax - family.phiMin);
        // The tip speed at which density * psiStatic * speed^2 comes to 220, at 90 percent of the
        // phi range. With psiStatic 0.5 it is about 19.1 m/s, so a fan limited to less than about
        // 25.5 m/s is refused.
        const double lowTipSpeed = std::sqrt(220.0 / (kStandardDensity * fan.model.psiStatic(phi9)));
        if (lowTipSpeed > 0.75 * fan.maxTipSpeed)
            inconsistent(QStringLiteral("%1: the speed range is too narrow for a chart").arg(name));
        if (fan.kFactor <= 0 || fan.weightKg <= 0.0 || fan.priceEur <= 0.0)
            inconsistent(QStringLiteral("%1: K factor, weight or price").arg(name));
        return fan;
    }

    CatalogueArticle readArticle(const QJsonObject& object)
    {
        const std::string articleNo = text(object, "article", 25);
        const QString name = QString::fromStdString(articleNo);
        // Looks for the pieces anywhere in the number and with regard to case, so "TEC10" is
        // refused for its "EC".
        for (const char* banned : {"EC", "LOW", "TYPE", "\"", "{", "}", ",", ":"}) {
            if (articleNo.find(banned) != std::string::npos)
                inconsistent(QStringLiteral("%1: an article number the program's reader would misread").arg(name));
        }
        const std::string technology = text(object, "technology", 2);
        // In the last branch inconsistent throws, so the Ec after the comma is not used; it only
        // gives the expression its type.
        const ArticleTechnology kind = technology == "EC" ? ArticleTechnology::Ec
            : technology == "AC"                          ? ArticleTechnology::Ac
            : technology == "PM"                          ? ArticleTechnology::PermanentMagnet
                                                          : (inconsistent(name + QStringLiteral(": technology")), ArticleTechnology::Ec);
        // A "motor" that is not an object becomes an empty one, and the first value read from it
        // then fails as missing.
        const QJsonObject motor = member(object, "motor").toObject();
        const int sizeMm = integer(object, "sizeMm");
        CatalogueArticle article{
            .articleNo = articleNo,
            .type = text(object, "type", 15),
            .design = text(object, "design", 2),
            .range = text(object, "range", 10),
            .technology = kind,
            .motorLine = text(object, "motorLine", 20),
            .tableFlag = text(object, "tableFlag", 20),
            .sizeMm = sizeMm,
            .ratedSpeedRpm = integer(motor, "ratedSpeedRpm"),
            .polePairs = integer(motor, "polePairs"),
            .maxSpeedRpm = integer(object, "maxSpeedRpm"),
            .kFactor = integer(object, "kFactor"),
            .weightKg = number(object, "weightKg"),
            .widthMm = integer(object, "widthMm"),
            .heightMm = integer(object, "heightMm"),
            .lengthMm = integer(object, "lengthMm"),
            .protection = text(object, "protection", FanCandidate::kTypeCapacity),
            .priceEur = number(object, "priceEur"),
            .motor = FanMotor(MotorRating{.kind = motorKind(kind),
                                          .ratedKw = number(motor, "ratedKw"),
                                          .poles = integer(motor, "poles"),
                                          .efficiencyClass = text(motor, "efficiencyClass", 3),
                                          .premium = member(motor, "premium").toBool(),
                                          .phases = integer(motor, "phases"),
                                          .voltage = number(motor, "voltage")}),
            .model = modelOf(text(object, "family", 20), sizeMm, name)};
        const FanMotor& fanMotor = article.motor;
        // Brings together the checks that need the finished motor. The efficiency must lie
        // strictly between 0.5 and 1, the phases must be 1 or 3, and pole pairs must be above 0
        // for EC articles only; other technologies may give 0.
        const bool sane = std::isfinite(fanMotor.ratedEfficiency()) && fanMotor.ratedEfficiency() > 0.5
            && fanMotor.ratedEfficiency() < 1.0 && article.ratedSpeedRpm > 0 && article.maxSpeedRpm > 0
            && article.kFactor > 0 && article.widthMm > 0 && article.heightMm > 0 && article.lengthMm > 0
            && article.weightKg > 0.0 && article.priceEur > 0.0
            && (fanMotor.rating().phases == 1 || fanMotor.rating().phases == 3)
            && (kind != ArticleTechnology::Ec || article.polePairs > 0);
        if (!sane)
            inconsistent(QStringLiteral("%1: motor, size or price").arg(name));
        return article;
    }

    QJsonObject m_root;
    std::map<std::string, NamedFamily> m_families;
    std::vector<SoundRowEntry> m_sound;
    std::map<std::string, std::string> m_seriesFamily;
    std::vector<std::string> m_seriesOrder;
    // Highest tip speed by series code and class name.
    std::map<std::pair<std::string, std::string>, double> m_classTipSpeed;
    // Fitted and checked models by family name and diameter in mm, filled by modelOf.
    std::map<std::pair<std::string, int>, FanModel> m_fitted;
};

std::shared_ptr<const FanCatalogue> FanCatalogue::load(const QString& filePath, LoadResult& result, QString* why)
{
    QFile file(filePath);
    // A file that exists but cannot be opened for reading also counts as Missing.
    if (!file.open(QIODevice::ReadOnly)) {
        result = LoadResult::Missing;
        if (why)
            *why = QStringLiteral("no catalogue file");
        return nullptr;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    try {
        // Text that does not parse gives a null document, which is no object, so a syntax error
        // ends as Malformed.
        if (!document.isObject() || !document.object().value(QStringLiteral("fans")).isArray())
            malformed(QStringLiteral("no JSON object with a \"fans\" list"));
        std::shared_ptr<const FanCatalogue> catalogue = FanCatalogueReader(document.object()).read();
        result = LoadResult::Loaded;
        return catalogue;
    } catch (const Failure& failure) {
        result = failure.result;
        if (why)
            *why = failure.why;
        return nullptr;
    }
}

std::shared_ptr<const FanCatalogue> FanCatalogue::current()
{
    // The shared pointer is copied under the lock, so the caller keeps this catalogue alive even
    // if install replaces it right afterwards.
    const QMutexLocker locker(&g_currentLock);
    return g_current;
}

void FanCatalogue::install(std::shared_ptr<const FanCatalogue> catalogue)
{
    const QMutexLocker locker(&g_currentLock);
    g_current = std::move(catalogue);
}

// The pointers lead into m_fans and stay good only while the catalogue exists. An unknown code
// gives an empty list; hasSeries tells the two cases apart.
std::vector<const CatalogueFan*> FanCatalogue::series(const std::string& code) const
{
    std::vector<const CatalogueFan*> fans;
    for (const CatalogueFan& fan : m_fans) {
        if (fan.series == code)
            fans.push_back(&fan);
    }
    // AC variants first; within them by diameter, the speed classes in the catalogue's order
    std::stable_sort(fans.begin(), fans.end(), [](const CatalogueFan* a, const CatalogueFan* b) {
        // false sorts before true, so a 630 mm fan without an EC motor comes ahead of a 400 mm fan
        // with one.
        return std::pair(a->ecMotor.has_value(), a->diameterMm) < std::pair(b->ecMotor.has_value(), b->diameterMm);
    });
    return fans;
}

// Compares the code exactly, with regard to case. The reader refuses duplicates, so the first
// match is the only one.
const CatalogueFan* FanCatalogue::fan(const std::string& modelCode) const
{
    const auto found = std::find_if(m_fans.begin(), m_fans.end(), [&](const CatalogueFan& fan) { return fan.modelCode == modelCode; });
    return found == m_fans.end() ? nullptr : &*found;
}

const CatalogueArticle* FanCatalogue::article(const std::string& articleNo) const
{
    const auto found = std::find_if(m_articles.begin(), m_articles.end(),
                                    [&](const CatalogueArticle& article) { return article.articleNo == articleNo; });
    return found == m_articles.end() ? nullptr : &*found;
}

// Asks the list of declared series rather than the fans, so a series without fans is still known.
bool FanCatalogue::hasSeries(const std::string& code) const
{
    return std::find(m_seriesCodes.begin(), m_seriesCodes.end(), code) != m_seriesCodes.end();
}

} // namespace fanlib
