// Offer queries for the casing, prices, texts and report cells.
#include "offer/COffer.h"

#include "app/AppDatabases.h"
#include "app/CLanguage.h"
#include "app/CatalogueTables.h"
#include "app/CZEFApp.h"
#include "app/InterfaceText.h"
#include "offer/CasingService.h"
#include "platform/values/NumberHelpers.h"
#include "platform/db/CCachedRecordset.h"
#include "platform/db/CRowset.h"
#include "platform/db/ResultCodes.h"
#include "platform/grid/GridCore.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"
#include "production/TempiStrut.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {
constexpr int kTextProductionBuildFailed = 994400;  // "The production data of the casing could not be built: %1"
} // namespace

// Mode 1 takes the whole unit; other modes the treatment sections from the split on that need
// the compartment: cooling coils, steam and pack humidifiers always, heating coils next to
// another treatment section. The compartment is at least 200 mm.
int COffer::GetTechnicalCompartmentLength() const
{
    if (m_unit.m_nTechCompartment == 0)
        return 0;
    if (m_unit.m_nTechCompartment == 1)
        return TruncateToInt32(m_figures.m_dUnitLength);
    const int count = GetSectionCount();
    int length = 0;
    for (int i = std::max(m_unit.m_nSplitIndex, 0); i < count; ++i) {
        CBaseSect* section = At(i);
        bool counts = false;
        switch (section->GetTypeCode()) {
        case 1: case 3: case 17: case 18:
            counts = true;
            break;
        case 2: case 4: case 5: {
            const CBaseSect* previous = At(i == 0 ? count - 1 : i - 1);
            const CBaseSect* next = At(i + 1);
            if (next && next->GetTypeCode() == SectionType::Junction) {
                next = At(i + 2);
                if (next && next->GetTypeCode() == SectionType::Junction)
                    next = At(i - 2);
            }
            counts = IsTreatmentSection(previous) || IsTreatmentSection(next);
            break;
        }
        default:
            break;
        }
        if (counts)
            length = TruncateToInt32(length + section->GetLength());
    }
    return std::max(length, 200);
}

bool COffer::WeighSections()
{
    m_figures.m_dUnitWeight = 0.0;
    if (m_unit.m_nIdModel < 0 || m_session.m_bLoading)
        return false;
    for (const auto& section : m_arrSections) {
        // the weight reads the sheet-metal pieces as developed for the unit's size now, which
        // the casing below would otherwise develop only after they were weighed
        section->ComputeSheetMetalArea();
        const double weight = section->GetWeight();
        if (weight < 0.0)
            return false;
        m_figures.m_dUnitWeight += weight;
    }
    m_figures.m_dSectionsWeight = m_figures.m_dUnitWeight;
    return true;
}

void COffer::AddCasingWeights()
{
    const QList<double>& weights = UnitCasing().m_arrCasingWeights;
    const auto addItems = [this, &weights](int first, int last) {
        for (int i = first; i <= last && i < weights.size(); ++i)
            m_figures.m_dUnitWeight += weights.at(i);
    };
    addItems(0, 4);
    if (m_unit.m_nBaseType != 1)
        addItems(5, 7);
    if (m_unit.m_nConstruction != 0)
        addItems(8, 8);
}

CasingService& COffer::CasingComputations() const
{
    return m_pCasingService ? *m_pCasingService : CasingService::Default();
}

