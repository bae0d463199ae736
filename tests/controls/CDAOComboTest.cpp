/*
 * Tests CDAOCombo first on items added by hand and then on items read from queries. In the query
 * tests openDatabases builds the tables and inserts three models; OpenSession then names the data
 * source with the key and text columns, OpenQuery runs the SELECT, and FillFromRowset turns its
 * rows into items. The calls need that order, and the checks read the result back through item
 * text, item data and GetSelectedValue. The tests that depend on the engine run once on SQLite and
 * once on PostgreSQL, with the same expected texts.
 */
#include "controls/CDAOCombo.h"
#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/db/IdleConnections.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/ColorRef.h"
#include "support/ScopedPalette.h"
#include "support/TestDatabases.h"

#include <QDate>
#include <QLineEdit>
#include <QSqlDatabase>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

namespace {

// lists that the form fills itself
class CDAOComboItems : public testing::Test
{
protected:
    void SetUp() override
    {
        // The items overlap on purpose: the data 20 occurs at indexes 1 and 2, and the number 2.5
        // opens the texts at 0 and 2, so a search that did not stop at the first match would show.
        combo.addItem(QStringLiteral("2.5 mm"), 10);
        combo.addItem(QStringLiteral("3.0 mm"), 20);
        combo.addItem(QStringLiteral("2.5"), 20);
        combo.addItem(QStringLiteral("no data"));
    }

    CDAOCombo combo;
};

TEST_F(CDAOComboItems, SelectItemDataTakesTheFirstItemWithTheData)
{
    EXPECT_EQ(combo.SelectItemData(20), 1);
    EXPECT_EQ(combo.GetCurText(), u"3.0 mm");
    EXPECT_EQ(combo.GetCurItemData(), 20);
    // an item added without data carries 0
    EXPECT_EQ(combo.SelectItemData(0), 3);
}

TEST_F(CDAOComboItems, NothingSelectedAnswersTheNothingValues)
{
    // Selecting index 1 first proves that the failed search for 99 clears an existing selection
    // instead of leaving it alone.
    combo.SelectItemData(20);
    EXPECT_EQ(combo.SelectItemData(99), -1);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.GetCurItemData(), -1);
    EXPECT_TRUE(combo.GetCurText().isEmpty());
    // With no item selected the answer is the number -999.9, not an invalid QVariant, so callers
    // must test for that value.
    EXPECT_EQ(combo.GetSelectedValue(2), QVariant(-999.9));
}

TEST_F(CDAOComboItems, SelectNumberReadsTheLeadingNumberOfEachText)
{
    // Both "2.5 mm" and "2.5" match; the first one, at index 0, wins, and the unit behind the
    // number plays no part.
    combo.SelectNumber(2.5);
    EXPECT_EQ(combo.currentIndex(), 0);
    combo.SelectNumber(3.0);
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.SelectNumber(4.0);
    EXPECT_EQ(combo.currentIndex(), -1);
    // Emptying the list also removes "no data", so this covers only the case where there is no
    // text to read.
    combo.clear();
    combo.SelectNumber(0.0);
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(CDAOComboItems, SelectTextOrSetMatchesExactlyOrShowsTheText)
{
    // A QComboBox has a line edit only while it is editable, and the check on lineEdit() below
    // needs one.
    combo.setEditable(true);
    combo.SelectTextOrSet(QStringLiteral("3.0 mm"));
    EXPECT_EQ(combo.currentIndex(), 1);
    // The case differs, so no item matches. The selection stays at 1 from the call before, the
    // line edit shows the given text, and GetCurText still answers with the selected item's own
    // text.
    combo.SelectTextOrSet(QStringLiteral("3.0 MM"));
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.lineEdit()->text(), u"3.0 MM");
    EXPECT_EQ(combo.GetCurText(), u"3.0 mm");
}

TEST(CDAOCombo, DarkFrameAroundATextPartInTheHighlightColour)
{
    ScopedPalette palette;
    QWidget form;
    auto* combo = new CDAOCombo(&form);
    combo->setGeometry(0, 0, 120, 24);
    const QImage image = combo->grab().toImage();
    // Row 12 is the middle of the 24 pixel height, away from the corners. Going in from the left,
    // x = 1 still belongs to the dark frame and x = 2 already to the highlighted part.
    EXPECT_EQ(image.pixelColor(1, 12), colorFromColorRef(systemColorRef(SystemColor::DarkShadow3D)));
    EXPECT_EQ(image.pixelColor(2, 12), colorFromColorRef(systemColorRef(SystemColor::ButtonHighlight)));
}

} // namespace

namespace {

// Lists filled from queries on the program's tables. The catalogue holds three models of the
// test's own.
class CDAOComboQuery : public testing::Test
{
protected:
    void SetUp() override { openDatabases(DbEngine::SQLite); }

