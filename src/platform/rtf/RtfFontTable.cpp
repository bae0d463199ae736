/*
 * Numbers font families by their place in a list that only grows, so a number stays valid; block()
 * has to follow the last indexOf().
 */
#include "platform/rtf/RtfFontTable.h"

#include "platform/rtf/RtfText.h"

namespace platform::rtf {

int RtfFontTable::indexOf(const QString& family)
{
    const qsizetype index = m_families.indexOf(family);
    if (index >= 0)
        return int(index);
    m_families.append(family);
    return int(m_families.size() - 1);
}

QString RtfFontTable::block() const
{
    QString rtf = QStringLiteral("{\\fonttbl");
    for (qsizetype i = 0; i < m_families.size(); ++i) {
        // a ";" ends the name in the table
        QString name = m_families[i];
        // Dropped only in the output, so indexOf() still tells families apart by their full names.
        name.remove(QLatin1Char(';'));
        rtf += QStringLiteral("{\\f%1\\fnil %2;}").arg(i).arg(escapeText(name));
    }
    return rtf + QLatin1Char('}');
}

} // namespace platform::rtf
