/*
 * Checks a silencer section on the sample catalogue: its length, pressure drop, attenuation,
 * formula variables, price, weight and texts. The tests add a silencer to the fixture's offer,
 * choose a length value and read the results back. Length, catalogue drop and bands follow the
 * chosen value directly, whereas the splitter geometry keeps its defaults until AddHinges or
 * ComputePrice has run. Several tests clear the calculated flag or take the choice away to pin
 * down what an incomplete section answers.
 */
#include "sections/other/SampleSilencerTest.h"

#include "offer/COffer.h"
#include "platform/grid/GridPrinter.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <array>

#include <QImage>
#include <QStringList>

namespace {

constexpr int kLengthKind = CSilenziatore::kLengthKind;

} // namespace

TEST_F(SampleSilencerTest, ANewSilencerTakesItsKindAndNineHundredMillimetreSplitters)
{
    CSilenziatore& silencer = AddSilencer();
    EXPECT_EQ(silencer.GetTypeCode(), 20);
    EXPECT_EQ(silencer.m_strLayoutFile, QStringLiteral("Silenziatore.ogl"));
    EXPECT_EQ(silencer.m_catalogue.idPressureDropRule, 202);
    EXPECT_EQ(silencer.m_price.lines.size(), 1);
    EXPECT_FALSE(silencer.m_casing.door.hasHandles);
    EXPECT_FALSE(silencer.m_casing.door.hasHinges);
    EXPECT_EQ(silencer.GetAccessoryCount(), 1);
    EXPECT_EQ(silencer.GetAccessoryValue(kLengthKind), CSilenziatore::kLength900);
    EXPECT_TRUE(silencer.m_state.loaded);
    EXPECT_EQ(silencer.m_catalogue.idModelLoaded, 5);
    // SAMPLE 05's row: coefficient 1, the free area of four splitters across 900 x 600 mm
    EXPECT_EQ(silencer.catalogue.coefficient, 1.0);
    // Four splitters of 100 mm leave 0.5 m of the 0.9 m width free, and 0.5 x 0.6 m gives 0.3 m².
    EXPECT_DOUBLE_EQ(silencer.catalogue.divisor, 0.3);
}

TEST_F(SampleSilencerTest, AModelWithoutCatalogueRowKeepsTheValuesAndCountsAsLoaded)
{
    CSilenziatore& silencer = AddSilencer();
    // A model without a row still sets the loaded flag and the model id, but overwrites none of
    // the catalogue values. What remains depends on the history of the section: the earlier
    // model's values here, zeros in the fresh silencer below.
    silencer.LoadMachineData(77);
    EXPECT_TRUE(silencer.m_state.loaded);
    EXPECT_EQ(silencer.m_catalogue.idModelLoaded, 77);
    EXPECT_DOUBLE_EQ(silencer.catalogue.divisor, 0.3) << "the values of the model before";

    CSilenziatore fresh;
    // This silencer is not created by the offer, so its unit has to be set by hand before it loads
    // anything.
    fresh.m_pUnit = &offer;
    fresh.LoadMachineData(77);
    EXPECT_TRUE(fresh.m_state.loaded);
    EXPECT_EQ(fresh.catalogue.coefficient, 0.0);
    EXPECT_EQ(fresh.catalogue.divisor, 0.0);
    EXPECT_EQ(fresh.GetPressureDrop(), 0.0) << "no division by a divisor of 0";
}

