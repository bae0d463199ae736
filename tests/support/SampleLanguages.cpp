#include "support/SampleLanguages.h"

#include "app/CLanguage.h"
#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"

#include <QDir>

SampleLanguages::SampleLanguages(const QString& interfaceLanguage, const QString& printLanguage)
{
    if (!m_folder.ready()) {
        m_problem = m_folder.problem();
        return;
    }
    platform::MessageCapture messages;
    if (!g_Language.Open(interfaceLanguage) || !g_PrintLanguage.Open(printLanguage))
        m_problem = QStringLiteral("Cannot open the languages: ") + messages.texts().join(u'\n');
}

SampleLanguages::~SampleLanguages()
{
    g_Language = CLanguage();
    g_PrintLanguage = CLanguage();
}

bool SampleLanguages::AddText(const QString& language, int number, const QString& text)
{
    CDataSource source;
    CDBLanguage session;
    const DbConnectionSettings settings = DbConnectionSettings::fromProfile(
        platform::profile(), QDir(m_folder.filePath(QStringLiteral("archivi"))).path());
    return OpenDatabase(QStringLiteral("language"), source, settings) && session.Open(source)
           && session.ExecuteSQL(QStringLiteral("INSERT INTO \"%1\" (IDGRUPPO, IDDESCR, DESCR) "
                                                "VALUES (2, ?, ?)").arg(language),
                                 {number, text})
           && g_Language.Reload() && g_PrintLanguage.Reload();
}
