// Saving and opening offers of 5, 20 and 80 units of 12 sections, and opening one unit of an
// offers database of 20,000 units, on SQLite files and on PostgreSQL. Beside them a minimal
// program on SQLite's own interface writes and reads the same rows in the same transactions at
// the same durability, so that the ratio is measured in one run.
// PostgreSQL is the test server (eval "$(scripts/test-postgres.sh)"); without one those runs are
// skipped with their reason.
// Run: build/release/benchmarks/offer_save_load
#include "app/AppDatabases.h"
#include "offer/COffer.h"
#include "offer/OfferNumberPrompt.h"
#include "offer/UnitTables.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/db/SchemaDescription.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/CBaseSect.h"
#include "support/TestDatabases.h"

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QUuid>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>

namespace {

constexpr int kSectionTypes[] = {6, 9, 4, 3, 21, 25, 10, 20, 2, 1, 26, 21};
constexpr int kExtraLines = 3;
const int kLargeDatabaseOffers = BenchmarkRun::Brief() ? 10 : 1000;
constexpr int kUnitsPerLargeOffer = 20;

// The table of a coil kind's own row; empty for the other kinds.
QString CoilTable(int type)
{
    switch (type) {
    case 1: return QStringLiteral("SEZIONE_BATTERIEEVAP");
    case 2: return QStringLiteral("SEZIONE_BATTERIECOND");
    case 3:
    case 4: return QStringLiteral("SEZIONE_BATTERIE");
    default: return {};
    }
}

class FixedNumber : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("B-1");
        return true;
    }
};

