/*
 * Tests where a section puts frame profiles on the faces of its casing module, where modules
 * break, and how inspection doors and side accessories are laid out. Plain tests build a row in
 * ProfileUnit and call one section method. Fixture tests load rule rows into the application's
 * shared cache first, then run ComputeFrameProfiles and compare the module's profiles. A module's
 * length serves as the running x position, so profiles are placed from its value at the call. Door
 * results stay in the section's m_casing, and AddFrameParts needs them, so it comes after
 * ComputeFrameProfiles.
 */
#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "platform/db/DatabaseSchema.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "production/svilPann.h"
#include "support/FaceProfiles.h"
#include "support/FakeUnit.h"
#include "support/TestArtefacts.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// A one-level row of loaded test sections, kept in the offer's own row (the fan rules walk it),
// whose net height and width the test sets; the unit is 2099 mm high.
class ProfileUnit : public OfferBackedUnit
{
public:
    ProfileUnit()
    {
        // These limits drive the expected numbers below: a door is 560 mm wide unless its section
        // is short enough for a full-length door, and a module over 2060 mm counts as too long.
        UnitCasing().m_nDefaultDoorWidth = 560;
        UnitCasing().m_nFullDoorLimit = 1000;
        EditFigures().m_nMaxModuleLength = 2060;
    }
    FakeSection& Add(int typeCode, double length = 500.0)
    {
        // The offer creates a section of its own first, so that the row has a slot; the fake then
        // takes that slot over. Replacing rather than only storing the fake keeps rules that walk
        // the offer's row on the same objects as the test.
        CreateSection(typeCode, -1);
        auto section = std::make_unique<FakeSection>(typeCode, length);
        section->m_pUnit = this;
        section->m_state.loaded = true;
        // The reference is taken before the pointer is moved away. It stays valid because the move
        // hands over ownership without moving the section itself.
        FakeSection& added = *section;
        ReplaceSectionAt(GetSectionCount() - 1, std::move(section));
        // The lists depend on the row, so they are rebuilt after each added section; a test that
        // changes placement later has to rebuild them again.
        RebuildJunctionInspectionLists();
        return added;
    }
    // Positions count from 1 and the offer's row from 0. The cast holds because Add puts a
    // FakeSection into each slot it creates.
    FakeSection& At(int position) { return static_cast<FakeSection&>(*GetSection(position - 1)); }

    // All sections lie on one level: the lower row ends at the last section, and -1 stands for no
    // upper row.
    int GetLowerLastPos() const override { return GetSectionCount(); }
    int GetFrontUpperLastPos() const override { return -1; }
    // The height varies with the position asked for; position 99 gives the 2099 mm named above.
    // The net sizes are the same for every position and can be changed by a test at any time.
    double GetHeight(int position) const override { return 2000.0 + position; }
    double GetNetHeight(int) const override { return netHeight; }
    double GetNetWidth(int) const override { return netWidth; }

    double netHeight = 2500.0;
    double netWidth = 1400.0;
};

// A module whose running position (the module start x of its current section) is given.
infoPannelliSezione ModuleAt(double start)
{
    // Sections read the length as the x where they begin, so a module starting at 1000 puts an
    // offset of 100 at x 1100.
    infoPannelliSezione module;
    module.length = start;
    return module;
}

// Last value of an expected profile, after its face, x, y and length: H for a profile lying along
// the face, V for the others, including the cross profiles on top and bottom.
constexpr bool H = true;
constexpr bool V = false;

// The unit's kind and its second-unit switch; with a split, the third section starts the second
// unit; 40 mm frame profiles.
void SecondUnitBeside(ProfileUnit& unit, int unitKind, bool secondUnitSwitch, bool split)
{
    // The row needs at least three sections, because the split is marked on position 3. Kind 1 is
    // the monobloc in the cases below and kind 0 a unit divided by panels; only a monobloc with
    // both the switch and the split gets longer cross profiles.
    unit.EditRow().m_nUnitKind = unitKind;
    unit.UnitCasing().m_bSecondUnitFaceShift = secondUnitSwitch;
    unit.At(3).m_place.doubleUnit = split;
    unit.EditUnit().m_nProfileSeries = 1;
}

} // namespace

// --- Profile height and neighbours ------------------------------------------------------------

TEST(CBaseSectFrameProfiles, ProfileHeightStopsAtTheDoorLimitBesideNoChamberOrCoil)
{
    struct Case
    {
        const char* what;
        int type;
        int nextType;
        double netHeight;
        double expected;
    };
    // The height is the net height capped at 1870 mm. The cap is lifted when the section or the
    // next one is a mixing chamber (6), or the next one is a water coil (3); an electric heater
    // (5) leaves it in place.
    const Case cases[] = {
        {"low unit", 10, 10, 1500.0, 1500.0},
        {"at the limit", 10, 10, 1870.0, 1870.0},
        {"tall unit", 10, 10, 2500.0, 1870.0},
        {"a mixing chamber itself", 6, 10, 2500.0, 2500.0},
        {"before a water coil", 10, 3, 2500.0, 2500.0},
        {"before a mixing chamber", 10, 6, 2500.0, 2500.0},
        {"before an electric heater", 10, 5, 2500.0, 1870.0},
    };
    for (const Case& c : cases) {
        ProfileUnit unit;
        unit.netHeight = c.netHeight;
        unit.Add(c.type);
        unit.Add(c.nextType);
        EXPECT_EQ(unit.At(1).GetProfileHeight(), c.expected) << c.what;
    }
}

