/*
 * Tests how the accessory rows model keeps its rows, their locks and the section's choices in
 * step. The section turns a catalogue into kind rows, the model receives the section and then
 * those rows, and a choice made in a row is written to the section, which is told through
 * OnAccessoryChanged. A catalogue value can carry lists of kinds to lock or unlock, so one choice
 * may change several rows. Rows are counted from 1, while the calls that lock, unlock or set a
 * value name the kind instead.
 */
#include "sections/base/AccessoryRowsModel.h"
#include "sections/base/CBaseSectGrid.h"
#include "support/AccessoryCatalogueRow.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <utility>

namespace {

// Records every accessory notice with the choice the section held when told.
class NoticedSection : public CBaseSectGrid
{
public:
    // The type code must match the one Value() gives its catalogue rows, because loading takes
    // only rows of the section's own type.
    NoticedSection() : CBaseSectGrid(21) {}
    void OnAccessoryChanged(int kind, int value) override
    {
        notices.append({kind, value});
        // Reading the choice back during the notice shows whether the value was stored first:
        // after choosing 101 this must be 101, not the former 100.
        seenValues.append(GetAccessoryValue(kind));
    }
    QList<std::pair<int, int>> notices;
    QList<int> seenValues;
};

CAccessoriADOAccessor Value(int kind, int value, bool isDefault = false)
{
    return AccessoryCatalogueRow(21, kind, value, isDefault);
}

// Kind 10 drives the others: 101 locks 12 and 14, 102 unlocks 12, 103's list starts with 0.
// Kind 12 starts locked; 16 is a check box kind (160 cleared, 161 ticked).
QList<CAccessoriADOAccessor> Catalogue()
{
    // The order of the kinds here fixes the row numbers used by the tests: kind 10 is row 1, 12 is
    // row 2, 14 is row 3 and 16 is row 4.
    QList<CAccessoriADOAccessor> rows;
    rows.append(Value(10, 100, true));
    CAccessoriADOAccessor locks = Value(10, 101);
    locks.disables = QStringLiteral("12;14");
    rows.append(locks);
    CAccessoriADOAccessor unlocks = Value(10, 102);
    unlocks.enables = QStringLiteral("12");
    rows.append(unlocks);
    CAccessoriADOAccessor ignored = Value(10, 103);
    // The kinds after the 0 are chosen so that obeying the lists would show: 12 starts locked and
    // would become free, 14 starts free and would become locked.
    ignored.enables = QStringLiteral("0;12");
    ignored.disables = QStringLiteral("0;14");
    rows.append(ignored);
    CAccessoriADOAccessor lockedDefault = Value(12, 120, true);
    lockedDefault.locked = 1;
    rows.append(lockedDefault);
    CAccessoriADOAccessor otherLocked = Value(12, 121);
    otherLocked.locked = 1;
    rows.append(otherLocked);
    rows.append(Value(14, 140, true));
    rows.append(Value(14, 141));
    for (int value : {160, 161}) {
        CAccessoriADOAccessor box = Value(16, value, value == 160);
        box.kindType = 1;
        box.check = value == 161 ? 1 : 0;
        rows.append(box);
    }
    return rows;
}

class AccessoryRowsModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Six rows for four kinds leave rows 5 and 6 empty, which the tests of unfilled rows rely
        // on.
        rows.SetRowCount(6);
        rows.SetSection(&section);
        rows.LoadAccessoryRows(section.LoadAccessoryCatalogue(Catalogue()));
    }

    // Declared before the model that is given its address, so it is constructed first and
    // destroyed last.
    NoticedSection section;
    AccessoryRowsModel rows;
};

} // namespace

TEST_F(AccessoryRowsModelTest, RowsFollowTheCatalogueAndTheViewsRowCount)
{
    ASSERT_TRUE(rows.IsLoaded());
    ASSERT_EQ(rows.GetRowCount(), 6);
    // The list counts from 0 and the rows from 1, hence row - 1 below: row 2 is compared with {12,
    // 120}.
    const QList<std::pair<int, int>> kindAndValue{{10, 100}, {12, 120}, {14, 140}, {16, 160}};
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(rows.GetRow(row).kind.kind, kindAndValue[row - 1].first);
        EXPECT_EQ(rows.GetRow(row).value, kindAndValue[row - 1].second);
        EXPECT_FALSE(rows.IsRowChanged(row));
    }
    EXPECT_TRUE(rows.GetRow(2).locked) << "the catalogue's initial lock";
    EXPECT_FALSE(rows.GetRow(5).filled);
    EXPECT_FALSE(rows.IsAccessoryRowFree(0)) << "an empty row is not free";
    EXPECT_TRUE(rows.IsAccessoryRowFree(14));
    EXPECT_FALSE(rows.IsAccessoryRowFree(12));
    EXPECT_FALSE(rows.IsAccessoryRowFree(99));

    // Kind 10 has the four values 100 to 103 and each takes one line, with the value number
    // between a tab and the line end.
    EXPECT_EQ(rows.ChoiceList(1).count(u'\n'), 4);
    EXPECT_TRUE(rows.ChoiceList(1).contains(QStringLiteral("\t101\n")));
    EXPECT_EQ(rows.GetRow(4).kind.tickedValue, 161);
    EXPECT_EQ(rows.GetRow(4).kind.clearedValue, 160);
    EXPECT_FALSE(rows.ChoiceList(4).contains(u'\t')) << "a check box shows one text";
    EXPECT_TRUE(rows.ChoiceList(5).isEmpty());
}

