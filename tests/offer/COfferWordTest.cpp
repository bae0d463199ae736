/*
 * Checks the Word specification that an offer writes for its units, from single placeholders up to
 * the finished .docx. Texts come from one paragraph document per section type and print language;
 * their numbered marks such as [1] are filled from the unit, the section's accessory choices or a
 * given number. A filled paragraph is held by the offer until it is pasted at the end of a target
 * document. For a whole document CreateWordDocument comes first, then ExportWordSpecification once
 * per unit, then SaveWordDocument, which reports the file. The tests share the global application,
 * print language and profile, which the fixture starts and ends around each test.
 */
#include "offer/COffer.h"
#include "offer/OfferFakes.h"

#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "platform/messages/WaitIndicator.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/word/WordDocument.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/coils/CBatteriaSect.h"
#include "support/ParagraphDocuments.h"
#include "support/PythonDocx.h"
#include "support/ScopedLocale.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <stdexcept>

using platform::MessageCapture;
using platform::word::WordDocument;
using namespace Qt::StringLiterals;

namespace {

// A program folder with the sample databases and paragraph documents, started as the program
// starts (print language English).
class WordSpecificationTest : public testing::Test
{
protected:
    // The databases must be in place before InitInstance runs. Messages raised while starting are
    // captured, so that a failed start prints them with the assertion. The language check guards a
    // precondition: the tests that do not open a print language themselves compare against English
    // texts.
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        MessageCapture startup;
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(startup.texts().join(u'\n'));
        ASSERT_EQ(g_PrintLanguage.Name(), u"English");
    }
    // The factory is taken back first because the cancel test installs one that refers to a log on
    // its own stack. That log is gone by the time TearDown runs, so a wait indicator made later
    // through the old factory would write to a dead object.
    void TearDown() override
    {
        WaitIndicator::SetFactory(nullptr);
        theApp.ExitInstance();
    }

    // A section of the unit with the sample catalogue's accessories and the values chosen.
    CBaseSect* AddSection(int code, std::initializer_list<std::pair<int, int>> choices = {})
    {
        // The section belongs to a unit from the start, unlike the TestSection and CBatteriaSect
        // objects further down, which need m_pUnit set by hand. The choices are applied after the
        // catalogue is loaded, because loading already leaves values behind: a type 21 section
        // without choices is a complete fan with a diaphragm.
        CBaseSect* section = offer.CreateSection(code, -1);
        section->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        for (const auto& [kind, value] : choices)
            section->SetAccessoryValue(kind, value);
        return section;
    }

    // A unit of the sample catalogue as loading it leaves it: options, sections, choices.
    void MakeSampleUnit()
    {
        // The offer number and the unit's reference also make up the file name: 2026-17 and AHU 1
        // Offices at position 1 give "2026-17A AHU 1 Offices.docx". The customer reference is in
        // the header, so it appears again for each unit written into a complete offer.
        offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-17");
        offer.EditHeader().m_strCustomerRef = QStringLiteral("Order 4711");
        offer.EditUnit().m_strReference = QStringLiteral("AHU 1 Offices");
        // The printed unit code is this text with "KS-" before it, so SAMPLE 05 appears as
        // KS-SAMPLE 05.
        offer.EditUnit().m_strModelCode = QStringLiteral("SAMPLE 05");
        // The codes are chosen so that each casing option has a text. For example 1 prints "for
        // indoor installation", compartment 2 "on the right", outer material 7 "sheet of stainless
        // steel AISI 316" and panel thickness code 2 "50 mm thick".
        offer.EditUnit().m_nConstruction = 1;
        offer.EditUnit().m_nTechCompartment = 2;
        offer.EditUnit().m_nProfileSeries = 2;
        offer.EditUnit().m_nInnerMaterial = 1;
        offer.EditUnit().m_nOuterMaterial = 7;
        offer.EditUnit().m_nPanelThicknessCode = 2;
        offer.EditUnit().m_nInsulation = 2;
        offer.EditUnit().m_nScrews = 2;
        // The drain pan text depends on the execution as well as on the material. With execution 1
        // material 3 prints "drain pan of stainless steel"; with execution 0 the same material
        // prints nothing, as the unit placeholder cases show.
        offer.EditUnit().m_nExecution = 1;
        offer.EditUnit().m_nDrainPanMaterial = 3;
        // The order of these calls is the order of the paragraphs in the document, and the
        // expected texts of each language follow it. The seven sections also fix the progress
        // figures in the cancel test, so adding or removing one changes both.
        AddSection(6, {{250, 473}});
        AddSection(10);
        AddSection(11, {{252, 668}});
        AddSection(1);
        AddSection(5);
        AddSection(21, {{296, 820}});
        // the fan's plenum at the unit's end has no length, and so no paragraph
        AddSection(24);
    }

    // An empty name gives the WordDoc folder itself, which is where the finished documents are
    // written. The paragraph documents are one level down, in a folder per print language.
    QString WordDocPath(const QString& name) const
    {
        return folder.filePath(QStringLiteral("WordDoc/") + name);
    }

    // Members are destroyed in reverse order, so the offer goes before the folder that its
    // documents are in.
    TestWorkingFolder folder;
    COffer offer;
};

// the specification document's file, once written
QString DocumentPath(const COffer& offer)
{
    // Both parts are filled in by CreateWordDocument, so the path is meaningful after that call
    // and follows the document created last.
    return QDir(offer.Documents().m_strWordFolder).filePath(offer.Documents().m_strWordFileName);
}

// Reads the file back from disk rather than the document in memory, so it shows what has really
// been saved. A file that cannot be opened gives an empty text, which is why the tests look for a
// text that must be there as well as for one that must not.
QString DocumentText(const COffer& offer)
{
    const std::optional<WordDocument> document = WordDocument::open(DocumentPath(offer));
    return document ? document->plainText() : QString();
}

