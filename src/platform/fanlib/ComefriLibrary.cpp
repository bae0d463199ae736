/*
 * Rates the fans of one series at a duty and answers size and chart requests for single models,
 * all from one process-wide state. LoadArchives must come first: it clears that state and installs
 * the catalogue it read, and Initialise then takes the installed catalogue into the state. Search
 * fills the candidate list, from which Candidate copies entries by index. Dimensions and the four
 * chart calls look the model up in the catalogue directly and need no search before them.
 */
#include "platform/fanlib/ComefriLibrary.h"

#include "air/UnitFactors.h"
#include "platform/fanlib/FanCatalogue.h"
#include "platform/fanlib/FanCurves.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace fanlib;

namespace {

struct LibraryState
{
    std::shared_ptr<const FanCatalogue> catalogue; // set by Initialise
    std::vector<FanCandidate> candidates;
    // Set when a search ran to its end, even with no fan found; a rejected request leaves it
    // false.
    bool searched = false;
};

LibraryState& state()
{
    // Built at the first call and kept until the program ends. It has no lock, so it depends on
    // calls coming from one thread at a time.
    static LibraryState s;
    return s;
}

constexpr double kHousingWidthPerDiameter = 1.30;

// Copies the catalogue data and converts the operating point to the record's units: efficiencies
// from fractions to percent, so 0.62 becomes 62, and powers from W to kW.
FanCandidate candidateOf(const CatalogueFan& fan, const FanOperatingPoint& point, double requiredPressurePa)
{
    FanCandidate candidate;
    candidate.modelCode = fan.modelCode;
    candidate.designation = fan.designation;
    candidate.typeText = "S4";
    candidate.displayName = fan.designation;
    candidate.series = fan.series;
    candidate.maxSpeedRpm = fan.maxSpeedRpm;
    candidate.speedRpm = std::int32_t(std::lround(point.speedRpm));
    candidate.diameterMm = fan.diameterMm;
    candidate.totalEfficiencyPercent = candidate.totalEfficiencyPercentCopy = 100.0 * point.totalEfficiency;
    candidate.staticEfficiencyPercent = 100.0 * point.staticEfficiency;
    candidate.maxMotorKw = fan.maxMotorKw;
    // For a fan with an EC motor this is the electrical input at the point's shaft power; for the
    // others it is the shaft power itself. The two kinds of fan therefore do not report the same
    // quantity here.
    candidate.absorbedPowerKw = (fan.ecMotor ? fan.ecMotor->electricalInputW(point.shaftPowerW) : point.shaftPowerW) / 1000.0;
    candidate.totalPressurePa = point.totalPressurePa;
    candidate.requiredPressurePa = requiredPressurePa;
    candidate.dynamicPressurePa = point.dynamicPressurePa;
    const FanSound sound = fan.model.sound(point);
    candidate.outletSoundA = candidate.outletSoundACopy = candidate.unitSoundA = sound.outletA;
    candidate.inletSoundA = candidate.inletSoundACopy = sound.inletA;
    candidate.totalSpectrum = candidate.totalSpectrumCopy = sound.total;
    candidate.outletSpectrum = sound.outlet;
    candidate.inletSpectrum = sound.inlet;
    candidate.installationWidthMm = std::round(kHousingWidthPerDiameter * fan.diameterMm);
    // Without an EC motor these fields keep the values a new FanCandidate starts with.
    if (fan.ecMotor) {
        candidate.motorRatedSpeedRpm = candidate.maxSpeedRpmReal = fan.maxSpeedRpm;
        candidate.motorEfficiencyPercent = 100.0 * fan.ecMotor->ratedEfficiency();
        candidate.motorCurrentA = fan.ecMotor->currentA(400.0);
        candidate.kFactor = fan.kFactor;
    }
    candidate.voltage = 400.0;
    candidate.phases = 3.0;
    return candidate;
}

// Search drops a candidate that fails here, so a NaN or infinity in one of these results does not
// reach the caller.
bool finite(const FanCandidate& candidate)
{
    const double values[] = {candidate.totalEfficiencyPercent, candidate.staticEfficiencyPercent, candidate.absorbedPowerKw,
                             candidate.totalPressurePa, candidate.dynamicPressurePa, candidate.outletSoundA,
                             candidate.inletSoundA};
    return std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); });
}

bool finite(const FanCurveSet& set)
{
    return std::all_of(set.curves.begin(), set.curves.end(), [](const FanCurve& curve) {
        return std::isfinite(curve.value) && std::isfinite(curve.xFrom) && std::isfinite(curve.xTo)
            && std::all_of(curve.c.begin(), curve.c.end(), [](double c) { return std::isfinite(c); });
    });
}

// Shared body of the four chart calls; make selects which curves FanCurves builds. On failure the
// set is emptied, so no half-built curves remain, and its status repeats the returned code.
int curveSet(const std::string& model, FanCurveSet& set, FanCurveSet (FanCurves::*make)() const)
{
    // Charts need a code of their own here, because the class's kNotInitialised has the same
    // value, -1, as kUnknownModel.
    constexpr int kNotInitialised = -2;
    const LibraryState& library = state();
    int result = 0;
    const CatalogueFan* fan = library.catalogue ? library.catalogue->fan(model) : nullptr;
    if (!library.catalogue)
        result = kNotInitialised;
    else if (!fan)
        result = ComefriLibrary::kUnknownModel;
    else if (set = (FanCurves(*fan).*make)(); !finite(set))
        result = ComefriLibrary::kNoChart;
    if (result != 0) {
        set = {};
        set.status = result;
    }
    return result;
}

} // namespace

