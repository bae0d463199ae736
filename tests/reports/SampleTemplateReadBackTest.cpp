#include "air/UnitFactors.h"
#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "app/InterfaceLanguage.h"
#include "app/InterfaceText.h"
#include "drawings/widgets/CProduzioneDwgView.h"
#include "offer/COffer.h"
#include "offer/DumpGrid.h"
#include "platform/print/OutputFiles.h"
#include "platform/print/PrinterDevice.h"
#include "platform/settings/Profile.h"
#include "reports/CCustGridView.h"
#include "reports/CPrnGridView.h"
#include "reports/CStampaVentGraphRpt.h"
#include "reports/PdfProbe.h"
#include "reports/PrintedPageFaults.h"
#include "reports/ReportValueTags.h"
#include "reports/UnitReport.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/DamperMaterial.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/fans/CVentMandata.h"
#include "sections/mixing/CCamereMiscela.h"
#include "sections/coils/CMultizonaSect.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "support/CompletedSections.h"
#include "support/PriceDetailTesting.h"
#include "support/PythonDocx.h"
#include "support/SampleTemplateUnit.h"
#include "support/ScopedLocale.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

// Each sample unit template made into a discounted offer the way a user makes it (completed in
// its forms, priced), printed with its price summary to PDF and to RTF, and read back by outside
// readers (pdftotext, unrtf): the figures the unit holds stand in both files as it holds them,
// and the terms page gives the offer's validity, an order confirmation none.
// Every print of the unit (its report, its price detail, its panel list, the sheets of its
// production drawing, each fan's data sheet) is rendered and each word of it looked at: whole,
// with its ink, and over no other word. The complete offer and the report's drawing page are
// looked at where they are printed already (WholeOfferPrint, ReportDrawingPage).

namespace {


QString PdfText(const QString& pdf)
{
    return PdfProbe::Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

QString RtfText(const QString& rtf)
{
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), rtf});
    if (!unrtf.waitForFinished(120000))
        return {};
    const QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
    QTextDocument shown;  // the entities of the accented letters read back
    shown.setHtml(html.mid(html.indexOf(QLatin1StringView("<body"))));
    return shown.toPlainText();
}

// Finnish groups thousands with a no-break space, which the readers give as a blank.
QString Blanked(QString text)
{
    return text.replace(QChar::Nbsp, u' ');
}

// the label of the offer's validity on the terms page
constexpr int kValidityLabelText = 27070;
// the cover's labels of the unit's reference and of its code
constexpr int kReferenceLabelText = 994108;
constexpr int kCodeLabelText = 90080;
// a currency whose name is longer than the euro's sign
constexpr qint32 kSampleDollar = 12;
// the confirmation number, as long as its column takes, and order texts 2 to 5, the second longer
// than a line
const std::array<QString, 5> kOrderTexts{
    QStringLiteral("OC-2026-101/ABCDEFGHIJ-1234567890-1234567890-ABCDE"),
    QStringLiteral("Order text two: the customer's purchase order 4500012345 of 12 March 2026, with the drawings "
                   "of revision C and the site's delivery window agreed by telephone"),
    QStringLiteral("Order text three"), QStringLiteral("Order text four"), QStringLiteral("Order text five")};

// What makes a paragraph of the print language less than a whole sentence: a word that a value
// or a choice should follow before the full stop, and a count of one with a plural noun.
struct SentenceFaults
{
    const char* language;
    QString beforeFullStop;  // words, "|"-separated
    QString pluralAfterOne;  // a pattern
};

const SentenceFaults kSentenceFaults[] = {
    {"English", QStringLiteral("of|with|at|in|on|to|by|for|a|the|and"), QStringLiteral(R"((^|[^\d.,])1 [a-z]+s\b)")},
    {"Italiano", QStringLiteral("di|a|da|in|con|su|per|un|una|il|la|e"), QStringLiteral(R"((^|[^\d.,])1 [a-z]+i\b)")},
    {"Finnish", QStringLiteral("ja|sekä"), QStringLiteral(R"((^|[^\d.,])1 \w+(ta|tä)\b)")},
};