// The PDF that LibreOffice makes of a .docx file (empty when it made none); nullopt when
// LibreOffice is not installed.
std::optional<QByteArray> ConvertWithLibreOffice(const QString& docx)
{
    // A missing LibreOffice is told apart from a failed conversion: the first gives nullopt and
    // lets a test skip, the second an empty array that fails the check for "%PDF".
    const QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty())
        return std::nullopt;
    QTemporaryDir output;
    QProcess convert;
    // The profile is put into the temporary folder so that the conversion does not touch the
    // user's own profile and is not handed over to a LibreOffice already running with it.
    convert.start(office, {QStringLiteral("-env:UserInstallation=file://") + output.filePath(QStringLiteral("profile")),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                           QStringLiteral("--outdir"), output.path(), docx});
    // The limit is 180000 ms, three minutes, since a first start with a new profile is slow.
    // Neither this result nor the exit code is looked at; the PDF decides.
    convert.waitForFinished(180000);
    // LibreOffice keeps the base name and changes the suffix. completeBaseName cuts at the last
    // dot, so a document name with further dots still leads to the right PDF.
    QFile pdf(output.filePath(QFileInfo(docx).completeBaseName() + QStringLiteral(".pdf")));
    return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
}

// --- The sample unit in every language ---------------------------------------------------------

struct LanguageCase
{
    // Serves three purposes: the name given to g_PrintLanguage.Open, the printed parameter and the
    // suffix of the test name. GoogleTest accepts just letters, digits and underscores there, and
    // the names must differ.
    const char* language;
    QStringList texts;  // in document order
    QString heading;    // the first paragraph, Heading 1
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LanguageCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const LanguageCase& value, std::ostream* out)
{
    *out << value.language;
}

// Adds the step that the three tests below share, so that the same file is judged by its XML, by
// python-docx and by LibreOffice. Each test writes its own copy, since the fixture starts afresh
// for each.
class SampleUnitSpecification : public WordSpecificationTest, public testing::WithParamInterface<LanguageCase>
{
protected:
    // The sample unit's specification in the case's print language, as the unit print writes
    // it; its path, or empty after a failure.
    QString WriteSampleSpecification()
    {
        const LanguageCase& expected = GetParam();
        // An unknown language ends here with an empty path, which the calling test turns into a
        // fatal failure. The EXPECT checks further down do not stop the helper, so a wrong name or
        // message still leaves a file to examine.
        if (!g_PrintLanguage.Open(QString::fromLatin1(expected.language)))
            return {};
        MakeSampleUnit();
        MessageCapture capture;
        // Mode 0 names the document for the single unit. The || keeps the export from running when
        // there is no document to write into.
        if (!offer.CreateWordDocument(0) || !offer.ExportWordSpecification())
            return {};
        offer.SaveWordDocument();
        EXPECT_EQ(offer.Documents().m_strWordFileName, u"2026-17A AHU 1 Offices.docx");
        EXPECT_EQ(offer.Documents().m_strWordFolder, QDir(WordDocPath(QString())).absolutePath());
        // the message is the window's, in the interface language whatever the document's
        EXPECT_EQ(capture.texts(), QStringList(QStringLiteral("File '2026-17A AHU 1 Offices.docx' saved in '%1'")
                                                   .arg(offer.Documents().m_strWordFolder)));
        return DocumentPath(offer);
    }
};

TEST_P(SampleUnitSpecification, HoldsEveryParagraphFilledInOrder)
{
    const LanguageCase& expected = GetParam();
    const QString path = WriteSampleSpecification();
    ASSERT_FALSE(path.isEmpty());

    // The search runs over the raw XML, so a text is found only if it stands in one piece: a
    // filled value must not be split from its surroundings by markup.
    const QString xml = QString::fromUtf8(ReadDocumentXml(path));
    qsizetype at = 0;
    for (const QString& text : expected.texts) {
        const qsizetype found = xml.indexOf(text, at);
        EXPECT_GE(found, 0) << "missing or out of order: " << qPrintable(text);
        // A missing text gives -1, and max then keeps the last good position. One missing
        // paragraph is therefore reported once and does not make the later ones appear out of
        // order.
        at = std::max(at, found);
    }
    // No mark of the form [12] may be left: each placeholder in the sample unit's paragraphs must
    // have been filled or cleared.
    EXPECT_FALSE(xml.contains(QRegularExpression(QStringLiteral("\\[\\d+\\]"))));
    // The word is looked for in all three languages whichever is printed. The fan was given 296 =
    // 820, and without that choice its paragraph would mention the diaphragm.
    EXPECT_FALSE(xml.contains(u"diaphragm") || xml.contains(u"boccaglio") || xml.contains(u"mittauskartio"))
        << "820 means no diaphragm";
}

TEST_P(SampleUnitSpecification, AnOutsideReaderFindsTheTexts)
{
    const LanguageCase& expected = GetParam();
    const QString path = WriteSampleSpecification();
    ASSERT_FALSE(path.isEmpty());
    // The script prints one line per paragraph as style, bar, text. The opening line "Heading
    // 1|Air handling unit AHU 1 Offices" thus proves the style and the text together. The order of
    // the rest is not checked again here.
    const OutsideRead read = ReadWithPythonDocx(path, QStringLiteral("for p in document.paragraphs:\n"
                                                                     "    print(p.style.name + '|' + p.text)\n"));
    if (!read.available)
        GTEST_SKIP() << "python3-docx is not installed";
    ASSERT_TRUE(read.ok) << qPrintable(read.output);
    EXPECT_TRUE(read.output.startsWith(QStringLiteral("Heading 1|") + expected.heading)) << qPrintable(read.output);
    for (const QString& text : expected.texts)
        EXPECT_TRUE(read.output.contains(text)) << qPrintable(text);
}

TEST_P(SampleUnitSpecification, TheWordProcessorConvertsItToPdf)
{
    const QString path = WriteSampleSpecification();
    ASSERT_FALSE(path.isEmpty());
    const std::optional<QByteArray> pdf = ConvertWithLibreOffice(path);
    if (!pdf)
        GTEST_SKIP() << "LibreOffice is not installed";
    EXPECT_TRUE(pdf->startsWith("%PDF"));
}

