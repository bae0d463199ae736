#pragma once

// The drawing's view types: 0 and 2 the unit's two ends, 1 and 3 its long sides, 4 and 5 the plans.
inline bool IsEndView(int viewType)
{
    return viewType == 0 || viewType == 2;
}

inline bool IsSideView(int viewType)
{
    return viewType == 1 || viewType == 3;
}
