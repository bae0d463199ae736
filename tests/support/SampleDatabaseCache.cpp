/*
 * Builds the sample databases at first use and keeps them for the rest of the process: SQLite
 * files in a temporary folder to copy from, and one PostgreSQL database whose name is handed out.
 */
#include "support/SampleDatabaseCache.h"

#include "platform/db/CDataSource.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/db/DbConnectionSettings.h"
#include "platform/db/IdleConnections.h"
#include "support/TestDatabases.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

bool CopySampleDatabase(const QString& name, const QString& folder)
{
    // Lives until the process ends and then removes the folder with the originals.
    static const QTemporaryDir made;
    if (!made.isValid())
        return false;
    const QString original = CDataSource::filePath(name, made.path());
    // The file itself marks what is already made, so each name is prepared on its first request
    // only.
    if (!QFileInfo::exists(original)) {
        DbConnectionSettings settings;
        settings.provider = QStringLiteral("SQLite");
        settings.folder = made.path();
        if (!DatabaseSchema::prepare(name, settings))
            return false;
    }
    const QString copy = CDataSource::filePath(name, folder);
    // A copy already in the folder is left as it is, with whatever a test has written to it.
    return QFileInfo::exists(copy) || (QDir().mkpath(folder) && QFile::copy(original, copy));
}

namespace {

TestDatabases* postgresTemplate = nullptr;

void dropPostgresTemplate()
{
    delete postgresTemplate;
    postgresTemplate = nullptr;
}

} // namespace

QString SamplePostgresTemplate(QString* problem)
{
    if (!postgresTemplate) {
        postgresTemplate = new TestDatabases(DbEngine::PostgreSQL);
        // dropped while the database drivers are still there
        qAddPostRoutine(dropPostgresTemplate);
        if (postgresTemplate->ready() && !postgresTemplate->prepareSampleDatabases())
            postgresTemplate->fail(QStringLiteral("Cannot prepare the sample databases on the PostgreSQL test server"));
        // a database is copied only while nobody is connected to it
        IdleConnections::closeAll();
    }
    // A failed attempt keeps its object too, so later calls report the same problem without trying
    // the server again.
    if (!postgresTemplate->ready()) {
        *problem = postgresTemplate->problem();
        return QString();
    }
    return postgresTemplate->settings().database;
}