    // Returns void because the ASSERT macros need it. It runs inside SetUp, so a fatal failure
    // here also keeps the test body from running on half-built tables.
    void openDatabases(DbEngine engine)
    {
        // Must come before openTables, which takes its connection settings from this object.
        databases = std::make_unique<TestDatabases>(engine);
        ZEF_REQUIRE_DATABASES(*databases);
        // the tables alone: the sample rows are not needed
        ASSERT_TRUE(openTables(QStringLiteral("macchine"), catalogue));
        ASSERT_TRUE(session.Open(catalogue));
        // number, name, width and height inside, unit height in m, unit width
        addModel(2, QStringLiteral("ZEF 20"), 1000, 700, 2.0, 1185.5);
        // Number 1 goes in after number 2, so a list that starts with "ZEF 10" shows the order of
        // the query and not the order of insertion.
        addModel(1, QStringLiteral("ZEF 10"), 800, 500, 1.75, 985.0);
        addModel(3, QStringLiteral("ZEF 30"), 1250, 900, 2.25, 1435.0);
    }

    // Creates the database, opens it through a command object that lives only for this call, and
    // runs just the first of its scripts. The && chain stops at the first step that fails and
    // answers false, so no script runs on a database that did not open.
    bool openTables(const QString& database, CDataSource& source)
    {
        CDBCmdBase tables;
        return source.create(database, databases->settings()) && tables.Open(source)
            && DatabaseSchema::runScripts(tables, DatabaseSchema::scripts(database).mid(0, 1));
    }

