/*
 * Tests the rotary heat exchanger section from creation to storage, on the sample databases and a
 * unit of two parts. Most tests add a wheel through the fixture, give it a choice by hand or load
 * its model's data, and then read back dimensions, weight, prices, texts, grids or a recorded
 * drawing. Loading a new model clears the choice and takes the unit's flows, so a sample choice
 * has to come after it. The last tests open stored templates instead, to check defaults, the
 * layout of the two decks, the flows and the damper sizes.
 */
#include "sections/recovery/CRecupRotativoSect.h"

#include "app/CZEFApp.h"
#include "app/AppDatabases.h"
#include "offer/COffer.h"
#include "offer/SampleTemplates.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "app/AppGlobals.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridPrinter.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "support/ScopedLocale.h"
#include "support/RecordingPaintDevice.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"
#include "production/infoPannelliSezione.h"
#include "sections/recovery/SampleRotaryUnit.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <functional>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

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
        // A fatal failure here keeps GoogleTest from running the test body, though TearDown still
        // runs. The captured message texts are printed because they tell why the start failed.
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        SetSampleRotaryUnit(offer, 10800, 9000);
    }
    void TearDown() override { theApp.ExitInstance(); }

    // The wheel at the split of the unit; followed by an inspection section unless it closes it.
    CRecupRotativoSect& AddWheel(bool last = false)
    {
        auto* wheel = dynamic_cast<CRecupRotativoSect*>(offer.CreateSection(RotaryRecovery, -1));
        EXPECT_NE(wheel, nullptr);
        CBaseSect* next = last ? nullptr : offer.CreateSection(Inspection, -1);
        // Index 0 is right because the wheel is the first section created. A test that adds a
        // wheel per case therefore calls ClearSections first; a second wheel behind an old one
        // would not stand at the split.
        offer.EditUnit().m_nSplitIndex = 0;
        offer.RenumberSections(false);
        if (next) {
            // a neighbour with a length keeps the module open after the wheel
            next->m_state.loaded = true;
            next->GetLength();
        }
        return *wheel;
    }

    // A wheel of a diameter chosen as the selection's row `index`.
    static void Choose(CRecupRotativoSect& wheel, int diameterMm, int index = 0)
    {
        // Sets the loaded flag by hand, so dimensions can be tested without reading a catalogue
        // row. The index counts from 0, while the formula variable SELPOS gives the index plus 1.
        wheel.m_state.loaded = true;
        wheel.m_wheel.chosen.diameterMm = diameterMm;
        wheel.m_wheel.chosenIndex = index;
    }


    // A chosen sample wheel of 1200 mm whose every printed value tells its rounding apart.
    static void ChooseSampleWheel(CRecupRotativoSect& wheel)
    {
        // Call this after LoadMachineData, not before: loading a model that is new to the section
        // sets the chosen index back to -1 and replaces the two design flows set below with those
        // of the unit.
        Choose(wheel, 1200, 1);
        sRecup& chosen = wheel.m_wheel.chosen;
        chosen.modelName = QStringLiteral("RRH-1200 (sample)");
        chosen.side2PressureDropPa = 112.4;
        chosen.side3PressureDropPa = 118.6;
        chosen.libraryValue2 = 112.4;
        chosen.libraryValue9 = 118.6;
        chosen.libraryValue5 = 71.84;
        chosen.libraryValue22 = 2.63;
        chosen.libraryValue38 = 2.41;
        chosen.libraryValue35 = 180.5;
        chosen.dryEfficiencyPct = 76.43;
        chosen.firstPowerKw = 45.26;
        chosen.secondPowerKw = 38.94;
        chosen.supplyTempC = 12.3;
        chosen.exhaustLeavingTempC = 1.7;
        chosen.supplyRhPct = 38.24;
        chosen.exhaustLeavingRhPct = 92.45;
        chosen.wheelPrice = 2417;
        chosen.wheelWeightKg = 143.5;
        // The section keeps flows in m³/s and the unit in m³/h. 10000 / 3600 is 2.7778, printed as
        // 2.78, which differs from the 3.0 that the unit's own 10800 m³/h would give.
        wheel.m_design.outdoorFlowM3s = 10000.0 / 3600.0;
        wheel.m_design.exhaustFlowM3s = 9000.0 / 3600.0;
        wheel.m_design.outdoorTempC = -12.35;
        wheel.m_design.exhaustTempC = 21.5;
    }

    static QString Code(CRecupRotativoSect& wheel, int code)
    {
        QString text;
        wheel.GetTechnicalDescription(0, QStringLiteral("/v%1").arg(code), text);
        return text;
    }

    // Members are destroyed in reverse order, so the offer goes before the working folder and the
    // message capture. TearDown runs ahead of that, so the offer still exists while the
    // application shuts down.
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
    EXPECT_EQ(wheel.m_symbol.widthPct, 100);
    EXPECT_EQ(wheel.m_design.maxPressureDropPa, 150.0);
    // A new section starts with two price lines; BuildPriceItems replaces them with a single one
    // for the chosen wheel.
    EXPECT_EQ(wheel.m_price.lines.size(), 2);
    EXPECT_EQ(wheel.m_wheel.chosenIndex, -1);
    EXPECT_EQ(wheel.m_wheel.rotorType, 0);
    EXPECT_EQ(wheel.m_wheel.diametersMm, (std::array<int, 13>{}));
    EXPECT_TRUE(wheel.m_wheel.chosen.modelName.isEmpty());
    EXPECT_FALSE(wheel.IsComplete());
    // A length of -1 means the section is not loaded. It is a marker, not a size, unlike the 0
    // that height and weight give in the same state.
    EXPECT_EQ(wheel.GetLength(), -1.0);
    EXPECT_EQ(wheel.GetHeight(), 0.0);
    EXPECT_EQ(wheel.GetWeight(), 0.0);
    EXPECT_EQ(wheel.GetFormulaVariable(QStringLiteral("SELPOS")), 0.0) << "no choice";
}

