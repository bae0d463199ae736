#pragma once

#include "app/CPicture.h"

#include <QString>

// The picture a symbol, a unit drawing or a chart is drawn from. It remembers the file it holds,
// so that asking again for the same file, as every repaint does, does not touch the disk.
class CEMF
{
public:
    // True when the picture of path is held. The same path as the one held (compared with case)
    // is not read again. An empty or unreadable path gives false and keeps the picture held so
    // far, which Draw then still draws.
    bool Load(const QString& path);
    bool IsLoaded() const { return m_loaded; }

    // Draws the picture stretched into dest; sourceX and sourceY (device units) cut the
    // picture's left and bottom edges, as the section drawings ask.
    void Draw(QPainter& painter, const QRect& dest, int sourceX = 0, int sourceY = 0) const;

    // Natural size in device units of the device, the screen when none is given.
    int GetWidth(const QPaintDevice* device = nullptr) const;
    int GetHeight(const QPaintDevice* device = nullptr) const;
    // Height ÷ width at the screen's resolution; 1 when the width is 0 (no picture), so that
    // callers scaling by it stay finite.
    double GetAspectRatio() const;

private:
    CPicture m_picture;
    bool m_loaded = false;
    QString m_currentFile;
};
