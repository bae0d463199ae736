/*
 * Checks what a mixing chamber with one, two or three dampers writes into the offer's outputs:
 * detail rows, data-sheet codes, Word paragraphs and filled data sheets. The row and code cases
 * load marker texts, so an expected string shows which text number was picked and which value went
 * into which placeholder. The document cases go through the real layouts and texts: build the
 * unit, load catalogues and machine data, change choices or flows, then fill the grid or export
 * the specification and read the result back. The offer, the two global languages and the report
 * path are shared state, so the fixtures and tests put the globals back when they end.
 */
#include "SampleChamberTest.h"

#include "app/CLanguage.h"
#include "app/InterfaceText.h"
#include "platform/grid/GridLayoutFile.h"
#include "platform/grid/GridPrinter.h"
#include "platform/word/WordDocument.h"
#include "support/PythonDocx.h"
#include "support/ScopedLocale.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"
#include "support/TestTexts.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

// The mixing chambers' detail rows, data-sheet codes, data sheets and Word paragraphs. The row
// and code cases run on texts of their own that show their number and keep their placeholders.

// failures show the texts, not their bytes
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Pairs of text number and replacement. Where a text takes values, the bars keep the places of
// (V1) to (V4) apart, so an empty value still shows: "<101050 (V1)|(V2)|(V3)|(V4)>" filled with a
// material and a flow alone reads "<101050 <galvanised>|||0.83>". A number a new case needs has to
// be added here, or the expected marker cannot appear.
const QList<std::pair<int, QString>> kTexts = {
    {70230, "<front>"},   {70240, "<side>"},    {70250, "<top>"},     {70260, "<hood>"},
    {70200, "<third>"},   {15000, "<15000>"},   {15010, "<15010>"},   {15015, "<15015>"},
    {15020, "<15020>"},   {101050, "<101050 (V1)|(V2)|(V3)|(V4)>"},   {100435, "<100435 (V1)|(V2)|(V3)|(V4)>"},
    {100437, "<100437 (V1)|(V2)|(V3)|(V4)>"},     {99070, "<99070 (V1)|(V4)>"},
    {99080, "<99080 (V1)|(V4)>"},                 {99090, "<99090 (V1)|(V4)>"},
    {91070, "<91070>"},   {91075, "<91075>"},   {91080, "<91080>"},   {91085, "<91085>"},
    {11560, "<actuator>"}, {98080, "<98080>"},  {11630, "<galvanised>"}, {11643, "<painted>"},
};

// The next test finds the languages closed, whichever a test here opened.
class ClosingLanguages : public SampleChamberTest
{
protected:
    // GoogleTest calls this even when an assertion ended the test early, so both globals are reset
    // whatever the outcome.
    void TearDown() override
    {
        SampleChamberTest::TearDown();
        g_Language = CLanguage();
        g_PrintLanguage = CLanguage();
    }
};

// Fixture for the cases that compare exact strings. Its helpers ask one code or fill one detail
// grid and return plain values, so a case can compare the whole answer at once.
class ChamberTexts : public ClosingLanguages
{
protected:
    void SetUp() override
    {
        ClosingLanguages::SetUp();
        // A failed ASSERT or a skip inside the base SetUp returns from that function alone, so the
        // state has to be asked here before the folder and the offer are used.
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_TRUE(ReplaceTexts(folder, QStringLiteral("English"), kTexts));
        // Material 1 is what the codes print as <galvanised>; a case that wants <painted> sets 5
        // itself.
        offer.EditUnit().m_nDamperMaterial = 1;
    }

    // Asks for one code as if it stood at the very start of its cell, hence position 0. The suffix
    // carries what follows the number in a layout cell, such as "/n", and the answer comes back
    // through the last argument.
    static QString Code(CCamereMiscela& chamber, int code, const QString& suffix = QString())
    {
        QString text;
        chamber.GetTechnicalDescription(0, QStringLiteral("/v%1").arg(code) + suffix, text);
        return text;
    }

