/*
 * Puts coil sections into an offer, has them write their Word paragraphs and checks the resulting
 * text. One test fills a paragraph made of bracketed marks by calling AddWordSpecification
 * directly; the others go the whole way through CreateWordDocument, ExportWordSpecification and
 * SaveWordDocument and then reopen the saved file. The wording and the decimal mark come from the
 * global print language, so it is opened before any coil writes. Each test reuses one offer for
 * all its cases and empties it with ClearSections in between.
 */
#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/word/WordDocument.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilTestUnit.h"
#include "support/PythonDocx.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <tuple>

// The coils' paragraphs of the Word specification on the sample databases and paragraph
// documents, read back from the saved document by an outside reader where one is installed.

using platform::word::WordDocument;
using namespace SectionType;

namespace {

// every mark a coil fills, in the order of the test's paragraph
const QList<int> kMarks{125, 126, 127, 128, 129, 130, 131, 139, 140, 147, 148, 156, 303, 304, 305,
                        306, 307, 308, 309, 310, 311, 312, 313, 314, 315};

// The application object and the print language are globals, so each test opens them in SetUp and
// gives them back in TearDown.
class CoilWordSpecification : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        // The capture swallows the message boxes, so their texts are printed here; otherwise a
        // failed start would give no reason.
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English")));
    }
    // GoogleTest calls this even after a fatal failure in SetUp.
    void TearDown() override
    {
        theApp.ExitInstance();
        // Assigning a fresh object drops the opened language, so the next test cannot inherit it.
        g_PrintLanguage = CLanguage();
    }

    // Needs a started application, because the accessory catalogue is read from its record set.
    // The reference points into the offer, so it must not be used after the next ClearSections.
    CBatteriaSect& Add(int type)
    {
        CBatteriaSect* coil = AddLoadedCoil<CBatteriaSect>(offer, type);
        EXPECT_NE(coil, nullptr) << type;
        coil->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        return *coil;
    }

    // The lines of the saved document as python-docx reads them; the document's own text where
    // python-docx is not installed.
    QStringList ReadBack(const WordDocument& document)
    {
        // The name is fixed, so each call replaces the file of the one before.
        const QString path = folder.filePath(QStringLiteral("marks.docx"));
        EXPECT_TRUE(document.save(path));
        // The script prints one paragraph per line, which lets the caller treat a line as a
        // paragraph.
        const OutsideRead read = ReadWithPythonDocx(path, QStringLiteral("for p in document.paragraphs:\n"
                                                                         "    print(p.text)\n"));
        // Both ways return a list of lines, so the caller need not know which reader was used.
        if (!read.available)
            return document.plainText().split(u'\n');
        EXPECT_TRUE(read.ok) << qPrintable(read.output);
        return read.output.split(u'\n');
    }

    // Declared first and so destroyed last: a message raised while the folder or the offer is torn
    // down is still caught.
    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
};

} // namespace

