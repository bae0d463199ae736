/*
 * Follows an electric heater from its typed power to everything derived from it: the price line,
 * printed texts, data sheet, detail rows, completeness, weight, stored row and the air it warms.
 * The price tests need only a heater object; the others go through a fixture that puts a heater in
 * a sample unit and loads its catalogue data, which sets the range its power must lie in. A heater
 * counts as complete only when it is valid, calculated and within that range. Its outlet air is
 * worked out from the current treatment and passed to the next coil.
 */
#include "app/AppDatabases.h"
#include "app/CLanguage.h"
#include "app/InputField.h"
#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "offer/OfferTablesFixture.h"
#include "offer/TreatmentMixtures.h"
#include "platform/db/CRowset.h"
#include "platform/grid/GridLayoutFile.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CoilSampleApp.h"
#include "support/SourceTree.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

// The electric heater's price line, texts and storage, on the sample databases where they are read.

namespace {

// --- The price line ------------------------------------------------------------------------------

// The list price falls from 60 per kW by 0.068 per kW of power: worked by hand.
TEST(ElectricHeaterPrice, TheLineIsPricedFromThePower)
{
    // The second number of a Currency counts ten-thousandths: 59.32 x 10 = 593.20 is Currency(593,
    // 2000). At 12.5 kW the 739.375 becomes 739.37, where rounding would give 739.38. A heater
    // without power still gets its line, priced at zero.
    const struct
    {
        const char* what;
        double powerKw;
        Currency price;
    } cases[] = {
        {"10 kW: (60 - 0.68) x 10", 10.0, Currency(593, 2000)},
        {"0 kW", 0.0, Currency()},
        {"12.5 kW: (60 - 0.85) x 12.5 = 739.375, cut to cents", 12.5, Currency(739, 3700)},
    };
    for (const auto& c : cases) {
        CBatteriaElettricaSect heater;
        heater.heater.powerKw = c.powerKw;
        heater.BuildPriceItems();
        ASSERT_EQ(heater.m_price.lines.size(), 1) << c.what;
        EXPECT_EQ(heater.m_price.lines[0].price, c.price) << c.what;
        EXPECT_EQ(heater.m_price.lines[0].quantity, 1.0) << c.what;
    }
}

// BuildPriceItems reuses the first line if there is one: code and description stay, the price is
// worked out again and a quantity of 0 becomes 1. Lines after the first are dropped, so calling it
// repeatedly does not pile lines up.
TEST(ElectricHeaterPrice, AnEarlierFirstLineKeepsItsFieldsAndTheOthersGo)
{
    CBatteriaElettricaSect heater;
    priceInfo first;
    first.code = QStringLiteral("ELET");
    first.description = QStringLiteral("kept");
    first.quantity = 0.0;
    heater.m_price.lines.append(first);
    heater.m_price.lines.append(priceInfo(Currency(5, 0)));
    heater.heater.powerKw = 10.0;
    heater.BuildPriceItems();
    ASSERT_EQ(heater.m_price.lines.size(), 1);
    EXPECT_EQ(heater.m_price.lines[0].code, QStringLiteral("ELET"));
    EXPECT_EQ(heater.m_price.lines[0].description, QStringLiteral("kept"));
    EXPECT_EQ(heater.m_price.lines[0].quantity, 1.0) << "no quantity is one";
    EXPECT_EQ(heater.m_price.lines[0].price, Currency(593, 2000));

    // Only a missing quantity is replaced; one that was entered survives the next pricing.
    heater.m_price.lines[0].quantity = 3.0;
    heater.BuildPriceItems();
    EXPECT_EQ(heater.m_price.lines[0].quantity, 3.0);
}

// --- On the sample databases -----------------------------------------------------------------------

class ElectricHeaterTest : public CoilSampleAppTest
{
protected:
    // A heater alone in a unit of SAMPLE 03, its catalogue data loaded.
    CBatteriaElettricaSect& AddHeater()
    {
        // The unit is sized before its model id is read for LoadMachineData, which gives the
        // heater its power range. The section is created in between, so the heater already stands
        // in the unit when its data are loaded.
        SizeSampleUnit(offer);
        auto& heater = dynamic_cast<CBatteriaElettricaSect&>(*offer.CreateSection(SectionType::ElectricHeater, -1));
        offer.RenumberSections(false);
        heater.LoadMachineData(offer.Unit().m_nIdModel);
        return heater;
    }

