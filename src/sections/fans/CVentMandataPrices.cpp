// The fan section's own price lines (motor, inverter and fan) and its answers to the section
// formulas.
#include "sections/fans/CVentMandata.h"

#include "app/CPrezzi.h"
#include "app/CatalogueTables.h"
#include "offer/UnitRow.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

namespace {

// the discount row's columns (column n at n - 1): the price share of SCONTO1, the fan discount and
// the price factor of a component-only fan
constexpr int kFormulaDiscountColumn = 3;
constexpr int kFanDiscountColumn = 20;
constexpr int kComponentOnlyFactorColumn = 32;

// the inverter fitted, and the component-only fan priced with its factor
constexpr int kInverterKind = 257;
constexpr int kInverterFitted = 683;
constexpr int kComponentOnlyKind = 298;
constexpr int kComponentOnly = 828;

// The NICOTRA maker, which no operation sets any more but an offer may still hold, has its own
// price table.
const QString kFanPriceTable = QStringLiteral("\"PREZZI VENTILATORI\"");
const QString kNicotraPriceTable = QStringLiteral("\"PREZZI VENTILATORI NICOTRA\"");

// The price columns of the fan price tables, by position: the TE models, the NPL models (class 1
// or no class), the NPL class 2 models, the NPA models below 710 mm and from 710 mm.
constexpr int kTePriceColumn = 2;
constexpr int kNplPriceColumn = 3;
constexpr int kNplClass2PriceColumn = 4;
constexpr int kNpaPriceColumn = 5;
constexpr int kLargeNpaPriceColumn = 6;
constexpr int kLargeNpaDiameterMm = 710;

// The two 710 mm fans of the type "T" that the price tables keep under 711 mm, and the prefix of
// the designations priced by their article code.
const QString kLargeTypeT[] = {QStringLiteral("TLZ710"), QStringLiteral("THLZ710")};
const QString kLargeTypeTText = QStringLiteral("T");
constexpr int kLargeTypeTDiameterMm = 711;
const QString kArticlePricedPrefix = QStringLiteral("AT");

// The damper variables by the size code of the unit part: the small dampers from 7 to 21, the
// large ones above.
constexpr int kFirstSmallDamperSize = 7;
constexpr int kLastSmallDamperSize = 21;

// LPORTA: a door from 1000 mm is priced as one of 500 mm.
constexpr double kLongDoorMm = 1000.0;
constexpr double kLongDoorPricedMm = 500.0;
// CONDOMEGA3 and 4: a part wider than this takes an omega profile more.
constexpr double kWidePartMm = 1800.0;

} // namespace

bool CVentMandata::IsLargeTypeT() const
{
    const QString designation = QString::fromStdString(chosenFan.designation).trimmed();
    const bool large = std::any_of(std::begin(kLargeTypeT), std::end(kLargeTypeT),
                                   [&designation](const QString& type) { return designation == type; });
    return large && QString::fromStdString(chosenFan.typeText).trimmed() == kLargeTypeTText;
}

QString CVentMandata::SecondDesignation() const
{
    return QString::fromStdString(chosenFan.designation);
}

void CVentMandata::BuildPriceItems()
{
    m_price.lines.clear();
    const QString table = selection.maker == kMakerNicotra ? kNicotraPriceTable : kFanPriceTable;
    const QString designation = SecondDesignation();
    CPrezzi row;
    bool found = false;
    if (IsLargeTypeT()) {
        found = row.Open(QStringLiteral("SELECT * FROM %1 WHERE DIAMETRO = ? ORDER BY 1").arg(table), 1,
                         {kLargeTypeTDiameterMm});
    } else if (designation.startsWith(kArticlePricedPrefix)) {
        found = row.Open(QStringLiteral("SELECT * FROM %1 WHERE CODICEAT = ? ORDER BY 1").arg(table), 1,
                         {designation.trimmed()});
    } else {
        found = row.Open(QStringLiteral("SELECT * FROM %1 WHERE DIAMETRO = ? ORDER BY 1").arg(table), 1,
                         {int(impellerDiameter)});
    }
    if (!found) {
        m_price.lines.append(priceInfo(SectionUnit::kInvalidPrice));
        return;
    }

    const bool inverter = GetAccessoryValue(kInverterKind) == kInverterFitted;
    QStringList codes{motor.priceCode};
    if (inverter)
        codes.append(motor.inverterPriceCode);
    m_price.lines.resize(codes.size());
    LookupPriceCodes(codes, false);
    if (m_nFanCount > 1) {
        if (!motor.priceCode.isEmpty())
            m_price.lines.first().quantity = m_nFanCount;
        if (inverter)
            m_price.lines.last().quantity = m_nFanCount;
    }

    if (selection.maker == kMakerComefri) {
        const QString model = QString::fromStdString(chosenFan.modelCode);
        const auto addColumn = [this, &row](int column) { m_price.lines.append(priceInfo(row.GetCurrency(column))); };
        if (model.contains(QStringLiteral("TE")))
            addColumn(kTePriceColumn);
        if (model.contains(QStringLiteral("NPL"))) {
            if (!model.contains(QStringLiteral("CL")))
                addColumn(kNplPriceColumn);
            if (model.contains(QStringLiteral("CL1")))
                addColumn(kNplPriceColumn);
            if (model.contains(QStringLiteral("CL2")))
                addColumn(kNplClass2PriceColumn);
        }
        if (model.contains(QStringLiteral("NPA")))
            addColumn(impellerDiameter < kLargeNpaDiameterMm ? kNpaPriceColumn : kLargeNpaPriceColumn);
        if (comefriEcFan)
            m_price.lines.append(priceInfo(fanPrice));
    } else {
        m_price.lines.append(priceInfo(fanPrice));
    }

    priceInfo& last = m_price.lines.last();
    last.price = ScaleCurrency(1.0 - g_Discounts[kFanDiscountColumn], last.price);
    if (last.quantity == 0.0)
        last.quantity = 1.0;
    last.description = designation;
    if (m_nFanCount > 1)
        last.quantity = m_nFanCount;

    if (GetAccessoryValue(kComponentOnlyKind) == kComponentOnly) {
        for (priceInfo& line : m_price.lines) {
            line.price = ScaleCurrency(g_Discounts[kComponentOnlyFactorColumn], line.price);
            if (line.quantity == 0.0)
                line.quantity = 1.0;
        }
    }
    ComputeSheetMetalArea();
}