// The figures of a printed text that read wrong in the language: a count of one with a plural noun
// ("1 rows"), an amount without the digit before its decimal mark ("€ .79").
QStringList NumberFaultsOf(const QString& text, const char* language)
{
    const auto faults = std::ranges::find_if(kSentenceFaults, [language](const SentenceFaults& f) {
        return QLatin1StringView(f.language) == QLatin1StringView(language);
    });
    QStringList found;
    static const QRegularExpression bareDecimals(QStringLiteral(R"((^|\s)[.,]\d)"));
    const QRegularExpression pluralAfterOne(faults->pluralAfterOne, QRegularExpression::UseUnicodePropertiesOption);
    for (const QString& line : text.split(u'\n')) {
        if (bareDecimals.match(line).hasMatch() || pluralAfterOne.match(line).hasMatch())
            found.append(line.simplified());
    }
    return found;
}

// A figure to find and how often at least.
struct Figure
{
    QString what;
    QString text;
    int atLeast = 1;
};

// The print dialog answered, while it lives, with a PDF file of that name in a folder of its own.
struct PrintDialogAnswer
{
    explicit PrintDialogAnswer(const QString& name)
        : pdf(folder.filePath(name)), previous(platform::print::setPrinterPrompt([this](platform::print::PrinterDevice& device) {
              device.pdfFile = pdf;
              return true;
          }))
    {
    }
    ~PrintDialogAnswer() { platform::print::setPrinterPrompt(previous); }
    PrintDialogAnswer(const PrintDialogAnswer&) = delete;
    PrintDialogAnswer& operator=(const PrintDialogAnswer&) = delete;

    QTemporaryDir folder;
    const QString pdf;
    const platform::print::PrinterPrompt previous;
};