    // Fills the detail grid from its empty layout and gives each row as a list of one or two
    // cells. The text is read from column 3 and the velocity from column 18.
    static QList<QStringList> Rows(CCamereMiscela& chamber)
    {
        CCoreGrid grid;
        grid.SetParam(GridLayoutFile::Read(DataPath(QStringLiteral("/rpt/emptydmp.ogl"))));
        chamber.FillDetailGrid(grid);
        QList<QStringList> rows;
        // Grid rows count from 1, and the last one is included.
        for (int row = 1; row <= grid.GetRowCount(); ++row) {
            QStringList cells{grid.GetValueRowCol(row, 3)};
            // Heading rows have no velocity. Leaving the empty cell out makes them one-element
            // lists, so {"<15000>"} is a heading and a pair is a damper.
            if (const QString velocity = grid.GetValueRowCol(row, 18); !velocity.isEmpty())
                cells.append(velocity);
            rows.append(cells);
        }
        return rows;
    }

    // The kind's three catalogue dampers: "count x second size x first size"; each record's text
    // is its size without the count, after a blank.
    static void Dampers(CCamereMiscela& chamber, const QString& first, const QString& second, const QString& third)
    {
        // The record's index is the damper's: 0 for the chamber's own, 1 for the second and 2 for
        // the third, which is how the expected rows tell them apart by size.
        chamber.catalogue.dampers[0].Parse(first);
        chamber.catalogue.dampers[1].Parse(second);
        chamber.catalogue.dampers[2].Parse(third);
    }
};

} // namespace

// 3600 m³/h through one damper of 600 x 400 mm (0.24 m²): 4.17 m/s, whatever the count.
TEST_F(ChamberTexts, DamperRowsByKindWithTheVelocityOfTheChambersFlow)
{
    struct Case
    {
        const char* what;
        int type;
        // Kind and value of each accessory choice set on the chamber before its rows are read.
        QList<std::pair<int, int>> choices;
        QList<QStringList> rows;
    };
    // The count is printed but does not divide the flow. 3600 m³/h is 1 m³/s, so the second damper
    // of 500 x 1000 mm (0.5 m²) gives 2.00 m/s. The third has a side of 0 and so no area; its
    // velocity must print as 0.00 instead of the result of a division by zero.
    const QString velocities[] = {QStringLiteral(" N°2 - vel 4.17 m/s"), QStringLiteral(" N°1 - vel 2.00 m/s"),
                                  QStringLiteral(" N°1 - vel 0.00 m/s")};
    // Kind 250 decides the place: 62 the side, 477 the hood, 661 the front, 662 the top. With two
    // dampers the second takes the other of front and top. Kind 263 at 717 drops both the
    // chamber's own row and the second damper's, together with their headings, and leaves the
    // third.
    const QList<Case> cases = {
        {"one damper on the side", SectionType::MixingChamber, {{250, 62}},
         {{"<side>  600 x 400", velocities[0]}}},
        {"one damper on the hood", SectionType::MixingChamber, {{250, 477}},
         {{"<hood>  600 x 400", velocities[0]}}},
        {"two dampers, the chamber's at the front: the second on the top", SectionType::TwoDamperChamber, {{250, 661}},
         {{"<15000>"}, {"<front>  600 x 400", velocities[0]}, {"<15010>"}, {"<top>  500 x 1000", velocities[1]}}},
        {"two dampers, the chamber's on the top: the second at the front", SectionType::TwoDamperChamber, {{250, 662}},
         {{"<15000>"}, {"<top>  600 x 400", velocities[0]}, {"<15010>"}, {"<front>  500 x 1000", velocities[1]}}},
        {"three dampers", SectionType::ThreeDamperChamber, {},
         {{"<15020>"}, {"<front>  600 x 400", velocities[0]}, {"<15000>"}, {"<front>  500 x 1000", velocities[1]},
          {"<15015>"}, {"<third>  0 x 700", velocities[2]}}},
        {"three dampers without the chamber's own", SectionType::ThreeDamperChamber, {{263, 717}},
         {{"<15015>"}, {"<third>  0 x 700", velocities[2]}}},
    };
    for (const Case& c : cases) {
        CCamereMiscela& chamber = Unit({c.type});
        for (const auto& [kind, value] : c.choices)
            chamber.SetAccessoryValue(kind, value);
        Dampers(chamber, QStringLiteral("2 x 600 x 400"), QStringLiteral("1 x 500 x 1000"), QStringLiteral("1 x 0 x 700"));
        chamber.airFlowM3h = 3600.0;
        EXPECT_EQ(Rows(chamber), c.rows) << c.what;
    }
}

