#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

namespace platform::rtf {

// A picture as an RTF group: "{\pict\pngblip\picwN\pichN\picwgoalN\pichgoalN <PNG as hex>}",
// shown at displaySize pixels (the image's own size when empty). An image that cannot be
// written as PNG gives an empty text.
QString pictureBlock(const QImage& image, const QSizeF& displaySize = QSizeF());

} // namespace platform::rtf