class SampleTemplateReadBack : public testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        if (!PdfProbe::Available() || QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty())
            GTEST_SKIP() << "poppler-utils or unrtf are not installed";
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_NO_FATAL_FAILURE(StartWithSampleTemplates(capture));
        platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("Installation"), folder.path());
        theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
        theApp.m_strBmpPath = DataPath(QStringLiteral("/bmp/"));
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(GetParam())));
        m_savedUser = std::exchange(g_UserName, QStringLiteral("Sales"));
        document.OnNewDocument();
        frame = std::make_unique<CMainFrame>(document);
        started = true;
    }
    void TearDown() override
    {
        if (!started)
            return;
        frame.reset();
        g_UserName = m_savedUser;
        theApp.ExitInstance();
    }

    // The template opened, completed and priced with a discount of its own, as offer 2026-101.
    void MakeOffer(const QString& reference)
    {
        COffer& offer = *document.GetOffer();
        ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(offer, *frame, reference));
        ASSERT_EQ(CompleteSections(offer), QList<int>()) << qPrintable(capture.texts().join(u'\n'));
        offer.EditSession().m_bTemplateMode = false;
        offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-101");
        offer.EditUnit().m_nUnitPos = 1;
        offer.EditUnit().m_dDiscount = 10.0;
        offer.EditHeader().m_strNotes = QStringLiteral(
            "Delivered on site, unloading by the customer. The unit travels in its sections on pallets, wrapped, "
            "and is joined on site by our fitter.\nCommissioning is quoted on request.");
        offer.ComputeUnitLength();
        offer.PriceLoadedUnit();
        ASSERT_TRUE(offer.HasPrice());
    }

    // What the unit holds, as hand-formatted text in the marks of the print language: its
    // discounted price (the cover, and the summary's unit price, line total and units in all), its
    // supply flow in m³/s, each data sheet's section, each fan's motor power and the chosen wheel
    // (its data sheet and the covers' description).
    QList<Figure> FiguresOf(COffer& offer) const
    {
        const QLocale print = InterfaceLocale(QString::fromLatin1(GetParam()));
        const auto figure = [&print](double value, int decimals) { return print.toString(value, 'f', decimals); };
        QList<Figure> figures{
            {QStringLiteral("the unit's price"), figure(offer.Figures().m_curUnitPrice.toDouble(), 2), 4},
            {QStringLiteral("the supply flow"), figure(offer.Unit().m_nAirFlow / 3600.0, 2)},
            {QStringLiteral("the offer number"), QStringLiteral("2026-101")},
        };
        for (int i = 0; i < offer.GetSectionCount(); ++i) {
            CBaseSect* section = offer.GetSection(i);
            // a plenum without length (the fan's at the unit's end) has no data sheet
            if (section->GetLength() <= 0.0)
                continue;
            if (auto* heater = dynamic_cast<CBatteriaElettricaSect*>(section)) {
                figures.append({QStringLiteral("the heater's power"), figure(heater->heater.powerKw, 2)});
            } else if (auto* coil = dynamic_cast<CBatteriaSect*>(section)) {
                // a coil's data sheet is headed by its duty ("Heating water coil"), not its name
                figures.append({QStringLiteral("the coil's outlet air temperature"), figure(coil->rating.outletAirTempC, 1)});
            } else {
                QString name;
                section->GetPrintNameText(name);
                figures.append({QStringLiteral("the section's name"), name.trimmed()});
            }
            if (auto* fan = dynamic_cast<CVentMandata*>(section))
                figures.append({QStringLiteral("the fan's motor power"), figure(fan->motor.ratedPowerKw, 2)});
            if (auto* wheel = dynamic_cast<CRecupRotativoSect*>(section))
                figures.append({QStringLiteral("the chosen wheel"), wheel->m_wheel.chosen.modelName, 2});
        }
        return figures;
    }

    // Each section's weight in the price detail's text copy: what the unit counts of it, and more
    // than nothing for a section that is there (has a length).
    void ExpectSectionWeights(COffer& offer, const QString& text) const
    {
        const QLocale print = InterfaceLocale(QString::fromLatin1(GetParam()));
        const QStringList lines = text.split(u'\n');
        double printed = 0.0;
        for (int i = 0; i < offer.GetSectionCount(); ++i) {
            CBaseSect* section = offer.GetSection(i);
            QString name;
            section->GetPrintNameText(name);
            // the section's first row holds its position in the first column, its weight three rows lower
            const auto first = std::find_if(lines.cbegin(), lines.cend(), [i](const QString& line) {
                return line.section(u'\t', 0, 0) == QString::number(i + 1);
            });
            ASSERT_NE(first, lines.cend()) << qPrintable(name);
            ASSERT_LT(first - lines.cbegin() + 3, lines.size());
            bool read = false;
            const double weight = print.toDouble((first + 3)->section(u'\t', 12, 12).trimmed(), &read);
            ASSERT_TRUE(read) << qPrintable(name) << ": " << qPrintable(*(first + 3));
            EXPECT_NEAR(weight, section->GetWeight(), 0.005) << qPrintable(name);
            if (section->GetLength() > 0.0)
                EXPECT_GT(weight, 0.0) << qPrintable(name);
            printed += weight;
        }
        EXPECT_NEAR(printed, offer.Figures().m_dSectionsWeight, 0.005 * offer.GetSectionCount());
    }

    // A dump grid's print (the price detail, the panel list) holds every text of its text copy,
    // the words a cell holds in the order it holds them, each word whole, apart from the others
    // and at a size read on the paper.
    static void ExpectEveryTextPrintedReadable(const QString& textCopy, const QString& pdf)
    {
        // in the order the page draws its texts, so that a cell's wrapped lines follow each other
        const QString shown = PdfProbe::Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}).simplified();
        const QStringList lines = textCopy.split(u'\n');
        for (qsizetype row = 0; row < lines.size(); ++row) {
            const QStringList cells = lines[row].split(u'\t');
            for (qsizetype col = 0; col < cells.size(); ++col) {
                const QString words = cells[col].simplified();
                if (!words.isEmpty()) {
                    EXPECT_TRUE(shown.contains(words)) << "\"" << qPrintable(words) << "\" row " << row << " column " << col;
                }
            }
        }
        const QStringList faults = PrintedPageFaults::Of(pdf, PrintedPageFaults::kReadablePoints, QRectF(), PrintedPageFaults::kTypeDpi);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
    }

    // a printed file kept among the test artefacts for a look
    void KeepArtefact(const QString& file, const QString& kind, qsizetype unit) const
    {
        const QString kept = TestArtefactPath(QStringLiteral("%1-%2-%3.pdf").arg(kind, QString::fromLatin1(GetParam())).arg(unit + 1));
        QFile::remove(kept);
        QFile::copy(file, kept);
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    CZEFDoc document;
    std::unique_ptr<CMainFrame> frame;
    QString m_savedUser;
    bool started = false;
};

