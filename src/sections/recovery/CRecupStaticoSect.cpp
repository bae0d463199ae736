// The plate exchanger: its dimensions and answers from the chosen pack, the model's catalogue of
// packs, its formula variables, price line, drawing records and its own offer row.
#include "sections/recovery/CRecupStaticoSect.h"

#include "app/InputField.h"
#include "app/InterfaceText.h"
#include "offer/OfferSession.h"
#include "offer/UnitRow.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "platform/db/SchemaDescription.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "production/CadViews.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/CatalogueRow.h"
#include "sections/base/DamperOffsets.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"
#include "sections/recovery/AirStreamColumns.h"


#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace cad;

namespace {

const QString kCatalogueTable = QStringLiteral("RECUPERATORE_STATICO");

// the model name column holds 30 characters
constexpr int kModelNameLength = 30;
constexpr int kRowVersion = 1;
// the most either side of a new pack may lose, Pa
constexpr double kDefaultMaxPressureDropPa = 250.0;

// SEZIONE_RECUP_STATICO as the section writes it; the row key and the unused doubles stay out.
// The version is written as this program's and read by hand: 0 where an older row has none.
const StoredColumns<CRecupStaticoSect>& PlateColumns()
{
    using S = CRecupStaticoSect;
    using P = S::Plate;
    using D = S::AirStreamDesign;
    using R = SRecuResult;
    static const StoredColumns<S> columns = [] {
        std::vector<StoredColumn<S>> list = AirStreamColumns<S>("URELESTERNA", "URELESPULSA");
        const auto chosen = []<class Value>(const char* name, Value R::*member, int digits = kStoredDecimals) {
            return StoredColumn<S>(name, &S::m_plate, &P::chosen, member, digits);
        };
        list.insert(list.end(), {
            {"MINREND", &S::m_design, &D::minEfficiencyPct},    {"LARGHBYPASS", &S::m_plate, &P::bypassWidthMm},
            chosen("rSINGDOPP", &R::singleDouble),              chosen("rTESPULSA", &R::exhaustLeavingTempC),
            chosen("rURESPULSA", &R::exhaustLeavingRhPct),      chosen("rTESTERNA", &R::outdoorLeavingTempC),
            chosen("rURESTERNA", &R::outdoorLeavingRhPct),      chosen("rVESPULSA", &R::exhaustFaceVelocityMs),
            chosen("rDPESPULSA", &R::exhaustPressureDropPa),    chosen("rVESTERNA", &R::outdoorFaceVelocityMs),
            chosen("rDPESTERNA", &R::outdoorPressureDropPa),    chosen("rPESO", &R::weightKg),
            chosen("rLUNGHEZZA", &R::lengthMm),                 chosen("rALTEZZA", &R::heightMm),
            chosen("rLUNGHALETTATA", &R::finnedLengthMm),       chosen("rLUNGHBYPASS", &R::bypassLengthMm),
            chosen("rPOTENZA", &R::powerKw),                    chosen("rPREZZO", &R::price),
            chosen("rCODICE", &R::modelName, kModelNameLength), chosen("rRENDIMENTO", &R::efficiencyPct),
            chosen("rRAPPTEMP", &R::temperatureRatio),          {"DPMAX", &S::m_design, &D::maxPressureDropPa},
            {"POS", &S::m_plate, &P::chosenIndex},              {"ZONA", &S::m_design, &D::zone},
            {"VER", [](const S&) -> QVariant { return kRowVersion; }},
            // figures kept later: a row written before holds none, read as 0 as then
            chosen("DryEfficiency", &R::dryEfficiencyPct, kFullPrecision),
            chosen("CorrectedEfficiency", &R::correctedEfficiencyPct, kFullPrecision),
            chosen("PackCount", &R::unitCount),
            chosen("CondensateKgH", &R::libraryValue17PerHour, kFullPrecision),
            chosen("LowestPlateTemp", &R::libraryValue18, kFullPrecision),
            chosen("PlateSpacing", &R::libraryValue26Mm, kFullPrecision),
            {"BypassText", &S::m_plate, &P::bypassTextNumber},
        });
        return StoredColumns<S>("SEZIONE_RECUP_STATICO", "IDOfferRighe", std::move(list));
    }();
    return columns;
}

// Positions of the catalogue columns the section reads (RECUPERATORE_STATICO, 1-based).
enum CatalogueColumn {
    kColumn2 = 2,
    kSizeTextColumn = 3,
    kColumn4 = 4,
    kPlateSizeColumn = 8,
    kInstallationWidthColumn = 9,
    kExchangerHeightColumn = 10,
    kValueAColumn = 23,
    kPlateCountColumn = 24,
    kValueBColumn = 25,
    kValueCColumn = 26,
    kValueDColumn = 27,
    kExtraLengthColumn = 28,
    kExtensionBaseColumn = 29,
};
// the last-row integers: [5] is the exchanger height that GetHeight reads
constexpr std::size_t kLastRowHeight = 5;

// The unit's parts: the supply part, and the return part of the unit's flow.

// a one-level pack stands raised over the row; a two-level one is drawn in the row
constexpr double kOneLevelDrawingOffset = 100.0;
// the unit drawing's band: height and top
constexpr int kDrawingBandHeight = 85;
constexpr int kDrawingBandTop = 90;

// A pack taller than this is carried in two parts, each with its 50 mm frame.
constexpr double kTallPackMm = 2600.0;
constexpr double kPartFrameMm = 50.0;
// Longer sections travel cut; the recirculation damper leaves 100 mm beside its opening.
constexpr double kLongestTransportMm = 2400.0;
constexpr double kTransportClearanceMm = 100.0;

// Recirculation damper values: 655 a damper, 656 none.
constexpr int kRecirculationDamper = 655;

// A bypass damper's drop is ζ·ρ·v²/2 with ζ·ρ/2 = 1.1 kg/m³ (ζ about 1.8 for an open damper at
// 1.2 kg/m³; loss coefficients of open dampers, Idelchik, Handbook of Hydraulic Resistance, 8.2).
constexpr double kBypassDropFactor = 1.1;

// The plan draws the unit's second row this far beside the first.
constexpr double kPlanRowGapMm = 750.0;
constexpr double kRootOfTwo = 1.4142;

// The extension choices: how many base lengths the pack reaches past the casing; -1 none chosen.
int ExtensionCount(int value)
{
    constexpr int kFourExtensions = 826;
    if (value < CRecupStaticoSect::kNoExtension || value > kFourExtensions)
        return -1;
    return value - CRecupStaticoSect::kNoExtension;
}

// The formula's class of an extension length: 0, 10, 20 or 30; -1 for a length between them.
int ExtensionClass(int extensionMm)
{
    if (extensionMm == 0)
        return 0;
    if (extensionMm >= 150 && extensionMm <= 300)
        return 10;
    if (extensionMm >= 400 && extensionMm <= 600)
        return 20;
    if (extensionMm > 600)
        return 30;
    return -1;
}

} // namespace

