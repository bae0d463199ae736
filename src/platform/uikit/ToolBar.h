#pragma once

#include <QList>
#include <QToolBar>

class QWidgetAction;

namespace platform {

class CommandRouter;
class ImageStrip;

// A toolbar built from a toolbar resource: its command numbers in order, 0 for a separator, each
// button taking the next image of the strip (separators take none). Buttons are addressed by
// their index in that list, separators counted, as the resource numbers them.
class ToolBar : public QToolBar
{
    Q_OBJECT
public:
    explicit ToolBar(const QString& title, QWidget* parent = nullptr);

    // Adds the buttons of the commands; with hot images a hovered button shows a lighter image.
    void LoadToolBar(CommandRouter& commands, const QList<int>& buttons, const ImageStrip& images,
                     bool hotImages);
    // The actions of the buttons' commands with their pictures, as LoadToolBar gives them, without
    // a toolbar (the menus show the same pictures); null where a separator (0) stands.
    static QList<QAction*> CommandActions(CommandRouter& commands, const QList<int>& buttons,
                                          const ImageStrip& images, bool hotImages);
    int GetCount() const { return int(actions().size()); }
    // The command of the button at the index: 0 for a separator or a control, -1 outside.
    int GetItemID(int index) const;
    void RemoveButton(int index);
    // The button at the index becomes the control; the toolbar owns it. Null outside.
    QWidgetAction* ReplaceButton(int index, QWidget* control);

private:
    QList<int> m_commands;  // beside actions(), in step with it
};

} // namespace platform
