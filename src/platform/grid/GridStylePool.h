#pragma once

#include "platform/grid/GridStyle.h"

#include <memory>
#include <unordered_map>

// The distinct cell formats of one grid, each kept once and shared by the cells that use it.
// A format stays while the grid lives (a grid has few looks); copies of a grid share them.
class GridStylePool
{
public:
    // the shared copy of the style's format, the style without its value; null for a style that
    // sets nothing but its value
    std::shared_ptr<const GridStyle> Share(const GridStyle& style);

    // a pool is where a grid's formats are kept, no part of what the grid holds
    friend bool operator==(const GridStylePool&, const GridStylePool&) { return true; }

private:
    std::unordered_multimap<size_t, std::shared_ptr<const GridStyle>> m_formats; // by hash
};
