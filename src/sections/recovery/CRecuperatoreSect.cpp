// The recovery base: its start values, its dampers (options, sizes, storage) and its points on
// the offer's air-treatment chart.
#include "sections/recovery/CRecuperatoreSect.h"

#include "air/CGas.h"
#include "air/UnitFactors.h"
#include "app/AppGlobals.h"
#include "app/CZEFApp.h"
#include "offer/MachineLimits.h"
#include "offer/OfferSession.h"
#include "offer/TreatmentDesign.h"
#include "offer/UnitDrawingState.h"
#include "offer/UnitRow.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/SectionKindRow.h"
#include "sections/base/SectionKinds.h"
#include "sections/base/SectionUnit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// the damper position code of the section's top
constexpr int kTopPositionCode = 662;
// a unit on a 250 mm frame, whose lower sections stand on it
constexpr int kFrameBase = 3;
constexpr int kFrameBaseDrop = 4;
// ComputeDamperSizes: a plain damper; a top damper that is always standard
constexpr int kPlainDamperCall = 1;
constexpr int kStandardTopDamperCall = 3;
// the option value that sizes the outdoor-air and exhaust-air dampers
constexpr int kSingleDamperOption = 1;
// the recirculation damper's position code, in no group: the standard top call puts it in the top
constexpr int kRecirculationPositionCode = 1;
// the layout code of a single damper before it is placed
constexpr int kSingleDamperLayout = 1;
// the unit parts of the unit's flows
// a flow-sized top damper: made in steps of this, no shallower than the standard damper, and
// kept this far from each side of the casing
constexpr double kDamperStepMm = 50.0;
constexpr double kShallowestDamperMm = 100.0;
constexpr double kDamperSideClearanceMm = 50.0;

// Sizes a top damper for its air flow at the model's damper face velocity: as wide as the section
// lets it, as deep as the flow needs (A = Q / v) within the span the top leaves for it. Without a
// flow, a velocity or a width the standard damper stays.
void SizeForAirFlow(infoSerranda& record, double flowM3s, double velocityMs)
{
    if (flowM3s <= 0.0 || velocityMs <= 0.0 || record.spansA.isEmpty() || record.spansB.isEmpty())
        return;
    const double widthMm =
        std::floor((record.spansA[0] - 2.0 * kDamperSideClearanceMm) / kDamperStepMm) * kDamperStepMm;
    if (widthMm < record.sizeA)
        return;
    const double neededMm = flowM3s / velocityMs / (widthMm / 1000.0) * 1000.0;
    double depthMm = std::max(std::ceil(neededMm / kDamperStepMm) * kDamperStepMm, kShallowestDamperMm);
    const double deepestMm = std::floor(record.spansB[0] / kDamperStepMm) * kDamperStepMm;
    if (deepestMm >= kShallowestDamperMm)
        depthMm = std::min(depthMm, deepestMm);
    record.sizeA = widthMm;
    record.sizeB = depthMm;
    record.text = QString::asprintf("%.0fx%.0f", record.sizeA, record.sizeB);
}

// Reloads one section's catalogue of a type, keeping the choices whose value it still lists.
void ReloadKeepingChoices(CBaseSect& section, CCachedRecordset& accessories, int type)
{
    QHash<qint32, qint32> held;
    for (auto it = section.m_accessories.choices.cbegin(); it != section.m_accessories.choices.cend(); ++it)
        held.insert(it.key(), it->value);
    const QList<AccessoryKindRow> kinds = section.LoadAccessoryCatalogue(accessories, type);
    for (const AccessoryKindRow& kind : kinds) {
        const auto it = held.constFind(kind.kind);
        if (it != held.cend() && kind.values.contains(*it))
            section.ApplyAccessoryValue(kind.kind, *it, false);
    }
}

} // namespace

CRecuperatoreSect::CRecuperatoreSect()
    : m_filter1(SectionKinds::CreateBuiltInFilter()), m_filter2(SectionKinds::CreateBuiltInFilter())
{
}

std::array<CSerrandeSect*, 3> CRecuperatoreSect::Dampers()
{
    return {&m_outdoorDamper, &m_recircDamper, &m_exhaustDamper};
}

// --- Place in the unit ------------------------------------------------------------------------------

void CRecuperatoreSect::SetPosition(int position)
{
    CBaseSect::SetPosition(position);
    // the factory gives the section its offer before its place: the dampers and filters read the
    // unit through it
    for (CSerrandeSect* damper : Dampers())
        damper->m_pUnit = m_pUnit;
    m_filter1->Section().m_pUnit = m_pUnit;
    m_filter2->Section().m_pUnit = m_pUnit;
}

QList<CBaseSect*> CRecuperatoreSect::GetDamperParts()
{
    return {&m_outdoorDamper, &m_recircDamper, &m_exhaustDamper};
}

// --- Catalogue ---------------------------------------------------------------------------------------

void CRecuperatoreSect::LoadMachineData(int idModel)
{
    CBaseSect::LoadMachineData(idModel);
    LoadAccessoryOptions(theApp.m_pRsAccessories);
}

