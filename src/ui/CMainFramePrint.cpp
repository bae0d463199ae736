// The print commands of the main window: the current unit's report printed (to a printer, a PDF
// or an RTF file, after the unit's Word specification when the offer information sheet asks for
// it) or previewed, the production drawing built for it first; the complete offer, every unit
// with the price summary, printed or previewed; and the print of the preview window, which
// prints again what the last preview showed.
#include "ui/CMainFrame.h"

#include "app/CLanguage.h"
#include "app/InterfaceText.h"
#include "controls/CProgressBar.h"
#include "controls/CWaitDialog.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "offer/OfferInfoChoices.h"
#include "offer/ProductionDrawingsForPrint.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/messages/WaitIndicator.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/StatusBar.h"
#include "platform/uikit/WaitCursor.h"
#include "reports/CompleteOfferChoices.h"
#include "reports/CompleteOfferPrint.h"
#include "reports/CompleteOfferPrompt.h"
#include "reports/DrawingPagesBesideRtf.h"
#include "reports/widgets/CDlgStampaTutti.h"
#include "reports/widgets/ReportPreviewWindow.h"
#include "ui/CZEFView.h"
#include "ui/CommandIds.h"

#include <optional>

namespace {

// the wait window's text while the report is built
constexpr int kTextBuildingReport = 25050;
constexpr int kTextPrintingOffer = 25020;
// the report of one unit appended to the complete offer's
constexpr int kAppendUnitReport = 2;
constexpr int kTextNoPreview = 995300;

enum ReportMode { PrintMode = 0, PreviewMode = 1 };

// What the print of the preview window prints for each kind of report.
class FrameReportPrints : public ReportPrintCommands
{
public:
    explicit FrameReportPrints(CMainFrame& frame) : m_frame(frame) {}

    void PrintPriceDetail() override { m_frame.GetDocument().PrintPriceDetail(PrintMode); }
    void PrintUnitReport() override { m_frame.Commands().execute(CommandId::Print); }
    void PrintCompleteOffer() override { m_frame.Commands().execute(CommandId::PrintCompleteOffer); }
    void PrintPanelList() override { m_frame.DumpPanelList(PrintMode); }

private:
    CMainFrame& m_frame;
};

// The dialog itself, where no one answers in its place.
class CompleteOfferDialogPrompt : public CompleteOfferPrompt
{
public:
    explicit CompleteOfferDialogPrompt(QWidget* parent) : m_parent(parent) {}
    bool AskCompleteOffer(CompleteOfferChoices& choices) override
    {
        CDlgStampaTutti dialog(choices, m_parent);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    QWidget* m_parent;
};

// The window's part of each unit of a complete offer's print: its sections with their views
// and the wait window's progress, its junctions, drawing and picture, its pages built through
// the document.
class CompleteOfferFrameSteps : public CompleteOfferUnitSteps
{
public:
    explicit CompleteOfferFrameSteps(CMainFrame& frame) : m_frame(frame) {}
    void SetWait(CWaitDialog* wait) { m_wait = wait; }

