/*
 * Checks which models are offered for an air flow and a velocity limit, and the face velocity
 * behind that choice. The catalogue tests run on both SQLite and PostgreSQL: the fixture prepares
 * the sample databases and opens the machine database, ReadCatalogue reads the models from it, and
 * SelectModels then works on that list alone.
 */
#include "offer/StartModelList.h"

#include "OfferTablesFixture.h"
#include "app/AppDatabases.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

namespace {

class StartModelListCatalogue : public testing::TestWithParam<DbEngine>
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(databases);
        ASSERT_TRUE(databases.prepareSampleDatabases());
        ASSERT_TRUE(OpenDatabase(QStringLiteral("macchine"), source, databases.settings()));
        ASSERT_TRUE(appSessions().m_dbMacchine.Open(source));
    }
    // Runs before the fixture's members are destroyed, so the connections close while the test
    // databases still exist.
    void TearDown() override { CloseDatabases(); }

    TestDatabases databases{GetParam()};
    CDataSource source;
};

struct ListCase
{
    const char* what;
    int flow;
    double maxVelocity;
    QList<int> keys;
    QList<double> velocities;  // flow / inner face / 3600, worked out by hand from H1 x B1
};

} // namespace

TEST(StartModelList, FaceVelocityIsTheFlowThroughTheFace)
{
    // 10000 m3/h = 2.778 m3/s through 0.8 m2
    EXPECT_NEAR(CSizeSelection::FaceVelocity(10000, 800, 1000), 3.4722, 1e-4);
    // Height and width are swapped against the check above; the area, and so the velocity, stays
    // the same.
    EXPECT_EQ(QString::asprintf("%.2f", CSizeSelection::FaceVelocity(10000, 1000, 800)), QStringLiteral("3.47"));
}

TEST_P(StartModelListCatalogue, ListsOfSeveralFlows)
{
    const std::optional<QList<SizeSelectionModel>> catalogue = StartModelList::ReadCatalogue(appSessions().m_dbMacchine);
    ASSERT_TRUE(catalogue);
    ASSERT_EQ(catalogue->size(), 20);
    // The lists follow from three bounds. With a flow of 10000 and a limit of 1.5, listing starts
    // at model 8 (3.31, under 3.6) and stops at model 15, whose 1.17 is the first below 1.5 - 0.2;
    // of these eight the last five remain, 11 to 15.
    const QList<ListCase> cases{
        {"no flow", 0, 2.5, {}, {}},
        {"a negative flow", -5000, 2.5, {}, {}},
        {"every model at 3.6 m/s or more", 80000, 2.5, {}, {}},
        // 60000 m3/h: only the largest face (1.83 x 2.74 m) stays under 3.6 m/s
        {"fewer than five", 60000, 2.5, {20}, {3.32}},
        // 2.10 m/s is the first under 2.5 - 0.2 once four are listed
        {"the stop rule after four", 10000, 2.5, {8, 9, 10, 11}, {3.31, 2.81, 2.46, 2.10}},
        {"the last five", 10000, 1.5, {11, 12, 13, 14, 15}, {2.10, 1.81, 1.55, 1.35, 1.17}},
        {"models from 13 on", 20000, 2.5, {13, 14, 15, 16}, {3.11, 2.70, 2.33, 2.00}},
        {"the end of the table", 5000, 0.3, {16, 17, 18, 19, 20}, {0.50, 0.43, 0.37, 0.32, 0.28}},
    };
    for (const ListCase& c : cases) {
        const QList<SizeSelectionModel> list = StartModelList::SelectModels(*catalogue, c.flow, c.maxVelocity);
        QList<int> keys;
        for (const SizeSelectionModel& model : list)
            keys.append(model.key);
        EXPECT_EQ(keys, c.keys) << c.what;
        // A wrong key list does not end the test, so the shorter length keeps the index inside
        // both lists.
        for (int i = 0; i < std::min(list.size(), c.velocities.size()); ++i)
            EXPECT_NEAR(list[i].faceVelocity, c.velocities[i], 0.005) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, StartModelListCatalogue, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);