    // Holds the section that AddHeater returns a reference to, so that reference is good for the
    // whole test.
    COffer offer;
};

QString Code(CBatteriaElettricaSect& heater, int code)
{
    // The text starts out filled, so a code that left it untouched would show up as "stale"
    // instead of passing for an empty answer.
    QString text = QStringLiteral("stale");
    heater.GetTechnicalDescription(2, QStringLiteral("x /v%1").arg(code), text);
    return text;
}

TEST_P(ElectricHeaterTest, DescriptionLineAndValueCodes)
{
    CBatteriaElettricaSect& heater = AddHeater();
    heater.heater.powerKw = 12.5;
    heater.heater.stages = 2;

    // The description must add its line after those already in the list, not replace them.
    QStringList lines{QStringLiteral("earlier")};
    heater.GetExtraDescription(lines);
    // A text missing from the tables would be empty on both sides of the comparison below and let
    // it pass, so the texts are checked first.
    ASSERT_FALSE(PrintText(102350).trimmed().isEmpty());
    ASSERT_FALSE(PrintText(102360).trimmed().isEmpty());
    EXPECT_EQ(lines, QStringList({QStringLiteral("earlier"),
                                  PrintText(102350) + QStringLiteral(" kW 12.50 N° 2 ") + PrintText(102360)}));
    // one stage is no plural
    heater.heater.stages = 1;
    lines.clear();
    heater.GetExtraDescription(lines);
    // If singular and plural read the same, the one-stage line could not show which of them was
    // chosen.
    ASSERT_NE(PrintText(994500).trimmed(), PrintText(102360).trimmed());
    EXPECT_EQ(lines, QStringList({PrintText(102350) + QStringLiteral(" kW 12.50 N° 1 ") + PrintText(994500)}));
    heater.heater.stages = 2;

    // Code 2 prints the stages, 5 the power with two decimals, 7 a text from the tables and 8 the
    // mains supply. Codes 3 and 6 print 0.00 for this heater, and the remaining codes tried must
    // clear the text, up to 31, far past the last one that answers.
    const struct
    {
        int code;
        QString expected;
    } cases[] = {
        {0, QString()},
        {1, QString()},
        {2, QStringLiteral("2")},
        {3, QStringLiteral("0.00")},
        {4, QString()},
        {5, QStringLiteral("12.50")},
        {6, QStringLiteral("0.00")},
        {7, PrintText(100590)},
        {8, QStringLiteral("three-phase 400 V, 50 Hz")},
        {9, QString()},
        {31, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Code(heater, c.code), c.expected) << "code " << c.code;
    EXPECT_FALSE(PrintText(100590).trimmed().isEmpty());

    // Rounded in one step this is 7.00; going through three decimals first would make it 7.005 and
    // then 7.01.
    heater.heater.powerKw = 7.004999;
    EXPECT_EQ(Code(heater, 5), QStringLiteral("7.00"));
}

TEST_P(ElectricHeaterTest, TheMainsSupplyIsWordedInThePrintLanguage)
{
    CBatteriaElettricaSect& heater = AddHeater();
    // Open changes the global language that the texts are printed in, so a copy is kept to put
    // back after the loop.
    const CLanguage saved = g_PrintLanguage;
    for (const auto& [language, supply] : {std::pair{"Italiano", "trifase 400 V, 50 Hz"},
                                           std::pair{"Finnish", "kolmivaihe 400 V, 50 Hz"}}) {
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(language)));
        EXPECT_EQ(Code(heater, 8), QString::fromUtf8(supply)) << language;
    }
    g_PrintLanguage = saved;
}

