/*
 * Handles an air heater whose single free figure is its electric power. Loading a model sets the
 * range of powers it may have; that range and the calculated mark together decide whether the
 * heater is complete, and saving writes the heater's row just for a complete one. Price, sheet
 * texts and outlet air are all worked out from the same power, so a changed power needs
 * BuildPriceItems and UpdateAirStates run again. A stored heater must have both its row and its
 * model loaded before RestoreStoredState can rebuild the calculated mark.
 */
#include "sections/coils/CBatteriaElettricaSect.h"

#include "air/AirHeating.h"
#include "air/CGas.h"
#include "app/AppDatabases.h"
#include "app/InterfaceText.h"
#include "app/TextMarks.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/StoredColumns.h"

#include <QStringList>
#include <QVariant>

#include <memory>
#include <stdexcept>

namespace {

// print-language texts
constexpr int kDescriptionText = 102350;
constexpr int kStagesText = 102360;
constexpr int kStageText = 994500;
constexpr int kHeatingElementsText = 100590;
constexpr int kDetailText = 166770;
constexpr int kSupplyText = 167300;  // "(V1)" the volts, "(V2)" the hertz

// the heater's own paragraph marks
constexpr int kPowerMark = 316;
constexpr int kStagesMark = 317;

// the three-phase mains the heaters are built for
constexpr int kSupplyVolts = 400;
constexpr int kSupplyHertz = 50;

// columns of the price detail
constexpr int kDetailRows = 2;
constexpr int kLabelColumn = 3;
constexpr int kPriceColumn = 18;
constexpr int kPowerColumn = 25;

// The list price of a heater of that power: a price per kW that falls by 0.068 per kW of size,
// from 60 per kW (10 kW: 593.20).
double ListPriceOf(double powerKw)
{
    // The total is quadratic in the power: 50 kW cost 60 - 3.4 = 56.60 per kW, 2830 in all. It
    // rises with the power up to about 441 kW (60 / 0.136).
    constexpr double kPricePerKw = 60.0;
    constexpr double kPriceFallPerKw = 0.068;
    return (kPricePerKw - kPriceFallPerKw * powerKw) * powerKw;
}

// SEZIONE_BATTELETTRICA in table order after its row key; one list for load and save.
const StoredColumns<CBatteriaElettricaSect>& HeaterColumns()
{
    using H = CBatteriaElettricaSect;
    // Built once, on the first call. Each entry pairs a column with the way to its value: the
    // struct in the section, then the field in it. The calculated mark has no column;
    // RestoreStoredState works it out again.
    static const StoredColumns<H> columns(H::kTable, "IDOffer",
                                          {{"nstadi", &H::heater, &ElectricHeaterInputs::stages},
                                           {"potenza", &H::heater, &ElectricHeaterInputs::powerKw},
                                           {"posCombo", &H::heater, &ElectricHeaterInputs::listPlace},
                                           {"IdBatteria", &H::heater, &ElectricHeaterInputs::heaterId}});
    return columns;
}

} // namespace

CBatteriaElettricaSect::CBatteriaElettricaSect()
{
    ApplyKind(SectionType::ElectricHeater);
    // 1 is heating, the value the recovery coil's FollowRole sets too.
    inputs.function = 1;
    options.separatorKind = 0;
    // the heater block's share of the section length, mm
    rating.sectionLengthMm = 150;
    checkResult.met = false;
    UpdateSymbolName(true);
}

double CBatteriaElettricaSect::GetWeight()
{
    return m_state.loaded ? GetSheetMetalWeight() : 0.0;
}

void CBatteriaElettricaSect::LoadMachineData(int idModel)
{
    // Tested before the base class's load at the end, so the comparison is with the model loaded
    // until now. Loading the same model again keeps the typed power.
    if (idModel != m_catalogue.idModelLoaded)
        heater.powerKw = 0.0;
    CDBCmdBase& catalogue = appSessions().m_dbMacchine;
    const QString table = QLatin1String(kCatalogueTable);
    CRowset row;
    // A failed query counts as no row, so both cases go on to the range of the whole catalogue.
    const bool hasRow =
        catalogue.query(QStringLiteral("SELECT POTENZAMIN, POTENZAMAX FROM %1 WHERE IDMacchina = ?").arg(table),
                        {idModel}, row)
        && row.hasRow();
    CRowset whole;
    if (!hasRow) {
        m_state.loaded = false;
        catalogue.query(QStringLiteral("SELECT MIN(POTENZAMIN), MAX(POTENZAMAX) FROM %1").arg(table), {}, whole);
    }
    // an unreadable catalogue gives 0 to 0 kW: no power is taken
    const CRowset& limits = hasRow ? row : whole;
    // Minimum first, then maximum, in the order both SELECTs name them. The range is set before
    // the base load, so whatever that load calls in this class already works with the new limits.
    m_powerField.range = {limits.toDouble(1), limits.toDouble(2)};
    CBatteriaSect::LoadMachineData(idModel);
}

bool CBatteriaElettricaSect::LoadGridTemplate()
{
    // Names the base section on purpose: a plain CBatteriaSect call would bring back the water
    // coil's choice of layout.
    return CBaseSect::LoadGridTemplate();
}

void CBatteriaElettricaSect::GetExtraDescription(QStringList& texts)
{
    texts.append(PrintText(kDescriptionText) + QString::asprintf(" kW %.2f N° ", heater.powerKw)
                 + PrintCountText(heater.stages, kStageText, kStagesText));
}

