/*
 * Maps each system colour to a role of the application palette and packs it as a COLORREF. The
 * palette is fetched on every call, so a change of palette shows in the next result.
 */
#include "platform/values/ColorRef.h"

#include <QGuiApplication>
#include <QPalette>

quint32 systemColorRef(SystemColor color)
{
    const QPalette palette = QGuiApplication::palette();
    switch (color) {
    case SystemColor::Window:
        return colorRefFromColor(palette.color(QPalette::Base));
    case SystemColor::WindowText:
        return colorRefFromColor(palette.color(QPalette::Text));
    case SystemColor::ButtonFace:
        return colorRefFromColor(palette.color(QPalette::Button));
    case SystemColor::ButtonShadow:
        return colorRefFromColor(palette.color(QPalette::Dark));
    case SystemColor::ButtonHighlight:
        return colorRefFromColor(palette.color(QPalette::Light));
    case SystemColor::DarkShadow3D:
        return colorRefFromColor(palette.color(QPalette::Shadow));
    }
    // Reached only by a value outside the enumeration; 0 is black.
    return 0;
}