TEST_P(ElectricHeaterTest, TheDataSheetIsTheHeatersOwnWithEveryValueFilled)
{
    CBatteriaElettricaSect& heater = AddHeater();
    heater.heater.powerKw = 24.0;
    heater.heater.stages = 3;
    // The report path is shared by the whole application. It points to the test data just for the
    // load and is put back before the result is asserted, because a failed ASSERT leaves the test
    // at once.
    const QString reportPath = theApp.m_strReportPath;
    theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    const bool loaded = heater.LoadGridTemplate();
    theApp.m_strReportPath = reportPath;
    ASSERT_TRUE(loaded);
    // The template brings the layout with its codes; this call turns them into the heater's texts
    // and values, so it must come after the load and after power and stages are set.
    heater.ApplyGridCellCodes(nullptr);
    QStringList cells;
    // Grid rows and columns count from 1. Reading row by row and skipping blanks gives the sheet
    // in reading order, so the list below checks the sequence of labels and values but not their
    // exact cells.
    for (int row = 1; row <= heater.m_gridDataSheet.GetRowCount(); ++row) {
        for (int col = 1; col <= heater.m_gridDataSheet.GetColCount(); ++col) {
            if (const QString value = heater.m_gridDataSheet.GetValueRowCol(row, col); !value.trimmed().isEmpty())
                cells.append(value);
        }
    }
    EXPECT_EQ(cells, QStringList({PrintText(993700), PrintText(993701), QStringLiteral("24.00"), PrintText(993702),
                                  QStringLiteral("3"), PrintText(993703), PrintText(100590), PrintText(993704),
                                  QStringLiteral("three-phase 400 V, 50 Hz")}));
}

TEST_P(ElectricHeaterTest, DetailRowsFollowThePriceLine)
{
    CBatteriaElettricaSect& heater = AddHeater();
    heater.heater.powerKw = 10.0;
    // Each grid starts from the empty template with one row inserted at the top, so the heater's
    // rows land below an existing one and its label is found in row 2.
    const auto detail = [&heater](CCoreGrid& grid) {
        grid.SetParam(GridLayoutFile::Read(DataPath(QStringLiteral("/rpt/emptydmp.ogl"))));
        grid.InsertRows(1, 1);
        heater.FillDetailGrid(grid);
    };

    // Without BuildPriceItems the price list is empty, and reading its first line throws. A caller
    // must therefore price the heater before filling the detail grid.
    CCoreGrid unpriced;
    EXPECT_THROW(detail(unpriced), std::out_of_range);
    EXPECT_EQ(unpriced.GetValueRowCol(2, 3), PrintText(166770)) << "the label is set before the price is read";

    heater.BuildPriceItems();
    CCoreGrid grid;
    detail(grid);
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetValueRowCol(2, 3), PrintText(166770));
    EXPECT_EQ(grid.GetValueRowCol(2, 18), QStringLiteral("€ ") + FormatCurrency(Currency(593, 2000)));
    EXPECT_EQ(grid.GetValueRowCol(2, 25), QStringLiteral("kW 10.00 "));
}

TEST_P(ElectricHeaterTest, AModelWithoutCatalogueRowKeepsTheHeaterValidAndANewModelVoidsThePower)
{
    CBatteriaElettricaSect& heater = AddHeater();
    ASSERT_TRUE(heater.m_state.loaded);
    heater.heater.powerKw = 15.0;
    // Loading the model that is already loaded must not touch the power; only a change of model
    // voids it, as the next load shows.
    heater.LoadMachineData(3);
    EXPECT_EQ(heater.heater.powerKw, 15.0) << "the same model keeps the power";

    // SAMPLE 20 has no row in "BATTERIE ELETTRICHE"
    CRowset row;
    // Guards the sample data: the query itself must succeed and find nothing, otherwise the load
    // below would not exercise the case without a row.
    ASSERT_TRUE(appSessions().m_dbMacchine.query(
        QStringLiteral("SELECT IDMacchina FROM \"BATTERIE ELETTRICHE\" WHERE IDMacchina = ?"), {20}, row));
    ASSERT_FALSE(row.hasRow());
    heater.LoadMachineData(20);
    EXPECT_EQ(heater.heater.powerKw, 0.0);
    // With no row of its own the model takes the limits of the whole catalogue, 3 to 262 kW,
    // instead of an empty range that would refuse every power.
    EXPECT_EQ(heater.PowerField().range.min, 3.0) << "built to order within the catalogue's range";
    EXPECT_EQ(heater.PowerField().range.max, 262.0);
    EXPECT_TRUE(heater.m_state.loaded) << "the part's face makes it valid again";
    // The model is remembered even though no row was found, so it counts as loaded.
    EXPECT_EQ(heater.m_catalogue.idModelLoaded, 20);
}

