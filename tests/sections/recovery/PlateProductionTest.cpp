#include "sections/recovery/CRecupStaticoSect.h"

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/recovery/SampleRotaryUnit.h"
#include "support/CadSvgPicture.h"
#include "support/FaceProfiles.h"
#include "support/TestArtefacts.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

using namespace SectionType;

// The arrangement and extension options of the sample catalogue.
constexpr int kArrangement = 266;
constexpr int kExtension = 297;

// One object as plain values, compared to four decimals (the hand-worked values are rounded).
struct PlainObject
{
    int view;
    int kind;
    double x1;
    double x2;
    double y1;
    double y2;
};

std::ostream& operator<<(std::ostream& out, const PlainObject& c)
{
    return out << "{view " << c.view << ", kind " << c.kind << ", " << c.x1 << ", " << c.x2 << ", " << c.y1 << ", "
               << c.y2 << "}";
}

void ExpectObject(const infoOggettiCad& o, const PlainObject& e)
{
    SCOPED_TRACE(testing::Message() << e);
    EXPECT_EQ(o.view, e.view);
    EXPECT_EQ(o.kind, e.kind);
    EXPECT_NEAR(o.x1, e.x1, 1e-4);
    EXPECT_NEAR(o.x2, e.x2, 1e-4);
    EXPECT_NEAR(o.y1, e.y1, 1e-4);
    EXPECT_NEAR(o.y2, e.y2, 1e-4);
}

std::vector<const infoOggettiCad*> OfKind(const infoPannelliSezione& module, int kind)
{
    std::vector<const infoOggettiCad*> found;
    for (const infoOggettiCad& o : module.cadObjects) {
        if (o.kind == kind)
            found.push_back(&o);
    }
    return found;
}

std::vector<Profile> Sorted(std::vector<Profile> profiles)
{
    std::sort(profiles.begin(), profiles.end(), [](const Profile& a, const Profile& b) {
        return std::tie(a.face, a.x, a.y, a.horizontal, a.length) < std::tie(b.face, b.x, b.y, b.horizontal, b.length);
    });
    return profiles;
}

constexpr bool H = true;
constexpr bool V = false;

// The program on the sample databases with a unit of SAMPLE 05 whose two parts are alike: 800 mm
// high and 1000 mm wide, 50 mm panels and 50 mm profiles (750 mm net height, 950 mm net width).
// The plate is first in the unit, in production with a fixed length of 1200 mm, and has chosen a
// pack of 600 mm plates, 900 mm long with 600 mm of fins, in one unit.
class PlateProductionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        SetSampleRotaryUnit(offer, 10800, 9000);
        offer.EditUnit().m_dReturnHeight = 800.0;
        offer.EditUnit().m_nProfileSeries = 2;
        offer.EditSession().m_bProductionMode = true;
    }
    void TearDown() override { theApp.ExitInstance(); }

    CRecupStaticoSect& AddPlate(double heightMm, int nextType = Inspection)
    {
        offer.ClearSections();
        auto* plate = dynamic_cast<CRecupStaticoSect*>(offer.CreateSection(PlateRecovery, -1));
        EXPECT_NE(plate, nullptr);
        if (nextType != 0)
            offer.CreateSection(nextType, -1);
        offer.RenumberSections(false);
        // a unit of one part: the plate's module kind is 0
        offer.EditUnit().m_nSplitIndex = -1;
        plate->m_state.loaded = true;
        plate->m_state.calculated = true;
        plate->m_casing.fixedLengthMm = 1200.0;
        plate->m_casing.fixedHeightMm = heightMm;
        plate->m_plate.chosenIndex = 0;
        SRecuResult& chosen = plate->m_plate.chosen;
        chosen.heightMm = 600;
        chosen.lengthMm = 900;
        chosen.finnedLengthMm = 600;
        chosen.unitCount = 1;
        for (CSerrandeSect* damper : {&plate->m_outdoorDamper, &plate->m_exhaustDamper}) {
            infoSerranda& record = damper->m_casing.dampers[0];
            record.sizeA = 300.0;
            record.sizeB = 300.0;
            record.text = QStringLiteral("300x300");
            record.count = 1;
            record.offsetsA = {85.0};
            record.offsetsB = {100.0};
        }
        return *plate;
    }

    // The casing computation's two calls for one face of the module.
    static infoPannelliSezione Computed(CRecupStaticoSect& plate, int slot, double start = 0.0)
    {
        infoPannelliSezione module;
        module.slot = slot;
        module.length = start;
        plate.ComputeFrameProfiles(module);
        plate.BuildProductionParts(module);
        return module;
    }

    static void KeepFaces(infoPannelliSezione& module, double heightMm, const QString& name)
    {
        for (const int face : {1, 3}) {
            module.faces[face].width = 1200.0;
            module.faces[face].height = heightMm;
            const QString file = QStringLiteral("plate-%1-face-%2.svg").arg(name).arg(face);
            EXPECT_TRUE(CadSvgPicture::WriteFace(module.faces[face], TestArtefactPath(file)));
        }
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
};

