/*
 * Makes a disabled widget and places it, 300 pixels square, in the parent it is given.
 */
#include "sections/base/widgets/CEmptyView.h"

CEmptyView::CEmptyView(QWidget* parent) : QWidget(parent)
{
    setFont(QFont(QStringLiteral("Verdana"), 8));
    setEnabled(false);
}

bool CEmptyView::CreateView(QWidget* parent)
{
    if (!parent)
        return false;
    setParent(parent);
    setGeometry(0, 0, 300, 300);
    // setParent hides a widget, so it has to be shown again.
    show();
    return true;
}
