#pragma once

#include <QSize>

#include <memory>

class QPaintDevice;
class QPainter;
class QRect;
class QString;

// One picture loaded from a file: SVG drawings through QSvgRenderer, raster images through
// QImage. Files named "*.emf" are read from the SVG file of the same base name with ".svg".
// The picture keeps its natural size in HIMETRIC units (0.01 mm): an SVG's declared size in CSS
// pixels (96 to the inch), a raster image's pixels at the screen's resolution.
class CPicture
{
public:
    CPicture();
    ~CPicture();
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    // The file that a picture name stands for: "*.emf" names are the SVG files of the same base
    // name, other names are themselves.
    static QString FileFor(const QString& path);

    // False only when the file cannot be opened; the picture held so far then stays. A file
    // that opens but holds no readable picture gives true and leaves no picture.
    bool Load(const QString& path);
    void Free();
    bool IsEmpty() const { return !m_content; }

    // The natural size in device units of the device (the screen without one); (0, 0) when empty.
    QSize GetImageSize(const QPaintDevice* device = nullptr) const;

    // Draws the picture stretched into dest (an all-zero rectangle: the natural size at the
    // origin; a negative width or height mirrors it). sourceX and sourceY, in device units,
    // cut that much off the picture's left and bottom edges. False when no picture is held.
    bool Render(QPainter& painter, const QRect& dest, int sourceX, int sourceY) const;

private:
    struct Content;
    std::unique_ptr<const Content> m_content;
};
