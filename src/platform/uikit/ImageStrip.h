#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace platform {

// A row of square images drawn side by side in one SVG picture, addressed by index from the
// left, as toolbars, status panes, trees and tabs take their small images.
class ImageStrip
{
public:
    // An SVG picture that cannot be read gives an empty strip.
    explicit ImageStrip(const QString& svgPath, int imageSize = 16);

    int count() const { return int(m_images.size()); }
    // A null icon for an index outside the strip.
    QIcon icon(int index) const;
    // The same image, with a lighter one for the hovered state (a toolbar's hot image).
    QIcon iconWithHotImage(int index) const;

private:
    // images, not pixmaps: a strip may outlive the application object
    QList<QImage> m_images;
    // made on first use, kept for the windows made after
    mutable QList<QImage> m_hotImages;
};

} // namespace platform
