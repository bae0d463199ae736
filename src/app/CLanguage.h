#pragma once

#include <QString>

// Texts by number in one language. Stand-in: no text table is open yet, so every text is one
// blank, as an unopened table answers.
class CLanguage
{
public:
    // The text of a number; the out text receives it too.
    QString GetText(int textNumber, QString& text) const;
};

extern CLanguage g_Language;        // the interface language
extern CLanguage g_PrintLanguage;   // the language of printed documents
