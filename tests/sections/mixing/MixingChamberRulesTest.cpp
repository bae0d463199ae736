/*
 * Runs the rules that link a mixing chamber's accessory choices and checks which further choices
 * they write, in which order. A choice is first stored in the chamber, then the rules are called
 * with the same kind and value, the unit's width and whether it is vertical. They answer through a
 * grid interface; the recording grid here stores each write in the chamber, so later rules see it,
 * and logs it as text for the comparison. Two further tests look at the damper size the rules
 * leave in the casing and at a damper part whose limits come from its parent chamber.
 */
#include "sections/mixing/CCamereMiscela.h"
#include "sections/mixing/MixingChamberCodes.h"
#include "sections/mixing/MixingChamberRules.h"
#include "ToldChamber.h"

#include <QList>
#include <gtest/gtest.h>

using namespace MixingChamberCode;

namespace {

// The grid writes into the chamber's choices and keeps them in order: "set k=v" and "force v".
class RecordingGrid : public MixingChamberGrid
{
public:
    // Keeps a reference to the chamber, which must outlive the grid. The changed kind is needed
    // because a forced value arrives without one.
    RecordingGrid(CCamereMiscela& chamber, int changedKind) : m_chamber(chamber), m_kind(changedKind) {}
    // Writes a choice of any kind, the one just changed included: the hood wall case gets its own
    // wall kind set to the top wall this way.
    void Set(int kind, int value) override
    {
        m_chamber.ApplyAccessoryValue(kind, value, false);
        writes.append(QStringLiteral("set %1=%2").arg(kind).arg(value));
    }
    // Replaces the value of the choice being made. It is stored under the kind given at
    // construction, so a grid built with another kind than the one passed to the rules would
    // change the wrong choice.
    void Force(int value) override
    {
        m_chamber.ApplyAccessoryValue(m_kind, value, false);
        writes.append(QStringLiteral("force %1").arg(value));
    }
    // Repeated writes are kept, so a rule that writes the same value twice shows as two entries.
    QStringList writes;

private:
    CCamereMiscela& m_chamber;
    int m_kind;
};

// Must give exactly the text the recording grid logs for a set, since the lists are compared as
// strings; the same holds for the forced form below.
QString SetWrite(int kind, int value)
{
    return QStringLiteral("set %1=%2").arg(kind).arg(value);
}

QString ForceWrite(int value)
{
    return QStringLiteral("force %1").arg(value);
}

// One choice and what must follow from it. The writes are the complete expected log in order, so
// an empty list says that the rules must leave everything as it is.
struct RuleCase
{
    const char* what;
    int type;
    QList<std::pair<int, int>> before; // the chamber's choices; a kind left out is -1
    int firstPartPosition;              // the damper position of a two-damper chamber's first part; 0 none
    int kind;
    int value;
    // Net width of the unit in mm. The wide-unit rule is tested on both sides of its limit: 3350
    // writes nothing, 3351 does.
    double netWidth;
    bool vertical;
    QStringList writes;
};

// Shows a case by its description when it fails; without it GoogleTest would print the bytes of
// the struct.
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
    // The earlier choices go in first, without running the rules, so a case can start from a
    // combination the rules themselves would not leave standing.
    for (const auto& [kind, value] : c.before)
        chamber.ApplyAccessoryValue(kind, value, false);
    chamber.ApplyAccessoryValue(c.kind, c.value, false);
    // Zero means that the case says nothing about the first part. The second damper section is
    // touched only for the other values, which the cases use with two-damper chambers alone.
    if (c.firstPartPosition)
        chamber.m_pDamper2->ApplyAccessoryValue(kDamperPositionKind, c.firstPartPosition, false);
    RecordingGrid grid(chamber, c.kind);
    ApplyMixingChamberRules(chamber, c.kind, c.value, grid, {c.netWidth, c.vertical});
    // Order and number count as well as content: a missing, extra or exchanged write fails the
    // case.
    EXPECT_EQ(grid.writes, c.writes);
    EXPECT_TRUE(chamber.told.isEmpty()) << "neither set nor force tells the section";
}