    // Binds the values in the order of the placeholders and stores the new id under the model's
    // name. Tests look ids up in keys, so they need not assume which ids an engine hands out.
    void addModel(int number, const QString& name, int b1, int h1, double height, double width)
    {
        const qint32 key = session.InsertAndGetNewId(
            QStringLiteral("INSERT INTO MACCHINE (NUMEROMACCHINA, SIGLA, B1, H1, HMacchina, BMacchina) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            QStringLiteral("MACCHINE"), QStringLiteral("IDMACCHINA"), {number, name, b1, h1, height, width});
        ASSERT_GT(key, 0);
        keys[name] = key;
    }

    static QStringList texts(const CDAOCombo& combo)
    {
        QStringList result;
        for (int i = 0; i < combo.count(); ++i)
            result.append(combo.itemText(i));
        return result;
    }

    static const QString kModels;

    // Members are destroyed in reverse order, so the combo and the session go before the
    // catalogue, and the databases they work on go last.
    std::unique_ptr<TestDatabases> databases;
    CDataSource catalogue;
    CDBMacchine session;
    QHash<QString, qint32> keys;
    CDAOCombo combo;
};

// Column numbers in the tests count from 1 in this list: 1 is IDMACCHINA, 2 SIGLA, 3 B1, 4 H1, 5
// HMacchina and 6 BMacchina. Reordering the SELECT breaks the tests that pass such numbers.
const QString CDAOComboQuery::kModels = QStringLiteral(
    "SELECT IDMACCHINA, SIGLA, B1, H1, HMacchina, BMacchina FROM MACCHINE ORDER BY NUMEROMACCHINA");

// What depends on the engine: the same rows must read and look alike on both.
class CDAOComboEngines : public CDAOComboQuery, public testing::WithParamInterface<DbEngine>
{
protected:
    void SetUp() override { openDatabases(GetParam()); }
};

TEST_F(CDAOComboQuery, FillsOneItemPerRowKeyedByTheKeyColumn)
{
    // The first number is the key column, which becomes the item data, and the second is the text
    // column. Later tests leave both out and get the same 1 and 2.
    combo.OpenSession(&catalogue, 1, 2);
    ASSERT_TRUE(combo.OpenQuery(kModels));
    combo.FillFromRowset();
    EXPECT_EQ(texts(combo), (QStringList{"ZEF 10", "ZEF 20", "ZEF 30"}));
    // Filling selects the first row by itself; no Select call has been made yet.
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.GetCurItemData(), keys["ZEF 10"]);

    EXPECT_EQ(combo.SelectItemData(keys["ZEF 30"]), 2);
    EXPECT_EQ(combo.GetCurText(), u"ZEF 30");
    combo.SelectTextOrSet(QStringLiteral("ZEF 20"));
    EXPECT_EQ(combo.GetCurItemData(), keys["ZEF 20"]);
}

TEST_P(CDAOComboEngines, ColumnsReadAndShowAsTheirTablesDeclareThem)
{
    combo.OpenSession(&catalogue);
    ASSERT_TRUE(combo.OpenQuery(kModels));
    // a whole number in a real column keeps two decimals; a small integer shows its digits
    combo.FillFromRowset({2, 5, 3}, {QString(), QStringLiteral(";m"), QStringLiteral(" B1 ;mm")});
    // Each label splits at its semicolon into a part before the value and a part after it, and a
    // column with a label is followed by one blank. So "ZEF 10" has nothing added, 1.75 becomes
    // "1.75m " and 800 becomes " B1 800mm ", which puts two blanks before B1.
    EXPECT_EQ(combo.itemText(0), u"ZEF 101.75m  B1 800mm ");
    EXPECT_EQ(combo.itemText(1), u"ZEF 202.00m  B1 1000mm ");

    combo.SelectItemData(keys["ZEF 20"]);
    // GetSelectedValue takes the column's number in the query, not its place in the {2, 5, 3} list
    // given to the fill. The type checks matter because callers get the same QVariant type from
    // both engines.
    const QVariant b1 = combo.GetSelectedValue(3);
    EXPECT_EQ(b1.typeId(), QMetaType::Short);
    EXPECT_EQ(b1.toInt(), 1000);
    const QVariant height = combo.GetSelectedValue(5);
    EXPECT_EQ(height.typeId(), QMetaType::Double);
    EXPECT_EQ(height.toDouble(), 2.0);
    EXPECT_EQ(combo.GetSelectedValue(2), QVariant(QStringLiteral("ZEF 20")));
    EXPECT_EQ(combo.GetSelectedValue(1).typeId(), QMetaType::Int);

    // No key is -7, so the selection is dropped, and the nothing value comes back even though the
    // query still has rows.
    combo.SelectItemData(-7);
    EXPECT_EQ(combo.GetSelectedValue(3), QVariant(-999.9));
}

TEST_P(CDAOComboEngines, DatesAndMoneyLookTheSameOnEveryEngine)
{
    CDataSource offers;
    ASSERT_TRUE(openTables(QStringLiteral("offerte"), offers));
    CDBOfferte offerSession;
    ASSERT_TRUE(offerSession.Open(offers));
    // PROGR serves twice here: it fixes the row order for the comparison, and as column 4 it is
    // the key of the items.
    ASSERT_TRUE(offerSession.ExecuteSQL(QStringLiteral("INSERT INTO OFFERTE (DataOfferta, CLIENTE, PROGR) VALUES (?, ?, ?)"),
                                        {QDate(2024, 3, 12), QStringLiteral("Rossi"), 1}));
    // A QVariant that has the type QDate but no value is bound as NULL, which gives a row without
    // a date.
    ASSERT_TRUE(offerSession.ExecuteSQL(QStringLiteral("INSERT INTO OFFERTE (DataOfferta, CLIENTE, PROGR) VALUES (?, ?, ?)"),
                                        {QVariant(QMetaType::fromType<QDate>()), QStringLiteral("Bianchi"), 2}));
    combo.OpenSession(&offers, 4, 1);
    ASSERT_TRUE(combo.OpenQuery(QStringLiteral("SELECT DataOfferta, CLIENTE, ANNO, PROGR FROM OFFERTE ORDER BY PROGR")));
    combo.FillFromRowset();
    // Dates show month first and with a time, so 12 March 2024 reads "03-12-2024 00:00:00". The
    // row with the NULL date shows the fixed text "#12-31-88#" instead of an empty item.
    EXPECT_EQ(texts(combo), (QStringList{"03-12-2024 00:00:00", "#12-31-88#"}));

    ASSERT_TRUE(offerSession.ExecuteSQL(QStringLiteral("INSERT INTO EXTRA_PREZZI (DESCR, PREZZO, IDOFFERTA) VALUES (?, ?, ?)"),
                                        {QStringLiteral("Transport"), QStringLiteral("12.5"), 3}));
    CDAOCombo prices;
    prices.OpenSession(&offers, 3, 1);
    ASSERT_TRUE(prices.OpenQuery(QStringLiteral("SELECT DESCR, PREZZO, IDOFFERTA FROM EXTRA_PREZZI ORDER BY IDOFFERTA")));
    // The label " ;" puts one blank before the price, and the blank that follows a labelled column
    // makes two. The amount itself adds nothing, which leaves "Transport" and two blanks.
    prices.FillFromRowset({1, 2}, {QString(), QStringLiteral(" ;")});
    // a money column is no text of the list
    EXPECT_EQ(texts(prices), QStringList{"Transport  "});
    EXPECT_EQ(prices.GetCurItemData(), 3);
}

TEST_P(CDAOComboEngines, TheListsOfADataSourceShareOneConnection)
{
    // Connection names are counted for the whole process. Taking the count after SetUp leaves the
    // fixture's own connections out of the difference.
    const qsizetype before = QSqlDatabase::connectionNames().size();
    std::vector<std::unique_ptr<CDAOCombo>> lists;
    for (int i = 0; i < 40; ++i) {
        lists.push_back(std::make_unique<CDAOCombo>());
        lists.back()->OpenSession(&catalogue);
    }
    EXPECT_LE(QSqlDatabase::connectionNames().size(), before + 1);
    // each keeps the rows of its own query
    ASSERT_TRUE(lists[0]->OpenQuery(QStringLiteral("SELECT IDMACCHINA, SIGLA FROM MACCHINE WHERE B1 >= ? ORDER BY SIGLA"), {1000}));
    // The second query opens before the first list is filled, so both sets of rows are pending at
    // once on the shared connection. Filling right after each query would not show whether one
    // disturbs the other.
    ASSERT_TRUE(lists[1]->OpenQuery(kModels));
    lists[0]->FillFromRowset();
    lists[1]->FillFromRowset();
    EXPECT_EQ(texts(*lists[0]), (QStringList{"ZEF 20", "ZEF 30"}));
    EXPECT_EQ(texts(*lists[1]), (QStringList{"ZEF 10", "ZEF 20", "ZEF 30"}));
    // The lists must go first, since closeAll is meant for connections that no session uses any
    // more.
    lists.clear();
    // what is left is at most the connection kept open for the next session
    IdleConnections::closeAll();
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), before);
}

