/*
 * Builds the program's databases on SQLite and PostgreSQL and compares what the engine's catalogue
 * reports with the table descriptions. The fixture makes a TestDatabases for the engine under
 * test, and its helpers open sessions, translate catalogue types into the description's words and
 * count rows. On top of that the tests check fixed column positions, that preparing twice changes
 * nothing, that an upgrade keeps the user's rows, and that a failing script is undone whole. Two
 * things must go in order: a database is prepared or created before it is opened, and script lists
 * start from the first script. The last test covers the script splitter and type translation
 * alone, without a database.
 */
#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/db/SchemaDescription.h"
#include "platform/db/SqlScript.h"
#include "platform/messages/MessageBox.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using platform::MessageCapture;

namespace {

// A column as the database reports it, put in the words of the table description.
struct ActualColumn
{
    QString name;
    QString type;
};

// The parameter is the engine, so each TEST_P runs once per engine, with databases made anew in
// SetUp.
class DatabaseSchemaTest : public testing::TestWithParam<DbEngine>
{
protected:
    void SetUp() override
    {
        databases = std::make_unique<TestDatabases>(GetParam());
        ZEF_REQUIRE_DATABASES(*databases);
    }

    bool open(const QString& name, CDBCmdBase& session)
    {
        // The source is added to the list before it is opened, so it stays there even on failure.
        // The right side of && runs only after that, which is why sources.back() is the source
        // just opened.
        return OpenDatabase(name, sources.emplace_back(), databases->settings()) && session.Open(sources.back());
    }

    // the table's columns in order, from the database's own catalogue
    QList<ActualColumn> columnsOf(CDBCmdBase& session, const TableDescription& table)
    {
        QList<ActualColumn> result;
        CRowset rows;
        if (GetParam() == DbEngine::SQLite) {
            // pk is 0 for a column outside the primary key, otherwise its position within the key
            // counted from 1. The three selected columns are read below as 1, 2 and 3.
            EXPECT_TRUE(session.query(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid"),
                                      {table.name}, rows));
            for (bool row = rows.moveFirst(); row; row = rows.moveNext()) {
                // the key of a table numbered by the database is its INTEGER PRIMARY KEY
                const bool numbered = rows.toLong(3) == 1 && rows.text(2) == u"INTEGER" && table.key == rows.text(1)
                    && table.columns[table.ordinalOf(table.key) - 1].type == u"AUTONUMBER";
                // SQLite reports a numbered key as plain INTEGER, so the word AUTONUMBER is put
                // back only where the description has it too. An INTEGER key described otherwise
                // keeps its type and is compared as it is. ordinalOf counts from 1, hence the -1
                // for the list index above.
                result.append({rows.text(1), numbered ? QStringLiteral("AUTONUMBER") : rows.text(2)});
            }
            return result;
        }
        // PostgreSQL folds unquoted names to lower case, so the table name is lowered unless the
        // description marks it as quoted. Limiting the query to the current schema keeps out
        // tables of the same name in other schemas.
        EXPECT_TRUE(session.query(
            QStringLiteral("SELECT column_name, data_type, character_maximum_length, numeric_precision, numeric_scale, "
                           "is_identity FROM information_schema.columns WHERE table_schema = current_schema() "
                           "AND table_name = ? ORDER BY ordinal_position"),
            {table.quoted ? table.name : table.name.toLower()}, rows));
        for (bool row = rows.moveFirst(); row; row = rows.moveNext()) {
            // The catalogue gives type names in lower case and keeps sizes in columns of their
            // own. They are joined again here: "character varying" with length 40 becomes
            // VARCHAR(40), and "numeric" with 19 and 4 becomes NUMERIC(19,4). Other types pass
            // through in upper case.
            QString type = rows.text(2).toUpper();
            // Identity is tested first, because data_type names only the integer type beneath it
            // and would never say AUTONUMBER.
            if (rows.text(6) == u"YES")
                type = QStringLiteral("AUTONUMBER");
            else if (type == u"CHARACTER VARYING")
                type = QStringLiteral("VARCHAR(%1)").arg(rows.toLong(3));
            else if (type == u"NUMERIC")
                type = QStringLiteral("NUMERIC(%1,%2)").arg(rows.toLong(4)).arg(rows.toLong(5));
            result.append({rows.text(1), type});
        }
        return result;
    }

