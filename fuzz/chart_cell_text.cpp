// Arbitrary text as the value of a chart cell, psychrometric and fan chart alike: read and drawn.
// Neither may crash, hang, read outside its text or ask for unbounded memory.
// Run: scripts/fuzz.sh chart_cell_text
#include "charts/CGXFanGraphControl.h"
#include "charts/CGXMollierControl.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "chart_cell_text";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    static const CGXMollierControl mollier(nullptr);
    static const CGXFanGraphControl fan(nullptr);
    static QImage image(240, 180, QImage::Format_RGB32);
    (void)offscreen;

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    GridStyle style;
    style.value = text;
    QPainter painter(&image);
    mollier.Draw(painter, QRectF(0, 0, 240, 180), 1, 1, style);
    fan.Draw(painter, QRectF(0, 0, 240, 180), 1, 1, style);
    return 0;
}