TEST_P(ElectricHeaterTest, OnlyACalculatedValidHeaterIsCompleteAndWeighsItsSheetMetal)
{
    CBatteriaElettricaSect& heater = AddHeater();
    const double sheetMetalKg = heater.GetSheetMetalWeight();
    // The three answers depend on different things. Completeness needs all conditions at once. The
    // status turns to 1 for a heater not calculated or with a power outside 3 to 24 kW, but stays
    // 0 for one that is merely not valid. The weight looks at validity alone, so an uncalculated
    // heater still weighs its sheet metal. The upper limit of 24 kW itself is allowed.
    const struct
    {
        bool valid;
        bool calculated;
        double powerKw;
        bool complete;
        quint8 status;
        double weightKg;
    } cases[] = {
        {true, true, 10.0, true, 0, sheetMetalKg},
        {true, false, 10.0, false, 1, sheetMetalKg},
        {false, true, 10.0, false, 0, 0.0},
        // SAMPLE 03 takes heaters of 3 to 24 kW
        {true, true, 0.0, false, 1, sheetMetalKg},
        {true, true, 999999999.0, false, 1, sheetMetalKg},
        {true, true, 24.0, true, 0, sheetMetalKg},
    };
    for (const auto& c : cases) {
        heater.m_state.loaded = c.valid;
        heater.heaterResult.calculated = c.calculated;
        // Written straight into the heater, past the input check, so the range has to be caught by
        // IsComplete and GetStatusFlag themselves.
        heater.heater.powerKw = c.powerKw;
        EXPECT_EQ(heater.IsComplete(), c.complete) << c.valid << c.calculated << " " << c.powerKw;
        EXPECT_EQ(heater.GetStatusFlag(), c.status) << c.valid << c.calculated << " " << c.powerKw;
        EXPECT_EQ(heater.GetWeight(), c.weightKg) << c.valid << c.calculated << " " << c.powerKw;
    }
}

