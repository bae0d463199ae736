/*
 * Puts the grid window over a GridQueryCore and reports double clicks as unhandled, bypassing the
 * base class's sorting.
 */
#include "platform/grid/widgets/GridQueryWnd.h"

#include "platform/grid/GridQueryCore.h"

GridQueryWnd::GridQueryWnd(QWidget* parent)
    : GridQueryWnd(new GridQueryCore, parent)
{
}

GridQueryWnd::GridQueryWnd(GridQueryCore* query, QWidget* parent)
    : CGenGridWnd(query, parent)
    , m_query(query)
{
}

bool GridQueryWnd::OnLButtonDblClkRowCol(int, int)
{
    return false;
}
