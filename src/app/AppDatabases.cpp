/*
 * Holds the application's data sources and sessions, and checks, creates, upgrades and closes its
 * databases. DatabaseSettings turns the profile into the connection settings that the server
 * check, the creation and the upgrade all use. PrepareDatabases asks for the server first and then
 * prepares one database after the other. UpgradeDatabases works through a source and a session of
 * its own for each database and leaves the global ones alone. CloseDatabases works on the global
 * ones, sessions before sources.
 */
#include "app/AppDatabases.h"

#include "app/InterfaceLanguage.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/db/DbError.h"
#include "platform/db/ErrorReporting.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/settings/Profile.h"

#include <QFileInfo>
#include <QScopeGuard>

CDataSource g_DataSourceMacchine;
CDataSource g_DataSourceOfferte;
CDataSource g_DataSourcePrezzi;
CDataSource g_DataSourceLanguage;
CDataSource g_DataSourceTemplate;

AppSessions& appSessions()
{
    // Built on the first call; later calls return the same object.
    static AppSessions sessions;
    return sessions;
}

void CloseDatabases()
{
    AppSessions& s = appSessions();
    // Sessions run on the data sources, so they are closed before them. The casts give the braced
    // list one common pointer type.
    for (CDBCmdBase* session : {static_cast<CDBCmdBase*>(&s.m_dbMacchine), static_cast<CDBCmdBase*>(&s.m_dbPrezzi),
                                static_cast<CDBCmdBase*>(&s.m_dbOfferte), static_cast<CDBCmdBase*>(&s.m_dbTemplate),
                                static_cast<CDBCmdBase*>(&s.m_dbLanguage), static_cast<CDBCmdBase*>(&s.m_dbGlossario)})
        session->close();
    for (CDataSource* source : {&g_DataSourceMacchine, &g_DataSourcePrezzi, &g_DataSourceOfferte,
                                &g_DataSourceLanguage, &g_DataSourceTemplate})
        source->close();
}

