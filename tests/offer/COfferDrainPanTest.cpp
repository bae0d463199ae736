/*
 * Checks the price and weight of a drain pan for each material against a real price database, once
 * per database engine. The fixture builds the schema with its sample rows and opens it as the
 * application's price session, which the offer reads by itself. Besides returning a price, the
 * call hands back the weight through a reference and fills the casing's two drain pan lengths and
 * one of its time records. The tests change or delete rows through the same session and then look
 * at all of these results.
 */
#include "offer/COffer.h"

#include "app/AppDatabases.h"
#include "platform/db/DatabaseSchema.h"
#include "production/CasingModel.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

namespace {

// The price database built by the program's scripts with its sample drain-pan rows, open as the
// application's price session. The sample rows (code, thickness mm, longest and second length
// mm, price a kg, work minutes): LAMZNBAC 1.0, 3000, 1500, 2.10, 18; LAMALLBAC 1.2, 3000, 1500,
// 6.40, 22; LAMINOXBAC 1.0, 3000, 1500, 7.90, 25.
class DrainPanPriceTest : public testing::TestWithParam<DbEngine>
{
protected:
    // The order is fixed: the database must exist before its schema is prepared, the schema before
    // the source is opened, and the source before the session. A failed step ends the set-up, so
    // the later ones do not run on a half-built database.
    void SetUp() override
    {
        databases = std::make_unique<TestDatabases>(GetParam());
        ZEF_REQUIRE_DATABASES(*databases);
        ASSERT_TRUE(DatabaseSchema::prepare(QStringLiteral("prezzi"), databases->settings()));
        ASSERT_TRUE(OpenDatabase(QStringLiteral("prezzi"), priceSource, databases->settings()));
        ASSERT_TRUE(Prices().Open(priceSource));
    }
    // The price session belongs to the application and outlives the fixture, so it is closed after
    // each test.
    void TearDown() override { CloseDatabases(); }

    // The session the offer itself reads, which is why a row changed here shows up in the next
    // price.
    static CDBCmdBase& Prices() { return appSessions().m_dbPrezzi; }

    // the two values of a row that only the time record keeps
    static void SetTimeValues(const QString& code, double value8, double value10)
    {
        // The values are bound by position, in the order of the question marks. A failure ends
        // this helper but not the calling test, which goes on with the failure recorded.
        ASSERT_TRUE(Prices().ExecuteSQL(
            QStringLiteral("UPDATE \"COMPONENTI STRUTTURA\" SET VALORE8 = ?, VALORE10 = ? WHERE Codice = ?"),
            {value8, value10, code}));
    }

