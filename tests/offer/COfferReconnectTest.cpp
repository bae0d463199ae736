/*
 * Saves and opens offers while a PostgreSQL server is stopped or restarted between the calls, and
 * checks that work, keys and messages come out right. Two fixtures each own one server per suite
 * and give every test a new numbered database on it; the first puts offers and templates there,
 * the second only the catalogue. A test stores an offer first to get its keys, then breaks the
 * connection under the open sessions, then saves or opens again and compares. The message capture
 * has to exist before the call whose messages are checked.
 */
#include "offer/COffer.h"

#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "offer/OfferNumberPrompt.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/ScratchPostgresServer.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QAtomicInt>
#include <memory>

using platform::MessageCapture;

namespace {

// Accepts the number question at once with a fixed answer, so a first save goes through without a
// dialog.
class FixedNumber : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("41");
        return true;
    }
};

// An offers database on a PostgreSQL server of the test's own, which restarts or goes away
// between two saves of one running offer, as a sales office's server may.
class OfferReconnectTest : public testing::Test
{
protected:
    // One server serves the whole suite, so a test has to leave it usable for the next one.
    static void SetUpTestSuite() { server = std::make_unique<ScratchPostgresServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(*server);
        // The counter is static because it must outlive the fixture object: the first test gets
        // offers_0, the next offers_1, and CREATE DATABASE does not meet a name already taken on
        // the shared server.
        static QAtomicInt counter;
        settings = server->settings();
        settings.database = QStringLiteral("offers_%1").arg(counter.fetchAndAddRelaxed(1));
        // The statement runs from the postgres database, since the new one does not exist to
        // connect to yet.
        ASSERT_TRUE(server->runSql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE ") + settings.database))
            << qPrintable(server->problem());
        for (const QString& name : {QStringLiteral("offerte"), QStringLiteral("template")})
            ASSERT_TRUE(DatabaseSchema::prepare(name, settings));
        // Each data source is opened before the session that opens from it.
        ASSERT_TRUE(OpenDatabase(QStringLiteral("offerte"), g_DataSourceOfferte, settings));
        ASSERT_TRUE(OpenDatabase(QStringLiteral("template"), g_DataSourceTemplate, settings));
        ASSERT_TRUE(appSessions().m_dbOfferte.Open(g_DataSourceOfferte));
        ASSERT_TRUE(appSessions().m_dbTemplate.Open(g_DataSourceTemplate));
    }
    void TearDown() override
    {
        CloseDatabases();
        // A test may end with the server stopped, also when an assertion leaves it early, and the
        // next SetUp runs SQL on this same server.
        if (server->ready())
            server->start();
    }

    // Stops and starts the server without telling the open sessions, so their next statement meets
    // a broken connection. A failed assertion here leaves only this helper; the calling test goes
    // on.
    void restart()
    {
        ASSERT_TRUE(server->stop()) << qPrintable(server->problem());
        ASSERT_TRUE(server->start()) << qPrintable(server->problem());
    }

    // Counts over the whole table, which is enough because each test has a database to itself.
    // Columns are numbered from 1.
    int units()
    {
        CRowset rows;
        EXPECT_TRUE(appSessions().m_dbOfferte.query(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"), {}, rows));
        return rows.toLong(1);
    }

    static std::unique_ptr<ScratchPostgresServer> server;
    DbConnectionSettings settings;
    FixedNumber prompt;
};

std::unique_ptr<ScratchPostgresServer> OfferReconnectTest::server;

TEST_F(OfferReconnectTest, TheSaveAndTheOpenRecoverAfterTheServerRestarted)
{
    COffer offer;
    offer.EditUnit().m_strReference = QStringLiteral("first save");
    offer.EditLines().m_arrExtraPrices = {{QStringLiteral("crane"), Currency(100, 0)}};
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // Taken before the restart, to tell a change of the stored offer from a second offer.
    const qint32 offerKey = offer.Header().m_nIdOffer;

    offer.EditUnit().m_strReference = QStringLiteral("saved after the restart");
    restart();
    MessageCapture capture;
    // the save's own transaction meets the broken connection first, and runs again on a new one
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(offer.Header().m_nIdOffer, offerKey);
    EXPECT_EQ(units(), 1) << "the unit was changed where it stands, not stored twice";

    // The second restart makes the open start on a broken connection too, not only the save.
    restart();
    // A separate object shows what the database holds rather than what the first offer still has
    // in memory.
    COffer opened;
    ASSERT_TRUE(opened.LoadOffer(offerKey, -1)) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(opened.Unit().m_strReference, u"saved after the restart");
    EXPECT_EQ(opened.Units().m_nIdUnitRow, offer.Units().m_nIdUnitRow);
    EXPECT_EQ(opened.Lines().m_arrExtraPrices.size(), 1);
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_F(OfferReconnectTest, ASaveWhileTheServerIsAwayKeepsTheWorkAndSaysSo)
{
    COffer offer;
    offer.EditUnit().m_strReference = QStringLiteral("stored");
    ASSERT_TRUE(offer.SaveOffer(prompt));
    const qint32 offerKey = offer.Header().m_nIdOffer;
    const qint32 unitKey = offer.Units().m_nIdUnitRow;

    offer.EditUnit().m_strReference = QStringLiteral("changed during the outage");
    // With no start after it, trying again on a new connection cannot succeed either.
    ASSERT_TRUE(server->stop());
    {
        // The block ends this capture before the next one begins further down.
        MessageCapture capture;
        EXPECT_FALSE(offer.SaveOffer(prompt));
        // Exactly one message: trying again must not tell the user a second time.
        ASSERT_EQ(capture.messages().size(), 1) << qPrintable(capture.texts().join(u'\n'));
        EXPECT_TRUE(capture.texts().first().startsWith(u"The program cannot connect to the database server"))
            << qPrintable(capture.texts().first());
        // the work stays as it was, keys and all, for the next save
        EXPECT_EQ(offer.Unit().m_strReference, u"changed during the outage");
        EXPECT_EQ(offer.Header().m_nIdOffer, offerKey);
        EXPECT_EQ(offer.Units().m_nIdUnitRow, unitKey);

        // an open while the server is away leaves the unit on screen
        capture.clear();
        // Called on the offer that holds unsaved work, so a load that cleared its members before
        // reading would lose that work.
        EXPECT_FALSE(offer.LoadOffer(offerKey, -1));
        EXPECT_EQ(capture.messages().size(), 1);
        EXPECT_EQ(offer.Unit().m_strReference, u"changed during the outage");
        EXPECT_EQ(offer.Units().m_nIdUnitRow, unitKey);
    }
    ASSERT_TRUE(server->start());
    MessageCapture capture;
    // The same object saves without a reload. Its kept keys make this a change of the stored unit,
    // which is why the count below is 1 and not 2.
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    COffer opened;
    ASSERT_TRUE(opened.LoadOffer(offerKey, -1));
    EXPECT_EQ(opened.Unit().m_strReference, u"changed during the outage");
    EXPECT_EQ(units(), 1);
}

// The program on its sample databases, with the catalogue on a PostgreSQL server of its own that
// goes away while the offers stay: a unit opened while the server restarts may meet the
// catalogue's broken connection after the offers' was opened again.
class CatalogueAwayTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { server = std::make_unique<ScratchPostgresServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ZEF_REQUIRE_DATABASES(*server);
        // The program starts on the sample databases first; only then is the catalogue opened
        // again on the server, which leaves the offers where they were.
        ASSERT_TRUE(theApp.InitInstance());
        static QAtomicInt counter;
        DbConnectionSettings settings = server->settings();
        settings.database = QStringLiteral("catalogue_%1").arg(counter.fetchAndAddRelaxed(1));
        ASSERT_TRUE(server->runSql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE ") + settings.database))
            << qPrintable(server->problem());
        ASSERT_TRUE(DatabaseSchema::prepare(QStringLiteral("macchine"), settings));
        ASSERT_TRUE(OpenDatabase(QStringLiteral("macchine"), g_DataSourceMacchine, settings));
        ASSERT_TRUE(appSessions().m_dbMacchine.Open(g_DataSourceMacchine));
    }
    void TearDown() override
    {
        theApp.ExitInstance();
        if (server->ready())
            server->start();
    }

    static std::unique_ptr<ScratchPostgresServer> server;
    TestWorkingFolder folder;
    FixedNumber prompt;
};

std::unique_ptr<ScratchPostgresServer> CatalogueAwayTest::server;

TEST_F(CatalogueAwayTest, AUnitOpenedWhileTheCatalogueIsAwaySaysSoOnce)
{
    // a stored unit of sections that each read their catalogue rows
    constexpr int kModel = 4;
    // Declared outside the block because the offer that stores the unit is gone before the
    // catalogue is stopped.
    qint32 offerKey = -1;
    {
        COffer offer;
        offer.EditUnit().m_nIdModel = kModel;
        for (const int type : {SectionType::MixingChamber, SectionType::PanelFilter, SectionType::Fan, SectionType::PlateRecovery})
            ASSERT_NE(offer.CreateSection(type, -1), nullptr) << type;
        offer.RenumberSections(false);
        // Reads the catalogue while it is still up, so the first save has complete sections.
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            offer.GetSection(i)->LoadMachineData(kModel);
        ASSERT_TRUE(offer.SaveOffer(prompt));
        offerKey = offer.Header().m_nIdOffer;
    }
    // An assertion that fails in here returns from the lambda only, not from the test.
    const auto toldOnce = [](const MessageCapture& capture) {
        ASSERT_EQ(capture.messages().size(), 1) << qPrintable(capture.texts().join(u'\n'));
        EXPECT_TRUE(capture.texts().first().startsWith(u"The program cannot connect to the database server"))
            << qPrintable(capture.texts().first());
    };

    // One object goes through both outages and the recovery, so a state left by a failed open
    // would show in the last one.
    COffer opened;
    ASSERT_TRUE(server->stop());
    {
        // away before the open: the unit cannot be built, and no section speaks of its table
        MessageCapture capture;
        EXPECT_FALSE(opened.LoadOffer(offerKey, -1));
        toldOnce(capture);
    }
    ASSERT_TRUE(server->start());
    // This reads the unit but not yet its sections; stopping the server now puts the outage
    // between the two steps.
    ASSERT_TRUE(opened.LoadOffer(offerKey, -1));
    ASSERT_TRUE(server->stop());
    {
        // away between the unit's row and its sections
        MessageCapture capture;
        EXPECT_FALSE(opened.LoadUnitSections());
        toldOnce(capture);
        EXPECT_FALSE(opened.CanSaveUnit()) << "a unit opened without its catalogue is not saved over the stored one";
    }
    ASSERT_TRUE(server->start());
    MessageCapture capture;
    // The whole open is repeated, the unit first and then its sections, because the earlier
    // attempt left a unit that may not be saved.
    ASSERT_TRUE(opened.LoadOffer(offerKey, -1));
    ASSERT_TRUE(opened.LoadUnitSections());
    EXPECT_EQ(opened.GetSectionCount(), 4);
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

} // namespace
