/*
 * Checks how a section sizes its dampers and places them in the unit's walls. A position code is
 * turned into a wall group, and from that group, the section type and the unit's net sizes
 * ComputeDamperSizes fills count, spans, size text and flag in the damper section's record. With
 * its last argument true it leaves the spans alone and uses those already in the record to write
 * the layout code and offsets, so sizing has to come first. ComputeDamperOffsets places a single
 * damper and is also tested alone. Expected values are worked by hand.
 */
#include "production/CasingModel.h"
#include "support/FakeUnit.h"

#include <gtest/gtest.h>

#include <QList>

#include <stdexcept>

namespace {

// A unit 1500 mm wide net with 50 mm frame profiles; the net height is set by the test.
class DamperUnit : public FakeUnit
{
public:
    DamperUnit()
    {
        // Series 2 goes with the 50 mm profile that the spans lose, as in 800 - 50 = 750.
        EditUnit().m_nProfileSeries = 2;
        // The larger of these two limits decides the layout code in OffsetsOnly, so 2400 counts
        // there and 1960 has no effect.
        UnitCasing().m_dMaxPanelLength = 2400.0;
        UnitCasing().m_dThirdPanelLimit = 1960.0;
    }
    // The position is ignored, so a section gets the same net size wherever it is added.
    double GetNetWidth(int) const override { return 1500.0; }
    double GetNetHeight(int) const override { return netHeight; }

    double netHeight = 1200.0;
};

// a damper record placed in spans of 1000 x 600 mm, sized 200 x 100
infoSerranda PlacedRecord(int count, int alignA, int alignB)
{
    infoSerranda record;
    record.sizeA = 200;
    record.sizeB = 100;
    record.count = count;
    record.alignA = alignA;
    record.alignB = alignB;
    // Spans and offsets hold one entry per damper, so their lengths have to agree with count.
    record.spansA = QList<double>(count, 1000.0);
    record.spansB = QList<double>(count, 600.0);
    // No alignment in the tables below works out to 33 or 44, so finding them after a call shows
    // that the offset was left as it was.
    record.offsetsA = QList<double>(count, 33.0);
    record.offsetsB = QList<double>(count, 44.0);
    return record;
}

} // namespace

TEST(CBaseSectDamperSizes, PositionCodeGroups)
{
    EXPECT_EQ(CBaseSect::DamperGroup(661), 2);
    EXPECT_EQ(CBaseSect::DamperGroup(0), 2);  // the empty cells of the front row
    for (const int side : {62, 473, 94, 474})
        EXPECT_EQ(CBaseSect::DamperGroup(side), 3) << side;
    for (const int top : {662, 93, 482, 477})
        EXPECT_EQ(CBaseSect::DamperGroup(top), 4) << top;
    // A code outside the three walls gives -1 and is no error: the sizing test below sends 229
    // through the length rule.
    EXPECT_EQ(CBaseSect::DamperGroup(229), -1);
    EXPECT_EQ(CBaseSect::DamperGroup(1), -1);
}

// Spans and count of a full sizing, worked by hand: net width 1500, profile 50, length 800.
TEST(CBaseSectDamperSizes, SpansAndCountByWallAndType)
{
    struct Case
    {
        const char* label;
        int type;
        bool vertical;
        int code;
        // Kind 1 takes the wall from the position code, while kind 3 overrides the code and sizes
        // the damper as a top one.
        int callKind;
        double netHeight;
        int count;
        double spanA;
        double spanB;
    };
    // For type 6 in front, 2100 gives two dampers of (2100 - 50) / 2 = 1025. Exactly 2000 is
    // already halved to 975 but still has one damper, and 1999 keeps its whole height. The length
    // rule gives 800 - 50 = 750, and types 8 and 22 take half the length, 800 / 2 = 400, with no
    // profile deducted. A type 6 side above 2000 doubles the count but keeps the full height of
    // 2100 for both dampers.
    const Case cases[] = {
        {"type 6 front above 2000", 6, false, 661, 1, 2100, 2, 1500, 1025},
        {"type 6 front at 2000: halved, one damper", 6, false, 661, 1, 2000, 1, 1500, 975},
        {"type 6 front below 2000", 6, false, 661, 1, 1999, 1, 1500, 1999},
        {"code 0 is front", 6, false, 0, 1, 1999, 1, 1500, 1999},
        {"229 is in no group: length rule", 6, false, 229, 1, 1999, 1, 1500, 750},
        {"front of a horizontal unit", 7, false, 661, 1, 1200, 1, 1500, 1200},
        {"front of a vertical unit", 7, true, 661, 1, 1200, 1, 1500, 750},
        {"top of a horizontal unit", 7, false, 662, 1, 1200, 1, 1500, 750},
        {"top of a vertical unit", 7, true, 93, 1, 1200, 1, 1500, 1200},
        {"side", 7, false, 62, 1, 1200, 1, 750, 1200},
        {"type 8 side in a vertical unit: half the height", 8, true, 474, 1, 1200, 1, 750, 600},
        // the length rule's half length replaces the side's height
        {"type 8 side in a horizontal unit", 8, false, 94, 1, 1200, 1, 0, 400},
        {"type 22 top in a horizontal unit", 22, false, 482, 1, 1200, 1, 1500, 400},
        {"call kind 3 forces the top: type 8 takes the whole length", 8, false, 62, 3, 1200, 1, 1500, 800},
        {"call kind 3 in a vertical unit", 7, true, 661, 3, 1200, 1, 1500, 1200},
        {"type 6 side above 2000: two dampers", 6, false, 62, 1, 2100, 2, 750, 2100},
    };
    for (const Case& c : cases) {
        // A fresh unit for each row keeps the spans of one row out of the next.
        DamperUnit unit;
        unit.EditUnit().m_bVertical = c.vertical;
        unit.netHeight = c.netHeight;
        FakeSection& section = unit.Add(c.type, 800.0);
        section.ComputeDamperSizes(section, c.code, 1, c.callKind, 3600.0, false);
        const infoSerranda& record = section.m_casing.dampers[0];
        EXPECT_EQ(record.count, c.count) << c.label;
        // Comparing whole lists also checks their length, so a leftover or missing entry fails
        // even when the first span is right.
        EXPECT_EQ(record.spansA, QList<double>(c.count, c.spanA)) << c.label;
        EXPECT_EQ(record.spansB, QList<double>(c.count, c.spanB)) << c.label;
    }
}

