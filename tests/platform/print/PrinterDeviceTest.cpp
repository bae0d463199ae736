/*
 * Checks how printer settings are looked up by name and how they reach a QPrinter. A failed lookup
 * must leave the caller's PrinterDevice as it was, while applyTo carries page size, orientation,
 * duplex and colour over to the print job.
 */
#include "platform/print/PrinterDevice.h"

#include "app/CZEFApp.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QPrinterInfo>

using platform::print::PrinterDevice;

TEST(PrinterDevice, APrinterNameNoPrinterHasLeavesTheDeviceAlone)
{
    PrinterDevice device;
    device.printerName = QStringLiteral("Kept");
    // Both fields are set beforehand, so a lookup that cleared or partly filled the device before
    // failing would show.
    device.pageSize = QPageSize(QPageSize::A3);

    EXPECT_FALSE(CZEFApp::GetPrinterDevice(QStringLiteral("No printer of this name"), device));
    EXPECT_FALSE(CZEFApp::GetPrinterDevice(QString(), device));

    EXPECT_EQ(device.printerName, QStringLiteral("Kept"));
    EXPECT_EQ(device.pageSize.id(), QPageSize::A3);
}

TEST(PrinterDevice, ASystemPrinterGivesItsNamesAndDefaults)
{
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (printers.isEmpty())
        GTEST_SKIP() << "the system has no printer";
    const QPrinterInfo& info = printers.constFirst();
    PrinterDevice device;

    ASSERT_TRUE(CZEFApp::GetPrinterDevice(info.printerName(), device));

    EXPECT_EQ(device.printerName, info.printerName());
    EXPECT_EQ(device.driverName, info.makeAndModel());
    EXPECT_EQ(device.portName, info.location());
    // Compares the dimensions rather than the id, since a driver may describe a standard format
    // under a name of its own.
    EXPECT_TRUE(device.pageSize.isEquivalentTo(info.defaultPageSize()));
}

TEST(PrinterDevice, APrintJobTakesTheSettings)
{
    PrinterDevice device;
    device.pageSize = QPageSize(QPageSize::A3);
    device.orientation = QPageLayout::Landscape;
    device.duplex = false;
    device.color = false;
    QPrinter printer;

    device.applyTo(printer);

    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.duplex(), QPrinter::DuplexNone);
    EXPECT_EQ(printer.colorMode(), QPrinter::GrayScale);
}
