#pragma once

#include "platform/db/DbConnectionSettings.h"

#include <QString>
#include <QTemporaryDir>

// A PostgreSQL server of one test program's own, which its tests may stop and start: a cluster
// made by initdb in a temporary folder, reached only through its socket in that folder (no TCP
// port at all), so that stopping it disturbs no other test program. It runs without fsync; the
// superuser "postgres" logs in without a password. It is stopped and removed when the object goes.
// As root the server runs as the system user "postgres", as PostgreSQL refuses to run as root.
class ScratchPostgresServer
{
public:
    ScratchPostgresServer();
    ~ScratchPostgresServer();
    ScratchPostgresServer(const ScratchPostgresServer&) = delete;
    ScratchPostgresServer& operator=(const ScratchPostgresServer&) = delete;

    // false when the server could not be made or started; problem() says why
    bool ready() const { return m_ready; }
    const QString& problem() const { return m_problem; }

    // A fast shutdown, which ends every session, and a start; each waits until it is done.
    bool stop();
    bool start();

    // The provider and server values for the program, as the superuser, on database "postgres".
    DbConnectionSettings settings() const;
    // Runs SQL statements as the superuser on a database of the server (through psql); false
    // with problem() set when one fails.
    bool runSql(const QString& database, const QString& sql);

private:
    bool runTool(const QString& tool, const QStringList& arguments);

    QTemporaryDir m_folder;
    QString m_binaries;
    bool m_ready = false;
    QString m_problem;
};
