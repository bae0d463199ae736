/*
 * Tests what a section works out from its neighbours in a unit: whether it needs a profile toward
 * the fans, how much panel remains beside its door, how far its module reaches, and which profile
 * or joint lies at its start or end. The tests build a row of sections from type numbers, adjust
 * some of them through the switches of RuleSection, and ask the base class for its answer.
 * Configured lengths go in before the row is built, while flags, doors and casing values are set
 * on the finished sections. The neighbour kind tests also load their own rules into the recordset
 * shared by the application, so their fixture has to close it again.
 */
#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "platform/db/DatabaseSchema.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSectGrid.h"
#include "support/OfferBackedUnit.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

namespace {

// A section whose partition, fan form values and damper the test sets.
class RuleSection : public CBaseSectGrid
{
public:
    using CBaseSectGrid::CBaseSectGrid;

    // Answers for the end alone: a section marked as partitioned still reports no partition at its
    // start. The level 1 case in PartitionedSectionWithoutRules relies on this and expects 0.
    bool NeedsPartition(bool atEnd) override { return atEnd && partitioned; }
    bool IsFanReversed() const override { return reversed; }
    int GetFanArrangement() const override { return arrangement; }
    bool IsReturnFan() const override { return returnFan; }
    // The int argument is ignored, so the same damper value comes back whatever the base class
    // passes. The array is overwritten as a whole, with 0 as its second value.
    void GetDamperRect(std::array<double, 2>& values, int) override { values = {damper, 0.0}; }

    // With these defaults a section that a test leaves alone has no partition, no damper and an
    // unreversed fan that is not on the return side. A case therefore has to set just what
    // differs.
    bool partitioned = false;
    bool reversed = false;
    bool returnFan = false;
    int arrangement = 0;
    double damper = 0.0;
};

// Positions count from 1, as in the case tables, while GetSection counts from 0.
RuleSection& At(OfferBackedUnit& offer, int position)
{
    // The cast is unchecked: the row must have been built with BuildSectionRow<RuleSection>, and
    // the position must exist in it.
    return static_cast<RuleSection&>(*offer.GetSection(position - 1));
}

// One-letter names keep each row of the tables on a single line.
constexpr bool T = true;
constexpr bool F = false;

} // namespace

// --- Profile toward the fans ---------------------------------------------------------------------