// --- Dimensions ----------------------------------------------------------------------------------

TEST_F(RotaryTest, TheCasingIsLongerForWheelsOf1901To2600Millimetres)
{
    // The casing is 380 mm long, or 420 mm for diameters from 1901 to 2600. Closing the module
    // takes off one profile depth: 420 - 40 = 380 for the 2000 mm wheel in series 1, and 380 - 50
    // = 330 for the 1500 mm wheel in series 2. An extra length is added on top, 380 + 25 = 405.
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
        offer.EditUnit().m_nProfileSeries = qint16(c.profileSeries);
        CRecupRotativoSect& wheel = AddWheel(c.last);
        Choose(wheel, c.diameterMm);
        wheel.m_dExtraLength = c.extraMm;
        EXPECT_EQ(wheel.GetLength(), c.lengthMm);
        // GetLength also writes its result to m_dLength, so reading the length changes the
        // section.
        EXPECT_EQ(wheel.m_dLength, c.lengthMm) << "kept as the current length";
    }
}

TEST_F(RotaryTest, ProductionKeepsTheFixedLengthAndHeight)
{
    CRecupRotativoSect& wheel = AddWheel();
    Choose(wheel, 2000);
    // In production mode the stored 455 mm replaces the 420 mm that a 2000 mm wheel would
    // otherwise get from its diameter.
    wheel.m_casing.fixedLengthMm = 455.0;
    offer.EditSession().m_bProductionMode = true;
    EXPECT_EQ(wheel.GetLength(), 455.0);
    // both parts and two 50 mm panels while no fixed height is stored
    EXPECT_EQ(wheel.GetHeight(), 800.0 + 700.0 + 100.0);
    // A stored height takes the place of the computed sum, so the answer moves from 1600 to 1650.
    wheel.m_casing.fixedHeightMm = 1650.0;
    EXPECT_EQ(wheel.GetHeight(), 1650.0);
    EXPECT_EQ(wheel.GetDrainPanLength(), 455.0 - 80.0);
    EXPECT_EQ(wheel.GetStoredLength(), 40.0);
    wheel.m_state.loaded = false;
    EXPECT_EQ(wheel.GetLength(), -1.0) << "unloaded before all else";
}

TEST_F(RotaryTest, TheWheelSpansBothPartsAndMayStandOutOfTheWidth)
{
    CRecupRotativoSect& wheel = AddWheel();
    EXPECT_EQ(wheel.GetHeight(), 0.0) << "not loaded";
    Choose(wheel, 1000);
    EXPECT_EQ(wheel.GetHeight(), 1600.0);
    // The overhang is diameter + 120 - unit width, cut off at 0: 1000 + 120 - 1000 = 120, then 880
    // gives exactly 0, and 800 gives 0 rather than -80.
    EXPECT_EQ(wheel.GetSideExtra2(), 120.0) << "1000 mm and its 120 mm casing on a 1000 mm unit";
    Choose(wheel, 880);
    EXPECT_EQ(wheel.GetSideExtra2(), 0.0) << "exactly fits";
    Choose(wheel, 800);
    EXPECT_EQ(wheel.GetSideExtra2(), 0.0);

    // the height limit of a module: above it only the profile's depth
    offer.UnitCasing().m_nModuleSizeLimit = 1599;
    EXPECT_EQ(wheel.GetComponentDepth(nullptr, 0, nullptr), 40.0);
    offer.UnitCasing().m_nModuleSizeLimit = 1600;
    EXPECT_EQ(wheel.GetComponentDepth(nullptr, 0, nullptr), 0.0) << "the base's depth";
}

TEST_F(RotaryTest, TheChosenWheelAnswersItsSidesWeightAndEfficiency)
{
    CRecupRotativoSect& wheel = AddWheel();
    wheel.m_wheel.chosen.side2PressureDropPa = 112.0;
    wheel.m_wheel.chosen.side3PressureDropPa = 118.0;
    wheel.m_wheel.chosen.dryEfficiencyPct = 76.4;
    wheel.m_wheel.chosen.wheelWeightKg = 143.5;
    // Sides 2 and 3 carry the two air streams' drops. The other sides tried answer 100000 even
    // though both drops are set, and GetPressureDrop, which takes no side, answers 0.
    for (const int side : {1, 4, 0})
        EXPECT_EQ(wheel.GetSidePressureDrop(side), 100000.0) << side;
    EXPECT_EQ(wheel.GetSidePressureDrop(2), 112.0);
    EXPECT_EQ(wheel.GetSidePressureDrop(3), 118.0);
    EXPECT_EQ(wheel.GetPressureDrop(), 0.0);
    EXPECT_EQ(wheel.GetThermalEfficiency(), 76.4);
    // The weight is already stored in the chosen record, yet the answer stays 0 until Choose marks
    // the section loaded and sets an index. After that the sheet metal's weight is added to the
    // wheel's own.
    EXPECT_EQ(wheel.GetWeight(), 0.0) << "loaded but not chosen";
    Choose(wheel, 1200, 2);
    EXPECT_EQ(wheel.GetWeight(), 143.5 + wheel.GetSheetMetalWeight());
}

