#include "app/CPicture.h"

#include "app/SvgTextPainter.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int kHimetricPerInch = 2540;
constexpr int kCssPixelsPerInch = 96;

// a × b ÷ c rounded half away from zero, as the system's MulDiv
int mulDiv(int a, int b, int c)
{
    const qint64 product = qint64(a) * b;
    const qint64 half = c / 2;
    return int(product >= 0 ? (product + half) / c : (product - half) / c);
}

QSize screenDpi()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return QSize(qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY()));
    return QSize(kCssPixelsPerInch, kCssPixelsPerInch);
}

QSize deviceDpi(const QPaintDevice* device)
{
    return device ? QSize(device->logicalDpiX(), device->logicalDpiY()) : screenDpi();
}

bool isSvg(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("svgz"), Qt::CaseInsensitive) == 0;
}

// A unit picture recorded as SVG under the report's bitmap name is an SVG document all the same:
// read as an image it would be rasterised at its small natural size and lose its thin lines.
bool isSvgDocument(const QByteArray& data)
{
    const QByteArray start = data.left(256).trimmed();
    return start.startsWith("<?xml") || start.startsWith("<svg");
}

} // namespace

// Symbols are named as enhanced metafiles; ours are SVG files of the same base name.
QString CPicture::FileFor(const QString& path)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("emf"), Qt::CaseInsensitive) == 0)
        return path.left(path.size() - 3) + QStringLiteral("svg");
    return path;
}

struct CPicture::Content
{
    std::unique_ptr<SvgTextPainter> svg;
    QImage image;
    QSize himetric;

    void paint(QPainter& painter, const QRectF& target) const
    {
        if (svg)
            svg->render(painter, target);
        else
            painter.drawImage(target, image);
    }
};

CPicture::CPicture() = default;
CPicture::~CPicture() = default;

bool CPicture::Load(const QString& path)
{
    QFile file(FileFor(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    Free();

    auto content = std::make_unique<Content>();
    if (isSvg(file.fileName()) || isSvgDocument(data)) {
        content->svg = std::make_unique<SvgTextPainter>(data);
        if (!content->svg->isValid() || content->svg->defaultSize().isEmpty())
            return true;
        const QSize pixels = content->svg->defaultSize();
        content->himetric = QSize(mulDiv(pixels.width(), kHimetricPerInch, kCssPixelsPerInch),
                                  mulDiv(pixels.height(), kHimetricPerInch, kCssPixelsPerInch));
    } else {
        if (!content->image.loadFromData(data))
            return true;
        const QSize dpi = screenDpi();
        content->himetric = QSize(mulDiv(content->image.width(), kHimetricPerInch, dpi.width()),
                                  mulDiv(content->image.height(), kHimetricPerInch, dpi.height()));
    }
    m_content = std::move(content);
    return true;
}

void CPicture::Free()
{
    m_content.reset();
}

QSize CPicture::GetImageSize(const QPaintDevice* device) const
{
    if (!m_content)
        return QSize(0, 0);
    const QSize dpi = deviceDpi(device);
    return QSize(mulDiv(m_content->himetric.width(), dpi.width(), kHimetricPerInch),
                 mulDiv(m_content->himetric.height(), dpi.height(), kHimetricPerInch));
}

bool CPicture::Render(QPainter& painter, const QRect& dest, int sourceX, int sourceY) const
{
    if (!m_content)
        return false;
    QRect target = dest;
    if (target.x() == 0 && target.y() == 0 && target.width() == 0 && target.height() == 0)
        target = QRect(QPoint(0, 0), GetImageSize(painter.device()));

    // The source offsets are device units; the picture is measured in HIMETRIC. They cut the
    // left and the bottom edge: the source runs from (cutX, top) to (right, bottom - cutY).
    const QSize dpi = deviceDpi(painter.device());
    const int cutX = mulDiv(sourceX, kHimetricPerInch, dpi.width());
    const int cutY = mulDiv(sourceY, kHimetricPerInch, dpi.height());
    const int width = m_content->himetric.width();
    const int height = m_content->himetric.height();
    const QRectF source(cutX, 0, width - cutX, height - cutY);
    if (source.width() == 0 || source.height() == 0)
        return true;

    const qreal scaleX = target.width() / source.width();
    const qreal scaleY = target.height() / source.height();
    painter.save();
    painter.setTransform(QTransform(scaleX, 0, 0, scaleY, target.x() - cutX * scaleX, target.y()),
                         true);
    painter.setClipRect(source.normalized(), Qt::IntersectClip);
    m_content->paint(painter, QRectF(0, 0, width, height));
    painter.restore();
    return true;
}
