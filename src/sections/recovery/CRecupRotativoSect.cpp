// The heat wheel: its dimensions and answers from the chosen wheel, its catalogue of candidate
// diameters, its formula variables, price line and storage.
#include "sections/recovery/CRecupRotativoSect.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "offer/OfferSession.h"
#include "offer/UnitDrawingState.h"
#include "offer/UnitRow.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "platform/db/SchemaDescription.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionUnit.h"
#include "sections/recovery/AirStreamColumns.h"
#include "sections/recovery/WheelSelection.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int kListRowText = 994329;
// none (-1), or a row of the wheel selection's list, which holds far fewer wheels
constexpr NumberRange kListRow{-1.0, 100000.0};

// The row keeps two decimals of a real value.
double Stored(double value)
{
    return RoundToDecimals(value, 2);
}

// SEZIONE_RECUP_ROTATIVO after its row key, in table order: the drops and the duty are written
// as 0, the rotor type only for the record (the rotor reaches the library by its option).
const StoredColumns<CRecupRotativoSect>& WheelColumns()
{
    using R = CRecupRotativoSect;
    using Wheel = R::Wheel;
    using Design = R::AirStreamDesign;
    static const StoredColumns<R> columns = [] {
        std::vector<StoredColumn<R>> list = AirStreamColumns<R>("URESTERNA", "URESPULSA");
        const auto none = [](const R&) -> QVariant { return 0.0; };
        list.insert(list.end(), {
            {"DPESTERNA", none},                   {"DPESPULSA", none},
            {"POTENZA", none},                     {"MODELLO", &R::m_wheel, &Wheel::chosen, &sRecup::modelName, kFullPrecision},
            {"RENDIMENTO", &R::m_design, &Design::minEfficiencyPct},
            {"POSIZIONE", &R::m_wheel, &Wheel::chosenIndex},
            {"DPIMPOSTATA", &R::m_design, &Design::maxPressureDropPa},
            {"TIPOROTORE", [](const R& wheel) -> QVariant { return int(wheel.m_wheel.rotorType); }},
            {"ZONA", &R::m_design, &Design::zone},
        });
        return StoredColumns<R>("SEZIONE_RECUP_ROTATIVO", "IDOffer", std::move(list));
    }();
    return columns;
}

// The unit's parts: the supply part, and the return part of the unit's flow.

// A set pressure drop read below 1 Pa was never set: the selection's usual limit.
constexpr double kDefaultSetPressureDropPa = 250.0;
constexpr double kNewSetPressureDropPa = 150.0;

// Wheels of 1901 to 2600 mm need the longer casing.
constexpr int kLongCasingFromMm = 1901;
constexpr int kLongCasingToMm = 2600;
constexpr double kLongCasingMm = 420.0;
constexpr double kShortCasingMm = 380.0;
// the wheel's casing is this much wider than the wheel
constexpr int kCasingAllowanceMm = 120;

// The wheel factors of the SCONTI row: Ke (column 30), Kc (31), Ks (32); the price takes Kc up
// to 2500 mm.
constexpr int kKeColumn = 30;
constexpr int kKcColumn = 31;
constexpr int kKsColumn = 32;
constexpr int kLargestKcWheelMm = 2500;

double Discount(int column)
{
    return g_Discounts[std::size_t(column - 1)];
}

// Catalogue columns 2 to 13 are the twelve candidate diameters.
constexpr int kFirstDiameterColumn = 1;
constexpr int kCatalogueDiameters = 12;

// The wheel stands this much above the row's top, over the upper deck.
constexpr double kWheelRaise = 100.0;
constexpr double kHorizontalRaise = 65.0;

} // namespace

CRecupRotativoSect::CRecupRotativoSect()
{
    ApplyKind(SectionType::RotaryRecovery);
    UpdateSymbolName(true);
    m_symbol.drawingOffset = 0.0;
    m_design.maxPressureDropPa = kNewSetPressureDropPa;
    m_price.lines.resize(2);
}

