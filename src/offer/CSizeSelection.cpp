/*
 * Finds the catalogue models whose inner face suits a unit's air flow and writes the chosen one,
 * with the panel and material options, into the offer. Open takes the flows and inner sizes from
 * the offer, the flow handlers keep the m3/h and m3/s values in step, FillModelList lists the
 * candidates, CheckRow ticks one and ApplyToOffer stores the result. The offer is held by
 * reference and is not left untouched until then: opening, listing, changing the supply flow and
 * choosing panels already write to it. The ticked row counts from 1, and 0 means none.
 */
#include "offer/CSizeSelection.h"

#include "air/UnitFactors.h"
#include "app/InputField.h"
#include "platform/values/NumberHelpers.h"
#include "offer/COffer.h"
#include "platform/db/CDBCmdBase.h"
#include "sections/base/CBaseSect.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// a listed model this large or larger needs the thicker panels
constexpr int kFirstThickPanelModel = 14;
// models chosen before that a plate heat exchanger does not fit
bool PlateExchangerForbids(int model)
{
    // 16 is excluded on its own: 15 and 17 to 21 pass, 22 and above do not.
    return model > 21 || model == 16;
}

} // namespace

CSizeSelection::CSizeSelection(COffer& offer)
    : m_offer(offer)
{
}

// Two decimals lose precision: 5000 m3/h becomes 1.39 m3/s, which converts back to 5004. The
// handlers therefore keep the value being typed and derive only the other one.
double CSizeSelection::FlowToM3s(int flowM3h)
{
    return RoundToDecimals(flowM3h / kSecondsPerHour, 2);
}

// Rounding to a whole number comes before the truncation, so a product held just under a whole
// number does not lose 1 m3/h.
int CSizeSelection::FlowToM3h(double flowM3s)
{
    // the largest flow's m3/s, rounded up to its two decimals, gives that flow again
    return TruncateToInt32(std::min(RoundToDecimals(flowM3s * kSecondsPerHour, 0), AirFlowOrNoneRange().max));
}

// The sides are in millimetres and the result in m/s: 5000 m3/h through 700 by 800 mm is 5000 /
// 0.56 / 3600, about 2.48. A missing side gives infinity, which SelectModels rejects like any
// velocity that is too high.
double CSizeSelection::FaceVelocity(double flowM3h, double innerHeight, double innerWidth)
{
    if (innerHeight <= 0.0 || innerWidth <= 0.0)
        return std::numeric_limits<double>::infinity();
    return flowM3h / (innerHeight / 1000.0 * innerWidth / 1000.0) / kSecondsPerHour;
}

// Relies on a catalogue ordered by growing inner face, so that the velocity falls from model to
// model. The list is a window over the last kListLength models under the limit. The count in
// written includes those that have dropped out of the window, so it can exceed the list's size.
QList<SizeSelectionModel> CSizeSelection::SelectModels(const QList<SizeSelectionModel>& catalogue,
                                                       int flowM3h, double maxFaceVelocity,
                                                       int* written)
{
    QList<SizeSelectionModel> list;
    int taken = 0;
    for (SizeSelectionModel model : catalogue) {
        const double velocity = FaceVelocity(flowM3h, model.innerHeight, model.innerWidth);
        if (!(velocity < kVelocityLimit))
            continue;
        ++taken;
        model.faceVelocity = RoundToDecimals(velocity, 2);
        list.append(model);
        if (list.size() > kListLength)
            list.removeFirst();
        // With a maximum of 2.5 the walk ends at the first model below 2.3, provided the list is
        // full. That model is already in the list as its last entry. The comparison uses the
        // unrounded velocity.
        if (maxFaceVelocity - 0.2 > velocity && taken > kListLength - 1)
            break;
    }
    if (written)
        *written = taken;
    return list;
}

