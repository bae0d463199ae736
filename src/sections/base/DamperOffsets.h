#pragma once

#include <QList>

#include <stdexcept>

// An entry of a damper record's spans or offsets; std::out_of_range for an index outside the
// array, empty arrays included.
template <typename List>
auto& DamperOffsetAt(List& values, qsizetype index)
{
    if (index < 0 || index >= values.size())
        throw std::out_of_range("damper index outside its array");
    return values[index];
}