void CVentMandata::AdjustPrice(Currency& price)
{
    if (GetAccessoryValue(kComponentOnlyKind) == kComponentOnly)
        price = ScaleCurrency(g_Discounts[kComponentOnlyFactorColumn], price);
}

double CVentMandata::GetFormulaVariable(const QString& name)
{
    const auto is = [&name](const char* candidate) {
        return name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0;
    };
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    const bool outletOnFan = GetAccessoryValue(kOutletKind) == kOutletOnFan;
    const int sizeCode = p < offer.Unit().m_nSplitIndex ? offer.Unit().m_nReturnModelNumber : offer.Unit().m_nModelNumber;
    if (is("SERR") || is("SERRINV"))
        return !outletOnFan && sizeCode >= kFirstSmallDamperSize && sizeCode <= kLastSmallDamperSize ? 1.0 : 0.0;
    if (is("SERR2") || is("SERR2INV"))
        return !outletOnFan && sizeCode > kLastSmallDamperSize ? 1.0 : 0.0;
    if (is("DIAM"))
        return IsLargeTypeT() ? kLargeTypeTDiameterMm : impellerDiameter;
    if (is("NGIRI"))
        return chosenFan.speedRpm;
    if (is("ABOCCA"))
        return dimensions.outletHeight;
    if (is("LPORTA"))
        return m_casing.door.widthMm < kLongDoorMm ? m_casing.door.widthMm : kLongDoorPricedMm;
    if (is("LBOCCA"))
        return dimensions.outletLength;
    if (is("LALTO"))
        return dimensions.lalto;
    if (is("ALTBAS")) {
        const int discharge = GetAccessoryValue(kDischargeKind);
        const bool upright = discharge == kVerticalDischarge || discharge == kDownwardDischarge;
        return 2.0 * baseFrame.offsetB + offer.GetProfileSize() + baseFrame.offsetA
               + (upright ? dimensions.lalto : dimensions.fanHeight);
    }
    if (is("SCONTO1"))
        return 1.0 - g_Discounts[kFormulaDiscountColumn];
    if (name.startsWith(QLatin1String("CONDOMEGA"), Qt::CaseInsensitive)) {
        CBaseSect* previous = p > 1 ? offer.GetSection(p - 2) : nullptr;
        const bool afterJunction = IsJunction(previous);
        const bool afterEmptyChamber = previous && previous->GetTypeCode() == SectionType::MixingChamber
                                       && previous->GetLength() <= 0.0;
        const bool wide = offer.GetWidth(p) > kWidePartMm;
        if (is("CONDOMEGA1"))
            return afterJunction || afterEmptyChamber ? 0.0 : 1.0;
        if (is("CONDOMEGA2"))
            return afterJunction ? 1.0 : 0.0;
        if (is("CONDOMEGA3"))
            return !afterJunction && wide ? 1.0 : 0.0;
        if (is("CONDOMEGA4"))
            return afterJunction && wide ? 1.0 : 0.0;
        if (is("CONDOMEGA5"))
            return afterEmptyChamber ? 1.0 : 0.0;
    }
    if (is("INVERTI"))
        return sideFlag ? 1.0 : 0.0;
    if (is("MOTCURRENT"))
        return motor.currentA;
    if (is("COSTRFAN"))
        return selection.maker;
    if (is("LENFAN_CALC"))
        return m_casing.storedModuleLengthMm > 0.0
                   ? TruncateToInt32(m_casing.storedModuleLengthMm - offer.GetProfileSize() - GetLength())
                   : 0.0;
    if (is("NUMFAN"))
        return m_nFanCount;
    if (is("MOTOR"))
        return motor.ratedPowerKw;
    if (is("ECZIEHL"))
        return selection.technology == kEcMotor || selection.technology == kPermanentMagnetMotor ? 1.0 : 0.0;
    return CBaseSectGrid::GetFormulaVariable(name);
}

void CVentMandata::GetTableCondition(QString& text, const QString& name)
{
    if (name.compare(QLatin1String("CONDGIUNTO"), Qt::CaseInsensitive) != 0) {
        CBaseSectGrid::GetTableCondition(text, name);
        return;
    }
    const QString designation = SecondDesignation();
    if (designation.startsWith(kArticlePricedPrefix)) {
        QString article = designation.trimmed();
        text = QStringLiteral("CODICEAT = '%1'").arg(EscapeSqlQuotes(article));
    } else {
        text = QStringLiteral("DIAMETRO = %1").arg(impellerDiameter);
    }
}