// A joint puts one profile on each side wall (net height) and on the top and the bottom (net
// width), at the section's end, start or an offset inside it.
TEST(CBaseSectFrameProfiles, NeighbourProfiles)
{
    struct Case
    {
        const char* what;
        std::vector<int> row;
        int position;
        int a;
        double expectedX;  // -1: nothing added
    };
    // The value a is a place code or an offset: -2 is the end, less the 50 mm profile (1000 + 500
    // - 50 = 1450), -1 is the start, and 300 is counted from the start. At either end a joint
    // needs a neighbour that is not a junction (25).
    const Case cases[] = {
        {"end, before a filter", {10, 11}, 1, -2, 1000.0 + 450.0},
        {"end, before a junction", {10, 25}, 1, -2, -1.0},
        {"end, last of the unit", {10}, 1, -2, -1.0},
        {"start, first of the unit", {10, 11}, 1, -1, -1.0},
        {"start, after a filter", {10, 11}, 2, -1, 1000.0},
        {"start, after a junction", {25, 11}, 2, -1, -1.0},
        {"offset", {10, 11}, 1, 300, 1300.0},
    };
    for (const Case& c : cases) {
        ProfileUnit unit;
        for (int type : c.row)
            unit.Add(type);
        infoPannelliSezione module = ModuleAt(1000.0);
        // AddNeighbourProfiles is called directly here, so the start that ComputeFrameProfiles
        // would otherwise record in the section is set by hand.
        unit.At(c.position).m_casing.moduleStartXMm = 1000.0;
        unit.At(c.position).AddNeighbourProfiles(module, c.a);
        if (c.expectedX < 0.0) {
            EXPECT_TRUE(Profiles(module).empty()) << c.what;
            continue;
        }
        const double x = c.expectedX;
        const std::vector<Profile> expected{
            {1, x, 0, 2500, V}, {3, x, 0, 2500, V}, {4, x, 0, 1400, V}, {5, x, 0, 1400, V}};
        EXPECT_EQ(Profiles(module), expected) << c.what;
    }
}

// An empty neighbour stops a joint at the end, except for a fan; a section of 50 mm or less
// needs a next section.
TEST(CBaseSectFrameProfiles, NeighbourProfilesPastEmptyAndShortSections)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, double>> row;
        int position;
        int a;
        std::size_t expected;
    };
    // The row's second value is the length, and 0 makes the section empty. The spacer cases use an
    // offset of 20 inside 50 mm, so they show that a short section needs a following section that
    // is no junction even for a joint inside it.
    const Case cases[] = {
        {"an empty next section", {{10, 500}, {16, 0}, {11, 500}}, 1, -2, 0},
        {"a fan before an empty section", {{21, 500}, {16, 0}, {11, 500}}, 1, -2, 4},
        {"a 50-mm spacer at the unit's end", {{10, 500}, {26, 50}}, 2, 20, 0},
        {"a 50-mm spacer before a filter", {{10, 500}, {26, 50}, {11, 500}}, 2, 20, 4},
        {"a 50-mm spacer before a junction", {{10, 500}, {26, 50}, {25, 100}}, 2, 20, 0},
    };
    for (const Case& c : cases) {
        ProfileUnit unit;
        for (const auto& [type, length] : c.row)
            unit.Add(type, length);
        infoPannelliSezione module;
        unit.At(c.position).AddNeighbourProfiles(module, c.a);
        EXPECT_EQ(Profiles(module).size(), c.expected) << c.what;
    }
}

// --- Intermediate profile ------------------------------------------------------------------------

// Over a net height of 1870 mm the module's first section carries a horizontal profile at 1870
// mm on the inspection side, as far as the first junction, or 50 mm short of a coil.
TEST(CBaseSectFrameProfiles, IntermediateProfileAboveTheDoorLimit)
{
    struct Case
    {
        const char* what;
        std::vector<int> row;
        double netHeight;
        int inspectionSide;
        std::vector<Profile> expected;
    };
    // The expected length is the module start plus the sections up to the stop: 200 + 500 + 500 =
    // 1200, or 1150 before a coil. Inspection side 1 puts the profile on face 1 and side 2 on face
    // 3. A net height of exactly 1870 is not above the limit, and a coil in first place leaves no
    // room to run.
    const Case cases[] = {
        {"to a coil", {10, 11, 3}, 2500.0, 1, {{1, 200, 1870, 200 + 500 + 500 - 50, H}}},
        {"to a junction", {10, 11, 25, 13}, 2500.0, 1, {{1, 200, 1870, 200 + 500 + 500, H}}},
        {"to the unit's end", {10, 11}, 2500.0, 2, {{3, 200, 1870, 200 + 500 + 500, H}}},
        {"at the limit", {10, 11}, 1870.0, 1, {}},
        {"a coil opens the module", {3, 11}, 2500.0, 1, {}},
    };
    for (const Case& c : cases) {
        ProfileUnit unit;
        unit.netHeight = c.netHeight;
        unit.EditUnit().m_nInspectionSide = c.inspectionSide;
        for (int type : c.row)
            unit.Add(type);
        infoPannelliSezione module = ModuleAt(200.0);
        unit.At(1).AddIntermediateProfile(module);
        EXPECT_EQ(Profiles(module), c.expected) << c.what;
    }
    // The second section gets nothing although the unit is tall enough, so a module cannot carry
    // the profile twice.
    ProfileUnit unit;
    unit.Add(10);
    unit.Add(11);
    infoPannelliSezione module;
    unit.At(2).AddIntermediateProfile(module);
    EXPECT_TRUE(Profiles(module).empty()) << "does not open its module";
}

// --- Module breaks --------------------------------------------------------------------------------

