// Saving an offer: its header, the loaded unit's row, terms, sections and extras, all in one
// transaction; and the completeness check of the unit's sections.
#include "offer/COffer.h"

#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/InterfaceText.h"
#include "platform/values/NumberHelpers.h"
#include "platform/messages/ProgressIndicator.h"
#include "offer/OfferNumberPrompt.h"
#include "offer/UnitTables.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/SchemaDescription.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/CBaseSect.h"
#include "sections/other/CGiunzioneSect.h"
#include "sections/other/CIspezione.h"

#include <QHash>
#include <QUuid>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int kTextNotSaved = 97120;
constexpr int kTextNoKey = 30000;
constexpr int kTextSectionWithoutKind = 907000;
constexpr int kTextUnitChangedElsewhere = 907001;
constexpr int kTextPriceBelowZero = 975105;
constexpr int kTextOfferDeletedElsewhere = 907010;
constexpr int kProgrsWidth = 25;

void ShowInterfaceText(int textNumber)
{
    QString text;
    g_Language.GetText(textNumber, text);
    platform::showMessage(text);
}

QVariant NullableDate(const QDateTime& date)
{
    return date.isValid() ? QVariant(date.date()) : QVariant(QMetaType::fromType<QDate>());
}

// The columns' names of a statement and their values in order.
std::pair<std::vector<const char*>, QVariantList> NamesAndValues(const QList<std::pair<const char*, QVariant>>& columns)
{
    std::pair<std::vector<const char*>, QVariantList> split;
    split.first.reserve(size_t(columns.size()));
    split.second.reserve(columns.size() + 1);
    for (const auto& [name, value] : columns) {
        split.first.push_back(name);
        split.second.append(value);
    }
    return split;
}

// A statement's text over a table's named columns, made once for the names its caller passes,
// each time the same literals: a save runs the same statements for every unit.
struct KeptText
{
    std::vector<const char*> names;
    QString keyColumn;  // the column that finds the row, where there is one
    QString sql;
};

template <typename Make>
QString TextFor(QHash<QString, KeptText>& made, const QString& table, const QString& keyColumn,
                std::vector<const char*> names, Make make)
{
    KeptText& kept = made[table];
    if (kept.sql.isEmpty() || kept.names != names || kept.keyColumn != keyColumn) {
        QStringList texts;
        for (const char* name : names)
            texts.append(QString::fromLatin1(name));
        kept = {std::move(names), keyColumn, make(texts)};
    }
    return kept.sql;
}

