/*
 * Passes drawing cells on to one painter function shared by every control of this type.
 */
#include "reports/CGXCadControl.h"

#include <QPainter>

namespace {

CGXCadControl::CadCellPainter& cadCellPainter()
{
    // Created on first use, so a painter can be installed at any point of start-up.
    static CGXCadControl::CadCellPainter painter;
    return painter;
}

} // namespace

CGXCadControl::CadCellPainter CGXCadControl::SetCadCellPainter(CadCellPainter painter)
{
    return std::exchange(cadCellPainter(), std::move(painter));
}

void CGXCadControl::Draw(QPainter& painter, const QRectF& rect, int, int, const GridStyle& style) const
{
    const CadCellPainter& draw = cadCellPainter();
    const QString file = style.Value();
    if (!draw || file.isEmpty())
        return;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    // The result is ignored: a drawing that cannot be opened simply leaves the background.
    draw(painter, rect, file);
    painter.restore();
}