// The wheel's own casing closes a unit of one level where it stands; in a unit of two levels it
// stands inside a module of its own through both decks, which keeps its panels.
TEST_F(RotaryTest, EveryPanelPlaceOfTheModuleStaysEmptyInAUnitOfOneLevel)
{
    CRecupRotativoSect& wheel = AddWheel();
    for (const bool twoLevels : {false, true}) {
        offer.EditUnit().m_bVertical = twoLevels;
        // A fresh module for each pass keeps the marks made for one level from showing up in the
        // two-level pass. The faces get two panels apiece, because AddFrameParts can mark only
        // panels that are there.
        infoPannelliSezione module;
        for (infoPareteSezione& face : module.faces)
            face.panels.resize(2);
        wheel.AddFrameParts(module);
        ASSERT_EQ(module.faces.size(), 6);
        for (const infoPareteSezione& face : module.faces) {
            for (const svilPann& panel : face.panels)
                EXPECT_EQ(panel.bEmpty, twoLevels ? 0 : 1) << twoLevels;
        }
    }
}

// --- Choices, formulas, price ----------------------------------------------------------------------

TEST_F(RotaryTest, TheExecutionChoiceTurnsTheUnitsVerticalFlag)
{
    CRecupRotativoSect& wheel = AddWheel();
    // Starts from true so that the change to false by value 449 can be seen; value 450 then turns
    // it back.
    offer.EditUnit().m_bVertical = true;
    wheel.OnAccessoryChanged(167, 449);
    EXPECT_FALSE(offer.Unit().m_bVertical);
    EXPECT_EQ(wheel.m_symbol.drawingOffset, 65.0);
    wheel.OnAccessoryChanged(167, 450);
    EXPECT_TRUE(offer.Unit().m_bVertical);
    // Passes 449, the value that cleared the flag for kind 167, so a handler that looked at the
    // value alone would fail here.
    wheel.OnAccessoryChanged(169, 449);
    EXPECT_TRUE(offer.Unit().m_bVertical) << "another kind";
    wheel.SetAccessoryValue(264, 718);
    EXPECT_TRUE(wheel.HasAccessoryOption());
    wheel.SetAccessoryValue(264, 719);
    EXPECT_FALSE(wheel.HasAccessoryOption());
}

TEST_F(RotaryTest, FormulaVariablesInAnyCase)
{
    CRecupRotativoSect& wheel = AddWheel();
    Choose(wheel, 1450, 3);
    // SELPOS is the index plus 1, so 3 gives 4. DIAM is in millimetres and DIAMM in metres, 1450 /
    // 1000 = 1.45. The names are matched without regard to case, and NBELT is 1 until kind 270
    // gets the value 747.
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
    // A name the wheel does not answer itself goes on to the base class, which gives the model
    // number here.
    EXPECT_EQ(wheel.GetFormulaVariable(QStringLiteral("idmac")), 5.0) << "the base's variables";
}

TEST_F(RotaryTest, TheOnePriceLineIsTheChosenWheel)
{
    CRecupRotativoSect& wheel = AddWheel();
    Choose(wheel, 1200);
    wheel.m_wheel.chosen.wheelPrice = 2417;
    wheel.BuildPriceItems();
    ASSERT_EQ(wheel.m_price.lines.size(), 1);
    EXPECT_EQ(wheel.m_price.lines[0].price, Currency(2417, 0));
    EXPECT_EQ(wheel.m_price.lines[0].quantity, 1.0);
    EXPECT_TRUE(wheel.HasOwnPriceLines());
}

// --- Catalogue -----------------------------------------------------------------------------------

TEST_F(RotaryTest, MachineDataTakesTheModelsDiametersOncePerModel)
{
    CRecupRotativoSect& wheel = AddWheel();
    // A marker in the last slot. It survives the load, which shows that reading stops at the end
    // of the model's list and leaves the slots behind it as they were.
    wheel.m_wheel.diametersMm[12] = 77;
    wheel.LoadMachineData(5);
    EXPECT_TRUE(wheel.m_state.loaded);
    EXPECT_EQ(wheel.m_catalogue.idModelLoaded, 5);
    // SAMPLE 05's row: nine diameters from 1200 mm down by 50, then the end of the list
    EXPECT_EQ(wheel.m_wheel.diametersMm,
              (std::array<int, 13>{1200, 1150, 1100, 1050, 1000, 950, 900, 850, 800, 0, 0, 0, 77}));
    EXPECT_EQ(wheel.GetAccessoryValue(254), 675) << "the options of type 23";
    EXPECT_EQ(wheel.GetAccessoryValue(274), 8770);
    ASSERT_EQ(wheel.m_price.sheetMetal.size(), 1);
    EXPECT_EQ(wheel.m_price.sheetMetal[0].description, QStringLiteral("Wheel casing brace (sample)"));

    // the same model again keeps the choice; another model clears it
    wheel.m_wheel.chosenIndex = 2;
    wheel.LoadMachineData(5);
    EXPECT_EQ(wheel.m_wheel.chosenIndex, 2);
    // Model 77 has no wheels. The first diameter becomes 0, which ends the list at once, and the
    // section still counts as loaded.
    wheel.LoadMachineData(77);
    EXPECT_EQ(wheel.m_wheel.chosenIndex, -1);
    EXPECT_TRUE(wheel.m_state.loaded) << "loaded without a row too";
    EXPECT_EQ(wheel.m_wheel.diametersMm[0], 0) << "no wheels of another model";
    EXPECT_EQ(wheel.m_dLength, 0.0);
}

