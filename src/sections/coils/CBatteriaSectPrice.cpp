// What the offer asks of a coil to price the unit, evaluate its formulas and sum its pressure
// drops and weights.
#include "sections/coils/CBatteriaSect.h"

#include "app/CatalogueTables.h"
#include "offer/UnitRow.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"

#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Places in the discount row (g_Discounts, column n at n - 1).
constexpr int kCoilPriceFactor = 25;
constexpr int kComponentOnlyPriceFactor = 32;

// Connection sizes from which a coil gets flanges even without glycol.
constexpr std::array<char16_t, 3> kFlangedSizeDigits{u'2', u'3', u'4'};

// The flange article of a connection by how its size text begins; the first row that matches
// wins, so the longer sizes stand before the whole inches they begin with.
struct FlangeArticle
{
    std::array<QStringView, 2> sizes;
    const char* code;
};
const std::array<FlangeArticle, 9> kFlangeArticles{{
    {{u"\u00BD", u"1/2"}, "FLANGIA1"},
    {{u"\u00BE", u"3/4"}, "FLANGIA2"},
    {{u"1\u00BC", u"1 1/4"}, "FLANGIA4"},
    {{u"1\u00BD", u"1 1/2"}, "FLANGIA5"},
    {{u"1", u"1"}, "FLANGIA3"},
    {{u"2\u00BD", u"2 1/2"}, "FLANGIA7"},
    {{u"2", u"2"}, "FLANGIA6"},
    {{u"3", u"3"}, "FLANGIA8"},
    {{u"4", u"4"}, "FLANGIA9"},
}};

// Copper connections of refrigerant coils are sized in millimetres ("22 mm"): their figures are
// no inch sizes, so they never choose a flange.
bool IsMillimetreSize(const QString& size)
{
    return size.trimmed().endsWith(QLatin1String(" mm"));
}

bool IsFlangedSize(const QString& size)
{
    return !IsMillimetreSize(size) && !size.isEmpty()
           && std::find(kFlangedSizeDigits.begin(), kFlangedSizeDigits.end(), size.front().unicode())
                  != kFlangedSizeDigits.end();
}

// The flange article of a connection; empty when none fits it.
QString FlangeArticleCode(const QString& size)
{
    if (IsMillimetreSize(size))
        return {};
    for (const FlangeArticle& article : kFlangeArticles) {
        for (QStringView form : article.sizes) {
            if (size.startsWith(form))
                return QString::fromLatin1(article.code);
        }
    }
    return {};
}

// A coil shorter than this over a face below kSmallCoilFaceM2 counts as a small coil. The face
// counts in whole square metres, so every face below 2 m² is small.
constexpr double kSmallCoilLengthMm = 200.0;
constexpr double kSmallCoilFaceM2 = 1.5;
constexpr qint64 kMm2PerM2 = 1'000'000;

constexpr qint32 kCoolingFunction = 2;

// Droplet separator behind a cooling coil: dp = 4.41 · v^1.759 Pa with the face velocity v in
// m/s, which the separator's curve holds up to 3 m/s.
constexpr double kSeparatorDropPa = 4.41;
constexpr double kSeparatorDropExponent = 1.759;
constexpr double kSeparatorCurveMaxVelocityMs = 3.0;

double SeparatorPressureDropPa(double faceVelocityMs)
{
    return kSeparatorDropPa * std::pow(std::min(kSeparatorCurveMaxVelocityMs, faceVelocityMs), kSeparatorDropExponent);
}

} // namespace

bool CBatteriaSect::HasFlanges() const
{
    return inputs.glycolPct > 0.0 || IsFlangedSize(rating.connectionSize);
}

void CBatteriaSect::BuildPriceItems()
{
    m_price.lines.clear();
    QStringList codes;
    if (HasFlanges()) {
        if (const QString code = FlangeArticleCode(rating.connectionSize); !code.isEmpty())
            codes.append(code);
        // the detail grid reads the flange from line 0 and the coil from line 1
        m_price.lines.resize(1);
    }
    LookupPriceCodes(codes, false);

    double price = rating.libraryPrice * g_Discounts[kCoilPriceFactor];
    if (options.suppliedLoose != 0)
        price *= g_Discounts[kComponentOnlyPriceFactor];
    m_price.lines.append(priceInfo(DoubleToCurrency(price)));
}

double CBatteriaSect::GetFormulaVariable(const QString& name)
{
    const auto is = [&name](const char* candidate) {
        return name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0;
    };
    if (is("QUOTAD"))
        return rating.blockDepthWholeMm;
    if (is("NRANGHI"))
        return rating.rows;
    if (is("TIPOSEP"))
        return options.separatorKind;
    if (is("SOLOCOMPONENTE"))
        return options.suppliedLoose;
    if (is("CONDB")) {
        // a coil right behind another coil shares its casing length with it
        double lengthMm = GetLength();
        CBaseSect* before = m_nPosition > 1 ? Offer().GetSection(m_nPosition - 2) : nullptr;
        if (SectionUnit::IsCoilSection(before, 0))
            lengthMm += before->GetLength();
        const qint64 faceM2 = qint64(inputs.finnedLengthMm) * qint64(inputs.finnedHeightMm) / kMm2PerM2;
        return lengthMm < kSmallCoilLengthMm && double(faceM2) < kSmallCoilFaceM2 ? 1.0 : 0.0;
    }
    return CBaseSect::GetFormulaVariable(name);
}

double CBatteriaSect::GetPressureDrop()
{
    if (!IsComplete())
        return -1.0;
    if (inputs.function == kCoolingFunction) {
        const double separatorPa = options.separatorKind != 0 ? SeparatorPressureDropPa(Offer().GetFaceVelocity(m_nPosition)) : 0.0;
        return rating.airDropPa + separatorPa;
    }
    return RoundToDecimals(rating.airDropPa, 0);
}

double CBatteriaSect::GetWeight()
{
    if (!m_state.loaded || rating.rows == 0)
        return 0.0;
    // the drain pan's pieces are of the unit's drain-pan material unless the coil chose its own
    if (TakesUnitDrainPan())
        options.drainPanMaterial = Offer().Unit().m_nDrainPanMaterial;
    return GetSheetMetalWeight() + rating.blockWeightKg;
}