// A model's row gives the powers its heaters are made in (SAMPLE 03: two stages of at least
// 1.5 kW, at most 24 kW); a model without a row takes what the whole catalogue makes (3 kW for the
// smallest two-stage heater up to the 262 kW of SAMPLE 19).
TEST_P(ElectricHeaterTest, ThePowerIsTakenWithinTheModelsRangeAndRefusedInWords)
{
    CBatteriaElettricaSect& heater = AddHeater();
    // Both ends belong to the range: 3 and 24 are taken, 2.99 and 24.01 are not. The same 262 kW
    // that SAMPLE 03 would refuse is taken for model 20, which has no row and so uses the
    // catalogue's limits.
    const struct
    {
        const char* what;
        int model;
        double powerKw;
        bool taken;
    } cases[] = {
        {"below zero", 3, -5.0, false},
        {"no power", 3, 0.0, false},
        {"below the smallest", 3, 2.99, false},
        {"the smallest", 3, 3.0, true},
        {"the largest", 3, 24.0, true},
        {"above the largest", 3, 24.01, false},
        {"a number too large to price", 3, 999999999.0, false},
        {"built to order", 20, 262.0, true},
        {"above anything the catalogue makes", 20, 263.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        heater.LoadMachineData(c.model);
        // Cleared for each case so that the count below concerns this input alone: a refusal shows
        // exactly one message, an accepted power none.
        capture.clear();
        EXPECT_EQ(AcceptInput(heater.PowerField(), c.powerKw), c.taken);
        EXPECT_EQ(capture.texts().size(), c.taken ? 0 : 1) << qPrintable(capture.texts().join(u'\n'));
    }
    // The last case left model 20 loaded, and the wording quotes the limits of the current model.
    heater.LoadMachineData(3);
    EXPECT_EQ(InputRefusalText(heater.PowerField(), -5.0),
              QStringLiteral("Power (kW) must lie between 3 and 24; -5 cannot be taken."));
}

// A heater is stored calculated: it opens again calculated, without any window, when its power
// lies in its catalogue row's range.
TEST_P(ElectricHeaterTest, ACalculatedHeaterOpensAgainCalculatedWithItsRow)
{
    CBatteriaElettricaSect& heater = AddHeater();
    // Three decimals on purpose: the stored power keeps two, so 12.345 comes back as 12.35 and
    // cannot be compared with the value typed.
    heater.heater.powerKw = 12.345;
    heater.heater.stages = 3;
    heater.heater.listPlace = 4;
    heater.heater.heaterId = 7;
    heater.heaterResult.calculated = true;
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));

    // A second offer is filled from the database by the ids the first one holds after saving, so
    // nothing checked below can come from the objects in memory. The header and unit are loaded
    // before the unit's sections.
    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, offer.Units().m_nIdUnitRow));
    ASSERT_TRUE(loaded.LoadUnitSections());
    ASSERT_EQ(loaded.GetSectionCount(), 1);
    auto& again = dynamic_cast<CBatteriaElettricaSect&>(*loaded.GetSection(0));
    EXPECT_EQ(again.heater.stages, 3);
    EXPECT_EQ(again.heater.powerKw, 12.35) << "two decimals";
    EXPECT_EQ(again.heater.listPlace, 4);
    EXPECT_EQ(again.heater.heaterId, 7);
    EXPECT_EQ(again.m_nIdSezOfferta, heater.m_nIdSezOfferta);
    EXPECT_TRUE(again.heaterResult.calculated);
    EXPECT_TRUE(again.IsComplete());
}

// A heater whose power was typed after its calculation has no row: its unit opens again with the
// heater at its defaults. Only a table that cannot be read fails the load.
TEST_P(ElectricHeaterTest, AHeaterNotCalculatedWritesNoRowAndItsUnitStillOpens)
{
    CBatteriaElettricaSect& heater = AddHeater();
    heater.heater.powerKw = 20.0;
    heater.heater.stages = 2;
    // With this flag off, saving succeeds but leaves the heater's table empty, so the typed 20 kW
    // and 2 stages are not kept.
    heater.heaterResult.calculated = false;
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));
    CDBCmdBase& offers = appSessions().m_dbOfferte;
    CRowset rows;
    ASSERT_TRUE(offers.query(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTELETTRICA"), {}, rows));
    EXPECT_EQ(rows.toLong(1), 0);

    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, offer.Units().m_nIdUnitRow));
    ASSERT_TRUE(loaded.LoadUnitSections());
    ASSERT_EQ(loaded.GetSectionCount(), 1);
    auto& again = dynamic_cast<CBatteriaElettricaSect&>(*loaded.GetSection(0));
    // The defaults, 0 kW and one stage, show that nothing of the typed values came back. The
    // section itself is still there and valid, ready to be calculated.
    EXPECT_EQ(again.heater.powerKw, 0.0);
    EXPECT_EQ(again.heater.stages, 1);
    EXPECT_TRUE(again.m_state.loaded);

    // Separates a missing row, which is normal, from a table that cannot be read, which must fail
    // the load. It comes last because the table is gone for the rest of the test.
    ASSERT_TRUE(offers.ExecuteSQL(QStringLiteral("DROP TABLE SEZIONE_BATTELETTRICA")));
    capture.clear();
    // The offer and its unit still load, as they do not need the dropped table; the failure
    // appears only when the sections are read.
    COffer failing;
    ASSERT_TRUE(failing.LoadOffer(offer.Header().m_nIdOffer, offer.Units().m_nIdUnitRow));
    EXPECT_FALSE(failing.LoadUnitSections());
}