TEST(CBaseSectDamperSizes, StandardSizeAndText)
{
    struct Case
    {
        int option;
        int callKind;
        double netHeight;
        const char* text;
        quint8 standardFlag;
    };
    // The alternative size applies up to a net height of 955 and stops at 956. The flag follows
    // the option (480, 589, 0 and -1 are standard) or call kind 3, whatever the height. Call kind
    // 2 changes the size without setting the flag, so text and flag have to be checked separately.
    const Case cases[] = {
        {1, 1, 1200, "200x100", 0},
        {480, 1, 955, "200x510", 1},   // a standard damper takes the alternative size
        {589, 4, 955, "200x510", 1},
        {0, 1, 955, "200x510", 1},
        {-1, 1, 955, "200x510", 1},
        {1, 2, 955, "200x510", 0},     // so does call kind 2
        {1, 1, 955, "200x100", 0},
        {1, 3, 955, "200x510", 1},     // call kind 3 is always standard
        {480, 1, 956, "200x100", 1},
    };
    for (const Case& c : cases) {
        DamperUnit unit;
        unit.netHeight = c.netHeight;
        FakeSection& section = unit.Add(7);
        infoSerranda& record = section.m_casing.dampers[0];
        // Old values go in first, to show that a full sizing overwrites the text and resets the
        // reserve value to 0.
        record.text = QStringLiteral("old");
        record.reserveValue = 9;
        // Two offsets for a single damper: the full sizing must neither rewrite this list nor cut
        // it to the count.
        record.offsetsA = {12, 13};
        section.ComputeDamperSizes(section, 661, c.option, c.callKind, 4200.0, false);
        EXPECT_EQ(record.text, QLatin1String(c.text)) << c.option << " " << c.callKind;
        // The alternative size changes only the second measure; the first stays 200 in each row.
        EXPECT_EQ(record.sizeA, 200);
        EXPECT_EQ(record.standardFlag, c.standardFlag) << c.option << " " << c.callKind;
        EXPECT_EQ(record.airFlow, 4200.0);
        EXPECT_EQ(record.reserveValue, 0);
        EXPECT_EQ(record.offsetsA, (QList<double>{12, 13}));  // left to an offsets-only call
    }
}

// The record filled is the damper object's; the type, position and length are the caller's.
TEST(CBaseSectDamperSizes, FillsTheLinkedDamperFromTheWallsSection)
{
    FakeUnit unit;  // net width 5000 + position, net height 6000 + position
    unit.Add(1);
    // Added second, the chamber stands at position 2, which makes its net width 5002.
    FakeSection& chamber = unit.Add(7, 900.0);
    FakeSection linked(27, 300.0);
    // Called on one section with another as argument: the linked section's own length of 300 would
    // give 250, not 850, so the expected span proves that the chamber's length is used.
    chamber.ComputeDamperSizes(linked, 662, 1, 1, 1000.0, false);
    EXPECT_EQ(linked.m_casing.dampers[0].spansA, QList<double>{5002});
    EXPECT_EQ(linked.m_casing.dampers[0].spansB, QList<double>{900 - 50});
    EXPECT_TRUE(chamber.m_casing.dampers[0].text.isEmpty());
}