// Read a case as: earlier choices, first part, choice made, width, vertical, writes. In the first
// one the top wall meets a first part already on the top, so the wall is forced to the front; the
// front damper with a side damper then no longer fits and is set to the standard one. The material
// execution a top wall otherwise brings is absent, because the wall rules are skipped. Some
// three-damper cases expect the same write twice: the shared rules make it, then the chamber's own
// rules make it again.
INSTANTIATE_TEST_SUITE_P(
    Rules, MixingChamberRulesTest,
    testing::Values(
        // a two-damper chamber and its first part
        RuleCase{"two dampers: top wall beside a top first part goes to the front, links, skips the walls",
                 SectionType::TwoDamperChamber, {{kFrontDamperKind, kFrontWithSideDamper}}, kTopDamper, kWallKind,
                 kTopWall, 2000, false, {ForceWrite(kFrontWall), SetWrite(kFrontDamperKind, kStandardFrontDamper)}},
        RuleCase{"two dampers: hood wall takes top wall first",
                 SectionType::TwoDamperChamber, {{kDamperExecutionKind, kMaterialExecution}}, kSideDamper, kWallKind,
                 kHoodWall, 2000, false, {SetWrite(kWallKind, kTopWall), SetWrite(kDamperExecutionKind, kNoExecution)}},
        RuleCase{"two dampers: side wall beside a side first part goes to the front",
                 SectionType::TwoDamperChamber, {}, kFarSideDamper, kWallKind, kSideWall, 2000, false,
                 {ForceWrite(kFrontWall)}},
        // the walls of the one- and two-damper chambers
        RuleCase{"one damper: top wall gives the execution its material execution when it had none",
                 SectionType::MixingChamber, {}, 0, kWallKind, kTopWall, 2000, false,
                 {SetWrite(kDamperExecutionKind, kMaterialExecution)}},
        RuleCase{"one damper: top wall keeps a value of the execution",
                 SectionType::MixingChamber, {{kDamperExecutionKind, kOpeningExecution}}, 0, kWallKind, kTopWall, 2000,
                 false, {}},
        RuleCase{"one damper: front and side damper beside a closed wall",
                 SectionType::MixingChamber, {{kWallKind, kFrontWall}}, 0, kFrontDamperKind, kFrontWithSideDamper, 2000,
                 false, {}},
        RuleCase{"one damper: front and side damper beside a side wall",
                 SectionType::MixingChamber, {{kWallKind, kTopWall}}, 0, kFrontDamperKind, kFrontWithSideDamper, 2000,
                 false, {SetWrite(kFrontDamperKind, kStandardFrontDamper)}},
        RuleCase{"one damper: material execution under hood wall",
                 SectionType::MixingChamber, {{kWallKind, kHoodWall}}, 0, kDamperExecutionKind, kMaterialExecution,
                 2000, false, {SetWrite(kDamperExecutionKind, kNoExecution)}},
        RuleCase{"one damper: none on a wide unit",
                 SectionType::MixingChamber, {{kWallKind, kSideWall}}, 0, kDamperExecutionKind, kNoExecution, 3351,
                 false, {SetWrite(kDamperExecutionKind, kMaterialExecution)}},
        RuleCase{"one damper: none on a unit of 3350 mm",
                 SectionType::MixingChamber, {{kWallKind, kSideWall}}, 0, kDamperExecutionKind, kNoExecution, 3350,
                 false, {}},
        // the chamber's own dampers (two and three dampers; a three-damper chamber runs its own rules
        // after them)
        RuleCase{"two dampers: galvanised blades with a top damper",
                 SectionType::TwoDamperChamber, {{kDamperPositionKind, kTopDamper}}, 0, kBladesKind, kGalvanisedBlades,
                 2000, false, {SetWrite(kBladesKind, kAluminiumBlades)}},
        RuleCase{"two dampers: galvanised blades with a side damper",
                 SectionType::TwoDamperChamber, {{kDamperPositionKind, kSideDamper}}, 0, kBladesKind, kGalvanisedBlades,
                 2000, false, {}},
        RuleCase{"two dampers: inward front damper on a wide unit",
                 SectionType::TwoDamperChamber, {{kDamperPositionKind, kSideDamper}}, 0, kSecondDamperKind,
                 kInwardFrontDamper, 4000, false, {SetWrite(kSecondDamperKind, kStandardSecondDamper)}},
        RuleCase{"two dampers: roof opening on a vertical unit",
                 SectionType::TwoDamperChamber, {{kSecondDamperKind, kStandardSecondDamper}}, 0, kDamperPositionKind,
                 kRoofOpening, 2000, true, {SetWrite(kDamperPositionKind, kVerticalUnitFront)}},
        RuleCase{"two dampers: roof opening on a unit that is not vertical",
                 SectionType::TwoDamperChamber,
                 {{kSecondDamperKind, kStandardSecondDamper}, {kBladesKind, kGalvanisedBlades}}, 0, kDamperPositionKind,
                 kRoofOpening, 2000, false,
                 {SetWrite(kSecondDamperKind, kInwardFrontDamper), SetWrite(kBladesKind, kAluminiumBlades)}},
        // a three-damper chamber, which then takes its damper size
        RuleCase{"three dampers: inward front damper on a narrow unit with a top damper",
                 SectionType::ThreeDamperChamber, {{kDamperPositionKind, kTopDamper}}, 0, kSecondDamperKind,
                 kInwardFrontDamper, 2000, false,
                 {SetWrite(kSecondDamperKind, kStandardSecondDamper),
                  SetWrite(kSecondDamperKind, kStandardSecondDamper)}},
        RuleCase{"three dampers: inward front damper on a narrow unit with a side damper",
                 SectionType::ThreeDamperChamber, {{kDamperPositionKind, kSideDamper}}, 0, kSecondDamperKind,
                 kInwardFrontDamper, 2000, false, {}},
        RuleCase{"three dampers: roof opening linked on a vertical unit keeps the second damper",
                 SectionType::ThreeDamperChamber, {{kSecondDamperKind, kStandardSecondDamper}}, 0, kDamperPositionKind,
                 kRoofOpening, 2000, true, {SetWrite(kDamperPositionKind, kVerticalUnitFront)}},
        RuleCase{"three dampers: roof opening not linked",
                 SectionType::ThreeDamperChamber, {{kSecondDamperKind, kStandardSecondDamper}}, 0, kDamperPositionKind,
                 kRoofOpening, 2000, false, {SetWrite(kSecondDamperKind, kInwardFrontDamper)}},
        RuleCase{"three dampers: standard second damper under a roof opening",
                 SectionType::ThreeDamperChamber, {{kDamperPositionKind, kRoofOpening}}, 0, kSecondDamperKind,
                 kStandardSecondDamper, 2000, false,
                 {SetWrite(kSecondDamperKind, kInwardFrontDamper), SetWrite(kSecondDamperKind, kInwardFrontDamper)}},
        // the three-damper chamber and the unit's execution
        RuleCase{"three dampers: vertical unit front on a unit that is not vertical",
                 SectionType::ThreeDamperChamber, {}, 0, kDamperPositionKind, kVerticalUnitFront, 2000, false,
                 {ForceWrite(kTopDamper)}},
        RuleCase{"three dampers: top damper on a vertical unit without owner",
                 SectionType::ThreeDamperChamber, {}, 0, kDamperPositionKind, kTopDamper, 2000, true, {}}));

