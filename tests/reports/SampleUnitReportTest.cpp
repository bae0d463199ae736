/*
 * Builds one sample air handling unit, prints its report to a real PDF file and reads the text
 * back from the pages, once for each print language. SetUp starts the application on a temporary
 * folder and opens the language. A test then calls MakeSampleUnit, BuildReport and Print in that
 * order, and only after that asks LastWrittenFile for the path that PdfProbe reads. Both tests are
 * skipped when the PDF tools are absent. The application, the print language and the user name are
 * globals, so TearDown must put back or close what SetUp changed.
 */
#include "offer/COffer.h"

#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "app/InterfaceText.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "production/CasingModel.h"
#include "reports/CPrnGridView.h"
#include "reports/PdfProbe.h"
#include "reports/UnitReport.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ReportLanguage
{
    // Goes to g_PrintLanguage.Open and into the artefact file names. It is read as Latin-1, while
    // the three texts below are read as UTF-8 because they hold accented letters.
    const char* language;
    const char* coverTitle;   // the first cover's title
    const char* footerTitle;  // the footer's heading
    const char* unitReference; // the label of the unit's reference
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter; without it the struct would be shown as raw bytes.
void PrintTo(const ReportLanguage& value, std::ostream* out)
{
    *out << value.language;
}

// The report of a sample unit (filter, steam humidifier, junction, pack humidifier, fan) on the
// shipped report pages, built without a window and written as a PDF file as the print command
// writes it; the casing's two modules are given by hand. The PDF and its pages as pictures,
// and the same report as RTF, are kept among the test artefacts.
class SampleUnitReport : public testing::TestWithParam<ReportLanguage>
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        // Gathers the messages of the start alone, so that a failing InitInstance reports its own
        // texts; it ends with SetUp.
        platform::MessageCapture startup;
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(startup.texts().join(u'\n'));
        platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("Installation"), folder.path());
        theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
        theApp.m_strBmpPath = DataPath(QStringLiteral("/bmp/"));
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(GetParam().language)));
        // The report's file name begins with the user name, so a fixed one makes the expected name
        // predictable. The old value is kept for TearDown.
        m_savedUser = std::exchange(g_UserName, QStringLiteral("Sales"));
    }
    void TearDown() override
    {
        g_UserName = m_savedUser;
        theApp.ExitInstance();
    }

    // Position -1 puts the section behind those already in the offer. MakeSampleUnit depends on
    // this when it takes a place in its code list as the section's index.
    CBaseSect* AddSection(int code)
    {
        CBaseSect* section = offer.CreateSection(code, -1);
        section->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        return section;
    }
    // The sample unit's sections; the junction closes the first module.
    void MakeSampleUnit(const QList<int>& codes = {SectionType::PanelFilter, SectionType::SteamHumidifier,
                                                   SectionType::Junction, SectionType::PackHumidifier, SectionType::Fan})
    {
        offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-152");
        offer.EditHeader().m_strCustomer = QStringLiteral("Kiinteistö Oy Näsinneula");
        offer.EditHeader().m_strLocality = QStringLiteral("Tampere");
        offer.EditHeader().m_strCustomerRef = QStringLiteral("Order 4711");
        offer.EditUnit().m_strReference = QStringLiteral("AHU 1 Offices");
        offer.EditHeader().m_strValidity = QStringLiteral("30 days");
        offer.EditHeader().m_strPayment = QStringLiteral("60 days net");
        offer.EditUnit().m_nUnitPos = 1;
        offer.EditFigures().m_curUnitPrice = Currency::fromDouble(18450.0);
        for (int code : codes)
            AddSection(code);
        ASSERT_TRUE(offer.ApplyUnitModel(9, 99, 99));
        offer.EditUnit().m_nAirFlow = 8000;
        // Both lists in use have the junction at index 2, which gives the modules {0, 1, 2} and
        // {3, 4}. Without a junction indexOf returns -1, so the first module would be empty and
        // the second would hold every section.
        const int junction = int(codes.indexOf(SectionType::Junction));
        QList<int> first;
        QList<int> second;
        for (int index = 0; index < codes.size(); ++index)
            (index <= junction ? first : second).append(index);
        for (const QList<int>& sections : {first, second}) {
            infoPannelliSezione module;
            module.length = 0.0;
            module.weight = 0.0;
            for (int index : sections) {
                // The module refers to the offer's own sections, so they must have been created
                // before this loop.
                CBaseSect* section = offer.GetSection(index);
                module.sections.append(section);
                // A negative section length counts as zero and cannot shorten the module.
                module.length += std::max(0.0, section->GetLength());
                // A flat figure for each section: three sections make 240, two make 160.
                module.weight += 80.0;
            }
            offer.UnitCasing().m_arrModulePanels.append(module);
        }
        offer.EditLines().m_arrJunctions.append(cip{});
        // The last text is the one the PDF test looks for as the glossary line.
        offer.EditLines().m_arrGlossaryLines.append(przgloss{QStringLiteral("Commissioning"), Currency::fromDouble(950.0), 0, 1,
                                                 QStringLiteral("Start-up and adjustment on site")});
    }
    // For English and ".pdf" this gives unit-report-English.pdf. With the language in the name,
    // the runs do not overwrite each other's files.
    QString Artefact(const QString& what) const
    {
        return TestArtefactPath(QStringLiteral("unit-report-%1%2").arg(QString::fromLatin1(GetParam().language), what));
    }

    TestWorkingFolder folder;
    platform::MessageCapture messages;
    QString m_savedUser;
    // Constructed before SetUp starts the application and destroyed after TearDown has closed it,
    // as GoogleTest runs both between the fixture's constructor and destructor.
    COffer offer;
};