TEST_F(SampleSilencerTest, TheLengthIsTheChosenSplittersWithTheirFrames)
{
    // VAL1 of the sample lengths: the splitters plus 100 mm; 40 mm less in the unit's last place
    const struct
    {
        int value;
        double length;
    } cases[] = {{225, 700.0}, {224, 1000.0}, {226, 1300.0}, {669, 1600.0}};
    for (const bool last : {false, true}) {
        // Clearing the sections ends the life of the previous round's silencer, so the reference
        // is taken anew, and the new one stands in the place this round is about.
        offer.ClearSections();
        CSilenziatore& silencer = AddSilencer(last);
        silencer.m_dExtraLength = 30.0;
        for (const auto& c : cases) {
            Choose(silencer, c.value);
            // For value 224 this is 1000 + 30 = 1030 mm, or 990 mm in the last place.
            const double expected = c.length + 30.0 - (last ? 40.0 : 0.0);
            EXPECT_EQ(silencer.GetLength(), expected) << c.value << (last ? " last" : "");
            EXPECT_EQ(silencer.m_dLength, expected) << "stored too";
        }
    }
}

TEST_F(SampleSilencerTest, WithoutALengthOnlyTheExtraLengthRemains)
{
    CSilenziatore& silencer = AddSilencer(true);
    // Removes the choice itself, whereas value 999 further down is a choice without a record. Both
    // must count as no length. The result is not held at 0: 30 mm of extra length less the 40 mm
    // profile gives -10.
    silencer.m_accessories.choices.remove(kLengthKind);
    silencer.m_dExtraLength = 30.0;
    EXPECT_EQ(silencer.GetLength(), 30.0 - 40.0) << "less the closing profile";
    EXPECT_EQ(silencer.GetPressureDrop(), 0.0);
    EXPECT_EQ(Code(silencer, 1), QStringLiteral("Splitter length  mm "));
    EXPECT_EQ(silencer.LengthVariant(), 0);

    // Eight different numbers, so that a band overwritten or moved by SetAttenuation would be
    // noticed.
    silencer.m_bands = {1, 2, 3, 4, 5, 6, 7, 8};
    silencer.SetAttenuation(0.0, 1.0);
    EXPECT_EQ(silencer.m_bands, (std::array<double, 8>{1, 2, 3, 4, 5, 6, 7, 8})) << "nothing set";

    // a value the catalogue does not know counts as no length either
    Choose(silencer, 999);
    EXPECT_EQ(silencer.GetLength(), 30.0 - 40.0);
    EXPECT_EQ(silencer.GetPressureDrop(), 0.0);

    // Not loaded is a different answer from having no length: -1, with no extra length or closing
    // profile taken into account.
    CSilenziatore unloaded;
    EXPECT_EQ(unloaded.GetLength(), -1.0);
}

TEST_F(SampleSilencerTest, TheProductionEditorsFixedLengthHoldsWhileItWorks)
{
    CSilenziatore& silencer = AddSilencer();
    // The default 900 mm splitters would give 1000 mm, so 1234 can come from the fixed length
    // alone. It is returned as it stands, with nothing added for the frames.
    silencer.m_casing.fixedLengthMm = 1234.0;
    offer.EditSession().m_bProductionMode = true;
    EXPECT_EQ(silencer.GetLength(), 1234.0);
}

TEST_F(SampleSilencerTest, OnlyTheLengthKindSetsTheStoredLength)
{
    CSilenziatore& silencer = AddSilencer();
    // 55 is no length of the catalogue, so it shows whether the call wrote the field. The 1500 mm
    // splitters then store 1500 + 100 = 1600, and an unknown value resets the field to 0 instead
    // of keeping the last length.
    silencer.m_dLength = 55.0;
    silencer.OnAccessoryChanged(17, CSilenziatore::kLength1500);
    EXPECT_EQ(silencer.m_dLength, 55.0) << "another kind is ignored";
    silencer.OnAccessoryChanged(kLengthKind, CSilenziatore::kLength1500);
    EXPECT_EQ(silencer.m_dLength, 1600.0);
    silencer.OnAccessoryChanged(kLengthKind, 999);
    EXPECT_EQ(silencer.m_dLength, 0.0) << "a value without catalogue record";
}

