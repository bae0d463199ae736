#include "sections/recovery/CRecupRotativoSect.h"

#include "app/CZEFApp.h"
#include "app/AppDatabases.h"
#include "offer/COffer.h"
#include "offer/SampleTemplates.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "platform/messages/MessageBox.h"
#include "production/infoPannelliSezione.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace SectionType;

// The program on the sample databases with a two-part unit of SAMPLE 05: supply part 800 mm
// high and 1000 mm wide at 10 800 m³/h, return part 700 mm high at 9 000 m³/h, 50 mm panels.
class RotaryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        offer.m_nIdModel = 5;
        offer.m_dWidth = 1000.0;
        offer.m_dReturnWidth = 1000.0;
        offer.m_dHeight = 800.0;
        offer.m_dReturnHeight = 700.0;
        offer.m_nAirFlow = 10800;
        offer.m_nReturnAirFlow = 9000;
        offer.m_nPanelThicknessCode = 1;
        offer.m_nProfileSeries = 1;
    }
    void TearDown() override { theApp.ExitInstance(); }

    // The wheel at the split of the unit; followed by an inspection section unless it closes it.
    CRecupRotativoSect& AddWheel(bool last = false)
    {
        auto* wheel = dynamic_cast<CRecupRotativoSect*>(offer.CreateSection(RotaryRecovery, -1));
        EXPECT_NE(wheel, nullptr);
        CBaseSect* next = last ? nullptr : offer.CreateSection(Inspection, -1);
        offer.m_nSplitIndex = 0;
        offer.RenumberSections(false);
        if (next) {
            // a neighbour with a length keeps the module open after the wheel
            next->m_bLoaded = true;
            next->GetLength();
        }
        return *wheel;
    }

    // A wheel of a diameter chosen as the selection's row `index`.
    static void Choose(CRecupRotativoSect& wheel, int diameterMm, int index = 0)
    {
        wheel.m_bLoaded = true;
        wheel.m_wheel.chosen.diameterMm = diameterMm;
        wheel.m_wheel.chosenIndex = index;
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
};

// --- A new section -------------------------------------------------------------------------------

TEST_F(RotaryTest, ANewWheelHasNoChoiceAndIsIncomplete)
{
    CRecupRotativoSect& wheel = AddWheel();
    EXPECT_EQ(wheel.GetTypeCode(), 23);
    EXPECT_EQ(wheel.m_strLayoutFile, QStringLiteral("RecRotativo.ogl"));
    EXPECT_EQ(wheel.m_nSymbolWidth, 100);
    EXPECT_EQ(wheel.m_dSetPressureDrop, 150.0);
    EXPECT_EQ(wheel.m_arrPrices.size(), 2);
    EXPECT_EQ(wheel.m_wheel.chosenIndex, -1);
    EXPECT_EQ(wheel.m_wheel.rotorType, 0);
    EXPECT_EQ(wheel.m_wheel.diametersMm, (std::array<int, 13>{}));
    EXPECT_TRUE(wheel.m_wheel.chosen.modelName.isEmpty());
    EXPECT_FALSE(wheel.IsComplete());
    EXPECT_EQ(wheel.GetLength(), -1.0);
    EXPECT_EQ(wheel.GetHeight(), 0.0);
    EXPECT_EQ(wheel.GetWeight(), 0.0);
    EXPECT_EQ(wheel.GetFormulaVariable(QStringLiteral("SELPOS")), 0.0) << "no choice";
}

// --- Dimensions ----------------------------------------------------------------------------------

