/*
 * Holds one decoded picture together with its palette; Attach builds both and replaces them as a
 * pair. LoadFile empties the object before decoding, so a failed load leaves nothing, whereas
 * Attach with a null image keeps the picture already held.
 */
#include "app/CDib.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int kMaxColorTableEntries = 256;

// The uniform 6 × 6 × 6 colour cube that stands in for a palette when the bitmap has no
// colour table of its own.
QList<QRgb> halftonePalette()
{
    // Six levels per channel, 51 apart, run from 0 to 255 and give 216 colours.
    QList<QRgb> palette;
    palette.reserve(6 * 6 * 6);
    for (int red = 0; red < 6; ++red)
        for (int green = 0; green < 6; ++green)
            for (int blue = 0; blue < 6; ++blue)
                palette.append(qRgb(red * 51, green * 51, blue * 51));
    return palette;
}

} // namespace

struct CDib::Bitmap
{
    QImage image;
    QList<QRgb> palette;
};

CDib::CDib() = default;
// Defined here because the unique_ptr can delete a Bitmap only where its type is complete.
CDib::~CDib() = default;

bool CDib::LoadFile(const QString& path)
{
    Free();
    return Attach(QImage(path));
}

bool CDib::Attach(const QImage& bitmap)
{
    if (bitmap.isNull())
        return false;
    auto held = std::make_unique<Bitmap>();
    held->image = bitmap;
    held->palette = bitmap.colorTable().mid(0, kMaxColorTableEntries);
    if (held->palette.isEmpty())
        held->palette = halftonePalette();
    m_bitmap = std::move(held);
    return true;
}

bool CDib::IsValid() const
{
    return m_bitmap != nullptr;
}

void CDib::Free()
{
    m_bitmap.reset();
}

QList<QRgb> CDib::GetPalette() const
{
    return m_bitmap ? m_bitmap->palette : QList<QRgb>();
}

bool CDib::Draw(QPainter& painter, const QRect& dest, const QRect& source) const
{
    if (!m_bitmap)
        return false;
    const QRect from = source.isNull() ? m_bitmap->image.rect() : source;
    const QRect to = dest.isNull() ? from : dest;
    if (to.size() == from.size()) {
        painter.drawImage(to.topLeft(), m_bitmap->image, from);
        return true;
    }
    painter.save();
    // With the hint off, scaling picks existing pixels and does not blend neighbours; save and
    // restore keep the caller's own hint.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(to, m_bitmap->image, from);
    painter.restore();
    return true;
}
