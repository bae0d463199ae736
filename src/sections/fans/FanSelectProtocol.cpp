/*
 * Talks to the fan library in its JSON text protocol: one call searches for fans that meet a duty,
 * further calls fetch the motor and sound data of each hit, and a separate one has a performance
 * chart drawn. SearchFanSelect sends the text of FanSelectSearchRequest, filters the blocks of the
 * reply and lets SelectFanSelectResult complete each remaining record by its place in that reply,
 * so the selects must follow their own search. Finished records collect in m_state.candidates.
 * GetFanSelectChart needs only the chosen fan and the duty and files the drawing under
 * FanSelectChartName.
 */
#include "sections/fans/FanSelection.h"

#include "air/UnitFactors.h"
#include "app/CPicture.h"
#include "app/InterfaceText.h"
#include "app/CZEFApp.h"
#include "app/RegistrySettings.h"
#include "app/WorkingFolder.h"
#include "offer/OfferUnitList.h"
#include "offer/UnitRow.h"
#include "platform/settings/Profile.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanAccessoryCodes.h"
#include "sections/fans/ZiehlDimensionTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// the chart's size, pixels
constexpr double kChartHeightPx = 700.0;
constexpr double kChartWidthPx = 550.0;
// the chart's axis titles
constexpr int kTextChartFlowTitle = 993522;
constexpr int kTextChartPressureTitle = 993523;
// what a refused select leaves as the fan's input and largest motor power, kW
constexpr double kRefusedSelect = -999.0;
// The A-weighting of the select reply's outlet bands (63 Hz ... 8 kHz, subtracted) for the fan's
// total, as the select protocol's format writes it: its 4 kHz band reads -1.1 where IEC 61672-1
// gives -1.0 (the fan libraries' kFanRatingAWeightingDb), so the two totals may differ by a little.
constexpr std::array<double, 8> kSelectReplyAWeightingDb = {26.2, 16.1, 8.6, 3.2, 0.0, -1.2, -1.1, 1.1};
// a sum of the weighted band powers up to this counts as no sound
constexpr double kSilentSum = 10.0;

// a reply's text as a record's text field holds it: cut to the field's capacity in bytes
std::string RecordText(QString text, std::size_t capacity)
{
    // This first cut counts characters, the loop below counts UTF-8 bytes. Chopping whole
    // characters keeps a multi-byte letter from being split: with a capacity of 3, "äöü" has 6
    // bytes, then 4, and ends as "ä" with 2.
    text.truncate(qsizetype(capacity));
    QByteArray bytes = text.toUtf8();
    while (std::size_t(bytes.size()) > capacity) {
        text.chop(1);
        bytes = text.toUtf8();
    }
    return bytes.toStdString();
}

// Joins key and value as they come, without escaping, so free text such as account data or titles
// has to go through JsonStringText first. Both markers are filled in a single pass, so a "%1"
// inside a value is left alone.
QString Pair(const char* key, const QString& value)
{
    return QStringLiteral("\"%1\" : \"%2\"").arg(QLatin1String(key), value);
}

QString Number(double value, int decimals)
{
    // QString::number writes a point as decimal separator whatever the user's locale, so a decimal
    // comma cannot end up in the request.
    return QString::number(value, 'f', decimals);
}

// the product ranges of a motor technology
QString ProductRanges(int technology)
{
    switch (technology) {
    case CVentMandata::kBasicMotor:
    case CVentMandata::kPremiumMotor:
        return QStringLiteral("BR_08|BR_09|BR_85");
    case CVentMandata::kEcMotor:
        return QStringLiteral("BR_40|BR_19|BR_15|BR_86");
    // The search request still carries the product_range key for this technology, with an empty
    // value.
    case CVentMandata::kPermanentMagnetMotor:
        return QString();
    default:
        return QStringLiteral("BR_08|BR_09");
    }
}

// the library's motor line of a motor technology and efficiency class
QString MotorLine(int technology, int efficiency)
{
    const bool ie2 = efficiency == CVentMandata::kEfficiencyIE2;
    const bool ie3 = efficiency == CVentMandata::kEfficiencyIE3;
    if (technology == CVentMandata::kBasicMotor && ie3)
        return QStringLiteral("ZAmotbasic IE3");
    if (technology == CVentMandata::kPremiumMotor && (ie2 || ie3))
        return ie2 ? QStringLiteral("ZAmotpremium IE2") : QStringLiteral("ZAmotpremium IE3");
    if (technology == CVentMandata::kEcMotor)
        return QString();
    if (technology == CVentMandata::kPermanentMagnetMotor)
        return QStringLiteral("PMblue IE4");
    // Also reached by a basic or premium motor whose class has no line above: basic with IE2 or
    // IE1 ends here, and so does premium with IE1.
    return QStringLiteral("ZAmotbasic IE2");
}

