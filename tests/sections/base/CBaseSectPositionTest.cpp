#include "production/CasingModel.h"
#include "support/FakeUnit.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

struct Expected
{
    int position;
    bool first;
    bool last;
};

void ExpectModules(FakeUnit& unit, std::initializer_list<Expected> rows)
{
    for (const Expected& row : rows) {
        EXPECT_EQ(unit.At(row.position).IsFirstInModule(), row.first) << "first, position " << row.position;
        EXPECT_EQ(unit.At(row.position).IsLastInModule(), row.last) << "last, position " << row.position;
    }
}

} // namespace

TEST(CBaseSectPosition, OneModuleWithoutJunctionsOrSplit)
{
    FakeUnit unit;
    unit.Add(10);
    unit.Add(3);
    unit.Add(24);
    ExpectModules(unit, {{1, true, false}, {2, false, false}, {3, false, true}});
}

TEST(CBaseSectPosition, JunctionsSeparateModules)
{
    FakeUnit unit;
    unit.Add(10);
    unit.Add(3);
    unit.Add(25);
    unit.Add(16, 0.0);   // empty: the section after it opens the module too
    unit.Add(24);
    unit.Add(21);
    unit.MarkJunction(3);
    ExpectModules(unit, {{1, true, false}, {2, false, true}, {4, true, false}, {5, true, false}});
}

TEST(CBaseSectPosition, FanBeforeAnEmptySectionClosesTheModuleBeforeAJunction)
{
    FakeUnit unit;
    unit.Add(10);
    unit.Add(21);        // the fan
    unit.Add(16, 0.0);
    unit.Add(25);
    unit.Add(24);
    unit.Add(3);
    unit.MarkJunction(4);
    ExpectModules(unit, {{2, false, true}, {1, true, false}, {5, true, false}});
    unit.At(3).m_dLength = 300.0;
    EXPECT_FALSE(unit.At(2).IsLastInModule()) << "the section after the fan has a length";
}

TEST(CBaseSectPosition, RowStartsAndSplit)
{
    FakeUnit unit;
    for (int i = 0; i < 6; ++i)
        unit.Add(16);
    unit.EditUnit().m_nSplitMarkPos = 3;
    unit.lowerLastPos = 4;
    EXPECT_TRUE(unit.At(1).IsAtRowStart());
    EXPECT_TRUE(unit.At(3).IsAtRowStart()) << "the split mark";
    EXPECT_TRUE(unit.At(5).IsAtRowStart()) << "two after the split mark";
    EXPECT_FALSE(unit.At(4).IsAtRowStart());
    EXPECT_TRUE(unit.At(4).IsAtSplitPosition());
    EXPECT_FALSE(unit.At(3).IsAtSplitPosition());
    EXPECT_TRUE(unit.At(4).IsLastInModule()) << "the end of the lower row closes the module";
    EXPECT_TRUE(unit.At(5).IsFirstInModule()) << "a row start opens a module";

    FakeUnit fans;
    fans.Add(16);
    fans.Add(21);
    fans.Add(16);
    fans.Add(16);
    fans.lowerLastPos = 3;
    EXPECT_TRUE(fans.At(2).IsAtSplitPosition()) << "a fan one before the end of the row";
    EXPECT_FALSE(fans.At(1).IsAtSplitPosition());
}

TEST(CBaseSectPosition, VerticalMixingChamberOpensItsModule)
{
    FakeUnit unit;
    unit.Add(16);
    unit.Add(8);
    unit.Add(16);
    EXPECT_FALSE(unit.At(2).IsFirstInModule());
    unit.EditUnit().m_bVertical = true;
    EXPECT_TRUE(unit.At(2).IsFirstInModule());
}

TEST(CBaseSectPosition, UpperRowEndClosesTheModuleOfAUnitKindZero)
{
    FakeUnit unit;
    for (int i = 0; i < 5; ++i)
        unit.Add(16);
    unit.frontUpperLastPos = 2;
    EXPECT_TRUE(unit.At(2).IsLastInModule());
    unit.EditRow().m_nUnitKind = 1;
    EXPECT_FALSE(unit.At(2).IsLastInModule());
    unit.At(3).m_dLength = 0.0;
    unit.frontUpperLastPos = 3;
    EXPECT_TRUE(unit.At(2).IsLastInModule()) << "an empty section ends the upper row after it";
}

