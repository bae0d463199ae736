#include "support/FakeUnit.h"

#include <gtest/gtest.h>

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
    unit.m_nSplitMarkPos = 3;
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
    unit.m_bVertical = true;
    EXPECT_TRUE(unit.At(2).IsFirstInModule());
}

TEST(CBaseSectPosition, UpperRowEndClosesTheModuleOfAUnitKindZero)
{
    FakeUnit unit;
    for (int i = 0; i < 5; ++i)
        unit.Add(16);
    unit.frontUpperLastPos = 2;
    EXPECT_TRUE(unit.At(2).IsLastInModule());
    unit.m_nUnitKind = 1;
    EXPECT_FALSE(unit.At(2).IsLastInModule());
    unit.At(3).m_dLength = 0.0;
    unit.frontUpperLastPos = 3;
    EXPECT_TRUE(unit.At(2).IsLastInModule()) << "an empty section ends the upper row after it";
}