// "INSERT INTO table (a, b) VALUES (?, ?)" with the values in column order.
COffer::Statement InsertStatement(const QString& table, const QList<std::pair<const char*, QVariant>>& columns)
{
    thread_local QHash<QString, KeptText> made;
    auto [names, values] = NamesAndValues(columns);
    const QString sql = TextFor(made, table, QString(), std::move(names), [&table](const QStringList& texts) {
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, texts.join(QStringLiteral(", ")), QStringList(texts.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    });
    return {sql, values};
}

void Step(ProgressIndicator* progress)
{
    if (progress)
        progress->StepIt();
}

// One stored row as text, column by column in the schema's order, without the columns that
// `skipped` names; a link to a section reads as that section's place in the unit.
QString RowText(const TableDescription& table, const CRowset& row, const std::function<bool(const QString&)>& skipped,
                const QHash<qint32, qint32>& sectionPlaces)
{
    QStringList values{table.name};
    for (int ordinal = 1; ordinal <= table.columns.size(); ++ordinal) {
        const QString& column = table.columns[ordinal - 1].name;
        if (skipped(column))
            continue;
        if (row.isNull(ordinal))
            values.append(column + QStringLiteral(" NULL"));
        else if (column.compare(QLatin1String("IDSezOfferta"), Qt::CaseInsensitive) == 0)
            values.append(column + QStringLiteral(" place ") + QString::number(sectionPlaces.value(row.toLong(ordinal), -1)));
        else
            values.append(column + u'=' + row.value(ordinal).toString());
    }
    return values.join(u'|');
}

// What an offer's header row and one of its units hold, without the keys that a save gives anew
// and the save's own mark: two units of the same content give the same list. Nothing when a
// table cannot be read.
std::optional<QStringList> StoredUnitContent(CDBCmdBase& session, qint32 idOffer, qint32 idUnitRow)
{
    const SchemaDescription& schema = SchemaDescription::program();
    const auto select = [&](const TableDescription& table, const QString& keyColumn, qint32 key, CRowset& rows) {
        QStringList columns;
        for (const ColumnDescription& column : table.columns)
            columns.append(column.sqlName());
        return session.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                 .arg(columns.join(QStringLiteral(", ")), table.sqlName(), keyColumn),
                             {key}, rows);
    };
    const auto is = [](const QString& column, const char* name) {
        return column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    QStringList content;
    QHash<qint32, qint32> sectionPlaces;
    const TableDescription* offers = schema.table(QStringLiteral("offerte"), QStringLiteral("offerte"));
    CRowset rows;
    if (!offers || !select(*offers, QStringLiteral("IDOFFER"), idOffer, rows))
        return std::nullopt;
    for (bool more = rows.moveFirst(); more; more = rows.moveNext())
        content.append(RowText(*offers, rows, [&](const QString& column) { return is(column, "IDOFFER"); }, {}));
    for (const UnitTable& unitTable : UnitTables()) {
        const TableDescription* table = schema.table(QStringLiteral("offerte"), unitTable.name);
        if (!table || !select(*table, unitTable.unitColumn, idUnitRow, rows))
            return std::nullopt;
        const bool sectionRows = is(table->name, "OFFERTA_SEZIONI");
        const auto skipped = [&](const QString& column) {
            return column.compare(table->key, Qt::CaseInsensitive) == 0
                   || column.compare(unitTable.unitColumn, Qt::CaseInsensitive) == 0 || is(column, "IDOFFER")
                   || is(column, "IDOFFERRIGHE") || is(column, "IDOFFERTA") || is(column, "IDSALVATAGGIO");
        };
        for (bool more = rows.moveFirst(); more; more = rows.moveNext()) {
            // the section rows come before the rows that link to them
            if (sectionRows)
                sectionPlaces.insert(rows.toLong(table->ordinalOf(QStringLiteral("IDSezOfferta"))),
                                     rows.toLong(table->ordinalOf(QStringLiteral("Posizione"))));
            content.append(RowText(*table, rows, skipped, sectionPlaces));
        }
    }
    content.sort();
    return content;
}

} // namespace

// --- The save ---------------------------------------------------------------------------------------

bool COffer::SaveOffer(OfferNumberPrompt& prompt, ProgressIndicator* progress)
{
    return Save(&prompt, progress);
}

