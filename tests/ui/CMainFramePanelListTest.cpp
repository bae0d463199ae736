/*
 * Runs the main window's panel list command on a completed sample unit and follows its results: a
 * text file and a layout file in the dmp folder, a preview window, and a PDF once the preview's
 * print button is clicked. The fixture starts the application, opens the unit and takes over the
 * printer prompt, which answers with the path that pdf holds at the moment of printing. Messages
 * to the user are collected in capture, so a test can tell a silent end from a reported one.
 */
#include "casing/widgets/CProduzioneInfoView.h"
#include "offer/COffer.h"
#include "offer/DumpGrid.h"
#include "offer/CZEFDoc.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridLayoutFile.h"
#include "platform/messages/MessageBox.h"
#include "platform/print/OutputFiles.h"
#include "platform/print/PrinterDevice.h"
#include "platform/uikit/CommandRouter.h"
#include "production/CasingModel.h"
#include "reports/PdfProbe.h"
#include "ui/CMainFrame.h"
#include "ui/CWorkspaceBar.h"
#include "ui/CommandIds.h"

#include "support/CompletedSections.h"
#include "support/PriceDetailTesting.h"
#include "support/SampleTemplateUnit.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// The internal panel list of the smallest sample unit in production, as the production view's
// command shows it, and the print of its preview (answered with a PDF file).

namespace {

class PanelListCommand : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_NO_FATAL_FAILURE(StartWithSampleTemplates(capture));
        folders = std::make_unique<ScopedDumpFolders>();
        ASSERT_TRUE(folders->ready);
        document.OnNewDocument();
        frame = std::make_unique<CMainFrame>(document);
        ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(Offer(), *frame, "Supply unit: filter, cooling coil, fan (sample)"));
        ASSERT_EQ(CompleteSections(Offer()), QList<int>());
        // The prompt outlives a single test and the lambda holds this, so the earlier prompt is
        // kept and put back in TearDown. Otherwise a later print would call into a fixture that is
        // gone.
        m_previousPrompt = platform::print::setPrinterPrompt([this](platform::print::PrinterDevice& device) {
            device.pdfFile = pdf;
            return !pdf.isEmpty();
        });
    }
    void TearDown() override
    {
        if (ReportPreviewWindow* preview = ShownPreview())
            preview->close();
        platform::print::setPrinterPrompt(m_previousPrompt);
        // The window goes first, while the document it was built on, the folders and the
        // application are still there.
        frame.reset();
        folders.reset();
        theApp.ExitInstance();
    }

    COffer& Offer() const { return *document.GetOffer(); }
    bool Enabled() const
    {
        frame->Commands().updateCommands();
        return frame->Commands().action(CommandId::PanelList)->isEnabled();
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    // after the application's start, which reads the report folder from the settings
    std::unique_ptr<ScopedDumpFolders> folders;
    CZEFDoc document;
    std::unique_ptr<CMainFrame> frame;
    QTemporaryDir printed;
    QString pdf; // where the print dialog prints; empty: the user cancels

private:
    platform::print::PrinterPrompt m_previousPrompt;
};

} // namespace

