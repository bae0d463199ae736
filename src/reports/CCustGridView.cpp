/*
 * Wraps one grid and hands it to a GridPrinter, either for a print job or for the preview's page
 * count and page images. The layout and print settings are kept in the grid, so loading a layout
 * or preparing it for print affects both uses. Call InitializeForPrint after loading a layout,
 * because the layout file becomes the grid.
 */
#include "reports/CCustGridView.h"

#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridPrinter.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/print/OutputFiles.h"
#include "platform/print/PrinterDevice.h"

#include <QImage>
#include <QPrinter>

namespace {

constexpr int kTextUnableToPrint = 993300;

} // namespace

CCustGridView::CCustGridView()
    : m_grid(std::make_unique<CCoreGrid>())
{
}

CCustGridView::CCustGridView(std::unique_ptr<CCoreGrid> grid)
    : m_grid(std::move(grid))
{
}

CCustGridView::~CCustGridView() = default;

bool CCustGridView::LoadLayout(const QString& path)
{
    return m_grid->LoadLayout(path);
}

void CCustGridView::InitializeForPrint()
{
    GridPrintSettings& print = m_grid->PrintSettings();
    print.rowHeaders = false;
    print.colHeaders = false;
    print.verticalLines = false;
    print.horizontalLines = false;
    print.frame = true;
}

bool CCustGridView::Print()
{
    platform::print::PrinterDevice device = platform::print::applicationPrinter();
    // A cancel returns false without a message, so callers get the same result as for a failed
    // print.
    if (!platform::print::askPrinter(device))
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // The device's settings go in first, so the A4 size and full-page mode set below win over
    // them.
    device.applyTo(printer);
    // the preview shows A4 pages
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    if (GridPrinter(*m_grid).Print(printer))
        return true;
    // The message names the PDF file when one is set, otherwise the printer.
    const QString target = device.pdfFile.isEmpty() ? device.printerName : device.pdfFile;
    platform::showMessage(platform::uiText(kTextUnableToPrint, QStringLiteral("Unable to print on %1")).arg(target),
                          QString(), platform::MessageButtons::Ok, platform::MessageIcon::Error);
    return false;
}

int CCustGridView::PageCount()
{
    return GridPrinter(*m_grid).PageCount();
}

QImage CCustGridView::PageImage(int page, int dpi)
{
    return GridPrinter(*m_grid).PageImage(page, dpi);
}