TEST_F(RotaryTest, TheCasingIsLongerForWheelsOf1901To2600Millimetres)
{
    const struct
    {
        const char* what;
        int diameterMm;
        bool last;
        int profileSeries;
        double extraMm;
        double lengthMm;
    } cases[] = {
        {"1900 still short", 1900, false, 1, 0.0, 380.0},
        {"1901 long", 1901, false, 1, 0.0, 420.0},
        {"2600 long", 2600, false, 1, 0.0, 420.0},
        {"2601 short again", 2601, false, 1, 0.0, 380.0},
        {"last in its module, 40 mm profiles", 2000, true, 1, 0.0, 380.0},
        {"last in its module, 50 mm profiles", 1500, true, 2, 0.0, 330.0},
        {"an extra length", 800, false, 1, 25.0, 405.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        offer.m_nProfileSeries = qint16(c.profileSeries);
        CRecupRotativoSect& wheel = AddWheel(c.last);
        Choose(wheel, c.diameterMm);
        wheel.m_dExtraLength = c.extraMm;
        EXPECT_EQ(wheel.GetLength(), c.lengthMm);
        EXPECT_EQ(wheel.m_dLength, c.lengthMm) << "kept as the current length";
    }
}

TEST_F(RotaryTest, ProductionKeepsTheFixedLengthAndHeight)
{
    CRecupRotativoSect& wheel = AddWheel();
    Choose(wheel, 2000);
    wheel.m_dFixedLength = 455.0;
    offer.m_bProductionMode = true;
    EXPECT_EQ(wheel.GetLength(), 455.0);
    // both parts and two 50 mm panels while no fixed height is stored
    EXPECT_EQ(wheel.GetHeight(), 800.0 + 700.0 + 100.0);
    wheel.m_dFixedHeight = 1650.0;
    EXPECT_EQ(wheel.GetHeight(), 1650.0);
    EXPECT_EQ(wheel.GetDrainPanLength(), 455.0 - 80.0);
    EXPECT_EQ(wheel.GetStoredLength(), 40.0);
    wheel.m_bLoaded = false;
    EXPECT_EQ(wheel.GetLength(), -1.0) << "unloaded before all else";
}

TEST_F(RotaryTest, TheWheelSpansBothPartsAndMayStandOutOfTheWidth)
{
    CRecupRotativoSect& wheel = AddWheel();
    EXPECT_EQ(wheel.GetHeight(), 0.0) << "not loaded";
    Choose(wheel, 1000);
    EXPECT_EQ(wheel.GetHeight(), 1600.0);
    EXPECT_EQ(wheel.GetSideExtra2(), 120.0) << "1000 mm and its 120 mm casing on a 1000 mm unit";
    Choose(wheel, 880);
    EXPECT_EQ(wheel.GetSideExtra2(), 0.0) << "exactly fits";
    Choose(wheel, 800);
    EXPECT_EQ(wheel.GetSideExtra2(), 0.0);

    // the height limit of a module: above it only the profile's depth
    offer.m_nModuleSizeLimit = 1599;
    EXPECT_EQ(wheel.GetComponentDepth(nullptr, 0, nullptr), 40.0);
    offer.m_nModuleSizeLimit = 1600;
    EXPECT_EQ(wheel.GetComponentDepth(nullptr, 0, nullptr), 0.0) << "the base's depth";
}

TEST_F(RotaryTest, TheChosenWheelAnswersItsSidesWeightAndEfficiency)
{
    CRecupRotativoSect& wheel = AddWheel();
    wheel.m_wheel.chosen.side2PressureDropPa = 112.0;
    wheel.m_wheel.chosen.side3PressureDropPa = 118.0;
    wheel.m_wheel.chosen.dryEfficiencyPct = 76.4;
    wheel.m_wheel.chosen.wheelWeightKg = 143.5;
    for (const int side : {1, 4, 0})
        EXPECT_EQ(wheel.GetSidePressureDrop(side), 100000.0) << side;
    EXPECT_EQ(wheel.GetSidePressureDrop(2), 112.0);
    EXPECT_EQ(wheel.GetSidePressureDrop(3), 118.0);
    EXPECT_EQ(wheel.GetPressureDrop(), 0.0);
    EXPECT_EQ(wheel.GetThermalEfficiency(), 76.4);
    EXPECT_EQ(wheel.GetWeight(), 0.0) << "loaded but not chosen";
    Choose(wheel, 1200, 2);
    EXPECT_EQ(wheel.GetWeight(), 143.5 + wheel.GetSheetMetalWeight());
}

TEST_F(RotaryTest, EveryPanelPlaceOfTheModuleStaysEmpty)
{
    CRecupRotativoSect& wheel = AddWheel();
    infoPannelliSezione module;
    for (infoPareteSezione& face : module.faces)
        face.panels.resize(2);
    wheel.AddFrameParts(module);
    ASSERT_EQ(module.faces.size(), 6);
    for (const infoPareteSezione& face : module.faces) {
        for (const svilPann& panel : face.panels)
            EXPECT_EQ(panel.bEmpty, 1);
    }
}

// --- Choices, formulas, price ----------------------------------------------------------------------

TEST_F(RotaryTest, TheExecutionChoiceTurnsTheUnitsVerticalFlag)
{
    CRecupRotativoSect& wheel = AddWheel();
    offer.m_bVertical = true;
    wheel.OnAccessoryChanged(167, 449);
    EXPECT_FALSE(offer.m_bVertical);
    EXPECT_EQ(wheel.m_dDrawingOffset, 65.0);
    wheel.OnAccessoryChanged(167, 450);
    EXPECT_TRUE(offer.m_bVertical);
    wheel.OnAccessoryChanged(169, 449);
    EXPECT_TRUE(offer.m_bVertical) << "another kind";
    wheel.SetAccessoryValue(264, 718);
    EXPECT_TRUE(wheel.HasAccessoryOption());
    wheel.SetAccessoryValue(264, 719);
    EXPECT_FALSE(wheel.HasAccessoryOption());
}

TEST_F(RotaryTest, FormulaVariablesInAnyCase)
{
    CRecupRotativoSect& wheel = AddWheel();
    Choose(wheel, 1450, 3);
    const struct
    {
        const char* name;
        double value;
    } cases[] = {{"SELPOS", 4.0}, {"selpos", 4.0}, {"DIAM", 1450.0}, {"diamm", 1.45}, {"DiamM", 1.45},
                 {"NBELT", 1.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(wheel.GetFormulaVariable(QString::fromLatin1(c.name)), c.value) << c.name;
    wheel.SetAccessoryValue(270, 747);
    EXPECT_EQ(wheel.GetFormulaVariable(QStringLiteral("nbelt")), 2.0);
    EXPECT_EQ(wheel.GetFormulaVariable(QStringLiteral("idmac")), 5.0) << "the base's variables";
}

TEST_F(RotaryTest, TheOnePriceLineIsTheChosenWheel)
{
    CRecupRotativoSect& wheel = AddWheel();
    Choose(wheel, 1200);
    wheel.m_wheel.chosen.wheelPrice = 2417;
    wheel.BuildPriceItems();
    ASSERT_EQ(wheel.m_arrPrices.size(), 1);
    EXPECT_EQ(wheel.m_arrPrices[0].price, Currency(2417, 0));
    EXPECT_EQ(wheel.m_arrPrices[0].quantity, 1.0);
    EXPECT_TRUE(wheel.HasOwnPriceLines());
}

// --- Catalogue -----------------------------------------------------------------------------------

TEST_F(RotaryTest, MachineDataTakesTheModelsDiametersOncePerModel)
{
    CRecupRotativoSect& wheel = AddWheel();
    wheel.m_wheel.diametersMm[12] = 77;
    wheel.LoadMachineData(5);
    EXPECT_TRUE(wheel.m_bLoaded);
    EXPECT_EQ(wheel.m_nIdModelLoaded, 5);
    // SAMPLE 05's row: nine diameters from 1200 mm down by 50, then the end of the list
    EXPECT_EQ(wheel.m_wheel.diametersMm,
              (std::array<int, 13>{1200, 1150, 1100, 1050, 1000, 950, 900, 850, 800, 0, 0, 0, 77}));
    EXPECT_FALSE(wheel.GetAccessoryCount() == 0) << "the options of type 23";

    // the same model again keeps the choice; another model clears it
    wheel.m_wheel.chosenIndex = 2;
    wheel.LoadMachineData(5);
    EXPECT_EQ(wheel.m_wheel.chosenIndex, 2);
    wheel.LoadMachineData(77);
    EXPECT_EQ(wheel.m_wheel.chosenIndex, -1);
    EXPECT_TRUE(wheel.m_bLoaded) << "loaded without a row too";
    EXPECT_EQ(wheel.m_wheel.diametersMm[0], 0) << "no wheels of another model";
    EXPECT_EQ(wheel.m_dLength, 0.0);
}

TEST_F(RotaryTest, MachineDataGivesTheFlowsOfTheUnitsParts)
{
    const struct
    {
        const char* what;
        int model;                // 5 the model loaded before
        bool loading;
        double nominalM3h;        // the unit's reference flow
        double outdoorM3s, exhaustM3s;
        double outdoorAfter, exhaustAfter;
    } cases[] = {
        {"a new model takes both", 6, false, 0.0, 2.0, 2.0, 3.0, 2.5},
        {"the same model keeps typed flows", 5, false, 0.0, 2.0, 2.0, 2.0, 2.0},
        {"an exhaust flow of 0 is taken, an outdoor flow of 0 is not", 5, false, 0.0, 0.0, 0.0, 0.0, 2.5},
        {"nothing while the unit loads", 6, true, 0.0, 2.0, 2.0, 2.0, 2.0},
        {"flows of the reference flow follow the unit", 5, false, 7200.0, 2.0, 2.0, 3.0, 2.5},
        {"a flow other than the reference stays", 5, false, 7200.0, 2.0, 1.9, 3.0, 1.9},
        {"no reference flow: nothing follows", 5, false, 0.0, 2.0, 2.0, 2.0, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        CRecupRotativoSect& wheel = AddWheel();
        wheel.LoadMachineData(5);
        wheel.m_dOutdoorFlow = c.outdoorM3s;
        wheel.m_dExhaustFlow = c.exhaustM3s;
        offer.m_dSizingAirFlow = c.nominalM3h;
        offer.m_bLoading = c.loading;
        wheel.LoadMachineData(c.model);
        offer.m_bLoading = false;
        EXPECT_DOUBLE_EQ(wheel.m_dOutdoorFlow, c.outdoorAfter);
        EXPECT_DOUBLE_EQ(wheel.m_dExhaustFlow, c.exhaustAfter);
    }
}

// --- Storage ---------------------------------------------------------------------------------------

TEST_F(RotaryTest, ATemplateDatabaseWithoutWheelRowsOpensTheRecoveryTemplateWithDefaults)
{
    ASSERT_TRUE(SampleTemplates::Add());
    // a database made before the wheel had its row
    ASSERT_TRUE(appSessions().m_dbTemplate.ExecuteSQL(QStringLiteral("DELETE FROM SEZIONE_RECUP_ROTATIVO"), {}));
    CRowset units;
    ASSERT_TRUE(appSessions().m_dbTemplate.query(
        QStringLiteral("SELECT r.IDOffer, r.IDOFFERRIGHE FROM OFFERTE_RIGHE r JOIN OFFERTA_SEZIONI s "
                       "ON s.IDOfferRighe = r.IDOFFERRIGHE WHERE s.IDSezione = ? ORDER BY r.IDOFFERRIGHE"),
        {int(RotaryRecovery)}, units));
    ASSERT_TRUE(units.hasRow());
    COffer loaded;
    loaded.m_bTemplateMode = true;
    ASSERT_TRUE(loaded.LoadOffer(units.toLong(1), units.toLong(2)));
    ASSERT_TRUE(loaded.LoadUnitSections());
    const CRecupRotativoSect fresh;
    const CRecupRotativoSect* wheel = nullptr;
    for (int i = 0; i < loaded.GetSectionCount() && !wheel; ++i)
        wheel = dynamic_cast<const CRecupRotativoSect*>(loaded.GetSection(i));
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->m_wheel.chosenIndex, -1);
    EXPECT_EQ(wheel->m_dSetPressureDrop, fresh.m_dSetPressureDrop);
    EXPECT_EQ(wheel->m_dOutdoorTemp, fresh.m_dOutdoorTemp);
}

} // namespace