void CBatteriaElettricaSect::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    // Cleared first, so a code without a case leaves the cell empty. Codes are not passed on to
    // the water coil, whose fluid figures mean nothing for a heater.
    text.clear();
    switch (CellCodeNumber(start, cellText)) {
    case 2:
        text = QString::number(heater.stages);
        break;
    // codes the heater keeps no value for
    case 3:
    case 6:
        text = QStringLiteral("0.00");
        break;
    case 5:
        text = QString::asprintf("%.2f", RoundToDecimals(heater.powerKw, 2));
        break;
    case 7:
        text = PrintText(kHeatingElementsText);
        break;
    case 8:
        // 400 takes the place of (V1) and 50 that of (V2).
        text = PrintTextWith(kSupplyText, {QString::number(kSupplyVolts), QString::number(kSupplyHertz)});
        break;
    default:
        break;
    }
}

void CBatteriaElettricaSect::FillDetailGrid(CCoreGrid& grid)
{
    // Taken before the insertion: with 12 rows in the grid, first is 13 and the new rows are 13
    // and 14. The writes below use this number after FillAccessoryGrid, so they count on these
    // rows staying where they are.
    const int first = grid.GetRowCount() + 1;
    grid.InsertRows(first, kDetailRows);
    FillAccessoryGrid(grid);
    grid.SetValueRange(GridRange(first, kLabelColumn), PrintText(kDetailText));
    // The line comes from BuildPriceItems, which must have run before the grid is filled.
    if (m_price.lines.isEmpty())
        throw std::out_of_range("the electric heater has no price line");
    grid.SetValueRange(GridRange(first, kPriceColumn), QStringLiteral("€ ") + FormatCurrency(m_price.lines[0].price));
    grid.SetValueRange(GridRange(first, kPowerColumn), LocalDecimalMarks(QString::asprintf("kW %.2f ", heater.powerKw)));
}

bool CBatteriaElettricaSect::IsComplete()
{
    // The flag tells about the calculation and the power alone: a rated heater on a model that is
    // not valid shows 0 and is still incomplete. IsCompleteAsIs gives the same answer without
    // touching the flag.
    SetStatusFlag(IsRated() ? 0 : 1);
    return IsCompleteAsIs();
}

bool CBatteriaElettricaSect::IsCompleteAsIs() const
{
    return m_state.loaded && IsRated();
}

bool CBatteriaElettricaSect::IsRated() const
{
    // The mark alone is not enough: LoadMachineData can void the power or change the range and
    // leaves the mark set. Checking the range at each call makes such a heater incomplete at once.
    return heaterResult.calculated && m_powerField.range.Contains(heater.powerKw);
}

double CBatteriaElettricaSect::GetPressureDrop()
{
    // -1 stands apart from a real drop of 0 Pa. The drop is given in whole pascals.
    return m_state.loaded ? RoundToDecimals(rating.airDropPa, 0) : -1.0;
}

QString CBatteriaElettricaSect::RestoreStoredState()
{
    // Needs the model's range and the stored power in place. Before a model is loaded the range is
    // 0 to 0, and a typed power would lie outside it.
    heaterResult.calculated = m_powerField.range.Contains(heater.powerKw);
    return {};
}

bool CBatteriaElettricaSect::LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta)
{
    if (!CBatteriaSect::LoadFromOffer(accessoryRows, idOffer, idSezOfferta))
        return false;
    CRowset row;
    return HeaterColumns().Load(Offer().GetSession(), idSezOfferta, *this, row);
}

bool CBatteriaElettricaSect::SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session)
{
    if (!CBatteriaSect::SaveToOffer(idOfferRighe, idSezOfferta, index, session))
        return false;
    // An incomplete heater is no failure: its accessory rows are already written, and true lets
    // the offer's save go on. IsComplete also brings the status flag up to date here.
    if (!IsComplete())
        return true;
    return HeaterColumns().Insert(session, *this, idOfferRighe, idSezOfferta);
}

bool CBatteriaElettricaSect::AddWordSpecification(platform::word::WordDocument* document)
{
    // Holds a document opened here for the length of this method, so it is still alive during the
    // base class's call at the end.
    std::unique_ptr<platform::word::WordDocument> opened;
    document = WordDocumentFor(document, opened);
    if (!document)
        return false;
    m_pUnit->ReplaceWordPlaceholder(*document, kPowerMark, heater.powerKw, 2);
    m_pUnit->ReplaceWordPlaceholder(*document, kStagesMark, QString::number(heater.stages));
    return CBatteriaSect::AddWordSpecification(document);
}

void CBatteriaElettricaSect::BuildPriceItems()
{
    // Drops lines after the first and creates the first when there is none, so repeated calls do
    // not pile up prices.
    m_price.lines.resize(1);
    priceInfo& line = m_price.lines[0];
    line.price = DoubleToCurrency(ListPriceOf(heater.powerKw));
    // A quantity already set stays; a line still at 0 would otherwise count for nothing.
    if (line.quantity == 0.0)
        line.quantity = 1.0;
    ComputeSheetMetalArea();
}

void CBatteriaElettricaSect::UpdateAirStates()
{
    if (!ComputeInletAir(!IsOnWinterLine(), false))
        return;
    rating.inletRhPct = inputs.inletHumidity;
    // The heater adds no water, so the relative humidity falls as the air warms. As a rough guide,
    // 10 kW warm 5000 m³/h by about 6 K.
    const AirStream outlet = HeatAirStream({inputs.inletAirTempC, inputs.inletHumidity, inputs.airFlowM3h}, heater.powerKw, kHumidifierPressureBar);
    rating.outletAirTempC = outlet.tempC;
    rating.outletRhPct = outlet.relHumidityPct;
}
