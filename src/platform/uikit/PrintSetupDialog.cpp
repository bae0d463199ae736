/*
 * Lets the user pick a printer or a PDF file, a paper size and an orientation for a printer
 * device. The constructor builds the controls, OnInitDialog() fills them from m_device, and a
 * change of printer refills the paper sizes. accept() builds a changed copy and stores it in
 * m_device only when its checks have passed, so a refused OK leaves the device as it was. Printer
 * names, sizes and settings come through virtual methods that a subclass can replace.
 * installPrintDialogs() connects this dialog and a file dialog to the print code's prompts.
 */
#include "platform/uikit/PrintSetupDialog.h"

#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/print/OutputFiles.h"

#include <QComboBox>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

// m_device is a reference to the caller's device, which must outlive the dialog.
PrintSetupDialog::PrintSetupDialog(print::PrinterDevice& device, QWidget* parent)
    : Dialog(parent)
    , m_device(device)
    , m_printer(new QComboBox(this))
    , m_pageSize(new QComboBox(this))
    , m_pdfFile(new QLineEdit(this))
    , m_portrait(new QRadioButton(uiText(908063, QStringLiteral("P&ortrait")), this))
    , m_landscape(new QRadioButton(uiText(908064, QStringLiteral("L&andscape")), this))
{
    setWindowTitle(uiText(908065, QStringLiteral("Print Setup")));
    m_printer->setObjectName(QStringLiteral("printer"));
    m_pageSize->setObjectName(QStringLiteral("pageSize"));
    m_pdfFile->setObjectName(QStringLiteral("pdfFile"));

    auto* printerBox = new QGroupBox(uiText(908066, QStringLiteral("Printer")), this);
    auto* printerForm = new QFormLayout(printerBox);
    printerForm->addRow(uiText(908067, QStringLiteral("&Name:")), m_printer);
    printerForm->addRow(uiText(908061, QStringLiteral("PDF &file:")), m_pdfFile);
    auto* paperBox = new QGroupBox(uiText(908068, QStringLiteral("Paper")), this);
    auto* paperForm = new QFormLayout(paperBox);
    paperForm->addRow(uiText(908069, QStringLiteral("Si&ze:")), m_pageSize);
    auto* orientationBox = new QGroupBox(uiText(908070, QStringLiteral("Orientation")), this);
    auto* orientationLayout = new QVBoxLayout(orientationBox);
    orientationLayout->addWidget(m_portrait);
    orientationLayout->addWidget(m_landscape);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PrintSetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PrintSetupDialog::reject);

    auto* lower = new QHBoxLayout;
    lower->addWidget(paperBox, 1);
    lower->addWidget(orientationBox);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerBox);
    layout->addLayout(lower);
    layout->addWidget(buttons);

    // The page size box still holds the size chosen for the previous printer, so that size stays
    // selected if the new printer has it too.
    connect(m_printer, &QComboBox::currentIndexChanged, this, [this] {
        m_pdfFile->setEnabled(PdfChosen());
        FillPageSizes(m_pageSize->currentData().value<QPageSize>());
    });
}

bool PrintSetupDialog::PdfChosen() const
{
    // The system's printers are added without data, which reads as false; only the PDF entry
    // carries true.
    return m_printer->currentData().toBool();
}

bool PrintSetupDialog::OnInitDialog()
{
    const QStringList printers = PrinterNames();
    {
        // Adding items to an empty combo box changes its current index; unblocked, that would fill
        // the paper sizes before the right printer is selected.
        const QSignalBlocker blocker(m_printer);
        m_printer->addItems(printers);
        // the PDF file is an entry of its own, marked by its data
        m_printer->addItem(uiText(908060, QStringLiteral("PDF file")), true);
        const bool pdf = !m_device.pdfFile.isEmpty() || printers.isEmpty();
        // The PDF entry follows the printers: with two printers it is at index 2. A printer name
        // not in the list gives -1, which std::max turns into the first entry.
        m_printer->setCurrentIndex(pdf ? int(printers.size()) : std::max(0, int(printers.indexOf(m_device.printerName))));
    }
    m_pdfFile->setText(m_device.pdfFile.isEmpty() ? QStringLiteral("print.pdf") : m_device.pdfFile);
    m_pdfFile->setEnabled(PdfChosen());
    FillPageSizes(m_device.pageSize);
    (m_device.orientation == QPageLayout::Landscape ? m_landscape : m_portrait)->setChecked(true);
    return true;
}

void PrintSetupDialog::FillPageSizes(const QPageSize& selected)
{
    m_pageSize->clear();
    // A PDF file has no printer to ask for its sizes, so it gets a fixed list.
    const QList<QPageSize> sizes =
        PdfChosen() ? QList<QPageSize>{QPageSize(QPageSize::A4), QPageSize(QPageSize::A3), QPageSize(QPageSize::A5),
                                       QPageSize(QPageSize::Letter), QPageSize(QPageSize::Legal)}
                    : PageSizes(m_printer->currentText());
    for (const QPageSize& size : sizes)
        m_pageSize->addItem(size.name(), QVariant::fromValue(size));
    // Sizes are matched by their dimensions, not their names; with no match the first one is
    // selected.
    const auto found = std::find_if(sizes.begin(), sizes.end(),
                                    [&selected](const QPageSize& size) { return size.isEquivalentTo(selected); });
    m_pageSize->setCurrentIndex(found == sizes.end() ? 0 : int(found - sizes.begin()));
}

void PrintSetupDialog::accept()
{
    const QString name = m_printer->currentText();
    print::PrinterDevice chosen = m_device;
    if (PdfChosen()) {
        chosen.pdfFile = m_pdfFile->text().trimmed();
        if (chosen.pdfFile.isEmpty()) {
            showMessage(uiText(908062, QStringLiteral("Give the name of the PDF file.")), QString(), MessageButtons::Ok,
                        MessageIcon::Warning);
            m_pdfFile->setFocus();
            return;
        }
    } else if (name != m_device.printerName || !m_device.pdfFile.isEmpty()) {
        // An unchanged printer skips this branch and keeps the settings already in the device. A
        // new one, or a return from PDF output, is looked up, and the file name is cleared because
        // a name there means PDF output.
        chosen.pdfFile.clear();
        if (!FindPrinter(name, chosen)) {
            showMessage(uiText(908071, QStringLiteral("The printer %1 is not available.")).arg(name), QString(),
                        MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
    }
    // A printer that reports no sizes leaves the box empty with index -1, and the size already in
    // chosen stays.
    if (m_pageSize->currentIndex() >= 0)
        chosen.pageSize = m_pageSize->currentData().value<QPageSize>();
    chosen.orientation = m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    m_device = chosen;
    Dialog::accept();
}

QStringList PrintSetupDialog::PrinterNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

QList<QPageSize> PrintSetupDialog::PageSizes(const QString& printer) const
{
    return QPrinterInfo::printerInfo(printer).supportedPageSizes();
}

bool PrintSetupDialog::FindPrinter(const QString& name, print::PrinterDevice& device) const
{
    return print::findPrinterDevice(name, device);
}

void installPrintDialogs()
{
    // accept() writes to device before exec() returns, so on true it already holds the choice.
    print::setPrinterPrompt([](print::PrinterDevice& device) {
        PrintSetupDialog setup(device, QApplication::activeWindow());
        return setup.exec() == QDialog::Accepted;
    });
    print::setSaveFilePrompt([](const QString& proposedPath) -> std::optional<QString> {
        const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), proposedPath);
        // A cancelled file dialog gives an empty path, passed on as no value.
        if (path.isEmpty())
            return std::nullopt;
        return path;
    });
}

} // namespace platform
