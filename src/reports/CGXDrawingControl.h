#pragma once

#include "platform/grid/GridCellControl.h"

class CPrnGridView;

// A report cell that shows a picture of the unit of the report's offer: the cell's value names
// the picture file, recorded from the unit drawing when it does not exist yet.
class CGXDrawingControl : public GridStaticControl
{
public:
    explicit CGXDrawingControl(const CPrnGridView& report) : m_report(report) {}

    QString DisplayText(const GridStyle&) const override { return QString(); }
    void Draw(QPainter& painter, const QRectF& rect, int row, int col,
              const GridStyle& style) const override;

private:
    const CPrnGridView& m_report;
};