// Walks one chamber through successive choices, so the order of the lines matters: a choice made
// for one expectation still holds for those after it.
TEST_F(ChamberTexts, DataSheetCodesWithTheirConditions)
{
    offer.EditUnit().m_nSplitIndex = -1;
    CCamereMiscela& one = Unit({SectionType::MixingChamber});
    one.airFlowM3h = 3000.0; // 0.83 m³/s
    one.SetAccessoryValue(21, 52);
    // A code that does not apply answers a single blank, not an empty string and not an error
    // text.
    EXPECT_EQ(Code(one, 1), QStringLiteral(" ")) << "execution 52 has no damper line";
    EXPECT_EQ(Code(one, 3), QStringLiteral(" "));
    one.SetAccessoryValue(21, 51);
    // (V1) is the material and (V4) the flow, 3000 / 3600 = 0.83; (V2) and (V3) are emptied, which
    // leaves the three bars side by side.
    EXPECT_EQ(Code(one, 1), QStringLiteral("<101050 <galvanised>|||0.83>"));
    EXPECT_EQ(Code(one, 3), QStringLiteral("<91080>"));
    // Code 3 follows the damper's place: moving it to the top changes text 91080 to 91085.
    one.SetAccessoryValue(250, 662);
    EXPECT_EQ(Code(one, 3), QStringLiteral("<91085>"));
    EXPECT_EQ(Code(one, 7), QStringLiteral(" "));
    // Kind 24 at 57 brings the actuator line of code 7, which was blank just before.
    one.SetAccessoryValue(24, 57);
    EXPECT_EQ(Code(one, 7), QStringLiteral("<actuator>"));
    EXPECT_EQ(Code(one, 8), QStringLiteral(" ")) << "never for one damper";
    for (const int code : {2, 5, 6, 9, 31, 51, 61, 65, 1138, 1225, 1323, 1357})
        EXPECT_EQ(Code(one, code), QStringLiteral(" ")) << code << ": no such damper section";
    // The pressure figure is left open; the pattern fixes the text, the separator, a whole number
    // and the unit.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^<98080> : \\d+ Pa$")).match(Code(one, 80)).hasMatch())
        << qPrintable(Code(one, 80));
    // The material is read from the unit when the code is asked, so changing it now shows in the
    // next answer without rebuilding the chamber.
    offer.EditUnit().m_nDamperMaterial = 5;
    EXPECT_EQ(Code(one, 4), QStringLiteral("<99070 <painted>|0.83>"));

    // a two-damper chamber: the first line by the unit part it stands in
    CCamereMiscela& two = Unit({SectionType::PanelFilter, SectionType::TwoDamperChamber});
    two.airFlowM3h = 3000.0;
    // A flow different from the chamber's shows which damper a line took its figure from: 0.83 is
    // the chamber's, 0.56 the second's.
    two.m_pDamper2->airFlowM3h = 2000.0; // 0.56 m³/s
    // The split index is compared with the chamber's position. Equal to it, the chamber gets text
    // 100435; one less, it lies past the split and gets 100437.
    offer.EditUnit().m_nSplitIndex = two.GetPosition();
    EXPECT_EQ(Code(two, 1), QStringLiteral("<100435 <painted>|||0.83>")) << "from the split on: the first part";
    offer.EditUnit().m_nSplitIndex = two.GetPosition() - 1;
    EXPECT_EQ(Code(two, 1), QStringLiteral("<100437 <painted>|||0.83>")) << "past the split";
    EXPECT_EQ(Code(two, 2), QStringLiteral("<100437 <painted>||(V3)|0.56>")) << "the second damper's line keeps (V3)";
    // Kind 263 at 717 on the second damper takes away its line under code 2. Code 5 still answers
    // with that damper's material and flow until kind 45 is set to 307.
    two.m_pDamper2->SetAccessoryValue(263, 717);
    EXPECT_EQ(Code(two, 2), QStringLiteral(" "));
    EXPECT_EQ(Code(two, 5), QStringLiteral("<99080 <painted>|0.56>"));
    two.m_pDamper2->SetAccessoryValue(45, 307);
    EXPECT_EQ(Code(two, 5), QStringLiteral(" "));
    // Code 31 looks at the chamber's own place, not the second damper's: 91070 here, and 91075
    // once the chamber's damper is on the top.
    EXPECT_EQ(Code(two, 31), QStringLiteral("<91070>"));
    two.SetAccessoryValue(250, 662);
    EXPECT_EQ(Code(two, 31), QStringLiteral("<91075>"));
    // Both actuator codes of a two-damper chamber read the second damper section: kind 157 answers
    // code 8 and kind 126 answers code 51.
    two.m_pDamper2->SetAccessoryValue(157, 405);
    EXPECT_EQ(Code(two, 8), QStringLiteral("<actuator>"));
    two.m_pDamper2->SetAccessoryValue(126, 328);
    EXPECT_EQ(Code(two, 51), QStringLiteral("<actuator>"));
    EXPECT_EQ(Code(two, 9), QStringLiteral(" ")) << "three dampers only";
}

