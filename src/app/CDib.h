#pragma once

#include <QList>
#include <QRgb>

#include <memory>

class QImage;
class QPainter;
class QRect;
class QString;

// A raster picture read from a bitmap file (the section status marks, the unit pictures of the
// report), with the palette of its colours, drawn copied or stretched into a rectangle.
class CDib
{
public:
    CDib();
    ~CDib();
    CDib(const CDib&) = delete;
    CDib& operator=(const CDib&) = delete;

    // False for a missing or unreadable file, which leaves the object empty.
    bool LoadFile(const QString& path);
    // Takes the bitmap in place of the one held; false for a null image.
    bool Attach(const QImage& bitmap);
    bool IsValid() const;
    void Free();

    // The bitmap's colour table, or a halftone palette when it has none; empty without a bitmap.
    QList<QRgb> GetPalette() const;

    // Draws the source rectangle of the bitmap (all of it when null) into dest (the source
    // rectangle itself when null): copied when the sizes are equal, otherwise stretched
    // pixel by pixel. False without a bitmap.
    bool Draw(QPainter& painter, const QRect& dest, const QRect& source) const;

private:
    struct Bitmap;
    std::unique_ptr<const Bitmap> m_bitmap;
};
