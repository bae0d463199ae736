#pragma once

#include "app/CLanguage.h"
#include "platform/values/NumberHelpers.h"

#include <QStringList>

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

// The print-language text of a number with its marks "(V1)", "(V2)", ... each replaced once by
// the values in turn.
inline QString PrintTextWith(int textNumber, const QStringList& values)
{
    QString text = PrintText(textNumber);
    for (qsizetype i = 0; i < values.size(); ++i)
        ReplaceFirst(QStringLiteral("(V%1)").arg(i + 1), text, values[i]);
    return text;
}