void CRecuperatoreSect::LoadAccessoryOptions(CCachedRecordset& accessories)
{
    ReloadKeepingChoices(*this, accessories, m_nTypeCode);
    for (CSerrandeSect* damper : Dampers())
        ReloadKeepingChoices(*damper, accessories, damper->GetTypeCode());
}

double CRecuperatoreSect::ChosenSideDrop(int side, double supplySidePa, double returnSidePa)
{
    constexpr double kNoSide = 100000.0;
    return side == 2 ? supplySidePa : side == 3 ? returnSidePa : kNoSide;
}

double CRecuperatoreSect::FollowedFlow(double storedM3s, int partSelector, bool refresh) const
{
    const SectionUnit& offer = Offer();
    const double partFlow = offer.GetAirFlow(partSelector);
    if (refresh)
        return partFlow / kSecondsPerHour;
    // The unit's nominal flow is the supply flow taken when the size selection opened (the
    // reference air flow). A section whose flow was that one follows the unit to its new flow; a
    // flow the user typed stays. Compared in whole m3/h: the flow is held in m3/s.
    const double nominal = offer.Unit().m_dSizingAirFlow;
    if (std::round(storedM3s * kSecondsPerHour) == nominal && nominal > 0.0 && partFlow != nominal)
        return partFlow / kSecondsPerHour;
    return storedM3s;
}

std::optional<CBaseSect::AirState> CRecuperatoreSect::GetLeavingAir(bool summer) const
{
    if (!HasSelection())
        return std::nullopt;
    return GetSupplyOutletState(summer);
}

bool CRecuperatoreSect::TakeUnitFlows(bool replaceStored)
{
    if (!m_pUnit)
        return false;
    bool taken = false;
    for (auto [flowM3s, part] : {std::pair{&m_design.outdoorFlowM3s, SectionUnit::kSupplyPart},
                                 std::pair{&m_design.exhaustFlowM3s, SectionUnit::kReturnPart}}) {
        const int partFlowM3h = m_pUnit->GetAirFlow(part);
        if ((*flowM3s == 0.0 || replaceStored) && partFlowM3h > 0) {
            *flowM3s = partFlowM3h / kSecondsPerHour;
            taken = true;
        }
    }
    return taken;
}

// --- Dampers -----------------------------------------------------------------------------------------

void CRecuperatoreSect::UpdateDamperSizes(int offsetsOnly)
{
    for (CSerrandeSect* damper : {&m_outdoorDamper, &m_exhaustDamper}) {
        damper->m_casing.dampers[0].count = 1;
        damper->m_casing.dampers[0].layoutCode = kSingleDamperLayout;
    }
    m_recircDamper.m_casing.dampers[0].count = 1;
    const auto size = [this](bool offsets) {
        ComputeDamperSizes(m_outdoorDamper, kTopPositionCode, kSingleDamperOption, kPlainDamperCall,
                           m_design.outdoorFlowM3s, offsets);
        ComputeDamperSizes(m_exhaustDamper, kTopPositionCode, kSingleDamperOption, kPlainDamperCall,
                           m_design.exhaustFlowM3s, offsets);
        ComputeDamperSizes(m_recircDamper, kRecirculationPositionCode,
                           m_recircDamper.GetAccessoryValue(kRecirculationOption), kStandardTopDamperCall,
                           m_design.exhaustFlowM3s, offsets);
    };
    size(offsetsOnly != 0);
    if (offsetsOnly != 0)
        return;
    // The standard 200 x 100 mm damper would pass a unit's flow at a hundred metres a second:
    // each damper takes the size its flow needs, then is placed in its span.
    const double velocityMs = Offer().Limits().m_dDamperVelocity;
    SizeForAirFlow(m_outdoorDamper.m_casing.dampers[0], m_design.outdoorFlowM3s, velocityMs);
    SizeForAirFlow(m_exhaustDamper.m_casing.dampers[0], m_design.exhaustFlowM3s, velocityMs);
    SizeForAirFlow(m_recircDamper.m_casing.dampers[0], m_design.exhaustFlowM3s, velocityMs);
    size(true);
}

void CRecuperatoreSect::SizeUnsizedDampers()
{
    if (m_pUnit && m_outdoorDamper.m_casing.dampers[0].text.isEmpty())
        UpdateDamperSizes(0);
}

// --- Air-treatment chart -----------------------------------------------------------------------------

void CRecuperatoreSect::AddConnectionPoints()
{
    if (!m_pUnit || m_pUnit->Treatment().m_bSizeRecovery == 0)
        return;
    const pnt outdoor{m_design.outdoorTempC, m_design.outdoorRelHumidityPct, true, false};
    m_pUnit->EditTreatment().m_arrSectionPoints.append(outdoor);
    // the supply air of the chosen exchanger; the outdoor state again while nothing is chosen
    const AirState supply = HasSelection() ? GetSupplyOutletState(false) : AirState{outdoor.temp, outdoor.ur};
    m_pUnit->EditTreatment().m_arrSectionPoints.append({supply.tempC, supply.relHumidityPct, true, false});
    // the exhaust air as the selection wrote it into the treatment data
    if (m_pUnit->Treatment().m_dWinterRecircFlow > 0.0)
        m_pUnit->EditTreatment().m_arrSectionPoints.append({m_pUnit->Treatment().m_dWinterRecircTemp, m_pUnit->Treatment().m_dWinterRecircRH, true, false});
}

