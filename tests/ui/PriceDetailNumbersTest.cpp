#include "app/AppGlobals.h"
#include "offer/SampleTemplates.h"
#include "platform/print/OutputFiles.h"
#include "platform/print/PrinterDevice.h"
#include "reports/CPrnGridView.h"
#include "reports/PdfProbe.h"
#include "reports/UnitReport.h"
#include "sections/coils/CBatteriaSect.h"
#include "support/CompletedSections.h"
#include "support/PriceDetailTesting.h"
#include "support/SampleTemplateUnit.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>

// The price detail of the sample units printed to PDF by a user of each language: every figure of
// the printed pages in the language's decimal mark, the amounts as much as sizes, weights,
// velocities, powers, discounts and sound levels.

namespace {

struct DetailLanguage
{
    const char* name;
    QChar decimalMark;
};

// A figure written with a decimal mark: digits, the mark, digits, standing alone (not inside a
// word, a code or a date, nor a group of a larger figure).
QRegularExpression FigureWithMark(QChar mark)
{
    const QString escaped = QRegularExpression::escape(QString(mark));
    return QRegularExpression(QStringLiteral(R"((?<![\w.,/-])\d+%1\d+(?![\w]|[.,]\d))").arg(escaped));
}

// The printed text without what the catalogue names in its own marks: a coil's designation and
// the articles' descriptions of the price table ("Motor 112M-6 IE3 2.2 kW").
QString WithoutCatalogueNames(QString text, COffer& offer)
{
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        CBaseSect* section = offer.GetSection(i);
        if (const auto* coil = dynamic_cast<const CBatteriaSect*>(section))
            text.remove(coil->rating.designation);
        const auto removeDescriptions = [&text](const QList<priceInfo>& lines) {
            for (const priceInfo& line : lines) {
                if (!line.description.isEmpty())
                    text.remove(line.description);
            }
        };
        removeDescriptions(section->m_price.lines);
        removeDescriptions(section->m_price.accessoryLines);
    }
    return text;
}

// Where a figure in the other mark than the language's stands, with what is around it; empty
// when none does.
QString FigureInTheOtherMark(const QString& text, QChar decimalMark)
{
    const QChar otherMark = decimalMark == u'.' ? u',' : u'.';
    const QRegularExpressionMatch wrong = FigureWithMark(otherMark).match(text);
    return wrong.hasMatch() ? text.mid(std::max<qsizetype>(0, wrong.capturedStart() - 60), 120) : QString();
}

// The program started in an interface language with the sample templates, as a user starts it
// after choosing that language, printing price details into one PDF file.
class PrintedPriceDetail : public testing::Test
{
protected:
    // the interface language the program starts in
    virtual QString InterfaceLanguage() const = 0;

    void SetUp() override
    {
        if (!PdfProbe::Available())
            GTEST_SKIP() << "poppler-utils are not installed";
        ZEF_REQUIRE_DATABASES(folder);
        m_savedUser = g_UserName;
        ASSERT_NO_FATAL_FAILURE(Start(InterfaceLanguage(), true));
        m_previousPrompt = platform::print::setPrinterPrompt([this](platform::print::PrinterDevice& device) {
            device.pdfFile = pdf;
            return true;
        });
        started = true;
    }
    void TearDown() override
    {
        if (!started)
            return;
        platform::print::setPrinterPrompt(m_previousPrompt);
        frame.reset();
        g_UserName = m_savedUser;
        theApp.ExitInstance();
    }

