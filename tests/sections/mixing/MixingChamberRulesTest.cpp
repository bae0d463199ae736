#include "sections/mixing/CCamereMiscela.h"
#include "sections/mixing/MixingChamberRules.h"
#include "ToldChamber.h"

#include <QList>
#include <gtest/gtest.h>


namespace {

// The grid writes into the chamber's choices and keeps them in order: "set k=v" and "force v".
class RecordingGrid : public MixingChamberGrid
{
public:
    RecordingGrid(CCamereMiscela& chamber, int changedKind) : m_chamber(chamber), m_kind(changedKind) {}
    void Set(int kind, int value) override
    {
        m_chamber.ApplyAccessoryValue(kind, value, false);
        writes.append(QStringLiteral("set %1=%2").arg(kind).arg(value));
    }
    void Force(int value) override
    {
        m_chamber.ApplyAccessoryValue(m_kind, value, false);
        writes.append(QStringLiteral("force %1").arg(value));
    }
    QStringList writes;

private:
    CCamereMiscela& m_chamber;
    int m_kind;
};

struct RuleCase
{
    const char* what;
    int type;
    QList<std::pair<int, int>> before; // the chamber's choices; a kind left out is -1
    int firstPartPosition;                              // value(41) of a type-7 chamber's first part; 0 none
    int kind;
    int value;
    double netWidth;
    bool vertical;
    QStringList writes;
};

void PrintTo(const RuleCase& c, std::ostream* out)
{
    *out << c.what;
}

class MixingChamberRulesTest : public testing::TestWithParam<RuleCase>
{
};

} // namespace

// The chosen value is already the chamber's when the rules run.
TEST_P(MixingChamberRulesTest, WritesTheLinkedChoices)
{
    const RuleCase& c = GetParam();
    ToldChamber chamber(c.type, true);
    for (const auto& [kind, value] : c.before)
        chamber.ApplyAccessoryValue(kind, value, false);
    chamber.ApplyAccessoryValue(c.kind, c.value, false);
    if (c.firstPartPosition)
        chamber.m_pDamper2->ApplyAccessoryValue(41, c.firstPartPosition, false);
    RecordingGrid grid(chamber, c.kind);
    ApplyMixingChamberRules(chamber, c.kind, c.value, grid, {c.netWidth, c.vertical});
    EXPECT_EQ(grid.writes, c.writes);
    EXPECT_TRUE(chamber.told.isEmpty()) << "neither set nor force tells the section";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, MixingChamberRulesTest,
    testing::Values(
        // a two-damper chamber and its first part
        RuleCase{"7: 662 beside a top first part goes to the front, links, skips the walls", 7, {{20, 50}}, 93,
                 250, 662, 2000, false, {"force 661", "set 20=49"}},
        RuleCase{"7: 477 takes 662 first", 7, {{21, 51}}, 94, 250, 477, 2000, false,
                 {"set 250=662", "set 21=-1"}},
        RuleCase{"7: 62 beside a side first part goes to the front", 7, {}, 474, 250, 62, 2000, false,
                 {"force 661"}},
        // the walls of chambers 6 and 7
        RuleCase{"6: 662 gives 21 its 51 when it had none", 6, {}, 0, 250, 662, 2000, false, {"set 21=51"}},
        RuleCase{"6: 662 keeps a value of 21", 6, {{21, 52}}, 0, 250, 662, 2000, false, {}},
        RuleCase{"6: 50 beside a closed wall", 6, {{250, 661}}, 0, 20, 50, 2000, false, {}},
        RuleCase{"6: 50 beside a side wall", 6, {{250, 662}}, 0, 20, 50, 2000, false, {"set 20=49"}},
        RuleCase{"6: 51 under 477", 6, {{250, 477}}, 0, 21, 51, 2000, false, {"set 21=-1"}},
        RuleCase{"6: none on a wide unit", 6, {{250, 62}}, 0, 21, -1, 3351, false, {"set 21=51"}},
        RuleCase{"6: none on a unit of 3350 mm", 6, {{250, 62}}, 0, 21, -1, 3350, false, {}},
        // the chamber's own dampers (7 and 8; 8 runs its own rules after them)
        RuleCase{"7: 84 with a top damper", 7, {{41, 93}}, 0, 36, 84, 2000, false, {"set 36=83"}},
        RuleCase{"7: 84 with a side damper", 7, {{41, 94}}, 0, 36, 84, 2000, false, {}},
        RuleCase{"7: 480 on a wide unit", 7, {{41, 94}}, 0, 263, 480, 4000, false, {"set 263=716"}},
        RuleCase{"7: 482 on a vertical unit", 7, {{263, 716}}, 0, 41, 482, 2000, true, {"set 41=229"}},
        RuleCase{"7: 482 on a unit that is not vertical", 7, {{263, 716}, {36, 84}}, 0, 41, 482, 2000, false,
                 {"set 263=480", "set 36=83"}},
        // a three-damper chamber, which then takes its damper size
        RuleCase{"8: 480 on a narrow unit with a top damper", 8, {{41, 93}}, 0, 263, 480, 2000, false,
                 {"set 263=716", "set 263=716"}},
        RuleCase{"8: 480 on a narrow unit with a side damper", 8, {{41, 94}}, 0, 263, 480, 2000, false, {}},
        RuleCase{"8: 482 linked on a vertical unit keeps 263", 8, {{263, 716}}, 0, 41, 482, 2000, true,
                 {"set 41=229"}},
        RuleCase{"8: 482 not linked", 8, {{263, 716}}, 0, 41, 482, 2000, false, {"set 263=480"}},
        RuleCase{"8: 716 under a bottom damper", 8, {{41, 482}}, 0, 263, 716, 2000, false,
                 {"set 263=480", "set 263=480"}},
        // the three-damper chamber and the unit's execution
        RuleCase{"8: 229 on a unit that is not vertical", 8, {}, 0, 41, 229, 2000, false, {"force 93"}},
        RuleCase{"8: 93 on a vertical unit without owner", 8, {}, 0, 41, 93, 2000, true, {}}));

