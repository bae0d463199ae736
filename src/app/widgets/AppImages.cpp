/*
 * Hands out the program's image strips as references to function-local statics. Each strip is
 * built at the first call of its function and lives until the program ends, so a caller may keep
 * the reference.
 */
#include "app/widgets/AppImages.h"

#include "platform/uikit/ImageStrip.h"

namespace AppImages {

const platform::ImageStrip& SmallImages()
{
    static const platform::ImageStrip images(QStringLiteral(":/images/small-images.svg"));
    return images;
}

const platform::ImageStrip& MainToolbarImages()
{
    static const platform::ImageStrip images(QStringLiteral(":/images/toolbar-main.svg"));
    return images;
}

const platform::ImageStrip& DrawingToolbarImages()
{
    static const platform::ImageStrip images(QStringLiteral(":/images/toolbar-drawing.svg"));
    return images;
}

const platform::ImageStrip& PaneImages()
{
    static const platform::ImageStrip images(QStringLiteral(":/images/pane-icons.svg"));
    return images;
}

const platform::ImageStrip& StartPageImages()
{
    // These pages are 32 pixels, so the size is given; the other strips take the constructor's
    // default.
    static const platform::ImageStrip images(QStringLiteral(":/images/start-pages.svg"), 32);
    return images;
}

} // namespace AppImages
