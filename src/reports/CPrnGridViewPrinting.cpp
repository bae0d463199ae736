/*
 * Turns the finished report grid into output: paper, a PDF or RTF file, or the image of one page.
 * Print chooses the route by the output kind and lends its ReportPagePrinter to PrintOnPrinter or
 * PrintToFile, while WritePdf, PageCount and PageImage build one of their own. Print empties the
 * last file name first and the two routes fill it only after success, so a cancelled or failed
 * print leaves it empty. A false result covers both cases; a message box appears only for
 * failures.
 */
#include "reports/CPrnGridView.h"

#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/print/OutputFiles.h"
#include "platform/print/PrinterDevice.h"
#include "platform/settings/Profile.h"
#include "reports/ReportFileName.h"
#include "app/PrintedNumbers.h"
#include "reports/ReportPagePrinter.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>

namespace {

constexpr int kTextUnableToPrint = 993300;
constexpr int kTextUnableToWrite = 993301;

bool AskForName()
{
    // Read from the profile at each print, so a changed setting works without a restart; a missing
    // entry counts as 0 and the dialog stays away.
    return platform::profile().readInt(QStringLiteral("Options"), QStringLiteral("ASKNAME"), 0) != 0;
}

} // namespace

// The fallback for PrintToFile when GetOutputFileName gives an empty name. Without an offer the
// number and unit fields keep their defaults, and every output other than RTF gets the PDF
// extension.
QString CPrnGridView::DefaultOutputFileName() const
{
    ReportFileName name;
    name.userName = g_UserName;
    if (m_pOffer) {
        name.offerNumber = m_pOffer->Header().m_strOfferNumber;
        name.unitNumber = m_pOffer->Unit().m_nUnitPos;
        name.completeOffer = m_pOffer->Drawing().m_bPrintCompleteOffer != 0;
    }
    name.pricesOnly = m_bPricesOnly;
    return name.Build(m_output == Output::Rtf ? QStringLiteral("RTF") : QStringLiteral("PDF"));
}

bool CPrnGridView::Print()
{
    // the charts draw their figures as they print, in the report's language
    const PrintLocaleScope printLocale(g_PrintLanguage.Name());
    m_strLastFile.clear();
    ReportPagePrinter pages(*this);
    return m_output == Output::Printer ? PrintOnPrinter(pages) : PrintToFile(pages);
}

bool CPrnGridView::PrintOnPrinter(ReportPagePrinter& pages)
{
    platform::print::PrinterDevice device;
    // An empty printer name means the user chooses, starting from the application's printer; a
    // cancel there ends quietly. A named printer is looked up without a question.
    if (m_strPrinter.isEmpty()) {
        device = platform::print::applicationPrinter();
        if (!platform::print::askPrinter(device))
            return false;
    } else if (!theApp.GetPrinterDevice(m_strPrinter, device)) {
        platform::showMessage(platform::uiText(kTextUnableToPrint, QStringLiteral("Unable to print on %1")).arg(m_strPrinter),
                              QString(), platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    device.applyTo(printer);
    // Set after applyTo, so the page is A4 whatever size the device settings brought along.
    printer.setPageSize(QPageSize(QPageSize::A4));
    // With full page on, Qt puts the origin at the paper's corner instead of the printable area's,
    // so the printer's own margins do not shift the drawing.
    printer.setFullPage(true);
    if (!pages.Printer().Print(printer)) {
        // A device that prints into a PDF file is named by that file in the message, any other by
        // its printer name.
        const QString target = device.pdfFile.isEmpty() ? device.printerName : device.pdfFile;
        platform::showMessage(platform::uiText(kTextUnableToPrint, QStringLiteral("Unable to print on %1")).arg(target),
                              QString(), platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    m_strLastFile = device.pdfFile;
    return true;
}

bool CPrnGridView::PrintToFile(ReportPagePrinter& pages)
{
    const platform::print::FileFormat format =
        m_output == Output::Rtf ? platform::print::FileFormat::Rtf : platform::print::FileFormat::Pdf;
    const QString folder = platform::print::outputFolder(platform::profile(), format);
    QString name = GetOutputFileName();
    if (name.isEmpty())
        name = DefaultOutputFileName();
    QString path = folder + u'/' + name;
    if (AskForName()) {
        // the file dialog asks itself before it names a file that exists
        const std::optional<QString> chosen = platform::print::askSaveFile(path);
        // A dismissed dialog and an empty name both count as a cancel.
        if (!chosen || chosen->isEmpty())
            return false;
        path = *chosen;
    } else if (!platform::print::askReplaceFile(path)) {
        // the name holds the unit's letters, which a deleted unit hands on to the next one
        return false;
    }
    // Created only after the questions, so a cancel leaves no new folder behind. It is taken from
    // the final path because the user may have picked another folder than the default one.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    const bool written = format == platform::print::FileFormat::Pdf ? pages.Printer().PrintToPdf(path, &error)
                                                                    : WriteRtf(pages, path, &error);
    if (!written) {
        platform::showMessage(platform::uiText(kTextUnableToWrite, QStringLiteral("The report could not be written: %1")).arg(error),
                              QString(), platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    m_strLastFile = path;
    return true;
}

// Writes without asking or showing a message: the caller chooses the path, gets the reason in
// error and does not find the file in m_strLastFile.
bool CPrnGridView::WritePdf(const QString& path, QString* error)
{
    const PrintLocaleScope printLocale(g_PrintLanguage.Name());
    const ReportPagePrinter pages(*this);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return pages.Printer().PrintToPdf(path, error);
}

int CPrnGridView::PageCount()
{
    // The pages are set up anew on each call, so the count follows the grid as it is now; a loop
    // over pages should keep the number.
    const ReportPagePrinter pages(*this);
    return pages.Printer().PageCount();
}

QImage CPrnGridView::PageImage(int page, int dpi)
{
    const PrintLocaleScope printLocale(g_PrintLanguage.Name());
    const ReportPagePrinter pages(*this);
    return pages.Printer().PageImage(page, dpi);
}
