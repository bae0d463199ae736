#pragma once

#include "platform/db/DbConnectionSettings.h"

#include <QString>

struct DbError;

// An opened data source: one of the program's databases, known to exist and to be readable.
// Sessions (CDBCmdBase) open their own connections on it. The six databases are "macchine",
// "offerte", "prezzi", "language", "glossario" and "template".
class CDataSource
{
public:
    // Opens database `name` where the settings say: SQLite: the file "<folder>/<name>.db", which
    // must exist (nothing is created); PostgreSQL: the schema `name` of the server's database.
    // False with the error when it cannot be opened; the object is then closed.
    bool open(const QString& name, const DbConnectionSettings& settings, DbError* error = nullptr);
    // Opens database `name`, creating it first when it does not exist: an empty SQLite file (and
    // its folder), or the PostgreSQL schema (which needs the right to create schemas).
    bool create(const QString& name, const DbConnectionSettings& settings, DbError* error = nullptr);
    void close();
    bool isOpen() const { return m_open; }

    const QString& name() const { return m_name; }
    DbEngine engine() const { return m_engine; }
    const DbConnectionSettings& settings() const { return m_settings; }
    // SQLite: the database file
    QString filePath() const;
    // SQLite: the file of database `name` in a folder
    static QString filePath(const QString& name, const QString& folder);

    // Whether the PostgreSQL server of the settings takes a connection to their database (no
    // schema looked at); false with the reason. SQLite needs no server: true.
    static bool reachServer(const DbConnectionSettings& settings, DbError* error);

    // Adds and opens a Qt SQL connection of that name on this data source, positioned on the
    // database's schema. False with the error (the connection is then removed again).
    bool connect(const QString& connectionName, DbError* error) const;
    // The name of an open Qt SQL connection on this data source for a session: on PostgreSQL one
    // that an earlier session gave back when there is one, else a new one. Empty with the error
    // when none can be opened.
    QString takeConnection(DbError* error) const;
    // A session is done with the connection: on PostgreSQL a `reusable` one (no transaction open,
    // not broken) is kept open for the next session; otherwise it closes.
    void giveBackConnection(const QString& connectionName, bool reusable) const;

private:
    // what a kept connection must match to serve this data source
    QString connectionKey() const;
    bool connectAs(const QString& connectionName, DbError* error, bool createSchema) const;
    // whether the SQLite file opens and is a database
    bool probeFile(DbError* error) const;

    bool m_open = false;
    QString m_name;
    DbEngine m_engine = DbEngine::SQLite;
    DbConnectionSettings m_settings;
};

// The one operation that opens "database <name>" for every part of the program: opens the
// data source and shows the failure (DumpOleDbErrors) when it cannot.
bool OpenDatabase(const QString& name, CDataSource& target, const DbConnectionSettings& settings);

// Opens the data source of a database file named as the old program named it (".../macchine.mdb"
// opens database "macchine" in that folder). An empty provider means the profile's
// Options\Provider. The password protected the old database files; SQLite files and PostgreSQL
// schemas carry none, so it is accepted and not checked. Failures are shown (DumpOleDbErrors).
bool OpenAccessDataSource(const QString& filePath, CDataSource& target, const QString& provider,
                          const QString& password);
