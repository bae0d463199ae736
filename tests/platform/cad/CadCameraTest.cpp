/*
 * Checks how CadCamera maps drawing points to device pixels and back. Each test calls
 * ZoomToExtents, which ties the camera to a device rectangle and sets the base scale, then
 * compares mapped points with values worked out by hand, in most cases after changing the zoom,
 * the position or the viewing direction. Drawing y runs up and device y runs down, so the expected
 * signs differ between the two.
 */
#include "platform/cad/CadCamera.h"

#include <gtest/gtest.h>

namespace {

CadExtents box(double x0, double y0, double x1, double y1)
{
    CadExtents extents;
    extents.Add({x0, y0, 0});
    extents.Add({x1, y1, 0});
    return extents;
}

// Checks x and y separately, to a millionth of a pixel, and goes on after a mismatch, so one
// failure can report both.
void expectNear(const QPointF& actual, const QPointF& expected, const char* what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-6) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-6) << what;
}

} // namespace

TEST(CadCamera, APlanCameraShowsYUpOnePixelToAUnit)
{
    CadCamera camera;
    // Empty extents give nothing to fit, so the scale is one pixel a unit and the origin lands on
    // the middle of the rectangle.
    camera.ZoomToExtents(CadExtents(), QRectF(0, 0, 200, 100));
    expectNear(camera.WorldToDevice({0, 0, 0}), QPointF(100, 50), "the origin at the centre");
    expectNear(camera.WorldToDevice({10, 20, 0}), QPointF(110, 30), "y up on a device whose y runs down");
    expectNear(camera.WorldToDevice({10, 20, 500}), QPointF(110, 30), "looking down z, heights do not show");
}

TEST(CadCamera, ZoomToExtentsFitsTheBoxCentredAlongItsLimitingSide)
{
    CadCamera camera;
    // The fit has to drop this zoom; if it stayed, the picture would be three times too large.
    camera.SetZoom(3);
    camera.ZoomToExtents(box(1000, 500, 3000, 1500), QRectF(10, 20, 400, 300));
    EXPECT_DOUBLE_EQ(camera.Zoom(), 1.0);
    EXPECT_DOUBLE_EQ(camera.Scale(), 0.2) << "2000 mm across 400 px; the height would allow 0.3";
    // At 0.2 the height of 1000 takes 200 of the 300 px, centred on y = 20 + 150 = 170, hence 270
    // below and 70 above.
    expectNear(camera.WorldToDevice({1000, 500, 0}), QPointF(10, 270), "lower left corner");
    expectNear(camera.WorldToDevice({3000, 1500, 0}), QPointF(410, 70), "upper right corner");
    expectNear(camera.WorldToDevice({2000, 1000, 0}), QPointF(210, 170), "centre on centre");
}

TEST(CadCamera, WorldToDeviceAndBackReturnsThePoint)
{
    CadCamera camera;
    camera.ZoomToExtents(box(-300, -100, 700, 400), QRectF(0, 0, 1600, 1000));
    camera.SetZoom(2.5);
    camera.Pan(37.5, -12);
    // The points have z 0 because a plan view drops the height, so no other z could come back.
    for (const CadPoint& p : {CadPoint{0, 0, 0}, CadPoint{123.25, -80, 0}, CadPoint{-300, 400, 0}}) {
        const CadPoint back = camera.DeviceToWorld(camera.WorldToDevice(p));
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
        EXPECT_NEAR(back.z, p.z, 1e-9);
    }
    const QPointF device(321.5, 77);
    expectNear(camera.WorldToDevice(camera.DeviceToWorld(device)), device, "device to world and back");
    const QTransform transform = camera.WorldToDeviceTransform();
    expectNear(transform.map(QPointF(123.25, -80)), camera.WorldToDevice({123.25, -80, 0}), "the painter's transform");
}

TEST(CadCamera, APanMovesThePictureByTheDeviceDistance)
{
    CadCamera camera;
    camera.ZoomToExtents(box(0, 0, 1000, 500), QRectF(0, 0, 800, 400));
    camera.SetZoom(1.7);
    const CadPoint p{250, 125, 0};
    const QPointF before = camera.WorldToDevice(p);
    // the view scrolls 30 px right and 12 px down: the camera moves by their drawing distance
    const QPointF scroll(30, 12);
    // Subtracting two mapped points cancels the camera's own position and leaves the distance
    // alone: at 0.8 * 1.7 = 1.36 px a unit, 30 px are about 22.06 units, and 12 px down are about
    // -8.82 in y.
    const CadPoint origin = camera.DeviceToWorld(QPointF(0, 0));
    const CadPoint moved = camera.DeviceToWorld(scroll);
    camera.Pan(moved.x - origin.x, moved.y - origin.y);
    expectNear(camera.WorldToDevice(p), before - scroll, "the picture moves back by the scroll");
}

TEST(CadCamera, ZoomMagnifiesAboutTheCentreOfTheDevice)
{
    CadCamera camera;
    camera.ZoomToExtents(box(0, 0, 100, 100), QRectF(0, 0, 200, 200));
    const QPointF centre = camera.WorldToDevice({50, 50, 0});
    camera.SetZoom(4);
    expectNear(camera.WorldToDevice({50, 50, 0}), centre, "the centre stays");
    expectNear(camera.WorldToDevice({60, 50, 0}), centre + QPointF(80, 0), "10 mm at 2 px/mm zoomed 4 times");
    camera.SetZoom(0);
    EXPECT_DOUBLE_EQ(camera.Zoom(), 4.0) << "a zoom of 0 is refused";
}

TEST(CadCamera, TheThreeVerticesTurnTheViewAndDegenerateOnesAreRefused)
{
    CadCamera camera;
    // This rectangle has its centre at device (0, 0), so the expected points below are plain
    // offsets from the origin.
    camera.ZoomToExtents(CadExtents(), QRectF(-50, -50, 100, 100));
    // looking down z with x up: the drawing's x runs up the device, its y to the left
    ASSERT_TRUE(camera.SetVertices({0, 0, 10}, {1, 0, 0}, {0, 0, 0}));
    expectNear(camera.WorldToDevice({10, 0, 0}), QPointF(0, -10), "x up");
    expectNear(camera.WorldToDevice({0, 10, 0}), QPointF(-10, 0), "y to the left");

    EXPECT_FALSE(camera.SetVertices({0, 0, 0}, {0, 1, 0}, {0, 0, 0})) << "eye on the target";
    EXPECT_FALSE(camera.SetVertices({0, 0, 5}, {0, 0, 1}, {0, 0, 0})) << "up along the line of sight";
    expectNear(camera.WorldToDevice({10, 0, 0}), QPointF(0, -10), "a refused camera keeps the view");

    // Reset turns the view back but keeps the device rectangle, as the origin still maps to (0,
    // 0).
    camera.Reset();
    expectNear(camera.WorldToDevice({10, 0, 0}), QPointF(10, 0), "the plan camera again");
}
