/*
 * Checks the sort orders of the production lists. The entries are put in out of order, each with
 * the place it should end at as its quantity or piece count, so a sorted list must read 1, 2, 3
 * and so on. The sort does not look at that number, which also shows whether equal entries keep
 * their order.
 */
#include "production/CSortingPannelliArray.h"
#include "production/CSortingProfiliArray.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// An entry of the offer's panel list, told apart by its quantity.
PannelliDim ListEntry(int id, qint16 kind, const QString& code, int standard, double clearWidth)
{
    PannelliDim entry;
    entry.quantity = id;
    entry.kind = kind;
    entry.code = code;
    entry.standardSize = standard;
    entry.clearWidth = clearWidth;
    return entry;
}

// An entry of the drawing panel list with its first face label.
PannelliDim DrawingEntry(int id, const QString& label, qint16 door, double clearWidth, double clearHeight)
{
    PannelliDim entry;
    entry.quantity = id;
    entry.faces = {{label, 1}};
    entry.door = door;
    entry.clearWidth = clearWidth;
    entry.clearHeight = clearHeight;
    return entry;
}

template <typename List>
QList<int> Ids(const List& list)
{
    QList<int> ids;
    for (const auto& entry : list)
        ids.append(entry.quantity);
    return ids;
}

} // namespace

TEST(PanelListOrder, ByKindThenCodeThenStandardFirstThenClearWidth)
{
    // Entry 1 has the highest code but the lowest kind, and 7 the reverse, so kind decides first.
    // Among the entries of code 1-1-2-1 the standard ones lead, 345 before 955; 4 and 5 are equal
    // and keep their order.
    CSortingPannelliArray list{
        ListEntry(6, 1, "2-1-2-1", 0, 500),
        ListEntry(7, 2, "0-0-0-0", 1, 40),
        ListEntry(3, 1, "1-1-2-1", 1, 955),
        ListEntry(1, 0, "9-9-9-9", 0, 1000),
        ListEntry(4, 1, "1-1-2-1", 0, 300),
        ListEntry(2, 1, "1-1-2-1", 1, 345),
        ListEntry(5, 1, "1-1-2-1", 0, 300),
    };
    list.SortPanelList();
    EXPECT_EQ(Ids(list), QList<int>({1, 2, 3, 4, 5, 6, 7}));
}

TEST(DrawingListOrder, TopBottomDoorsByDoorValueThenTheRestEachBySize)
{
    // Labels ending in E or F without a door come first, then doors from the higher value down,
    // then the rest. The smaller side fits the order inside the groups: 500, 600, 700 for 1 to 3,
    // and 300, 400, 400 for 7 to 9. Area does not: 7 covers more than 8 or 9.
    CSortingPannelliArray list{
        DrawingEntry(9, "1B", 0, 400, 1000),
        DrawingEntry(5, "1B", 1, 600, 1800),
        DrawingEntry(2, "1E", 0, 800, 600),
        DrawingEntry(3, "1F", 0, 700, 700),
        DrawingEntry(4, "2E", 2, 600, 1800),   // a door on the top goes with the doors
        DrawingEntry(1, "2E", 0, 500, 900),
        DrawingEntry(8, "1A", 0, 400, 900),
        DrawingEntry(6, "3D", 1, 700, 1800),
        DrawingEntry(7, "1C", 0, 300, 2000),
    };
    list.SortDrawingList();
    EXPECT_EQ(Ids(list), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(DrawingListOrder, AnEntryWithoutLabelsThrowsAndTheListStays)
{
    PannelliDim unlabelled;
    unlabelled.quantity = 2;
    // The entry without a face stands in the middle, and a finished sort would have moved 1 to the
    // front; the exception must leave 3, 2, 1.
    CSortingPannelliArray list{DrawingEntry(3, "1A", 0, 900, 900), unlabelled, DrawingEntry(1, "1E", 0, 900, 900)};
    EXPECT_THROW(list.SortDrawingList(), std::out_of_range);
    EXPECT_EQ(Ids(list), QList<int>({3, 2, 1}));
}

TEST(ProfileListOrder, ByKindThenCodeCaseSensitive)
{
    const auto profile = [](int id, qint32 kind, const QString& code) {
        ProfiliDim p;
        p.pieces = id;
        p.kind = kind;
        p.code = code;
        return p;
    };
    CSortingProfiliArray list{profile(5, 5, "b"), profile(1, 1, "Z"), profile(3, 5, "B"), profile(2, 1, "a"),
                              profile(4, 5, "B")};
    list.Sort();
    QList<int> ids;
    for (const ProfiliDim& p : list)
        ids.append(p.pieces);
    EXPECT_EQ(ids, QList<int>({1, 2, 3, 4, 5})) << "upper case before lower case, equal ones in their order";
}
