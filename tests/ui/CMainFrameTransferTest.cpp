/*
 * Runs the main window's offer export against sample databases and checks the transfer file and
 * the message it leaves. The fixture starts the program in English, points the export path at a
 * temporary folder and sets a known user name, since that name begins the exported file's name.
 * Each test then builds a document and a frame on it, saves an offer or template, and calls the
 * export command while messages are captured. Two tests expect a file, and the last expects a
 * message naming the file that could not be written.
 */
#include "ui/CMainFrame.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/CZEFApp.h"
#include "app/InterfaceText.h"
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

#include <utility>

namespace {

// Stands in for the number dialog, so that saving an offer needs no user: it answers 5 and reports
// the question as accepted.
class FixedNumber : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("5");
        return true;
    }
};

// The program started in English on the sample databases, exporting into a folder of the test's.
class MainWindowTransfer : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        // Written before InitInstance so that the program starts with this language; the tests
        // compare message texts in English.
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
        ASSERT_TRUE(theApp.InitInstance());
        platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("ExportPath"), exports.path() + u'/');
        // File names below start with this value, as in User%1.txp, so it is fixed here and the
        // previous one is kept for TearDown.
        savedUser = std::exchange(g_UserName, QStringLiteral("User"));
    }
    void TearDown() override
    {
        g_UserName = savedUser;
        theApp.ExitInstance();
    }

    TestWorkingFolder folder;
    // Google Test builds a new fixture for each test, so every test starts with an empty export
    // folder, and a listing shows just its own files.
    QTemporaryDir exports;
    QString savedUser;
};

} // namespace

TEST_F(MainWindowTransfer, ATemplateIsExportedFromTheTemplatesDatabase)
{
    {
        CZEFDoc document;
        document.OnNewDocument();
        CMainFrame frame(document);
        // an offer of another customer in the offers database, then the template being worked on,
        // whose key is the first of the templates database
        COffer other;
        other.EditHeader().m_strCustomer = QStringLiteral("Another customer");
        FixedNumber number;
        ASSERT_TRUE(other.SaveOffer(number));
        // This is the document's own offer, held by reference, so the edits and the save below act
        // on what the frame exports.
        COffer& offer = *document.GetOffer();
        offer.StartNewOffer(true);
        offer.EditHeader().m_strCustomer = QStringLiteral("Template customer");
        ASSERT_TRUE(offer.SaveUnitAsTemplate());
        // Must exist before the command runs, so that its messages are collected here; they also
        // explain a failed file count below.
        platform::MessageCapture messages;
        frame.OnOfferExport();
        const QStringList files = QDir(exports.path()).entryList({QStringLiteral("*.txp")});
        ASSERT_EQ(files.size(), 1) << qPrintable(messages.texts().join(u'\n'));
        QFile file(exports.filePath(files.first()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::optional<TransferFile> exported = TransferFile::read(file.readAll());
        ASSERT_TRUE(exported);
        const TransferTable& row = exported->offer;
        // The customer tells the two databases apart: an export that looked up the template's key
        // among the offers could still write one file, but with the other customer in it.
        EXPECT_EQ(row.rows[0].values[row.columns.indexOf(QStringLiteral("CLIENTE"))].toString(),
                  QStringLiteral("Template customer"));
        EXPECT_EQ(exported->units.size(), 1);
    }
}

TEST_F(MainWindowTransfer, TheExportNamesTheFileWrittenAndANumberWithoutItsPartAfterTheYearLeavesNoDash)
{
    {
        CZEFDoc document;
        document.OnNewDocument();
        CMainFrame frame(document);
        COffer& offer = *document.GetOffer();
        offer.EditHeader().m_strCustomer = QStringLiteral("Rossi Impianti");
        FixedNumber number;
        ASSERT_TRUE(offer.SaveOffer(number));
        // an offer stored with an empty number, as the number dialog once let through
        ASSERT_TRUE(appSessions().m_dbOfferte.ExecuteSQL(QStringLiteral("UPDATE OFFERTE SET ProgrS = ? WHERE IDOFFER = ?"),
                                                         {QString(), offer.Header().m_nIdOffer}));
        // The update went straight to the table, so the offer in memory still has its old number
        // until it is loaded again.
        ASSERT_TRUE(offer.LoadOffer(offer.Header().m_nIdOffer, -1));
        // With the year 2024 the name is User2024.txp, the year followed directly by the
        // extension.
        const QString expected = QStringLiteral("User%1.txp").arg(offer.Header().m_nYear);

        platform::MessageCapture messages;
        frame.OnOfferExport();
        // Comparing the whole list also fails on a second file or a differently spelled name.
        EXPECT_EQ(QDir(exports.path()).entryList({QStringLiteral("*.txp")}), QStringList{expected});
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("Offer exported to ") + QDir::toNativeSeparators(exports.filePath(expected))});
    }
}

// The export that cannot write its file says which file: a folder that cannot be made, a file
// that cannot be written.
TEST_F(MainWindowTransfer, AnExportThatFailsNamesTheFile)
{
    {
        CZEFDoc document;
        document.OnNewDocument();
        CMainFrame frame(document);
        COffer& offer = *document.GetOffer();
        FixedNumber number;
        ASSERT_TRUE(offer.SaveOffer(number));
        // Read after the save, which gives the offer its number; both cases below expect this same
        // name.
        const QString fileName = QStringLiteral("User%1.txp").arg(offer.Header().m_strOfferNumber);
        // a plain file where the folder should be, then a folder where the file should be
        QFile blocker(exports.filePath(QStringLiteral("blocked")));
        // Opening for writing creates the empty file, and no folder can be made beneath a plain
        // file, so blocked/EXPORT is impossible.
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const struct
        {
            const char* what;
            QString folder;
        } cases[] = {
            {"the folder cannot be made", exports.filePath(QStringLiteral("blocked/EXPORT")) + u'/'},
            {"the file cannot be written", exports.filePath(QStringLiteral("taken")) + u'/'},
        };
        // Makes a directory bearing the export file's own name inside taken, so the folder exists
        // but the file cannot be opened for writing.
        ASSERT_TRUE(QDir().mkpath(exports.filePath(QStringLiteral("taken/")) + fileName));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // The frame already exists here, so the case relies on the export reading its path
            // when the command runs.
            platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("ExportPath"), c.folder);
            platform::MessageCapture messages;
            frame.OnOfferExport();
            // Fatal on a mismatch, because first() below needs a message to be present.
            ASSERT_EQ(messages.texts().size(), 1);
            const QString shown = messages.texts().first();
            EXPECT_TRUE(shown.startsWith(InterfaceText(60000))) << qPrintable(shown);
            EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(QDir(c.folder).absoluteFilePath(fileName))))
                << qPrintable(shown);
        }
    }
}
