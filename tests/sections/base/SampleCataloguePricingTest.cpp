#include "app/CZEFApp.h"
#include "platform/db/CCachedRecordset.h"
#include "platform/db/CRowset.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridLayoutFile.h"
#include "platform/db/ResultCodes.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/humidifiers/CUmidifVapore.h"

#include "support/FormChoices.h"
#include "support/OfferBackedUnit.h"
#include "support/SectionRow.h"
#include "support/SourceTree.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

// Sections of the sample catalogue priced by the program started on the sample databases. The
// expected totals are added up here from the sample rows the test reads itself.

namespace {

class SampleCataloguePricing : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
    }
    void TearDown() override { theApp.ExitInstance(); }

    // the texts of one column of a query on a database
    static QStringList Column(CDBCmdBase& database, const QString& sql)
    {
        QStringList texts;
        CRowset rows;
        EXPECT_TRUE(database.query(sql, {}, rows)) << qPrintable(sql);
        for (bool row = rows.moveFirst(); row; row = rows.moveNext())
            texts.append(rows.text(1));
        return texts;
    }

    struct Article
    {
        Currency price;
        double kgEach = 0.0;
    };
    static Article SamplePrice(const QString& code)
    {
        CRowset rows;
        EXPECT_TRUE(theApp.m_dbPrezzi.query(
            QStringLiteral("SELECT PREZZO, VALOREA FROM PREZZI WHERE CODINTERNO = ?"), {code}, rows));
        EXPECT_TRUE(rows.moveFirst()) << qPrintable(code);
        return {Currency::fromString(rows.text(1)), rows.toDouble(2)};
    }

    // the unit of SAMPLE 03: 880 × 720 mm, 780 × 520 mm inside
    void SizeAsSample03()
    {
        offer.EditUnit().m_nIdModel = 3;
        offer.EditUnit().m_dWidth = 880;
        offer.EditUnit().m_dHeight = 720;
        offer.EditUnit().m_nInnerWidth = 780;
        offer.EditUnit().m_nInnerHeight = 520;
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    OfferBackedUnit offer;
};

} // namespace

// Every article code of the sample accessories and priced sheet-metal pieces, and the door
// hardware, is in the price table; "-1" and formulas are no articles.
TEST_F(SampleCataloguePricing, EveryArticleOfTheSampleCatalogueHasAPrice)
{
    QStringList codes = Column(theApp.m_dbMacchine, QStringLiteral("SELECT CODPREZZO FROM ACCESSORI"));
    codes += Column(theApp.m_dbMacchine, QStringLiteral("SELECT CODPREZZO FROM LAMIERATI WHERE TIPO <> 2"));
    codes += QStringList{"MAN35", "MAN50", "CERNIERA"};
    int articles = 0;
    for (const QString& code : std::as_const(codes)) {
        if (code.isEmpty() || code == u"-1" || code.startsWith(u'='))
            continue;
        ++articles;
        EXPECT_EQ(theApp.m_pRsPrices.Seek(code), hresult::S_OK) << qPrintable(code);
    }
    EXPECT_GE(articles, 9);
    EXPECT_TRUE(codes.contains(u"-1"));
    EXPECT_TRUE(std::any_of(codes.cbegin(), codes.cend(), [](const QString& c) { return c.startsWith(u'='); }));
}

