#include "offer/SampleTemplates.h"
#include "platform/print/OutputFiles.h"
#include "platform/print/PrinterDevice.h"
#include "reports/PdfProbe.h"
#include "sections/coils/CBatteriaSect.h"
#include "support/CompletedSections.h"
#include "support/PriceDetailTesting.h"
#include "support/SampleTemplateUnit.h"
#include "support/TestArtefacts.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

// The price detail of the sample unit with a mixing box, filters, coils, an electric heater and a
// fan, printed to PDF by a user of each language: every figure of the printed pages in the
// language's decimal mark, the amounts as much as sizes, weights, velocities, powers, discounts
// and sound levels.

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

class PriceDetailNumbers : public testing::TestWithParam<DetailLanguage>
{
protected:
    void SetUp() override
    {
        if (!PdfProbe::Available())
            GTEST_SKIP() << "poppler-utils are not installed";
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_NO_FATAL_FAILURE(StartWithSampleTemplates(capture, QString::fromLatin1(GetParam().name)));
        document.OnNewDocument();
        frame = std::make_unique<CMainFrame>(document);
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
        theApp.ExitInstance();
    }

    // The printed pages' text, one page after the other.
    QString PrintedText() const
    {
        QString text;
        for (int page = 1; page <= PdfProbe::PageSizes(pdf).size(); ++page)
            text += PdfProbe::PageText(pdf, page);
        return text;
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    CZEFDoc document;
    std::unique_ptr<CMainFrame> frame;
    QTemporaryDir printed;
    QString pdf = printed.filePath(QStringLiteral("detail.pdf"));
    bool started = false;

private:
    platform::print::PrinterPrompt m_previousPrompt;
};

TEST_P(PriceDetailNumbers, EveryPrintedFigureTakesTheLanguagesDecimalMark)
{
    const DetailLanguage language = GetParam();
    COffer& offer = *document.GetOffer();
    const QString mixingSample = SampleTemplates::References().at(1);
    ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(offer, *frame, mixingSample));
    ASSERT_EQ(CompleteSections(offer), QList<int>()) << qPrintable(capture.texts().join(u'\n'));
    offer.EditUnit().m_dDiscount = 10.0;
    offer.EditUnit().m_dDiscount1 = 5.0;
    offer.EditUnit().m_dDiscount2 = 2.5;
    offer.ComputeUnitLength();
    frame->ArrangeJunctions();
    ScopedDumpFolders folders;
    ASSERT_TRUE(folders.ready);
    ASSERT_EQ(document.PrintPriceDetail(0), 1) << qPrintable(capture.texts().join(u'\n'));
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = PrintedText();
    QFile kept(TestArtefactPath(QStringLiteral("price-detail-%1.txt").arg(QLatin1String(language.name))));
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
        {"a damper's air velocity", R"(vel \d+#\d\d m/s)"},
        {"a sound band row", R"((\d+#\d\s+){8})"},
        {"a sheet-metal piece", R"(mq \d+#\d\d Mat:\d+ Thick \d+#\d\d mm \d+#\d\d kg)"},
        {"a work cycle", R"(CC:\d+ - \d+#\d\d min)"},
        {"a panel of the production list", R"(N° \d+ \d+#\d x \d+#\d mm)"},
        {"an amount", R"(€ \d{1,3}(\D\d{3})*#\d\d\b)"},
    };
    const QString mark = QRegularExpression::escape(QString(language.decimalMark));
    for (const auto& figure : figures) {
        const QString pattern = QString::fromUtf8(figure.pattern).replace(u'#', mark);
        EXPECT_TRUE(text.contains(QRegularExpression(pattern))) << figure.what << ": " << qPrintable(pattern);
    }

    // a product's code keeps its own marks
    QString figuresOnly = text;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        if (const auto* coil = dynamic_cast<const CBatteriaSect*>(offer.GetSection(i)))
            figuresOnly.remove(coil->rating.designation);
    }
    const QChar otherMark = language.decimalMark == u'.' ? u',' : u'.';
    const QRegularExpressionMatch wrong = FigureWithMark(otherMark).match(figuresOnly);
    EXPECT_FALSE(wrong.hasMatch()) << "a figure in the other mark: "
                                   << qPrintable(figuresOnly.mid(std::max<qsizetype>(0, wrong.capturedStart() - 60), 120));
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Languages, PriceDetailNumbers,
                         testing::Values(DetailLanguage{"English", u'.'}, DetailLanguage{"Italiano", u','},
                                         DetailLanguage{"Finnish", u','}),
                         [](const testing::TestParamInfo<DetailLanguage>& info) { return std::string(info.param.name); });

} // namespace