// A three-damper chamber's own damper takes the return part's air out, its third lets the outdoor
// air in: each data-sheet line names its damper with that damper's flow.
TEST_F(ChamberTexts, AThreeDamperChambersLinesNameEachDamperWithItsOwnFlow)
{
    CCamereMiscela& three = Unit({SectionType::ThreeDamperChamber});
    // The two flows differ so that exchanged dampers would show: 9000 / 3600 = 2.50 belongs to
    // code 4 and 10000 / 3600 = 2.78 to code 6.
    three.airFlowM3h = 9000.0;              // 2.50 m³/s
    three.m_pDamper3->airFlowM3h = 10000.0; // 2.78 m³/s
    EXPECT_EQ(Code(three, 4), QStringLiteral("<99090 <galvanised>|2.50>"));
    EXPECT_EQ(Code(three, 6), QStringLiteral("<99070 <galvanised>|2.78>"));
    // The choice is made on the chamber itself, yet it blanks the third damper's line as well as
    // its own.
    three.SetAccessoryValue(263, 717);
    EXPECT_EQ(Code(three, 4), QStringLiteral(" ")) << "an opening only: neither line";
    EXPECT_EQ(Code(three, 6), QStringLiteral(" "));
}

// The second damper section's accessory texts: "/d" and the kind (the code less 1100), "/n" as
// the cell has it; the third's with the code less 1200, and the tags of codes 61 to 65.
TEST_F(ChamberTexts, DamperSectionsAnswerTheirAccessoryCodes)
{
    CCamereMiscela& three = Unit({SectionType::ThreeDamperChamber});
    CCamereMiscela& second = *three.m_pDamper2;
    CCamereMiscela& third = *three.m_pDamper3;
    // Sets the choice and gives its value a text number, since an accessory answer is the text of
    // the chosen value. The table is keyed by value alone, so two kinds sharing a value on one
    // damper would share the text.
    const auto choose = [](CCamereMiscela& damper, int kind, int value, int text) {
        damper.SetAccessoryValue(kind, value);
        damper.m_accessories.texts.insert(value, text);
    };
    // Every choice gets a text of its own, so the answer tells both the damper and the kind that
    // were read.
    choose(second, 125, 326, 15000);
    choose(second, 38, 101, 15010);
    choose(third, 157, 405, 15015);
    choose(third, 39, 102, 15020);
    choose(third, 125, 327, 70230);

    // 1225 could be 1100 + 125 or 1200 + 25; it has to be read as the second damper's kind 125,
    // whose value 326 carries text 15000.
    EXPECT_EQ(Code(three, 1225, QStringLiteral("/n")), QStringLiteral("<15000>"));
    EXPECT_EQ(Code(three, 1138), QStringLiteral("<15010>"));
    // 1357 less 1200 is 157, a kind set on the third damper.
    EXPECT_EQ(Code(three, 1357), QStringLiteral("<15015>"));
    // Codes 62 and 64 stand for the third damper's kinds 39 and 125, without the kind appearing in
    // the number.
    EXPECT_EQ(Code(three, 62), QStringLiteral("<15020>"));
    EXPECT_EQ(Code(three, 64), QStringLiteral("<front>"));
    EXPECT_EQ(Code(three, 65), QStringLiteral("<front>")) << "65 repeats 64";
    // the kind is read two characters after the code: elsewhere in its cell it names another
    QString text;
    three.GetTechnicalDescription(2, QStringLiteral("x /v1138"), text);
    EXPECT_EQ(text, QStringLiteral("Err#3"));

    EXPECT_EQ(Code(three, 9), QStringLiteral(" "));
    // Code 9 was blank up to here; the second damper's kind 126 switches it on.
    choose(second, 126, 328, 11560);
    EXPECT_EQ(Code(three, 9), QStringLiteral("<actuator>"));
    EXPECT_EQ(Code(three, 8), QStringLiteral("<actuator>")) << "the third damper's actuator";
    // In a three-damper chamber kind 125 on the chamber brings code 7, where the one-damper
    // chamber above needed kind 24.
    three.SetAccessoryValue(125, 326);
    EXPECT_EQ(Code(three, 7), QStringLiteral("<actuator>"));
    EXPECT_EQ(Code(three, 2), QStringLiteral(" ")) << "two dampers only";
}

