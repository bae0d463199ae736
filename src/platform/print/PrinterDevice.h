#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QPrinter;

namespace platform::print {

// A printer and the settings a print job on it starts from.
struct PrinterDevice
{
    QString driverName;   // the printer's make and model
    QString printerName;
    QString portName;     // where the printer is
    QPageSize pageSize;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    bool duplex = false;
    bool color = true;
    // a PDF file that jobs are written to in place of a printer; empty for the printer
    QString pdfFile;

    // The printer of the job becomes this one (or the PDF file), with these settings.
    void applyTo(QPrinter& printer) const;
};

// The system's printer of that name with its default settings; false, leaving the device as it
// was, when there is no such printer.
bool findPrinterDevice(const QString& name, PrinterDevice& device);

// The printer that print jobs start from: the system's default printer until the user chooses
// another in the print set-up; no printer when the system has none.
PrinterDevice& applicationPrinter();

} // namespace platform::print
