/*
 * Checks the texts a plate heat exchanger section puts on paper: data-sheet codes, the
 * price-detail rows, the Word specification in English and Finnish, the filled data-sheet grid and
 * the description line of the covers. One fixture starts the program on test databases, builds a
 * unit with the plate at its split and loads the plate's catalogue; a derived fixture adds the
 * dampers and the casing for the Word document. The tests put one sample pack into the plate and
 * compare the printed texts with literals, so the pack's figures and the expected strings have to
 * change together. The program object and both languages are globals, which is why every test
 * opens them in SetUp and puts them back in TearDown.
 */
#include "sections/recovery/CRecupStaticoSect.h"

#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridPrinter.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "sections/recovery/SampleRotaryUnit.h"
#include "support/PythonDocx.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"
#include "support/TestDatabases.h"
#include "support/TestTexts.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <stdexcept>

// failures show the texts, not their bytes
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace SectionType;

// The bypass coefficient's text numbers the tests give texts of their own: a coefficient's text,
// and the one 100 above it that a bypass with damper prints.
constexpr int kCoefficientText = 994398;
// 994398 + 100 = 994498. Both numbers have to be given a text before a test reads code 15, as a
// bypass layout uses either the plain number or the raised one.
constexpr int kCoefficientTextWithDamper = kCoefficientText + 100;

// A plate with its catalogue read at the split of a two-part unit of SAMPLE 05 at 10 000 m³/h
// supply and 9 000 m³/h return air, followed by an inspection section, with English texts.
class PlateTexts : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        // The captured messages are printed when the start fails, since they are the nearest thing
        // to a reason. As this is an ASSERT, nothing below runs on a program that did not start.
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English")));
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English")));
        SetSampleRotaryUnit(offer, 10000, 9000);
        // Position -1 puts the section at the end, so the plate comes first and the inspection
        // section behind it. The offer hands out a base pointer; the cast gives null if the
        // factory made another kind, and the next line stops the set-up before the plate is used.
        plate = dynamic_cast<CRecupStaticoSect*>(offer.CreateSection(PlateRecovery, -1));
        ASSERT_NE(plate, nullptr);
        offer.CreateSection(Inspection, -1);
        // The plate was created first, so index 0 makes it the section at the split. The index and
        // the section list are both complete before the renumbering, and the catalogue is read
        // last, when the plate already has its place in the unit.
        offer.EditUnit().m_nSplitIndex = 0;
        offer.RenumberSections(false);
        plate->LoadMachineData(5);
    }
    void TearDown() override
    {
        // GoogleTest also calls TearDown after a fatal failure in SetUp, so this code must not
        // touch the plate, which can still be null then. The offer is a member and is destroyed
        // only after this, when the program has already been closed.
        theApp.ExitInstance();
        // Assigning new objects drops the languages opened in SetUp, so the next test in the same
        // process does not start with them already open.
        g_Language = CLanguage();
        g_PrintLanguage = CLanguage();
    }

    // A chosen pack whose every printed value tells its rounding apart.
    void ChooseSamplePack()
    {
        // The decimals are chosen so that cutting off and rounding give different texts: 8.456
        // must print as 8.46, 69.6 as 70, -1.26 as -1.3 and 2.46 as 2.5. The three efficiencies
        // 72.346, 69.6 and 78.44 also differ enough to show when a code reads the wrong one.
        SRecuResult pack;
        pack.modelName = QStringLiteral("PX1");
        pack.unitCount = 1;
        pack.heightMm = 600;
        pack.lengthMm = 2400;
        pack.outdoorLeavingTempC = 8.456;
        pack.exhaustLeavingTempC = 4.1;
        pack.outdoorPressureDropPa = 118;
        pack.exhaustPressureDropPa = 131;
        pack.powerKw = 45.678;
        pack.efficiencyPct = 72.346;
        pack.correctedEfficiencyPct = 69.6;
        pack.dryEfficiencyPct = 78.44;
        pack.libraryValue17PerHour = 12.34;
        pack.libraryValue18 = -1.26;
        pack.libraryValue26Mm = 2.46;
        pack.price = 3456.78;
        plate->ChooseResult(pack, 0);
        // These flows are not the unit's: 2.5 m³/s is 9 000 m³/h and 2.25 m³/s is 8 100 m³/h,
        // against 10 000 and 9 000 m³/h in the offer. An expected "2.50" therefore proves that the
        // text comes from the plate's design values.
        plate->m_design.outdoorFlowM3s = 2.5;
        plate->m_design.exhaustFlowM3s = 2.25;
        plate->m_design.outdoorTempC = -12.35;
        plate->m_design.exhaustTempC = 21.5;
        plate->m_design.outdoorRelHumidityPct = 80.0;
        plate->m_design.exhaustRelHumidityPct = 45.0;
        plate->m_design.minEfficiencyPct = 65.0;
    }

    QString Code(int code)
    {
        // The text starts empty, so a result of one space was written by the code itself, while an
        // empty result stands for both an empty text and one left alone. Position 0 says that the
        // code begins at the first character of the cell.
        QString text;
        plate->GetTechnicalDescription(0, QStringLiteral("/v%1").arg(code), text);
        return text;
    }

    // The rows of a price-detail block as "label | model | velocity | price", columns 3, 11, 18, 26.
    static QStringList DetailRows(const CCoreGrid& grid)
    {
        QStringList rows;
        // The grid counts rows from 1 and the last row is included; starting at 0 would add a row
        // that the expected lists do not have.
        for (int row = 1; row <= grid.GetRowCount(); ++row) {
            QStringList cells;
            for (int column : {3, 11, 18, 26})
                cells << grid.GetValueRowCol(row, column);
            rows << cells.join(QStringLiteral(" | "));
        }
        return rows;
    }

    // Declared first, so the capture is in place before the other members are built and goes after
    // them. Failure messages in the tests read from it.
    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
    // Points to the section made by the offer; the fixture does not delete it. It stays null until
    // SetUp has created the section.
    CRecupStaticoSect* plate = nullptr;
};

