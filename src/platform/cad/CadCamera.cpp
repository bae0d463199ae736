/*
 * Projects drawing points onto a device in two steps: ToView gives coordinates along the camera's
 * right and up directions, then the centre, scale and device rectangle turn these into pixels.
 * SetVertices sets the directions, ZoomToExtents the centre and fit scale, Pan and SetZoom adjust
 * them. DeviceToWorld runs the same steps backwards.
 */
#include "platform/cad/CadCamera.h"

#include <cmath>
#include <limits>

namespace {

CadPoint minus(const CadPoint& a, const CadPoint& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double dot(const CadPoint& a, const CadPoint& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

CadPoint cross(const CadPoint& a, const CadPoint& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// false for a vector too short to give a direction
bool normalise(CadPoint& v)
{
    const double length = std::sqrt(dot(v, v));
    // Written as a negated comparison so that a NaN length is refused as well.
    if (!(length > 1e-12) || !std::isfinite(length))
        return false;
    v = {v.x / length, v.y / length, v.z / length};
    return true;
}

} // namespace

CadCamera::CadCamera() = default;

// right = sight x up, true up = right x sight: the usual look-at frame
bool CadCamera::SetVertices(const CadPoint& eye, const CadPoint& up, const CadPoint& target)
{
    CadPoint sight = minus(target, eye);
    if (!normalise(sight))
        return false;
    // Zero when up runs along the sight, which the next check refuses. Members are set only after
    // both checks, so a refusal leaves the camera whole.
    CadPoint right = cross(sight, up);
    if (!normalise(right))
        return false;
    m_target = target;
    m_right = right;
    // Already of unit length, as right and sight are unit vectors at right angles.
    m_up = cross(right, sight);
    return true;
}

void CadCamera::Reset()
{
    SetVertices({0, 0, 1}, {0, 1, 0}, {0, 0, 0});
}

void CadCamera::ZoomToExtents(const CadExtents& extents, const QRectF& deviceRect)
{
    m_deviceRect = deviceRect;
    m_zoom = 1;
    if (extents.IsEmpty()) {
        m_centre = {};
        return;
    }
    const CadPoint lo = extents.Min();
    const CadPoint hi = extents.Max();
    double left = std::numeric_limits<double>::max(), right = -left, bottom = left, top = -left;
    // A turned camera can put any corner of the box outermost, so all eight are projected.
    for (const double x : {lo.x, hi.x}) {
        for (const double y : {lo.y, hi.y}) {
            for (const double z : {lo.z, hi.z}) {
                const QPointF v = ToView({x, y, z});
                left = std::min(left, v.x());
                right = std::max(right, v.x());
                bottom = std::min(bottom, v.y());
                top = std::max(top, v.y());
            }
        }
    }
    m_centre = {(left + right) / 2, (bottom + top) / 2};
    const double width = right - left;
    const double height = top - bottom;
    // The smaller ratio wins so that both sides fit: a 200 by 100 picture in 400 by 400 pixels
    // gives min(2, 4) = 2. A side of no length sets no limit, and a single point keeps the former
    // scale.
    double scale = std::numeric_limits<double>::max();
    if (width > 0)
        scale = std::min(scale, deviceRect.width() / width);
    if (height > 0)
        scale = std::min(scale, deviceRect.height() / height);
    if (scale < std::numeric_limits<double>::max() && scale > 0 && std::isfinite(scale))
        m_fitScale = scale;
}

void CadCamera::SetZoom(double factor)
{
    // Other factors are ignored, since DeviceToWorld divides by the scale.
    if (factor > 0 && std::isfinite(factor))
        m_zoom = factor;
}

void CadCamera::Pan(double dx, double dy)
{
    m_centre += QPointF(dx, dy);
}

QPointF CadCamera::ToView(const CadPoint& point) const
{
    const CadPoint fromTarget = minus(point, m_target);
    return {dot(fromTarget, m_right), dot(fromTarget, m_up)};
}

QPointF CadCamera::WorldToDevice(const CadPoint& point) const
{
    const QPointF v = ToView(point) - m_centre;
    // Device y runs down, hence the sign: with scale 2, centre (0, 0) and a 400 by 300 rectangle
    // at the origin, view point (10, 20) lands on (220, 110).
    return m_deviceRect.center() + QPointF(v.x(), -v.y()) * Scale();
}

CadPoint CadCamera::DeviceToWorld(const QPointF& device) const
{
    const QPointF d = (device - m_deviceRect.center()) / Scale();
    const QPointF v = m_centre + QPointF(d.x(), -d.y());
    return {m_target.x + m_right.x * v.x() + m_up.x * v.y(), m_target.y + m_right.y * v.x() + m_up.y * v.y(),
            m_target.z + m_right.z * v.x() + m_up.z * v.y()};
}

QTransform CadCamera::WorldToDeviceTransform() const
{
    // The mapping is linear, so the images of the origin and of the two unit steps define it fully
    // for z = 0.
    const QPointF origin = WorldToDevice({0, 0, 0});
    const QPointF alongX = WorldToDevice({1, 0, 0}) - origin;
    const QPointF alongY = WorldToDevice({0, 1, 0}) - origin;
    return {alongX.x(), alongX.y(), alongY.x(), alongY.y(), origin.x(), origin.y()};
}