TEST_P(SampleTemplateReadBack, EveryFigureOfTheUnitStandsInItsPdfAndRtf)
{
    const ScopedLocale english("en_US");
    const QStringList references = SampleTemplates::References();
    for (qsizetype unit = 0; unit < references.size(); ++unit) {
        const QString& reference = references.at(unit);
        SCOPED_TRACE(reference.toStdString());
        ASSERT_NO_FATAL_FAILURE(MakeOffer(reference));
        COffer& offer = *document.GetOffer();
        // every other unit in a currency of a long name, and as a confirmed order with its texts
        const bool order = unit % 2 == 1;
        // the offer's validity as the terms page words it while the offer is not confirmed
        offer.EditHeader().m_strHeaderLines = {};
        const QString validity = ReportValueTags(offer).TagText(0, QStringLiteral("/v24")).trimmed();
        QString validityLabel;
        g_PrintLanguage.GetText(kValidityLabelText, validityLabel);
        offer.EditHeader().m_strHeaderLines = order ? kOrderTexts : decltype(kOrderTexts){};
        if (order) {
            offer.EditUnit().m_nIdCurrency = kSampleDollar;
            offer.PriceLoadedUnit();
        }
        // the whole confirmation number on the cover and in the summary's head
        const Figure confirmation{QStringLiteral("the whole confirmation number"), kOrderTexts[0], 2};
        QList<Figure> figures = FiguresOf(offer);
        // the cover labels the unit's reference and its code apart, the code as Word does
        const QString codeLine = ReportValueTags(offer).TagText(0, QStringLiteral("/v8")).trimmed();
        EXPECT_NE(PrintText(kReferenceLabelText).trimmed(), PrintText(kCodeLabelText).trimmed());
        figures.append({QStringLiteral("the unit's code beside its label"), codeLine});
        figures.append({QStringLiteral("the unit reference's label"), PrintText(kReferenceLabelText).trimmed()});
        if (order)
            figures.append(confirmation);
        const double price = offer.Figures().m_curUnitPrice.toDouble();

        offer.EditLines().m_arrPriceLines.clear();
        CPrnGridView report;
        report.SetOutput(CPrnGridView::Output::Pdf);
        BuildReport(offer, report, 0, nullptr, nullptr);
        report.AddPriceSummaryPages();
        EXPECT_TRUE(report.MissingTemplates().isEmpty()) << qPrintable(report.MissingTemplates().join(u' '));
        ASSERT_TRUE(report.Print()) << qPrintable(capture.texts().join(u'\n'));
        const QString pdf = PdfText(report.LastWrittenFile());
        const QStringList numberFaults = NumberFaultsOf(pdf, GetParam());
        EXPECT_TRUE(numberFaults.isEmpty()) << qPrintable(numberFaults.join(u'\n'));
        // each word of every page whole and apart, the pages kept for a look
        const QStringList faults = PrintedPageFaults::Of(report.LastWrittenFile());
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
        KeepArtefact(report.LastWrittenFile(), QStringLiteral("report"), unit);
        // the next template prints under the same name, which a print asks before replacing
        QFile::remove(report.LastWrittenFile());
        report.SetOutput(CPrnGridView::Output::Rtf);
        ASSERT_TRUE(report.Print()) << qPrintable(capture.texts().join(u'\n'));
        const QString rtf = RtfText(report.LastWrittenFile());
        QFile::remove(report.LastWrittenFile());
        EXPECT_EQ(offer.Figures().m_curUnitPrice.toDouble(), price) << "printing leaves the price as it was";

        for (const auto& [output, text] : {std::pair{"PDF", Blanked(pdf)}, std::pair{"RTF", Blanked(rtf)}}) {
            for (const Figure& figure : figures) {
                EXPECT_GE(text.count(Blanked(figure.text)), figure.atLeast)
                    << output << ": " << qPrintable(figure.what) << " \"" << qPrintable(figure.text) << "\"";
            }
            // an offer's terms page gives its validity beside its label; an order confirmation has none
            const QRegularExpression validityRow(QRegularExpression::escape(Blanked(validityLabel.trimmed())) + QStringLiteral("\\s+")
                                                 + QRegularExpression::escape(Blanked(validity)));
            EXPECT_FALSE(validity.isEmpty());
            EXPECT_EQ(validityRow.match(text).hasMatch(), !order)
                << output << ": \"" << qPrintable(validityLabel) << " " << qPrintable(validity) << "\"";
        }
        // what the readers found, kept among the test artefacts
        QFile out(TestArtefactPath(QStringLiteral("readback-%1-%2.txt").arg(QString::fromLatin1(GetParam())).arg(unit + 1)));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write((pdf + QStringLiteral("\n----- RTF -----\n") + rtf).toUtf8());
    }
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// The price detail as printed holds every text of its text copy, the words a cell holds in the
// order it holds them, and shows each word whole, apart from the others and at its own size: no
// value is cut off by a column too narrow for it or by the page's edge, and the grid is not shrunk
// to the page's width. Each section weighs there what the unit counts of it.
TEST_P(SampleTemplateReadBack, ThePriceDetailPrintsEveryTextOfItsTextCopyWholeAndApart)
{
    const ScopedLocale english("en_US");
    ScopedDumpFolders folders;
    ASSERT_TRUE(folders.ready);
    const PrintDialogAnswer printed(QStringLiteral("detail.pdf"));
    const QString& pdfPath = printed.pdf;
    const QStringList references = SampleTemplates::References();
    for (qsizetype unit = 0; unit < references.size(); ++unit) {
        SCOPED_TRACE(references.at(unit).toStdString());
        ASSERT_NO_FATAL_FAILURE(MakeOffer(references.at(unit)));
        COffer& offer = *document.GetOffer();
        offer.CreateDetailDump(true);
        QFile copy(QStringLiteral("dmp/") + DumpGrid::FileName(offer, true));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(copy.readAll());
        ASSERT_NO_FATAL_FAILURE(ExpectSectionWeights(offer, text));
        const QStringList numberFaults = NumberFaultsOf(QString(text).replace(u'\t', u' '), GetParam());
        EXPECT_TRUE(numberFaults.isEmpty()) << qPrintable(numberFaults.join(u'\n'));
        CCustGridView view;
        ASSERT_TRUE(view.LoadLayout(QStringLiteral("dmp/") + DumpGrid::FileName(offer, false)));
        view.InitializeForPrint();
        ASSERT_TRUE(view.Print());
        ExpectEveryTextPrintedReadable(text, pdfPath);
        KeepArtefact(pdfPath, QStringLiteral("price-detail"), unit);
    }
}

// The internal panel list of each unit in production, printed in the interface language, holds
// every text of its text copy, each word whole, apart and at its own size.
TEST_P(SampleTemplateReadBack, ThePanelListPrintsEveryTextOfItsTextCopyWholeAndReadable)
{
    constexpr int kPrint = 0;
    const ScopedLocale english("en_US");
    // the templates stand under the names of the language the program started in
    const QStringList references = SampleTemplates::References();
    ASSERT_TRUE(g_Language.Open(QString::fromLatin1(GetParam())));
    ScopedDumpFolders folders;
    ASSERT_TRUE(folders.ready);
    const PrintDialogAnswer printed(QStringLiteral("panels.pdf"));
    const QString& pdfPath = printed.pdf;
    for (qsizetype unit = 0; unit < references.size(); ++unit) {
        SCOPED_TRACE(references.at(unit).toStdString());
        ASSERT_NO_FATAL_FAILURE(MakeOffer(references.at(unit)));
        COffer& offer = *document.GetOffer();
        BuildInProduction(offer);
        ASSERT_EQ(frame->DumpPanelList(kPrint), 1) << qPrintable(capture.texts().join(u'\n'));
        offer.EditSession().m_bProductionMode = false;
        QFile copy(QStringLiteral("dmp/") + DumpGrid::FileName(offer, true));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        ExpectEveryTextPrintedReadable(QString::fromUtf8(copy.readAll()), pdfPath);
        KeepArtefact(pdfPath, QStringLiteral("panel-list"), unit);
    }
}

// The production drawing of each unit, its six views printed a page each inside the title block,
// shows every word of its pages whole and apart: the title block's texts within their cells and
// the blocks' labels with their ink.
TEST_P(SampleTemplateReadBack, TheProductionDrawingsSheetsPrintEveryWordWholeAndApart)
{
    const ScopedLocale english("en_US");
    ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("DWG")));
    const PrintDialogAnswer printed(QStringLiteral("sheets.pdf"));
    const QString& pdfPath = printed.pdf;
    const QStringList references = SampleTemplates::References();
    for (qsizetype unit = 0; unit < references.size(); ++unit) {
        SCOPED_TRACE(references.at(unit).toStdString());
        ASSERT_NO_FATAL_FAILURE(MakeOffer(references.at(unit)));
        frame->OnToggleProductionView();
        ASSERT_TRUE(frame->IsProductionMode());
        CProduzioneDwgView& view = *frame->GetProductionDrawingView();
        view.RegenerateDrawing();
        EXPECT_TRUE(view.PrintDrawing(true));
        frame->OnToggleProductionView();
        // the title block's column, at the left of the landscape sheet, is a third of its width
        const QRectF titleColumn(0, 0, PdfProbe::PageSizes(pdfPath).value(0).width() / 3, 1000);
        const QStringList faults = PrintedPageFaults::Of(pdfPath, 0.0, titleColumn, PrintedPageFaults::kTypeDpi);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
        KeepArtefact(pdfPath, QStringLiteral("production-sheets"), unit);
    }
}

