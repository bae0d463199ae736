#pragma once

class QImage;

// What the print preview shows of a printout: its pages as they print on A4 paper.
class PreviewPages
{
public:
    virtual ~PreviewPages() = default;

    virtual int PageCount() = 0;
    // one page (0-based) at that resolution in its orientation; a null image past the last page
    virtual QImage PageImage(int page, int dpi) = 0;
};
