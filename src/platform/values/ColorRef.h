#pragma once

#include <QColor>
#include <QtGlobal>

// Colours written as Windows COLORREF numbers (0x00BBGGRR: 0x0000FF is red), as the stored
// settings and the catalogue give them.
inline QColor colorFromColorRef(quint32 colorRef)
{
    return QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}

inline quint32 colorRefFromColor(const QColor& color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

// The COLORREF of red, green and blue components (0 to 255 each).
constexpr quint32 colorRefFromRgb(int red, int green, int blue)
{
    return quint32(red) | (quint32(green) << 8) | (quint32(blue) << 16);
}

// The system colours the controls draw with, taken from the application palette.
enum class SystemColor {
    Window,          // background of text fields
    WindowText,      // text on that background
    ButtonFace,
    ButtonShadow,
    ButtonHighlight,
    DarkShadow3D,
};

quint32 systemColorRef(SystemColor color);
