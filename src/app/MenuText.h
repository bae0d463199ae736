#pragma once

#include <QString>

// A menu text as a title or a tip: the marks of the underlined letters go, "&&" stays one "&".
inline QString WithoutMnemonics(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // the marked letter, or the second "&" of "&&"
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

