#include "platform/uikit/KeptPicture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstring>

namespace {

// The cache file: this mark, the width and height in pixels, then the pixels as they lie in
// memory (32-bit rows, premultiplied where the picture is transparent). A picture format with its
// own coding took longer to read than the rest of the window's start.
constexpr char kMark[8] = {'Z', 'E', 'F', 'P', 'I', 'C', '1', '\n'};
struct PictureHeader
{
    char mark[8];
    qint32 width;
    qint32 height;
};
constexpr qint32 kLargestSide = 16384;

QImage::Format FormatOn(const QColor& background)
{
    return background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

QImage Read(const QString& path, QImage::Format format)
{
    QFile file(path);
    PictureHeader header{};
    if (!file.open(QIODevice::ReadOnly) || file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header
        || std::memcmp(header.mark, kMark, sizeof kMark) != 0 || header.width <= 0 || header.height <= 0
        || header.width > kLargestSide || header.height > kLargestSide)
        return {};
    QImage image(header.width, header.height, format);
    const qsizetype bytes = image.sizeInBytes();
    if (image.isNull() || file.size() != qint64(sizeof header) + bytes
        || file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes)
        return {};
    return image;
}

// written whole or not at all: another start may be reading it
void Write(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    PictureHeader header{};
    std::memcpy(header.mark, kMark, sizeof kMark);
    header.width = image.width();
    header.height = image.height();
    if (file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char*>(&header), sizeof header) == sizeof header
        && file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) == image.sizeInBytes())
        file.commit();
}

QImage Draw(const QByteArray& svg, qreal ratio, const QColor& background)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    const QSize logical = renderer.defaultSize();
    QImage image(QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)), FormatOn(background));
    image.fill(background);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

} // namespace

namespace platform {

QImage KeptPicture::Load(const QString& svgPath, qreal ratio, const QString& cacheFolder, const QColor& background)
{
    QFile source(svgPath);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QByteArray svg = source.readAll();
    // the picture's own bytes name its file: a changed picture is drawn anew
    const QString name = QStringLiteral("picture-%1-%2-%3.pic")
                             .arg(QString::fromLatin1(QCryptographicHash::hash(svg, QCryptographicHash::Sha1).toHex()))
                             .arg(qRound(ratio * 100))
                             .arg(background.rgba(), 8, 16, QLatin1Char('0'));
    const QString cached = QDir(cacheFolder).filePath(name);
    QImage image = Read(cached, FormatOn(background));
    if (image.isNull()) {
        image = Draw(svg, ratio, background);
        if (image.isNull())
            return {};
        if (QDir().mkpath(cacheFolder))
            Write(image, cached);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace platform
