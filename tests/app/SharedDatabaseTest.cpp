/*
 * Starts the program against a PostgreSQL server and checks what happens with a current database,
 * an older one, a refused login and a server that is down. The server is created and prepared once
 * for the whole suite, while the profile settings are written again before each test. Any test
 * that stops the server or alters its tables therefore affects the later ones unless the change is
 * undone. Messages are captured or answered by a handler, so that no start waits for a user.
 */
#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/settings/Profile.h"
#include "support/ScratchPostgresServer.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <memory>

using platform::MessageCapture;

namespace {

const QString kOptions = QStringLiteral("Options");

// An office's shared database on a PostgreSQL server of the test's own: prepared by its owner
// ("postgres"), used by "clerk", a role that may read and write the tables and nothing more.
class SharedDatabaseTest : public testing::Test
{
protected:
    // Runs once, before the first test. A failure is only noted in problem, or left with the
    // server object, and SetUp turns it into the outcome of each test.
    static void SetUpTestSuite()
    {
        server = std::make_unique<ScratchPostgresServer>();
        if (!server->ready())
            return;
        DbConnectionSettings owner = server->settings();
        owner.database = QStringLiteral("zef");
        // Sent to the "postgres" database, because "zef" does not exist yet and a statement needs
        // a database to connect to.
        if (!server->runSql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE zef"))) {
            problem = server->problem();
            return;
        }
        // Collects the messages that prepare shows, so that their texts can become part of the
        // reason in problem.
        MessageCapture capture;
        for (const QString& name : DatabaseSchema::databaseNames()) {
            if (!DatabaseSchema::prepare(name, owner)) {
                problem = QStringLiteral("Cannot prepare %1: %2").arg(name, capture.texts().join(u'\n'));
                return;
            }
        }
        // the rights of docs/shared-database.md: USAGE on the schemas, the four on their tables,
        // USAGE on their sequences
        QString grants = QStringLiteral("CREATE ROLE clerk LOGIN;");
        // Each of the program's databases is a schema of the same name inside "zef", so the grants
        // are repeated for each of them.
        for (const QString& name : DatabaseSchema::databaseNames()) {
            grants += QStringLiteral("GRANT USAGE ON SCHEMA %1 TO clerk;"
                                     "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %1 TO clerk;"
                                     "GRANT USAGE ON ALL SEQUENCES IN SCHEMA %1 TO clerk;")
                          .arg(name);
        }
        // Has to come after the schemas are prepared: in PostgreSQL, ON ALL TABLES and ON ALL
        // SEQUENCES reach only what exists at that moment.
        if (!server->runSql(QStringLiteral("zef"), grants))
            problem = server->problem();
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        // Picks the first reason that applies: the server, then the working folder, then the
        // preparation. An empty text means that the test can run.
        const QString why = !server->ready() ? server->problem() : !folder.ready() ? folder.problem() : problem;
        if (!why.isEmpty()) {
            // On the CI machine a missing server is a failure, elsewhere the test is skipped. Both
            // macros return, so the profile is left alone in either case.
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                FAIL() << qPrintable(why);
            GTEST_SKIP() << qPrintable(why);
        }
        const DbConnectionSettings s = server->settings();
        platform::Profile& profile = platform::profile();
        profile.writeText(kOptions, QStringLiteral("Provider"), QStringLiteral("PostgreSQL"));
        profile.writeText(kOptions, QStringLiteral("DbHost"), s.host);
        profile.writeInt(kOptions, QStringLiteral("DbPort"), s.port);
        profile.writeText(kOptions, QStringLiteral("DbName"), QStringLiteral("zef"));
        // The starts in these tests log in as the limited role, not as the owner who prepared the
        // schemas. A test that needs another login overwrites this before it calls InitInstance.
        profile.writeText(kOptions, QStringLiteral("DbUser"), QStringLiteral("clerk"));
    }
    // Runs after a skipped test too, hence the check for a ready server. The program is closed
    // first; then the server is started, in case the test left it stopped, so that the next test
    // finds it running.
    void TearDown() override
    {
        theApp.ExitInstance();
        if (server->ready())
            server->start();
    }