// Each fan's data sheet, as the fan's chart dialog exports it in the print language, shows every
// word of its page whole and apart, its chart's titles and scales among them.
TEST_P(SampleTemplateReadBack, EachFansDataSheetPrintsEveryWordWholeAndApart)
{
    const ScopedLocale english("en_US");
    // the second library's charts are pictures written into the picture folder
    ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("bmp")));
    theApp.m_strBmpPath = QDir::current().filePath(QStringLiteral("bmp/"));
    const QStringList references = SampleTemplates::References();
    for (qsizetype unit = 0; unit < references.size(); ++unit) {
        SCOPED_TRACE(references.at(unit).toStdString());
        ASSERT_NO_FATAL_FAILURE(MakeOffer(references.at(unit)));
        COffer& offer = *document.GetOffer();
        for (int i = 0; i < offer.GetSectionCount(); ++i) {
            auto* fan = dynamic_cast<CVentMandata*>(offer.GetSection(i));
            if (!fan)
                continue;
            CStampaVentGraphRpt sheet(*fan);
            sheet.AddCoverPages(offer, nullptr);
            EXPECT_TRUE(sheet.MissingTemplates().isEmpty()) << qPrintable(sheet.MissingTemplates().join(u' '));
            sheet.SetOutput(CPrnGridView::Output::Pdf);
            ASSERT_TRUE(sheet.Print()) << qPrintable(capture.texts().join(u'\n'));
            const QStringList faults = PrintedPageFaults::Of(sheet.LastWrittenFile(), 0.0, QRectF(), PrintedPageFaults::kTypeDpi);
            EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
            KeepArtefact(sheet.LastWrittenFile(), QStringLiteral("fan-sheet-%1").arg(i + 1), unit);
            QFile::remove(sheet.LastWrittenFile());
        }
    }
}