// The heater takes the treatment's winter air as a heating coil does, warms it by its power at the
// same humidity ratio and hands it on: 20 kW on 10000 m³/h at 6.2 °C and 62 % leave at 11.86 °C
// and 42.3 % (worked by hand with the ASHRAE moist-air relations, see AirHeatingTest).
TEST_P(ElectricHeaterTest, TheHeaterWarmsTheAirBeforeItAndTheNextCoilTakesIt)
{
    CBatteriaElettricaSect& heater = AddHeater();
    // Created after the heater, so it stands behind it in the air stream and should receive the
    // heater's outlet as its inlet.
    auto& coil = dynamic_cast<CBatteriaSect&>(*offer.CreateSection(SectionType::HeatingWaterCoil, -1));
    offer.RenumberSections(false);
    offer.EditTreatment().m_bTreatmentCalc = 1;
    offer.EditTreatment().m_bSizePostHeater = 0;
    offer.EditTreatment().m_dTreatWinterTemp = 6.2;
    offer.EditTreatment().m_dTreatWinterRH = 62.0;
    // the coil heats on to 22 °C, past the heater's outlet
    offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::SecondHeatingTemp] = 22.0;
    offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::SecondHeatingPower] = 0.0;
    heater.inputs.airFlowM3h = 10000.0;
    heater.heater.powerKw = 20.0;
    heater.heaterResult.calculated = true;

    // The winter line holds the air before the heater and after it. The water coil adds no point
    // while it is not rated, and the summer line stays empty because the heater only works in
    // winter.
    const QList<pnt> winter = offer.SeasonLine(true);
    ASSERT_EQ(winter.size(), 2) << "the water coil is not rated";
    EXPECT_NEAR(winter[0].temp, 6.2, 1e-9);
    EXPECT_NEAR(winter[0].ur, 62.0, 1e-9);
    EXPECT_NEAR(winter[1].temp, 11.86, 0.03);
    EXPECT_NEAR(winter[1].ur, 42.3, 0.3);
    EXPECT_TRUE(offer.SeasonLine(false).isEmpty());

    const QList<COffer::SectionTreatment> rows = offer.SectionTreatments();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].index, 0);
    EXPECT_TRUE(rows[0].winter);
    EXPECT_NEAR(rows[0].outlet.temp, 11.86, 0.03);

    // Writes the end of the line into the treatment as the air leaving the unit, here the heater's
    // outlet.
    ComputeLeavingAir(offer);
    EXPECT_NEAR(offer.Treatment().m_dTreatmentValues[TreatmentDesign::WinterOutletTemp], 11.86, 0.03);
    EXPECT_NEAR(offer.Treatment().m_dTreatmentValues[TreatmentDesign::WinterOutletRH], 42.3, 0.3);

    // The coil has had no inlet state set by hand; it has to fetch the heater's outlet, not the
    // treatment's 6.2 °C.
    ASSERT_TRUE(coil.ComputeInletAir(false, false));
    EXPECT_NEAR(coil.inputs.inletAirTempC, 11.86, 0.03) << "the coil after the heater";
    EXPECT_NEAR(coil.inputs.inletHumidity, 42.3, 0.3);

    // a new treatment is followed without calculating the heater again
    offer.EditTreatment().m_dTreatWinterTemp = 20.0;
    offer.EditTreatment().m_dTreatWinterRH = 50.0;
    heater.inputs.airFlowM3h = 3000.0;
    heater.heater.powerKw = 10.0;
    const QList<pnt> again = offer.SeasonLine(true);
    ASSERT_EQ(again.size(), 2);
    EXPECT_NEAR(again[1].temp, 29.89, 0.03);
    EXPECT_NEAR(again[1].ur, 27.7, 0.3);
}

