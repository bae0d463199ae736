#include "production/CasingModel.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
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
#include <memory>
#include <ostream>
#include <vector>

namespace {

using namespace SectionType;

// The sample unit's frame profile, panel and damper depth, mm.
constexpr double P = 40.0;
constexpr double kPanel = 50.0;
constexpr double kDamperDepth = 160.0;
const QString kDamperLayer = QStringLiteral("SERRANDE");

// A recovery section that records the dimension operations asked of it and lets them run.
template <typename Section>
class Recording : public Section
{
public:
    struct Call
    {
        const char* operation;
        int view;
        const CBaseSect* holder;
        std::array<double, 4> rect;
        int group;
    };
    void AddDimensionLines(const std::array<double, 4>& rect, int view, CBaseSect& holder, bool secondRow,
                           infoPannelliSezione& module) override
    {
        calls.push_back({"lines", view, &holder, rect, 0});
        Section::AddDimensionLines(rect, view, holder, secondRow, module);
    }
    void AddDimensionLines2(const std::array<double, 4>& rect, int view, CBaseSect& holder,
                            infoPannelliSezione& module) override
    {
        calls.push_back({"top lines", view, &holder, rect, 0});
        Section::AddDimensionLines2(rect, view, holder, module);
    }
    void BuildProductionGeometry(CBaseSect& holder, int view, std::array<double, 4>& rect, int group,
                                 int index) override
    {
        calls.push_back({"geometry", view, &holder, rect, group});
        Section::BuildProductionGeometry(holder, view, rect, group, index);
    }
    // the calls for one damper
    std::vector<Call> CallsFor(const CBaseSect& holder) const
    {
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.holder == &holder)
                found.push_back(call);
        }
        return found;
    }
    std::vector<Call> calls;
};