TEST_F(RotaryTest, MachineDataGivesTheFlowsOfTheUnitsParts)
{
    // The unit's flows are 10800 / 3600 = 3.0 and 9000 / 3600 = 2.5 m³/s. A wheel flow is replaced
    // by them when the model is new or when it equals the reference flow: 7200 / 3600 = 2.0
    // matches 2.0 but not 1.9. The two flows are judged separately, so one can follow the unit
    // while the other stays.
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
        // This first load makes model 5 the known one, so a case with model 5 tests a repeated
        // load. It also fills in the unit's flows, which is why the case's own flows are set after
        // it.
        wheel.LoadMachineData(5);
        wheel.m_design.outdoorFlowM3s = c.outdoorM3s;
        wheel.m_design.exhaustFlowM3s = c.exhaustM3s;
        offer.EditUnit().m_dSizingAirFlow = c.nominalM3h;
        // The loading flag covers just the load under test and is cleared straight after it, so
        // the next case's preparing load is not held back.
        offer.EditSession().m_bLoading = c.loading;
        wheel.LoadMachineData(c.model);
        offer.EditSession().m_bLoading = false;
        EXPECT_DOUBLE_EQ(wheel.m_design.outdoorFlowM3s, c.outdoorAfter);
        EXPECT_DOUBLE_EQ(wheel.m_design.exhaustFlowM3s, c.exhaustAfter);
    }
}

// --- Texts ---------------------------------------------------------------------------------------

TEST_F(RotaryTest, TheTooltipShowsBothSideDrops)
{
    CRecupRotativoSect& wheel = AddWheel();
    ChooseSampleWheel(wheel);
    // GetWeight adds the sheet metal to the wheel. With the list emptied the text shows the
    // wheel's 143.5 kg alone.
    wheel.m_price.sheetMetal.clear();
    QString text;
    wheel.GetTooltipText(text);
    // 1000 mm and a 50 mm panel wide, both parts and two panels high, the short casing
    EXPECT_EQ(text, QStringLiteral("Rotary heat exchanger\nDimensions: 1050X1600x380 mm\nWeight: 143.5 kg\nPD 112-119 Pa"));
    // The locale changes the decimal sign of the weight to a comma, while the words stay English.
    const ScopedLocale italian("it_IT");
    wheel.GetTooltipText(text);
    EXPECT_EQ(text, QStringLiteral("Rotary heat exchanger\nDimensions: 1050X1600x380 mm\nWeight: 143,5 kg\nPD 112-119 Pa"));
}

// The covers list each section's description line: the wheel has one before and after its choice.
TEST_F(RotaryTest, TheCoversDescriptionLineNamesTheWheelAndItsChoice)
{
    CRecupRotativoSect& wheel = AddWheel();
    QStringList lines;
    wheel.GetExtraDescription(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("Rotary heat exchanger")});
    ChooseSampleWheel(wheel);
    lines.clear();
    wheel.GetExtraDescription(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("Rotary heat exchanger RRH-1200 (sample), dry efficiency 76.4 %")});
}