// No value means that the query failed, while an empty table gives an empty list.
std::optional<QList<SizeSelectionModel>> CSizeSelection::ReadCatalogue(CDBCmdBase& catalogue, ModelOrder order)
{
    // The inner sides are SMALLINT: their product is formed as INTEGER so that PostgreSQL does
    // not overflow; the key orders models of the same face.
    const QString sql = order == ModelOrder::Key
        ? QStringLiteral("SELECT * FROM MACCHINE ORDER BY IDMACCHINA")
        : QStringLiteral("SELECT * FROM MACCHINE ORDER BY CAST(B1 AS INTEGER) * CAST(H1 AS INTEGER), IDMACCHINA");
    CRowset rows;
    if (!catalogue.query(sql, {}, rows))
        return std::nullopt;
    QList<SizeSelectionModel> models;
    for (bool more = rows.moveFirst(); more; more = rows.moveNext()) {
        SizeSelectionModel model;
        // The columns are read by position, counted from 1, out of a SELECT *, so the column order
        // of MACCHINE decides what lands in each field.
        model.key = rows.toLong(1);
        model.number = rows.toShort(2);
        model.code = rows.text(3);
        // the list shows the outer sizes in whole millimetres, and the model is applied so
        model.height = std::nearbyint(rows.toDouble(4));
        model.width = std::nearbyint(rows.toDouble(5));
        model.innerHeight = rows.toShort(8);
        model.innerWidth = rows.toShort(9);
        model.value15 = rows.toShort(15);
        model.value16 = rows.toShort(16);
        model.value17 = RoundToDecimals(rows.toDouble(17), 1);
        model.value18 = RoundToDecimals(rows.toDouble(18), 1);
        model.value19 = RoundToDecimals(rows.toDouble(19), 1);
        models.append(model);
    }
    return models;
}

// "1." and "1,0" may be on their way to "1.05", so the callers wait instead of converting. "10"
// and "1.00" count as finished.
bool CSizeSelection::IsPartialDecimal(const QString& text)
{
    // either decimal mark: the interface language's or the other one typed by habit
    return text.endsWith(u'.') || text.endsWith(u',') || text.endsWith(QStringLiteral(".0"))
           || text.endsWith(QStringLiteral(",0"));
}

bool CSizeSelection::HasTwoParts() const
{
    return m_offer.Unit().m_nSplitIndex != -1 || m_offer.Unit().m_bStacked;
}

// The pointer leads into m_models and is good only until that list is replaced.
const SizeSelectionModel* CSizeSelection::CheckedModel() const
{
    if (m_nCheckedRow < 1 || m_nCheckedRow > m_models.size())
        return nullptr;
    return &m_models[m_nCheckedRow - 1];
}

void CSizeSelection::Open()
{
    COffer& offer = m_offer;
    offer.EditUnit().m_dSizingAirFlow = offer.GetAirFlow(99);
    m_nSupplyFlow = offer.GetAirFlow(99);
    m_nModelInnerWidth = offer.Unit().m_nSplitIndex > 99 ? offer.Unit().m_nReturnInnerWidth : offer.Unit().m_nInnerWidth;
    m_nModelInnerHeight = qint16(TruncateToInt32(offer.GetInnerHeight(99)));

    m_nReturnFlow = offer.GetAirFlow(-1);
    // A split unit without a return flow of its own starts from the supply flow. A unit in one
    // part gets the supply flow as its return flow in any case.
    if (m_nReturnFlow == 0 && offer.Unit().m_nSplitIndex != -1)
        m_nReturnFlow = offer.GetAirFlow(99);
    if (offer.Unit().m_nSplitIndex == -1 && !offer.Unit().m_bStacked)
        m_nReturnFlow = m_nSupplyFlow;
    // The swap comes before the m3/s values are derived, so that each of them belongs to the flow
    // now beside it.
    if (offer.Unit().m_bSwapParts && HasTwoParts())
        std::swap(m_nSupplyFlow, m_nReturnFlow);

    m_dSupplyFlow = FlowToM3s(m_nSupplyFlow);
    m_dReturnFlow = FlowToM3s(m_nReturnFlow);
}

// With no supply flow this succeeds and leaves the list and the tick alone. When the catalogue
// cannot be read it returns false before anything has changed.
bool CSizeSelection::FillModelList(CDBCmdBase& catalogue)
{
    if (m_nSupplyFlow == 0)
        return true;
    const std::optional<QList<SizeSelectionModel>> models = ReadCatalogue(catalogue);
    if (!models)
        return false;
    // the tick stays with its model wherever the new list shows it, not with its row
    const SizeSelectionModel* checked = CheckedModel();
    // The key is copied because the assignment to m_models below ends the life of the model that
    // the pointer refers to. If the new list lacks that key, the tick is gone.
    const std::optional<qint32> checkedKey = checked ? std::optional<qint32>(checked->key) : std::nullopt;
    m_models = SelectModels(*models, m_nSupplyFlow, m_offer.Unit().m_dMaxFaceVelocity);
    m_offer.SetAirFlow(m_nSupplyFlow, 99);
    m_nCheckedRow = 0;
    for (int row = 1; checkedKey && row <= m_models.size(); ++row) {
        if (m_models[row - 1].key == *checkedKey)
            m_nCheckedRow = row;
    }
    return true;
}