    void Start(const QString& interfaceLanguage, bool addTemplates)
    {
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), interfaceLanguage);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        if (addTemplates) {
            ASSERT_TRUE(SampleTemplates::Add()) << qPrintable(capture.texts().join(u'\n'));
        }
        platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("Installation"), folder.path());
        theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
        theApp.m_strBmpPath = DataPath(QStringLiteral("/bmp/"));
        g_UserName = QStringLiteral("Sales");
        document = std::make_unique<CZEFDoc>();
        document->OnNewDocument();
        frame = std::make_unique<CMainFrame>(*document);
    }
    // the program closed and started again in that interface language
    void Restart(const QString& interfaceLanguage)
    {
        frame.reset();
        theApp.ExitInstance();
        Start(interfaceLanguage, false);
    }

    // The unit of that sample template, completed (and given the three discounts, when there
    // are), printed as its price detail; the printed pages' text, one page after the other.
    QString PrintDetail(const QString& reference, const std::array<double, 3>* discounts = nullptr)
    {
        COffer& offer = *document->GetOffer();
        EXPECT_NO_FATAL_FAILURE(OpenSampleTemplate(offer, *frame, reference));
        EXPECT_EQ(CompleteSections(offer), QList<int>()) << qPrintable(capture.texts().join(u'\n'));
        if (discounts) {
            offer.EditUnit().m_dDiscount = (*discounts)[0];
            offer.EditUnit().m_dDiscount1 = (*discounts)[1];
            offer.EditUnit().m_dDiscount2 = (*discounts)[2];
        }
        offer.ComputeUnitLength();
        frame->ArrangeJunctions();
        ScopedDumpFolders folders;
        EXPECT_TRUE(folders.ready);
        QFile::remove(pdf);
        EXPECT_EQ(document->PrintPriceDetail(0), 1) << qPrintable(capture.texts().join(u'\n'));
        EXPECT_TRUE(QFile::exists(pdf)) << qPrintable(reference);
        QString text;
        for (int page = 1; page <= PdfProbe::PageSizes(pdf).size(); ++page)
            text += PdfProbe::PageText(pdf, page);
        return text;
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    std::unique_ptr<CZEFDoc> document;
    std::unique_ptr<CMainFrame> frame;
    QTemporaryDir printed;
    QString pdf = printed.filePath(QStringLiteral("detail.pdf"));
    bool started = false;

private:
    platform::print::PrinterPrompt m_previousPrompt;
    QString m_savedUser;
};

class PriceDetailNumbers : public PrintedPriceDetail, public testing::WithParamInterface<DetailLanguage>
{
protected:
    QString InterfaceLanguage() const override { return QString::fromLatin1(GetParam().name); }
};

