/*
 * Finds or adds the one shared copy of a cell format: a hash of some attributes picks the
 * candidates and a full comparison decides among them.
 */
#include "platform/grid/GridStylePool.h"

#include <QHashFunctions>

namespace {

// the attributes that tell most formats apart; equal formats compare whole
size_t hashOf(const GridStyle& format)
{
    const auto rgb = [](const std::optional<QColor>& color) { return color ? color->rgba() : 0u; };
    const auto state = [](const auto& attribute) { return attribute ? int(*attribute) : -1; };
    // Multiplying by 8 for each side makes the same width hash differently by side: a top border
    // of width 1 alone gives 0, 2, 16, 128, a left one alone ends at 1024.
    int borderWidths = 0;
    for (const std::optional<GridBorder>& border : format.borders)
        borderWidths = borderWidths * 8 + (border ? border->width + 1 : 0);
    return qHashMulti(0, format.font.face.value_or(QString()), format.font.size.value_or(0.0),
                      state(format.font.bold), rgb(format.textColor), rgb(format.interior),
                      state(format.horizontalAlignment), state(format.verticalAlignment), state(format.control),
                      borderWidths);
}

} // namespace

std::shared_ptr<const GridStyle> GridStylePool::Share(const GridStyle& style)
{
    GridStyle format = style;
    // With the text left in, two cells that look alike but read differently would not share a
    // format.
    format.value.reset();
    if (format.IsEmpty())
        return nullptr;
    const size_t hash = hashOf(format);
    const auto [first, last] = m_formats.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (*it->second == format)
            return it->second;
    }
    return m_formats.emplace(hash, std::make_shared<const GridStyle>(std::move(format)))->second;
}
