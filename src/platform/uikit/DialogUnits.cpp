/*
 * Measures a font once and scales dialog-unit rectangles to pixels with the two sizes it kept.
 */
#include "platform/uikit/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>

namespace platform {

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    // the average width over the 52 letters, rounded
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Adding one before halving rounds halves up: a total of 390 gives 15, then 16 / 2 = 8.
    m_baseWidth = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    m_baseHeight = metrics.height();
}

QRect DialogUnits::toPixels(int x, int y, int width, int height) const
{
    return QRect(x * m_baseWidth / 4, y * m_baseHeight / 8, width * m_baseWidth / 4,
                 height * m_baseHeight / 8);
}

} // namespace platform