bool COffer::Save(OfferNumberPrompt* prompt, ProgressIndicator* progress)
{
    if (!CanSaveUnit() && !CompletePendingLoad()) {
        ShowInterfaceText(kTextNotSaved);
        return false;
    }
    if (IsPricedBelowZero()) {
        platform::showMessage(InterfaceText(kTextPriceBelowZero).arg(FormatCurrency(m_figures.m_curUnitPrice)));
        return false;
    }
    // a section that the next load could not build again would vanish from the unit, and the
    // extras stored by place would move onto its neighbours
    for (int i = 0; i < GetSectionCount(); ++i) {
        const CBaseSect& section = *m_arrSections[std::size_t(i)];
        if (!CanRecreateSection(section.GetTypeCode())) {
            platform::showMessage(InterfaceText(kTextSectionWithoutKind).arg(section.m_strName).arg(i + 1));
            return false;
        }
    }
    // what a failed save puts back, so that the next save starts from the stored offer
    const SaveState beforeSave = CurrentSaveState();

    // a template's number is taken inside the save
    if (m_session.m_bNewOffer && !m_session.m_bTemplateMode) {
        QString number;
        if (!prompt || !prompt->AskOfferNumber(number))
            return false;
        m_header.m_nYear = qint16(QDate::currentDate().year());
        m_header.m_strProgrs = StoredProgrs(number);
        m_header.m_strOfferNumber = QStringLiteral("%1-%2").arg(m_header.m_nYear).arg(m_header.m_strProgrs);
    }
    CDBCmdBase& session = GetSession();
    const int lostBefore = session.lostConnections();
    const SaveState beforeWrite = CurrentSaveState();
    const bool newOffer = m_session.m_bNewOffer;
    const qint32 replacedUnit = newOffer || m_session.m_bNewUnit ? -1 : m_units.m_nIdUnitRow;
    // another user's save or delete of the unit changed the offer's units: the list is read anew
    bool unitsChangedElsewhere = false;
    // marks the unit row this save writes: a save repeated after a lost connection finds by it
    // whether the first attempt was committed after all
    const QString saveMark = QUuid::createUuid().toString(QUuid::WithoutBraces);
    WriteOutcome outcome = WriteOffer(session, progress, saveMark);
    if (outcome == WriteOutcome::Failed && session.lostConnections() != lostBefore && !session.connectionLost()) {
        // the connection broke under the save and is open again. A commit whose answer was lost
        // stored everything, with the keys the attempt left in memory; otherwise the save runs
        // once more from its start, on what it found before.
        const std::optional<bool> stored = IsSaveStored(session, saveMark);
        if (stored == true) {
            outcome = WriteOutcome::Written;
        } else if (stored == false) {
            RestoreSaveState(beforeWrite);
            outcome = WriteOffer(session, progress, saveMark);
        }
    }
    if (outcome == WriteOutcome::StoredUnitGone) {
        unitsChangedElsewhere = true;
        // nothing is written yet: the unit the user changed is still whole in memory
        const platform::MessageAnswer answer = platform::showMessage(
            InterfaceText(kTextUnitChangedElsewhere), QString(), platform::MessageButtons::YesNo,
            platform::MessageIcon::Question);
        if (answer == platform::MessageAnswer::Yes) {
            m_session.m_bNewUnit = true;
            outcome = WriteOffer(GetSession(), progress, saveMark);
        }
    }
    if (outcome == WriteOutcome::Unchanged)
        RestoreSaveState(beforeWrite);
    if (outcome == WriteOutcome::Written || outcome == WriteOutcome::Unchanged) {
        // the unit in memory is the stored one now: the next save changes it where it stands
        m_session.m_bNewOffer = false;
        m_session.m_bNewUnit = false;
        m_bUnsavedChanges = false;
        // reading the whole list after each save would make saving unit after unit grow with
        // the square of the units
        if (outcome == WriteOutcome::Written
            && (unitsChangedElsewhere || !PutSavedUnitInList(newOffer, replacedUnit)))
            LoadUnitList(m_header.m_nIdOffer);
        return true;
    }
    RestoreSaveState(beforeSave);
    return false;
}

COffer::SaveState COffer::CurrentSaveState() const
{
    SaveState state{m_header.m_nIdOffer, m_units.m_nIdUnitRow, m_unit.m_nUnitPos, m_header.m_nYear, m_header.m_nProgr, m_header.m_strProgrs, m_header.m_strOfferNumber, m_header.m_dtOffer, {}};
    for (const auto& section : m_arrSections)
        state.sectionKeys.push_back(section->m_nIdSezOfferta);
    return state;
}

void COffer::RestoreSaveState(const SaveState& state)
{
    m_header.m_nIdOffer = state.idOffer;
    m_units.m_nIdUnitRow = state.idUnitRow;
    m_unit.m_nUnitPos = state.unitPos;
    m_header.m_nYear = state.year;
    m_header.m_nProgr = state.progr;
    m_header.m_strProgrs = state.progrs;
    m_header.m_strOfferNumber = state.offerNumber;
    m_header.m_dtOffer = state.offerDate;
    for (std::size_t i = 0; i < m_arrSections.size(); ++i)
        m_arrSections[i]->m_nIdSezOfferta = state.sectionKeys[i];
}