// Unlike FillModelList, a supply flow of 0 empties the list here. When no model is ticked
// afterwards, the inner sizes keep their former values.
void CSizeSelection::Select(CDBCmdBase& catalogue)
{
    if (m_nSupplyFlow == 0) {
        m_models.clear();
        m_nCheckedRow = 0;
        return;
    }
    FillModelList(catalogue);
    if (const SizeSelectionModel* model = CheckedModel()) {
        m_nModelInnerHeight = model->innerHeight;
        m_nModelInnerWidth = model->innerWidth;
    }
}

// Ticks the row of the model stored in the unit. If the list does not show that model, the tick
// stays as FillModelList left it.
void CSizeSelection::ShowUnitModel(CDBCmdBase& catalogue)
{
    if (m_offer.Unit().m_nIdModel == -1)
        return;
    FillModelList(catalogue);
    for (int row = 1; row <= m_models.size(); ++row) {
        if (m_models[row - 1].key == m_offer.Unit().m_nIdModel) {
            m_nCheckedRow = row;
            return;
        }
    }
}

// The result tells whether the ticked model needs the thicker panels, judged by its catalogue key:
// 13 gives false, 14 true. A row outside the list also gives false and changes nothing.
bool CSizeSelection::CheckRow(int row)
{
    if (row < 1 || row > m_models.size())
        return false;
    m_nCheckedRow = row;
    const SizeSelectionModel& model = m_models[row - 1];
    m_nModelInnerHeight = model.innerHeight;
    m_nModelInnerWidth = model.innerWidth;
    return model.key >= kFirstThickPanelModel;
}

// Codes 1 and 2 impose the series of the same number, also on the caller's variable: code 2 turns
// series 1 into 2. Any other code stores the caller's series as it is.
void CSizeSelection::ApplyPanelThickness(int panelThicknessCode, int& profileSeries)
{
    m_offer.EditUnit().m_nPanelThicknessCode = qint16(panelThicknessCode);
    if (panelThicknessCode == 1 || panelThicknessCode == 2)
        profileSeries = panelThicknessCode;
    m_offer.EditUnit().m_nProfileSeries = qint16(profileSeries);
}

// The return flow follows each change of the supply flow, even in a unit of two parts, so a
// different return flow has to be entered afterwards. The summer outdoor flow takes what the
// recirculated air leaves: 6000 with 2000 recirculated gives 4000.
void CSizeSelection::SupplyFlowChanged(bool empty)
{
    m_dSupplyFlow = empty ? 0.0 : FlowToM3s(m_nSupplyFlow);
    m_nReturnFlow = m_nSupplyFlow;
    m_dReturnFlow = m_dSupplyFlow;
    m_offer.EditTreatment().m_dSummerOutdoorFlow = m_offer.Treatment().m_dSummerRecircFlow > 0.0
                                       ? m_nSupplyFlow - m_offer.Treatment().m_dSummerRecircFlow
                                       : m_nSupplyFlow;
}

// Brings the m3/s value back to what the whole m3/h flow stands for: a typed 1.391 became 5008
// m3/h and now reads 1.39.
void CSizeSelection::SupplyFlowLeft()
{
    m_dSupplyFlow = FlowToM3s(m_nSupplyFlow);
}

// The text only tells whether the entry is empty or unfinished. The number itself comes from
// m_dSupplyFlow, which must hold the typed value before the call. An unfinished entry returns
// false with nothing changed.
bool CSizeSelection::SupplyFlowM3sChanged(const QString& text)
{
    if (text.isEmpty()) {
        m_nSupplyFlow = 0;
        m_dSupplyFlow = 0.0;
    } else if (IsPartialDecimal(text)) {
        return false;
    } else {
        m_nSupplyFlow = FlowToM3h(m_dSupplyFlow);
    }
    // as a change of the m3/h flow, keeping the m3/s value being typed
    const double typed = m_dSupplyFlow;
    SupplyFlowChanged(text.isEmpty());
    m_dSupplyFlow = typed;
    m_dReturnFlow = typed;
    return true;
}