TEST_P(SampleUnitReport, CoversModuleSheetsDataSheetsFooterAndGlossaryOnPdfPages)
{
    if (!PdfProbe::Available())
        GTEST_SKIP() << "poppler-utils are not installed";
    MakeSampleUnit();
    CPrnGridView report;
    report.SetOutput(CPrnGridView::Output::Pdf);
    // The null pointers stand for the wait window and the status bar, which this run does without.
    BuildReport(offer, report, 0, nullptr, nullptr);
    EXPECT_TRUE(report.MissingTemplates().isEmpty()) << qPrintable(report.MissingTemplates().join(u' '));
    ASSERT_TRUE(report.Print()) << qPrintable(messages.texts().join(u'\n'));
    const QString pdf = report.LastWrittenFile();
    EXPECT_EQ(QFileInfo(pdf).fileName(), u"Sales2026-152A.PDF");

    const QList<QSizeF> pages = PdfProbe::PageSizes(pdf);
    // Stops the test here if pages are lacking, since pages 1 and 2 are read separately below.
    ASSERT_GE(pages.size(), 3) << "the covers, the module sheets with their data sheets, the footer";
    QString all;
    // Pages count from 1. Their texts are joined because a data sheet or the footer may fall on
    // any page.
    for (int page = 1; page <= pages.size(); ++page)
        all += PdfProbe::PageText(pdf, page);
    const QString first = PdfProbe::PageText(pdf, 1);
    EXPECT_TRUE(first.contains(QString::fromUtf8(GetParam().coverTitle)));
    EXPECT_TRUE(first.contains(QStringLiteral("Kiinteistö Oy Näsinneula")));
    EXPECT_TRUE(first.contains(QStringLiteral("AHU 1 Offices")));
    EXPECT_EQ(first.count(QString::fromUtf8(GetParam().unitReference)), 1) << "one label, under the unit's heading";
    EXPECT_FALSE(first.contains(QStringLiteral("Off. N°"))) << "the first page's header has no number";
    EXPECT_TRUE(PdfProbe::PageText(pdf, 2).contains(QStringLiteral("Off. N° 2026-152/A")));
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        QString name;
        offer.GetSection(i)->GetPrintNameText(name);
        EXPECT_TRUE(all.contains(name.trimmed())) << "the data sheet of " << qPrintable(name);
    }
    EXPECT_TRUE(all.contains(QString::fromUtf8(GetParam().footerTitle)));
    EXPECT_TRUE(all.contains(QStringLiteral("60 days net")));
    EXPECT_TRUE(all.contains(QStringLiteral("Start-up and adjustment on site"))) << "the glossary line";

    // QFile::copy does not overwrite, so a file left by an earlier run would make the copy fail.
    QFile::remove(Artefact(QStringLiteral(".pdf")));
    ASSERT_TRUE(QFile::copy(pdf, Artefact(QStringLiteral(".pdf"))));
    QProcess pictures;
    // Writes one PNG for each page at 60 dpi; pdftoppm adds the page number to the given prefix.
    pictures.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                                 pdf, Artefact(QStringLiteral("-page"))});
    // Waits for at most one minute; the result is also false if the program could not be started.
    ASSERT_TRUE(pictures.waitForFinished(60000));

    // the same report for word processors
    report.SetOutput(CPrnGridView::Output::Rtf);
    // Prints the report already built, without a second BuildReport; LastWrittenFile names the RTF
    // from here on.
    ASSERT_TRUE(report.Print()) << qPrintable(messages.texts().join(u'\n'));
    QFile::remove(Artefact(QStringLiteral(".rtf")));
    EXPECT_TRUE(QFile::copy(report.LastWrittenFile(), Artefact(QStringLiteral(".rtf"))));
}