// the room the fan section leaves above the casing's height on these unit models, mm
double ExtraInstallationHeightMm(int model)
{
    // Models outside the two ranges get no extra room, and neither does the -1 that
    // FanSelectSearchRequest passes for a fan without a unit.
    if (model >= 3 && model <= 5)
        return 20.0;
    if (model >= 12 && model <= 14)
        return 70.0;
    return 0.0;
}

// Eight bands from a comma list: a list shorter than eight starts over from its first value.
fanlib::Spectrum OctaveBands(const QString& list)
{
    fanlib::Spectrum bands{};
    // Without this return an empty list would go through the parser eight times; the bands stay at
    // 0 instead.
    if (list.isEmpty())
        return bands;
    qsizetype from = 0;
    for (double& band : bands) {
        // With no further comma the rest of the text is the last value, and the next band starts
        // again at the front: "50,60" gives 50, 60, 50, 60 and so on, and a single value fills all
        // eight bands.
        const qsizetype comma = list.indexOf(u',', from);
        band = StringToDouble(list.mid(from, comma < 0 ? -1 : comma - from));
        from = comma < 0 ? 0 : comma + 1;
    }
    return bands;
}

// Sum of the A-weighted band powers, as dB(A); 0 for next to no sound.
double AWeightedTotalDb(const fanlib::Spectrum& bands)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < bands.size(); ++i)
        sum += std::pow(10.0, (bands[i] - kSelectReplyAWeightingDb[i]) / 10.0);
    // The limit of 10 is a level of 10 dB(A), since 10 log10(10) = 10. Eight bands of 0 dB add up
    // to about 5.0 and therefore return 0, not a total of some 7 dB(A).
    return sum > kSilentSum ? 10.0 * std::log10(sum) : 0.0;
}

} // namespace

// Builds the search text for one fan of the array: the flow is the share of a single fan, while
// the pressure is the full one, as fans side by side divide the air but not the pressure. A fan
// without a unit sends a height and width of 0.
QString FanSelection::FanSelectSearchRequest() const
{
    const SectionUnit* offer = m_fan.m_pUnit;
    const int model = offer ? offer->Unit().m_nIdModel : -1;
    const int position = m_fan.GetPosition();
    // Single phase is offered beside three-phase only for EC motors on unit model 1; the voltages
    // have to widen together with the phases, "1|3" with "230|400".
    const bool singlePhaseToo = m_fan.selection.technology == CVentMandata::kEcMotor && model == 1;
    const double flowM3h = FlowPerFanM3h();
    const double heightMm = offer ? offer->GetHeightForSection(position) + ExtraInstallationHeightMm(model) : 0.0;
    const double widthMm = offer ? offer->GetWidthForSection(position) : 0.0;
    const FanSelectAccount account = ReadFanSelectAccount(platform::profile());
    const QStringList pairs = {
        Pair("cmd", QStringLiteral("search")),
        Pair("cmd_param", QStringLiteral("0")),
        Pair("language", QStringLiteral("DE")),
        Pair("current_phase", singlePhaseToo ? QStringLiteral("1|3") : QStringLiteral("3")),
        Pair("voltage", singlePhaseToo ? QStringLiteral("230|400") : QStringLiteral("400")),
        Pair("nominal_frequency", Number(50.0, 0)),
        Pair("username", JsonStringText(account.userName)),
        Pair("password", JsonStringText(account.password)),
        Pair("spec_products", QStringLiteral("PF_00")),
        Pair("product_range", ProductRanges(m_state.technology)),
        Pair("qv", Number(flowM3h, 0)),
        Pair("psf", Number(m_fan.m_dTotalPressure, 0)),
        Pair("search_tolerance", QStringLiteral("10")),
        Pair("air_density", Number(kStandardAirDensityKgM3, 2)),
        Pair("ambient_temperature", Number(m_fan.selection.airTemperatureC, 0)),
        Pair("motor_safety_margin", Number(m_fan.selection.motorMarginPercent, 0)),
        Pair("motor_technology", MotorLine(m_state.technology, m_fan.GetAccessoryValue(CVentMandata::kEfficiencyKind))),
        Pair("product_design", QString()),
    };
    // The guard's text brings its own trailing comma, so it fits between the comma after the
    // joined pairs and the height, and leaves no gap in the JSON when no guard is fitted.
    const QString guard = m_fan.GetAccessoryValue(FanAccessory::InletGuard) == FanAccessory::InletGuardFitted
                              ? QStringLiteral("\"grill_influence\" : \"true\", ")
                              : QString();
    return u'{' + pairs.join(u',') + u',' + guard + Pair("installation_height_mm", Number(heightMm, 2)) + u','
           + Pair("installation_width_mm", Number(widthMm, 2)) + u'}';
}