// Works in two passes for each execution: first every case writes its line into one shared
// document, then that document is saved and read once and the lines are matched to the cases by
// their order. The outside reader thus runs once per execution and not once per case.
TEST_F(CoilWordSpecification, EachMarkTakesTheCoilsData)
{
    struct Case
    {
        const char* what;
        int type;
        // Runs after the coil is added and loaded, so it changes only what the case is about.
        std::function<void(CBatteriaSect&)> set;
        // Holds just the marks the case is about; marks left out are not compared, except 130 and
        // 139, which are checked for every case. An empty text means that the mark has to vanish.
        std::map<int, const char*> marks;
    };
    // The glycol kind is read by coil type: kind 1 is ethylene glycol in a water coil but
    // propylene glycol in a run-around loop, where 0 is propylene and 2 is ethylene. A share of 0
    // % silences the name and the sentence whatever the kind, while mark 311 still shows 0.0. That
    // mark has a fixed decimal, 25.0, but the sentence drops a zero one: 25 % beside 32.5 %.
    const Case cases[] = {
        {"a fin pitch the paragraph does not name", CoolingWaterCoil, [](auto& c) { c.options.finPitchMm = 2.2; }, {{128, ""}}},
        {"a pitch of 2.0 mm", CoolingWaterCoil, [](auto& c) { c.options.finPitchMm = 2.0; }, {{128, "2.0 mm"}}},
        {"P40 has no sentence", CoolingWaterCoil, [](auto& c) { c.options.geometry = 94; }, {{129, ""}}},
        {"P60", HeatingWaterCoil, [](auto& c) { c.options.geometry = 1; }, {{129, "Geometry P60, tubes of 16.45 mm."}}},
        {"no separator", CoolingWaterCoil, [](auto& c) { c.options.separatorKind = 0; }, {{140, ""}}},
        {"an aluminium separator", DirectExpansionCoil, [](auto& c) { c.options.separatorKind = 4; },
         {{140, "Followed by a droplet separator of aluminium."}}},
        {"a separator kind without a text of its own", DirectExpansionCoil, [](auto& c) { c.options.separatorKind = 6; }, {{140, ""}}},
        {"the 0.25 mm fin of material 1 and copper tubes", CoolingWaterCoil,
         [](auto& c) {
             // The item and the rated size are set to agree: the item's second number is in
             // thousandths of a millimetre, so 250 goes with 0.25 mm and 350 with 0.35 mm. The
             // 12.45 in the expected tube text is not set by the case.
             c.options.geometry = 2;
             c.options.chosenFin = CoilItem(1, 250);
             c.rating.finThicknessMm = 0.25;
             c.options.chosenTube = CoilItem(0, 350);
             c.rating.tubeWallMm = 0.35;
         },
         {{127, "Aluminium fins 0.25 mm"}, {126, "Copper tubes 12.45 x 0.35 mm"}}},
        {"prepared only", HeatingWaterCoil, [](auto& c) { c.options.providedForOnly = 1; },
         {{125, "The section is prepared for the coil; the coil itself is not supplied."}}},
        {"not prepared", HeatingWaterCoil, [](auto&) {}, {{125, ""}}},
        {"glycol kind 1", HeatingWaterCoil, [](auto& c) { c.inputs.glycolKind = 1; c.inputs.glycolPct = 25.0; },
         {{131, "ethylene glycol"}, {311, "25.0"}, {148, "Glycol in the water: ethylene glycol, 25 % by volume."}}},
        {"glycol kind 4 names no glycol", HeatingWaterCoil, [](auto& c) { c.inputs.glycolKind = 4; }, {{131, ""}}},
        {"plain water names no glycol", CoolingWaterCoil, [](auto& c) { c.inputs.glycolKind = 1; c.inputs.glycolPct = 0.0; },
         {{131, ""}, {148, ""}, {311, "0.0"}}},
        {"a run-around loop of 32.5 % glycol", RunAroundCoil, [](auto& c) { c.inputs.glycolKind = 0; c.inputs.glycolPct = 32.5; },
         {{131, "propylene glycol"}, {148, "Glycol in the water: propylene glycol, 32.5 % by volume."}}},
        {"a run-around loop's kind 1 is propylene glycol mixed with water", RunAroundCoil,
         [](auto& c) { c.inputs.glycolKind = 1; c.inputs.glycolPct = 30.0; }, {{131, "propylene glycol"}}},
        {"and its kind 2 ethylene glycol", RunAroundCoil, [](auto& c) { c.inputs.glycolKind = 2; c.inputs.glycolPct = 30.0; },
         {{131, "ethylene glycol"}}},
        {"an evaporator's refrigerant", DirectExpansionCoil, [](auto& c) { c.inputs.fluidCode = 4; c.inputs.fluidInletTempC = 5.5; },
         {{147, "refrigerant R134a"}, {309, "5.5"}, {314, "5.5"}}},
        {"water is no refrigerant", CoolingWaterCoil, [](auto&) {}, {{147, ""}}},
        {"the capacity in kW, the rows and the air", CoolingWaterCoil,
         [](auto& c) {
             // The stored capacity of a water coil is 860 times the printed kW: 43000 / 860 =
             // 50.00, and in the next case 43123 / 860 = 50.143, printed as 50.14. A run-around
             // coil stores kW as they are, so 44 gives 44.00.
             c.rating.capacity = 43000;
             c.rating.rows = 6;
             c.rating.faceVelocityMs = 2.25;
             // Printed with the English thousands separator, as 8,000.
             c.inputs.airFlowM3h = 8000.0;
             c.inputs.inletAirTempC = 27.0;
             c.rating.outletAirTempC = 13.5;
             c.inputs.inletHumidity = 50.0;
             c.rating.outletRhPct = 92.0;
             c.inputs.fluidInletTempC = 7.0;
             c.inputs.fluidSideValue = 12.0;
         },
         {{303, "50.00"}, {304, "6"}, {305, "2.25"}, {306, "8,000"}, {307, "27.0"}, {308, "13.5"}, {312, "50.0"},
          {313, "92.0"}, {309, "7.0"}, {310, "12.0"}}},
        {"a capacity with decimals", HeatingWaterCoil, [](auto& c) { c.rating.capacity = 43123; }, {{303, "50.14"}}},
        {"a run-around coil holds kW", RunAroundCoil, [](auto& c) { c.rating.capacity = 44; }, {{303, "44.00"}}},
        {"a run-around coil's rated kW", RunAroundCoil,
         [](auto& c) {
             c.rating.capacity = 44;
             // With the pair's own figure present, it is printed in place of the stored 44, giving
             // 44.57. The case before leaves it alone and falls back to 44.00.
             dynamic_cast<CBatteriaRecuperoSect&>(c).pair.capacityKw = 44.57;
         },
         {{303, "44.57"}}},
        {"a run-around coil in the outdoor air", RunAroundCoil,
         [](auto& c) { dynamic_cast<CBatteriaRecuperoSect&>(c).pairInputs.role = 0; },
         {{156, "Coil in the outdoor air of the pair."}}},
        {"a run-around coil without calculation", RunAroundCoil,
         [](auto& c) { dynamic_cast<CBatteriaRecuperoSect&>(c).pairInputs.role = 2; },
         {{156, "Coil in the exhaust air of the pair."}}},
        {"an evaporator's drain pan of its own aluminium", DirectExpansionCoil, [](auto& c) { c.options.drainPanMaterial = 2; },
         {{139, "aluminium"}}},
        {"an evaporator's own stainless drain pan", DirectExpansionCoil, [](auto& c) { c.options.drainPanMaterial = 3; },
         {{139, "stainless steel"}}},
        {"a cooling coil's drain pan is the unit's, whatever it held", CoolingWaterCoil,
         [](auto& c) { c.options.drainPanMaterial = 2; }, {}},
        {"a condenser's pressure", CondenserCoil, [](auto& c) { dynamic_cast<CBatteriaCondSect&>(c).refrigerant.condensingPressureBar = 17.5; },
         {{315, "17.5"}}},
    };

    // The second round is the one that tells the two sources of the drain pan apart. In the first,
    // the unit's pan is stainless steel like the evaporator's default; in the second the unit's is
    // galvanised steel, so mark 139 must change for the other coils and stay stainless steel for
    // an evaporator without a choice of its own.
    for (const auto& [execution, drainPan, executionText, drainPanText] :
         {std::tuple{0, 3, "Standard execution.", "stainless steel"},
          std::tuple{2, 1, "Hygienic execution: smooth inner surfaces, the drain pan sloping towards its drain.", "galvanised steel"}}) {
        offer.EditUnit().m_nExecution = qint16(execution);
        offer.EditUnit().m_nDrainPanMaterial = qint16(drainPan);
        WordDocument specification = WordDocument::createBlank();
        for (const Case& c : cases) {
            // Each case gets a unit that holds its own coil and nothing else.
            offer.ClearSections();
            CBatteriaSect& coil = Add(c.type);
            c.set(coil);
            WordDocument paragraph = WordDocument::createBlank();
            QStringList marks;
            for (int mark : kMarks)
                marks.append(QStringLiteral("[%1]").arg(mark));
            // The marks become one line, [125]|[126]| and so on: 25 marks with 24 bars between
            // them. No expected text may hold a bar, or the fields would shift.
            paragraph.appendParagraph(marks.join(u'|'));
            // This call and the paste below belong together: the paste moves what this coil wrote
            // to the end of the shared document before the next case clears the offer.
            ASSERT_TRUE(coil.AddWordSpecification(&paragraph)) << c.what;
            offer.PasteAtDocumentEnd(specification);
        }
        const QStringList lines = ReadBack(specification);
        // Moves forward only and is shared by all cases of the round, so the cases must be read in
        // the order in which they were written.
        qsizetype line = 0;
        for (const Case& c : cases) {
            // Skips lines that do not have exactly 24 bars, such as empty paragraphs, so only the
            // lines of marks count.
            while (line < lines.size() && lines[line].count(u'|') != kMarks.size() - 1)
                ++line;
            // Stops when there are fewer lines of marks than cases; indexing the list would
            // otherwise run past its end.
            ASSERT_LT(line, lines.size()) << c.what;
            // The increment steps past this line so that the next case cannot take it again. With
            // 24 bars the split gives 25 fields, one for each entry of kMarks.
            const QStringList fields = lines[line++].split(u'|');
            // The place of a mark in kMarks is also its field number, so a mark used in a case has
            // to be listed there; indexOf gives -1 for one that is not.
            for (const auto& [mark, expected] : c.marks)
                EXPECT_EQ(fields[kMarks.indexOf(mark)], QString::fromUtf8(expected)) << c.what << " [" << mark << "]";
            EXPECT_EQ(fields[kMarks.indexOf(130)], QString::fromUtf8(executionText)) << c.what;
            // an evaporator's drain pan is of its own material, stainless steel unless chosen
            if (!c.marks.contains(139))
                EXPECT_EQ(fields[kMarks.indexOf(139)], c.type == DirectExpansionCoil ? QStringLiteral("stainless steel") : QString::fromUtf8(drainPanText))
                    << c.what;
        }
    }
}

