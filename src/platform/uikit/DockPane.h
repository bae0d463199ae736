#pragma once

#include <QDockWidget>

namespace platform {

// A docking pane of the main window: a caption bar to drag it by (the gripper) or none, and the
// sides it may dock on. Floating and closing are off unless switched on.
class DockPane : public QDockWidget
{
    Q_OBJECT
public:
    enum Style {
        Gripper = 0x1,    // a caption bar; without it the pane stays where it is docked
        CanFloat = 0x2,
        CanClose = 0x4,
    };
    Q_DECLARE_FLAGS(Styles, Style)

    DockPane(const QString& caption, const QString& name, Styles styles, QWidget* parent = nullptr);

    // The content; the pane owns it. An empty place until a pane's own content comes.
    void SetContent(QWidget* content);
    // Removes the close button, keeping the rest of the style.
    void RemoveCloseButton();
};

} // namespace platform

Q_DECLARE_OPERATORS_FOR_FLAGS(platform::DockPane::Styles)