// Appends to m_state.candidates without emptying it; ClearCandidateLists does that. The result is
// true on each path, also for another maker or when nothing was found, so callers must look at the
// list to see whether there are fans.
bool FanSelection::SearchFanSelect()
{
    if (m_fan.selection.maker != CVentMandata::kMakerZiehlAbegg)
        return true;
    // the library keeps the list of its last search for the selects
    const FanSelectLibrary::Session session;
    const QString reply = m_fanSelect(FanSelectSearchRequest());
    const bool systemRated = m_fan.selection.technology == CVentMandata::kEcMotor
                             || m_fan.selection.technology == CVentMandata::kPermanentMagnetMotor;
    int position = 0;
    int blockNumber = 0;
    // GetNextJsonObject moves the position on and makes it negative after the last block, which
    // ends the loop. The block number advances in the loop header so that blocks skipped with
    // continue are counted too: if blocks 0 and 1 are not allowed, the third still has to be
    // selected as 2.
    for (QString block = GetNextJsonObject(reply, position); position >= 0;
         block = GetNextJsonObject(reply, position), ++blockNumber) {
        const QString article = GetJsonValue(block, QStringLiteral("ARTICLE_NO"));
        const bool allowed = std::any_of(m_fan.allowedFans.cbegin(), m_fan.allowedFans.cend(), [&article](const infoVentTabella& fan) {
            return fan.code.compare(article, Qt::CaseInsensitive) == 0;
        });
        if (!allowed)
            continue;
        const auto real = [&block](const char* key) { return StringToDouble(GetJsonValue(block, QLatin1String(key))); };
        const auto integer = [&block](const char* key) { return StringToLong(GetJsonValue(block, QLatin1String(key))); };
        // the impeller's own figure, or the whole drive's where the library rates only that
        const auto rated = [&real, systemRated](const char* impeller, const char* system) {
            // Only a 0 from the impeller key makes a system-rated drive fall back. An EC fan with
            // ZA_ETAF_L 0 and ZA_ETAF_SYS 62 gets 62; a fan of another technology keeps the 0.
            const double value = real(impeller);
            return value == 0.0 && systemRated ? real(system) : value;
        };
        fanlib::FanCandidate candidate{};
        candidate.modelCode = RecordText(article, fanlib::FanCandidate::kModelCapacity);
        candidate.designation = RecordText(GetJsonValue(block, QStringLiteral("TYPE")), fanlib::FanCandidate::kDesignationCapacity);
        candidate.totalEfficiencyPercent = rated("ZA_ETAF_L", "ZA_ETAF_SYS");
        candidate.staticEfficiencyPercent = rated("ZA_ETASF_L", "ZA_ETASF_SYS");
        candidate.totalEfficiencyPercentCopy = rated("ZA_ETAF_L", "ZA_ETAF_SYS");
        candidate.outletSoundA = real("ZA_LWA6");
        // The reply gives watts and the record holds kilowatts: 2500 becomes 2.5. For EC and
        // permanent magnet motors this is the power of the whole drive, for the others that of the
        // impeller.
        candidate.absorbedPowerKw = real(systemRated ? "ZA_PSYS" : "ZA_PL") / 1000.0;
        candidate.totalPressurePa = real("ZA_PF");
        candidate.dynamicPressurePa = real("ZA_PD");
        candidate.speedRpm = TruncateToInt32(real("ZA_N"));
        candidate.diameterMm = integer("ZA_BG");
        candidate.maxSpeedRpm = integer("ZA_NMAX");
        candidate.requiredPressurePa = m_fan.m_dTotalPressure;
        // the installation keys are found without their first letter
        candidate.installationWidthMm = real("NSTALLATION_WIDTH_MM");
        candidate.installationHeightMm = real("NSTALLATION_HEIGHT_MM");
        candidate.installationLengthMm = real("NSTALLATION_LENGTH_MM");
        candidate.weightKg = real("ZA_WEIGHT");
        // A single fan is stored as 0, not as 1, so readers of the record must take 0 as "no
        // array".
        candidate.fanCount = m_fan.m_nFanCount != 1 ? m_fan.m_nFanCount : 0.0;
        candidate.displayName = RecordText(QString::fromStdString(candidate.modelCode), fanlib::FanCandidate::kDisplayNameCapacity);
        // One missing side is enough to replace both, so width and height come from the same
        // source and are not mixed between library and table.
        if (candidate.installationWidthMm == 0.0 || candidate.installationHeightMm == 0.0) {
            // a size the table gives no opening for keeps what the library said
            const ZiehlDimensions* sizes = FindZiehlDimensions(candidate.diameterMm);
            if (sizes && sizes->installationHeightMm > 0 && sizes->installationWidthMm > 0) {
                candidate.installationHeightMm = sizes->installationHeightMm;
                candidate.installationWidthMm = sizes->installationWidthMm;
            }
        }
        candidate.maxFrequencyHz = real("MAX_FREQUENCY");
        // A duty point above the fan's maximum speed is dropped here, before the select, which
        // saves a library call for a fan that would not be listed.
        if (candidate.speedRpm > candidate.maxSpeedRpm)
            continue;
        // The result is not checked: a fan whose select is refused still joins the list,
        // recognisable by kRefusedSelect in its input and largest motor power.
        SelectFanSelectResult(candidate, qint16(blockNumber));
        m_state.candidates.push_back(candidate);
    }
    return true;
}

