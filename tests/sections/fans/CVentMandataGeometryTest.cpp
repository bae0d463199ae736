/*
 * Pins the measurements a fan section gives its unit: its length, the extra profile length and
 * side extras, the panel marked as the outlet, the end walls that take panels and the offset
 * around the frame panel. The table-driven tests clear the shared offer for each case, have Build
 * place a fresh fan, change the few inputs that matter and compare exactly, which whole
 * millimetres held in doubles allow. Where frame parts or frame profiles are to be produced,
 * Complete runs first, because an incomplete fan leaves the module as it was. The offer holds the
 * sections, so a fan reference must be taken anew after each clearing.
 */
#include "sections/fans/CVentMandata.h"

#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "production/infoPannelliSezione.h"

#include "support/ScopedSectionConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// A fan whose level-2 neighbour kind the test sets (the rule rows stay out of these tests).
class FanSection : public CVentMandata
{
public:
    // Answers 0 for levels other than 2, so a test that leaves neighbourKind alone works with a
    // fan that has no neighbour to keep a gap for.
    int GetNeighbourKind(int level) override { return level == 2 ? neighbourKind : 0; }
    int neighbourKind = 0;
};

constexpr int kCatalogueLengthMm = 1240;

// A unit of plain sections 500 mm long with a fan at a position, its catalogue data loaded. The
// unit's profile series 2 (50 mm profiles, 100 mm for two) and 100 mm panels make the net
// height and width the unit's height and width.
class FanGeometryTest : public testing::Test
{
protected:
    // Fills the offer with count sections, numbered from 1, and returns the one fan among them.
    // The position must lie between 1 and count, since otherwise no fan is created and the pointer
    // dereferenced below stays null. It adds to what the offer already holds, so a loop has to
    // clear the sections before calling it again.
    FanSection& Build(int count, int fanPosition)
    {
        FanSection* fan = nullptr;
        for (int p = 1; p <= count; ++p) {
            if (p == fanPosition)
                fan = &Place(offer, std::make_unique<FanSection>());
            else
                Place(offer, std::make_unique<TestSection>(16));
        }
        offer.RenumberSections(false);
        offer.EditUnit().m_nProfileSeries = 2;
        offer.EditUnit().m_nPanelThicknessCode = 2;
        offer.EditUnit().m_dHeight = 1200.0;
        offer.EditUnit().m_dWidth = 1500.0;
        // The same width for the return part as for the unit, so the net width stays 1500
        // whichever side of the split index the fan stands on.
        offer.EditUnit().m_dReturnWidth = 1500.0;
        offer.EditUnit().m_nIdModel = 3;
        // Loaded, but neither calculated nor with a fan and motor chosen: enough for lengths and
        // extras, while frame parts and frame profiles need Complete as well.
        fan->m_state.loaded = true;
        fan->m_catalogue.lengthMm = kCatalogueLengthMm;
        return *fan;
    }
    // loaded, calculated, a candidate and a motor chosen
    static void Complete(CVentMandata& fan)
    {
        fan.m_state.loaded = true;
        fan.m_state.calculated = true;
        fan.selection.selectedRow = 2;
        fan.motor.rowNumber = 17;
    }

    ScopedSectionConfig config;
    COffer offer;
};

} // namespace