TEST(CBaseSectNeighbours, ProfileTowardTheFans)
{
    struct Fan
    {
        int position;
        bool returnSide;
        bool reversed;
    };
    struct Case
    {
        const char* what;
        // Each entry gives a section type; a T as its second value marks the section that the case
        // texts call upper, and without it the section is lower.
        std::initializer_list<RowSection> row;
        bool vertical;
        int position;  // of the partitioned section
        // Fans are applied in this order, but what counts for the result is their position in the
        // row.
        std::initializer_list<Fan> fans;
        bool expected;
    };
    // In the rows without a split, a lower section follows supply fans and an upper one return
    // fans. A fan further on in the row calls for a profile when reversed, and a fan earlier in
    // the row when not reversed. With several fans the last one wins: reversed at 3 gives true,
    // then unreversed at 5 turns it back to false. With a mixing chamber between them, the same
    // two settings leave an upper section's answer true.
    const Case cases[] = {
        {"no split, supply fan after", {{10}, {13}, {21}, {10}}, F, 2, {{3, F, F}}, F},
        {"no split, supply fan after, reversed", {{10}, {13}, {21}, {10}}, F, 2, {{3, F, T}}, T},
        {"no split, supply fan before", {{10}, {21}, {10}, {13}}, F, 4, {{2, F, F}}, T},
        {"no split, the last fan decides", {{10}, {13}, {21}, {10}, {21}}, F, 2, {{3, F, T}, {5, F, F}}, F},
        {"no split, return fan, lower section", {{10}, {13}, {21}, {10}}, F, 2, {{3, T, T}}, F},
        {"no split, return fan, upper section", {{10}, {13, T}, {21}, {10}}, F, 2, {{3, T, F}}, F},
        {"no split, return fan, upper section, reversed", {{10}, {13, T}, {21}, {10}}, F, 2, {{3, T, T}}, T},
        {"no split, supply fan, upper section", {{10}, {13, T}, {21}, {10}}, F, 2, {{3, F, T}}, F},
        // a plate recuperator at index 3
        {"plate, return fan between section and split", {{10}, {13}, {21}, {22}, {10}}, F, 2, {{3, T, F}}, F},
        {"plate, return fan between, reversed", {{10}, {13}, {21}, {22}, {10}}, F, 2, {{3, T, T}}, T},
        {"plate, return fan before the section", {{21}, {13}, {10}, {22}, {10}}, F, 2, {{1, T, F}}, T},
        {"plate, upper section, supply fan reversed", {{10}, {13, T}, {21}, {22}, {10}}, F, 2, {{3, F, T}}, T},
        {"plate, upper section after the split", {{10}, {10}, {21}, {22}, {13, T}}, F, 5, {{3, T, T}}, T},
        // the section right before the split (position = split index) of a vertical unit
        {"vertical plate, upper section, return fan", {{21}, {13, T}, {22}, {10}, {10}}, T, 2, {{1, T, F}}, F},
        {"vertical plate, lower section, return fan", {{21}, {13}, {22}, {10}, {10}}, T, 2, {{1, T, F}}, T},
        // a rotary recuperator at index 3
        {"rotary, upper section, return fan", {{10}, {13, T}, {21}, {23}, {10}}, F, 2, {{3, T, F}}, T},
        {"vertical rotary, return fan before the section", {{21}, {13}, {10}, {23}, {10}}, T, 2, {{1, T, F}}, T},
        {"vertical rotary, return fan before, reversed", {{21}, {13}, {10}, {23}, {10}}, T, 2, {{1, T, T}}, F},
        // a mixing chamber at index 3
        {"mixing, lower section, supply fan", {{10}, {13}, {21}, {8}, {10}}, F, 2, {{3, F, T}}, F},
        {"mixing, upper section, supply fan reversed", {{10}, {13, T}, {21}, {8}, {10}}, F, 2, {{3, F, T}}, T},
        {"mixing, a true answer stays", {{10}, {13, T}, {21}, {8}, {21}}, F, 2, {{3, F, T}, {5, F, F}}, T},
    };
    for (const Case& c : cases) {
        // A new configuration and unit for each case keep the flags of one row out of the next.
        // The unit is declared second, so it is destroyed before the configuration it was built
        // under.
        ScopedSectionConfig config;
        OfferBackedUnit offer;
        offer.EditUnit().m_bVertical = c.vertical;
        BuildSectionRow<RuleSection>(offer, c.row);
        for (const Fan& fan : c.fans) {
            At(offer, fan.position).returnFan = fan.returnSide;
            At(offer, fan.position).reversed = fan.reversed;
        }
        RuleSection& section = At(offer, c.position);
        // 640 is an arbitrary nonzero length. It lets the check on GetProfileLength tell the
        // stored length from the 0 that is returned when no profile is needed.
        section.m_casing.profileLengthMm = 640.0;
        section.partitioned = true;
        EXPECT_EQ(section.NeedsProfile(), c.expected) << c.what;
        EXPECT_EQ(section.GetProfileLength({}), c.expected ? 640.0 : 0.0) << c.what;
        // Repeats the question with the same fans but no partition, which shows that the fans
        // alone never bring a profile in these rows.
        section.partitioned = false;
        EXPECT_FALSE(section.NeedsProfile()) << c.what << ", not partitioned";
    }
}

// --- Panel beside the door -------------------------------------------------------------------------

namespace {

// A unit whose doors are 560 mm wide and run the full length up to 1000 mm; no frame profile
// shortens the sections.
class PanelDifference : public testing::Test
{
protected:
    // Lengths must already be in config when this is called, as every test of the fixture does.
    void Build(std::initializer_list<RowSection> row)
    {
        offer.EditUnit().m_nProfileSeries = 0;
        BuildSectionRow<RuleSection>(offer, row);
        offer.UnitCasing().m_nFullDoorLimit = 1000;
        offer.UnitCasing().m_nDefaultDoorWidth = 560;
    }
    // The named settings are global and MinimumPanelAtTheModuleStart writes to them. The copy
    // taken here is put back in TearDown, which also runs after a failed check, so later tests see
    // the former values.
    void SetUp() override { m_savedSettings = g_NamedSettings; }
    void TearDown() override { g_NamedSettings = m_savedSettings; }

    ScopedSectionConfig config;
    OfferBackedUnit offer;

private:
    QHash<QString, double> m_savedSettings;
};

} // namespace

// Both lengths, 1000 and 600, are within the full door limit of 1000, so 1000 itself still counts
// as full length.
TEST_F(PanelDifference, NoPanelBesideAFullLengthDoor)
{
    config[10].LEN = 1000;
    config[11].LEN = 600;
    Build({{10}, {11}});
    EXPECT_EQ(At(offer, 1).GetMinPanelDifference(nullptr), 0);
    EXPECT_EQ(At(offer, 2).GetMinPanelDifference(nullptr), 0);
}

