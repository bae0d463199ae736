/*
 * Checks how coil sections behave within an offer: where a module ends, how long a coil is, how
 * much room its connections need, which unit figures it takes over and when it counts as complete.
 * The tests put sections into a COffer, set the unit's or the coil's fields directly, and read the
 * result from the coil, which looks up its neighbours and the unit through the offer.
 * LoadMachineData is the central call: it copies air flow and finned size into the coil and
 * decides whether an earlier rating still holds. The last test starts the application to load
 * pieces from the sample databases.
 */
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilTestUnit.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The position counts from 1, while GetSection counts from 0. The cast throws if the section is
// not a CBatteriaSect. Electric heaters and recovery coils pass it too, as the tests below use
// both through this function.
CBatteriaSect& CoilAt(COffer& offer, int position)
{
    return dynamic_cast<CBatteriaSect&>(*offer.GetSection(position - 1));
}

} // namespace

// --- Module division ----------------------------------------------------------------------------

TEST(CoilPlacement, ALongModuleEndsBeforeACoolingCoilThatFollowsACoil)
{
    // The first row meets the conditions for a break, and most of the others change one of them.
    // The module must be longer than the limit, so 2501 mm breaks and 2500 mm does not. Eight
    // sections are enough, seven are not unless the coil's own extra length is large. The next
    // section must be a cooling coil, and a humidifier or an electric heater before the coil
    // prevents the break.
    const struct
    {
        const char* what;
        std::optional<int> before;
        int next;
        int count;
        double moduleLength;
        double extraLength;
        bool breaks;
    } cases[] = {
        {"eight sections, a fan before", SectionType::Fan, SectionType::CoolingWaterCoil, 8, 2501.0, 0.0, true},
        {"the coil first in the unit", std::nullopt, SectionType::CoolingWaterCoil, 8, 2501.0, 0.0, true},
        {"seven sections", SectionType::Fan, SectionType::CoolingWaterCoil, 7, 2501.0, 0.0, false},
        {"seven sections, a coil long enough to end its module", SectionType::Fan,
         SectionType::CoolingWaterCoil, 7, 2501.0, 1900.0, true},
        {"a humidifier before", SectionType::PackHumidifier, SectionType::CoolingWaterCoil, 8, 2501.0, 0.0, false},
        {"an electric heater before", SectionType::ElectricHeater, SectionType::CoolingWaterCoil, 8, 2501.0, 0.0, false},
        {"a module as long as allowed", SectionType::Fan, SectionType::CoolingWaterCoil, 8, 2500.0, 0.0, false},
        {"a heating coil next", SectionType::Fan, SectionType::HeatingWaterCoil, 8, 2501.0, 0.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the offer, so it is destroyed after it and the configuration is in place
        // for the offer's whole life.
        ScopedSectionConfig config;
        COffer offer;
        offer.EditFigures().m_nMaxModuleLength = 2500;
        if (c.before)
            BuildSectionRow(offer, {{*c.before}, {SectionType::HeatingWaterCoil}, {c.next}, {SectionType::AbsoluteFilter}});
        else
            BuildSectionRow(offer, {{SectionType::HeatingWaterCoil}, {c.next}, {SectionType::AbsoluteFilter}});
        // With a section in front the coil under test is the second in the row, otherwise the
        // first. Module length and section count are handed to the call below and are not worked
        // out from this short row.
        CBatteriaSect& coil = CoilAt(offer, c.before ? 2 : 1);
        coil.m_dExtraLength = c.extraLength;
        EXPECT_EQ(coil.IsModuleBreakAfter(c.moduleLength, c.count), c.breaks);
    }
}

// --- Length and side extras ---------------------------------------------------------------------

// Coils of many rows need a length of their own; the module's closing profile is still taken off
// the last section of the module. The type's length is 500 mm, the profile 40 mm.
TEST(CoilPlacement, ACoilOfManyRowsTakesItsOwnLength)
{
    // Two limits apply, and the type decides which. Heating coils and condensers change to 395 mm
    // from 5 rows on, and the heating coil stays there at 9 rows. Cooling coils and evaporators
    // change to 610 mm at 9 rows. The recovery coil has both steps. A coil of few rows keeps the
    // 500 mm of its type.
    const struct
    {
        const char* what;
        int type;
        qint16 rows;
        double length;
    } cases[] = {
        {"heating coil of 4 rows", SectionType::HeatingWaterCoil, 4, 500.0},
        {"heating coil of 5 rows", SectionType::HeatingWaterCoil, 5, 395.0},
        {"heating coil of 9 rows", SectionType::HeatingWaterCoil, 9, 395.0},
        {"cooling coil of 8 rows", SectionType::CoolingWaterCoil, 8, 500.0},
        {"cooling coil of 9 rows", SectionType::CoolingWaterCoil, 9, 610.0},
        {"cooling coil of 5 rows", SectionType::CoolingWaterCoil, 5, 500.0},
        {"evaporator of 9 rows", SectionType::DirectExpansionCoil, 9, 610.0},
        {"condenser of 5 rows", SectionType::CondenserCoil, 5, 395.0},
        {"recovery coil of 5 rows", SectionType::RunAroundCoil, 5, 395.0},
        {"recovery coil of 9 rows", SectionType::RunAroundCoil, 9, 610.0},
    };
    for (const auto& c : cases) {
        for (const bool last : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (last ? ", last of its module" : ""));
            ScopedSectionConfig config;
            COffer offer;
            offer.EditUnit().m_nProfileSeries = 1;
            if (last)
                BuildSectionRow(offer, {{SectionType::AbsoluteFilter}, {c.type}});
            else
                BuildSectionRow(offer, {{SectionType::AbsoluteFilter}, {c.type}, {SectionType::AbsoluteFilter}});
            CBatteriaSect& coil = CoilAt(offer, 2);
            coil.rating.rows = c.rows;
            // Each length is tested twice. As the last section of its module a heating coil of 5
            // rows has 395 - 40 = 355 mm, and with a filter behind it the full 395 mm.
            const double expected = c.length - (last ? 40.0 : 0.0);
            EXPECT_EQ(coil.GetLength(), expected);
            // GetLength also writes its result to m_dLength, so code that reads the field after
            // the call gets the length with the profile already taken off.
            EXPECT_EQ(coil.m_dLength, expected) << "the length is kept";
        }
    }
}

