/*
 * Checks how a COffer keeps its row of sections consistent, from creating a section by type code
 * to answering questions about the whole unit. The tests build rows through the real factory
 * (CreateSection) or through the fakes' Add and Place, change the row or the unit data, and read
 * the result back. Indices passed to GetSection, CreateSection and the delete, replace and move
 * calls start at 0, while the position a section reports starts at 1. The split index ties the
 * groups together: the factory and RenumberSections set it, and the lookups, the model and the
 * coil checks divide the row by it. References to added sections are kept while the row grows, but
 * must not be used once their section is deleted.
 */
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "production/CasingModel.h"

#include "sections/other/CGiunzioneSect.h"
#include "sections/other/CIspezione.h"

#include <gtest/gtest.h>

#include <stdexcept>

// --- Factory ------------------------------------------------------------------------------------

TEST(COfferFactory, EveryTypeCodeCreatesItsKindOrNothing)
{
    // One code passed to the factory and what must come back; the rows with -1 also check that a
    // refused code leaves the unit as it was.
    struct Case
    {
        int code;
        int typeCode; // what the new section answers; -1 nothing is created
        // Compared with m_nNameText for codes that create a section; the 0 in the refused rows is
        // not read.
        int nameText;
    };
    // The text numbers are listed because they do not follow from the code: 11 gives 10310 but 12
    // gives 10300, 23 gives 10415 and 24 gives 10355. The refused codes cover the gaps between the
    // valid ones (27, 28, 30, 31) and values outside them (0, 33, -5).
    const Case cases[] = {
        {1, 1, 10200}, {2, 2, 10210}, {3, 3, 10220}, {4, 4, 10230}, {5, 5, 10240},
        {6, 6, 10250}, {7, 7, 10260}, {8, 8, 10270}, {9, 9, 10280}, {10, 10, 10290},
        {11, 11, 10310}, {12, 12, 10300}, {13, 13, 10320}, {14, 14, 10330}, {15, 15, 10340},
        {16, 16, 10350}, {17, 17, 10360}, {18, 18, 10370}, {19, 19, 10380}, {20, 20, 10390},
        {21, 21, 10400}, {22, 22, 10410}, {23, 23, 10415}, {24, 24, 10355}, {25, 25, 10420},
        {26, 26, 10430}, {29, 29, 10440}, {32, 32, 10445},
        {27, -1, 0}, {28, -1, 0}, {30, -1, 0}, {31, -1, 0}, {0, -1, 0}, {33, -1, 0}, {-5, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        COffer offer;
        // A section already in the row tells appending from starting a row: an accepted code must
        // land at index 1 with position 2, and a refused one must leave the count at 1.
        offer.CreateSection(10, -1);
        // Index -1 means append at the end.
        CBaseSect* section = offer.CreateSection(c.code, -1);
        if (c.typeCode == -1) {
            EXPECT_EQ(section, nullptr);
            EXPECT_EQ(offer.GetSectionCount(), 1);
            EXPECT_EQ(offer.Unit().m_nSplitIndex, -1);
            continue;
        }
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->GetTypeCode(), c.typeCode) << "the factory gives water coils their kind";
        EXPECT_EQ(section->m_nNameText, c.nameText);
        // The back pointer must be set by the factory, since sections such as the coils are given
        // their unit through m_pUnit.
        EXPECT_EQ(section->m_pUnit, &offer);
        EXPECT_EQ(section->GetPosition(), 2);
        EXPECT_EQ(offer.GetSection(1), section);
        EXPECT_EQ(offer.GetSectionCount(), 2);
    }
}

TEST(COfferFactory, SplitCandidatesSetTheSplitOnce)
{
    // The factory records a split when a split candidate enters a unit that has none. Later
    // candidates leave that index alone and are adjusted to it, each kind in its own way.
    COffer offer;
    EXPECT_NE(offer.CreateSection(21, -1), nullptr);
    EXPECT_EQ(offer.Unit().m_nSplitIndex, -1) << "a fan does not split the unit";
    // The fan and four filters make five sections, so the insertions at 3, 1 and 5 below all fall
    // inside the row or at its end.
    for (int i = 0; i < 4; ++i)
        offer.CreateSection(10, -1);

    // Inserted at index 3, the plate gets position 4. The filter it pushes to index 4 keeps its
    // old position 4, so two sections share a position until RenumberSections runs; code that
    // inserts in the middle must renumber before it relies on positions.
    CBaseSect* plate = offer.CreateSection(22, 3);
    EXPECT_EQ(offer.Unit().m_nSplitIndex, 3);
    EXPECT_TRUE(offer.Row().m_bSplitSetByFactory);
    EXPECT_EQ(plate->m_place.groupIndex, 3);
    EXPECT_EQ(plate->GetPosition(), 4);
    EXPECT_EQ(offer.GetSection(4)->GetPosition(), 4) << "the sections after it are not renumbered";

    // The wheel goes in at index 1, yet its group becomes 3 and not 1, because the unit already
    // holds a split.
    CBaseSect* wheel = offer.CreateSection(23, 1);
    EXPECT_EQ(offer.Unit().m_nSplitIndex, 3);
    EXPECT_EQ(wheel->m_place.groupIndex, 3) << "the copy of the split that stands";

    // A mixing chamber does not copy the standing split as the wheel does: it gets -2, the group
    // value with which RenumberSections passes a chamber over as a split candidate.
    CBaseSect* chamber = offer.CreateSection(8, 5);
    EXPECT_EQ(chamber->m_place.groupIndex, -2) << "not the split section";
}

TEST(COfferFactory, AMixingChamberSplitsAnUnsplitUnit)
{
    // The counterpart of the chamber refused as a split above: with the split still at -1, the
    // same type code takes its insertion index 1 as both the unit's split and its own group.
    COffer offer;
    offer.CreateSection(10, -1);
    offer.CreateSection(21, -1);
    CBaseSect* chamber = offer.CreateSection(8, 1);
    EXPECT_EQ(offer.Unit().m_nSplitIndex, 1);
    EXPECT_TRUE(offer.Row().m_bSplitSetByFactory);
    EXPECT_EQ(chamber->m_place.groupIndex, 1);
    EXPECT_EQ(offer.GetSection(1), chamber);
}