CRecuperatoreSect::AirState CRecuperatoreSect::SummerSupplyState(double temperatureRatioPct,
                                                                double humidityEfficiencyPct) const
{
    if (!m_pUnit)
        return {};
    const SectionUnit& offer = *m_pUnit;
    const CGas gas;
    const double p = kHumidifierPressureBar;
    const double outdoorTempC = offer.Treatment().m_dSummerOutdoorTemp;
    const double returnTempC = offer.Treatment().m_dSummerRecircTemp;
    const double outdoorX = gas.GetHumidityRatio(outdoorTempC, offer.Treatment().m_dSummerOutdoorRH, p);
    const double returnX = gas.GetHumidityRatio(returnTempC, offer.Treatment().m_dSummerRecircRH, p);
    const double supplyTempC = outdoorTempC + temperatureRatioPct / 100.0 * (returnTempC - outdoorTempC);
    const double supplyX = outdoorX + humidityEfficiencyPct / 100.0 * (returnX - outdoorX);
    return {supplyTempC, std::min(gas.GetRHFromHumidity(supplyTempC, supplyX, p), 100.0)};
}

// --- Storage -----------------------------------------------------------------------------------------

bool CRecuperatoreSect::LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta)
{
    if (!CBaseSect::LoadFromOffer(accessoryRows, idOffer, idSezOfferta))
        return false;
    // the owned rows, not the keys after the section's: on a shared database another save may
    // have taken those
    const std::array<CSerrandeSect*, 3> dampers = Dampers();
    for (int i = 0; i < int(dampers.size()) && i < int(m_arrChildKeys.size()); ++i) {
        CBaseSect::MoveToSectionRows(accessoryRows, m_arrChildKeys[i]);
        if (!dampers[i]->LoadFromOffer(accessoryRows, idOffer, m_arrChildKeys[i]))
            return false;
    }
    return true;
}

bool CRecuperatoreSect::LoadWithKindRow(CRowset& accessoryRows, int idOffer, int idSezOfferta, const QString& table,
                                        const QStringList& columns,
                                        const std::function<void(const CRowset&)>& readRow, CRowset& row)
{
    if (!CRecuperatoreSect::LoadFromOffer(accessoryRows, idOffer, idSezOfferta) || !m_pUnit)
        return false;
    if (!ReadSectionKindRow(m_pUnit->GetSession(), table, columns, idSezOfferta, row))
        return false;
    if (row.hasRow()) {
        m_nIdSezOfferta = row.toLong("IDSezOfferta");
        readRow(row);
    }
    // a template stores the exchanger before the unit has its flows, or at the flows it was made
    // at: a unit made from it, at the flows of its start page, gives the exchanger those
    TakeUnitFlows(m_pUnit && m_pUnit->Session().m_bTemplateMode);
    return true;
}

bool CRecuperatoreSect::SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session)
{
    if (!CBaseSect::SaveToOffer(idOfferRighe, idSezOfferta, index, session))
        return false;
    for (CSerrandeSect* damper : Dampers()) {
        // an owned row: the unit's load makes no section of it and hands its key to the section;
        // all three are stored as type 27
        const qint32 key = session.InsertAndGetNewId(
            QStringLiteral("INSERT INTO OFFERTA_SEZIONI (IDOfferRighe, IDSezione, Posizione, Crea, MTOP, DOUBLEUNIT) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDSezOfferta"),
            {idOfferRighe, int(SectionType::DamperPart), index, 1, 0, 0});
        if (key == -1 || !damper->SaveToOffer(idOfferRighe, key, index, session))
            return false;
    }
    return true;
}

// --- The unit drawing ------------------------------------------------------------------------------

bool CRecuperatoreSect::SymbolOnFrame() const
{
    return Offer().Unit().m_nBaseType == kFrameBase && !m_place.onTop;
}

QRect CRecuperatoreSect::SymbolRect(const CEMF& picture, int left, int top, int right, int bottom, double decks) const
{
    if (SymbolOnFrame())
        bottom += kFrameBaseDrop;
    const int raisedTop = top - int(m_symbol.drawingOffset);
    int width;
    if (g_bDrawPrintScaled && right != 0)
        width = right - left;
    else if (g_bDrawScaled)
        width = int((bottom - raisedTop) / decks / picture.GetAspectRatio());
    else
        width = int((bottom - raisedTop) / decks / 100.0 * m_symbol.widthPct);
    const int from = Offer().Drawing().m_bRightToLeft ? left - width : left;
    return {from, raisedTop, width, bottom - raisedTop};
}

void CRecuperatoreSect::KeepSymbolRect(const QRect& drawn)
{
    m_symbol.rect = QRect(drawn.topLeft(), drawn.bottomRight() + QPoint(1, 1));
}
