/*
 * Checks what a mixing chamber works out for its dampers on the sample catalogue: their sizes and
 * places, the side and picture of its symbol, and the price lines and work time that follow from
 * the sizes. A test sets the unit's fields in the offer, builds a unit from a list of section
 * types, loads the machine data of a model and chooses accessory values before it computes, since
 * the sizes come from the model. Chambers with two or three dampers hold the others as sections of
 * their own, and each such section keeps its results in its own casing.
 */
#include "sections/mixing/CCamereMiscela.h"

#include "app/AppGlobals.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/mixing/SampleChamberTest.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

using namespace SectionType;

namespace {

// Accessory kinds and values of the sample catalogue that the cases choose.
constexpr int kWall = 250;
// kFront and kSide are values of kWall. kFront is also a value of kDamperPosition, which holds the
// same choice for a second or third damper section.
constexpr int kFront = 661;
constexpr int kSide = 62;
constexpr int kExecution = 21;
constexpr int kDamperPosition = 41;
constexpr int kSecondDamper = 263;
// The value chosen for kSecondDamper.
constexpr int kStandardSecond = 716;

class ChamberDamperTest : public SampleChamberTest
{
protected:
    void SetUp() override
    {
        SampleChamberTest::SetUp();
        // The path is global, so it is kept here and put back in TearDown. The symbol tests load
        // their pictures from the folder set below.
        savedDrawingsPath = g_DrawingsPath;
        g_DrawingsPath = DataPath(QStringLiteral("/DWG/"));
    }
    void TearDown() override
    {
        g_DrawingsPath = savedDrawingsPath;
        SampleChamberTest::TearDown();
    }

    // The unit's parts 30 mm taller than the net height asked: two 40 mm profiles, a 50 mm panel.
    void SetNetHeight(double netHeight)
    {
        // A net height of 955 mm needs 985 mm outside. Both parts get the same height, so a
        // chamber has the same net height on either side of a split.
        offer.EditUnit().m_dHeight = netHeight + 30.0;
        offer.EditUnit().m_dReturnHeight = netHeight + 30.0;
        // The expected offsets further down are worked out from this net height, so the 30 mm
        // difference is checked here first.
        ASSERT_EQ(offer.GetNetHeight(1), netHeight);
    }

    // A unit of these types; the chamber at the 0-based index.
    CCamereMiscela& UnitWithChamberAt(const QList<int>& types, int index)
    {
        Unit(types);
        // The index counts from 0 and a section's position from 1: the chamber at index 1 has
        // position 2.
        auto* chamber = dynamic_cast<CCamereMiscela*>(offer.GetSection(index));
        EXPECT_NE(chamber, nullptr);
        return *chamber;
    }