// The faults of one paragraph: it ends without a full stop or a colon, leaves a word before its
// full stop that wants a value, says a word twice (the second in another case), or counts one of a
// plural.
QStringList FaultsOf(const QString& paragraph, const SentenceFaults& faults)
{
    QStringList found;
    const QString text = paragraph.trimmed();
    if (!text.endsWith(u'.') && !text.endsWith(u':'))
        found.append(QStringLiteral("no full stop"));
    const QRegularExpression dangling(QStringLiteral(R"(\b(%1)\s*\.$)").arg(faults.beforeFullStop),
                                      QRegularExpression::CaseInsensitiveOption);
    if (dangling.match(text).hasMatch())
        found.append(QStringLiteral("a value left out before the full stop"));
    if (QRegularExpression(faults.pluralAfterOne, QRegularExpression::UseUnicodePropertiesOption).match(text).hasMatch())
        found.append(QStringLiteral("one of a plural"));
    // two words one after the other, only a blank between them (a label's colon parts them)
    static const QRegularExpression twice(QStringLiteral(R"(\b(\w{4,})\s+(?=(\w{4,})\b))"), QRegularExpression::UseUnicodePropertiesOption);
    for (QRegularExpressionMatchIterator it = twice.globalMatch(text.toLower()); it.hasNext();) {
        const QRegularExpressionMatch pair = it.next();
        const QString a = pair.captured(1);
        const QString b = pair.captured(2);
        if (a.startsWith(b) || b.startsWith(a))
            found.append(QStringLiteral("\"%1 %2\" said twice").arg(a, b));
    }
    return found;
}