TEST_F(SampleSilencerTest, PressureDropFollowsTheLengthAndTheModelsFreeArea)
{
    CSilenziatore& silencer = AddSilencer();
    // 3 m³/s through SAMPLE 05's 0.3 m² is 10 m/s; VAL2 × 10^1.95 with 10^1.95 = 89.1251
    const struct
    {
        int value;
        double drop;
    } cases[] = {{225, 0.6 * 89.1251}, {224, 0.8 * 89.1251}, {226, 1.0 * 89.1251}, {669, 1.2 * 89.1251}};
    // The tolerance allows for the power of ten being written with four decimals.
    for (const auto& c : cases) {
        Choose(silencer, c.value);
        EXPECT_NEAR(silencer.GetPressureDrop(), c.drop, 1e-3) << c.value;
    }
    // The loop ends on value 669, so the text shows 1.2 x 89.1251 = 106.95, rounded to whole
    // pascals.
    EXPECT_EQ(Code(silencer, 2), QStringLiteral("Pressure drop 107 Pa"));
}

TEST_F(SampleSilencerTest, TheTableDropTakesTheFreeAreaVelocityOfThePricedGeometry)
{
    CSilenziatore& silencer = AddSilencer();
    EXPECT_EQ(silencer.GetTablePressureDrop(202), 0.0) << "velocity 0 until the geometry is computed";
    // 1000 mm wide: 5 splitters, 0.5 m of free width × 0.8 m = 0.4 m²; 6840 m³/h is 4.75 m/s,
    // half way from P2 (18.8) to P3 (23.1) of row 202
    offer.EditUnit().m_nAirFlow = 6840;
    // Despite its name this call computes the splitter geometry and the velocity in it, so the air
    // flow has to be set before. 6840 m³/h is 1.9 m³/s, and 1.9 / 0.4 m² gives 4.75 m/s. The free
    // area comes from the unit's own 1000 x 800 mm, not from the catalogue's 0.3 m².
    silencer.AddHinges();
    EXPECT_NEAR(silencer.splitters.freeAreaVelocityMs, 4.75, 1e-9);
    EXPECT_NEAR(silencer.GetTablePressureDrop(202), 20.95, 1e-9);
    EXPECT_EQ(silencer.GetTablePressureDrop(999), 0.0) << "no such row";
    silencer.m_state.calculated = false;
    EXPECT_EQ(silencer.GetTablePressureDrop(202), 0.0) << "incomplete";
}

TEST_F(SampleSilencerTest, FormulaVariablesInAnyCase)
{
    CSilenziatore& silencer = AddSilencer();
    // the defaults until the geometry is computed
    EXPECT_EQ(silencer.GetFormulaVariable(QStringLiteral("NSETTI")), 1.0);
    EXPECT_EQ(silencer.GetFormulaVariable(QStringLiteral("LARGSETTI")), 200.0);
    // From here the variables describe the unit's real splitters: the count goes from 1 to 5 and
    // the width from 200 to 100 mm.
    silencer.AddHinges();
    const double netHeight = offer.GetNetHeight(silencer.GetPosition());
    const struct
    {
        const char* name;
        double value;
    } cases[] = {
        {"NSETTI", 5.0},      {"nsetti", 5.0},       {"LSIL", 900.0},    {"lsil", 900.0},
        {"LARGSETTI", 100.0}, {"LargSetti1", 50.0},  {"ALTSETTI", 800.0}, {"tamp", (netHeight - 802.0) * 0.5},
    };
    // Names are matched without regard to case. The last one is half of what the net height leaves
    // over 802 mm, so it is taken from the unit at run time; a net height of 900 mm would give 49.
    for (const auto& c : cases)
        EXPECT_EQ(silencer.GetFormulaVariable(QString::fromLatin1(c.name)), c.value) << c.name;
    // A name the silencer does not know itself is passed on to the base class, which answers with
    // the model, here 5.
    EXPECT_EQ(silencer.GetFormulaVariable(QStringLiteral("IDMAC")), 5.0) << "the base's";
}