    bool LoadSections() override { return m_frame.LoadUnitSections(m_wait); }
    void ArrangeJunctions() override { m_frame.ArrangeJunctions(); }
    void PrepareDrawings(int unitIndex) override { m_frame.PrepareProductionDrawings(unitIndex, 0, m_wait); }
    void WriteUnitPicture() override { m_frame.GetMainView()->WriteDrawingBitmap(); }
    void AppendUnitReport(CPrnGridView& report) override
    {
        CProgressBar progress(m_frame.GetStatusBar(), QString(), 40, 100);
        m_frame.GetDocument().BuildOfferReport(&report, kAppendUnitReport, nullptr, &progress);
    }

private:
    CMainFrame& m_frame;
    CWaitDialog* m_wait = nullptr;
};

} // namespace

void CMainFrame::SetPrintCommandHandlers()
{
    m_commands->setHandler(CommandId::Print, [this] { OnPrint(); });
    m_commands->setHandler(CommandId::PrintPreview, [this] { OnPrintPreview(); });
    for (const auto& [command, preview] : {std::pair{CommandId::PrintCompleteOffer, false},
                                           std::pair{CommandId::PreviewCompleteOffer, true}}) {
        // a structured binding is captured by copy (clang takes no binding in a capture list)
        m_commands->setHandler(command, [this, preview = preview] { PrintCompleteOffer(preview); });
        m_commands->setUpdateHandler(command, [this](platform::CommandState& state) {
            const COffer& offer = *m_document.GetOffer();
            state.Enable((!offer.Session().m_bNewOffer && !offer.Session().m_bProductionMode && !offer.Session().m_bTemplateMode && offer.HasPrice())
                         || (offer.GetSectionCount() == 0 && !offer.Lines().m_arrExtraPrices.isEmpty()));
        });
    }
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

// The previews' print comes here directly: routed as the window's print command, the production
// drawing, which answers that command in production mode, would print in the preview's place.
void CMainFrame::OnFilePrint()
{
    FrameReportPrints prints(*this);
    m_lastPreview.OnFilePrint(*m_document.GetOffer(), prints);
}

void CMainFrame::PrintCurrentUnit(bool preview)
{
    COffer& offer = *m_document.GetOffer();
    // the report and its file are the unit's, not the whole offer's
    offer.EditDrawing().m_bPrintCompleteOffer = 0;
    OfferInfoChoices choices(offer, preview ? OfferInfoChoices::Mode::Preview : OfferInfoChoices::Mode::Print);
    if (!AskOfferInfo(choices))
        return;
    // what the sheet took (a count, a reference) is printed and kept for the next save
    if (choices.EditsTheOffer())
        offer.MarkChanged();
    // the report's unit picture
    m_pMainView->WriteDrawingBitmap();
    if (!choices.printLanguage.isEmpty())
        g_PrintLanguage.Open(choices.printLanguage);
    if (preview) {
        PrintUnitReport(PreviewMode, choices.hiddenNumber, CPrnGridView::Output::Printer);
        return;
    }
    if (choices.WordDocument()) {
        // each step tells its own failure, and one without a document does nothing; a document
        // the user keeps leaves the rest of the print to go on
        offer.CreateWordDocument(0, !choices.DoNotPrint());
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
    offer.EditLines().m_arrPriceLines.clear();
    if (offer.Header().m_bPrintCadSheet || offer.Header().m_bSaveCadFile)
        PrepareProductionDrawings(offer.Unit().m_nUnitPos - 1, 0, nullptr);
    {
        const std::unique_ptr<WaitIndicator> wait = WaitIndicator::Show(InterfaceText(kTextBuildingReport));
        CProgressBar progress(m_statusBar, QString(), 40, 100);
        m_document.BuildOfferReport(report.get(), mode, wait.get(), &progress);
    }
    report->ReportMissingTemplates();

    if (mode == PreviewMode) {
        if (!ShowPreview(std::move(report), [this] { OnFilePrint(); }, this)) {
            platform::showMessage(platform::uiText(kTextNoPreview,
                                                   QStringLiteral("Unable to print. Check for existence of default printer")));
            return;
        }
        m_lastPreview.SetPreviewed(PreviewKind::UnitReport);
        return;
    }
    if (!report->Print())
        return;
    if (output == CPrnGridView::Output::Rtf && offer.Header().m_bPrintCadSheet)
        PrintDrawingPagesBesideRtf(offer, {offer.Units().m_nIdUnitRow}, report->LastWrittenFile());
    if (!report->LastWrittenFile().isEmpty())
        m_statusBar->showWrittenFile(report->LastWrittenFile());
}

void CMainFrame::PrepareProductionDrawings(int, int, CWaitDialog*)
{
    COffer& offer = *m_document.GetOffer();
    const platform::WaitCursor wait;
    const bool prepared = m_pDrawingsForPrint ? m_pDrawingsForPrint->Prepare(offer) : BuildProductionDrawingsForPrint();
    if (!prepared)
        offer.EditHeader().m_bPrintCadSheet = false;
}

bool CMainFrame::AskCompleteOffer(CompleteOfferChoices& choices)
{
    CompleteOfferDialogPrompt dialog(this);
    return (m_pCompleteOfferPrompt ? *m_pCompleteOfferPrompt : dialog).AskCompleteOffer(choices);
}

void CMainFrame::PrintCompleteOffer(bool preview)
{
    COffer& offer = *m_document.GetOffer();
    // the print loads the other units in the loaded one's place
    const bool loadsOtherUnits = CompleteOfferPrint::LoadsOtherUnits(offer);
    if (loadsOtherUnits && !AskToSaveChanges())
        return;
    CompleteOfferFrameSteps steps(*this);
    CompleteOfferPrint print(offer, steps);
    // changes the user chose not to save are not printed either
    if (loadsOtherUnits && offer.HasUnsavedChanges())
        print.PrintLoadedUnitAsStored();
    CompleteOfferChoices choices(offer, preview ? CompleteOfferChoices::Mode::Preview : CompleteOfferChoices::Mode::Print);
    if (!AskCompleteOffer(choices))
        return;
    std::unique_ptr<CPrnGridView> report;
    {
        // the wait window keeps the main window and its children disabled: it goes before the output
        bool continuePrint = true;
        std::optional<CWaitDialog> wait(std::in_place, &continuePrint, QString(), InterfaceText(kTextPrintingOffer));
        CWaitDialog::Pump();
        steps.SetWait(&*wait);
        report = print.Build(choices, [&](CompleteOfferPrint::Stage stage) {
            if (stage == CompleteOfferPrint::Stage::UnitsDone) {
                steps.SetWait(nullptr);
                wait.reset();
                return true;
            }
            CWaitDialog::Pump();
            return continuePrint;
        });
    }
    const auto showLoadedUnit = [this] {
        UpdateUnitBar();
        m_pMainView->update();
    };
    if (!report) {
        showLoadedUnit();
        return;
    }
    const CPrnGridView::Output output = report->GetOutput();
    bool printed = false;
    if (preview) {
        if (ShowPreview(std::move(report), [this] { OnFilePrint(); }, this))
            m_lastPreview.SetPreviewed(PreviewKind::CompleteOffer);
        else
            platform::showMessage(platform::uiText(kTextNoPreview,
                                                   QStringLiteral("Unable to print. Check for existence of default printer")));
    } else if (!choices.DoNotPrint()) {
        printed = report->Print();
    }
    print.Finish();
    showLoadedUnit();
    // named once the unit the print began from is back, whose loading clears the status bar
    if (printed && !report->LastWrittenFile().isEmpty())
        m_statusBar->showWrittenFile(report->LastWrittenFile());
    // the drawing pages go beside an RTF that was written, not beside one the user kept
    if (printed && output == CPrnGridView::Output::Rtf && offer.Header().m_bPrintCadSheet) {
        QList<qint32> unitRows;
        for (const RigheOffertaS& unit : offer.Units().m_arrUnitRows)
            unitRows.append(unit.IDOFFERRIGHE);
        PrintDrawingPagesBesideRtf(offer, unitRows, report->LastWrittenFile());
    }
}