// Each list has the same fifteen entries: the heading and unit data, the casing lines, six section
// texts and the closing paragraph. What the user typed, such as AHU 1 Offices and Order 4711,
// stays as it is in each language, while paragraph and option texts change. Section 24 has no
// entry because it adds no paragraph.
INSTANTIATE_TEST_SUITE_P(
    Languages, SampleUnitSpecification,
    testing::Values(
        LanguageCase{"English",
                     {u"Air handling unit AHU 1 Offices"_s, u"Unit code: KS-SAMPLE 05"_s,
                      u"Customer reference: Order 4711"_s,
                      u"Casing of special construction for indoor installation with technical compartment on the right."_s,
                      u"Frame: aluminium profile frame, 50 mm series with thermal break."_s,
                      u"Panels: double-skin panels 50 mm thick, insulated with mineral wool; inner sheet of galvanised steel; sheet of stainless steel AISI 316."_s,
                      u"Fixing: stainless steel screws."_s,
                      u"Drain pans of the wet sections: drain pan of stainless steel"_s,
                      u"Chamber for mixing outdoor and recirculated air: outdoor air damper on the opposite side wall."_s,
                      u"Panel filter"_s, u"Bag filter cells, short bags, in a frame"_s,
                      u"Direct-expansion cooling coil"_s, u"Electric heater"_s,
                      u"Complete fan section: centrifugal fan"_s,
                      u"The unit AHU 1 Offices (KS-SAMPLE 05) is assembled"_s},
                     u"Air handling unit AHU 1 Offices"_s},
        LanguageCase{"Italiano",
                     {u"Unità di trattamento aria AHU 1 Offices"_s, u"Codice unità: KS-SAMPLE 05"_s,
                      u"Riferimento cliente: Order 4711"_s,
                      u"Struttura di costruzione speciale per installazione interna con vano tecnico a destra."_s,
                      u"Telaio: telaio in profilati di alluminio, serie 50 mm a taglio termico."_s,
                      u"Pannelli: pannelli a doppia parete spessore 50 mm, isolamento in lana minerale; lamiera interna in acciaio zincato; lamiera in acciaio inox AISI 316."_s,
                      u"Fissaggio: viteria inox."_s,
                      u"Bacinelle delle sezioni umide: bacinella in acciaio inox"_s,
                      u"Camera per la miscela di aria esterna e aria di ricircolo: serranda aria esterna sulla parete laterale opposta."_s,
                      u"Filtro a celle"_s, u"Celle filtranti a tasche, tasche corte, in un telaio"_s,
                      u"Batteria di raffreddamento a espansione diretta"_s, u"Batteria elettrica"_s,
                      u"Sezione ventilante completa: ventilatore centrifugo"_s,
                      u"L'unità AHU 1 Offices (KS-SAMPLE 05) è montata"_s},
                     u"Unità di trattamento aria AHU 1 Offices"_s},
        LanguageCase{"Finnish",
                     {u"Ilmankäsittelykone AHU 1 Offices"_s, u"Koneen koodi: KS-SAMPLE 05"_s,
                      u"Asiakkaan viite: Order 4711"_s,
                      u"Erikoisrakenteinen runko sisäasennukseen tekninen tila oikealla."_s,
                      u"Kehys: alumiiniprofiilirunko, 50 mm sarja lämpökatkolla."_s,
                      u"Paneelit: kaksoislevypaneelit, paksuus 50 mm, mineraalivillaeristys; sisälevy sinkittyä terästä; levy ruostumatonta terästä AISI 316."_s,
                      u"Kiinnitys: ruostumattomat ruuvit."_s,
                      u"Märkäosien kondenssivesialtaat: kondenssiallas ruostumatonta terästä"_s,
                      u"Osa ulko- ja kierrätysilman sekoittamiseen: ulkoilmapelti vastakkaisessa sivuseinässä."_s,
                      u"Levysuodatin"_s, u"Pussisuodatinkennot, lyhyet pussit, tiivisteillä"_s,
                      u"Suorahöyrystyspatteri"_s, u"Sähköpatteri"_s,
                      u"Täydellinen puhallinosa: keskipakopuhallin"_s,
                      u"Kone AHU 1 Offices (KS-SAMPLE 05) kootaan"_s},
                     u"Ilmankäsittelykone AHU 1 Offices"_s}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.language); });

// --- Unit placeholders ---------------------------------------------------------------------------

struct UnitOptions
{
    const char* name;
    // The cases are filled by position, so the order here must match the rows below. In
    // RoofBothSidesStainless316 the first values 6, 3, 1 are construction, compartment and profile
    // series.
    qint16 construction, compartment, series, inner, outer, panels, insulation, screws, execution, drainPan;
    // Fourteen fields, so thirteen bars. An option without a text leaves its field empty but keeps
    // the bar, and the position alone tells which placeholder is meant.
    const char16_t* expected;  // [2] to [15], "|" between
};

void PrintTo(const UnitOptions& value, std::ostream* out)
{
    *out << value.name;
}

class UnitPlaceholders : public WordSpecificationTest, public testing::WithParamInterface<UnitOptions>
{
};

// Each unit placeholder is put into one line with bars between, so that a single comparison covers
// them all and an empty text stays visible. The paragraph is handed in by the test, which leaves
// the catalogue's own opening document out of play.
TEST_P(UnitPlaceholders, TakeTheTextsOfTheUnitsOptions)
{
    const UnitOptions& options = GetParam();
    offer.EditUnit().m_strReference = QStringLiteral("AHU 7");
    offer.EditUnit().m_strModelCode = QStringLiteral("SAMPLE 02");
    offer.EditUnit().m_nConstruction = options.construction;
    offer.EditUnit().m_nTechCompartment = options.compartment;
    offer.EditUnit().m_nProfileSeries = options.series;
    offer.EditUnit().m_nInnerMaterial = options.inner;
    offer.EditUnit().m_nOuterMaterial = options.outer;
    offer.EditUnit().m_nPanelThicknessCode = options.panels;
    offer.EditUnit().m_nInsulation = options.insulation;
    offer.EditUnit().m_nScrews = options.screws;
    offer.EditUnit().m_nExecution = options.execution;
    offer.EditUnit().m_nDrainPanMaterial = options.drainPan;

    WordDocument paragraph = WordDocument::createBlank();
    QStringList placeholders;
    for (int n = 1; n <= 15; ++n)
        placeholders.append(QStringLiteral("[%1]").arg(n));
    // [500] is the unit code and becomes KS-SAMPLE 02. [16] is no placeholder of the unit and must
    // come through unchanged, so filling does not simply wipe out what it does not know.
    paragraph.appendParagraph(placeholders.join(u'|') + QStringLiteral("|[500]|[16]"));
    offer.BuildWordSpecification(&paragraph, 0);

    const QString filled = paragraph.plainText();
    EXPECT_EQ(filled, QStringLiteral("AHU 7|") + QString::fromUtf16(options.expected) + QStringLiteral("|KS-SAMPLE 02|[16]"));
    const QStringList texts = filled.split(u'|');
    // The index is the placeholder's number less one. [5] repeats the compartment text of [4], and
    // [7] and [8] repeat the frame text of [6]; the expected strings therefore carry these texts
    // more than once.
    EXPECT_EQ(texts[5 - 1], texts[4 - 1]);
    EXPECT_EQ(texts[7 - 1], texts[6 - 1]);
    EXPECT_EQ(texts[8 - 1], texts[6 - 1]);

    // the filled paragraph is held until it is pasted, once
    WordDocument target = WordDocument::createBlank();
    offer.PasteAtDocumentEnd(target);
    // The second paste must add nothing. If the offer still held the paragraph, the target would
    // contain the line twice and differ from the filled text.
    offer.PasteAtDocumentEnd(target);
    EXPECT_EQ(target.plainText(), filled);
}