    // Static, so that one server and one preparation serve all tests of the suite; folder below is
    // new for each test.
    static std::unique_ptr<ScratchPostgresServer> server;
    static QString problem;
    TestWorkingFolder folder;
};

std::unique_ptr<ScratchPostgresServer> SharedDatabaseTest::server;
QString SharedDatabaseTest::problem;

TEST_F(SharedDatabaseTest, ARoleThatMayOnlyReadAndWriteTablesPreparesAndStartsOnACurrentDatabase)
{
    MessageCapture capture;
    // what run.sh runs before it starts the program
    QStringList created;
    ASSERT_TRUE(PrepareDatabases(platform::profile(), &created)) << qPrintable(capture.texts().join(u'\n'));
    // Nothing may be created here: the owner has prepared every schema already, and the role has
    // no right to create any.
    EXPECT_TRUE(created.isEmpty());
    ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    // and the role writes offers, its keys from the identity columns
    EXPECT_GT(theApp.m_dbOfferte.InsertAndGetNewId(QStringLiteral("INSERT INTO OFFERTE (ANNO, ProgrS) VALUES (?, ?)"),
                                                   QStringLiteral("OFFERTE"), QStringLiteral("IDOFFER"),
                                                   {2026, QStringLiteral("clerk's")}),
              0);
    // Checked again after the insert, since a refused right would show up as a message only now.
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_F(SharedDatabaseTest, AnOlderDatabaseTellsTheRoleWhatToAskTheOwner)
{
    const QStringList scripts = DatabaseSchema::scripts(QStringLiteral("offerte"));
    // Takes the file name from the path and then the number before its first dash: a script ending
    // in "/012-name.sql" would give "012-name.sql" and 12.
    const QString last = scripts.last().section(u'/', -1);
    const int lastNumber = last.section(u'-', 0, 0).toInt();
    // the database forgets its last script, as one of the program before would
    const auto rename = [&](const QString& from, const QString& to, int version) {
        return server->runSql(QStringLiteral("zef"),
                              QStringLiteral("UPDATE offerte.schema_scripts SET script = '%1', version = %2 "
                                             "WHERE script = '%3'")
                                  .arg(to)
                                  .arg(version)
                                  .arg(from));
    };
    // The row is kept under another name and with version 0, so neither its name nor its number
    // speaks for the last script any more.
    ASSERT_TRUE(rename(last, QStringLiteral("forgotten"), 0));
    MessageCapture capture;
    const bool prepared = PrepareDatabases(platform::profile());
    // Put back before anything is checked. The database is shared by the suite, and a failed
    // ASSERT further down would otherwise leave it one script behind for the other tests.
    ASSERT_TRUE(rename(QStringLiteral("forgotten"), last, lastNumber));
    EXPECT_FALSE(prepared);
    ASSERT_EQ(capture.messages().size(), 1) << qPrintable(capture.texts().join(u'\n'));
    const QString text = capture.texts().first();
    EXPECT_TRUE(text.contains(QStringLiteral("\"offerte\" in \"zef\"")));
    // The version the message has to report is the number of the last script but one, because the
    // newest was hidden above.
    const int before = scripts[scripts.size() - 2].section(u'/', -1).section(u'-', 0, 0).toInt();
    EXPECT_TRUE(text.contains(QStringLiteral("is at version %1; this program needs version %2").arg(before).arg(lastNumber)))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("role \"postgres\""))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("zef --prepare-databases")));
}

TEST_F(SharedDatabaseTest, AServerThatRefusesTheLoginIsOneMessageWithRetryAndCancel)
{
    // No role of this name is created in the preparation, so the server itself turns the login
    // down.
    platform::profile().writeText(kOptions, QStringLiteral("DbUser"), QStringLiteral("nobody"));
    platform::profile().writeText(kOptions, QStringLiteral("DbPassword"), QStringLiteral("s3cret-word"));
    MessageCapture capture;
    // The answer is queued beforehand, because InitInstance asks for it while it runs. Cancel
    // makes the start give up and return false.
    capture.answerNext(platform::MessageAnswer::Cancel);
    EXPECT_FALSE(theApp.InitInstance());
    // One message in total, although the program has several databases on that server.
    ASSERT_EQ(capture.messages().size(), 1) << qPrintable(capture.texts().join(u'\n'));
    const platform::Message& message = capture.messages().first();
    EXPECT_EQ(message.buttons, platform::MessageButtons::RetryCancel);
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("The program cannot connect to the database server %1:%2 "
                                                       "(database \"zef\", user \"nobody\"):")
                                            .arg(server->settings().host)
                                            .arg(server->settings().port)))
        << qPrintable(message.text);
    // the reason, as the server gives it, and the settings to change
    EXPECT_TRUE(message.text.contains(u"\"nobody\" does not exist")) << qPrintable(message.text);
    EXPECT_TRUE(message.text.contains(QStringLiteral("DbHost, DbPort, DbName, DbUser and DbPassword in the section "
                                                     "[Options] of %1")
                                          .arg(platform::profile().fileName())))
        << qPrintable(message.text);
    // The message names the password's setting but must not show the password itself.
    EXPECT_FALSE(message.text.contains(u"s3cret-word"));

    // the language database is on that server: the program brings the words of the language
    platform::profile().writeText(kOptions, QStringLiteral("Language"), QStringLiteral("Italiano"));
    // Drops the English message, so that the count and the first text below belong to the second
    // start alone.
    capture.clear();
    capture.answerNext(platform::MessageAnswer::Cancel);
    // as at the program's start, no texts of an earlier start's language database
    const platform::TextLookup earlierTexts = platform::setTextLookup(nullptr);
    EXPECT_FALSE(theApp.InitInstance());
    // Restored before the checks, because a failed ASSERT would leave the function with the lookup
    // still removed.
    platform::setTextLookup(earlierTexts);
    ASSERT_EQ(capture.messages().size(), 1);
    EXPECT_TRUE(capture.texts().first().startsWith(u"Il programma non riesce a collegarsi al server di database"))
        << qPrintable(capture.texts().first());
    EXPECT_TRUE(capture.texts().first().contains(u"nella sezione [Options] di")) << qPrintable(capture.texts().first());
}

TEST_F(SharedDatabaseTest, RetryStartsTheProgramOnceTheServerIsBack)
{
    ASSERT_TRUE(server->stop());
    int asked = 0;
    // The handler stands in for the user: it brings the server back while the question is open and
    // then answers Retry, so the next attempt can connect.
    const platform::MessageHandler previous = platform::setMessageHandler([&](const platform::Message& message) {
        ++asked;
        EXPECT_EQ(message.buttons, platform::MessageButtons::RetryCancel);
        EXPECT_TRUE(server->start());
        return platform::MessageAnswer::Retry;
    });
    const bool started = theApp.InitInstance();
    // The handler refers to the local variable asked, so it has to be replaced before this
    // function ends.
    platform::setMessageHandler(previous);
    EXPECT_TRUE(started);
    // A single question shows that the first retry was enough and that the start did not ask again
    // for each database.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(theApp.m_dbOfferte.isOpen());
}

} // namespace
