// What the fan section keeps in the offers database and what it reads of the catalogue for itself
// when the unit's model is set.
#include "sections/fans/CVentMandata.h"

#include "app/AppDatabases.h"
#include "app/InterfaceText.h"
#include "offer/OfferSession.h"
#include "offer/UnitRow.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/CatalogueRow.h"
#include "sections/base/SectionKindRow.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/StoredColumns.h"
#include "sections/fans/FanFormStandIn.h"
#include "sections/fans/FanSelection.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The fan's row as its columns keep it: what the section holds, truncated, mapped or left out
// (a fan not chosen names none) as the row stores it.
struct StoredFanRow
{
    qint32 poleType = 0;
    qint32 selectedRow = -1;
    qint32 staticPressurePa = 0;
    qint32 motorMarginPercent = 0;
    double extraPressurePa = 0.0;
    qint32 maker = 0;
    qint32 reversed = 0;
    qint16 technology = 0;
    qint32 fanCount = 0;
    CVentMandata::StoredChoice choice;
    qint32 askedEfficiency = 0;
};

// SEZIONE_VENTILATORI after its row key, in the order the insert names them.
const StoredColumns<StoredFanRow>& FanColumns()
{
    using F = StoredFanRow;
    using C = CVentMandata::StoredChoice;
    static const StoredColumns<F> columns("SEZIONE_VENTILATORI", "IDOfferRighe", {
        {"tipo", &F::poleType},                        {"rigaselezionata", &F::selectedRow},
        {"staticautile", &F::staticPressurePa},        {"incrpotenza", &F::motorMarginPercent},
        {"extrapress", &F::extraPressurePa},           {"MARCAVENT", &F::maker},
        {"INVERTI", &F::reversed},                     {"SERIE", &F::technology},
        {"ZWALL", &F::fanCount},                       {"CODICEVENT", &F::choice, &C::modelCode, kFullPrecision},
        {"DIAMETROVENT", &F::choice, &C::diameterMm},  {"MOTOREVENT", &F::choice, &C::motor, kFullPrecision},
        {"PORTATAVENT", &F::choice, &C::airFlowM3h, kFullPrecision},
        {"PRESSIONEVENT", &F::choice, &C::totalPressurePa, kFullPrecision},
        {"CLASSEVENT", &F::askedEfficiency},
        {"PRESSIONERICHVENT", &F::choice, &C::requiredPressurePa, kFullPrecision},
    });
    return columns;
}

// What a row holds where the user never gave a value: a value below 1 reads as these.
constexpr int kStoredStaticPressurePa = 150;
constexpr int kStoredMotorMarginPercent = 25;

// what opening the unit found of the stored fan: its duty changed, and the fan was rated at
// the new one or does not reach it; its motor is no longer the one the catalogue gives it
constexpr int kDutyChangedText = 975215;
constexpr int kDutyNotReachedText = 975216;
constexpr int kOtherMotorText = 975217;

constexpr int kSupplyFanText = 10403;
constexpr int kReturnFanText = 10407;
constexpr int kMissingCatalogueTableText = 1200030;

// The motor-class columns of VENTZIEHL that a technology's fans have set, in table order; the
// other four must be clear. Empty when the technology, with that efficiency class, has no list.
QString MotorClassCondition(int technology, int efficiency)
{
    static const char* const kClassColumns[] = {"ACIE2basic", "ACIE2premium", "ACIE3basic",
                                                "ACIE3premium", "PMBLUEIE4", "ECBLUEIE3"};
    const char* set = nullptr;
    if (technology == CVentMandata::kBasicMotor && efficiency == CVentMandata::kEfficiencyIE2)
        set = "ACIE2basic";
    else if (technology == CVentMandata::kBasicMotor && efficiency == CVentMandata::kEfficiencyIE3)
        set = "ACIE3basic";
    else if (technology == CVentMandata::kPremiumMotor && efficiency == CVentMandata::kEfficiencyIE2)
        set = "ACIE2premium";
    else if (technology == CVentMandata::kPremiumMotor && efficiency == CVentMandata::kEfficiencyIE3)
        set = "ACIE3premium";
    else if (technology == CVentMandata::kEcMotor)
        set = "ECBLUEIE3";
    else if (technology == CVentMandata::kPermanentMagnetMotor)
        set = "PMBLUEIE4";
    if (!set)
        return {};
    QStringList terms;
    for (const char* column : kClassColumns)
        terms.append(QStringLiteral("%1 = %2").arg(QLatin1String(column)).arg(qstrcmp(column, set) == 0 ? 1 : 0));
    return terms.join(QLatin1String(" and "));
}

} // namespace

