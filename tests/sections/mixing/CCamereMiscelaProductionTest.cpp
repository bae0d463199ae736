#include "sections/mixing/CCamereMiscela.h"

#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/mixing/MixingChamberCodes.h"
#include "sections/mixing/SampleChamberTest.h"
#include "support/CadSvgPicture.h"
#include "support/FaceProfiles.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <tuple>
#include <vector>

using namespace MixingChamberCode;
using namespace SectionType;

namespace {

// The sample unit's frame profile and the fixed allowance before a damper.
constexpr double P = 40.0;
constexpr double kAllowance = 50.0;

std::vector<Profile> Sorted(std::vector<Profile> profiles)
{
    std::sort(profiles.begin(), profiles.end(), [](const Profile& a, const Profile& b) {
        return std::tie(a.face, a.x, a.y, a.horizontal, a.length) < std::tie(b.face, b.x, b.y, b.horizontal, b.length);
    });
    return profiles;
}

// The profiles of every face, by face and place.
std::vector<Profile> SortedProfiles(const infoPannelliSezione& module)
{
    return Sorted(Profiles(module));
}

constexpr bool H = true;
constexpr bool V = false;

// The sample unit of SampleChamberTest with the panel limits that applying a unit model sets,
// and chambers of model 4 on it.
class ChamberProductionTest : public SampleChamberTest
{
protected:
    void SetUp() override
    {
        SampleChamberTest::SetUp();
        offer.UnitCasing().m_dMaxPanelLength = 2400.0;
        offer.UnitCasing().m_dMaxPanelWidth = 955.0;
    }

    // The parts 30 mm larger than the net sizes asked: two 40 mm profiles, a 50 mm panel.
    void SetNetSize(double netHeight, double netWidth = 910.0)
    {
        offer.EditUnit().m_dHeight = netHeight + 30.0;
        offer.EditUnit().m_dReturnHeight = netHeight + 30.0;
        offer.EditUnit().m_dWidth = netWidth + 30.0;
        offer.EditUnit().m_dReturnWidth = netWidth + 30.0;
        ASSERT_EQ(offer.GetNetHeight(1), netHeight);
        ASSERT_EQ(offer.GetNetWidth(1), netWidth);
    }

    // A unit of these types with the chamber at the 0-based index, its catalogue loaded and
    // the choices made on it.
    CCamereMiscela& ChamberAt(const QList<int>& types, int index, const QList<std::pair<int, int>>& choices = {})
    {
        Unit(types);
        auto* chamber = dynamic_cast<CCamereMiscela*>(offer.GetSection(index));
        EXPECT_NE(chamber, nullptr);
        chamber->LoadMachineData(kModel);
        for (const auto& [kind, value] : choices)
            chamber->SetAccessoryValue(kind, value);
        return *chamber;
    }

    // The record of one slot of the casing walk, at that running position in its module.
    static infoPannelliSezione Module(double start, int slot = 0)
    {
        infoPannelliSezione module;
        module.length = start;
        module.slot = slot;
        return module;
    }