double CRecupRotativoSect::FactorKe()
{
    return Discount(kKeColumn);
}

bool CRecupRotativoSect::TakesFactorKc(int diameterMm)
{
    return diameterMm <= kLargestKcWheelMm;
}

double CRecupRotativoSect::PriceFactor(int diameterMm)
{
    return Discount(TakesFactorKc(diameterMm) ? kKcColumn : kKsColumn);
}

// --- Answers to the unit -----------------------------------------------------------------------------

double CRecupRotativoSect::SpannedHeight() const
{
    const SectionUnit& offer = Offer();
    return offer.GetHeight(SectionUnit::kSupplyPart) + offer.GetHeight(SectionUnit::kReturnPart)
           + 2.0 * offer.PanelThicknessFromCode(SectionUnit::kOwnPanelCode);
}

double CRecupRotativoSect::GetHeight()
{
    const double both = SpannedHeight();
    if (Offer().Session().m_bProductionMode)
        return m_casing.fixedHeightMm != 0.0 ? m_casing.fixedHeightMm : both;
    return m_state.loaded ? both : 0.0;
}

double CRecupRotativoSect::GetLength()
{
    if (!m_state.loaded)
        return -1.0;
    if (Offer().Session().m_bProductionMode)
        return m_casing.fixedLengthMm;
    m_dLength = GetKindLength();
    return m_dLength;
}

double CRecupRotativoSect::GetKindLength()
{
    const int diameter = m_wheel.chosen.diameterMm;
    double length = diameter >= kLongCasingFromMm && diameter <= kLongCasingToMm ? kLongCasingMm : kShortCasingMm;
    // the module's closing frame profile stands inside the last section
    if (IsLastInModule())
        length -= Offer().GetProfileSize();
    return length + m_dExtraLength;
}

double CRecupRotativoSect::GetSideExtra2()
{
    const double width = Offer().GetWidth(m_nPosition);
    return std::max(0, TruncateToInt32(m_wheel.chosen.diameterMm + kCasingAllowanceMm - width));
}

QList<HeldInput> CRecupRotativoSect::HeldResults() const
{
    return {{{kListRowText, kListRow}, double(m_wheel.chosenIndex)}};
}

bool CRecupRotativoSect::IsCompleteAsIs() const
{
    return m_state.loaded && m_wheel.chosenIndex >= 0;
}

double CRecupRotativoSect::GetWeight()
{
    return IsComplete() ? m_wheel.chosen.wheelWeightKg + GetSheetMetalWeight() : 0.0;
}

double CRecupRotativoSect::GetPressureDrop()
{
    return 0.0;
}

double CRecupRotativoSect::GetSidePressureDrop(int side)
{
    return ChosenSideDrop(side, m_wheel.chosen.side2PressureDropPa, m_wheel.chosen.side3PressureDropPa);
}

double CRecupRotativoSect::GetThermalEfficiency()
{
    return m_wheel.chosen.dryEfficiencyPct;
}

CRecuperatoreSect::AirState CRecupRotativoSect::GetSupplyOutletState(bool summer) const
{
    if (!HasSelection())
        return {};
    const sRecup& chosen = m_wheel.chosen;
    if (summer)
        return SummerSupplyState(chosen.libraryValue5, chosen.libraryValue39);
    return {chosen.supplyTempC, chosen.supplyRhPct};
}

bool CRecupRotativoSect::HasSelection() const
{
    // the selection marks a filled result with 1 and a cleared one with -1
    return m_wheel.chosenIndex >= 0 && m_wheel.chosen.one == 1;
}

bool CRecupRotativoSect::HasAccessoryOption()
{
    return GetAccessoryValue(kMotorOption) == kMotorAsOption;
}