// GetLength starts from the catalogue length, replaces it by that of an allowed fan for maker 3,
// and then takes off 305 mm up to model 5 or 395 mm above it when there is no inlet diaphragm. The
// order shows in the case that combines both: 1460 - 395 = 1065, not 1240 - 395 = 845.
TEST_F(FanGeometryTest, LengthFromTheAllowedFansOrTheKindLessTheMissingDiaphragm)
{
    struct Case
    {
        const char* what;
        int maker;
        const char* model;
        QList<infoVentTabella> allowed;
        bool withoutDiaphragm;
        int idModel;
        double length;
    };
    // The second text is what the chosen model code is matched with, ignoring case, and the whole
    // number after the third text is the length that then applies: gr50c-zid.dc.cr finds 1600.
    const QList<infoVentTabella> allowed = {{"GR45", "GR45C-ZID.DC.CR", "400", 1460, 2.0},
                                            {"GR50", "GR50C-ZID.DC.CR", "400", 1600, 3.0}};
    const Case cases[] = {
        {"no fan chosen: the kind's length", 1, "", {}, false, 3, 1240.0},
        {"an allowed ZIEHL-ABEGG fan, another case", 3, "gr50c-zid.dc.cr", allowed, false, 3, 1600.0},
        {"a ZIEHL-ABEGG fan not allowed", 3, "GR56C-ZID.DC.CR", allowed, false, 3, 1240.0},
        {"no allowed list", 3, "GR45C-ZID.DC.CR", {}, false, 3, 1240.0},
        {"the first maker's fans keep the kind's length", 1, "GR45C-ZID.DC.CR", allowed, false, 3, 1240.0},
        {"without diaphragm on model 5", 1, "", {}, true, 5, 1240.0 - 305.0},
        {"without diaphragm above model 5", 1, "", {}, true, 6, 1240.0 - 395.0},
        {"without diaphragm after the allowed fan's length", 3, "GR45C-ZID.DC.CR", allowed, true, 6, 1460.0 - 395.0},
        {"without diaphragm on model 1", 1, "", {}, true, 1, 1240.0 - 305.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        FanSection& fan = Build(4, 1);
        offer.EditUnit().m_nIdModel = c.idModel;
        fan.selection.maker = c.maker;
        fan.chosenFan.modelCode = c.model;
        fan.allowedFans = c.allowed;
        // Cases with a diaphragm leave the accessory unset, so they also show that an unset kind
        // costs no length.
        if (c.withoutDiaphragm)
            fan.SetAccessoryValue(CVentMandata::kInletDiaphragmKind, CVentMandata::kNoInletDiaphragm);
        EXPECT_EQ(fan.GetLength(), c.length);
        // The call also stores its result in the section, where code that reads the field directly
        // finds it.
        EXPECT_EQ(fan.m_dLength, c.length);
    }
}

// A section without its catalogue data has no length; a missing diaphragm does not make one.
TEST_F(FanGeometryTest, WithoutCatalogueDataThereIsNoLengthToShorten)
{
    FanSection& fan = Build(4, 1);
    fan.m_state.loaded = false;
    // A value the calculation could not produce here, so a write to the field would show. Without
    // catalogue data the call returns -1 and leaves this 700 alone.
    fan.m_dLength = 700.0;
    fan.SetAccessoryValue(CVentMandata::kInletDiaphragmKind, CVentMandata::kNoInletDiaphragm);
    EXPECT_EQ(fan.GetLength(), -1.0);
    EXPECT_EQ(fan.m_dLength, 700.0);
}

// The extra length depends on narrow bands of the net height. Exactly 440 gives 305, heights of
// 441 and 649 give 300, and 651 gives 345. At exactly 650 the section's own length decides: 255
// below 1045 mm and 300 from there on. Without an impeller diameter or without the inlet diaphragm
// the result is 0, whatever the height.
TEST_F(FanGeometryTest, DriveExtraLengthByTheNetHeight)
{
    struct Case
    {
        const char* what;
        int diameter;
        bool withoutDiaphragm;
        double netHeight;
        int catalogueLength;
        double extra;
    };
    const Case cases[] = {
        {"no fan chosen", 0, false, 1200.0, 1240, 0.0},
        {"without diaphragm", 500, true, 1200.0, 1240, 0.0},
        {"440 exactly", 500, false, 440.0, 1240, 305.0},
        {"650 in a section shorter than 1045", 500, false, 650.0, 1044, 255.0},
        {"650 in a section of 1045", 500, false, 650.0, 1045, 300.0},
        {"649", 500, false, 649.0, 1000, 300.0},
        {"651", 500, false, 651.0, 1000, 345.0},
        {"441", 500, false, 441.0, 1000, 300.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        FanSection& fan = Build(4, 1);
        offer.EditUnit().m_dHeight = c.netHeight;
        fan.m_catalogue.lengthMm = c.catalogueLength;
        fan.impellerDiameter = qint16(c.diameter);
        if (c.withoutDiaphragm)
            fan.SetAccessoryValue(CVentMandata::kInletDiaphragmKind, CVentMandata::kNoInletDiaphragm);
        // Confirms the premise of the table: with these profiles and panels the unit's height
        // arrives unreduced as the net height, so 440 and 650 really hit their exact values.
        EXPECT_EQ(offer.GetNetHeight(1), c.netHeight);
        EXPECT_EQ(fan.GetExtraProfileLength(), c.extra);
        // Called through a reference to the base class, which must reach the fan's own calculation
        // and not a base default.
        EXPECT_EQ(static_cast<CBaseSect&>(fan).GetExtraProfileLength(), c.extra) << "through the section";
    }
}

TEST_F(FanGeometryTest, MotorBaseAllowanceByArrangement)
{
    // Stands alone, outside any offer, because the allowance depends on the arrangement and not on
    // the unit.
    CVentMandata fan;
    EXPECT_EQ(fan.GetMotorBaseAllowance(), 140.0) << "every fan starts with arrangement 2";
    fan.m_nArrangement = 3;
    EXPECT_EQ(fan.GetMotorBaseAllowance(), 150.0);
    fan.m_nArrangement = 1;
    EXPECT_EQ(fan.GetMotorBaseAllowance(), 0.0);
}

// The fan on its base: 2 x 20 (offset B) + 50 (profile) + 50 (offset A) + 700 = 840 mm.
TEST_F(FanGeometryTest, ExtraHeightWhenTheFanOnItsBaseOutgrowsTheInnerHeight)
{
    struct Case
    {
        const char* what;
        double netHeight;
        int innerHeight;
        double extra;
    };
    // The net height decides whether there is an extra at all, and it must exceed the 840 mm
    // stack. The inner height then gives the amount: the shortfall is cut to tens and 10 is added,
    // with 50 as the least. So 840 - 757 = 83 becomes 80 + 10 = 90, an even 100 still moves on to
    // 110, and 35 becomes 40, which the minimum lifts to 50.
    const Case cases[] = {
        {"net height below the stack", 800.0, 700, 0.0},
        {"net height equal to the stack", 840.0, 740, 0.0},
        {"room to spare: at least 50", 1200.0, 1100, 50.0},
        {"83 mm short: up to 90", 900.0, 757, 90.0},
        {"100 mm short: the next step above, 110", 900.0, 740, 110.0},
        {"35 mm short: 40 is less than 50", 900.0, 805, 50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        FanSection& fan = Build(4, 1);
        offer.EditUnit().m_dHeight = c.netHeight;
        // Set separately from the net height, because the two enter the result at different
        // points. A net height of 840 gives 0 even though an inner height of 740 leaves the stack
        // 100 mm short.
        offer.EditUnit().m_nInnerHeight = qint16(c.innerHeight);
        fan.baseFrame.offsetA = 50.0;
        fan.baseFrame.offsetB = 20.0;
        fan.dimensions.fanHeight = 700;
        EXPECT_EQ(fan.GetSideExtra1(), c.extra);
    }
}

// The outlet's length and the impeller: 400 + 500 = 900 mm.
TEST_F(FanGeometryTest, ExtraWidthBesideTheOutlet)
{
    struct Case
    {
        const char* what;
        int sections;
        double width;
        double extra;
    };
    // The difference is cut toward zero to tens, then 10 is added. Three sections take width less
    // 900: 334 gives 330 + 10 = 340, and -50 gives -50 + 10 = -40. Two sections take 900 less the
    // width: -334 is cut to -330 and gives -320, where rounding down would have given -330.
    const Case cases[] = {
        {"334 mm to spare", 3, 1234.0, 340.0},
        {"300 mm to spare: the next step above", 3, 1200.0, 310.0},
        {"50 mm short: cut toward zero", 3, 850.0, -40.0},
        {"two sections measure the other way", 2, 1234.0, -320.0},
        {"two sections, the fan wider", 2, 850.0, 60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        FanSection& fan = Build(c.sections, 1);
        offer.EditUnit().m_dWidth = c.width;
        fan.dimensions.outletLength = 400;
        fan.impellerDiameter = 500;
        EXPECT_EQ(fan.GetSideExtra2(), c.extra);
    }
}

// AddFrameParts picks a face by the discharge kind and sets doorType to 1 on the first panel there
// whose two sides match the outlet. One side is the net width of 1500, the other comes from the
// size class, 650 for class 21 and 955 for class 22, and either may be lucex. A fan before the
// split index uses the return part's class; from the index on, the supply part's class counts.
TEST_F(FanGeometryTest, TheOutletPanelOfTheDischargeFaceIsMarked)
{
    struct Panel
    {
        double lucex;
        double lucey;
    };
    struct Case
    {
        const char* what;
        int discharge;
        int sizeClass;
        int returnSizeClass;
        int split;          // the fan stands at position 2
        int face;
        QList<Panel> panels;
        int marked;         // index of the marked panel, -1 none
    };
    // net width 1500
    const Case cases[] = {
        {"horizontal: the outlet end wall", 148, 21, 0, -1, 2, {{500.0, 1500.0}, {650.0, 1500.0}}, 1},
        {"not set: the outlet end wall", -1, 21, 0, -1, 2, {{650.0, 1500.0}}, 0},
        {"vertical: the top", 149, 21, 0, -1, 4, {{650.0, 1500.0}}, 0},
        {"downwards: the bottom", -2, 21, 0, -1, 5, {{650.0, 1500.0}}, 0},
        {"turned round: the net width across", 148, 21, 0, -1, 2, {{1500.0, 650.0}}, 0},
        {"only the first of two", 148, 21, 0, -1, 2, {{650.0, 1500.0}, {1500.0, 650.0}}, 0},
        {"size class 22: 955 mm", 148, 22, 0, -1, 2, {{650.0, 1500.0}, {955.0, 1500.0}}, 1},
        {"one side right is not enough", 148, 21, 0, -1, 2, {{650.0, 1400.0}, {600.0, 1500.0}}, -1},
        {"before the split: the return part's size class", 148, 21, 22, 3, 2, {{650.0, 1500.0}, {955.0, 1500.0}}, 1},
        {"at the split index: the supply part's", 148, 22, 21, 2, 2, {{650.0, 1500.0}, {955.0, 1500.0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        FanSection& fan = Build(4, 2);
        Complete(fan);
        offer.EditUnit().m_nSplitIndex = c.split;
        offer.EditUnit().m_nModelNumber = c.sizeClass;
        offer.EditUnit().m_nReturnModelNumber = c.returnSizeClass;
        // Here -1 means that the accessory is left unset, which has to behave like the horizontal
        // discharge 148.
        if (c.discharge != -1)
            fan.SetAccessoryValue(CVentMandata::kDischargeKind, c.discharge);
        infoPannelliSezione module;
        for (const Panel& panel : c.panels) {
            svilPann developed;
            developed.lucex = panel.lucex;
            developed.lucey = panel.lucey;
            module.faces[c.face].panels.append(developed);
        }
        fan.AddFrameParts(module);
        // Goes through the panels of all faces, so a mark on the wrong face or a second mark fails
        // as well as a missing one.
        for (int face = 0; face < module.faces.size(); ++face) {
            for (int i = 0; i < module.faces[face].panels.size(); ++i) {
                const bool marked = face == c.face && i == c.marked;
                EXPECT_EQ(module.faces[face].panels[i].doorType, marked ? 1 : 0) << "face " << face << ", panel " << i;
            }
        }
    }
}

TEST_F(FanGeometryTest, FramePartsNeedACompleteSectionAndTheFace)
{
    FanSection& fan = Build(4, 2);
    infoPannelliSezione module;
    svilPann outlet;
    outlet.lucex = 650.0;
    outlet.lucey = 1500.0;
    module.faces[2].panels.append(outlet);
    fan.AddFrameParts(module);
    EXPECT_EQ(module.faces[2].panels[0].doorType, 0) << "an incomplete fan marks nothing";

    // The same panel stayed unmarked a moment ago because the fan was incomplete; from here on the
    // discharge face is looked up.
    Complete(fan);
    fan.SetAccessoryValue(CVentMandata::kDischargeKind, 149);
    // Keeps faces 0 to 3, while the vertical discharge needs the top at index 4. The access must
    // be a checked one that throws, not a read past the end.
    module.faces.resize(4);
    EXPECT_THROW(fan.AddFrameParts(module), std::out_of_range) << "a module without a top";
}

// Outlet 700 or 600 mm high, profiles of 50 mm, the section 1240 mm long, the module from x 2000.
TEST_F(FanGeometryTest, OutletEndFromTheModulesOrigin)
{
    struct Case
    {
        const char* what;
        bool side;
        double outletHeight;
        double x;
    };
    // With a 700 mm outlet the end lies at 1240 + 2000 - 700 + 50 = 2590, and with 600 mm at 1240
    // + 2000 - 600 = 2640. Reversed, the fan's length plays no part and one or two profiles are
    // added to the origin.
    const Case cases[] = {
        {"reversed, a tall outlet: one profile in", true, 700.0, 2050.0},
        {"reversed, 600 mm: two profiles in", true, 600.0, 2100.0},
        {"a tall outlet: a profile past its height from the end", false, 700.0, 1240.0 + 2000.0 - 700.0 + 50.0},
        {"600 mm: its height from the end", false, 600.0, 1240.0 + 2000.0 - 600.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        FanSection& fan = Build(4, 1);
        fan.sideFlag = c.side;
        // Differs from both outlet heights, so taking the wrong side of the opening would move the
        // expected x.
        fan.openingCopy.sizeA = 900.0;
        fan.openingCopy.sizeB = c.outletHeight;
        EXPECT_EQ(fan.GetValueOrSecond(0, 2000.0, 0), c.x);
    }
}

TEST_F(FanGeometryTest, FrameProfilesOfTheFrontSideOnly)
{
    FanSection& fan = Build(4, 1);
    Complete(fan);
    infoPannelliSezione companion;
    // A module with slot 1 is passed over: it is not put in use, its face flags keep their initial
    // values and the fan's frame panel length stays 0.
    companion.slot = 1;
    fan.ComputeFrameProfiles(companion);
    EXPECT_EQ(companion.inUse, 0);
    EXPECT_EQ(companion.faceTakesPanels, (std::array<quint8, 6>{0, 1, 0, 1, 1, 1}));
    EXPECT_EQ(fan.framePanelLength, 0.0) << "nothing else happens";
}

// With a vertical discharge the inlet end wall, face 0, takes panels when the fan starts a row,
// and the outlet end wall, face 2, when it stands at the split position. In the other cases both
// are switched off. The call also puts the module in use and stores the 560 mm that
// GetStoredDimension later returns.
TEST_F(FanGeometryTest, EndWallsTakePanelsAroundAVerticalDischarge)
{
    struct Case
    {
        const char* what;
        int sections;
        int position;
        int discharge;
        bool rowStart;
        bool splitPosition;
        quint8 inletEnd;
        quint8 outletEnd;
    };
    const Case cases[] = {
        {"vertical at a row start", 4, 1, 149, true, false, 1, 0},
        {"vertical before the last section: the split position", 3, 2, 149, false, true, 0, 1},
        {"vertical in the middle", 5, 3, 149, false, false, 0, 0},
        {"horizontal at a row start", 4, 1, 148, true, false, 0, 0},
        {"horizontal at the split position", 3, 2, 148, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        FanSection& fan = Build(c.sections, c.position);
        Complete(fan);
        fan.SetAccessoryValue(CVentMandata::kDischargeKind, c.discharge);
        // Both positions follow from the section count and the fan's place. If they don't come out
        // as the table says, the test stops here, since the flags below would mean nothing.
        ASSERT_EQ(fan.IsAtRowStart(), c.rowStart);
        ASSERT_EQ(fan.IsAtSplitPosition(), c.splitPosition);
        infoPannelliSezione module;
        // A new module has faces 0 and 2 at 0. Starting from 1 shows that the call writes zeros
        // there and doesn't just leave them.
        module.faceTakesPanels = {1, 1, 1, 1, 1, 1};
        fan.ComputeFrameProfiles(module);
        EXPECT_EQ(module.faceTakesPanels[0], c.inletEnd);
        EXPECT_EQ(module.faceTakesPanels[2], c.outletEnd);
        EXPECT_EQ(module.faceTakesPanels[1], 1) << "the other faces stay";
        EXPECT_EQ(module.inUse, 1);
        EXPECT_EQ(fan.framePanelLength, 560.0);
        EXPECT_EQ(fan.GetStoredDimension(&module), 560.0);
    }
}

TEST_F(FanGeometryTest, AnIncompleteFanAddsNoFrameProfiles)
{
    FanSection& fan = Build(4, 1);
    // For a complete fan at this row start a vertical discharge would open face 0, so the
    // unchanged flags come from the missing completeness.
    fan.SetAccessoryValue(CVentMandata::kDischargeKind, 149);
    infoPannelliSezione module;
    fan.ComputeFrameProfiles(module);
    EXPECT_EQ(module.faceTakesPanels, (std::array<quint8, 6>{0, 1, 0, 1, 1, 1}));
    EXPECT_EQ(fan.framePanelLength, 0.0);
}

// 1240 mm long, the frame panel 560 mm.
TEST_F(FanGeometryTest, PanelBeforeTheFramePanel)
{
    struct Case
    {
        const char* what;
        int arrangement;
        int neighbourKind;
        int difference;
    };
    // The length less the frame panel is 1240 - 560 = 680 mm. A neighbour of kind 1 or 10 takes
    // another 100 off, leaving 580; without one 50 is taken, leaving 630. Arrangement 3 gives 0
    // despite its neighbour.
    const Case cases[] = {
        {"a neighbour that needs a gap", 2, 1, 1240 - 560 - 100},
        {"a neighbour of kind 10 too", 2, 10, 1240 - 560 - 100},
        {"none", 2, 0, 1240 - 560 - 50},
        {"another arrangement", 3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        FanSection& fan = Build(4, 1);
        fan.m_nArrangement = c.arrangement;
        fan.neighbourKind = c.neighbourKind;
        // Set by hand in place of a ComputeFrameProfiles call, so the fan need not be complete
        // here.
        fan.framePanelLength = 560.0;
        EXPECT_EQ(fan.GetMinPanelDifference(nullptr), c.difference);
        // Must agree with the panel difference, even for an empty module.
        EXPECT_EQ(fan.GetComponentOffset(infoPannelliSezione()), c.difference);
    }
}