DbConnectionSettings DatabaseSettings(const platform::Profile& profile, const QString& database)
{
    // Only the name "template" leads to the templates folder; the other databases share one
    // folder.
    const QString folder = database == QLatin1String("template")
        ? TemplatesFolder(profile)
        : profile.readText(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"), QStringLiteral("./archivi/"));
    return DbConnectionSettings::fromProfile(profile, folder);
}

QString TemplatesFolder(const platform::Profile& profile)
{
    return profile.readText(QStringLiteral("Path"), QStringLiteral("TemplatePath"), QStringLiteral("./TEMPLATE/"));
}

namespace {

// The texts of the message of a server that cannot be reached at start-up, in the sample
// languages: the language database is on that server.
QString TextWithoutDatabase(int textNumber, const QString& language)
{
    // One row per message number, with its %1 to %3 placeholders still to be filled in by the code
    // that shows the text.
    struct Text
    {
        int number;
        const char* italian;
        const char* finnish;
    };
    static const Text texts[] = {
        {908201, "Il programma non riesce a collegarsi al server di database %1 (database \"%2\", utente \"%3\"):",
         "Ohjelma ei saa yhteyttä tietokantapalvelimeen %1 (tietokanta \"%2\", käyttäjä \"%3\"):"},
        {908203, "Le impostazioni sono DbHost, DbPort, DbName, DbUser e DbPassword nella sezione [Options] di %1; "
                 "la password può stare invece in ~/.pgpass.",
         "Asetukset ovat DbHost, DbPort, DbName, DbUser ja DbPassword tiedoston %1 osassa [Options]; "
         "salasana voi olla myös tiedostossa ~/.pgpass."},
    };
    // The profile's language name is resolved to a locale first, so the comparison does not depend
    // on how the name is written in this table.
    const QLocale::Language spoken = InterfaceLocale(language).language();
    for (const Text& text : texts) {
        if (text.number == textNumber && spoken == QLocale::Italian)
            return QString::fromUtf8(text.italian);
        if (text.number == textNumber && spoken == QLocale::Finnish)
            return QString::fromUtf8(text.finnish);
    }
    // Other numbers and other languages get an empty string.
    return QString();
}

} // namespace

bool ReachDatabaseServer(const platform::Profile& profile, bool offerRetry)
{
    // One database stands for the whole server here. The settings are read once, so Retry tries
    // the same values again even if the profile has been edited meanwhile.
    const DbConnectionSettings settings = DatabaseSettings(profile, QStringLiteral("offerte"));
    const QString language = profile.readText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
    // texts of the language database once it is open; before, the program's own
    const platform::TextLookup databaseTexts = platform::setTextLookup(nullptr);
    // Wraps the lookup that was in force: its text wins, and one that is empty or only blanks
    // counts as missing and falls back to the built-in texts.
    platform::setTextLookup([&](int textNumber) {
        const QString text = databaseTexts ? databaseTexts(textNumber) : QString();
        return text.trimmed().isEmpty() ? TextWithoutDatabase(textNumber, language) : text;
    });
    // The lookup above refers to local variables, so it must be gone before they are. Declared
    // after them, the guard runs first on every way out.
    const auto restoreTexts = qScopeGuard([&] { platform::setTextLookup(databaseTexts); });
    DbError error;
    while (!CDataSource::reachServer(settings, &error)) {
        const QString text = UnreachableServerText(settings, error) + QStringLiteral("\n\n")
            + platform::uiText(908203, QStringLiteral("The settings are DbHost, DbPort, DbName, DbUser and DbPassword "
                                                      "in the section [Options] of %1; the password may instead "
                                                      "stand in ~/.pgpass."))
                  .arg(profile.fileName());
        const platform::MessageAnswer answer = platform::showMessage(
            text, QString(), offerRetry ? platform::MessageButtons::RetryCancel : platform::MessageButtons::Ok,
            platform::MessageIcon::Error);
        // With only the Ok button offered, the first failure ends here after one message.
        if (answer != platform::MessageAnswer::Retry)
            return false;
        // Clears the reason of the failed attempt so that the next message cannot carry it over.
        error = DbError();
    }
    return true;
}

bool PrepareDatabases(const platform::Profile& profile, QStringList* created)
{
    // Asked once before the loop, so that an unreachable server does not first show up as the
    // failure of a single database.
    if (!ReachDatabaseServer(profile, false))
        return false;
    for (const QString& database : DatabaseSchema::databaseNames()) {
        bool isNew = false;
        // Stops at the first failure; databases already prepared stay, and the new ones among them
        // are already in created.
        if (!DatabaseSchema::prepare(database, DatabaseSettings(profile, database), &isNew))
            return false;
        if (isNew && created)
            created->append(database);
    }
    return true;
}

DatabaseUpgrade UpgradeDatabases(const platform::Profile& profile)
{
    DatabaseUpgrade result = DatabaseUpgrade::Done;
    for (const QString& database : DatabaseSchema::databaseNames()) {
        const DbConnectionSettings settings = DatabaseSettings(profile, database);
        // Only SQLite databases can be looked for as files. A missing one is skipped before the
        // open and does not change the result; with another engine the open itself has to tell.
        if (settings.engine() == DbEngine::SQLite
            && !QFileInfo::exists(CDataSource::filePath(database, settings.folder)))
            continue;
        // Fresh for each database; the session is declared after its source and so is destroyed
        // before it.
        CDataSource source;
        CDBCmdBase session;
        if (!source.open(database, settings) || !session.Open(source)) {
            // Remembered while the loop goes on: a later database that succeeds does not set the
            // result back to Done.
            result = DatabaseUpgrade::CannotRun;
            continue;
        }
        // a database that is up to date is only read: users of a shared server need not have
        // the right to change its tables
        const QStringList scripts = DatabaseSchema::scripts(database);
        // The pending list only decides whether anything has to run; runScripts receives the full
        // list. A failure returns at once and takes precedence over an earlier CannotRun, leaving
        // the databases further down the list untouched.
        if (!DatabaseSchema::pendingScripts(session, scripts).isEmpty()
            && !DatabaseSchema::runScripts(session, scripts))
            return DatabaseUpgrade::Failed;
    }
    return result;
}
