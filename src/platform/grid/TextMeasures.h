#pragma once

#include "platform/grid/GridStyle.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QSizeF>
#include <QString>

class QPaintDevice;

// Text measures kept per cell font, resolution and text. A grid measures the same few texts in the
// same few fonts again and again (every fit of its columns, the same labels on every page of a
// report), and making a font and its metrics and shaping a text is what costs: each font's metrics
// are made once and each measure is taken once. The key holds everything the measure depends on
// (the cell's font, the device's resolution, the text and the room it wraps in), so a change of
// any of them measures anew; a change of the application font, which gives a cell font what it
// leaves unset, measures everything anew. Too many kept measures are dropped together. One set a
// thread: fonts are not shared between threads.
class TextMeasures
{
public:
    static TextMeasures& OfThisThread();

    // the font's metrics at the device's resolution; good until the next measure
    const QFontMetricsF& Metrics(const GridFont& font, const QPaintDevice& device);
    // the text's advance on one line, in the device's pixels
    double Advance(const GridFont& font, const QPaintDevice& device, const QString& text);
    // QFontMetricsF::boundingRect(room, flags, text)'s size, for a room at the origin
    QSizeF BoundingSize(const GridFont& font, const QPaintDevice& device, const QSizeF& room, int flags,
                        const QString& text);

    qsizetype KeptCount() const { return m_metrics.size() + m_advances.size() + m_sizes.size(); }

private:
    struct FontKey
    {
        GridFont font;
        int dpiX = 0;
        int dpiY = 0;
        friend bool operator==(const FontKey&, const FontKey&) = default;
        friend size_t qHash(const FontKey& key, size_t seed = 0)
        {
            const auto tristate = [](const std::optional<bool>& value) { return value ? int(*value) : -1; };
            const GridFont& font = key.font;
            return qHashMulti(seed, font.face.value_or(QString()), font.size.value_or(-1.0), tristate(font.bold),
                              tristate(font.italic), tristate(font.underline), key.dpiX, key.dpiY);
        }
    };
    struct TextKey
    {
        FontKey font;
        QString text;
        double roomWidth = 0;
        double roomHeight = 0;
        int flags = 0;
        friend bool operator==(const TextKey&, const TextKey&) = default;
        friend size_t qHash(const TextKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.font, key.text, key.roomWidth, key.roomHeight, key.flags);
        }
    };

    FontKey KeyOf(const GridFont& font, const QPaintDevice& device);
    const QFontMetricsF& Metrics(const FontKey& key, const QPaintDevice& device);

    QFont m_applicationFont;
    QHash<FontKey, QFontMetricsF> m_metrics;
    QHash<TextKey, double> m_advances;
    QHash<TextKey, QSizeF> m_sizes;
};