    // rows of every described table of a database
    QMap<QString, int> rowCounts(CDBCmdBase& session, const QString& database)
    {
        QMap<QString, int> counts;
        for (const QString& name : SchemaDescription::program().tables(database)) {
            const TableDescription* table = SchemaDescription::program().table(database, name);
            CRowset rows;
            // A table name can't be bound as a parameter, so it is joined into the text in the
            // form sqlName() gives.
            EXPECT_TRUE(session.query(QStringLiteral("SELECT COUNT(*) FROM ") + table->sqlName(), {}, rows)) << qPrintable(name);
            counts.insert(name, rows.toLong(1));
        }
        return counts;
    }

    // Members are destroyed in reverse order, so the sources go before the databases they were
    // opened on. Keep this order.
    std::unique_ptr<TestDatabases> databases;
    // A list, because adding a source must not move the earlier ones: a test may hold several
    // sessions open at once, and a vector could relocate its elements as it grows.
    std::list<CDataSource> sources;
};

INSTANTIATE_TEST_SUITE_P(Engines, DatabaseSchemaTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             // The engine name becomes the end of the test's name, so it may hold
                             // only letters, digits and underscores.
                             return TestDatabases::engineName(info.param).toStdString();
                         });

TEST_P(DatabaseSchemaTest, AllSixDatabasesAreBuiltAsTheDescriptionSays)
{
    // Collects the messages raised from here on, so the check at the end fails if building any of
    // the databases reported something.
    MessageCapture capture;
    const SchemaDescription& description = SchemaDescription::program();
    ASSERT_EQ(description.databases().size(), 6);
    for (const QString& database : DatabaseSchema::databaseNames()) {
        ASSERT_TRUE(DatabaseSchema::prepare(database, databases->settings())) << qPrintable(database);
        CDBCmdBase session;
        ASSERT_TRUE(open(database, session));
        const QStringList scripts = DatabaseSchema::scripts(database);
        // The first four characters of a script's file name are its number: "0002-second.sql"
        // gives 2. The last script therefore tells the version to expect, and a database without
        // scripts is expected at 0.
        const int newest = scripts.isEmpty() ? 0 : QFileInfo(scripts.last()).fileName().left(4).toInt();
        EXPECT_EQ(DatabaseSchema::version(session), newest) << qPrintable(database);

        for (const QString& name : description.tables(database)) {
            const TableDescription* table = description.table(database, name);
            QList<ActualColumn> actual = columnsOf(session, *table);
            // Must stop the test on a mismatch, since the loop below uses one index for both
            // lists.
            ASSERT_EQ(actual.size(), table->columns.size()) << qPrintable(database + QLatin1Char('.') + name);
            for (int i = 0; i < actual.size(); ++i) {
                const ColumnDescription& expected = table->columns[i];
                // Only PostgreSQL lowers unquoted names in its catalogue; SQLite reports them as
                // they were written.
                const QString expectedName = GetParam() == DbEngine::PostgreSQL && !expected.quoted
                    ? expected.name.toLower() : expected.name;
                EXPECT_EQ(actual[i].name, expectedName) << qPrintable(name) << " column " << i + 1;
                EXPECT_EQ(actual[i].type, expected.type) << qPrintable(name + QLatin1Char('.') + expected.name);
            }
        }
    }
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(QLatin1Char('\n')));
}