void CSizeSelection::ReturnFlowChanged()
{
    m_dReturnFlow = HasTwoParts() ? FlowToM3s(m_nReturnFlow) : m_dSupplyFlow;
}

// In a unit of one part the typed value gives way to the supply flow's, and false reports that
// nothing was taken over.
bool CSizeSelection::ReturnFlowM3sChanged(const QString& text)
{
    if (!HasTwoParts()) {
        m_dReturnFlow = m_dSupplyFlow;
        return false;
    }
    if (IsPartialDecimal(text))
        return false;
    m_nReturnFlow = FlowToM3h(m_dReturnFlow);
    return true;
}

// Returns how many plate recovery sections conflict with the model chosen before. The count has to
// stay ahead of the assignment to m_nSelectedModel further down, or it would judge the newly
// ticked model instead.
int CSizeSelection::ApplyToOffer(const SizeSelectionOptions& options)
{
    COffer& offer = m_offer;
    int plateExchangers = 0;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        if (offer.GetSection(i)->GetTypeCode() == SectionType::PlateRecovery
            && PlateExchangerForbids(m_nSelectedModel))
            ++plateExchangers;
    }

    UnitRow& unit = offer.EditUnit();
    unit.m_nProfileSeries = qint16(options.profileSeries);
    unit.m_nPanelThicknessCode = qint16(options.panelThicknessCode);
    unit.m_nInsulation = qint16(options.insulation);
    unit.m_nInnerMaterial = qint16(options.innerMaterial);
    unit.m_nOuterMaterial = qint16(options.outerMaterial);
    unit.m_nConstruction = qint16(options.construction);
    unit.m_nTechCompartment = qint16(options.techCompartment);
    unit.m_nScrews = qint16(options.screws);
    unit.m_nExecution = qint16(options.execution);
    offer.ResetPriceTotal();
    unit.m_nBaseType = options.baseType;
    unit.m_nInspectionSide = options.inspectionSide;
    unit.m_nConnectionSide = options.connectionSide;
    unit.m_nDrainPanMaterial = qint16(options.drainPanMaterial);
    unit.m_nDamperMaterial = qint16(options.damperMaterial);
    unit.m_nMonoblock = options.monoblock;

    if (const SizeSelectionModel* model = CheckedModel()) {
        m_nSelectedModel = model->key;
        unit.m_nIdModel = model->key;
        offer.SetPartModelData(true, model->code, model->faceVelocity, model->height, model->width,
                               model->number, m_nModelInnerHeight, m_nModelInnerWidth);
    } else {
        m_nSelectedModel = -1;
        unit.m_nIdModel = -1;
    }

    if (m_nReturnFlow != 0) {
        const double height = offer.GetInnerHeight(99);
        const double width = unit.m_nSplitIndex > 99 ? unit.m_nReturnInnerWidth : unit.m_nInnerWidth;
        // Missing sizes are checked here so that the offer gets a velocity of 0 and not the
        // infinity of FaceVelocity.
        const double velocity = width <= 0.0 || height <= 0.0
                                    ? 0.0
                                    : RoundToDecimals(FaceVelocity(m_nReturnFlow, height, width), 2);
        offer.SetPartModelData(false, QString(), velocity, 0, 0, 0, 0, 0);
        offer.SetAirFlow(m_nReturnFlow, -1);
    }
    // Has to follow both SetAirFlow and the model data, because it divides the offer's current
    // supply flow and, in a split unit, may read the return flow as well.
    offer.ShareTreatmentFlows();
    return plateExchangers;
}

// The edited flow counts for both seasons: of a unit flow of 10000, 3000 outdoor leaves 7000
// recirculated, and 12000 is cut to 10000 with nothing recirculated. A split unit keeps its flows.
void CSizeSelection::SummerOutdoorFlowChanged(COffer& offer)
{
    offer.BalanceTreatmentFlows(COffer::TreatmentFlow::SummerOutdoor);
}

void CSizeSelection::SummerRecircFlowChanged(COffer& offer)
{
    offer.BalanceTreatmentFlows(COffer::TreatmentFlow::SummerRecirc);
}