// the time of one unit, beside the time of the whole offer
void CountUnits(benchmark::State& state, int units)
{
    state.counters["unit"] =
        benchmark::Counter(double(units), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

DbEngine EngineOf(const benchmark::State& state)
{
    return state.range(0) == 1 ? DbEngine::PostgreSQL : DbEngine::SQLite;
}

// The offers database of one run, empty, opened as the application's offers session.
class OffersDatabase
{
public:
    explicit OffersDatabase(DbEngine engine) : m_databases(engine)
    {
        platform::useProfileFile(m_profileFolder.filePath(QStringLiteral("ZEF.ini")));
        m_ready = m_databases.ready() && DatabaseSchema::prepare(QStringLiteral("offerte"), m_databases.settings())
            && OpenDatabase(QStringLiteral("offerte"), g_DataSourceOfferte, m_databases.settings())
            && appSessions().m_dbOfferte.Open(g_DataSourceOfferte);
    }
    ~OffersDatabase() { CloseDatabases(); }
    OffersDatabase(const OffersDatabase&) = delete;
    OffersDatabase& operator=(const OffersDatabase&) = delete;

    // false, with the reason given to the benchmark, when the database cannot be made
    bool ready(benchmark::State& state) const
    {
        if (!m_ready)
            state.SkipWithError(m_databases.ready() ? "cannot prepare the offers database"
                                                    : qPrintable(m_databases.problem()));
        return m_ready;
    }
    // SQLite: the database file
    QString filePath() const { return g_DataSourceOfferte.filePath(); }

private:
    QTemporaryDir m_profileFolder;
    TestDatabases m_databases;
    bool m_ready = false;
};

// A unit of 12 sections with accessory choices, extra prices and glossary lines; its four
// coils (water, condenser, evaporator) are valid, so each writes its row.
void FillUnit(COffer& offer)
{
    offer.EditHeader().m_strCustomer = QStringLiteral("Benchmark customer (sample data)");
    for (const int type : kSectionTypes) {
        if (CBaseSect* section = offer.CreateSection(type, -1)) {
            section->SetAccessoryValue(1, 100 + type);
            section->m_state.loaded = !CoilTable(type).isEmpty();
        }
    }
    offer.RenumberSections(false);
    for (int i = 0; i < kExtraLines; ++i) {
        offer.EditLines().m_arrExtraPrices.append({QStringLiteral("extra %1").arg(i), Currency(100 * i, 2500)});
        offer.EditLines().m_arrGlossaryLines.append({QStringLiteral("line %1").arg(i), Currency(10 * i, 5000), 5, 1, QStringLiteral("G")});
    }
}

// Saves a new offer of `units` units, each save its own transaction; false when a save fails.
bool SaveWholeOffer(COffer& offer, int units)
{
    FixedNumber number;
    offer.EditSession().m_bNewOffer = true;
    for (int unit = 1; unit <= units; ++unit) {
        offer.EditSession().m_bNewUnit = true;
        offer.EditUnit().m_strReference = QStringLiteral("AHU %1").arg(unit);
        if (!offer.SaveOffer(number))
            return false;
    }
    return true;
}

// Opens the offer and rebuilds each of its units in turn; false when a load fails.
bool OpenWholeOffer(COffer& offer, qint32 idOffer)
{
    bool loaded = offer.LoadOffer(idOffer, -1) && offer.LoadUnitSections();
    for (int unit = 1; loaded && unit < offer.Units().m_arrUnitRows.size(); ++unit)
        loaded = offer.LoadUnit(offer.Units().m_arrUnitRows[unit].IDOFFERRIGHE) && offer.LoadUnitSections();
    return loaded && offer.GetSectionCount() == int(std::size(kSectionTypes));
}

void SaveOffer(benchmark::State& state)
{
    const int units = int(state.range(1));
    OffersDatabase database(EngineOf(state));
    platform::MessageCapture capture;
    COffer offer;
    FillUnit(offer);
    if (!database.ready(state))
        return;
    for (auto _ : state) {
        if (!SaveWholeOffer(offer, units))
            state.SkipWithError("the save failed");
    }
    CountUnits(state, units);
}

void OpenOffer(benchmark::State& state)
{
    const int units = int(state.range(1));
    OffersDatabase database(EngineOf(state));
    platform::MessageCapture capture;
    COffer stored;
    FillUnit(stored);
    if (!database.ready(state))
        return;
    if (!SaveWholeOffer(stored, units)) {
        state.SkipWithError("cannot save the offer");
        return;
    }
    COffer offer;
    for (auto _ : state) {
        if (!OpenWholeOffer(offer, stored.Header().m_nIdOffer))
            state.SkipWithError("the load failed");
    }
    CountUnits(state, units);
}

// --- One unit of 20,000 ---------------------------------------------------------------------------------

// "a, b, c" of a table's columns but its key, each as `expression` makes it of the column's name
QString ColumnList(const TableDescription& table, const std::function<QString(const QString&)>& expression)
{
    QStringList names;
    for (const ColumnDescription& column : table.columns) {
        if (column.name.compare(table.key, Qt::CaseInsensitive) != 0)
            names.append(expression(column.sqlName()));
    }
    return names.join(QStringLiteral(", "));
}

QString Itself(const QString& name)
{
    return name;
}

// The same column of another row, but the unit's link, which becomes `unit`.
std::function<QString(const QString&)> CopiedColumn(const QString& row, const QString& unitColumn, const QString& unit)
{
    return [=](const QString& name) {
        return name.compare(unitColumn, Qt::CaseInsensitive) == 0 ? unit : row + u'.' + name;
    };
}

// Copies one stored offer of kUnitsPerLargeOffer units until the database holds
// kLargeDatabaseOffers such offers, set by set, as a shared database grows over the years.
// tu: a unit of the stored offer, nu: the unit at its place in a copy.
bool FillLargeDatabase(CDBCmdBase& session, qint32 idOffer)
{
    const SchemaDescription& schema = SchemaDescription::program();
    const auto table = [&schema](const char* name) {
        return schema.table(QStringLiteral("offerte"), QString::fromLatin1(name));
    };
    const TableDescription* units = table("OFFERTE_RIGHE");
    const TableDescription* prices = table("EXTRA_PREZZI");
    const TableDescription* glossary = table("OFFERTE GLOSSARIO");
    if (!units || !prices || !glossary)
        return false;
    const QString copiedUnits = QStringLiteral(
        "FROM OFFERTE_RIGHE tu JOIN OFFERTE_RIGHE nu ON nu.POSMACCHINA = tu.POSMACCHINA AND nu.IDOffer <> tu.IDOffer ");
    const auto copyUnitRows = [&](const TableDescription& rows, const QString& unitColumn) {
        return session.ExecuteSQL(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 %4 JOIN %1 x ON x.%5 = tu.IDOFFERRIGHE "
                                                 "WHERE tu.IDOffer = ?")
                                      .arg(rows.sqlName(), ColumnList(rows, Itself),
                                           ColumnList(rows, CopiedColumn(QStringLiteral("x"), unitColumn,
                                                                         QStringLiteral("nu.IDOFFERRIGHE"))),
                                           copiedUnits, unitColumn),
                                  {idOffer});
    };
    // a coil's row belongs to its unit and to its section, which the copy finds by its place
    const auto copyCoilRows = [&](const QString& name) {
        const TableDescription* rows = schema.table(QStringLiteral("offerte"), name);
        const auto copied = [](const QString& column) {
            if (column.compare(QLatin1String("IDOffer"), Qt::CaseInsensitive) == 0)
                return QStringLiteral("nu.IDOFFERRIGHE");
            if (column.compare(QLatin1String("IDSezOfferta"), Qt::CaseInsensitive) == 0)
                return QStringLiteral("ns.IDSezOfferta");
            return QStringLiteral("x.") + column;
        };
        return rows
            && session.ExecuteSQL(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 ")
                                      .arg(rows->sqlName(), ColumnList(*rows, Itself), ColumnList(*rows, copied))
                                      + copiedUnits
                                      + QStringLiteral("JOIN OFFERTA_SEZIONI ts ON ts.IDOfferRighe = tu.IDOFFERRIGHE "
                                                       "JOIN %1 x ON x.IDSezOfferta = ts.IDSezOfferta "
                                                       "JOIN OFFERTA_SEZIONI ns ON ns.IDOfferRighe = nu.IDOFFERRIGHE "
                                                       "AND ns.Posizione = ts.Posizione WHERE tu.IDOffer = ?")
                                            .arg(rows->sqlName()),
                                  {idOffer});
    };
    // the planner's figures of the tables filled, which a server's automatic analysis keeps up to
    // date (the database's other tables belong to the server, which only its owner analyses)
    const auto analyseFilledTables = [&] {
        for (const char* name : {"OFFERTE", "OFFERTE_RIGHE", "OFFERTA_SEZIONI", "SEZIONE_ACCESSORI", "EXTRA_PREZZI",
                                 "OFFERTE GLOSSARIO", "SEZIONE_BATTERIE", "SEZIONE_BATTERIECOND", "SEZIONE_BATTERIEEVAP"}) {
            const TableDescription* filled = table(name);
            if (!filled || !session.ExecuteSQL(QStringLiteral("ANALYZE ") + filled->sqlName()))
                return false;
        }
        return true;
    };
    CLocalTransaction transaction(session);
    return transaction.started()
        && session.ExecuteSQL(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                             "INSERT INTO OFFERTE (ANNO, CLIENTE, ProgrS, DataOfferta) "
                                             "SELECT o.ANNO, o.CLIENTE, CAST(n.i AS VARCHAR(10)), o.DataOfferta "
                                             "FROM n CROSS JOIN OFFERTE o WHERE o.IDOFFER = ?"),
                              {kLargeDatabaseOffers, idOffer})
        && session.ExecuteSQL(QStringLiteral("INSERT INTO OFFERTE_RIGHE (%1) SELECT %2 FROM OFFERTE o CROSS JOIN "
                                             "OFFERTE_RIGHE t WHERE t.IDOffer = ? AND o.IDOFFER <> t.IDOffer")
                                  .arg(ColumnList(*units, Itself),
                                       ColumnList(*units, CopiedColumn(QStringLiteral("t"), QStringLiteral("IDOffer"),
                                                                       QStringLiteral("o.IDOFFER")))),
                              {idOffer})
        && session.ExecuteSQL(QStringLiteral("INSERT INTO OFFERTA_SEZIONI (IDOfferRighe, IDSezione, Posizione, Crea, MTOP, "
                                             "DOUBLEUNIT) SELECT nu.IDOFFERRIGHE, ts.IDSezione, ts.Posizione, ts.Crea, "
                                             "ts.MTOP, ts.DOUBLEUNIT ")
                                  + copiedUnits
                                  + QStringLiteral("JOIN OFFERTA_SEZIONI ts ON ts.IDOfferRighe = tu.IDOFFERRIGHE "
                                                   "WHERE tu.IDOffer = ?"),
                              {idOffer})
        && session.ExecuteSQL(QStringLiteral("INSERT INTO SEZIONE_ACCESSORI (IDOfferRighe, IDSezOfferta, IDAccessorio, "
                                             "IDValAccessorio) SELECT nu.IDOFFERRIGHE, ns.IDSezOfferta, a.IDAccessorio, "
                                             "a.IDValAccessorio ")
                                  + copiedUnits
                                  + QStringLiteral("JOIN OFFERTA_SEZIONI ts ON ts.IDOfferRighe = tu.IDOFFERRIGHE "
                                                   "JOIN SEZIONE_ACCESSORI a ON a.IDSezOfferta = ts.IDSezOfferta "
                                                   "JOIN OFFERTA_SEZIONI ns ON ns.IDOfferRighe = nu.IDOFFERRIGHE "
                                                   "AND ns.Posizione = ts.Posizione WHERE tu.IDOffer = ?"),
                              {idOffer})
        && copyUnitRows(*prices, QStringLiteral("IDOFFERTA")) && copyUnitRows(*glossary, QStringLiteral("IDSEZOFFERTA"))
        && copyCoilRows(QStringLiteral("SEZIONE_BATTERIE")) && copyCoilRows(QStringLiteral("SEZIONE_BATTERIECOND"))
        && copyCoilRows(QStringLiteral("SEZIONE_BATTERIEEVAP"))
        && transaction.commit() && analyseFilledTables();
}