TEST_P(DatabaseSchemaTest, TheOfferTablesKeepTheirColumnOrder)
{
    // Code that reads columns by position depends on these numbers, which count from 1. New
    // columns belong at the end: MATSERRANDE at 67 is the last of the 67. Inserting one earlier
    // would shift all that follow it.
    const SchemaDescription& description = SchemaDescription::program();
    for (const char* database : {"offerte", "template"}) {
        const TableDescription* unit = description.table(QString::fromLatin1(database), QStringLiteral("OFFERTE_RIGHE"));
        ASSERT_NE(unit, nullptr);
        ASSERT_EQ(unit->columns.size(), 67);
        EXPECT_EQ(unit->ordinalOf(QStringLiteral("NOTE")), 9);
        EXPECT_EQ(unit->ordinalOf(QStringLiteral("POSMACCHINA")), 50);
        EXPECT_EQ(unit->ordinalOf(QStringLiteral("INVERTIMANDATA")), 65);
        EXPECT_EQ(unit->ordinalOf(QStringLiteral("IDSALVATAGGIO")), 66) << "the save mark follows the older columns";
        EXPECT_EQ(unit->ordinalOf(QStringLiteral("MATSERRANDE")), 67);
        const TableDescription* offer = description.table(QString::fromLatin1(database), QStringLiteral("offerte"));
        ASSERT_NE(offer, nullptr);
        ASSERT_EQ(offer->columns.size(), 27);
        EXPECT_EQ(offer->ordinalOf(QStringLiteral("ProgrS")), 17);
        EXPECT_EQ(offer->ordinalOf(QStringLiteral("IDAGENZIA")), 12);
    }
    // tables read by position elsewhere
    // the 34 columns read by position, then the pieces' own code and their description's text
    EXPECT_EQ(description.table(QStringLiteral("macchine"), QStringLiteral("LAMIERATI"))->columns.size(), 36);
    EXPECT_EQ(description.table(QStringLiteral("macchine"), QStringLiteral("LAMIERATI"))->ordinalOf(QStringLiteral("CODICE")), 35);
    EXPECT_EQ(description.table(QStringLiteral("macchine"), QStringLiteral("LAMIERATI"))->ordinalOf(QStringLiteral("IDDESCRDB")), 36);
    EXPECT_EQ(description.table(QStringLiteral("prezzi"), QStringLiteral("SCONTI"))->columns.size(), 33);
    EXPECT_EQ(description.table(QStringLiteral("prezzi"), QStringLiteral("TEMPI_FISSI"))->columns.size(), 10);
    EXPECT_EQ(description.table(QStringLiteral("offerte"), QStringLiteral("SEZIONE_VENTILATORI"))->columns.size(), 67);
    // the coil tables keep their older columns in place; the rating's products follow them
    const struct
    {
        const char* table;
        int lastOlderColumn;
        // For SEZIONE_BATTERIE the older columns end at 54, LibraryPrice takes 55, and 84 in all
        // leaves 30 columns after the older ones. The other two tables have 18 each (63 - 45 and
        // 69 - 51).
        int columns;
    } coilTables[] = {{"SEZIONE_BATTERIE", 54, 84}, {"SEZIONE_BATTERIECOND", 45, 63}, {"SEZIONE_BATTERIEEVAP", 51, 69}};
    for (const auto& coil : coilTables) {
        const TableDescription* table = description.table(QStringLiteral("offerte"), QString::fromLatin1(coil.table));
        ASSERT_NE(table, nullptr) << coil.table;
        EXPECT_EQ(table->ordinalOf(QStringLiteral("SOLOCOMPONENTE")), coil.lastOlderColumn) << coil.table;
        EXPECT_EQ(table->ordinalOf(QStringLiteral("LibraryPrice")), coil.lastOlderColumn + 1) << coil.table;
        EXPECT_EQ(table->columns.size(), coil.columns) << coil.table;
    }
    // the recovery coil's inputs in place, then the pair's rated flag and results
    const TableDescription* recovery =
        description.table(QStringLiteral("offerte"), QStringLiteral("SEZIONE_BATTERIERECUPERO"));
    ASSERT_NE(recovery, nullptr);
    EXPECT_EQ(recovery->ordinalOf(QStringLiteral("SOLOCOMPONENTE")), 52);
    EXPECT_EQ(recovery->ordinalOf(QStringLiteral("RecoveryRated")), 53);
    // RecoveryRated at 53 is followed by 49 more columns, 54 to 102.
    EXPECT_EQ(recovery->columns.size(), 102);

    // IDAGENZIA takes 1 when an insert leaves it out
    ASSERT_TRUE(DatabaseSchema::prepare(QStringLiteral("offerte"), databases->settings()));
    CDBOfferte session;
    ASSERT_TRUE(open(QStringLiteral("offerte"), session));
    // The insert names three columns only, so the others show what the table itself fills in. The
    // table and key names passed along serve to find the new row's number.
    const qint32 id = session.InsertAndGetNewId(QStringLiteral("INSERT INTO offerte (DataOfferta, IDCliente, ProgrS) VALUES (?, ?, ?)"),
                                                QStringLiteral("Offerte"), QStringLiteral("IDOffer"),
                                                {QDate(2024, 5, 6), 0, QStringLiteral("12")});
    ASSERT_GT(id, 0);
    ASSERT_TRUE(session.OpenQuery(QStringLiteral("SELECT * FROM Offerte WHERE IDOffer = ?"), {id}));
    // SELECT * returns the columns in table order, so the described positions apply: 12 is
    // IDAGENZIA with its default, 13 has no default and stays NULL, and 2 is the date that was
    // bound.
    EXPECT_EQ(session.m_command.toLong(12), 1);
    EXPECT_TRUE(session.m_command.isNull(13));
    EXPECT_EQ(session.m_command.toDate(2), QDate(2024, 5, 6));
}

