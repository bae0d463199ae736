#pragma once

#include "platform/cad/CadMatrix.h"

// The box round some graphics: minimum and maximum corner. Empty until a point is added; an empty
// box reads as two corners at the origin.
class CadExtents
{
public:
    bool IsEmpty() const { return m_empty; }
    CadPoint Min() const { return m_min; }
    CadPoint Max() const { return m_max; }
    double Width() const { return m_max.x - m_min.x; }
    double Height() const { return m_max.y - m_min.y; }
    CadPoint Centre() const;

    void Add(const CadPoint& p);
    void Add(const CadExtents& other);

    bool operator==(const CadExtents&) const = default;

private:
    bool m_empty = true;
    CadPoint m_min;
    CadPoint m_max;
};
