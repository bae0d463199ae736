/*
 * Measures the report's picture cells in device pixels, scaling limits given in grid pixels to the
 * painter's device.
 */
#include "reports/ReportCellRects.h"

#include "platform/grid/GridCellControl.h"

#include <QPainter>

#include <algorithm>

namespace {

// as the grid keeps text off a cell's frame, in grid pixels
constexpr double kTextMargin = 2.0;
constexpr double kLeastPictureSize = 2.0;

} // namespace

bool ReportCellRects::CanHoldPicture(const QPainter& painter, const QRectF& cell)
{
    const double scale = GridDeviceScale(painter.device());
    return cell.width() >= kLeastPictureSize * scale && cell.height() >= kLeastPictureSize * scale;
}

QRectF ReportCellRects::TextRect(const QPainter& painter, const QRectF& cell)
{
    // The cap of a quarter leaves a narrow cell half its width: at scale 1 a cell 4 wide gets
    // margins of 1, not 2.
    const double margin = std::min(kTextMargin * GridDeviceScale(painter.device()), cell.width() / 4);
    return cell.adjusted(margin, 0, -margin, 0);
}