// --- The shipped paragraphs and layouts ------------------------------------------------------------

namespace {

// The chambers of the sample unit as their forms leave them: catalogue options and flows.
class ChamberDocuments : public ClosingLanguages
{
protected:
    // Builds a unit of the chamber and a filter. The chamber and its damper parts are separate
    // sections with their own options, so the catalogue is loaded for each of them. A test that
    // needs certain flows or choices sets them on the returned chamber, after the machine data are
    // in.
    CCamereMiscela& Chamber(int type)
    {
        CCamereMiscela& chamber = Unit({type, SectionType::PanelFilter});
        for (CBaseSect* section : QList<CBaseSect*>{&chamber} + chamber.GetDamperParts())
            section->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        chamber.LoadMachineData(kModel);
        return chamber;
    }

    // The paragraph the chamber adds, as the specification receives it.
    QString Paragraph(CCamereMiscela& chamber)
    {
        // An ASSERT cannot stand here: it returns without a value, which does not compile in a
        // function returning a QString. The added paragraph is then fetched through the offer and
        // pasted into a blank document, so the result holds text alone.
        EXPECT_TRUE(chamber.AddWordSpecification(nullptr));
        platform::word::WordDocument target = platform::word::WordDocument::createBlank();
        offer.PasteAtDocumentEnd(target);
        return target.plainText();
    }
};

} // namespace

TEST_F(ChamberDocuments, TheWordParagraphTakesTheFlowsOfItsDampers)
{
    CCamereMiscela& three = Chamber(SectionType::ThreeDamperChamber);
    // Three different flows, so a figure written against the wrong damper breaks the sentence
    // expected below.
    three.airFlowM3h = 3500.0;
    three.m_pDamper2->airFlowM3h = 2500.0;
    three.m_pDamper3->airFlowM3h = 1500.0;
    const QString text = Paragraph(three);
    EXPECT_TRUE(text.contains(QStringLiteral("3,500 m³/h through the chamber's damper, 2,500 m³/h through the second and "
                                             "1,500 m³/h through the third damper")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("the second damper on the top, the chamber's own damper on the top, the "
                                             "third damper on the top")))
        << "each pass fills its own place: " << qPrintable(text);

    // The expected sentence is taken from the text table with its placeholder filled by hand, so
    // it follows a change of the wording.
    const QString execution = PrintText(103390).replace(QStringLiteral("(V1)"), QStringLiteral("galvanised steel"));
    CCamereMiscela& one = Chamber(SectionType::MixingChamber);
    // Execution 52 brings the sentence and 51 must leave it out. The paragraph in the failure
    // message is built a second time, but only if the check fails.
    one.SetAccessoryValue(21, 52);
    EXPECT_TRUE(Paragraph(one).contains(execution)) << qPrintable(Paragraph(one));
    one.SetAccessoryValue(21, 51);
    EXPECT_FALSE(Paragraph(one).contains(execution)) << "the material execution names its material elsewhere";
}

