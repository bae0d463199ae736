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

// A count and its noun in the print language: the text for one after 1, the other after any other
// count ("1 stage", "2 stages"; the Finnish partitive after 2 and more).
inline QString PrintCountText(int count, int oneText, int manyText)
{
    return QString::number(count) + u' ' + PrintText(count == 1 ? oneText : manyText);
}
