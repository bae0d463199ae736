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
#include "offer/UnitDiscountsStandIn.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/messages/WaitIndicator.h"
#include "platform/print/OutputFiles.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/StatusBar.h"
#include "platform/uikit/WaitCursor.h"
#include "reports/CompleteOfferChoices.h"
#include "reports/CompleteOfferPrompt.h"
#include "reports/widgets/CDlgStampaTutti.h"
#include "reports/widgets/ReportPreviewWindow.h"
#include "ui/CZEFView.h"
#include "ui/CommandIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cmath>
#include <optional>

namespace {

// the wait window's text while the report is built
constexpr int kTextBuildingReport = 25050;
constexpr int kTextPrintingOffer = 25020;
// the report of one unit appended to the complete offer's
constexpr int kAppendUnitReport = 2;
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

double RoundedToCents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

} // namespace

void CMainFrame::SetPrintCommandHandlers()
{
    m_commands->setHandler(CommandId::Print, [this] { OnPrint(); });
    m_commands->setHandler(CommandId::PrintPreview, [this] { OnPrintPreview(); });
    for (const auto& [command, preview] : {std::pair{CommandId::PrintCompleteOffer, false},
                                           std::pair{CommandId::PreviewCompleteOffer, true}}) {
        m_commands->setHandler(command, [this, preview] {
            m_document.GetOffer()->m_bPrintCompleteOffer = 1;
            PrintCompleteOffer(preview);
        });
        m_commands->setUpdateHandler(command, [this](platform::CommandState& state) {
            const COffer& offer = *m_document.GetOffer();
            state.Enable((!offer.m_bNewOffer && !offer.m_bProductionMode && !offer.m_bTemplateMode && offer.HasPrice())
                         || (offer.GetSectionCount() == 0 && !offer.m_arrExtraPrices.isEmpty()));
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
    if (output == CPrnGridView::Output::Rtf && offer.m_bPrintCadSheet)
        PrintDrawingBesideRtf({offer.m_nIdUnitRow});
    if (!report->LastWrittenFile().isEmpty())
        m_statusBar->showWrittenFile(report->LastWrittenFile());
}

void CMainFrame::PrintDrawingBesideRtf(const QList<qint32>& unitRows)
{
    COffer& offer = *m_document.GetOffer();
    CPrnGridView drawing;
    drawing.SetOffer(&offer);
    drawing.SetOutput(CPrnGridView::Output::Pdf);
    drawing.ClearReport();
    const qint32 loadedUnit = offer.m_nIdUnitRow;
    for (qsizetype i = 0; i < unitRows.size(); ++i) {
        // each page names its own unit; the unit stays loaded as it is
        offer.m_nIdUnitRow = unitRows[i];
        if (i > 0)
            drawing.AddPageBreak();
        drawing.AddDrawingPage();
    }
    offer.m_nIdUnitRow = loadedUnit;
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
    const bool prepared = m_pDrawingsForPrint ? m_pDrawingsForPrint->Prepare(offer) : BuildProductionDrawingsForPrint();
    if (!prepared)
        offer.m_bPrintCadSheet = false;
}

bool CMainFrame::AskCompleteOffer(CompleteOfferChoices& choices)
{
    CompleteOfferDialogPrompt dialog(this);
    return (m_pCompleteOfferPrompt ? *m_pCompleteOfferPrompt : dialog).AskCompleteOffer(choices);
}

void CMainFrame::PrintCompleteOffer(bool preview)
{
    COffer& offer = *m_document.GetOffer();
    CompleteOfferChoices choices(offer, preview ? CompleteOfferChoices::Mode::Preview : CompleteOfferChoices::Mode::Print);
    if (!AskCompleteOffer(choices))
        return;
    const CPrnGridView::Output output = choices.rtf   ? CPrnGridView::Output::Rtf
                                        : choices.pdf ? CPrnGridView::Output::Pdf
                                                      : CPrnGridView::Output::Printer;
    auto report = std::make_unique<CPrnGridView>();
    report->SetOffer(&offer);
    report->SetOutput(output);
    report->SetPricesOnly(offer.m_bPrintSummaryOnly);
    // one document for every unit; a failure is told and the print goes on without it
    if (choices.WordDocument())
        offer.CreateWordDocument(1);

    report->ClearReport();
    report->m_strFooterTemplate.clear();
    offer.m_arrPriceLines.clear();
    offer.m_reportValues.offerTotal = Currency();
    UnitDiscountsStandIn discounts(offer);
    bool appended = false;
    {
        // the wait window keeps the main window and its children disabled: it goes before the output
        bool continuePrint = true;
        CWaitDialog wait(&continuePrint, QString(), InterfaceText(kTextPrintingOffer));
        CWaitDialog::Pump();
        appended = AppendOfferUnits(*report, wait, continuePrint, discounts, choices);
    }
    // the loaded unit priced again with its own discounts, as the user left it
    const auto restoreLoadedUnit = [&] {
        discounts.PutBack();
        if (offer.HasPrice())
            offer.CreateDetailDump(false);
        UpdateUnitBar();
        m_pMainView->update();
    };
    if (!appended) {
        restoreLoadedUnit();
        return;
    }
    report->ReportMissingTemplates();
    if (offer.m_bHeaderFlag)
        offer.AddFixedArticlePriceLine();
    if (offer.m_bPrintSummary || offer.m_bPrintSummaryOnly)
        report->AddPriceSummaryPages();
    if (choices.WordDocument())
        offer.SaveWordDocument();

    if (preview) {
        if (ShowPreview(std::move(report), [this] { OnFilePrint(); }, this))
            m_lastPreview.SetPreviewed(PreviewKind::CompleteOffer);
        else
            platform::showMessage(platform::uiText(kTextNoPreview,
                                                   QStringLiteral("Unable to print. Check for existence of default printer")));
    } else if (!choices.DoNotPrint() && report->Print() && !report->LastWrittenFile().isEmpty()) {
        m_statusBar->showWrittenFile(report->LastWrittenFile());
    }

    restoreLoadedUnit();
    offer.GetSession().ExecuteSQL(QStringLiteral("UPDATE OFFERTE SET SCONTO1 = ?, SCONTO2 = ?, SCONTO3 = ? WHERE IDOFFER = ?"),
                                  {RoundedToCents(offer.m_dOfferDiscount1), RoundedToCents(offer.m_dOfferDiscount2),
                                   RoundedToCents(offer.m_dOfferDiscount3), offer.m_nIdOffer});
    offer.m_bPrintSummaryOnly = false;
    if (!preview && !choices.DoNotPrint() && output == CPrnGridView::Output::Rtf && offer.m_bPrintCadSheet) {
        QList<qint32> unitRows;
        for (const RigheOffertaS& unit : offer.m_arrUnitRows)
            unitRows.append(unit.IDOFFERRIGHE);
        PrintDrawingBesideRtf(unitRows);
    }
}

bool CMainFrame::AppendOfferUnits(CPrnGridView& report, CWaitDialog& wait, const bool& continuePrint,
                                  UnitDiscountsStandIn& discounts, const WordDocumentChoice& word)
{
    COffer& offer = *m_document.GetOffer();
    // what a unit's load resets and the print still needs
    const bool printDrawing = offer.m_bPrintUnitDrawing;
    const bool printPrices = offer.m_bPrintPrice;
    const qint32 idOffer = offer.m_nIdOffer;
    const bool printCadSheet = offer.m_bPrintCadSheet;
    const bool saveCadFile = offer.m_bSaveCadFile;
    const qint32 completeOffer = offer.m_bPrintCompleteOffer;

    const QList<RigheOffertaS> units = offer.m_arrUnitRows;
    for (qsizetype i = 0; i < units.size(); ++i) {
        const qint32 idUnitRow = units[i].IDOFFERRIGHE;
        if (idUnitRow != offer.m_nIdUnitRow) {
            discounts.PutBack();
            const Currency offerTotal = offer.m_reportValues.offerTotal;
            offer.SetDefaults(false);
            offer.m_bPrintUnitDrawing = printDrawing;
            offer.m_bPrintPrice = printPrices;
            offer.m_nIdOffer = idOffer;
            offer.m_bPrintCadSheet = printCadSheet;
            offer.m_bSaveCadFile = saveCadFile;
            offer.m_bPrintCompleteOffer = completeOffer;
            offer.m_reportValues.offerTotal = offerTotal;
            if (!offer.LoadUnit(idUnitRow))
                return false;
            offer.m_nIdUnitRow = idUnitRow;
            if (!LoadUnitSections(&wait))
                return false;
        }
        CWaitDialog::Pump();
        if (!continuePrint)
            return false;
        discounts.Replace();
        ArrangeJunctions();
        const Currency price = offer.CreateDetailDump(true, nullptr);
        if (price < Currency())
            return false;
        offer.m_reportValues.offerTotal += price;
        if (word.WordDocument())
            offer.ExportWordSpecification();
        if (word.DoNotPrint())
            continue;
        if (offer.m_bPrintCadSheet || offer.m_bSaveCadFile)
            PrepareProductionDrawings(int(i), 0, &wait);
        if (i == units.size() - 1)
            report.m_strFooterTemplate = QStringLiteral("repFootT.ogl");
        m_pMainView->WriteDrawingBitmap();
        {
            CProgressBar progress(m_statusBar, QString(), 40, 100);
            m_document.BuildOfferReport(&report, kAppendUnitReport, nullptr, &progress);
        }
        CWaitDialog::Pump();
        if (!continuePrint)
            return false;
        if (!offer.m_bPrintSummaryOnly)
            report.AddPageBreak();
    }
    return true;
}