TEST_F(RotaryTest, DataSheetCodesOfTheDesignAndTheChosenWheel)
{
    CRecupRotativoSect& wheel = AddWheel();
    wheel.LoadMachineData(5);
    ChooseSampleWheel(wheel);
    // Codes 4 and 10 print design values that ChooseSampleWheel does not set, so they show what
    // the section had before. Code 27 subtracts the printed powers: 45.3 - 38.9 = 6.4, where the
    // unrounded 45.26 - 38.94 = 6.32 would print 6.3. That way the sheet adds up for its reader.
    const struct
    {
        int code;
        const char* text;
    } cases[] = {
        {2, "2.78"}, {3, "-12.35"}, {4, "80"}, {5, "12.3"}, {6, "112"}, {7, "45.3"}, {8, "2.50"},
        {9, "21.5"}, {10, "30"}, {11, "1.7"}, {12, "119"}, {13, "71.8"}, {17, "RRH-1200 (sample)"},
        {20, "38.2"}, {21, "92.5"}, {22, "112"}, {23, "119"}, {24, "2.6"}, {25, "2.4"}, {26, "38.9"},
        // the powers as printed, 45.3 - 38.9, not 6.32
        {27, "6.4"},
        // rounded half away from zero before printing
        {28, "181"}, {57, "76.4"}, {99, " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Code(wheel, c.code), QString::fromUtf8(c.text)) << c.code;
    EXPECT_TRUE(Code(wheel, 14).startsWith(QStringLiteral("Casing:"))) << "the base's codes";
}

TEST_F(RotaryTest, DataSheetLinesOfTheWheelsChoices)
{
    CRecupRotativoSect& wheel = AddWheel();
    wheel.LoadMachineData(5);
    // Code 608 sorts the rotor choices into two texts, code 18 marks the moisture-recovering ones,
    // and codes 19 and 93256 depend on kinds 169 and 273. Where a line does not apply the answer
    // is a single blank, not an empty string.
    const struct
    {
        const char* what;
        int kind, value, code;
        const char* text;
    } cases[] = {
        {"aluminium rotor", 254, 675, 608, "Condensation rotor of aluminium"},
        {"epoxy-coated rotor", 254, 736, 608, "Condensation rotor of aluminium"},
        {"seawater-resistant rotor", 254, 735, 608, "Condensation rotor of aluminium"},
        {"stainless casing", 254, 677, 608, "Rotor of special execution"},
        {"hygroscopic", 254, 737, 608, "Rotor of special execution"},
        {"hygroscopic", 254, 737, 18, "Hygroscopic rotor: recovers moisture as well as heat"},
        {"desiccant", 254, 738, 18, "Hygroscopic rotor: recovers moisture as well as heat"},
        {"hygroscopic coated", 254, 99999, 18, "Hygroscopic rotor: recovers moisture as well as heat"},
        {"desiccant high capacity", 254, 740, 18, "Hygroscopic rotor: recovers moisture as well as heat"},
        {"coated, stainless casing", 254, 741, 18, " "},
        {"with speed regulator", 169, 455, 19, "Speed regulator for the rotor drive"},
        {"without speed regulator", 169, 456, 19, " "},
        {"with purge sector", 273, 769, 93256, "Purge sector against carry-over of exhaust air"},
        {"without purge sector", 273, 768, 93256, " "},
    };
    // One wheel serves all the rows, so choices pile up. That does no harm because a row sets its
    // own kind just before reading the code that depends on it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wheel.SetAccessoryValue(c.kind, c.value);
        EXPECT_EQ(Code(wheel, c.code), QString::fromUtf8(c.text)) << c.code;
    }

    // 1001 to 1999 print the choice of kind code - 1000
    wheel.SetAccessoryValue(254, 737);
    QString text;
    wheel.ExpandTextCode(0, QStringLiteral("/d1254"), text);
    EXPECT_EQ(text, QStringLiteral("Hygroscopic rotor (sample)"));
    wheel.ExpandTextCode(0, QStringLiteral("/d70000"), text);
    EXPECT_EQ(text, QStringLiteral("Wheel section length (mm)")) << "a printed text";
}

TEST_F(RotaryTest, TheDetailBlockNamesTheFactorThePriceTook)
{
    // The change from Kc to Ks falls above 2500 mm and no later than 2550 mm. This is a different
    // limit from the 2600 mm at which the casing becomes short again.
    const struct
    {
        int diameterMm;
        const char* factor;
        const char* value;
    } cases[] = {{2500, "Factor Kc", " 1.1"}, {2550, "Factor Ks", " 1.25"}, {2601, "Factor Ks", " 1.25"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diameterMm);
        offer.ClearSections();
        CRecupRotativoSect& wheel = AddWheel();
        wheel.LoadMachineData(5);
        ChooseSampleWheel(wheel);
        // Replaces the 1200 mm of the sample wheel after the call above, which would otherwise
        // overwrite the case's diameter.
        wheel.m_wheel.chosen.diameterMm = c.diameterMm;
        wheel.SetAccessoryValue(254, 740);
        wheel.SetAccessoryValue(169, 455);
        wheel.BuildPriceItems();
        CCoreGrid grid;
        grid.SetColCount(30);
        // Two rows stand in the grid beforehand. The block adds its five below them, so it starts
        // at row 3 and the grid ends at 2 + 5 = 7 rows.
        grid.InsertRows(1, 2);
        wheel.FillDetailGrid(grid);
        ASSERT_EQ(grid.GetRowCount(), 7);
        EXPECT_EQ(grid.GetValueRowCol(3, 3), QStringLiteral("Model"));
        EXPECT_EQ(grid.GetValueRowCol(3, 11), QStringLiteral("RRH-1200 (sample)"));
        EXPECT_EQ(grid.GetValueRowCol(3, 26),
                  QStringLiteral("Ke x Kc/Ks x pe = € ") + FormatCurrency(Currency(2417, 0)));
        EXPECT_EQ(grid.GetValueRowCol(4, 3), QStringLiteral("Factor Ke"));
        // the sample SCONTI row: Ke 0.95, Kc 1.10, Ks 1.25
        EXPECT_EQ(grid.GetValueRowCol(4, 26), QStringLiteral(" 0.95"));
        EXPECT_EQ(grid.GetValueRowCol(5, 3), QString::fromLatin1(c.factor));
        EXPECT_EQ(grid.GetValueRowCol(5, 26), QString::fromLatin1(c.value));
        EXPECT_EQ(grid.GetValueRowCol(6, 3), QStringLiteral("Hygroscopic"));
        EXPECT_EQ(grid.GetValueRowCol(7, 3), QStringLiteral("With speed regulator"));
    }
    // ClearSections ran in each pass, so section 0 is the wheel of the last case. This grid starts
    // without rows, which moves the block up by two: the rotor line goes from row 6 to 4 and the
    // regulator line from 7 to 5.
    CRecupRotativoSect& plain = dynamic_cast<CRecupRotativoSect&>(*offer.GetSection(0));
    plain.SetAccessoryValue(254, 675);
    plain.SetAccessoryValue(169, 456);
    CCoreGrid grid;
    grid.SetColCount(30);
    plain.FillDetailGrid(grid);
    EXPECT_EQ(grid.GetValueRowCol(4, 3), QStringLiteral("standard"));
    EXPECT_EQ(grid.GetValueRowCol(5, 3), QStringLiteral("Without speed regulator"));
}

TEST_F(RotaryTest, TheGeneralBlockTakesTheWheelsLabelsAndWidth)
{
    CRecupRotativoSect& wheel = AddWheel();
    wheel.LoadMachineData(5);
    ChooseSampleWheel(wheel);
    CCoreGrid grid;
    grid.SetColCount(40);
    wheel.FillGeneralDataGrid(grid);
    ASSERT_EQ(grid.GetRowCount(), 7);
    EXPECT_EQ(grid.GetValueRowCol(2, 3), QStringLiteral("Wheel section length (mm)"));
    EXPECT_EQ(grid.GetValueRowCol(3, 3), QStringLiteral("Wheel section width x height (mm)"));
    // 1000 mm of unit, 320 mm of a 1200 mm wheel's casing beyond it, a 50 mm panel
    EXPECT_EQ(grid.GetValueRowCol(3, 13), QStringLiteral("1370.0 x 1600.0"));
}

TEST_F(RotaryTest, TheDataSheetIsFilledForASampleWheel)
{
    const QString previousPath = theApp.m_strReportPath;
    // The report path belongs to the application and outlives the test, so the old value is kept
    // and put back once the template has been loaded and filled.
    theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    CRecupRotativoSect& wheel = AddWheel();
    wheel.LoadMachineData(5);
    ChooseSampleWheel(wheel);
    wheel.SetAccessoryValue(254, 737);
    ASSERT_TRUE(wheel.LoadGridTemplate());
    // Replaces the codes in the template's cells by the wheel's texts. The model data, the sample
    // choice and the rotor option have to be set before this, because the cells are not filled
    // again.
    wheel.ApplyGridCellCodes(nullptr);
    theApp.m_strReportPath = previousPath;

    const CCoreGrid& sheet = wheel.m_gridDataSheet;
    QStringList cells;
    for (int row = 1; row <= sheet.GetRowCount(); ++row) {
        for (int col = 1; col <= sheet.GetColCount(); ++col)
            cells << sheet.GetValueRowCol(row, col);
    }
    for (const char* expected : {"Rotary heat exchanger", "Outdoor air", "2.78", "2.50", "-12.35", "RRH-1200 (sample)",
                                 "76.4", "Hygroscopic rotor (sample)",
                                 "Hygroscopic rotor: recovers moisture as well as heat"})
        EXPECT_TRUE(cells.contains(QString::fromUtf8(expected))) << expected;
    // No speed regulator was chosen, so that line has nothing to print and is absent from the
    // filled sheet.
    EXPECT_FALSE(cells.contains(QStringLiteral("Speed regulator for the rotor drive"))) << "its row went";
    // Codes begin with a slash, so a cell that still does was not replaced.
    for (const QString& cell : cells)
        EXPECT_FALSE(cell.startsWith(QLatin1Char('/'))) << qPrintable(cell);

    GridPrinter printer(sheet);
    QString error;
    ASSERT_TRUE(printer.PrintToPdf(TestArtefactPath(QStringLiteral("rotary-data-sheet.pdf")), &error))
        << qPrintable(error);
    const QImage page = printer.PageImage(0, 96);
    ASSERT_FALSE(page.isNull());
    ASSERT_TRUE(page.save(TestArtefactPath(QStringLiteral("rotary-data-sheet.png"))));
}

// --- Drawing -------------------------------------------------------------------------------------

TEST_F(RotaryTest, TheWheelIsDrawnAsWideAsItsRaisedHeight)
{
    // These drawing settings are globals shared with other tests; they are saved here and restored
    // after the loop.
    const bool savedScaled = g_bDrawScaled;
    const bool savedFit = g_bDrawPrintScaled;
    const QString savedPath = g_DrawingsPath;
    g_DrawingsPath = DataPath(QStringLiteral("/DWG/"));
    // The top 200 is raised by 100, which makes the wheel 300 - 100 = 200 high. The width follows:
    // 200 at 100 %, 100 at 50 %, 204 on the base frame whose bottom lies at 304. A right edge of
    // 400 overrides it when fitting, and scaled drawing ignores the 50 %. Mirrored, the same 200
    // run from 100 down to -100.
    const struct
    {
        const char* what;
        bool fit, scaled, mirrored;
        int right, baseType, symbolWidth;
        QRect rect;  // from the row's top 200 and bottom 300, raised by 100
    } cases[] = {
        {"as wide as high", false, false, false, 0, 1, 100, QRect(QPoint(100, 100), QPoint(300, 300))},
        {"by the width factor", false, false, false, 0, 1, 50, QRect(QPoint(100, 100), QPoint(200, 300))},
        {"on a base frame, 4 lower", false, false, false, 0, 3, 100, QRect(QPoint(100, 100), QPoint(304, 304))},
        {"fitted to a right edge", true, false, false, 400, 1, 100, QRect(QPoint(100, 100), QPoint(400, 300))},
        {"no right edge to fit", true, false, false, 0, 1, 100, QRect(QPoint(100, 100), QPoint(300, 300))},
        {"in the square picture's proportions", false, true, false, 0, 1, 50, QRect(QPoint(100, 100), QPoint(300, 300))},
        {"mirrored: left of left", false, false, true, 0, 1, 100, QRect(QPoint(-100, 100), QPoint(100, 300))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        CRecupRotativoSect& wheel = AddWheel();
        g_bDrawPrintScaled = c.fit;
        g_bDrawScaled = c.scaled;
        offer.EditDrawing().m_bRightToLeft = c.mirrored;
        offer.EditUnit().m_nBaseType = c.baseType;
        wheel.m_symbol.widthPct = c.symbolWidth;
        RecordingPaintDevice device(800, 600);
        QPainter painter(&device);
        const int width = wheel.DrawSection(&painter, 100, 200, c.right, 300, true);
        painter.end();
        // A QRect built from two corner points counts both end pixels, so its width is one more
        // than the distance drawn: 201 for 100 to 300, where DrawSection answers 200.
        EXPECT_EQ(width, c.rect.width() - 1);
        EXPECT_EQ(wheel.m_symbol.rect, c.rect);
        EXPECT_FALSE(device.Shapes().empty()) << "the picture drawn";
        EXPECT_FALSE(wheel.m_symbol.closingDoor);
        EXPECT_EQ(wheel.m_symbol.drawingOffset, 100.0);
    }
    g_bDrawScaled = savedScaled;
    g_bDrawPrintScaled = savedFit;
    g_DrawingsPath = savedPath;
}

// --- Storage ---------------------------------------------------------------------------------------

// The sample recovery template as the templates database holds it; when `withoutWheelRows`, as a
// database made before the wheel had a row of its own. Answers the wheel.
const CRecupRotativoSect* LoadSampleRecoveryTemplate(COffer& loaded, bool withoutWheelRows)
{
    CDBCmdBase& templates = appSessions().m_dbTemplate;
    EXPECT_TRUE(SampleTemplates::Add());
    // Emptying the wheel's table after the templates were added leaves the unit and its section
    // list in place, so the load meets a wheel section without a row of its own.
    if (withoutWheelRows)
        EXPECT_TRUE(templates.ExecuteSQL(QStringLiteral("DELETE FROM SEZIONE_RECUP_ROTATIVO"), {}));
    CRowset units;
    EXPECT_TRUE(templates.query(
        QStringLiteral("SELECT r.IDOffer, r.IDOFFERRIGHE FROM OFFERTE_RIGHE r JOIN OFFERTA_SEZIONI s "
                       "ON s.IDOfferRighe = r.IDOFFERRIGHE WHERE s.IDSezione = ? ORDER BY r.IDOFFERRIGHE"),
        {int(RotaryRecovery)}, units));
    if (!units.hasRow())
        return nullptr;
    // The ids just found come from the templates database, so template mode is switched on before
    // LoadOffer uses them.
    loaded.EditSession().m_bTemplateMode = true;
    EXPECT_TRUE(loaded.LoadOffer(units.toLong(1), units.toLong(2)));
    EXPECT_TRUE(loaded.LoadUnitSections());
    for (int i = 0; i < loaded.GetSectionCount(); ++i) {
        // The pointer leads into `loaded`, so the caller has to keep that offer alive for as long
        // as it uses the wheel.
        if (const auto* wheel = dynamic_cast<const CRecupRotativoSect*>(loaded.GetSection(i)))
            return wheel;
    }
    return nullptr;
}

TEST_F(RotaryTest, ATemplateDatabaseWithoutWheelRowsOpensTheRecoveryTemplateWithDefaults)
{
    COffer loaded;
    const CRecupRotativoSect* wheel = LoadSampleRecoveryTemplate(loaded, true);
    ASSERT_NE(wheel, nullptr);
    // Compared with a newly built section instead of fixed numbers, so the test still holds when a
    // default changes.
    const CRecupRotativoSect fresh;
    EXPECT_EQ(wheel->m_wheel.chosenIndex, -1);
    EXPECT_EQ(wheel->m_design.maxPressureDropPa, fresh.m_design.maxPressureDropPa);
    EXPECT_EQ(wheel->m_design.outdoorTempC, fresh.m_design.outdoorTempC);
    EXPECT_EQ(wheel->m_design.minEfficiencyPct, fresh.m_design.minEfficiencyPct);
}


// Where two symbols of a row cover each other: the span both take, in pixels; 0 when they only
// meet at an edge or one of them draws nothing.
int Overlap(const QRect& a, const QRect& b)
{
    const QRect x = a.normalized();
    const QRect y = b.normalized();
    // Two spans of 0 to 100 and 100 to 200 give 100 - 100 = 0, while 0 to 100 and 90 to 200 give
    // 10. Spans apart from each other would give a negative number, which the maximum turns into
    // 0.
    return std::max(0, std::min(x.right(), y.right()) - std::max(x.left(), y.left()));
}

TEST_F(RotaryTest, TheSampleRecoveryTemplateKeepsTheUpperNeighboursDoorBesideTheWheel)
{
    ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("DWG")));
    COffer loaded;
    const CRecupRotativoSect* wheel = LoadSampleRecoveryTemplate(loaded, false);
    ASSERT_NE(wheel, nullptr);
    // The split index is the wheel's place counted from 0, while GetPosition counts from 1.
    // Sections with a smaller index form the upper deck, those with a larger one the lower.
    const int split = loaded.Unit().m_nSplitIndex;
    ASSERT_EQ(split, wheel->GetPosition() - 1) << "two decks split at the wheel";
    ASSERT_TRUE(loaded.Unit().m_bVertical);
    ASSERT_GT(split, 0);

    // as the template's picture and the new-unit page's preview draw it
    loaded.ComputeUnitHeight();
    RecordingPaintDevice device(2000, 600);
    QPainter painter(&device);
    loaded.DrawUnit(&painter, QRect(QPoint(0, 0), QPoint(0, 200)), false, true);
    painter.end();

    const QRect wheelRect = wheel->m_symbol.rect.normalized();
    // Puts the wheel into both decks, as it stands through the two of them, and adds the sections
    // on the asked side of the split. The decks are checked apart because sections above one
    // another may share the same horizontal span.
    const auto deckSections = [&](bool upper) {
        QList<const CBaseSect*> deck{wheel};
        for (int i = 0; i < loaded.GetSectionCount(); ++i) {
            if (i != split && (i < split) == upper)
                deck.append(loaded.GetSection(i));
        }
        return deck;
    };
    for (const bool upper : {true, false}) {
        const QList<const CBaseSect*> deck = deckSections(upper);
        for (int a = 0; a < deck.size(); ++a) {
            // Starting at a + 1 compares each pair once and keeps a section from being compared
            // with itself.
            for (int b = a + 1; b < deck.size(); ++b) {
                EXPECT_EQ(Overlap(deck[a]->m_symbol.rect, deck[b]->m_symbol.rect), 0)
                    << (upper ? "upper" : "lower") << " deck: positions " << deck[a]->GetPosition() << " and "
                    << deck[b]->GetPosition();
            }
        }
    }

    // The wheel's upper neighbour, the fan's plenum where the unit folds, opens with a door,
    // which stands in the gap between the two; the sections beyond keep clear of it.
    const CBaseSect* neighbour = loaded.GetSection(split - 1);
    ASSERT_EQ(neighbour->GetTypeCode(), Plenum);
    const QRect neighbourRect = neighbour->m_symbol.rect.normalized();
    // The upper deck is drawn with falling index to the right: the wheel, then section split - 1,
    // then split - 2. The gap below is therefore measured from the wheel's right edge to the
    // neighbour's left edge.
    EXPECT_GE(loaded.GetSection(split - 2)->m_symbol.rect.normalized().left(), neighbourRect.right());
    const int gap = neighbourRect.left() - wheelRect.right();
    EXPECT_GT(gap, 10) << "room for the door";
    bool doorInGap = false;
    for (const RecordedShape& shape : device.Shapes()) {
        const QRectF box = shape.path.boundingRect();
        // A shape counts as the door when it has some width, lies between the two symbols and
        // begins above the neighbour's bottom. The half pixel allows for outlines that do not fall
        // on the whole numbers of a QRect.
        if (box.width() > 0.0 && box.left() >= wheelRect.right() - 0.5 && box.right() <= neighbourRect.left() + 0.5
            && box.top() < neighbourRect.bottom())
            doorInGap = true;
    }
    EXPECT_TRUE(doorInGap) << "the door drawn between the wheel and its neighbour";
}

} // namespace