bool CVentMandata::LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta)
{
    if (!CBaseSectGrid::LoadFromOffer(accessoryRows, idOffer, idSezOfferta))
        return false;
    if (!m_pUnit)
        return false;
    motor.poleType = 0;
    selection.selectedRow = -1;
    const StoredColumns<StoredFanRow>& columns = FanColumns();
    CRowset row;
    if (!columns.ReadRow(m_pUnit->GetSession(), idSezOfferta, row))
        return false;
    // a section saved incomplete has no row
    if (!row.hasRow())
        return true;
    m_nIdSezOfferta = columns.SectionKey(row);
    StoredFanRow stored;
    columns.Read(row, stored, StoredNull::ReadsZero);
    motor.poleType = stored.poleType;
    const bool asStored = m_pUnit->Session().m_bReadingAsStored;
    // a row below the list's first is none; read as stored, an import checks it as the file holds it
    selection.selectedRow = stored.selectedRow < 1 && !asStored ? -1 : stored.selectedRow;
    staticautile = stored.staticPressurePa < 1 && !asStored ? kStoredStaticPressurePa : stored.staticPressurePa;
    selection.motorMarginPercent =
        stored.motorMarginPercent < 1 && !asStored ? kStoredMotorMarginPercent : stored.motorMarginPercent;
    extrapress = TruncateToInt32(stored.extraPressurePa);
    selection.maker = stored.maker;
    m_bReversed = stored.reversed == 1;
    // a first-library fan was searched as a COMEFRI fan whatever the row says; a row that names
    // no fan keeps the technology the user gave it, for the search still to come
    selection.technology = selection.maker == kMakerComefri && selection.selectedRow != -1 ? kComefriFan
                           : stored.technology == 0                                      ? kEcMotor
                                                                                         : stored.technology;
    m_nFanCount = qint16(stored.fanCount);
    // a row written before the fan's identity was stored has none: the stored row is chosen again
    storedChoice = stored.choice;
    selection.askedEfficiency = stored.askedEfficiency;
    // The model was loaded before the row, with the start technology: the list follows the
    // stored technology and efficiency class, or the view would search among other fans.
    if (m_catalogue.idModelLoaded > 0)
        LoadAllowedFans();
    return true;
}

bool CVentMandata::StoredChoice::Names(const fanlib::FanCandidate& candidate) const
{
    return QString::fromStdString(candidate.modelCode) == modelCode && candidate.diameterMm == diameterMm;
}

namespace {

bool Differs(double stored, double now)
{
    constexpr double kStoredDigits = 1e-9;
    return std::fabs(stored - now) > kStoredDigits * std::max(1.0, std::fabs(stored));
}

} // namespace

std::optional<CVentMandata::StoredChoice::Duty>
CVentMandata::StoredChoice::ChangedDuty(double airFlowM3hNow, double requiredPaNow, const fanlib::FanCandidate* listed) const
{
    // a row written before the pressure searched at was kept compares the fan's own total pressure,
    // which the same fan at the same duty gives again
    Duty duty{airFlowM3h, airFlowM3hNow, requiredPressurePa, requiredPaNow};
    if (requiredPressurePa <= 0.0) {
        duty.pressurePa = totalPressurePa;
        duty.pressurePaNow = listed ? listed->totalPressurePa : totalPressurePa;
    }
    if (Differs(duty.airFlowM3h, duty.airFlowM3hNow) || Differs(duty.pressurePa, duty.pressurePaNow))
        return duty;
    return std::nullopt;
}