TEST(CBaseSectDamperSizes, OffsetsOnly)
{
    DamperUnit unit;
    FakeSection& section = unit.Add(7);
    infoSerranda& record = section.m_casing.dampers[0];

    // layout code by the width limit max(2400, 1960)
    struct Layout { double sizeA; double span; int code; };
    // A damper as wide as its span gives 7. A narrower one gives 1 in a span up to 2400 and 2
    // above it, so 2400 and 2401 test the limit from both sides.
    for (const Layout& c : {Layout{1500, 1500, 7}, Layout{200, 2400, 1}, Layout{200, 2401, 2},
                            Layout{2450, 2600, 2}}) {
        record = PlacedRecord(1, 4, 1);
        record.sizeA = c.sizeA;
        record.spansA = {c.span};
        section.ComputeDamperSizes(section, 661, 1, 1, 0, true);
        EXPECT_EQ(record.layoutCode, c.code) << c.sizeA << " in " << c.span;
    }

    // two dampers placed with the standard flag as the flange deduction
    record = PlacedRecord(2, 5, 2);
    // Option 480 makes the damper standard, which turns on the 20 mm deduction in B. Both dampers
    // go to the far ends: 1000 - 200 = 800 and 600 - 100 - 20 = 480.
    section.ComputeDamperSizes(section, 661, 480, 1, 0, true);
    EXPECT_EQ(record.offsetsA, (QList<double>{800, 800}));
    EXPECT_EQ(record.offsetsB, (QList<double>{600 - 100 - 20, 600 - 100 - 20}));
    EXPECT_EQ(record.spansA, (QList<double>{1000, 1000}));

    record = PlacedRecord(1, 4, 1);
    // With no dampers the offsets left from the record are emptied, not kept.
    record.count = 0;
    section.ComputeDamperSizes(section, 661, 1, 1, 0, true);
    EXPECT_TRUE(record.offsetsA.isEmpty());
    EXPECT_TRUE(record.offsetsB.isEmpty());

    record.spansA.clear();
    // The first span is read for the layout code even when count is 0, so an empty span list
    // throws.
    EXPECT_THROW(section.ComputeDamperSizes(section, 661, 1, 1, 0, true), std::out_of_range);
}

// Spans 1000 x 600, size 200 x 100, flange 20; offsets preset to 33 and 44.
TEST(CBaseSectDamperSizes, OffsetsByAlignmentAndGroup)
{
    struct Case
    {
        const char* label;
        int group;
        int alignA;
        int alignB;
        int count;
        int extra;
        // True takes the 20 mm flange off a far-end B offset; near and centred positions do not
        // use it.
        bool deduct;
        double offsetA;
        double offsetB;
    };
    // In front, far A is 1000 - 200 + 10 = 810 and centred A is (1000 - 200) / 2 + 10 = 410; with
    // two dampers a centred A becomes 5 + 10 = 15. On a side the two sizes swap axes and the extra
    // is dropped, so far A is 1000 - 100 = 900 and far B is 600 - 200 = 400. Groups 0 and -1 are
    // placed like the front. Alignments 7 and 8 keep the preset offsets, without the extra.
    const Case cases[] = {
        {"front near ends", 2, 6, 3, 1, 10, false, 10, 0},
        {"front far ends", 2, 5, 2, 1, 10, false, 810, 500},
        {"front far end less the flange", 2, 5, 2, 1, 10, true, 810, 480},
        {"front centred", 2, 4, 1, 1, 10, false, 410, 250},
        {"two dampers: 5 mm from the near edge", 2, 4, 1, 2, 10, false, 15, 250},
        {"top centred", 4, 4, 1, 1, 0, false, 400, 250},
        {"dialog group 0", 0, 6, 2, 1, 7, true, 7, 480},
        {"no group", -1, 5, 3, 1, 0, false, 800, 0},
        {"set by hand", 2, 7, 8, 1, 10, true, 33, 44},
        {"side near ends", 3, 6, 3, 1, 10, false, 0, 0},
        {"side far ends: no extra, no flange", 3, 5, 2, 1, 10, true, 900, 400},
        {"side centred", 3, 4, 1, 1, 10, false, 450, 200},
        {"side pair centred", 3, 4, 1, 2, 10, false, 450, 200},
        {"side set by hand", 3, 7, 8, 1, 10, false, 33, 44},
    };
    FakeUnit unit;
    FakeSection& section = unit.Add(7);
    for (const Case& c : cases) {
        infoSerranda record = PlacedRecord(c.count, c.alignA, c.alignB);
        // The index counts from 0, so count - 1 places the last damper and its entry is the one
        // checked.
        section.ComputeDamperOffsets(record, c.group, c.count - 1, c.extra, c.deduct);
        EXPECT_EQ(record.offsetsA[c.count - 1], c.offsetA) << c.label;
        EXPECT_EQ(record.offsetsB[c.count - 1], c.offsetB) << c.label;
    }
}

TEST(CBaseSectDamperSizes, OffsetIndexOutsideAnArrayThrows)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(7);
    infoSerranda record = PlacedRecord(1, 4, 1);
    // The list has one entry, so index 1 is just past the end and -1 just before it.
    EXPECT_THROW(section.ComputeDamperOffsets(record, 2, 1, 0, false), std::out_of_range);
    EXPECT_THROW(section.ComputeDamperOffsets(record, 3, -1, 0, false), std::out_of_range);
    // Index 0 is valid for the other lists, so this call throws because of the emptied B offsets
    // alone.
    record.offsetsB.clear();
    EXPECT_THROW(section.ComputeDamperOffsets(record, 2, 0, 0, false), std::out_of_range);
}
