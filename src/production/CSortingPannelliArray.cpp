#include "production/CSortingPannelliArray.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {

// The four classes of the drawing list in their order: top, bottom, doors, the rest. A door panel
// goes with the doors even when it lies on the top or the bottom.
int DrawingClass(const PannelliDim& panel)
{
    if (panel.faces.isEmpty())
        throw std::out_of_range("a drawing panel without face labels");
    if (panel.door > 0)
        return 2;
    const QString& label = panel.faces.first().name;
    if (label.contains(QLatin1Char('E')))
        return 0;
    if (label.contains(QLatin1Char('F')))
        return 1;
    return 3;
}

} // namespace

// Entries of different codes are ordered by code too, so that the comparison stays an order.
void CSortingPannelliArray::SortPanelList()
{
    std::stable_sort(begin(), end(), [](const PannelliDim& a, const PannelliDim& b) {
        return std::forward_as_tuple(a.kind, a.code, b.standardSize, a.clearWidth)
             < std::forward_as_tuple(b.kind, b.code, a.standardSize, b.clearWidth);
    });
}

void CSortingPannelliArray::SortDrawingList()
{
    // the classes are worked out first so that an entry without labels throws before any move
    QList<std::pair<int, qsizetype>> keys;
    keys.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        keys.append({DrawingClass(at(i)), i});
    std::stable_sort(keys.begin(), keys.end(), [this](const auto& ka, const auto& kb) {
        const PannelliDim& a = at(ka.second);
        const PannelliDim& b = at(kb.second);
        // higher door values first among the doors; within a class by the clear sizes, the sizes
        // a drawing entry has
        const int doorA = ka.first == 2 ? -a.door : 0;
        const int doorB = kb.first == 2 ? -b.door : 0;
        return std::tuple(ka.first, doorA, a.clearWidth, a.clearHeight)
             < std::tuple(kb.first, doorB, b.clearWidth, b.clearHeight);
    });
    QList<PannelliDim> sorted;
    sorted.reserve(size());
    for (const auto& key : std::as_const(keys))
        sorted.append(at(key.second));
    QList<PannelliDim>::operator=(std::move(sorted));
}