void OpenOneUnitOfMany(benchmark::State& state)
{
    OffersDatabase database(EngineOf(state));
    platform::MessageCapture capture;
    COffer stored;
    FillUnit(stored);
    if (!database.ready(state))
        return;
    CDBCmdBase& session = appSessions().m_dbOfferte;
    CRowset count;
    if (!SaveWholeOffer(stored, kUnitsPerLargeOffer) || !FillLargeDatabase(session, stored.Header().m_nIdOffer)
        || !session.query(QStringLiteral("SELECT COUNT(*), MAX(IDOFFER) FROM OFFERTE_RIGHE"), {}, count)
        || count.toLong(1) != kLargeDatabaseOffers * kUnitsPerLargeOffer) {
        state.SkipWithError("cannot fill the large offers database");
        return;
    }
    // a unit in the middle of an offer in the middle
    CRowset middle;
    if (!session.query(QStringLiteral("SELECT IDOffer, IDOFFERRIGHE FROM OFFERTE_RIGHE WHERE IDOffer = ? AND POSMACCHINA = ?"),
                       {count.toLong(2) / 2, kUnitsPerLargeOffer / 2}, middle)
        || !middle.hasRow()) {
        state.SkipWithError("no unit in the middle");
        return;
    }
    COffer offer;
    for (auto _ : state) {
        if (!offer.LoadOffer(middle.toLong(1), middle.toLong(2)) || !offer.LoadUnitSections()
            || offer.GetSectionCount() != int(std::size(kSectionTypes)))
            state.SkipWithError("the load failed");
    }
    state.counters["units"] = kLargeDatabaseOffers * kUnitsPerLargeOffer;
}

