#pragma once

#include "platform/grid/GridCellControl.h"

#include <memory>

class CDib;

// A report cell that shows a bitmap file, the cell's value: stretched into the cell, or at its
// own size from the cell's top-left corner when the name ends in "#N". The bitmap is kept by
// name and read again only when a cell names another file.
class CGXBitmapControl : public GridStaticControl
{
public:
    CGXBitmapControl();
    ~CGXBitmapControl() override;

    QString DisplayText(const GridStyle&) const override { return QString(); }
    // A file that cannot be read leaves the cell's background and keeps the bitmap held.
    void Draw(QPainter& painter, const QRectF& rect, int row, int col,
              const GridStyle& style) const override;

    // how many times a file was read
    int LoadCount() const { return m_loads; }

private:
    std::unique_ptr<CDib> m_dib;
    mutable QString m_heldFile;
    mutable int m_loads = 0;
};
