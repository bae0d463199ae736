/*
 * Answers text measures from three tables and fills them on a miss. A measure first goes through
 * KeyOf, which empties the tables when the application font has changed; the key it returns then
 * serves for the lookup, the metrics and the new entry.
 */
#include "platform/grid/TextMeasures.h"

#include <QGuiApplication>
#include <QPaintDevice>

namespace {

constexpr qsizetype kMostKept = 50000;

template<typename Hash>
void MakeRoom(Hash& hash)
{
    // Runs before an insert and empties only the table about to grow, so each of the three holds
    // at most 50000 entries.
    if (hash.size() >= kMostKept)
        hash.clear();
}

} // namespace

TextMeasures& TextMeasures::OfThisThread()
{
    thread_local TextMeasures measures;
    return measures;
}

TextMeasures::FontKey TextMeasures::KeyOf(const GridFont& font, const QPaintDevice& device)
{
    // a shared copy of the same font compares by its data alone
    if (const QFont application = QGuiApplication::font(); application != m_applicationFont) {
        m_applicationFont = application;
        m_metrics.clear();
        m_advances.clear();
        m_sizes.clear();
    }
    return {font, device.logicalDpiX(), device.logicalDpiY()};
}

const QFontMetricsF& TextMeasures::Metrics(const FontKey& key, const QPaintDevice& device)
{
    auto found = m_metrics.constFind(key);
    if (found == m_metrics.constEnd()) {
        MakeRoom(m_metrics);
        // Binding the font to the device turns its point size into pixels at that device's
        // resolution, which is why the resolution is part of the key.
        found = m_metrics.insert(key, QFontMetricsF(QFont(key.font.ToQFont(), &device)));
    }
    return *found;
}

const QFontMetricsF& TextMeasures::Metrics(const GridFont& font, const QPaintDevice& device)
{
    return Metrics(KeyOf(font, device), device);
}

double TextMeasures::Advance(const GridFont& font, const QPaintDevice& device, const QString& text)
{
    // A single line has no room and no flags, so these stay zero; wrapped sizes are kept in their
    // own table and cannot be mistaken for advances.
    TextKey key{KeyOf(font, device), text, 0, 0, 0};
    if (const auto found = m_advances.constFind(key); found != m_advances.constEnd())
        return *found;
    const double advance = Metrics(key.font, device).horizontalAdvance(text);
    MakeRoom(m_advances);
    m_advances.insert(std::move(key), advance);
    return advance;
}

QSizeF TextMeasures::BoundingSize(const GridFont& font, const QPaintDevice& device, const QSizeF& room, int flags,
                                  const QString& text)
{
    TextKey key{KeyOf(font, device), text, room.width(), room.height(), flags};
    if (const auto found = m_sizes.constFind(key); found != m_sizes.constEnd())
        return *found;
    const QSizeF size = Metrics(key.font, device).boundingRect(QRectF(QPointF(0, 0), room), flags, text).size();
    MakeRoom(m_sizes);
    m_sizes.insert(std::move(key), size);
    return size;
}