QString CVentMandata::RestoreStoredState()
{
    // read section by section, the fan took its part before the unit's split was known
    m_restoreNote.clear();
    if (!m_pUnit || !TakeUnitPart() || selection.selectedRow == -1)
        return {};
    FanFormStandIn form(*this);
    FanSelection search(*this, form);
    // the form's lists show the stored choices
    FanSelection::ViewState& lists = search.State();
    lists.poleType = motor.poleType;
    lists.technology = selection.technology;
    lists.fanCount = m_nFanCount;
    search.SearchFans();
    if (selection.selectedRow != -1)
        restoredList = FoundList{lists.candidates, lists.rows, lists.motors};
    if (storedChoice.IsEmpty())
        return {};
    const bool listed = selection.selectedRow != -1 && storedChoice.Names(chosenFan);
    const QString fanName = QStringLiteral("%1 (%2 mm)").arg(storedChoice.modelCode).arg(storedChoice.diameterMm);
    const QString motorNow = motor.rowNumber != infoMotore::kNoMotor ? motor.designation : QString();
    if (const std::optional<StoredChoice::Duty> duty =
            storedChoice.ChangedDuty(selection.airFlowM3h, m_dTotalPressure, listed ? &chosenFan : nullptr)) {
        // the fan is still there: the unit asks it another duty
        m_restoreNote = InterfaceText(listed ? kDutyChangedText : kDutyNotReachedText)
                            .arg(m_strName)
                            .arg(m_nPosition)
                            .arg(fanName, ShownNumberText(duty->airFlowM3h, 0), ShownNumberText(duty->pressurePa, 1),
                                 ShownNumberText(duty->airFlowM3hNow, 0), ShownNumberText(duty->pressurePaNow, 1));
        if (!listed)
            ForgetChosenFan();
        return {};
    }
    if (!listed) {
        ForgetChosenFan();
        return fanName;
    }
    if (storedChoice.motor.isEmpty() || motorNow == storedChoice.motor)
        return {};
    if (!CMotoriAccessor::Lists(storedChoice.motor)) {
        ForgetChosenFan();
        return storedChoice.motor;
    }
    m_restoreNote = InterfaceText(kOtherMotorText)
                        .arg(m_strName)
                        .arg(m_nPosition)
                        .arg(storedChoice.motor, fanName, motorNow.isEmpty() ? QStringLiteral("-") : motorNow);
    return {};
}

QString CVentMandata::RestoredChange() const
{
    return m_restoreNote;
}

// Nothing stands in for the fan: the section waits for the user's choice.
void CVentMandata::ForgetChosenFan()
{
    restoredList.reset();
    selection.selectedRow = -1;
    chosenFan = {};
    impellerDiameter = 0;
    motor = infoMotore();
    electricInputKw = 0.0;
    m_dFanInputPower = 0.0;
    fanPrice = Currency();
}

bool CVentMandata::SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session)
{
    if (!CBaseSectGrid::SaveToOffer(idOfferRighe, idSezOfferta, index, session))
        return false;
    // A fan not chosen yet keeps what the user typed for it all the same; its choice waits for
    // the user. A fan left in error keeps its choice, to open in the same error at its size. A
    // template keeps its row, which the size selection chooses anew.
    const bool withChoice = HasChosenFan() || (m_pUnit && m_pUnit->Session().m_bTemplateMode);
    QVariantList values;
    const QString sql = BuildInsertStatement(values, idOfferRighe, idSezOfferta, withChoice);
    return session.ExecuteSQL(sql, values);
}

QString CVentMandata::BuildInsertStatement(QVariantList& values, int idOfferRighe, int idSezOfferta,
                                          bool withChoice) const
{
    const qint32 storedRow = withChoice ? selection.selectedRow : -1;
    // the chosen fan by what it is, not by its place in a list that another search may order
    // otherwise; a template's fan not yet chosen stores none
    const bool chosen = storedRow != -1 && !chosenFan.modelCode.empty();
    const StoredFanRow stored{motor.poleType,
                              storedRow,
                              TruncateToInt32(staticautile),
                              TruncateToInt32(selection.motorMarginPercent),
                              double(extrapress),
                              selection.maker,
                              m_bReversed ? 1 : 0,
                              qint16(selection.technology),
                              m_nFanCount,
                              chosen ? StoredChoice{QString::fromStdString(chosenFan.modelCode), chosenFan.diameterMm,
                                                    motor.rowNumber != infoMotore::kNoMotor ? motor.designation
                                                                                            : QString(),
                                                    selection.airFlowM3h, chosenFan.totalPressurePa,
                                                    m_dTotalPressure}
                                     : StoredChoice{},
                              selection.askedEfficiency};
    const StoredColumns<StoredFanRow>& columns = FanColumns();
    values = columns.Values(stored, idOfferRighe, idSezOfferta);
    return SectionKindRowInsert(columns.Table(), columns.Names());
}