// A unit of the five coil kinds writes its specification in every sample language: each coil's
// paragraph once, in the unit's order, with every mark filled.
TEST_F(CoilWordSpecification, TheUnitsCoilsWriteTheirParagraphsInEveryLanguage)
{
    const struct
    {
        const char* language;
        // Listed in the order in which the loop below adds the coils; the check of the order
        // relies on it.
        QStringList headings;
        // the tube and fin sizes and the fin pitch, in the language's decimal mark
        const char* tube;
        // The leading blank keeps the count from matching the tail of a longer number, as in 10.12
        // mm.
        const char* fin;
        const char* pitch;
    } languages[] = {
        {"English",
         {"Water heating coil", "Water cooling coil", "Direct-expansion cooling coil", "Condenser coil",
          "Run-around recovery coil"},
         " 16.45 x 0.40 mm", " 0.12 mm", " 2.5 mm"},
        {"Italiano",
         {"Batteria di riscaldamento ad acqua", "Batteria di raffreddamento ad acqua",
          "Batteria di raffreddamento a espansione diretta", "Batteria condensante", "Batteria di recupero a doppia batteria"},
         " 16,45 x 0,40 mm", " 0,12 mm", " 2,5 mm"},
        {"Finnish",
         {"Vesilämmityspatteri", "Vesijäähdytyspatteri", "Suorahöyrystyspatteri", "Lauhdutinpatteri",
          "Nestekiertoinen lämmöntalteenottopatteri"},
         " 16,45 x 0,40 mm", " 0,12 mm", " 2,5 mm"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        // Opened before the coils are added and the document is created, so that the whole round
        // is in one language.
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(l.language)));
        offer.ClearSections();
        for (int type : {HeatingWaterCoil, CoolingWaterCoil, DirectExpansionCoil, CondenserCoil, RunAroundCoil}) {
            CBatteriaSect& coil = Add(type);
            // This geometry has no sentence of its own, so its mark has to be emptied and not left
            // standing in the text.
            coil.options.geometry = 94;
            coil.rating.rows = 4;
            coil.rating.capacity = 43000;
            coil.inputs.airFlowM3h = 8000.0;
            coil.rating.faceVelocityMs = 2.06;
            coil.options.finPitchMm = 2.5;
            // Sizes are in thousandths of a millimetre: 400 gives the 0.40 mm tube wall and 120
            // the 0.12 mm fin expected above.
            SetRatedTubeAndFin(coil, 0, 400, 1, 120);
        }
        offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-89");
        offer.EditUnit().m_strReference = QStringLiteral("AHU Coils %1").arg(QString::fromLatin1(l.language));
        // The order is fixed: the document must exist before the export fills it and must be saved
        // before it is opened again. Folder and file name are read from the offer afterwards, not
        // built here.
        ASSERT_TRUE(offer.CreateWordDocument(0));
        ASSERT_TRUE(offer.ExportWordSpecification()) << qPrintable(capture.texts().join(u'\n'));
        // No result is looked at here; a save that failed shows when the file is opened below.
        offer.SaveWordDocument();
        const QString path = QDir(offer.Documents().m_strWordFolder).filePath(offer.Documents().m_strWordFileName);
        const std::optional<WordDocument> document = WordDocument::open(path);
        ASSERT_TRUE(document.has_value());
        const QString text = document->plainText();
        // Finds a mark that was not filled, such as [128].
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\[\\d+\\]")))) << qPrintable(text);
        // Five coils with the same sizes, each naming its tubes once, give 5; a coil that is
        // missing or written twice changes the count.
        EXPECT_EQ(text.count(QString::fromLatin1(l.tube)), 5) << "each coil's tubes: " << qPrintable(text);
        EXPECT_EQ(text.count(QString::fromLatin1(l.fin)), 5) << "each coil's fins: " << qPrintable(text);
        EXPECT_GT(text.count(QString::fromLatin1(l.pitch)), 0) << qPrintable(text);

        // The style name goes in front of the text, so a heading can be told from body text with
        // the same words.
        const OutsideRead read = ReadWithPythonDocx(path, QStringLiteral("for p in document.paragraphs:\n"
                                                                         "    print(p.style.name + '|' + p.text)\n"));
        // The outside reader is needed only from here on; the checks on the plain text have
        // already run.
        if (!read.available)
            GTEST_SKIP() << "python3-docx is not installed";
        ASSERT_TRUE(read.ok) << qPrintable(read.output);
        qsizetype at = 0;
        for (const QString& heading : l.headings) {
            // The style in front and the line break behind make the match cover the whole
            // paragraph, so a heading that is merely the start of a longer one does not count.
            const QString line = QStringLiteral("Heading 2|") + heading + u'\n';
            EXPECT_EQ(read.output.count(line), 1) << qPrintable(heading);
            const qsizetype found = read.output.indexOf(line);
            // Each heading has to begin after the one before. A heading that is not found gives -1
            // and fails here too. Since the search starts from 0, some text must come before the
            // first heading.
            EXPECT_GT(found, at) << "out of order: " << qPrintable(heading);
            at = found;
        }
        // Counts the tubes again in the outside reading, so the result does not rest on the
        // document class that wrote the file.
        EXPECT_EQ(read.output.count(QString::fromLatin1(l.tube)), 5) << "each coil's tubes: " << qPrintable(read.output);
    }
}