// The pack and the spray-nozzle humidifiers at their default choices: each labelled line of their
// data sheets prints the chosen value's name beside its label.
TEST_P(SampleUnitReport, TheHumidifiersLabelledLinesPrintTheirDefaultChoices)
{
    if (!PdfProbe::Available())
        GTEST_SKIP() << "poppler-utils are not installed";
    // The nozzle humidifier takes the steam humidifier's place, so the junction stays at index 2
    // and the modules divide as before.
    MakeSampleUnit({SectionType::PanelFilter, SectionType::NozzleHumidifier, SectionType::Junction,
                    SectionType::PackHumidifier, SectionType::Fan});
    CPrnGridView report;
    report.SetOutput(CPrnGridView::Output::Pdf);
    BuildReport(offer, report, 0, nullptr, nullptr);
    ASSERT_TRUE(report.Print()) << qPrintable(messages.texts().join(u'\n'));
    const QString pdf = report.LastWrittenFile();
    // The lines are kept apart because a label and its value must stand on the same line; the
    // joined text serves the failure messages and the last check.
    QStringList lines;
    for (int page = 1; page <= PdfProbe::PageSizes(pdf).size(); ++page)
        lines += PdfProbe::PageText(pdf, page).split(u'\n');
    const QString all = lines.join(u'\n');

    // The values follow the order in which the sections print. For 915401 the first line found
    // must end with text 510193, from the nozzle humidifier, and the second with 510180, from the
    // pack.
    const struct
    {
        int label;
        QList<int> values;   // the default choices' names, one line each
    } rows[] = {
        {915404, {510545}},           // nozzle type: low-pressure nozzles
        {915401, {510193, 510180}},   // pump: the nozzles' spray pump, the pack's recirculation pump
        {915402, {510199, 510186}},   // droplet separator: stainless steel
    };
    for (const auto& row : rows) {
        const QString label = PrintText(row.label);
        SCOPED_TRACE(qPrintable(label));
        // An empty label would match every line, because startsWith accepts an empty text.
        ASSERT_FALSE(label.isEmpty());
        QStringList labelled;
        for (const QString& line : lines) {
            if (line.trimmed().startsWith(label))
                labelled.append(line.trimmed());
        }
        // Checked before the loop, since a surplus line would index past the end of the values.
        ASSERT_EQ(labelled.size(), row.values.size()) << qPrintable(all);
        for (qsizetype i = 0; i < labelled.size(); ++i)
            EXPECT_TRUE(labelled[i].endsWith(PrintText(row.values[i]))) << qPrintable(labelled[i]);
    }
    // the separators' size rows, whichever size the pack's face velocity chose
    EXPECT_TRUE(all.contains(PrintText(510540))) << qPrintable(all);
}

// Two languages and two tests make four runs. The accented texts need this source to be stored as
// UTF-8.
INSTANTIATE_TEST_SUITE_P(PrintLanguages, SampleUnitReport,
                         testing::Values(ReportLanguage{"English", "AIR HANDLING UNIT", "Commercial terms", "Unit reference"},
                                         ReportLanguage{"Italiano", "UNITÀ DI TRATTAMENTO ARIA", "Condizioni commerciali",
                                                        "Riferimento unità"}));

} // namespace