// One line, rectangle or dimension as plain values.
struct Cad
{
    int view;
    int kind;
    double x1;
    double x2;
    double y1;
    double y2;
    bool operator==(const Cad&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Cad& c)
{
    return out << "{view " << c.view << ", kind " << c.kind << ", " << c.x1 << ", " << c.x2 << ", " << c.y1 << ", "
               << c.y2 << "}";
}

std::vector<Cad> Objects(const infoPannelliSezione& module)
{
    std::vector<Cad> objects;
    for (const infoOggettiCad& o : module.cadObjects)
        objects.push_back({o.view, o.kind, o.x1, o.x2, o.y1, o.y2});
    return objects;
}

qsizetype DamperRecords(const infoPannelliSezione& module)
{
    return std::count_if(module.cadObjects.cbegin(), module.cadObjects.cend(),
                         [](const infoOggettiCad& o) { return o.layer == kDamperLayer; });
}

std::vector<double> DamperRecordsY1(const infoPannelliSezione& module, int view)
{
    std::vector<double> values;
    for (const infoOggettiCad& o : module.cadObjects) {
        if (o.layer == kDamperLayer && o.view == view && o.kind == 2)
            values.push_back(o.y1);
    }
    return values;
}

// The x of the damper bodies (records of the damper depth) in the view, in order.
std::vector<double> DamperBodiesX(const infoPannelliSezione& module, int view)
{
    std::vector<double> values;
    for (const infoOggettiCad& o : module.cadObjects) {
        if (o.layer == kDamperLayer && o.view == view && o.kind == 2 && o.x2 == kDamperDepth)
            values.push_back(o.x1);
    }
    std::sort(values.begin(), values.end());
    return values;
}

// The program on the sample databases with a unit of SAMPLE 05 whose two parts are alike: 800 mm
// high and 1000 mm wide, 50 mm panels and 40 mm profiles (770 mm net height, 970 mm net width).
// The sections are in production, with their fixed length and height.
class RecoveryProductionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        SetSampleRotaryUnit(offer, 10800, 9000);
        offer.EditUnit().m_dReturnHeight = 800.0;
        offer.EditSession().m_bProductionMode = true;
    }
    void TearDown() override { theApp.ExitInstance(); }

    // The section first in the unit, followed by a section of that type (0 none), with its
    // fixed length and height and a chosen result.
    template <typename Section>
    Recording<Section>& Add(int type, int nextType, double lengthMm, double heightMm)
    {
        offer.CreateSection(type, -1);
        auto owned = std::make_unique<Recording<Section>>();
        Recording<Section>& section = *owned;
        section.m_pUnit = &offer;
        offer.ReplaceSectionAt(0, std::move(owned));
        if (nextType != 0)
            offer.CreateSection(nextType, -1);
        offer.RenumberSections(false);
        section.m_state.loaded = true;
        section.m_casing.fixedLengthMm = lengthMm;
        section.m_casing.fixedHeightMm = heightMm;
        section.m_dLength = lengthMm;
        for (CSerrandeSect* damper : {&section.m_outdoorDamper, &section.m_exhaustDamper}) {
            infoSerranda& record = damper->m_casing.dampers[0];
            record.sizeA = 300.0;
            record.sizeB = 300.0;
            record.text = QStringLiteral("300x300");
            record.count = 1;
            record.offsetsA = {85.0};
            record.offsetsB = {100.0};
        }
        return section;
    }

    // A wheel of 1200 mm in a 380 mm section of 1600 mm, 20 pieces in production.
    Recording<CRecupRotativoSect>& AddWheel(int nextType = Inspection, double heightMm = 1600.0)
    {
        Recording<CRecupRotativoSect>& wheel = Add<CRecupRotativoSect>(RotaryRecovery, nextType, 380.0, heightMm);
        wheel.m_wheel.chosenIndex = 0;
        wheel.m_wheel.chosen.diameterMm = 1200;
        wheel.m_wheel.chosen.casingDepthMm = 290;
        wheel.m_wheel.productionCount = 20;
        return wheel;
    }

    Recording<CRecupStaticoSect>& AddPlate(int nextType = Inspection)
    {
        return Add<CRecupStaticoSect>(PlateRecovery, nextType, 1200.0, 1500.0);
    }

    // The record of one face of the casing walk, at that running position in its module.
    static infoPannelliSezione Module(int slot, double start = 0.0)
    {
        infoPannelliSezione module;
        module.slot = slot;
        module.length = start;
        return module;
    }

    static void KeepPicture(const infoPannelliSezione& module, int view, const QString& name)
    {
        EXPECT_TRUE(CadSvgPicture::WriteModuleView(module, view, TestArtefactPath(name)));
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
};

// --- The wheel's module and casing ------------------------------------------------------------------