// A fan and a bag filter of SAMPLE 03 (880 × 720 mm), each with a door: the fan with its inlet
// diaphragm, a flexible joint, an outlet damper and four priced lifting lugs, the filter with its M5 bags priced by a formula of the
// face area. A unit 720 mm high takes 1 handle and 2 hinges; its 100 mm panels the "MAN50" handle.
TEST_F(SampleCataloguePricing, ASampleFanAndFilterArePricedEndToEnd)
{
    SizeAsSample03();
    offer.EditUnit().m_nPanelThicknessCode = 2;
    BuildSectionRow<CBaseSectGrid>(offer, {{21}, {11}});
    CBaseSect& fan = *offer.GetSection(0);
    CBaseSect& filter = *offer.GetSection(1);
    for (CBaseSect* section : {&fan, &filter}) {
        section->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        section->LoadSheetMetalPieces();
        section->ComputeSheetMetalArea();
        section->m_casing.door.hasHandles = section->m_casing.door.hasHinges = true;
    }
    fan.ApplyAccessoryValue(296, 9015, false);
    fan.ApplyAccessoryValue(56, 157, false);
    fan.ApplyAccessoryValue(57, 159, false);
    filter.ApplyAccessoryValue(252, 668, false);

    const QStringList lugCount = Column(theApp.m_dbMacchine,
                                        QStringLiteral("SELECT F15 FROM LAMIERATI WHERE CODPREZZO = 'GOLFARE'"));
    ASSERT_EQ(lugCount, QStringList{"4"});
    const Article lug = SamplePrice(QStringLiteral("GOLFARE"));
    const Currency handle = SamplePrice(QStringLiteral("MAN50")).price;
    const Currency hinge = SamplePrice(QStringLiteral("CERNIERA")).price;
    const Currency door = handle + hinge * 2;

    EXPECT_EQ(fan.Run(), 1);
    const Currency fanAccessories = SamplePrice(QStringLiteral("DIAFRAMMA")).price
        + SamplePrice(QStringLiteral("GIUNTOVENT")).price + SamplePrice(QStringLiteral("SERRVENT")).price;
    EXPECT_EQ(fan.m_price.total, fanAccessories + lug.price * 4 + door);
    const CQuotaLamiera& lugs = fan.m_price.sheetMetal[2];
    ASSERT_EQ(lugs.priceCode, u"GOLFARE");
    EXPECT_EQ(lugs.price, lug.price * 4);
    EXPECT_DOUBLE_EQ(lugs.weight, 4 * lug.kgEach);
    EXPECT_GT(lugs.weight, 0.0);
    EXPECT_EQ(lugs.description, u"Lifting lug (sample)");

    // 0.88 m × 0.72 m = 0.6336 m² at 16 a square metre: 10.1376, cut to cents
    EXPECT_EQ(Column(theApp.m_dbMacchine, QStringLiteral("SELECT CODPREZZO FROM ACCESSORI WHERE IDVALACCESSORIO = 668")),
              QStringList{"=@BASE@*@ALT@/1000000*16"});
    Currency total;
    filter.ComputePrice(total);
    EXPECT_EQ(total, Currency(10, 1300) + door);
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// Sections that have no price lines of their own still charge what a maker charges: the steam
// humidifier its variant's article (the electrode humidifier, 1450.00, by default; the
// high-pressure atomiser 2600.00), the UV lamp section its lamp (310.00), a second lamp (620.00)
// and then a door safety switch (85.00 more: 705.00), in SAMPLE 03.
TEST_F(SampleCataloguePricing, TheSteamHumidifierAndTheUvLampChargeTheirArticles)
{
    SizeAsSample03();
    BuildSectionRow(offer, {{17}, {32}});
    CBaseSect& humidifier = *offer.GetSection(0);
    CBaseSect& lamp = *offer.GetSection(1);
    lamp.m_state.loaded = false;
    lamp.LoadMachineData(3);
    for (CBaseSect* section : {&humidifier, &lamp}) {
        SaveChoicesAsTheForm(*section, section->LoadAccessoryCatalogue(theApp.m_pRsAccessories));
        section->ComputeSheetMetalArea();
        section->m_state.calculated = true;
    }
    // an atomiser is complete, and priced, only with its nozzle design done; a humidifier only
    // once calculated
    dynamic_cast<CUmidifVapore&>(humidifier).design.valid = true;
    dynamic_cast<CUmidifVapore&>(humidifier).duty.calculated = true;
    struct Case
    {
        const char* what;
        CBaseSect& section;
        int kind, value;   // -1: the default choice
        Currency expected;
    };
    const Case cases[] = {
        {"electrode steam humidifier", humidifier, -1, -1, Currency(1450, 0)},
        {"high-pressure atomiser", humidifier, 78, 606, Currency(2600, 0)},
        {"UV lamp", lamp, -1, -1, Currency(310, 0)},
        {"UV lamp with a second lamp", lamp, 310, 9020, Currency(620, 0)},
        {"and a door safety switch", lamp, 311, 9022, Currency(705, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.kind != -1)
            c.section.ApplyAccessoryValue(c.kind, c.value, false);
        ASSERT_TRUE(c.section.IsComplete());
        Currency total;
        c.section.ComputePrice(total);
        EXPECT_EQ(total, c.expected);
    }
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// A junction has no price of its own: joined at the works it charges nothing; joined on site it
// charges its joining kit (65.00), which its price detail lists under the choice's name.
TEST_F(SampleCataloguePricing, TheJunctionChargesOnlyItsJoiningKit)
{
    SizeAsSample03();
    BuildSectionRow(offer, {{10}, {25}, {21}});
    CBaseSect& junction = *offer.GetSection(1);
    ASSERT_EQ(junction.GetTypeCode(), 25);
    junction.LoadMachineData(3);
    SaveChoicesAsTheForm(junction, junction.LoadAccessoryCatalogue(theApp.m_pRsAccessories));
    ASSERT_EQ(junction.GetAccessoryValue(312), 9023) << "joined at the works by default";
    const struct
    {
        const char* what;
        int value;
        Currency expected;
        QStringList detail;  // the price detail's rows, column 3
    } cases[] = {
        {"joined at the works", 9023, Currency(0, 0), {}},
        {"joined on site", 9024, Currency(65, 0), {QStringLiteral("Joining kit for site assembly (sample)")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        junction.ApplyAccessoryValue(312, c.value, false);
        Currency total;
        junction.ComputePrice(total);
        EXPECT_EQ(total, c.expected);
        CCoreGrid detail;
        detail.SetParam(GridLayoutFile::Read(DataPath(QStringLiteral("/rpt/emptydmp.ogl"))));
        junction.FillDetailGrid(detail);
        QStringList rows;
        for (int row = 1; row <= detail.GetRowCount(); ++row)
            rows.append(detail.GetValueRowCol(row, 3));
        EXPECT_EQ(rows, c.detail) << qPrintable(rows.join(u'|'));
    }
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// The evaporative pack humidifier charges its pack and droplet separator by the face of SAMPLE 03
// (0.88 m × 0.72 m = 0.6336 m²) and its pump: with the catalogue's defaults, a 100 mm pack at
// 180.00 a square metre (114.048, cut to cents 114.04), a stainless separator at 90.00 (57.024:
// 57.02) and the recirculation pump (240.00); a 200 mm pack at 260.00 (164.736: 164.73) and mains
// water instead of the pump change those lines.
TEST_F(SampleCataloguePricing, ThePackHumidifierChargesItsPackSeparatorAndPump)
{
    SizeAsSample03();
    BuildSectionRow(offer, {{18}});
    CBaseSect& humidifier = *offer.GetSection(0);
    SaveChoicesAsTheForm(humidifier, humidifier.LoadAccessoryCatalogue(theApp.m_pRsAccessories));
    humidifier.ComputeSheetMetalArea();
    humidifier.m_state.calculated = true;
    dynamic_cast<CUmidificatore&>(humidifier).duty.calculated = true;
    ASSERT_TRUE(humidifier.IsComplete());

    const Currency pump(240, 0);
    const Currency separator(57, 200);
    struct Case
    {
        const char* what;
        int kind, value;   // the choice made before pricing; -1: the defaults
        Currency expected;
    };
    const Case cases[] = {
        {"the catalogue's defaults", -1, -1, Currency(114, 400) + separator + pump},
        {"a 200 mm pack", 118, 309, Currency(164, 7300) + separator + pump},
        {"mains water, no pump", 66, 181, Currency(164, 7300) + separator},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.kind != -1)
            humidifier.ApplyAccessoryValue(c.kind, c.value, false);
        Currency total;
        humidifier.ComputePrice(total);
        EXPECT_EQ(total, c.expected);
    }
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}