bool CVentMandata::DecideReturnFan(bool& returnFan) const
{
    const SectionUnit& offer = Offer();
    const int split = offer.Unit().m_nSplitIndex;
    if (split == -1) {
        returnFan = m_place.onTop;
        return true;
    }
    const CBaseSect* atSplit = offer.GetSection(split);
    if (!atSplit) {
        returnFan = false;
        return false;
    }
    // the 1-based position against the 0-based split index, as the unit's widths compare them
    if (m_nPosition > split) {
        returnFan = m_place.onTop;
        return true;
    }
    const int splitType = atSplit->GetTypeCode();
    const bool stacksParts =
        splitType == SectionType::RotaryRecovery || splitType == SectionType::ThreeDamperChamber;
    if (m_place.onTop)
        returnFan = stacksParts;
    else
        returnFan = !stacksParts || offer.Unit().m_bVertical;
    return true;
}

bool CVentMandata::TakeUnitPart()
{
    const SectionUnit& offer = Offer();
    MarkTopReturnFan();
    selection.airFlowM3h = offer.GetAirFlow(m_nPosition);
    if (!DecideReturnFan(m_bReturnFan))
        return false;
    SetNameText(m_bReturnFan != (offer.Unit().m_bSwapParts != 0) ? kReturnFanText : kSupplyFanText);
    return true;
}

void CVentMandata::LoadMachineData(int idModel)
{
    const SectionUnit& offer = Offer();
    if (!TakeUnitPart())
        return;
    if (idModel == m_catalogue.idModelLoaded && m_state.loaded)
        return;
    if (!offer.Session().m_bLoading)
        selection.selectedRow = -1;
    CBaseSectGrid::LoadMachineData(idModel);
    LoadSheetMetalPieces();
    m_catalogue.idModelLoaded = idModel;
    LoadFanOpening(idModel);
    LoadAllowedFans();
}

bool CVentMandata::HasCatalogueData() const
{
    return m_catalogue.idModelLoaded != -1;
}

void CVentMandata::LoadFanOpening(int idModel)
{
    CRowset row;
    if (!ReadModelCatalogueRow(QStringLiteral("SELECT L6 FROM CAMERE_MISCELA WHERE IDMacchina = ?"), {idModel}, row,
                               PrintText(kMissingCatalogueTableText)))
        return;
    // "N x height x width": the text keeps the two sizes without the count
    infoSerranda& opening = m_casing.dampers[0];
    opening.Parse(row.text("L6"));
    opening.text = QStringLiteral("%1 x %2")
                       .arg(QString::number(opening.sizeB, 'f', 0), QString::number(opening.sizeA, 'f', 0));
}

bool CVentMandata::LoadAllowedFans()
{
    allowedFans.clear();
    const QString condition = MotorClassCondition(selection.technology, GetAccessoryValue(kEfficiencyKind));
    if (condition.isEmpty())
        return false;
    CRowset rows;
    if (!appSessions().m_dbMacchine.query(QStringLiteral("SELECT CODVENT, NOME, LEN, VOLTAGE, POWER FROM VENTZIEHL "
                                                         "WHERE IDAHU <= ? and %1 ORDER BY CODVENT")
                                              .arg(condition),
                                          {m_catalogue.idModelLoaded}, rows))
        return false;
    for (bool more = rows.moveFirst(); more; more = rows.moveNext()) {
        infoVentTabella& fan = allowedFans.emplace_back();
        fan.name = rows.text("NOME");
        fan.code = rows.text("CODVENT");
        fan.voltage = rows.text("VOLTAGE");
        fan.lengthMm = rows.toLong("LEN");
        fan.powerKw = rows.toDouble("POWER");
    }
    return true;
}
