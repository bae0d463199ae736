/*
 * Draws a bitmap file into a report cell, holding one decoded bitmap between draws. Draw takes the
 * file name from the cell value, reads the file only when the held bitmap does not serve, and then
 * stretches it or paints it at its own size.
 */
#include "reports/CGXBitmapControl.h"

#include "app/CDib.h"
#include "reports/ReportCellRects.h"

#include <QPainter>

namespace {

const QString kNativeSizeMark = QStringLiteral("#N");

} // namespace

CGXBitmapControl::CGXBitmapControl()
    : m_dib(std::make_unique<CDib>())
{
}

CGXBitmapControl::~CGXBitmapControl() = default;

void CGXBitmapControl::Draw(QPainter& painter, const QRectF& rect, int, int, const GridStyle& style) const
{
    if (!ReportCellRects::CanHoldPicture(painter, rect))
        return;
    QString file = style.Value();
    // "logo.bmp#N" becomes "logo.bmp" drawn at its own size, so both spellings share one held
    // bitmap.
    const bool nativeSize = file.endsWith(kNativeSizeMark);
    if (nativeSize)
        file.chop(kNativeSizeMark.size());
    if (file != m_heldFile || !m_dib->IsValid()) {
        m_dib->Free();
        ++m_loads;
        if (!m_dib->LoadFile(file))
            return;
        // The name is recorded only after a successful read, so a file that failed is tried again
        // at the next draw.
        m_heldFile = file;
    }
    const QRect target = ReportCellRects::TextRect(painter, rect).toRect();
    if (!nativeSize) {
        m_dib->Draw(painter, target, QRect());
        return;
    }
    // the bitmap's pixels are pixels of the grid raster
    const double scale = GridDeviceScale(painter.device());
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    // Moving comes before scaling, otherwise the cell's offset would be scaled too. At a scale of
    // 4, a bitmap 100 pixels wide covers 400 device pixels, and the clip cuts what passes the
    // cell.
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    m_dib->Draw(painter, QRect(), QRect());
    painter.restore();
}