// Past 1050 mm: the door and 50 mm at a module end or a junction, else 100 mm.
TEST_F(PanelDifference, LongSectionsKeepAPanelBesideTheDoor)
{
    config[10].LEN = 1500;
    config[11].LEN = 1500;
    config[13].LEN = 1500;
    Build({{10}, {11}, {25}, {13}});
    // The first section neither closes its module nor stands before the junction, so it gives up
    // 100: 1500 - 560 - 100 = 840. The second gives up 50 and keeps 890.
    EXPECT_EQ(At(offer, 1).GetMinPanelDifference(nullptr), 1500 - 560 - 100);
    EXPECT_EQ(At(offer, 2).GetMinPanelDifference(nullptr), 1500 - 560 - 50) << "before a junction";
    EXPECT_EQ(At(offer, 4).GetMinPanelDifference(nullptr), 890) << "closes its module";
    // In production mode the fixed length replaces the configured one: 1200 - 560 - 100 = 540,
    // although LEN is still 1500.
    offer.EditSession().m_bProductionMode = true;
    At(offer, 1).m_casing.fixedLengthMm = 1200.0;
    At(offer, 2).m_casing.fixedLengthMm = 1500.0;
    EXPECT_EQ(At(offer, 1).GetMinPanelDifference(nullptr), 1200 - 560 - 100) << "the fixed length";
}

// Up to 1050 mm the door leaves the rest; a module's first section leaves no panel narrower than
// the catalogue's minimum.
TEST_F(PanelDifference, MinimumPanelAtTheModuleStart)
{
    config[10].LEN = 1040;
    config[11].LEN = 1040;
    Build({{10}, {11}, {13}});
    g_NamedSettings.insert(QStringLiteral("DIFFPANNELLOMINIMO"), 100.0);
    // 1040 - 560 - 50 = 430, which is above the minimum of 100 and stays as it is.
    EXPECT_EQ(At(offer, 1).GetMinPanelDifference(nullptr), 430);
    // With the minimum raised to 500, the 430 of the first section is too narrow and drops to 0
    // instead of being widened. The second section has the same 430 but keeps it, because the
    // minimum applies at the module's start.
    g_NamedSettings.insert(QStringLiteral("DIFFPANNELLOMINIMO"), 500.0);
    EXPECT_EQ(At(offer, 1).GetMinPanelDifference(nullptr), 0);
    EXPECT_EQ(At(offer, 2).GetMinPanelDifference(nullptr), 430) << "does not open its module";
}

// --- Module range ------------------------------------------------------------------------------

// Sections 500 mm long, junctions 300 mm, 100 mm panels; mode 1 counts up to the section itself,
// mode 0 up to the one before it.
TEST(CBaseSectNeighbours, ModuleRange)
{
    struct Case
    {
        const char* what;
        std::initializer_list<RowSection> row;
        int position;
        int mode;
        int group;
        int damperAt;  // position of a section with a damper of 300, 0 none
        // In order: the damper value, the second and third bounds of the section where the module
        // starts, and the length of the run. The first bound is not passed on: after a junction it
        // would be 10, yet 0 is expected.
        std::array<double, 4> expected;
    };
    // The bounds show which section was taken as the start: 510 is index 0, 520 index 1 and 530
    // index 2. After a junction it is the junction itself, after a plate the section behind it,
    // and a rotary does not start a module. A damper shortens the run but not the bounds: with one
    // at position 2 of four, just the two sections behind it count, 2 * 500 = 1000, and the bounds
    // still come from index 0.
    const Case cases[] = {
        {"no junction, side", {{10}, {11}, {13}}, 3, 1, 1, 0, {0, 510, 7, 50 + 1500}},
        {"no junction, plan, mode 0", {{10}, {11}, {13}}, 3, 0, 2, 0, {0, 510, 9, 50 + 1000}},
        {"after a junction", {{10}, {25}, {11}, {13}}, 4, 1, 1, 0, {0, 520, 17, 150 + 1000}},
        {"plate at the split", {{10}, {22}, {11}, {13}}, 4, 1, 1, 0, {0, 530, 27, 50 + 1000}},
        {"rotary at the split", {{10}, {23}, {11}, {13}}, 4, 1, 1, 0, {0, 510, 7, 50 + 2000}},
        {"damper, no junction", {{10}, {11}, {13}, {14}}, 4, 1, 1, 2, {300, 510, 7, -1 + 1000}},
        {"damper after a junction", {{10}, {25}, {11}, {13}}, 4, 1, 1, 3, {300, 520, 17, 150 + 500}},
    };
    for (const Case& c : cases) {
        ScopedSectionConfig config;
        config[25].LEN = 300;
        OfferBackedUnit offer;
        offer.EditUnit().m_nProfileSeries = 0;
        BuildSectionRow<RuleSection>(offer, c.row);
        for (int i = 0; i < offer.GetSectionCount(); ++i) {
            CBaseSect& section = *offer.GetSection(i);
            // Each index gets its own values, and side and plan differ in the third (7 against 9),
            // so a result taken from the wrong section or view cannot pass. The fourth bound, 2100
            // or 1400, must not appear in the result, since the run length takes its place.
            section.m_casing.sideBoundsMm = {10.0 * i, 510.0 + 10.0 * i, 7.0 + 10.0 * i, 2100.0};
            section.m_casing.planBoundsMm = {10.0 * i, 510.0 + 10.0 * i, 9.0 + 10.0 * i, 1400.0};
        }
        if (c.damperAt)
            At(offer, c.damperAt).damper = 300.0;
        std::array<double, 4> bounds{};
        At(offer, c.position).GetModuleRange(bounds, c.mode, c.group);
        EXPECT_EQ(bounds, c.expected) << c.what;
    }
}