TEST(CBaseSectFrameProfiles, ModuleBreakAfter)
{
    struct Case
    {
        const char* what;
        double length;
        std::vector<std::pair<int, double>> next;  // type and length of the sections after
        double moduleLength;
        int count;
        bool vertical;
        bool returnFan;
        bool expected;
    };
    // Length alone breaks the module from 2280 mm on, provided a section that is no junction
    // follows. A plate recuperator (22) breaks it at any length, also behind a plenum under 50 mm.
    // A fan (21) breaks it when the module is over 2060 mm and holds at least one section; a
    // return fan needs a count of 2 and a silencer (20) a count of 3.
    const Case cases[] = {
        {"2280 mm before a junction", 2280.0, {{25, 100}}, 0, 0, false, false, false},
        {"2280 mm before a coil", 2280.0, {{3, 500}}, 0, 0, false, false, true},
        {"2279 mm before a coil", 2279.0, {{3, 500}}, 0, 0, false, false, false},
        {"2280 mm, last of the unit", 2280.0, {}, 0, 0, false, false, false},
        {"before a plate recuperator", 500.0, {{22, 1500}}, 0, 0, false, false, true},
        {"before a type-8 chamber, vertical unit", 500.0, {{8, 800}}, 0, 0, true, false, true},
        {"before a type-8 chamber, horizontal unit", 500.0, {{8, 800}}, 0, 0, false, false, false},
        {"short plenum looked through", 500.0, {{24, 40}, {22, 1500}}, 0, 0, false, false, true},
        {"50-mm plenum stays", 500.0, {{24, 50}, {22, 1500}}, 0, 0, false, false, false},
        {"fan, module too long", 500.0, {{21, 900}}, 2100, 1, false, false, true},
        {"fan, module fits", 500.0, {{21, 900}}, 2060, 1, false, false, false},
        {"fan, first in the module", 500.0, {{21, 900}}, 2100, 0, false, false, false},
        {"return fan, count 1", 500.0, {{21, 900}}, 2100, 1, false, true, false},
        {"return fan, count 2", 500.0, {{21, 900}}, 2100, 2, false, true, true},
        {"silencer, count 2", 500.0, {{20, 900}}, 2100, 2, false, false, false},
        {"silencer, count 3", 500.0, {{20, 900}}, 2100, 3, false, false, true},
    };
    for (const Case& c : cases) {
        ProfileUnit unit;
        unit.EditUnit().m_bVertical = c.vertical;
        unit.Add(10, c.length);
        for (const auto& [type, length] : c.next)
            unit.Add(type, length);
        // The flag belongs to the section after the break, so it can be set only once the whole
        // row exists.
        if (c.returnFan)
            unit.At(2).returnFan = true;
        EXPECT_EQ(unit.At(1).IsModuleBreakAfter(c.moduleLength, c.count), c.expected) << c.what;
    }
}

// --- Profile rules --------------------------------------------------------------------------------

namespace {

// One row of "INFO DIVISIONI PANNELLI" for the type under test (13).
struct Rule
{
    // The defaults describe a vertical profile without condition, offset in height, division or
    // partition wall, so a case names only what it changes. Position, length, height and wall are
    // texts because a rule may hold a formula such as "=@LEN@/2".
    double face;
    const char* position;
    const char* condition = "";
    int horizontal = 0;
    const char* length = "0";
    const char* height = "0";
    int division = 0;
    const char* wall = "";
};

struct RuleCase
{
    const char* what;
    std::initializer_list<Rule> rules;
    std::vector<Profile> expected;
    // By default the section under test is the middle one, with a neighbour on each side. A case
    // that drops the last section makes it the module's end, and one that drops the first makes it
    // the unit's start; position must then follow the row.
    std::vector<std::pair<int, double>> row = {{10, 500}, {13, 500}, {11, 500}};
    int position = 2;
    std::function<void(ProfileUnit&)> adjust = {};
};

// The query sorts by section type and then by the order column, so rules reach the section in the
// order in which a test lists them.
const QString kRuleQuery
    = QStringLiteral("SELECT * FROM \"INFO DIVISIONI PANNELLI\" ORDER BY IDSEZIONE, \"ORDER\", 1");

// The sample catalogue's rules, or the rules of the test alone, in the application's cache;
// rows of loaded sections 500 mm long whose module starts at 1000 mm, 2500 mm high and 1400 mm
// wide.
class FrameProfiles : public testing::Test
{
protected:
    void SetUp() override
    {
        // The databases must be prepared before the source is opened, and the source before the
        // rule rows are read. Binding comes last, because the accessors refer to the open record
        // set.
        databases = std::make_unique<TestDatabases>(DbEngine::SQLite);
        ZEF_REQUIRE_DATABASES(*databases);
        ASSERT_TRUE(DatabaseSchema::prepare(QStringLiteral("macchine"), databases->settings()));
        ASSERT_TRUE(OpenDatabase(QStringLiteral("macchine"), source, databases->settings()));
        ASSERT_TRUE(appSessions().m_dbMacchine.Open(source));
        ASSERT_TRUE(theApp.m_pRsPanelDivisions.Open(appSessions().m_dbMacchine, kRuleQuery));
        theApp.m_pRsPanelDivisions.Bind(theApp.m_accPanelDivisions);
    }
    void TearDown() override
    {
        // The record set reads from the catalogue connection, so it is closed before the databases
        // are.
        theApp.m_pRsPanelDivisions.Close();
        CloseDatabases();
    }

    void UseRules(std::initializer_list<Rule> rules)
    {
        CDBCmdBase& catalogue = appSessions().m_dbMacchine;
        // The set is closed while its table is rewritten, then opened and bound again, so that the
        // cache holds the new rows instead of the catalogue's. An empty list leaves no rules, and
        // then only built-in profiles such as door jambs can appear. The helper returns void
        // because the ASSERT macros leave it with a plain return.
        theApp.m_pRsPanelDivisions.Close();
        ASSERT_TRUE(catalogue.ExecuteSQL(QStringLiteral("DELETE FROM \"INFO DIVISIONI PANNELLI\"")));
        int order = 0;
        for (const Rule& r : rules) {
            // Each row is stored for type 13 with a rising order number, so the other sections of
            // a test row add nothing from these rules.
            ASSERT_TRUE(catalogue.ExecuteSQL(
                QStringLiteral("INSERT INTO \"INFO DIVISIONI PANNELLI\" (IDSEZIONE, FACCIA, POSIZIONE, "
                               "CONDIZIONE, \"ORDER\", ORIZZONTALE, LUNGHEZZA, ALTEZZA, DIVISIONE, POSPARETE) "
                               "VALUES (13, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {r.face, QString::fromLatin1(r.position), QString::fromLatin1(r.condition), ++order,
                 r.horizontal, QString::fromLatin1(r.length), QString::fromLatin1(r.height), r.division,
                 QString::fromLatin1(r.wall)}));
        }
        ASSERT_TRUE(theApp.m_pRsPanelDivisions.Open(catalogue, kRuleQuery));
        theApp.m_pRsPanelDivisions.Bind(theApp.m_accPanelDivisions);
    }

