/*
 * Prints and previews the price detail of a small offer and checks the files, pages and messages
 * that result. ShowPriceDetail takes 1 for a preview and 0 for printing directly, and returns 1
 * when it went through and 0 when it was cancelled or failed. The fixture replaces the printer
 * prompt with one that counts its calls and answers from the pdf member, so a test decides between
 * printing and cancelling by setting that path beforehand. The dump files are looked for by
 * relative path under dmp.
 */
#include "reports/widgets/OfferReportPrinting.h"

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "platform/messages/MessageBox.h"
#include "platform/print/OutputFiles.h"
#include "platform/print/PrinterDevice.h"
#include "reports/PdfProbe.h"
#include "support/PriceDetailTesting.h"
#include "support/SampleEnglishTest.h"
#include "support/ScopedSectionConfig.h"
#include "support/SourceTree.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The price detail of a unit of two priced sections, with the sample English texts: written,
// read back, previewed or printed through the print dialog (answered with a PDF file).

namespace {

class PriceDetailPrinting : public SampleEnglishTest
{
protected:
    void SetUp() override
    {
        SampleEnglishTest::SetUp();
        ASSERT_TRUE(folders.ready);
        Place(offer, std::make_unique<PricedSection>(Currency(1200, 0)));
        Place(offer, std::make_unique<PricedSection>(Currency(800, 0)));
        // The replacement captures this, so it is valid only as long as the fixture; TearDown puts
        // the earlier prompt back.
        m_previousPrompt = platform::print::setPrinterPrompt([this](platform::print::PrinterDevice& device) {
            ++asked;
            if (pdf.isEmpty())
                return false;
            device.pdfFile = pdf;
            return true;
        });
    }
    void TearDown() override
    {
        // Closes a preview that a test left open, also when an assertion ended that test early.
        if (ReportPreviewWindow* preview = ShownPreview())
            preview->close();
        platform::print::setPrinterPrompt(m_previousPrompt);
    }

    ScopedDumpFolders folders;
    ScopedSectionConfig sectionTypes;
    COffer offer;
    OfferReportPrinting printing;
    platform::MessageCapture capture;
    QTemporaryDir printed;
    QString pdf;    // where the print dialog prints; empty: the user cancels
    int asked = 0;

private:
    platform::print::PrinterPrompt m_previousPrompt;
};

TEST_F(PriceDetailPrinting, PreviewShowsTheDetailAndItsPrintGoesThroughThePrintDialog)
{
    ASSERT_EQ(printing.ShowPriceDetail(offer, 1), 1);
    ReportPreviewWindow* preview = ShownPreview();
    ASSERT_NE(preview, nullptr);
    // the unit's rows, blocks and price on the first page; the production list on a page of its own
    EXPECT_EQ(preview->PageCount(), 2);
    EXPECT_FALSE(QFile::exists(QStringLiteral("dmp/offerdmp.ogl"))) << "the layout goes once read";
    EXPECT_TRUE(QFile::exists(QStringLiteral("dmp/offerdmp.txt"))) << "the text copy stays";
    // Showing the preview alone must not ask for a printer; the count rises only with the click
    // below.
    EXPECT_EQ(asked, 0);

    // Set before the click, since an empty path would make the prompt answer as cancelled.
    pdf = printed.filePath(QStringLiteral("detail.pdf"));
    QPushButton* print = PreviewPrintButton(*preview);
    ASSERT_NE(print, nullptr);
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(QFile::exists(pdf));
    // Printing from the preview must not leave a layout file behind either.
    EXPECT_FALSE(QFile::exists(QStringLiteral("dmp/offerdmp.ogl")));
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    // The checks above need no tools and have already run; only reading the PDF's contents is
    // skipped.
    if (!PdfProbe::Available())
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_EQ(PdfProbe::PageSizes(pdf).size(), 2);
    const QString first = PdfProbe::PageText(pdf, 1);
    for (const char* text : {"KIRPOLANDA OY", "PRICE DETAIL", "Sum of the section prices", "Unit price"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(first);
    const QString second = PdfProbe::PageText(pdf, 2);
    EXPECT_TRUE(second.contains(QStringLiteral("PRICE DETAIL"))) << "the page header on every page";
    EXPECT_TRUE(second.contains(QStringLiteral("PRODUCTION LIST"))) << qPrintable(second);
}

TEST_F(PriceDetailPrinting, PrintsWithoutPreviewAndACancelledDialogPrintsNothing)
{
    // pdf is still empty, so the prompt returns false: it was asked once, but the result is 0.
    EXPECT_EQ(printing.ShowPriceDetail(offer, 0), 0) << "the user cancelled the print dialog";
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFile::exists(QStringLiteral("dmp/offerdmp.ogl")));

    pdf = printed.filePath(QStringLiteral("detail.pdf"));
    // The same call now succeeds, so a cancelled print does not block the next one.
    EXPECT_EQ(printing.ShowPriceDetail(offer, 0), 1);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(ShownPreview(), nullptr);
    // Cancelling is the user's own choice and brings no message.
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// A detail that is not written is said so, and nothing is shown: not even the dump an earlier
// run left behind.
TEST_F(PriceDetailPrinting, ADetailThatCannotBeReadIsToldAndNothingElse)
{
    // Plants a readable old layout that a careless fallback would show. QFile::copy does not
    // overwrite, so this also fails if the file already exists.
    ASSERT_TRUE(QFile::copy(DataPath(QStringLiteral("/rpt/emptydmp.ogl")), QStringLiteral("dmp/offerdmp.ogl")));
    // A report folder that does not exist makes writing the detail fail.
    theApp.m_strReportPath = QStringLiteral("no-such-folder/");

    for (const int mode : {1, 0}) {
        EXPECT_EQ(printing.ShowPriceDetail(offer, mode), 0);
        EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Price detail not created. Operation cancelled")});
        // Emptied so that the second mode has to produce its message itself.
        capture.clear();
    }
    EXPECT_EQ(ShownPreview(), nullptr);
    // The failure is noticed before the print dialog, even in the mode that prints directly.
    EXPECT_EQ(asked, 0);
}

} // namespace
