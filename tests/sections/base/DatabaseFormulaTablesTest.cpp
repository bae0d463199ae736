/*
 * Runs DatabaseFormulaTables against real databases created by the schema scripts and opened as
 * the application's own sessions. LookUpDatabases prepares both databases, opens the sessions and
 * inserts known rows. One derived fixture repeats its tests on SQLite and PostgreSQL, the other
 * uses SQLite alone for refusals and kept rows. The look-ups go through the shared sessions, so
 * closing and reopening these changes what the tables see. The last test takes the whole path,
 * from a section's formula text to the value read.
 */
#include "sections/base/DatabaseFormulaTables.h"

#include "app/AppDatabases.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/messages/MessageBox.h"
#include "support/FakeUnit.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

using platform::MessageCapture;

namespace {

// The catalogue and price databases built by the program's scripts, open as the application's
// sessions. The rows of the tests use keys from 9001 on, apart from the sample content.
class LookUpDatabases : public testing::Test
{
protected:
    // The order is fixed: the tables must exist before the sessions are used, and the sessions
    // must be open before rows go in through them. When an ASSERT fails here, GoogleTest skips the
    // body of the test.
    void Prepare(DbEngine engine)
    {
        databases = std::make_unique<TestDatabases>(engine);
        ZEF_REQUIRE_DATABASES(*databases);
        for (const QString& name : {QStringLiteral("macchine"), QStringLiteral("prezzi")})
            ASSERT_TRUE(DatabaseSchema::prepare(name, databases->settings()));
        OpenSessions();
        // 9002 goes in before 9001, so a look-up that took rows in order of insertion instead of
        // key order would be noticed.
        ASSERT_TRUE(Catalogue().ExecuteSQL(
            QStringLiteral("INSERT INTO MACCHINE (IDMACCHINA, SIGLA, HMacchina) VALUES (?, ?, ?), (?, ?, ?)"),
            {9002, QStringLiteral("ZX 2"), 1800.5, 9001, QStringLiteral("ZX 1"), 1500.0}));
        // VMED and VMAX are both 200, but their times are 7 and 9, so the result tells which point
        // of the curve was used.
        ASSERT_TRUE(Catalogue().ExecuteSQL(
            QStringLiteral("INSERT INTO \"TEMPI COMPONENTI\" (IDTEMPO, CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {9001, QStringLiteral("FLAT"), 1, 100.0, 5.0, 200.0, 7.0, 200.0, 9.0}));
        // Currency(120, 5000) is 120 and 5000 ten-thousandths, that is 120.5.
        ASSERT_TRUE(Prices().ExecuteSQL(
            QStringLiteral("INSERT INTO \"PREZZI PLENUM\" (IDPREZZOPLENUM, IDMACCHINA, PREZZO, DESCRIZIONE) VALUES (?, ?, ?, ?)"),
            {9001, 9001, QVariant::fromValue(Currency(120, 5000)), QStringLiteral("plenum 9001")}));
        // Two articles share one code, the higher key first, to show that the lowest key wins.
        ASSERT_TRUE(Prices().ExecuteSQL(
            QStringLiteral("INSERT INTO PREZZI (IDPREZZO, CODINTERNO, PREZZO, DESCRIZIONE) VALUES (?, ?, ?, ?), (?, ?, ?, ?)"),
            {9002, QStringLiteral("TESTHINGE"), QVariant::fromValue(Currency(9, 0)), QStringLiteral("second"),
             9001, QStringLiteral("TESTHINGE"), QVariant::fromValue(Currency(4, 5000)), QStringLiteral("hinge")}));
    }
    // Closes the shared sessions while the data sources and databases of the fixture still exist;
    // the members are destroyed only after TearDown.
    void TearDown() override { CloseDatabases(); }

    // Opens the data sources first, then the application's sessions on them. It can be called
    // again after CloseDatabases and finds the rows already inserted.
    void OpenSessions()
    {
        ASSERT_TRUE(OpenDatabase(QStringLiteral("macchine"), catalogueSource, databases->settings()));
        ASSERT_TRUE(OpenDatabase(QStringLiteral("prezzi"), priceSource, databases->settings()));
        ASSERT_TRUE(Catalogue().Open(catalogueSource));
        ASSERT_TRUE(Prices().Open(priceSource));
    }
    // These are the sessions that the tables under test read, so rows written through them are
    // visible to the look-ups.
    static CDBCmdBase& Catalogue() { return appSessions().m_dbMacchine; }
    static CDBCmdBase& Prices() { return appSessions().m_dbPrezzi; }

    // Created in Prepare, when the engine is known. It is declared before the data sources and
    // therefore destroyed after them.
    std::unique_ptr<TestDatabases> databases;
    CDataSource catalogueSource;
    CDataSource priceSource;
    DatabaseFormulaTables tables;
};

// What the SQL of the look-ups meets on each engine: names, quoting, types, order, case.
class DatabaseFormulaTablesTest : public LookUpDatabases, public testing::WithParamInterface<DbEngine>
{
protected:
    void SetUp() override { Prepare(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Engines, DatabaseFormulaTablesTest,
                         testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             // GoogleTest builds the test names from this text, so it must be
                             // unique for each engine and hold only letters, digits and
                             // underscores.
                             return TestDatabases::engineName(info.param).toStdString();
                         });

// What does not depend on the engine: refusals and the rows kept.
class DatabaseFormulaTablesRulesTest : public LookUpDatabases
{
protected:
    void SetUp() override { Prepare(DbEngine::SQLite); }
};

// Columns are counted from 1: in MACCHINE the first is the key and the fourth the height. A row
// that is not found gives nullopt, but a column beyond the row's end gives 0.
TEST_P(DatabaseFormulaTablesTest, CatalogueLookUpsReadTheFirstRowInKeyOrder)
{
    MessageCapture capture;
    EXPECT_EQ(tables.CatalogueValue(QStringLiteral("MACCHINE"), QStringLiteral("IDMACCHINA = 9001"), 4), 1500.0);
    EXPECT_EQ(tables.CatalogueValue(QStringLiteral("macchine"), QStringLiteral("SIGLA = 'ZX 2'"), 4), 1800.5);
    EXPECT_EQ(tables.CatalogueValue(QStringLiteral("MACCHINE"), QStringLiteral("sigla = 'zx 2'"), 4), 1800.5)
        << "texts compare without regard to case";
    // PostgreSQL does not take a number as a truth value, yet the leading -1 must count as true
    // there as well. Both test rows satisfy the rest, and 1500 belongs to the lower key.
    EXPECT_EQ(tables.CatalogueValue(QStringLiteral("MACCHINE"), QStringLiteral("-1 AND IDMACCHINA >= 9001"), 4), 1500.0);
    EXPECT_EQ(tables.CatalogueValue(QStringLiteral("MACCHINE"), QStringLiteral("IDMACCHINA = 9001"), 1), 9001.0);
    EXPECT_EQ(tables.CatalogueValue(QStringLiteral("MACCHINE"), QStringLiteral("IDMACCHINA = 9001"), 99), 0.0);
    EXPECT_EQ(tables.CatalogueValue(QStringLiteral("MACCHINE"), QStringLiteral("IDMACCHINA = 9999"), 4), std::nullopt);
    // The doubled quote is a quote inside the text, so the condition is valid and merely finds no
    // row.
    EXPECT_EQ(tables.CatalogueValue(QStringLiteral("MACCHINE"), QStringLiteral("SIGLA = 'it''s'"), 4), std::nullopt);
    // A row or column that does not exist is an ordinary result and is not reported to the user.
    EXPECT_TRUE(capture.messages().isEmpty());
}

TEST_P(DatabaseFormulaTablesTest, PriceLookUpsReadAmountAndText)
{
    const auto plenum = tables.PriceTableValue(QStringLiteral("PREZZI PLENUM"), QStringLiteral("IDMACCHINA = 9001"), 3, 4);
    // An ASSERT, because the lines below dereference the result.
    ASSERT_TRUE(plenum);
    EXPECT_EQ(plenum->value, Currency(120, 5000));
    EXPECT_EQ(plenum->text, QStringLiteral("plenum 9001"));
    // Text column 0 means that no text is wanted.
    EXPECT_EQ(tables.PriceTableValue(QStringLiteral("PREZZI PLENUM"), QStringLiteral("IDMACCHINA = 9001"), 3, 0)->text,
              QString());

    const auto hinge = tables.PriceOfCode(QStringLiteral("TESTHINGE"));
    ASSERT_TRUE(hinge);
    EXPECT_EQ(hinge->value, Currency(4, 5000)) << "the first article of the code by key";
    EXPECT_EQ(hinge->text, QStringLiteral("hinge"));
    EXPECT_EQ(tables.PriceOfCode(QStringLiteral("testhinge"))->text, QStringLiteral("hinge"));
    EXPECT_FALSE(tables.PriceOfCode(QStringLiteral("NOSUCHCODE")));
}

TEST_F(DatabaseFormulaTablesRulesTest, RefusedLookUpsAreToldOnceAndChangeNothing)
{
    MessageCapture capture;
    // a price table is not a table of the catalogue, so a catalogue look-up cannot read it
    EXPECT_FALSE(tables.CatalogueValue(QStringLiteral("PREZZI PLENUM"), QStringLiteral("IDMACCHINA = 9001"), 3));
    // The same refused look-up is repeated on purpose; the check below expects a single message
    // for the two.
    EXPECT_FALSE(tables.CatalogueValue(QStringLiteral("PREZZI PLENUM"), QStringLiteral("IDMACCHINA = 9001"), 3));
    EXPECT_EQ(capture.texts(), QStringList(QStringLiteral(
        "Formula look-up refused: PREZZI PLENUM is not a table of the macchine database")));
    // Starts the list afresh, so the count after the loop covers only the conditions below.
    capture.clear();

    // The rows try a second statement, an OR, an unknown column, a text compared with a number,
    // SQLite's own schema table and SQL added to the table name. Four of them name MACCHINE and
    // each still gets its message, so being told once does not mean once per table.
    const struct { const char* table; const char* condition; } refused[] = {
        {"MACCHINE", "IDMACCHINA = 9001; DROP TABLE MACCHINE"},
        {"MACCHINE", "IDMACCHINA = 9001 OR 1 = 1"},
        {"MACCHINE", "NOSUCH = 1"},
        {"MACCHINE", "IDMACCHINA = 'x'"},
        {"sqlite_master", "-1"},
        {"MACCHINE WHERE 1 = 1 --", "-1"},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(tables.CatalogueValue(QString::fromUtf8(c.table), QString::fromUtf8(c.condition), 1))
            << c.table << " " << c.condition;
    }
    EXPECT_EQ(capture.messages().size(), int(std::size(refused)));
    // The other direction is refused too: a catalogue table cannot be read as a price table.
    EXPECT_FALSE(tables.PriceTableValue(QStringLiteral("MACCHINE"), QStringLiteral("-1"), 1, 2));
    EXPECT_EQ(tables.CatalogueValue(QStringLiteral("MACCHINE"), QStringLiteral("IDMACCHINA = 9001"), 4), 1500.0)
        << "the table is still there";
}

TEST_F(DatabaseFormulaTablesRulesTest, FirstRowsAreKeptPerSessionAndQuery)
{
    const QString condition = QStringLiteral("IDMACCHINA = 9001");
    EXPECT_EQ(tables.CatalogueValue(QStringLiteral("MACCHINE"), condition, 4), 1500.0);
    // Changes the row behind the tables' back; the next look-up must still give the kept 1500.
    ASSERT_TRUE(Catalogue().ExecuteSQL(QStringLiteral("UPDATE MACCHINE SET HMacchina = ? WHERE IDMACCHINA = ?"), {1600.0, 9001}));
    EXPECT_EQ(tables.CatalogueValue(QStringLiteral("MACCHINE"), condition, 4), 1500.0)
        << "the catalogue is only read while the program runs";
    EXPECT_EQ(tables.CatalogueValue(QStringLiteral("MACCHINE"), condition, 1), 9001.0) << "another column, same row";

    // a session opened anew (another database, or the same reopened) reads again
    CloseDatabases();
    // The database kept the update, so the first look-up in the new session finds 1600.
    OpenSessions();
    EXPECT_EQ(tables.CatalogueValue(QStringLiteral("MACCHINE"), condition, 4), 1600.0);

    // without sessions nothing is read and nothing kept
    CloseDatabases();
    // The failure without a session must not be remembered as "no such row", because the same
    // query has to succeed after the sessions are reopened.
    EXPECT_EQ(tables.CatalogueValue(QStringLiteral("MACCHINE"), QStringLiteral("IDMACCHINA = 9002"), 4), std::nullopt);
    OpenSessions();
    EXPECT_EQ(tables.CatalogueValue(QStringLiteral("MACCHINE"), QStringLiteral("IDMACCHINA = 9002"), 4), 1800.5);
}

// A component time is read from straight lines between three points and stays level outside them;
// for PANNELLO in cycle 1 these are 500 with 6, 1500 with 10 and 3000 with 18 minutes. FLAT comes
// from Prepare, the other rows from the sample content. An unknown code or cycle gives 0.
TEST_P(DatabaseFormulaTablesTest, ComponentTimesAndSectionDataOfTheCatalogue)
{
    // work times follow their curve
    const struct { const char* code; double size; int cycle; double minutes; } cases[] = {
        {"PANNELLO", 400, 1, 6},      // below VMIN: TMIN
        {"PANNELLO", 1000, 1, 8},     // half way from 500 to 1500: 6 + 0.5 x 4
        {"PANNELLO", 1500, 1, 10},
        {"PANNELLO", 2250, 1, 14},    // half way from 1500 to 3000: 10 + 0.5 x 8
        {"PANNELLO", 4000, 1, 18},    // above VMAX: TMAX
        {"PANNELLO", 1000, 2, 4},
        {"PANNELLO", 1000, 9, 0},     // no such cycle
        {"NOSUCH", 1000, 1, 0},
        {"FLAT", 200, 1, 7},          // VMED = VMAX: TMED, no division by zero
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(tables.ComponentTime(QString::fromUtf8(c.code), c.size, c.cycle), c.minutes) << c.code << " " << c.size;

    // section data of the smallest size that holds the section
    const struct { int type; double base; double height; int column; double value; } sections[] = {
        {21, 1200, 900, 1, 120},
        {21, 1200, 900, 2, 3.6},
        {21, 1000, 1000, 2, 2.4},      // sizes equal to a row's fit it
        {21, 999.999, 1000.004, 1, 90}, // compared to the hundredth
        {21, 1600, 400, 1, 180},
        {21, 3000, 900, 1, 0},         // larger than any row
        {3, 1200, 1200, 1, 60},
        {99, 1200, 1200, 1, 0},
        {21, 1200, 900, 3, 0},         // no such column
    };
    // A section of 1200 x 900 does not fit the row of 1000 x 1000, so it takes the next size up
    // and reads 120. At 999.999 x 1000.004 both sizes round to 1000.00 and still fit, giving 90.
    for (const auto& c : sections)
        EXPECT_DOUBLE_EQ(tables.SectionData(c.type, c.base, c.height, c.column), c.value) << c.type << " " << c.base;
}

TEST_P(DatabaseFormulaTablesTest, SectionFormulasLookUpTheApplicationsDatabases)
{
    FakeUnit unit;
    // The formulas below get this number for @IDMAC@, the length 750 for @LEN@ and the type 24 for
    // @SECT@.
    unit.EditUnit().m_nIdModel = 9001;
    FakeSection& section = unit.Add(24, 750.0);
    MessageCapture capture;
    EXPECT_DOUBLE_EQ(section.EvaluateFormula(QStringLiteral(
                         "=DBTABLE(MACCHINE;IDMACCHINA = @IDMAC@;4)/1000+PRTABLE(PREZZI PLENUM;IDMACCHINA = @IDMAC@;3;4)")),
                     1.5 + 120.5);
    // The text of the price found stays in the section's own parser after the evaluation.
    EXPECT_EQ(section.m_parser.GetLastText(), QStringLiteral("plenum 9001"));
    // The price 4.5 doubled is 9, and the length 750 doubled is 1500, where the PANNELLO curve
    // gives 10 minutes.
    EXPECT_DOUBLE_EQ(section.EvaluateFormula(QStringLiteral("PRTABLE(PREZZI;TESTHINGE;4)*2+TMTABLE(PANNELLO;@LEN@*2;1)")),
                     9.0 + 10.0);
    // 750 x 750 is held by the row of 1000 x 1000, whose second column is 2.4.
    EXPECT_DOUBLE_EQ(section.EvaluateFormula(QStringLiteral("GETSEZDATO(21;@LEN@;@LEN@;2)")), 2.4);
    // rows of the sample catalogue and prices
    EXPECT_EQ(section.EvaluateFormula(QStringLiteral("DBTABLE(SEZIONI;IDSEZIONE = @SECT@;1)")), 24.0);
    EXPECT_DOUBLE_EQ(section.EvaluateFormula(QStringLiteral("PRTABLE(PREZZI;CERNIERA;4)*2")), 9.0);
    EXPECT_EQ(section.m_parser.GetLastText(), QStringLiteral("Door hinge (sample)"));
    // The tables refuse the OR, and the parser turns the refusal into its -999.
    EXPECT_EQ(section.EvaluateFormula(QStringLiteral("DBTABLE(MACCHINE;IDMACCHINA = 1 OR 1 = 1;4)")), -999.0);
    // Only the refused look-up speaks up; the formulas before it leave no message.
    EXPECT_EQ(capture.messages().size(), 1);
}

} // namespace