// --- Neighbour kinds from the profile rules -----------------------------------------------------

namespace {

// The profile rules of the test alone in the application's cache. Sections are 500 mm long, the
// type-26 spacer 50 mm, the type-29 one 60 mm, the empty section 0 and the junction 100 mm.
class NeighbourKinds : public testing::Test
{
protected:
    // A failed ASSERT here ends SetUp, and GoogleTest then skips the test body but still calls
    // TearDown.
    void SetUp() override
    {
        databases = std::make_unique<TestDatabases>(DbEngine::SQLite);
        ZEF_REQUIRE_DATABASES(*databases);
        ASSERT_TRUE(DatabaseSchema::prepare(QStringLiteral("macchine"), databases->settings()));
        ASSERT_TRUE(OpenDatabase(QStringLiteral("macchine"), source, databases->settings()));
        CDBCmdBase& catalogue = appSessions().m_dbMacchine;
        ASSERT_TRUE(catalogue.Open(source));
        // Empties the table so that the rules below are the only ones, one per section type. An
        // expected kind can then be traced to a single rule.
        ASSERT_TRUE(catalogue.ExecuteSQL(QStringLiteral("DELETE FROM \"INFO DIVISIONI PANNELLI\"")));
        // Position -1 stands for the start of a section and -2 for its end. The formula of type 32
        // yields both: at position 2 it gives 2 - 3 = -1, at position 1 it gives 1 - 3 = -2. Types
        // missing here, such as 5 and 21, have no rule at all.
        const std::tuple<int, double, const char*, const char*> rules[] = {
            {13, 2.0, "-1", ""},            // a profile at the start
            {14, -5.0, "-1", ""},           // a joint with the section before
            {15, 2.0, "-2", "@SECPOS@>1"},  // a profile at the end, not at the unit's start
            {20, -5.0, "-2", ""},           // a joint with the section after
            {24, -2.0, "-2", ""},           // at the end, on the connection side
            {32, 2.0, "=@SECPOS@-3", ""},   // the start at position 2, the end at position 1
            {19, 6.0, "-2", ""},            // the bottom: no neighbour
        };
        int order = 0;
        for (const auto& [type, face, position, condition] : rules) {
            // ORDER is a reserved word in SQL and the table name contains spaces, so both need the
            // quotes.
            ASSERT_TRUE(catalogue.ExecuteSQL(
                QStringLiteral("INSERT INTO \"INFO DIVISIONI PANNELLI\" (IDSEZIONE, FACCIA, POSIZIONE, CONDIZIONE, "
                               "\"ORDER\", ORIZZONTALE, LUNGHEZZA, ALTEZZA, DIVISIONE, POSPARETE) "
                               "VALUES (?, ?, ?, ?, ?, 0, '0', '0', 0, '')"),
                {type, face, QString::fromLatin1(position), QString::fromLatin1(condition), ++order}));
        }
        ASSERT_TRUE(theApp.m_pRsPanelDivisions.Open(
            catalogue, QStringLiteral("SELECT * FROM \"INFO DIVISIONI PANNELLI\" ORDER BY IDSEZIONE, \"ORDER\", 1")));
        // The fields are bound to the application's shared accessor, through which the rows are
        // read, so binding has to follow opening.
        theApp.m_pRsPanelDivisions.Bind(theApp.m_accPanelDivisions);
        config[16].LEN = 0;
        config[25].LEN = 100;
        config[26].LEN = 50;
        config[29].LEN = 60;
    }
    void TearDown() override
    {
        // The recordset reads from the catalogue, so it is closed before the databases are.
        theApp.m_pRsPanelDivisions.Close();
        CloseDatabases();
    }