double COffer::ComputeUnitWeight(bool withCasing)
{
    if (!WeighSections())
        return 0.0;
    // a casing left partly divided (an incomplete section) has no production data to build
    const bool divided = m_session.m_bProductionMode || CasingComputations().DivideByPanels(*this);
    if (!withCasing)
        return m_figures.m_dUnitWeight;

    // the weight and the price stand without the production data: a build that fails is told,
    // not allowed to stop them
    try {
        // the build weighs the casing items that are added below; a casing not divided has none
        if (divided)
            CasingComputations().BuildProductionData(*this, false);
        else
            std::fill_n(UnitCasing().m_arrCasingWeights.begin(), CasingModel::kCasingModelItems, 0.0);
    } catch (const std::exception& failure) {
        platform::showMessage(InterfaceText(kTextProductionBuildFailed).arg(QString::fromUtf8(failure.what())),
                              QString(), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    }
    AddCasingWeights();
    return RoundToDecimals(m_figures.m_dUnitWeight, 3);
}

double COffer::WeighBuiltUnit()
{
    if (!WeighSections())
        return 0.0;
    AddCasingWeights();
    return RoundToDecimals(m_figures.m_dUnitWeight, 3);
}

double COffer::GetSheetThickness(int code, int kind) const
{
    if (kind == 4)
        return 0.8;
    const int effective = code == -1 && kind != -2 ? m_unit.m_nScrews : code;
    return effective == 2 ? 2.0 : 1.5;
}

// Material 2 is aluminium (2.7 kg per m2 and mm); the others are steel (7.2).
double COffer::GetSheetDensityFactor(int material, double thickness) const
{
    if (thickness == -1.0) {
        if (material == -1) {
            material = m_unit.m_nScrews;
            thickness = material == 2 ? 2.0 : 1.5;
        } else {
            thickness = material == 2 ? 2.0 : 1.5;
        }
    } else if (thickness == -4.0) {
        thickness = GetSkinSheetThickness(true);
    } else if (thickness == -5.0) {
        thickness = GetSkinSheetThickness(false);
    }
    if (material == -2)
        material = m_unit.m_nDrainPanMaterial;
    else if (material == -1)
        material = m_unit.m_nScrews;
    return thickness * (material == 2 ? 2.7 : 7.2);
}

double COffer::GetSkinSheetThickness(bool outer) const
{
    return (outer ? m_unit.m_nSkinOptionA : m_unit.m_nSkinOptionB) == 2 ? 0.8 : 0.6;
}

QString COffer::GetPanelThicknessText() const
{
    return m_unit.m_nPanelThicknessCode == 1 ? QStringLiteral("35") : QStringLiteral("50");
}

cip1 COffer::FixedArticlePriceLine() const
{
    const QString code = QStringLiteral("A-G-247NW");
    cip1 line;
    g_Language.GetText(167220, line.m_strReference);
    line.m_strCode = code;
    // the price list holds its price in the base currency, whatever the unit on screen is priced in
    line.m_nIdCurrency = kBaseCurrency;
    line.m_bNoPrice = theApp.m_pRsPrices.Seek(code) != hresult::S_OK;
    if (!line.m_bNoPrice)
        line.m_curPrice = theApp.m_accPrices.PREZZO;
    line.m_nCount = 1;
    line.m_nPosition = cip1::kArticlePosition;
    return line;
}

bool COffer::HasPrice() const
{
    return m_figures.m_curUnitPrice > Currency();
}

bool COffer::IsPricedBelowZero() const
{
    return m_figures.m_curUnitPrice < Currency() && m_figures.m_curUnitPrice != kInvalidPrice;
}

int COffer::SectionWithoutRoom()
{
    for (int i = 0; i < GetSectionCount(); ++i) {
        if (At(i)->GetLength() < 0.0)
            return i;
    }
    return -1;
}

QString COffer::GetLanguageText(int, int textNumber, QString& text) const
{
    g_PrintLanguage.GetText(textNumber, text);
    return text;
}

Currency COffer::GetSheetMetalCost(int material, double area, double thickness) const
{
    if (material == -1)
        material = m_unit.m_nScrews;
    else if (material == -2)
        material = m_unit.m_nDrainPanMaterial;
    if (thickness == -1.0)
        thickness = material == kAluminiumSheet ? 2.0 : 1.5;
    if (material < 1 || material > int(g_SheetMetalPrices.size()))
        throw std::out_of_range("no sheet-metal price for material " + std::to_string(material));
    return ScaleCurrency(SheetMassKg(area, material, thickness), g_SheetMetalPrices[size_t(material - 1)]);
}

namespace {

// The drain pan's component code by drain-pan material; galvanised for an unknown material.
QString DrainPanComponentCode(int material)
{
    switch (material) {
    case 2: return QStringLiteral("LAMALLBAC");
    case 3: return QStringLiteral("LAMINOXBAC");
    default: return QStringLiteral("LAMZNBAC");
    }
}

std::optional<TempiStrut> DrainPanRecord(int material)
{
    CRowset row;
    if (!appSessions().m_dbPrezzi.query(
            QStringLiteral("SELECT * FROM \"COMPONENTI STRUTTURA\" WHERE Codice = ? ORDER BY IDCOMPONENTE"),
            {DrainPanComponentCode(material)}, row)
        || !row.hasRow())
        return std::nullopt;
    return StructureTimeOf(row);
}

Currency PriceOfDrainPan(const TempiStrut& record, int material, double areaM2, double& weightKg)
{
    weightKg = SheetMassKg(areaM2, material, record.thickness);
    return ScaleCurrency(weightKg, record.pricePerKilogram);
}

} // namespace

bool COffer::LoadDrainPanRecord(int material)
{
    const std::optional<TempiStrut> record = DrainPanRecord(material);
    if (!record)
        return false;
    TempiStrut& times = UnitCasing().m_arrStructureTimes[CasingModel::kDrainPanTimeIndex];
    times = *record;
    UnitCasing().m_nDrainPanSize2 = times.maxLength;
    UnitCasing().m_nDrainPanSize3 = times.secondLength;
    return true;
}

Currency COffer::GetDrainPanPrice(int material, double areaM2, double& weightKg)
{
    weightKg = 0.0;
    if (!LoadDrainPanRecord(material))
        return Currency();
    return PriceOfDrainPan(UnitCasing().m_arrStructureTimes.at(CasingModel::kDrainPanTimeIndex), material, areaM2, weightKg);
}

Currency COffer::GetOwnDrainPanPrice(int material, double areaM2, double& weightKg) const
{
    weightKg = 0.0;
    const std::optional<TempiStrut> record = DrainPanRecord(material);
    return record ? PriceOfDrainPan(*record, material, areaM2, weightKg) : Currency();
}

double COffer::DrainPanAreaM2(int position, double lengthMm) const
{
    // the pan's floor and an upstand along each of its four edges
    constexpr double kUpstandMm = 30.0;
    const double widthMm = GetWidthForSection(position);
    return (lengthMm * widthMm + widthMm * 2.0 * kUpstandMm + lengthMm * 2.0 * kUpstandMm) / 1'000'000.0;
}

void COffer::LoadPanelDrawings(CBaseSect* section, int type, bool empty, const QString& extraFilter)
{
    if (type == -1 && section)
        type = section->GetTypeCode();
    QList<CQuotaLamiera>& pieces = section ? section->m_price.sheetMetal : m_row.m_arrSheetMetal;
    if (empty)
        pieces.clear();
    CCachedRecordset& cache = theApp.m_pRsSheetMetal;
    // the two models in parentheses, so that an extra filter narrows the rows of both
    const QString filter =
        QStringLiteral("((IDSEZIONE = %1 and idmacchina = %2) or (IDSEZIONE = %1 and idmacchina = 99))")
            .arg(type)
            .arg(m_unit.m_nIdModel)
        + extraFilter;
    if (cache.SetFilter(filter) < 0)
        return;
    for (; !cache.IsEOF() && CQuotaLamiera::CatalogueSectionType(cache.Fields()) == type; cache.MoveNext()) {
        CQuotaLamiera piece = CQuotaLamiera::ForCatalogue();
        piece.ReadCatalogueRow(cache.Fields());
        pieces.append(piece);
    }
}
