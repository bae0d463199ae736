#pragma once

#include "platform/grid/GridRange.h"

#include <QtGlobal>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

// The covered ranges of a grid, in the order they were set, indexed by the rows they span: a
// report of thousands of ranges finds the range over a cell, or those a new range overlaps, as
// fast as a page of ten. Ranges may overlap (a layout file may give them so).
class GridCoveredCells
{
    using Ranges = std::map<quint64, GridRange>; // by the order of setting

public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = GridRange;
        using difference_type = std::ptrdiff_t;
        using pointer = const GridRange*;
        using reference = const GridRange&;

        const_iterator() = default;
        explicit const_iterator(Ranges::const_iterator at) : m_at(at) {}
        reference operator*() const { return m_at->second; }
        pointer operator->() const { return &m_at->second; }
        const_iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int)
        {
            const const_iterator was = *this;
            ++m_at;
            return was;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        Ranges::const_iterator m_at;
    };

    const_iterator begin() const { return const_iterator(m_ranges.cbegin()); }
    const_iterator end() const { return const_iterator(m_ranges.cend()); }
    qsizetype size() const { return qsizetype(m_ranges.size()); }
    bool isEmpty() const { return m_ranges.empty(); }

    // adds the range after the others as it is, whatever it overlaps
    void append(const GridRange& range);
    void clear();
    // Removes the ranges that overlap the range, then adds it unless it is a single cell or empty.
    void Cover(const GridRange& range);
    // the first range that holds the cell, if any
    std::optional<GridRange> Find(int row, int col) const;
    // Replaces each range that reaches row fromRow or below by what `change` makes of it,
    // dropping those it gives none for (rows or columns inserted or removed); the others stay as
    // they are, so rows added at the end of a long report cost nothing here.
    void Transform(int fromRow, const std::function<std::optional<GridRange>(GridRange)>& change);

    friend bool operator==(const GridCoveredCells& a, const GridCoveredCells& b);

private:
    struct RowEntry
    {
        quint64 key;
        GridRange range;
    };

    void Index(quint64 key, const GridRange& range);
    void Unindex(quint64 key, const GridRange& range);
    void Remove(quint64 key);
    // keys of the ranges that overlap the range, ascending
    std::vector<quint64> Overlapping(const GridRange& range) const;
    // keys of the ranges that reach the row or below it, ascending
    std::vector<quint64> ReachingDownTo(int row) const;

    Ranges m_ranges;
    quint64 m_nextKey = 0;
    // the ranges over each row, by ascending key
    std::map<int, std::vector<RowEntry>> m_byRow;
    // ranges too tall to list under each of their rows (or upside down), by ascending key: few,
    // and looked at on every search
    std::vector<RowEntry> m_tall;
};