// The codes are not numbered alike for each option: construction 0 still prints "standard
// construction", whereas compartment 0 prints nothing. Drain pan material 2 is empty with
// execution 0 and "drain pan of aluminium" with execution 1. ValuesWithoutAText takes codes that
// have no text, where just the construction field remains.
INSTANTIATE_TEST_SUITE_P(
    Options, UnitPlaceholders,
    testing::Values(
        UnitOptions{"NewOfferValues", 0, 0, 2, 1, 1, 2, 2, 1, 0, 2,
                    u"Casing of standard construction||||aluminium profile frame, 50 mm series|aluminium profile frame, 50 mm series|"
                    u"aluminium profile frame, 50 mm series|inner sheet of galvanised steel|outer sheet of galvanised steel|"
                    u"double-skin panels 50 mm thick|insulated with mineral wool|with thermal break|galvanised screws|"},
        UnitOptions{"RoofBothSidesStainless316", 6, 3, 1, 7, 7, 1, 1, 3, 2, 1,
                    u"Casing of special construction|for installation on a roof|with technical compartment on both sides|"
                    u"with technical compartment on both sides|aluminium profile frame, 40 mm series|aluminium profile frame, 40 mm series|"
                    u"aluminium profile frame, 40 mm series|sheet of stainless steel AISI 316|sheet of stainless steel AISI 316|"
                    u"double-skin panels 23 mm thick|insulated with polyurethane foam||hidden screws|drain pan of galvanised steel"},
        UnitOptions{"OutdoorLeftOtherMaterials", 3, 1, 2, 2, 5, 2, 2, 2, 1, 2,
                    u"Casing of special construction|for outdoor installation|with technical compartment on the left|"
                    u"with technical compartment on the left|aluminium profile frame, 50 mm series|aluminium profile frame, 50 mm series|"
                    u"aluminium profile frame, 50 mm series|inner sheet of aluminium|outer sheet of pre-painted steel|"
                    u"double-skin panels 50 mm thick|insulated with mineral wool|with thermal break|stainless steel screws|"
                    u"drain pan of aluminium"},
        UnitOptions{"ValuesWithoutAText", 5, 4, 0, 6, 6, 0, 0, 4, 3, 3,
                    u"Casing of special construction|||||||||||||"},
        UnitOptions{"IndoorHygienicOtherExecution", 2, 0, 2, 3, 4, 2, 2, 1, 0, 3,
                    u"Casing of special construction|for indoor installation, hygienic version|||"
                    u"aluminium profile frame, 50 mm series|aluminium profile frame, 50 mm series|aluminium profile frame, 50 mm series|"
                    u"inner sheet of stainless steel|outer sheet of plastic-coated steel|double-skin panels 50 mm thick|"
                    u"insulated with mineral wool|with thermal break|galvanised screws|"}),
    [](const testing::TestParamInfo<UnitOptions>& info) { return std::string(info.param.name); });

TEST_F(WordSpecificationTest, ANumberIsWrittenWithTheFieldsDecimalsInTheInterfaceLanguage)
{
    // Builds a new paragraph for each call, because the placeholders are gone once they are
    // filled.
    const auto fill = [this] {
        WordDocument paragraph = WordDocument::createBlank();
        paragraph.appendParagraph(QStringLiteral("[317] m3/h, [318] Pa, [319] kW, [320] °C"));
        EXPECT_TRUE(offer.ReplaceWordPlaceholder(paragraph, 317, 12500.0, 0));
        // The sum 0.1 + 0.2 is slightly more than 0.3 in binary. With no decimals it must print as
        // 0, without a trace of the inexact digits; in the same way 22.6766413707683 with one
        // decimal becomes 22.7, and 7.5 with two becomes 7.50.
        EXPECT_TRUE(offer.ReplaceWordPlaceholder(paragraph, 318, 0.1 + 0.2, 0));
        EXPECT_TRUE(offer.ReplaceWordPlaceholder(paragraph, 319, 7.5, 2));
        EXPECT_TRUE(offer.ReplaceWordPlaceholder(paragraph, 320, 22.6766413707683, 1));
        return paragraph.plainText();
    };
    {
        // The braces end the English locale before the Italian one begins. The print language is
        // English in both runs, so the change from 12,500 to 12.500 shows that separators follow
        // the locale and not the language of the document.
        const ScopedLocale english("en_US");
        EXPECT_EQ(fill(), u"12,500 m3/h, 0 Pa, 7.50 kW, 22.7 °C");
    }
    const ScopedLocale italian("it_IT");
    EXPECT_EQ(fill(), u"12.500 m3/h, 0 Pa, 7,50 kW, 22,7 °C");
}

// --- Rule rows of a section ----------------------------------------------------------------------