// A three-damper chamber's damper record takes the size of the wall the choice is about.
TEST(MixingChamberDamperSize, TheTextOfTheChosenWallIsParsed)
{
    struct Case
    {
        int kind;
        int value;
        const char* display;
        int count;
        double sizeA;
        double sizeB;
    };
    for (const Case& c : {Case{263, 480, "500 x 300", 3, 300, 500}, Case{263, 717, "1200 x 800", 2, 800, 1200},
                          Case{41, 94, "1200 x 800", 2, 800, 1200}}) {
        CCamereMiscela chamber(8, true);
        chamber.m_strDamperSizeText1 = QStringLiteral("2 x 1200 x 800");
        chamber.m_strDamperSizeText2 = QStringLiteral("3 x 500 x 300");
        chamber.ApplyAccessoryValue(c.kind, c.value, false);
        RecordingGrid grid(chamber, c.kind);
        ApplyMixingChamberRules(chamber, c.kind, c.value, grid, {2000, false});
        const infoSerranda& damper = chamber.m_dampers[0];
        EXPECT_EQ(damper.text, QString::fromLatin1(c.display)) << c.kind << " " << c.value;
        EXPECT_EQ(damper.count, c.count);
        EXPECT_DOUBLE_EQ(damper.sizeA, c.sizeA) << "the last number";
        EXPECT_DOUBLE_EQ(damper.sizeB, c.sizeB);
    }
}

// The damper parts follow the wall of their chamber.
TEST(MixingChamberParts, APartOfATwoDamperChamberFollowsItsWall)
{
    CCamereMiscela chamber(7, true);
    chamber.ApplyAccessoryValue(250, 662, false);
    CCamereMiscela part(6, false);
    part.m_pParentChamber = &chamber;
    part.ApplyAccessoryValue(41, 93, false);
    RecordingGrid grid(part, 41);
    ApplyMixingChamberRules(part, 41, 93, grid, {2000, false});
    EXPECT_EQ(grid.writes, QStringList{QStringLiteral("force 94")});

    chamber.ApplyAccessoryValue(250, 473, false);
    RecordingGrid side(part, 41);
    ApplyMixingChamberRules(part, 41, 474, side, {2000, false});
    EXPECT_EQ(side.writes, QStringList{QStringLiteral("force 93")});
}