TEST_P(CDAOComboEngines, QueriesTakeBoundValues)
{
    // Put into the SQL as plain text, the second value would close the quote and make the
    // condition true for each row, so "ZEF 10" would appear. Bound, it is only a name that no
    // model has, and the rows with B1 of 1000 and 1250 remain.
    combo.OpenSession(&catalogue);
    ASSERT_TRUE(combo.OpenQuery(QStringLiteral("SELECT IDMACCHINA, SIGLA FROM MACCHINE WHERE B1 >= ? OR SIGLA = ? "
                                               "ORDER BY NUMEROMACCHINA"),
                                {1000, QStringLiteral("x' OR '1'='1")}));
    combo.FillFromRowset();
    EXPECT_EQ(texts(combo), (QStringList{"ZEF 20", "ZEF 30"}));
}

TEST_F(CDAOComboQuery, NoRowsLeaveAnEmptyListWithNothingSelected)
{
    combo.OpenSession(&catalogue);
    // No width is below 0. A query without rows still counts as a success, so OpenQuery answers
    // true.
    ASSERT_TRUE(combo.OpenQuery(QStringLiteral("SELECT IDMACCHINA, SIGLA FROM MACCHINE WHERE B1 < ? ORDER BY SIGLA"), {0}));
    combo.FillFromRowset();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.GetCurItemData(), -1);
    EXPECT_TRUE(combo.GetCurText().isEmpty());
}

TEST_F(CDAOComboQuery, AFailedQueryIsShownAndEmptiesTheNextFill)
{
    combo.OpenSession(&catalogue);
    // A good query comes first, so the empty list at the end proves that the failed one discards
    // the earlier rows.
    ASSERT_TRUE(combo.OpenQuery(kModels));
    platform::MessageCapture capture;
    EXPECT_FALSE(combo.OpenQuery(QStringLiteral("SELECT IDMACCHINA, SIGLA FROM NO_SUCH_TABLE ORDER BY SIGLA")));
    EXPECT_FALSE(capture.messages().isEmpty());
    combo.FillFromRowset();
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(CDAOComboQuery, AColumnOutsideTheRowsIsAFillError)
{
    // The query has two columns and the text column is 9. Neither OpenSession nor OpenQuery
    // objects; the error comes up in FillFromRowset, as a single message and with no items added.
    combo.OpenSession(&catalogue, 1, 9);
    ASSERT_TRUE(combo.OpenQuery(QStringLiteral("SELECT IDMACCHINA, SIGLA FROM MACCHINE ORDER BY SIGLA")));
    platform::MessageCapture capture;
    combo.FillFromRowset();
    EXPECT_EQ(capture.texts(), QStringList{"Error in daocombo"});
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(CDAOComboQuery, ASecondOpenSessionChangesNothing)
{
    combo.OpenSession(&catalogue, 1, 2);
    // The columns are swapped here. If this call took effect, the first item would show its id as
    // text instead of "ZEF 10".
    combo.OpenSession(&catalogue, 2, 1);
    ASSERT_TRUE(combo.OpenQuery(kModels));
    combo.FillFromRowset();
    EXPECT_EQ(combo.itemText(0), u"ZEF 10");
    EXPECT_EQ(combo.GetCurItemData(), keys["ZEF 10"]);
}

INSTANTIATE_TEST_SUITE_P(Engines, CDAOComboEngines, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             // The engine's name becomes the suffix of the test name, so a failure
                             // tells which engine it came from. GoogleTest accepts only unique
                             // names of letters, digits and underscores here.
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace
