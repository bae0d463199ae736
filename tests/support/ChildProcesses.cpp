/*
 * Lets a test start its own program again as child processes and gives those children their
 * databases. The parent passes a target through an environment variable, and a child that has read
 * it can open the databases with OpenChildDatabases.
 */
#include "support/ChildProcesses.h"

#include "app/AppDatabases.h"
#include "platform/db/CDataSource.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcessEnvironment>

bool OpenChildDatabases(const QString& engine, const QString& location)
{
    DbConnectionSettings settings;
    if (engine == u"PostgreSQL") {
        settings = TestDatabases::serverSettings();
        settings.database = location;
    } else {
        settings.provider = QStringLiteral("SQLite");
        settings.folder = location;
    }
    // Both data sources must be open before the sessions that use them; the chain stops at the
    // first failure.
    return OpenDatabase(QStringLiteral("offerte"), g_DataSourceOfferte, settings)
        && OpenDatabase(QStringLiteral("template"), g_DataSourceTemplate, settings)
        && appSessions().m_dbOfferte.Open(g_DataSourceOfferte) && appSessions().m_dbTemplate.Open(g_DataSourceTemplate);
}

// The parts of the target must not contain "|" themselves, or the child could not split them
// correctly. The caller has to keep the returned pointer until the child ends, because destroying
// a QProcess kills it.
std::unique_ptr<QProcess> StartChild(const char* variable, const QStringList& target, const char* test)
{
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable), target.join(u'|'));
    // the child runs the one test it is named, whichever shard of the program its parent is
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    child->setProcessEnvironment(environment);
    child->setProcessChannelMode(QProcess::MergedChannels);
    child->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + QLatin1String(test)});
    return child;
}

void RunTwoChildren(const char* variable, const QStringList& target, const char* test)
{
    // Both children start before the first wait, so they run at the same time.
    const std::unique_ptr<QProcess> children[] = {StartChild(variable, target, test), StartChild(variable, target, test)};
    for (const auto& child : children) {
        ASSERT_TRUE(child->waitForFinished(300000));
        EXPECT_EQ(child->exitCode(), 0) << child->readAll().constData();
    }
}