    // The profiles the section at that position adds to a module starting at 1000 mm.
    infoPannelliSezione Compute(ProfileUnit& unit, int position)
    {
        infoPannelliSezione module = ModuleAt(1000.0);
        // The module is returned by value; the door and the start x are left in the section, where
        // a test can still read them from the unit.
        unit.At(position).ComputeFrameProfiles(module);
        return module;
    }

    void ExpectProfiles(const RuleCase& c);

    std::unique_ptr<TestDatabases> databases;
    CDataSource source;
};

void FrameProfiles::ExpectProfiles(const RuleCase& c)
{
    UseRules(c.rules);
    ProfileUnit unit;
    for (const auto& [type, length] : c.row)
        unit.Add(type, length);
    // The adjustment runs after the row is complete because it addresses sections by position, and
    // before the lists are rebuilt because it may move sections to the upper row.
    if (c.adjust)
        c.adjust(unit);
    unit.RebuildJunctionInspectionLists();
    EXPECT_EQ(Profiles(Compute(unit, c.position)), c.expected) << c.what;
}

} // namespace

TEST_F(FrameProfiles, RuleRows)
{
    // Codes place a row relative to the inspection side or on a fixed face. Code 2 goes to face 1,
    // code 3 to face 2, and 5 and 6 to top and bottom, faces 4 and 5. Code -1 follows the
    // inspection side, capped at 1870 mm unless a coil is near, and -3 takes the opposite side at
    // net height. With code 3 an offset of 100 lands at 1000 + 500 + 100 = 1600.
    const RuleCase cases[] = {
        {"condition 0", {{2, "100", "0"}}, {}},
        {"condition 1", {{2, "100", "1"}}, {{1, 1100, 0, 2500, V}}},
        {"a formula position", {{2, "=@LEN@/2"}}, {{1, 1250, 0, 2500, V}}},
        {"end of the module's last section", {{2, "-2"}, {-1, "-2"}, {2, "500"}}, {},
         {{10, 500}, {13, 500}}},
        {"end before a filter", {{2, "-2"}}, {{1, 1450, 0, 2500, V}}},
        {"a division row at the end", {{2, "-2", "", 0, "0", "0", 1}}, {{1, 1500, 0, 2500, V}}},
        {"end before a junction", {{2, "-2"}, {-1, "-2"}}, {}, {{10, 500}, {13, 500}, {25, 100}, {11, 500}}},
        {"horizontal -3", {{-3, "100", "", 1, "300", "200"}}, {}},
        {"horizontal -1 and 1",
         {{-1, "100", "", 1, "300", "200"}, {1, "100", "", 1, "300", "200"}},
         {{0, 100, 200, 300, H}, {1, 1100, 200, 300, H}}},
        {"inspection side 1", {{-1, "100"}, {-3, "-2"}}, {{1, 1100, 0, 1870, V}, {3, 1450, 0, 2500, V}}},
        {"inspection side 2", {{-1, "100"}, {-3, "-2"}}, {{1, 1450, 0, 2500, V}, {3, 1100, 0, 1870, V}},
         {{10, 500}, {13, 500}, {11, 500}}, 2, [](ProfileUnit& u) { u.EditUnit().m_nInspectionSide = 2; }},
        {"-1 beside a coil keeps the net height", {{-1, "100"}}, {{1, 1100, 0, 2500, V}},
         {{10, 500}, {13, 500}, {3, 500}}},
        {"-2 inside lands on the inspection side", {{-2, "100"}}, {{1, 1100, 0, 2500, V}},
         {{10, 500}, {13, 500}, {11, 500}}, 2, [](ProfileUnit& u) { u.EditUnit().m_nConnectionSide = 2; }},
        {"-2 at the end on the connection side", {{-2, "-2"}}, {{3, 1450, 0, 2500, V}},
         {{10, 500}, {13, 500}, {11, 500}}, 2, [](ProfileUnit& u) { u.EditUnit().m_nConnectionSide = 2; }},
        {"face code 3 from the far end", {{3, "100", "", 0, "0", "40"}}, {{2, 1600, 40, 2500, V}}},
        {"top and bottom take the net width", {{5, "100"}, {6, "200"}},
         {{4, 1100, 0, 1400, V}, {5, 1200, 0, 1400, V}}},
        // a monobloc unit whose second unit stands beside the first: the cross profiles reach
        // into the shared frame by (2 x 40 - 50) / 2 = 15 mm
        {"a monobloc's second unit beside the first", {{5, "100"}, {6, "200"}},
         {{4, 1100, 0, 1415, V}, {5, 1200, 0, 1415, V}}, {{10, 500}, {13, 500}, {11, 500}}, 2,
         [](ProfileUnit& u) { SecondUnitBeside(u, 1, true, true); }},
        {"the same with 50 mm profiles", {{5, "100"}}, {{4, 1100, 0, 1425, V}}, {{10, 500}, {13, 500}, {11, 500}}, 2,
         [](ProfileUnit& u) {
             // Series 2 is set after the helper because the helper itself selects the 40 mm
             // series. With 50 mm profiles the reach is (2 x 50 - 50) / 2 = 25 mm, so the length
             // becomes 1425.
             SecondUnitBeside(u, 1, true, true);
             u.EditUnit().m_nProfileSeries = 2;
         }},
        {"a monobloc without the second-unit switch", {{5, "100"}}, {{4, 1100, 0, 1400, V}},
         {{10, 500}, {13, 500}, {11, 500}}, 2, [](ProfileUnit& u) { SecondUnitBeside(u, 1, false, true); }},
        {"a monobloc without a split", {{5, "100"}}, {{4, 1100, 0, 1400, V}}, {{10, 500}, {13, 500}, {11, 500}}, 2,
         [](ProfileUnit& u) { SecondUnitBeside(u, 1, true, false); }},
        {"a unit divided by panels", {{5, "100"}}, {{4, 1100, 0, 1400, V}}, {{10, 500}, {13, 500}, {11, 500}}, 2,
         [](ProfileUnit& u) { SecondUnitBeside(u, 0, true, true); }},
        {"the upper row has no bottom profile", {{5, "100"}, {6, "200"}}, {{4, 1100, 0, 1400, V}},
         {{10, 500}, {13, 500}, {11, 500}}, 2, [](ProfileUnit& u) {
             for (int p = 1; p <= 3; ++p)
                 u.At(p).m_place.onTop = true;
         }},
        {"start after a section without end profile", {{2, "-1"}, {-1, "-1"}, {-2, "-1"}},
         {{1, 1000, 0, 2500, V}, {1, 1000, 0, 2500, V}}},
        {"start after a section with its end profile", {{2, "-1"}, {-1, "-1"}, {-2, "-1"}},
         {{1, 1000, 0, 1870, V}}, {{10, 500}, {13, 500}, {11, 500}}, 2,
         [](ProfileUnit& u) { u.At(1).neighbourKinds[2] = 1; }},
        // the module's first section carries the profile at the door limit
        {"start of the unit", {{2, "-1"}, {-1, "-1"}, {-3, "-1"}}, {{1, 1000, 1870, 1000 + 500 + 500, H}},
         {{13, 500}, {11, 500}}, 1},
    };
    // At a section's start, codes 2 and -2 apply when the section before has no end profile,
    // giving two profiles of 2500 mm. Code -1 applies when it has one (end kind 1), giving one of
    // 1870 mm. At the unit's start none of them applies, and only the horizontal profile at the
    // door limit remains.
    for (const RuleCase& c : cases)
        ExpectProfiles(c);
}