TEST_P(PriceDetailNumbers, EveryPrintedFigureTakesTheLanguagesDecimalMark)
{
    const DetailLanguage language = GetParam();
    // mixing box, filters, direct-expansion coil, electric heater, fan
    const std::array<double, 3> discounts{10.0, 5.0, 2.5};
    const QString text = PrintDetail(SampleTemplates::References().at(1), &discounts);
    ASSERT_FALSE(HasFailure());
    // the pages and their text kept for a look
    const QString artefact = TestArtefactPath(QStringLiteral("price-detail-%1").arg(QLatin1String(language.name)));
    QFile::remove(artefact + QStringLiteral(".pdf"));
    QFile::copy(pdf, artefact + QStringLiteral(".pdf"));
    QFile kept(artefact + QStringLiteral(".txt"));
    if (kept.open(QIODevice::WriteOnly | QIODevice::Truncate))
        kept.write(text.toUtf8());

    // the figures the unit is sure to print, with "#" for the decimal mark
    const struct
    {
        const char* what;
        const char* pattern;
    } figures[] = {
        {"the air flow in m3/s", R"(\b3#33\b)"},
        {"a section's width x height", R"(\b\d{3,4}#\d x \d{3,4}#\d\b)"},
        {"the three discounts", R"(\b10#0 \+ 5#0 \+ 2#5\b)"},
        {"a section's weight or work time", R"(\(\w+\)\s+\d+#\d+\n)"},
        {"the fan motor's power", R"(IE3 kW \d+#\d\d\b)"},
        {"the heater's power", R"(\s{2}kW \d+#\d\d\s)"},
        {"a damper's air velocity", R"(- \S+ \d+#\d\d m/s)"},
        {"a sound band row", R"((\d+#\d\s+){8})"},
        {"a sheet-metal piece", R"((m²|mq) \d+#\d\d Mat\.?:\d+ \S+ \d+#\d\d mm \d+#\d\d kg)"},
        {"a work cycle", R"(CC:\d+ - \d+#\d\d min)"},
        {"a panel of the production list", R"(N° \d+ \d+#\d x \d+#\d mm)"},
        {"an amount", R"(€ \d{1,3}(\D\d{3})*#\d\d\b)"},
    };
    const QString mark = QRegularExpression::escape(QString(language.decimalMark));
    for (const auto& figure : figures) {
        const QString pattern = QString::fromUtf8(figure.pattern).replace(u'#', mark);
        EXPECT_TRUE(text.contains(QRegularExpression(pattern))) << figure.what << ": " << qPrintable(pattern);
    }

    const QString wrong = FigureInTheOtherMark(WithoutCatalogueNames(text, *document->GetOffer()), language.decimalMark);
    EXPECT_TRUE(wrong.isEmpty()) << "a figure in the other mark: " << qPrintable(wrong);
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// The heat wheel's price factors, the plate's bypass velocity, the water and multi-zone coils and
// the rest of each sample unit's detail.
TEST_P(PriceDetailNumbers, NoSampleUnitPrintsAFigureInTheOtherMark)
{
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(reference.toStdString());
        const std::array<double, 3> noDiscounts{0.0, 0.0, 0.0};
        const QString text = PrintDetail(reference, &noDiscounts);
        const QString wrong = FigureInTheOtherMark(WithoutCatalogueNames(text, *document->GetOffer()), GetParam().decimalMark);
        EXPECT_TRUE(wrong.isEmpty()) << "a figure in the other mark: " << qPrintable(wrong);
    }
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// The interface in one language, the print in another: the printed detail, and the unit's report
// with its price summary, are those a user of the print language prints, word for word and figure
// for figure, for every sample unit.
struct LanguagePair
{
    const char* interfaceLanguage;
    const char* printLanguage;
    QChar decimalMark;
};

void PrintTo(const LanguagePair& pair, std::ostream* out)
{
    *out << pair.interfaceLanguage << " interface, " << pair.printLanguage << " print";
}

class PrintLanguageBesideInterface : public PrintedPriceDetail, public testing::WithParamInterface<LanguagePair>
{
protected:
    QString InterfaceLanguage() const override { return QString::fromLatin1(GetParam().interfaceLanguage); }

    // Every sample unit's price detail printed in the print language, the pages' text of each.
    QStringList PrintEverySample(const QStringList& references)
    {
        EXPECT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(GetParam().printLanguage)));
        QStringList texts;
        for (const QString& reference : references) {
            SCOPED_TRACE(reference.toStdString());
            const QString text = PrintDetail(reference);
            texts.append(WithoutCatalogueNames(text, *document->GetOffer()));
        }
        return texts;
    }

    // Every sample unit made into an offer of its own and printed as its report with the price
    // summary, the pages' text of each.
    QStringList PrintEveryReport(const QStringList& references)
    {
        EXPECT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(GetParam().printLanguage)));
        QStringList texts;
        for (const QString& reference : references) {
            SCOPED_TRACE(reference.toStdString());
            COffer& offer = *document->GetOffer();
            EXPECT_NO_FATAL_FAILURE(OpenSampleTemplate(offer, *frame, reference));
            EXPECT_EQ(CompleteSections(offer), QList<int>()) << qPrintable(capture.texts().join(u'\n'));
            offer.EditSession().m_bTemplateMode = false;
            offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-101");
            offer.EditHeader().m_dtOffer = QDateTime(QDate(2026, 12, 15), QTime(9, 0));
            offer.EditUnit().m_nUnitPos = 1;
            offer.EditUnit().m_dDiscount = 10.0;
            offer.ComputeUnitLength();
            offer.PriceLoadedUnit();
            offer.EditLines().m_arrPriceLines.clear();
            CPrnGridView report;
            report.SetOutput(CPrnGridView::Output::Pdf);
            BuildReport(offer, report, 0, nullptr, nullptr);
            report.AddPriceSummaryPages();
            EXPECT_TRUE(report.Print()) << qPrintable(capture.texts().join(u'\n'));
            const QString written = report.LastWrittenFile();
            QString text;
            for (int page = 1; page <= PdfProbe::PageSizes(written).size(); ++page)
                text += PdfProbe::PageText(written, page);
            texts.append(text);
            // every sample prints under the same file name; a file left would be asked about
            QFile::remove(written);
        }
        return texts;
    }
};

// The first line where two texts differ, with the line of each.
QString FirstDifference(const QString& expected, const QString& printed)
{
    const QStringList a = expected.split(u'\n');
    const QStringList b = printed.split(u'\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString left = a.value(i).simplified();
        const QString right = b.value(i).simplified();
        if (left != right)
            return QStringLiteral("line %1:\n  %2\n  %3").arg(i + 1).arg(left, right);
    }
    return QString();
}

// The detail printed first after the unit is opened shows what pricing works out as the detail
// printed again does: the fan's sound and the unit's spectra among it.
TEST_P(PriceDetailNumbers, TheFirstDetailOfAUnitIsTheOnePrintedAgain)
{
    const QString reference = SampleTemplates::References().at(1);
    const QString first = PrintDetail(reference);
    ASSERT_FALSE(HasFailure());
    COffer& offer = *document->GetOffer();
    ScopedDumpFolders folders;
    ASSERT_TRUE(folders.ready);
    QFile::remove(pdf);
    ASSERT_EQ(document->PrintPriceDetail(0), 1) << qPrintable(capture.texts().join(u'\n'));
    QString again;
    for (int page = 1; page <= PdfProbe::PageSizes(pdf).size(); ++page)
        again += PdfProbe::PageText(pdf, page);
    EXPECT_EQ(first, again) << qPrintable(FirstDifference(first, again));
    EXPECT_GT(*std::max_element(offer.Figures().m_dSoundSpectrum.cbegin(), offer.Figures().m_dSoundSpectrum.cend()), 0.0)
        << "the fan's sound is in the unit's spectra";
}

