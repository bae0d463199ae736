#include "ui/CMainFrame.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/CZEFApp.h"
#include "offer/CZEFDoc.h"
#include "offer/COffer.h"
#include "offer/OfferNumberPrompt.h"
#include "offer/TransferFile.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class FixedNumber : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("5");
        return true;
    }
};

} // namespace

TEST(MainWindowTransfer, ATemplateIsExportedFromTheTemplatesDatabase)
{
    TestWorkingFolder folder;
    ZEF_REQUIRE_DATABASES(folder);
    platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
    ASSERT_TRUE(theApp.InitInstance());
    QTemporaryDir exports;
    platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("ExportPath"), exports.path() + u'/');
    {
        CZEFDoc document;
        document.OnNewDocument();
        CMainFrame frame(document);
        // an offer of another customer in the offers database, then the template being worked on,
        // whose key is the first of the templates database
        COffer other;
        other.m_strCustomer = QStringLiteral("Another customer");
        FixedNumber number;
        ASSERT_TRUE(other.SaveOffer(number));
        COffer& offer = *document.GetOffer();
        offer.StartNewOffer(true);
        offer.m_strCustomer = QStringLiteral("Template customer");
        ASSERT_TRUE(offer.SaveUnitAsTemplate());
        platform::MessageCapture messages;
        frame.OnOfferExport();
        const QStringList files = QDir(exports.path()).entryList({QStringLiteral("*.txp")});
        ASSERT_EQ(files.size(), 1) << qPrintable(messages.texts().join(u'\n'));
        QFile file(exports.filePath(files.first()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::optional<TransferFile> exported = TransferFile::read(file.readAll());
        ASSERT_TRUE(exported);
        const TransferTable& row = exported->offer;
        EXPECT_EQ(row.rows[0].values[row.columns.indexOf(QStringLiteral("CLIENTE"))].toString(),
                  QStringLiteral("Template customer"));
        EXPECT_EQ(exported->units.size(), 1);
    }
    theApp.ExitInstance();
}