double CRecupRotativoSect::GetComponentDepth(CBaseSect* section, int index, const infoSerranda* damper)
{
    if (Offer().UnitCasing().m_nModuleSizeLimit >= GetHeight())
        return CRecuperatoreSect::GetComponentDepth(section, index, damper);
    return Offer().GetProfileSize();
}

double CRecupRotativoSect::GetDrainPanLength()
{
    return m_casing.fixedLengthMm - 2.0 * Offer().GetProfileSize();
}

double CRecupRotativoSect::GetStoredLength()
{
    return Offer().GetProfileSize();
}

void CRecupRotativoSect::AddFrameParts(infoPannelliSezione& module)
{
    // In a unit of two levels the wheel stands inside a module of its own through both decks,
    // whose sides, top and bottom close the unit as any module's do.
    if (Offer().Unit().m_bVertical)
        return;
    for (infoPareteSezione& face : module.faces) {
        for (svilPann& panel : face.panels)
            panel.bEmpty = 1;
    }
}

int CRecupRotativoSect::DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw)
{
    const SectionUnit& offer = Offer();
    m_symbol.closingDoor = false;
    // At the split of a unit of two decks the row already holds both decks: the wheel spans them
    // as it is, as long as a section of one deck. In a row it rises over the row for the
    // sections stacked on it.
    const bool spansDecks = offer.Unit().m_bVertical && offer.Unit().m_nSplitIndex == GetPosition() - 1;
    m_symbol.drawingOffset = spansDecks ? 0.0 : kWheelRaise;
    const double decks = spansDecks ? 2.0 : 1.0;
    UpdateSymbolName(false);

    m_wheelPicture.Load(g_DrawingsPath + (SymbolOnFrame() ? QStringLiteral("rot1P.emf") : QStringLiteral("rot1.emf")));
    const QRect drawn = SymbolRect(m_wheelPicture, left, top, right, bottom, decks);
    if (draw && painter && m_wheelPicture.IsLoaded())
        m_wheelPicture.Draw(*painter, drawn);
    KeepSymbolRect(drawn);
    return drawn.width();
}

// --- Choices, catalogue, formulas, price -------------------------------------------------------------

void CRecupRotativoSect::OnAccessoryChanged(int kind, int value)
{
    if (kind != kExecutionOption || !m_pUnit)
        return;
    if (value == kHorizontalExecution) {
        m_pUnit->EditUnit().m_bVertical = false;
        m_symbol.drawingOffset = kHorizontalRaise;
    } else {
        m_pUnit->EditUnit().m_bVertical = true;
    }
}

void CRecupRotativoSect::LoadMachineData(int idModel)
{
    const bool newModel = idModel != m_catalogue.idModelLoaded;
    if (!Offer().Session().m_bLoading) {
        m_design.exhaustFlowM3s =
            FollowedFlow(m_design.exhaustFlowM3s, SectionUnit::kReturnPart, newModel || m_design.exhaustFlowM3s == 0.0);
        m_design.outdoorFlowM3s = FollowedFlow(m_design.outdoorFlowM3s, SectionUnit::kSupplyPart, newModel);
    }
    if (!newModel && m_state.loaded)
        return;
    m_wheel.chosenIndex = -1;
    m_catalogue.idModelLoaded = idModel;
    ReadCatalogueDiameters(idModel);
    LoadSheetMetalPieces();
    LoadAccessoryOptions(theApp.m_pRsAccessories);
    m_filter1->Section().m_pUnit = m_pUnit;
    m_filter1->Section().LoadMachineData(idModel);
    m_state.loaded = true;
}