    // A damper laid out by hand: sizes, offsets, and a drawn rectangle that shows whether a
    // builder touched it.
    static void LayOut(CCamereMiscela& section, double sizeA, double sizeB, double offsetA, double offsetB)
    {
        infoSerranda& record = section.m_casing.dampers[0];
        record.sizeA = sizeA;
        record.sizeB = sizeB;
        record.count = 1;
        record.offsetsA = {offsetA};
        record.offsetsB = {offsetB};
        record.alignA = 4;
        record.alignB = 1;
        record.drawX = -7.0;
        record.drawWidth = -7.0;
        record.drawY1 = -7.0;
        record.drawY2 = -7.0;
    }
};

// --- Damper parts ---------------------------------------------------------------------------------

// One damper of a chamber in the middle of a row (filter, chamber, filter), its module starting
// at 500 mm with a top at 900 mm. Net height 730: a side damper 400 high stands centred at
// 40 + (730 - 400) / 2 = 205. The builders leave the rectangle they drew in the record:
//   front: the wall at the module start past its profile, x = 500 + 40, from 50 + V0 up;
//   side: x = 500 + 50 + its first offset, 400 high from 205;
//   top: a strip at 50 + 500 + V0, the damper depth (160) deep from the top.
TEST_F(ChamberProductionTest, EachDamperPlaceGetsItsBuilderAndThePlainOpeningsNone)
{
    enum class Parts { Front, Side, Top, None };
    const struct
    {
        const char* what;
        int type;
        bool damperSection;   // the second damper of a two-damper chamber, else the chamber's own
        int placeKind;
        int place;
        int kindCode;
        Parts parts;
    } cases[] = {
        {"a front wall", MixingChamber, false, kWallKind, kFrontWall, -1, Parts::Front},
        {"a side wall", MixingChamber, false, kWallKind, kSideWall, -1, Parts::Side},
        {"the top", MixingChamber, false, kWallKind, kTopWall, -1, Parts::Top},
        {"no damper (477)", MixingChamber, false, kWallKind, kHoodWall, -1, Parts::None},
        {"no damper (477), asked for a top damper", MixingChamber, false, kWallKind, kHoodWall, 4, Parts::Top},
        {"a side wall asked for a front damper", MixingChamber, false, kWallKind, kSideWall, 2, Parts::Front},
        {"a front wall asked for a side damper (3)", MixingChamber, false, kWallKind, kFrontWall, 3, Parts::Side},
        {"a front wall asked for a side damper (5)", MixingChamber, false, kWallKind, kFrontWall, 5, Parts::Side},
        {"a damper section in the top", TwoDamperChamber, true, kDamperPositionKind, kTopDamper, -1, Parts::Top},
        {"a damper section in a side wall", TwoDamperChamber, true, kDamperPositionKind, kFarSideDamper, -1, Parts::Side},
        {"a damper section without damper (482)", TwoDamperChamber, true, kDamperPositionKind, kRoofOpening, -1,
         Parts::None},
    };
    for (const auto& c : cases) {
        CCamereMiscela& chamber = ChamberAt({PanelFilter, c.type, PanelFilter}, 1, {{kDamperExecutionKind, kMaterialExecution}});
        CCamereMiscela& damper = c.damperSection ? *chamber.m_pDamper2 : chamber;
        damper.SetAccessoryValue(c.placeKind, c.place);
        LayOut(damper, 400.0, 300.0, 100.0, 120.0);
        infoPannelliSezione module = Module(500.0);
        module.topValue = 900.0;

        chamber.AddDamperParts(damper, module, c.kindCode, false, false);

        const infoSerranda& record = damper.m_casing.dampers[0];
        const std::array<double, 4> drawn{record.drawX, record.drawWidth, record.drawY1, record.drawY2};
        switch (c.parts) {
        case Parts::Front:
            EXPECT_EQ(record.drawX, 540.0) << c.what;
            EXPECT_EQ(record.drawY1, 170.0) << c.what;
            EXPECT_EQ(record.drawY2, 470.0) << c.what;
            break;
        case Parts::Side:
            EXPECT_EQ(record.drawX, 650.0) << c.what;
            EXPECT_EQ(record.drawY1, 205.0) << c.what;
            EXPECT_EQ(record.drawY2, 605.0) << c.what;
            break;
        case Parts::Top:
            EXPECT_EQ(record.drawX, 670.0) << c.what;
            EXPECT_EQ(record.drawY1, 900.0) << c.what;
            EXPECT_EQ(record.drawY2, 1060.0) << c.what;
            break;
        case Parts::None:
            EXPECT_EQ(drawn, (std::array<double, 4>{-7.0, -7.0, -7.0, -7.0})) << c.what;
            EXPECT_TRUE(module.cadObjects.isEmpty()) << c.what;
            EXPECT_TRUE(module.drawings.isEmpty()) << c.what;
            break;
        }
        if (c.parts != Parts::None) {
            EXPECT_FALSE(module.cadObjects.isEmpty()) << c.what;
        }
    }
}

TEST_F(ChamberProductionTest, ATwoDamperChambersSecondDamperGetsTopPartsWhateverItsPlace)
{
    for (const int place : {kFarSideDamper, kTopDamper, kRoofOpening}) {
        CCamereMiscela& chamber = ChamberAt({PanelFilter, TwoDamperChamber, PanelFilter}, 1,
                                            {{kWallKind, kFrontWall}, {kDamperExecutionKind, kMaterialExecution}});
        CCamereMiscela& second = *chamber.m_pDamper2;
        second.SetAccessoryValue(kDamperPositionKind, place);
        LayOut(chamber, 400.0, 300.0, 100.0, 120.0);
        LayOut(second, 400.0, 300.0, 100.0, 80.0);
        infoPannelliSezione module = Module(500.0);
        module.topValue = 900.0;

        chamber.BuildProductionParts(module);

        // the top strip at 50 + 500 + 80, from the module's top, the damper depth deep
        const infoSerranda& record = second.m_casing.dampers[0];
        EXPECT_EQ(record.drawX, 630.0) << place;
        EXPECT_EQ(record.drawY1, 900.0) << place;
        EXPECT_EQ(record.drawY2, 1060.0) << place;
        EXPECT_EQ(record.stackCode, 1) << place;
        EXPECT_EQ(chamber.m_casing.dampers[0].stackCode, 1) << place;
        // and the chamber's own front damper at the module start past its profile
        EXPECT_EQ(chamber.m_casing.dampers[0].drawX, 540.0) << place;
        EXPECT_EQ(chamber.m_casing.dampers[0].drawY1, 170.0) << place;
    }
}

// The front builder finds the section's far end in the placement: a one-damper chamber that ends
// a one-row unit without a fan has it at L + M + 3P - P, and its damper, outside the casing,
// stands one profile before it: L + M + P. With a fan before it the far end is L + 2P.
TEST_F(ChamberProductionTest, TheFrontBuilderReadsTheFarEndAndTheLowerEdgeFromThePlacement)
{
    const struct
    {
        const char* what;
        bool fan;
        double farEnd;     // less L
        double wallX;      // less L
    } cases[] = {
        {"no fan before the chamber", false, 500.0 + 2 * P, 500.0 + P},
        {"a fan before the chamber", true, 2 * P, 500.0 + P},
    };
    for (const auto& c : cases) {
        CCamereMiscela& chamber = ChamberAt({c.fan ? Fan : PanelFilter, MixingChamber}, 1,
                                            {{kWallKind, kFrontWall}, {kDamperExecutionKind, kMaterialExecution}});
        LayOut(chamber, 400.0, 300.0, 100.0, 120.0);
        chamber.m_casing.damper.downstream = c.fan;
        infoPannelliSezione module = Module(500.0);
        const double length = chamber.GetLength();

        chamber.AddDamperParts(chamber, module, -1, false, false);

        const infoSerranda& record = chamber.m_casing.dampers[0];
        // behind a fan the wall stands at M + far end - P
        const double wallX = c.fan ? 500.0 + length + c.farEnd - P : length + c.wallX;
        EXPECT_EQ(record.drawX, wallX) << c.what;
        EXPECT_EQ(record.drawY1, kAllowance + 120.0) << c.what;
        EXPECT_EQ(chamber.damperLayout.endAllowanceMm, 160.0) << c.what << ": the last chamber's damper stands outside";
    }
}

TEST_F(ChamberProductionTest, AOneDamperChamberMarksItsDamperAndIsNoFanChamber)
{
    CCamereMiscela& chamber = ChamberAt({PanelFilter, MixingChamber, PanelFilter}, 1,
                                        {{kWallKind, kSideWall}, {kDamperExecutionKind, kMaterialExecution}});
    LayOut(chamber, 400.0, 300.0, 100.0, 120.0);
    chamber.m_casing.damper.downstream = true;
    chamber.m_casing.drawingFrame = QRect(1, 2, 3, 4);
    infoPannelliSezione module = Module(500.0);

    chamber.BuildProductionParts(module);

    EXPECT_EQ(chamber.m_casing.dampers[0].stackCode, 1);
    EXPECT_FALSE(chamber.m_casing.damper.downstream);
    EXPECT_EQ(chamber.m_casing.drawingFrame, QRect(QPoint(0, 0), QPoint(0, 0)));
    EXPECT_EQ(chamber.m_casing.dampers[0].drawX, 650.0) << "the side damper drawn";
    EXPECT_EQ(chamber.damperLayout.endAllowanceMm, 0.0) << "not the last section";
}

// --- Three-damper chamber ---------------------------------------------------------------------------

// Faces 0 and 1 of a three-damper chamber's casing walk, in a unit drawn in vertical execution.
TEST_F(ChamberProductionTest, AThreeDamperChambersPartsLeaveTheUnitsExecution)
{
    const struct
    {
        const char* what;
        int second;
        bool front;
    } cases[] = {
        {"standard second damper", kStandardSecondDamper, true},
        {"inward second damper", kInwardFrontDamper, true},
        {"no second damper (717)", kNoSecondDamper, false},
    };
    for (const auto& c : cases) {
        CCamereMiscela& chamber = ChamberAt({PanelFilter, ThreeDamperChamber, PanelFilter}, 1,
                                            {{kSecondDamperKind, c.second}, {kDamperPositionKind, kTopDamper}});
        CCamereMiscela& top = *chamber.m_pDamper2;
        CCamereMiscela& third = *chamber.m_pDamper3;
        LayOut(chamber, 400.0, 300.0, 100.0, 120.0);
        LayOut(top, 400.0, 300.0, 100.0, 80.0);
        LayOut(third, 400.0, 300.0, 100.0, 60.0);
        offer.EditUnit().m_bVertical = true;
        infoPannelliSezione lower = Module(500.0, 0);
        lower.topValue = 900.0;
        infoPannelliSezione upper = Module(500.0, 1);

        chamber.BuildProductionParts(lower);
        EXPECT_TRUE(offer.Unit().m_bVertical) << c.what;
        // the chamber's own front damper on face 0; every call clears its placement first
        EXPECT_EQ(chamber.m_casing.dampers[0].drawY1, c.front ? kAllowance + 120.0 : 0.0) << c.what;
        chamber.BuildProductionParts(upper);

        EXPECT_TRUE(offer.Unit().m_bVertical) << c.what;
        for (const CCamereMiscela* section : {&chamber, &top, &third})
            EXPECT_EQ(section->m_casing.dampers[0].stackCode, 1) << c.what;
        // the top damper on face 0 only, the chamber standing in the same place
        EXPECT_EQ(top.GetPosition(), chamber.GetPosition()) << c.what;
        EXPECT_EQ(top.m_casing.dampers[0].drawX, kAllowance + 500.0 + 80.0) << c.what;
        EXPECT_EQ(upper.slot, 1);
        EXPECT_EQ(upper.length, 500.0) << c.what << ": the module start comes back";
        EXPECT_EQ(chamber.m_casing.dampers[0].drawY1, 0.0) << c.what << ": cleared on face 1";
        if (c.front) {
            EXPECT_EQ(third.m_casing.dampers[0].drawY1, kAllowance + 60.0) << c.what;
            EXPECT_EQ(third.GetPosition(), chamber.GetPosition()) << c.what;
        } else {
            EXPECT_EQ(third.m_casing.dampers[0].drawY1, -7.0) << c.what;
        }
    }
}

TEST_F(ChamberProductionTest, AThreeDamperChamberBehindAFanMarksAllThreeDampersDownstream)
{
    for (const bool fan : {false, true}) {
        CCamereMiscela& chamber = ChamberAt({fan ? Fan : PanelFilter, PanelFilter, ThreeDamperChamber, PanelFilter},
                                            2, {{kSecondDamperKind, kNoSecondDamper}});
        for (CCamereMiscela* section : {&chamber, chamber.m_pDamper2.get(), chamber.m_pDamper3.get()}) {
            LayOut(*section, 400.0, 300.0, 100.0, 100.0);
            section->m_casing.damper.downstream = !fan;
        }
        infoPannelliSezione module = Module(0.0, 1);
        chamber.BuildProductionParts(module);
        for (const CCamereMiscela* section : {&chamber, chamber.m_pDamper2.get(), chamber.m_pDamper3.get()})
            EXPECT_EQ(section->m_casing.damper.downstream, fan) << fan;
    }
}

// --- Panels -----------------------------------------------------------------------------------------

// The panels of one face of a part 1000 mm wide net; the catalogue damper's height A decides the
// clear height c of the panel it replaces: 345 for 150 and 300, 650 below 800, 955 at 800 and
// above it 1260 on the end face, 1045 on another.
TEST_F(ChamberProductionTest, ACatalogueDamperLeavesOutThePanelsOfItsOpening)
{
    const struct
    {
        const char* what;
        double height;
        int face;   // 0: the first damper of a two-damper chamber, 4: its second
        double c;
    } cases[] = {
        {"150 on the end", 150, 0, 345},   {"300 on the end", 300, 0, 345},    {"700 on the end", 700, 0, 650},
        {"799 on the end", 799, 0, 650},   {"800 on the end", 800, 0, 955},    {"1000 on the end", 1000, 0, 1260},
        {"150 in the top", 150, 4, 345},   {"300 in the top", 300, 4, 345},    {"700 in the top", 700, 4, 650},
        {"800 in the top", 800, 4, 955},   {"1000 in the top", 1000, 4, 1045}, {"250 in the top", 250, 4, 650},
    };
    const double clearHeights[] = {345, 650, 955, 1045, 1260};
    for (const auto& c : cases) {
        SetNetSize(1200.0, 1000.0);
        CCamereMiscela& chamber = ChamberAt({TwoDamperChamber, PanelFilter}, 0);
        infoSerranda& damper = chamber.catalogue.dampers[c.face == 0 ? 0 : 1];
        damper.sizeB = c.height;
        damper.count = 1;
        infoPannelliSezione module = Module(0.0);
        for (const double clear : clearHeights) {
            svilPann panel;
            panel.lucex = 1000.0;
            panel.lucey = clear;
            module.faces[c.face].panels.append(panel);
        }

        chamber.AddFrameParts(module);

        const QList<svilPann>& panels = module.faces[c.face].panels;
        for (const svilPann& panel : panels)
            EXPECT_EQ(panel.bEmpty, panel.lucey == c.c ? 1 : 0) << c.what << ", panel " << panel.lucey;
    }
}

TEST_F(ChamberProductionTest, ACatalogueDamperOfCountTwoLeavesOutTwoPanelsEitherWayRound)
{
    SetNetSize(1200.0, 1000.0);
    CCamereMiscela& chamber = ChamberAt({TwoDamperChamber, PanelFilter}, 0);
    chamber.catalogue.dampers[0].sizeB = 800.0;
    chamber.catalogue.dampers[0].count = 2;
    infoPannelliSezione module = Module(0.0);
    const struct
    {
        double x;
        double y;
        quint8 empty;
    } panels[] = {
        {1000, 345, 0}, {1000, 955, 1}, {900, 955, 0}, {955, 1000, 1}, {1000, 955, 0},
    };
    for (const auto& p : panels) {
        svilPann panel;
        panel.lucex = p.x;
        panel.lucey = p.y;
        module.faces[0].panels.append(panel);
    }

    chamber.AddFrameParts(module);

    for (int i = 0; i < module.faces[0].panels.size(); ++i)
        EXPECT_EQ(module.faces[0].panels[i].bEmpty, panels[i].empty) << "panel " << i;
}

TEST_F(ChamberProductionTest, OnlyCompleteTwoAndThreeDamperChambersLeaveOutPanels)
{
    SetNetSize(1200.0, 1000.0);
    const struct
    {
        const char* what;
        int type;
        bool complete;
        std::vector<quint8> endFace;   // panels of 1000 x 345, 1000 x 650
    } cases[] = {
        {"one damper", MixingChamber, true, {0, 0}},
        {"two dampers, incomplete", TwoDamperChamber, false, {0, 0}},
        // the first damper 150 high, the second (its top) not on the end face
        {"two dampers", TwoDamperChamber, true, {1, 0}},
        // both catalogue dampers on the end face: 150 and 700 high
        {"three dampers", ThreeDamperChamber, true, {1, 1}},
    };
    for (const auto& c : cases) {
        CCamereMiscela& chamber = ChamberAt({c.type, PanelFilter}, 0);
        chamber.catalogue.dampers[0].sizeB = 150.0;
        chamber.catalogue.dampers[1].sizeB = 700.0;
        chamber.m_state.loaded = c.complete;
        infoPannelliSezione module = Module(0.0);
        for (const double clear : {345.0, 650.0}) {
            svilPann panel;
            panel.lucex = 1000.0;
            panel.lucey = clear;
            module.faces[0].panels.append(panel);
        }
        chamber.AddFrameParts(module);
        std::vector<quint8> marks;
        for (const svilPann& panel : module.faces[0].panels)
            marks.push_back(panel.bEmpty);
        EXPECT_EQ(marks, c.endFace) << c.what;
    }
}

// --- Frame profiles -------------------------------------------------------------------------------

// The profiles of the rules alone, for comparison.
std::vector<Profile> RuleProfiles(CCamereMiscela& chamber, double start, int slot)
{
    infoPannelliSezione module;
    module.length = start;
    module.slot = slot;
    chamber.CBaseSect::ComputeFrameProfiles(module);
    return SortedProfiles(module);
}

// A chamber in the middle of a row (filter, chamber, filter) with its module starting at 500 mm
// (M); the omegas go on the inspection side's face 1. H the net height, G the profile height (H,
// at most 1870 beside no chamber or coil), L the length.
TEST_F(ChamberProductionTest, TheOmegasBesideTheOpeningsFollowTheNetHeight)
{
    const struct
    {
        const char* what;
        int type;
        double netHeight;
        // omegas as offsets from M; lengths less L (horizontal) or the profile height G
        std::vector<Profile> expected;
    } cases[] = {
        {"one damper, 2399 net: none", MixingChamber, 2399, {}},
        {"one damper, 2400 net: across at 1215", MixingChamber, 2400, {{1, 0, 1215, -50, H}}},
        {"two dampers, 954 net: none", TwoDamperChamber, 954, {}},
        {"two dampers, 955 net: standing at 255 and lying at G - 305", TwoDamperChamber, 955,
         {{1, 305, 955 - 305, -355, H}, {1, 255, 0, 0, V}}},
        {"two dampers, 2399 net", TwoDamperChamber, 2399, {{1, 305, 1870 - 305, -355, H}, {1, 255, 0, 0, V}}},
        {"two dampers, 2400 net: standing at 560 only", TwoDamperChamber, 2400, {{1, 560, 0, 0, V}}},
    };
    for (const auto& c : cases) {
        SetNetSize(c.netHeight);
        CCamereMiscela& chamber = ChamberAt({PanelFilter, c.type, PanelFilter}, 1);
        infoPannelliSezione module = Module(500.0);
        const double length = chamber.GetLength();
        const double profileHeight = std::min(c.netHeight, 1870.0);
        std::vector<Profile> expected = RuleProfiles(chamber, 500.0, 0);
        for (Profile p : c.expected) {
            p.x += 500.0;
            p.length = p.horizontal ? length + p.length : profileHeight;
            expected.push_back(p);
        }

        chamber.ComputeFrameProfiles(module);

        EXPECT_EQ(SortedProfiles(module), Sorted(expected)) << c.what;
        EXPECT_EQ(module.inUse, 1) << c.what;
    }
}

// Module flags: 1 to 6 the faces that take panels (1 and 3 the end walls, 5 the top, 6 the
// bottom), 0 the upper row, 7 the slot in use. A new module takes panels on faces 2, 4, 5, 6.
TEST_F(ChamberProductionTest, TheChamberSetsTheModuleFlagsOfItsSlot)
{
    const struct
    {
        const char* what;
        int type;
        int index;   // of the chamber in filter, filter, filter, with the chamber put in
        double netHeight;
        int slot;
        int second;  // 263
        quint8 inUse;
        std::array<quint8, 6> faces;
        quint8 upperRow;
    } cases[] = {
        {"one damper, first: no end face", MixingChamber, 0, 955, 0, -1, 1, {0, 1, 0, 1, 1, 1}, 0},
        {"one damper, last: no end face", MixingChamber, 3, 955, 0, -1, 1, {0, 1, 0, 1, 1, 1}, 0},
        {"one damper, companion slot", MixingChamber, 1, 955, 1, -1, 0, {0, 1, 0, 1, 1, 1}, 0},
        {"two dampers, first", TwoDamperChamber, 0, 955, 0, -1, 1, {1, 1, 0, 1, 1, 1}, 0},
        {"two dampers, last", TwoDamperChamber, 3, 955, 0, -1, 1, {0, 1, 1, 1, 1, 1}, 0},
        {"two dampers, between", TwoDamperChamber, 1, 955, 0, -1, 1, {0, 1, 0, 1, 1, 1}, 0},
        {"two dampers, first, below 955", TwoDamperChamber, 0, 954, 0, -1, 1, {0, 1, 0, 1, 1, 1}, 0},
        {"two dampers, last, below 955", TwoDamperChamber, 3, 954, 0, -1, 1, {0, 1, 0, 1, 1, 1}, 0},
        {"two dampers, companion slot", TwoDamperChamber, 0, 955, 1, -1, 0, {0, 1, 0, 1, 1, 1}, 0},
        {"three dampers, lower level: no top", ThreeDamperChamber, 1, 955, 0, kStandardSecondDamper, 1, {1, 1, 0, 1, 0, 1}, 0},
        {"three dampers, lower level, 717", ThreeDamperChamber, 1, 955, 0, kNoSecondDamper, 1, {0, 1, 0, 1, 0, 1}, 0},
        {"three dampers, upper level: no bottom", ThreeDamperChamber, 1, 955, 1, kStandardSecondDamper, 1, {1, 1, 0, 1, 1, 0}, 1},
        {"three dampers, upper level, 480", ThreeDamperChamber, 1, 955, 1, kInwardFrontDamper, 1, {0, 1, 0, 1, 1, 0}, 1},
        {"three dampers, third slot", ThreeDamperChamber, 1, 955, 2, kStandardSecondDamper, 0, {0, 1, 0, 1, 1, 1}, 0},
    };
    for (const auto& c : cases) {
        SetNetSize(c.netHeight);
        QList<int> types{PanelFilter, PanelFilter, PanelFilter};
        types.insert(c.index, c.type);
        CCamereMiscela& chamber = ChamberAt(types, c.index, {{kSecondDamperKind, c.second}});
        infoPannelliSezione module = Module(300.0, c.slot);

        chamber.ComputeFrameProfiles(module);

        EXPECT_EQ(module.inUse, c.inUse) << c.what;
        EXPECT_EQ(module.faceTakesPanels, c.faces) << c.what;
        EXPECT_EQ(module.upperRow, c.upperRow) << c.what;
    }
}

// A three-damper chamber at 955 mm net (G 955) in the middle of a row, its module at 300 mm: the
// lower level (face index 0) is one level high and starts at 300, the upper one lies a level
// higher and starts again after the chamber.
TEST_F(ChamberProductionTest, AThreeDamperChamberProfilesItsTwoLevels)
{
    const struct
    {
        const char* what;
        int slot;
        int second;
        int next;
        std::vector<Profile> expected;  // x from the module start; horizontal lengths less L
    } cases[] = {
        {"lower, standard second damper", 0, kStandardSecondDamper, PanelFilter,
         {{1, 255, 0, 955, V}, {1, 305, 650, -305, H}}},
        {"lower, inward second damper", 0, kInwardFrontDamper, PanelFilter, {{1, 255, 0, 955, V}, {1, 305, 650, -305, H}}},
        {"lower, no second damper", 0, kNoSecondDamper, PanelFilter, {{1, 0, 650, -50, H}}},
        {"lower, no second damper, a junction next", 0, kNoSecondDamper, Junction, {{1, 0, 650, 0, H}}},
        {"upper, standard second damper", 1, kStandardSecondDamper, PanelFilter,
         {{1, 255, 0, 955, V}, {1, 305, 650, -305, H}}},
        {"upper, inward second damper", 1, kInwardFrontDamper, PanelFilter, {}},
        {"upper, no second damper", 1, kNoSecondDamper, PanelFilter, {}},
    };
    for (const auto& c : cases) {
        SetNetSize(955.0);
        CCamereMiscela& chamber = ChamberAt({PanelFilter, ThreeDamperChamber, c.next, PanelFilter}, 1,
                                            {{kSecondDamperKind, c.second}});
        const double length = chamber.GetLength();
        std::vector<Profile> expected = RuleProfiles(chamber, 300.0, c.slot);
        for (Profile p : c.expected) {
            p.x += 300.0;
            if (p.horizontal)
                p.length += length;
            expected.push_back(p);
        }
        infoPannelliSezione module = Module(300.0, c.slot);

        chamber.ComputeFrameProfiles(module);

        EXPECT_EQ(SortedProfiles(module), Sorted(expected)) << c.what;
        const double level = chamber.GetHeight() / 2.0;
        EXPECT_EQ(module.extraHeight, level) << c.what << ": one level high, or one level up";
        EXPECT_EQ(module.length, c.slot == 0 ? 300.0 : length) << c.what;
    }
}

// The renumbering puts the damper sections one place before their chamber. The third damper's
// top opening reads the section before it: the chamber's neighbour on every pass, never the
// section two places before the chamber.
TEST_F(ChamberProductionTest, TwoCasingPassesInARowGiveTheSameProfiles)
{
    SetNetSize(955.0);
    Unit({PanelFilter, MixingChamber, ThreeDamperChamber, PanelFilter});
    auto* side = dynamic_cast<CCamereMiscela*>(offer.GetSection(1));
    auto* chamber = dynamic_cast<CCamereMiscela*>(offer.GetSection(2));
    ASSERT_TRUE(side && chamber);
    side->LoadMachineData(kModel);
    side->SetAccessoryValue(kWallKind, kSideWall);
    chamber->LoadMachineData(kModel);
    chamber->SetAccessoryValue(kSecondDamperKind, kStandardSecondDamper);
    CCamereMiscela& third = *chamber->m_pDamper3;
    third.SetAccessoryValue(kDamperPositionKind, kTopDamper);
    LayOut(third, 600.0, 300.0, 0.0, 0.0);
    ASSERT_EQ(third.GetPosition(), 2) << "the renumbering's place";
    ASSERT_NE(side->GetNeighbourKind(1), 0) << "the chamber's neighbour has a profile of its own";

    // each pass as the casing walk makes it: the profiles, then the production parts
    std::vector<std::vector<Profile>> passes;
    for (int pass = 0; pass < 2; ++pass) {
        infoPannelliSezione module = Module(600.0, 1);
        chamber->ComputeFrameProfiles(module);
        passes.push_back(SortedProfiles(module));
        chamber->BuildProductionParts(module);
    }
    EXPECT_EQ(passes[0], passes[1]);
    EXPECT_EQ(third.GetPosition(), 3);
    // the opening's profiles in the top: no start profile at the module start (600)
    for (const Profile& p : passes[0])
        EXPECT_FALSE(p.face == 4 && p.x == 600.0 && !p.horizontal) << p;
}

TEST_F(ChamberProductionTest, OnlyATopOpeningHasADamperRect)
{
    const struct
    {
        const char* what;
        int type;
        int kind;
        int place;
        int mode;
        std::array<double, 2> expected;  // L is subtracted where the second is negative
    } cases[] = {
        // placement y 1234, L - A - V0 = L - 300 - 120
        {"one damper in the top", MixingChamber, kWallKind, kTopWall, 1, {1234, -420}},
        {"one damper in the top, mode 0", MixingChamber, kWallKind, kTopWall, 0, {1234, -420}},
        {"two dampers, the first in the top", TwoDamperChamber, kWallKind, kTopWall, 1, {1234, -420}},
        {"one damper in front", MixingChamber, kWallKind, kFrontWall, 1, {0, 0}},
        // three dampers: (placement y, V0), or (module start 700, V0 + P)
        {"three dampers in the top", ThreeDamperChamber, kDamperPositionKind, kTopDamper, 1, {1234, 120}},
        {"three dampers in the top, mode 0", ThreeDamperChamber, kDamperPositionKind, kTopDamper, 0, {700, 160}},
        {"three dampers in the top, mode 2", ThreeDamperChamber, kDamperPositionKind, kTopDamper, 2, {0, 0}},
        {"three dampers in a vertical unit's end", ThreeDamperChamber, kDamperPositionKind, 229, 1, {0, 0}},
    };
    for (const auto& c : cases) {
        CCamereMiscela& chamber = ChamberAt({PanelFilter, c.type, PanelFilter}, 1, {{c.kind, c.place}});
        LayOut(chamber, 400.0, 300.0, 100.0, 120.0);
        chamber.m_casing.dampers[0].drawWidth = 1234.0;
        chamber.m_casing.moduleStartXMm = 700.0;
        std::array<double, 2> values{-1.0, -1.0};
        chamber.GetDamperRect(values, c.mode);
        std::array<double, 2> expected = c.expected;
        if (expected[1] < 0.0)
            expected[1] += chamber.GetLength();
        EXPECT_EQ(values, expected) << c.what;
    }
}

// --- Pictures -----------------------------------------------------------------------------------------

// A module of the sample unit with its six faces sized, at the running position of the chamber.
infoPannelliSezione SizedModule(const COffer& offer, double start, int slot, double length)
{
    infoPannelliSezione module;
    module.length = start;
    module.slot = slot;
    const double width = offer.GetNetWidth(1);
    const double height = offer.GetNetHeight(1);
    const std::array<std::pair<double, double>, 6> sizes{{{width, height},
                                                          {start + length, height},
                                                          {width, height},
                                                          {start + length, height},
                                                          {start + length, width},
                                                          {start + length, width}}};
    for (int i = 0; i < 6; ++i) {
        module.faces[i].width = sizes[size_t(i)].first;
        module.faces[i].height = sizes[size_t(i)].second;
    }
    return module;
}

void WritePictures(const infoPannelliSezione& module, const QString& name)
{
    for (const int view : {0, 1, 4}) {
        const QString file = QStringLiteral("mixing-chamber-%1-view%2.svg").arg(name).arg(view);
        EXPECT_TRUE(CadSvgPicture::WriteModuleView(module, view, TestArtefactPath(file))) << file.toStdString();
    }
    for (const int face : {0, 1, 4}) {
        const QString file = QStringLiteral("mixing-chamber-%1-face%2.svg").arg(name).arg(face);
        EXPECT_TRUE(CadSvgPicture::WriteFace(module.faces[face], TestArtefactPath(file))) << file.toStdString();
    }
}

// Pictures to look at: a chamber of each kind laid out by its prices' damper layout, with its
// module's profiles and damper parts, in a unit 1960 x 1290 mm net.
TEST_F(ChamberProductionTest, PicturesOfTheThreeKinds)
{
    SetNetSize(1290.0, 1960.0);
    const struct
    {
        const char* name;
        int type;
        QList<std::pair<int, int>> choices;
        int secondPlace;  // 41 of the second damper section
    } cases[] = {
        {"one-front", MixingChamber, {{kWallKind, kFrontWall}, {kDamperExecutionKind, kMaterialExecution}}, -1},
        {"one-side", MixingChamber, {{kWallKind, kSideWall}, {kDamperExecutionKind, kMaterialExecution}}, -1},
        {"two-front-top", TwoDamperChamber, {{kWallKind, kFrontWall}, {kDamperExecutionKind, kMaterialExecution}}, kTopDamper},
        {"three", ThreeDamperChamber, {{kSecondDamperKind, kStandardSecondDamper}, {kDamperPositionKind, kTopDamper}}, -1},
    };
    for (const auto& c : cases) {
        CCamereMiscela& chamber = ChamberAt({PanelFilter, c.type, PanelFilter}, 1, c.choices);
        if (c.secondPlace != -1)
            chamber.m_pDamper2->SetAccessoryValue(kDamperPositionKind, c.secondPlace);
        chamber.ComputeDampers(false);
        chamber.ComputeDampers(true);
        const double length = chamber.GetLength();
        for (int slot = 0; slot <= (c.type == ThreeDamperChamber ? 1 : 0); ++slot) {
            infoPannelliSezione module = SizedModule(offer, 500.0, slot, length);
            chamber.ComputeFrameProfiles(module);
            chamber.BuildProductionParts(module);
            EXPECT_FALSE(module.cadObjects.isEmpty()) << c.name << " slot " << slot;
            WritePictures(module, QStringLiteral("%1-slot%2").arg(QLatin1String(c.name)).arg(slot));
        }
    }
}

} // namespace