TEST_F(SampleSilencerTest, DataSheetCodesAndDescription)
{
    CSilenziatore& silencer = AddSilencer();
    EXPECT_EQ(Code(silencer, 1), QStringLiteral("Splitter length 900 mm "));
    // the sample attenuation of the 900 mm splitters (row 202)
    const QStringList bands{"3.2", "5.6", "8.0", "12.0", "16.0", "14.4", "10.4", "8.0"};
    // Codes 30 to 37 stand for the eight bands in order. The neighbours 3 and 38 give a single
    // blank, which marks the ends of the range.
    for (int band = 0; band < 8; ++band)
        EXPECT_EQ(Code(silencer, 30 + band), bands[band]) << band;
    EXPECT_EQ(Code(silencer, 3), QStringLiteral(" "));
    EXPECT_EQ(Code(silencer, 38), QStringLiteral(" "));
    Choose(silencer, CSilenziatore::kLength1500);
    EXPECT_EQ(Code(silencer, 1), QStringLiteral("Splitter length 1500 mm "));
    EXPECT_EQ(Code(silencer, 37), QStringLiteral("12.0"));

    QStringList texts;
    silencer.GetExtraDescription(texts);
    EXPECT_EQ(texts, QStringList{QStringLiteral("Splitter silencer, removable splitters of mineral wool")});
}

TEST_F(SampleSilencerTest, AttenuationOfTheChosenLengthReplacesTheBands)
{
    CSilenziatore& silencer = AddSilencer();
    // A start value of 50 in each band shows that the row replaces the bands and is not added to
    // them. The two calls pass different arguments, and the bands still equal the row of the
    // chosen length.
    silencer.m_bands.fill(50.0);
    Choose(silencer, CSilenziatore::kLength600);
    silencer.SetAttenuation(99.0, 1.0);
    EXPECT_EQ(silencer.m_bands, (std::array<double, 8>{2.4, 4.2, 6.0, 9.0, 12.0, 10.8, 7.8, 6.0}));
    Choose(silencer, CSilenziatore::kLength1200);
    silencer.SetAttenuation(0.0, 0.0);
    EXPECT_EQ(silencer.m_bands, (std::array<double, 8>{4.0, 7.0, 10.0, 15.0, 20.0, 18.0, 13.0, 10.0}));
}

TEST_F(SampleSilencerTest, PricedByItsSplittersAndFillerStrips)
{
    CSilenziatore& silencer = AddSilencer();
    Currency total;
    silencer.ComputePrice(total);
    // 5 splitters × 0.9 m × 0.8 m = 3.6 m² at 96.50, and 2 × 0.9 m of filler strip at 14.20
    EXPECT_NEAR(CurrencyToDouble(total), 347.40 + 25.56, 0.011);
    EXPECT_TRUE(silencer.HasOwnPriceLines()) << "not priced by its accessories only";
    // The weight below uses the same splitters, so the price has to be computed first: 30.6 kg of
    // splitters and 4.32 kg of strip make 34.92 kg.
    EXPECT_EQ(silencer.splitters.count, 5) << "pricing computes the geometry";
    // 8.5 kg a square metre of splitter and 2.4 kg a metre of strip
    EXPECT_NEAR(silencer.GetWeight(), 3.6 * 8.5 + 1.8 * 2.4, 1e-9);
    EXPECT_EQ(silencer.ComputeWorkHours(), 0.0);

    silencer.m_state.calculated = false;
    EXPECT_EQ(silencer.GetWeight(), 0.0) << "incomplete";
}