void CRecupRotativoSect::ReadCatalogueDiameters(int idModel)
{
    const TableDescription* table =
        SchemaDescription::program().table(QStringLiteral("macchine"), QStringLiteral("RECUPERATORE_ROTATIVO"));
    CRowset row;
    const bool found = table && table->columns.size() >= kFirstDiameterColumn + kCatalogueDiameters
                       && appSessions().m_dbMacchine.query(
                           QStringLiteral("SELECT * FROM RECUPERATORE_ROTATIVO WHERE IDMacchina = ?"), {idModel}, row)
                       && row.hasRow();
    if (!found) {
        // a model without wheels offers none, not the previous model's
        m_wheel.diametersMm[0] = 0;
        m_dLength = 0.0;
        return;
    }
    for (int i = 0; i < kCatalogueDiameters; ++i)
        m_wheel.diametersMm[std::size_t(i)] = row.toShort(table->columns[kFirstDiameterColumn + i].name);
}

double CRecupRotativoSect::GetFormulaVariable(const QString& name)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("SELPOS"))
        return m_wheel.chosenIndex + 1;
    if (upper == QLatin1String("NBELT"))
        return GetAccessoryValue(kBeltOption) == kTwoBelts ? 2.0 : 1.0;
    if (upper == QLatin1String("DIAM"))
        return m_wheel.chosen.diameterMm;
    if (upper == QLatin1String("DIAMM"))
        return m_wheel.chosen.diameterMm / 1000.0;
    return CRecuperatoreSect::GetFormulaVariable(name);
}

void CRecupRotativoSect::BuildPriceItems()
{
    m_price.lines.resize(1);
    priceInfo wheel(DoubleToCurrency(m_wheel.chosen.wheelPrice));
    wheel.quantity = 1.0;
    m_price.lines[0] = wheel;
    // for their effects: the pieces' area and prices feed the sheet-metal lines
    ComputeSheetMetalArea();
    ComputeSheetMetalPrice(Offer().Unit().m_nScrews, 0.0);
}

// --- Storage -----------------------------------------------------------------------------------------

bool CRecupRotativoSect::LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta)
{
    const StoredColumns<CRecupRotativoSect>& columns = WheelColumns();
    // a section stored before it was calculated, or before it had a row, keeps its defaults
    const auto readRow = [&](const CRowset& row) {
        // the chosen wheel's results come with the selection made again; its name says which wheel
        m_wheel.chosen = sRecup();
        columns.Read(row, *this, StoredNull::ReadsZero);
        if (std::trunc(Stored(m_design.maxPressureDropPa)) < 1.0 && !Offer().Session().m_bReadingAsStored)
            m_design.maxPressureDropPa = kDefaultSetPressureDropPa;
    };
    CRowset row;
    return LoadWithKindRow(accessoryRows, idOffer, idSezOfferta, columns.Table(), columns.Names(), readRow, row);
}

QString CRecupRotativoSect::RestoreStoredState()
{
    if (m_wheel.chosenIndex < 0)
        return {};
    const QString stored = m_wheel.chosen.modelName;
    WheelSelection selection(*this);
    const bool chosen = selection.Calculate();
    const QList<sRecup>& rows = selection.Rows();
    if (chosen)
        m_restoredWheels = rows;
    if (stored.isEmpty() || (chosen && m_wheel.chosen.modelName == stored))
        return {};
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].modelName == stored) {
            selection.Choose(i);
            return {};
        }
    }
    m_restoredWheels.reset();
    // nothing of the wheel the selection chose stands in for the stored one
    m_wheel.chosen = sRecup();
    m_wheel.chosenIndex = -1;
    m_state.loaded = false;
    return stored;
}

bool CRecupRotativoSect::SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session)
{
    if (!CRecuperatoreSect::SaveToOffer(idOfferRighe, idSezOfferta, index, session))
        return false;
    if (!m_state.loaded && !Offer().Session().m_bTemplateMode)
        return true;
    const StoredColumns<CRecupRotativoSect>& columns = WheelColumns();
    QVariantList values = columns.Values(*this, idOfferRighe, idSezOfferta);
    // a wheel not chosen names none
    if (!IsComplete())
        columns.ValueOf(values, "MODELLO") = QString();
    return columns.Insert(session, values);
}
