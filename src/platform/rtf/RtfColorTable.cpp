/*
 * Gathers distinct colours as opaque RGB values while a text is written, then renders them as the
 * table their numbers point into.
 */
#include "platform/rtf/RtfColorTable.h"

namespace platform::rtf {

int RtfColorTable::indexOf(const QColor& color)
{
    const QRgb rgb = color.rgb() | 0xff000000u;
    const qsizetype index = m_colors.indexOf(rgb);
    if (index >= 0)
        return int(index) + 1;
    m_colors.append(rgb);
    // The new size is already the right number, because the entry before the first ";" is colour
    // 0.
    return int(m_colors.size());
}

QString RtfColorTable::block() const
{
    QString rtf = QStringLiteral("{\\colortbl;");
    for (const QRgb rgb : m_colors)
        rtf += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
    return rtf + QLatin1Char('}');
}

} // namespace platform::rtf
