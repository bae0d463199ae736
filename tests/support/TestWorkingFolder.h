#pragma once

#include "platform/db/DbConnectionSettings.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class TestDatabases;

// A program folder of one test, the current directory while the object lives: a settings file
// of its own (platform::profile()), the fan library's data in ./database, the paragraph
// documents of the Word specification in ./WordDoc, and the sample
// databases as `zef --prepare-databases` makes them, but without the sample unit templates
// (SampleTemplates::Add): SQLite files in ./archivi/ and ./TEMPLATE/, or the schemas of a
// PostgreSQL database of the test's own, named in the settings. The current
// directory and the settings file are restored afterwards.
class TestWorkingFolder
{
public:
    explicit TestWorkingFolder(DbEngine engine = DbEngine::SQLite);
    ~TestWorkingFolder();
    TestWorkingFolder(const TestWorkingFolder&) = delete;
    TestWorkingFolder& operator=(const TestWorkingFolder&) = delete;

    // false when the folder could not be made; problem() says why
    bool ready() const { return m_ready; }
    const QString& problem() const { return m_problem; }

    DbEngine engine() const { return m_engine; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }
    // Copies a folder of data/ into it, as run.sh does (the section symbols of "DWG", ...).
    static bool copyDataFolder(const QString& name);

private:
    // makes the folder; the problem, or an empty text
    QString setUp();

    DbEngine m_engine;
    QTemporaryDir m_folder;
    std::unique_ptr<TestDatabases> m_server;
    QString m_previousDirectory;
    QString m_previousProfile;
    bool m_ready = false;
    QString m_problem;
};
