/*
 * Grows an axis-aligned box just enough to enclose each added point or box.
 */
#include "platform/cad/CadExtents.h"

#include <algorithm>

CadPoint CadExtents::Centre() const
{
    return {(m_min.x + m_max.x) / 2, (m_min.y + m_max.y) / 2, (m_min.z + m_max.z) / 2};
}

void CadExtents::Add(const CadPoint& p)
{
    // The first point becomes both corners, whatever they held before.
    if (m_empty) {
        m_min = m_max = p;
        m_empty = false;
        return;
    }
    m_min = {std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z)};
    m_max = {std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z)};
}

void CadExtents::Add(const CadExtents& other)
{
    // Corners of an empty box bound nothing and would wrongly stretch this one.
    if (!other.m_empty) {
        Add(other.m_min);
        Add(other.m_max);
    }
}
