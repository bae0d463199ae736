/*
 * Checks the print set-up dialog without asking the system for printers. TestPrintSetup overrides
 * the calls that list printers, list paper sizes and look a printer up, so a test decides what the
 * dialog finds. Each test makes a device, opens the dialog on it with OnInitDialog, works the
 * controls, and then reads the same device to see what accept or reject left in it. Messages are
 * gathered by a MessageCapture, so a refused accept can be checked by its text.
 */
#include "platform/uikit/PrintSetupDialog.h"

#include "platform/messages/MessageBox.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>

using platform::print::PrinterDevice;

namespace {

// The print set-up on the printers the test gives it.
class TestPrintSetup : public platform::PrintSetupDialog
{
public:
    // The base class is built before m_printers is filled and before these overrides apply, so the
    // printers can be used only from OnInitDialog on.
    TestPrintSetup(PrinterDevice& device, QStringList printers)
        : PrintSetupDialog(device), m_printers(std::move(printers))
    {
    }

    // Finds a box by its object name; a name the dialog does not have gives null.
    QComboBox* Combo(const char* name) const { return findChild<QComboBox*>(QLatin1String(name)); }
    // The buttons count in the order the dialog holds them: 0 is portrait and 1 is landscape. An
    // index beyond them is not caught here.
    QRadioButton* Orientation(int index) const { return findChildren<QRadioButton*>().at(index); }

protected:
    QStringList PrinterNames() const override { return m_printers; }
    // The two lists share A4 but at different rows, which lets a test tell a kept paper size from
    // a kept row.
    QList<QPageSize> PageSizes(const QString& printer) const override
    {
        if (printer == QLatin1String("Office"))
            return {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)};
        return {QPageSize(QPageSize::A3), QPageSize(QPageSize::A4)};
    }
    // An unknown name returns false before the device is touched, so the caller's choice stays
    // whole. A known one gets the first of its paper sizes; the orientation is left as it was.
    bool FindPrinter(const QString& name, PrinterDevice& device) const override
    {
        if (!m_printers.contains(name))
            return false;
        device.printerName = name;
        device.driverName = name + QStringLiteral(" driver");
        device.portName = QStringLiteral("Second floor");
        device.pageSize = PageSizes(name).constFirst();
        return true;
    }

private:
    QStringList m_printers;
};

// The choice the tests start from: A3 and landscape, each unlike what the other printer gives or
// the user picks later, so a change shows.
PrinterDevice Plotter()
{
    PrinterDevice device;
    device.printerName = QStringLiteral("Plotter");
    device.driverName = QStringLiteral("Plotter driver");
    device.pageSize = QPageSize(QPageSize::A3);
    device.orientation = QPageLayout::Landscape;
    return device;
}

} // namespace

TEST(PrintSetupDialog, WithoutPrintersItOffersAPdfFile)
{
    PrinterDevice device = Plotter();
    TestPrintSetup setup(device, {});
    platform::MessageCapture messages;
    ASSERT_TRUE(setup.OnInitDialog());
    QComboBox* printer = setup.Combo("printer");
    EXPECT_EQ(printer->currentText(), u"PDF file");
    auto* file = setup.findChild<QLineEdit*>(QStringLiteral("pdfFile"));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->isEnabled());
    EXPECT_GE(setup.Combo("pageSize")->count(), 2);

    // An empty file name must keep the dialog open: accept reports one message and the result does
    // not become Accepted.
    file->clear();
    setup.accept();
    EXPECT_EQ(messages.texts().size(), 1) << "a file name is needed";
    EXPECT_NE(setup.result(), QDialog::Accepted);

    file->setText(QStringLiteral("out/offer.pdf"));
    setup.accept();
    EXPECT_EQ(setup.result(), QDialog::Accepted);
    EXPECT_EQ(device.pdfFile, u"out/offer.pdf");

    // a job on the device writes that file
    QPrinter job;
    device.applyTo(job);
    EXPECT_EQ(job.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(job.outputFileName(), u"out/offer.pdf");
}

TEST(PrintSetupDialog, OpensOnTheCurrentChoiceAndOkStoresTheNewOne)
{
    PrinterDevice device = Plotter();
    TestPrintSetup setup(device, {QStringLiteral("Office"), QStringLiteral("Plotter")});
    ASSERT_TRUE(setup.OnInitDialog());
    QComboBox* printer = setup.Combo("printer");
    QComboBox* paper = setup.Combo("pageSize");
    EXPECT_EQ(printer->currentText(), QStringLiteral("Plotter"));
    EXPECT_EQ(paper->currentData().value<QPageSize>().id(), QPageSize::A3);
    EXPECT_TRUE(setup.Orientation(1)->isChecked());

    // another printer: its own paper sizes, the one chosen kept where it has it
    paper->setCurrentIndex(1);
    // Plotter lists A3 and A4, so row 1 was A4. Office lists A4 and Letter: going by the size
    // gives A4 at row 0, while carrying the row over would give Letter.
    printer->setCurrentIndex(0);
    ASSERT_EQ(paper->count(), 2);
    EXPECT_EQ(paper->currentData().value<QPageSize>().id(), QPageSize::A4);
    paper->setCurrentIndex(1);
    setup.Orientation(0)->setChecked(true);
    setup.accept();

    EXPECT_EQ(setup.result(), QDialog::Accepted);
    EXPECT_EQ(device.printerName, QStringLiteral("Office"));
    EXPECT_EQ(device.driverName, QStringLiteral("Office driver"));
    EXPECT_EQ(device.pageSize.id(), QPageSize::Letter);
    EXPECT_EQ(device.orientation, QPageLayout::Portrait);
}

TEST(PrintSetupDialog, CancelKeepsTheChoice)
{
    PrinterDevice device = Plotter();
    TestPrintSetup setup(device, {QStringLiteral("Office"), QStringLiteral("Plotter")});
    ASSERT_TRUE(setup.OnInitDialog());
    setup.Combo("printer")->setCurrentIndex(0);
    // The boxes already show the other printer here, so the device must be written by accept alone
    // and not as the boxes change.
    setup.reject();

    EXPECT_EQ(device.printerName, QStringLiteral("Plotter"));
    EXPECT_EQ(device.pageSize.id(), QPageSize::A3);
    EXPECT_EQ(device.orientation, QPageLayout::Landscape);
}

TEST(PrintSetupDialog, APrinterThatWentAwayIsNotTaken)
{
    PrinterDevice device = Plotter();
    TestPrintSetup setup(device, {QStringLiteral("Office"), QStringLiteral("Plotter")});
    ASSERT_TRUE(setup.OnInitDialog());
    // Added to the box but not to m_printers, so FindPrinter returns false for it, as for a
    // printer removed while the dialog is open.
    setup.Combo("printer")->addItem(QStringLiteral("Gone"));
    setup.Combo("printer")->setCurrentIndex(setup.Combo("printer")->findText(QStringLiteral("Gone")));
    // Made only now, so that it holds what accept reports and nothing from the steps before.
    platform::MessageCapture messages;

    setup.accept();

    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The printer Gone is not available.")});
    EXPECT_EQ(device.printerName, QStringLiteral("Plotter"));
    EXPECT_NE(setup.result(), QDialog::Accepted);
}