// The row count asked for is a minimum: two rows grow to four for the four kinds, while the
// fixture's six stay six.
TEST_F(AccessoryRowsModelTest, AMoreGenerousCatalogueAddsRows)
{
    rows.SetRowCount(2);
    rows.LoadAccessoryRows(section.LoadAccessoryCatalogue(Catalogue()));
    EXPECT_EQ(rows.GetRowCount(), 4);
    EXPECT_EQ(rows.FindKindRow(16), 4);
}

TEST_F(AccessoryRowsModelTest, ADisableListLocksItsKindsAndResetsThem)
{
    // Kinds 14 and 12 are first moved away from their defaults; otherwise the reset by the lock
    // could not be told from doing nothing.
    ASSERT_TRUE(rows.ChooseValue(3, 141));
    rows.UnlockAccessoryRow(12);
    rows.SetAccessoryValue(12, 121);
    ASSERT_EQ(section.GetAccessoryValue(12), 121);

    // Value 101 disables "12;14", so 121 must fall back to 120 and 141 to 140, in the rows and in
    // the section alike.
    ASSERT_TRUE(rows.ChooseValue(1, 101));
    for (int kind : {12, 14}) {
        EXPECT_FALSE(rows.IsAccessoryRowFree(kind)) << kind;
        EXPECT_TRUE(section.IsDefaultAccessoryValue(kind)) << kind;
        EXPECT_EQ(rows.GetRow(rows.FindKindRow(kind)).value, section.GetAccessoryValue(kind));
    }
    EXPECT_FALSE(rows.ChooseValue(3, 141)) << "a locked row refuses the user's choice";
    EXPECT_EQ(section.GetAccessoryValue(14), 140);
}

TEST_F(AccessoryRowsModelTest, AnEnableListUnlocksItsKindAndKeepsTheValue)
{
    // Kind 12 is still locked here. A lock stops ChooseValue but not SetAccessoryValue, so code
    // can still set 121.
    rows.SetAccessoryValue(12, 121);
    // Kind 14 is locked by hand to show that choosing 102 frees only kind 12, the one on its list.
    rows.LockAccessoryRow(14);
    ASSERT_TRUE(rows.ChooseValue(1, 102));
    EXPECT_TRUE(rows.IsAccessoryRowFree(12));
    EXPECT_EQ(section.GetAccessoryValue(12), 121) << "unlocking keeps the value";
    EXPECT_EQ(rows.GetRow(2).value, 121);
    EXPECT_FALSE(rows.IsAccessoryRowFree(14)) << "not on the list";
    EXPECT_TRUE(rows.ChooseValue(2, 120));
    EXPECT_EQ(section.GetAccessoryValue(12), 120);
}

TEST_F(AccessoryRowsModelTest, ListsStartingWithZeroAreIgnored)
{
    // Moves kind 14 off its default, so that a reset to 140 by the ignored disable list would be
    // noticed.
    ASSERT_TRUE(rows.ChooseValue(3, 141));
    ASSERT_TRUE(rows.ChooseValue(1, 103));
    EXPECT_FALSE(rows.IsAccessoryRowFree(12));
    EXPECT_TRUE(rows.IsAccessoryRowFree(14));
    EXPECT_EQ(section.GetAccessoryValue(14), 141);
}

TEST_F(AccessoryRowsModelTest, AChoiceTellsTheSectionOnceAfterItHoldsTheValue)
{
    QSignalSpy changed(&rows, &AccessoryRowsModel::rowChanged);
    ASSERT_TRUE(rows.ChooseValue(1, 101));
    const QList<std::pair<int, int>> expected{{10, 101}};
    EXPECT_EQ(section.notices, expected) << "locking the others tells the section nothing";
    EXPECT_EQ(section.seenValues, QList<int>{101});
    EXPECT_TRUE(rows.IsRowChanged(1));
    // Row 3 was locked and reset, but it already held its default 140, so it does not count as
    // changed.
    EXPECT_FALSE(rows.IsRowChanged(3));
    QList<int> changedRows;
    // The first signal argument is the row number. A row may be signalled more than once, so only
    // its presence is checked.
    for (const QList<QVariant>& signal : changed)
        changedRows.append(signal.at(0).toInt());
    EXPECT_TRUE(changedRows.contains(1) && changedRows.contains(2) && changedRows.contains(3));

    section.notices.clear();
    // Neither formatting nor setting a value from code sends a notice; only ChooseValue does in
    // this test. Going back to the default 100 also clears the changed mark.
    rows.FormatAllRows();
    rows.SetAccessoryValue(10, 100);
    EXPECT_TRUE(section.notices.isEmpty());
    EXPECT_FALSE(rows.IsRowChanged(1));
    EXPECT_EQ(section.GetAccessoryValue(10), 100);
}