// Room for the connections: the unit's deepest coil (200 mm) + 85 mm + two 40 mm profiles - the
// 50 mm panel = 315 mm, in whole tens above: 320 mm. An electric heater is no coil here.
TEST(CoilPlacement, SideExtrasFollowTheDeepestCoilOfTheUnit)
{
    ScopedSectionConfig config;
    COffer offer;
    SizeUnit(offer);
    BuildSectionRow(offer, {{SectionType::CoolingWaterCoil}, {SectionType::ElectricHeater},
                            {SectionType::RunAroundCoil}, {SectionType::HeatingWaterCoil}});
    CoilAt(offer, 1).rating.blockDepthMm = 120.0;
    // The greatest depth of the row belongs to the electric heater on purpose. If it counted, the
    // extra would be 300 + 85 + 80 - 50 = 415 mm, rounded to 420 mm, and not 320 mm.
    CoilAt(offer, 2).rating.blockDepthMm = 300.0;
    CoilAt(offer, 3).rating.blockDepthMm = 200.0;
    CoilAt(offer, 4).rating.blockDepthMm = 80.0;
    CBatteriaSect& coil = CoilAt(offer, 1);
    EXPECT_EQ(coil.GetSideExtra1(), 140.0);
    EXPECT_EQ(coil.GetSideExtra2(), 320.0);
    // The first coil's own block is 120 mm deep, but the call answers with the 200 mm of the
    // recovery coil, so this value describes the unit and not the single coil.
    EXPECT_EQ(coil.GetCoilDepth(), 200.0) << "the coil takes the deepest coil's depth";
    EXPECT_EQ(CoilAt(offer, 4).rating.blockDepthMm, 80.0) << "the other coils keep theirs";

    // 50 mm profiles and 100 mm panels: 200 + 85 + 100 - 100 = 285, so 290
    offer.EditUnit().m_nProfileSeries = 2;
    offer.EditUnit().m_nPanelThicknessCode = 2;
    EXPECT_EQ(coil.GetSideExtra2(), 290.0);
    // a whole ten is rounded up too: 205 + 85 + 100 - 100 = 290, so 300
    CoilAt(offer, 3).rating.blockDepthMm = 205.0;
    // The extra is worked out anew at each call: the deeper third coil counts at once, without
    // loading the first coil again.
    EXPECT_EQ(coil.GetSideExtra2(), 300.0);
}

