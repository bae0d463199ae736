#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "offer/COffer.h"
#include "platform/db/CRowset.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaSect.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"
#include "support/SamplePrice.h"

#include <gtest/gtest.h>

// Coil prices on the sample price table, the program started on the sample databases. Expected
// prices are read from the sample rows by the test itself.

namespace {

class CoilPrices : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
    }
    void TearDown() override { theApp.ExitInstance(); }

    // A rated water coil on a unit of SAMPLE 03, 1300 x 1000 mm outside, without accessories.
    CBatteriaSect& AddRatedCoil(int type = SectionType::HeatingWaterCoil)
    {
        offer.EditUnit().m_nIdModel = 3;
        offer.EditUnit().m_dWidth = 1300.0;
        offer.EditUnit().m_dHeight = 1000.0;
        offer.EditUnit().m_nInnerWidth = 1200;
        offer.EditUnit().m_nInnerHeight = 900;
        offer.EditUnit().m_nAirFlow = 8000;
        offer.EditUnit().m_nProfileSeries = 1;
        auto& coil = dynamic_cast<CBatteriaSect&>(*offer.CreateSection(type, -1));
        offer.RenumberSections(false);
        coil.LoadMachineData(offer.Unit().m_nIdModel);
        coil.rating.rows = 4;
        coil.rating.libraryPrice = 1234.5;
        return coil;
    }

    // column n of the sample discount row
    static double SampleDiscount(int column)
    {
        CRowset rows;
        EXPECT_TRUE(theApp.m_dbPrezzi.query(QStringLiteral("SELECT F%1 FROM SCONTI").arg(column), {}, rows));
        EXPECT_TRUE(rows.moveFirst());
        return rows.toDouble(1);
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
};

} // namespace

// Line 0 is the flange when the coil gets one, the coil's line follows. A millimetre connection
// (copper, refrigerant coils) never chooses a flange by its size, only glycol gives it one.
TEST_F(CoilPrices, TheFlangeArticleFollowsGlycolAndTheConnectionSize)
{
    const struct
    {
        const char* what;
        double glycolPercent;
        const char* connection;
        const char* flange;  // nullptr: no flange line; "": an empty flange line
    } cases[] = {
        {"1 1/4 with glycol", 20.0, "1 1/4\"", "FLANGIA4"},
        {"1 1/4 without glycol", 0.0, "1 1/4\"", nullptr},
        {"1 1/2 before 1", 20.0, "1 1/2\"", "FLANGIA5"},
        {"1\u00BD before 1", 20.0, "1\u00BD\"", "FLANGIA5"},
        {"1 with glycol", 20.0, "1\"", "FLANGIA3"},
        {"1/2 with glycol", 20.0, "1/2\"", "FLANGIA1"},
        {"\u00BE with glycol", 20.0, "\u00BE\"", "FLANGIA2"},
        {"2 1/2 before 2, no glycol", 0.0, "2 1/2\"", "FLANGIA7"},
        {"2 with an inch mark, no glycol", 0.0, "2\"", "FLANGIA6"},
        {"3 without glycol", 0.0, "3\"", "FLANGIA8"},
        {"4 without glycol", 0.0, "4\"", "FLANGIA9"},
        {"DN80 with glycol: no article", 20.0, "DN80", ""},
        {"DN80 without glycol", 0.0, "DN80", nullptr},
        {"copper 22 mm without glycol", 0.0, "22 mm", nullptr},
        {"copper 42 mm without glycol", 0.0, "42 mm", nullptr},
        {"copper 28 mm with glycol: no article", 20.0, "28 mm", ""},
    };
    CBatteriaSect& coil = AddRatedCoil();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        coil.inputs.glycolPct = c.glycolPercent;
        coil.rating.connectionSize = QString::fromUtf8(c.connection);
        coil.BuildPriceItems();
        ASSERT_EQ(coil.m_price.lines.size(), c.flange ? 2 : 1);
        if (c.flange) {
            const priceInfo& flange = coil.m_price.lines.first();
            const QString code = QString::fromLatin1(c.flange);
            EXPECT_EQ(flange.code, code);
            EXPECT_EQ(flange.price, code.isEmpty() ? Currency() : SamplePrice(code));
            EXPECT_EQ(flange.quantity, 1.0);
            if (code.isEmpty()) {
                EXPECT_EQ(flange.descriptionText, 0) << "a grown line";
            } else {
                EXPECT_GE(flange.descriptionText, 1) << "the article's text";
            }
        }
        const priceInfo& own = coil.m_price.lines.last();
        EXPECT_EQ(own.price, Currency::fromString(QStringLiteral("1234.50"))) << "neutral sample factors";
        EXPECT_EQ(own.quantity, 1.0);
        EXPECT_EQ(own.descriptionText, -1) << "a line built from a price";
    }
}

