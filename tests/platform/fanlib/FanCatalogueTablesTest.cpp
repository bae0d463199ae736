/*
 * Compares the shipped fan catalogue with the sample databases "macchine" and "prezzi". Set-up
 * creates the databases and loads the catalogue; the test then reads the tables into sets and maps
 * and looks up every fan and article in them. For EC fans and articles it also goes the other way,
 * so a row without a catalogue entry fails too.
 */
#include "platform/db/CDataSource.h"
#include "platform/fanlib/FanCatalogue.h"
#include "support/SourceTree.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <map>
#include <set>

using namespace fanlib;

namespace {

// The fan sections look catalogue rows up by what the fan engine answers: the sample databases
// hold a row for every fan the shipped catalogue can list.
class FanCatalogueTablesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(databases.ready()) << qPrintable(databases.problem());
        ASSERT_TRUE(databases.prepareSampleDatabases());
        FanCatalogue::LoadResult result;
        catalogue = FanCatalogue::load(DataPath(QStringLiteral("/database/comefri.json")), result);
        ASSERT_TRUE(catalogue);
    }
    void TearDown() override
    {
        // The queries live only inside their loops, so none still uses a connection when it is
        // removed.
        for (const QString& name : connections)
            QSqlDatabase::removeDatabase(name);
    }

    QSqlQuery query(const char* database, const QString& sql)
    {
        CDataSource source;
        EXPECT_TRUE(source.open(QString::fromLatin1(database), databases.settings()));
        // The number of connections so far makes the name unique: fan-tables-0, then fan-tables-1.
        // The name goes into the list for TearDown, and the returned query works on that
        // connection after source is gone.
        const QString name = QStringLiteral("fan-tables-%1").arg(connections.size());
        EXPECT_TRUE(source.connect(name, nullptr));
        connections.append(name);
        QSqlQuery q(QSqlDatabase::database(name));
        EXPECT_TRUE(q.exec(sql)) << qPrintable(sql);
        return q;
    }

    TestDatabases databases{DbEngine::SQLite};
    std::shared_ptr<const FanCatalogue> catalogue;
    QStringList connections;
};

TEST_F(FanCatalogueTablesTest, EveryFanHasItsLookUpRows)
{
    std::set<int> diameters;
    std::map<std::string, const CatalogueFan*> ec;
    for (const CatalogueFan& fan : catalogue->fans()) {
        diameters.insert(fan.diameterMm);
        // The pointer refers into the catalogue's own list and stays valid as long as the fixture
        // holds the catalogue.
        if (fan.ecMotor)
            ec[fan.modelCode] = &fan;
    }
    for (const CatalogueArticle& article : catalogue->articles())
        diameters.insert(article.sizeMm);

    std::map<int, double> kFactors;
    // SELECT * is read by position, so the table must keep the diameter in its first column and
    // the factor in its second.
    for (QSqlQuery q = query("macchine", QStringLiteral("SELECT * FROM KFACTOR")); q.next();)
        kFactors[q.value(0).toInt()] = q.value(1).toDouble();
    std::set<int> weights;
    for (QSqlQuery q = query("macchine", QStringLiteral("SELECT * FROM \"PESI VENTILATORI\"")); q.next();)
        weights.insert(q.value(0).toInt());
    std::set<int> prices;
    for (QSqlQuery q = query("prezzi", QStringLiteral("SELECT DIAMETRO FROM \"PREZZI VENTILATORI\"")); q.next();)
        prices.insert(q.value(0).toInt());
    for (const CatalogueFan& fan : catalogue->fans()) {
        // For a diameter without a row, operator[] gives 0, which cannot match a fan's nonzero
        // factor, so a missing row fails here as well.
        EXPECT_EQ(kFactors[fan.diameterMm], fan.kFactor) << fan.modelCode;
        EXPECT_TRUE(weights.contains(fan.diameterMm)) << fan.modelCode;
    }
    for (int d : diameters)
        EXPECT_TRUE(prices.contains(d)) << d;
    // K = 1603.5 D^2 (nozzle throat 0.68 D, C_d 0.95, standard air), whole numbers
    EXPECT_EQ(kFactors[400], 257);
    // 1603.5 x 1^2 is exactly a half and goes up to 1604; for 0.4 m, 1603.5 x 0.16 = 256.56 gives
    // the 257 above.
    EXPECT_EQ(kFactors[1000], 1604);

    int ecRows = 0;
    for (QSqlQuery q = query("macchine", QStringLiteral("SELECT * FROM INFOECP")); q.next(); ++ecRows) {
        const auto fan = ec.find(q.value(0).toString().toStdString());
        ASSERT_NE(fan, ec.end());
        // The table holds the motor current at 400 V, printed to about a hundredth of an ampere.
        EXPECT_NEAR(q.value(3).toDouble(), fan->second->ecMotor->currentA(400), 0.01);
    }
    EXPECT_EQ(ecRows, int(ec.size()));

    std::set<std::string> priced;
    for (QSqlQuery q = query("prezzi", QStringLiteral("SELECT CODINTERNO FROM PREZZI")); q.next();)
        priced.insert(q.value(0).toString().toStdString());
    for (const auto& [code, fan] : ec)
        EXPECT_TRUE(priced.contains(code)) << code;

    int articles = 0;
    // With flags of 0 or 1, a sum of 1 means that exactly one motor technology is marked for the
    // article.
    const QString flags = QStringLiteral("ACIE2basic + ACIE2premium + ACIE3basic + ACIE3premium + PMBLUEIE4 + ECBLUEIE3");
    for (QSqlQuery q = query("macchine", QStringLiteral("SELECT CODVENT, NOME, %1 FROM VENTZIEHL").arg(flags)); q.next(); ++articles) {
        const CatalogueArticle* article = catalogue->article(q.value(0).toString().toStdString());
        ASSERT_NE(article, nullptr);
        EXPECT_EQ(q.value(1).toString().toStdString(), article->type);
        EXPECT_EQ(q.value(2).toInt(), 1) << article->articleNo;
        EXPECT_TRUE(priced.contains(article->articleNo));
    }
    EXPECT_EQ(articles, int(catalogue->articles().size()));
}

} // namespace
