#pragma once

#include <QString>
#include <optional>

namespace platform {
class Profile;
}

enum class DbEngine { SQLite, PostgreSQL };

// Where the program's six databases live. With SQLite each is the file "<name>.db" in a folder;
// with PostgreSQL all six are schemas named after them in one database of a server.
struct DbConnectionSettings
{
    // Options\Provider: empty, "SQLite" or the old "Microsoft.JET.OLEDB.4.0" mean SQLite,
    // "PostgreSQL" means PostgreSQL (any case)
    QString provider;
    QString folder;  // SQLite: the folder of the database files

    // PostgreSQL server: Options\DbHost (a host name, or the folder of a local socket),
    // DbPort, DbName, DbUser and DbPassword. The password is never logged or shown.
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;

    // the engine that the provider names; none for a provider this program does not know
    std::optional<DbEngine> engine() const;

    // the provider and server settings of the profile, with the given folder for SQLite files
    static DbConnectionSettings fromProfile(const platform::Profile& profile, const QString& folder);
};