// --- The raw SQLite baseline ---------------------------------------------------------------------------

// A connection on SQLite's own interface that keeps every statement it prepares, as a minimal
// hand-written program would.
class RawSqlite
{
public:
    RawSqlite(const QString& path, const char* journalMode)
    {
        if (sqlite3_open(path.toUtf8().constData(), &m_db) != SQLITE_OK)
            return;
        sqlite3_busy_timeout(m_db, 5000);
        m_ready = exec((QByteArray("PRAGMA journal_mode = ") + journalMode).constData())
            && exec("PRAGMA synchronous = FULL");
    }
    ~RawSqlite()
    {
        for (auto& [sql, statement] : m_statements)
            sqlite3_finalize(statement);
        sqlite3_close(m_db);
    }
    RawSqlite(const RawSqlite&) = delete;
    RawSqlite& operator=(const RawSqlite&) = delete;

    bool ready() const { return m_ready; }
    bool exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Runs a statement with its values and reads every column of every row; the first column
    // of the last row (of every row into `firstColumn`), or -1 on a failure.
    qint64 run(const QString& sql, const QVariantList& values = {}, std::vector<qint64>* firstColumn = nullptr)
    {
        sqlite3_stmt*& statement = m_statements[sql];
        if (!statement && sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            return -1;
        sqlite3_reset(statement);
        for (int i = 0; i < values.size(); ++i)
            bind(statement, i + 1, values[i]);
        qint64 first = 0;
        int step;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
                else
                    benchmark::DoNotOptimize(sqlite3_column_double(statement, c));
            }
            first = sqlite3_column_int64(statement, 0);
            if (firstColumn)
                firstColumn->push_back(first);
        }
        sqlite3_reset(statement);
        return step == SQLITE_DONE ? first : -1;
    }