TEST_F(AccessoryRowsModelTest, ValuesComeFromTheSection)
{
    section.SetAccessoryValue(14, 141);
    // A section value of -1 means no choice, so loading must not copy it into row 1.
    section.SetAccessoryValue(10, -1);
    rows.LoadAccessoryValues();
    EXPECT_EQ(rows.GetRow(3).value, 141);
    EXPECT_EQ(rows.GetRow(1).value, 100) << "no value: the row keeps its own";
    EXPECT_EQ(rows.SetAccessoryValue(99, 1), 6) << "a kind without a row changes nothing";
}

// A rule that sets a value and then takes the row from the user: disabling keeps the value where
// locking resets it; enabling shows what the section holds.
TEST_F(AccessoryRowsModelTest, DisableKeepsTheValueAndEnableShowsTheSectionsChoice)
{
    rows.SetAccessoryValue(14, 141);
    rows.DisableAccessoryRow(14);
    EXPECT_TRUE(rows.IsAccessoryRowDisabled(14));
    EXPECT_FALSE(rows.IsAccessoryRowFree(14));
    EXPECT_EQ(rows.GetRow(3).value, 141);
    EXPECT_EQ(section.GetAccessoryValue(14), 141);
    EXPECT_FALSE(rows.ChooseValue(3, 140)) << "the user cannot change a disabled row";
    rows.LockAccessoryRow(14);
    EXPECT_EQ(rows.GetRow(3).value, 140) << "a lock resets to the default";

    // Written past the model, so the row still shows 140 until enabling it reads 141 back from the
    // section.
    section.SetAccessoryValue(14, 141);
    rows.EnableAccessoryRow(14);
    EXPECT_FALSE(rows.IsAccessoryRowDisabled(14));
    EXPECT_EQ(rows.GetRow(3).value, 141);
    EXPECT_TRUE(rows.ChooseValue(3, 140));

    EXPECT_TRUE(rows.IsAccessoryRowDisabled(12)) << "the catalogue's initial lock";
    // Created only now, so that it counts signals from the two calls for the missing kind 99 and
    // not from the steps before.
    QSignalSpy changed(&rows, &AccessoryRowsModel::rowChanged);
    rows.DisableAccessoryRow(99);
    rows.EnableAccessoryRow(99);
    EXPECT_FALSE(rows.IsAccessoryRowDisabled(99)) << "a kind without a row";
    EXPECT_FALSE(rows.IsAccessoryRowDisabled(0)) << "an empty row";
    EXPECT_TRUE(changed.isEmpty());
}

// Two defaults that lock each other's kind must not chase each other for ever.
TEST(AccessoryRowsModel, DisableListsThatLeadBackStop)
{
    NoticedSection section;
    QList<CAccessoriADOAccessor> catalogue;
    CAccessoriADOAccessor first = Value(30, 300, true);
    first.disables = QStringLiteral("31");
    CAccessoriADOAccessor second = Value(31, 310, true);
    second.disables = QStringLiteral("30");
    catalogue << first << second;
    AccessoryRowsModel rows;
    rows.SetSection(&section);
    rows.LoadAccessoryRows(section.LoadAccessoryCatalogue(catalogue));
    // Value 300 locks kind 31 and value 310 locks kind 30. Coming back from this call shows that
    // the chain ends, with both rows locked.
    rows.FormatAllRows();
    EXPECT_FALSE(rows.IsAccessoryRowFree(30));
    EXPECT_FALSE(rows.IsAccessoryRowFree(31));
}

TEST(AccessoryRowsModel, LoadingCanBeSwitchedOff)
{
    NoticedSection section;
    AccessoryRowsModel rows;
    rows.SetSection(&section);
    rows.SetLoadEnabled(false);
    // The section still loads its catalogue, as the argument is evaluated first; the model alone
    // ignores the rows and stays at none.
    rows.LoadAccessoryRows(section.LoadAccessoryCatalogue(Catalogue()));
    EXPECT_FALSE(rows.IsLoaded());
    EXPECT_EQ(rows.GetRowCount(), 0);
}