// Rows of face code 1 with a wall position go to the partition wall at that position, which the
// first of them appends.
TEST_F(FrameProfiles, PartitionWalls)
{
    // The last value is the wall position. The first two rows share the wall at 300 mm, and the
    // third computes its own from the section length, 500 mm. The heights 30, 60 and 90 tell the
    // rows apart, since their profiles all end up at x 0.
    UseRules({{1, "100", "", 0, "0", "30", 0, "300"},
              {1, "200", "", 0, "0", "60", 0, "300"},
              {1, "100", "", 0, "0", "90", 0, "=@LEN@"}});
    ProfileUnit unit;
    unit.Add(10);
    unit.Add(13);
    unit.Add(11);
    infoPannelliSezione module = ModuleAt(1000.0);
    // A partition wall takes its size from the module, so both measures must be set before the
    // call: the width loses 100 mm and the height is kept.
    module.width = 1500.0;
    module.height = 2600.0;
    unit.At(2).ComputeFrameProfiles(module);
    // A module starts with six faces, 0 to 5, so two different wall positions make eight. The size
    // is asserted first because the lines below index the new faces.
    ASSERT_EQ(module.faces.size(), 8);
    EXPECT_EQ(module.faces[6].partitionStart, 300.0);
    EXPECT_EQ(module.faces[6].number, 7);
    EXPECT_EQ(module.faces[6].width, 1500.0 - 100.0);
    EXPECT_EQ(module.faces[6].height, 2600.0);
    EXPECT_EQ(module.faces[7].partitionStart, 500.0);
    EXPECT_EQ(Profiles(module),
              (std::vector<Profile>{{6, 0, 30, 2500, V}, {6, 0, 60, 2500, V}, {7, 0, 90, 2500, V}}));
}

// A joint row: at the end before a next section, at the start after a section without a joint,
// and always inside the section.
TEST_F(FrameProfiles, JointRule)
{
    // A joint is expected as four profiles at the same x: two of net height on the side walls and
    // two of net width on top and bottom.
    const auto joint = [](double x) {
        return std::vector<Profile>{{1, x, 0, 2500, V}, {3, x, 0, 2500, V}, {4, x, 0, 1400, V}, {5, x, 0, 1400, V}};
    };
    // Directly after a section, the start joint is left out only if that section ends with a joint
    // (kind 2). Behind a 50 mm spacer the section before the spacer decides, and there an end
    // profile (kind 1) is required; without one nothing is added.
    const RuleCase cases[] = {
        {"end", {{-5, "-2"}}, joint(1450)},
        {"end before a junction", {{-5, "-2"}}, {}, {{10, 500}, {13, 500}, {25, 100}, {11, 500}}},
        {"start", {{-5, "-1"}}, joint(1000)},
        {"start after a joint", {{-5, "-1"}}, {}, {{10, 500}, {13, 500}, {11, 500}}, 2,
         [](ProfileUnit& u) { u.At(1).neighbourKinds[2] = 2; }},
        {"start after a 50-mm spacer with an end profile", {{-5, "-1"}}, joint(1000),
         {{10, 500}, {26, 50}, {13, 500}, {11, 500}}, 3, [](ProfileUnit& u) { u.At(1).neighbourKinds[2] = 1; }},
        {"start after a 50-mm spacer without", {{-5, "-1"}}, {}, {{10, 500}, {26, 50}, {13, 500}, {11, 500}}, 3},
        {"inside", {{-5, "200"}}, joint(1200)},
    };
    for (const RuleCase& c : cases)
        ExpectProfiles(c);
}