// Completes a record that SearchFanSelect has begun. blockNumber is the zero-based place of the
// fan in the last search reply, counted over all its blocks. On refusal just the two marked powers
// change and the search's values stay as they were.
bool FanSelection::SelectFanSelectResult(fanlib::FanCandidate& candidate, qint16 blockNumber)
{
    const QString reply =
        m_fanSelect(QStringLiteral("{\"cmd\" : \"select\",\t\t\t\t\t \"cmd_param\" : \"%1\"}").arg(blockNumber));
    const auto real = [&reply](const char* key) { return StringToDouble(GetJsonValue(reply, QLatin1String(key))); };
    // A reply without a positive IS_VALID counts as refused, even when it carries no error text.
    if (reply.contains(QLatin1String("ERROR_JSON")) || StringToLong(GetJsonValue(reply, QStringLiteral("IS_VALID"))) <= 0) {
        candidate.fanInputKw = kRefusedSelect;
        candidate.maxMotorKw = float(kRefusedSelect);
        return false;
    }
    const bool systemRated = m_fan.selection.technology == CVentMandata::kEcMotor
                             || m_fan.selection.technology == CVentMandata::kPermanentMagnetMotor;
    candidate.motorInputKw = real("POWER_INPUT_KW");
    // the fan's own motor by its rated output, as a motor is named
    const double outputKw = real("POWER_OUTPUT_KW");
    candidate.maxMotorKw = float(outputKw);
    // Not every reply gives an input power; the rated output then stands in, so that
    // SelectIntegratedMotor, which takes this field as the rated power of the motor, has a figure
    // to work with.
    if (candidate.motorInputKw <= 0.0)
        candidate.motorInputKw = outputKw;
    candidate.motorRatedSpeedRpm = real("NOMINAL_SPEED");
    candidate.motorEfficiencyPercent = real(systemRated ? "ZA_ETAF_SYS_MAINS_OPERATED" : "NOMINAL_IECMOTOR_EFFICIENCY");
    candidate.minCurrentA = real("MIN_CURRENT");
    candidate.maxCurrentA = real("MAX_CURRENT");
    candidate.motorCurrentA = real("NOMINAL_CURRENT");
    // With no nominal current in the reply the maximum current is used, which
    // SelectIntegratedMotor then passes on as the current of the motor.
    if (candidate.motorCurrentA == 0.0)
        candidate.motorCurrentA = candidate.maxCurrentA;
    const double systemKw = real("ZA_PSYS") / 1000.0;
    candidate.fanInputKw = systemKw > 0.0 ? systemKw : candidate.absorbedPowerKw * candidate.motorEfficiencyPercent;
    candidate.typeText = RecordText(GetJsonValue(reply, QStringLiteral("PROTECTION_CLASS_IP")), fanlib::FanCandidate::kTypeCapacity);
    candidate.maxFrequencyHz = real("MAX_FREQUENCY");
    candidate.reserved276 = 0.0;
    candidate.requiredPressurePa = m_fan.m_dTotalPressure;
    candidate.maxSpeedRpmReal = real("ZA_NMAX");
    candidate.kFactor = real("KFACTOR");
    candidate.voltage = real("NOMINAL_VOLTAGE");
    candidate.phases = real("CURRENT_PHASE");
    candidate.nozzlePressurePa = real("CALC_NOZZLE_PRESSURE");
    const double outletSoundA = real("ZA_LWA6");
    candidate.outletSoundACopy = outletSoundA;
    candidate.inletSoundA = real("ZA_LWA5");
    candidate.inletSoundACopy = candidate.inletSoundA;
    candidate.ratedSpeedPercent = real("CALC_N_RATED");

    // n equal fans side by side: each band 10 log10(n) dB louder
    const int fans = m_fan.m_nFanCount;
    // Two fans add 3.01 dB and four add 6.02 dB. The guard gives a gain of 0 for one fan and keeps
    // the logarithm away from a count of 0.
    const double arrayGainDb = fans > 1 ? 10.0 * std::log10(double(fans)) : 0.0;
    candidate.outletSpectrum = OctaveBands(GetJsonValue(reply, QStringLiteral("CALC_LW6_OKT")));
    candidate.inletSpectrum = OctaveBands(GetJsonValue(reply, QStringLiteral("CALC_LW5_OKT")));
    for (fanlib::Spectrum* bands : {&candidate.outletSpectrum, &candidate.inletSpectrum}) {
        for (double& band : *bands)
            band += arrayGainDb;
    }
    candidate.arraySoundA = fans > 1 ? outletSoundA : 0.0;
    // Has to follow the loop above, because this total is meant to include the gain of the array.
    candidate.unitSoundA = AWeightedTotalDb(candidate.outletSpectrum);
    return true;
}