TEST_P(DatabaseSchemaTest, ASecondRunChangesNothing)
{
    for (const QString& database : DatabaseSchema::databaseNames()) {
        // Starts as the opposite of the expected value, so a call that doesn't set it fails the
        // check. The second round below starts from true for the same reason.
        bool created = false;
        ASSERT_TRUE(DatabaseSchema::prepare(database, databases->settings(), &created));
        EXPECT_TRUE(created) << qPrintable(database);
    }
    // This session stays open through the second round, and the same one takes the counts before
    // and after it.
    CDBCmdBase catalogue;
    ASSERT_TRUE(open(QStringLiteral("macchine"), catalogue));
    const QMap<QString, int> before = rowCounts(catalogue, QStringLiteral("macchine"));
    const int version = DatabaseSchema::version(catalogue);

    MessageCapture capture;
    for (const QString& database : DatabaseSchema::databaseNames()) {
        bool created = true;
        ASSERT_TRUE(DatabaseSchema::prepare(database, databases->settings(), &created));
        EXPECT_FALSE(created) << qPrintable(database);
    }
    EXPECT_EQ(rowCounts(catalogue, QStringLiteral("macchine")), before);
    EXPECT_EQ(DatabaseSchema::version(catalogue), version);
    EXPECT_TRUE(capture.messages().isEmpty());
}

TEST_P(DatabaseSchemaTest, AnUpgradeFromThePreviousVersionKeepsEveryRow)
{
    // the offers database as the previous version left it, with an offer of the user
    const QStringList scripts = DatabaseSchema::scripts(QStringLiteral("offerte"));
    // One script is held back below, so at least two are needed for something to be built before
    // the upgrade.
    ASSERT_GE(scripts.size(), 2);
    CDataSource source;
    // Created directly, because prepare() would run the newest script as well and leave nothing to
    // upgrade.
    ASSERT_TRUE(source.create(QStringLiteral("offerte"), databases->settings()));
    CDBOfferte session;
    ASSERT_TRUE(session.Open(source));
    // Takes all scripts but the last: of three, the first two.
    ASSERT_TRUE(DatabaseSchema::runScripts(session, scripts.mid(0, scripts.size() - 1)));
    const qint32 offer = session.InsertAndGetNewId(QStringLiteral("INSERT INTO offerte (CLIENTE, ProgrS) VALUES (?, ?)"),
                                                   QStringLiteral("Offerte"), QStringLiteral("IDOffer"),
                                                   {QStringLiteral("Rossi & Figli"), QStringLiteral("7")});
    ASSERT_GT(offer, 0);
    // A second table with a row pointing at the offer, so the upgrade is checked on both.
    ASSERT_TRUE(session.ExecuteSQL(QStringLiteral("INSERT INTO OFFERTE_RIGHE (IDOffer, Riferimento) VALUES (?, ?)"),
                                   {offer, QStringLiteral("AHU 1")}));

    bool created = true;
    ASSERT_TRUE(DatabaseSchema::prepare(QStringLiteral("offerte"), databases->settings(), &created));
    EXPECT_FALSE(created) << "an older database is upgraded, not new";
    // Read through the session opened before the upgrade, which must see the new version.
    EXPECT_EQ(DatabaseSchema::version(session), QFileInfo(scripts.last()).fileName().left(4).toInt());
    ASSERT_TRUE(session.OpenQuery(QStringLiteral("SELECT CLIENTE FROM OFFERTE WHERE IDOFFER = ?"), {offer}));
    EXPECT_EQ(session.m_command.text(1), u"Rossi & Figli");
    ASSERT_TRUE(session.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {offer}));
    EXPECT_EQ(session.m_command.toLong(1), 1);
}

