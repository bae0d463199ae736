/*
 * Builds flat JSON objects as text: add appends one cleaned, quoted pair at a time, object wraps
 * the pairs gathered so far in braces, and list joins finished objects.
 */
#include "platform/fanlib/FanReplyWriter.h"

#include <cmath>

namespace {

// The backslash goes as well, since it would start an escape in JSON.
QString cleaned(const QString& value)
{
    QString text;
    text.reserve(value.size());
    for (QChar c : value) {
        if (c != u'"' && c != u'{' && c != u'}' && c != u'\\' && c.unicode() >= 0x20)
            text.append(c);
    }
    return text;
}

} // namespace

FanReplyWriter& FanReplyWriter::add(const char* key, const QString& value)
{
    const QString name = QString::fromLatin1(key);
    // a key that contains an earlier one would be found at the earlier one's place
    Q_ASSERT(keyOrderIsReadable(m_keys + QStringList{name}));
    m_keys.append(name);
    // Both places are filled by one arg call, so a "%1" inside a value stays as it is.
    m_pairs.append(QStringLiteral("\"%1\" : \"%2\"").arg(name, cleaned(value)));
    return *this;
}

FanReplyWriter& FanReplyWriter::add(const char* key, double value, int decimals)
{
    // NaN and infinity have no digits to print and become 0.
    return add(key, QString::number(std::isfinite(value) ? value : 0.0, 'f', decimals));
}

QString FanReplyWriter::object() const
{
    return u'{' + m_pairs.join(QStringLiteral(", ")) + u'}';
}

QString FanReplyWriter::list(const QStringList& objects)
{
    return u'[' + objects.join(QStringLiteral(", ")) + u']';
}

QString FanReplyWriter::error(const QString& reason)
{
    return FanReplyWriter().add("ERROR_JSON", reason).object();
}

// ZA_N before ZA_NMAX passes and the reverse fails; a repeated key fails too.
bool FanReplyWriter::keyOrderIsReadable(const QStringList& keys)
{
    for (qsizetype later = 0; later < keys.size(); ++later) {
        for (qsizetype earlier = 0; earlier < later; ++earlier) {
            if (keys[earlier].contains(keys[later]))
                return false;
        }
    }
    return true;
}