    QString savedDrawingsPath;
};

// --- Damper sizes and places -----------------------------------------------------------------------

// Model 4: one damper 300 x 750 (L3), two dampers 250 x 750 and 200 x 750 (L4, L5), three dampers
// 250 x 750, 250 x 750 and the top 150 x 750 (L4, L4, L2), height x width.
TEST_F(ChamberDamperTest, WithoutLayoutEachDamperTakesItsCatalogueSize)
{
    SetNetHeight(955.0);
    struct Damper
    {
        double height;
        double width;
        // Null in an empty entry, which marks a damper that the chamber does not have.
        const char* text;
    };
    const struct
    {
        const char* what;
        int type;
        Damper own;
        Damper second;  // the second damper section, the top one of a three-damper chamber
        Damper third;
    } cases[] = {
        {"one damper from L3", MixingChamber, {300, 750, "300 x 750"}, {}, {}},
        {"two from L4 and L5", TwoDamperChamber, {250, 750, "250 x 750"}, {200, 750, "200 x 750"}, {}},
        {"three: the top one from L2, the third from L4", ThreeDamperChamber, {250, 750, "250 x 750"},
         {150, 750, "150 x 750"}, {250, 750, "250 x 750"}},
    };
    for (const auto& c : cases) {
        CCamereMiscela& chamber = Unit({c.type, PanelFilter});
        chamber.LoadMachineData(kModel);
        chamber.SetAccessoryValue(kWall, kFront);
        // False stops before the layout step, so the catalogue sizes can be read as they are.
        chamber.ComputeDampers(false);
        // ASSERT_NE needs a function that returns void, as this lambda does; on a null section it
        // leaves before the casing is read.
        const auto check = [&](const CCamereMiscela* section, const Damper& expected, const char* which) {
            ASSERT_NE(section, nullptr) << c.what;
            const infoSerranda& damper = section->m_casing.dampers[0];
            // sizeB is the height and sizeA the width, while the text names the height first: "250
            // x 750" goes with sizeB 250 and sizeA 750.
            EXPECT_EQ(damper.sizeB, expected.height) << c.what << ", " << which;
            EXPECT_EQ(damper.sizeA, expected.width) << c.what << ", " << which;
            EXPECT_EQ(damper.text, expected.text) << c.what << ", " << which;
            EXPECT_EQ(damper.count, 1) << c.what << ", " << which;
        };
        check(&chamber, c.own, "own damper");
        if (c.second.text)
            check(chamber.m_pDamper2.get(), c.second, "second damper");
        if (c.third.text)
            check(chamber.m_pDamper3.get(), c.third, "third damper");
    }
}

TEST_F(ChamberDamperTest, AOneDamperChamberStacksTwoDampersAboveTwoMetresNetWhateverTheText)
{
    const struct
    {
        const char* what;
        int model;
        double netHeight;
        // The net height decides, not the model's text: model 17 names two dampers but gets one at
        // 1870 mm, and kModel names one but gets two at 2480 mm.
        int count;
    } cases[] = {
        {"one damper in the text, 2480 mm net", kModel, 2480, 2},
        {"one damper in the text, 1870 mm net", kModel, 1870, 1},
        {"two dampers in the text (model 17), 1870 mm net", 17, 1870, 1},
        {"two dampers in the text, 2480 mm net", 17, 2480, 2},
    };
    for (const auto& c : cases) {
        SetNetHeight(c.netHeight);
        CCamereMiscela& chamber = Unit({MixingChamber, PanelFilter});
        chamber.LoadMachineData(c.model);
        chamber.SetAccessoryValue(kWall, kFront);
        chamber.ComputeDampers(false);
        EXPECT_EQ(chamber.m_casing.dampers[0].count, c.count) << c.what;
        chamber.ComputeDampers(true);
        // The layout has to give a place for each stacked damper, so a count of 2 needs two
        // entries in offsetsA.
        EXPECT_EQ(chamber.m_casing.dampers[0].offsetsA.size(), c.count) << c.what << ": one place per damper";
    }
}

TEST_F(ChamberDamperTest, AFrontDamperIsCentredAfterPricingAndAtItsEdgeAgainBeforeTheNext)
{
    // The last height is one at which two dampers are stacked; the first of them has the same
    // place and alignment as a single one.
    for (const double netHeight : {650.0, 955.0, 2480.0}) {
        SetNetHeight(netHeight);
        CCamereMiscela& chamber = Unit({MixingChamber, PanelFilter});
        chamber.LoadMachineData(kModel);
        chamber.SetAccessoryValue(kWall, kFront);
        chamber.BuildPriceItems();
        EXPECT_EQ(chamber.m_casing.dampers[0].offsetsA.first(), 40.0) << netHeight;
        EXPECT_EQ(chamber.m_casing.dampers[0].alignA, 4) << netHeight;
        // Pricing leaves alignA at 4, and a new size computation sets it back to 6. Without that,
        // a second pricing would start from the centred state that the first one left.
        chamber.ComputeDampers(false);
        EXPECT_EQ(chamber.m_casing.dampers[0].alignA, 6) << netHeight;
    }
}

// Two dampers, both in front walls: the chamber's 250 mm damper centred in the net height
// ((H - 250) / 2), the second 200 mm damper against the far edge (H - 200). Three dampers: the
// chamber's and the third damper, both 250 mm, centred. Each then moves by the part's net height;
// E is the 20 mm damper edge distance.
TEST_F(ChamberDamperTest, LayoutMovesTheFrontDampersByThePartsNetHeight)
{
    const struct
    {
        int type;
        double netHeight;
        // At 650 mm the centred (650 - 250) / 2 = 200 stays, and so does 505 at 1260 mm. At 955,
        // 1565, 1870 and 2480 mm a fixed place replaces the centre: 955 would give 352.5 and gets
        // 50 + 20 = 70.
        double ownOffset;
        // For two dampers at 650 mm: 650 - 200 = 450, plus E gives 470. For three at 1565 mm:
        // (1565 - 250) / 2 = 657.5, plus E gives 677.5. At 955 mm both kinds get the fixed 405,
        // and at 1100 mm nothing is added.
        double otherOffset;  // the second damper of a two-damper chamber, the third of three
    } cases[] = {
        {TwoDamperChamber, 650, 200, 470},    // second + E
        {TwoDamperChamber, 955, 70, 405},     // chamber 50 + E, second set to 405
        {TwoDamperChamber, 1100, 425, 900},   // no standard height: as computed
        {TwoDamperChamber, 1260, 505, 1080},  // second + E
        {TwoDamperChamber, 1565, 275, 1385},  // chamber E + 255, second + E
        {TwoDamperChamber, 1870, 275, 1690},
        {TwoDamperChamber, 2480, 670, 2300},  // chamber E + 650, second + E
        {ThreeDamperChamber, 650, 200, 220},
        {ThreeDamperChamber, 955, 70, 405},
        {ThreeDamperChamber, 1100, 425, 425},
        {ThreeDamperChamber, 1260, 505, 525},
        {ThreeDamperChamber, 1565, 275, 677.5},
        {ThreeDamperChamber, 1870, 275, 830},
        {ThreeDamperChamber, 2480, 670, 1135},
    };
    for (const auto& c : cases) {
        const QString what = QStringLiteral("type %1 at %2 mm net").arg(c.type).arg(c.netHeight);
        SetNetHeight(c.netHeight);
        CCamereMiscela& chamber = Unit({c.type, PanelFilter});
        chamber.LoadMachineData(kModel);
        // In a three-damper chamber m_pDamper2 is the top damper, which is checked on its own
        // below, so the one to compare with the chamber's is the third.
        CCamereMiscela* other = c.type == TwoDamperChamber ? chamber.m_pDamper2.get() : chamber.m_pDamper3.get();
        ASSERT_NE(other, nullptr);
        chamber.SetAccessoryValue(kWall, kFront);
        other->SetAccessoryValue(kDamperPosition, kFront);
        other->SetAccessoryValue(kSecondDamper, kStandardSecond);
        // Two steps in this order: the first works out sizes and starting places, the second moves
        // those places. At 650 mm the second damper of two starts at 450 and ends at 470.
        chamber.ComputeDampers(false);
        chamber.ComputeDampers(true);
        EXPECT_EQ(chamber.m_casing.dampers[0].offsetsB.first(), c.ownOffset) << qPrintable(what);
        EXPECT_EQ(other->m_casing.dampers[0].offsetsB.first(), c.otherOffset) << qPrintable(what);
        EXPECT_EQ(chamber.m_casing.dampers[0].offsetsA.first(), 20.0) << qPrintable(what) << ": E from the near edge";
        EXPECT_EQ(other->m_casing.dampers[0].offsetsA.first(), 20.0) << qPrintable(what);
        if (c.type == ThreeDamperChamber) {
            // the 150 mm top damper in the middle of the 980 mm chamber
            const infoSerranda& top = chamber.m_pDamper2->m_casing.dampers[0];
            // (980 - 150) / 2 = 415. The chamber's length sets this place, so it is the same at
            // all the net heights of the table.
            EXPECT_EQ(top.offsetsB.first(), 415.0) << qPrintable(what);
            EXPECT_EQ(top.offsetsA.first(), 20.0) << qPrintable(what);
        }
    }
}

// --- Which way the symbol faces --------------------------------------------------------------------

TEST_F(ChamberDamperTest, MapSideByKindDamperPlaceAndPlaceInTheUnit)
{
    const struct
    {
        const char* what;
        QList<int> unit;
        int index;
        int wall;
        bool vertical;
        // 1 when the symbol faces back. Two dampers do so at the end of the unit, or before the
        // split of a vertical one. A single front damper also does so in the middle when a fan
        // comes before it; ahead of the split of a vertical unit its answer is turned round, so a
        // fan before it gives 0 and no fan gives 1.
        int expected;
        // MapSide also writes to the symbol: it clears closingDoor for a single front damper that
        // is first or last in the unit and faces back. In the middle of the unit, and for two
        // dampers, the flag stays.
        bool closingDoorCleared;
    } cases[] = {
        {"two dampers first in a horizontal unit", {TwoDamperChamber, PanelFilter, Fan}, 0, kFront, false, 0, false},
        {"two dampers last", {PanelFilter, Fan, TwoDamperChamber}, 2, kFront, false, 1, false},
        {"two dampers between", {PanelFilter, TwoDamperChamber, Fan}, 1, kFront, false, 0, false},
        {"two dampers before the split of a vertical unit", {PanelFilter, TwoDamperChamber, RotaryRecovery, Fan}, 1,
         kFront, true, 1, false},
        {"the same unit horizontal", {PanelFilter, TwoDamperChamber, RotaryRecovery, Fan}, 1, kFront, false, 0,
         false},
        {"front damper first", {MixingChamber, PanelFilter, Fan}, 0, kFront, false, 0, false},
        {"front damper first of a vertical unit, before the split", {MixingChamber, PanelFilter, RotaryRecovery, Fan},
         0, kFront, true, 1, true},
        {"front damper last", {PanelFilter, Fan, MixingChamber}, 2, kFront, false, 1, true},
        {"front damper after a fan", {Fan, MixingChamber, PanelFilter, PanelFilter}, 1, kFront, false, 1, false},
        {"front damper with no fan before it", {PanelFilter, MixingChamber, Fan}, 1, kFront, false, 0, false},
        {"front damper before the split of a vertical unit, no fan before it",
         {PanelFilter, MixingChamber, PanelFilter, RotaryRecovery, Fan}, 1, kFront, true, 1, false},
        {"the same with a fan before it", {Fan, MixingChamber, PanelFilter, RotaryRecovery, PanelFilter}, 1, kFront,
         true, 0, false},
        {"a side damper never faces back", {PanelFilter, Fan, MixingChamber}, 2, kSide, false, 0, false},
        {"three dampers never face back", {PanelFilter, Fan, ThreeDamperChamber}, 2, kFront, false, 0, false},
    };
    for (const auto& c : cases) {
        // The offer is shared by the cases of a test, so the flag is written for each of them,
        // false as well as true.
        offer.EditUnit().m_bVertical = c.vertical;
        CCamereMiscela& chamber = UnitWithChamberAt(c.unit, c.index);
        chamber.SetAccessoryValue(kWall, c.wall);
        // Set beforehand, as clearing it could not be seen otherwise.
        chamber.m_symbol.closingDoor = true;
        EXPECT_EQ(chamber.MapSide(0), c.expected) << c.what;
        EXPECT_EQ(chamber.MapSide(1), c.expected) << c.what << ": the argument is not read";
        EXPECT_EQ(chamber.m_symbol.closingDoor, !c.closingDoorCleared) << c.what;
    }
}

// --- Symbol names ------------------------------------------------------------------------------------

TEST_F(ChamberDamperTest, SymbolNameFromKindPlaceAndUnit)
{
    // Zero would not do as the mark for "leave unset", because it can itself be set as an
    // accessory value, as a later test does with kWall.
    constexpr int kNone = -1;
    const struct
    {
        const char* what;
        QList<int> unit;
        int index;
        int wall;          // 250 of a one- or two-damper chamber, kNone to leave it unset
        // For a single front damper at an end of the unit, an execution turns "apreint" into
        // "serr1" and "chiudeint" into "serr2". A side damper at the start gets "serr1" without
        // one, and in the middle of the unit the name is "vuota395" either way.
        int execution;     // 21, kNone to leave it unset
        bool vertical;
        // 3 puts the unit on a base frame, which adds a P to the names that have such a picture;
        // "2serrandeA" and "vuota395" stay as they are. 1 and 2 leave the name alone and differ in
        // the door code, 11 and 0.
        int arrangement;
        int secondRowMarker;
        // Counts from 0 like the index. For a chamber at index 1, a marker at 0 lies before it and
        // adds "vert", while a marker at 1 is the chamber itself and adds nothing. A row with -1
        // has no marker.
        int secondRowMarkerPos;
        // Without ".emf". The parts follow one another: the base name for kind and place, then P,
        // then "vert", so "serr2" on a base frame past the marker becomes "serr2Pvert".
        const char* name;
        int doorCode;      // -1: not asked
        // True just where the finished name ends in P, so "serr2Pvert" does not count.
        bool pSymbol;
    } cases[] = {
        {"two dampers first", {TwoDamperChamber, PanelFilter, Fan}, 0, kFront, kNone, false, 0, 0, -1, "2serrande", -1,
         false},
        {"two dampers last", {PanelFilter, Fan, TwoDamperChamber}, 2, kFront, kNone, false, 0, 0, -1, "2serrandedx", -1,
         false},
        {"two dampers between", {PanelFilter, TwoDamperChamber, Fan}, 1, kFront, kNone, false, 0, 0, -1, "2serrandeA",
         -1, false},
        {"between never on a base frame", {PanelFilter, TwoDamperChamber, Fan}, 1, kFront, kNone, false, 3, 0, -1,
         "2serrandeA", 0, false},
        {"two dampers first on a base frame", {TwoDamperChamber, PanelFilter, Fan}, 0, kFront, kNone, false, 3, 0, -1,
         "2serrandeP", 0, true},
        {"arrangement 1 cuts the feet", {TwoDamperChamber, PanelFilter, Fan}, 0, kFront, kNone, false, 1, 0, -1,
         "2serrande", 11, false},
        {"arrangement 2 keeps them", {TwoDamperChamber, PanelFilter, Fan}, 0, kFront, kNone, false, 2, 0, -1,
         "2serrande", 0, false},
        {"two dampers first of a vertical unit", {TwoDamperChamber, PanelFilter, Fan}, 0, kFront, kNone, true, 0, 0, -1,
         "2serrandedx", -1, false},
        {"one damper in the middle", {PanelFilter, MixingChamber, Fan}, 1, kSide, 51, false, 0, 0, -1, "vuota395", -1,
         false},
        {"also with a front damper on a base frame", {PanelFilter, MixingChamber, Fan}, 1, kFront, kNone, false, 3, 0,
         -1, "vuota395", 0, false},
        {"a front damper without execution first", {MixingChamber, PanelFilter, Fan}, 0, kFront, kNone, false, 0, 0, -1,
         "apreint", -1, false},
        {"on a base frame", {MixingChamber, PanelFilter, Fan}, 0, kFront, kNone, false, 3, 0, -1, "apreintP", 0, true},
        {"with an execution", {MixingChamber, PanelFilter, Fan}, 0, kFront, 51, false, 0, 0, -1, "serr1", -1, false},
        {"a side damper", {MixingChamber, PanelFilter, Fan}, 0, kSide, kNone, false, 0, 0, -1, "serr1", -1, false},
        {"a front damper without execution last", {PanelFilter, Fan, MixingChamber}, 2, kFront, kNone, false, 0, 0, -1,
         "chiudeint", -1, false},
        {"with an execution last", {PanelFilter, Fan, MixingChamber}, 2, kFront, 51, false, 0, 0, -1, "serr2", -1,
         false},
        {"three dampers in a unit of one level, stacked all the same", {PanelFilter, ThreeDamperChamber, Fan}, 1,
         kNone, kNone, false, 0, 0, -1, "3serrandev", -1, false},
        {"three dampers in a vertical unit", {PanelFilter, ThreeDamperChamber, Fan}, 1, kNone, kNone, true, 0, 0, -1,
         "3serrandev", -1, false},
        {"stacked on a base frame", {PanelFilter, ThreeDamperChamber, Fan}, 1, kNone, kNone, true, 3, 0, -1,
         "3serrandevP", 0, true},
        {"past the second-row marker", {PanelFilter, TwoDamperChamber, Fan}, 1, kFront, kNone, false, 2, 0, 0,
         "2serrandeAvert", 0, false},
        {"a P picture past the marker is no P symbol", {Fan, PanelFilter, MixingChamber}, 2, kFront, 51, false, 3, 0, 0,
         "serr2Pvert", 0, false},
        {"at the marker itself", {PanelFilter, TwoDamperChamber, Fan}, 1, kFront, kNone, false, 2, 0, 1,
         "2serrandeA", 0, false},
        {"with the second-row flag: no vert, the feet cut", {PanelFilter, TwoDamperChamber, Fan}, 1, kFront, kNone,
         false, 2, 1, 0, "2serrandeA", 11, false},
    };
    for (const auto& c : cases) {
        offer.EditUnit().m_bVertical = c.vertical;
        offer.EditUnit().m_nArrangement = c.arrangement;
        // The marker flag and its position are independent: with the flag set, a chamber past the
        // position gets no "vert" but does get door code 11.
        offer.UnitCasing().m_nSecondRowMarker = quint8(c.secondRowMarker);
        offer.UnitCasing().m_nSecondRowMarkerPos = qint16(c.secondRowMarkerPos);
        CCamereMiscela& chamber = UnitWithChamberAt(c.unit, c.index);
        if (c.wall != kNone)
            chamber.SetAccessoryValue(kWall, c.wall);
        if (c.execution != kNone)
            chamber.SetAccessoryValue(kExecution, c.execution);
        // Starts as the opposite of what is expected, so UpdateSymbolName has to write it in both
        // directions.
        chamber.damperLayout.symbolOnBaseFrame = !c.pSymbol;
        chamber.UpdateSymbolName(false);
        EXPECT_EQ(chamber.m_symbol.fileName, QString::fromLatin1(c.name) + QStringLiteral(".emf")) << c.what;
        EXPECT_TRUE(chamber.m_symbol.picture.IsLoaded()) << c.what << ": the picture is shipped";
        if (c.doorCode != -1)
            EXPECT_EQ(chamber.m_symbol.variant, c.doorCode) << c.what;
        EXPECT_EQ(chamber.damperLayout.symbolOnBaseFrame, c.pSymbol) << c.what;
    }
}

// A three-damper chamber stands through both levels: its stacked symbol stands raised in any unit,
// and the unit's execution is only read.
TEST_F(ChamberDamperTest, TheThreeDamperSymbolIsStackedAndRaisedInAnyUnit)
{
    for (const bool vertical : {true, false}) {
        offer.EditUnit().m_bVertical = vertical;
        CCamereMiscela& chamber = UnitWithChamberAt({PanelFilter, ThreeDamperChamber, Fan}, 1);
        chamber.UpdateSymbolName(false);
        EXPECT_EQ(chamber.m_symbol.fileName, "3serrandev.emf") << vertical;
        EXPECT_EQ(chamber.m_symbol.drawingOffset, 100.0) << vertical;
        EXPECT_EQ(offer.Unit().m_bVertical, vertical);
    }
    CCamereMiscela& mixing = UnitWithChamberAt({PanelFilter, MixingChamber, Fan}, 1);
    // Left as a raised symbol would have it, to show that the update sets the offset back to 0 and
    // does not merely leave it alone.
    mixing.m_symbol.drawingOffset = 100.0;
    mixing.SetAccessoryValue(kWall, kFront);
    mixing.UpdateSymbolName(false);
    EXPECT_EQ(mixing.m_symbol.drawingOffset, 0.0) << "only the three-damper symbol is raised";
}

TEST_F(ChamberDamperTest, AOneDamperChamberWithoutDamperPlaceKeepsItsPicture)
{
    CCamereMiscela& chamber = UnitWithChamberAt({MixingChamber, PanelFilter, Fan}, 0);
    chamber.SetAccessoryValue(kWall, kFront);
    chamber.UpdateSymbolName(false);
    ASSERT_EQ(chamber.m_symbol.fileName, "apreint.emf");
    // With 0 the chamber has no damper place from which to choose a name. The update then leaves
    // the earlier file name and the loaded picture in place.
    chamber.SetAccessoryValue(kWall, 0);
    chamber.UpdateSymbolName(false);
    EXPECT_EQ(chamber.m_symbol.fileName, "apreint.emf");
    EXPECT_TRUE(chamber.m_symbol.picture.IsLoaded());
}

TEST_F(ChamberDamperTest, TheChambersOwnPicturesLeaveTheDoorSymbolsToTheChamber)
{
    CCamereMiscela& last = UnitWithChamberAt({PanelFilter, Fan, MixingChamber}, 2);
    last.SetAccessoryValue(kWall, kFront);
    last.UpdateSymbolName(false);
    EXPECT_FALSE(last.m_symbol.openingDoor);
    EXPECT_FALSE(last.m_symbol.closingDoor) << "the closing door is in its picture";

    // Being first in a horizontal unit, this chamber does not face back, so its closing door is
    // not cleared as it was for the last one.
    CCamereMiscela& first = UnitWithChamberAt({MixingChamber, PanelFilter, Fan}, 0);
    first.SetAccessoryValue(kWall, kFront);
    first.UpdateSymbolName(false);
    EXPECT_FALSE(first.m_symbol.openingDoor);
    EXPECT_TRUE(first.m_symbol.closingDoor);
}

// --- Price and work time on the sample catalogue --------------------------------------------------

// A two-damper chamber of model 4: its own damper 250 x 750 mm, its second 200 x 750 mm. The
// sample prices a metre of damper frame at 21.40 and a square metre of blades at 118.00.
TEST_F(ChamberDamperTest, TheDamperPiecesArePricedFromTheDamperSizes)
{
    const auto pricedChamber = [this](int model) -> CCamereMiscela& {
        CCamereMiscela& chamber = Unit({TwoDamperChamber, PanelFilter});
        chamber.LoadMachineData(model);
        chamber.LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        // The second damper is a section with a catalogue and choices of its own, so both have to
        // be loaded before the values are applied.
        chamber.m_pDamper2->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        chamber.ApplyAccessoryValue(kWall, kFront, false);
        chamber.m_pDamper2->ApplyAccessoryValue(kDamperPosition, kFront, false);
        // CanChangeTo(false) also works out the damper sizes that the price lines are made from.
        // The lambda returns a reference, so it can use EXPECT but not ASSERT.
        EXPECT_TRUE(chamber.CanChangeTo(false));
        Currency total;
        chamber.ComputePrice(total);
        EXPECT_GT(total, Currency()) << "model " << model;
        return chamber;
    };

    CCamereMiscela& chamber = pricedChamber(kModel);
    EXPECT_TRUE(chamber.HasOwnPriceLines()) << "priced as a chamber, not by its accessories alone";
    const struct
    {
        const char* code;
        double quantity;
    } expected[] = {
        {"TELSERR", 2.0},     // 2 x (250 + 750) mm
        {"PALSERR", 0.1875},  // 0.25 x 0.75 m
        {"TELSERR", 1.9},     // 2 x (200 + 750) mm
        {"PALSERR", 0.15},    // 0.2 x 0.75 m
    };
    // Other pieces are priced in the same list, so the frame and blade lines are picked out. Their
    // order is part of the check: the chamber's pair comes first, then the second damper's. The
    // pointers hold as long as the price lines are not rebuilt.
    QList<const priceInfo*> pieceLines;
    for (const priceInfo& line : chamber.m_price.accessoryLines) {
        if (line.code == "TELSERR" || line.code == "PALSERR")
            pieceLines.append(&line);
    }
    // Ends the test here on another count, as the loop below reads four entries.
    ASSERT_EQ(pieceLines.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pieceLines[i]->code, expected[i].code) << i;
        EXPECT_NEAR(pieceLines[i]->quantity, expected[i].quantity, 1e-9) << i;
        // The line keeps the price per metre or square metre, not the amount: 21.40 stands for 2.0
        // m as well as for 1.9 m.
        EXPECT_EQ(pieceLines[i]->price, DoubleToCurrency(expected[i].code == QLatin1String("TELSERR") ? 21.4 : 118.0))
            << i;
    }
    // Copied before the next unit is built in the same offer.
    const Currency small = chamber.m_price.total;

