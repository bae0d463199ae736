/*
 * Compares the text measures kept per thread with Qt's own font metrics and checks that they are
 * reused. The first test builds a QFontMetricsF directly for a font and device, sets three kinds
 * of measure against it, and watches KeptCount() to tell a new measure from a repeated one. The
 * second goes through GridCellTextWidth and swaps the application's font, which the whole process
 * shares, so it has to be put back.
 */
#include "platform/grid/GridCellControl.h"
#include "platform/grid/TextMeasures.h"

#include <QGuiApplication>
#include <QImage>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

QImage DeviceAt(int dpi)
{
    // The image only carries a resolution, so one pixel is enough. Qt stores it as whole dots per
    // metre: 96 dpi becomes 3780, which reads back as 96.
    QImage device(1, 1, QImage::Format_Mono);
    device.setDotsPerMeterX(qRound(dpi / 0.0254));
    device.setDotsPerMeterY(qRound(dpi / 0.0254));
    return device;
}

GridFont Font(const QString& family, double points, bool bold = false)
{
    GridFont font;
    font.face = family;
    font.size = points;
    font.bold = bold;
    return font;
}

// A kept measure is the one the font's metrics give, for every font, resolution, text, room and
// wrapping: a change of any of them measures anew, and asking again measures nothing.
TEST(TextMeasures, EachMeasureIsTheFontsOwnAndTakenOnce)
{
    TextMeasures& measures = TextMeasures::OfThisThread();
    const QImage screen = DeviceAt(96);
    const QImage printer = DeviceAt(1200);
    struct Case
    {
        GridFont font;
        const QImage* device;
        QString text;
        QSizeF room;
        int flags;
    };
    const QString words = QStringLiteral("Ilmanvaihtokoneen tekninen erittely ja hinta");
    // A row must differ from the rows above it in something not yet measured, or the growth check
    // below fails. The last row repeats the one before it except for the room's width, so only its
    // bounding size can be new.
    const Case cases[] = {
        {Font(QStringLiteral("Verdana"), 8), &screen, words, {1e9, 1e9}, 0},
        {Font(QStringLiteral("Verdana"), 8, true), &screen, words, {1e9, 1e9}, 0},
        {Font(QStringLiteral("Verdana"), 10), &screen, words, {1e9, 1e9}, 0},
        {Font(QStringLiteral("Arial"), 8), &screen, words, {1e9, 1e9}, 0},
        {Font(QStringLiteral("Verdana"), 8), &printer, words, {1e9, 1e9}, 0},
        {Font(QStringLiteral("Verdana"), 8), &screen, words + u'!', {1e9, 1e9}, 0},
        {Font(QStringLiteral("Verdana"), 8), &printer, words, {900, 1e9}, Qt::TextWordWrap},
        {Font(QStringLiteral("Verdana"), 8), &printer, words, {600, 1e9}, Qt::TextWordWrap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.ToQFont().toString().toStdString() + " at " + std::to_string(c.device->logicalDpiX()) + " dpi: "
                     + c.text.toStdString() + " in " + std::to_string(c.room.width()));
        const QFontMetricsF own(QFont(c.font.ToQFont(), c.device));
        // Read inside the loop because earlier rows, or earlier use of this thread's instance, may
        // already have left measures behind.
        const qsizetype keptBefore = measures.KeptCount();
        EXPECT_DOUBLE_EQ(measures.Advance(c.font, *c.device, c.text), own.horizontalAdvance(c.text));
        EXPECT_EQ(measures.BoundingSize(c.font, *c.device, c.room, c.flags, c.text),
                  own.boundingRect(QRectF(QPointF(0, 0), c.room), c.flags, c.text).size());
        EXPECT_DOUBLE_EQ(measures.Metrics(c.font, *c.device).lineSpacing(), own.lineSpacing());
        const qsizetype kept = measures.KeptCount();
        EXPECT_GT(kept, keptBefore) << "a new measure";
        measures.Advance(c.font, *c.device, c.text);
        measures.BoundingSize(c.font, *c.device, c.room, c.flags, c.text);
        EXPECT_EQ(measures.KeptCount(), kept) << "measured once";
    }
}

// A cell's style without a font of its own draws in the application's font: its width follows a
// change of that font, not the width kept before it.
TEST(TextMeasures, ACellWithoutItsOwnFontFollowsTheApplicationsFont)
{
    const QFont before = QGuiApplication::font();
    // The guard puts the font back even when the test is left early; a changed font would leak
    // into later tests.
    const auto restore = qScopeGuard([&] { QGuiApplication::setFont(before); });
    const QImage screen = DeviceAt(96);
    const QString text = QStringLiteral("Lämmöntalteenotto");
    const GridStyle style;
    const int normal = GridCellTextWidth(&screen, style, text);
    QFont larger = before;
    larger.setPointSizeF(before.pointSizeF() * 2);
    QGuiApplication::setFont(larger);
    const int wider = GridCellTextWidth(&screen, style, text);
    // Twice the point size comes near twice the width; the factor of 1.5 leaves room for rounding
    // and hinting.
    EXPECT_GT(wider, normal * 3 / 2);
    EXPECT_EQ(wider, GridCellTextWidth(&screen, style, text));
    QGuiApplication::setFont(before);
    EXPECT_EQ(GridCellTextWidth(&screen, style, text), normal);
}

} // namespace