TEST(COfferFactory, AnInsertionOutsideTheRowIsRefused)
{
    // With one section in the row, both 3 and -3 lie outside. The exception must come before the
    // row is changed, which the count of 1 confirms.
    COffer offer;
    offer.CreateSection(10, -1);
    EXPECT_THROW(offer.CreateSection(10, 3), std::out_of_range);
    EXPECT_THROW(offer.CreateSection(10, -3), std::out_of_range);
    EXPECT_EQ(offer.GetSectionCount(), 1);
}

// --- Lookups ------------------------------------------------------------------------------------

TEST(COfferRow, GetSectionByIndex)
{
    // A negative index counts back from the end: with two sections -1 is index 1 and -2 is index
    // 0, while -3 falls before the start. Out of range gives null here, not an exception as in the
    // calls that change the row, so callers have to test the result.
    COffer offer;
    EXPECT_EQ(offer.GetSection(-1), nullptr);
    EXPECT_EQ(offer.GetSection(-2), nullptr);
    EXPECT_EQ(offer.GetSection(0), nullptr);
    TestSection& first = Add(offer, 10);
    TestSection& last = Add(offer, 21);
    EXPECT_EQ(offer.GetSection(-2), &first);
    EXPECT_EQ(offer.GetSection(-1), &last);
    EXPECT_EQ(offer.GetSection(1), &last);
    EXPECT_EQ(offer.GetSection(2), nullptr);
    EXPECT_EQ(offer.GetSection(-3), nullptr);
}

TEST(COfferRow, NeighboursOnTheSameLevel)
{
    // The two levels are interleaved in one row, so a neighbour on the same level is not the
    // adjacent index. From position 3 one step back gives 1, skipping the upper section at 2.
    COffer offer;
    Add(offer, 10);            // 1 lower
    Add(offer, 24, 500, true); // 2 upper
    Add(offer, 3);             // 3 lower
    Add(offer, 21, 500, true); // 4 upper
    Add(offer, 20);            // 5 lower
    offer.RenumberSections(false);

    const struct
    {
        int position;
        // Steps to take on the section's own level; 0 returns the section at that position itself,
        // in both directions.
        int n;
        bool previous;
        int expected; // position, 0 none
    } cases[] = {
        {3, 0, true, 3}, {3, 0, false, 3}, {1, 1, true, 0}, {3, 1, true, 1}, {5, 2, true, 1},
        {5, 3, true, 0}, {4, 1, true, 2}, {2, 1, false, 4}, {4, 1, false, 0}, {1, 1, false, 3},
        {1, 2, false, 5}, {0, 0, true, 0}, {6, 1, false, 0},
    };
    for (const auto& c : cases) {
        const CBaseSect* found = c.previous ? offer.GetPrevSection(c.position, c.n)
                                            : offer.GetNextSection(c.position, c.n);
        // A null result is mapped to 0, which no section can have as its position. That lets the
        // table list "nothing found" beside real positions, including for the positions 0 and 6
        // outside the row.
        EXPECT_EQ(found ? found->GetPosition() : 0, c.expected)
            << (c.previous ? "previous " : "next ") << c.n << " of " << c.position;
    }
}

TEST(COfferRow, TheUpperWalkStaysInTheUpperBlockOfItsPart)
{
    // Upper sections stand on both sides of the split, so a walk that looked at the level alone
    // would go from 4 back to 1. The split must stop it in both directions.
    COffer offer;
    Add(offer, 10, 500, true); // 1 front upper
    Add(offer, 3);             // 2 front lower
    Add(offer, 22);            // 3 the split
    Add(offer, 24, 500, true); // 4 rear upper
    Add(offer, 21, 500, true); // 5 rear upper
    offer.RenumberSections(false);
    // A precondition for the checks below: the section of code 22 at index 2 must have become the
    // split during renumbering, otherwise there would be no border for the walk to respect.
    ASSERT_EQ(offer.Unit().m_nSplitIndex, 2);
    EXPECT_EQ(offer.GetPrevSection(5, 1)->GetPosition(), 4);
    EXPECT_EQ(offer.GetPrevSection(4, 1), nullptr) << "the rear upper block ends at the split";
    EXPECT_EQ(offer.GetNextSection(1, 1), nullptr) << "the front upper block ends before it";
    EXPECT_EQ(offer.GetNextSection(4, 1)->GetPosition(), 5);
}

TEST(COfferRow, FindFanBefore)
{
    // The search walks back on the section's own level, passing over sections that may stand
    // between a fan and what it feeds. From position 6 it skips 5, ignores 4 on the upper level,
    // skips 3 and 2 and finds the fan at 1. Any other kind ends the walk: from 7 the upper coil at
    // 4 comes first, so the result is null.
    COffer offer;
    Add(offer, 21);             // 1 fan
    Add(offer, 24);             // 2 plenum
    Add(offer, 25);             // 3 junction
    Add(offer, 3, 500, true);   // 4 upper coil
    Add(offer, 16);             // 5 empty section
    Add(offer, 10);             // 6 filter
    Add(offer, 21, 500, true);  // 7 upper fan
    Add(offer, 24, 500, true);  // 8 upper plenum
    const struct
    {
        int position;
        int fan; // 0 none
    } cases[] = {{6, 1}, {5, 1}, {2, 1}, {7, 0}, {8, 7}, {1, 0}, {0, 0}, {9, 0}};
    for (const auto& c : cases) {
        const CBaseSect* fan = offer.FindFanBefore(c.position);
        EXPECT_EQ(fan ? fan->GetPosition() : 0, c.fan) << c.position;
    }
    // Added after the loop, because the table uses position 9 as one beyond the row. Now 9 exists,
    // and the lower filter at 6 stops the search before it can reach the fan at 1.
    Add(offer, 10);              // 9 lower filter: the section before it on its level is the filter
    EXPECT_EQ(offer.FindFanBefore(9), nullptr);
}

// --- Renumbering and the quarters of the row -----------------------------------------------------

