#pragma once

#include "platform/grid/GridStyle.h"

#include <QString>
#include <memory>
#include <optional>

// A cell's own style as a grid keeps it: the value apart, and the other attributes in a format
// that every cell of the grid that looks the same shares (GridStylePool). A report holds tens of
// thousands of cells of a few dozen looks.
struct GridCell
{
    std::optional<QString> value;
    std::shared_ptr<const GridStyle> format; // without a value; null when it sets nothing

    // the cell's own style, value and format together
    GridStyle Style() const;
    // lays the cell's own style over style
    void MergeInto(GridStyle& style) const;
    friend bool operator==(const GridCell& a, const GridCell& b);
};
