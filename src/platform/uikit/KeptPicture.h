#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace platform {

// A picture drawn from its SVG at a device pixel ratio. Drawing an SVG costs more than reading
// its pixels, so the drawn picture is kept in a cache folder, one file for each picture, pixel
// size and background, and read from there on the next start. A cache file that cannot be read
// is drawn again and written anew; a cache that cannot be written only costs the drawing. Null
// when the SVG cannot be read.
class KeptPicture
{
public:
    // an opaque background gives an opaque picture; a transparent one keeps the SVG's own
    // transparency, as Qt's SVG image reader does
    static QImage Load(const QString& svgPath, qreal ratio, const QString& cacheFolder,
                       const QColor& background = Qt::white);
};

} // namespace platform