namespace {

// The sample template with a heat exchanger of that kind opened in `made` as the start sheet
// opens it, its flows set by `setFlows` before its sections load. Answers the exchanger.
CRecuperatoreSect* OpenSampleExchangerTemplate(COffer& made, int kind, const std::function<void()>& setFlows)
{
    CRowset unit;
    EXPECT_TRUE(appSessions().m_dbTemplate.query(
        QStringLiteral("SELECT r.IDOffer, r.IDOFFERRIGHE FROM OFFERTE_RIGHE r JOIN OFFERTA_SEZIONI s "
                       "ON s.IDOfferRighe = r.IDOFFERRIGHE WHERE s.IDSezione = ? ORDER BY r.IDOFFERRIGHE"),
        {kind}, unit));
    if (!unit.hasRow())
        return nullptr;
    made.EditSession().m_bTemplateMode = true;
    EXPECT_TRUE(made.LoadOffer(unit.toLong(1), unit.toLong(2)));
    // The flows are set between loading the unit and loading its sections, since the exchanger
    // takes the unit's flows while its section loads.
    setFlows();
    EXPECT_TRUE(made.LoadUnitSections());
    // Template mode is needed just for reading. With it off again the offer goes on as an ordinary
    // unit made from the template.
    made.EditSession().m_bTemplateMode = false;
    for (int i = 0; i < made.GetSectionCount(); ++i) {
        if (auto* exchanger = dynamic_cast<CRecuperatoreSect*>(made.GetSection(i)))
            return exchanger;
    }
    return nullptr;
}

} // namespace

