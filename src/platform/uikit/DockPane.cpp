/*
 * Builds a dock widget whose features come from its style flags, with an empty widget as content
 * until SetContent() swaps in another.
 */
#include "platform/uikit/DockPane.h"

#include <QHBoxLayout>

namespace platform {

namespace {

// an empty caption bar, no height
QWidget* NoTitleBar(QWidget* parent)
{
    auto* bar = new QWidget(parent);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    return bar;
}

} // namespace

DockPane::DockPane(const QString& caption, const QString& name, Styles styles, QWidget* parent)
    : QDockWidget(caption, parent)
{
    setObjectName(name);
    DockWidgetFeatures features = NoDockWidgetFeatures;
    if (styles & Gripper)
        features |= DockWidgetMovable;
    else
        setTitleBarWidget(NoTitleBar(this));
    if (styles & CanFloat)
        features |= DockWidgetFloatable;
    if (styles & CanClose)
        features |= DockWidgetClosable;
    setFeatures(features);
    SetContent(new QWidget(this));
}

void DockPane::SetContent(QWidget* content)
{
    // setWidget() does not delete the widget it replaces, so the old one is deleted first; content
    // must therefore be a different widget from the current one.
    delete widget();
    setWidget(content);
}

void DockPane::RemoveCloseButton()
{
    setFeatures(features() & ~DockWidgetClosable);
}

} // namespace platform