TEST_P(PrintLanguageBesideInterface, PrintsWhatAUserOfThePrintLanguagePrints)
{
    const LanguagePair pair = GetParam();
    const QStringList references = SampleTemplates::References();
    const QStringList underOtherInterface = PrintEverySample(references);
    ASSERT_FALSE(HasFailure());
    QFile kept(TestArtefactPath(QStringLiteral("price-detail-%1-printed-%2.txt")
                                    .arg(QLatin1String(pair.interfaceLanguage), QLatin1String(pair.printLanguage))));
    if (kept.open(QIODevice::WriteOnly | QIODevice::Truncate))
        kept.write(underOtherInterface.join(QStringLiteral("\f")).toUtf8());

    // the detail's own words, which were written in English or Italian whatever the language
    const QStringList foreignWords = QLatin1String(pair.printLanguage) == u"English"
                                         ? QStringList{QStringLiteral(" mq "), QStringLiteral("Sigla")}
                                         : QStringList{QStringLiteral("Qty"), QStringLiteral("PRICECOD"), QStringLiteral("Thick"),
                                                       QStringLiteral("Factor K"), QStringLiteral("speed regulator"),
                                                       QStringLiteral("Offer ")};
    for (qsizetype i = 0; i < references.size(); ++i) {
        for (const QString& word : foreignWords)
            EXPECT_FALSE(underOtherInterface[i].contains(word)) << qPrintable(references[i]) << ": " << qPrintable(word);
    }

    ASSERT_NO_FATAL_FAILURE(Restart(QString::fromLatin1(pair.printLanguage)));
    const QStringList underOwnInterface = PrintEverySample(references);
    ASSERT_EQ(underOtherInterface.size(), underOwnInterface.size());
    for (qsizetype i = 0; i < references.size(); ++i) {
        SCOPED_TRACE(references[i].toStdString());
        const QString difference = FirstDifference(underOwnInterface[i], underOtherInterface[i]);
        EXPECT_TRUE(difference.isEmpty()) << qPrintable(difference);
        const QString wrong = FigureInTheOtherMark(underOtherInterface[i], pair.decimalMark);
        EXPECT_TRUE(wrong.isEmpty()) << "a figure in the other mark: " << qPrintable(wrong);
    }
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_P(PrintLanguageBesideInterface, TheUnitReportAndPriceSummaryAreWhatAUserOfThePrintLanguagePrints)
{
    const LanguagePair pair = GetParam();
    const QStringList references = SampleTemplates::References();
    const QStringList underOtherInterface = PrintEveryReport(references);
    ASSERT_FALSE(HasFailure());
    QFile kept(TestArtefactPath(QStringLiteral("unit-report-%1-printed-%2.txt")
                                    .arg(QLatin1String(pair.interfaceLanguage), QLatin1String(pair.printLanguage))));
    if (kept.open(QIODevice::WriteOnly | QIODevice::Truncate))
        kept.write(underOtherInterface.join(QStringLiteral("\f")).toUtf8());

    ASSERT_NO_FATAL_FAILURE(Restart(QString::fromLatin1(pair.printLanguage)));
    const QStringList underOwnInterface = PrintEveryReport(references);
    ASSERT_EQ(underOtherInterface.size(), underOwnInterface.size());
    for (qsizetype i = 0; i < references.size(); ++i) {
        SCOPED_TRACE(references[i].toStdString());
        const QString difference = FirstDifference(underOwnInterface[i], underOtherInterface[i]);
        EXPECT_TRUE(difference.isEmpty()) << qPrintable(difference);
    }
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintLanguageBesideInterface,
                         testing::Values(LanguagePair{"English", "Italiano", u','}, LanguagePair{"Italiano", "English", u'.'},
                                         LanguagePair{"English", "Finnish", u','}, LanguagePair{"Finnish", "Italiano", u','}),
                         [](const testing::TestParamInfo<LanguagePair>& info) {
                             return std::string(info.param.interfaceLanguage) + "Printing" + info.param.printLanguage;
                         });

INSTANTIATE_TEST_SUITE_P(Languages, PriceDetailNumbers,
                         testing::Values(DetailLanguage{"English", u'.'}, DetailLanguage{"Italiano", u','},
                                         DetailLanguage{"Finnish", u','}),
                         [](const testing::TestParamInfo<DetailLanguage>& info) { return std::string(info.param.name); });

} // namespace
