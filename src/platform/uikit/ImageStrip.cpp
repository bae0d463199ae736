/*
 * Cuts one SVG drawing into square images and hands them out as icons by index. The constructor
 * gets the drawn picture through KeptPicture at the screen's pixel ratio and stores the cells;
 * icon() turns a cell into a pixmap on request. iconWithHotImage() adds a lighter copy, made at
 * the first request for that index and kept in m_hotImages. An unreadable picture leaves no cells,
 * so any index then gives a null icon.
 */
#include "platform/uikit/ImageStrip.h"

#include "platform/uikit/KeptPicture.h"

#include <QGuiApplication>
#include <QHash>
#include <QPixmap>
#include <QStandardPaths>

namespace platform {

namespace {

// brighter colours, the shape and its transparency unchanged; a strip's pictures have few
// colours, each made lighter once
QImage hotImage(const QImage& image)
{
    QImage hot = image.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, QRgb> lighterColours;
    for (int y = 0; y < hot.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(hot.scanLine(y));
        for (int x = 0; x < hot.width(); ++x) {
            auto lighter = lighterColours.constFind(line[x]);
            if (lighter == lighterColours.constEnd()) {
                // rgb() comes back opaque, so the pixel's own alpha is put back when the colour is
                // stored.
                const QRgb colour = QColor::fromRgba(line[x]).lighter(125).rgb();
                lighter = lighterColours.insert(line[x], qRgba(qRed(colour), qGreen(colour), qBlue(colour), qAlpha(line[x])));
            }
            line[x] = *lighter;
        }
    }
    return hot;
}

} // namespace

ImageStrip::ImageStrip(const QString& svgPath, int imageSize)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // drawn once and kept for the next start: drawing the strip's captions loads their fonts
    const QImage strip = KeptPicture::Load(svgPath, ratio, QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
                                           Qt::transparent);
    if (strip.isNull() || imageSize <= 0)
        return;
    // Cells are cut in device pixels: at ratio 1.5 and size 16 a cell is 24 pixels, and a strip
    // 192 pixels wide holds 128 / 16 = 8 images.
    const int cell = qRound(imageSize * ratio);
    const int images = qRound(strip.width() / ratio) / imageSize;
    for (int i = 0; i < images; ++i) {
        QImage image = strip.copy(i * cell, 0, cell, cell);
        image.setDevicePixelRatio(ratio);
        m_images.append(image);
    }
}

QIcon ImageStrip::icon(int index) const
{
    return index >= 0 && index < m_images.size() ? QIcon(QPixmap::fromImage(m_images[index])) : QIcon();
}

QIcon ImageStrip::iconWithHotImage(int index) const
{
    QIcon result = icon(index);
    if (result.isNull())
        return result;
    // An index outside the strip has already returned with a null icon, so index fits this list
    // once it is resized.
    if (m_hotImages.isEmpty())
        m_hotImages.resize(m_images.size());
    if (m_hotImages[index].isNull())
        m_hotImages[index] = hotImage(m_images[index]);
    result.addPixmap(QPixmap::fromImage(m_hotImages[index]), QIcon::Active);
    return result;
}

} // namespace platform