CRecupStaticoSect::CRecupStaticoSect()
{
    ApplyKind(SectionType::PlateRecovery);
    m_design.maxPressureDropPa = kDefaultMaxPressureDropPa;
    UpdateSymbolName(true);
    m_symbol.drawingOffset = kOneLevelDrawingOffset;
    m_price.lines.clear();
    NotifyDrawingBand(kDrawingBandHeight, kDrawingBandTop);
}

bool CRecupStaticoSect::FitsModel(int idModel)
{
    constexpr int kLastPlateModel = 17;
    constexpr int kModelTooNarrow = 16;
    return idModel <= kLastPlateModel && idModel != kModelTooNarrow;
}

// --- Answers to the unit -----------------------------------------------------------------------------

double CRecupStaticoSect::GetHeight()
{
    const SectionUnit& offer = Offer();
    const double packHeight = m_plate.lastRowIntegers[kLastRowHeight];
    if (offer.Session().m_bProductionMode)
        return m_casing.fixedHeightMm != 0.0 ? m_casing.fixedHeightMm : packHeight;
    if (!m_state.loaded)
        return -1.0;
    switch (GetAccessoryValue(kLevelsOption)) {
    case kOneLevel:
        return packHeight;
    case kTwoLevels:
        return offer.GetHeight(SectionUnit::kSupplyPart) + offer.GetHeight(SectionUnit::kReturnPart)
               + 2.0 * offer.PanelThicknessFromCode(SectionUnit::kOwnPanelCode);
    default:
        return 0.0;
    }
}