// The heater after a hot-water coil in the supply part of a unit with a heat wheel heats on from
// the coil's 28.3 °C, not from the wheel's supply air: the air leaves the unit at the heater's
// outlet, 20 kW on 10000 m³/h about 6 K above the coil's.
TEST_P(ElectricHeaterTest, AHeaterAfterAHotWaterCoilHeatsOnFromItsOutlet)
{
    // The heater has to be last here, behind filter, wheel and water coil, so the unit is put
    // together by hand instead of through AddHeater.
    SizeSampleUnit(offer);
    offer.CreateSection(SectionType::PanelFilter, -1);
    offer.CreateSection(SectionType::RotaryRecovery, -1);
    auto& coil = dynamic_cast<CBatteriaSect&>(*offer.CreateSection(SectionType::HeatingWaterCoil, -1));
    auto& heater = dynamic_cast<CBatteriaElettricaSect&>(*offer.CreateSection(SectionType::ElectricHeater, -1));
    offer.RenumberSections(false);
    // Sections count from 0 here, so 1 is the heat wheel. The coil at 2 and the heater at 3 lie
    // behind it, in the part this test is about.
    ASSERT_EQ(offer.Unit().m_nSplitIndex, 1);
    heater.LoadMachineData(offer.Unit().m_nIdModel);
    offer.EditTreatment().m_bTreatmentCalc = 1;
    offer.EditTreatment().m_dTreatWinterTemp = 6.2;
    offer.EditTreatment().m_dTreatWinterRH = 62.0;
    // The coil is given a finished rating by hand. Its inlet matches the treatment's winter air,
    // and the relative humidity is set in both the inputs and the rating so the two agree.
    coil.m_state.loaded = true;
    coil.rating.rows = 2;
    coil.inputs.inletAirTempC = 6.2;
    coil.rating.inletRhPct = coil.inputs.inletHumidity = 62.0;
    coil.rating.outletAirTempC = 28.3;
    coil.rating.outletRhPct = 14.5;
    coil.rating.capacity = 80000;
    heater.inputs.airFlowM3h = 10000.0;
    heater.heater.powerKw = 20.0;
    heater.heaterResult.calculated = true;

    // the wheel's states, the coil's, then the heater's
    const QList<pnt> winter = offer.SeasonLine(true);
    // Makes sure that the line holds more than the heater's own two points before it is indexed
    // from the end.
    ASSERT_GE(winter.size(), 4);
    const pnt heaterIn = winter[winter.size() - 2];
    const pnt heaterOut = winter.back();
    EXPECT_NEAR(heaterIn.temp, 28.3, 1e-9) << "the heater's inlet is the coil's outlet";
    EXPECT_NEAR(heaterIn.ur, 14.5, 1e-9);
    // The rise worked out with a density of 1.2 kg/m³ and 1.006 kJ/(kg K) is 20 / 3.353 = 5.96 K,
    // so about 34.3 °C. The tolerance of 0.4 K covers the real density and the moisture, which
    // these round figures leave out.
    EXPECT_NEAR(heaterOut.temp, 28.3 + 20.0 / (10000.0 / 3600.0 * 1.2 * 1.006), 0.4);
    ComputeLeavingAir(offer);
    EXPECT_DOUBLE_EQ(offer.Treatment().m_dTreatmentValues[TreatmentDesign::WinterOutletTemp], heaterOut.temp);

    // the sheet's rows show what each coil does: the coil in the heating row, the heater after it
    // in the second heating row
    offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::HeatingCoilTemp] = 20.0;
    ShowCoilDuties(offer);
    const auto cell = [this](TreatmentDesign::TreatmentCell c) { return offer.Treatment().m_dTreatmentValues[c]; };
    EXPECT_DOUBLE_EQ(cell(TreatmentDesign::HeatingCoilTemp), 28.3);
    // 80000 / 860 = 93.02 kW, rounded to two decimals.
    EXPECT_DOUBLE_EQ(cell(TreatmentDesign::HeatingCoilPower), 93.02) << "80000 kcal/h";
    // The sheet shows the temperature with one decimal, whereas the leaving air checked above
    // keeps its full value.
    EXPECT_DOUBLE_EQ(cell(TreatmentDesign::SecondHeatingTemp), RoundToDecimals(heaterOut.temp, 1));
    EXPECT_DOUBLE_EQ(cell(TreatmentDesign::SecondHeatingPower), 20.0);
}

// Each test of the fixture runs once on SQLite and once on PostgreSQL, so storage and queries must
// work on both. The two price tests are plain tests and run once.
INSTANTIATE_TEST_SUITE_P(Engines, ElectricHeaterTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);

} // namespace