    // Members are destroyed in reverse order, so the data source goes before the test databases it
    // was opened on.
    std::unique_ptr<TestDatabases> databases;
    CDataSource source;
    ScopedSectionConfig config;
};

// Level 1 asks about the start of the section and level 2 about its end. The expected kind is 0
// for nothing, 1 for a profile, 2 for a joint and 10 for a profile on the opposite connection
// side.
struct NeighbourCase
{
    const char* what;
    std::initializer_list<RowSection> row;
    int position;
    int level;
    int expected;
    // Runs on the finished row, since it changes sections that must already exist. Left empty, it
    // is skipped, because calling an empty std::function throws.
    std::function<void(OfferBackedUnit&, RuleSection&)> adjust = {};
};

void ExpectNeighbourKinds(std::initializer_list<NeighbourCase> cases)
{
    for (const NeighbourCase& c : cases) {
        OfferBackedUnit offer;
        offer.EditUnit().m_nProfileSeries = 0;
        BuildSectionRow<RuleSection>(offer, c.row);
        RuleSection& section = At(offer, c.position);
        if (c.adjust)
            c.adjust(offer, section);
        EXPECT_EQ(section.GetNeighbourKind(c.level), c.expected) << c.what;
    }
}

} // namespace

// An end needs a usable neighbour as well as a rule. Type 15 closes with a profile before a plain
// section, but yields 0 at the end of the unit, before a junction or before a section not yet
// calculated. An empty section of length 0 does not break the row, unless nothing follows it.
// Between two sections the joint is reported once: type 14 alone gives 2, but 0 when type 20
// before it already makes the joint.
TEST_F(NeighbourKinds, RuleRows)
{
    ExpectNeighbourKinds({
        {"start of the unit", {{13}, {5}}, 1, 1, 0},
        {"end of the unit", {{5}, {15}}, 2, 2, 0},
        {"before a junction", {{5}, {15}, {25}, {5}}, 2, 2, 0},
        {"before an incomplete section", {{5}, {15}, {5}}, 2, 2, 0,
         [](OfferBackedUnit& offer, RuleSection&) { At(offer, 3).m_state.calculated = false; }},
        {"before an empty section at the end", {{5}, {15}, {16}}, 2, 2, 0},
        {"before an empty section", {{5}, {15}, {16}, {5}}, 2, 2, 1},
        {"the condition fails", {{15}, {5}}, 1, 2, 0},
        {"the condition holds", {{5}, {15}, {5}}, 2, 2, 1},
        {"a profile at the start", {{5}, {13}}, 2, 1, 1},
        {"after a junction", {{5}, {25}, {13}}, 3, 1, 0},
        {"after an empty section", {{5}, {16}, {13}}, 3, 1, 1},
        {"a joint", {{5}, {14}}, 2, 1, 2},
        {"a joint after a section that makes it", {{20}, {14}}, 2, 1, 0},
        {"a start after one that closes with a joint", {{20}, {13}}, 2, 1, 0},
        {"connection side on the inspection side", {{24}, {5}}, 1, 2, 1},
        {"connection side opposite", {{24}, {5}}, 1, 2, 10,
         [](OfferBackedUnit& offer, RuleSection&) { offer.EditUnit().m_nConnectionSide = 2; }},
        {"a formula position at the start", {{5}, {32}}, 2, 1, 1},
        {"a formula position at the end", {{32}, {5}}, 1, 2, 1},
        {"a bottom row", {{19}, {5}}, 1, 2, 0},
        {"no rows", {{5}, {5}}, 1, 2, 0},
    });
}