double CRecupStaticoSect::GetPartHeight()
{
    if (GetHeight() > kTallPackMm)
        return 2.0 * kPartFrameMm + Offer().GetNetHeight(SectionUnit::kSupplyPart);
    return -1.0;
}

double CRecupStaticoSect::GetFirstPartLength()
{
    return GetLength();
}

double CRecupStaticoSect::GetSecondPartLength()
{
    return GetLength();
}

double CRecupStaticoSect::GetTransportLength()
{
    const double length = GetLength();
    if (length <= kLongestTransportMm)
        return length;
    if (!Offer().Unit().m_bVertical)
        return length / 2.0;
    if (m_recircDamper.GetAccessoryValue(kRecirculationOption) != kNoRecirculationDamper) {
        // the sizing writes the damper "AxB": its B is the record's second size
        return length - m_recircDamper.m_casing.dampers[0].sizeB - kTransportClearanceMm;
    }
    return GetHeight() > kTallPackMm ? length / 2.0 : length;
}

bool CRecupStaticoSect::IsModuleBreakAfter(double moduleLength, int count)
{
    // the section's 1-based position is the index of the next section
    const CBaseSect* next = Offer().GetSection(m_nPosition);
    if (next && !IsJunction(next))
        return true;
    return CRecuperatoreSect::IsModuleBreakAfter(moduleLength, count);
}

double CRecupStaticoSect::GetWeight()
{
    return IsComplete() ? m_plate.chosen.weightKg + GetSheetMetalWeight() : 0.0;
}

double CRecupStaticoSect::GetPressureDrop()
{
    const int bypass = GetAccessoryValue(kBypassOption);
    if (bypass != kBypassWithDamper && bypass != kSecondBypassWithDamper)
        return 0.0;
    const double faceM2 = BypassFaceM2();
    if (faceM2 <= 0.0)
        return 0.0;
    // The unit row's hand flag is its connection side (latoattacchi). The arrangements 722 and
    // 725 put the bypass in the outdoor air on a unit of hand 0; the others on the other hand.
    const int arrangement = GetAccessoryValue(kArrangementOption);
    const bool handFlag = Offer().Unit().m_nConnectionSide != 0;
    const bool standardSide = arrangement == kArrangementStandard || arrangement == kArrangementOutside;
    const bool outdoor = standardSide ? !handFlag : handFlag;
    const double velocityMs = (outdoor ? m_design.outdoorFlowM3s : m_design.exhaustFlowM3s) / faceM2;
    return std::round(kBypassDropFactor * velocityMs * velocityMs);
}

double CRecupStaticoSect::BypassFaceM2() const
{
    // The catalogue's "N x A x B" is read as "N x B x A": its A is the record's sizeB.
    const infoSerranda& damper = m_casing.dampers[0];
    return damper.sizeB / 1000.0 * damper.count * damper.sizeA / 1000.0;
}

double CRecupStaticoSect::GetSidePressureDrop(int side)
{
    return ChosenSideDrop(side, m_plate.chosen.outdoorPressureDropPa, m_plate.chosen.exhaustPressureDropPa);
}

double CRecupStaticoSect::GetThermalEfficiency()
{
    return m_plate.chosen.dryEfficiencyPct;
}