// --- Frame profiles --------------------------------------------------------------------------------

// The omegas of the pack's module, a = 50, P = 50, L = 1200, the net width 950: the end faces at
// H / 2 - 75; on the side faces E by the height, Lv = H - 3a - E (less E + a from 2720 mm), side
// face A = 1 and B = 3 on inspection side 1.
TEST_F(PlateProductionTest, TheOmegasOfThePacksModuleByItsHeight)
{
    const struct
    {
        double heightMm;
        std::vector<Profile> profiles;
    } cases[] = {
        {1080.0, {{0, 0, 465, 950, H}, {2, 0, 465, 950, H}}},
        // E 255, the vertical one in the middle of the section: 600 - 25
        {1500.0, {{0, 0, 675, 950, H}, {2, 0, 675, 950, H}, {1, 575, 305, 1095, V}, {1, 0, 255, 1200, H},
                  {3, 0, 955, 1200, H}}},
        {2110.0, {{0, 0, 980, 950, H}, {2, 0, 980, 950, H}, {1, 650, 305, 1705, V}, {1, 955, 305, 1705, V},
                  {1, 0, 255, 1200, H}, {3, 650, 0, 2010, V}}},
        {2720.0, {{0, 0, 1285, 950, H}, {2, 0, 1285, 950, H}, {1, 650, 330, 1960, V}, {1, 1260, 330, 1960, V},
                  {1, 0, 280, 1200, H}, {1, 0, 2290, 1200, H}, {3, 0, 955, 1200, H}, {3, 0, 1960, 1200, H}}},
        {3330.0, {{0, 0, 1590, 950, H}, {2, 0, 1590, 950, H}, {1, 650, 635, 1960, V}, {1, 1260, 635, 1960, V},
                  {1, 0, 585, 1200, H}, {1, 0, 2595, 1200, H}, {3, 0, 955, 1200, H}, {3, 0, 1960, 1200, H},
                  {3, 0, 2660, 1200, H}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heightMm);
        CRecupStaticoSect& plate = AddPlate(c.heightMm);
        infoPannelliSezione module;
        plate.ComputeFrameProfiles(module);
        EXPECT_EQ(Sorted(Profiles(module)), Sorted(c.profiles));
        KeepFaces(module, c.heightMm, QString::number(c.heightMm));
    }
}

TEST_F(PlateProductionTest, TheInspectionSideChoosesTheSideFaces)
{
    for (const int side : {1, 0, 2}) {
        SCOPED_TRACE(side);
        offer.EditUnit().m_nInspectionSide = side;
        CRecupStaticoSect& plate = AddPlate(1500.0);
        infoPannelliSezione module;
        plate.ComputeFrameProfiles(module);
        const int a = side == 1 ? 1 : 3;
        const int b = side == 1 ? 3 : 1;
        EXPECT_EQ(Sorted(Profiles(module)), Sorted({{0, 0, 675, 950, H}, {2, 0, 675, 950, H}, {a, 575, 305, 1095, V},
                                                    {a, 0, 255, 1200, H}, {b, 0, 955, 1200, H}}));
    }
}

TEST_F(PlateProductionTest, AnIncompletePlateOrAModuleOfThreeFaces)
{
    CRecupStaticoSect& plate = AddPlate(1500.0);
    plate.m_plate.chosenIndex = -1;
    infoPannelliSezione module;
    plate.ComputeFrameProfiles(module);
    EXPECT_TRUE(Profiles(module).empty());
    EXPECT_EQ(module.width, 0.0);

    plate.m_plate.chosenIndex = 0;
    infoPannelliSezione threeFaces;
    threeFaces.faces.resize(3);
    EXPECT_THROW(plate.ComputeFrameProfiles(threeFaces), std::out_of_range);
}

// The module of the pack: its end faces, the stored dimension, the bypass the drawing takes, the
// width with two extensions of 150 mm, the drawing height and how far it reaches above the net
// height; a later face is no frame module.
TEST_F(PlateProductionTest, TheModuleTakesThePackWithItsExtension)
{
    CRecupStaticoSect& plate = AddPlate(1500.0);
    plate.SetAccessoryValue(kExtension, 824);
    plate.m_plate.chosen.extensionBaseMm = 150;
    plate.m_plate.chosen.bypassLengthMm = 0;
    infoPannelliSezione module;
    module.inUse = 0;
    module.faceTakesPanels = {0, 0, 0, 0, 0, 0};
    plate.ComputeFrameProfiles(module);
    EXPECT_EQ(module.inUse, 1);
    EXPECT_EQ(module.faceTakesPanels, (std::array<quint8, 6>{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(plate.m_casing.storedDimensionMm, 600.0);
    EXPECT_EQ(plate.m_plate.chosen.bypassLengthMm, 160);
    EXPECT_EQ(module.width, 950.0 + 300.0);
    EXPECT_EQ(plate.m_plate.drawingHeightMm, 1500.0);
    EXPECT_EQ(plate.m_plate.heightDifferenceMm, 1500.0 - 750.0);

    infoPannelliSezione upper;
    upper.slot = 1;
    plate.ComputeFrameProfiles(upper);
    EXPECT_EQ(upper.inUse, 0);
    EXPECT_TRUE(Profiles(upper).empty());
}

// --- Which faces draw the pack ---------------------------------------------------------------------

TEST_F(PlateProductionTest, ATallPackOfATwoLevelUnitIsDrawnWithTheUpperModule)
{
    const struct
    {
        const char* what;
        bool vertical;
        int nextType;
        std::array<bool, 4> drawn;
    } cases[] = {
        {"one level", false, Inspection, {true, false, false, false}},
        {"two levels", true, Inspection, {false, true, true, false}},
        {"two levels before a junction", true, Junction, {true, false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.EditUnit().m_bVertical = c.vertical;
        offer.UnitCasing().m_nModuleSizeLimit = 1400;
        CRecupStaticoSect& plate = AddPlate(1500.0, c.nextType);
        ASSERT_EQ(plate.GetModuleKind(), 0);
        for (int slot = 0; slot < 4; ++slot) {
            const infoPannelliSezione module = Computed(plate, slot);
            const auto packLines = OfKind(module, 8);
            EXPECT_EQ(!packLines.empty(), c.drawn[std::size_t(slot)]) << "face " << slot;
            if (slot == 1 && c.drawn[1]) {
                const auto& objects = module.cadObjects;
                const auto lastDamper = std::find_if(objects.crbegin(), objects.crend(), [](const infoOggettiCad& o) {
                    return o.layer == QLatin1String("SERRANDE");
                });
                ASSERT_NE(lastDamper, objects.crend()) << "the dampers are drawn";
                EXPECT_LT(objects.crend() - lastDamper - 1, packLines[0] - objects.constData())
                    << "the dampers come first";
            }
        }
    }
}

// --- The pack in the side elevation and the plan ------------------------------------------------------

// H 1500 with arrangement 722: the diagonal offset 600 x 1.4142 / 2 + 113 + 85 + 50 = 672.26, so
// the axis X = 652.26 (production offset 0, module start 0). t = 140, m = 0, the gap above the
// pack g = 1500 - (140 + 600 x 1.4142135) - 100 = 411.4719; Yt = 1500 - 50 - g = 1038.5281,
// Yb = Yt - 848.52, Yc = Yt - 424.26; Y1 = 1500 - 25 - g - (50 - 0) = 1013.5281. One unit,
// e = (900 - 600 - 160) / 3 = 46, the upper edge U = 950 + 50 - (950 - 900) / 2 = 975; the bypass
// (index 3) turns left and up to Yt.
TEST_F(PlateProductionTest, ThePackStandsOnItsEdgeWithItsBypass)
{
    CRecupStaticoSect& plate = AddPlate(1500.0);
    plate.SetAccessoryValue(kArrangement, 722);
    EXPECT_NEAR(plate.GetDiagonalOffset(), 672.26, 1e-9);
    infoPannelliSezione module = Computed(plate, 0);
    const std::vector<PlainObject> expected = {
        {1, 1, 649.7600, 649.7600, 1013.5281, 1475.0000},
        {1, 1, 654.7600, 654.7600, 1013.5281, 1475.0000},
        {1, 1, 649.7600, 635.6180, 1013.5281, 999.3861},
        {1, 1, 654.7600, 668.9020, 1013.5281, 999.3861},
        {1, 1, 668.9020, 683.0440, 999.3861, 1013.5281},
        {1, 1, 635.6180, 621.4760, 999.3861, 1013.5281},
        {1, 1, 654.7600, 654.7600, 165.0081, 0.0000},
        {1, 1, 649.7600, 649.7600, 165.0081, 0.0000},
        {1, 8, 228.0000, 652.2600, 1038.5281, 614.2681},
        {1, 12, 228.0000, 652.2600, 1038.5281, 614.2681},
        {1, 6, 552.2600, 552.2600, 190.0081, 1038.5281},
        {1, 8, 652.2600, 228.0000, 614.2681, 1038.5281},
        {1, 1, 228.0000, 50.0000, 616.7681, 616.7681},
        {1, 1, 228.0000, 50.0000, 611.7681, 611.7681},
        {4, 2, 228.0000, 848.5200, 283.0000, 975.0000},
        {4, 2, 260.5266, 783.4668, 329.0000, 929.0000},
        {4, 2, 652.2600, 228.0000, 408.2681, 614.2681},
        {4, 2, 684.7866, 162.9468, 454.2681, 568.2681},
        {1, 1, 228.0000, 242.1420, 616.7681, 630.9101},
        {1, 1, 228.0000, 242.1420, 611.7681, 597.6261},
        {1, 1, 242.1420, 228.0000, 597.6261, 583.4841},
        {1, 1, 242.1420, 228.0000, 630.9101, 645.0521},
        {1, 1, 1076.5200, 1250.0000, 616.7681, 616.7681},
        {1, 1, 1076.5200, 1250.0000, 611.7681, 611.7681},
        {1, 1, 1076.5200, 1062.3780, 616.7681, 630.9101},
        {1, 1, 1076.5200, 1062.3780, 611.7681, 597.6261},
        {1, 1, 1062.3780, 1076.5200, 597.6261, 583.4841},
        {1, 1, 1062.3780, 1076.5200, 630.9101, 645.0521},
    };
    ASSERT_GE(module.cadObjects.size(), qsizetype(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "object " << i + 1);
        ExpectObject(module.cadObjects[qsizetype(i)], expected[i]);
    }
    const infoOggettiCad& edge = module.cadObjects[9];
    EXPECT_EQ(edge.layer, QStringLiteral("QUOTEESECUTIVO"));
    EXPECT_TRUE(edge.text1.isEmpty());
    EXPECT_EQ(edge.pen, 0.0);
    EXPECT_EQ(edge.groupId, -1);
    const infoOggettiCad& height = module.cadObjects[10];
    EXPECT_EQ(height.layer, QStringLiteral("QUOTEESECUTIVO"));
    EXPECT_EQ(height.pen, 1.0) << "style";
    EXPECT_EQ(height.penScale, -1.0) << "distance";
    EXPECT_EQ(module.cadObjects[11].y3, 160.0) << "the bypass carries the damper depth";
    EXPECT_EQ(module.drawings.size(), 2) << "the pack's blocks of the side view and the plan: one level, one plan row";
    KeepFaces(module, 1500.0, QStringLiteral("pack"));
    EXPECT_TRUE(CadSvgPicture::WriteModuleView(module, 1, TestArtefactPath(QStringLiteral("plate-pack-side.svg"))));
    EXPECT_TRUE(CadSvgPicture::WriteModuleView(module, 4, TestArtefactPath(QStringLiteral("plate-pack-plan.svg"))));
}

// The gap g above the pack by the room t below it (140 at 1500 mm) and the margin m, as its
// upper tip Yt = H - P - g shows it: arrangements 722 and 723 have no margin, the others 113 mm,
// 150 mm less with an extra length, 100 mm less on machine 1 and none on machines 18 to 20;
// a height of 2060 mm centres the pack without t; a module of its own at the split lowers it by P.
TEST_F(PlateProductionTest, TheGapAboveThePack)
{
    const struct
    {
        const char* what;
        double heightMm;
        int arrangement;
        int extraLengthMm;
        int idModel;
        int splitIndex;
        double gapMm;
    } cases[] = {
        {"722: 1500 - (140 + 848.5281) - 100", 1500.0, 722, 0, 5, -1, 411.4719},
        {"724: with the margin", 1500.0, 724, 0, 5, -1, 298.4719},
        {"724 with an extra length: m = -37", 1500.0, 724, 40, 5, -1, 448.4719},
        {"724 on machine 1: m = 13", 1500.0, 724, 0, 1, -1, 398.4719},
        {"724 on machine 18: m = 0", 1500.0, 724, 0, 18, -1, 411.4719},
        {"centred at 2060: (2060 - 848.5281 - 113 - 100) / 2", 2060.0, 724, 0, 5, -1, 499.23595},
        {"a module of its own at the split", 1500.0, 722, 0, 5, 0, 361.4719},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.EditUnit().m_nIdModel = c.idModel;
        CRecupStaticoSect& plate = AddPlate(c.heightMm);
        offer.EditUnit().m_nSplitIndex = c.splitIndex;
        plate.SetAccessoryValue(kArrangement, c.arrangement);
        plate.m_plate.chosen.extraLengthMm = qint16(c.extraLengthMm);
        const infoPannelliSezione module = Computed(plate, 0);
        const auto lines = OfKind(module, 8);
        ASSERT_FALSE(lines.empty());
        EXPECT_NEAR(lines[0]->y1, c.heightMm - 50.0 - c.gapMm, 1e-4);
    }
}

// The pack stands where its corner lines end also when the section starts inside its module.
TEST_F(PlateProductionTest, ThePackMovesWithTheSectionsStartInItsModule)
{
    CRecupStaticoSect& plate = AddPlate(1500.0);
    plate.SetAccessoryValue(kArrangement, 722);
    const infoPannelliSezione atStart = Computed(plate, 0);
    const infoPannelliSezione later = Computed(plate, 0, 300.0);
    ASSERT_EQ(later.cadObjects.size(), atStart.cadObjects.size());
    ASSERT_GE(atStart.cadObjects.size(), 28);
    for (qsizetype i = 0; i < 28; ++i) {
        const infoOggettiCad& a = atStart.cadObjects[i];
        const infoOggettiCad& b = later.cadObjects[i];
        EXPECT_NEAR(b.x1, a.x1 + 300.0, 1e-9) << i;
        // a pack rectangle's x2 is its width (the bypass's stands for one)
        const bool width = a.kind == 2 && (i == 14 || i == 15);
        EXPECT_NEAR(b.x2, a.x2 + (width ? 0.0 : 300.0), 1e-9) << i;
        EXPECT_EQ(b.y1, a.y1) << i;
    }
}

// The bypass of each arrangement: 722 and 723 leave no margin below the pack (the gap g
// 411.4719), 724 and 725 113 mm (g 298.4719); 723 and 725 stand at the offset without margin
// (X 539.26).
TEST_F(PlateProductionTest, TheBypassOfEachArrangement)
{
    const struct
    {
        int arrangement;
        PlainObject bypass;
    } cases[] = {
        {722, {1, 8, 652.26, 228.0, 614.2681, 1038.5281}},
        {723, {1, 8, 539.26, 963.52, 614.2681, 1038.5281}},
        {724, {1, 8, 652.26, 228.0, 727.2681, 303.0081}},
        {725, {1, 8, 539.26, 963.52, 727.2681, 303.0081}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arrangement);
        CRecupStaticoSect& plate = AddPlate(1500.0);
        plate.SetAccessoryValue(kArrangement, c.arrangement);
        const infoPannelliSezione module = Computed(plate, 0);
        const auto lines = OfKind(module, 8);
        ASSERT_EQ(lines.size(), 2u);
        ExpectObject(*lines[1], c.bypass);
        EXPECT_EQ(lines[1]->y3, 160.0);
    }
}

// The pack's rectangles across the plan: each unit with its frame inset, and a bypass beside
// them; the count of units comes from the selection, or from its rule for a pack read back from
// an offer (900 mm of 600 mm plates: one unit, 1800 mm: two).
TEST_F(PlateProductionTest, ThePacksRectanglesByUnitsAndBypass)
{
    const struct
    {
        const char* what;
        int arrangement;  // -1 none
        int lengthMm;
        int unitCount;
        std::size_t rectangles;
    } cases[] = {
        {"one unit", -1, 900, 1, 2},
        {"one unit with a bypass", 722, 900, 1, 4},
        {"two units", -1, 1800, 2, 3},
        {"two units with a bypass", 722, 1800, 2, 5},
        {"read back: one unit by the rule", -1, 900, 0, 2},
        {"read back: two units by the rule", 722, 1800, 0, 5},
        {"nothing chosen", 722, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRecupStaticoSect& plate = AddPlate(1500.0);
        if (c.arrangement != -1)
            plate.SetAccessoryValue(kArrangement, c.arrangement);
        plate.m_plate.chosen.lengthMm = c.lengthMm;
        plate.m_plate.chosen.unitCount = c.unitCount;
        const infoPannelliSezione module = Computed(plate, 0);
        EXPECT_EQ(OfKind(module, 2).size(), c.rectangles);
        EXPECT_EQ(plate.m_plate.chosen.bypassLengthMm, 160);
        EXPECT_EQ(OfKind(module, 8).size(), c.arrangement == -1 ? 1u : 2u) << "no arrangement, no bypass line";
    }
}

// Two units of 1800 mm across the 950 mm module: the first from U = 950 + 50 + 425 = 1425 down by
// its length 600 + 2e, the second below it, framed.
TEST_F(PlateProductionTest, TwoUnitsStandOneBehindTheOther)
{
    CRecupStaticoSect& plate = AddPlate(1500.0);
    plate.m_plate.chosen.lengthMm = 1800;
    plate.m_plate.chosen.unitCount = 2;
    // e = (1800 / 2 - 600 - 160) / 3 = 46
    const infoPannelliSezione module = Computed(plate, 0);
    const auto rectangles = OfKind(module, 2);
    ASSERT_EQ(rectangles.size(), 3u);
    ExpectObject(*rectangles[0], {4, 2, 228.0, 848.52, 733.0, 1425.0});
    ExpectObject(*rectangles[1], {4, 2, 228.0, 848.52, 41.0, 733.0});
    ExpectObject(*rectangles[2], {4, 2, 260.5266, 783.4668, 87.0, 687.0});
}

// The upper edge of the pack in the plan: across the module (975), beside the unit's first level
// for a unit of two levels (+ 1050 + 750), further by the unit's extra offset when it asks for
// it; across the net height with the views changing places.
TEST_F(PlateProductionTest, TheUpperEdgeOfThePackInThePlan)
{
    const struct
    {
        const char* what;
        bool vertical;
        bool planView;
        qint16 offsetSwitch;
        qint32 layoutCode;
        double upperEdge;
        int planViewCode;
    } cases[] = {
        {"one level", false, false, 0, 0, 975.0, 4},
        {"two levels", true, false, 0, 0, 2775.0, 4},
        {"two levels with the extra offset", true, false, 1, 0, 3075.0, 4},
        {"two levels, the extra offset off by the layout", true, false, 1, 1, 2775.0, 4},
        {"views changing places: across the net height 750", false, true, 0, 0, 875.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.EditUnit().m_bVertical = c.vertical;
        offer.UnitCasing().m_productionView.planView = c.planView;
        offer.UnitCasing().m_nStackOffsetSwitch = c.offsetSwitch;
        offer.UnitCasing().m_nSecondLayoutCode = c.layoutCode;
        offer.UnitCasing().m_dExtraStackOffset = 300.0;
        offer.UnitCasing().m_nModuleSizeLimit = 2000;
        CRecupStaticoSect& plate = AddPlate(1500.0);
        const infoPannelliSezione module = Computed(plate, 0);
        const auto rectangles = OfKind(module, 2);
        ASSERT_EQ(rectangles.size(), 2u);
        EXPECT_EQ(rectangles[0]->y2, c.upperEdge);
        EXPECT_EQ(rectangles[0]->view, c.planViewCode);
    }
}

} // namespace
