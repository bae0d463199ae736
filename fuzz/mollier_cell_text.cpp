// Arbitrary text as the value of a psychrometric chart cell: read into points and drawn. Neither
// may crash, hang, read outside its text or ask for unbounded memory.
// Run: scripts/fuzz.sh mollier_cell_text
#include "physics/CGXMollierControl.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "mollier_cell_text";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    static const CGXMollierControl chart(nullptr);
    static QImage image(160, 120, QImage::Format_RGB32);
    (void)offscreen;

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<pnt> points;
    CGXMollierControl::ReadPointsFromCellText(text, points);
    GridStyle style;
    style.value = text;
    QPainter painter(&image);
    chart.Draw(painter, QRectF(0, 0, 160, 120), 1, 1, style);
    return 0;
}