// --- Unit data and completeness -----------------------------------------------------------------

// Each part has its width, face and air flow. The widths go by the 1-based position before the
// split index, the part values by the position up to it: either way the first coil here is in
// the return part.
TEST(CoilPlacement, TheCoilTakesTheAirFlowAndFinnedSizeOfItsPart)
{
    ScopedSectionConfig config;
    COffer offer;
    SizeUnit(offer);
    offer.EditUnit().m_dReturnWidth = 1100.0;
    offer.EditUnit().m_nReturnInnerHeight = 700;
    offer.EditUnit().m_nReturnAirFlow = 6000;
    // The two coils stand at positions 1 and 3 around split index 2, so both ways of counting put
    // them into the same part. The filter takes position 2, where the two ways could differ.
    BuildSectionRow(offer, {{SectionType::HeatingWaterCoil}, {SectionType::AbsoluteFilter}, {SectionType::CoolingWaterCoil}});
    offer.EditUnit().m_nSplitIndex = 2;
    CBatteriaSect& returnCoil = CoilAt(offer, 1);
    CBatteriaSect& supplyCoil = CoilAt(offer, 3);
    for (CBatteriaSect* coil : {&returnCoil, &supplyCoil}) {
        // Marks the coil as not loaded, so the call below loads the model in any case and does not
        // depend on what building the row has already done.
        coil->m_state.loaded = false;
        coil->LoadMachineData(3);
    }
    EXPECT_EQ(returnCoil.GetRowDimension(), 1100.0);
    EXPECT_EQ(returnCoil.inputs.finnedLengthMm, 1100);
    EXPECT_EQ(returnCoil.inputs.finnedHeightMm, 700);
    EXPECT_EQ(returnCoil.inputs.airFlowM3h, 6000.0);
    EXPECT_EQ(supplyCoil.GetRowDimension(), 1300.0);
    EXPECT_EQ(supplyCoil.inputs.finnedLengthMm, 1300);
    EXPECT_EQ(supplyCoil.inputs.finnedHeightMm, 900);
    EXPECT_EQ(supplyCoil.inputs.airFlowM3h, 8000.0);
    EXPECT_TRUE(supplyCoil.m_state.loaded);
    EXPECT_EQ(supplyCoil.m_catalogue.idModelLoaded, 3);
}

TEST(CoilPlacement, AChangedAirFlowVoidsTheRatingAndANewModelLoadsAgain)
{
    ScopedSectionConfig config;
    COffer offer;
    SizeUnit(offer);
    BuildSectionRow(offer, {{SectionType::CoolingWaterCoil}});
    CBatteriaSect& coil = CoilAt(offer, 1);
    coil.m_state.loaded = false;
    coil.LoadMachineData(3);
    ASSERT_TRUE(coil.m_state.loaded);

    // the same model and air flow: the rating stays
    coil.rating.rows = 6;
    // With model, air flow and valid state unchanged the call leaves the rating alone, so it may
    // be repeated without losing a result.
    coil.LoadMachineData(3);
    EXPECT_EQ(coil.rating.rows, 6);
    // the unit grows: the finned face follows without voiding the rating
    offer.EditUnit().m_dWidth = 1500.0;
    // A new width reaches the finned length but does not clear the rows. After such a change the
    // stored rating can belong to a smaller face than the one in the inputs.
    coil.LoadMachineData(3);
    EXPECT_EQ(coil.inputs.finnedLengthMm, 1500);
    EXPECT_EQ(coil.rating.rows, 6);
    // another air flow voids it
    offer.EditUnit().m_nAirFlow = 9000;
    coil.LoadMachineData(3);
    // A voided rating shows as 0 rows, which also makes a water coil incomplete until it is rated
    // again.
    EXPECT_EQ(coil.rating.rows, 0);
    EXPECT_EQ(coil.inputs.airFlowM3h, 9000.0);
    // another model voids it too
    coil.rating.rows = 6;
    coil.LoadMachineData(4);
    EXPECT_EQ(coil.rating.rows, 0);
    EXPECT_EQ(coil.m_catalogue.idModelLoaded, 4);

    // a part without finned face leaves the coil invalid
    offer.EditUnit().m_nInnerHeight = 0;
    coil.LoadMachineData(5);
    EXPECT_FALSE(coil.m_state.loaded);
    // The model number is recorded even though the load failed. Comparing numbers alone would then
    // skip the next load of model 5, so the loaded flag has to be looked at as well.
    EXPECT_EQ(coil.m_catalogue.idModelLoaded, 5);
    offer.EditUnit().m_nInnerHeight = 900;
    coil.LoadMachineData(5);
    EXPECT_TRUE(coil.m_state.loaded) << "an invalid coil loads the model again";
}

