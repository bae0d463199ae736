#pragma once

#include "app/CLanguage.h"

// The text of a number in the interface language.
inline QString InterfaceText(int textNumber)
{
    QString text;
    return g_Language.GetText(textNumber, text);
}

// The text of a number in the print language (data sheets, report pages, Word texts); empty when
// the language lacks it.
inline QString PrintText(int textNumber)
{
    QString text;
    return g_PrintLanguage.GetText(textNumber, text);
}