namespace {

// A row to build together with the results expected once it has been renumbered. The row and the
// vertical flag are inputs; the other numbers are compared with what the offer answers.
struct Layout
{
    const char* name;
    std::vector<std::pair<int, bool>> row; // type code, upper level
    bool vertical;
    // Expected m_nSplitIndex, -1 for a unit in one part. It differs from splitIndex below, which
    // is what GetSplitIndex answers and has a value even without a split.
    int split;
    std::array<int, 8> positions; // front lower first, front lower last, rear lower first,
                                  // lower last, front upper first, front upper last,
                                  // rear upper first, rear upper last
    int splitIndex;
    int splitIndexUpper;
};

// Gathers the eight answers in the order of Layout::positions, so that one comparison covers them.
// The arrays are compared element by element, and a change of order here has to be made in the
// struct and in each layout too.
std::array<int, 8> Positions(const COffer& offer)
{
    return {offer.GetFrontLowerFirstPos(), offer.GetFrontLowerLastPos(), offer.GetRearLowerFirstPos(),
            offer.GetLowerLastPos(), offer.GetFrontUpperFirstPos(), offer.GetFrontUpperLastPos(),
            offer.GetRearUpperFirstPos(), offer.GetRearUpperLastPos()};
}

} // namespace

TEST(COfferRow, FirstAndLastPositionsOfTheQuarters)
{
    // The side-by-side layout shows that the split section belongs to neither part: with the split
    // at index 2 the front runs over positions 1 to 2 and the rear over 4 to 5, leaving out
    // position 3. A missing quarter is marked with -1 in the unsplit layouts and with 0 here, so
    // code must be ready for both.
    const Layout layouts[] = {
        {"one straight row", {{10, false}, {3, false}, {21, false}}, false, -1,
         {1, -1, -1, 3, -1, -1, -1, -1}, 2, -1},
        {"a row with upper sections", {{10, false}, {21, true}, {3, false}, {24, true}}, false, -1,
         {1, -1, -1, 3, 2, -1, -1, -1}, 2, 3},
        {"two parts side by side", {{10, false}, {21, false}, {22, false}, {3, false}, {21, false}},
         false, 2, {1, 2, 4, 5, 0, 0, 0, 0}, 2, 2},
        {"two parts, the second above", {{21, false}, {10, false}, {23, false}, {3, true}, {21, true}},
         true, 2, {-1, 2, 0, 3, 0, 0, 4, 1}, 2, 2},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        COffer offer;
        for (const auto& [code, upper] : layout.row)
            Add(offer, code, 500, upper);
        // Set before renumbering, because the arrangement of the parts is an input to the
        // positions and is not derived from the levels in the row.
        offer.EditUnit().m_bVertical = layout.vertical;
        offer.RenumberSections(false);
        EXPECT_EQ(offer.Unit().m_nSplitIndex, layout.split);
        EXPECT_EQ(Positions(offer), layout.positions);
        EXPECT_EQ(offer.GetSplitIndex(), layout.splitIndex);
        EXPECT_EQ(offer.GetSplitIndexUpper(), layout.splitIndexUpper);
        // Whatever the layout, renumbering must leave each section with its index plus 1, counted
        // over both levels and across the split.
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            EXPECT_EQ(offer.GetSection(i)->GetPosition(), i + 1);
    }
}

TEST(COfferRow, TheLatestSplitCandidateWinsAndTheChamberBeforeItStepsBack)
{
    // Both chambers hold a group that makes them candidates. Renumbering settles on the one at
    // index 2 and sets the group of the first to -2, so that the row keeps a single split.
    COffer offer;
    TestSection& firstChamber = Add(offer, 8);
    firstChamber.m_place.groupIndex = 0;
    Add(offer, 21);
    TestSection& secondChamber = Add(offer, 8);
    // The value 5 is neither this chamber's index nor inside the row of four. It still qualifies
    // the chamber and survives renumbering, so the group must not be read as a reliable index of
    // the split.
    secondChamber.m_place.groupIndex = 5;
    Add(offer, 10);
    offer.RenumberSections(false);
    EXPECT_EQ(offer.Unit().m_nSplitIndex, 2);
    EXPECT_EQ(firstChamber.m_place.groupIndex, -2);
    EXPECT_EQ(secondChamber.m_place.groupIndex, 5);

    // A second pass must give the same answer, since renumbering is called repeatedly on the same
    // row. The -2 written by the first pass is what keeps the first chamber out.
    offer.RenumberSections(false);
    EXPECT_EQ(offer.Unit().m_nSplitIndex, 2) << "the chamber that stepped back no longer splits";
}

TEST(COfferRow, AChamberWithoutItsGroupAndTheUserMarkDoNotSplit)
{
    // Two conditions that hold back a split: a chamber with group -2 is no candidate, and a split
    // mark on the unit shuts out ordinary candidates such as the section of code 22 added below.
    COffer offer;
    Add(offer, 10);
    Add(offer, 8).m_place.groupIndex = -2;
    Add(offer, 21);
    offer.RenumberSections(false);
    EXPECT_EQ(offer.Unit().m_nSplitIndex, -1);

    Add(offer, 22);
    offer.EditUnit().m_nSplitMarkPos = 3;
    offer.RenumberSections(false);
    EXPECT_EQ(offer.Unit().m_nSplitIndex, -1) << "with a split mark only a double-unit section splits";

    // The double-unit flag makes the chamber at index 1 the split even though its group is -2. The
    // mark then moves from 3 to 2, the position of that section, so it counts from 1 while the
    // split index counts from 0.
    offer.GetSection(1)->m_place.doubleUnit = true;
    offer.RenumberSections(false);
    EXPECT_EQ(offer.Unit().m_nSplitIndex, 1);
    EXPECT_EQ(offer.Unit().m_nSplitMarkPos, 2);
}

TEST(COfferRow, DamperPartsTakeTheIndexOfTheirChamber)
{
    COffer offer;
    Add(offer, 10);
    offer.CreateSection(8, -1);
    // The cast is valid because the factory creates this class for code 8; a fake section from Add
    // would not have the damper parts.
    auto& chamber = static_cast<CCamereMiscela&>(*offer.GetSection(1));
    offer.RenumberSections(false);
    EXPECT_EQ(chamber.GetPosition(), 2);
    // The two dampers receive the chamber's index 1, not its position 2, so their positions cannot
    // be compared with those of the sections in the row.
    EXPECT_EQ(chamber.m_pDamper2->GetPosition(), 1);
    EXPECT_EQ(chamber.m_pDamper3->GetPosition(), 1);
}