TEST_F(WordSpecificationTest, RuleRowsFillTheSectionsAccessoryTexts)
{
    CBaseSect* fan = AddSection(21);
    const auto fill = [this](const CBaseSect* section) {
        WordDocument paragraph = WordDocument::createBlank();
        paragraph.appendParagraph(QStringLiteral("[1]|[2]|[3]"));
        // Filtering selects the rows of section type 21 and has to come before the marks are
        // filled, since FillWordSpecificationMarks is not told a type itself. [3] has no row for
        // this type and so stays in the text.
        EXPECT_TRUE(offer.FilterWordSpecificationRows(21));
        const bool filled = offer.FillWordSpecificationMarks(paragraph, section);
        return std::pair{filled, paragraph.plainText()};
    };

    // Without a choice the catalogue's own values apply. Kind 298 fills [1] and kind 296 fills
    // [2]; the steps below change one or both and watch the matching field.
    EXPECT_EQ(fill(fan), std::pair(true, u"Complete fan section|The fan inlet has a diaphragm for measuring the air flow.|[3]"_s));
    fan->SetAccessoryValue(298, 828);
    fan->SetAccessoryValue(296, 820);
    EXPECT_EQ(fill(fan), std::pair(true, u"Fan supplied as a component, installed by others||[3]"_s))
        << "rule 1 writes nothing for its none value";
    // A mark that has a rule is cleared when the value has no text, and the result is still true.
    // False is kept for the case where no section is given, and then the paragraph is left as it
    // was.
    fan->SetAccessoryValue(298, 999);
    EXPECT_EQ(fill(fan), std::pair(true, u"||[3]"_s)) << "a value without a text";

    TestSection other(21);  // a section without the kinds
    EXPECT_EQ(fill(&other), std::pair(true, u"||[3]"_s));
    EXPECT_EQ(fill(nullptr), std::pair(false, u"[1]|[2]|[3]"_s)) << "rules need a section";

    // a type whose only row has rule 0 fills nothing
    WordDocument paragraph = WordDocument::createBlank();
    paragraph.appendParagraph(QStringLiteral("[1]"));
    // Rule 0 needs nothing from a section, so a null section is accepted here and the result is
    // true, unlike with the rows of type 21.
    EXPECT_TRUE(offer.FilterWordSpecificationRows(10));
    EXPECT_TRUE(offer.FillWordSpecificationMarks(paragraph, nullptr));
    EXPECT_EQ(paragraph.plainText(), u"[1]");
}

// The wheel's paragraph says what was chosen: its rotor, and a wheel without a purge sector is not
// sold with one.
TEST_F(WordSpecificationTest, TheWheelsParagraphNamesItsPurgeSectorAndSpeedControlAsChosen)
{
    const auto paragraphOf = [this](int purge, int speed, int rotor = 675) {
        // Each call adds a further wheel to the unit but prints just the new one, and pasting
        // empties what the offer holds, so the calls do not mix. In the first call purge 768 gives
        // "without a purge sector", speed 456 "constant speed" and the default rotor 675
        // "Condensation rotor of aluminium".
        CBaseSect* wheel = AddSection(23, {{273, purge}, {169, speed}, {254, rotor}});
        // With nullptr the section has its paragraph document opened by type code; a filled
        // document can be passed in instead, as the fan test does.
        EXPECT_TRUE(wheel->AddWordSpecification(nullptr));
        WordDocument target = WordDocument::createBlank();
        offer.PasteAtDocumentEnd(target);
        return target.plainText();
    };
    EXPECT_EQ(paragraphOf(768, 456),
              u"Rotary heat exchanger\nCondensation rotor of aluminium: a rotating wheel driven by a motor through a belt, "
              u"without a purge sector, with brush seals between the supply and the exhaust air. The wheel turns at a "
              u"constant speed.");
    // the rotor as the data sheet names it: a hygroscopic rotor is no condensation rotor of aluminium
    EXPECT_EQ(paragraphOf(769, 455, 737),
              u"Rotary heat exchanger\nRotor of special execution: a rotating wheel driven by a motor through a belt, with "
              u"a purge sector, with brush seals between the supply and the exhaust air. A speed controller sets the "
              u"speed of the wheel.");
}

// Options without a text leave no doubled blank and no separator standing; the panels are those
// of the report.
TEST_F(WordSpecificationTest, TheCasingParagraphLeavesNoBlanksForOptionsWithoutAText)
{
    offer.EditUnit().m_strReference = QStringLiteral("AHU 2");
    offer.EditUnit().m_nConstruction = 0;
    offer.EditUnit().m_nTechCompartment = 0;
    offer.EditUnit().m_nProfileSeries = 1;
    // Inner material 6 and insulation 0 have no text. The sample unit prints "50 mm thick,
    // insulated with mineral wool; inner sheet ...; sheet ...", whereas here the comma before the
    // insulation and one semicolon must go as well, leaving "23 mm thick; outer sheet of
    // galvanised steel."
    offer.EditUnit().m_nInnerMaterial = 6;
    offer.EditUnit().m_nOuterMaterial = 1;
    offer.EditUnit().m_nPanelThicknessCode = 1;
    offer.EditUnit().m_nInsulation = 0;
    offer.EditUnit().m_nScrews = 1;
    offer.EditUnit().m_nExecution = 0;
    // With no paragraph given, the offer opens the one for 0 itself, which is the unit's opening,
    // UnitOpening.docx.
    offer.BuildWordSpecification(nullptr, 0);
    WordDocument target = WordDocument::createBlank();
    offer.PasteAtDocumentEnd(target);
    const QStringList lines = target.plainText().split(u'\n');
    ASSERT_GE(lines.size(), 8) << qPrintable(target.plainText());
    EXPECT_EQ(lines[4], u"Casing of standard construction.") << qPrintable(target.plainText());
    EXPECT_EQ(lines[6], u"Panels: double-skin panels 23 mm thick; outer sheet of galvanised steel.");
    // an execution without drain pans leaves their line out, not its bare label
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[7], u"Fixing: galvanised screws.");
    EXPECT_TRUE(lines[8].startsWith(u"The casing is a self-supporting frame")) << qPrintable(lines[8]);
}