// Each chamber's paragraph names the unit's damper material, as its data sheet does, and no other.
TEST_F(ChamberDocuments, TheWordParagraphNamesTheUnitsDamperMaterial)
{
    // The order matters: a material's number is its index plus 1, so 2 is aluminium.
    const QStringList materials{QStringLiteral("galvanised steel"), QStringLiteral("aluminium"), QStringLiteral("stainless steel AISI 304")};
    for (const int type : {SectionType::MixingChamber, SectionType::TwoDamperChamber, SectionType::ThreeDamperChamber}) {
        for (qsizetype material = 1; material <= materials.size(); ++material) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", material " << material);
            offer.EditUnit().m_nDamperMaterial = qint16(material);
            const QString text = Paragraph(Chamber(type));
            EXPECT_TRUE(text.contains(QStringLiteral("Damper frames and blades of %1.").arg(materials[material - 1]))) << qPrintable(text);
            // For material 2 the paragraph must hold "Damper frames and blades of aluminium." and
            // neither of the other two names anywhere, which also catches a material written as
            // fixed text.
            for (qsizetype other = 1; other <= materials.size(); ++other) {
                if (other != material)
                    EXPECT_FALSE(text.contains(materials[other - 1])) << qPrintable(text);
            }
        }
    }
}

// Every placeholder of the three paragraphs is filled, in every language, and an outside reader
// opens the specification.
TEST_F(ChamberDocuments, TheSpecificationOfTheThreeChambersHasNoPlaceholderLeft)
{
    for (const char* language : {"English", "Italiano", "Finnish"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(language)));
        // Each language starts from an empty unit; otherwise the chambers of the round before
        // would be printed again and the count of flows below would grow.
        offer.ClearSections();
        offer.EditUnit().m_nSplitIndex = -1;
        for (const int type : {SectionType::MixingChamber, SectionType::TwoDamperChamber, SectionType::ThreeDamperChamber}) {
            CBaseSect* chamber = offer.CreateSection(type, -1);
            for (CBaseSect* section : QList<CBaseSect*>{chamber} + chamber->GetDamperParts())
                section->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        }
        // Numbering comes after the last section is in, and before the document is created from
        // them.
        offer.RenumberSections(false);
        offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-126");
        offer.EditUnit().m_strReference = QStringLiteral("AHU Chambers %1").arg(QString::fromLatin1(language));
        // The document is created, filled and saved in this order. What follows opens the saved
        // file by the offer's own folder and name, so the checks see what was written to disk.
        ASSERT_TRUE(offer.CreateWordDocument(0));
        ASSERT_TRUE(offer.ExportWordSpecification()) << qPrintable(capture.texts().join(u'\n'));
        offer.SaveWordDocument();
        const QString path = QDir(offer.Documents().m_strWordFolder).filePath(offer.Documents().m_strWordFileName);
        const std::optional<platform::word::WordDocument> document = platform::word::WordDocument::open(path);
        ASSERT_TRUE(document.has_value());
        // A placeholder left over would stand as a number in square brackets, such as [103390].
        EXPECT_FALSE(document->plainText().contains(QRegularExpression(QStringLiteral("\\[\\d+\\]"))))
            << qPrintable(document->plainText());

        const OutsideRead read = ReadWithPythonDocx(path, QStringLiteral("for p in document.paragraphs:\n"
                                                                         "    print(p.text)\n"));
        // The skip leaves the whole test, not just this round: without the Python package the
        // languages after the first are not run.
        if (!read.available)
            GTEST_SKIP() << "python3-docx is not installed";
        ASSERT_TRUE(read.ok) << qPrintable(read.output);
        // One, two and three dampers name 1 + 2 + 3 = 6 flows, in every language alike.
        EXPECT_EQ(read.output.count(QStringLiteral("m³/h")), 6) << qPrintable(read.output);
    }
}

// The specification's figures are in the marks of its language, whatever the window's: an
// Italian specification written from an English window gives eight thousand as "8.000".
TEST_F(ChamberDocuments, TheSpecificationsFlowsAreInItsLanguagesMarks)
{
    // Sets the English marks for the whole test and puts the previous locale back when the object
    // goes out of scope.
    const ScopedLocale english("en_US");
    const struct
    {
        const char* language;
        const char* flow;
    } cases[] = {{"Italiano", "8.000 m³/h"}, {"English", "8,000 m³/h"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(c.language)));
        CCamereMiscela& chamber = Chamber(SectionType::MixingChamber);
        chamber.airFlowM3h = 8000.0;
        offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-127");
        offer.EditUnit().m_strReference = QStringLiteral("AHU %1").arg(QString::fromLatin1(c.language));
        ASSERT_TRUE(offer.CreateWordDocument(0));
        ASSERT_TRUE(offer.ExportWordSpecification()) << qPrintable(capture.texts().join(u'\n'));
        offer.SaveWordDocument();
        const std::optional<platform::word::WordDocument> document = platform::word::WordDocument::open(
            QDir(offer.Documents().m_strWordFolder).filePath(offer.Documents().m_strWordFileName));
        ASSERT_TRUE(document.has_value());
        EXPECT_TRUE(document->plainText().contains(QString::fromUtf8(c.flow))) << qPrintable(document->plainText());
        EXPECT_EQ(QLocale().language(), QLocale::English) << "the window's locale is given back";
    }
}

