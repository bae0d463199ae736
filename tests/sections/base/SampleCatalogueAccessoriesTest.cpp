#include "app/AppGlobals.h"
#include "app/CAccessoriADOAccessor.h"
#include "platform/db/CCachedRecordset.h"
#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/CBaseSectGrid.h"
#include "support/ScopedSectionConfig.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <tuple>

namespace {

// Sections fill their accessories from the sample catalogue's accessory cache, as the accessory
// grid of their form does.
class SampleCatalogue : public testing::Test
{
protected:
    void Open(DbEngine engine)
    {
        databases = std::make_unique<TestDatabases>(engine);
        ZEF_REQUIRE_DATABASES(*databases);
        ASSERT_TRUE(databases->prepareSampleDatabases());
        ASSERT_TRUE(OpenDatabase(QStringLiteral("macchine"), source, databases->settings()));
        ASSERT_TRUE(catalogue.Open(source));
        ASSERT_TRUE(accessories.Open(catalogue, CAccessoriADOAccessor::CatalogueQuery()));
    }

    std::unique_ptr<TestDatabases> databases;
    CDataSource source;
    CDBMacchine catalogue;
    CCachedRecordset accessories;
};

class SampleCatalogueAccessoriesTest : public SampleCatalogue, public testing::WithParamInterface<DbEngine>
{
protected:
    void SetUp() override { Open(GetParam()); }
};

class SampleCatalogueAccessories : public SampleCatalogue
{
protected:
    void SetUp() override { Open(DbEngine::SQLite); }
};

INSTANTIATE_TEST_SUITE_P(Engines, SampleCatalogueAccessoriesTest,
                         testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace

// The cache's query runs on both engines; kinds that share an ORDER must not interleave.
TEST_P(SampleCatalogueAccessoriesTest, KindsSharingAnOrderStayWhole)
{
    CBaseSectGrid chamber(6);
    const QList<AccessoryKindRow> kinds = chamber.LoadAccessoryCatalogue(accessories);
    ASSERT_EQ(kinds.size(), 10);
    EXPECT_EQ(kinds[0].kind, 227);
    EXPECT_EQ(kinds[0].values, (QList<qint32>{605, 607, 604}));
    EXPECT_EQ(kinds[0].defaultValue, 607);
    EXPECT_EQ(kinds[1].kind, 250);
    EXPECT_EQ(kinds[1].values, (QList<qint32>{62, 473, 661, 662, 477}));
    EXPECT_EQ(kinds[1].defaultValue, 62);
    EXPECT_EQ(kinds[2].kind, 20);
    EXPECT_EQ(kinds[3].kind, 21);
    EXPECT_EQ(kinds[4].kind, 22);
    EXPECT_EQ(kinds[4].values, (QList<qint32>{56, 53}));
    EXPECT_EQ(kinds[5].kind, 23);
    EXPECT_EQ(kinds[5].values, (QList<qint32>{901, 55}));
    // the actuator, the rain grille, the side porthole and light, each with its "none" first
    for (int i = 6; i < 10; ++i) {
        const auto [kind, none, fitted] = std::array<std::tuple<int, int, int>, 4>{
            {{24, 902, 57}, {38, 903, 87}, {235, 626, 625}, {236, 629, 628}}}[size_t(i - 6)];
        EXPECT_EQ(kinds[i].kind, kind);
        EXPECT_EQ(kinds[i].values, (QList<qint32>{none, fitted})) << kind;
        EXPECT_EQ(kinds[i].defaultValue, none) << kind;
    }
    EXPECT_EQ(chamber.GetAccessoryValue(250), 62);
    EXPECT_EQ(chamber.GetAccessoryValue(227), 607);
    EXPECT_TRUE(chamber.IsDefaultAccessoryValue(250));
    EXPECT_EQ(chamber.m_mapAccessoryTexts.value(662), 510662);
    EXPECT_EQ(accessories.GetFilter(), "IDSEZIONE = 6");
}

TEST_F(SampleCatalogueAccessories, FanChoicesAndValueLookups)
{
    CBaseSectGrid fan(21);
    const QList<AccessoryKindRow> kinds = fan.LoadAccessoryCatalogue(accessories);
    ASSERT_EQ(kinds.size(), 3);
    EXPECT_EQ(kinds[0].kind, 298);
    EXPECT_EQ(kinds[1].kind, 52) << "drop-down kinds before check boxes";
    EXPECT_EQ(kinds[2].kind, 296);
    EXPECT_EQ(kinds[2].kindType, 1);
    EXPECT_EQ(kinds[2].tickedValue, 820);
    EXPECT_EQ(kinds[2].clearedValue, 819);
    EXPECT_TRUE(fan.m_mapAccessories[296].printAlways);
    EXPECT_FALSE(fan.m_mapAccessories[298].printAlways);

    EXPECT_EQ(fan.GetAccessoryValue(298), 829);
    fan.ApplyAccessoryValue(298, 828, false);
    EXPECT_EQ(fan.GetAccessoryValue(298), 828);
    EXPECT_FALSE(fan.IsDefaultAccessoryValue(298));
    EXPECT_EQ(fan.m_mapAccessoryValues.value(828).disables, "296");
    EXPECT_EQ(fan.m_mapAccessoryValues.value(820).check, 1);
    EXPECT_EQ(fan.ReplaceAccessoryValue(296, 820), 0);
    EXPECT_EQ(fan.GetAccessoryValue(296), 820);
    EXPECT_EQ(fan.GetAccessoryValue(250), -1) << "a chamber's kind is not the fan's";
}

TEST_F(SampleCatalogueAccessories, HumidifierVariantsAndSectionsWithoutAccessories)
{
    CBaseSectGrid humidifier(17);
    const QList<AccessoryKindRow> kinds = humidifier.LoadAccessoryCatalogue(accessories);
    ASSERT_EQ(kinds.size(), 2);
    EXPECT_EQ(kinds[0].values, (QList<qint32>{209, 210, 306, 558, 606}));
    EXPECT_EQ(humidifier.GetAccessoryValue(78), 209);
    EXPECT_EQ(kinds[1].kind, 80) << "the distributors' material";
    // the pack's and the nozzles' kinds, each with one default
    for (const auto& [type, expected] : {std::pair{18, QList<qint32>{118, 66, 68, 207, 247, 248}},
                                         std::pair{19, QList<qint32>{204, 71, 73, 203}}}) {
        CBaseSectGrid section(type);
        QList<qint32> found;
        for (const AccessoryKindRow& kind : section.LoadAccessoryCatalogue(accessories)) {
            found.append(kind.kind);
            EXPECT_EQ(section.GetAccessoryValue(kind.kind), kind.defaultValue) << kind.kind;
            EXPECT_TRUE(kind.values.contains(kind.defaultValue)) << kind.kind;
        }
        EXPECT_EQ(found, expected) << type;
    }

    CBaseSectGrid lamp(32);
    EXPECT_TRUE(lamp.LoadAccessoryCatalogue(accessories).isEmpty());
    EXPECT_TRUE(lamp.m_mapAccessories.isEmpty());
}

// The chamber's front and top dampers name symbols of their own; the sample symbols have them.
TEST_F(SampleCatalogueAccessories, ChamberSymbolNamesFromTheCatalogue)
{
    const QString savedPath = g_DrawingsPath;
    g_DrawingsPath = QStringLiteral(ZEF_DATA_DIR "/DWG/");
    ScopedSectionConfig config;
    for (int type : {6, 7}) {
        const QString base = QStringLiteral("SEZ%1").arg(type, 2, 10, QLatin1Char('0'));
        config[type].FILEGEN = base;
        CBaseSectGrid chamber(type);
        chamber.LoadAccessoryCatalogue(accessories);
        for (const auto& [value, suffix] : {std::pair{62, ""}, std::pair{661, "F"}, std::pair{662, "T"}}) {
            chamber.ApplyAccessoryValue(250, value, false);
            chamber.UpdateSymbolName(false);
            EXPECT_EQ(chamber.m_strSymbolFileName, base + QLatin1String(suffix) + QStringLiteral(".emf"));
            EXPECT_TRUE(chamber.m_emfSymbol.IsLoaded()) << qPrintable(chamber.m_strSymbolFileName);
        }
    }
    CBaseSectGrid damperPart(27);
    damperPart.LoadAccessoryCatalogue(accessories);
    EXPECT_EQ(damperPart.GetAccessoryValue(39), 90);
    g_DrawingsPath = savedPath;
}
