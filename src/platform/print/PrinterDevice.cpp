/*
 * Carries printer settings from the system to a print job: findPrinterDevice() fills a
 * PrinterDevice from a printer's defaults, and applyTo() hands it to a QPrinter.
 */
#include "platform/print/PrinterDevice.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace platform::print {

void PrinterDevice::applyTo(QPrinter& printer) const
{
    if (pdfFile.isEmpty()) {
        printer.setPrinterName(printerName);
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
    }
    printer.setPageSize(pageSize);
    printer.setPageOrientation(orientation);
    printer.setDuplex(duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    printer.setColorMode(color ? QPrinter::Color : QPrinter::GrayScale);
}

bool findPrinterDevice(const QString& name, PrinterDevice& device)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (name.isEmpty() || info.isNull())
        return false;
    // pdfFile is left alone, so a device set to write a PDF file goes on doing so.
    device.driverName = info.makeAndModel();
    device.printerName = info.printerName();
    device.portName = info.location();
    device.pageSize = info.defaultPageSize();
    device.orientation = QPageLayout::Portrait;
    device.duplex = info.defaultDuplexMode() != QPrinter::DuplexNone;
    device.color = info.defaultColorMode() == QPrinter::Color;
    return true;
}

PrinterDevice& applicationPrinter()
{
    static PrinterDevice printer = [] {
        PrinterDevice device;
        // Runs once, on the first call. When no printer is found the device keeps its empty
        // printer name; the reference returned lets later changes last for the run.
        findPrinterDevice(QPrinterInfo::defaultPrinterName(), device);
        return device;
    }();
    return printer;
}

} // namespace platform::print