// A three-damper chamber's damper record takes the size of the wall the choice is about.
TEST(MixingChamberDamperSize, TheTextOfTheChosenWallIsParsed)
{
    // The choice made and the damper record expected from it: the text without its count, the
    // count, and the two sizes as numbers.
    struct Case
    {
        int kind;
        int value;
        const char* display;
        int count;
        double sizeA;
        double sizeB;
    };
    // The inward front damper takes the second size text, the other two choices the first. "3 x
    // 500 x 300" becomes count 3, text "500 x 300", sizeA 300 and sizeB 500, so the sizes are
    // stored in the reverse of their printed order.
    for (const Case& c : {Case{kSecondDamperKind, kInwardFrontDamper, "500 x 300", 3, 300, 500},
                          Case{kSecondDamperKind, kNoSecondDamper, "1200 x 800", 2, 800, 1200},
                          Case{kDamperPositionKind, kSideDamper, "1200 x 800", 2, 800, 1200}}) {
        // A new chamber for each case, so a record left by the case before cannot make this one
        // pass.
        CCamereMiscela chamber(SectionType::ThreeDamperChamber, true);
        chamber.damperLayout.firstSizeText = QStringLiteral("2 x 1200 x 800");
        chamber.damperLayout.secondSizeText = QStringLiteral("3 x 500 x 300");
        chamber.ApplyAccessoryValue(c.kind, c.value, false);
        RecordingGrid grid(chamber, c.kind);
        ApplyMixingChamberRules(chamber, c.kind, c.value, grid, {2000, false});
        // The size is not written through the grid: the rules put it straight into the casing's
        // first damper record.
        const infoSerranda& damper = chamber.m_casing.dampers[0];
        EXPECT_EQ(damper.text, QString::fromLatin1(c.display)) << c.kind << " " << c.value;
        EXPECT_EQ(damper.count, c.count);
        EXPECT_DOUBLE_EQ(damper.sizeA, c.sizeA) << "the last number";
        EXPECT_DOUBLE_EQ(damper.sizeB, c.sizeB);
    }
}

// The damper parts follow the wall of their chamber.
TEST(MixingChamberParts, APartOfATwoDamperChamberFollowsItsWall)
{
    CCamereMiscela chamber(SectionType::TwoDamperChamber, true);
    chamber.ApplyAccessoryValue(kWallKind, kTopWall, false);
    CCamereMiscela part(SectionType::MixingChamber, false);
    // The part is joined to its chamber by this pointer alone, and the rules read the wall through
    // it. The chamber is declared first and so is destroyed after the part.
    part.m_pParentChamber = &chamber;
    part.ApplyAccessoryValue(kDamperPositionKind, kTopDamper, false);
    RecordingGrid grid(part, kDamperPositionKind);
    ApplyMixingChamberRules(part, kDamperPositionKind, kTopDamper, grid, {2000, false});
    // The chamber's wall is the top one, so a part choosing the top as well is forced to the side.
    EXPECT_EQ(grid.writes, QStringList{ForceWrite(kSideDamper)});

    // Only the parent's wall changes here; the part must follow it on its next choice.
    chamber.ApplyAccessoryValue(kWallKind, kFarSideWall, false);
    // A second recorder, so that its log starts empty. The part still holds the side damper forced
    // above, and the new choice reaches the rules as an argument.
    RecordingGrid side(part, kDamperPositionKind);
    ApplyMixingChamberRules(part, kDamperPositionKind, kFarSideDamper, side, {2000, false});
    // With the wall on the far side, a far side damper is forced to the top.
    EXPECT_EQ(side.writes, QStringList{ForceWrite(kTopDamper)});
}