TEST(COfferRow, RenumberingClearsTheTextsWhenAsked)
{
    COffer offer;
    offer.EditRow().m_arrTexts.append(QStringLiteral("text"));
    offer.RenumberSections(false);
    EXPECT_EQ(offer.Row().m_arrTexts.size(), 1);
    offer.RenumberSections(true);
    EXPECT_TRUE(offer.Row().m_arrTexts.isEmpty());
}

// --- Maintenance ---------------------------------------------------------------------------------

TEST(COfferRow, DeleteAndReplace)
{
    COffer offer;
    int destroyed = 0;
    Add(offer, 10);
    // The fake counts its destruction here, which is how the test tells that deleting a section
    // also frees it.
    Add(offer, 21).destroyed = &destroyed;
    Add(offer, 3);
    EXPECT_THROW(offer.DeleteSectionAt(3), std::out_of_range);
    // Unlike in GetSection, -1 does not stand for the last section: a delete needs an exact index
    // and throws otherwise.
    EXPECT_THROW(offer.DeleteSectionAt(-1), std::out_of_range);
    offer.DeleteSectionAt(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(offer.GetSectionCount(), 2);
    EXPECT_EQ(offer.GetSection(1)->GetTypeCode(), 3);

    auto replacement = std::make_unique<TestSection>(20);
    // Kept before the move, since the unique_ptr is empty afterwards. The offer owns the section
    // from then on, and this pointer serves to compare identity.
    TestSection* placed = replacement.get();
    std::unique_ptr<CBaseSect> old = offer.ReplaceSectionAt(1, std::move(replacement));
    EXPECT_EQ(old->GetTypeCode(), 3) << "the old section is handed back, not destroyed";
    EXPECT_EQ(offer.GetSection(1), placed);
    EXPECT_EQ(placed->GetPosition(), 2);

    // With two sections, index 2 is outside the row. Instead of throwing like DeleteSectionAt, the
    // call returns the section that was passed in; a caller that ignores the result destroys it.
    std::unique_ptr<CBaseSect> refused = offer.ReplaceSectionAt(2, std::move(old));
    EXPECT_EQ(refused->GetTypeCode(), 3) << "outside the row the section stays the caller's";
    EXPECT_EQ(offer.GetSectionCount(), 2);
}

// The modules borrow the unit's sections: a section that leaves the unit takes the production
// model with it, until the next build.
TEST(COfferRow, ASectionLeavingTheUnitEmptiesTheProductionModel)
{
    // Fills each production field that the check below looks at, so a field forgotten in the
    // clearing makes the test fail. It has to run again before each step, because the step before
    // has emptied the model.
    const auto build = [](COffer& offer) {
        infoPannelliSezione module;
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            module.sections.append(offer.GetSection(i));
        offer.UnitCasing().m_arrModulePanels = {module};
        offer.UnitCasing().m_arrBackupModules = {module};
        offer.UnitCasing().m_bUseBackupModules = true;
        offer.UnitCasing().m_arrPanels.append(PannelliDim());
        offer.UnitCasing().m_arrDrawingPanels.append(PannelliDim());
        offer.UnitCasing().m_arrComponentTotals.append(ProfiliDim());
        offer.UnitCasing().m_arrModulePanelTotals.append(ProfiliDim());
        offer.UnitCasing().m_arrStructureProfiles.append(ProfiliDim());
    };
    const auto empty = [](const COffer& offer) {
        return offer.UnitCasing().m_arrModulePanels.isEmpty() && offer.UnitCasing().m_arrBackupModules.isEmpty() && !offer.UnitCasing().m_bUseBackupModules
               && offer.UnitCasing().m_arrPanels.isEmpty() && offer.UnitCasing().m_arrDrawingPanels.isEmpty()
               && offer.UnitCasing().m_arrComponentTotals.isEmpty() && offer.UnitCasing().m_arrModulePanelTotals.isEmpty()
               && offer.UnitCasing().m_arrStructureProfiles.isEmpty();
    };
    COffer offer;
    Add(offer, 10);
    Add(offer, 21);
    Add(offer, 3);
    build(offer);
    offer.DeleteSectionAt(1);
    EXPECT_TRUE(empty(offer)) << "deleted";

    build(offer);
    // The replaced section stays alive in this variable, yet the model must still be emptied: what
    // counts is that the section has left the unit, not that it was destroyed.
    const std::unique_ptr<CBaseSect> old = offer.ReplaceSectionAt(1, std::make_unique<TestSection>(20));
    EXPECT_TRUE(empty(offer)) << "replaced";

    build(offer);
    offer.ClearSections();
    EXPECT_TRUE(empty(offer)) << "cleared";
    // Here the module is built from an empty row and borrows nothing, but the lists are filled all
    // the same. Clearing must empty them without relying on there being a section to remove.
    build(offer);
    offer.ClearSections();
    EXPECT_TRUE(empty(offer)) << "cleared without sections";
}

TEST(COfferRow, AMovedSectionShiftsTheOnesBetweenAndAllArePositionedAgain)
{
    const struct
    {
        int from;
        // The index the section has after the move, not a gap between sections. Moving from 1 to 3
        // takes 21 out of 10, 21, 20, 26, 32 and puts it back at index 3, giving 10, 20, 26, 21,
        // 32.
        int to;
        QList<int> types;
    } cases[] = {
        {1, 3, {10, 20, 26, 21, 32}},  // forwards: the ones between move back
        {3, 0, {26, 10, 21, 20, 32}},  // backwards: the ones between move on
        {2, 2, {10, 21, 20, 26, 32}},  // onto itself: nothing moves
        {4, 3, {10, 21, 20, 32, 26}},  // the last one before its neighbour
    };
    for (const auto& c : cases) {
        COffer offer;
        // Five different codes, so the order of the codes identifies each section after the move.
        for (const int code : {10, 21, 20, 26, 32})
            Add(offer, code);
        offer.MoveSectionAt(c.from, c.to);
        QList<int> types;
        for (int i = 0; i < offer.GetSectionCount(); ++i) {
            types.append(offer.GetSection(i)->GetTypeCode());
            // No RenumberSections call is needed after a move, in contrast to an insertion by the
            // factory.
            EXPECT_EQ(offer.GetSection(i)->GetPosition(), i + 1) << c.from << "->" << c.to;
        }
        EXPECT_EQ(types, c.types) << c.from << "->" << c.to;
    }
    COffer offer;
    Add(offer, 10);
    Add(offer, 21);
    // A target equal to the count is refused: with two sections the last valid target is 1, and -1
    // has no special meaning as a source.
    EXPECT_THROW(offer.MoveSectionAt(0, 2), std::out_of_range);
    EXPECT_THROW(offer.MoveSectionAt(-1, 0), std::out_of_range);
    EXPECT_EQ(offer.GetSection(0)->GetTypeCode(), 10) << "a refused move changes nothing";
}

TEST(COfferRow, RemovingTheSplitSectionAppliesTheModelAgain)
{
    // After a section is deleted, UpdateAfterSectionRemoval is told the index it had. If that was
    // the split, the unit falls back to one part, no longer vertical, and its model is loaded into
    // the sections that remain.
    COffer offer;
    TestSection& filter = Add(offer, 10);
    Add(offer, 16);
    TestSection& fan = Add(offer, 21);
    // The split is set by hand, since the section of code 16 at index 1 is there just to be
    // removed; its reference is not kept because the delete below would leave it dangling.
    offer.EditUnit().m_nSplitIndex = 1;
    offer.EditUnit().m_bVertical = true;
    offer.EditUnit().m_nIdModel = 7;

    // With the second argument false the call still answers true, so the return value does not
    // tell whether anything was changed.
    EXPECT_TRUE(offer.UpdateAfterSectionRemoval(1, false));
    EXPECT_EQ(offer.Unit().m_nSplitIndex, 1) << "nothing happens without act";

    offer.DeleteSectionAt(1);
    EXPECT_TRUE(offer.UpdateAfterSectionRemoval(1, true));
    EXPECT_EQ(offer.Unit().m_nSplitIndex, -1);
    EXPECT_FALSE(offer.Unit().m_bVertical);
    EXPECT_EQ(fan.GetPosition(), 2);
    EXPECT_EQ(filter.loadedModels, QList<int>{7});
    EXPECT_EQ(fan.loadedModels, QList<int>{7});

    // The split is now at 0 while the removal is reported for 1. The fan's list stays at one
    // entry, which shows that the model is not loaded a second time.
    offer.EditUnit().m_nSplitIndex = 0;
    EXPECT_TRUE(offer.UpdateAfterSectionRemoval(1, true));
    EXPECT_EQ(fan.loadedModels.size(), 1) << "another section's removal applies nothing";
}

TEST(COfferRow, JunctionAndInspectionLists)
{
    // The lists are rebuilt from the row, and a section counts as the user's own when it is also
    // in the extra lists. The indices are 0 for the filter, 1 and 2 for the inspections, 3 and 4
    // for the junctions.
    COffer offer;
    Add(offer, 10);
    offer.CreateSection(26, -1);                   // 1 inspection of the catalogue
    auto* extraInspection = static_cast<CIspezione*>(offer.CreateSection(26, -1));
    auto* junction = static_cast<CGiunzioneSect*>(offer.CreateSection(25, -1));
    junction->m_symbol.rect = QRect(100, 10, 30, 100);
    junction->moduleEnd.lengthMm = 2100;
    junction->moduleEnd.atSplit = true;
    auto* lastJunction = static_cast<CGiunzioneSect*>(offer.CreateSection(25, -1));
    lastJunction->m_symbol.rect = QRect(200, 10, 31, 100);
    // Registered before the rebuild, which uses these lists to tell the standard entries from the
    // extra ones. The pointers are to sections that the offer owns.
    offer.EditLines().m_arrExtraInspections.append(extraInspection);
    offer.EditLines().m_arrExtraJunctions.append(lastJunction);

    offer.RebuildJunctionInspectionLists();
    ASSERT_EQ(offer.Lines().m_arrInspections.size(), 2);
    EXPECT_EQ(offer.Lines().m_arrInspections[0].index, 1);
    EXPECT_TRUE(offer.Lines().m_arrInspections[0].standard);
    EXPECT_FALSE(offer.Lines().m_arrInspections[1].standard);
    // No rectangle was set for this inspection, and its right edge comes out as 0.
    EXPECT_EQ(offer.Lines().m_arrInspections[1].right, 0);
    ASSERT_EQ(offer.Lines().m_arrJunctions.size(), 2);
    const cip& first = offer.Lines().m_arrJunctions[0];
    EXPECT_EQ(first.index, 3);
    EXPECT_TRUE(first.standard);
    EXPECT_EQ(first.left, 100);
    // The edge is left plus width, 100 + 30, and the bottom likewise 10 + 100. QRect's own right()
    // and bottom() would give one less, 129 and 109.
    EXPECT_EQ(first.right, 130);
    EXPECT_EQ(first.bottom, 110);
    EXPECT_EQ(first.moduleLength, 2100);
    EXPECT_TRUE(first.split);
    const cip& last = offer.Lines().m_arrJunctions[1];
    EXPECT_FALSE(last.standard);
    // Integer arithmetic: 31 / 3 is 10 and twice that is 20, so the edge is at 220 and not at the
    // full 231.
    EXPECT_EQ(last.right, 200 + 31 / 3 * 2) << "the last section's rectangle is cut to two thirds";
    // the user's own junctions and inspections may be moved and deleted, the others not
    EXPECT_FALSE(offer.GetSection(1)->m_symbol.draggable);
    EXPECT_FALSE(offer.GetSection(3)->m_symbol.hasMenu);
    EXPECT_TRUE(extraInspection->m_symbol.draggable);
    EXPECT_TRUE(lastJunction->m_symbol.hasMenu);
    EXPECT_TRUE(offer.GetSection(0)->m_symbol.draggable) << "other sections keep their flags";
}

TEST(COfferRow, RecoveryFollowersAreFixedToTheExchanger)
{
    // A: the section after the exchanger, or three after it when a junction follows the exchanger;
    // B: two after it, or four after it when that one is a junction.
    const struct
    {
        const char* name;
        std::vector<char> row; // 'R' the exchanger, 'J' a junction, 'A' and 'B' the followers
    } cases[] = {
        {"right after", {'R', 'A', 'B'}},
        {"a junction after the exchanger", {'R', 'J', 'B', 'A'}},
        {"two junctions after the exchanger", {'R', 'J', 'J', 'A', 'B'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COffer offer;
        TestSection* first = nullptr;
        TestSection* second = nullptr;
        for (char kind : c.row) {
            // Each letter becomes a type code. Code 25 matters most, because junctions change
            // which offsets are used: in R, J, B, A the follower A is at index 3 and B at index 2,
            // in the reverse of their usual order.
            TestSection& section = Add(offer, kind == 'R' ? 22 : kind == 'J' ? 25 : kind == 'A' ? 6 : 16);
            if (kind == 'A')
                first = &section;
            else if (kind == 'B')
                second = &section;
        }
        // Puts a record for kind 227 in place before the call, to show that the existing record is
        // updated and not replaced by a fresh one.
        first->m_accessories.choices[227].printAlways = true;
        offer.SetRecoveryFollowerAccessories(0);
        // Both followers lose dragging, menu and selection alike; what differs between them is the
        // onTop flag and the accessory set on each.
        for (const TestSection* follower : {first, second}) {
            EXPECT_FALSE(follower->m_symbol.draggable);
            EXPECT_FALSE(follower->m_symbol.hasMenu);
            EXPECT_FALSE(follower->m_symbol.selectable);
        }
        EXPECT_TRUE(first->m_place.onTop);
        EXPECT_FALSE(second->m_place.onTop);
        EXPECT_EQ(first->GetAccessoryValue(227), 605);
        EXPECT_TRUE(first->m_accessories.choices[227].printAlways) << "the record keeps its other fields";
        EXPECT_EQ(second->GetAccessoryValue(250), 662) << "a missing kind is added";
    }
    COffer shortRow;
    Add(shortRow, 22);
    shortRow.SetRecoveryFollowerAccessories(0); // no followers: nothing to fix
    EXPECT_EQ(shortRow.GetSectionCount(), 1);
}

// --- Applying a unit model ---------------------------------------------------------------------------

TEST(COfferModel, ApplyUnitModel)
{
    // An empty unit reports success although nothing is stored, so true does not prove that the
    // model was taken.
    COffer empty;
    EXPECT_TRUE(empty.ApplyUnitModel(5, 6, 0));
    EXPECT_EQ(empty.Unit().m_nIdModel, -1) << "a unit without sections takes nothing";

    COffer offer;
    auto& coil = Place(offer, std::make_unique<TestCoil>(3, 2));
    TestSection& filter = Add(offer, 10);
    TestSection& fan = Add(offer, 21);
    // Starting values that differ from those passed below, so that a kept value can be told from
    // an overwritten one.
    offer.EditUnit().m_nIdModel = 4;
    offer.EditUnit().m_nIdReturnModel = 6;

    // The arguments are the model, the return model and the split. A 99 leaves its value as it is:
    // the return model stays 6 and the split stays -1 while the model becomes 5.
    EXPECT_TRUE(offer.ApplyUnitModel(5, 99, 99));
    EXPECT_EQ(offer.Unit().m_nIdModel, 5);
    EXPECT_EQ(offer.Unit().m_nIdReturnModel, 6);
    EXPECT_EQ(offer.Unit().m_nSplitIndex, -1);
    EXPECT_EQ(fan.loadedModels, QList<int>{5});
    EXPECT_EQ(offer.UnitCasing().m_dMaxPanelLength, 2400.0);
    EXPECT_EQ(offer.UnitCasing().m_dThirdPanelLimit, 1960.0);
    EXPECT_EQ(offer.UnitCasing().m_dMaxPanelWidth, 955.0);
    EXPECT_EQ(offer.UnitCasing().m_nDefaultDoorWidth, 560);
    EXPECT_EQ(offer.UnitCasing().m_nFullDoorLimit, 1000);

    EXPECT_TRUE(offer.ApplyUnitModel(99, 99, 99));
    EXPECT_EQ(filter.loadedModels, (QList<int>{5, 5})) << "99 keeps the model, never loads model 99";

    // a split set by the factory clears the stored value of the coils before it
    offer.EditRow().m_bSplitSetByFactory = true;
    // Split 2 puts the coil and the filter in front and makes the fan the split. The coil alone
    // has its stored value cleared, since the filter is no coil and the fan does not stand before
    // the split. The factory flag is used up by this call, so the clearing is not repeated by the
    // next one.
    EXPECT_TRUE(offer.ApplyUnitModel(99, 8, 2));
    EXPECT_EQ(offer.Unit().m_nSplitIndex, 2);
    EXPECT_EQ(offer.Unit().m_nIdReturnModel, 8);
    EXPECT_EQ(coil.storedValueClears, 1);
    EXPECT_EQ(filter.storedValueClears, 0);
    EXPECT_EQ(fan.storedValueClears, 0);
    // The return model 8 is recorded on the unit but is not what the sections load, on either side
    // of the split.
    EXPECT_EQ(coil.loadedModels.last(), 5) << "both parts load the unit's model";
    EXPECT_EQ(fan.loadedModels.last(), 5);
    EXPECT_FALSE(offer.Row().m_bSplitSetByFactory);

    // a negative model keeps the catalogue data of a split unit
    EXPECT_TRUE(offer.ApplyUnitModel(-1, 99, 99));
    // The fan has loaded model 5 once in each of the three earlier calls; the call with -1 adds no
    // fourth entry.
    EXPECT_EQ(fan.loadedModels.size(), 3);
}

TEST(COfferModel, ASplitBeyondTheRowChangesNothing)
{
    // With two sections a split at 3 is out of range. The call must refuse as a whole: false is
    // returned, and neither the models nor the split nor the sections take part of the new data.
    COffer offer;
    TestSection& fan = Add(offer, 21);
    Add(offer, 10);
    offer.EditUnit().m_nIdModel = 4;
    EXPECT_FALSE(offer.ApplyUnitModel(5, 6, 3));
    EXPECT_EQ(offer.Unit().m_nIdModel, 4);
    EXPECT_EQ(offer.Unit().m_nIdReturnModel, -1);
    EXPECT_EQ(offer.Unit().m_nSplitIndex, -1);
    EXPECT_TRUE(fan.loadedModels.isEmpty());
}

// --- Section kinds and unit-wide queries ----------------------------------------------------------------

TEST(COfferKinds, Classifiers)
{
    // The kinds overlap, so a section may answer true to several classifiers: code 1 is both coil
    // and plenum, and code 29 is coil, heating and treatment. Code that branches on these queries
    // must not treat them as exclusive.
    const struct
    {
        int code;
        bool coil, coilWithElectric, heating, treatment, humidifier, filter, plenum;
    } cases[] = {
        {1, true, true, false, true, false, false, true},
        {2, true, true, true, true, false, false, false},
        {3, true, true, false, true, false, false, false},
        {4, true, true, true, true, false, false, false},
        {5, false, true, true, true, false, false, false},
        {6, false, false, false, false, false, false, true},
        {7, false, false, false, false, false, false, true},
        {8, false, false, false, false, false, false, true},
        {9, false, false, false, false, false, true, false},
        {10, false, false, false, false, false, true, false},
        {12, false, false, false, false, false, true, false},
        {13, false, false, false, false, false, false, false},
        {14, false, false, false, false, false, true, false},
        {17, false, false, false, true, true, false, false},
        {19, false, false, false, true, true, false, false},
        {21, false, false, false, false, false, false, false},
        {22, false, false, false, false, false, false, true},
        {24, false, false, false, false, false, false, true},
        {29, true, true, true, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const TestSection section(c.code);
        EXPECT_EQ(COffer::IsCoilSection(&section, 0), c.coil);
        // The second argument widens the coil test to the electric heater: among these codes the
        // two answers differ for code 5 alone.
        EXPECT_EQ(COffer::IsCoilSection(&section, 1), c.coilWithElectric);
        EXPECT_EQ(COffer::IsHeatingSection(&section), c.heating);
        EXPECT_EQ(COffer::IsTreatmentSection(&section), c.treatment);
        EXPECT_EQ(COffer::IsHumidifierSection(&section), c.humidifier);
        EXPECT_EQ(COffer::IsFilterSection(&section), c.filter);
        EXPECT_EQ(COffer::IsPlenumKind(&section), c.plenum);
    }
    // These two accept null and answer false, so the result of a failed lookup may be passed to
    // them directly.
    EXPECT_FALSE(COffer::IsCoilSection(nullptr, 1));
    EXPECT_FALSE(COffer::IsPlenumKind(nullptr));
    TestSection frontChamber(6);
    // Code 6 counts as a plenum by default, as the table shows; value 661 for accessory 250 takes
    // it out again, so the code alone does not decide.
    frontChamber.SetAccessoryValue(250, 661);
    EXPECT_FALSE(COffer::IsPlenumKind(&frontChamber));
}

TEST(COfferKinds, DrainPans)
{
    // Cooling and recovery coils and humidifiers need a pan wherever they stand. In these rows a
    // heating coil needs one when a wet section is next to it and no other heating coil stands on
    // its other side: in 10, 3, 4, 21 the coil at position 3 follows a cooling coil and needs it,
    // but in 10, 3, 4, 5 the heater after it cancels the need. The edge of the row counts as no
    // heating coil.
    const struct
    {
        const char* name;
        std::vector<int> row;
        int position;
        bool needs;
    } cases[] = {
        {"cooling coil", {3}, 1, true},
        {"humidifier", {10, 18}, 2, true},
        {"recovery coil", {29}, 1, true},
        {"filter", {3, 10}, 2, false},
        {"heating coil alone", {10, 4, 21}, 2, false},
        {"heating after a cooling coil", {10, 3, 4, 21}, 3, true},
        {"heating before a humidifier", {10, 4, 17, 21}, 2, true},
        {"heating between wet sections", {3, 4, 17}, 2, true},
        {"heating after a cooling coil, then another heating coil", {10, 3, 4, 5}, 3, false},
        {"heating before a humidifier after another heating coil", {10, 5, 4, 17}, 3, false},
        {"heating right after a cooling coil at the row start", {3, 4, 21}, 2, true},
        {"heating at the row start before a cooling coil", {4, 3}, 1, true},
        {"heating at the row end", {10, 3, 2}, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COffer offer;
        for (int code : c.row)
            Add(offer, code);
        EXPECT_EQ(offer.NeedsDrainPan(offer.GetSection(c.position - 1)), c.needs);
    }
    COffer offer;
    EXPECT_FALSE(offer.NeedsDrainPan(nullptr));
}

namespace {

// Index must name a coil created as a TestCoil. The cast to a reference throws std::bad_cast for
// another kind, which fails the test at once, but an index outside the row would dereference null.
TestCoil& CoilAt(COffer& offer, int index)
{
    return dynamic_cast<TestCoil&>(*offer.GetSection(index));
}

} // namespace

TEST(COfferKinds, UpstreamCheckOfTheCoils)
{
    // A coil is a post-heating coil when a cooling section stands before it in its own part, and
    // is heated upstream when an earlier heating coil stands between. In KHHF the coil at index 2
    // meets both conditions, while the one at index 1 would meet just the first.
    const struct
    {
        const char* row;
        int split;
        int coil;
        bool postHeating;
        bool upstreamHeated;
    } cases[] = {
        {"GHF", -1, 1, false, false},
        {"KHF", -1, 1, true, false},
        {"DGHF", -1, 2, true, false},
        {"PHF", -1, 1, true, false},
        {"KHHF", -1, 2, true, true},
        {"KHEF", -1, 2, true, true},
        {"KCEF", -1, 2, true, false},   // a condenser is no earlier heating coil of the rule
        {"HKF", -1, 0, false, false},   // nothing before it
        {"KKF", -1, 1, false, false},   // a cooling coil is no post-heating coil
        {"KXHF", 1, 2, false, false},   // the cooling coil stands in the other part
        {"KXKHF", 1, 3, true, false},
        {"KHXF", 2, 1, false, false},   // before the split no section counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        COffer offer;
        AddCoilRow(offer, c.row);
        offer.EditUnit().m_nSplitIndex = c.split;
        // The coils before the tested one are checked first, in the order of the row, so that
        // their own flags are up to date when it looks back at them. Sections that are not coils
        // give null in the cast and are passed over.
        for (int i = 0; i < c.coil; ++i) {
            if (auto* earlier = dynamic_cast<TestCoil*>(offer.GetSection(i)))
                earlier->CheckUpstreamSections();
        }
        TestCoil& coil = CoilAt(offer, c.coil);
        // Both flags start as the opposite of what is expected, so a check that fails to write one
        // of them cannot pass by accident.
        coil.inputs.postHeating = !c.postHeating;
        coil.inputs.upstreamHeated = !c.upstreamHeated;
        coil.CheckUpstreamSections();
        EXPECT_EQ(coil.inputs.postHeating, c.postHeating);
        EXPECT_EQ(coil.inputs.upstreamHeated, c.upstreamHeated);
    }
}

TEST(COfferKinds, ACoilInAMultizoneSectionIsAPostHeatingCoil)
{
    COffer offer;
    Add(offer, 10);
    Add(offer, 15);
    // This coil is not in the row: it belongs to the multizone section at position 2 and borrows
    // its place. The unit pointer and the position are therefore set by hand, as no renumbering
    // reaches it.
    TestCoil inside(4, 1);
    inside.m_pUnit = &offer;
    inside.SetPosition(2); // the place of its multizone section
    // Preset to the wrong values, as is the unit's flag below. The check must clear the first and
    // set the second, so it writes to the shared treatment data as well as to the coil.
    inside.inputs.upstreamHeated = true;
    offer.EditTreatment().m_bSizePostHeater = 0;
    inside.CheckUpstreamSections();
    EXPECT_TRUE(inside.inputs.postHeating);
    EXPECT_FALSE(inside.inputs.upstreamHeated);
    EXPECT_EQ(offer.Treatment().m_bSizePostHeater, 1);
}

TEST(COfferKinds, TreatmentKinds)
{
    const struct
    {
        const char* row;
        int split;
        int kind;
        // A number and not a plain yes or no: kinds 1, 6, 7 and 8 also give 2, as in GSF for kind
        // 1, where GPSF gives 1. Callers that test for truth lose that difference.
        int result;
    } cases[] = {
        {"GSF", -1, 1, 2}, {"GPSF", -1, 1, 1}, {"GHF", -1, 1, 0},
        {"SXPF", 1, 1, 1},                     // the steam humidifier stands before the split
        {"KHF", -1, 2, 1}, {"GHF", -1, 2, 0}, {"GHKHF", -1, 2, 1},
        {"GHF", -1, 3, 1}, {"KHF", -1, 3, 0}, {"KHKEF", -1, 3, 0},
        {"GDF", -1, 4, 1}, {"GHF", -1, 4, 0}, {"KXHF", 1, 4, 0},
        {"G8F", -1, 5, 1}, {"GXF", -1, 5, 1}, {"GHF", -1, 5, 0},
        {"GXF", -1, 6, 0}, {"GXF", 1, 6, 1}, {"GRF", 1, 6, 2}, {"GRXF", 2, 6, 1},
        {"GHEF", -1, 7, 1}, {"KHEF", -1, 7, 2}, {"KHEF", -1, 8, 2}, {"KHGEF", -1, 7, 0},
        {"GHF", -1, 9, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " kind " + std::to_string(c.kind));
        COffer offer;
        AddCoilRow(offer, c.row);
        // Some answers depend on this value and not on the row alone: for kind 6 the same GXF
        // gives 0 without a split and 1 with the split at index 1.
        offer.EditUnit().m_nSplitIndex = c.split;
        EXPECT_EQ(offer.HasTreatmentKind(c.kind), c.result);
    }
}

TEST(COfferKinds, UnitWideQueries)
{
    const struct
    {
        const char* name;
        std::vector<int> row;
        // How many of the code 29 sections, taken from the front, are marked as a single circuit.
        int singleCircuits;
        int split;
        bool recovery;
        int runAroundCoils;
        bool mixingOrRecovery;
    } cases[] = {
        {"no recovery", {10, 3, 21}, 0, -1, false, 0, false},
        {"plate exchanger", {10, 22, 21}, 0, -1, true, 0, true},
        {"rotary exchanger before the split", {23, 10, 21}, 0, 1, true, 0, false},
        {"two run-around coils", {29, 10, 29, 21}, 2, -1, true, 2, false},
        {"one run-around coil", {29, 10, 21}, 1, -1, false, 1, false},
        {"three run-around coils", {29, 29, 29, 21}, 3, -1, false, 3, false},
        {"mixing chamber", {7, 21}, 0, -1, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COffer offer;
        int singles = c.singleCircuits;
        for (int code : c.row) {
            TestSection& section = Add(offer, code);
            // The counter goes down for code 29 alone, because && stops before the decrement for
            // other codes. In 29, 10, 29, 21 with a count of 2 both coils are marked, and the
            // filter between them uses up nothing.
            section.singleCircuit = code == 29 && singles-- > 0;
        }
        offer.EditUnit().m_nSplitIndex = c.split;
        // Run-around coils count as heat recovery as a pair: two of them give true, while one or
        // three give false although the coil count is still recorded as 1 or 3.
        EXPECT_EQ(offer.HasHeatRecovery(), c.recovery);
        EXPECT_EQ(offer.Ecodesign().m_nRunAroundCoils, c.runAroundCoils);
        // A narrower question than heat recovery. The rotary exchanger at index 0 with the split
        // at 1 gives true above but false here, and the mixing chamber does the reverse.
        EXPECT_EQ(offer.HasMixingOrRecoveryPart(0), c.mixingOrRecovery);
        EXPECT_FALSE(offer.HasMixingOrRecoveryPart(1));
    }
}

TEST(COfferKinds, ReadinessAndComponentOnlySections)
{
    COffer offer;
    // With no sections there is nothing unfinished, so an empty row is ready; callers that need at
    // least one section must check the count themselves.
    EXPECT_TRUE(offer.AreAllSectionsReady()) << "an empty row";
    EXPECT_FALSE(offer.HasComponentOnlySection());
    TestSection& filter = Add(offer, 10);
    auto& coil = Place(offer, std::make_unique<TestCoil>(4, 1));
    TestFan& fan = Place(offer, std::make_unique<TestFan>(21));
    EXPECT_TRUE(offer.AreAllSectionsReady());
    // One incomplete section is enough to make the whole unit not ready.
    filter.complete = false;
    EXPECT_FALSE(offer.AreAllSectionsReady());

    coil.options.suppliedLoose = 1;
    EXPECT_TRUE(offer.HasComponentOnlySection());
    // Reset so that the next answers depend on the fan alone.
    coil.options.suppliedLoose = 0;
    // The accessory being present is not enough: for kind 298 the value 827 leaves the answer
    // false, and 828 turns it to true.
    fan.SetAccessoryValue(298, 827);
    EXPECT_FALSE(offer.HasComponentOnlySection());
    fan.SetAccessoryValue(298, 828);
    EXPECT_TRUE(offer.HasComponentOnlySection());
}
