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

// A catalogue row's description in the print language: the text of its text number, or the text
// the row stores when it has no number (below 1) or the language lacks it.
inline QString PrintTextOr(qint64 textNumber, const QString& stored)
{
    if (textNumber < 1)
        return stored;
    const QString text = PrintText(qint32(textNumber));
    return text.trimmed().isEmpty() ? stored : text;
}