CRecuperatoreSect::AirState CRecupStaticoSect::GetSupplyOutletState(bool summer) const
{
    if (!HasSelection())
        return {};
    const SRecuResult& chosen = m_plate.chosen;
    if (summer)
        return SummerSupplyState(chosen.efficiencyPct, 0.0);
    return {chosen.outdoorLeavingTempC, double(chosen.outdoorLeavingRhPct)};
}

bool CRecupStaticoSect::HasSelection() const
{
    return m_plate.chosenIndex >= 0 && !m_plate.chosen.modelName.isEmpty();
}

bool CRecupStaticoSect::HasAccessoryOption()
{
    return GetAccessoryValue(kOptionalPartOption) == kOptionalPart;
}

bool CRecupStaticoSect::IsComplete()
{
    if (!m_state.loaded)
        return false;
    CheckReady();
    return IsCompleteAsIs();
}

bool CRecupStaticoSect::IsCompleteAsIs() const
{
    return m_state.loaded && m_plate.chosenIndex >= 0 && m_state.calculated;
}

void CRecupStaticoSect::AddFrameParts(infoPannelliSezione& module)
{
    if (!IsComplete())
        return;
    for (const int face : {0, 2}) {
        for (svilPann& panel : ModuleFace(module, face).panels)
            panel.bEmpty = 1;
    }
}

void CRecupStaticoSect::BuildDrainPans(infoPannelliSezione& module, double length, CBaseSect* section)
{
    CRecuperatoreSect::BuildDrainPans(module, length, section);
    const SectionUnit& offer = Offer();
    // the section's start inside its module, as the pack's lines take it
    const double x = GetLength() / 2.0 + module.length;
    const double netWidth = offer.GetNetWidth(SectionUnit::kSupplyPart);
    const double panel = offer.PanelThicknessFromCode(SectionUnit::kOwnPanelCode);
    const double planY = (netWidth - panel / 2.0) / 2.0;
    // the side elevation and the plan; a unit of two levels shows the pack again in the plan's
    // row of the upper level, a unit of one level has no such row
    module.drawings.append(RecoveryBlock(kSideElevation, x, GetHeight() / 2.0));
    module.drawings.append(RecoveryBlock(kPlan, x, planY));
    if (offer.Unit().m_bVertical)
        module.drawings.append(RecoveryBlock(kPlan, x, planY + kPlanRowGapMm + netWidth + panel));
}

void CRecupStaticoSect::GetDamperRect(std::array<double, 2>& values, int mode)
{
    const infoSerranda& outdoor = m_outdoorDamper.m_casing.dampers[0];
    if (mode == 0)
        values = {m_casing.sideBoundsMm[0], DamperOffsetAt(outdoor.offsetsB, 0) + Offer().GetFrameProfileSize()};
    else if (mode == 1)
        values = {outdoor.drawWidth, DamperOffsetAt(m_exhaustDamper.m_casing.dampers[0].offsetsB, 0)};
}

void CRecupStaticoSect::AddDimensionLines(const std::array<double, 4>& rect, int view, CBaseSect& holder,
                                          bool secondRow, infoPannelliSezione& module)
{
    if (!Offer().Unit().m_bVertical || GetModuleKind() == 0) {
        CRecuperatoreSect::AddDimensionLines(rect, view, holder, secondRow, module);
        return;
    }
    // a stacked pack in modules of its own: the exhaust-air damper's chain stands against the
    // outdoor-air damper, the other dampers have none
    if (&holder == &m_exhaustDamper)
        AddCadObject(rect[0], view, m_outdoorDamper, QString(), module);
}

// --- Choices, catalogue, formulas, price -------------------------------------------------------------

void CRecupStaticoSect::OnAccessoryChanged(int kind, int value)
{
    if (kind == kLevelsOption) {
        if (value == kOneLevel) {
            if (m_pUnit) {
                m_pUnit->ClearSectionsOnTop();
                m_pUnit->EditUnit().m_bVertical = false;
            }
            m_symbol.drawingOffset = kOneLevelDrawingOffset;
        } else {
            m_symbol.drawingOffset = 0.0;
        }
    }
    m_state.modified = true;
}