// Each paragraph of every sample unit's Word specification is a whole sentence in the print
// language; the plate's casing is named, and a multi-zone section describes the coils it holds.
TEST_P(SampleTemplateReadBack, EveryParagraphOfTheWordSpecificationIsAWholeSentence)
{
    const ScopedLocale english("en_US");
    const auto faults = std::ranges::find_if(kSentenceFaults, [](const SentenceFaults& f) {
        return QLatin1StringView(f.language) == QLatin1StringView(GetParam());
    });
    ASSERT_NE(faults, std::end(kSentenceFaults));
    const QLocale print = InterfaceLocale(QString::fromLatin1(GetParam()));
    const QStringList references = SampleTemplates::References();
    QStringList all;
    for (qsizetype unit = 0; unit < references.size(); ++unit) {
        SCOPED_TRACE(references.at(unit).toStdString());
        ASSERT_NO_FATAL_FAILURE(MakeOffer(references.at(unit)));
        COffer& offer = *document.GetOffer();
        // a damper material of its own for each unit, which its dampers' paragraphs name
        offer.EditUnit().m_nDamperMaterial = qint16(1 + unit % 5);
        ASSERT_TRUE(offer.CreateWordDocument(0)) << qPrintable(capture.texts().join(u'\n'));
        ASSERT_TRUE(offer.ExportWordSpecification()) << qPrintable(capture.texts().join(u'\n'));
        offer.SaveWordDocument();
        const QString path = QDir(offer.Documents().m_strWordFolder).filePath(offer.Documents().m_strWordFileName);
        const OutsideRead read = ReadWithPythonDocx(path, QStringLiteral("for p in document.paragraphs:\n"
                                                                         "    print(p.style.name + '|' + p.text)\n"));
        QFile::remove(path);
        if (!read.available)
            GTEST_SKIP() << "python3-docx is not installed";
        ASSERT_TRUE(read.ok) << qPrintable(read.output);
        all.append(read.output);
        const QString text = Blanked(read.output);
        for (const QString& line : read.output.split(u'\n', Qt::SkipEmptyParts)) {
            if (!line.startsWith(QLatin1StringView("Normal|")))
                continue;
            const QString paragraph = line.section(u'|', 1);
            // the unit code's line is a label and its value
            if (paragraph.contains(offer.BuildUnitCode(99)) && paragraph.trimmed().endsWith(offer.BuildUnitCode(99)))
                continue;
            const QStringList found = FaultsOf(paragraph, *faults);
            EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(QStringLiteral(", "))) << ": " << qPrintable(paragraph);
        }
        // the unit code under the report's label
        EXPECT_TRUE(text.contains(Blanked(PrintText(kCodeLabelText).trimmed() + QStringLiteral(": ") + offer.BuildUnitCode(99))));
        for (int i = 0; i < offer.GetSectionCount(); ++i) {
            CBaseSect* section = offer.GetSection(i);
            // the materials as the section's data sheet names them
            if (dynamic_cast<CRecupStaticoSect*>(section) || dynamic_cast<CCamereMiscela*>(section)) {
                const QString dampers = DamperMaterialText(offer.Unit().m_nDamperMaterial);
                EXPECT_TRUE(text.contains(Blanked(dampers))) << "the dampers of " << qPrintable(dampers);
            }
            if (auto* coil = dynamic_cast<CBatteriaSect*>(section);
                coil && coil->DrainPanMaterial() != offer.Unit().m_nDrainPanMaterial) {
                QString sheet;
                coil->GetTechnicalDescription(0, QStringLiteral("/v102"), sheet);
                const QString material = sheet.mid(PrintText(100910).indexOf(QStringLiteral("(V1)")));
                EXPECT_TRUE(text.contains(Blanked(material))) << "the drain pan of " << qPrintable(material);
            }
            if (dynamic_cast<CRecupStaticoSect*>(section)) {
                QString sheet;
                g_PrintLanguage.GetText(90390, sheet);
                EXPECT_TRUE(text.contains(sheet.trimmed().toLower())) << "the plate's casing of the unit's outer sheet";
            }
            if (auto* multizone = dynamic_cast<CMultizonaSect*>(section)) {
                for (CBatteriaSect* coil : {&multizone->HeatingCoil(), &multizone->CoolingCoil()}) {
                    const QString capacity = Blanked(print.toString(coil->rating.capacity / kKcalhPerKw, 'f', 2));
                    EXPECT_TRUE(text.contains(capacity)) << "a multi-zone coil's capacity " << qPrintable(capacity);
                }
            }
        }
    }
    QFile out(TestArtefactPath(QStringLiteral("word-%1.txt").arg(QString::fromLatin1(GetParam()))));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(all.join(QStringLiteral("\n-----\n")).toUtf8());
}

INSTANTIATE_TEST_SUITE_P(PrintLanguages, SampleTemplateReadBack, testing::Values("English", "Italiano", "Finnish"));

} // namespace