// Behind a section of 50 mm or less the start profile asks the section before it, and is added
// once.
TEST_F(FrameProfiles, StartProfileBehindAShortSection)
{
    // Both rules sit at the start and need an end profile before them, one on the inspection side
    // and one on top.
    UseRules({{-1, "-1"}, {5, "-1"}});
    for (const int before : {0, 1}) {
        ProfileUnit unit;
        unit.Add(10);
        // The spacer itself reports an end profile in both rounds. If it were asked, the round
        // with 0 would also give two profiles; the empty result proves that section 1 is asked
        // instead.
        unit.Add(26, 50.0).neighbourKinds[2] = 1;
        unit.Add(13);
        unit.Add(11);
        unit.At(1).neighbourKinds[2] = before;
        const std::vector<Profile> expected = before
            ? std::vector<Profile>{{1, 1000, 0, 1870, V}, {4, 1000, 0, 1400, V}}
            : std::vector<Profile>{};
        EXPECT_EQ(Profiles(Compute(unit, 3)), expected) << "the section before the spacer: " << before;
    }
}

TEST_F(FrameProfiles, CompanionModuleSlotIsLeftUnused)
{
    UseRules({{2, "100"}});
    ProfileUnit unit;
    unit.Add(10);
    unit.Add(13);
    infoPannelliSezione module = ModuleAt(1000.0);
    // With slot 1 the call adds no profiles although the rule would match, and the module stays
    // marked as not in use. The section still records its start x, so later steps can rely on it.
    module.slot = 1;
    unit.At(2).ComputeFrameProfiles(module);
    EXPECT_EQ(module.inUse, 0);
    EXPECT_TRUE(Profiles(module).empty());
    EXPECT_EQ(unit.At(2).m_casing.moduleStartXMm, 1000.0);
}

// --- Inspection door ----------------------------------------------------------------------------------

namespace {

struct DoorCase
{
    // After the expected profiles come the door's width and height and the start and end of the
    // door zone, measured from the section's start. A value of -1 means that the zone has no such
    // edge.
    const char* what;
    std::vector<std::pair<int, double>> row;
    int position;
    std::vector<Profile> expected;
    double width;
    double height;
    int start;
    int end;
    std::function<void(ProfileUnit&)> adjust = {};
};

} // namespace

// Doors 560 mm wide by default, full length up to 1000 mm; the partitioned section (type 13) is
// 500 mm long unless the row says otherwise, its module starts at 1000 mm, the unit is 2500 mm
// high inside.
TEST_F(FrameProfiles, DoorJambsAndHeader)
{
    // Without rule rows, the expected profiles are the jambs, the header and, for a section that
    // opens its module, the profile at the door limit.
    UseRules({});
    // A 500 mm section gets a full-length door: 500 less one 50 mm jamb is 450. At 1500 mm the
    // default 560 applies; the margin of 840 puts the jambs at 1840 and at 1000 + 840 + 50 + 560 =
    // 2450. Without a jamb in front, the door begins at the section's start and the other jamb
    // moves to 1450. No header is needed when the net height of 1800 is below the limit.
    const DoorCase cases[] = {
        {"both jambs and the header", {{10, 500}, {13, 500}, {11, 500}}, 2,
         {{1, 1000, 0, 2500, V}, {1, 1500, 0, 2500, V}, {1, 1050, 1870, 450, H}}, 450, 1870, 0, 500},
        // the margin: 1500 - 560 - 100 before a section that is no junction
        {"a panel beside the door", {{10, 500}, {13, 1500}, {11, 500}}, 2,
         {{1, 1840, 0, 2500, V}, {1, 2450, 0, 2500, V}, {1, 1890, 1870, 560, H}}, 560, 1870, 840, 1450},
        {"first of the unit: no jamb before", {{13, 500}, {11, 500}}, 1,
         {{1, 1000, 1870, 1000 + 500 + 500, H}, {1, 1450, 0, 2500, V}, {1, 1000, 1870, 450, H}}, 450, 1870, -1,
         450},
        {"after a joint: no jamb before", {{10, 500}, {13, 500}, {11, 500}}, 2,
         {{1, 1450, 0, 2500, V}, {1, 1000, 1870, 450, H}}, 450, 1870, 0, 450,
         [](ProfileUnit& u) { u.At(1).neighbourKinds[2] = 2; }},
        {"last of its module: no jamb after", {{10, 500}, {13, 500}}, 2,
         {{1, 1000, 0, 2500, V}, {1, 1050, 1870, 450, H}}, 450, 1870, 0, -1},
        {"before a joint with too little room", {{10, 500}, {13, 500}, {11, 500}}, 2,
         {{1, 1000, 0, 2500, V}, {1, 1050, 1870, 450, H}}, 450, 1870, 0, -1,
         [](ProfileUnit& u) { u.At(3).neighbourKinds[1] = 2; }},
        {"a stored width that does not fit before a junction", {{10, 500}, {13, 500}, {25, 100}}, 2,
         {{1, 1000, 0, 2500, V}, {1, 1050, 1870, 450, H}}, 450, 1870, 0, -1,
         [](ProfileUnit& u) { u.At(2).m_casing.storedDimensionMm = 480.0; }},
        {"below the door limit", {{10, 500}, {13, 500}, {11, 500}}, 2,
         {{1, 1000, 0, 1800, V}, {1, 1500, 0, 1800, V}}, 450, 1800, 0, 500,
         [](ProfileUnit& u) { u.netHeight = 1800.0; }},
    };
    for (const DoorCase& c : cases) {
        ProfileUnit unit;
        for (const auto& [type, length] : c.row)
            unit.Add(type, length);
        FakeSection& door = unit.At(c.position);
        // This flag is what gives the section a door; it is set after the row is built and before
        // the profiles are computed.
        door.partitionedAtEnd = true;
        if (c.adjust)
            c.adjust(unit);
        EXPECT_EQ(Profiles(Compute(unit, c.position)), c.expected) << c.what;
        EXPECT_EQ(door.m_casing.door.widthMm, c.width) << c.what;
        EXPECT_EQ(door.m_casing.door.heightMm, c.height) << c.what;
        EXPECT_EQ(door.m_casing.door.startMm, c.start) << c.what;
        EXPECT_EQ(door.m_casing.door.endMm, c.end) << c.what;
        // a unit 2099 mm high
        EXPECT_EQ(door.m_casing.door.handleCount, 3) << c.what;
        EXPECT_TRUE(door.m_casing.door.hasHandles && door.m_casing.door.hasHinges) << c.what;
    }
}

