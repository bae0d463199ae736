#pragma once

#include <QImage>
#include <QString>

// The start picture drawn from its SVG at a device pixel ratio. Drawing it costs more than the
// rest of the main window's first paint, so the drawn picture is kept in a cache folder, one file
// for each picture and pixel size, and read from there on the next start. A cache file that cannot
// be read is drawn again and written anew; a cache that cannot be written only costs the
// drawing. Null when the SVG cannot be read.
class StartPicture
{
public:
    static QImage Load(const QString& svgPath, qreal ratio, const QString& cacheFolder);
};