int ComefriLibrary::LoadArchives(const QString& dataFolder)
{
    LibraryState& library = state();
    // Cleared before the load, so candidates of the old catalogue are gone even when loading
    // fails. Until Initialise runs again, searches answer kNotInitialised.
    library = {};
    FanCatalogue::LoadResult result;
    std::shared_ptr<const FanCatalogue> catalogue
        = FanCatalogue::load(QDir(dataFolder).filePath(QString::fromLatin1(kCatalogueFile)), result);
    // A failed load installs null in place of the former catalogue, so a following Initialise
    // fails too instead of going on with old data.
    FanCatalogue::install(catalogue);
    switch (result) {
    case FanCatalogue::LoadResult::Loaded: return 0;
    case FanCatalogue::LoadResult::Missing: return kMissing;
    case FanCatalogue::LoadResult::Malformed: return kMalformed;
    case FanCatalogue::LoadResult::Inconsistent: return kInconsistent;
    }
    return kMalformed;
}

int ComefriLibrary::Initialise()
{
    LibraryState& library = state();
    library.candidates.clear();
    library.searched = false;
    library.catalogue = FanCatalogue::current();
    return library.catalogue ? 0 : kNotInitialised;
}

int ComefriLibrary::Search(const FanSearchRequest& request)
{
    LibraryState& library = state();
    if (!library.catalogue)
        return kNotInitialised;
    // The old results go before the request is checked, so after a rejected request Candidate
    // finds nothing rather than the previous search's fans.
    library.candidates.clear();
    library.searched = false;
    // A NaN fails each comparison it takes part in, so the density range refuses it without a
    // separate test.
    const bool valid = std::isfinite(request.flowM3h) && request.flowM3h > 0.0 && std::isfinite(request.pressurePa)
        && request.pressurePa > 0.0 && request.density >= 0.5 && request.density <= 2.0 && request.secondDensity > 0.0;
    if (!valid)
        return kInvalidRequest;
    // Tells a series the catalogue does not list from a listed one in which no fan reaches the
    // duty, which answers 0.
    if (!library.catalogue->hasSeries(request.series))
        return kUnknownSeries;
    for (const CatalogueFan* fan : library.catalogue->series(request.series)) {
        // The model takes the flow per second: a request of 7200 m3/h is solved at 2 m3/s. Fans
        // without an operating point at this duty are passed over.
        const std::optional<FanOperatingPoint> point
            = fan->model.solveDuty(request.flowM3h / kSecondsPerHour, request.pressurePa, request.density);
        if (!point)
            continue;
        FanCandidate candidate = candidateOf(*fan, *point, request.pressurePa);
        if (finite(candidate))
            library.candidates.push_back(std::move(candidate));
    }
    library.searched = true;
    return int(library.candidates.size());
}

int ComefriLibrary::Candidate(FanCandidate& candidate, int index)
{
    const LibraryState& library = state();
    // The sign is tested before the cast, which would turn -1 into a huge unsigned index.
    if (!library.catalogue || !library.searched || index < 0 || std::size_t(index) >= library.candidates.size())
        return -1;
    candidate = library.candidates[std::size_t(index)];
    return 0;
}

int ComefriLibrary::Dimensions(const FanDimensionRequest& request, FanDimensionReply& reply)
{
    const LibraryState& library = state();
    const CatalogueFan* fan = library.catalogue ? library.catalogue->fan(request.modelCode) : nullptr;
    if (!fan)
        return kUnknownModel;
    if (request.unit != "mm")
        return kUnknownUnit;
    const double d = fan->diameterMm;
    // the outlet (k x e) has the area the dynamic pressure is rated on
    const double outletHeight = 1.20 * d;
    // With d = 500 and an area ratio of 1, the area is about 196350 mm2; divided by the height of
    // 600 mm it gives a length of about 327 mm.
    const double outletLength = fan->model.family().outletAreaRatio * std::numbers::pi / 4.0 * d * d / outletHeight;
    // later rows with the same code overwrite earlier ones on the program's side: keep this order
    const std::pair<const char*, double> rows[kDimensionRows] = {
        {"B", 1.30 * d},          {"P", 1.10 * d}, {"n", 8},           {"n2", 12},           {"p", 0.08 * d + 20},
        {"g", 0.10 * d + 40},     {"o", 1.30 * d}, {"a", 1.48 * d},    {"b", 1.85 * d},      {"e", outletHeight},
        {"k", outletLength},      {"f", 0.25 * d}, {"q1", 0.30 * d},   {"od", 0.05 * d + 10},
    };
    // Replaces rows the caller's reply may still hold. Values are rounded to whole numbers: "p" at
    // d = 315 is 45.2 and goes out as 45.
    reply.rows.clear();
    for (const auto& [code, value] : rows)
        reply.rows.push_back({code, std::round(value)});
    return 0;
}

int ComefriLibrary::SpeedCurves(const std::string& model, FanCurveSet& set)
{
    return curveSet(model, set, &FanCurves::speedCurves);
}

int ComefriLibrary::EfficiencyLines(const std::string& model, FanCurveSet& set)
{
    return curveSet(model, set, &FanCurves::efficiencyLines);
}

int ComefriLibrary::PowerLines(const std::string& model, FanCurveSet& set)
{
    return curveSet(model, set, &FanCurves::powerLines);
}

int ComefriLibrary::SoundLines(const std::string& model, int /*seriesFlag*/, FanCurveSet& set)
{
    return curveSet(model, set, &FanCurves::soundLines);
}
