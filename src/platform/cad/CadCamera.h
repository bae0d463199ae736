#pragma once

#include "platform/cad/CadExtents.h"
#include "platform/cad/CadMatrix.h"

#include <QPointF>
#include <QRectF>
#include <QTransform>

// How a view shows a drawing: a camera looking from an eye point at a target with an up
// direction (an orthographic projection onto the plane through the target), and the scale and
// place of that picture on a device (pixels, y down). Every conversion is linear, so that a
// distance in pixels is the same distance in drawing units anywhere in the view.
//
// A new camera is the plan camera: it looks down the z axis at the origin with y up, one pixel to
// a drawing unit, the origin at the centre of the device rectangle.
class CadCamera
{
public:
    CadCamera();

    // The three camera vertices, applied together: false, and the camera unchanged, when the eye
    // stands on the target or the up direction runs along the line of sight.
    bool SetVertices(const CadPoint& eye, const CadPoint& up, const CadPoint& target);
    // the plan camera again; zoom, pan and device rectangle stay
    void Reset();

    // Fits the box of the extents into the device rectangle, centred, and sets the zoom to 1. An
    // empty box keeps the scale and centres the target.
    void ZoomToExtents(const CadExtents& extents, const QRectF& deviceRect);
    // the magnification against the last zoom to the extents, about the centre of the device
    // rectangle
    double Zoom() const { return m_zoom; }
    void SetZoom(double factor);
    // Moves the camera by a distance along the view's right and up directions, in drawing units:
    // the picture moves the other way.
    void Pan(double dx, double dy);

    QRectF DeviceRect() const { return m_deviceRect; }
    // the picture moved to another device rectangle: its middle shows the same point at the same
    // scale
    void SetDeviceRect(const QRectF& deviceRect) { m_deviceRect = deviceRect; }
    // pixels per drawing unit
    double Scale() const { return m_fitScale * m_zoom; }

    QPointF WorldToDevice(const CadPoint& point) const;
    // the point of the plane through the target, square to the line of sight, that shows there
    CadPoint DeviceToWorld(const QPointF& device) const;
    // world to device for the points of the plane z = 0
    QTransform WorldToDeviceTransform() const;

private:
    // the point in view coordinates: along the right and up directions from the target
    QPointF ToView(const CadPoint& point) const;

    CadPoint m_target;
    CadPoint m_right{1, 0, 0};
    CadPoint m_up{0, 1, 0};
    QPointF m_centre;       // view coordinates shown at the centre of the device rectangle
    QRectF m_deviceRect;
    double m_fitScale = 1;
    double m_zoom = 1;
};
