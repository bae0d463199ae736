/*
 * Opens the two global languages on a folder of sample databases and resets them at the end,
 * keeping the first failure as the problem text.
 */
#include "support/SampleLanguages.h"

#include "app/CLanguage.h"
#include "platform/messages/MessageBox.h"
#include "support/TestTexts.h"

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
    // Reset in the destructor body, while m_folder still exists; members are destroyed after it.
    g_Language = CLanguage();
    g_PrintLanguage = CLanguage();
}

bool SampleLanguages::AddText(const QString& language, int number, const QString& text)
{
    return ReplaceTexts(m_folder, language, {{number, text}});
}