TEST_F(RecoveryProductionTest, TheWheelWidensItsModuleByWhatItStandsOut)
{
    const struct
    {
        const char* what;
        int diameterMm;
        double widthMm;
        double sideOffsetMm;
    } cases[] = {
        // the module's width is the net width inside its profiles, 970 mm, as a deck's is
        {"1100 mm and its 120 mm casing stand 110 mm out on each side", 1100, 970.0 + 220.0, 110.0},
        {"a wheel that fits keeps the unit's net width", 800, 970.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        CRecupRotativoSect& wheel = AddWheel();
        wheel.m_wheel.chosen.diameterMm = c.diameterMm;
        infoPannelliSezione face0 = Module(0);
        wheel.ComputeFrameProfiles(face0);
        EXPECT_EQ(face0.width, c.widthMm);
        EXPECT_EQ(face0.sideOffset, c.sideOffsetMm);
        EXPECT_EQ(face0.inUse, 0);
        EXPECT_EQ(face0.secondProductionFlag, 1);
    }

    CRecupRotativoSect& wheel = AddWheel();
    infoPannelliSezione face1 = Module(1);
    face1.width = 333.0;
    wheel.ComputeFrameProfiles(face1);
    EXPECT_EQ(face1.inUse, 0);
    EXPECT_EQ(face1.secondProductionFlag, 0);
    EXPECT_EQ(face1.width, 333.0) << "only face 0 is widened";

    wheel.m_wheel.chosenIndex = -1;
    infoPannelliSezione incomplete = Module(0);
    wheel.ComputeFrameProfiles(incomplete);
    EXPECT_EQ(incomplete.inUse, 1);
    EXPECT_EQ(incomplete.width, 0.0);
    EXPECT_TRUE(Profiles(incomplete).empty());
}

// A unit of one level, the module starting at 500 mm: the wheel's casing offset is
// (380 - 290) / 2 + 40 = 85, so X0 = 85 + 500 + 40 = 625; Y0 = 770 + 2 x 40 + 30 = 880; the axis
// Xm = 625 + 1200 / 2 = 1225; half the 20 pieces beside the mark.
TEST_F(RecoveryProductionTest, AOneLevelUnitShowsTheCasingAboveTheUnitWithTheDistancesToItsEnds)
{
    CRecupRotativoSect& wheel = AddWheel();
    infoPannelliSezione module = Module(0, 500.0);
    wheel.BuildProductionParts(module);

    const std::vector<Cad> expected{
        {1, 2, 625.0, 1200.0, 880.0, 1170.0},
        {3, 2, 625.0, 1200.0, 880.0, 1170.0},
        {1, 1, 1225.0, 1225.0, 1170.0, 1560.0},
        {3, 1, 1225.0, 1225.0, 1170.0, 1560.0},
        {3, 1, 1225.0, 1225.0, 40.0, 880.0},
        {1, 1, 1225.0, 1225.0, 40.0, 880.0},
        {4, 1, 1225.0, 1225.0, -75.0, 1125.0},
        {4, 3, 1825.0, 1835.0, 525.0, 525.0},
        // from the section's start past its profile to the casing, and from the casing to the
        // section's end S + L + P
        {1, 7, 540.0, 625.0, 880.0, 880.0},
        {1, 7, 1825.0, 920.0, 880.0, 880.0},
    };
    EXPECT_EQ(Objects(module), expected);
    for (qsizetype i = 0; i < module.cadObjects.size(); ++i)
        EXPECT_EQ(module.cadObjects[i].sectionPos, i < 8 ? 1 : -1) << i;
    EXPECT_TRUE(module.drawings.isEmpty());
    EXPECT_EQ(wheel.m_wheel.productionLengthsMm, (std::array<double, 2>{0.0, 0.0}));
    KeepPicture(module, 1, QStringLiteral("wheel-one-level-side.svg"));
    KeepPicture(module, 4, QStringLiteral("wheel-one-level-plan.svg"));
}

// A unit of two levels, the module starting at 500 mm and widened to 1220 mm: X1 = 85 + 500 = 585,
// the wheel from Y1 = (1600 - 1200) / 2 = 200 to Y2 = 1400, half a 50 mm panel T = 25, the upper
// deck's line at 770 + 50 - 20 = 800, the plan's wheel from (1220 - 1200) / 2 + 40 = 50 to 1250.
TEST_F(RecoveryProductionTest, ATwoLevelUnitShowsTheWheelAcrossBothLevelsWithItsBlocks)
{
    for (const bool stackedOnly : {false, true}) {
        SCOPED_TRACE(stackedOnly ? "stacked" : "vertical");
        offer.ClearSections();
        offer.EditUnit().m_bVertical = !stackedOnly;
        offer.EditUnit().m_bStacked = stackedOnly;
        CRecupRotativoSect& wheel = AddWheel();
        infoPannelliSezione module = Module(0, 500.0);
        module.width = 1220.0;
        wheel.BuildProductionParts(module);

        const std::vector<Cad> expected{
            {1, 2, 585.0, 290.0, 200.0, 1400.0},
            {1, 1, 585.0, 585.0, 1400.0, 1575.0},
            {1, 6, 735.0, 735.0, 1400.0, 1575.0},
            {1, 1, 875.0, 875.0, 1400.0, 1575.0},
            {1, 1, 585.0, 585.0, 25.0, 200.0},
            {1, 6, 735.0, 735.0, 25.0, 200.0},
            {1, 1, 875.0, 875.0, 25.0, 200.0},
            {1, 1, 500.0, 585.0, 800.0, 800.0},
            {1, 1, 875.0, 880.0, 800.0, 800.0},
            {4, 2, 585.0, 290.0, 50.0, 1250.0},
            {4, 1, 585.0, 585.0, 1250.0, 1025.0},
            {4, 1, 875.0, 875.0, 1250.0, 1025.0},
            {4, 1, 585.0, 585.0, 25.0, 50.0},
            {4, 1, 875.0, 875.0, 25.0, 50.0},
        };
        EXPECT_EQ(Objects(module), expected);
        for (const qsizetype dimension : {2, 5}) {
            EXPECT_EQ(module.cadObjects[dimension].layer, QStringLiteral("QUOTEESECUTIVO"));
            EXPECT_EQ(module.cadObjects[dimension].sectionPos, 1);
        }
        ASSERT_EQ(module.drawings.size(), 2);
        const std::array<std::array<double, 3>, 2> blocks{{{1.0, 730.0, 800.0}, {4.0, 730.0, 650.0}}};
        for (int i = 0; i < 2; ++i) {
            const infoDwg& block = module.drawings[i];
            EXPECT_EQ(block.blockName, QStringLiteral("BATTRECUPERO"));
            EXPECT_EQ((std::array<double, 3>{double(block.view), block.insertX, block.insertY}), blocks[i]);
            EXPECT_EQ(block.placement, 2);
        }
        EXPECT_EQ(wheel.m_wheel.productionLengthsMm, (std::array<double, 2>{0.0, 0.0}));
        if (!stackedOnly) {
            KeepPicture(module, 1, QStringLiteral("wheel-two-levels-side.svg"));
            KeepPicture(module, 4, QStringLiteral("wheel-two-levels-plan.svg"));
        }
    }
}

TEST_F(RecoveryProductionTest, TheWheelsFacesOneToThreeDrawNoCasing)
{
    CRecupRotativoSect& wheel = AddWheel();
    for (const int slot : {2, 3}) {
        infoPannelliSezione module = Module(slot, 500.0);
        wheel.BuildProductionParts(module);
        EXPECT_TRUE(module.cadObjects.isEmpty()) << slot;
        EXPECT_TRUE(module.drawings.isEmpty()) << slot;
    }
    // face 1: the dampers and nothing else
    infoPannelliSezione face1 = Module(1, 500.0);
    wheel.BuildProductionParts(face1);
    infoPannelliSezione dampersOnly = Module(1, 500.0);
    wheel.BuildRecoveryDamperParts(dampersOnly);
    EXPECT_GT(DamperRecords(face1), 0);
    EXPECT_EQ(Objects(face1), Objects(dampersOnly));
    EXPECT_FALSE(std::any_of(face1.drawings.cbegin(), face1.drawings.cend(),
                             [](const infoDwg& block) { return block.blockName == QLatin1String("BATTRECUPERO"); }));
    EXPECT_EQ(face1.length, 500.0) << "the module start is back";
}

TEST_F(RecoveryProductionTest, ProductionLengthsAlreadySetCarryTheirOwnSizes)
{
    CRecupRotativoSect& wheel = AddWheel();
    wheel.m_wheel.productionLengthsMm = {300.0, 1000.0};
    infoPannelliSezione module = Module(0);
    wheel.BuildProductionParts(module);
    ASSERT_FALSE(module.cadObjects.isEmpty());
    EXPECT_EQ(module.cadObjects[0].x2, 1000.0);
    EXPECT_EQ(module.cadObjects[0].y2 - module.cadObjects[0].y1, 300.0);
    EXPECT_EQ(wheel.m_wheel.productionLengthsMm, (std::array<double, 2>{300.0, 1000.0})) << "none was taken";
}

// --- The dampers --------------------------------------------------------------------------------------

TEST_F(RecoveryProductionTest, AVerticalUnitsRecoveryInAModuleOfItsOwnGetsNoDamperParts)
{
    offer.EditUnit().m_bVertical = true;
    CRecupRotativoSect& wheel = AddWheel();
    offer.EditUnit().m_nSplitIndex = 0;
    ASSERT_NE(wheel.GetModuleKind(), 0);
    for (CSerrandeSect* damper : {&wheel.m_outdoorDamper, &wheel.m_recircDamper, &wheel.m_exhaustDamper})
        damper->SetPosition(7);
    infoPannelliSezione module = Module(1);
    wheel.BuildRecoveryDamperParts(module);
    EXPECT_TRUE(module.cadObjects.isEmpty());
    for (CSerrandeSect* damper : {&wheel.m_outdoorDamper, &wheel.m_recircDamper, &wheel.m_exhaustDamper})
        EXPECT_EQ(damper->GetPosition(), 7);
}

// A stacked unit without upper level puts the dampers at the front, where the stack draws them:
// the wheel always, the plate only with both outer dampers at the front.
TEST_F(RecoveryProductionTest, AStackedUnitWithoutUpperLevelDrawsNoDampersAtTheFront)
{
    const struct
    {
        const char* what;
        int type;
        int outdoorExecution;
        int exhaustExecution;
        bool records;
    } cases[] = {
        {"a wheel", RotaryRecovery, -1, -1, false},
        {"a plate with both dampers at the front", PlateRecovery, 9999, 9999, false},
        {"a plate with one at the front: on the top", PlateRecovery, 9999, -1, true},
        {"a plate with none at the front: on the top", PlateRecovery, -1, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        offer.EditUnit().m_bStacked = true;
        CRecuperatoreSect& section = c.type == RotaryRecovery ? static_cast<CRecuperatoreSect&>(AddWheel())
                                                              : AddPlate();
        if (c.outdoorExecution != -1)
            section.m_outdoorDamper.SetAccessoryValue(220, c.outdoorExecution);
        if (c.exhaustExecution != -1)
            section.m_exhaustDamper.SetAccessoryValue(220, c.exhaustExecution);
        section.m_casing.damper.topExtensionMm = 55.0;
        section.m_recircDamper.SetPosition(9);
        infoPannelliSezione module = Module(1);
        section.BuildRecoveryDamperParts(module);
        EXPECT_EQ(DamperRecords(module) > 0, c.records);
        if (!c.records) {
            EXPECT_EQ(section.m_casing.damper.topExtensionMm, 0.0);
        }
        for (CSerrandeSect* damper : {&section.m_outdoorDamper, &section.m_recircDamper, &section.m_exhaustDamper})
            EXPECT_EQ(damper->GetPosition(), 1);
    }
}

// The dampers on the top of a one-level unit: the outdoor-air damper behind the start's profile,
// the exhaust-air one at L + P - A = 380 + 40 - 300 from the start.
TEST_F(RecoveryProductionTest, DampersOnTheTopWithTheirDimensions)
{
    Recording<CRecupRotativoSect>& wheel = AddWheel();
    infoPannelliSezione module = Module(1, 500.0);
    module.topValue = 1600.0;
    wheel.m_exhaustDamper.m_casing.dampers[0].layoutCode = 3;
    wheel.BuildRecoveryDamperParts(module);

    const infoSerranda& outdoor = wheel.m_outdoorDamper.m_casing.dampers[0];
    const infoSerranda& exhaust = wheel.m_exhaustDamper.m_casing.dampers[0];
    EXPECT_EQ(outdoor.drawX, P) << "from the module's own start";
    EXPECT_EQ(exhaust.drawX, 120.0);
    EXPECT_EQ(exhaust.layoutCode, 1);
    EXPECT_FALSE(wheel.m_outdoorDamper.m_casing.damper.downstream);
    EXPECT_TRUE(wheel.m_exhaustDamper.m_casing.damper.downstream);
    EXPECT_EQ(wheel.m_casing.damper.topExtensionMm, kDamperDepth);
    EXPECT_GT(DamperRecords(module), 0);
    for (const CSerrandeSect* damper : {&wheel.m_outdoorDamper, &wheel.m_exhaustDamper}) {
        const auto calls = wheel.CallsFor(*damper);
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_STREQ(calls[0].operation, "top lines");
        EXPECT_EQ(calls[0].view, 1);
        EXPECT_STREQ(calls[1].operation, "geometry");
        EXPECT_EQ(calls[1].rect, (std::array<double, 4>{-1.0, -1.0, -1.0, -1.0}));
        EXPECT_EQ(calls[1].group, 2);
        EXPECT_STREQ(calls[2].operation, "top lines");
        EXPECT_EQ(calls[2].view, 4);
    }
    EXPECT_EQ(module.length, 500.0);
    KeepPicture(module, 1, QStringLiteral("recovery-dampers-top-side.svg"));
    KeepPicture(module, 4, QStringLiteral("recovery-dampers-top-plan.svg"));
}

// The exhaust-air damper's strip ends at L + P - A + B: past the section's end P + Ls = 420 when
// it is longer along the section (B) than across it (A = 300); measured from there 50 mm above
// its top, 1600 + 160.
TEST_F(RecoveryProductionTest, TheExhaustDamperPastTheSectionsEndIsMeasuredToIt)
{
    for (const double sizeB : {400.0, 300.0, 200.0}) {
        SCOPED_TRACE(sizeB);
        offer.ClearSections();
        CRecupRotativoSect& wheel = AddWheel();
        wheel.m_exhaustDamper.m_casing.dampers[0].sizeB = sizeB;
        infoPannelliSezione module = Module(1);
        module.topValue = 1600.0;
        wheel.BuildRecoveryDamperParts(module);
        std::vector<Cad> endDimensions;
        for (const infoOggettiCad& o : module.cadObjects) {
            if (o.kind == 7 && o.y1 == 1810.0)
                endDimensions.push_back({o.view, o.kind, o.x1, o.x2, o.y1, o.y2});
        }
        if (sizeB > 300.0) {
            EXPECT_EQ(endDimensions, (std::vector<Cad>{{1, 7, 120.0 + sizeB, 420.0, 1810.0, 1810.0}}));
        } else {
            EXPECT_TRUE(endDimensions.empty());
        }
    }
}

// Option 9999 = 5455 draws no damper, but the damper is still marked as placed.
TEST_F(RecoveryProductionTest, ADamperNotDrawnGetsNoRecordsButItsPlace)
{
    Recording<CRecupRotativoSect>& wheel = AddWheel();
    for (CSerrandeSect* damper : {&wheel.m_outdoorDamper, &wheel.m_exhaustDamper}) {
        damper->SetAccessoryValue(9999, 5455);
        damper->m_casing.dampers[0].drawX = 7.0;
        damper->m_casing.dampers[0].drawWidth = 7.0;
        damper->m_casing.dampers[0].layoutCode = 3;
    }
    wheel.m_outdoorDamper.m_casing.damper.downstream = true;
    infoPannelliSezione module = Module(1);
    wheel.BuildRecoveryDamperParts(module);
    EXPECT_TRUE(module.cadObjects.isEmpty());
    EXPECT_TRUE(wheel.calls.empty());
    EXPECT_FALSE(wheel.m_outdoorDamper.m_casing.damper.downstream);
    EXPECT_TRUE(wheel.m_exhaustDamper.m_casing.damper.downstream);
    for (const CSerrandeSect* damper : {&wheel.m_outdoorDamper, &wheel.m_exhaustDamper}) {
        EXPECT_EQ(damper->m_casing.dampers[0].drawX, 0.0);
        EXPECT_EQ(damper->m_casing.dampers[0].drawWidth, 0.0);
        EXPECT_EQ(damper->m_casing.dampers[0].layoutCode, 1);
    }
}

// With option 999 = 999 the exhaust-air damper carries a second one: on the top one more damper,
// of the damper depth, stands on the first (1600 + 160) in the side elevation and in the end
// views, and the plan, seeing them one over the other, has one damper as without it. (The second
// damper was built once more above the first with its own add-on: three in the side elevation.)
TEST_F(RecoveryProductionTest, ASecondExhaustDamperOnTheTopStandsOnTheFirstOnce)
{
    constexpr double kTop = 1600.0;
    CRecupRotativoSect& wheel = AddWheel();
    wheel.m_outdoorDamper.SetAccessoryValue(9999, 5455);
    infoPannelliSezione single = Module(1);
    single.topValue = kTop;
    wheel.BuildRecoveryDamperParts(single);
    EXPECT_EQ(DamperRecordsY1(single, 1), (std::vector<double>{kTop}));

    wheel.m_exhaustDamper.SetAccessoryValue(999, 999);
    infoPannelliSezione twice = Module(1);
    twice.topValue = kTop;
    wheel.BuildRecoveryDamperParts(twice);
    for (const int view : {0, 1, 2, 3}) {
        SCOPED_TRACE(view);
        std::vector<double> strips = DamperRecordsY1(twice, view);
        std::sort(strips.begin(), strips.end());
        EXPECT_EQ(strips, (std::vector<double>{kTop, kTop + kDamperDepth}));
    }
    EXPECT_EQ(DamperRecordsY1(twice, 4), DamperRecordsY1(single, 4)) << "the plan as with one damper";
    EXPECT_EQ(wheel.m_exhaustDamper.m_casing.dampers[0].drawY1, kTop) << "the first damper placed";
    KeepPicture(twice, 1, QStringLiteral("recovery-exhaust-damper-top-second-side.svg"));
}

// The exhaust-air damper at the front of the section's far end (option 220 = 9999): its wall at
// L + 2P = 460 from the module's start, a second one (option 999) standing on it past the wall,
// 460 + 160, once in each side elevation and in the plan.
TEST_F(RecoveryProductionTest, AnExhaustDamperAtTheFrontWithASecondOneBeyondIt)
{
    Recording<CRecupRotativoSect>& wheel = AddWheel();
    wheel.m_outdoorDamper.SetAccessoryValue(9999, 5455);
    wheel.m_exhaustDamper.SetAccessoryValue(220, 9999);
    infoPannelliSezione single = Module(1, 500.0);
    wheel.BuildRecoveryDamperParts(single);
    const infoSerranda& exhaust = wheel.m_exhaustDamper.m_casing.dampers[0];
    EXPECT_EQ(exhaust.drawX, 460.0);
    EXPECT_EQ(exhaust.extraFlag, 1);
    const auto calls = wheel.CallsFor(wheel.m_exhaustDamper);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_STREQ(calls[0].operation, "lines");
    EXPECT_STREQ(calls[1].operation, "geometry");
    EXPECT_EQ(calls[1].group, 1);
    EXPECT_STREQ(calls[2].operation, "lines");
    EXPECT_EQ((std::array<double, 4>{exhaust.drawX, exhaust.drawWidth, exhaust.drawY1, exhaust.drawY2}), calls[0].rect)
        << "the placement is back after the dimensions";

    wheel.m_exhaustDamper.SetAccessoryValue(999, 999);
    infoPannelliSezione twice = Module(1, 500.0);
    wheel.BuildRecoveryDamperParts(twice);
    EXPECT_GT(DamperRecords(twice), DamperRecords(single));
    for (const int view : {1, 3, 4}) {
        SCOPED_TRACE(view);
        EXPECT_EQ(DamperBodiesX(twice, view), (std::vector<double>{460.0, 460.0 + kDamperDepth}));
    }
    EXPECT_EQ(exhaust.drawX, 460.0) << "the first damper placed";
    KeepPicture(twice, 1, QStringLiteral("recovery-exhaust-damper-front-side.svg"));
}

TEST_F(RecoveryProductionTest, WithoutDimensionsTheDampersKeepTheirRecords)
{
    for (const bool atFront : {false, true}) {
        SCOPED_TRACE(atFront ? "at the front" : "on the top");
        offer.ClearSections();
        offer.UnitCasing().m_bNoDimensions = false;
        offer.EditUnit().m_bVertical = atFront;
        Recording<CRecupRotativoSect>& wheel = AddWheel();
        // a unit without split: the section shares its module
        offer.EditUnit().m_nSplitIndex = -1;
        infoPannelliSezione with = Module(1);
        with.topValue = 1600.0;
        wheel.BuildRecoveryDamperParts(with);
        ASSERT_FALSE(wheel.calls.empty());

        wheel.calls.clear();
        offer.UnitCasing().m_bNoDimensions = true;
        infoPannelliSezione without = Module(1);
        without.topValue = 1600.0;
        wheel.BuildRecoveryDamperParts(without);
        EXPECT_TRUE(wheel.calls.empty());
        EXPECT_GT(DamperRecords(without), 0);
        EXPECT_EQ(DamperRecords(without), DamperRecords(with));
        EXPECT_FALSE(std::any_of(without.cadObjects.cbegin(), without.cadObjects.cend(),
                                 [](const infoOggettiCad& o) { return o.kind == 7 && o.sectionPos == -1; }));
    }
}

// In a unit with an upper level the one damper at the front is the one the air meets there.
TEST_F(RecoveryProductionTest, AVerticalUnitPutsOneDamperAtTheFront)
{
    const struct
    {
        const char* what;
        int type;
        int nextType;
        double heightMm;
        int front;  // 0 outdoor air, 2 exhaust air
    } cases[] = {
        {"wheel up to the limit before a junction", RotaryRecovery, Junction, 1600.0, 2},
        {"wheel up to the limit before another section", RotaryRecovery, Inspection, 1600.0, 0},
        {"wheel up to the limit closing the row", RotaryRecovery, 0, 1600.0, 0},
        {"wheel above the limit before a junction", RotaryRecovery, Junction, 2800.0, 0},
        {"wheel above the limit before another section", RotaryRecovery, Inspection, 2800.0, 2},
        {"plate before a junction", PlateRecovery, Junction, 1500.0, 0},
        {"plate before another section", PlateRecovery, Inspection, 1500.0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        offer.EditUnit().m_bVertical = true;
        auto& section = c.type == RotaryRecovery
                            ? static_cast<CRecuperatoreSect&>(AddWheel(c.nextType, c.heightMm))
                            : static_cast<CRecuperatoreSect&>(AddPlate(c.nextType));
        offer.EditUnit().m_nSplitIndex = -1;
        ASSERT_EQ(section.GetModuleKind(), 0);
        section.m_casing.damper.topExtensionMm = 55.0;
        infoPannelliSezione module = Module(1);
        section.BuildRecoveryDamperParts(module);

        CSerrandeSect& front = c.front == 0 ? section.m_outdoorDamper : section.m_exhaustDamper;
        CSerrandeSect& other = c.front == 0 ? section.m_exhaustDamper : section.m_outdoorDamper;
        EXPECT_GT(DamperRecords(module), 0);
        EXPECT_EQ(front.m_casing.dampers[0].drawY1, 100.0 + P) << "placed above the profile";
        EXPECT_EQ(other.m_casing.dampers[0].drawY1, -1.0) << "not placed";
        EXPECT_EQ(section.m_casing.damper.inletExtensionMm, kDamperDepth);
        EXPECT_EQ(section.m_casing.damper.topExtensionMm, 0.0);
        if (c.type == RotaryRecovery && c.front == 2 && c.nextType == Junction)
            KeepPicture(module, 1, QStringLiteral("recovery-damper-front-side.svg"));
    }
}

} // namespace
