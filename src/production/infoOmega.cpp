#include "production/CSortingArray.h"

#include <algorithm>

namespace {

template <typename T>
int CompareValues(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

// Both exclusion flags take part: an order that looked only at the first profile's flag would
// not be one, and a sort over it may run past the list.
int infoOmega::Compare(const infoOmega& a, const infoOmega& b)
{
    if (const int c = CompareValues(a.excluded != 0, b.excluded != 0))
        return c;
    if (const int c = CompareValues(a.positionX, b.positionX))
        return c;
    if (const int c = CompareValues(a.horizontal != 0, b.horizontal != 0))
        return c;
    return CompareValues(a.length, b.length);
}

void CSortingArray::Sort()
{
    std::stable_sort(begin(), end(), [](const infoOmega& a, const infoOmega& b) {
        return infoOmega::Compare(a, b) < 0;
    });
}
