/*
 * Carries the profile's options over unchecked and interprets the provider text only when engine()
 * is asked, so a misspelt provider shows up there as an empty result and not while reading.
 */
#include "platform/db/DbConnectionSettings.h"

#include "platform/settings/Profile.h"

std::optional<DbEngine> DbConnectionSettings::engine() const
{
    const QString p = provider.trimmed();
    // A blank provider counts as SQLite, so " sqlite " and "" give the same engine.
    if (p.isEmpty() || p.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0
        || p.compare(QLatin1String("Microsoft.JET.OLEDB.4.0"), Qt::CaseInsensitive) == 0)
        return DbEngine::SQLite;
    if (p.compare(QLatin1String("PostgreSQL"), Qt::CaseInsensitive) == 0)
        return DbEngine::PostgreSQL;
    return std::nullopt;
}

DbConnectionSettings DbConnectionSettings::fromProfile(const platform::Profile& profile,
                                                       const QString& folder)
{
    const QString options = QStringLiteral("Options");
    DbConnectionSettings s;
    // The default is the old Jet name, which engine() maps to SQLite, so a profile without the
    // entry needs no server.
    s.provider = profile.readText(options, QStringLiteral("Provider"),
                                  QStringLiteral("Microsoft.JET.OLEDB.4.0"));
    s.folder = folder;
    s.host = profile.readText(options, QStringLiteral("DbHost"), QStringLiteral("localhost"));
    s.port = profile.readInt(options, QStringLiteral("DbPort"), 5432);
    s.database = profile.readText(options, QStringLiteral("DbName"), QStringLiteral("zef"));
    s.user = profile.readText(options, QStringLiteral("DbUser"));
    s.password = profile.readText(options, QStringLiteral("DbPassword"));
    return s;
}