bool COffer::PutSavedUnitInList(bool newOffer, qint32 replacedUnit)
{
    QList<RigheOffertaS>& rows = m_units.m_arrUnitRows;
    const auto byPlace = [](const RigheOffertaS& a, const RigheOffertaS& b) {
        return std::pair(a.POSMACCHINA, a.IDOFFERRIGHE) < std::pair(b.POSMACCHINA, b.IDOFFERRIGHE);
    };
    if (newOffer) {
        rows.clear();
    } else if (replacedUnit != -1) {
        // the changed unit keeps its place; another place found means a delete moved the units
        const auto replaced = std::find_if(rows.begin(), rows.end(),
                                           [&](const RigheOffertaS& row) { return row.IDOFFERRIGHE == replacedUnit; });
        if (replaced == rows.end() || replaced->POSMACCHINA != m_unit.m_nUnitPos)
            return false;
        rows.erase(replaced);
    } else {
        // a new unit follows the last one stored; another place means another user added or took one
        const qint32 last = rows.isEmpty() ? 0 : std::max_element(rows.cbegin(), rows.cend(), byPlace)->POSMACCHINA;
        if (m_unit.m_nUnitPos != last + 1)
            return false;
    }
    const RigheOffertaS saved{m_units.m_nIdUnitRow, m_unit.m_strReference.left(kOfferTextLength), m_unit.m_nUnitPos};
    rows.insert(std::upper_bound(rows.begin(), rows.end(), saved, byPlace), saved);
    return true;
}

QString COffer::StoredProgrs(const QString& typedNumber)
{
    return typedNumber.left(kProgrsWidth);
}

bool COffer::CompletePendingLoad()
{
    // a unit read without its sections, to which nothing was added, is still whole in the database
    return m_bUnitLoadPending && m_units.m_nIdUnitRow != -1 && GetSectionCount() == 0 && LoadUnitSections();
}