TEST_F(FrameProfiles, NarrowDoor)
{
    UseRules({});
    for (const double width : {300.0, 301.0}) {
        ProfileUnit unit;
        unit.Add(10);
        // One 50 mm jamb is taken from the section, so 350 mm leaves a 300 mm door, the widest
        // that still counts as narrow; 301 mm no longer does.
        FakeSection& door = unit.Add(13, width + 50.0);
        door.partitionedAtEnd = true;
        unit.Add(11);
        Compute(unit, 2);
        EXPECT_EQ(door.m_casing.door.widthMm, width);
        EXPECT_EQ(door.m_casing.door.narrow, width == 300.0) << width;
    }
}

// After a supply fan the door gets an inner frame: a profile at its foot and, in a unit no taller
// than the door limit, one under its top; each takes 50 mm off the door.
TEST_F(FrameProfiles, DoorInnerFrame)
{
    UseRules({});
    struct Case
    {
        double netHeight;
        std::vector<Profile> expected;
        double height;
    };
    // At 1800 mm the inner frame has a top at 1800 - 50 = 1750 and a foot at 0, leaving 1700 mm.
    // At 2500 mm the header at 1870 already closes the top, so only the foot is taken off: 1820
    // mm.
    const Case cases[] = {
        {1800.0,
         {{1, 1000, 0, 1800, V}, {1, 1500, 0, 1800, V}, {1, 1050, 1750, 450, H}, {1, 1050, 0, 450, H}},
         1800 - 100},
        {2500.0,
         {{1, 1000, 0, 2500, V}, {1, 1500, 0, 2500, V}, {1, 1050, 1870, 450, H}, {1, 1050, 0, 450, H}},
         1870 - 50},
    };
    for (const Case& c : cases) {
        ProfileUnit unit;
        unit.netHeight = c.netHeight;
        // The fan must stand directly before the door section; with the type 10 used in the other
        // tests the door keeps its full height.
        unit.Add(21);
        FakeSection& door = unit.Add(13);
        door.partitionedAtEnd = true;
        unit.Add(11);
        EXPECT_EQ(Profiles(Compute(unit, 2)), c.expected) << c.netHeight;
        EXPECT_EQ(door.m_casing.door.heightMm, c.height) << c.netHeight;
    }
}

// The first free panel with the door's opening, either way round, becomes the door.
TEST_F(FrameProfiles, FramePartsMarkTheDoorPanel)
{
    UseRules({});
    const auto panel = [](double width, double height, qint16 door = 0) {
        svilPann p;
        p.lucex = width;
        p.lucey = height;
        p.bDoor = door;
        return p;
    };
    // The two lengths give doors of 300 and 450 mm, one narrow and one normal, so both marks are
    // covered.
    for (const double length : {350.0, 500.0}) {
        ProfileUnit unit;
        unit.Add(10);
        FakeSection& door = unit.Add(13, length);
        door.partitionedAtEnd = true;
        unit.Add(11);
        // The door's opening is computed here; AddFrameParts later looks for a panel of that size.
        infoPannelliSezione module = Compute(unit, 2);
        const double width = length - 50.0;
        // The first panel has the wrong height and the second fits but is already a door. The
        // third fits when turned, 1870 by the door width, so it is the one to be marked and to get
        // the three handles.
        module.faces[1].panels = {panel(width, 1000), panel(width, 1870, 1), panel(1870, width)};
        door.AddFrameParts(module);
        EXPECT_EQ(module.faces[1].panels[0].bDoor, 0);
        EXPECT_EQ(module.faces[1].panels[2].bDoor, length == 350.0 ? 2 : 1) << "narrow door: 2";
        EXPECT_EQ(module.faces[1].panels[2].nManiglie, 3);
        // The first call has used up the last fitting panel, so a second call finds none and
        // throws instead of marking a panel of another size.
        EXPECT_THROW(door.AddFrameParts(module), std::out_of_range) << "no free door panel left";

        // Without the partition flag the search does not start, so even an empty panel list is
        // accepted.
        door.partitionedAtEnd = false;
        module.faces[1].panels = {};
        EXPECT_NO_THROW(door.AddFrameParts(module)) << "a section without partition has no door";
    }
}

// --- A sample module ------------------------------------------------------------------------------

namespace {

// The module's six faces side by side, 1 px to 10 mm, each profile a line.
void WriteFacesPicture(const infoPannelliSezione& module, const QString& fileName)
{
    // At 0.1 px per mm a face has 400 px, enough for a module 3.9 m long after the 10 px margin;
    // longer profiles would run into the next face.
    constexpr double scale = 0.1;
    constexpr double faceWidth = 400.0;
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"320\">\n")
                      .arg(faceWidth * module.faces.size());
    for (int face = 0; face < module.faces.size(); ++face) {
        const double left = face * faceWidth + 10.0;
        svg += QStringLiteral("<text x=\"%1\" y=\"14\" font-size=\"12\">face %2</text>\n").arg(left).arg(face);
        for (const infoOmega& omega : module.faces[face].omegas) {
            const double x1 = left + omega.positionX * scale;
            // SVG counts y downwards while profiles are measured from the floor, so heights are
            // subtracted from a base line at 300: a top at 2500 mm is drawn at 50.
            const double y1 = 300.0 - omega.positionY * scale;
            const double x2 = omega.horizontal ? x1 + omega.length * scale : x1;
            const double y2 = omega.horizontal ? y1 : y1 - omega.length * scale;
            svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"3\"/>\n")
                       .arg(x1).arg(y1).arg(x2).arg(y2)
                       .arg(omega.divisionOnly ? QStringLiteral("grey") : QStringLiteral("black"));
        }
    }
    svg += QStringLiteral("</svg>\n");
    QFile file(TestArtefactPath(fileName));
    // ASSERT can be used because the function returns void. It leaves only this function, and the
    // calling test goes on to its own checks.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(svg.toUtf8());
}

} // namespace