    // model 10: 350 x 1200 and 300 x 1200 mm
    const Currency large = pricedChamber(10).m_price.total;
    // Model 10 needs 3.1 + 3.0 = 6.1 m of frame and 0.42 + 0.36 = 0.78 m2 of blades, against 3.9 m
    // and 0.3375 m2 for the first chamber.
    EXPECT_GT(large, small);
}

// Work times of the sample pieces at a damper 750 mm wide, a quarter of the way from 500 to 1000 mm:
// a metre of frame 3.5 + 4.5 + 12 + 2.5 = 22.5 min, a square metre of blades 15 min. An actuator
// takes 25 min to fit.
TEST_F(ChamberDamperTest, WorkTimeAddsTheDamperSectionsAtTheChambersPlace)
{
    CCamereMiscela& chamber = UnitWithChamberAt({PanelFilter, TwoDamperChamber, Fan}, 1);
    CCamereMiscela& second = *chamber.m_pDamper2;
    chamber.LoadMachineData(kModel);
    chamber.LoadAccessoryCatalogue(theApp.m_pRsAccessories);
    second.LoadAccessoryCatalogue(theApp.m_pRsAccessories);
    chamber.ApplyAccessoryValue(kWall, kFront, false);
    // The actuator has a different kind in each place: 24 on the chamber, 157 on the damper
    // section.
    chamber.ApplyAccessoryValue(24, 57, false);     // the chamber's actuator
    second.ApplyAccessoryValue(kDamperPosition, kFront, false);
    second.ApplyAccessoryValue(157, 405, false);    // the second damper's actuator
    ASSERT_TRUE(chamber.CanChangeTo(false));
    Currency total;
    chamber.ComputePrice(total);
    // A wrong place on purpose: the check at the end shows that ComputeWorkHours gives the damper
    // section the chamber's position.
    second.SetPosition(0);

    // chamber: frames 2.0 + 1.9 m, blades 0.1875 + 0.15 m2, its actuator; the damper section
    // its actuator
    const double chamberMinutes = 3.9 * 22.5 + 0.3375 * 15.0 + 25.0;
    // The chamber has 87.75 + 5.0625 + 25 = 117.8125 minutes; with these 25 the sum is 142.8125,
    // about 2.38 hours. The frame and blades of the second damper are counted with the chamber, so
    // its own section adds no more than its actuator.
    const double damperMinutes = 25.0;
    const double hours = chamber.ComputeWorkHours();
    EXPECT_NEAR(hours, (chamberMinutes + damperMinutes) / 60.0, 1e-9);
    // The result is returned in hours but stored in minutes, and the stored sum includes the
    // damper section.
    EXPECT_NEAR(chamber.m_price.workMinutes, chamberMinutes + damperMinutes, 1e-9);
    EXPECT_EQ(second.GetPosition(), 2) << "the damper section takes the chamber's place";
}