// The name is made of the fan's position and the unit's row, so a fan section keeps one chart file
// and a new chart takes the place of the former one. Reader and writer of the chart must both
// build the path here.
QString CVentMandata::FanSelectChartName() const
{
    const QString folder = QDir(QDir::fromNativeSeparators(theApp.m_strBmpPath)).filePath(QStringLiteral("Z"));
    return QStringLiteral("%1/%2-%3.emf").arg(folder).arg(m_nPosition).arg(Offer().Units().m_nIdUnitRow);
}

// Returns 0 only when the library gives no answer at all, and then leaves an earlier chart
// untouched. A 1 means that it replied, not that a chart file now exists.
int CVentMandata::GetFanSelectChart(const FanSelectLibrary::Entry& library)
{
    // The chart shows a single fan, so the flow is divided by the number of fans; a count of 0
    // would divide by zero and uses the whole flow instead.
    const double flowM3h = m_nFanCount > 0 ? selection.airFlowM3h / m_nFanCount : selection.airFlowM3h;
    // For a low-speed variant the last four characters go, that is LOW with the character before
    // it: "X-LOW" is charted as "X".
    QString article = QString::fromStdString(chosenFan.modelCode);
    // the low-speed variants are charted as their base article
    if (article.contains(QLatin1String("LOW")))
        article.chop(4);
    const QStringList pairs = {
        Pair("cmd", QStringLiteral("get_chart")),
        Pair("cmd_param", QStringLiteral("air_performance")),
        Pair("chart_format", QStringLiteral("emf")),
        Pair("chart_height", Number(kChartHeightPx, 0)),
        Pair("chart_width", Number(kChartWidthPx, 0)),
        Pair("article_no", JsonStringText(article)),
        Pair("psf", Number(m_dTotalPressure, 0)),
        Pair("qv", Number(flowM3h, 0)),
        Pair("flow_title", JsonStringText(PrintText(kTextChartFlowTitle).trimmed())),
        Pair("pressure_title", JsonStringText(PrintText(kTextChartPressureTitle).trimmed())),
    };
    const QString reply = library(u'{' + pairs.join(QStringLiteral(",\t")) + QStringLiteral("\t}"));
    if (reply.isEmpty())
        return 0;
    int position = 0;
    const QString libraryFile = GetJsonValue(GetNextJsonObject(reply, position), QStringLiteral("CHART_FILE"));
    const QString chart = CPicture::FileFor(FanSelectChartName());
    CreateFolderIfMissing(QFileInfo(chart).path());
    // QFile::copy does not overwrite an existing file, so the old chart has to go first. This also
    // keeps the chart of a previous fan from being shown when the reply names no file.
    QFile::remove(chart);
    if (!libraryFile.isEmpty())
        QFile::copy(libraryFile, chart);
    return 1;
}
