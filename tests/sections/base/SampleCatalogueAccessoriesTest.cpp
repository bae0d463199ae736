/*
 * Checks the accessory kinds, default choices and value lookups that CBaseSectGrid builds from the
 * sample catalogue. The fixture opens the databases, the catalogue connection and one cached
 * recordset of accessories. Each test then creates sections by type number, passes the recordset
 * to LoadAccessoryCatalogue and compares the returned kinds with the section's own state. Choices
 * can be read or changed only after that load, since it is what fills them.
 */
#include "app/AppGlobals.h"
#include "app/CAccessoriADOAccessor.h"
#include "platform/db/CCachedRecordset.h"
#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/CBaseSectGrid.h"
#include "support/ScopedSectionConfig.h"
#include "support/SourceTree.h"
#include "support/TestDatabases.h"

#include <QMap>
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
    // Each step uses what the one before it opened. A failed assertion returns from this function
    // only, but SetUp does nothing after calling it, and GoogleTest does not run the test body
    // after a fatal failure in SetUp.
    void Open(DbEngine engine)
    {
        databases = std::make_unique<TestDatabases>(engine);
        ZEF_REQUIRE_DATABASES(*databases);
        ASSERT_TRUE(databases->prepareSampleDatabases());
        ASSERT_TRUE(OpenDatabase(QStringLiteral("macchine"), source, databases->settings()));
        ASSERT_TRUE(catalogue.Open(source));
        ASSERT_TRUE(accessories.Open(catalogue, CAccessoriADOAccessor::CatalogueQuery()));
    }

    // Members are destroyed in reverse order, so the recordset goes before the connection it was
    // opened on, and the databases go last.
    std::unique_ptr<TestDatabases> databases;
    CDataSource source;
    CDBMacchine catalogue;
    CCachedRecordset accessories;
};

// Repeats its tests once per engine, taking the engine from the test parameter.
class SampleCatalogueAccessoriesTest : public SampleCatalogue, public testing::WithParamInterface<DbEngine>
{
protected:
    void SetUp() override { Open(GetParam()); }
};

// Tests on this fixture run on SQLite alone.
class SampleCatalogueAccessories : public SampleCatalogue
{
protected:
    void SetUp() override { Open(DbEngine::SQLite); }
};