namespace {

// What a section answers about its place: first, last and alone in its module, at a row start,
// at the start of an upper row, at the split position, at a row end.
struct Place
{
    int position;
    bool first, last, alone, rowStart, upperRowStart, split, rowEnd;
};

struct Layout
{
    const char* name;
    std::initializer_list<RowSection> row;
    bool vertical;
    std::initializer_list<Place> places;
};

constexpr bool T = true;
constexpr bool F = false;

} // namespace

// Real section kinds in a real offer: types 500 mm long, the empty section 0 and the junction 100.
// Humidifiers stand for sections with the base length (the filters have lengths of their own).
TEST(CBaseSectPosition, PlacesOnTheOffersLayouts)
{
    const Layout layouts[] = {
        {"one section", {{17}}, F, {{1, T, T, T, T, F, T, F}}},
        {"one row without junctions", {{17}, {14}, {19}}, F,
         {{1, T, F, F, T, F, F, F}, {2, F, F, F, F, F, F, F}, {3, F, T, F, F, F, T, F}}},
        // junctions at positions 3 and 6, an empty section after the first
        {"junctions", {{17}, {14}, {25}, {16}, {19}, {25}, {13}}, F,
         {{1, T, F, F, T, F, F, F},
          {2, F, T, F, F, F, F, F},
          {4, T, F, F, F, F, F, F},
          {5, T, T, T, F, F, F, F},
          {7, T, T, T, F, F, T, F}}},
        // a plate recuperator splits the unit after position 3; a fan above the front row and a
        // section above the rear row
        {"split", {{17}, {21, T}, {14}, {22}, {19}, {13, T}, {21}}, F,
         {{1, T, F, F, T, F, F, F},
          {2, T, T, T, T, F, F, T},
          {3, F, F, F, F, F, F, F},
          {4, F, F, F, F, F, F, F},
          {5, F, F, F, F, T, F, F},
          {6, T, T, T, F, T, T, F},
          {7, F, T, F, F, F, T, F}}},
        // a mixing chamber splits the unit, whose parts stand one above the other
        {"vertical", {{21}, {17}, {8}, {19}, {14}, {21}, {24}}, T,
         {{1, T, F, F, T, F, F, T},
          {2, F, F, F, F, F, F, F},
          {3, T, F, F, F, F, F, F},
          {4, F, F, F, F, T, F, F},
          {5, F, F, F, F, F, F, F},
          {6, F, T, F, F, F, T, F},
          {7, F, T, F, F, F, T, F}}},
        {"fan and empty section before a junction", {{17}, {21}, {16}, {25}, {19}, {14}}, F,
         {{1, T, F, F, T, F, F, F},
          {2, F, T, F, F, F, F, F},
          {3, F, T, F, F, F, F, F},
          {5, T, F, F, F, F, F, F},
          {6, F, T, F, F, F, T, F}}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        ScopedSectionConfig config;
        config[16].LEN = 0;
        config[25].LEN = 100;
        OfferBackedUnit offer;
        offer.EditUnit().m_bVertical = layout.vertical;
        BuildSectionRow(offer, layout.row);
        for (const Place& place : layout.places) {
            CBaseSect& section = *offer.GetSection(place.position - 1);
            const std::string where = std::string(layout.name) + ", position " + std::to_string(place.position);
            EXPECT_EQ(section.IsFirstInModule(), place.first) << where << ": first";
            EXPECT_EQ(section.IsLastInModule(), place.last) << where << ": last";
            EXPECT_EQ(section.IsAloneInModule(), place.alone) << where << ": alone";
            EXPECT_EQ(section.IsAtRowStart(), place.rowStart) << where << ": row start";
            EXPECT_EQ(section.IsAtUpperRowStart(), place.upperRowStart) << where << ": upper row start";
            EXPECT_EQ(section.IsAtSplitPosition(), place.split) << where << ": split position";
            EXPECT_EQ(section.IsAtRowEnd(), place.rowEnd) << where << ": row end";
        }
    }
}

namespace {

// A test section whose louvre depth differs from the base's, to tell whose is asked.
class DeepDamperSection : public CBaseSectGrid
{
public:
    using CBaseSectGrid::CBaseSectGrid;
    double GetDefault160(double) override { return 235.0; }
};

} // namespace

TEST(CBaseSectPosition, ModuleKindOfTheSplitSections)
{
    struct Case
    {
        const char* what;
        std::initializer_list<RowSection> row;
        int position;
        int unitKind;
        bool vertical;
        qint16 mixingRuleOff;
        double partHeight;      // + 100 mm of panel gives the section's height
        int maxModuleLength;
        int expected;
    };
    // the chamber and the recuperators are 1000 mm long; the limits are 2000 and 2600 mm high
    const Case cases[] = {
        {"unit kind 1", {{10}, {11}}, 1, 1, F, 0, 1900, 1000, 2},
        {"no split", {{10}, {11}}, 2, 0, F, 0, 1900, 1000, 0},
        {"other type at a split", {{10}, {8}, {11}}, 3, 0, T, 0, 1900, 1000, 0},
        {"chamber, horizontal unit", {{10}, {8}, {11}}, 2, 0, F, 0, 1900, 1000, 0},
        {"chamber, vertical unit", {{10}, {8}, {11}}, 2, 0, T, 0, 1900, 1000, 1},
        {"chamber, rule switched off", {{10}, {8}, {11}}, 2, 0, T, 1, 1900, 1000, 0},
        {"chamber, switch other than 1", {{10}, {8}, {11}}, 2, 0, T, 2, 1900, 1000, 1},
        {"chamber above the height limit", {{10}, {8}, {11}}, 2, 0, T, 0, 1901, 1000, 0},
        {"chamber longer than a module", {{10}, {8}, {11}}, 2, 0, T, 0, 1900, 999, 0},
        {"chamber, unit kind 1", {{10}, {8}, {11}}, 2, 1, T, 1, 5000, 0, 2},
        // the wheel, and the plate across both levels, span both parts and two 100 mm panels:
        // 2 x 1200 + 200 is the limit
        {"plate recuperator", {{10}, {22}, {11}}, 2, 0, F, 0, 1200, 0, 1},
        {"rotary recuperator", {{10}, {23}, {11}}, 2, 0, F, 0, 1200, 0, 1},
        {"recuperator above its limit", {{10}, {23}, {11}}, 2, 0, F, 0, 1201, 0, 0},
        {"plate recuperator above its limit", {{10}, {22}, {11}}, 2, 0, F, 0, 1201, 0, 0},
    };
    for (const Case& c : cases) {
        ScopedSectionConfig config;
        for (int type : {8, 22, 23})
            config[type].LEN = 1000;
        OfferBackedUnit offer;
        offer.EditUnit().m_bVertical = c.vertical;
        // the chamber's cases on a section of the base dimensions: a mixing chamber of a vertical
        // unit measures itself 0 mm high
        const bool chamber = std::any_of(c.row.begin(), c.row.end(), [](const RowSection& s) { return s.type == 8; });
        if (chamber)
            BuildSectionRow<CBaseSectGrid>(offer, c.row);
        else
            BuildSectionRow(offer, c.row);
        for (int i = 0; i < offer.GetSectionCount(); ++i) {
            if (offer.GetSection(i)->GetTypeCode() == 22)
                offer.GetSection(i)->SetAccessoryValue(86, 231);  // the plate across both levels
        }
        offer.EditRow().m_nUnitKind = c.unitKind;
        offer.UnitCasing().m_nMixingModuleRuleOff = c.mixingRuleOff;
        offer.EditUnit().m_dHeight = offer.EditUnit().m_dReturnHeight = c.partHeight;
        offer.EditFigures().m_nMaxModuleLength = c.maxModuleLength;
        offer.UnitCasing().m_dModuleSizeLimit = 2000.0;
        offer.UnitCasing().m_nModuleSizeLimit = 2600;
        EXPECT_EQ(offer.GetSection(c.position - 1)->GetModuleKind(), c.expected) << c.what;
    }
}

TEST(CBaseSectPosition, RecuperatorsAreNeverCutIntoModules)
{
    ScopedSectionConfig config;
    OfferBackedUnit offer;
    BuildSectionRow(offer, {{10}, {22}, {23}});
    offer.EditFigures().m_nMaxModuleLength = 2060;
    EXPECT_EQ(offer.GetSection(0)->GetMaxModuleLength(), 2060.0);
    EXPECT_EQ(offer.GetSection(1)->GetMaxModuleLength(), 90000.0);
    EXPECT_EQ(offer.GetSection(2)->GetMaxModuleLength(), 90000.0);
}

TEST(CBaseSectPosition, EligibleTypes)
{
    for (int type = 1; type <= 32; ++type) {
        const bool never = type == 7 || type == 8 || type == 16 || type == 21 || type == 23 || type == 24
                           || type == 26;
        EXPECT_EQ(CBaseSectGrid(type).IsTypeEligible(), !never) << type;
    }
    const struct { int place; bool eligible; } chambers[] = {{62, F}, {473, F}, {662, F}, {661, T}, {229, T}};
    for (const auto& c : chambers) {
        CBaseSectGrid chamber(6);
        chamber.SetAccessoryValue(250, c.place);
        EXPECT_EQ(chamber.IsTypeEligible(), c.eligible) << c.place;
    }
}

// The accessories of one section, asked by another: the louvre depth is the asked section's, the
// air flow the one at the asking section's place (a return part of 8000 m3/h before the split, a
// supply part of 12000 after it).
TEST(CBaseSectPosition, AccessoryOffsetAtTheUnitEnd)
{
    struct Case
    {
        const char* what;
        std::initializer_list<std::pair<int, int>> choices;
        std::array<bool, 4> sideFlags;  // porthole, fitting, micro-switch, light
        bool askedFromSupply;
        double expected;
    };
    const Case cases[] = {
        {"nothing", {}, {F, F, F, F}, F, 0.0},
        {"999 alone, 8000 m3/h", {{999, 999}}, {F, F, F, F}, F, 20.0 + 200.0},
        {"999 alone, 12000 m3/h", {{999, 999}}, {F, F, F, F}, T, 40.0 + 200.0},
        {"23 = 55", {{23, 55}}, {F, F, F, F}, F, 235.0},
        {"39 = 89", {{39, 89}}, {F, F, F, F}, F, 235.0},
        {"92 = 244", {{92, 244}}, {F, F, F, F}, F, 235.0},
        {"side flag 4", {}, {F, F, F, T}, F, 235.0},
        {"91 = 242", {{91, 242}}, {F, F, F, F}, F, 20.0},
        {"side flag 2", {}, {F, T, F, F}, T, 40.0},
        {"22 = 53", {{22, 53}}, {F, F, F, F}, F, 200.0},
        {"38 = 87", {{38, 87}}, {F, F, F, F}, F, 200.0},
        {"side flag 3", {}, {F, F, T, F}, F, 200.0},
        {"side flag 1: the end allowance", {}, {T, F, F, F}, F, 0.0},
        {"other values", {{23, 56}, {91, 243}, {22, 54}, {999, 998}}, {F, F, F, F}, F, 0.0},
        {"two rows", {{23, 55}, {38, 87}}, {F, F, F, F}, F, 435.0},
    };
    for (const Case& c : cases) {
        ScopedSectionConfig config;
        OfferBackedUnit offer;
        BuildSectionRow(offer, {{10}, {22}, {11}});
        offer.EditUnit().m_nReturnAirFlow = 8000;
        offer.EditUnit().m_nAirFlow = 12000;
        DeepDamperSection asked(13);
        asked.m_pUnit = &offer;
        for (const auto& [kind, value] : c.choices)
            asked.SetAccessoryValue(kind, value);
        asked.m_casing.side.porthole = c.sideFlags[0];
        asked.m_casing.side.fitting = c.sideFlags[1];
        asked.m_casing.side.microSwitch = c.sideFlags[2];
        asked.m_casing.side.light = c.sideFlags[3];
        CBaseSect& asking = *offer.GetSection(c.askedFromSupply ? 2 : 0);
        EXPECT_EQ(asking.GetAccessoryOffset(&asked), c.expected) << c.what;
    }
    OfferBackedUnit offer;
    CBaseSectGrid section(10);
    section.m_pUnit = &offer;
    EXPECT_EQ(section.GetAccessoryOffset(nullptr), 0.0);
}

// A chamber before the mixing chamber that splits a vertical unit, 8000 m3/h in both parts.
TEST(CBaseSectPosition, DamperCutoutsOfAChamberInAVerticalUnit)
{
    struct Case
    {
        const char* what;
        int type;
        int place;
        bool vertical;
        int level;
        double cutoutHeight;
        QRect given;
        QRect expected;
    };
    const QRect downward(QPoint(1000, 20), QPoint(1500, 900));
    const QRect upward(QPoint(1000, 900), QPoint(1500, 20));
    const Case cases[] = {
        {"top dampers, level 1: the lower edge", 6, 662, T, 1, 0.0, downward,
         QRect(QPoint(1000, 20), QPoint(1500, 300))},
        {"top dampers, level 3, with the cut-out height", 6, 662, T, 3, 45.7, upward,
         QRect(QPoint(1000, 345), QPoint(1500, 20))},
        {"top dampers, level 2", 6, 662, T, 2, 0.0, downward, downward},
        {"top dampers, horizontal unit", 6, 662, F, 1, 0.0, downward, downward},
        {"top dampers of a type 7", 7, 662, T, 1, 0.0, downward, downward},
        // 1000 - 100 = 900, less 220 of the accessories, less 10
        {"front dampers", 6, 661, T, 1, 0.0, downward, QRect(QPoint(670, 20), QPoint(1500, 900))},
        {"front dampers of a type 7", 7, 661, T, 2, 0.0, downward, QRect(QPoint(670, 20), QPoint(1500, 900))},
        {"front dampers, horizontal unit", 6, 661, F, 1, 0.0, downward, downward},
        {"side dampers", 6, 62, T, 1, 0.0, downward, downward},
    };
    for (const Case& c : cases) {
        ScopedSectionConfig config;
        OfferBackedUnit offer;
        offer.EditUnit().m_bVertical = c.vertical;
        BuildSectionRow(offer, {{c.type}, {10}, {8}, {11}});
        offer.EditUnit().m_nAirFlow = offer.EditUnit().m_nReturnAirFlow = 8000;
        offer.UnitCasing().m_dDamperCutoutHeight = c.cutoutHeight;
        CBaseSect& chamber = *offer.GetSection(0);
        chamber.SetAccessoryValue(250, c.place);
        chamber.SetAccessoryValue(999, 999);
        QRect rect = c.given;
        chamber.AddDamperCutouts(rect, c.level);
        EXPECT_EQ(rect, c.expected) << c.what;
    }
    // only the chamber at the unit's start moves its front cut-out
    ScopedSectionConfig config;
    OfferBackedUnit offer;
    offer.EditUnit().m_bVertical = true;
    BuildSectionRow(offer, {{10}, {6}, {8}, {11}});
    CBaseSect& chamber = *offer.GetSection(1);
    chamber.SetAccessoryValue(250, 661);
    QRect rect = downward;
    chamber.AddDamperCutouts(rect, 1);
    EXPECT_EQ(rect, downward);
}

// A component 50 mm inside the section at its place in the module (the module's running length),
// 50 mm more behind the profile a neighbour asks for at the section's start; while the flag is
// clear the cached offset answers.
TEST(CBaseSectPosition, ComponentOffset)
{
    FakeUnit unit;
    FakeSection& first = unit.Add(10);
    FakeSection& second = unit.Add(3);
    unit.Add(21);
    infoPannelliSezione module;
    module.length = 700.0;

    first.neighbourKinds[1] = 1;
    EXPECT_EQ(first.GetComponentOffset(module), 750.0);   // opens the module: no profile before it
    EXPECT_EQ(second.GetComponentOffset(module), 750.0);
    second.neighbourKinds[1] = 1;
    EXPECT_EQ(second.GetComponentOffset(module), 800.0);
    EXPECT_EQ(second.m_casing.componentOffsetMm, 750.0);

    second.m_casing.computeComponentOffset = false;
    module.length = 0.0;
    second.neighbourKinds[1] = 0;
    EXPECT_EQ(second.GetComponentOffset(module), 800.0);
}
