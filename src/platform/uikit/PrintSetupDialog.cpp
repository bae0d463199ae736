#include "platform/uikit/PrintSetupDialog.h"

#include "platform/messages/MessageBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

PrintSetupDialog::PrintSetupDialog(print::PrinterDevice& device, QWidget* parent)
    : Dialog(parent)
    , m_device(device)
    , m_printer(new QComboBox(this))
    , m_pageSize(new QComboBox(this))
    , m_portrait(new QRadioButton(QStringLiteral("P&ortrait"), this))
    , m_landscape(new QRadioButton(QStringLiteral("L&andscape"), this))
{
    setWindowTitle(QStringLiteral("Print Setup"));
    m_printer->setObjectName(QStringLiteral("printer"));
    m_pageSize->setObjectName(QStringLiteral("pageSize"));

    auto* printerBox = new QGroupBox(QStringLiteral("Printer"), this);
    auto* printerForm = new QFormLayout(printerBox);
    printerForm->addRow(QStringLiteral("&Name:"), m_printer);
    auto* paperBox = new QGroupBox(QStringLiteral("Paper"), this);
    auto* paperForm = new QFormLayout(paperBox);
    paperForm->addRow(QStringLiteral("Si&ze:"), m_pageSize);
    auto* orientationBox = new QGroupBox(QStringLiteral("Orientation"), this);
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

    connect(m_printer, &QComboBox::currentIndexChanged, this, [this] {
        FillPageSizes(m_pageSize->currentData().value<QPageSize>());
    });
}

bool PrintSetupDialog::OnInitDialog()
{
    const QStringList printers = PrinterNames();
    if (printers.isEmpty()) {
        showMessage(QStringLiteral("No printers are installed."), QString(), MessageButtons::Ok,
                    MessageIcon::Warning);
        return false;
    }
    {
        const QSignalBlocker blocker(m_printer);
        m_printer->addItems(printers);
        m_printer->setCurrentIndex(std::max(0, int(printers.indexOf(m_device.printerName))));
    }
    FillPageSizes(m_device.pageSize);
    (m_device.orientation == QPageLayout::Landscape ? m_landscape : m_portrait)->setChecked(true);
    return true;
}

void PrintSetupDialog::FillPageSizes(const QPageSize& selected)
{
    m_pageSize->clear();
    const QList<QPageSize> sizes = PageSizes(m_printer->currentText());
    for (const QPageSize& size : sizes)
        m_pageSize->addItem(size.name(), QVariant::fromValue(size));
    const auto found = std::find_if(sizes.begin(), sizes.end(),
                                    [&selected](const QPageSize& size) { return size.isEquivalentTo(selected); });
    m_pageSize->setCurrentIndex(found == sizes.end() ? 0 : int(found - sizes.begin()));
}

void PrintSetupDialog::accept()
{
    const QString name = m_printer->currentText();
    print::PrinterDevice chosen = m_device;
    if (name != m_device.printerName && !FindPrinter(name, chosen)) {
        showMessage(QStringLiteral("The printer %1 is not available.").arg(name), QString(),
                    MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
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

} // namespace platform
