#include "ui/CMainFrame.h"

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("ZEF"));
    resize(1200, 800);
}
