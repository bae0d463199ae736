#pragma once

#include <QRect>

class QFont;

namespace platform {

// Dialog templates give positions and sizes in dialog units: a quarter of the dialog font's
// average character width across, an eighth of its height down.
class DialogUnits
{
public:
    explicit DialogUnits(const QFont& font);

    QRect toPixels(int x, int y, int width, int height) const;

private:
    int m_baseWidth;
    int m_baseHeight;
};

} // namespace platform
