/*
 * Reads a language's text table into a hash and answers lookups from it. Open and Reload both go
 * through load, which forgets the old texts before it tries the table, so a failure leaves the
 * object closed and without a name. The interface and print languages are two global objects of
 * one class, and a scope object can lend the first one's texts to the second.
 */
#include "app/CLanguage.h"

#include "platform/db/CDBCmdBase.h"
#include "platform/db/CDataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/ErrorReporting.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/settings/Profile.h"

CLanguage g_Language;
CLanguage g_PrintLanguage;

// the tables' hashes are shared, not copied
PrintTextsInInterfaceLanguage::PrintTextsInInterfaceLanguage()
    : m_printLanguage(g_PrintLanguage)
{
    g_PrintLanguage = g_Language;
}

PrintTextsInInterfaceLanguage::~PrintTextsInInterfaceLanguage()
{
    // Puts back the copy taken at construction, so nested scopes unwind in order, and a print
    // language opened inside the scope is lost at its end.
    g_PrintLanguage = m_printLanguage;
}

bool CLanguage::Open(const QString& name, int)
{
    if (name == m_name)
        return true;
    return load(name);
}

bool CLanguage::Reload()
{
    // A closed object has no name to read again, so this answers false without touching the
    // database.
    return m_open && load(m_name);
}

// The name is taken by value because Reload passes m_name itself, which is cleared below; a
// reference would be empty by the time the table is queried.
bool CLanguage::load(QString name)
{
    m_texts.clear();
    m_open = false;
    m_name.clear();

    const platform::Profile& profile = platform::profile();
    const QString folder = profile.readText(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"),
                                            QStringLiteral("./archivi/"));
    CDataSource source;
    DbError error;
    if (!source.open(QStringLiteral("language"), DbConnectionSettings::fromProfile(profile, folder), &error)) {
        ReportComError(error);
        return false;
    }
    CDBCmdBase session;
    CRowset rows;
    // the language name comes from the settings: it reaches SQL only as the quoted name of a
    // table that exists
    if (!session.Open(source) || !HasLanguageTable(session, name)
        || !session.query(QStringLiteral("SELECT * FROM ") + session.quoteIdentifier(name), {}, rows))
        return false;
    // IDDESCR, then the text and the second text, by position
    for (bool row = rows.moveFirst(); row; row = rows.moveNext())
        m_texts.insert(rows.toLong(2), Texts{rows.text(3), rows.text(4)});
    m_open = true;
    m_name = name;
    return true;
}

// The member pointer chooses between the two texts, so both getters share one rule for closed
// tables and missing numbers.
QString CLanguage::lookup(int textNumber, QString& text, QString Texts::*column) const
{
    text = QStringLiteral(" ");
    if (!m_open)
        return text;
    const auto it = m_texts.constFind(textNumber);
    if (it == m_texts.constEnd())
        return QString();
    text = (*it).*column;
    return text;
}

QString CLanguage::GetText(int textNumber, QString& text) const
{
    return lookup(textNumber, text, &Texts::text);
}

QString CLanguage::GetSecondText(int textNumber, QString& text) const
{
    return lookup(textNumber, text, &Texts::second);
}

bool HasLanguageTable(CDBCmdBase& session, const QString& language)
{
    if (session.tableExists(language))
        return true;
    platform::showMessage(platform::uiText(908042, QStringLiteral("The language \"%1\" has no table of texts in the language database."))
                              .arg(language),
                          QString(), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return false;
}