private:
    static void bind(sqlite3_stmt* statement, int index, const QVariant& value)
    {
        if (value.isNull())
            sqlite3_bind_null(statement, index);
        else if (value.typeId() == QMetaType::Double)
            sqlite3_bind_double(statement, index, value.toDouble());
        else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::Short
                 || value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Bool)
            sqlite3_bind_int64(statement, index, value.toLongLong());
        else if (value.metaType() == QMetaType::fromType<Currency>())
            sqlite3_bind_text(statement, index, value.value<Currency>().toString().toUtf8().constData(), -1,
                              SQLITE_TRANSIENT);
        else
            sqlite3_bind_text(statement, index, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }

    sqlite3* m_db = nullptr;
    bool m_ready = false;
    std::map<QString, sqlite3_stmt*> m_statements;
};

// The rows that the program's save writes, in its transactions: per unit the header, the unit
// row and its terms, and then every row the program's save of the unit wrote (each section row
// followed by the rows of that section, then the unit's other rows), each with the columns the
// program gave a value. The rows are learnt from one unit the program saved.
class RawSave
{
public:
    explicit RawSave(COffer& offer) : m_offer(offer) {}

    // Saves a new offer of one unit with the program and learns the rows it wrote; false when
    // the save or the reading fails.
    bool learn(CDBCmdBase& session)
    {
        if (!SaveWholeOffer(m_offer, 1))
            return false;
        const qint32 idUnit = m_offer.Units().m_nIdUnitRow;
        m_offerInsert = m_offer.BuildOfferInsert();
        // one save's mark, as the program writes into every unit row of a save
        m_unitInsert = m_offer.BuildUnitRowInsert(QUuid::createUuid().toString(QUuid::WithoutBraces));
        const QStringList columns =
            m_unitInsert.sql.section(u'(', 1, 1).section(u')', 0, 0).split(QStringLiteral(", "));
        m_offerColumn = int(columns.indexOf(QStringLiteral("IDOffer")));
        m_placeColumn = int(columns.indexOf(QStringLiteral("POSMACCHINA")));
        const SchemaDescription& schema = SchemaDescription::program();
        for (const UnitTable& unitTable : UnitTables()) {
            const TableDescription* table = schema.table(QStringLiteral("offerte"), unitTable.name);
            if (!table)
                return false;
            // the unit row is the program's own insert
            if (table->name.compare(QLatin1String("OFFERTE_RIGHE"), Qt::CaseInsensitive) == 0)
                continue;
            const bool sections = table->name.compare(QLatin1String("OFFERTA_SEZIONI"), Qt::CaseInsensitive) == 0;
            CRowset rows;
            // in the order written: the sections by place, other rows by their key where they have one
            const QString order = sections ? QStringLiteral("Posizione") : table->key.isEmpty() ? QStringLiteral("rowid") : table->key;
            if (!session.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3")
                                   .arg(table->sqlName(), unitTable.unitColumn, order),
                               {idUnit}, rows))
                return false;
            m_rowCounts.push_back({table->sqlName(), unitTable.unitColumn, rows.rowCount()});
            for (bool more = rows.moveFirst(); more; more = rows.moveNext()) {
                WrittenRow row = written(*table, unitTable.unitColumn, rows);
                if (sections) {
                    row.sql += QStringLiteral(" RETURNING IDSezOfferta");
                    m_sections.push_back({rows.toLong(table->key), std::move(row)});
                } else if (row.sectionValue != -1) {
                    m_sectionRows[row.section].push_back(std::move(row));
                } else {
                    m_unitRows.push_back(std::move(row));
                }
            }
        }
        return !m_sections.empty();
    }

    bool saveOffer(RawSqlite& db, int units)
    {
        qint64 idOffer = -1;
        for (int unit = 1; unit <= units; ++unit) {
            if (!db.exec("BEGIN IMMEDIATE"))
                return false;
            if (unit == 1)
                idOffer = db.run(m_offerInsert.sql + QStringLiteral(" RETURNING IDOFFER"), m_offerInsert.values);
            const qint64 place = unit == 1 ? 1 : db.run(QStringLiteral("SELECT MAX(POSMACCHINA) + 1 FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {idOffer});
            QVariantList unitValues = m_unitInsert.values;
            unitValues[m_offerColumn] = idOffer;
            unitValues[m_placeColumn] = place;
            const qint64 idUnit = db.run(m_unitInsert.sql + QStringLiteral(" RETURNING IDOFFERRIGHE"), unitValues);
            bool ok = idOffer > 0 && place > 0 && idUnit > 0
                && db.run(QStringLiteral("UPDATE OFFERTE SET ANNO = ?, CLIENTE = ?, RIFERIMENTO = ?, ATTENZIONE = ?, OPER = ?, "
                                         "COPIA = ?, LOCALITA = ?, SCONTO1 = ?, SCONTO2 = ?, SCONTO3 = ?, RIGA1 = ?, RIGA2 = ?, "
                                         "RIGA3 = ?, RIGA4 = ?, RIGA5 = ?, FLAGTESTATA = ? WHERE IDOFFER = ?"),
                          {2026, m_offer.Header().m_strCustomer, QString(), QString(), QStringLiteral("User"), QString(), QString(),
                           0.0, 0.0, 0.0, QString(), QString(), QString(), QString(), QString(), 0, idOffer}) != -1
                && db.run(QStringLiteral("UPDATE OFFERTE_RIGHE SET VALIDITA = ?, RIFERIMENTO = ?, CONSEGNA = ?, "
                                         "PAGAMENTO = ?, GARANZIA = ?, TRASPORTO = ?, NOTE = ? WHERE IDOFFERRIGHE = ?"),
                          {QString(), QStringLiteral("AHU %1").arg(unit), QString(), QString(), QString(), QString(),
                           QString(), idUnit}) != -1;
            for (auto section = m_sections.cbegin(); ok && section != m_sections.cend(); ++section) {
                const qint64 idSection = write(db, section->second, idUnit, -1);
                ok = idSection > 0;
                const auto own = m_sectionRows.find(section->first);
                if (ok && own != m_sectionRows.end()) {
                    for (const WrittenRow& row : own->second)
                        ok = ok && write(db, row, idUnit, idSection) != -1;
                }
            }
            for (const WrittenRow& row : m_unitRows)
                ok = ok && write(db, row, idUnit, -1) != -1;
            if (!ok || !db.exec("COMMIT")) {
                db.exec("ROLLBACK");
                return false;
            }
        }
        m_lastOffer = idOffer;
        return true;
    }
    qint64 lastOffer() const { return m_lastOffer; }

    // Whether the first unit of the last offer saved holds as many rows in each table as the
    // program's unit.
    bool wroteTheProgramsRows(RawSqlite& db) const
    {
        const qint64 idUnit = db.run(QStringLiteral("SELECT IDOFFERRIGHE FROM OFFERTE_RIGHE WHERE IDOffer = ? AND POSMACCHINA = 1"),
                                     {m_lastOffer});
        return idUnit > 0 && std::all_of(m_rowCounts.cbegin(), m_rowCounts.cend(), [&](const RowCount& count) {
                   return db.run(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(count.table, count.unitColumn), {idUnit})
                       == count.rows;
               });
    }

private:
    struct RowCount
    {
        QString table;
        QString unitColumn;
        int rows;
    };

    // one row as the program wrote it, to be written again under the keys of another unit
    struct WrittenRow
    {
        QString sql;
        QVariantList values;
        int unitValue = -1;     // the index of the unit's key in the values
        int sectionValue = -1;  // of the section's key, -1 for a row of the unit alone
        qint32 section = -1;    // the section's key the program gave
    };

    // The INSERT of the row's columns that hold a value, but its own key.
    static WrittenRow written(const TableDescription& table, const QString& unitColumn, const CRowset& row)
    {
        WrittenRow written;
        QStringList columns;
        for (int ordinal = 1; ordinal <= table.columns.size(); ++ordinal) {
            const ColumnDescription& column = table.columns[ordinal - 1];
            if (row.isNull(ordinal) || column.name.compare(table.key, Qt::CaseInsensitive) == 0)
                continue;
            if (column.name.compare(unitColumn, Qt::CaseInsensitive) == 0) {
                written.unitValue = int(columns.size());
            } else if (column.name.compare(QLatin1String("IDSezOfferta"), Qt::CaseInsensitive) == 0) {
                written.sectionValue = int(columns.size());
                written.section = row.toLong(ordinal);
            }
            columns.append(column.sqlName());
            written.values.append(row.value(ordinal));
        }
        written.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(table.sqlName(), columns.join(QStringLiteral(", ")),
                               QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        return written;
    }

    static qint64 write(RawSqlite& db, const WrittenRow& row, qint64 idUnit, qint64 idSection)
    {
        QVariantList values = row.values;
        if (row.unitValue != -1)
            values[row.unitValue] = idUnit;
        if (row.sectionValue != -1)
            values[row.sectionValue] = idSection;
        return db.run(row.sql, values);
    }

    COffer& m_offer;
    COffer::Statement m_offerInsert;
    COffer::Statement m_unitInsert;
    int m_offerColumn = -1;
    int m_placeColumn = -1;
    std::vector<std::pair<qint32, WrittenRow>> m_sections;  // by place: the program's key, the row
    std::map<qint32, std::vector<WrittenRow>> m_sectionRows;
    std::vector<WrittenRow> m_unitRows;
    std::vector<RowCount> m_rowCounts;  // of the program's unit, by table
    qint64 m_lastOffer = -1;
};

// The rows that opening an offer and each of its units reads: header, unit list, and per unit
// its row, extras, sections, accessories, junctions and inspections.
bool RawOpen(RawSqlite& db, qint64 idOffer)
{
    std::vector<qint64> units;
    if (db.run(QStringLiteral("SELECT * FROM OFFERTE WHERE IDOFFER = ?"), {idOffer}) == -1
        || db.run(QStringLiteral("SELECT IDOFFERRIGHE, RIFERIMENTO, POSMACCHINA FROM OFFERTE_RIGHE "
                                 "WHERE IDOffer = ? ORDER BY POSMACCHINA, IDOFFERRIGHE"),
                  {idOffer}, &units)
               == -1)
        return false;
    for (const qint64 unit : units) {
        if (db.run(QStringLiteral("SELECT * FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"), {unit}) == -1
            || db.run(QStringLiteral("SELECT DESCR, PREZZO FROM EXTRA_PREZZI WHERE IDOFFERTA = ? ORDER BY ORDINE"), {unit}) == -1
            || db.run(QStringLiteral("SELECT DESCR, PREZZO, GLOSSARIO, SCONTO, NUMERO FROM \"OFFERTE GLOSSARIO\" "
                                     "WHERE IDSEZOFFERTA = ? ORDER BY IDGLOSSARIO"),
                      {unit}) == -1
            || db.run(COffer::BuildSectionsQuery(), {unit}) == -1 || db.run(CBaseSect::UnitAccessoryRowsQuery(), {unit}) == -1
            || db.run(QStringLiteral("SELECT POSIZIONE FROM EXTRA_GIUNZIONI WHERE IDOFFERRIGHE = ? ORDER BY IDGIUNZIONE"), {unit}) == -1
            || db.run(QStringLiteral("SELECT POSIZIONE FROM EXTRA_ISPEZIONI WHERE IDOFFERRIGHE = ? ORDER BY IDISPEZIONE"), {unit}) == -1)
            return false;
        // the coils' rows, one table after the other
        for (const char* table : {"SEZIONE_BATTERIE", "SEZIONE_BATTERIECOND", "SEZIONE_BATTERIEEVAP"}) {
            if (db.run(QStringLiteral("SELECT * FROM %1 WHERE IDOffer = ?").arg(QLatin1String(table)), {unit}) == -1)
                return false;
        }
    }
    return !units.empty();
}

const char* JournalOf(const benchmark::State& state)
{
    return state.range(0) == 1 ? "WAL" : "DELETE";
}

void RawSqliteSave(benchmark::State& state)
{
    const int units = int(state.range(1));
    OffersDatabase database(DbEngine::SQLite);
    COffer offer;
    FillUnit(offer);
    if (!database.ready(state))
        return;
    RawSave save(offer);
    if (!save.learn(appSessions().m_dbOfferte)) {
        state.SkipWithError("cannot learn the rows of the program's save");
        return;
    }
    CloseDatabases();
    RawSqlite db(database.filePath(), JournalOf(state));
    if (!db.ready()) {
        state.SkipWithError("cannot open the database");
        return;
    }
    for (auto _ : state) {
        if (!save.saveOffer(db, units))
            state.SkipWithError("the save failed");
    }
    if (!save.wroteTheProgramsRows(db))
        state.SkipWithError("the rows written are not the program's");
    CountUnits(state, units);
}

void RawSqliteOpen(benchmark::State& state)
{
    const int units = int(state.range(1));
    OffersDatabase database(DbEngine::SQLite);
    COffer offer;
    FillUnit(offer);
    if (!database.ready(state))
        return;
    RawSave save(offer);
    if (!save.learn(appSessions().m_dbOfferte)) {
        state.SkipWithError("cannot learn the rows of the program's save");
        return;
    }
    CloseDatabases();
    RawSqlite db(database.filePath(), "WAL");
    if (!db.ready() || !save.saveOffer(db, units)) {
        state.SkipWithError("cannot save the offer");
        return;
    }
    for (auto _ : state) {
        if (!RawOpen(db, save.lastOffer()))
            state.SkipWithError("the read failed");
    }
    CountUnits(state, units);
}

} // namespace

BENCHMARK(SaveOffer)->ArgNames({"postgres", "units"})->ArgsProduct({{0, 1}, {5, 20, 80}})->Unit(benchmark::kMillisecond);
BENCHMARK(OpenOffer)->ArgNames({"postgres", "units"})->ArgsProduct({{0, 1}, {5, 20, 80}})->Unit(benchmark::kMillisecond);
BENCHMARK(OpenOneUnitOfMany)->ArgNames({"postgres"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteSave)->ArgNames({"wal", "units"})->ArgsProduct({{0, 1}, {5, 20, 80}})->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteOpen)->ArgNames({"wal", "units"})->ArgsProduct({{1}, {5, 20, 80}})->Unit(benchmark::kMillisecond);

ZEF_QT_BENCHMARK_MAIN()
