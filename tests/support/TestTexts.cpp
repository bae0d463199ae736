/*
 * Overwrites texts in one language's table of the test's databases, under `archivi` in the working
 * folder, then has both global languages reload.
 */
#include "support/TestTexts.h"

#include "app/CLanguage.h"
#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"
#include "platform/settings/Profile.h"

#include <QDir>

bool ReplaceTexts(const TestWorkingFolder& folder, const QString& language,
                  const QList<std::pair<int, QString>>& texts)
{
    CDataSource source;
    CDBLanguage session;
    const DbConnectionSettings settings = DbConnectionSettings::fromProfile(
        platform::profile(), QDir(folder.filePath(QStringLiteral("archivi"))).path());
    if (!OpenDatabase(QStringLiteral("language"), source, settings) || !session.Open(source))
        return false;
    // Deleting before inserting leaves one row per number, and a number listed twice keeps its
    // last text. A failure returns at once, without undoing the earlier replacements.
    for (const auto& [number, text] : texts) {
        if (!session.ExecuteSQL(QStringLiteral("DELETE FROM \"%1\" WHERE IDDESCR = ?").arg(language), {number})
            || !session.ExecuteSQL(
                QStringLiteral("INSERT INTO \"%1\" (IDGRUPPO, IDDESCR, DESCR) VALUES (2, ?, ?)").arg(language),
                {number, text}))
            return false;
    }
    // The second language is reloaded only if the first reload succeeds.
    return g_Language.Reload() && g_PrintLanguage.Reload();
}