// The options chosen on a chamber's damper sections, other than their defaults, print on the
// chamber's data sheet from its shipped layout, each once for each damper it was chosen on; at
// their defaults their rows go.
TEST_F(ChamberDocuments, TheDamperSectionsChosenOptionsPrintOnTheSheet)
{
    const QString previousPath = theApp.m_strReportPath;
    // The layouts are looked up through this application-wide path, so the previous value is kept
    // and set again at the end of the test.
    theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English")));
    const struct
    {
        int type;
        QList<std::pair<int, int>> second;  // kind, value
        QList<std::pair<int, int>> third;
        QList<std::pair<const char*, int>> printed;  // text, times
        int actuatorRows;  // the chamber's own actuator lines the choices bring
    } cases[] = {
        {SectionType::TwoDamperChamber,
         {{38, 87}, {39, 89}, {125, 326}, {223, 908}},
         {},
         {{"Rain grille (sample)", 1},
          {"No joint to the chamber (sample)", 1},
          {"Damper actuator (sample)", 1},
          {"Airtight blades (sample)", 1}},
         0},
        {SectionType::ThreeDamperChamber,
         {{38, 87}, {125, 326}, {126, 328}, {223, 908}},
         {{38, 87}, {39, 89}, {223, 908}, {125, 326}, {157, 405}},
         {{"Rain grille (sample)", 2},
          {"No joint to the chamber (sample)", 1},
          {"Damper actuator (sample)", 3},
          {"Actuator on the second damper (sample)", 1},
          {"Airtight blades (sample)", 2}},
         // codes 8 (the third damper's 157), 9 and 51 (the second's 126)
         3},
    };
    // Collects every cell in one list. Counting in it compares whole cells, so a text that is
    // merely part of a longer cell does not count.
    const auto cells = [](const CCoreGrid& sheet) {
        QStringList texts;
        for (int row = 1; row <= sheet.GetRowCount(); ++row) {
            for (int col = 1; col <= sheet.GetColCount(); ++col)
                texts.append(sheet.GetValueRowCol(row, col));
        }
        return texts;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CCamereMiscela& chamber = Chamber(c.type);
        // The first filling, with nothing chosen, gives the texts and the number of rows the
        // second is measured against.
        ASSERT_TRUE(chamber.LoadGridTemplate());
        chamber.ApplyGridCellCodes(nullptr);
        const QStringList defaults = cells(chamber.m_gridDataSheet);
        const int defaultRows = chamber.m_gridDataSheet.GetRowCount();

        for (const auto& [kind, value] : c.second)
            chamber.m_pDamper2->SetAccessoryValue(kind, value);
        for (const auto& [kind, value] : c.third)
            chamber.m_pDamper3->SetAccessoryValue(kind, value);
        // Filling replaces the codes in the cells and removes rows without content, so the layout
        // has to be loaded afresh before the choices can show.
        ASSERT_TRUE(chamber.LoadGridTemplate());
        chamber.ApplyGridCellCodes(nullptr);
        const QStringList chosen = cells(chamber.m_gridDataSheet);
        for (const auto& [text, times] : c.printed) {
            // None of the texts may be there at the defaults; without this check a line that
            // prints regardless would pass as chosen.
            EXPECT_EQ(defaults.count(QString::fromUtf8(text)), 0) << text;
            EXPECT_EQ(chosen.count(QString::fromUtf8(text)), times) << text;
        }
        int printedRows = 0;
        for (const auto& [text, times] : c.printed)
            printedRows += times;
        // With three dampers the listed texts make 2 + 1 + 3 + 1 + 2 = 9 rows, one for each of the
        // nine choices, and the 3 actuator lines bring 12 more than at the defaults. With two
        // dampers it is 4 + 0.
        EXPECT_EQ(chamber.m_gridDataSheet.GetRowCount(), defaultRows + printedRows + c.actuatorRows);
        // A cell still holding "/v" was not filled, and "Err" is the answer to a code that was not
        // understood.
        for (const QString& cell : chosen)
            EXPECT_FALSE(cell.contains(u"/v") || cell.contains(u"Err")) << qPrintable(cell);
        const QImage page = GridPrinter(chamber.m_gridDataSheet).PageImage(0, 96);
        ASSERT_FALSE(page.isNull());
        EXPECT_TRUE(page.save(TestArtefactPath(QStringLiteral("mixing-chamber-%1-damper-options.png").arg(c.type))));
    }
    theApp.m_strReportPath = previousPath;
}

