#pragma once

#include <QString>
#include <QStringList>

// The one writer of the JSON library's replies. The program does not parse them: it cuts a reply
// into blocks from a "{" to the first "}" and finds a key at the first occurrence of its text in
// the block. So every object is flat, every value is quoted and free of quotes and braces, and a
// key never follows a key that contains it; the writer enforces all of that.
class FanReplyWriter
{
public:
    // A text value; quotes, braces and control characters never reach the reply.
    FanReplyWriter& add(const char* key, const QString& value);
    // A number in the C locale with a fixed count of decimals.
    FanReplyWriter& add(const char* key, double value, int decimals);

    // {"KEY" : "value", ...}
    QString object() const;
    // the objects as one flat list: [{...}, {...}]
    static QString list(const QStringList& objects);
    static QString error(const QString& reason);

    // true when no key is contained in a key before it, so a search for its text finds it first
    static bool keyOrderIsReadable(const QStringList& keys);

private:
    QStringList m_keys;
    QStringList m_pairs;
};