    std::unique_ptr<TestDatabases> databases;
    CDataSource priceSource;
};

// Runs each test of the fixture once on SQLite and once on PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Engines, DrainPanPriceTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             // The engine's name becomes part of the test name, where gtest
                             // accepts letters, digits and underscores.
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace

// 2 m2 of drain pan: galvanised 1.0 x 2 x 7.8 = 15.6 kg at 2.10 = 32.76; aluminium
// 1.2 x 2 x 2.7 = 6.48 kg at 6.40 = 41.472, cut to 41.47; stainless 15.6 kg at 7.90 = 123.24.
TEST_P(DrainPanPriceTest, EachMaterialReadsItsRowAndWeighsByItsDensity)
{
    // Each material gets its own pair of values, so a record filled from the wrong row is noticed.
    SetTimeValues(QStringLiteral("LAMZNBAC"), 11.0, 12.0);
    SetTimeValues(QStringLiteral("LAMALLBAC"), 21.0, 22.0);
    SetTimeValues(QStringLiteral("LAMINOXBAC"), 31.0, 32.0);
    const struct
    {
        const char* what;
        int material;
        double weightKg;
        // Currency takes the whole part and the fraction in ten-thousandths: 32.76 is written (32,
        // 7600).
        Currency price;
        double thicknessMm;
        Currency pricePerKg;
        double value8;
        double value10;
        double minutes;
    } cases[] = {
        {"galvanised", 1, 15.6, Currency(32, 7600), 1.0, Currency(2, 1000), 11.0, 12.0, 18.0},
        {"aluminium", 2, 6.48, Currency(41, 4700), 1.2, Currency(6, 4000), 21.0, 22.0, 22.0},
        {"stainless", 3, 15.6, Currency(123, 2400), 1.0, Currency(7, 9000), 31.0, 32.0, 25.0},
        {"material 0 counts as galvanised", 0, 15.6, Currency(32, 7600), 1.0, Currency(2, 1000), 11.0, 12.0, 18.0},
        {"material 4 counts as galvanised", 4, 15.6, Currency(32, 7600), 1.0, Currency(2, 1000), 11.0, 12.0, 18.0},
    };
    for (const auto& c : cases) {
        COffer offer;
        // Cleared first, so the 3000 and 1500 expected below can only come from the call.
        offer.UnitCasing().m_nDrainPanSize2 = 0;
        offer.UnitCasing().m_nDrainPanSize3 = 0;
        // A weight no drain pan can have, to show that the call writes its result.
        double weightKg = -1.0;
        EXPECT_EQ(offer.GetDrainPanPrice(c.material, 2.0, weightKg), c.price) << c.what;
        EXPECT_NEAR(weightKg, c.weightKg, 1e-9) << c.what;
        EXPECT_EQ(offer.UnitCasing().m_nDrainPanSize2, 3000) << c.what;
        EXPECT_EQ(offer.UnitCasing().m_nDrainPanSize3, 1500) << c.what;
        const TempiStrut& times = offer.UnitCasing().m_arrStructureTimes.at(CasingModel::kDrainPanTimeIndex);
        EXPECT_EQ(times.thickness, c.thicknessMm) << c.what;
        EXPECT_EQ(times.maxLength, 3000) << c.what;
        EXPECT_EQ(times.secondLength, 1500) << c.what;
        EXPECT_EQ(times.pricePerKilogram, c.pricePerKg) << c.what;
        EXPECT_EQ(times.value8, c.value8) << c.what;
        EXPECT_EQ(times.value10, c.value10) << c.what;
        EXPECT_EQ(times.time, c.minutes) << c.what << ": the work minutes";
        // the other time records are not the drain pan's
        EXPECT_EQ(offer.UnitCasing().m_arrStructureTimes.at(CasingModel::kDrainPanTimeIndex - 1).thickness, 0.0) << c.what;
    }
}

TEST_P(DrainPanPriceTest, TheLengthsComeFromTheirOwnColumns)
{
    // The sample rows all have the lengths 3000 and 1500. Two new values in one row show that the
    // figures come from the database, each from its own column.
    ASSERT_TRUE(Prices().ExecuteSQL(
        QStringLiteral("UPDATE \"COMPONENTI STRUTTURA\" SET LUNGMAX = ?, LUNG2 = ? WHERE Codice = ?"),
        {2400, 1200, QStringLiteral("LAMINOXBAC")}));
    COffer offer;
    double weightKg = 0.0;
    offer.GetDrainPanPrice(3, 1.0, weightKg);
    EXPECT_EQ(offer.UnitCasing().m_nDrainPanSize2, 2400) << "the longest drain pan in one piece";
    EXPECT_EQ(offer.UnitCasing().m_nDrainPanSize3, 1200);
}

TEST_P(DrainPanPriceTest, AMaterialWithoutRowCostsNothingAndChangesNothing)
{
    // Removes the row of galvanised sheet, the material asked for below.
    ASSERT_TRUE(Prices().ExecuteSQL(QStringLiteral("DELETE FROM \"COMPONENTI STRUTTURA\" WHERE Codice = ?"),
                                    {QStringLiteral("LAMZNBAC")}));
    COffer offer;
    // Marker values: the record must still hold 9 and 7 afterwards, so a missing row neither fills
    // nor clears it.
    offer.UnitCasing().m_arrStructureTimes[CasingModel::kDrainPanTimeIndex].thickness = 9.0;
    offer.UnitCasing().m_arrStructureTimes[CasingModel::kDrainPanTimeIndex].time = 7.0;
    // The two lengths are noted as a new offer has them, whatever those defaults are, and compared
    // after the call.
    const qint32 longest = offer.UnitCasing().m_nDrainPanSize2;
    const qint32 second = offer.UnitCasing().m_nDrainPanSize3;
    double weightKg = -1.0;
    EXPECT_EQ(offer.GetDrainPanPrice(1, 2.0, weightKg), Currency());
    // The weight is the one result that does change: from the marker -1 to 0, so a caller never
    // adds up an old value.
    EXPECT_EQ(weightKg, 0.0);
    EXPECT_EQ(offer.UnitCasing().m_arrStructureTimes.at(CasingModel::kDrainPanTimeIndex).thickness, 9.0);
    EXPECT_EQ(offer.UnitCasing().m_arrStructureTimes.at(CasingModel::kDrainPanTimeIndex).time, 7.0);
    EXPECT_EQ(offer.UnitCasing().m_nDrainPanSize2, longest);
    EXPECT_EQ(offer.UnitCasing().m_nDrainPanSize3, second);
}