// The data sheet of each kind from its shipped layout, in English and Italian, kept as a PDF and
// a picture for review.
TEST_F(ChamberDocuments, EachKindFillsItsDataSheet)
{
    const QString previousPath = theApp.m_strReportPath;
    theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    for (const char* language : {"English", "Italiano"}) {
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(language)));
        for (const int type : {SectionType::MixingChamber, SectionType::TwoDamperChamber, SectionType::ThreeDamperChamber}) {
            SCOPED_TRACE(testing::Message() << language << " " << type);
            CCamereMiscela& chamber = Chamber(type);
            // the execution whose damper line the sheet shows
            if (type != SectionType::ThreeDamperChamber)
                chamber.SetAccessoryValue(21, 51);
            ASSERT_TRUE(chamber.LoadGridTemplate());
            chamber.ApplyGridCellCodes(nullptr);
            const CCoreGrid& sheet = chamber.m_gridDataSheet;
            QString name;
            chamber.GetPrintName(name);
            EXPECT_EQ(sheet.GetValueRowCol(1, 1), name);
            for (int row = 1; row <= sheet.GetRowCount(); ++row) {
                for (int col = 1; col <= sheet.GetColCount(); ++col) {
                    const QString cell = sheet.GetValueRowCol(row, col);
                    // Besides codes and errors, "(V" finds a text whose numbered placeholder was
                    // not replaced.
                    EXPECT_FALSE(cell.contains(u"/v") || cell.contains(u"(V") || cell.contains(u"Err"))
                        << qPrintable(cell);
                }
            }
            // the first damper line (under the two rows of the title, in the text column from raster
            // column 13) names the chamber's flow in m³/s
            EXPECT_TRUE(sheet.GetValueRowCol(4, 13).contains(QString::asprintf("%.2f", chamber.airFlowM3h / 3600.0)))
                << qPrintable(sheet.GetValueRowCol(4, 13));
            // the three dampers of the three-damper chamber once each: the sheet named the recirculation
            // damper twice, the chamber's own damper under the split's name and again as the outdoor one
            if (type == SectionType::ThreeDamperChamber) {
                // Damper lines are recognised by their unit, m³/s, in the text column.
                QStringList lines;
                for (int row = 1; row <= sheet.GetRowCount(); ++row) {
                    if (sheet.GetValueRowCol(row, 13).contains(u"m³/s"))
                        lines.append(sheet.GetValueRowCol(row, 13));
                }
                EXPECT_EQ(lines.size(), 3) << qPrintable(lines.join(u'\n'));
                // A set drops duplicates, so it is as large as the list only if no line occurs
                // twice.
                EXPECT_EQ(QSet<QString>(lines.cbegin(), lines.cend()).size(), lines.size()) << qPrintable(lines.join(u'\n'));
            }

            GridPrinter printer(sheet);
            // Kind and language are both in the name, so the six sheets do not overwrite one
            // another.
            const QString stem = QStringLiteral("mixing-chamber-%1-data-sheet-%2").arg(type).arg(QString::fromLatin1(language));
            QString error;
            ASSERT_TRUE(printer.PrintToPdf(TestArtefactPath(stem + QStringLiteral(".pdf")), &error)) << qPrintable(error);
            const QImage page = printer.PageImage(0, 96);
            ASSERT_FALSE(page.isNull());
            EXPECT_TRUE(page.save(TestArtefactPath(stem + QStringLiteral(".png"))));
        }
    }
    theApp.m_strReportPath = previousPath;
}