TEST_P(DatabaseSchemaTest, AScriptThatChangesATableKeepsItsRows)
{
    QTemporaryDir folder;
    // The file is closed as the lambda returns, so its text is on disk before runScripts opens it
    // by the returned path.
    const auto write = [&](const char* name, const char* text) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    // Semicolons stand inside a comment and inside a quoted text, so cutting at each one would
    // break both statements.
    const QString first = write("0001-first.sql",
                                "CREATE TABLE T (ID AUTONUMBER, NAME VARCHAR(40)); -- a comment; not a statement\n"
                                "INSERT INTO T (ID, NAME) VALUES (1, 'one; with a semicolon');");
    const QString second = write("0002-second.sql", "ALTER TABLE T ADD COLUMN AMOUNT NUMERIC(19,4) DEFAULT 0;");
    // The first statement is valid and the second names a table that doesn't exist, so the failure
    // comes when a row has already gone in.
    const QString broken = write("0003-broken.sql", "INSERT INTO T (NAME) VALUES ('gone'); INSERT INTO NOSUCH VALUES (1);");

    ASSERT_TRUE(databases->createDatabase(QStringLiteral("glossario")));
    CDBGlossario session;
    ASSERT_TRUE(open(QStringLiteral("glossario"), session));
    ASSERT_TRUE(DatabaseSchema::runScripts(session, {first}));
    // The first script is passed again but must be skipped, as the database is already at version
    // 1. Running it twice would fail on CREATE TABLE T.
    ASSERT_TRUE(DatabaseSchema::runScripts(session, {first, second}));
    EXPECT_EQ(DatabaseSchema::version(session), 2);
    // the explicit key does not hold back the numbering
    EXPECT_EQ(session.InsertAndGetNewId(QStringLiteral("INSERT INTO T (NAME) VALUES (?)"), QStringLiteral("T"),
                                        QStringLiteral("ID"), {QStringLiteral("two")}),
              2);
    ASSERT_TRUE(session.OpenQuery(QStringLiteral("SELECT NAME, AMOUNT FROM T ORDER BY ID")));
    EXPECT_EQ(session.m_command.text(1), u"one; with a semicolon");
    // The row is older than the AMOUNT column, so its value comes from the DEFAULT 0 of the second
    // script.
    EXPECT_EQ(session.m_command.toCurrency(2), Currency());

    // a failing script leaves nothing of itself
    MessageCapture capture;
    EXPECT_FALSE(DatabaseSchema::runScripts(session, {first, second, broken}));
    EXPECT_FALSE(capture.messages().isEmpty());
    EXPECT_EQ(DatabaseSchema::version(session), 2);
    ASSERT_TRUE(session.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM T")));
    // Still "one" and "two": the row 'gone' was taken back along with the failed statement, and
    // the version stayed at 2.
    EXPECT_EQ(session.m_command.toLong(1), 2);
}

TEST(SqlScript, StatementsAndEngineWords)
{
    // Covers a semicolon in a comment, in a quoted name and in a text with a doubled quote. The
    // lone semicolon at the end adds no empty statement, and the results carry no closing
    // semicolon.
    EXPECT_EQ(SqlScript::statements(QStringLiteral("-- a; b\nCREATE TABLE \"A;B\" (X INTEGER);\n\n"
                                                   "INSERT INTO T VALUES ('it''s; fine');  ;")),
              (QStringList{QStringLiteral("CREATE TABLE \"A;B\" (X INTEGER)"),
                           QStringLiteral("INSERT INTO T VALUES ('it''s; fine')")}));
    // AUTONUMBER is replaced as a whole word only, so the column AUTONUMBERS keeps its name.
    EXPECT_EQ(SqlScript::forEngine(QStringLiteral("CREATE TABLE T (ID AUTONUMBER, AUTONUMBERS INTEGER)"), DbEngine::SQLite),
              u"CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT, AUTONUMBERS INTEGER)");
    EXPECT_TRUE(SqlScript::forEngine(QStringLiteral("ID AUTONUMBER"), DbEngine::PostgreSQL)
                    .endsWith(u"GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"));
}

} // namespace