std::optional<bool> COffer::IsSaveStored(CDBCmdBase& session, const QString& saveMark) const
{
    CRowset stored;
    if (!session.query(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDSALVATAGGIO = ?"), {saveMark}, stored))
        return std::nullopt;
    return stored.toLong(1) > 0;
}

COffer::WriteOutcome COffer::WriteOffer(CDBCmdBase& session, ProgressIndicator* progress, const QString& saveMark)
{
    // a save that failed with its connection is run again or told of by the connection
    const int lostBefore = session.lostConnections();
    const auto notSaved = [&] {
        if (session.lostConnections() == lostBefore)
            ShowInterfaceText(kTextNotSaved);
        return WriteOutcome::Failed;
    };
    CLocalTransaction transaction(session);
    if (!transaction.started())
        return notSaved();
    // every failure below abandons the whole save
    const CDBCmdBase::AllOrNothing wholeSave(session);

    // a unit never stored is a new unit, whatever the command: it has no place of its own yet
    const bool newUnit = m_session.m_bNewUnit || m_units.m_nIdUnitRow < 1;
    // A new offer's unit, and a new unit, leave the unit they started from as it is stored.
    const qint32 previousUnit = m_session.m_bNewOffer || newUnit ? -1 : m_units.m_nIdUnitRow;
    // what the stored unit holds, against which the save's own rows are set at its end
    std::optional<QStringList> storedContent;
    if (previousUnit != -1) {
        storedContent = StoredUnitContent(session, m_header.m_nIdOffer, previousUnit);
        if (!storedContent)
            return notSaved();
    }

    if (m_session.m_bNewOffer) {
        if (m_session.m_bTemplateMode && !TakeTemplateNumber(session))
            return notSaved();
        const Statement offer = BuildOfferInsert();
        Step(progress);
        m_header.m_nIdOffer = session.InsertAndGetNewId(offer.sql, QStringLiteral("OFFERTE"), QStringLiteral("IDOFFER"),
                                               offer.values);
        if (m_header.m_nIdOffer == -1) {
            if (session.lostConnections() == lostBefore)
                ShowInterfaceText(kTextNoKey);
            return WriteOutcome::Failed;
        }
    }
    // the header's update locks the offer's row until the commit: the unit places below are
    // taken while no other save or import of this offer can take them
    if (!UpdateOfferHeader(session))
        return WriteOutcome::Failed;

    if (previousUnit != -1) {
        // another user's save of this unit gave it a new key, a delete took it: writing over it
        // would leave two versions of the unit, or bring a deleted one back
        CRowset stored;
        if (!session.query(QStringLiteral("SELECT POSMACCHINA FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ? AND IDOffer = ?"),
                           {previousUnit, m_header.m_nIdOffer}, stored))
            return notSaved();
        if (!stored.hasRow())
            return WriteOutcome::StoredUnitGone;
        // the unit keeps the place it has now: a delete by another user may have moved it up
        if (!stored.isNull(1))
            m_unit.m_nUnitPos = stored.toLong(1);
        // the stored version leaves its place before the new one takes it: no two rows ever hold it
        if (!session.ExecuteSQL(QStringLiteral("UPDATE OFFERTE_RIGHE SET POSMACCHINA = NULL WHERE IDOFFERRIGHE = ?"),
                                {previousUnit}))
            return notSaved();
    }
    // the unit's place: a unit loaded without one takes the place of the stored unit it is
    if (m_unit.m_nUnitPos < 1 && !newUnit) {
        if (m_units.m_arrUnitRows.size() == 1)
            m_unit.m_nUnitPos = 1;
        else if (m_units.m_arrUnitRows.size() > 1 && m_units.m_arrUnitRows.first().IDOFFERRIGHE == m_units.m_nIdUnitRow)
            m_unit.m_nUnitPos = m_units.m_arrUnitRows.first().POSMACCHINA;
    }
    if (m_session.m_bNewOffer) {
        m_unit.m_nUnitPos = 1;
    } else if (newUnit) {
        // after the last unit as stored now, also when another user added one meanwhile
        CRowset last;
        if (!session.query(QStringLiteral("SELECT MAX(POSMACCHINA) FROM OFFERTE_RIGHE WHERE IDOffer = ?"),
                           {m_header.m_nIdOffer}, last))
            return notSaved();
        m_unit.m_nUnitPos = last.toLong(1) + 1;
    }

    const Statement unit = BuildUnitRowInsert(saveMark);
    m_units.m_nIdUnitRow = session.InsertAndGetNewId(unit.sql, QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("IDOFFERRIGHE"),
                                             unit.values);
    if (m_units.m_nIdUnitRow == -1) {
        if (session.lostConnections() == lostBefore)
            ShowInterfaceText(kTextNoKey);
        return WriteOutcome::Failed;
    }
    if (previousUnit != -1) {
        // the rows of later subsystems stay with the unit under its new key; every other row of
        // its previous version goes
        for (const UnitTable& table : UnitKeptTables()) {
            if (!session.ExecuteSQL(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(table.sqlName(), table.unitColumn),
                                    {m_units.m_nIdUnitRow, previousUnit}))
                return notSaved();
        }
        if (!DeleteUnitRows(previousUnit))
            return notSaved();
    }
    // a template's terms are never read back
    if ((!m_session.m_bTemplateMode && !SaveUnitTerms(session)) || !SaveSections(session, progress)
        || !SaveUnitExtras(session, m_units.m_nIdUnitRow))
        return notSaved();
    // an unchanged unit keeps its stored rows and their keys: the rows written anew are taken back
    if (storedContent) {
        const std::optional<QStringList> written = StoredUnitContent(session, m_header.m_nIdOffer, m_units.m_nIdUnitRow);
        if (!written)
            return notSaved();
        if (*written == *storedContent)
            return WriteOutcome::Unchanged;
    }
    if (!transaction.commit())
        return notSaved();
    return WriteOutcome::Written;
}

COffer::Statement COffer::BuildOfferInsert()
{
    if (m_header.m_dtOffer.isValid())
        m_header.m_dtOffer = QDateTime(m_header.m_dtOffer.date(), QTime(0, 0));
    QList<std::pair<const char*, QVariant>> columns{
        {"DataOfferta", NullableDate(m_header.m_dtOffer)}, {"IDCliente", m_header.m_nIdCustomer}, {"ProgrS", m_header.m_strProgrs}};
    // a template's number in its year, which the next template's number follows
    if (m_session.m_bTemplateMode)
        columns.append({"PROGR", m_header.m_nProgr});
    return InsertStatement(QStringLiteral("OFFERTE"), columns);
}

COffer::Statement COffer::BuildUnitRowInsert(const QString& saveMark) const
{
    return InsertStatement(QStringLiteral("OFFERTE_RIGHE"),
                           {{"IDMacchina", m_unit.m_nIdModel},
                            {"IDOffer", m_header.m_nIdOffer},
                            {"Riferimento", m_unit.m_strReference.left(kOfferTextLength)},
                            {"IDValuta", m_unit.m_nIdCurrency},
                            {"cambio", m_unit.m_dExchangeRate},
                            {"Portata", m_unit.m_nAirFlow},
                            {"NumeroMacchina", m_unit.m_nModelNumber},
                            {"sigla", m_unit.m_strModelCode.left(20)},
                            {"Base", m_unit.m_dWidth},
                            {"Altezza", m_unit.m_dHeight},
                            {"Alt1", m_unit.m_nInnerHeight},
                            {"Base1", m_unit.m_nInnerWidth},
                            {"AltezzaMacchina", m_unit.m_dUnitHeight},
                            {"PosRipresa", m_unit.m_nSplitIndex},
                            {"IDAhuRip", m_unit.m_nIdReturnModel},
                            {"Portatarip", m_unit.m_nReturnAirFlow},
                            {"NumeroMacchinaRip", m_unit.m_nReturnModelNumber},
                            {"siglaRip", m_unit.m_strReturnModelCode.left(20)},
                            {"Baserip", m_unit.m_dReturnWidth},
                            {"AltezzaRip", m_unit.m_dReturnHeight},
                            {"Alt1Rip", m_unit.m_nReturnInnerHeight},
                            {"Base1Rip", m_unit.m_nReturnInnerWidth},
                            {"Verticale", m_unit.m_bVertical ? 1 : 0},
                            {"Zoomfactor", g_nZoomFactor},
                            {"Rappyx", g_dRatioYX},
                            {"PrintScaledPrn", g_bPrintScaledPrn ? 1 : 0},
                            {"DrawXScaledPrn", g_bDrawXScaledPrn ? 1 : 0},
                            {"MatInterno", m_unit.m_nInnerMaterial},
                            {"MatEsterno", m_unit.m_nOuterMaterial},
                            {"Isolante", m_unit.m_nInsulation},
                            {"SpessorePannelli", m_unit.m_nPanelThicknessCode},
                            {"Costruzione", m_unit.m_nConstruction},
                            {"Viteria", m_unit.m_nScrews},
                            {"Tamponamenti", m_unit.m_nInfill},
                            {"Serie", m_unit.m_nProfileSeries},
                            {"Moltiplicatore", m_unit.m_dMultiplier},
                            {"Velgas", m_unit.m_dFaceVelocity},
                            {"VanoTecnico", m_unit.m_nTechCompartment},
                            {"Sconto", m_unit.m_dDiscount},
                            {"NMACCHINE", m_unit.m_nUnitCount},
                            {"POSMACCHINA", m_unit.m_nUnitPos},
                            {"ESECUZIONE", m_unit.m_nExecution},
                            {"Basamento", m_unit.m_nBaseType},
                            {"latoispezione", m_unit.m_nInspectionSide},
                            {"latoattacchi", m_unit.m_nConnectionSide},
                            {"AUTOGIUNZIONE", m_unit.m_nAutoJunction},
                            {"matBacinella", m_unit.m_nDrainPanMaterial},
                            {"IMBALLAGGIO", m_unit.m_nPacking},
                            {"SCONTO1", m_unit.m_dDiscount1},
                            {"SCONTO2", m_unit.m_dDiscount2},
                            {"VELMAXAIR", m_unit.m_dMaxFaceVelocity},
                            {"PREZZOPREC", m_unit.m_dPreviousPrice},
                            {"POSSOVRAPPOSTA", m_unit.m_nSplitMarkPos},
                            {"MONOBLOCCO", m_unit.m_nMonoblock},
                            {"PRZTRASP", CurrencyToDouble(m_unit.m_curTransport)},
                            {"INVERTIMANDATA", m_unit.m_bSwapParts},
                            {"IDSALVATAGGIO", saveMark},
                            {"MATSERRANDE", m_unit.m_nDamperMaterial}});
}

bool COffer::UpdateOfferHeader(CDBCmdBase& session)
{
    QList<std::pair<const char*, QVariant>> columns{{"ANNO", m_header.m_nYear},
                                                    {"CLIENTE", m_header.m_strCustomer.left(kOfferTextLength)},
                                                    {"RIFERIMENTO", m_header.m_strCustomerRef.left(kOfferTextLength)},
                                                    {"ATTENZIONE", m_header.m_strAttention.left(kOfferTextLength)},
                                                    {"COPIA", m_header.m_strCopyTo.left(kOfferTextLength)},
                                                    {"LOCALITA", m_header.m_strLocality.left(kOfferTextLength)},
                                                    {"OPER", g_UserName.left(50)},
                                                    {"SCONTO1", m_header.m_dOfferDiscount1},
                                                    {"SCONTO2", m_header.m_dOfferDiscount2},
                                                    {"SCONTO3", m_header.m_dOfferDiscount3},
                                                    {"FLAGTESTATA", m_header.m_bHeaderFlag ? 1 : 0}};
    static const char* const kLineColumns[] = {"RIGA1", "RIGA2", "RIGA3", "RIGA4", "RIGA5"};
    for (int i = 0; i < int(std::size(kLineColumns)) && i < int(m_header.m_strHeaderLines.size()); ++i)
        columns.append({kLineColumns[i], m_header.m_strHeaderLines[size_t(i)].left(i == 0 ? kFirstOrderTextLength : kOrderTextLength)});
    const int lostBefore = session.lostConnections();
    bool found = false;
    if (UpdateStoredRow(session, QStringLiteral("OFFERTE"), QStringLiteral("IDOFFER"), m_header.m_nIdOffer, columns, &found))
        return true;
    if (session.lostConnections() != lostBefore)
        return false;
    if (!found)
        // the offer's row is gone: another user deleted the offer since it was opened
        ShowInterfaceText(kTextOfferDeletedElsewhere);
    ShowInterfaceText(kTextNotSaved);
    return false;
}

bool COffer::UpdateStoredRow(CDBCmdBase& session, const QString& table, const QString& keyColumn, qint32 key,
                             const QList<std::pair<const char*, QVariant>>& columns, bool* found)
{
    // one statement that also tells whether the row is there
    thread_local QHash<QString, KeptText> made;
    auto [names, values] = NamesAndValues(columns);
    values.append(key);
    const QString sql = TextFor(made, table, keyColumn, std::move(names), [&](const QStringList& texts) {
        QStringList assignments;
        for (const QString& name : texts)
            assignments.append(name + QStringLiteral(" = ?"));
        return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? RETURNING %3").arg(table, assignments.join(QStringLiteral(", ")), keyColumn);
    });
    CRowset updated;
    const bool ran = session.query(sql, values, updated);
    if (found)
        *found = !ran || updated.hasRow();
    return ran && updated.hasRow();
}

bool COffer::SaveSections(CDBCmdBase& session, ProgressIndicator* progress)
{
    for (int i = 0; i < GetSectionCount(); ++i) {
        CBaseSect& section = *m_arrSections[std::size_t(i)];
        if (progress)
            progress->SetText(section.m_strName);
        Step(progress);
        const Statement row = InsertStatement(QStringLiteral("OFFERTA_SEZIONI"),
                                              {{"IDOfferRighe", m_units.m_nIdUnitRow},
                                               {"IDSezione", section.GetTypeCode()},
                                               {"Posizione", i},
                                               {"Crea", 0},
                                               {"MTOP", section.m_place.onTop ? 1 : 0},
                                               {"DOUBLEUNIT", section.m_place.doubleUnit ? 1 : 0}});
        const qint32 idSezOfferta = session.InsertAndGetNewId(row.sql, QStringLiteral("OFFERTA_SEZIONI"),
                                                              QStringLiteral("IDSezOfferta"), row.values);
        if (idSezOfferta == -1 || !section.SaveToOffer(m_units.m_nIdUnitRow, idSezOfferta, i, session))
            return false;
    }
    return true;
}

bool COffer::SaveUnitExtras(CDBCmdBase& session, int idUnitRow)
{
    // the unit row is new on every save: its key has no extra rows to replace yet
    const auto insertRows = [&](int count, const QString& insert, const auto& valuesOf) {
        for (int i = 0; i < count; ++i) {
            if (!session.ExecuteSQL(insert, valuesOf(i)))
                return false;
        }
        return true;
    };
    // the extra junctions and inspections are stored by their 1-based place in the row
    const auto placeOf = [this](const CBaseSect* section) {
        const auto it = std::find_if(m_arrSections.begin(), m_arrSections.end(),
                                     [section](const auto& s) { return s.get() == section; });
        return int(it - m_arrSections.begin()) + 1;
    };

    return insertRows(int(m_lines.m_arrExtraPrices.size()),
                      QStringLiteral("INSERT INTO EXTRA_PREZZI (DESCR, PREZZO, IDOFFERTA, ORDINE) VALUES (?, ?, ?, ?)"),
                      [&](int i) {
                          const przextra& line = m_lines.m_arrExtraPrices[i];
                          return QVariantList{line.DESCR.left(255), QVariant::fromValue(line.PREZZO), idUnitRow, i};
                      })
        && insertRows(int(m_lines.m_arrGlossaryLines.size()),
                      QStringLiteral("INSERT INTO \"OFFERTE GLOSSARIO\" (IDSEZOFFERTA, DESCR, PREZZO, GLOSSARIO, SCONTO, "
                                     "NUMERO) VALUES (?, ?, ?, ?, ?, ?)"),
                      [&](int i) {
                          const przgloss& line = m_lines.m_arrGlossaryLines[i];
                          return QVariantList{idUnitRow, line.DESCR.left(255), QVariant::fromValue(line.PREZZO),
                                              line.GLOSSARIO.left(255), line.SCONTO, line.NUMERO};
                      })
        && insertRows(int(m_lines.m_arrExtraJunctions.size()),
                      QStringLiteral("INSERT INTO EXTRA_GIUNZIONI (IDOFFERRIGHE, POSIZIONE) VALUES (?, ?)"),
                      [&](int i) { return QVariantList{idUnitRow, placeOf(m_lines.m_arrExtraJunctions[i])}; })
        && insertRows(int(m_lines.m_arrExtraInspections.size()),
                      QStringLiteral("INSERT INTO EXTRA_ISPEZIONI (IDOFFERRIGHE, POSIZIONE) VALUES (?, ?)"),
                      [&](int i) { return QVariantList{idUnitRow, placeOf(m_lines.m_arrExtraInspections[i])}; });
}

// --- Completeness of the unit's sections -----------------------------------------------------------

bool COffer::RunCompletenessPasses()
{
    bool complete = true;
    bool ready = true;
    for (const bool flag : {true, false}) {
        // every section is asked: the check may recompute it
        for (const auto& section : m_arrSections) {
            if (!section->CanChangeTo(flag))
                complete = false;
        }
        ready = AreAllSectionsReady();
        complete = complete && ready;
    }
    m_session.m_bAllComplete = complete;
    return ready;
}

bool COffer::CheckSectionsComplete()
{
    RunCompletenessPasses();
    return m_session.m_bAllComplete;
}

bool COffer::RecheckSectionsComplete()
{
    return RunCompletenessPasses();
}