// A module of the sample catalogue's rules: a plate recuperator with its partition wall, a
// section with a door and a plenum, laid out one after the other as the casing model does.
TEST_F(FrameProfiles, SampleModuleWithADoor)
{
    ProfileUnit unit;
    // No rules are set here, so the rows of the sample catalogue loaded in SetUp apply.
    unit.netHeight = 2100.0;
    unit.Add(22, 1500.0);
    unit.Add(13, 1000.0).partitionedAtEnd = true;
    unit.Add(24, 600.0);
    infoPannelliSezione module = ModuleAt(0.0);
    module.width = 1500.0;
    module.height = 2200.0;
    for (int position = 1; position <= 3; ++position) {
        unit.At(position).ComputeFrameProfiles(module);
        // The length must grow after each section, not before, since it is the start x of the next
        // one: the sections begin at 0, 1500 and 2500.
        module.length += unit.At(position).GetLength();
    }
    // The picture is written before the checks, so that it also exists when one of them fails.
    WriteFacesPicture(module, QStringLiteral("frame-profiles-sample-module.svg"));

    ASSERT_EQ(module.faces.size(), 7) << "the recuperator's partition wall";
    // The wall stands at half of the recuperator's 1500 mm.
    EXPECT_EQ(module.faces[6].partitionStart, 750.0);
    // a section of 1000 mm is at the full-length limit: the default door of 560 mm, from a
    // jamb at the recuperator's end
    const FakeSection& door = unit.At(2);
    EXPECT_EQ(door.m_casing.door.startMm, 0);
    EXPECT_EQ(door.m_casing.door.widthMm, 560.0);
    EXPECT_EQ(door.m_casing.door.heightMm, 1870.0);
    const std::vector<Profile> all = Profiles(module);
    // Only selected profiles are looked up, because the catalogue's rules add others to the same
    // module. The header starts one jamb after the section: 1500 + 50 = 1550.
    const auto has = [&all](const Profile& p) { return std::find(all.begin(), all.end(), p) != all.end(); };
    EXPECT_TRUE(has({1, 1500, 0, 2100, V})) << "the jamb before the door";
    EXPECT_TRUE(has({1, 1550, 1870, 560, H})) << "the door header";
    EXPECT_TRUE(has({4, 2500, 0, 1400, V})) << "the plenum's top profile at its start";
    EXPECT_TRUE(has({2, 1500, 0, 2100, V})) << "face code 3 of the recuperator from its far end";
}

// --- Side accessories -------------------------------------------------------------------------------

// The side accessories are drawn from the section's component offset over its stored dimension;
// the door side chosen first in a rebuild holds for the later calls.
TEST(CBaseSectFrameProfiles, PanelDivisionsDrawTheSideAccessories)
{
    ProfileUnit unit;
    // The stored dimension of 600 is the size expected in each side accessory call; the offset of
    // 1050 lies 50 mm past the module's start.
    unit.Add(13, 1500.0).m_casing.storedDimensionMm = 600.0;
    unit.Add(13, 1500.0).m_casing.storedDimensionMm = 600.0;
    unit.Add(15, 500.0);
    infoPannelliSezione module = ModuleAt(1000.0);
    FakeSection& first = unit.At(1);
    FakeSection& second = unit.At(2);

    EXPECT_EQ(unit.At(3).AddPanelDivisions(module, 0x101, 0), 15) << "a kind without side accessories";
    EXPECT_TRUE(unit.At(3).sideAccessoryCalls.isEmpty());

    // inside the module the door side follows a, and then holds
    EXPECT_EQ(second.AddPanelDivisions(module, 0x101, 0), 0);
    EXPECT_EQ(second.m_casing.door.side, 0x100);
    // Side 0 means not yet chosen, so clearing it lets the next call choose again: 0x101 gave
    // 0x100, while 0x100 leaves 0.
    second.m_casing.door.side = 0;
    EXPECT_EQ(second.AddPanelDivisions(module, 0x100, 0), 0);
    EXPECT_EQ(second.m_casing.door.side, 0);
    // A side set beforehand does not stop the drawing: the third call still records the same
    // accessory as the two before.
    second.m_casing.door.side = 1;
    EXPECT_EQ(second.AddPanelDivisions(module, 0x101, 0), 0);
    EXPECT_EQ(second.sideAccessoryCalls,
              (QList<std::pair<double, int>>{{1050.0, 600}, {1050.0, 600}, {1050.0, 600}}));

    // a module's first section without a panel beside its door takes side 0
    unit.UnitCasing().m_nFullDoorLimit = 2000;
    EXPECT_EQ(first.GetMinPanelDifference(&module), 0);
    EXPECT_EQ(first.AddPanelDivisions(module, 0x101, 0), 0);
    EXPECT_EQ(first.sideAccessoryCalls, (QList<std::pair<double, int>>{{1050.0, 600}}));
    EXPECT_EQ(first.m_casing.door.side, 1);

    first.m_casing.storedDimensionMm = 0.0;
    // The earlier entry is removed so that an empty list proves that this call drew nothing; the
    // return value is 0 either way.
    first.sideAccessoryCalls.clear();
    EXPECT_EQ(first.AddPanelDivisions(module, 0x101, 0), 0);
    EXPECT_TRUE(first.sideAccessoryCalls.isEmpty()) << "no stored dimension";
}