TEST_F(CoilPrices, TheCoilLineCarriesTheCoilFactorAndTheComponentOnlyFactor)
{
    CBatteriaSect& coil = AddRatedCoil();
    const std::array<double, 33> saved = g_Discounts;
    g_Discounts[25] = 0.75;
    g_Discounts[32] = 0.5;
    // 1234.5 × 0.75 = 925.875, cut to cents; loose: × 0.5 = 462.9375
    const struct
    {
        const char* what;
        qint32 componentOnly;
        const char* price;
    } cases[] = {{"in its casing", 0, "925.87"}, {"supplied loose", 1, "462.93"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        coil.options.suppliedLoose = c.componentOnly;
        coil.BuildPriceItems();
        ASSERT_EQ(coil.m_price.lines.size(), 1);
        EXPECT_EQ(coil.m_price.lines.last().price, Currency::fromString(QString::fromLatin1(c.price)));
    }
    g_Discounts = saved;
}

// A 2" cooling coil of the sample model priced as the unit prices it: the flange, the coil with
// the sample's coil factor, and the cooling coil's connection-flange piece, 2 × (1.3 m + 1.0 m)
// of FLANGIA9 by the metre.
TEST_F(CoilPrices, AWaterCoilIsPricedEndToEndOnTheSampleCatalogue)
{
    CBatteriaSect& coil = AddRatedCoil(SectionType::CoolingWaterCoil);
    coil.rating.connectionSize = QStringLiteral("2\"");
    coil.ComputeSheetMetalArea();
    Currency total;
    coil.ComputePrice(total);

    const Currency flange = SamplePrice(QStringLiteral("FLANGIA6"));
    const Currency coilLine = DoubleToCurrency(1234.5 * SampleDiscount(26));
    const Currency flangePiece = Currency::fromDouble(4.6 * CurrencyToDouble(SamplePrice(QStringLiteral("FLANGIA9"))));
    EXPECT_EQ(total, flange + coilLine + flangePiece);
    EXPECT_EQ(coil.m_price.total, total);
    EXPECT_TRUE(coil.HasOwnPriceLines()) << "not priced by its accessories only";

    coil.rating.rows = 0;
    coil.ComputePrice(total);
    EXPECT_EQ(total, Currency()) << "an unrated coil has no price yet";
}

TEST_F(CoilPrices, AMissingFlangeArticleLeavesTheCoilUnpriced)
{
    ASSERT_TRUE(theApp.m_dbPrezzi.ExecuteSQL(QStringLiteral("DELETE FROM PREZZI WHERE CODINTERNO = 'FLANGIA5'")));
    theApp.ExitInstance();
    ASSERT_TRUE(theApp.InitInstance());
    CBatteriaSect& coil = AddRatedCoil();
    coil.inputs.glycolPct = 30.0;
    coil.rating.connectionSize = QStringLiteral("1 1/2\"");
    Currency total;
    coil.ComputePrice(total);
    EXPECT_EQ(total, Currency::fromDouble(-1.0001));
}
