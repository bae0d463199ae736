#pragma once

#include "platform/db/DbConnectionSettings.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace platform {
class Profile;
}

// Databases of one test: a temporary folder of SQLite files, or a PostgreSQL database of its own
// on the test server, dropped again when the object goes. The server is the one that ./test.sh
// starts: ZEF_TEST_PGHOST (default the local socket folder /var/run/postgresql), ZEF_TEST_PGPORT (default 5439, the test cluster),
// ZEF_TEST_PGUSER (default the login name) and ZEF_TEST_PGPASSWORD.
class TestDatabases
{
public:
    // On PostgreSQL, `copyOf` names a database of the server to start from (its files are copied,
    // which is far quicker than running the scripts that made it again); empty for an empty one.
    explicit TestDatabases(DbEngine engine, const QString& copyOf = QString());
    ~TestDatabases();
    TestDatabases(const TestDatabases&) = delete;
    TestDatabases& operator=(const TestDatabases&) = delete;

    // false when the databases could not be made; problem() says why
    bool ready() const { return m_ready; }
    const QString& problem() const { return m_problem; }

    DbEngine engine() const { return m_settings.engine().value_or(DbEngine::SQLite); }
    const DbConnectionSettings& settings() const { return m_settings; }

    // Marks the databases as unusable for the reason given.
    void fail(const QString& problem)
    {
        m_ready = false;
        m_problem = problem;
    }

    // Creates the empty database `name` (an SQLite file, or a PostgreSQL schema).
    bool createDatabase(const QString& name);
    // Builds the program's six databases with their sample content, as run.sh does.
    bool prepareSampleDatabases();

    // Points the profile at these databases, as the program finds its own: Options\Provider
    // and the server values, and Path\SharedMDBPathNew.
    void writeProfile(platform::Profile& profile) const;

    // The test server's settings, with no database chosen.
    static DbConnectionSettings serverSettings();
    static QString engineName(DbEngine engine);

private:
    bool runOnServer(const QString& database, const QString& sql);

    DbConnectionSettings m_settings;
    std::unique_ptr<QTemporaryDir> m_folder;
    bool m_ready = false;
    QString m_problem;
};

// In a test fixture's SetUp: skips the test when its PostgreSQL server is not there, or fails it
// under CI (CI=true), where every test must run.
#define ZEF_REQUIRE_DATABASES(databases)                                                     \
    do {                                                                                     \
        if (!(databases).ready()) {                                                          \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                         \
                FAIL() << qPrintable((databases).problem());                                 \
            GTEST_SKIP() << qPrintable((databases).problem());                               \
        }                                                                                    \
    } while (false)
