#pragma once

#include "app/InterfaceText.h"
#include "platform/values/NumberHelpers.h"

#include <QStringList>

// The print-language text of a number with its marks "(V1)", "(V2)", ... each replaced once by
// the values in turn.
inline QString PrintTextWith(int textNumber, const QStringList& values)
{
    QString text = PrintText(textNumber);
    for (qsizetype i = 0; i < values.size(); ++i)
        ReplaceFirst(QStringLiteral("(V%1)").arg(i + 1), text, values[i]);
    return text;
}