INSTANTIATE_TEST_SUITE_P(Engines, SampleCatalogueAccessoriesTest,
                         testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             // GoogleTest accepts only letters, digits and underscores in this
                             // suffix, so the engine names must keep to them.
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace

// The cache's query runs on both engines; kinds that share an ORDER must not interleave.
TEST_P(SampleCatalogueAccessoriesTest, KindsSharingAnOrderStayWhole)
{
    // Section type 6, a chamber; the same number comes back in the recordset's filter at the end
    // of the test.
    CBaseSectGrid chamber(6);
    const QList<AccessoryKindRow> kinds = chamber.LoadAccessoryCatalogue(accessories);
    ASSERT_EQ(kinds.size(), 9) << "the empty section's length (227) is no chamber's";
    EXPECT_EQ(kinds[0].kind, 250);
    // QList equality includes order, so this also fixes the sequence in which the values are
    // offered: 477 comes after 662.
    EXPECT_EQ(kinds[0].values, (QList<qint32>{62, 473, 661, 662, 477}));
    EXPECT_EQ(kinds[0].defaultValue, 62);
    EXPECT_EQ(kinds[1].kind, 20);
    EXPECT_EQ(kinds[2].kind, 21);
    EXPECT_EQ(kinds[3].kind, 22);
    EXPECT_EQ(kinds[3].values, (QList<qint32>{56, 53}));
    EXPECT_EQ(kinds[4].kind, 23);
    EXPECT_EQ(kinds[4].values, (QList<qint32>{901, 55}));
    // the actuator, the rain grille, the side porthole and light, each with its "none" first
    for (int i = 5; i < 9; ++i) {
        // The index i - 5 picks the expected row: for i = 6 it is {38, 903, 87}, so kinds[6] must
        // be kind 38 with the values 903 and 87 and the default 903.
        const auto [kind, none, fitted] = std::array<std::tuple<int, int, int>, 4>{
            {{24, 902, 57}, {38, 903, 87}, {235, 626, 625}, {236, 629, 628}}}[size_t(i - 5)];
        EXPECT_EQ(kinds[i].kind, kind);
        EXPECT_EQ(kinds[i].values, (QList<qint32>{none, fitted})) << kind;
        EXPECT_EQ(kinds[i].defaultValue, none) << kind;
    }
    // Loading has already chosen the defaults, so 250 reads 62 before anything is applied. A kind
    // the section does not have reads -1.
    EXPECT_EQ(chamber.GetAccessoryValue(250), 62);
    EXPECT_EQ(chamber.GetAccessoryValue(227), -1);
    EXPECT_TRUE(chamber.IsDefaultAccessoryValue(250));
    // The text number is 510000 plus the value: 662 gives 510662.
    EXPECT_EQ(chamber.m_accessories.texts.value(662), 510662);
    // The load leaves its filter on the shared recordset.
    EXPECT_EQ(accessories.GetFilter(), "IDSEZIONE = 6");
}

TEST_F(SampleCatalogueAccessories, FanChoicesAndValueLookups)
{
    CBaseSectGrid fan(21);
    const QList<AccessoryKindRow> kinds = fan.LoadAccessoryCatalogue(accessories);
    ASSERT_GE(kinds.size(), 3);
    EXPECT_EQ(kinds[0].kind, 298);
    EXPECT_EQ(kinds[1].kind, 52) << "drop-down kinds before check boxes";
    // A reference into the list, which therefore has to stay alive and unchanged while it is used.
    const AccessoryKindRow& diaphragm = kinds.last();
    EXPECT_EQ(diaphragm.kind, 296);
    EXPECT_EQ(diaphragm.kindType, 1);
    // This kind has one value for ticked and one for cleared, and cleared is the default.
    EXPECT_EQ(diaphragm.tickedValue, 820);
    EXPECT_EQ(diaphragm.clearedValue, diaphragm.defaultValue);
    EXPECT_GE(diaphragm.defaultValue, 9001) << "a value of its own, no longer 819";
    // The cleared value is the one with an article code; the ticked value 820 carries "-1"
    // instead.
    EXPECT_EQ(fan.m_accessories.values.value(diaphragm.defaultValue).priceCode, "DIAFRAMMA");
    EXPECT_EQ(fan.m_accessories.values.value(820).priceCode, "-1");
    EXPECT_TRUE(fan.m_accessories.choices[296].printAlways);
    EXPECT_FALSE(fan.m_accessories.choices[298].printAlways);

    const int completeFan = fan.GetAccessoryValue(298);
    EXPECT_GE(completeFan, 9001) << "a value of its own, no longer 829";
    EXPECT_EQ(fan.m_accessories.values.value(completeFan).enables, "296");
    // Moves away from the default, whose entry enables kind 296, to 828, whose entry disables it.
    fan.ApplyAccessoryValue(298, 828, false);
    EXPECT_EQ(fan.GetAccessoryValue(298), 828);
    EXPECT_FALSE(fan.IsDefaultAccessoryValue(298));
    EXPECT_EQ(fan.m_accessories.values.value(828).disables, "296");
    EXPECT_EQ(fan.m_accessories.values.value(820).check, 1);
    // The 828 chosen above names 296 in its disables, yet replacing the value of 296 still takes
    // effect and returns 0.
    EXPECT_EQ(fan.ReplaceAccessoryValue(296, 820), 0);
    EXPECT_EQ(fan.GetAccessoryValue(296), 820);
    EXPECT_EQ(fan.GetAccessoryValue(250), -1) << "a chamber's kind is not the fan's";
}

// Every kind that the fan's rules, texts and drawings name, with the values they name and the
// default they expect. Kinds 57 and 119 also give the multi-zone section its arrangement (125 and
// 266), whose values the fan's rows list too.
TEST_F(SampleCatalogueAccessories, TheFanHasTheKindsAndValuesItsCodeNames)
{
    struct Kind
    {
        // The values in named must all be present. A loaded value that is not named is accepted
        // only from 9001 up.
        int kind;
        QList<qint32> named;
        int defaultValue;  // 0: any further sample value
    };
    const Kind expected[] = {
        {51, {146, 147, 437, 672}, 0}, {52, {148, 149}, 148},       {54, {154, 172, 733}, 733},
        {56, {157}, 0},                {57, {159, 160, 125}, 160},  {119, {310, 311, 266}, 0},
        {160, {412, 414}, 414},        {231, {612}, 0},             {257, {683, 684}, 0},
        {258, {685}, 0},               {259, {688}, 0},             {282, {791, 792}, 792},
        {283, {793, 794}, 794},        {284, {795, 796}, 796},      {285, {797, 798}, 798},
        {286, {799, 800}, 800},        {287, {801, 802}, 801},      {288, {803}, 803},
        {289, {}, 0},                  {290, {808, 809}, 809},      {291, {}, 0},
        {292, {}, 0},                  {293, {}, 0},                {294, {816}, 0},
        {295, {818, 819}, 818},        {296, {820}, 0},             {298, {828}, 0},
        {299, {829, 830}, 829},        {300, {}, 0},                {309, {869, 870}, 869},
    };
    CBaseSectGrid fan(21);
    // Keyed by kind for lookup, so a kind returned twice would be counted once here.
    QMap<int, AccessoryKindRow> kinds;
    for (const AccessoryKindRow& kind : fan.LoadAccessoryCatalogue(accessories))
        kinds.insert(kind.kind, kind);
    // The expected kinds are all different, so equal counts together with the contains check below
    // mean that the two sets match exactly, with no extra kind loaded.
    EXPECT_EQ(kinds.size(), int(std::size(expected)));
    for (const Kind& k : expected) {
        // Has to be fatal: operator[] on the next line would insert an empty row for a missing
        // kind.
        ASSERT_TRUE(kinds.contains(k.kind)) << k.kind;
        const AccessoryKindRow& row = kinds[k.kind];
        // Holds for kinds with no named values as well: kind 289 must still offer at least two,
        // both from 9001 up.
        EXPECT_GE(row.values.size(), 2) << k.kind;
        for (qint32 value : k.named)
            EXPECT_TRUE(row.values.contains(value)) << k.kind << " " << value;
        EXPECT_TRUE(row.values.contains(row.defaultValue)) << k.kind;
        // With 0 in the table, only the membership check above applies to the default.
        if (k.defaultValue) {
            EXPECT_EQ(row.defaultValue, k.defaultValue) << k.kind;
        }
        for (qint32 value : row.values) {
            EXPECT_TRUE(k.named.contains(value) || value >= 9001) << k.kind << " " << value;
            EXPECT_EQ(fan.m_accessories.texts.value(value), 510000 + value) << value;
        }
    }
    // the costly values are never a default: a default carries no price code into the section
    for (int costly : {157, 159, 816}) {
        EXPECT_NE(fan.m_accessories.values.value(costly).priceCode, "-1") << costly;
        // Finds the kind through the value's own entry, then checks that kind's default; 157, for
        // example, is listed under kind 56.
        EXPECT_NE(kinds[fan.m_accessories.values.value(costly).kind].defaultValue, costly) << costly;
    }
    EXPECT_EQ(fan.m_accessories.values.value(683).priceCode, "-1") << "the fan prices its inverter with the motor";
    EXPECT_EQ(fan.m_accessories.values.value(684).priceCode, "-1");
}

TEST_F(SampleCatalogueAccessories, HumidifierVariantsAndTheLampAndJunctionOptions)
{
    CBaseSectGrid humidifier(17);
    const QList<AccessoryKindRow> kinds = humidifier.LoadAccessoryCatalogue(accessories);
    ASSERT_EQ(kinds.size(), 2);
    // The default 209 is also the first value offered.
    EXPECT_EQ(kinds[0].values, (QList<qint32>{209, 210, 306, 558, 606}));
    EXPECT_EQ(humidifier.GetAccessoryValue(78), 209);
    EXPECT_EQ(kinds[1].kind, 80) << "the distributors' material";
    // the pack's and the nozzles' kinds, each with one default
    for (const auto& [type, expected] : {std::pair{18, QList<qint32>{118, 66, 68, 207, 247, 248}},
                                         std::pair{19, QList<qint32>{204, 71, 73, 203}}}) {
        // A new section for each type, loaded from the same recordset, so one load must not limit
        // what the next one finds.
        CBaseSectGrid section(type);
        QList<qint32> found;
        for (const AccessoryKindRow& kind : section.LoadAccessoryCatalogue(accessories)) {
            found.append(kind.kind);
            EXPECT_EQ(section.GetAccessoryValue(kind.kind), kind.defaultValue) << kind.kind;
            EXPECT_TRUE(kind.values.contains(kind.defaultValue)) << kind.kind;
        }
        // Compares order as well as content: for type 18, kind 118 must come before 66.
        EXPECT_EQ(found, expected) << type;
    }

    // the lamp's lamps and door switch, the junction's joining; the costly value never the default
    for (const auto& [type, expected] : {std::pair{32, QList<std::pair<qint32, qint32>>{{310, 9019}, {311, 9021}}},
                                         std::pair{25, QList<std::pair<qint32, qint32>>{{312, 9023}}}}) {
        CBaseSectGrid section(type);
        QList<std::pair<qint32, qint32>> found;
        for (const AccessoryKindRow& kind : section.LoadAccessoryCatalogue(accessories)) {
            // Pairs each kind with the choice in force right after loading, so type 32 must give
            // 310 with 9019 and 311 with 9021.
            found.append({kind.kind, section.GetAccessoryValue(kind.kind)});
            EXPECT_TRUE(section.m_accessories.values.value(kind.defaultValue).priceCode.isEmpty()) << kind.kind;
        }
        EXPECT_EQ(found, expected) << type;
    }
}

// The chamber's front and top dampers name symbols of their own; the sample symbols have them.
TEST_F(SampleCatalogueAccessories, ChamberSymbolNamesFromTheCatalogue)
{
    // The path is a global, put back on the last line. The checks in between are EXPECT, not
    // ASSERT, because a fatal one would return early and leave the changed path to later tests.
    const QString savedPath = g_DrawingsPath;
    g_DrawingsPath = DataPath(QStringLiteral("/DWG/"));
    ScopedSectionConfig config;
    for (int type : {6, 7}) {
        // Pads the type to two digits: 6 gives SEZ06.
        const QString base = QStringLiteral("SEZ%1").arg(type, 2, 10, QLatin1Char('0'));
        config[type].FILEGEN = base;
        CBaseSectGrid chamber(type);
        chamber.LoadAccessoryCatalogue(accessories);
        // The damper value decides the suffix: for type 6, value 62 gives SEZ06.emf, 661 gives
        // SEZ06F.emf and 662 gives SEZ06T.emf.
        for (const auto& [value, suffix] : {std::pair{62, ""}, std::pair{661, "F"}, std::pair{662, "T"}}) {
            chamber.ApplyAccessoryValue(250, value, false);
            // Has to follow the choice, since the file name depends on the value in force.
            chamber.UpdateSymbolName(false);
            EXPECT_EQ(chamber.m_symbol.fileName, base + QLatin1String(suffix) + QStringLiteral(".emf"));
            // A correct name alone is not enough; the picture must also have loaded from the
            // drawings folder.
            EXPECT_TRUE(chamber.m_symbol.picture.IsLoaded()) << qPrintable(chamber.m_symbol.fileName);
        }
    }
    CBaseSectGrid damperPart(27);
    damperPart.LoadAccessoryCatalogue(accessories);
    // The damper part, type 27, has kind 39 and starts on the value 90.
    EXPECT_EQ(damperPart.GetAccessoryValue(39), 90);
    g_DrawingsPath = savedPath;
}