void CRecupStaticoSect::LoadMachineData(int idModel)
{
    const bool newModel = idModel != m_catalogue.idModelLoaded;
    if (!Offer().Session().m_bLoading) {
        m_design.exhaustFlowM3s =
            FollowedFlow(m_design.exhaustFlowM3s, SectionUnit::kReturnPart, newModel || m_design.exhaustFlowM3s == 0.0);
        m_design.outdoorFlowM3s = FollowedFlow(m_design.outdoorFlowM3s, SectionUnit::kSupplyPart, newModel);
    }
    if (!newModel && m_state.loaded)
        return;
    ReadCatalogue(idModel);
    m_catalogue.idModelLoaded = idModel;
    CRecuperatoreSect::LoadMachineData(idModel);
    m_filter1->Section().m_pUnit = m_pUnit;
    m_filter1->Section().LoadMachineData(idModel);
    LoadSheetMetalPieces();
    m_state.loaded = true;
}

void CRecupStaticoSect::ReadCatalogue(int idModel)
{
    const TableDescription* table =
        SchemaDescription::program().table(QStringLiteral("macchine"), kCatalogueTable);
    const auto column = [table](int position) { return DbColumn(table->columns[position - 1].name); };
    const QString unavailable = QStringLiteral("CRecuperatore statico: Info unavailable");
    const bool described = table && table->columns.size() >= kExtensionBaseColumn;
    if (!described)
        platform::showMessage(unavailable);
    CRowset rows;
    const bool found = described
                       && ReadModelCatalogueRow(
                           QStringLiteral("SELECT * FROM RECUPERATORE_STATICO WHERE IDMacchina = ? ORDER BY %1")
                               .arg(table->columns[kColumn2 - 1].name),
                           {idModel}, rows, unavailable);
    // a model without packs offers none, not the previous model's
    m_plate.catalogue.clear();
    m_plate.lastRowIntegers = {};
    m_plate.lastRowValues = {};
    m_plate.lastRowPlateCount = 0;
    if (!found)
        return;
    for (bool more = rows.moveFirst(); more; more = rows.moveNext()) {
        RecuperatoriMacchine pack;
        pack.column2Value = rows.toShort(column(kColumn2));
        pack.column4Value = rows.toShort(column(kColumn4));
        pack.plateSizeMm = rows.toShort(column(kPlateSizeColumn));
        pack.installationWidthMm = rows.toShort(column(kInstallationWidthColumn));
        pack.exchangerHeightMm = rows.toShort(column(kExchangerHeightColumn));
        pack.valueA = rows.toDouble(column(kValueAColumn));
        pack.plateCount = rows.toLong(column(kPlateCountColumn));
        pack.valueB = rows.toDouble(column(kValueBColumn));
        pack.valueC = rows.toDouble(column(kValueCColumn));
        pack.valueD = rows.toDouble(column(kValueDColumn));
        pack.extraLengthMm = rows.toShort(column(kExtraLengthColumn));
        pack.extensionBaseMm = rows.toShort(column(kExtensionBaseColumn));
        pack.sizeText = rows.text(column(kSizeTextColumn));

        m_plate.lastRowIntegers = {pack.column2Value, 0, pack.column4Value, pack.plateSizeMm,
                                   pack.installationWidthMm, pack.exchangerHeightMm};
        m_plate.lastRowValues = {pack.valueA, pack.valueB, pack.valueC, pack.valueD};
        m_plate.lastRowPlateCount = pack.plateCount;
        // The bypass damper "N x A x B" is parsed as "N x B x A": its A is the record's sizeB.
        infoSerranda& bypass = m_casing.dampers[0];
        bypass.Parse(pack.sizeText);
        bypass.text = QString::asprintf("%.0f x %.0f", bypass.sizeB, bypass.sizeA);
        m_plate.catalogue.append(pack);
    }
}