TEST_F(PanelListCommand, PreviewsTheListWrittenIntoTheDumpFolderAndItsPrintPrintsItAgain)
{
    EXPECT_FALSE(Enabled()) << "outside the production view";
    // the unit enters production, and its production data are built
    frame->OnShowSectionView(CWorkspaceBar::ProductionViews);
    ASSERT_FALSE(Offer().UnitCasing().m_arrModulePanels.isEmpty());
    ASSERT_TRUE(Enabled());

    ASSERT_TRUE(frame->Commands().execute(CommandId::PanelList));
    EXPECT_EQ(frame->GetLastPreviewPrint().Previewed(), PreviewKind::PanelList);
    EXPECT_NE(qobject_cast<CProduzioneInfoView*>(frame->GetActiveView()), nullptr);
    ReportPreviewWindow* preview = ShownPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_GE(preview->PageCount(), 1);

    // Cuts the last four characters, the length of a dot and a three-letter extension, so that one
    // key names both files: abc.txt would give abc, then dmp/abc.txt and dmp/abc.ogl.
    const QString key = DumpGrid::FileName(Offer(), false).chopped(4);
    QFile text(QStringLiteral("dmp/") + key + QStringLiteral(".txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << qPrintable(key);
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(QStringLiteral("PRODUCTION LIST")));
    CCoreGrid list;
    QString error;
    std::unique_ptr<GridParam> layout = GridLayoutFile::Read(QStringLiteral("dmp/") + key + QStringLiteral(".ogl"), &error);
    ASSERT_TRUE(layout) << "the layout stays beside its text copy: " << qPrintable(error);
    // The layout pointer is empty from here on. The header below is a reference into the grid's
    // settings, so list must keep this layout while it is read.
    list.SetParam(std::move(layout));
    const std::map<int, GridStyle>& header = list.PrintSettings().header;
    ASSERT_EQ(header.size(), 2u);
    EXPECT_EQ(header.at(1).Value(), u"KIRPOLANDA OY");
    EXPECT_EQ(header.at(1).font.bold, true);
    EXPECT_EQ(header.at(2).Value(), u"internal panel list");
    // the break recorded after the empty template's rows stays after the list's
    EXPECT_EQ(list.GetRowBreaks(), QList<int>{list.GetRowCount() + 1});
    EXPECT_EQ(list.GetValueRowCol(2, 3), u"PRODUCTION LIST");
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));

    pdf = printed.filePath(QStringLiteral("panels.pdf"));
    QPushButton* print = PreviewPrintButton(*preview);
    ASSERT_NE(print, nullptr);
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(pdf)) << "the print of the preview prints the panel list";
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    // Without the tools the test ends here. By then the file and the absence of messages have been
    // checked, and only the words on the page go unread.
    if (!PdfProbe::Available())
        GTEST_SKIP() << "poppler-utils are not installed";
    const QString first = PdfProbe::PageText(pdf, 1);
    for (const char* words : {"KIRPOLANDA OY", "internal panel list", "PRODUCTION LIST"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(words))) << words << " on the first page\n" << qPrintable(first);
}

TEST_F(PanelListCommand, AMissingTemplateEndsTheListSilently)
{
    frame->OnShowSectionView(CWorkspaceBar::ProductionViews);
    // Changed after the production view is up, so the view is built with the real folder and the
    // list command meets the missing one.
    theApp.m_strReportPath = QStringLiteral("no-such-folder/");

    // True says that the command ran, not that a list came of it: the direct call below gives 0
    // and no preview opens.
    ASSERT_TRUE(frame->Commands().execute(CommandId::PanelList));
    EXPECT_EQ(frame->DumpPanelList(0), 0);
    EXPECT_EQ(ShownPreview(), nullptr);
    // Neither the text nor the layout may be left behind, not even in part.
    EXPECT_TRUE(QDir(QStringLiteral("dmp")).isEmpty());
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// In production mode the production drawing answers the window's print commands: the preview's
// print still prints the panel list it shows, not the drawing.
TEST_F(PanelListCommand, ThePreviewsPrintPrintsTheListAlsoWhenTheProductionDrawingIsShown)
{
    // the drawing templates and blocks the production drawing is built from
    ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("DWG")));
    frame->OnToggleProductionView();
    ASSERT_TRUE(frame->IsProductionMode()) << qPrintable(capture.texts().join(u'\n'));
    ASSERT_TRUE(frame->Commands().execute(CommandId::PanelList));
    ReportPreviewWindow* preview = ShownPreview();
    ASSERT_NE(preview, nullptr);
    // The prompt reads pdf through the fixture during the click, so the path has to be set by
    // then. Left empty, it would count as a cancel and the file check below would fail.
    pdf = printed.filePath(QStringLiteral("panels.pdf"));
    QPushButton* print = PreviewPrintButton(*preview);
    ASSERT_NE(print, nullptr);
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(pdf)) << "the print of the preview prints the panel list";
    if (!PdfProbe::Available())
        GTEST_SKIP() << "poppler-utils are not installed";
    const QList<QSizeF> pages = PdfProbe::PageSizes(pdf);
    // Stops on an empty list, since front() needs an element.
    ASSERT_FALSE(pages.isEmpty());
    // The drawing would come out landscape, so the shape of the page tells which of the two was
    // printed, and the title checked next confirms it.
    EXPECT_FALSE(PdfProbe::IsLandscape(pages.front())) << "not the landscape drawing";
    EXPECT_TRUE(PdfProbe::PageText(pdf, 1).contains(QStringLiteral("PRODUCTION LIST")));
    frame->OnToggleProductionView();
}