TEST_F(WordSpecificationTest, ASectionsParagraphIsFilledCopiedAndLeftUnchangedOnDisk)
{
    // The bytes are read before the paragraph is used and compared afterwards: filling works on a
    // copy in memory, so the next fan starts again from the unfilled marks.
    QFile file(WordDocPath(QStringLiteral("English/Fan.docx")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    CBaseSect* fan = AddSection(21, {{298, 828}});
    EXPECT_TRUE(fan->AddWordSpecification(nullptr));
    EXPECT_TRUE(offer.Documents().m_bParagraphOpened);
    WordDocument target = WordDocument::createBlank();
    offer.PasteAtDocumentEnd(target);
    // The fan has been given no air flow or motor power, hence 0 m³/h and 0.00 kW. The decimals
    // belong to the fields, as in the number test. The diaphragm sentence appears because kind 296
    // was not chosen here.
    EXPECT_EQ(target.plainText(),
              u"Fan section\nFan supplied as a component, installed by others: centrifugal fan and motor on a common base "
              u"frame on anti-vibration mounts, with a flexible connection to the casing. The fan inlet has a diaphragm for "
              u"measuring the air flow.\nThe supply fan delivers the treated air to the rooms. The fan moves 0 m³/h "
              u"against a useful static pressure of 300 Pa and is driven by a four-pole motor of 0.00 kW.")
        << qPrintable(target.plainText());

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);

    // a kind that opened its paragraph itself hands it over filled with its own placeholders
    std::unique_ptr<WordDocument> own = offer.OpenSectionWordDocument(21);
    ASSERT_NE(own, nullptr);
    own->appendParagraph(QStringLiteral("[85]"));
    offer.ReplaceWordPlaceholder(*own, 85, QStringLiteral("Return fan"));
    EXPECT_TRUE(fan->AddWordSpecification(own.get()));
    // A new target is needed because the first already holds the fan's paragraph, and the checks
    // look at the start and the end of the text.
    target = WordDocument::createBlank();
    offer.PasteAtDocumentEnd(target);
    EXPECT_TRUE(target.plainText().startsWith(u"Fan section\nFan supplied as a component"));
    EXPECT_TRUE(target.plainText().endsWith(u"\nReturn fan"));
}

TEST_F(WordSpecificationTest, WhatHasNoParagraphAddsNothing)
{
    EXPECT_EQ(offer.OpenSectionWordDocument(30), nullptr);
    EXPECT_FALSE(offer.Documents().m_bParagraphOpened);
    // Type 0 is the unit's opening and does have a document. It also sets the flag to true, so the
    // check after the section of type 30 proves that a failed attempt resets it.
    EXPECT_NE(offer.OpenSectionWordDocument(0), nullptr);
    EXPECT_TRUE(offer.Documents().m_bParagraphOpened);

    TestSection noParagraph(30);
    noParagraph.m_pUnit = &offer;
    EXPECT_FALSE(noParagraph.AddWordSpecification(nullptr));
    EXPECT_FALSE(offer.Documents().m_bParagraphOpened);

    // a water coil made outside the factory has no type code yet: not the unit's opening
    CBatteriaSect coil;
    coil.m_pUnit = &offer;
    // A precondition of the check that follows: with type code 0 a plain lookup would find the
    // unit's opening and print it in place of a coil, so the section has to refuse.
    ASSERT_EQ(coil.GetTypeCode(), 0);
    EXPECT_FALSE(coil.AddWordSpecification(nullptr));

    WordDocument target = WordDocument::createBlank();
    offer.PasteAtDocumentEnd(target);
    // None of the attempts may leave a paragraph behind. Even the opening obtained above is not
    // held for pasting, since it was merely opened and not handed to the offer as filled.
    EXPECT_EQ(target.plainText(), QString());
}

TEST_F(WordSpecificationTest, TheParagraphsComeFromTheWordDocFolderSetting)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir(elsewhere.path()).mkdir(QStringLiteral("English")));
    WordDocument paragraph = WordDocument::createBlank();
    paragraph.appendParagraph(QStringLiteral("Our own opening for [1]"));
    ASSERT_TRUE(paragraph.save(elsewhere.filePath(QStringLiteral("English/UnitOpening.docx"))));
    // The setting is changed after the program has started and still takes effect, so the folder
    // is looked up when a paragraph is opened. It names the parent folder; the print language's
    // folder is added to it.
    platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("WORDDOC"), elsewhere.path());

    offer.EditUnit().m_strReference = QStringLiteral("AHU 3");
    offer.BuildWordSpecification(nullptr, 0);
    WordDocument target = WordDocument::createBlank();
    offer.PasteAtDocumentEnd(target);
    EXPECT_EQ(target.plainText(), u"Our own opening for AHU 3");
}

TEST_F(WordSpecificationTest, AParagraphDocumentThatCannotBeReadIsAnError)
{
    // A type without a paragraph gives a null pointer, but a paragraph that the catalogue names
    // and whose file is missing throws. The message must name the file together with its language
    // folder.
    ASSERT_TRUE(QFile::remove(WordDocPath(QStringLiteral("English/Fan.docx"))));
    try {
        offer.OpenSectionWordDocument(21);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(u"English/Fan.docx cannot be opened")) << error.what();
    }
}

// --- The whole specification -----------------------------------------------------------------------

