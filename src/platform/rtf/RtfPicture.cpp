/*
 * Encodes an image as PNG in memory and wraps its bytes, as hexadecimal digits, in a picture group
 * that gives both the pixel size and the display size in twips.
 */
#include "platform/rtf/RtfPicture.h"

#include "platform/rtf/RtfText.h"

#include <QBuffer>
#include <cmath>

namespace platform::rtf {

QString pictureBlock(const QImage& image, const QSizeF& displaySize)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    // isEmpty() is true when either side is zero or less, so a size with one side missing is
    // ignored whole.
    const QSizeF shown = displaySize.isEmpty() ? QSizeF(image.size()) : displaySize;
    QString rtf = QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4")
                      .arg(image.width())
                      .arg(image.height())
                      .arg(std::lround(shown.width() * kTwipsPerPixel))
                      .arg(std::lround(shown.height() * kTwipsPerPixel));
    // the picture's bytes as hexadecimal digits, in lines a reader copes with
    const QByteArray hex = png.toHex();
    // 128 digits are 64 bytes, so no byte is split between lines.
    constexpr qsizetype kLine = 128;
    for (qsizetype at = 0; at < hex.size(); at += kLine) {
        rtf += QLatin1Char('\n');
        rtf += QLatin1String(hex.mid(at, kLine));
    }
    return rtf + QLatin1Char('}');
}

} // namespace platform::rtf
