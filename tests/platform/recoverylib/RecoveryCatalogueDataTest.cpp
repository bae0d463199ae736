/*
 * Runs the selection engine over the sample catalogue's rows to show that the data gives usable
 * exchangers for the 20 sample models. The fixture prepares the sample databases and loads the
 * models; each test then reads one exchanger table, turns its rows into requests sized from the
 * model's height and width, and counts those that SelectRec accepts. Rows are matched to models by
 * the machine id in column 1.
 */
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CDataSource.h"
#include "platform/db/CRowset.h"
#include "platform/recoverylib/RecoveryLibrary.h"
#include "support/TestDatabases.h"

#include "RecoveryRequests.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace RecoveryRequests;

constexpr double kPanel = 50.0;

// Every sample model must find a heat wheel and a plate exchanger at the views' default limits;
// a model that does not needs other catalogue rows, not other engine constants.
class RecoveryCatalogueData : public testing::Test
{
protected:
    void SetUp() override
    {
        // The steps build on each other: the databases must exist before they are opened, and the
        // source must be open before the catalogue uses it. A failed ASSERT here keeps the test
        // body from running.
        ASSERT_TRUE(databases.ready());
        ASSERT_TRUE(databases.prepareSampleDatabases());
        ASSERT_TRUE(OpenDatabase(QStringLiteral("macchine"), source, databases.settings()));
        ASSERT_TRUE(catalogue.Open(source));
        ASSERT_TRUE(catalogue.query(QStringLiteral("SELECT * FROM MACCHINE ORDER BY IDMACCHINA"), {}, models));
        ASSERT_EQ(models.rowCount(), 20);
    }

    // Members are destroyed in reverse order, so the rowset and the command go before the source,
    // and the source before the databases.
    TestDatabases databases{DbEngine::SQLite};
    CDataSource source;
    CDBCmdBase catalogue;
    CRowset models;
};

TEST_F(RecoveryCatalogueData, EveryModelFindsAWheelAtTwoAndAHalfMetresPerSecond)
{
    CRowset wheels;
    ASSERT_TRUE(catalogue.query(QStringLiteral("SELECT * FROM RECUPERATORE_ROTATIVO ORDER BY IDMacchina"), {}, wheels));
    std::map<int, std::vector<double>> diameters;
    for (bool row = wheels.moveFirst(); row; row = wheels.moveNext()) {
        // Columns 2 to 13 hold up to twelve diameters, and the first zero ends the list: 1200,
        // 1400, 0 gives two.
        for (int column = 2; column <= 13 && wheels.toShort(column) != 0; ++column)
            diameters[wheels.toLong(1)].push_back(wheels.toShort(column));
    }
    for (bool row = models.moveFirst(); row; row = models.moveNext()) {
        const int model = models.toLong(1);
        const double height = models.toLong(8);
        const double width = models.toLong(9);
        const std::vector<double>& list = diameters[model];
        ASSERT_GE(list.size(), 6u) << model;
        int accepted = 0;
        for (double d : list) {
            // Face area from mm² to m², then m³/s to m³/h: a 1000 by 1000 mm model gets 2.5 * 1 *
            // 3600 = 9000 m³/h.
            RecSelInput in = wheel(d, 2.5 * height * width / 1e6 * 3600.0, kWinter, 0.0);
            in[RecIn::MaxPressureDrop] = 150.0;
            in[RecIn::MinEfficiency] = 67.0;
            in[RecIn::FreeHeight] = 2.0 * height + 2.0 * kPanel;
            in[RecIn::CasingWidth] = std::max(width + kPanel, d + 220.0);
            if (RecoveryLibrary::SelectRec(in) == 1)
                ++accepted;
        }
        EXPECT_GE(accepted, 1) << "model " << model;
    }
}

TEST_F(RecoveryCatalogueData, EveryModelFindsAPlateAtTwoMetresPerSecond)
{
    CRowset plates;
    ASSERT_TRUE(catalogue.query(QStringLiteral("SELECT * FROM RECUPERATORE_STATICO ORDER BY IDMacchina"), {}, plates));
    std::map<int, int> rows;
    std::map<int, int> accepted;
    std::map<int, double> width;
    std::map<int, double> height;
    for (bool row = models.moveFirst(); row; row = models.moveNext()) {
        height[models.toLong(1)] = models.toLong(8);
        width[models.toLong(1)] = models.toLong(9);
    }
    for (bool row = plates.moveFirst(); row; row = plates.moveNext()) {
        const int model = plates.toLong(1);
        EXPECT_TRUE(plates.text(5).endsWith(u"(sample)"));
        // pack length: installation width, extension length base and extra length
        const double length = plates.toShort(9) + plates.toShort(29) + plates.toShort(28);
        // Unlike the wheel request, the flow is given in m³/s: 1000 by 1000 mm at 2 m/s is 2.0.
        RecSelInput in = plate(plates.toShort(8), length, 2.0 * height[model] * width[model] / 1e6, kWinter);
        in[RecIn::MaxPressureDrop] = 250.0;
        in[RecIn::MinEfficiency] = 60.0;
        ++rows[model];
        if (RecoveryLibrary::SelectRec(in) > 0)
            ++accepted[model];
    }
    for (const auto& [model, count] : rows) {
        EXPECT_GE(count, 2) << model;
        EXPECT_LE(count, 4) << model;
        EXPECT_GE(accepted[model], 1) << "model " << model;
    }
    // The loop above sees only models that have a plate row; this count catches a model with none.
    EXPECT_EQ(rows.size(), 20u);
}

} // namespace
