#include "reports/CGXDrawingControl.h"

#include "offer/COffer.h"
#include "reports/CPrnGridView.h"
#include "reports/ReportCellRects.h"

#include <QPainter>

void CGXDrawingControl::Draw(QPainter& painter, const QRectF& rect, int, int, const GridStyle& style) const
{
    COffer* offer = m_report.GetOffer();
    if (!offer || !ReportCellRects::CanHoldPicture(painter, rect))
        return;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    // the unit is drawn as the report prints it, not as the screen shows it
    offer->EditDrawing().m_bReportPrinting = true;
    offer->DrawUnitPictureInRect(painter, ReportCellRects::TextRect(painter, rect).toRect(), style.Value());
    offer->EditDrawing().m_bReportPrinting = false;
    painter.restore();
}