// A coil of plain water names no glycol in any language; a coil with glycol names it once, with
// its share by volume; a run-around loop names the glycol its pair is rated with.
TEST_F(CoilWordSpecification, EachCoilNamesItsFluidInEveryLanguage)
{
    const struct
    {
        const char* language;
        const char* ethylene;  // the name's stem, which only the ethylene coil's sentence holds
        // Whole sentences with the share in them: 25 for the water coil and 35 for the loop, so
        // each sentence can come from one coil only.
        const char* ethyleneSentence;
        const char* propyleneSentence;
    } languages[] = {
        {"English", "ethylene", "Glycol in the water: ethylene glycol, 25 % by volume.",
         "Glycol in the water: propylene glycol, 35 % by volume."},
        {"Italiano", "etilenico", "Glicole nell'acqua: glicole etilenico, 25 % in volume.",
         "Glicole nell'acqua: glicole propilenico, 35 % in volume."},
        {"Finnish", "etyleeni", "Glykoli vedessä: etyleeniglykoli, 25 tilavuus-%.",
         "Glykoli vedessä: propyleeniglykoli, 35 tilavuus-%."},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(l.language)));
        offer.ClearSections();
        CBatteriaSect& water = Add(HeatingWaterCoil);
        water.inputs.glycolKind = 1;  // left in its form's list
        // The share decides, not the kind: at 0 % the coil counts as plain water although a glycol
        // kind is still set.
        water.inputs.glycolPct = 0.0;
        CBatteriaSect& ethylene = Add(CoolingWaterCoil);
        ethylene.inputs.glycolKind = 1;
        ethylene.inputs.glycolPct = 25.0;
        CBatteriaSect& loop = Add(RunAroundCoil);
        // The same number 1 as in the two coils above, but a run-around loop reads it from its own
        // list.
        loop.inputs.glycolKind = 1;  // "Water and propylene glycol"
        loop.inputs.glycolPct = 35.0;
        offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-193");
        offer.EditUnit().m_strReference = QStringLiteral("AHU Glycol %1").arg(QString::fromLatin1(l.language));
        ASSERT_TRUE(offer.CreateWordDocument(0));
        ASSERT_TRUE(offer.ExportWordSpecification()) << qPrintable(capture.texts().join(u'\n'));
        offer.SaveWordDocument();
        const std::optional<WordDocument> document =
            WordDocument::open(QDir(offer.Documents().m_strWordFolder).filePath(offer.Documents().m_strWordFileName));
        ASSERT_TRUE(document.has_value());
        const QString text = document->plainText();
        // Just the cooling coil may name ethylene glycol. If the loop read its kind 1 as the water
        // coils do, or the plain water coil named its glycol, the count would be 2 or more.
        EXPECT_EQ(text.count(QString::fromUtf8(l.ethylene)), 1) << qPrintable(text);
        // Catches a glycol sentence written for the plain water coil, which would end in ", 0 % by
        // volume" or, in Finnish, ", 0 tilavuus-%".
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral(", 0 (%|tilavuus)")))) << qPrintable(text);
        EXPECT_EQ(text.count(QString::fromUtf8(l.ethyleneSentence)), 1) << qPrintable(text);
        EXPECT_EQ(text.count(QString::fromUtf8(l.propyleneSentence)), 1) << qPrintable(text);
    }
}

