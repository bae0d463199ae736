#include "platform/db/PrefixMatch.h"

namespace {

// "!" rather than a backslash, which the engines read differently in literals
constexpr QChar kEscape = u'!';

} // namespace

namespace prefixmatch {

QString Condition(const QString& column)
{
    // LIKE ignores case on SQLite but not on PostgreSQL; LOWER on both sides treats them alike
    return QStringLiteral("LOWER(%1) LIKE LOWER(?) ESCAPE '%2'").arg(column, kEscape);
}

QString Pattern(const QString& text)
{
    QString pattern;
    pattern.reserve(text.size() + 1);
    for (const QChar c : text) {
        if (c == kEscape || c == u'%' || c == u'_')
            pattern += kEscape;
        pattern += c;
    }
    return pattern + u'%';
}

} // namespace prefixmatch
