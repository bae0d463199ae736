/*
 * Sorts the list in place; codes are compared between entries of the same kind.
 */
#include "production/CSortingProfiliArray.h"

#include <algorithm>

void CSortingProfiliArray::Sort()
{
    std::stable_sort(begin(), end(), [](const ProfiliDim& a, const ProfiliDim& b) {
        if (a.kind != b.kind)
            return a.kind < b.kind;
        // Compares character values, so "10" comes before "9" and "B" before "a".
        return QString::compare(a.code, b.code, Qt::CaseSensitive) < 0;
    });
}