// The recovery coil marks a void rating differently from the water coil: it clears pair.rated and
// keeps its rows. While the offer loads, the flag stays set, so the stored rating survives the
// figures being filled in. The new air flow and widths are taken over in both cases.
TEST(CoilPlacement, TheRecoveryCoilKeepsItsRatingWhileTheOfferLoads)
{
    ScopedSectionConfig config;
    for (const bool loading : {false, true}) {
        SCOPED_TRACE(loading ? "loading" : "editing");
        COffer offer;
        SizeUnit(offer);
        BuildSectionRow(offer, {{SectionType::RunAroundCoil}});
        auto& coil = dynamic_cast<CBatteriaRecuperoSect&>(*offer.GetSection(0));
        coil.m_state.loaded = false;
        coil.LoadMachineData(3);
        EXPECT_TRUE(coil.m_state.loaded);
        EXPECT_EQ(coil.rating.rows, 8) << "the rows stay";
        EXPECT_EQ(coil.coilB.airFlowM3h, 8000.0);
        EXPECT_EQ(coil.coilB.finnedLengthMm, 1300.0);
        EXPECT_EQ(coil.coilB.finnedHeightMm, 900.0);

        // Set only after the first load, so both runs start from the same loaded coil and differ
        // just in the changes that follow.
        offer.EditSession().m_bLoading = loading;
        coil.pair.rated = true;
        coil.LoadMachineData(3);
        EXPECT_TRUE(coil.pair.rated) << "nothing changed";
        offer.EditUnit().m_nAirFlow = 7000;
        coil.LoadMachineData(3);
        EXPECT_EQ(coil.pair.rated, loading) << "another air flow";
        EXPECT_EQ(coil.inputs.airFlowM3h, 7000.0);
        // The editing run has just lost the flag. Setting it again lets the change of width and
        // model be judged apart from the change of air flow.
        coil.pair.rated = true;
        offer.EditUnit().m_dWidth = 1400.0;
        coil.LoadMachineData(4);
        EXPECT_EQ(coil.pair.rated, loading) << "another unit width with a new model";
        EXPECT_EQ(coil.coilB.finnedLengthMm, 1400.0);
    }
}

