#pragma once

#include <QHash>
#include <QString>

class CDBCmdBase;

// Texts by number in one language: the table named after the language in the language
// database ("English", "Italiano", "Finnish", ... as LINGUAGGI lists them). The table is read
// whole when it is opened, so a lookup costs one hash probe.
//
// Lookups never fail: the out text is first set to one blank; a number the table has gives its
// text in both the result and the out text; a number it lacks gives an empty result while the
// out text keeps the blank; an object with no open table gives the blank in both. Nothing falls
// back to another language.
class CLanguage
{
public:
    virtual ~CLanguage() = default;

    // Opens the table of that language (the name as spelt, case counts) in the language database
    // of the folder Path\SharedMDBPathNew with the provider Options\Provider; keeps the open table
    // when the name is the one already open, and answers true. An empty name before any open
    // leaves the object closed and answers true. A failure is shown, leaves the object answering
    // as a closed one and is tried again by the next Open, whatever the name. The second argument
    // is not used.
    bool Open(const QString& name, int unused = -1);
    // Reads the open table again, after its texts were edited.
    bool Reload();

    QString GetText(int textNumber, QString& text) const;
    // the same for the number's second text, which the Word specification reads
    QString GetSecondText(int textNumber, QString& text) const;

    bool IsOpen() const { return m_open; }
    const QString& Name() const { return m_name; }

private:
    struct Texts
    {
        QString text;
        QString second;
    };
    bool load(QString name);
    QString lookup(int textNumber, QString& text, QString Texts::*column) const;

    QHash<int, Texts> m_texts;
    bool m_open = false;
    QString m_name;
};

extern CLanguage g_Language;        // the interface language
extern CLanguage g_PrintLanguage;   // the language of printed documents

// While it lives, the print language's texts are those of the interface language: a form shows
// lines a section writes for its data sheet in the language of the window.
class PrintTextsInInterfaceLanguage
{
public:
    PrintTextsInInterfaceLanguage();
    ~PrintTextsInInterfaceLanguage();
    PrintTextsInInterfaceLanguage(const PrintTextsInInterfaceLanguage&) = delete;
    PrintTextsInInterfaceLanguage& operator=(const PrintTextsInInterfaceLanguage&) = delete;

private:
    CLanguage m_printLanguage;
};

// Whether the language database of the session has the text table of that language (the name as
// spelt). A language names a table: its name is checked so before it reaches a statement. When
// there is no such table the user is told and the answer is false.
bool HasLanguageTable(CDBCmdBase& session, const QString& language);
