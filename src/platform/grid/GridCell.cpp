/*
 * Joins a cell's separately kept value and shared format into one style, and compares cells by
 * both.
 */
#include "platform/grid/GridCell.h"

GridStyle GridCell::Style() const
{
    GridStyle style;
    MergeInto(style);
    return style;
}

void GridCell::MergeInto(GridStyle& style) const
{
    if (format)
        style.Merge(*format);
    if (value)
        style.value = value;
}

bool operator==(const GridCell& a, const GridCell& b)
{
    if (a.value != b.value)
        return false;
    // The same shared format needs no comparison by content; below, null equals an empty style.
    if (a.format == b.format)
        return true;
    static const GridStyle kNothing;
    return (a.format ? *a.format : kNothing) == (b.format ? *b.format : kNothing);
}
