#pragma once

#include "platform/grid/GridCellControl.h"

#include <functional>

// A report cell that shows a production drawing file, the cell's value. The drawing layer
// installs what draws such a file; without it, or for a file it cannot open, the cell shows its
// background only.
class CGXCadControl : public GridStaticControl
{
public:
    // Draws the drawing file fitted into the cell (device pixels); false when it cannot.
    using CadCellPainter = std::function<bool(QPainter& painter, const QRectF& cell, const QString& file)>;
    // Installs the painter of drawing cells; returns the one installed before.
    static CadCellPainter SetCadCellPainter(CadCellPainter painter);

    QString DisplayText(const GridStyle&) const override { return QString(); }
    void Draw(QPainter& painter, const QRectF& rect, int row, int col,
              const GridStyle& style) const override;
};