int CRecupStaticoSect::GetExtensionLength(int row) const
{
    int baseMm = m_plate.chosen.extensionBaseMm;
    if (row != -1) {
        if (row < 0 || row >= m_plate.catalogue.size())
            throw std::out_of_range("plate catalogue row outside the list");
        baseMm = m_plate.catalogue[row].extensionBaseMm;
    }
    return std::max(0, ExtensionCount(GetAccessoryValue(kExtensionOption))) * baseMm;
}

double CRecupStaticoSect::GetFormulaVariable(const QString& name)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("SERRRIC"))
        return m_recircDamper.GetAccessoryValue(kRecirculationOption) == kRecirculationDamper ? 0.0 : 1.0;
    if (upper == QLatin1String("EXTRALENRECUP"))
        return m_plate.chosen.extraLengthMm > 0 ? 1.0 : 0.0;
    if (upper == QLatin1String("EXTRALARGRECUP")) {
        if (const int extensionClass = ExtensionClass(GetExtensionLength(-1)); extensionClass >= 0)
            return extensionClass;
    }
    if (upper == QLatin1String("NUMEXTRALARG")) {
        if (const int count = ExtensionCount(GetAccessoryValue(kExtensionOption)); count >= 0)
            return count;
    }
    if (upper == QLatin1String("LATOREC"))
        return m_plate.chosen.heightMm;
    return CRecuperatoreSect::GetFormulaVariable(name);
}

double CRecupStaticoSect::ComputeSheetMetalArea()
{
    CRecuperatoreSect::ComputeSheetMetalArea();
    return 0.0;
}

void CRecupStaticoSect::BuildPriceItems()
{
    UpdateDamperSizes(1);
    priceInfo pack(DoubleToCurrency(m_plate.chosen.price));
    pack.quantity = 1.0;
    m_price.lines.clear();
    m_price.lines.append(pack);
    // for their effects: the pieces' area and prices feed the sheet-metal lines
    ComputeSheetMetalArea();
    ComputeSheetMetalPrice(Offer().Unit().m_nScrews, 0.0);
    m_casing.side.porthole = GetAccessoryValue(kSidePortholeOption) != kNoSidePorthole;
    m_casing.side.fitting = GetAccessoryValue(kSideFittingOption) != kNoSideFitting;
}

// --- The plate selection -----------------------------------------------------------------------------

void CRecupStaticoSect::ChooseResult(const SRecuResult& result, int index)
{
    m_plate.chosen = result;
    m_plate.chosenIndex = index;
}

void CRecupStaticoSect::PrepareSelection()
{
    RequestGridRefresh(false);
}

bool CRecupStaticoSect::CheckReady()
{
    SetStatusFlag(m_plate.chosenIndex >= 0 ? 0 : 1);
    RequestGridRefresh(true);
    return true;
}

void CRecupStaticoSect::SetGridRefreshRequest(GridRefreshRequest request)
{
    m_gridRefreshRequest = std::move(request);
}

void CRecupStaticoSect::RequestGridRefresh(bool checked)
{
    if (m_gridRefreshRequest)
        m_gridRefreshRequest(checked);
}

// --- The production drawing --------------------------------------------------------------------------

double CRecupStaticoSect::GetDiagonalOffset()
{
    const SRecuResult& chosen = m_plate.chosen;
    double baseMm;
    switch (std::lround(GetHeight())) {
    case 1500: baseMm = 85.0; break;
    case 2110: baseMm = 90.0; break;
    case 2720:
    case 3330: baseMm = 116.0; break;
    default: baseMm = 131.0; break;
    }
    const int arrangement = GetAccessoryValue(kArrangementOption);
    const double marginMm =
        arrangement == kArrangementUpperRight || arrangement == kArrangementOutside ? 0.0 : 113.0;
    if (chosen.extraLengthMm != 0 && chosen.heightMm >= 1500)
        baseMm /= 2.0;
    // half the pack's diagonal (the pack stands turned by 45 degrees), with the root of 2 to the
    // four places the pack blocks are drawn with
    return chosen.heightMm * kRootOfTwo * 0.5 + marginMm + baseMm + Offer().GetProfileSize();
}