// A unit's document has the unit's letters after the offer number, so that units of one
// reference, or of none, each have their own; the complete offer's has the offer number alone.
TEST_F(WordSpecificationTest, TheDocumentIsNamedForTheUnitOrTheOffer)
{
    struct NameCase
    {
        // An empty offer number is allowed and leaves the letters at the start of the name, as in
        // "C AHU 2.docx". With no reference either, the unit code stands in for it.
        const char* offerNumber;
        QString reference;
        // Counted from 1 and written as letters like spreadsheet columns: 1 is A, 2 is B, and 27
        // goes on with AA after Z.
        int unitPos;
        // 1 names the document for the complete offer and leaves out letters and reference; 0
        // names it for the unit. In the reference the slash becomes a hyphen and the colon is
        // dropped, so "AHU 2/B: roof" gives "AHU 2-B roof".
        int mode;
        QString name;
    };
    // Longer than a file name may be. The expected name has 9 characters in "2026-17B ", 241 of
    // the reference and 5 in ".docx", 255 together, the usual limit for one name.
    const QString longReference(300, u'x');
    const NameCase cases[] = {
        {"2026-17", QStringLiteral("AHU 2/B: roof"), 1, 1, QStringLiteral("2026-17.docx")},
        {"2026-17", QStringLiteral("AHU 2/B: roof"), 1, 0, QStringLiteral("2026-17A AHU 2-B roof.docx")},
        {"2026-17", QStringLiteral("AHU 2/B: roof"), 2, 0, QStringLiteral("2026-17B AHU 2-B roof.docx")},
        {"2026-17", QString(), 2, 0, QStringLiteral("2026-17B.docx")},
        {"2026-17", QString(), 27, 0, QStringLiteral("2026-17AA.docx")},
        {"", QStringLiteral("AHU 2"), 3, 0, QStringLiteral("C AHU 2.docx")},
        {"", QString(), 1, 0, QStringLiteral("A KS-SAMPLE 05.docx")},
        {"", QString(), 1, 1, QStringLiteral("KS-SAMPLE 05.docx")},
        // the reference is cut where the name would not fit a file system, the letters stay
        {"2026-17", longReference, 2, 0, QStringLiteral("2026-17B ") + QString(241, u'x') + QStringLiteral(".docx")},
    };
    MessageCapture capture;
    MakeSampleUnit();
    for (const NameCase& name : cases) {
        SCOPED_TRACE(name.name.left(20).toStdString());
        offer.EditHeader().m_strOfferNumber = QString::fromLatin1(name.offerNumber);
        offer.EditUnit().m_strReference = name.reference;
        offer.EditUnit().m_nUnitPos = name.unitPos;
        ASSERT_TRUE(offer.CreateWordDocument(name.mode));
        EXPECT_EQ(offer.Documents().m_strWordFileName, name.name);
        EXPECT_TRUE(QFile::exists(DocumentPath(offer))) << "saved when created";
    }
    // Creating a document saves it without a word; the message about the saved file comes from
    // SaveWordDocument, which is not called here.
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_F(WordSpecificationTest, AFolderThatCannotTakeTheDocumentIsReported)
{
    // A plain file stands where the folder is expected, so the folder cannot be made whatever
    // rights the test runs with.
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("WORDDOC"), blocker.fileName());

    MessageCapture capture;
    EXPECT_FALSE(offer.CreateWordDocument(0));
    ASSERT_EQ(capture.messages().size(), 1);
    EXPECT_TRUE(capture.messages()[0].text.startsWith(u"The Word document ")) << qPrintable(capture.messages()[0].text);
    // After a failed creation the later calls may still be made: the export returns false, saving
    // does nothing, and neither repeats the message.
    EXPECT_FALSE(offer.ExportWordSpecification());
    offer.SaveWordDocument();
    EXPECT_EQ(capture.messages().size(), 1) << "no document, nothing to report";
}

TEST_F(WordSpecificationTest, AFailedParagraphEndsTheExportWithItsMessage)
{
    MakeSampleUnit();
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Finnish")));
    // Just the language's folder is removed. The WordDoc folder above it stays, so the document
    // can still be created and the export is the step that fails.
    ASSERT_TRUE(QDir(WordDocPath(QStringLiteral("Finnish"))).removeRecursively());
    MessageCapture capture;
    ASSERT_TRUE(offer.CreateWordDocument(0));
    // The missing opening, which throws when opened directly, reaches the caller of the export as
    // false and a single message.
    EXPECT_FALSE(offer.ExportWordSpecification());
    ASSERT_EQ(capture.messages().size(), 1);
    EXPECT_TRUE(capture.messages()[0].text.contains(u"Finnish/UnitOpening.docx cannot be opened"))
        << qPrintable(capture.messages()[0].text);

    // the document was closed: nothing more is written or reported as saved
    EXPECT_FALSE(offer.ExportWordSpecification());
    offer.SaveWordDocument();
    EXPECT_EQ(capture.messages().size(), 1);
}

// Counts the steps of the export and cancels after a number of them.
class CountingWait : public WaitIndicator
{
public:
    // The log is held by reference because the export owns the indicator and destroys it before
    // the test reads the entries. The log must therefore outlive the export.
    CountingWait(QStringList& log, int steps) : m_log(log), m_steps(steps) {}
    void SetProgress(int percent) override { m_log.append(QString::number(percent)); }
    void SetSecondLine(const QString& text) override { m_log.append(text); }
    // Counts down before comparing, so with 2 steps the first call returns true and the second
    // false: the export stops after its second question.
    bool Continue() override { return --m_steps > 0; }

private:
    QStringList& m_log;
    int m_steps;
};

TEST_F(WordSpecificationTest, CancelStopsTheSectionsButTheSpecificationIsClosedAndSaved)
{
    MakeSampleUnit();
    QStringList log;
    WaitIndicator::SetFactory([&log](const QString& text) {
        log.append(text);
        return std::make_unique<CountingWait>(log, 2);
    });
    MessageCapture capture;
    ASSERT_TRUE(offer.CreateWordDocument(0));
    ASSERT_TRUE(offer.ExportWordSpecification());
    // Seven sections give 100 / 7 = 14 and 200 / 7 = 28, cut off and not rounded. The section
    // without a paragraph counts too. SetSecondLine would log as well, so the exact list also
    // shows that it is not called.
    EXPECT_EQ(log, QStringList({QStringLiteral("Writing the specification"), QStringLiteral("14"), QStringLiteral("28")}));

    // The file is read without SaveWordDocument, so the export has saved it. Cancelling is no
    // failure: the two sections already done stay, the remaining ones are left out, and the
    // closing paragraph is still written.
    const QString text = DocumentText(offer);
    EXPECT_TRUE(text.startsWith(u"Air handling unit AHU 1 Offices\n")) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"\nMixing chamber\n"));
    EXPECT_TRUE(text.contains(u"\nPanel filter\n"));
    EXPECT_FALSE(text.contains(u"Bag filter"));
    EXPECT_TRUE(text.contains(u"\nTesting and documents\n"));
    EXPECT_TRUE(capture.messages().isEmpty());
}

TEST_F(WordSpecificationTest, TheCompleteOfferWritesEveryUnitIntoOneDocument)
{
    MakeSampleUnit();
    MessageCapture capture;
    ASSERT_TRUE(offer.CreateWordDocument(1));
    ASSERT_TRUE(offer.ExportWordSpecification());

    // Emptying the sections and changing the reference turns the same offer object into the next
    // unit while the document stays open. The header is not touched, which is why the customer
    // reference is counted twice.
    offer.ClearSections();
    offer.EditUnit().m_strReference = QStringLiteral("AHU 2 Labs");
    AddSection(21);
    ASSERT_TRUE(offer.ExportWordSpecification());
    offer.SaveWordDocument();

    const QString text = DocumentText(offer);
    EXPECT_EQ(text.count(u"Air handling unit AHU 1 Offices"), 1);
    EXPECT_EQ(text.count(u"Air handling unit AHU 2 Labs"), 1);
    EXPECT_EQ(text.count(u"Customer reference: Order 4711"), 2);
    EXPECT_EQ(text.count(u"\nFan section\n"), 2);
    EXPECT_EQ(text.count(u"\nTesting and documents\n"), 2);
    // The second unit must begin after the closing paragraph of the first, so the units follow one
    // another and are not mixed section by section.
    EXPECT_TRUE(text.indexOf(u"AHU 2 Labs") > text.indexOf(u"The unit AHU 1 Offices"));
    EXPECT_EQ(capture.messages().size(), 1);
}