TEST_F(RotaryTest, AUnitMadeFromARecoveryTemplateGivesTheExchangerTheUnitsFlows)
{
    ASSERT_TRUE(SampleTemplates::Add());
    // the wheel's template stores no flows, the plate's the flows it was made at
    for (const int kind : {int(RotaryRecovery), int(PlateRecovery)}) {
        SCOPED_TRACE(kind);
        // as the start sheet makes a new unit of a template at the flows typed on its page
        COffer made;
        // The results below show which stream each call ends in: the first leaves 12000 m³/h on
        // the outdoor side, the second changes the exhaust side to 10800 and leaves the outdoor
        // flow alone.
        const CRecuperatoreSect* exchanger = OpenSampleExchangerTemplate(made, kind, [&made] {
            made.SetAirFlow(12000, 99);
            made.SetAirFlow(10800, -2);
        });
        ASSERT_NE(exchanger, nullptr);
        EXPECT_NEAR(exchanger->m_design.outdoorFlowM3s * 3600.0, 12000.0, 1e-6);
        EXPECT_NEAR(exchanger->m_design.exhaustFlowM3s * 3600.0, 10800.0, 1e-6);
    }
}

// The dampers on the exchangers' tops pass the sample units' flows (10 000 and 9 000 m³/h through
// the wheel, 6 000 and 5 400 m³/h through the plate) at a face velocity a damper is built for,
// not the 139 m/s of a 200 x 100 mm damper, and their data-sheet lines name that size.
TEST_F(RotaryTest, TheSampleExchangersDampersAreSizedForTheirFlows)
{
    ASSERT_TRUE(SampleTemplates::Add());
    for (const int kind : {int(RotaryRecovery), int(PlateRecovery)}) {
        SCOPED_TRACE(kind);
        COffer made;
        // The empty function leaves the flows as the template holds them, so the dampers are
        // judged at the sample units' own flows.
        CRecuperatoreSect* exchanger = OpenSampleExchangerTemplate(made, kind, [] {});
        ASSERT_NE(exchanger, nullptr);
        ASSERT_GT(exchanger->m_design.outdoorFlowM3s, 1.0);
        const double designMs = made.Limits().m_dDamperVelocity;
        ASSERT_EQ(designMs, 4.65) << "the sample models' damper velocity";
        const struct
        {
            int code;
            const CSerrandeSect& damper;
        } lines[] = {{30, exchanger->m_outdoorDamper}, {35, exchanger->m_recircDamper}, {39, exchanger->m_exhaustDamper}};
        for (const auto& line : lines) {
            SCOPED_TRACE(line.code);
            QString text;
            exchanger->GetTechnicalDescription(0, QStringLiteral("/v%1").arg(line.code), text);
            const infoSerranda& record = line.damper.m_casing.dampers[0];
            EXPECT_TRUE(text.contains(record.text)) << qPrintable(text);
            EXPECT_NE(record.text, QStringLiteral("200x100"));
            // The sizes are in millimetres and the flow in m³/s, so the division gives m/s. A 200
            // x 100 mm damper has 0.02 m², and 2.778 m³/s through it would be 139 m/s.
            const double faceM2 = record.sizeA / 1000.0 * record.sizeB / 1000.0;
            ASSERT_GT(faceM2, 0.0);
            const double velocityMs = record.airFlow / faceM2;
            // The lower bound rejects a damper far too large, the upper one a damper too small. At
            // 2.778 m³/s the face has to be at least 2.778 / 4.65 = 0.597 m² and less than 2.778 /
            // 3.5 = 0.794 m².
            EXPECT_GT(velocityMs, 3.5) << qPrintable(record.text);
            EXPECT_LE(velocityMs, designMs) << qPrintable(record.text);
        }
    }
}