int CRecupStaticoSect::GetArrangementIndex() const
{
    switch (GetAccessoryValue(kArrangementOption)) {
    case kArrangementStandard: return 3;
    case kArrangementUpperRight: return 2;
    case kArrangementLowerLeft: return 1;
    case kArrangementOutside: return 0;
    default: return -1;
    }
}

// --- Texts -------------------------------------------------------------------------------------------

void CRecupStaticoSect::GetTooltipText(QString& text)
{
    constexpr int kDimensionsText = 70720;
    constexpr int kWeightText = 90097;
    const SRecuResult& chosen = m_plate.chosen;
    const auto shown = [](double mm) { return ShortNumberText(std::max(0.0, mm), 1); };
    text = QStringLiteral("%1\n%2: %3X%4x%5 mm\n%6: %7 kg\nPD %8/%9 Pa")
               .arg(m_strName, InterfaceText(kDimensionsText),
                    shown(Offer().GetWidthPlusPanel(SectionUnit::kSupplyPart)), shown(GetHeight()), shown(GetLength()),
                    InterfaceText(kWeightText),
                    ShownNumberText(std::max(0.0, GetWeight()), 1),
                    QString::asprintf("%.0f", GetPressureDrop() + chosen.outdoorPressureDropPa),
                    QString::number(chosen.exhaustPressureDropPa));
}

// --- Storage -----------------------------------------------------------------------------------------

bool CRecupStaticoSect::LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta)
{
    m_plate.chosen = SRecuResult();
    const StoredColumns<CRecupStaticoSect>& columns = PlateColumns();
    const auto readRow = [&](const CRowset& row) {
        columns.Read(row, *this, StoredNull::ReadsZero);
        m_plate.chosen.modelName.truncate(kModelNameLength);
        m_plate.rowVersion = row.toLong("VER");
    };
    CRowset row;
    if (!LoadWithKindRow(accessoryRows, idOffer, idSezOfferta, columns.Table(), columns.Names(), readRow, row))
        return false;
    // a section stored before its catalogue loaded, or before it had a row, keeps its values
    if (!row.hasRow())
        return true;
    if (m_plate.rowVersion >= kRowVersion)
        return true;
    // a row older than the plate types: the first plate type, as those packs were
    if (!m_accessories.kindsRead.contains(kPlateTypeOption))
        ApplyAccessoryValue(kPlateTypeOption, kFirstPlateType, true);
    return true;
}

bool CRecupStaticoSect::SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session)
{
    if (!CRecuperatoreSect::SaveToOffer(idOfferRighe, idSezOfferta, index, session))
        return false;
    if (!m_state.loaded && !Offer().Session().m_bTemplateMode)
        return true;
    return PlateColumns().Insert(session, *this, idOfferRighe, idSezOfferta);
}