TEST_F(WordSpecificationTest, TextsThatLookLikePlaceholdersArePrintedAsTyped)
{
    MakeSampleUnit();
    // A value that has been inserted must not be searched again. Otherwise [500] in the reference
    // would become KS-SAMPLE 05 and [3] the installation text, in the heading as well as in the
    // closing paragraph.
    offer.EditUnit().m_strReference = QStringLiteral("AHU [500] / [3]");
    offer.EditHeader().m_strCustomerRef = QStringLiteral("PO [999] [1]");
    MessageCapture capture;
    ASSERT_TRUE(offer.CreateWordDocument(1));
    ASSERT_TRUE(offer.ExportWordSpecification());

    const QString text = DocumentText(offer);
    EXPECT_TRUE(text.startsWith(u"Air handling unit AHU [500] / [3]\n")) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"Unit code: KS-SAMPLE 05")) << "the paragraph's own placeholder is filled";
    EXPECT_TRUE(text.contains(u"Customer reference: PO [999] [1]"));
    EXPECT_TRUE(text.contains(u"The unit AHU [500] / [3] (KS-SAMPLE 05) is assembled"));
}

TEST_F(WordSpecificationTest, APictureAndAStyleOfAParagraphDocumentComeAlong)
{
    // The fan's paragraph in the test's own folder is replaced, and the sample unit has a fan, so
    // the export meets the picture and the style on its normal path.
    ASSERT_TRUE(WritePictureParagraphDocument(WordDocPath(QStringLiteral("English/Fan.docx")),
                                              QStringLiteral("Fan with its picture"), Qt::darkGreen));
    MakeSampleUnit();
    MessageCapture capture;
    ASSERT_TRUE(offer.CreateWordDocument(1));
    ASSERT_TRUE(offer.ExportWordSpecification());
    const QString path = DocumentPath(offer);
    EXPECT_TRUE(DocumentText(offer).contains(u"\nFan with its picture\n"));

    // The first loop follows each picture's relationship to its data and prints bytes 1 to 3,
    // which are "PNG" in a PNG file. The second prints the style Remark with the style it is based
    // on, so both styles have to be in the target and not just the name on the paragraph.
    const OutsideRead read = ReadWithPythonDocx(
        path, QStringLiteral("for shape in document.inline_shapes:\n"
                             "    print('picture', document.part.related_parts[shape._inline.graphic.graphicData.pic.blipFill.blip.embed].blob[1:4].decode())\n"
                             "for p in document.paragraphs:\n"
                             "    if p.style.name == 'Remark':\n"
                             "        print(p.style.name, p.style.base_style.name, p.text)\n"));
    const std::optional<QByteArray> pdf = ConvertWithLibreOffice(path);
    // The check of the text above has already run by now, so it counts even on a machine where one
    // of the two tools is missing.
    if (!read.available || !pdf)
        GTEST_SKIP() << "python3-docx or LibreOffice is not installed";
    ASSERT_TRUE(read.ok) << qPrintable(read.output);
    EXPECT_EQ(read.output, u"picture PNG\nRemark Remark Base Fan with its picture\n");
    EXPECT_TRUE(pdf->startsWith("%PDF"));
}

TEST_F(WordSpecificationTest, AParagraphDocumentThatLacksItsPictureIsRefused)
{
    ASSERT_TRUE(WritePictureParagraphDocument(WordDocPath(QStringLiteral("English/Fan.docx")),
                                              QStringLiteral("Fan with its picture"), Qt::darkGreen, false));
    MakeSampleUnit();
    MessageCapture capture;
    ASSERT_TRUE(offer.CreateWordDocument(0));
    // Taken right after creation as the measure for later. The fan is the sixth section, so the
    // opening and five sections come before the failure, yet the file must still equal this state:
    // a failed export leaves the file on disk as it was.
    const QByteArray blank = ReadDocumentXml(DocumentPath(offer));
    EXPECT_FALSE(offer.ExportWordSpecification());
    ASSERT_EQ(capture.messages().size(), 1);
    const QString& message = capture.messages()[0].text;
    EXPECT_TRUE(message.startsWith(u"The paragraph document \"")) << qPrintable(message);
    // The message shows the path with the platform's separators, so the expected part is converted
    // in the same way.
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(QStringLiteral("English/Fan.docx\""))));
    EXPECT_TRUE(message.contains(u"\"word/media/image1.png\""));
    EXPECT_EQ(ReadDocumentXml(DocumentPath(offer)), blank) << "nothing of the unit is written";
    offer.SaveWordDocument();
    EXPECT_EQ(capture.messages().size(), 1);
}

// --- The sample catalogue ---------------------------------------------------------------------------

TEST_F(WordSpecificationTest, EverySectionTypeHasItsParagraphInEveryLanguage)
{
    // 0 is the unit's opening. Type 30 is left out on purpose, since it has no paragraph. With 1
    // to 26 the list holds 30 codes, and three languages make 90 documents to open.
    QList<int> codes{0, 1000, 29, 32};
    for (int code = 1; code <= 26; ++code)
        codes.append(code);
    for (int code : codes) {
        // Filtering also places theApp.m_accSpecification on the row found, so it must succeed
        // before DOCUMENTO is read. That field holds the file name alone, the same for each
        // language; the folder makes the difference.
        ASSERT_TRUE(offer.FilterWordSpecificationRows(code)) << code;
        for (const char* language : {"English", "Italiano", "Finnish"}) {
            const QString path = WordDocPath(QString::fromLatin1(language) + u'/' + theApp.m_accSpecification.DOCUMENTO);
            EXPECT_TRUE(WordDocument::open(path).has_value()) << qPrintable(path);
        }
    }
}

} // namespace
