/*
 * Builds a temporary program folder for a test and switches the process's current directory and
 * settings file to it. The constructor notes both old values, then setUp() copies the data
 * folders, provides the databases of the chosen engine and prepares them. The first step that
 * fails ends setUp() with a text, which ready() and problem() pass on. The destructor puts both
 * old values back.
 */
#include "support/TestWorkingFolder.h"

#include "app/AppDatabases.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "support/SampleDatabaseCache.h"
#include "support/SourceTree.h"
#include "support/TestDatabases.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

bool TestWorkingFolder::copyDataFolder(const QString& name)
{
    const QDir source(DataPath(QStringLiteral("/")) + name);
    QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // The target is relative, so the copy lands in whatever folder is current. QFile::copy
        // does not overwrite: copying the same folder twice fails.
        const QString target = QDir(name).filePath(source.relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

TestWorkingFolder::TestWorkingFolder(DbEngine engine)
    : m_engine(engine),
      m_previousDirectory(QDir::currentPath()),
      m_previousProfile(platform::profile().fileName())
{
    m_problem = setUp();
    m_ready = m_problem.isEmpty();
}

QString TestWorkingFolder::setUp()
{
    if (!m_folder.isValid())
        return (QStringLiteral("No temporary folder for the program folder"));
    // The directory is switched before the data folders are copied, because copyDataFolder()
    // writes to relative paths.
    QDir::setCurrent(m_folder.path());
    platform::useProfileFile(m_folder.filePath(QStringLiteral("ZEF.ini")));

    for (const char* folder : {"database", "WordDoc"}) {
        if (!copyDataFolder(QString::fromLatin1(folder)))
            return QStringLiteral("Cannot copy data/%1 into the program folder").arg(QString::fromLatin1(folder));
    }

    if (m_engine == DbEngine::PostgreSQL) {
        QString problem;
        const QString samples = SamplePostgresTemplate(&problem);
        if (samples.isEmpty())
            return problem;
        m_server = std::make_unique<TestDatabases>(m_engine, samples);
        if (!m_server->ready())
            return (m_server->problem());
        m_server->writeProfile(platform::profile());
    }
    if (m_engine == DbEngine::SQLite) {
        for (const QString& name : DatabaseSchema::databaseNames()) {
            if (!CopySampleDatabase(name, DatabaseSettings(platform::profile(), name).folder))
                return QStringLiteral("Cannot copy the sample database ") + name;
        }
    }
    platform::MessageCapture capture;
    if (!PrepareDatabases(platform::profile()))
        return (QStringLiteral("Cannot prepare the sample databases: ") + capture.texts().join(u'\n'));
    return QString();
}

TestWorkingFolder::~TestWorkingFolder()
{
    // This runs before the members are destroyed, so the process has left the temporary folder
    // when QTemporaryDir removes it.
    QDir::setCurrent(m_previousDirectory);
    platform::useProfileFile(m_previousProfile);
}
