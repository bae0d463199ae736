#pragma once

#include <QString>

#include <cstddef>

// The hash of a statement text for the tables of kept statements, looked up once for every
// statement run. The program's texts run to thousands of characters (an insert of a coil's row
// names some 150 columns) and differ mostly in their table and column names: the length and
// some fifty characters spread over the text and at its end tell them apart at a small part of
// the cost of hashing every character. Texts that agree there are told apart by comparing them.
struct StatementTextHash
{
    std::size_t operator()(const QString& text) const noexcept
    {
        const qsizetype size = text.size();
        const QChar* chars = text.constData();
        std::size_t hash = 14695981039346656037ULL ^ std::size_t(size);
        const auto mix = [&hash](QChar c) { hash = (hash ^ c.unicode()) * 1099511628211ULL; };
        constexpr qsizetype kSpread = 32;
        constexpr qsizetype kEnd = 16;
        const qsizetype step = size > kSpread ? size / kSpread : 1;
        for (qsizetype i = 0; i < size; i += step)
            mix(chars[i]);
        for (qsizetype i = size > kEnd ? size - kEnd : 0; i < size; ++i)
            mix(chars[i]);
        return hash;
    }
};