TEST_F(SampleSilencerTest, TheWordParagraphNamesTheSplitterLength)
{
    CSilenziatore& silencer = AddSilencer();
    const QString paragraph = QStringLiteral(
        "Silencer\nBaffles of mineral wool faced with glass fibre fabric in galvanised steel frames, removable for "
        "cleaning. ");
    const struct
    {
        int value;
        const char* text;
    } cases[] = {{225, ""}, {224, "Splitters 900 mm long."}, {669, "Splitters 1500 mm long, for the highest attenuation."}};
    for (const auto& c : cases) {
        Choose(silencer, c.value);
        // The paragraph first goes into the offer's document and is then pasted into a blank one.
        // Comparing the whole text shows that the silencer adds this paragraph and no more.
        ASSERT_TRUE(silencer.AddWordSpecification(nullptr)) << "the shipped paragraph opens";
        auto target = platform::word::WordDocument::createBlank();
        offer.Offer().PasteAtDocumentEnd(target);
        // Value 225 has no sentence of its own, so the paragraph ends in a blank; trimming both
        // sides lets one comparison serve all three values.
        EXPECT_EQ(target.plainText().trimmed(), (paragraph + QString::fromUtf8(c.text)).trimmed()) << c.value;
    }
}

// The sample layout filled for a 900 mm silencer, printed to a PDF and a picture kept among the
// test artefacts.
TEST_F(SampleSilencerTest, TheDataSheetShowsTheLengthTheDropAndTheBands)
{
    const QString previousPath = theApp.m_strReportPath;
    theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    CSilenziatore& silencer = AddSilencer();
    ASSERT_TRUE(silencer.LoadGridTemplate());
    // Needs the template loaded before, since it replaces the codes standing in the template's
    // cells with the silencer's texts.
    silencer.ApplyGridCellCodes(nullptr);
    theApp.m_strReportPath = previousPath;

    const CCoreGrid& sheet = silencer.m_gridDataSheet;
    // a cell by the sheet's own rows and columns: on the report's raster the title takes two rows
    // and the columns start at these raster columns
    const auto cell = [&sheet](int row, int col) {
        constexpr std::array<int, 10> kRasterColumn{0, 1, 14, 18, 21, 25, 28, 32, 35, 39};
        // Rows after the title move down by one: cell(2, 2) reads raster row 3, column 14. The
        // column must lie between 0 and 9, the size of the table above.
        return sheet.GetValueRowCol(row == 1 ? 1 : row + 1, kRasterColumn[std::size_t(col)]);
    };
    EXPECT_EQ(cell(1, 1), QStringLiteral("Silencer"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("Construction"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("Splitters 900 mm (sample)"));
    EXPECT_EQ(cell(3, 2), QStringLiteral("Splitter length 900 mm "));
    // The 900 mm splitters at 10 m/s: 0.8 x 89.1251 = 71.3, shown as 71.
    EXPECT_EQ(cell(4, 2), QStringLiteral("Pressure drop 71 Pa"));
    EXPECT_EQ(cell(5, 1), QStringLiteral("Sound attenuation"));
    const QStringList frequencies{"63", "125", "250", "500", "1000", "2000", "4000", "8000"};
    const QStringList bands{"3.2", "5.6", "8.0", "12.0", "16.0", "14.4", "10.4", "8.0"};
    // Column 1 holds the row titles, so band 0 stands in column 2 and band 7 in column 9, the last
    // one of the table.
    for (int band = 0; band < 8; ++band) {
        EXPECT_EQ(cell(6, band + 2), frequencies[band]);
        EXPECT_EQ(cell(7, band + 2), bands[band]);
    }

    GridPrinter printer(sheet);
    QString error;
    ASSERT_TRUE(printer.PrintToPdf(TestArtefactPath(QStringLiteral("silencer-data-sheet.pdf")), &error))
        << qPrintable(error);
    const QImage page = printer.PageImage(0, 96);
    ASSERT_FALSE(page.isNull());
    // Pages count from 0, and asking for one past the end gives a null image, so this proves that
    // the sheet fits on a single page.
    EXPECT_TRUE(printer.PageImage(1, 96).isNull()) << "one page";
    ASSERT_TRUE(page.save(TestArtefactPath(QStringLiteral("silencer-data-sheet.png"))));
}