// --- Data-sheet codes --------------------------------------------------------------------------------

TEST_F(PlateTexts, DataSheetCodes)
{
    ASSERT_TRUE(ReplaceTexts(folder, QStringLiteral("English"),
                             {{kCoefficientText, QStringLiteral("coefficient")},
                              {kCoefficientTextWithDamper, QStringLiteral("coefficient with damper")}}));
    ChooseSamplePack();
    const struct
    {
        const char* what;
        int code;
        // An empty function means that the sample plate is read as it is. The loop tests for it,
        // because calling an empty std::function throws std::bad_function_call.
        std::function<void(CRecupStaticoSect&)> set;
        const char* expected;
    } cases[] = {
        {"cross-flow plates", 1, [](auto& p) { p.SetAccessoryValue(87, 232); }, "Plate pack of aluminium"},
        {"counter-flow plates", 1, [](auto& p) { p.SetAccessoryValue(87, 233); },
         "Plate pack of embossed aluminium for counter-flow"},
        {"outdoor flow", 2, nullptr, "2.50"},
        {"outdoor temperature", 3, nullptr, "-12.35"},
        {"outdoor humidity", 4, nullptr, "80"},
        {"supply temperature", 5, nullptr, "8.46"},
        {"outdoor side drop", 6, nullptr, "118"},
        {"power", 7, nullptr, "45.68"},
        {"exhaust flow", 8, nullptr, "2.25"},
        {"exhaust temperature", 9, nullptr, "21.5"},
        {"exhaust humidity", 10, nullptr, "45"},
        {"exhaust leaving temperature", 11, nullptr, "4.1"},
        {"exhaust side drop", 12, nullptr, "131"},
        {"efficiency", 13, nullptr, "72"},
        {"corrected efficiency", 14, nullptr, "70"},
        {"bypass with damper, no coefficient text", 15, [](auto& p) { p.SetAccessoryValue(89, 236); },
         "Bypass with damper"},
        {"bypass with damper takes the text 100 above", 15,
         [](auto& p) {
             p.SetAccessoryValue(89, 236);
             // Layout 236 raises the number by 100, so 994398 stored here prints text 994498,
             // "coefficient with damper". With number 0 the case before this one expects no
             // brackets at all.
             p.m_plate.bypassTextNumber = kCoefficientText;
         },
         "Bypass with damper (coefficient with damper)"},
        {"second bypass layout, no coefficient text", 15, [](auto& p) { p.SetAccessoryValue(89, 726); },
         "Bypass with damper beside the pack"},
        {"second bypass layout takes the text itself", 15,
         [](auto& p) {
             p.SetAccessoryValue(89, 726);
             // The same stored number as for layout 236, but layout 726 prints text 994398 itself.
             // Together the two cases keep the raise by 100 tied to the one layout.
             p.m_plate.bypassTextNumber = kCoefficientText;
         },
         "Bypass with damper beside the pack (coefficient)"},
        {"external bypass, no coefficient text: no empty brackets", 15, [](auto& p) { p.SetAccessoryValue(89, 237); }, ""},
        {"external bypass with a coefficient text", 15,
         [](auto& p) {
             p.SetAccessoryValue(89, 237);
             // Layout 237 has no words of its own, so only the bracket remains, with the space
             // that would part it from the words. The expected text keeps that leading space.
             p.m_plate.bypassTextNumber = kCoefficientText;
         },
         " (coefficient)"},
        {"one pack", 17, nullptr, "PX1"},
        {"two packs", 17, [](auto& p) { p.m_plate.chosen.unitCount = 2; }, "N°2 PX1"},
        {"galvanised drain pan", 18, [](auto& p) { p.SetAccessoryValue(153, 395); }, " "},
        {"stainless drain pan", 18, [](auto& p) { p.SetAccessoryValue(153, 396); }, "Drain pan of stainless steel"},
        {"no drain pan choice", 18, [](auto& p) { p.m_accessories.choices.remove(153); }, "Drain pan on the exhaust side"},
        {"a blank code", 20, nullptr, " "},
        {"reinforced sealing", 43, [](auto& p) { p.SetAccessoryValue(88, 235); }, "Reinforced sealing of the plate edges"},
        {"standard sealing", 43, [](auto& p) { p.SetAccessoryValue(88, 234); }, " "},
        {"plate type H2", 50, [](auto& p) { p.SetAccessoryValue(272, 762); }, "H2"},
        {"plate type F", 50, [](auto& p) { p.SetAccessoryValue(272, 784); }, "F"},
        {"no plate type", 50, [](auto& p) { p.m_accessories.choices.remove(272); }, " "},
        {"pack dimensions", 51, nullptr, "A600 x A600 x B2400"},
        {"plate spacing", 52, nullptr, "Plate spacing: 2.5 mm "},
        {"condensate per hour", 53, nullptr, "12.3"},
        {"lowest plate temperature", 54, nullptr, "-1.3"},
        {"dry efficiency", 57, nullptr, "78.4"},
        {"with damper control", 255, [](auto& p) { p.SetAccessoryValue(255, 678); }, "Face and bypass damper control"},
        {"without damper control", 255, [](auto& p) { p.SetAccessoryValue(255, 679); }, " "},
        {"cross-flow exchanger", 1087, [](auto& p) { p.SetAccessoryValue(87, 232); }, "Cross-flow plate heat exchanger"},
        {"counter-flow exchanger", 1087, [](auto& p) { p.SetAccessoryValue(87, 233); },
         "Counter-flow plate heat exchanger"},
        {"the base's recirculation damper line, no damper", 35,
         [](auto& p) { p.m_recircDamper.SetAccessoryValue(121, 656); }, " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back the pack and the design values, and the next line the text number, so that a
        // case such as the two packs does not reach the following ones. Accessory choices are not
        // put back here: the cases for codes 15, 18, 43, 50, 255 and 1087 set or remove the choice
        // they depend on.
        ChooseSamplePack();
        plate->m_plate.bypassTextNumber = 0;
        if (c.set)
            c.set(*plate);
        // The literals hold characters outside ASCII, such as the degree sign in "N°2 PX1", and
        // have to be read as UTF-8.
        EXPECT_EQ(Code(c.code), QString::fromUtf8(c.expected));
    }
}

// --- The price detail ----------------------------------------------------------------------------------

TEST_F(PlateTexts, TheDetailBlockNamesThePackItsPriceCountAndBypassDamper)
{
    ChooseSamplePack();
    // The price row needs a price line, so the items are built before any grid is filled. They are
    // built once, with one pack; the case with two packs later changes the count alone, which is
    // why its price row stays the same.
    plate->BuildPriceItems();
    // The second argument counts ten-thousandths: 7800 of them are 0.78, which gives the pack's
    // price of 3456.78. Formatting goes through FormatCurrency so that the separators need not be
    // spelled out here.
    const QString price = QStringLiteral("€ ") + FormatCurrency(Currency(3456, 7800));
    const struct
    {
        const char* what;
        int bypass;
        const char* damperSize;  // the catalogue's "N x A x B"
        int packs;
        QStringList rows;
    } cases[] = {
        {"no bypass damper", 727, "1 x 200 x 750", 1,
         {"Plate heat exchanger pack |  |  | ", "Model | PX1 |  | " + price, "Number of packs | 1 |  | "}},
        {"external bypass has no damper", 237, "1 x 200 x 750", 2,
         {"Plate heat exchanger pack |  |  | ", "Model | PX1 |  | " + price, "Number of packs | 2 |  | "}},
        // 2.5 m³/s through 0.2 m x 0.75 m
        {"bypass with damper", 236, "1 x 200 x 750", 1,
         {"Plate heat exchanger pack |  |  | ", "Model | PX1 |  | " + price, "Number of packs | 1 |  | ",
          "Bypass damper 200 x 750 |  |  N°1 - vel 16.67 m/s | "}},
        // two dampers: the flow passes both faces, as the bypass drop takes it
        {"two dampers in the second layout", 726, "2 x 200 x 750", 1,
         {"Plate heat exchanger pack |  |  | ", "Model | PX1 |  | " + price, "Number of packs | 1 |  | ",
          "Bypass damper beside the pack 200 x 750 |  |  N°2 - vel 8.33 m/s | "}},
        {"a damper without a size", 236, "", 1,
         {"Plate heat exchanger pack |  |  | ", "Model | PX1 |  | " + price, "Number of packs | 1 |  | ",
          "Bypass damper  |  |  N°0 - vel 0.00 m/s | "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The layout decides whether a damper row follows: 236 and 726 add one, 727 and 237 do
        // not, although their cases have a damper size as well.
        plate->SetAccessoryValue(89, c.bypass);
        plate->m_plate.chosen.unitCount = c.packs;
        // All cases share this damper record, so it is rebuilt for each one before the size is
        // parsed. Otherwise the last case, which has no size, would still show the two dampers of
        // the case before it.
        infoSerranda& damper = plate->m_casing.dampers[0];
        // a copy keeps the size text
        damper = infoSerranda();
        damper.text.clear();
        // With an empty size nothing is parsed and the count stays 0. The row must then read N°0
        // and 0.00 m/s, so a face area of zero must not end up as a divisor.
        if (*c.damperSize) {
            damper.Parse(QString::fromLatin1(c.damperSize));
            damper.text = QString::asprintf("%.0f x %.0f", damper.sizeB, damper.sizeA);
        }
        CCoreGrid grid;
        // The rows are read up to column 26, so the grid has to be wider than that before it is
        // filled. It is a new grid each time, and the rows compared are those of a single block.
        grid.SetColCount(40);
        plate->FillDetailGrid(grid);
        EXPECT_EQ(DetailRows(grid), c.rows);
    }
}

TEST_F(PlateTexts, TheDetailBlockAsksTheFormToShowAMissingChoiceAndNeedsAPriceLine)
{
    QList<bool> requests;
    plate->SetGridRefreshRequest([&requests](bool checked) { requests << checked; });
    // No pack has been chosen in this test, and the price lines are emptied to be sure that there
    // is none. The two conditions are checked together because the block has to report the first
    // before it fails on the second.
    plate->m_price.lines.clear();
    CCoreGrid grid;
    grid.SetColCount(40);
    // The exception must not hide the missing choice: the status flag and the refresh request
    // checked below have to be set before the price line is looked up. The lookup in turn comes
    // before the first row is written, which leaves the grid at 0 rows.
    EXPECT_THROW(plate->FillDetailGrid(grid), std::out_of_range);
    EXPECT_EQ(plate->GetStatusFlag(), 1) << "no pack chosen";
    EXPECT_EQ(requests, QList<bool>{true});
    EXPECT_EQ(grid.GetRowCount(), 0) << "nothing half written";
}

// --- The Word paragraph ----------------------------------------------------------------------------------

// The specification of a unit with a sample plate, in each language; no placeholder is left and an
// outside reader opens it. Answers the document's text.
class PlateWordParagraph : public PlateTexts
{
protected:
    QString Specification(const char* language)
    {
        // Switches the print language alone; the program's own language stays the English one from
        // SetUp. Each failing step of this method answers an empty text, so callers assert that
        // the text is not empty before they look into it.
        if (!g_PrintLanguage.Open(QString::fromLatin1(language)))
            return QString();
        offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-112");
        offer.EditUnit().m_strReference = QStringLiteral("Plate %1").arg(QString::fromLatin1(language));
        if (!offer.CreateWordDocument(0) || !offer.ExportWordSpecification())
            return QString();
        offer.SaveWordDocument();
        path = QDir(offer.Documents().m_strWordFolder).filePath(offer.Documents().m_strWordFileName);
        // The file is opened again from disk, so the text checked is what was saved and not what
        // the exporter still holds. The path is kept in the fixture because the tests copy the
        // same file afterwards.
        const std::optional<platform::word::WordDocument> document = platform::word::WordDocument::open(path);
        return document ? document->plainText() : QString();
    }
    void SetUp() override
    {
        PlateTexts::SetUp();
        // A fatal failure in the base set-up only returns from that function, not from this one.
        // Without this check the lines below would use a plate that may be null.
        if (HasFatalFailure())
            return;
        ChooseSamplePack();
        // Construction 2 is what the paragraph must name as a casing of aluminium.
        offer.EditUnit().m_nConstruction = 2;
        // The choices make the three damper sentences differ: value 589 of kind 221 is a damper
        // and 405 of kind 157 gives it an actuator, while the exhaust side gets 590, an opening.
        // The recirculation damper takes 408 of kind 158, adjusted by hand.
        plate->m_outdoorDamper.SetAccessoryValue(221, 589);
        plate->m_outdoorDamper.SetAccessoryValue(157, 405);
        plate->m_exhaustDamper.SetAccessoryValue(221, 590);
        plate->m_exhaustDamper.SetAccessoryValue(157, 406);
        plate->m_recircDamper.SetAccessoryValue(158, 408);
    }

    QString path;
};

TEST_F(PlateWordParagraph, TheParagraphNamesTheCasingTheFiguresAndTheDampers)
{
    const QString text = Specification("English");
    ASSERT_FALSE(text.isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    // Finds a number in square brackets, such as [12], which is what a placeholder looks like when
    // nothing has replaced it.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\[\\d+\\]")))) << qPrintable(text);
    // The paragraph rounds differently from the data sheet, so its figures are spelled out again:
    // 21.5 °C reads 21.50 here, and the efficiency of 72.346 % reads 72.35, where data-sheet code
    // 13 gives 72.
    for (const char* expected :
         {"in a casing of aluminium.",
          "outdoor air 2.50 m³/s at -12.35 °C and 80 % relative humidity, exhaust air 2.25 m³/s at 21.50 °C and "
          "45 % relative humidity; required efficiency at least 65 %.",
          "The exchanger recovers 45.68 kW at an efficiency of 72.35 %.",
          "Outdoor air inlet: a damper with aerofoil blades, driven by an actuator. Exhaust air outlet: "
          "an opening with a grille.",
          "Recirculation damper between the exhaust and the outdoor air: opposed aerofoil blades, "
          "adjusted by hand",
          // the pack and the dampers of the materials the data sheet names
          "in a casing of aluminium. Plate pack of aluminium.", "Dampers of galvanised steel."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(text);
    // Copied before the outside reading, because that part may skip the rest of the test and the
    // document should be kept either way.
    QFile::copy(path, TestArtefactPath(QStringLiteral("plate-specification-English.docx")));

    const OutsideRead read = ReadWithPythonDocx(path, QStringLiteral("for p in document.paragraphs:\n"
                                                                     "    print(p.text)\n"));
    // The checks above have already run at this point, so a machine without the package goes
    // without the outside reading alone.
    if (!read.available)
        GTEST_SKIP() << "python3-docx is not installed";
    ASSERT_TRUE(read.ok) << qPrintable(read.output);
    EXPECT_TRUE(read.output.contains(QStringLiteral("45.68 kW"))) << qPrintable(read.output);
}

TEST_F(PlateWordParagraph, WithoutARecirculationDamperItsSentenceIsEmpty)
{
    plate->m_recircDamper.SetAccessoryValue(121, 656);
    // The actuator stays chosen although the damper is gone. The sentence has to depend on the
    // damper's own choice, 656 of kind 121, and not appear because an actuator is still set.
    plate->m_recircDamper.SetAccessoryValue(158, 407);
    const QString text = Specification("English");
    ASSERT_FALSE(text.isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\[\\d+\\]")))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("Recirculation damper"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("opposed aluminium"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("an opening with a grille.\n"))) << qPrintable(text);
    // An empty text is often a single space in these sheets. Left in the document it would give a
    // paragraph holding just that space, which this pattern finds behind the grille's sentence.
    EXPECT_FALSE(text.contains(QStringLiteral("an opening with a grille.\n \n"))) << "its empty sentence left out";
}

TEST_F(PlateWordParagraph, TheFinnishParagraph)
{
    const QString text = Specification("Finnish");
    ASSERT_FALSE(text.isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\[\\d+\\]")))) << qPrintable(text);
    // Besides the words, the number format changes with the language: 45.678 kW reads 45,68 with a
    // decimal comma, and the temperature carries a true minus sign instead of the hyphen used in
    // English.
    for (const char* expected : {"Kotelon materiaali: alumiini.", "ulkoilma 2,50 m³/s, −12,35 °C",
                                 "Lämmönsiirrin siirtää 45,68 kW hyötysuhteella 72,35 %.",
                                 "Ulkoilman tulo: siipiprofiililamellein varustettu pelti, toimilaitteella ohjattu.",
                                 "Poistoilman lähtö: aukko säleiköllä.",
                                 "Kierrätyspelti poisto- ja ulkoilman välissä: vastakkain kääntyvät "
                                 "siipiprofiililamellit, käsin säädettävä",
                                 "Levypaketin materiaali: alumiini.", "Peltien materiaali: sinkitty teräs."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(text);
    QFile::copy(path, TestArtefactPath(QStringLiteral("plate-specification-Finnish.docx")));
}

// --- The shipped data sheet -------------------------------------------------------------------------------

// The data sheet of a sample plate from the shipped layout, kept as a PDF and a picture for review.
TEST_F(PlateTexts, TheDataSheetIsFilledForASamplePlate)
{
    ChooseSamplePack();
    plate->SetAccessoryValue(153, 396);
    // The standard sealing prints a blank, and the sheet drops the row of such a line. The
    // stainless drain pan set above is the opposite case, a line that must stay.
    plate->SetAccessoryValue(88, 234);
    const QString previousPath = theApp.m_strReportPath;
    // The report path belongs to the global program object. It points to the shipped layouts while
    // the sheet is loaded and filled, and is then set back to the test's own value.
    theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    ASSERT_TRUE(plate->LoadGridTemplate());
    // The damper lines print sizes, so the dampers are sized after the layout is loaded and before
    // the codes in its cells are replaced by their texts.
    plate->UpdateDamperSizes(0);
    plate->ApplyGridCellCodes(nullptr);
    theApp.m_strReportPath = previousPath;

    const CCoreGrid& sheet = plate->m_gridDataSheet;
    QStringList cells;
    for (int row = 1; row <= sheet.GetRowCount(); ++row) {
        for (int col = 1; col <= sheet.GetColCount(); ++col)
            cells << sheet.GetValueRowCol(row, col);
    }
    // A string list compares whole cells, so "2.50" has to stand alone in a cell and is not
    // satisfied by a longer text that contains it.
    for (const char* expected : {"Plate heat exchanger", "Cross-flow plate heat exchanger", "Outdoor air", "2.50",
                                 "-12.35", "PX1", "A600 x A600 x B2400", "45.68", "78.4", "Plate pack of aluminium",
                                 "Drain pan of stainless steel"})
        EXPECT_TRUE(cells.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(cells.contains(QStringLiteral("Reinforced sealing of the plate edges"))) << "its row went";
    // Compared by its beginning because the rest of the line depends on the size worked out above.
    EXPECT_TRUE(std::any_of(cells.cbegin(), cells.cend(),
                            [](const QString& cell) { return cell.startsWith(QStringLiteral("Outdoor air damper")); }));
    // A cell that still begins with a slash holds a code, such as /v15, that was not replaced. The
    // whole sheet is searched, so new codes in the layout are covered without a change here.
    for (const QString& cell : cells) {
        EXPECT_FALSE(cell.startsWith(QLatin1Char('/'))) << qPrintable(cell);
        EXPECT_FALSE(cell.contains(QStringLiteral("Err"))) << qPrintable(cell);
    }

    GridPrinter printer(sheet);
    QString error;
    ASSERT_TRUE(printer.PrintToPdf(TestArtefactPath(QStringLiteral("plate-data-sheet.pdf")), &error))
        << qPrintable(error);
    const QImage page = printer.PageImage(0, 96);
    ASSERT_FALSE(page.isNull());
    ASSERT_TRUE(page.save(TestArtefactPath(QStringLiteral("plate-data-sheet.png"))));
}

} // namespace

// The covers list each section's description line: the plate exchanger has one before and after
// its pack is chosen, as the wheel has.
TEST_F(PlateTexts, TheCoversDescriptionLineNamesThePlateAndItsPack)
{
    QStringList lines;
    plate->GetExtraDescription(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("Plate heat exchanger")});
    ChooseSamplePack();
    // Emptied so that the second comparison sees the lines of one call.
    lines.clear();
    plate->GetExtraDescription(lines);
    // The line takes the dry efficiency, 78.44 rounded to 78.4, and neither of the other two,
    // 72.346 and 69.6.
    EXPECT_EQ(lines, QStringList{QStringLiteral("Plate heat exchanger PX1, dry efficiency 78.4 %")});
}