// A section of 50 mm or less is looked through: the start counts when the section before it
// closes with a profile of its own.
TEST_F(NeighbourKinds, NarrowSectionBeforeIsLookedThrough)
{
    // Exactly 50 mm is still looked through, 60 mm is not. Type 13 directly after type 20 gives 0
    // in RuleRows, but with the 50 mm spacer between them its start counts and gives 1.
    ExpectNeighbourKinds({
        {"50 mm after a plain section", {{5}, {26}, {13}}, 3, 1, 0},
        {"50 mm after a joint", {{20}, {26}, {13}}, 3, 1, 1},
        {"60 mm after a plain section", {{5}, {29}, {13}}, 3, 1, 1},
    });
}

// Without a rule a partitioned section closes with a profile unless its door reaches its end; a
// fan blowing against the row only when its door starts at 0.
TEST_F(NeighbourKinds, PartitionedSectionWithoutRules)
{
    // A value of -1 means that the door has no such edge. The inner lambda copies both numbers,
    // because it is called after this one has returned and its parameters are gone.
    const auto partitioned = [](int doorStart, int doorEnd) {
        return [doorStart, doorEnd](OfferBackedUnit&, RuleSection& section) {
            section.partitioned = true;
            section.m_casing.door.startMm = doorStart;
            section.m_casing.door.endMm = doorEnd;
        };
    };
    const auto fan = [](bool reversed, int arrangement, int doorStart) {
        return [=](OfferBackedUnit&, RuleSection& section) {
            section.partitioned = true;
            section.reversed = reversed;
            section.arrangement = arrangement;
            section.m_casing.door.startMm = doorStart;
        };
    };
    // Sections are 500 mm long: a door ending at 450 still gives a profile, one ending at 300 does
    // not. The door start matters for an upper fan that is not reversed and for a lower one that
    // is; both need it at 0, and -1 or 100 gives 0. Arrangements 2 and 3 lift this condition for
    // the upper fan.
    ExpectNeighbourKinds({
        {"no door", {{5}, {5}}, 1, 2, 1, partitioned(-1, -1)},
        {"no door, level 1", {{5}, {5}}, 2, 1, 0, partitioned(-1, -1)},
        {"not partitioned", {{5}, {5}}, 1, 2, 0},
        {"door to the end", {{5}, {5}}, 1, 2, 1, partitioned(0, 450)},
        {"door short of the end", {{5}, {5}}, 1, 2, 0, partitioned(0, 300)},
        {"door without an end", {{5}, {5}}, 1, 2, 0, partitioned(100, -1)},
        {"upper fan, door at 0", {{21, T}, {5, T}}, 1, 2, 1, fan(F, 0, 0)},
        {"upper fan, no door", {{21, T}, {5, T}}, 1, 2, 0, fan(F, 0, -1)},
        {"upper fan, arrangement 2, no door", {{21, T}, {5, T}}, 1, 2, 1, fan(F, 2, -1)},
        {"upper fan, arrangement 3, no door", {{21, T}, {5, T}}, 1, 2, 1, fan(F, 3, -1)},
        {"lower fan reversed, door at 0", {{21}, {5}}, 1, 2, 1, fan(T, 0, 0)},
        {"lower fan reversed, door at 100", {{21}, {5}}, 1, 2, 0, fan(T, 0, 100)},
        {"lower fan, no door", {{21}, {5}}, 1, 2, 1, fan(F, 0, -1)},
    });
}

// The formula function ISOMEGA asks the neighbours' rules: the next section's start (a joint,
// 2) and the previous section's end (a joint, 2).
TEST_F(NeighbourKinds, FormulasAskTheNeighboursRules)
{
    OfferBackedUnit offer;
    BuildSectionRow<RuleSection>(offer, {{20}, {5}, {14}});
    // The owner is of type 5 and has no rule, so the joints found here come from its neighbours of
    // type 20 and 14.
    CBaseSect& owner = At(offer, 2);
    const struct { const char* formula; double value; } cases[] = {
        {"ISOMEGA(1)", 1}, {"ISOMEGA(-1)", 0}, {"ISOMEGA(0)", 2}, {"ISOMEGA(2)", 1}, {"ISOMEGA(-2)", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(owner.EvaluateFormula(QString::fromLatin1(c.formula)), c.value) << c.formula;
    At(offer, 1).m_state.calculated = false;
    EXPECT_EQ(owner.EvaluateFormula(QStringLiteral("ISOMEGA(0)")), 2) << "the previous section's own rule";
    // Section 1 is still marked as not calculated from the step above. Marking the owner as well
    // turns ISOMEGA(-2) from 0 to 1.
    owner.m_state.calculated = false;
    EXPECT_EQ(owner.EvaluateFormula(QStringLiteral("ISOMEGA(-2)")), 1) << "no joint before an incomplete section";
}
