/*
 * Stores covered ranges under ascending keys, which keep the order of setting, and finds them
 * again through an index by row. m_ranges holds the ranges themselves; the index holds copies,
 * either under each row a range spans or, for tall and upside-down ranges, in m_tall. Index and
 * Unindex keep the two in step, so a range must leave the index with its old bounds before it is
 * changed or erased. Searches go through the index and settle precedence by key, the lowest being
 * the earliest set.
 */
#include "platform/grid/GridCoveredCells.h"

#include <algorithm>

namespace {

// A range taller than this is not listed under each of its rows: a layout or a program may cover
// a whole column, and the index must not grow with the height.
constexpr qint64 kMostIndexedRows = 256;

// Edges are inclusive, so columns 1 to 2 and 2 to 3 do intersect.
bool intersects(const GridRange& a, const GridRange& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool isTall(const GridRange& range)
{
    // Widened to 64 bits because bottom - top + 1 can overflow an int. Rows 1 to 256 are still
    // listed by row, rows 1 to 257 are tall, and an upside-down range counts below 1.
    const qint64 rows = qint64(range.bottom) - range.top + 1;
    return rows < 1 || rows > kMostIndexedRows;
}

template <class Entry>
void insertByKey(std::vector<Entry>& entries, const Entry& entry)
{
    // Transform indexes old keys again, so the new entry need not belong at the end: key 3 must
    // land between 1 and 5.
    entries.insert(std::upper_bound(entries.begin(), entries.end(), entry,
                                    [](const Entry& a, const Entry& b) { return a.key < b.key; }),
                   entry);
}

template <class Entry>
void eraseKey(std::vector<Entry>& entries, quint64 key)
{
    std::erase_if(entries, [key](const Entry& entry) { return entry.key == key; });
}

void sortUnique(std::vector<quint64>& keys)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

} // namespace

void GridCoveredCells::append(const GridRange& range)
{
    const quint64 key = m_nextKey++;
    m_ranges.emplace_hint(m_ranges.end(), key, range);
    Index(key, range);
}

void GridCoveredCells::clear()
{
    m_ranges.clear();
    m_byRow.clear();
    m_tall.clear();
}

void GridCoveredCells::Cover(const GridRange& range)
{
    // The keys are a separate vector, so Remove may change the index while the loop runs.
    for (const quint64 key : Overlapping(range))
        Remove(key);
    if (!range.isSingleCell() && range.top <= range.bottom && range.left <= range.right)
        append(range);
}

std::optional<GridRange> GridCoveredCells::Find(int row, int col) const
{
    const RowEntry* first = nullptr;
    if (const auto listed = m_byRow.find(row); listed != m_byRow.end()) {
        const auto found = std::find_if(listed->second.begin(), listed->second.end(),
                                        [&](const RowEntry& entry) { return entry.range.contains(row, col); });
        if (found != listed->second.end())
            first = &*found;
    }
    // Both lists ascend by key, so the search can stop early: with a hit at key 7 and tall keys 3
    // and 9, 3 is tried and 9 ends the loop.
    for (const RowEntry& entry : m_tall) {
        if (first && entry.key > first->key)
            break;
        if (entry.range.contains(row, col)) {
            first = &entry;
            break;
        }
    }
    return first ? std::optional<GridRange>(first->range) : std::nullopt;
}

void GridCoveredCells::Transform(int fromRow, const std::function<std::optional<GridRange>(GridRange)>& change)
{
    for (const quint64 key : ReachingDownTo(fromRow)) {
        const auto at = m_ranges.find(key);
        // Must come before the change, since the old bounds tell where the entries are. The key
        // stays, and with it the place in the order.
        Unindex(key, at->second);
        if (const std::optional<GridRange> changed = change(at->second)) {
            at->second = *changed;
            Index(key, at->second);
        } else {
            m_ranges.erase(at);
        }
    }
}

bool operator==(const GridCoveredCells& a, const GridCoveredCells& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

void GridCoveredCells::Index(quint64 key, const GridRange& range)
{
    if (isTall(range)) {
        insertByKey(m_tall, RowEntry{key, range});
        return;
    }
    for (int row = range.top; row <= range.bottom; ++row)
        insertByKey(m_byRow[row], RowEntry{key, range});
}

// The range must be the one the key was indexed with: each row is expected to be in m_byRow, and
// the find is not checked.
void GridCoveredCells::Unindex(quint64 key, const GridRange& range)
{
    if (isTall(range)) {
        eraseKey(m_tall, key);
        return;
    }
    for (int row = range.top; row <= range.bottom; ++row) {
        const auto listed = m_byRow.find(row);
        eraseKey(listed->second, key);
        if (listed->second.empty())
            m_byRow.erase(listed);
    }
}

void GridCoveredCells::Remove(quint64 key)
{
    const auto at = m_ranges.find(key);
    Unindex(key, at->second);
    m_ranges.erase(at);
}

std::vector<quint64> GridCoveredCells::Overlapping(const GridRange& range) const
{
    std::vector<quint64> keys;
    // an upside-down range overlaps only ranges that span it, and so its rows
    const auto rows = std::minmax(range.top, range.bottom);
    for (auto listed = m_byRow.lower_bound(rows.first);
         listed != m_byRow.end() && listed->first <= rows.second; ++listed) {
        for (const RowEntry& entry : listed->second) {
            if (intersects(entry.range, range))
                keys.push_back(entry.key);
        }
    }
    for (const RowEntry& entry : m_tall) {
        if (intersects(entry.range, range))
            keys.push_back(entry.key);
    }
    // A range is met once per row searched, so one over rows 2 to 4 gives its key three times.
    sortUnique(keys);
    return keys;
}

std::vector<quint64> GridCoveredCells::ReachingDownTo(int row) const
{
    std::vector<quint64> keys;
    for (auto listed = m_byRow.lower_bound(row); listed != m_byRow.end(); ++listed) {
        for (const RowEntry& entry : listed->second)
            keys.push_back(entry.key);
    }
    for (const RowEntry& entry : m_tall) {
        // The larger edge is the lowest row reached, also when the range is upside down.
        if (std::max(entry.range.top, entry.range.bottom) >= row)
            keys.push_back(entry.key);
    }
    sortUnique(keys);
    return keys;
}
