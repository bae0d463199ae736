#pragma once

#include <QtGlobal>

class QEvent;

// Tells a control that the system colours (the application palette) changed. The news comes
// as an application-palette event to windows and as a palette event to their children, which
// also get palette events for their own palette changes; only the first event after a change of
// the application palette counts.
class SystemColorChange
{
public:
    SystemColorChange();
    bool IsNews(const QEvent& event);

private:
    qint64 m_nPaletteKey;
};
