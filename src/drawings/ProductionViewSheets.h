#pragma once

#include <memory>
#include <vector>

class CadDrawing;
class COffer;
class ProductionDrawing;

// The six views of a unit printed one to a sheet: each view drawn alone in a drawing of its own,
// with the title block around it, as the shown drawing's layers show it. Six views in one band
// above the other fit a page only at a scale nobody reads on paper.
class ProductionViewSheets
{
public:
    // One sheet for each view the shown drawing's last six-view drawing drew, in its order; none
    // when it shows a single view or the drawing template cannot be opened.
    ProductionViewSheets(COffer& offer, const ProductionDrawing& shown);
    ~ProductionViewSheets();
    ProductionViewSheets(const ProductionViewSheets&) = delete;
    ProductionViewSheets& operator=(const ProductionViewSheets&) = delete;

    int Count() const { return int(m_sheets.size()); }
    // the drawing of that sheet, 0-based
    const CadDrawing& Sheet(int index) const;

private:
    double m_textHeight = 0.0;
    std::vector<std::unique_ptr<ProductionDrawing>> m_sheets;
};
