#pragma once

#include "platform/print/PrinterDevice.h"
#include "platform/uikit/Dialog.h"

#include <QList>
#include <QPageSize>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace platform {

// The print set-up: the printer, its paper size and the orientation that print jobs start from.
// OK stores the choice in the device; Cancel leaves it alone. Besides the system's printers
// (before them when there is none) it offers writing the jobs to a PDF file.
class PrintSetupDialog : public Dialog
{
    Q_OBJECT
public:
    explicit PrintSetupDialog(print::PrinterDevice& device, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void accept() override;

protected:
    // the system's printers, and of each its paper sizes and its settings
    virtual QStringList PrinterNames() const;
    virtual QList<QPageSize> PageSizes(const QString& printer) const;
    virtual bool FindPrinter(const QString& name, print::PrinterDevice& device) const;

private:
    // the paper sizes of the chosen printer, the selected one kept where it can be
    void FillPageSizes(const QPageSize& selected);
    bool PdfChosen() const;

    print::PrinterDevice& m_device;
    QComboBox* m_printer;
    QComboBox* m_pageSize;
    QLineEdit* m_pdfFile;
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
};

// Printing asks the user through the print set-up for the printer and through the file dialog
// for the name of a report file.
void installPrintDialogs();

} // namespace platform