TEST_F(ChamberDamperTest, PricingSetsTheSideAccessoriesAndTheStoredDimension)
{
    const struct
    {
        const char* what;
        int type;
        // Chambers with one or two dampers have the porthole under kind 235 and the light under
        // 236, a three-damper chamber under 243 and 244. The values differ too: 625 and 642 are a
        // porthole, 626 and 643 none; 628 and 644 are a light, 629 and 645 none.
        int portholeKind;
        int porthole;
        int lightKind;
        int light;
        bool expectPorthole;
        bool expectLight;
    } cases[] = {
        {"one damper, none chosen", MixingChamber, 235, 626, 236, 629, false, false},
        {"one damper, porthole", MixingChamber, 235, 625, 236, 629, true, false},
        {"two dampers, light", TwoDamperChamber, 235, 626, 236, 628, false, true},
        {"three dampers, both", ThreeDamperChamber, 243, 642, 244, 644, true, true},
        {"three dampers, none", ThreeDamperChamber, 243, 643, 244, 645, false, false},
    };
    for (const auto& c : cases) {
        CCamereMiscela& chamber = Unit({c.type, PanelFilter});
        chamber.LoadMachineData(kModel);
        chamber.SetAccessoryValue(kWall, kFront);
        chamber.SetAccessoryValue(c.portholeKind, c.porthole);
        chamber.SetAccessoryValue(c.lightKind, c.light);
        // Both flags start as the opposite of what is expected, so pricing has to clear them as
        // well as set them.
        chamber.m_casing.side.porthole = !c.expectPorthole;
        chamber.m_casing.side.light = !c.expectLight;
        chamber.GetLength();
        chamber.BuildPriceItems();
        EXPECT_EQ(chamber.m_casing.side.porthole, c.expectPorthole) << c.what;
        EXPECT_EQ(chamber.m_casing.side.light, c.expectLight) << c.what;
        EXPECT_EQ(chamber.m_casing.storedDimensionMm, chamber.m_dLength) << c.what;
        // Keeps the comparison above from passing with two zeros.
        EXPECT_GT(chamber.m_casing.storedDimensionMm, 0.0) << c.what;
    }
}

TEST_F(ChamberDamperTest, CanChangeToRecomputesTheSizesUnlessTheFlagIsSet)
{
    CCamereMiscela& chamber = Unit({MixingChamber, PanelFilter});
    chamber.LoadMachineData(kModel);
    chamber.SetAccessoryValue(kWall, kFront);
    // Has to come before the call with false, which fills in the size text; the empty text shows
    // that the flag skips the computation and still answers true.
    EXPECT_TRUE(chamber.CanChangeTo(true));
    EXPECT_EQ(chamber.m_casing.dampers[0].text, "") << "the flag asks nothing";
    EXPECT_TRUE(chamber.CanChangeTo(false));
    EXPECT_EQ(chamber.m_casing.dampers[0].text, "300 x 750");

    // Neither LoadMachineData nor a wall choice has been made on this chamber, so there are no
    // sizes to work out and the answer is false.
    CCamereMiscela& unloaded = Unit({MixingChamber, PanelFilter});
    EXPECT_FALSE(unloaded.CanChangeTo(false)) << "no catalogue data yet";
}

} // namespace
