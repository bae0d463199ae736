// The print commands of the main window: the current unit's report printed (to a printer, a PDF
// or an RTF file, after the unit's Word specification when the offer information sheet asks for
// it) or previewed, the production drawing built for it first, and the print of the preview
// window, which prints again what the last preview showed.
#include "ui/CMainFrame.h"

#include "app/CLanguage.h"
#include "app/InterfaceText.h"
#include "controls/CProgressBar.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "offer/OfferInfoChoices.h"
#include "offer/ProductionDrawingsForPrint.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/messages/WaitIndicator.h"
#include "platform/print/OutputFiles.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/StatusBar.h"
#include "platform/uikit/WaitCursor.h"
#include "reports/widgets/ReportPreviewWindow.h"
#include "ui/CZEFView.h"
#include "ui/CommandIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// the wait window's text while the report is built
constexpr int kTextBuildingReport = 25050;
constexpr int kTextNoPreview = 995300;
constexpr int kTextNotWritten = 993301;

enum ReportMode { PrintMode = 0, PreviewMode = 1 };

// What the print of the preview window prints for each kind of report.
class FrameReportPrints : public ReportPrintCommands
{
public:
    explicit FrameReportPrints(CMainFrame& frame) : m_frame(frame) {}

    void PrintPriceDetail() override { m_frame.GetDocument().PrintPriceDetail(PrintMode); }
    void PrintUnitReport() override { m_frame.Commands().execute(CommandId::Print); }
    void PrintCompleteOffer() override { m_frame.Commands().execute(CommandId::PrintCompleteOffer); }
    // the panel list is printed from the production data view, which has no print of it yet
    void PrintPanelList() override {}

private:
    CMainFrame& m_frame;
};

} // namespace

void CMainFrame::SetPrintCommandHandlers()
{
    m_commands->setHandler(CommandId::Print, [this] { OnPrint(); });
    m_commands->setHandler(CommandId::PrintPreview, [this] { OnPrintPreview(); });
    m_commands->addCommand(CommandId::FilePrint);
    m_commands->setHandler(CommandId::FilePrint, [this] { OnFilePrint(); });
}

void CMainFrame::OnPrint()
{
    PrintCurrentUnit(false);
}

void CMainFrame::OnPrintPreview()
{
    PrintCurrentUnit(true);
}

void CMainFrame::OnFilePrint()
{
    FrameReportPrints prints(*this);
    m_lastPreview.OnFilePrint(*m_document.GetOffer(), prints);
}

void CMainFrame::PrintCurrentUnit(bool preview)
{
    COffer& offer = *m_document.GetOffer();
    // the report and its file are the unit's, not the whole offer's
    offer.m_bPrintCompleteOffer = 0;
    OfferInfoChoices choices(offer, preview ? OfferInfoChoices::Mode::Preview : OfferInfoChoices::Mode::Print);
    if (!AskOfferInfo(choices))
        return;
    // the report's unit picture
    m_pMainView->WriteDrawingBitmap();
    if (!choices.printLanguage.isEmpty())
        g_PrintLanguage.Open(choices.printLanguage);
    if (preview) {
        PrintUnitReport(PreviewMode, choices.hiddenNumber, CPrnGridView::Output::Printer);
        return;
    }
    if (choices.WordDocument()) {
        // each step tells its own failure, and one without a document does nothing
        offer.CreateWordDocument(0);
        offer.ExportWordSpecification();
        offer.SaveWordDocument();
        if (choices.DoNotPrint())
            return;
    }
    const CPrnGridView::Output output = choices.Pdf()   ? CPrnGridView::Output::Pdf
                                        : choices.Rtf() ? CPrnGridView::Output::Rtf
                                                        : CPrnGridView::Output::Printer;
    PrintUnitReport(PrintMode, choices.hiddenNumber, output);
}

void CMainFrame::PrintUnitReport(int mode, int, CPrnGridView::Output output)
{
    COffer& offer = *m_document.GetOffer();
    auto report = std::make_unique<CPrnGridView>();
    report->SetOffer(&offer);
    // the output decides whether the report holds the drawing page
    report->SetOutput(output);
    offer.m_arrPriceLines.clear();
    if (offer.m_bPrintCadSheet || offer.m_bSaveCadFile)
        PrepareProductionDrawings(offer.m_nUnitPos - 1, 0, nullptr);
    {
        const std::unique_ptr<WaitIndicator> wait = WaitIndicator::Show(InterfaceText(kTextBuildingReport));
        CProgressBar progress(m_statusBar, QString(), 40, 100);
        m_document.BuildOfferReport(report.get(), mode, wait.get(), &progress);
    }
    report->ReportMissingTemplates();

    if (mode == PreviewMode) {
        if (!ShowPreview(std::move(report), [this] { m_commands->execute(CommandId::FilePrint); }, this)) {
            platform::showMessage(platform::uiText(kTextNoPreview,
                                                   QStringLiteral("Unable to print. Check for existence of default printer")));
            return;
        }
        m_lastPreview.SetPreviewed(PreviewKind::UnitReport);
        return;
    }
    if (!report->Print())
        return;
    if (output == CPrnGridView::Output::Rtf && offer.m_bPrintCadSheet)
        PrintDrawingBesideRtf();
    if (!report->LastWrittenFile().isEmpty())
        m_statusBar->showWrittenFile(report->LastWrittenFile());
}

void CMainFrame::PrintDrawingBesideRtf()
{
    CPrnGridView drawing;
    drawing.SetOffer(m_document.GetOffer());
    drawing.SetOutput(CPrnGridView::Output::Pdf);
    drawing.ClearReport();
    drawing.AddDrawingPage();
    drawing.ReportMissingTemplates();
    if (!drawing.Print())
        return;
    const QString pdf = drawing.LastWrittenFile();
    const QDir folder(platform::print::outputFolder(platform::profile(), platform::print::FileFormat::Rtf));
    const QString copy = folder.filePath(QFileInfo(pdf).fileName());
    // one folder for both outputs holds the file already
    if (QFileInfo(copy) == QFileInfo(pdf))
        return;
    QFile::remove(copy);
    if (!folder.mkpath(QStringLiteral(".")) || !QFile::copy(pdf, copy))
        platform::showMessage(platform::uiText(kTextNotWritten, QStringLiteral("The report could not be written: %1")).arg(copy),
                              QString(), platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

void CMainFrame::PrepareProductionDrawings(int, int, CWaitDialog*)
{
    COffer& offer = *m_document.GetOffer();
    const platform::WaitCursor wait;
    if (!m_pDrawingsForPrint || !m_pDrawingsForPrint->Prepare(offer))
        offer.m_bPrintCadSheet = false;
}
