#pragma once

#include "reports/PreviewPages.h"

#include <QString>
#include <memory>

class CCoreGrid;

// A grid printed as it stands, with its own column widths, page header and forced page breaks:
// none of the report's page header or landscape pages. It prints on the printer the user chooses
// in the print dialog, and the print preview shows its pages.
class CCustGridView : public PreviewPages
{
public:
    CCustGridView();
    // a grid built already, which the view takes over
    explicit CCustGridView(std::unique_ptr<CCoreGrid> grid);
    ~CCustGridView() override;
    CCustGridView(const CCustGridView&) = delete;
    CCustGridView& operator=(const CCustGridView&) = delete;

    // The layout file becomes the grid; false, the grid unchanged, when it cannot be read.
    bool LoadLayout(const QString& path);
    // Prints without row and column headers and grid lines, with a frame round the grid.
    void InitializeForPrint();
    const CCoreGrid& GetGrid() const { return *m_grid; }

    // On the printer the user chooses; false when the dialog was cancelled or the printing
    // failed (which the user is told).
    bool Print();
    int PageCount() override;
    QImage PageImage(int page, int dpi) override;

private:
    std::unique_ptr<CCoreGrid> m_grid;
};