namespace {

// Names of the chosen pack's figures, with their units.
constexpr int kExhaustLeavingTempText = 975764;
constexpr int kExhaustLeavingRhText = 975765;
constexpr int kOutdoorLeavingTempText = 975766;
constexpr int kOutdoorLeavingRhText = 975767;
constexpr int kExhaustVelocityText = 975768;
constexpr int kExhaustDropText = 975769;
constexpr int kOutdoorVelocityText = 975770;
constexpr int kOutdoorDropText = 975771;
constexpr int kPackWeightText = 975772;
constexpr int kPackLengthText = 975773;
constexpr int kPackHeightText = 975774;
constexpr int kPackFinnedLengthText = 975775;
constexpr int kBypassLengthText = 975776;
constexpr int kExchangedPowerText = 975777;
constexpr int kPackPriceText = 975778;
constexpr int kEfficiencyText = 975779;
constexpr int kTemperatureRatioText = 975780;
constexpr int kCorrectedEfficiencyText = 975781;
constexpr int kDryEfficiencyText = 975782;
constexpr int kPackCountText = 975783;
constexpr int kCondensateText = 975606;
constexpr int kLowestPlateTempText = 975784;
constexpr int kPlateSpacingFigureText = 975785;
constexpr int kBypassWidthText = 975786;

// What a selection gives, generously bounded: no pack drops five kPa of air nor lets it through
// at 50 m/s; a pack is smaller than 20 m, lighter than 100 t, priced below ten million, made of
// fewer than a hundred modules with its plates less than 10 cm apart; the largest flow the program
// takes across the whole air temperature range exchanges some 43 MW, and condenses less than
// 100 t of water an hour.
constexpr NumberRange kPackDropPa{0.0, 5000.0};
constexpr NumberRange kPackVelocityMs{0.0, 50.0};
constexpr NumberRange kPackSizeMm{0.0, 20000.0};
constexpr NumberRange kPackWeightKg{0.0, 100000.0};
constexpr NumberRange kPackPrice{0.0, 1.0e7};
constexpr NumberRange kPackCount{0.0, 100.0};
constexpr NumberRange kPlateSpacingMm{0.0, 100.0};
constexpr NumberRange kExchangedPowerKw{-50000.0, 50000.0};
constexpr NumberRange kCondensateKgh{0.0, 100000.0};
constexpr int kListRowText = 994330;
// none (-1), or a row of the pack selection's list, which holds far fewer packs
constexpr NumberRange kListRow{-1.0, 100000.0};

} // namespace

QList<HeldInput> CRecupStaticoSect::HeldResults() const
{
    const SRecuResult& pack = m_plate.chosen;
    return {
        {{kListRowText, kListRow}, double(m_plate.chosenIndex)},
        {{kExhaustLeavingTempText, AirTemperatureRange()}, pack.exhaustLeavingTempC},
        {{kExhaustLeavingRhText, RelativeHumidityRange()}, double(pack.exhaustLeavingRhPct)},
        {{kOutdoorLeavingTempText, AirTemperatureRange()}, pack.outdoorLeavingTempC},
        {{kOutdoorLeavingRhText, RelativeHumidityRange()}, double(pack.outdoorLeavingRhPct)},
        {{kExhaustVelocityText, kPackVelocityMs}, pack.exhaustFaceVelocityMs},
        {{kExhaustDropText, kPackDropPa}, double(pack.exhaustPressureDropPa)},
        {{kOutdoorVelocityText, kPackVelocityMs}, pack.outdoorFaceVelocityMs},
        {{kOutdoorDropText, kPackDropPa}, double(pack.outdoorPressureDropPa)},
        {{kPackWeightText, kPackWeightKg}, double(pack.weightKg)},
        {{kPackLengthText, kPackSizeMm}, double(pack.lengthMm)},
        {{kPackHeightText, kPackSizeMm}, double(pack.heightMm)},
        {{kPackFinnedLengthText, kPackSizeMm}, double(pack.finnedLengthMm)},
        {{kBypassLengthText, kPackSizeMm}, double(pack.bypassLengthMm)},
        {{kExchangedPowerText, kExchangedPowerKw}, pack.powerKw},
        {{kPackPriceText, kPackPrice}, pack.price},
        {{kEfficiencyText, kPercentRange}, pack.efficiencyPct},
        {{kTemperatureRatioText, kPercentRange}, pack.temperatureRatio},
        {{kCorrectedEfficiencyText, kPercentRange}, pack.correctedEfficiencyPct},
        {{kDryEfficiencyText, kPercentRange}, pack.dryEfficiencyPct},
        {{kPackCountText, kPackCount}, double(pack.unitCount)},
        {{kCondensateText, kCondensateKgh}, pack.libraryValue17PerHour},
        {{kLowestPlateTempText, AirTemperatureRange()}, pack.libraryValue18},
        {{kPlateSpacingFigureText, kPlateSpacingMm}, pack.libraryValue26Mm},
        {{kBypassWidthText, kPackSizeMm}, double(m_plate.bypassWidthMm)},
    };
}