// The electric heater's own paragraph names its power (in the marks of the document's language) and
// stages, then takes the coils' marks.
TEST_F(CoilWordSpecification, TheElectricHeaterNamesItsPowerAndStagesInEveryLanguage)
{
    const struct
    {
        const char* language;
        // The power has two decimals in the language's own mark: 12.5 becomes 12.50 in English and
        // 12,50 in Italian and Finnish.
        const char* sentence;
    } languages[] = {
        {"English", "Electric power 12.50 kW; number of stages: 3."},
        {"Italiano", "Potenza elettrica 12,50 kW; numero di gradini: 3."},
        {"Finnish", "Sähköteho 12,50 kW; tehoportaiden määrä: 3."},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(l.language)));
        offer.ClearSections();
        // Added without the fixture's Add, because the test needs the heater's own type to reach
        // its power and stages; the accessory catalogue is not loaded here.
        auto* heater = AddLoadedCoil<CBatteriaElettricaSect>(offer, ElectricHeater);
        ASSERT_NE(heater, nullptr);
        heater->heater.powerKw = 12.5;
        heater->heater.stages = 3;
        offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-90");
        offer.EditUnit().m_strReference = QStringLiteral("AHU Heater %1").arg(QString::fromLatin1(l.language));
        ASSERT_TRUE(offer.CreateWordDocument(0));
        ASSERT_TRUE(offer.ExportWordSpecification()) << qPrintable(capture.texts().join(u'\n'));
        offer.SaveWordDocument();
        const std::optional<WordDocument> document =
            WordDocument::open(QDir(offer.Documents().m_strWordFolder).filePath(offer.Documents().m_strWordFileName));
        ASSERT_TRUE(document.has_value());
        const QString text = document->plainText();
        // Decoded as UTF-8 because the Finnish sentence has letters outside ASCII; the language
        // names are plain ASCII, so Latin-1 is enough for them.
        EXPECT_TRUE(text.contains(QString::fromUtf8(l.sentence))) << qPrintable(text);
        // Covers both kinds of marks, the heater's own and those it shares with the coils: none
        // may be left in brackets.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\[\\d+\\]")))) << qPrintable(text);
    }
}