TEST(CoilPlacement, AWaterCoilIsCompleteWhenValidRatedAndUnflagged)
{
    // Complete means loaded, 1 to 12 rows and no status flag. The rows test both ends of the
    // range, 1 and 12 inside and 0 and 13 outside, and the last two break one other condition each
    // with a good number of rows.
    const struct
    {
        const char* what;
        bool valid;
        qint16 rows;
        quint8 status;
        bool complete;
    } cases[] = {
        {"rated with one row", true, 1, 0, true},
        {"rated with twelve rows", true, 12, 0, true},
        {"not rated", true, 0, 0, false},
        {"thirteen rows", true, 13, 0, false},
        {"not valid", false, 6, 0, false},
        {"flagged", true, 6, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        COffer offer;
        CBatteriaSect& coil = dynamic_cast<CBatteriaSect&>(*offer.CreateSection(SectionType::CoolingWaterCoil, -1));
        coil.m_state.loaded = c.valid;
        coil.rating.rows = c.rows;
        coil.SetStatusFlag(c.status);
        EXPECT_EQ(coil.IsComplete(), c.complete);
    }
}

TEST(CoilPlacement, ARecoveryCoilIsCompleteWhenItsPairIsRatedAndPriced)
{
    // Builds a new coil that just meets the conditions, with the face velocity exactly at its
    // limit. Each row below changes a fresh one, so no change carries over to the next row.
    const auto complete = [] {
        auto coil = std::make_unique<CBatteriaRecuperoSect>();
        coil->m_state.loaded = true;
        coil->pair.rated = true;
        coil->pairInputs.role = 0;
        coil->rating.faceVelocityMs = 2.5;
        coil->velocityCheck.limitMs = 2.5;
        coil->rating.libraryPrice = 1200.0;
        return coil;
    };
    // Without this check the rows that expect false would prove little, as the coil might be
    // incomplete for some other reason.
    EXPECT_TRUE(complete()->IsComplete());
    const struct
    {
        const char* what;
        // A plain function pointer, so the lambdas in the table must not capture anything. They
        // work only on the coil passed to them.
        void (*change)(CBatteriaRecuperoSect&);
        bool complete;
    } cases[] = {
        {"not valid", [](CBatteriaRecuperoSect& c) { c.m_state.loaded = false; }, false},
        {"not rated", [](CBatteriaRecuperoSect& c) { c.pair.rated = false; }, false},
        {"no role", [](CBatteriaRecuperoSect& c) { c.pairInputs.role = 2; }, false},
        {"in the exhaust air", [](CBatteriaRecuperoSect& c) { c.pairInputs.role = 1; }, true},
        {"too fast", [](CBatteriaRecuperoSect& c) { c.rating.faceVelocityMs = 2.51; }, false},
        {"too fast, limit waived", [](CBatteriaRecuperoSect& c) { c.rating.faceVelocityMs = 2.51; c.velocityCheck.waived = true; }, true},
        {"no price", [](CBatteriaRecuperoSect& c) { c.rating.libraryPrice = 0.0; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto coil = complete();
        c.change(*coil);
        EXPECT_EQ(coil->IsComplete(), c.complete);
    }
}

TEST(CoilPlacement, CoilsStandInNoStraightPassageAndWidenTheDrainPanByTheProfile)
{
    COffer offer;
    CBatteriaSect& coil = dynamic_cast<CBatteriaSect&>(*offer.CreateSection(SectionType::HeatingWaterCoil, -1));
    EXPECT_FALSE(coil.IsTypeEligible());
    offer.EditUnit().m_nProfileSeries = 1;
    // The drain pan is 20 mm wider than the profile: 40 + 20 = 60 mm for series 1, and 50 + 20 =
    // 70 mm for series 2 below. The unit is read at each call, so the change needs no new load.
    EXPECT_EQ(coil.GetDrainPanWidth(), 60.0);
    offer.EditUnit().m_nProfileSeries = 2;
    EXPECT_EQ(coil.GetDrainPanWidth(), 70.0);
    coil.rating.designation = QStringLiteral("P3012-4R-1");
    EXPECT_EQ(coil.GetDesignation(), u"P3012-4R-1");
}

// On the sample model a cooling water coil loads the pieces of its type for every model and for
// that model, and the pieces of every type for that model, in catalogue order.
TEST(CoilPlacement, ACoolingCoilOnTheSampleModelLoadsItsSheetMetalPieces)
{
    // Declared first and so destroyed last, after the message capture that follows it.
    TestWorkingFolder folder;
    ZEF_REQUIRE_DATABASES(folder);
    platform::MessageCapture capture;
    ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
    {
        // The inner block ends the offer and its sections before ExitInstance is called, so none
        // of them outlives the running application.
        COffer offer;
        SizeUnit(offer);
        offer.EditUnit().m_nIdModel = 3;
        CBaseSect* coil = offer.CreateSection(SectionType::CoolingWaterCoil, -1);
        coil->LoadMachineData(3);
        QStringList pieces;
        for (const CQuotaLamiera& piece : coil->m_price.sheetMetal)
            pieces << piece.description;
        // The pieces are joined into one text, so a missing, extra or misplaced piece fails the
        // same comparison, and the message shows the whole list.
        EXPECT_EQ(pieces.join(u'|'), QStringLiteral("Drip tray (sample)|Coil partition (sample)|"
                                                    "Coil connection flange (sample)|Cover (sample)"));
    }
    theApp.ExitInstance();
}
